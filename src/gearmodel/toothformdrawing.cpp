#include "gearmodel/toothformdrawing.h"

#include "app/numtext.h"

namespace {

std::vector<tDrawPoint> Points(const std::vector<tXY>& xy) {
  std::vector<tDrawPoint> out;
  out.reserve(xy.size());
  for (const tXY& p : xy) out.push_back({p.x, p.y});
  return out;
}

}  // namespace

tDrawing ToothFormDrawing(const tToothForm& form, bool nominal) {
  using namespace ToothFormLayers;
  tDrawing d;
  d.AddLayer(Finished, "finished contour", DrawColours::Blue, 1.6);
  d.AddLayer(Precut, "pre-cut contour", DrawColours::Orange, 1.2);
  d.AddLayer(Nominal, "nominal flank", DrawColours::Green, 1.0);
  d.AddLayer(Circles, "circles", DrawColours::Grey, 1.0);
  d.Layer(Nominal)->dashed = true;
  d.Layer(Nominal)->visible = nominal;
  // The finished contour last, so that it is drawn over the others where they meet.
  if (form.precutPitch.size() > 1) d.AddPolyline(Precut, Points(WholeOutline(form.precutPitch, form.z)), true);
  if (form.nominalPitch.size() > 1) d.AddPolyline(Nominal, Points(WholeOutline(form.nominalPitch, form.z)), true);
  if (form.finishedPitch.size() > 1) d.AddPolyline(Finished, Points(WholeOutline(form.finishedPitch, form.z)), true);
  for (const tFormCircle& c : form.circles) {
    if (!(c.d > 0)) continue;
    const std::string label = c.label.empty() ? c.name + " = " + FloatToStrW(c.d, 0, 4) : c.label;
    d.AddCircle(Circles, c.name, label, {0, 0}, c.d / 2);
  }
  return d;
}

tDrawBox ToothSpaceBox(const tToothForm& form) {
  tDrawBox b;
  for (const auto* pitch : {&form.finishedPitch, &form.nominalPitch, &form.precutPitch})
    for (const tXY& p : *pitch) b.Add(tDrawPoint{p.x, p.y});
  return b;
}
