// The gears of a pair design as they are cut: the tooth data and the pre-cutting tool of each
// gear, the circles of the mesh, and the refusal of a gear the pair does not have.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "gearmodel/toothform.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgstoothform.h"
#include "sgstestenv.h"

TEST(SgsToothForm, EachGearWithItsToolAndTheCirclesOfTheMesh) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(23, 70, -12 * std::acos(-1.0) / 180, 160, 0.8, 1250, 2980);
  s.Gear2.pr_tP0Star = 0.05;
  s.Gear2.alpha_tprP0 = 10 * std::acos(-1.0) / 180;
  s.d_Nf.Gear1 = 0.0;  // not rated: the active root follows from the mate's tip form circle
  s.d_Nf.Gear2 = 321.5;  // rated: as the rating gave it
  for (int gear : {1, 2}) {
    const tZahnrad& g = gear == 1 ? s.Gear1 : s.Gear2;
    const tGearCut c = SgsGearCut(s, gear);
    EXPECT_EQ(c.name, gear == 1 ? "gear 1" : "gear 2");
    EXPECT_EQ(c.z, g.z);
    EXPECT_DOUBLE_EQ(c.m_n, g.m_n);
    EXPECT_NEAR(c.beta_deg, -12.0, 1e-12);
    EXPECT_DOUBLE_EQ(c.d_a, g.d_a);
    EXPECT_DOUBLE_EQ(c.A_sne, g.A_sne);
    EXPECT_DOUBLE_EQ(c.tool.h_aP0Star, g.h_aP0Star);
    EXPECT_DOUBLE_EQ(c.tool.rho_aP0Star, g.rho_aP0Star);
    EXPECT_DOUBLE_EQ(c.tool.pr, g.pr_tP0Star * g.m_n);
    ASSERT_TRUE(c.designFf);
    EXPECT_DOUBLE_EQ(*c.designFf, g.d_Ff);
    // d_w = 2 a z / (z1 + z2).
    ASSERT_TRUE(c.d_w);
    EXPECT_NEAR(*c.d_w, 2 * 160.0 * g.z / 93.0, 1e-9);
    EXPECT_EQ(ToothForm(c).z, g.z);
  }
  EXPECT_DOUBLE_EQ(*SgsGearCut(s, 2).d_Nf, 321.5);
  // Gear 1's active root: where the tip form circle of gear 2 meets the line of action,
  // sqrt(d_b1^2 + (2 a sin alpha_wt - sqrt(d_Fa2^2 - d_b2^2))^2).
  const double at = std::atan(std::tan(s.Gear1.alpha_n) / std::cos(s.Gear1.beta));
  const double cw = 93 * s.Gear1.m_n / std::cos(s.Gear1.beta) * std::cos(at) / (2 * 160.0);
  const double dFa2 = s.Gear2.d_a - 2 * s.Gear2.h_K;
  const double expected = std::hypot(s.Gear1.d_b, 2 * 160.0 * std::sqrt(1 - cw * cw) - std::sqrt(dFa2 * dFa2 - s.Gear2.d_b * s.Gear2.d_b));
  EXPECT_NEAR(*SgsGearCut(s, 1).d_Nf, expected, 1e-9);
  EXPECT_THROW(SgsGearCut(s, 3), std::runtime_error);
}
