// Single-gear factors against the table formulas of ISO 6336-2/-3, values computed separately.
#include "stplus/iso6336_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace iso6336;

namespace {

struct tLifeCase {
  tMaterialGroup group;
  bool limitedPitting;
  double N;
  double expected;
};

TEST(RatingLifeFactors, ZNTFollowsTheTableFormulas) {
  const tLifeCase cases[] = {
      {tMaterialGroup::Eh, false, 1e4, 1.6},          // static
      {tMaterialGroup::Eh, false, 1e6, 1.344133},     // (5e7/N)^0.0756
      {tMaterialGroup::V, false, 1e9, 0.912407},      // (5e7/N)^0.0306
      {tMaterialGroup::Eh, false, 1e11, 0.850332},    // beyond 1e10: the value there
      {tMaterialGroup::Eh, true, 2e6, 1.460537},      // (3e8/N)^0.0756
      {tMaterialGroup::IF, true, 1e8, 1.141038},      // (1e9/N)^0.0573
      {tMaterialGroup::St, true, 5e9, 0.892591},      // (1e9/N)^0.0706
      {tMaterialGroup::NT, false, 5e5, 1.128964},     // (2e6/N)^0.0875
      {tMaterialGroup::NV, true, 1e8, 0.928004},      // (2e6/N)^0.0191, pitting switch ignored
      {tMaterialGroup::NVC, false, 5e5, 1.045070},    // (2e6/N)^0.0318
      {tMaterialGroup::NVC, false, 1e9, 0.888075},
  };
  for (const tLifeCase& c : cases) {
    SCOPED_TRACE(std::string(MaterialGroupName(c.group)) + " N = " + std::to_string(c.N));
    EXPECT_NEAR(LifeFactorZNT(c.group, c.limitedPitting, c.N), c.expected, 1e-6);
  }
  EXPECT_EQ(StaticZNT(tMaterialGroup::NT, false), 1.3);
  EXPECT_EQ(StaticZNT(tMaterialGroup::NVC, false), 1.1);
}

TEST(RatingLifeFactors, YNTFollowsTheTableFormulas) {
  const tLifeCase cases[] = {
      {tMaterialGroup::V, false, 5e3, 2.5},         // static up to 1e4
      {tMaterialGroup::V, false, 1e5, 1.723215},    // (3e6/N)^0.16
      {tMaterialGroup::GTS, false, 1e8, 0.932272},  // (3e6/N)^0.02
      {tMaterialGroup::Eh, false, 1e4, 1.926943},   // (3e6/N)^0.115
      {tMaterialGroup::Eh, false, 1e12, 0.850242},  // beyond 1e10
      {tMaterialGroup::NT, false, 1e5, 1.221183},   // (3e6/N)^0.05875
      {tMaterialGroup::NVC, false, 1e5, 1.041659},  // (3e6/N)^0.012
      {tMaterialGroup::NVC, false, 1e8, 0.932272},
  };
  for (const tLifeCase& c : cases) {
    SCOPED_TRACE(std::string(MaterialGroupName(c.group)) + " N = " + std::to_string(c.N));
    EXPECT_NEAR(LifeFactorYNT(c.group, c.N), c.expected, 1e-6);
  }
  EXPECT_EQ(StaticYNT(tMaterialGroup::Eh), 2.5);
  EXPECT_EQ(StaticYNT(tMaterialGroup::NT), 1.6);
}

TEST(RatingLifeFactors, CyclesAreTheInverseOfTheCurves) {
  for (double N : {8e5, 3e6, 4e7, 6e8, 5e9}) {
    for (bool limited : {false, true}) {
      const double Z = LifeFactorZNT(tMaterialGroup::Eh, limited, N);
      EXPECT_NEAR(CyclesForZNT(tMaterialGroup::Eh, limited, Z) / N, 1.0, 1e-9) << N;
    }
    const double Y = LifeFactorYNT(tMaterialGroup::V, N);
    EXPECT_NEAR(CyclesForYNT(tMaterialGroup::V, Y) / N, 1.0, 1e-9) << N;
  }
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(CyclesForZNT(tMaterialGroup::Eh, false, 0.8), inf);
  EXPECT_EQ(CyclesForYNT(tMaterialGroup::Eh, 0.85), inf);
  EXPECT_EQ(CyclesForZNT(tMaterialGroup::NT, false, 1.31), 0.0);
  EXPECT_EQ(CyclesForYNT(tMaterialGroup::V, 2.6), 0.0);
  // Between the static value and the start of the sloped line: the static limit.
  EXPECT_EQ(CyclesForYNT(tMaterialGroup::V, 2.495), 1e4);
}

TEST(RatingWorkHardening, SoftGearAgainstASurfaceHardenedOne) {
  tMaterialInput soft, hard;
  soft.group = tMaterialGroup::V;
  hard.group = tMaterialGroup::Eh;
  struct tCase {
    double HB, R_zHard, R_zSoft, rho_red, nu40, v, expected;
  };
  const tCase cases[] = {
      {285, 6, 4, 8, 100, 3, 0.876756},   // equivalent roughness 14.36 µm
      {400, 8, 10, 12, 68, 2, 0.823259},
      {100, 6, 6, 10, 220, 5, 1.065023},  // HB below 130 counts as 130
      {285, 3, 6, 10, 220, 5, 1.108824},  // equivalent roughness below 3 µm counts as 3
      {285, 20, 20, 5, 32, 0.5, 0.862606},  // above 16 µm counts as 16
      {480, 6, 4, 8, 100, 3, 1.0},        // not soft
  };
  for (const tCase& c : cases) {
    soft.HB = c.HB;
    EXPECT_NEAR(FactorZW(soft, hard, c.R_zHard, c.R_zSoft, c.rho_red, c.nu40, c.v), c.expected, 1e-6) << c.HB;
  }
  soft.HB = 285;
  EXPECT_EQ(FactorZW(hard, soft, 6, 4, 8, 100, 3), 1.0);  // the hard gear itself
  EXPECT_EQ(FactorZW(soft, soft, 6, 4, 8, 100, 3), 1.0);  // two soft gears
}

}  // namespace
