// The values and safeties the planetary window names when an entry changes them beyond the edits typed.
#include "app/angles.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/gearwatch.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"

namespace PgsInput {

tWatchedValues WatchedValues(const tPgsDesign& s) {
  using tKind = tWatchedValue::tKind;
  tWatchedValues v = {
      {"center distance", {"Edit_a"}, s.a, 4, "mm", "", tKind::Value},
      {"normal module", {"Edit_mn"}, s.Sun.m_n, 4, "mm", "", tKind::Value},
      {"normal press angle", {"Edit_alpha_n"}, Deg(s.Sun.alpha_n), 4, "deg", "", tKind::Value},
      {"helix angle sun", {"Edit_betaZ"}, Deg(s.Sun.beta), 4, "deg", "", tKind::Value},
  };
  const tZahnrad* gears[3] = {&s.Sun, &s.Planet, &s.Ring};
  const char* sfx[3] = {"Z", "P", "H"};
  const double yx[3] = {s.Y_XZ, s.Y_XP, s.Y_XH}, zx[3] = {s.Z_XZ, s.Z_XP, s.Z_XH};
  for (int i = 0; i < 3; ++i) {
    const std::string n = sfx[i];
    const std::string gear = GearNoun(tGearSetKind::Planetary, i);
    AddGearWatchedValues(v, *gears[i], gear, {"Edit_x" + n, "Edit_da" + n, "Edit_df" + n, "Edit_rhofP" + n, n});
    v.push_back({gear + ": size factor Y_X", {"Edit_YX" + n}, yx[i], 4, "", "", tKind::Value});
    v.push_back({gear + ": size factor Z_X", {"Edit_ZX" + n}, zx[i], 4, "", "", tKind::Value});
  }
  // The reserve between each gear's active root and its root form circle in each mesh (the rows
  // of the window's "reserve" column): below 0 the mating tip reaches below the root form circle.
  struct tReserve {
    const char* row;
    double value;
    const char* tip;
    const char* root;
  } reserves[] = {{"sun", s.c_FZ, "the planet", "the sun"},
                  {"planet", s.c_FPZ, "the sun", "the planet"},
                  {"ring gear", s.c_FH, "the planet", "the ring gear"},
                  {"planet (ring gear)", s.c_FPH, "the ring gear", "the planet"}};
  for (const tReserve& r : reserves)
    v.push_back({std::string(r.row) + ": reserve", {}, r.value, 4, "mm",
                 std::string("below 0: the tip of ") + r.tip + " reaches below the root form circle of " + r.root,
                 tKind::Reserve});
  return v;
}

}  // namespace PgsInput

namespace PgsInput {

std::vector<tSafetyMinimum> Safeties(const tPgsDesign& s) {
  // Each mesh's minimums hold for the gears of that mesh; the ring gear's VDI 2737 root safety is
  // held against the root minimum of the planet - ring gear mesh.
  return {{"S_F sun", "PgsEdit_SFZ", 1, s.S_FZ, s.S_FminZP, "S_Fmin sun - planet"},
          {"S_F planet at the sun", "PgsEdit_SFPZ", 2, s.S_FPZ, s.S_FminZP, "S_Fmin sun - planet"},
          {"S_F planet at the ring gear", "PgsEdit_SFPH", 3, s.S_FPH, s.S_FminPH, "S_Fmin planet - ring gear"},
          {"S_F ring gear", "PgsEdit_SFH", 4, s.S_FH, s.S_FminPH, "S_Fmin planet - ring gear"},
          {"S_H sun", "PgsEdit_SHZ", 5, s.S_HZ, s.S_HminZP, "S_Hmin sun - planet"},
          {"S_H planet at the sun", "PgsEdit_SHPZ", 6, s.S_HPZ, s.S_HminZP, "S_Hmin sun - planet"},
          {"S_H planet at the ring gear", "PgsEdit_SHPH", 7, s.S_HPH, s.S_HminPH, "S_Hmin planet - ring gear"},
          {"S_H ring gear", "PgsEdit_SHH", 8, s.S_HH, s.S_HminPH, "S_Hmin planet - ring gear"},
          {"S_F ring gear (VDI 2737)", "PGSEdit_S_F2737", 13, s.S_F2737, s.S_FminPH, "S_Fmin planet - ring gear"}};
}

}  // namespace PgsInput
