// A gear that an entry builds must be able to exist: tip above root, no negative rack or tool factor.
#include "gearmodel/gearexists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "gearmodel/zahnrad.h"

namespace {

// A plain external gear and a plain internal gear with their usual rack and tool factors.
tZahnrad Plain(int z) {
  tZahnrad g;
  g.z = z;
  g.d_a = z > 0 ? 104.0 : -196.0;
  g.d_f = z > 0 ? 95.0 : -205.0;
  g.h_aPStar = 1.0;
  g.h_fPStar = 1.25;
  g.rho_fPStar = 0.38;
  g.h_aP0Star = 1.25;
  g.rho_aP0Star = 0.38;
  g.h_fP0Star = 1.0;
  g.h_FfP0Star = 1.0;
  g.alpha_n = 20 * std::numbers::pi / 180;
  return g;
}

// The ring gear's pre-cutting tool a pinion-type cutter of 40 teeth, m_n 2.5, beta 10 deg, tip
// radius factor rho.
void RingCutter(tZahnrad& g, double rho) {
  g.m_n = 2.5;
  g.beta = -10 * std::numbers::pi / 180;
  g.SRz0 = 40;
  g.rho_aP0Star = rho;
}

TEST(GearExists, RefusesWhatNoGearCanBe) {
  const struct {
    const char* what;
    int z;
    std::function<void(tZahnrad&)> change;
    const char* message;  // "" when the gear can exist
  } cases[] = {
      {"plain external", 50, [](tZahnrad&) {}, ""},
      {"plain internal", -100, [](tZahnrad&) {}, ""},
      {"finishing tool left at 0", 50, [](tZahnrad& g) { g.h_aP1Star = 0; }, ""},
      {"tip on the root", 50, [](tZahnrad& g) { g.d_a = g.d_f; },
       "gear 2: the tip diameter d_a = 95.0000 mm is not above the root diameter d_f = 95.0000 mm"},
      {"root above the tip", 50, [](tZahnrad& g) { g.d_f = 104.5; }, "is not above the root diameter d_f = 104.5000 mm"},
      {"internal tip outside its root", -100, [](tZahnrad& g) { g.d_a = -206.0; },
       "gear 2: the tip diameter d_a = -206.0000 mm is not inside the root diameter d_f = -205.0000 mm"},
      {"a tip that is no number", 50, [](tZahnrad& g) { g.d_a = std::nan(""); }, "d_a = NaN"},
      {"negative rack addendum", 50, [](tZahnrad& g) { g.h_aPStar = -0.3; },
       "gear 2: the basic-rack addendum factor h_aP* would be -0.3000; it must not be negative"},
      {"negative rack dedendum", 50, [](tZahnrad& g) { g.h_fPStar = -0.104; }, "dedendum factor h_fP* would be -0.1040"},
      {"negative rack root radius", 50, [](tZahnrad& g) { g.rho_fPStar = -0.01; }, "rho_fP* would be -0.0100"},
      {"negative tool addendum", 50, [](tZahnrad& g) { g.h_aP0Star = -0.05; },
       "the tool addendum factor h_aP0* would be -0.0500"},
      {"negative tool root form height", -100, [](tZahnrad& g) { g.h_FfP0Star = -1; }, "h_FfP0* would be -1.0000"},
      {"negative finishing tool dedendum", 50, [](tZahnrad& g) { g.h_fP1Star = -0.2; }, "h_fP1* would be -0.2000"},
      // The value that fails shows why: a factor just below 0 does not read as 0, a tip just below
      // its root does not read as the root.
      {"rack root radius just below 0", 50, [](tZahnrad& g) { g.rho_fPStar = -3e-8; },
       "the basic-rack root radius factor rho_fP* would be -0.00000003; it must not be negative"},
      {"tool root form height just below 0", 50, [](tZahnrad& g) { g.h_FfP0Star = -2.5e-13; },
       "h_FfP0* would be -2.5e-13"},
      {"tip a hair below the root", 50, [](tZahnrad& g) { g.d_a = 95.00001; g.d_f = 95.00004; },
       "the tip diameter d_a = 95.00001 mm is not above the root diameter d_f = 95.00004 mm"},
      {"a huge root", 50, [](tZahnrad& g) { g.d_f = 1e300; }, "the root diameter d_f = 1e300 mm"},
      // A rack-type tool of addendum factor 1.25 at alpha_n 20 deg holds a tip radius factor of
      // (W + sqrt(W^2 + E^2)) tan 20 deg at most, E = pi / (4 tan 20 deg) - 1.25, W = E tan 20 deg:
      // 0.47191062 (python3, math module); of addendum 1.4, 0.39394011.
      {"tool tip radius the tool holds", 50, [](tZahnrad& g) { g.rho_aP0Star = 0.4719; }, ""},
      {"tool tip radius beyond the tool's tip", 50, [](tZahnrad& g) { g.rho_aP0Star = 0.5; },
       "gear 2: the tool tip radius factor rho_aP0* would be 0.5000; the tool's tip (addendum factor h_aP0* = "
       "1.2500, alpha_n = 20.0000 deg) holds at most 0.4719"},
      {"tool tip radius a hair beyond", 50, [](tZahnrad& g) { g.rho_aP0Star = 0.47192; },
       "would be 0.47192; the tool's tip (addendum factor h_aP0* = 1.2500, alpha_n = 20.0000 deg) holds at most "
       "0.47191"},
      // The flanks of a tool at 20 deg meet at the addendum factor pi / (4 tan 20 deg) = 2.1578549:
      // a deeper tool has no tip to round, and a sharp one (radius 0) comes to a point before its
      // tip line: it cannot cut the root its addendum gives.
      {"tool whose flanks meet before its tip line", 50, [](tZahnrad& g) { g.h_aP0Star = 2.7603; g.rho_aP0Star = 0.1535; },
       "gear 2: the tool tip radius factor rho_aP0* would be 0.1535; the tool's flanks meet before its tip line "
       "(addendum factor h_aP0* = 2.7603, alpha_n = 20.0000 deg; it must be below pi / (4 tan alpha_n) = 2.1578), so "
       "its tip holds no radius"},
      {"sharp tool whose flanks meet before its tip line", 50, [](tZahnrad& g) { g.h_aP0Star = 2.7603; g.rho_aP0Star = 0; },
       "gear 2: the tool addendum factor h_aP0* would be 2.7603; the tool's flanks meet before its tip line (alpha_n = "
       "20.0000 deg; it must be below pi / (4 tan alpha_n) = 2.1578), so it comes to a point and cannot cut the root"},
      {"sharp tool just short of a point", 50, [](tZahnrad& g) { g.h_aP0Star = 2.1578; g.rho_aP0Star = 0; }, ""},
      {"sharp finishing tool whose flanks meet before its tip line", 50,
       [](tZahnrad& g) { g.h_aP1Star = 2.7603; g.rho_aP1Star = 0; }, ""},
      {"tool just short of a point", 50, [](tZahnrad& g) { g.h_aP0Star = 2.1578; g.rho_aP0Star = 0.0000001; }, ""},
      // The protuberance widens the tool's tip: 0.35 mm at 10 deg on m_n 3 holds 0.541759 (the
      // rounding on the protuberance flank, racktool_test.cpp), where the plain tool holds 0.4719.
      {"tool tip radius beside a protuberance", 50,
       [](tZahnrad& g) { g.m_n = 3; g.pr_tP0Star = 0.35 / 3; g.alpha_tprP0 = 10 * std::numbers::pi / 180; g.rho_aP0Star = 0.5; },
       ""},
      {"tool tip radius beyond a protuberance's tip", 50,
       [](tZahnrad& g) { g.m_n = 3; g.pr_tP0Star = 0.35 / 3; g.alpha_tprP0 = 10 * std::numbers::pi / 180; g.rho_aP0Star = 0.55; },
       "gear 2: the tool tip radius factor rho_aP0* would be 0.5500; the tool's tip (addendum factor h_aP0* = 1.2500, "
       "protuberance 0.3500 mm at alpha_pr = 10.0000 deg, alpha_n = 20.0000 deg) holds at most 0.5417"},
      {"protuberance on a flank not steeper than the main flank", 50,
       [](tZahnrad& g) { g.m_n = 3; g.pr_tP0Star = 0.35 / 3; g.alpha_tprP0 = 20 * std::numbers::pi / 180; g.rho_aP0Star = 0.5; },
       "holds at most 0.4719"},
      // A ring cut by a pinion-type cutter (z0 40, x0 0, m_n 2.5, beta 10 deg, h_aP0* 1.25) holds
      // the cutter tooth's largest tip radius, 0.42395 (the centre-line relation of
      // cuttertool_test.cpp), not the rack tool's 0.4719; with a protuberance of 0.35 mm meeting
      // the main flank 1.985 mm in from the tip circle and standing 0.35 mm off it on the tip
      // circle (base radius 50.842781), 0.56529 (the same relation with the protuberance flank,
      // python3). Its tooth comes to a point at h_aP0* 1.72891.
      {"ring cutter's tip radius the cutter holds", -99, [](tZahnrad& g) { RingCutter(g, 0.4239); }, ""},
      {"ring cutter's tip radius the rack tool would hold", -99, [](tZahnrad& g) { RingCutter(g, 0.45); },
       "gear 2: the tool tip radius factor rho_aP0* would be 0.4500; the pinion-type cutter's tip (addendum factor "
       "h_aP0* = 1.2500, z0 = 40, x0 = 0.0000, alpha_n = 20.0000 deg) holds at most 0.4239"},
      {"ring cutter's tip radius beside its protuberance", -99,
       [](tZahnrad& g) { RingCutter(g, 0.5652); g.pr_tP0Star = 0.35 / 2.5; g.h_prP0Star = 1.985 / 2.5; }, ""},
      {"ring cutter's tip radius beyond its protuberance's tip", -99,
       [](tZahnrad& g) { RingCutter(g, 0.5653); g.pr_tP0Star = 0.35 / 2.5; g.h_prP0Star = 1.985 / 2.5; },
       "gear 2: the tool tip radius factor rho_aP0* would be 0.5653; the pinion-type cutter's tip (addendum factor "
       "h_aP0* = 1.2500, z0 = 40, x0 = 0.0000, protuberance 0.3500 mm at h_pr = 1.9850 mm, alpha_n = 20.0000 deg) "
       "holds at most 0.5652"},
      {"ring cutter whose flanks meet before its tip circle", -99,
       [](tZahnrad& g) { RingCutter(g, 0.1); g.h_aP0Star = 2.3; },
       "gear 2: the tool tip radius factor rho_aP0* would be 0.1000; the pinion-type cutter's flanks meet before its "
       "tip circle (addendum factor h_aP0* = 2.3000, z0 = 40, x0 = 0.0000, alpha_n = 20.0000 deg; it must be below "
       "1.7289), so its tip holds no radius"},
      {"finishing tool tip radius beyond its tip", -100, [](tZahnrad& g) { g.h_aP1Star = 1.4; g.rho_aP1Star = 0.394; },
       "the finishing tool tip radius factor rho_aP1* would be 0.3940; the tool's tip (addendum factor h_aP1* = "
       "1.4000, alpha_n = 20.0000 deg) holds at most 0.3939"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tZahnrad g = Plain(c.z);
    c.change(g);
    const std::string defect = GearDefect(g, "gear 2");
    if (*c.message == 0) {
      EXPECT_EQ(defect, "");
      EXPECT_NO_THROW(RequireGearExists(g, "gear 2"));
    } else {
      EXPECT_NE(defect.find(c.message), std::string::npos) << defect;
      EXPECT_THROW(RequireGearExists(g, "gear 2"), EGearCalcError);
    }
  }
}

// One policy: an entry may not make a gear that could exist into one that cannot; a gear that
// already could not exist (a file holds it) refuses nothing, so the user can mend it step by step.
// One wording: the defect, then ": that gear cannot exist."
TEST(GearExists, NoEntryMakesAPossibleGearImpossible) {
  const tZahnrad good = Plain(50);
  tZahnrad bad = Plain(50);
  bad.h_aPStar = -0.3;
  tZahnrad worse = bad;
  worse.h_aPStar = -0.5;
  const struct {
    const char* what;
    const tZahnrad& before;
    const tZahnrad& after;
    bool refused;
  } cases[] = {
      {"possible stays possible", good, good, false},
      {"possible becomes impossible", good, bad, true},
      {"impossible is mended", bad, good, false},
      {"impossible stays impossible", bad, worse, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const tGearsBefore before({{&good, "gear 1"}, {&c.before, "gear 2"}});
    const std::vector<tNamedGear> after = {{&good, "gear 1"}, {&c.after, "gear 2"}};
    if (!c.refused) {
      EXPECT_EQ(before.Lost(after), "");
      EXPECT_NO_THROW(before.Require(after));
      continue;
    }
    try {
      before.Require(after);
      ADD_FAILURE() << "taken";
    } catch (const EGearCalcError& e) {
      EXPECT_EQ(std::string(e.what()),
                "gear 2: the basic-rack addendum factor h_aP* would be -0.3000; it must not be negative: "
                "that gear cannot exist.");
    }
  }
  try {
    RequireGearExists(bad, "sun");
    ADD_FAILURE() << "taken";
  } catch (const EGearCalcError& e) {
    EXPECT_EQ(std::string(e.what()), GearCannotExist(GearDefect(bad, "sun")));
  }
}

// Gears built the usual way can exist.
TEST(GearExists, GearsFromTheirBasicRackCanExist) {
  for (double x : {-0.5, 0.0, 0.8})
    EXPECT_EQ(GearDefect(tZahnrad::CreateWithRefProfile(20, 2.0, 20.0, 0.0, x, 0.349066, 0.0, 1.0, 1.25, 0.38), "pinion"),
              "")
        << x;
}

}  // namespace
