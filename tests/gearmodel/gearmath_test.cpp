// Gear mathematics and the tooth-thickness allowance table.
#include "gearmodel/gearmath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "gear_test_util.h"
#include "gearmodel/din3967.h"
#include "gearmodel/zahnrad.h"

namespace {

TEST(InvInv, IndependentTable) {
  const struct { double inv, angle; } cases[] = {
      {0.001, 0.143826025}, {0.01, 0.306772547}, {0.1, 0.631659473},
      {0.5, 0.975017193},   {1.0, 1.132267725},  {1.3, 1.188729307},
  };
  for (auto c : cases) {
    double a = InvInv(c.inv);
    EXPECT_NEAR(a, c.angle, 1e-8) << c.inv;
    EXPECT_NEAR(std::tan(a) - a, c.inv, 1e-12) << c.inv;
  }
}

TEST(InvInv, TwentyDegreesAndExtremes) {
  EXPECT_NEAR(InvInv(0.014904383867336446), 0.3490658503988659, 1e-12);
  // very large involutes approach 90 degrees, tiny ones 0; never a NaN
  for (double v : {1e-12, 1e-6, 10.0, 1e3, 1e6}) {
    double a = InvInv(v);
    EXPECT_GT(a, 0.0) << v;
    EXPECT_LT(a, std::numbers::pi / 2) << v;
    EXPECT_NEAR(std::tan(a) - a, v, 1e-9 * std::max(1.0, v)) << v;
  }
}

TEST(InvInv, NonPositiveArgumentIsAnError) {
  for (double v : {0.0, -0.01, std::nan(""), double(INFINITY)}) EXPECT_THROW(InvInv(v), EGearCalcError) << v;
}

// Pairs with d_a = d + 2 m (1 + x): working pressure angle, centre distance, contact ratios.
TEST(ContactRatio, IndependentPairs) {
  const struct { double betaDeg, x1, x2, b, alpha_wtDeg, a, eps_a, eps_b; } cases[] = {
      {0, 0, 0, 0, 20.0, 60.0, 1.63519, 0},
      {0, 0.3, 0.2, 0, 22.3167, 60.9465, 1.52914, 0},
      {15, 0.3, 0.2, 20, 22.8302, 63.0677, 1.46535, 0.823847},
      {-15, 0.3, 0.2, 20, 22.8302, 63.0677, 1.46535, 0.823847},
  };
  for (auto c : cases) {
    const double m = 2, an = RadPiFirst(20), beta = RadPiFirst(c.betaDeg);
    double at = std::atan(std::tan(an) / std::cos(beta));
    double d1 = 20 * m / std::cos(beta), d2 = 40 * m / std::cos(beta);
    double awt = InvInv(Inv(at) + 2 * std::tan(an) * (c.x1 + c.x2) / 60.0);
    double a = (d1 + d2) / 2 * std::cos(at) / std::cos(awt);
    EXPECT_NEAR(Deg(awt), c.alpha_wtDeg, 5e-4);
    EXPECT_NEAR(a, c.a, 5e-4);
    double eps = ContactRatio(20, d1 + 2 * m * (1 + c.x1), d1 * std::cos(at), 40, d2 + 2 * m * (1 + c.x2),
                              d2 * std::cos(at), awt);
    EXPECT_NEAR(eps, c.eps_a, 5e-5);
    EXPECT_NEAR(OverlapRatio(m, c.b, beta), c.eps_b, 5e-6);
  }
}

// Internal mesh: sun 20 in ring -60 at x 0: the ring's tip circle (116) and the negative
// diameters give the usual positive contact ratio (independently: 1.949662).
TEST(ContactRatio, InternalMeshAndFaults) {
  const double at = RadPiFirst(20);
  double eps = ContactRatio(20, 44, 40 * std::cos(at), -60, -116, -120 * std::cos(at), at);
  EXPECT_NEAR(eps, 1.949662, 1e-5);
  EXPECT_THROW(ContactRatio(20, 37, 37.5877, 40, 84, 75.1754, at), EGearCalcError);
  EXPECT_THROW(ContactRatio(20, 44, 0, 40, 84, 75.1754, at), EGearCalcError);
  EXPECT_THROW(OverlapRatio(0, 20, RadPiFirst(15)), EGearCalcError);
}

TEST(Gcd, MagnitudesAndZero) {
  const struct { int a, b, g; } cases[] = {{12, 18, 6}, {7, 0, 7}, {0, 7, 7}, {0, 0, 0},   {-12, 18, 6},
                                           {12, -18, 6}, {-7, -21, 7}, {17, 5, 1}, {INT_MIN, 2, 2}};
  for (auto c : cases) EXPECT_EQ(Gcd(c.a, c.b), c.g) << c.a << " " << c.b;
}

TEST(MaxPlanetTeeth, Table) {
  const struct { int z, p, n; } cases[] = {{20, 3, 114}, {20, 6, 0},  {20, 2, 0},  {20, 4, 41},
                                           {20, 5, 23},  {100, 3, 631}, {0, 3, -14}};
  for (auto c : cases) EXPECT_EQ(MaxPlanetTeeth(c.z, c.p), c.n) << c.z << " " << c.p;
}

TEST(PlanetFactor, Table) {
  const struct { int p; double f; } cases[] = {{1, 1.0}, {2, 1.0}, {3, 1.0}, {4, 1.1}, {5, 1.2}, {6, 1.3},
                                               {7, 1.4}, {8, 1.5}, {9, 1.6}, {0, 1.6}, {-2, 1.6}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(PlanetFactor(c.p), c.f) << c.p;
}

TEST(ModuleStep, BoundsInclusive) {
  const struct { double m, step; } cases[] = {{0.75, 0.005}, {0.76, 0.0075}, {2, 0.017}, {2.5, 0.02},
                                              {10, 0.09},    {10.5, 0.1},    {0, 0.005}, {-1, 0.005},
                                              {1.0, 0.0075}, {1.25, 0.01},   {1.5, 0.012}, {9.5, 0.09}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(ModuleStep(c.m), c.step) << c.m;
}

TEST(GetAsne, TableCases) {
  const struct { double d; const char* tol; double asne; } cases[] = {
      {10, "cd25", -0.040},     {10.001, "cd25", -0.054}, {50, "cd25", -0.054},  {50.001, "cd25", -0.070},
      {-50, "cd25", -0.054},    {40, "e25", -0.030},      {40, "h25", 0.0},      {40, "x1", 0.0},
      {40, "CD25", 0.0},        {40, "c", 0.0},           {40, "", 0.0},         {6300, "a25", -1.500},
      {6300.5, "a25", -2.000},  {0, "g25", -0.005},       {-1000, "ab", -0.370}, {125, "bc26", -0.105},
      {280, "d25", -0.080},     {2500, "f25", -0.085},    {4000, "b27", -0.760}, {560, "cd", -0.130},
  };
  for (auto c : cases) EXPECT_DOUBLE_EQ(GetAsne(c.d, c.tol), c.asne) << c.d << " " << c.tol;
}

}  // namespace

// x + A_sne / (2 m_n tan alpha_n) + q / (m_n sin alpha_n), values worked out independently.
TEST(GeneratingProfileShift, IndependentTable) {
  EXPECT_NEAR(GeneratingProfileShift(0.3, -0.05, 0.1, 3.0, Rad(20)), 0.37456450150998105, 1e-14);
  EXPECT_NEAR(GeneratingProfileShift(-0.2, -0.12, 0.0, 2.5, Rad(17.5)), -0.2761182752567171, 1e-14);
}
