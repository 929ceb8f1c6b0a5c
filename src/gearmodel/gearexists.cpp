#include "gearmodel/gearexists.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/racktool.h"
#include "gearmodel/zahnrad.h"

namespace {

// A length held against another one, each with the decimals that show them different.
std::string Len(double v, double other) { return NumberForMessage(v, 4, other) + " mm"; }

// The largest tip radius factor a rack-type tool holds (LargestToolTipRadiusFactor, its
// protuberance included), none where its data give no such circle.
std::optional<double> LargestToolTipRadius(double alpha_n, double h_aP0Star, double pr_Star, double alpha_pr) {
  const double rho = LargestToolTipRadiusFactor(alpha_n, h_aP0Star, pr_Star, alpha_pr);
  return std::isfinite(rho) ? std::optional<double>(rho) : std::nullopt;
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
  // Only the pre-cutting tool has a protuberance; it widens the tool's tip.
  const bool protuberance = ToolHasProtuberance(g.alpha_n, g.pr_tP0Star, g.alpha_tprP0);
  const std::string with = protuberance ? ", protuberance " + NumberForMessage(g.pr_tP0Star * g.m_n, 4) +
                                              " mm at alpha_pr = " + NumberForMessage(Deg(g.alpha_tprP0), 4) + " deg"
                                        : std::string();
  const struct {
    const char* what;
    const char* addendum;
    double rho;
    double h_a;
    double pr_Star, alpha_pr;
    std::string with;
  } tips[] = {{"tool tip radius factor rho_aP0*", "h_aP0*", g.rho_aP0Star, g.h_aP0Star, g.pr_tP0Star, g.alpha_tprP0, with},
              {"finishing tool tip radius factor rho_aP1*", "h_aP1*", g.rho_aP1Star, g.h_aP1Star, 0.0, 0.0, ""}};
  for (const auto& t : tips) {
    const std::optional<double> largest = LargestToolTipRadius(g.alpha_n, t.h_a, t.pr_Star, t.alpha_pr);
    if (!largest || !(t.rho > *largest + 1e-9)) continue;
    if (!(*largest > 0.0))
      return name + ": the " + t.what + " would be " + NumberForMessage(t.rho, 4, 0.0) + "; the tool's flanks meet " +
             "before its tip line (addendum factor " + t.addendum + " = " + NumberForMessage(t.h_a, 4) + t.with +
             ", alpha_n = " + NumberForMessage(Deg(g.alpha_n), 4) + " deg" +
             (t.with.empty() ? "; it must be below pi / (4 tan alpha_n) = " +
                                   FloatToStrW(std::floor(PointedToolAddendum(g.alpha_n) * 1e4) / 1e4, 0, 4)
                             : std::string()) +
             "), so its tip holds no radius";
    // The largest as a number the tool takes when typed: rounded down, with the decimals that show
    // it apart from the value.
    std::string value, limit;
    for (int d = 4; d <= 15; ++d) {
      const double scale = std::pow(10.0, d);
      limit = FloatToStrW(std::floor(*largest * scale) / scale, 0, d);
      value = NumberForMessage(t.rho, d);
      if (value != limit) break;
    }
    return name + ": the " + t.what + " would be " + value + "; the tool's tip (addendum factor " + t.addendum +
           " = " + NumberForMessage(t.h_a, 4) + t.with + ", alpha_n = " + NumberForMessage(Deg(g.alpha_n), 4) +
           " deg) holds at most " + limit;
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
