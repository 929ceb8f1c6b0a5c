// The tip reduction and the tip shortening find their step by bracketing and bisection; their result
// is the one of the plain stepping, to the last bit: the tip diameter (or tip alteration) it ends
// at, and the failure it meets, word for word. The plain stepping is written out here as the gear
// model's rule states it, on the gear's own tooth thickness relation.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/numtext.h"
#include "gear_test_util.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"

namespace {

constexpr long long kMaxSteps = 100000;

// The normal top land of gear g with the tip diameter D: the transverse thickness on D - 2 h_K less
// the two edge breaks, in the normal section on that circle.
double TopLand(const tZahnrad& g, double D) {
  const double dK = D - 2 * g.h_K;
  const double s_K = ToothThicknessAt(g, dK, std::acos(g.d_b / dK)) - 2 * g.h_K;
  return NormalThicknessAt(s_K, g.beta, g.d, dK);
}

// The stepping: d_a -= 0.05 m while the top land is below s_an* m, at most 100000 steps, failing
// where the tip form circle of an external gear reaches the base circle. The failure is returned as
// the start of the message the gear model throws.
struct tStepped {
  double d_a = 0;
  std::optional<std::string> failure;
};

tStepped Stepped(const tZahnrad& g, double d_a, double s_anStar) {
  const double lim = s_anStar * g.m_n;
  long long steps = 0;
  while (lim > TopLand(g, d_a)) {
    if (++steps > kMaxSteps)
      return {d_a, "the tip cannot be reduced to the minimum tip thickness s_an* m_n = " + NumberForMessage(lim, 4) +
                       " mm (tip diameter d_a = " + NumberForMessage(d_a, 4) + " mm)."};
    d_a -= 0.05 * g.m_n;
    if (g.z > 0 && d_a - 2 * g.h_K < g.d_b)
      return {d_a, "the tip cannot be reduced to the minimum tip thickness s_an* m_n = " + NumberForMessage(lim, 4) +
                       " mm without reaching the base circle"};
  }
  return {d_a, std::nullopt};
}

}  // namespace

// Gears whose tips come down by 0 to some 90000 steps, or cannot come down far enough:
//  - the tip of 68390 mm on a gear of m_n 0.3 (z 17, beta 12 deg, x 0.45) stops at the step
//    limit, 100000 steps of 0.015 mm down;
//  - a tip that the minimum asks to go below the base circle fails there;
//  - an internal gear's tip moves outwards.
TEST_F(GearTest, TipReductionEndsWhereTheSteppingEnds) {
  const struct {
    const char* name;
    int z;
    double m, betaDeg, x, h_K, d_a, s_anStar;
  } cases[] = {
      {"thick enough", 17, 3, 12, 0.45, 0.1, 60.8394, 0.2},
      {"two steps (helical)", 17, 3, 12, 0.45, 0.0, 60.8394, 0.51},
      {"pointed spur tip", 10, 3, 0, 0.9, 0.1, 10 * 3 + 2 * 3 * 1.9, 0.2},
      {"some 90000 steps at m_n 0.3", 17, 0.3, 12, 0.45, 0.01, 1400, 0.2},
      {"68390 mm at m_n 0.3", 17, 0.3, 12, 0.45, 0.01, 68390, 0.2},
      {"thicker than the tooth is anywhere", 17, 3, 12, 0.45, 0.1, 80, 3.0},
      {"internal gear", -60, 2, 15, -0.6, 0.1, -118, 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double d = c.z * c.m / std::cos(RadPiFirst(c.betaDeg));
    tZahnrad g(c.z, c.m, 20.0, c.x, RadPiFirst(20), RadPiFirst(c.betaDeg), d + 2 * c.m, d - 2.5 * c.m);
    g.h_K = c.h_K;
    g.s_anStar = 0.0;
    g.CalcGearData();
    const tStepped want = Stepped(g, c.d_a, c.s_anStar);
    g.d_a = c.d_a;
    g.s_anStar = c.s_anStar;
    try {
      g.CalcGearData();
      EXPECT_FALSE(want.failure) << *want.failure;
      EXPECT_EQ(g.d_a, want.d_a);
      EXPECT_GE(g.s_Kn, c.s_anStar * c.m);
    } catch (const EGearCalcError& e) {
      ASSERT_TRUE(want.failure) << e.what();
      EXPECT_NE(std::string(e.what()).find(*want.failure), std::string::npos) << e.what();
    }
  }
}

// The tip shortening of a gear built from its basic rack: k -= 0.01 while the normal tip thickness
// is below 0.2 m_n, the tip diameter following from k.
TEST_F(GearTest, TipShorteningEndsWhereTheSteppingEnds) {
  const struct {
    int z;
    double m, betaDeg, x, k;
  } cases[] = {{8, 2, 0, 1.0, 0.0}, {17, 3, 12, 0.45, 0.0}, {12, 1, 25, 0.9, 0.5}, {20, 0.3, 12, 0.45, 800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    const tZahnrad g =
        tZahnrad::CreateWithRefProfile(c.z, c.m, 10.0, c.k, c.x, RadPiFirst(20), RadPiFirst(c.betaDeg), 1.0, 1.25, 0.38);
    double k = c.k;
    auto tipThickness = [&](double kk) {
      const double D = TipDiameterFromRack(g.d, g.m_n, 1.0, c.x, kk);
      return NormalThicknessAt(ToothThicknessAt(g, D, std::acos(g.d_b / D)), g.beta, g.d, D);
    };
    long long steps = 0;
    while (0.2 * c.m > tipThickness(k) && ++steps <= kMaxSteps) k -= 0.01;
    ASSERT_LE(steps, kMaxSteps);
    EXPECT_EQ(g.k, k);
    EXPECT_EQ(g.d_a, TipDiameterFromRack(g.d, g.m_n, 1.0, c.x, k));
  }
}
