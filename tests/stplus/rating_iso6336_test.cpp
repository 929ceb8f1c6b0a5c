// ISO 6336 / DIN 3990 rating of a gear pair against independently computed values.
#include "stplus/rating.h"
#include "stplus/scuffing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

#define EXPECT_REL(actual, expected, tol) \
  EXPECT_NEAR((actual), (expected), std::fabs(expected) * (tol)) << #actual

// DIN 3990 spur pair (m 4, z 19/104, x 0.5/0.15, b = 0.64 d1, 55 kW at 980 1/min, K_A 1.75),
// the regression example of an open-source DIN 3990 implementation. Its K factors are given.
tPairInput DinExample(double K_v) {
  tPairInput in;
  in.m_n = 4.0;
  in.alpha_n_deg = 20.0;
  in.beta_deg = 0.0;
  in.a_w = 248.50684335517096;  // from x1 + x2 = 0.65
  const int z[2] = {19, 104};
  const double x[2] = {0.5, 0.15};
  for (int i = 0; i < 2; ++i) {
    tGearInput& g = in.gear[i];
    g.z = z[i];
    g.x = x[i];
    g.b = 0.64 * 76.0;
    g.tool.h_aP0Star = 1.25;
    g.tool.rho_aP0Star = 0.25;
    g.tool.h_fP0Star = 1.0;
    g.R_zH = 5.0;
    g.R_zF = 5.0;
    g.isoQuality = 6 + i;
    g.material.group = tMaterialGroup::Eh;
    g.material.sigma_Hlim = 1500.0;
    g.material.sigma_FE = 860.0;
    g.Z_X = 1.0;
    g.Y_X = 1.0;
  }
  in.P = 55.0;
  in.n1 = 980.0;
  in.op.K_A = 1.75;
  in.op.L_h = 20000.0;
  in.op.lubricant.nu40 = 220.0;
  in.op.lubricant.nu100 = 19.0;
  in.mesh.K_v = K_v;
  in.mesh.K_Hbeta = 1.1064;
  in.mesh.K_Fbeta = 1.0865;
  in.mesh.K_Halpha = 1.0;
  in.mesh.K_Falpha = 1.0;
  in.mesh.iso2006 = false;  // DIN 3990: tip load, Y_eps
  return in;
}

TEST(RatingDin3990Example, PittingValuesWithinHalfPercent) {
  const tPairRating r = RatePair(DinExample(1.02786));
  EXPECT_REL(r.alpha_wt_deg, 21.5319, 1e-5);
  EXPECT_REL(r.eps_alpha, 1.53632, 1e-5);
  EXPECT_REL(r.Z_H, 2.395941, 0.005);
  EXPECT_REL(r.Z_eps, 0.906215, 0.005);
  EXPECT_REL(r.gear[0].Z_BD, 1.005547, 1e-5);
  EXPECT_REL(r.gear[1].Z_BD, 1.0, 1e-12);  // M2 = 0.8836 < 1
  EXPECT_REL(r.sigma_H0, 875.383, 0.005);
  EXPECT_REL(r.gear[0].sigma_H, 1241.79, 0.005);
  // The example's limit-side factors are all 1; ours are reported, so S_H is compared with
  // the example's S_H times their product.
  const tGearRating& g = r.gear[0];
  const double product = g.Z_NT * g.Z_L * g.Z_v * g.Z_R * g.Z_W * g.Z_X;
  EXPECT_REL(g.S_H, 1.2079 * product, 0.005);
}

TEST(RatingDin3990Example, RootValuesWithinHalfPercent) {
  // The example uses K_v 1.02786 for the pinion (quality 6) and 1.03605 for the wheel (7).
  const tPairRating r1 = RatePair(DinExample(1.02786));
  const tPairRating r2 = RatePair(DinExample(1.03605));
  struct {
    const tGearRating& g;
    double Y_Fa, Y_Sa, s_Fn, rho_F, sigma_F0, sigma_F, S_F;
  } cases[] = {{r1.gear[0], 2.24634, 1.91473, 8.7487, 1.3161, 230.15, 449.79, 1.9120},
               {r2.gear[1], 2.16166, 2.00878, 9.2395, 1.3260, 232.35, 457.76, 1.8787}};
  for (const auto& c : cases) {
    EXPECT_TRUE(c.g.tipLoad);
    EXPECT_REL(c.g.Y_F, c.Y_Fa, 0.005);
    EXPECT_REL(c.g.Y_S, c.Y_Sa, 0.005);
    EXPECT_REL(c.g.s_Fn, c.s_Fn, 0.001);
    EXPECT_REL(c.g.rho_F, c.rho_F, 0.001);
    EXPECT_REL(c.g.Y_eps, 0.738178, 1e-4);
    EXPECT_REL(c.g.sigma_F0, c.sigma_F0, 0.005);
    EXPECT_REL(c.g.sigma_F, c.sigma_F, 0.005);
    const double product = c.g.Y_A * c.g.Y_NT * c.g.Y_deltarelT * c.g.Y_RrelT * c.g.Y_X;
    EXPECT_REL(c.g.S_F, c.S_F * product, 0.005);
  }
}

TEST(RatingDin3990Example, LimitFactorsAndGeometryMatchHandCalculation) {
  // Values from a separate script with the ISO 6336-2/-3 and ISO 21771 formulas.
  const tPairRating r = RatePair(DinExample(1.02786));
  const tGearRating& a = r.gear[0];
  const tGearRating& b = r.gear[1];
  EXPECT_REL(r.v, 3.89976, 1e-5);
  EXPECT_REL(a.Z_L, 1.019997, 1e-5);
  EXPECT_REL(a.Z_v, 0.976652, 1e-5);
  EXPECT_REL(a.Z_R, 0.964448, 1e-5);
  EXPECT_REL(a.N_L, 1.176e9, 1e-9);
  EXPECT_REL(a.Z_NT, 0.907892, 1e-5);  // (5e7/N)^0.0306
  EXPECT_REL(b.Z_NT, 0.956369, 1e-5);
  EXPECT_REL(a.Y_NT, 0.887430, 1e-5);  // (3e6/N)^0.02
  EXPECT_REL(b.Y_NT, 0.918121, 1e-5);
  EXPECT_REL(a.Y_deltarelT, 1.007301, 1e-5);
  EXPECT_REL(b.Y_deltarelT, 1.008626, 1e-5);
  EXPECT_REL(a.Y_RrelT, 1.041194, 1e-5);
  EXPECT_REL(a.d_f, 70.0, 1e-9);
  EXPECT_REL(b.d_f, 407.2, 1e-9);
  EXPECT_REL(a.d_Ff, 72.467819, 1e-6);
  EXPECT_REL(a.d_Nf, 73.002385, 1e-6);
  EXPECT_REL(b.d_Nf, 412.277225, 1e-6);
  EXPECT_REL(a.zeta_a, 0.534544, 1e-5);
  EXPECT_REL(b.zeta_a, 0.504820, 1e-5);
  EXPECT_REL(a.zeta_f, -1.019466, 1e-5);
  EXPECT_REL(b.zeta_f, -1.148431, 1e-5);
  EXPECT_REL(a.s_an, 1.828073, 1e-5);
  EXPECT_REL(b.s_an, 3.180027, 1e-5);
  EXPECT_REL(a.c, 0.906843, 1e-5);
  EXPECT_REL(b.c, 0.906843, 1e-5);
  EXPECT_REL(a.cStar, 0.906843 / 4.0, 1e-5);
  EXPECT_REL(r.P, 55.0, 1e-9);
  EXPECT_REL(r.F_t, 14103.4187, 1e-6);
}

TEST(RatingIso6336MethodB, FormFactorsAtOuterPointOfSingleContact) {
  tPairInput in = DinExample(1.02786);
  in.mesh.iso2006 = true;
  const tPairRating r = RatePair(in);
  EXPECT_FALSE(r.gear[0].tipLoad);
  EXPECT_EQ(r.gear[0].Y_eps, 1.0);
  EXPECT_REL(r.gear[0].Y_F, 1.222754, 1e-4);
  EXPECT_REL(r.gear[0].Y_S, 2.517930, 1e-4);
  EXPECT_REL(r.gear[1].Y_F, 1.426592, 1e-4);
  EXPECT_REL(r.gear[1].Y_S, 2.374088, 1e-4);
  EXPECT_REL(r.gear[0].h_Fe, 4.024226, 1e-4);
  EXPECT_REL(r.Z_beta, 1.0, 1e-12);
}

// Cross-check: Hertzian stress at the pitch point of the FZG A test gear per load stage
// (second-hand table of DIN ISO 14635-1 values).
TEST(RatingFzgCrossCheck, PitchPointStressOfLoadStages4To12) {
  const double sigma[] = {621, 773, 927, 1080, 1232, 1386, 1538, 1691, 1841};
  tLubricantInput oil;
  for (int stage = 4; stage <= 12; ++stage) {
    tPairInput in = iso6336::FzgAInput(stage, oil);
    const tPairRating r = RatePair(in);
    EXPECT_NEAR(r.sigma_H0 / r.Z_eps, sigma[stage - 4], sigma[stage - 4] * 0.01) << "stage " << stage;
  }
}

}  // namespace
