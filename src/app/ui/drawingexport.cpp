#include "app/ui/drawingexport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/dxfwriter.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/ui/drawingcanvas.h"

namespace fs = std::filesystem;

const char* const kExportFilter = "DXF drawing|*.dxf|SVG picture|*.svg|PDF document|*.pdf|PNG picture|*.png";

tDrawingPane PaneOf(TDrawingCanvas& canvas) {
  tDrawingPane p;
  p.drawing = canvas.Drawing();
  p.view = canvas.View();
  p.size = QSizeF(canvas.size());
  p.switches = canvas.Switches();
  p.options = canvas.Options();
  return p;
}

tDrawingPane FittedPane(std::shared_ptr<const tDrawing> drawing, const tDrawBox& box, QSizeF size,
                        const tRenderOptions& options) {
  tDrawingPane p;
  p.drawing = std::move(drawing);
  p.size = size;
  p.view = FitView(box.Empty() && p.drawing ? p.drawing->Bounds() : box, size);
  p.options = options;
  return p;
}

QSizeF SheetSize(const std::vector<tDrawingPane>& panes) {
  QSizeF s(0, 0);
  for (const tDrawingPane& p : panes) {
    s.rwidth() += p.size.width();
    s.rheight() = std::max(s.height(), p.size.height());
  }
  return s;
}

void PaintPanes(QPainter& painter, const std::vector<tDrawingPane>& panes, const QRectF& target) {
  painter.fillRect(target, Qt::white);
  const QSizeF sheet = SheetSize(panes);
  if (sheet.isEmpty()) return;
  const double k = std::min(target.width() / sheet.width(), target.height() / sheet.height());
  double x = target.left();
  for (const tDrawingPane& p : panes) {
    const QRectF r(x, target.top(), p.size.width() * k, p.size.height() * k);
    tDrawView v = p.view;
    v.scale *= k;
    tDrawingRenderer renderer;
    renderer.SetDrawing(p.drawing);
    renderer.Paint(painter, r, v, p.switches, p.options);
    x += r.width();
  }
  // A thin line between the panes.
  painter.save();
  painter.setPen(QPen(QColor(170, 170, 170), 0));
  x = target.left();
  for (std::size_t i = 0; i + 1 < panes.size(); ++i) {
    x += panes[i].size.width() * k;
    painter.drawLine(QPointF(x, target.top()), QPointF(x, target.top() + sheet.height() * k));
  }
  painter.restore();
}

std::optional<tExportFormat> ExportFormatOf(const fs::path& file) {
  const std::string ext = LowerCaseAscii(PathString(file.extension()));
  if (ext == ".dxf") return tExportFormat::Dxf;
  if (ext == ".svg") return tExportFormat::Svg;
  if (ext == ".pdf") return tExportFormat::Pdf;
  if (ext == ".png") return tExportFormat::Png;
  return std::nullopt;
}

std::string ExportTargetRefusal(const fs::path& file) {
  const std::string name = "Cannot write \"" + PathString(file) + "\": ";
  if (!ExportFormatOf(file)) return name + "its extension is none of .dxf, .svg, .pdf and .png.";
  std::error_code ec;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(folder, ec)) return name + "the folder \"" + PathString(folder) + "\" does not exist.";
  if (fs::is_directory(file, ec)) return name + "it is a folder.";
  return {};
}

std::string PictureBytes(const std::vector<tDrawingPane>& panes, tExportFormat format) {
  const QSizeF sheet = SheetSize(panes);
  const QSize px(std::max(1, static_cast<int>(std::ceil(sheet.width()))),
                 std::max(1, static_cast<int>(std::ceil(sheet.height()))));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  switch (format) {
    case tExportFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(px);
      svg.setViewBox(QRect(QPoint(0, 0), px));
      svg.setResolution(96);
      svg.setTitle("GearSets");
      QPainter painter(&svg);
      PaintPanes(painter, panes, QRectF(QPointF(0, 0), QSizeF(px)));
      break;
    }
    case tExportFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      pdf.setCreator("GearSets");
      pdf.setResolution(96);
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      pdf.setPageSize(QPageSize(QSizeF(px.width() * 72.0 / 96, px.height() * 72.0 / 96), QPageSize::Point, "sheet",
                                QPageSize::ExactMatch));
      QPainter painter(&pdf);
      PaintPanes(painter, panes, QRectF(0, 0, pdf.width(), pdf.height()));
      break;
    }
    case tExportFormat::Png: {
      QImage image(px, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter painter(&image);
        PaintPanes(painter, panes, QRectF(QPointF(0, 0), QSizeF(px)));
      }
      image.save(&buffer, "PNG");
      break;
    }
    case tExportFormat::Dxf:
      throw std::invalid_argument("A DXF file holds a drawing, not a picture.");
  }
  buffer.close();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void ExportDrawing(const fs::path& file, const tDrawing& dxf, const std::vector<tDrawingPane>& panes) {
  const std::optional<tExportFormat> format = ExportFormatOf(file);
  if (!format)
    throw std::invalid_argument("Cannot write the file \"" + PathString(file) +
                                "\": its extension is none of .dxf, .svg, .pdf and .png.");
  if (*format == tExportFormat::Dxf) {
    WriteDxf(file, dxf);
    return;
  }
  const std::string bytes = PictureBytes(panes, *format);
  if (bytes.empty()) throw EFileError("Cannot write the file \"" + PathString(file) + "\": the picture could not be made.");
  WriteFileAtomic(file, bytes);
}
