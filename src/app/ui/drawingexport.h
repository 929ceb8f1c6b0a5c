// A picture of one or more drawings side by side ("panes", each as a view shows it), written as
// SVG (Qt SVG), PDF (Qt's PDF writer) or PNG, and the drawing itself as DXF (app/dxfwriter.h).
// Every file is replaced whole or not at all; a failed write names the file.
#pragma once

#include <QSizeF>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/drawingrender.h"

class TDrawingCanvas;

struct tDrawingPane {
  std::shared_ptr<const tDrawing> drawing;
  tDrawView view;  // the view as it shows the pane at `size`
  QSizeF size;     // pixels
  tDrawingSwitches switches;
  tRenderOptions options;
};

// The pane a canvas shows now.
tDrawingPane PaneOf(TDrawingCanvas& canvas);
// A pane that shows `box` of the drawing whole in `size`.
tDrawingPane FittedPane(std::shared_ptr<const tDrawing> drawing, const tDrawBox& box, QSizeF size,
                        const tRenderOptions& options = {});

// The panes side by side: as wide as all together and as high as the highest.
QSizeF SheetSize(const std::vector<tDrawingPane>& panes);
// Paints the panes side by side on white, scaled to fit `target`.
void PaintPanes(QPainter& painter, const std::vector<tDrawingPane>& panes, const QRectF& target);

enum class tExportFormat { Dxf, Svg, Pdf, Png };
// The format a file name's extension asks for (.dxf, .svg, .pdf, .png, in any case), or none.
std::optional<tExportFormat> ExportFormatOf(const std::filesystem::path& file);
// Why a command cannot write `file`, told before anything is computed: an extension none of
// .dxf, .svg, .pdf and .png, a folder that does not exist, a name that is a folder. Empty where
// nothing stands in the way.
std::string ExportTargetRefusal(const std::filesystem::path& file);
// The filter of the save dialog: "DXF drawing|*.dxf|SVG picture|*.svg|PDF document|*.pdf|PNG picture|*.png".
extern const char* const kExportFilter;

// The bytes of the panes as a picture file of that format (not DXF).
std::string PictureBytes(const std::vector<tDrawingPane>& panes, tExportFormat format);
// Writes `file` by its extension: DXF from `dxf`, SVG, PDF and PNG from the panes. An unknown
// extension is refused (std::invalid_argument naming the file and the extensions that are known);
// a write that fails throws EFileError naming the file. Nothing is half written.
void ExportDrawing(const std::filesystem::path& file, const tDrawing& dxf, const std::vector<tDrawingPane>& panes);
