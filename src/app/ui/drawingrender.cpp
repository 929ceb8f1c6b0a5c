#include "app/ui/drawingrender.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::size_t kPiecePoints = 256;  // points of a piece a redraw tests by its extent

bool Overlaps(const tDrawBox& a, const tDrawBox& b) {
  return !a.Empty() && !b.Empty() && a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The box of the placed box's corners taken back into a placement's own coordinates.
tDrawBox IntoPlacement(const tDrawBox& box, const tPlacement& placement) {
  if (placement.IsIdentity() || box.Empty()) return box;
  const double c = std::cos(placement.angle), s = std::sin(placement.angle);
  tDrawBox out;
  for (tDrawPoint p : {tDrawPoint{box.x0, box.y0}, tDrawPoint{box.x1, box.y0}, tDrawPoint{box.x0, box.y1},
                       tDrawPoint{box.x1, box.y1}}) {
    const double x = p.x - placement.offset.x, y = p.y - placement.offset.y;
    out.Add(tDrawPoint{c * x + s * y, -s * x + c * y});
  }
  return out;
}

// Drops the points a chord passes within `tol` of: from each kept point the chord runs to the
// farthest point (at most kReach on) that keeps every point between within `tol` of it.
void ThinByChords(std::vector<tDrawPoint>& pts, double tol) {
  constexpr std::size_t kReach = 64;
  if (pts.size() < 3) return;
  std::vector<tDrawPoint> out;
  out.reserve(pts.size());
  std::size_t a = 0;
  out.push_back(pts[0]);
  while (a + 1 < pts.size()) {
    std::size_t j = a + 1;
    while (j + 1 < pts.size() && j + 1 - a <= kReach) {
      const std::size_t next = j + 1;
      const double dx = pts[next].x - pts[a].x, dy = pts[next].y - pts[a].y;
      const double len = std::hypot(dx, dy);
      bool within = true;
      for (std::size_t i = a + 1; i < next && within; ++i) {
        const double ex = pts[i].x - pts[a].x, ey = pts[i].y - pts[a].y;
        const double dist = len > 0 ? std::abs(ex * dy - ey * dx) / len : std::hypot(ex, ey);
        // Between the chord's ends, too: a point beyond them is not passed by it.
        const double along = ex * dx + ey * dy;
        within = dist <= tol && along >= 0 && along <= len * len;
      }
      if (!within) break;
      j = next;
    }
    out.push_back(pts[j]);
    a = j;
  }
  pts.swap(out);
}

QFont LabelFont() {
  QFont f;
  f.setPixelSize(12);
  return f;
}

}  // namespace

tDrawing Switched(const tDrawing& drawing, const tDrawingSwitches& switches) {
  tDrawing d = drawing;
  for (tDrawLayer& l : d.layers)
    if (switches.hiddenLayers.count(l.name)) l.visible = false;
  for (tDrawCircle& c : d.circles)
    if (switches.hiddenCircles.count(c.name)) c.visible = false;
  return d;
}

tDrawBox tViewTransform::Visible() const {
  tDrawBox b;
  b.Add(ToDrawing(target.topLeft()));
  b.Add(ToDrawing(target.bottomRight()));
  return b;
}

tDrawView FitView(const tDrawBox& box, QSizeF target, double margin) {
  tDrawView v;
  if (box.Empty() || target.isEmpty()) return v;
  v.centre = {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
  const double w = std::max(box.Width(), 1e-6) * (1 + 2 * margin);
  const double h = std::max(box.Height(), 1e-6) * (1 + 2 * margin);
  v.scale = std::min(target.width() / w, target.height() / h);
  return v;
}

QColor ToQColor(tDrawColour c) { return QColor(c.r, c.g, c.b); }

void tDrawingRenderer::SetDrawing(std::shared_ptr<const tDrawing> drawing) {
  drawing_ = std::move(drawing);
  levels_.clear();
}

namespace {
// The finest thinned level's tolerance (mm); each further level doubles it. A view finer than that
// draws every point of the drawing (of the pieces it shows).
constexpr double kFinestTolerance = 1e-4;
constexpr int kMaxLevels = 24;
}  // namespace

std::vector<tDrawingRenderer::tPiece> tDrawingRenderer::Pieces(const std::vector<tDrawPoint>& pts) {
  std::vector<tPiece> pieces;
  for (std::size_t begin = 0; begin + 1 < pts.size(); begin += kPiecePoints - 1) {
    const std::size_t end = std::min(pts.size(), begin + kPiecePoints);
    tPiece piece;
    piece.points.assign(pts.begin() + static_cast<std::ptrdiff_t>(begin), pts.begin() + static_cast<std::ptrdiff_t>(end));
    for (const tDrawPoint& p : piece.points) piece.box.Add(p);
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

void tDrawingRenderer::MakeLevels() {
  levels_.clear();
  if (!drawing_) return;
  // Level 0: every point (a closed polyline ends with its first point again); level k: level k-1
  // thinned to kFinestTolerance * 2^(k-1), so that it deviates from the drawing by less than twice
  // that. The levels are made once per drawing: a zoom then only picks one.
  std::vector<std::vector<tDrawPoint>> current;
  std::size_t most = 0;
  for (const tDrawPolyline& line : drawing_->polylines) {
    current.push_back(line.points);
    if (line.closed && !line.points.empty()) current.back().push_back(line.points.front());
    most = std::max(most, current.back().size());
  }
  for (int k = 0; k < kMaxLevels; ++k) {
    if (k > 0) {
      const double tol = kFinestTolerance * std::exp2(k - 1), tol2 = tol * tol;
      most = 0;
      for (std::vector<tDrawPoint>& pts : current) {
        // A point is kept when it lies a tolerance from the last one kept; the ends always are.
        std::size_t n = 0;
        for (std::size_t i = 0; i < pts.size(); ++i) {
          if (n > 0 && i + 1 < pts.size()) {
            const double dx = pts[i].x - pts[n - 1].x, dy = pts[i].y - pts[n - 1].y;
            if (dx * dx + dy * dy < tol2) continue;
          }
          pts[n++] = pts[i];
        }
        pts.resize(n);
        ThinByChords(pts, tol);
        most = std::max(most, pts.size());
      }
    }
    tThinned level;
    for (const std::vector<tDrawPoint>& pts : current) level.push_back(Pieces(pts));
    levels_.push_back(std::move(level));
    if (most <= 8) break;
  }
}

const tDrawingRenderer::tThinned& tDrawingRenderer::ThinnedFor(double tolerance) {
  if (levels_.empty()) MakeLevels();
  // The coarsest level whose deviation (below twice its tolerance) stays within the tolerance.
  std::size_t k = 0;
  while (k + 1 < levels_.size() && 2 * kFinestTolerance * std::exp2(static_cast<double>(k)) <= tolerance) ++k;
  return levels_[k];
}

void tDrawingRenderer::Paint(QPainter& painter, const QRectF& target, const tDrawView& view,
                             const tDrawingSwitches& switches, const tRenderOptions& options) {
  paintedPoints_ = 0;
  labelRects_.clear();
  if (!drawing_ || target.isEmpty() || !(view.scale > 0) || !std::isfinite(view.scale)) return;
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const tViewTransform t{target, view};
  PaintPolylines(painter, t, switches, options.tolerance);
  PaintCircles(painter, t, switches, options);
  PaintTexts(painter, t, switches);
  if (options.legend) PaintLegend(painter, target, switches);
  if (!options.title.isEmpty()) {
    QFont f = LabelFont();
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(target.adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop, options.title);
  }
  painter.restore();
}

void tDrawingRenderer::PaintPolylines(QPainter& painter, const tViewTransform& t, const tDrawingSwitches& switches,
                                      double tolerance) {
  const tThinned& thinned = ThinnedFor(tolerance / t.view.scale);
  tDrawBox visible = t.Visible();
  // Lines a few pixels wide reach beyond their points.
  const double reach = 4 / t.view.scale;
  visible.x0 -= reach;
  visible.y0 -= reach;
  visible.x1 += reach;
  visible.y1 += reach;
  QPolygonF poly;
  for (std::size_t i = 0; i < drawing_->polylines.size(); ++i) {
    const tDrawPolyline& line = drawing_->polylines[i];
    if (!switches.LayerShown(*drawing_, line.layer)) continue;
    const tDrawLayer* layer = drawing_->Layer(line.layer);
    QPen pen(layer ? ToQColor(layer->colour) : QColor(Qt::black), layer ? layer->lineWidth : 1.0);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    if (layer && layer->dashed) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const tDrawBox local = IntoPlacement(visible, line.placement);
    const bool placed = !line.placement.IsIdentity();
    for (const tPiece& piece : thinned[i]) {
      if (!Overlaps(piece.box, local)) continue;
      poly.resize(static_cast<qsizetype>(piece.points.size()));
      for (std::size_t k = 0; k < piece.points.size(); ++k)
        poly[static_cast<qsizetype>(k)] = t.ToPixel(placed ? line.placement.Apply(piece.points[k]) : piece.points[k]);
      painter.drawPolyline(poly);
      paintedPoints_ += piece.points.size();
    }
  }
}

void tDrawingRenderer::PaintCircles(QPainter& painter, const tViewTransform& t, const tDrawingSwitches& switches,
                                    const tRenderOptions& options) {
  const tDrawBox visible = t.Visible();
  const QRectF labelArea = t.target.adjusted(4, 4, -4, -4);
  painter.setFont(LabelFont());
  const QFontMetricsF fm(painter.font());
  QPolygonF poly;
  for (const tDrawCircle& c : drawing_->circles) {
    if (!switches.CircleShown(*drawing_, c)) continue;
    const double rpx = c.radius * t.view.scale;
    if (rpx < 0.5) continue;
    const tDrawBox cbox{c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius, c.centre.y + c.radius};
    if (!Overlaps(cbox, visible)) continue;
    // Whole view inside the circle: none of it shows.
    bool allInside = true;
    for (tDrawPoint p : {tDrawPoint{visible.x0, visible.y0}, tDrawPoint{visible.x1, visible.y0},
                         tDrawPoint{visible.x0, visible.y1}, tDrawPoint{visible.x1, visible.y1}})
      allInside = allInside && std::hypot(p.x - c.centre.x, p.y - c.centre.y) < c.radius;
    if (allInside) continue;
    // The angles the view spans as seen from the centre (all of them when the centre is in view).
    double a0 = 0, a1 = 2 * std::numbers::pi;
    const bool centreInView = c.centre.x >= visible.x0 && c.centre.x <= visible.x1 && c.centre.y >= visible.y0 &&
                              c.centre.y <= visible.y1;
    if (!centreInView) {
      const double mid = std::atan2((visible.y0 + visible.y1) / 2 - c.centre.y, (visible.x0 + visible.x1) / 2 - c.centre.x);
      double lo = 0, hi = 0;
      for (tDrawPoint p : {tDrawPoint{visible.x0, visible.y0}, tDrawPoint{visible.x1, visible.y0},
                           tDrawPoint{visible.x0, visible.y1}, tDrawPoint{visible.x1, visible.y1}}) {
        double d = std::atan2(p.y - c.centre.y, p.x - c.centre.x) - mid;
        d = std::remainder(d, 2 * std::numbers::pi);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
      }
      a0 = mid + lo;
      a1 = mid + hi;
    }
    // Steps whose chord lies within the tolerance of the arc.
    const double step = 2 * std::acos(std::max(-1.0, 1 - std::min(options.tolerance, rpx) / rpx));
    const int n = std::clamp(static_cast<int>(std::ceil((a1 - a0) / std::max(step, 1e-9))), 8, 20000);
    poly.resize(n + 1);
    for (int k = 0; k <= n; ++k) {
      const double a = a0 + (a1 - a0) * k / n;
      poly[k] = t.ToPixel({c.centre.x + c.radius * std::cos(a), c.centre.y + c.radius * std::sin(a)});
    }
    const tDrawLayer* layer = drawing_->Layer(c.layer);
    const QColor colour = layer ? ToQColor(layer->colour) : QColor(Qt::darkGray);
    QPen pen(colour, layer ? layer->lineWidth : 1.0);
    pen.setCosmetic(true);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawPolyline(poly);
    paintedPoints_ += static_cast<std::size_t>(n + 1);
    if (!options.labels || c.label.empty()) continue;
    // The label sits above the arc, ending at the rightmost place in view where it has room.
    const QString text = QString::fromStdString(c.label);
    const QSizeF size(fm.horizontalAdvance(text) + 6, fm.height() + 2);
    std::vector<QPointF> places;
    const int samples = 64;
    for (int k = 0; k <= samples; ++k) {
      const double a = a0 + (a1 - a0) * k / samples;
      places.push_back(t.ToPixel({c.centre.x + c.radius * std::cos(a), c.centre.y + c.radius * std::sin(a)}));
    }
    std::stable_sort(places.begin(), places.end(), [](QPointF a, QPointF b) { return a.x() > b.x(); });
    for (QPointF p : places) {
      const QRectF r(p.x() - size.width() - 2, p.y() - size.height() - 1, size.width(), size.height());
      if (!labelArea.contains(r)) continue;
      if (std::any_of(labelRects_.begin(), labelRects_.end(), [&](const QRectF& o) { return o.intersects(r); }))
        continue;
      labelRects_.push_back(r);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 210));
      painter.drawRect(r);
      painter.setPen(colour.darker(140));
      painter.drawText(r, Qt::AlignCenter, text);
      painter.setBrush(Qt::NoBrush);
      break;
    }
  }
}

void tDrawingRenderer::PaintTexts(QPainter& painter, const tViewTransform& t, const tDrawingSwitches& switches) {
  painter.setFont(LabelFont());
  for (const tDrawText& text : drawing_->texts) {
    if (!switches.LayerShown(*drawing_, text.layer)) continue;
    const QPointF p = t.ToPixel(text.at);
    if (!t.target.adjusted(-200, -50, 50, 50).contains(p)) continue;
    QPen pen(ToQColor(text.colour), 1.5);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPointF at = p;
    if (text.mark) {
      painter.drawEllipse(p, 5.0, 5.0);
      painter.drawLine(p + QPointF(-7, 0), p + QPointF(7, 0));
      painter.drawLine(p + QPointF(0, -7), p + QPointF(0, 7));
      at += QPointF(8, -8);
    }
    painter.drawText(at, QString::fromStdString(text.text));
  }
}

void tDrawingRenderer::PaintLegend(QPainter& painter, const QRectF& target, const tDrawingSwitches& switches) {
  painter.setFont(LabelFont());
  const QFontMetricsF fm(painter.font());
  std::vector<const tDrawLayer*> shown;
  for (const tDrawLayer& l : drawing_->layers) {
    if (l.caption.empty() || !switches.LayerShown(*drawing_, l.name)) continue;
    const bool used = std::any_of(drawing_->polylines.begin(), drawing_->polylines.end(),
                                  [&](const tDrawPolyline& p) { return p.layer == l.name; });
    if (used) shown.push_back(&l);
  }
  const double line = fm.height() + 2;
  double y = target.bottom() - 8 - line * static_cast<double>(shown.size());
  for (const tDrawLayer* l : shown) {
    QPen pen(ToQColor(l->colour), std::max(2.0, l->lineWidth));
    pen.setCosmetic(true);
    if (l->dashed) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(target.left() + 8, y + line / 2), QPointF(target.left() + 32, y + line / 2));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(target.left() + 38, y, target.width() - 46, line), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(l->caption));
    y += line;
  }
}
