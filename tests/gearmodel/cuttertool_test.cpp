// The tooth of a pinion-type cutter: the largest tip radius it holds and the addendum at which it
// comes to a point, the one rule the windows and the rating take. Checked against relations worked
// here independently of the gear model's tip shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "gearmodel/cuttertool.h"
#include "gearmodel/gearmath.h"

// The largest tip radius: the rounding's centre on the centre line of the cutter's tooth at
// r_c = r_a0 - rho, rho away from the flank: rho = r_b (psi_b - inv acos(r_b/r_c)) with psi_b the
// flank's angle at its base circle (the distance between parallel involutes is r_b times the angle
// between them), solved by bisection here. A pointed tooth holds none: the flank reaches the centre
// line where inv alpha = psi_b, at r_b / cos alpha, below the tip circle; that radius is the tip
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
    const double cb = std::cos(c.beta_deg * kPi / 180.0), at = std::atan(std::tan(an) / cb);
    const double r0 = c.z0 * m / cb / 2.0, r_b0 = r0 * std::cos(at), r_a0 = r0 + m * (c.x0 + c.h_aP0Star);
    const double psi_b0 = m * (kPi / 2.0 + 2.0 * c.x0 * std::tan(an)) / cb / (2.0 * r0) + Inv(at);
    double r_b = r_b0, psi_b = psi_b0;
    if (c.pr > 0.0) {
      const double apr = std::atan((c.h_pr * std::sin(an) - c.pr) / (c.h_pr * std::cos(an)));
      r_b = r0 * std::cos(std::atan(std::tan(apr) / cb));
      const double R_int = r_a0 - c.h_pr;
      psi_b += -Inv(std::acos(r_b0 / R_int)) + Inv(std::acos(r_b / R_int));
    }
    const double pointed = r_b / std::cos(InvInv(psi_b));
    double expected = 0.0;
    if (pointed > r_a0) {
      double lo = 0.0, hi = r_a0 - r_b;
      for (int i = 0; i < 100; ++i) {
        const double rho = 0.5 * (lo + hi);
        (r_b * (psi_b - Inv(std::acos(r_b / (r_a0 - rho)))) > rho ? lo : hi) = rho;
      }
      expected = lo / m;
    }
    const tCutter cutter{c.z0, c.x0, m, an, c.beta_deg * kPi / 180.0, c.h_aP0Star, 0.0, c.pr, c.h_pr};
    EXPECT_NEAR(LargestCutterTipRadiusFactor(cutter), expected, 1e-9);
    if (c.pr == 0.0) {
      // The main flank alone: the tooth keeps a tip up to the addendum whose tip circle is r_b0 / cos alpha.
      const double h = (r_b0 / std::cos(InvInv(psi_b0)) - r0) / m - c.x0;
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
