#include "gearmodel/gearexists.h"

#include "app/numtext.h"
#include "gearmodel/zahnrad.h"

namespace {

std::string Len(double v) { return NumberForMessage(v, 4) + " mm"; }

}  // namespace

std::string GearDefect(const tZahnrad& g, const std::string& name) {
  // Internal gears carry negative diameters, so for both kinds the tip stands above the root
  // exactly when d_a > d_f.
  if (!(g.d_a > g.d_f)) {
    if (g.z < 0)
      return name + ": the tip diameter d_a = " + Len(g.d_a) + " is not inside the root diameter d_f = " +
             Len(g.d_f) + "; the internal gear would have no teeth";
    return name + ": the tip diameter d_a = " + Len(g.d_a) + " is not above the root diameter d_f = " +
           Len(g.d_f) + "; the gear would have no teeth";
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
      return name + ": the " + f.what + " would be " + NumberForMessage(f.value, 4) +
             "; it must not be negative";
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
