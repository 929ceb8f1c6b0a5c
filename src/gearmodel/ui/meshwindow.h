// The gear set of a design window in mesh: the picture of gearmodel/meshpicture.h on a zoom/pan
// canvas, a slider that turns the set by the input gear's angle and a play button that turns it on
// by itself, for a stepped set the choice of its steps one over the other or side by side, and the
// export to DXF (each gear's closed outline in place, a layer each), SVG, PDF and PNG.
//
// It follows its design window: each time that window has shown its design anew (an entry it took,
// a refused entry's design given back), the picture is made again from the design as it stands, its
// outlines once; turning changes only where they lie. A design that cannot be shown in mesh shows
// no picture, only why.
#pragma once

#include "gearmodel/ui/designfollow.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ui/drawingexport.h"
#include "gearmodel/meshpicture.h"

class QComboBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QSlider;
class QTimer;
class TDrawingCanvas;
class tDesignShown;

class TMeshWindow : public QWidget {
  Q_OBJECT
public:
  // A window of `owner` (it goes with it); `compute` gives the picture of the design as it stands
  // (it throws where the set cannot be shown); `shown` tells when the design window has shown its
  // design anew.
  TMeshWindow(QWidget* owner, tDesignShown& shown, const QString& caption, std::function<tMeshPicture()> compute);

  // Makes the picture now from the design and shows it (or why there is none), at the slider's angle.
  void Refresh();
  // The picture shown (none while the set cannot be shown).
  const std::optional<tMeshPicture>& Picture() const { return picture_; }
  // The input angle shown (radians).
  double Angle() const;
  // Turns the set to the input angle (radians; the slider takes the nearest of its steps).
  void SetAngle(double phi);
  // Writes the view (DXF: the set in place at the angle shown) to a file chosen in the save dialog.
  void Export(tExportFormat format);
  // One step of the animation: the angle on by one step of the slider, round after a whole turn.
  void Step();

  TDrawingCanvas* Canvas_Mesh;
  QSlider* Slider_Angle;
  QPushButton* Button_Play;
  QComboBox* ComboBox_Steps;  // stepped sets only
  QPushButton* Button_Fit;
  QPushButton* Button_ExportDxf;
  QPushButton* Button_ExportSvg;
  QPushButton* Button_ExportPdf;
  QPushButton* Button_ExportPng;
  QLabel* Label_Angle;
  QLabel* Label_Cursor;
  QLabel* Label_Message;
  QTimer* Timer_Play;

  // Slider steps per whole turn of the input gear.
  static constexpr int kStepsPerTurn = 720;

protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

private:
  void DesignShown();
  void Build();  // makes the picture of the design as it stands
  void ShowAngle();
  tStepLayout Layout() const;

  std::function<tMeshPicture()> compute_;
  std::optional<tMeshPicture> picture_;
  std::shared_ptr<tDrawing> drawing_;  // turned in place: its polylines stay, so the canvas keeps them
  tDesignFollow follow_{this, [this] { Build(); }};
};

// Adds the item "Gear set in mesh" ("MenuItem_Mesh") in a menu "Mesh" ("MenuItem_MeshMenu") of the
// window's menu bar; it opens the mesh window (made the first time, shown again afterwards).
void AddMeshMenu(QMainWindow* window, tDesignShown& shown, const QString& caption, std::function<tMeshPicture()> compute);
// The window's mesh window when it was opened, else nullptr.
TMeshWindow* FindMeshWindow(QWidget* window);

// The pane of a mesh picture as exported without a window: the whole set fitted into `size`.
std::vector<tDrawingPane> MeshPanes(std::shared_ptr<const tDrawing> drawing, const QString& title, QSizeF size);
