#include "gearmodel/meshpicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/numtext.h"
#include "gearmodel/gearmath.h"

namespace {

tDrawPoint D(tMeshPoint p) { return {p.x, p.y}; }

tDrawColour GearColour(const tMeshSet& set, int gear) {
  if (set.gears[gear].z < 0) return DrawColours::Grey;
  static const tDrawColour palette[] = {DrawColours::Blue, DrawColours::Orange, DrawColours::Green, DrawColours::Magenta};
  return palette[gear % 4];
}

std::string LayerWord(std::string s) {
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

// Polylines of the drawing: the bodies' outlines first, then per mesh its line of action and its
// path of contact.
int LinePolyline(const tMeshSet& set, int mesh) { return static_cast<int>(set.bodies.size()) + 2 * mesh; }

}  // namespace

tMeshPicture::tMeshPicture(tMeshSet set, std::vector<std::vector<tMeshPoint>> outlines,
                           std::vector<tMeshWarning> warnings, std::string title)
    : set_(std::move(set)), warnings_(std::move(warnings)), title_(std::move(title)) {
  for (const auto& o : outlines) {
    std::vector<tDrawPoint> pts;
    pts.reserve(o.size());
    for (const auto& p : o) pts.push_back(D(p));
    outlines_.push_back(std::move(pts));
  }
}

std::string tMeshPicture::BodyLayer(int body) const {
  const tMeshBody& b = set_.bodies[body];
  const tMeshGear& g = set_.gears[b.gear];
  if (b.planet < 0) return LayerWord(g.noun);
  std::string name = "planet_" + std::to_string(b.planet + 1);
  if (set_.twoSteps) name += b.step == 0 ? "_sun-side" : "_ring-side";
  return name;
}

double tMeshPicture::StepOffset(int step, tStepLayout layout) const {
  if (step == 0 || layout != tStepLayout::SideBySide) return 0.0;
  double R = 0;
  for (const auto& b : set_.bodies) {
    const tMeshGear& g = set_.gears[b.gear];
    R = std::max(R, std::hypot(b.centre.x, b.centre.y) + std::max(g.r_a, g.r_f));
  }
  return 2.3 * R;
}

std::shared_ptr<tDrawing> tMeshPicture::NewDrawing(double phi, tStepLayout layout) const {
  auto d = std::make_shared<tDrawing>();
  for (size_t b = 0; b < set_.bodies.size(); ++b) {
    const tMeshBody& body = set_.bodies[b];
    const tMeshGear& g = set_.gears[body.gear];
    std::string caption = g.noun;
    if (body.planet >= 0) caption += " " + std::to_string(body.planet + 1);
    d->AddLayer(BodyLayer(static_cast<int>(b)), caption, GearColour(set_, body.gear), 1.5);
  }
  d->AddLayer(MeshLayers::LineOfAction, "lines of action", DrawColours::Black, 1.0);
  d->AddLayer(MeshLayers::Contact, "paths and points of contact", DrawColours::Green, 2.5);
  d->AddLayer(MeshLayers::Carrier, "carrier circle", DrawColours::Grey, 1.0);
  d->AddLayer(MeshLayers::Labels, "tip clearances and gaps", DrawColours::Black, 1.0);
  d->AddLayer(MeshLayers::Warnings, "warnings", DrawColours::Red, 1.0);
  for (size_t b = 0; b < set_.bodies.size(); ++b) {
    const int gear = set_.bodies[b].gear;
    d->AddPolyline(BodyLayer(static_cast<int>(b)), gear < static_cast<int>(outlines_.size()) ? outlines_[gear]
                                                                                             : std::vector<tDrawPoint>{},
                   true);
  }
  for (const auto& l : set_.meshes) {
    const tMeshPoint A{l.T1.x + l.sA * l.u.x, l.T1.y + l.sA * l.u.y};
    const tMeshPoint E{l.T1.x + l.sE * l.u.x, l.T1.y + l.sE * l.u.y};
    d->AddPolyline(MeshLayers::LineOfAction, {D(l.T1), D(l.T2)}, false);
    d->AddPolyline(MeshLayers::Contact, {D(A), D(E)}, false);
  }
  if (set_.carrierRadius > 0) {
    const std::string label = "carrier a = " + FloatToStrW(set_.carrierRadius, 0, 4) + " mm";
    for (int step = 0; step < (set_.twoSteps && layout == tStepLayout::SideBySide ? 2 : 1); ++step)
      d->AddCircle(MeshLayers::Carrier, "carrier", label, {StepOffset(step, layout), 0.0}, set_.carrierRadius);
  }
  Turn(*d, phi, layout);
  return d;
}

void tMeshPicture::Turn(tDrawing& d, double phi, tStepLayout layout) const {
  const tMeshFrame f = MeshFrameAt(set_, phi, warnings_);
  const double dx1 = StepOffset(1, layout);
  auto shift = [&](tMeshPoint p, int step) { return tDrawPoint{p.x + (step == 1 ? dx1 : 0.0), p.y}; };
  for (size_t b = 0; b < set_.bodies.size() && b < d.polylines.size(); ++b) {
    tPlacement& pl = d.polylines[b].placement;
    pl.angle = f.poses[b].rho;
    pl.offset = shift(f.poses[b].centre, set_.bodies[b].step);
  }
  for (size_t k = 0; k < set_.meshes.size(); ++k) {
    const int step = f.lines[k].step;
    for (int j = 0; j < 2; ++j) {
      const size_t i = static_cast<size_t>(LinePolyline(set_, static_cast<int>(k)) + j);
      if (i >= d.polylines.size()) continue;
      d.polylines[i].placement.angle = f.carrier;
      d.polylines[i].placement.offset = {step == 1 ? dx1 : 0.0, 0.0};
    }
  }
  d.texts.clear();
  for (const auto& line : f.lines)
    for (const auto& c : line.contacts) d.AddText(MeshLayers::Contact, shift(c, line.step), "", DrawColours::Green, true);
  for (const auto& c : f.clearances) d.AddText(MeshLayers::Labels, shift(c.at, c.step), c.text, DrawColours::Black, false);
  for (const auto& g : f.gaps) d.AddText(MeshLayers::Labels, shift(g.at, g.step), g.text, DrawColours::Black, false);
  for (const auto& m : f.marks) d.AddText(MeshLayers::Warnings, shift(m.at, m.step), m.text, DrawColours::Red, true);
}

std::string InputAngleText(double phi) { return "input angle " + FloatToStrW(Deg(phi), 0, 2) + "\u00b0"; }
