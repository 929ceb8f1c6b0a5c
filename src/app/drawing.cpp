#include "app/drawing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

tDrawPoint tPlacement::Apply(tDrawPoint p) const {
  if (angle == 0) return {p.x + offset.x, p.y + offset.y};
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * p.x - s * p.y + offset.x, s * p.x + c * p.y + offset.y};
}

void tDrawBox::Add(tDrawPoint p) {
  if (Empty()) {
    x0 = x1 = p.x;
    y0 = y1 = p.y;
    return;
  }
  x0 = std::min(x0, p.x);
  x1 = std::max(x1, p.x);
  y0 = std::min(y0, p.y);
  y1 = std::max(y1, p.y);
}

void tDrawBox::Add(const tDrawBox& b) {
  if (b.Empty()) return;
  Add(tDrawPoint{b.x0, b.y0});
  Add(tDrawPoint{b.x1, b.y1});
}

const std::string& tDrawing::AddLayer(const std::string& name, const std::string& caption, tDrawColour colour,
                                      double lineWidth) {
  tDrawLayer l;
  l.name = name;
  l.caption = caption;
  l.colour = colour;
  l.lineWidth = lineWidth;
  layers.push_back(std::move(l));
  return layers.back().name;
}

tDrawPolyline& tDrawing::AddPolyline(const std::string& layer, std::vector<tDrawPoint> points, bool closed) {
  tDrawPolyline p;
  p.layer = layer;
  p.points = std::move(points);
  p.closed = closed;
  polylines.push_back(std::move(p));
  return polylines.back();
}

tDrawCircle& tDrawing::AddCircle(const std::string& layer, const std::string& name, const std::string& label,
                                 tDrawPoint centre, double radius) {
  tDrawCircle c;
  c.layer = layer;
  c.name = name;
  c.label = label;
  c.centre = centre;
  c.radius = radius;
  circles.push_back(std::move(c));
  return circles.back();
}

tDrawText& tDrawing::AddText(const std::string& layer, tDrawPoint at, const std::string& text, tDrawColour colour,
                             bool mark) {
  tDrawText t;
  t.layer = layer;
  t.at = at;
  t.text = text;
  t.colour = colour;
  t.mark = mark;
  texts.push_back(std::move(t));
  return texts.back();
}

const tDrawLayer* tDrawing::Layer(const std::string& name) const {
  for (const tDrawLayer& l : layers)
    if (l.name == name) return &l;
  return nullptr;
}

tDrawLayer* tDrawing::Layer(const std::string& name) {
  for (tDrawLayer& l : layers)
    if (l.name == name) return &l;
  return nullptr;
}

bool tDrawing::LayerVisible(const std::string& name) const {
  const tDrawLayer* l = Layer(name);
  return !l || l->visible;
}

std::vector<tDrawPoint> PlacedPoints(const tDrawPolyline& line) {
  if (line.placement.IsIdentity()) return line.points;
  std::vector<tDrawPoint> out;
  out.reserve(line.points.size());
  for (const tDrawPoint& p : line.points) out.push_back(line.placement.Apply(p));
  return out;
}

namespace {
tDrawBox PolylineBounds(const tDrawPolyline& line) {
  tDrawBox b;
  if (line.placement.IsIdentity()) {
    for (const tDrawPoint& p : line.points) b.Add(p);
  } else {
    for (const tDrawPoint& p : line.points) b.Add(line.placement.Apply(p));
  }
  return b;
}
}  // namespace

tDrawBox tDrawing::Bounds() const {
  tDrawBox b;
  for (const tDrawPolyline& p : polylines)
    if (LayerVisible(p.layer)) b.Add(PolylineBounds(p));
  for (const tDrawCircle& c : circles)
    if (c.visible && LayerVisible(c.layer)) {
      b.Add(tDrawPoint{c.centre.x - c.radius, c.centre.y - c.radius});
      b.Add(tDrawPoint{c.centre.x + c.radius, c.centre.y + c.radius});
    }
  for (const tDrawText& t : texts)
    if (LayerVisible(t.layer)) b.Add(t.at);
  return b;
}

tDrawBox tDrawing::Bounds(const std::string& layer) const {
  tDrawBox b;
  for (const tDrawPolyline& p : polylines)
    if (p.layer == layer) b.Add(PolylineBounds(p));
  return b;
}

void tDrawing::Check() const {
  auto fail = [](const std::string& why) { throw std::invalid_argument("The drawing cannot be written: " + why); };
  for (const tDrawLayer& l : layers) {
    if (l.name.empty()) fail("a layer has no name.");
    for (char ch : l.name) {
      const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                      ch == '-';
      if (!ok) fail("the layer name \"" + l.name + "\" holds a character other than letters, digits, '_' and '-'.");
    }
  }
  auto listed = [&](const std::string& layer, const char* what) {
    if (!Layer(layer)) fail(std::string(what) + " lies on the layer \"" + layer + "\", which the drawing does not list.");
  };
  auto finite = [&](tDrawPoint p, const char* what) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail(std::string(what) + " has a point that is not a number.");
  };
  for (const tDrawPolyline& p : polylines) {
    listed(p.layer, "A polyline");
    if (p.points.size() < (p.closed ? 3u : 2u)) fail("a polyline on the layer \"" + p.layer + "\" has too few points.");
    for (const tDrawPoint& q : p.points) finite(q, "A polyline");
    finite(p.placement.offset, "A polyline's placement");
    if (!std::isfinite(p.placement.angle)) fail("a polyline's placement turns by an angle that is not a number.");
  }
  for (const tDrawCircle& c : circles) {
    listed(c.layer, "A circle");
    finite(c.centre, "A circle");
    if (!std::isfinite(c.radius) || c.radius <= 0) fail("the circle \"" + c.name + "\" has no positive radius.");
  }
  for (const tDrawText& t : texts) {
    listed(t.layer, "A text");
    finite(t.at, "A text");
  }
}
