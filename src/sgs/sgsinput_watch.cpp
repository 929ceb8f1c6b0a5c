// The values and safeties the gear-pair window names when an entry changes them beyond the edits typed.
#include "app/angles.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/gearwatch.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"

namespace SgsInput {

tWatchedValues WatchedValues(const tSgsDesign& s) {
  using tKind = tWatchedValue::tKind;
  tWatchedValues v = {
      {"centre distance", {"Edit_a"}, s.a, 4, "mm", "", tKind::Value},
      {"normal module", {"Edit_mn"}, s.Gear1.m_n, 4, "mm", "", tKind::Value},
      {"pressure angle", {"Edit_alpha_n"}, Deg(s.Gear1.alpha_n), 4, "deg", "", tKind::Value},
      {"helix angle", {"Edit_beta"}, Deg(s.Gear1.beta), 4, "deg", "", tKind::Value},
  };
  const tZahnrad* gears[2] = {&s.Gear1, &s.Gear2};
  const double tPair::*side[2] = {&tPair::Gear1, &tPair::Gear2};
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string gear = GearNoun(tGearSetKind::Pair, i);
    AddGearWatchedValues(v, *gears[i], gear, {"Edit_x" + n, "Edit_da" + n, "Edit_df" + n, "Edit_rhofPStar" + n, n});
    v.push_back({gear + ": size factor Y_X", {"Edit_YX" + n}, s.Y_X.*side[i], 4, "", "", tKind::Value});
    v.push_back({gear + ": size factor Z_X", {"Edit_ZX" + n}, s.Z_X.*side[i], 4, "", "", tKind::Value});
  }
  // The reserve between each gear's active root and its root form circle: below 0 the other
  // gear's tip reaches below the root form circle.
  for (int i = 0; i < 2; ++i) {
    const std::string gear = GearNoun(tGearSetKind::Pair, i);
    v.push_back({gear + ": reserve", {}, s.c_F.*side[i], 4, "mm",
                 "below 0: the tip of " + GearInSentence(tGearSetKind::Pair, 1 - i) +
                     " reaches below the root form circle of " + GearInSentence(tGearSetKind::Pair, i),
                 tKind::Reserve});
  }
  return v;
}

}  // namespace SgsInput

namespace SgsInput {

std::vector<tSafetyMinimum> Safeties(const tSgsDesign& s) {
  return {{"S_F1", "Edit_SF1", 1, s.S_F.Gear1, s.S_Fmin, "S_Fmin"},
          {"S_F2", "Edit_SF2", 2, s.S_F.Gear2, s.S_Fmin, "S_Fmin"},
          {"S_H1", "Edit_SH1", 3, s.S_H.Gear1, s.S_Hmin, "S_Hmin"},
          {"S_H2", "Edit_SH2", 4, s.S_H.Gear2, s.S_Hmin, "S_Hmin"}};
}

}  // namespace SgsInput
