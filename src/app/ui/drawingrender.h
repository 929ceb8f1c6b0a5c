// Paints a drawing (app/drawing.h) with a QPainter: on a canvas on screen, and into SVG, PDF and
// PNG files. A view says which point of the drawing lies at the centre of the target and how many
// pixels a millimetre takes; y points up in the drawing and down on the target.
//
// Redrawing must stay cheap however many points a picture has (a ring of a hundred teeth at a
// micrometre's chord holds a few hundred thousand): once per drawing the renderer thins each
// polyline at a series of tolerances, each twice the last, and cuts each into pieces with their
// extents; a redraw after a pan or a zoom picks the level that a pixel shows and turns only the
// visible pieces into pixels. Circles are drawn only along the arc the target shows.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/drawing.h"

class QPainter;

struct tDrawView {
  tDrawPoint centre;   // the drawing's point at the centre of the target (mm)
  double scale = 1;    // pixels per millimetre
};

// What a viewer has switched off, by layer name and by circle name.
struct tDrawingSwitches {
  std::set<std::string> hiddenLayers;
  std::set<std::string> hiddenCircles;
  bool LayerShown(const tDrawing& d, const std::string& layer) const {
    return d.LayerVisible(layer) && !hiddenLayers.count(layer);
  }
  bool CircleShown(const tDrawing& d, const tDrawCircle& c) const {
    return c.visible && LayerShown(d, c.layer) && !hiddenCircles.count(c.name);
  }
};

// The drawing as a viewer shows it: what the switches hide is switched off in it (for the DXF
// export of a window's view).
tDrawing Switched(const tDrawing& drawing, const tDrawingSwitches& switches);

struct tRenderOptions {
  bool labels = true;     // the circles' labels
  bool legend = false;    // the visible layers with their colours, bottom left
  QString title;          // top left, when not empty
  double tolerance = 0.3; // largest deviation of a drawn line from the drawing's, in pixels
};

// The transformation of a view onto a target rectangle.
struct tViewTransform {
  QRectF target;
  tDrawView view;
  QPointF ToPixel(tDrawPoint p) const {
    return {target.center().x() + (p.x - view.centre.x) * view.scale,
            target.center().y() - (p.y - view.centre.y) * view.scale};
  }
  tDrawPoint ToDrawing(QPointF px) const {
    return {view.centre.x + (px.x() - target.center().x()) / view.scale,
            view.centre.y - (px.y() - target.center().y()) / view.scale};
  }
  // The drawing's part the target shows.
  tDrawBox Visible() const;
};

// The view that shows `box` whole in a target of that size, with a margin of `margin` of its size
// on each side.
tDrawView FitView(const tDrawBox& box, QSizeF target, double margin = 0.04);

QColor ToQColor(tDrawColour c);

class tDrawingRenderer {
public:
  // The drawing to paint; its caches go when it changes.
  void SetDrawing(std::shared_ptr<const tDrawing> drawing);
  const std::shared_ptr<const tDrawing>& Drawing() const { return drawing_; }

  // Paints what `view` shows of the drawing into `target` (clipped to it), over what is there.
  void Paint(QPainter& painter, const QRectF& target, const tDrawView& view, const tDrawingSwitches& switches,
             const tRenderOptions& options = {});

  // How many points the last Paint turned into pixels (for the benchmarks).
  std::size_t PaintedPoints() const { return paintedPoints_; }

private:
  struct tPiece {
    tDrawBox box;                  // in the polyline's own coordinates
    std::vector<tDrawPoint> points;
  };
  using tThinned = std::vector<std::vector<tPiece>>;  // per polyline
  static std::vector<tPiece> Pieces(const std::vector<tDrawPoint>& points);
  void MakeLevels();
  const tThinned& ThinnedFor(double tolerance);
  void PaintPolylines(QPainter& painter, const tViewTransform& t, const tDrawingSwitches& switches, double tolerance);
  void PaintCircles(QPainter& painter, const tViewTransform& t, const tDrawingSwitches& switches,
                    const tRenderOptions& options);
  void PaintTexts(QPainter& painter, const tViewTransform& t, const tDrawingSwitches& switches);
  void PaintLegend(QPainter& painter, const QRectF& target, const tDrawingSwitches& switches);

  std::shared_ptr<const tDrawing> drawing_;
  std::vector<tThinned> levels_;  // every point, then thinned coarser and coarser (MakeLevels)
  std::vector<QRectF> labelRects_;   // the labels placed in the current paint
  std::size_t paintedPoints_ = 0;
};
