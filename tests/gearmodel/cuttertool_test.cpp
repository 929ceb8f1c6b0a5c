// The tooth of a pinion-type cutter: the largest tip radius it holds and the addendum at which it
// comes to a point, the one rule the windows and the rating take. Checked against relations worked
// independently of the gear model's tip shapes (support/cuttertip.h, and here).
#include <gtest/gtest.h>

#include <cmath>

#include "gearmodel/cuttertool.h"
#include "gearmodel/gearmath.h"
#include "support/cuttertip.h"

// The largest tip radius by the centre-line relation (support/cuttertip.h). A pointed tooth holds
// none; the flank reaches the centre line where inv alpha = psi_b, at r_b / cos alpha: the tip
// circle of the largest addendum that keeps a tip.
TEST(CutterTool, LargestTipRadiusAndPointedAddendumOfTheCutterTooth) {
  struct tCase {
    const char* name;
    int z0;
    double x0, beta_deg, h_aP0Star, pr, h_pr;
  } cases[] = {
      {"z0 40 spur", 40, 0.0, 0.0, 1.25, 0.0, 0.0},
      {"z0 40 helical 10 deg", 40, 0.0, 10.0, 1.25, 0.0, 0.0},
      {"z0 17 shifted", 17, 0.3, 0.0, 1.4, 0.0, 0.0},
      {"z0 40 with protuberance", 40, 0.0, 0.0, 1.25, 0.35, 1.985},
      {"pointed z0 40", 40, 0.0, 0.0, 2.3, 0.0, 0.0},
      // At h_aP0* 0 its tip circle would lie inside its base circle: the tooth keeps a tip from
      // where its flank begins up to the pointed addendum.
      {"z0 40 shifted far negative", 40, -1.5, 0.0, 2.3, 0.0, 0.0},
  };
  const double m = 2.5, an = 20.0 * kPi / 180.0;
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const tCutter cutter{c.z0, c.x0, m, an, c.beta_deg * kPi / 180.0, c.h_aP0Star, 0.0, c.pr, c.h_pr};
    const double expected =
        cuttertip::LargestTipRadiusFactor({c.z0, c.x0, m, 20.0, c.beta_deg, c.h_aP0Star, c.pr, c.h_pr});
    EXPECT_NEAR(LargestCutterTipRadiusFactor(cutter), expected, 1e-9);
    if (c.pr == 0.0) {
      // The main flank alone: the tooth keeps a tip up to the addendum whose tip circle is r_b0 / cos alpha.
      const double cb = std::cos(c.beta_deg * kPi / 180.0), at = std::atan(std::tan(an) / cb);
      const double r0 = c.z0 * m / cb / 2.0;
      const double psi_b0 = m * (kPi / 2.0 + 2.0 * c.x0 * std::tan(an)) / cb / (2.0 * r0) + Inv(at);
      const double h = (r0 * std::cos(at) / std::cos(cuttertip::AngleOfInvolute(psi_b0)) - r0) / m - c.x0;
      EXPECT_NEAR(PointedCutterAddendumFactor(cutter), h, 1e-9);
    }
  }
}

// The planetary stage's ring cutter (z0 40, m_n 2.5, beta 10 deg, h_aP0* 1.25): 0.42395 by the
// relation above; its tooth comes to a point at h_aP0* 1.72891. A protuberance the cutter cannot
// have (an amount without a height, a height too small or too large for the amount, an amount no
// height carries: CutterTool.TheProtuberanceStandsItsAmountOffTheMainFlank) widens nothing: the
// tooth holds what the plain tooth holds.
TEST(CutterTool, AProtuberanceTheCutterCannotHaveWidensNothing) {
  const double an = 20.0 * kPi / 180.0, beta = 10.0 * kPi / 180.0;
  const tCutter plain{40, 0.0, 2.5, an, beta, 1.25, 0.0, 0.0, 0.0};
  EXPECT_NEAR(LargestCutterTipRadiusFactor(plain), 0.42395, 5e-6);
  EXPECT_NEAR(PointedCutterAddendumFactor(plain), 1.72891, 5e-6);
  const struct {
    const char* name;
    double pr, h_pr;
  } cases[] = {{"no height", 0.35, 0.0},
               {"height too small for the amount", 0.35, 1.0},
               {"below its base circle", 0.35, 8.0},
               {"an amount no height carries", 0.62, 3.2337}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tCutter cutter = plain;
    cutter.pr = c.pr;
    cutter.h_pr = c.h_pr;
    EXPECT_FALSE(CutterSection(cutter, cutter.h_aP0Star).protuberance);
    EXPECT_EQ(LargestCutterTipRadiusFactor(cutter), LargestCutterTipRadiusFactor(plain));
  }
  // The worked protuberance (0.35 mm at 1.985 mm) is one it can have, and it widens the tip.
  tCutter groove = plain;
  groove.pr = 0.35;
  groove.h_pr = 1.985;
  EXPECT_TRUE(CutterSection(groove, groove.h_aP0Star).protuberance);
  EXPECT_GT(LargestCutterTipRadiusFactor(groove), LargestCutterTipRadiusFactor(plain));
}

// A cutter whose tip circle does not stand outside its base circle has no flank to hold a tip: no
// largest radius (the gear calculation refuses such a cutter, naming both circles). x0 -3 on the
// stage's cutter puts the tip circle at r0 - 1.75 m_n = 46.39 mm inside the base circle 47.62 mm.
TEST(CutterTool, ACutterWithoutFlankHasNoLargestTipRadius) {
  const tCutter sunk{40, -3.0, 2.5, 20.0 * kPi / 180.0, 10.0 * kPi / 180.0, 1.25, 0.25, 0.0, 0.0};
  EXPECT_TRUE(std::isnan(LargestCutterTipRadiusFactor(sunk)));
}

// The protuberance flank is the involute through the main flank's point h_pr in from the tip circle
// whose point on the tip circle lies pr from the main flank (in space: from its helicoid). Its base
// radius, found by that distance (support/cuttertip.h), and the worked spur cutter z0 40, m_n 2.5,
// h_aP0* 1.25 (r_b0 46.984631, r_a0 53.125): 0.35 mm at 1.985 mm has the base radius 50.102719 and
// 0.25 mm at 1.417857 mm 50.221130 (python3, the same distance in the plane; the rack relation
// tan alpha_pr = (h_pr sin alpha_n - pr)/(h_pr cos alpha_n) gave 49.240347 for both, a flank that
// stands only 0.240 mm off on the tip circle).
TEST(CutterTool, TheProtuberanceStandsItsAmountOffTheMainFlank) {
  const double an = 20.0 * kPi / 180.0;
  struct tCase {
    const char* name;
    int z0;
    double x0, beta_deg, pr, h_pr, r_bp;  // r_bp 0: the distance's own
  } cases[] = {
      {"spur 0.35 / 1.985", 40, 0.0, 0.0, 0.35, 1.985, 50.102719},
      {"spur 0.25 / 1.417857", 40, 0.0, 0.0, 0.25, 1.417857, 50.221130},
      {"helical 10 deg 0.35 / 1.985", 40, 0.0, 10.0, 0.35, 1.985, 0.0},
      {"helical 15 deg, shifted cutter", 25, 0.15, 15.0, 0.4, 2.4, 0.0},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const tCutter cutter{c.z0, c.x0, 2.5, an, c.beta_deg * kPi / 180.0, 1.25, 0.0, c.pr, c.h_pr};
    const double byDistance = cuttertip::ProtuberanceBaseRadius({c.z0, c.x0, 2.5, 20.0, c.beta_deg, 1.25, c.pr, c.h_pr});
    if (c.r_bp > 0.0) {
      EXPECT_NEAR(byDistance, c.r_bp, 1e-6);
    }
    const tCutterSection s = CutterSection(cutter, cutter.h_aP0Star);
    ASSERT_TRUE(s.protuberance);
    EXPECT_NEAR(s.r_bp, byDistance, 1e-8);
    EXPECT_NEAR(CutterProtuberanceBaseRadius(cutter, cutter.h_aP0Star), byDistance, 1e-8);
    EXPECT_NEAR(s.R_int, s.r_a - c.h_pr, 1e-12);
    EXPECT_NEAR(s.ProtAngle(s.R_int), s.MainAngle(s.R_int), 1e-12);
  }
}

// The heights that carry an amount: the stage's helical cutter (z0 40, m_n 2.5, beta 10 deg:
// r_b0 47.622922, r_a0 53.896331). The flank radial where it meets the main flank stands off it
// the most; by the distance from the helicoid (python3) 0.35 mm between the heights 1.072154 and
// 5.306823 mm, and at most 0.613324 mm, at r_a0 - sqrt(r_a0 r_b0) = 3.233714 mm.
TEST(CutterTool, TheHeightsThatCarryAProtuberance) {
  const double an = 20.0 * kPi / 180.0, beta = 10.0 * kPi / 180.0;
  tCutter c{40, 0.0, 2.5, an, beta, 1.25, 0.0, 0.35, 1.985};
  const tCutterProtuberanceHeights h = CutterProtuberanceHeights(c);
  EXPECT_NEAR(h.least, 1.072154, 2e-6);
  EXPECT_NEAR(h.most, 5.306823, 2e-6);
  EXPECT_NEAR(h.largest, 0.613324, 2e-6);
  for (const double h_pr : {h.least - 1e-6, h.most + 1e-6}) {
    c.h_pr = h_pr;
    EXPECT_FALSE(CutterSection(c, c.h_aP0Star).protuberance) << h_pr;
  }
  for (const double h_pr : {h.least + 1e-6, 3.233714, h.most - 1e-6}) {
    c.h_pr = h_pr;
    EXPECT_TRUE(CutterSection(c, c.h_aP0Star).protuberance) << h_pr;
  }
  c.pr = 0.6134;
  const tCutterProtuberanceHeights none = CutterProtuberanceHeights(c);
  EXPECT_TRUE(std::isnan(none.least) && std::isnan(none.most));
  EXPECT_NEAR(none.largest, 0.613324, 2e-6);
}

// A protuberance so near the tip that the largest rounding runs past it onto the main flank: the
// rounding takes the protuberance away, and the tooth holds the plain tooth's largest. The spur
// cutter z0 40, m_n 2.5, h_aP0* 1.25 holds 0.41115 m_n (support/cuttertip.h) = 1.0279 mm; that
// rounding touches the main flank at hypot(r_b0, sqrt(r_c^2 - r_b0^2) + rho) = 52.549 mm, below
// where a protuberance of 0.125 mm at 0.4 mm meets it (52.725 mm), which is one the cutter can have
// (the least height for 0.125 mm is 0.3148 mm, python3). Taken as a rounding through the corner
// where the flanks meet, the tooth would seem to hold 0.4294.
TEST(CutterTool, ARoundingPastTheProtuberanceHoldsThePlainToothsLargest) {
  const double an = 20.0 * kPi / 180.0, m = 2.5;
  const tCutter c{40, 0.0, m, an, 0.0, 1.25, 0.0, 0.125, 0.4};
  const double plain = cuttertip::LargestTipRadiusFactor({40, 0.0, m, 20.0, 0.0, 1.25});
  const double r_b0 = 50.0 * std::cos(an), rho = plain * m, r_c = 53.125 - rho;
  const double R_F = std::hypot(r_b0, std::sqrt(r_c * r_c - r_b0 * r_b0) + rho);
  ASSERT_LT(R_F, 53.125 - 0.4);
  ASSERT_TRUE(CutterSection(c, c.h_aP0Star).protuberance);
  EXPECT_NEAR(LargestCutterTipRadiusFactor(c), plain, 1e-9);
}
