#include "app/ui/drawingcanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/numtext.h"

namespace {
// The zoom's bounds: from a twentieth of the fit scale to 200 pixels a micrometre.
constexpr double kMaxScale = 2e5;
constexpr double kMinOfFit = 0.05;
}  // namespace

QString PointText(tDrawPoint p) {
  return QString::fromStdString("x = " + FloatToStrW(p.x, 0, 4) + "  y = " + FloatToStrW(p.y, 0, 4) +
                                "  d = " + FloatToStrW(2 * std::hypot(p.x, p.y), 0, 4) + " mm");
}

TDrawingCanvas::TDrawingCanvas(QWidget* parent, const QString& objectName) : QWidget(parent) {
  setObjectName(objectName);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::CrossCursor);
}

void TDrawingCanvas::SetDrawing(std::shared_ptr<const tDrawing> drawing) {
  renderer_.SetDrawing(std::move(drawing));
  if (!userView_) Fit();
  update();
}

void TDrawingCanvas::SetFitBox(const tDrawBox& box) { fitBox_ = box; }

tDrawBox TDrawingCanvas::FitBox() const {
  if (!fitBox_.Empty()) return fitBox_;
  return renderer_.Drawing() ? renderer_.Drawing()->Bounds() : tDrawBox{};
}

void TDrawingCanvas::Fit() {
  const tDrawBox box = FitBox();
  userView_ = false;
  if (box.Empty()) return;
  SetView(FitView(box, size()));
}

void TDrawingCanvas::SetView(const tDrawView& view) {
  if (!(view.scale > 0) || !std::isfinite(view.scale) || !std::isfinite(view.centre.x) || !std::isfinite(view.centre.y))
    return;
  view_ = view;
  view_.scale = std::min(view_.scale, kMaxScale);
  update();
  emit ViewChanged();
}

void TDrawingCanvas::ZoomAt(QPointF pixel, double factor) {
  const tDrawBox box = FitBox();
  const double minScale = box.Empty() ? 0 : FitView(box, size()).scale * kMinOfFit;
  const double scale = std::clamp(view_.scale * factor, minScale, kMaxScale);
  const tDrawPoint at = ToDrawing(pixel);
  tDrawView v = view_;
  v.scale = scale;
  // The point under the cursor stays there.
  const QPointF c = QRectF(rect()).center();
  v.centre = {at.x - (pixel.x() - c.x()) / scale, at.y + (pixel.y() - c.y()) / scale};
  userView_ = true;
  SetView(v);
}

void TDrawingCanvas::PanBy(QPointF pixels) {
  tDrawView v = view_;
  v.centre.x -= pixels.x() / view_.scale;
  v.centre.y += pixels.y() / view_.scale;
  userView_ = true;
  SetView(v);
}

void TDrawingCanvas::SetLayerShown(const std::string& layer, bool shown) {
  if (shown)
    switches_.hiddenLayers.erase(layer);
  else
    switches_.hiddenLayers.insert(layer);
  update();
}

void TDrawingCanvas::SetCircleShown(const std::string& circle, bool shown) {
  if (shown)
    switches_.hiddenCircles.erase(circle);
  else
    switches_.hiddenCircles.insert(circle);
  update();
}

tDrawPoint TDrawingCanvas::ToDrawing(QPointF pixel) const { return tViewTransform{QRectF(rect()), view_}.ToDrawing(pixel); }

void TDrawingCanvas::PaintInto(QPainter& painter, const QRectF& target) {
  // The same part of the drawing: the scale grows with the target's width against the widget's.
  tDrawView v = view_;
  if (width() > 0) v.scale *= std::min(target.width() / width(), target.height() / std::max(1, height()));
  painter.fillRect(target, Qt::white);
  renderer_.Paint(painter, target, v, switches_, options_);
}

void TDrawingCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  renderer_.Paint(painter, QRectF(rect()), view_, switches_, options_);
  painter.setPen(QColor(170, 170, 170));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!cursorText_.isEmpty()) {
    QFont f = painter.font();
    f.setPixelSize(11);
    painter.setFont(f);
    const QRectF r(QRectF(rect()).adjusted(4, 4, -4, -4));
    const QRectF box = painter.boundingRect(r, Qt::AlignRight | Qt::AlignBottom, cursorText_).adjusted(-3, -1, 3, 1);
    painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.setPen(Qt::black);
    painter.drawText(r, Qt::AlignRight | Qt::AlignBottom, cursorText_);
  }
}

void TDrawingCanvas::resizeEvent(QResizeEvent* e) {
  // Until the user has zoomed or panned, the picture follows the widget's size.
  QWidget::resizeEvent(e);
  if (!userView_) Fit();
}

void TDrawingCanvas::wheelEvent(QWheelEvent* e) {
  const double steps = e->angleDelta().y() / 120.0;
  if (steps != 0) ZoomAt(e->position(), std::pow(1.25, steps));
  ShowCursorAt(e->position());
  e->accept();
}

void TDrawingCanvas::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    dragFrom_ = e->position();
    setCursor(Qt::ClosedHandCursor);
  }
  e->accept();
}

void TDrawingCanvas::mouseMoveEvent(QMouseEvent* e) {
  if (dragFrom_ && (e->buttons() & Qt::LeftButton)) {
    PanBy(e->position() - *dragFrom_);
    dragFrom_ = e->position();
  }
  ShowCursorAt(e->position());
  e->accept();
}

void TDrawingCanvas::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    dragFrom_.reset();
    setCursor(Qt::CrossCursor);
  }
  e->accept();
}

void TDrawingCanvas::leaveEvent(QEvent*) {
  cursorText_.clear();
  update();
  emit CursorMoved(cursorText_);
}

void TDrawingCanvas::ShowCursorAt(QPointF pixel) {
  cursorText_ = renderer_.Drawing() ? PointText(ToDrawing(pixel)) : QString();
  update();
  emit CursorMoved(cursorText_);
}
