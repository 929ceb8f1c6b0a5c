// The tooth form of one gear of a design window: the whole gear beside one tooth space magnified,
// the finished and the pre-cut contours in two colours, the nominal flank on a switch, the labelled
// circles each on a switch, zoom, pan and fit, the position and diameter under the cursor, and the
// export to DXF, SVG, PDF and PNG. It follows its design window: each time that window has shown
// its design anew, the form is computed again from the design as it stands; a design whose gear
// cannot be cut shows no tooth, only why.
#pragma once

#include "gearmodel/ui/designfollow.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/drawingexport.h"
#include "gearmodel/toothform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QVBoxLayout;
class TDrawingCanvas;
class tDesignShown;

// The panes of a tooth form's picture: the whole gear (with the legend) and the tooth space
// magnified, each fitted into `paneSize`.
std::vector<tDrawingPane> ToothFormPanes(std::shared_ptr<const tDrawing> drawing, const tToothForm& form, QSizeF paneSize);

class TToothFormWindow : public QWidget {
  Q_OBJECT
public:
  // A window of `owner` (it goes with it) for the gear `gearCaption`; `compute` gives the gear's
  // form from the design as it stands (it throws where the gear cannot be cut); `shown` tells when
  // the design window has shown its design anew.
  TToothFormWindow(QWidget* owner, tDesignShown& shown, const QString& gearCaption,
                   std::function<tToothForm()> compute);

  // Computes the form now and shows it (or why there is none).
  void Refresh();
  // The form shown (none while the gear cannot be cut).
  const std::optional<tToothForm>& Form() const { return form_; }
  // Writes the view to a file chosen in the save dialog (with the overwrite question).
  void Export(tExportFormat format);

  TDrawingCanvas* Canvas_WholeGear;
  TDrawingCanvas* Canvas_ToothSpace;
  QPushButton* Button_Fit;
  QPushButton* Button_ExportDxf;
  QPushButton* Button_ExportSvg;
  QPushButton* Button_ExportPdf;
  QPushButton* Button_ExportPng;
  QCheckBox* CheckBox_Finished;
  QCheckBox* CheckBox_Precut;
  QCheckBox* CheckBox_NominalFlank;
  QGroupBox* GroupBox_Circles;
  QLabel* Label_Cursor;
  QLabel* Label_Message;

protected:
  void showEvent(QShowEvent* e) override;

private:
  void DesignShown();
  void Build();  // makes the picture of the design as it stands
  void ShowCircleSwitches();
  void SetLayerShown(const char* layer, bool shown);

  std::function<tToothForm()> compute_;
  std::optional<tToothForm> form_;
  tDesignFollow follow_{this, [this] { Build(); }};
  QVBoxLayout* circleLayout_ = nullptr;
  std::vector<std::string> circleNames_;
};

// One gear a design window offers a tooth form of.
struct tToothFormGear {
  std::string key;   // in the object names: "1", "Sun", ...
  QString caption;   // "gear 1", "sun", ...
  std::function<tToothForm()> compute;
};

// Adds the menu "Tooth form" ("MenuItem_ToothForm") to the window's menu bar, with one item per
// gear ("MenuItem_ToothForm_<key>") that opens the gear's tooth-form window: made the first time,
// shown again afterwards.
void AddToothFormMenu(QMainWindow* window, tDesignShown& shown, const std::vector<tToothFormGear>& gears);
// The gear's tooth-form window when it was opened, else nullptr.
TToothFormWindow* FindToothFormWindow(QWidget* window, const std::string& key);
