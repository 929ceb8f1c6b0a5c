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
// have (an amount without a height, a height that does not lean the flank towards the tooth, a
// flank that would meet the main flank inside its own base circle) widens nothing: the tooth holds
// what the plain tooth holds.
TEST(CutterTool, AProtuberanceTheCutterCannotHaveWidensNothing) {
  const double an = 20.0 * kPi / 180.0, beta = 10.0 * kPi / 180.0;
  const tCutter plain{40, 0.0, 2.5, an, beta, 1.25, 0.0, 0.0, 0.0};
  EXPECT_NEAR(LargestCutterTipRadiusFactor(plain), 0.42395, 5e-6);
  EXPECT_NEAR(PointedCutterAddendumFactor(plain), 1.72891, 5e-6);
  const struct {
    const char* name;
    double pr, h_pr;
  } cases[] = {{"no height", 0.35, 0.0}, {"height below pr / sin alpha_n", 0.35, 1.0}, {"below its base circle", 0.35, 8.0}};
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
