// Gear record and geometry: expectations computed independently (reference_values.py).
#include "gearmodel/zahnrad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gear_test_util.h"
#include "gearmodel/gearmath.h"

namespace {

// ---------------------------------------------------------------- external reference table

struct tExternalRef {
  double betaDeg, x;
  double alpha_tDeg, d, d_b, d_a, d_f, beta_bDeg, s_t, alpha_aDeg, s_a, beta_aDeg;
};

const tExternalRef kExternalRefs[] = {
    {0, 0.3, 20.0, 40.0, 37.5877, 45.2, 36.2, 0.0, 3.57836, 33.7380, 1.14479, 0.0},
    {15, 0.3, 20.6469, 41.4110, 38.7513, 46.6110, 37.6110, 14.0761, 3.70459, 33.7597, 1.24481, 16.7831},
    {-15, 0.3, 20.6469, 41.4110, 38.7513, 46.6110, 37.6110, -14.0761, 3.70459, 33.7597, 1.24481, -16.7831},
};

// Agreement to five significant digits.
void ExpectSig5(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 5.1e-5 * std::max(1.0, std::fabs(expected))) << what;
}

class ExternalReference : public GearTest, public ::testing::WithParamInterface<tExternalRef> {};

TEST_P(ExternalReference, RefProfileGearMatchesIndependentValues) {
  const tExternalRef& r = GetParam();
  tZahnrad g = tZahnrad::CreateWithRefProfile(20, 2.0, 20.0, 0.0, r.x, RadPiFirst(20), RadPiFirst(r.betaDeg), 1.0, 1.25, 0.38);
  ExpectSig5(Deg(g.alpha_t), r.alpha_tDeg, "alpha_t");
  ExpectSig5(g.d, r.d, "d");
  ExpectSig5(g.d_b, r.d_b, "d_b");
  ExpectSig5(g.d_a, r.d_a, "d_a");
  ExpectSig5(g.d_f, r.d_f, "d_f");
  ExpectSig5(Deg(g.beta_b), r.beta_bDeg, "beta_b");
  ExpectSig5(g.s_t, r.s_t, "s_t");
  ExpectSig5(Deg(g.alpha_a), r.alpha_aDeg, "alpha_a");
  ExpectSig5(g.s_a, r.s_a, "s_a");
  ExpectSig5(Deg(g.beta_a), r.beta_aDeg, "beta_a");
  // Normal tip thickness s_an = s_a cos beta_a (ISO 21771).
  ExpectSig5(g.s_an, r.s_a * std::cos(RadPiFirst(r.beta_aDeg)), "s_an");
  EXPECT_DOUBLE_EQ(g.k, 0.0);
  EXPECT_NEAR(g.h_aPStar, 1.0, 1e-12);
  EXPECT_NEAR(g.h_fPStar, 1.25, 1e-12);
  EXPECT_TRUE(io.Messages().empty());
}

TEST_P(ExternalReference, DiameterGearMatchesIndependentValues) {
  const tExternalRef& r = GetParam();
  double d = 40.0 / std::cos(RadPiFirst(r.betaDeg));
  tZahnrad g = tZahnrad::CreateWithDiameters(20, 2.0, 20.0, r.x, RadPiFirst(20), RadPiFirst(r.betaDeg), d + 2 * 2 * (1 + r.x),
                                             d + 2 * 2 * (r.x - 1.25));
  ExpectSig5(Deg(g.alpha_t), r.alpha_tDeg, "alpha_t");
  ExpectSig5(g.d_b, r.d_b, "d_b");
  ExpectSig5(Deg(g.alpha_a), r.alpha_aDeg, "alpha_a");
  ExpectSig5(g.s_a, r.s_a, "s_a");
  ExpectSig5(g.s_t, r.s_t, "s_t");
  EXPECT_NEAR(g.h_aPStar, 1.0, 1e-12);
  EXPECT_NEAR(g.h_fPStar, 1.25, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, ExternalReference, ::testing::ValuesIn(kExternalRefs));

// z 20, m 2, x 0, d_a 44, d_f 35, no edge break: the worked example of the gear record.
TEST_F(GearTest, WorkedExampleKeepsRealTipThickness) {
  tZahnrad g;
  g.z = 20;
  g.m_n = 2;
  g.alpha_n = RadPiFirst(20);
  g.d_a = 44;
  g.d_f = 35;
  g.s_anStar = 0.2;
  g.Abmass_Tol_Reihe = "cd25";
  g.rho_fPStar = 0.39;
  g.s_rStar = 3.5;
  g.CalcGearData();
  EXPECT_REL(g.d, 40.0);
  EXPECT_REL(g.d_b, 37.587705);
  EXPECT_REL(Deg(g.alpha_a), 31.321258);
  EXPECT_DOUBLE_EQ(g.d_a, 44.0);  // no tip reduction
  // The largest tip diameter does not overwrite the tip thickness of the real tip.
  EXPECT_REL(g.s_a, 1.389760);
  EXPECT_REL(g.s_an, 1.389760);
  EXPECT_NEAR(g.h_aPStar, 1.0, 1e-12);
  EXPECT_NEAR(g.h_fPStar, 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(g.d_aMax, 45.578);
  EXPECT_REL(g.d_Ff, 37.718131);
}

// Everything the calculation derives, for one external gear with a tip edge break.
TEST_F(GearTest, ExternalDerivedValues) {
  tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), 0.0, 45.2, 36.2);
  EXPECT_EQ(g.Waermebehandlung, "EINSATZGEHAERTET");
  EXPECT_REL(g.m_t, 2.0);
  EXPECT_REL(g.p_t, 6.283185);
  EXPECT_REL(g.p_bt, 5.904263);
  EXPECT_DOUBLE_EQ(g.A_sne, -0.054);
  EXPECT_REL(g.x_E1, 0.262909);
  EXPECT_REL(g.x_E0, 0.262909);  // no machining stock
  EXPECT_REL(g.h_aP0Star, 1.212909);
  EXPECT_REL(g.h_aP1Star, 1.212909);
  EXPECT_REL(g.h_fP1Star, 1.087091);
  EXPECT_REL(g.h_FfP1Star, 1.087091 - 0.1 / 2);
  EXPECT_REL(g.s_K, 1.072039);
  EXPECT_REL(g.s_Kn, 1.072039);
  EXPECT_REL(g.d_Fa, 45.0);
  // the largest tool tip radius (0.491191) is above the basic rack's, which stays
  EXPECT_DOUBLE_EQ(g.rho_fPStar, 0.39);
  EXPECT_DOUBLE_EQ(g.rho_aP0Star, 0.39);
  EXPECT_DOUBLE_EQ(g.rho_aP1Star, 0.39);
  EXPECT_REL(g.d_Ff, 38.170132);
  EXPECT_REL(g.e_t, 2.704828);
  EXPECT_REL(g.e_n, 2.704828);
  EXPECT_DOUBLE_EQ(g.alpha_f, 0.0);  // root circle inside the base circle
  EXPECT_REL(g.e_ft, 1.908331);
  EXPECT_REL(g.d_BiKa, 22.2);
  EXPECT_DOUBLE_EQ(g.d_aMax, 46.301);
}

TEST_F(GearTest, HelicalLargestTipDiameter) {
  double d = 40.0 / std::cos(RadPiFirst(15));
  tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), RadPiFirst(15), d + 5.2, d - 3.8);
  EXPECT_DOUBLE_EQ(g.d_aMax, 47.829);  // reference_values.py: normal tip thickness s_a cos beta_a
  EXPECT_REL(g.e_t, 2.800244);
  EXPECT_REL(g.e_n, 2.704828);
  EXPECT_REL(g.d_Ff, 39.523540);
}

// The first grid diameter d_a + n * 0.0001 that is too thin ends in 5 in the fourth
// decimal: a true tie, which goes to the even thousandth (reference_values.py, damax_grid).
TEST_F(GearTest, LargestTipDiameterTieGoesToEven) {
  const struct { int z; double m, x, d_a, d_aMax; } cases[] = {
      {31, 1, 0.4, 33.8, 34.504},    // grid 34.5035
      {37, 1, 0.4, 39.8, 40.596},    // grid 40.5955
      {43, 1, 0.1, 45.2, 46.252},    // grid 46.2525
      {56, 2, 0.1, 116.4, 118.716},  // grid 118.7165
  };
  for (auto c : cases) {
    tZahnrad g(c.z, c.m, 10.0, c.x, RadPiFirst(20), 0.0, c.d_a, c.z * c.m + 2 * c.m * (c.x - 1.25));
    EXPECT_DOUBLE_EQ(g.d_a, c.d_a);
    EXPECT_DOUBLE_EQ(g.d_aMax, c.d_aMax) << c.z;
  }
}

// The basic rack's root radius is capped at the largest tip radius the tool allows, and
// stays capped.
TEST_F(GearTest, RootRadiusCappedAndKept) {
  tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), 0.0, 45.2, 36.2);
  g.rho_fPStar = 0.6;
  g.CalcGearData();
  EXPECT_REL(g.rho_fPStar, 0.491191);
  EXPECT_REL(g.rho_aP1Star, 0.491191);
  double capped = g.rho_fPStar;
  g.CalcGearData();
  EXPECT_DOUBLE_EQ(g.rho_fPStar, capped);
}

// Small pinions whose tool tip lies below the tangent point: the root form diameter
// search steps the tool addendum down until the diameter stops falling.
TEST_F(GearTest, RootFormOfUndercutPinion) {
  const struct { int z; double m, d_a, d_f, d_Ff; } cases[] = {
      {8, 2, 20, 11, 15.186262},
      {6, 3, 24, 10.5, 17.143069},
  };
  for (auto c : cases) {
    tZahnrad g(c.z, c.m, 20.0, 0.0, RadPiFirst(20), 0.0, c.d_a, c.d_f);
    EXPECT_REL(g.d_Ff, c.d_Ff);
    EXPECT_GT(g.d_Ff, g.d_b);
  }
}

// A helix angle of -15 degrees gives the tip thicknesses of +15 degrees: s_an = s_a cos beta_a =
// 1.244812 * cos 16.783084 deg = 1.191789 (reference_values.py).
TEST_F(GearTest, NegativeHelixUsesMagnitude) {
  double d = 40.0 / std::cos(RadPiFirst(15));
  tZahnrad pos(20, 2.0, 20.0, 0.3, RadPiFirst(20), RadPiFirst(15), d + 5.2, d - 3.8);
  tZahnrad neg(20, 2.0, 20.0, 0.3, RadPiFirst(20), RadPiFirst(-15), d + 5.2, d - 3.8);
  EXPECT_REL(pos.s_an, 1.191789);
  EXPECT_DOUBLE_EQ(neg.s_an, pos.s_an);
  EXPECT_DOUBLE_EQ(neg.s_Kn, pos.s_Kn);
  EXPECT_DOUBLE_EQ(neg.d_aMax, pos.d_aMax);
}

// ---------------------------------------------------------------- tip reduction

// A tip too thin for the minimum top land is lowered in steps of exactly 0.05 m.
TEST_F(GearTest, TipReductionStepsOfFiveHundredthsModule) {
  const double m = 3.0;
  const double da0 = 10 * m + 2 * m * (1 + 0.9);  // z 10, x 0.9: pointed tip
  tZahnrad g(10, m, 20.0, 0.9, RadPiFirst(20), 0.0, da0, 10 * m + 2 * m * (0.9 - 1.25));
  double steps = (da0 - g.d_a) / (0.05 * m);
  EXPECT_GT(steps, 0.5);
  EXPECT_NEAR(steps, std::round(steps), 1e-9);
  EXPECT_GE(g.s_Kn, 0.2 * m);
  // tip values belong to the reduced tip
  double K = Inv(g.alpha_t) + g.s_t / g.d;
  double aa = std::acos(g.d_b / g.d_a);
  EXPECT_REL(g.s_a, g.d_a * (K - Inv(aa)));
  // one step less would still be too thin
  double dK = g.d_a + 0.05 * m - 2 * g.h_K;
  double sK = (K - Inv(std::acos(g.d_b / dK))) * dK - 2 * g.h_K;
  EXPECT_LT(sK, 0.2 * m);
}

// A gear built from its basic rack whose tip is too thin is shortened by k in steps of 0.01.
TEST_F(GearTest, RefProfileTipShortening) {
  const double m = 2.0;
  tZahnrad g = tZahnrad::CreateWithRefProfile(8, m, 10.0, 0.0, 1.0, RadPiFirst(20), 0.0, 1.0, 1.25, 0.38);
  EXPECT_LT(g.k, -0.005);
  EXPECT_NEAR(g.k * 100, std::round(g.k * 100), 1e-9);
  EXPECT_REL(g.d_a, g.d + 2 * m * (1.0 + 1.0 + g.k));
  EXPECT_GE(g.s_an, 0.2 * m);
  double K = Inv(g.alpha_t) + g.s_t / g.d;
  double Dprev = g.d + 2 * m * (1.0 + 1.0 + g.k + 0.01);
  EXPECT_LT(Dprev * (K - Inv(std::acos(g.d_b / Dprev))), 0.2 * m);
}

TEST_F(GearTest, RefProfileBeforeCalculationValues) {
  // d 40, d_a 44, d_f 35, tip thick enough: no shortening
  tZahnrad g = tZahnrad::CreateWithRefProfile(20, 2.0, 20.0, 0.0, 0.0, RadPiFirst(20), 0.0, 1.0, 1.25, 0.38);
  EXPECT_DOUBLE_EQ(g.k, 0.0);
  EXPECT_REL(g.d_a, 44.0);
  EXPECT_REL(g.d_f, 35.0);
  EXPECT_REL(g.d_n, 40.0);
  EXPECT_REL(g.d_bn, 37.587705);
  EXPECT_REL(g.s_naBez, 1.389760 / 2);
  EXPECT_DOUBLE_EQ(g.h_K, 0.0);
  EXPECT_DOUBLE_EQ(g.b_K, 0.0);
  EXPECT_DOUBLE_EQ(g.q, 0.0);
  EXPECT_DOUBLE_EQ(g.s_anStar, 0.2);
  EXPECT_DOUBLE_EQ(g.s_rStar, 3.5);
  EXPECT_EQ(g.Werkstoff, "");
}

// ---------------------------------------------------------------- constructors and defaults

TEST_F(GearTest, CreateDefaults) {
  tZahnrad g;
  EXPECT_EQ(g.Abmass_Tol_Reihe, "cd");
  EXPECT_DOUBLE_EQ(g.R_zF, 12.0);
  EXPECT_DOUBLE_EQ(g.R_zH, 4.0);
  EXPECT_DOUBLE_EQ(g.R_aF, 1.72);
  EXPECT_DOUBLE_EQ(g.R_aH, 0.48);
  EXPECT_EQ(g.z, 0);
  EXPECT_EQ(g.SRz0, 0);
  EXPECT_EQ(g.DIN_Q, 0);
  EXPECT_DOUBLE_EQ(g.m_n, 0.0);
  EXPECT_DOUBLE_EQ(g.d_aMax, 0.0);
  EXPECT_EQ(g.Gruebchen_Zulaessig, "");
  EXPECT_EQ(g.Waermebehandlung, "");
  EXPECT_TRUE(io.Messages().empty());  // nothing computed, no material looked up
}

TEST_F(GearTest, CreateWithDiametersDefaults) {
  tZahnrad g(20, 2.0, 25.0, 0.0, RadPiFirst(20), 0.0, 44, 35);
  EXPECT_DOUBLE_EQ(g.b, 25.0);
  EXPECT_DOUBLE_EQ(g.s_rStar, 3.5);
  EXPECT_DOUBLE_EQ(g.rho_fPStar, 0.39);
  EXPECT_DOUBLE_EQ(g.h_K, 0.1);
  EXPECT_DOUBLE_EQ(g.b_K, 0.1);
  EXPECT_DOUBLE_EQ(g.s_anStar, 0.2);
  EXPECT_EQ(g.Gruebchen_Zulaessig, "nein");
  EXPECT_EQ(g.DIN_Q, 7);
  EXPECT_EQ(g.ISO_Q, 7);
  EXPECT_EQ(g.Abmass_Tol_Reihe, "cd25");
  EXPECT_EQ(g.SRz0, 0);
  EXPECT_EQ(g.Werkstoff, "");
}

TEST(CutterRule, NearestToTwoFifths) {
  const struct { int z, teeth; } cases[] = {{20, 0}, {0, 0}, {-60, 24}, {-61, 24}, {-62, 25}, {-1, 0}, {-3, 1}};
  for (auto c : cases) EXPECT_EQ(CutterTeeth(c.z), c.teeth) << c.z;
}

TEST_F(GearTest, EmptyMaterialListReportsOncePerGear) {
  WstList.clear();
  tZahnrad a(20, 2.0, 20.0, 0.0, RadPiFirst(20), 0.0, 44, 35);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  tZahnrad b = tZahnrad::CreateWithRefProfile(20, 2.0, 20.0, 0.0, 0.0, RadPiFirst(20), 0.0, 1.0, 1.25, 0.38);
  EXPECT_EQ(io.Messages().size(), 2u);
  EXPECT_EQ(a.Waermebehandlung, "");
  EXPECT_REL(a.d_b, 37.587705);
  EXPECT_REL(b.d_b, 37.587705);
}

TEST_F(GearTest, SetMaterialIgnoresCaseAndFirstWins) {
  tWst second;
  second.Name = "16MNCR5";
  second.Waermebehandlung = "VERGUETET";
  WstList.push_back(second);
  tZahnrad g;
  g.Werkstoff = "keep";
  g.SetMaterial("16mncr5");
  EXPECT_EQ(g.Waermebehandlung, "EINSATZGEHAERTET");
  EXPECT_EQ(g.Werkstoff, "keep");
  g.SetMaterial("42CrMo4");
  EXPECT_EQ(g.Waermebehandlung, "EINSATZGEHAERTET");
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
}

// ---------------------------------------------------------------- module changes

TEST_F(GearTest, SetModuleKeepsHelixAngle) {
  double d = 40.0 / std::cos(RadPiFirst(15));
  tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), RadPiFirst(15), d + 5.2, d - 3.8);
  g.Set_mn(2.5);
  EXPECT_DOUBLE_EQ(g.m_n, 2.5);
  EXPECT_DOUBLE_EQ(g.beta, RadPiFirst(15));
  EXPECT_REL(g.m_t, 2.5 / std::cos(RadPiFirst(15)));
  EXPECT_REL(g.d, 50.0 / std::cos(RadPiFirst(15)));
  EXPECT_REL(Deg(g.alpha_t), 20.646896);
}

TEST_F(GearTest, SetModuleCalcBetaKeepsTransverseModuleAndSign) {
  const struct { double betaDeg; } cases[] = {{15}, {-15}, {0}};
  for (auto c : cases) {
    double d = 40.0 / std::cos(RadPiFirst(c.betaDeg));
    tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), RadPiFirst(c.betaDeg), d + 5.2, d - 3.8);
    double mt = g.m_t;
    g.Set_mn_calc_beta(1.9);
    EXPECT_DOUBLE_EQ(g.m_n, 1.9);
    double expBeta = std::acos(1.9 / mt);
    EXPECT_REL(g.beta, c.betaDeg < 0 ? -expBeta : expBeta);
    EXPECT_REL(g.d, 20 * mt);
    EXPECT_REL(g.d_b, 20 * mt * std::cos(std::atan(std::tan(RadPiFirst(20)) / std::cos(expBeta))));
    EXPECT_DOUBLE_EQ(g.m_t, mt);
  }
  EXPECT_TRUE(io.Messages().empty());
}

TEST_F(GearTest, SetModuleCalcBetaRefusesLargeAndZeroModule) {
  tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), 0.0, 45.2, 36.2);
  g.Set_mn_calc_beta(2.1);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"m_n > m_t is impossible ..."});
  EXPECT_DOUBLE_EQ(g.m_n, 2.0);
  EXPECT_THROW(g.Set_mn_calc_beta(0.0), EGearCalcError);
  EXPECT_DOUBLE_EQ(g.m_n, 2.0);
  EXPECT_DOUBLE_EQ(g.beta, 0.0);
}

// ---------------------------------------------------------------- failures

// The fields a failed calculation would have touched first.
void ExpectSameGear(const tZahnrad& a, const tZahnrad& b) {
  EXPECT_EQ(a.d_a, b.d_a);
  EXPECT_EQ(a.d_b, b.d_b);
  EXPECT_EQ(a.s_an, b.s_an);
  EXPECT_EQ(a.alpha_a, b.alpha_a);
  EXPECT_EQ(a.h_aPStar, b.h_aPStar);
  EXPECT_EQ(a.rho_fPStar, b.rho_fPStar);
  EXPECT_EQ(a.d_aMax, b.d_aMax);
  EXPECT_EQ(a.d_Ff, b.d_Ff);
  EXPECT_EQ(a.z, b.z);
}

struct tBadInput {
  const char* name;
  void (*spoil)(tZahnrad&);
};

const tBadInput kBadInputs[] = {
    {"tip inside base circle", [](tZahnrad& g) { g.d_a = 37.0; }},
    {"no teeth", [](tZahnrad& g) { g.z = 0; }},
    {"module 0", [](tZahnrad& g) { g.m_n = 0; }},
    {"pressure angle 0", [](tZahnrad& g) { g.alpha_n = 0; }},
    {"helix 90 degrees", [](tZahnrad& g) { g.beta = RadPiFirst(90); }},
    {"tip cannot reach minimum thickness", [](tZahnrad& g) { g.s_anStar = 5.0; }},
    {"not a number", [](tZahnrad& g) { g.x = std::nan(""); }},
};

TEST_F(GearTest, FailedCalculationLeavesGearUnchanged) {
  for (const tBadInput& c : kBadInputs) {
    tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), 0.0, 45.2, 36.2);
    c.spoil(g);
    tZahnrad before = g;
    EXPECT_THROW(g.CalcGearData(), EGearCalcError) << c.name;
    ExpectSameGear(g, before);
    if (!std::isnan(before.x)) {
      EXPECT_EQ(g.x, before.x) << c.name;
    }
  }
}

TEST_F(GearTest, ConstructorWithImpossibleTipThrows) {
  EXPECT_THROW(tZahnrad(20, 2.0, 20.0, 0.0, RadPiFirst(20), 0.0, 36.0, 35.0), EGearCalcError);
  EXPECT_THROW(tZahnrad::CreateWithRefProfile(0, 2.0, 20.0, 0.0, 0.0, RadPiFirst(20), 0.0, 1.0, 1.25, 0.38), EGearCalcError);
}

}  // namespace
