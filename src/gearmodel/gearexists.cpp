#include "gearmodel/gearexists.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/numtext.h"
#include "gearmodel/cuttertool.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/racktool.h"
#include "gearmodel/zahnrad.h"

namespace {

// A length held against another one, each with the decimals that show them different.
std::string Len(double v, double other) { return NumberForMessage(v, 4, other) + " mm"; }

// The tip of one of the gear's tools: its radius and the largest its tip holds (none where its data
// give no such circle), with the words that name the tool, its tip and what fixes the largest.
struct tToolTip {
  tToolTip(const char* what, const char* addendum, double rho, double h_a)
      : what(what), addendum(addendum), rho(rho), h_a(h_a) {}
  const char* what;      // "tool tip radius factor rho_aP0*"
  const char* addendum;  // "h_aP0*"
  double rho = 0, h_a = 0;
  std::optional<double> largest;
  std::string tool;      // "the tool's" or "the pinion-type cutter's"
  std::string tipEdge;   // "line" (rack) or "circle" (cutter)
  std::string with;      // what fixes the largest beside the addendum: cutter, protuberance
  std::string below;     // the largest addendum that keeps a tip, where it is named
  bool cutsRoot = false; // the tool cuts the root: a tool that comes to a point cannot, sharp or not
};

std::optional<double> Finite(double v) { return std::isfinite(v) ? std::optional<double>(v) : std::nullopt; }

// The tools whose tip holds the gear's tip radii: the pre-cutting tool (a rack-type tool, or the
// pinion-type cutter of an internal gear whose cutter is given, each with its protuberance) and
// the finishing tool.
std::vector<tToolTip> ToolTips(const tZahnrad& g) {
  const std::string rackBelow =
      "pi / (4 tan alpha_n) = " + FloatToStrW(std::floor(PointedToolAddendum(g.alpha_n) * 1e4) / 1e4, 0, 4);
  tToolTip pre("tool tip radius factor rho_aP0*", "h_aP0*", g.rho_aP0Star, g.h_aP0Star);
  pre.cutsRoot = true;
  if (g.z < 0 && g.SRz0 > 0) {
    const tCutter c{g.SRz0, g.SRx0, g.m_n, g.alpha_n, g.beta, g.h_aP0Star, g.rho_aP0Star,
                    g.pr_tP0Star * g.m_n, g.h_prP0Star * g.m_n};
    pre.largest = Finite(LargestCutterTipRadiusFactor(c));
    pre.tool = "the pinion-type cutter's";
    pre.tipEdge = "circle";
    pre.with = ", z0 = " + std::to_string(c.z0) + ", x0 = " + NumberForMessage(c.x0, 4);
    if (CutterSection(c, c.h_aP0Star).protuberance)
      pre.with += ", protuberance " + NumberForMessage(c.pr, 4) + " mm at h_pr = " + NumberForMessage(c.h_pr, 4) + " mm";
    if (pre.largest && !(*pre.largest > 0.0))  // a pointed tooth: its limit is searched only then
      pre.below = FloatToStrW(std::floor(PointedCutterAddendumFactor(c) * 1e4) / 1e4, 0, 4);
  } else {
    // Only the pre-cutting tool has a protuberance; it widens the tool's tip.
    pre.largest = Finite(LargestToolTipRadiusFactor(g.alpha_n, g.h_aP0Star, g.pr_tP0Star, g.alpha_tprP0));
    pre.tool = "the tool's";
    pre.tipEdge = "line";
    if (ToolHasProtuberance(g.alpha_n, g.pr_tP0Star, g.alpha_tprP0))
      pre.with = ", protuberance " + NumberForMessage(g.pr_tP0Star * g.m_n, 4) +
                 " mm at alpha_pr = " + NumberForMessage(Deg(g.alpha_tprP0), 4) + " deg";
    else
      pre.below = rackBelow;
  }
  tToolTip fin("finishing tool tip radius factor rho_aP1*", "h_aP1*", g.rho_aP1Star, g.h_aP1Star);
  fin.largest = Finite(LargestToolTipRadiusFactor(g.alpha_n, g.h_aP1Star));
  fin.tool = "the tool's";
  fin.tipEdge = "line";
  fin.below = rackBelow;
  return {pre, fin};
}

// Why the tool's tip cannot hold its radius, or the tool that cuts the root has no tip at all (""
// when neither).
std::string TipDefect(const tToolTip& t, const tZahnrad& g, const std::string& name) {
  if (!t.largest) return {};
  const bool pointed = !(*t.largest > 0.0);
  const std::string below = t.below.empty() ? std::string() : "; it must be below " + t.below;
  if (pointed && t.cutsRoot && !(t.rho > 1e-9))
    // A sharp tool whose flanks meet before its tip line has no tip line: it cannot cut the root
    // that its addendum gives, as the rating says too.
    return name + ": the tool addendum factor " + t.addendum + " would be " + NumberForMessage(t.h_a, 4) + "; " + t.tool +
           " flanks meet before its tip " + t.tipEdge + " (alpha_n = " + NumberForMessage(Deg(g.alpha_n), 4) + " deg" +
           t.with + below + "), so it comes to a point and cannot cut the root";
  if (!(t.rho > *t.largest + 1e-9)) return {};
  const std::string data = "addendum factor " + std::string(t.addendum) + " = " + NumberForMessage(t.h_a, 4) + t.with +
                           ", alpha_n = " + NumberForMessage(Deg(g.alpha_n), 4) + " deg";
  if (pointed)
    return name + ": the " + t.what + " would be " + NumberForMessage(t.rho, 4, 0.0) + "; " + t.tool +
           " flanks meet before its tip " + t.tipEdge + " (" + data + below + "), so its tip holds no radius";
  // The largest as a number the tool takes when typed: rounded down, with the decimals that show
  // it apart from the value.
  std::string value, limit;
  for (int d = 4; d <= 15; ++d) {
    const double scale = std::pow(10.0, d);
    limit = FloatToStrW(std::floor(*t.largest * scale) / scale, 0, d);
    value = NumberForMessage(t.rho, d);
    if (value != limit) break;
  }
  return name + ": the " + t.what + " would be " + value + "; " + t.tool + " tip (" + data + ") holds at most " + limit;
}

}  // namespace

std::string GearDefect(const tZahnrad& g, const std::string& name) {
  // Internal gears carry negative diameters, so for both kinds the tip stands above the root
  // exactly when d_a > d_f.
  if (!(g.d_a > g.d_f)) {
    if (g.z < 0)
      return name + ": the tip diameter d_a = " + Len(g.d_a, g.d_f) + " is not inside the root diameter d_f = " +
             Len(g.d_f, g.d_a) + "; the internal gear would have no teeth";
    return name + ": the tip diameter d_a = " + Len(g.d_a, g.d_f) + " is not above the root diameter d_f = " +
           Len(g.d_f, g.d_a) + "; the gear would have no teeth";
  }
  struct tFactor {
    const char* what;
    double value;
  };
  const tFactor factors[] = {
      {"basic-rack addendum factor h_aP*", g.h_aPStar},   {"basic-rack dedendum factor h_fP*", g.h_fPStar},
      {"basic-rack root radius factor rho_fP*", g.rho_fPStar}, {"tool addendum factor h_aP0*", g.h_aP0Star},
      {"tool tip radius factor rho_aP0*", g.rho_aP0Star}, {"tool dedendum factor h_fP0*", g.h_fP0Star},
      {"tool root form height factor h_FfP0*", g.h_FfP0Star}, {"finishing tool addendum factor h_aP1*", g.h_aP1Star},
      {"finishing tool tip radius factor rho_aP1*", g.rho_aP1Star},
      {"finishing tool dedendum factor h_fP1*", g.h_fP1Star},
      {"finishing tool root form height factor h_FfP1*", g.h_FfP1Star},
  };
  for (const tFactor& f : factors)
    if (f.value < 0)
      return name + ": the " + f.what + " would be " + NumberForMessage(f.value, 4, 0.0) +
             "; it must not be negative";
  // A tool's tip radius cannot be larger than the circle its tip holds. The gear calculation caps
  // the radius at that circle, so a radius on it (to the last bits) holds.
  for (const tToolTip& t : ToolTips(g)) {
    const std::string defect = TipDefect(t, g, name);
    if (!defect.empty()) return defect;
  }
  return {};
}

std::string GearCannotExist(const std::string& defect) { return defect + ": that gear cannot exist."; }

void RequireGearExists(const tZahnrad& g, const std::string& name) {
  const std::string defect = GearDefect(g, name);
  if (!defect.empty()) throw EGearCalcError(GearCannotExist(defect));
}

tGearsBefore::tGearsBefore(const std::vector<tNamedGear>& gears) {
  for (const tNamedGear& g : gears) could_.push_back(GearDefect(*g.gear, g.name).empty());
}

std::string tGearsBefore::Lost(const std::vector<tNamedGear>& gears) const {
  for (size_t i = 0; i < gears.size(); ++i) {
    if (i < could_.size() && !could_[i]) continue;
    std::string defect = GearDefect(*gears[i].gear, gears[i].name);
    if (!defect.empty()) return defect;
  }
  return {};
}

void tGearsBefore::Require(const std::vector<tNamedGear>& gears) const {
  const std::string defect = Lost(gears);
  if (!defect.empty()) throw EGearCalcError(GearCannotExist(defect));
}
