// A widget that shows a drawing: the wheel zooms about the point under the cursor, dragging with
// the left button pans, Fit shows the fit box (by default the whole drawing) again; the position
// under the cursor and its diameter about the origin are shown in the bottom right corner.
// Layers and circles are switched on and off by name.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/ui/drawingrender.h"

class TDrawingCanvas : public QWidget {
  Q_OBJECT
public:
  explicit TDrawingCanvas(QWidget* parent = nullptr, const QString& objectName = "DrawingCanvas");

  // A new drawing: fitted until the user zooms or pans; then it keeps the user's view.
  void SetDrawing(std::shared_ptr<const tDrawing> drawing);
  const std::shared_ptr<const tDrawing>& Drawing() const { return renderer_.Drawing(); }
  // What Fit shows (an empty box: the whole drawing).
  void SetFitBox(const tDrawBox& box);
  void Fit();

  // The view and its changes (the wheel and a drag use ZoomAt and PanBy, which keep the view
  // the user chose through later drawings and resizes).
  const tDrawView& View() const { return view_; }
  void SetView(const tDrawView& view);
  // Zooms by `factor` keeping the drawing's point under `pixel` where it is.
  void ZoomAt(QPointF pixel, double factor);
  void PanBy(QPointF pixels);

  void SetLayerShown(const std::string& layer, bool shown);
  void SetCircleShown(const std::string& circle, bool shown);
  const tDrawingSwitches& Switches() const { return switches_; }

  tRenderOptions& Options() { return options_; }
  // The text of the cursor's position ("x = ... y = ... d = ..."), empty while it is elsewhere.
  const QString& CursorText() const { return cursorText_; }
  // The drawing's point under a pixel of the widget.
  tDrawPoint ToDrawing(QPointF pixel) const;

  // Paints what the widget shows into `target` of another device (an export of the view): the
  // same part of the drawing, scaled to the target.
  void PaintInto(QPainter& painter, const QRectF& target);
  tDrawingRenderer& Renderer() { return renderer_; }

  QSize sizeHint() const override { return {520, 520}; }
  QSize minimumSizeHint() const override { return {200, 200}; }

signals:
  void ViewChanged();
  void CursorMoved(const QString& text);

protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

private:
  void ShowCursorAt(QPointF pixel);
  tDrawBox FitBox() const;

  tDrawingRenderer renderer_;
  tDrawView view_;
  bool userView_ = false;  // the user has zoomed or panned since the last fit
  tDrawBox fitBox_;
  tDrawingSwitches switches_;
  tRenderOptions options_;
  std::optional<QPointF> dragFrom_;
  QString cursorText_;
};

// The text of a point of a drawing for the cursor's readout: its coordinates and its diameter
// about the origin, in millimetres with four decimals.
QString PointText(tDrawPoint p);
