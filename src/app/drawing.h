// A technical drawing in millimetres, without Qt: named layers, polylines, labelled circles and
// marks with texts. Pictures of gears are built as drawings; the windows draw them, and the
// exporters write them to DXF (app/dxfwriter.h), SVG, PDF and PNG (app/ui/drawingexport.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A point of a drawing, in millimetres (y up).
struct tDrawPoint {
  double x = 0, y = 0;
};

// An RGB colour.
struct tDrawColour {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const tDrawColour&) const = default;
};

// Where a polyline lies: its own points turned by `angle` (radians, counter-clockwise, about the
// origin) and then moved by `offset`. A picture that turns changes only this, never its points.
struct tPlacement {
  double angle = 0;
  tDrawPoint offset;
  tDrawPoint Apply(tDrawPoint p) const;
  bool IsIdentity() const { return angle == 0 && offset.x == 0 && offset.y == 0; }
};

// A layer: its name (a DXF layer name: letters, digits, '_' and '-'), the caption a window
// shows for its switch, its colour and the width of its lines on screen (pixels).
struct tDrawLayer {
  std::string name;
  std::string caption;
  tDrawColour colour;
  double lineWidth = 1.0;
  bool dashed = false;
  bool visible = true;
};

struct tDrawPolyline {
  std::string layer;
  std::vector<tDrawPoint> points;
  bool closed = false;  // the last point joins the first (which is not repeated)
  tPlacement placement;
};

// A circle with the label that names it; `name` (e.g. "d_a") is what its switch is known by.
struct tDrawCircle {
  std::string layer;
  std::string name;
  std::string label;
  tDrawPoint centre;
  double radius = 0;
  bool visible = true;
};

// A marked place with a text beside it (a warning in red, a dimension). Without a mark only the
// text is drawn, starting at the point.
struct tDrawText {
  std::string layer;
  tDrawPoint at;
  std::string text;
  tDrawColour colour;
  bool mark = true;
};

// The extent of a drawing or part of it.
struct tDrawBox {
  double x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // empty while x1 < x0
  bool Empty() const { return x1 < x0 || y1 < y0; }
  void Add(tDrawPoint p);
  void Add(const tDrawBox& b);
  double Width() const { return Empty() ? 0 : x1 - x0; }
  double Height() const { return Empty() ? 0 : y1 - y0; }
};

class tDrawing {
public:
  std::vector<tDrawLayer> layers;
  std::vector<tDrawPolyline> polylines;
  std::vector<tDrawCircle> circles;
  std::vector<tDrawText> texts;

  // Adds a layer and returns its name.
  const std::string& AddLayer(const std::string& name, const std::string& caption, tDrawColour colour,
                              double lineWidth = 1.0);
  tDrawPolyline& AddPolyline(const std::string& layer, std::vector<tDrawPoint> points, bool closed);
  tDrawCircle& AddCircle(const std::string& layer, const std::string& name, const std::string& label,
                         tDrawPoint centre, double radius);
  tDrawText& AddText(const std::string& layer, tDrawPoint at, const std::string& text, tDrawColour colour,
                     bool mark = true);

  // The layer of that name, or nullptr.
  const tDrawLayer* Layer(const std::string& name) const;
  tDrawLayer* Layer(const std::string& name);
  // Whether an element on the layer is shown: the layer exists and is visible (an element on a
  // layer the drawing does not list is shown).
  bool LayerVisible(const std::string& name) const;

  // The extent of what is visible (polylines where their placement puts them, circles whole,
  // the points of texts).
  tDrawBox Bounds() const;
  // The extent of the visible polylines of one layer.
  tDrawBox Bounds(const std::string& layer) const;

  // Checks what an exporter relies on: layer names that DXF takes, every element on a listed layer,
  // finite coordinates and radii, polylines of at least two points (three when closed). Throws
  // std::invalid_argument naming the first fault.
  void Check() const;
};

// The polyline's points where its placement puts them.
std::vector<tDrawPoint> PlacedPoints(const tDrawPolyline& line);

// Colours the pictures share.
namespace DrawColours {
inline constexpr tDrawColour Black{0, 0, 0};
inline constexpr tDrawColour Blue{0, 70, 200};
inline constexpr tDrawColour Orange{230, 120, 0};
inline constexpr tDrawColour Grey{120, 120, 120};
inline constexpr tDrawColour Green{0, 140, 60};
inline constexpr tDrawColour Red{220, 0, 0};
inline constexpr tDrawColour Magenta{190, 0, 190};
}  // namespace DrawColours
