// Mesh geometry of a planetary stage. Expected values from tests/pgs/reference_values.py.
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgstestenv.h"

namespace {

// 23/48/-118, beta 20 degrees, three planets, built at a = 60: the two meshes are not
// concentric, so sun and ring gear shifts make up the difference.
tPgsDesign Stage2348() { return tPgsDesign::CreateByCentreDistance(23, 48, -118, 3, Rad(20), 60, 1, 500, 3000); }

// Roll length (half the tangent from the circle to the base circle) of a diameter.
double Roll(double d, double d_b) { return std::sqrt(d * d - d_b * d_b) / 2; }

TEST(PgsMesh, WholeMeshOfTheNonConcentricStage) {
  tPgsTestData env;
  const tPgsDesign s = Stage2348();
  EXPECT_NEAR(s.Sun.d_b, 36.508030, 1e-6);
  EXPECT_NEAR(s.Ring.d_b, -187.302067, 1e-6);
  EXPECT_NEAR(s.Sun.d_a, 41.513619, 1e-6);
  EXPECT_NEAR(s.Ring.d_a, -198.526658, 1e-6);
  EXPECT_NEAR(s.Ring.d_f, -206.204533, 1e-6);
  EXPECT_NEAR(s.d_NfZ, 36.749483, 1e-6);
  EXPECT_NEAR(s.d_NfPZ, 79.270244, 1e-6);
  EXPECT_NEAR(s.d_NfPH, 79.054536, 1e-6);
  EXPECT_NEAR(s.d_NfH, -204.600754, 1e-6);
  EXPECT_NEAR(s.d_NaZ, 41.313619, 1e-6);
  EXPECT_NEAR(s.d_NaPZ, 84.705352, 1e-6);
  EXPECT_NEAR(s.d_NaPH, 84.705352, 1e-6);
  EXPECT_NEAR(s.d_NaH, -198.726658, 1e-6);
  EXPECT_NEAR(s.g_alphaZP, 7.566395, 1e-6);
  EXPECT_NEAR(s.g_alphaPH, 7.963825, 1e-6);
  EXPECT_NEAR(s.eps_alphaZP, 1.517325, 1e-6);
  EXPECT_NEAR(s.eps_alphaPH, 1.597023, 1e-6);
  EXPECT_NEAR(s.eps_betaZP, 2.637448, 1e-6);
  EXPECT_NEAR(s.eps_betaPH, 2.637448, 1e-6);
  EXPECT_DOUBLE_EQ(s.eps_gammaZP, s.eps_alphaZP + s.eps_betaZP);
  EXPECT_NEAR(s.cStarZ, 0.393516, 1e-6);
  EXPECT_NEAR(s.cStarPZ, 0.393516, 1e-6);
  EXPECT_NEAR(s.cStarPH, 0.406106, 1e-6);
  EXPECT_NEAR(s.cStarH, 0.406106, 1e-6);
  EXPECT_NEAR(s.d_wZ, 38.873239, 1e-6);
  EXPECT_NEAR(s.d_wPZ, 81.126761, 1e-6);
  EXPECT_NEAR(s.d_wPH, 82.285714, 1e-6);
  EXPECT_NEAR(s.d_wH, -202.285714, 1e-6);
  // Case-hardened sun and planet get Z_X from their radius of curvature; the nitrided ring gear 1.
  EXPECT_NEAR(s.Z_XZ, 1.119123, 1e-6);
  EXPECT_NEAR(s.Z_XP, 1.039245, 1e-6);
  EXPECT_EQ(s.Z_XH, 1.0);
  EXPECT_GT(s.c_FZ, 0);
  EXPECT_GT(s.c_FH, 0);
}

// Moving a to 60.3: each fix box alone decides which gear keeps its shift.
TEST(PgsMesh, ProfileShiftSplitByEachFixBox) {
  tPgsTestData env;
  struct tRow {
    bool z, p, h;
    double x_Z, x_P, x_H;
  };
  const tRow rows[] = {
      {true, false, false, -0.261447757, 0.181642300, -0.650938401},
      {false, true, false, -0.079805457, 0.0, -0.469296101},
      {false, false, true, 0.119226730, -0.199032187, -0.270263914},
      {false, false, false, -0.261447757, 0.0, -0.270263914},
  };
  for (const tRow& r : rows) {
    SCOPED_TRACE(std::string("fix ") + (r.z ? "Z" : "") + (r.p ? "P" : "") + (r.h ? "H" : ""));
    tPgsDesign s = Stage2348();
    s.Checks.xZfix = r.z;
    s.Checks.xPfix = r.p;
    s.Checks.xHfix = r.h;
    s.a = 60.3;
    s.CalcGearsetData();
    EXPECT_NEAR(s.Sun.x, r.x_Z, 1e-8);
    EXPECT_NEAR(s.Planet.x, r.x_P, 1e-8);
    EXPECT_NEAR(s.Ring.x, r.x_H, 1e-8);
    EXPECT_NEAR(s.sum_xZP, -0.079805457, 1e-8);
    EXPECT_NEAR(s.sum_xPH, -0.469296101, 1e-8);
  }
}

TEST(PgsMesh, RingTipInsideItsBaseCircleIsMovedJustOutside) {
  tPgsTestData env;
  tPgsDesign s = Stage2348();
  s.Ring.d_a = -185.0;  // inside the base circle of -187.302067
  s.CalcGearsetData();
  // The tip starts 0.0001 mm outside the base circle; the gear calculation then shortens it in
  // steps of 0.05 m_n (m_n 1.599557258) to its minimum top land.
  const double steps = (-187.302067 - 0.0001 - s.Ring.d_a) / (0.05 * 1.599557258);
  EXPECT_GE(steps, 0);
  EXPECT_NEAR(steps, std::round(steps), 1e-5);
  EXPECT_LT(s.Ring.d_a, s.Ring.d_b);
}

// A root form circle above the active root diameter the partner's tip would need: the active
// root diameter is the root form diameter, and the partner's active tip lies on the same point of
// the line of action (their roll lengths add up to a sin alpha_wt in ZP and differ by it in PH),
// below the partner's tip form circle. The overmass is negative: the radial distance of the
// contact the partner's tip would make (at the roll length from the partner's tip form circle)
// below the root form circle.
TEST(PgsMesh, RootFormCircleLimitsEachGearMeshPair) {
  tPgsTestData env;
  const tPgsDesign base = Stage2348();
  const double m = base.Sun.m_n;
  // Diameter of the circle at roll length rho on a base circle d_b.
  auto at = [](double d_b, double rho) { return std::sqrt(d_b * d_b + 4 * rho * rho); };
  {
    SCOPED_TRACE("sun root raised");
    tPgsDesign s = base;
    s.Sun.d_f += m;
    s.CalcGearsetData();
    EXPECT_EQ(s.d_NfZ, s.Sun.d_Ff);
    const double contact = at(s.Sun.d_b, s.a * std::sin(s.alpha_wtZP) - Roll(s.Planet.d_Fa, s.Planet.d_b));
    EXPECT_LT(s.c_FZ, 0);
    EXPECT_NEAR(s.c_FZ, (contact - s.Sun.d_Ff) / 2, 1e-9);
    EXPECT_LT(s.d_NaPZ, s.Planet.d_Fa);
    EXPECT_NEAR(Roll(s.d_NfZ, s.Sun.d_b) + Roll(s.d_NaPZ, s.Planet.d_b), s.a * std::sin(s.alpha_wtZP), 1e-9);
    EXPECT_EQ(s.d_NaPH, s.Planet.d_Fa);
  }
  {
    SCOPED_TRACE("planet root raised: both meshes");
    tPgsDesign s = base;
    s.Planet.d_f += m;
    s.CalcGearsetData();
    EXPECT_EQ(s.d_NfPZ, s.Planet.d_Ff);
    EXPECT_EQ(s.d_NfPH, s.Planet.d_Ff);
    const double withSun = at(s.Planet.d_b, s.a * std::sin(s.alpha_wtZP) - Roll(s.Sun.d_Fa, s.Sun.d_b));
    const double withRing = at(s.Planet.d_b, Roll(s.Ring.d_Fa, s.Ring.d_b) - s.a * std::sin(s.alpha_wtPH));
    EXPECT_LT(s.c_FPZ, 0);
    EXPECT_LT(s.c_FPH, 0);
    EXPECT_NEAR(s.c_FPZ, (withSun - s.Planet.d_Ff) / 2, 1e-9);
    EXPECT_NEAR(s.c_FPH, (withRing - s.Planet.d_Ff) / 2, 1e-9);
    EXPECT_LT(s.d_NaZ, s.Sun.d_Fa);
    EXPECT_NEAR(Roll(s.d_NaZ, s.Sun.d_b) + Roll(s.d_NfPZ, s.Planet.d_b), s.a * std::sin(s.alpha_wtZP), 1e-9);
    EXPECT_LT(s.d_NaH, 0);
    EXPECT_LT(s.d_NaH, s.Ring.d_Fa);  // larger in magnitude: less of the ring gear's tooth is used
    EXPECT_NEAR(Roll(s.d_NaH, s.Ring.d_b) - Roll(s.d_NfPH, s.Planet.d_b), s.a * std::sin(s.alpha_wtPH), 1e-9);
  }
  {
    SCOPED_TRACE("ring root raised");
    tPgsDesign s = base;
    s.Ring.d_f += m;
    s.CalcGearsetData();
    EXPECT_EQ(s.d_NfH, s.Ring.d_Ff);
    const double contact = -at(s.Ring.d_b, s.a * std::sin(s.alpha_wtPH) + Roll(s.Planet.d_Fa, s.Planet.d_b));
    EXPECT_LT(s.c_FH, 0);
    EXPECT_NEAR(s.c_FH, (contact - s.Ring.d_Ff) / 2, 1e-9);
    EXPECT_LT(s.d_NaPH, s.Planet.d_Fa);
    EXPECT_EQ(s.d_NaPZ, s.Planet.d_Fa);
    EXPECT_NEAR(Roll(s.d_NfH, s.Ring.d_b) - Roll(s.d_NaPH, s.Planet.d_b), s.a * std::sin(s.alpha_wtPH), 1e-9);
  }
}

// Equal widths: the mesh calculation takes the planet in ZP and the ring gear in PH (by face
// width less both chamfers), the contact-ratio calculation the planet in ZP and the ring gear in
// PH (by face width). The gears' helix angles differ here so that the choice shows.
TEST(PgsMesh, OverlapRatioTies) {
  tPgsTestData env;
  tPgsDesign s = Stage2348();
  for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) {
    g->b = 40;
    g->b_K = 0.3;
  }
  s.Sun.beta = Rad(20);
  s.Planet.beta = Rad(-15);
  s.Ring.beta = Rad(-10);
  s.CalcGearsetData();
  const double m = s.Sun.m_n;
  EXPECT_NEAR(s.eps_betaZP, std::sin(Rad(15)) * 39.4 / (kPi * m), 1e-12);
  EXPECT_NEAR(s.eps_betaPH, std::sin(Rad(10)) * 39.4 / (kPi * m), 1e-12);
  s.CalcContactRatios();
  EXPECT_NEAR(s.eps_betaZP, std::sin(Rad(15)) * 39.4 / (kPi * m), 1e-12);
  EXPECT_NEAR(s.eps_betaPH, std::sin(Rad(10)) * 39.4 / (kPi * m), 1e-12);
  // A narrower sun is taken in both.
  s.Sun.b = 39;
  s.CalcGearsetData();
  EXPECT_NEAR(s.eps_betaZP, std::sin(Rad(20)) * 38.4 / (kPi * m), 1e-12);
  s.CalcContactRatios();
  EXPECT_NEAR(s.eps_betaZP, std::sin(Rad(20)) * 38.4 / (kPi * m), 1e-12);
}

TEST(PgsMesh, NegativeSunHelixAngleGivesPositiveOverlapRatios) {
  tPgsTestData env;
  const tPgsDesign s = tPgsDesign::CreateByCentreDistance(23, 48, -118, 3, Rad(-20), 60, 1, 500, 3000);
  EXPECT_DOUBLE_EQ(s.Planet.beta, Rad(20));
  EXPECT_DOUBLE_EQ(s.Ring.beta, Rad(20));
  EXPECT_NEAR(s.eps_betaZP, 2.637448, 1e-6);
  EXPECT_NEAR(s.eps_betaPH, 2.637448, 1e-6);
  const tPgsDesign k = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(-20), 7.2, 1, 500, 3000);
  EXPECT_GT(k.eps_betaZP, 0);
  EXPECT_GT(k.eps_betaPH, 0);
}

TEST(PgsMesh, SizeFactorsBySunModule) {
  tPgsTestData env;
  struct tRow {
    double m_n, Y_X;  // Y_X of the case-hardened sun and planet; the nitrided ring gear keeps 1
  };
  const tRow rows[] = {{0.4, 1.0}, {1.771332, 1.202802}, {5, 1.0}, {20, 0.729073}, {20.01, 1.0}};
  for (const tRow& r : rows) {
    SCOPED_TRACE(r.m_n);
    tPgsDesign s = Stage2348();
    for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) g->m_n = r.m_n;
    s.Z_XZ = 0.7;
    s.Z_XP = 0.8;
    s.Z_XH = 0.9;
    s.SetYX();
    s.SetZX();
    EXPECT_NEAR(s.Y_XZ, r.Y_X, 1e-6);
    EXPECT_NEAR(s.Y_XP, r.Y_X, 1e-6);
    EXPECT_EQ(s.Y_XH, 1.0);
    if (r.m_n < 0.45) {
      // Outside the range Z_X keeps what it had.
      EXPECT_EQ(s.Z_XZ, 0.7);
      EXPECT_EQ(s.Z_XP, 0.8);
      EXPECT_EQ(s.Z_XH, 0.9);
    }
  }
  tPgsDesign s = Stage2348();
  s.Checks.YX = true;
  s.Checks.ZX = true;
  s.SetYX();
  s.SetZX();
  EXPECT_EQ(s.Y_XZ, 1.0);
  EXPECT_EQ(s.Z_XP, 1.0);
  EXPECT_EQ(s.Text("Edit_YXZ"), "1.000000");
  EXPECT_EQ(s.Text("Edit_ZXH"), "1.000000");
}

TEST(PgsMesh, KStarSizingUsesTheTorquePerMeshOnce) {
  tPgsTestData env;
  // Three planets and 300 N m: the sun is sized by 100 N m. d_Z = (2000 * 100 / 5 / 0.8 * 2)^(1/3).
  const tPgsDesign k = tPgsDesign::CreateByKStar(20, 20, -60, 3, 0, 5, 0.8, 300, 1000);
  EXPECT_NEAR(k.Sun.d, 46.415888, 1e-6);
  tPgsDesign s = tPgsDesign::CreateByCentreDistance(20, 20, -60, 3, 0, 50, 0.8, 300, 1000);
  s.CalcMnFromKStar(5);
  EXPECT_DOUBLE_EQ(s.KStar, 5);
  EXPECT_NEAR(s.Sun.d, 46.415888, 1e-6);
  EXPECT_NEAR(s.Sun.m_n, 46.415888 / 20, 1e-7);
  EXPECT_EQ(s.Ring.m_n, s.Sun.m_n);
  EXPECT_NEAR(s.Planet.b, 46.415888 * 0.8, 1e-6);
  EXPECT_EQ(s.Ring.b, s.Planet.b);
  EXPECT_NEAR(s.a, 46.415888, 1e-6);
  // A refused K* leaves the stage as it was.
  const tPgsDesign before = s;
  EXPECT_THROW(s.CalcMnFromKStar(0), EPgsError);
  EXPECT_EQ(s.Sun.m_n, before.Sun.m_n);
  EXPECT_EQ(s.a, before.a);
}

TEST(PgsMesh, PlanetToothNumberFromTheConcentricCondition) {
  struct tRow {
    int zZ, zH, zP;
  };
  for (const tRow& r : {tRow{24, -72, 24}, tRow{23, -118, 47}, tRow{17, -60, 21}}) {
    tPgsDesign s;
    s.Sun.z = r.zZ;
    s.Ring.z = r.zH;
    s.CalcZP();
    EXPECT_EQ(s.Planet.z, r.zP) << r.zZ << "/" << r.zH;
  }
  tPgsDesign s;
  s.Sun.z = 30;
  s.Ring.z = -31;
  s.Planet.z = 7;
  EXPECT_THROW(s.CalcZP(), EPgsError);
  EXPECT_EQ(s.Planet.z, 7);
}

TEST(PgsMesh, RatiosAndBd1) {
  tPgsTestData env;
  tPgsDesign s = Stage2348();
  EXPECT_NEAR(s.i_ZS, 1 + 118.0 / 23, 1e-12);
  EXPECT_NEAR(s.i_HS, 1 + 23.0 / 118, 1e-12);
  EXPECT_NEAR(s.i_0, -118.0 / 23, 1e-12);
  s.Sun.b = s.Sun.d * 0.5;
  s.CalcBd1();
  EXPECT_NEAR(s.bd1, 0.5, 1e-12);  // the sun is the smaller gear
}

// A stage that cannot be computed stops with a message and keeps its values.
TEST(PgsMesh, UncomputableStageKeepsItsValues) {
  tPgsTestData env;
  struct tRow {
    const char* what;
    void (*change)(tPgsDesign&);
    const char* message;
  };
  const tRow rows[] = {
      {"a far too small", [](tPgsDesign& s) { s.a = 30; }, "a = 30.000000 mm cannot be reached"},
      {"a 0", [](tPgsDesign& s) { s.a = 0; }, "cannot be reached"},
      {"sun tip inside its base circle", [](tPgsDesign& s) { s.Sun.d_a = 36; }, "base circle"},
      {"planet tip inside its base circle", [](tPgsDesign& s) { s.Planet.d_a = 76; }, "base circle"},
  };
  for (const tRow& r : rows) {
    SCOPED_TRACE(r.what);
    tPgsDesign s = Stage2348();
    r.change(s);
    const tPgsDesign before = s;
    try {
      s.CalcGearsetData();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.a, before.a);
    EXPECT_EQ(s.Sun.d_a, before.Sun.d_a);
    EXPECT_EQ(s.Planet.d_a, before.Planet.d_a);
    EXPECT_EQ(s.Sun.x, before.Sun.x);
    EXPECT_EQ(s.Ring.x, before.Ring.x);
    EXPECT_EQ(s.d_NfZ, before.d_NfZ);
    EXPECT_EQ(s.alpha_wtZP, before.alpha_wtZP);
  }
}

TEST(PgsMesh, TipAdjustmentStepsToTheMinimumTipThickness) {
  tPgsTestData env;
  tPgsDesign s = Stage2348();
  const tPgsDesign before = s;
  s.Sun.s_anStar = 0.9;
  s.AdjustTipDiameters();
  const double steps = (before.Sun.d_a - s.Sun.d_a) / 0.1;
  EXPECT_GT(steps, 0.5);
  EXPECT_NEAR(steps, std::round(steps), 1e-9);
  EXPECT_NEAR(before.Sun.d_f - s.Sun.d_f, before.Sun.d_a - s.Sun.d_a, 1e-9);
  EXPECT_GE(s.Sun.s_a, 0.9 * s.Sun.m_n);
  // One step less would not have been enough.
  const double d_a = s.Sun.d_a + 0.1;
  const double s_a = d_a * (Inv(s.Sun.alpha_t) + s.Sun.s_t / s.Sun.d - Inv(std::acos(s.Sun.d_b / d_a)));
  EXPECT_LT(s_a, 0.9 * s.Sun.m_n);
  s.CalcGearsetData();
}

TEST(PgsMesh, TipAdjustmentThatCannotReachTheMinimumLeavesTheGears) {
  tPgsTestData env;
  for (int gear : {0, 1}) {
    tPgsDesign s = Stage2348();
    (gear == 0 ? s.Sun : s.Planet).s_anStar = 5;  // thicker than any tip above the base circle
    const tPgsDesign before = s;
    try {
      s.AdjustTipDiameters();
      ADD_FAILURE() << "no error";
    } catch (const EPgsError& e) {
      EXPECT_NE(std::string(e.what()).find("minimum tip thickness"), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.Sun.d_a, before.Sun.d_a);
    EXPECT_EQ(s.Sun.d_f, before.Sun.d_f);
    EXPECT_EQ(s.Planet.d_a, before.Planet.d_a);
    EXPECT_EQ(s.Ring.d_f, before.Ring.d_f);
  }
}

// Random valid stages: every value finite, the ring gear negative, and both meshes at one
// centre distance with a cos alpha_wt = a_d cos alpha_t.
TEST(PgsMesh, RandomStagesAreConsistent) {
  tPgsTestData env;
  int built = 0;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 rng(seed);
    auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 50; ++i) {
      const int zZ = pick(12, 60), zP = pick(12, 60), p = pick(1, 6);
      const int zH = -(zZ + 2 * zP + pick(-1, 1));
      const double beta = Rad(uni(-30, 30)), bd1 = uni(0.3, 1.2), T = uni(10, 2000), n = uni(100, 5000);
      tPgsDesign s;
      try {
        if (i % 2 == 0) {
          const double m = uni(0.5, 8);
          s = tPgsDesign::CreateByCentreDistance(zZ, zP, zH, p, beta, (zZ + zP) * m / (2 * std::cos(beta)), bd1, T, n);
        } else {
          s = tPgsDesign::CreateByKStar(zZ, zP, zH, p, beta, uni(1, 15), bd1, T, n);
        }
      } catch (const std::exception&) {
        continue;  // a stage the gear calculation refuses is fine; a NaN design is not
      }
      ++built;
      SCOPED_TRACE(std::to_string(zZ) + "/" + std::to_string(zP) + "/" + std::to_string(zH));
      const double values[] = {s.a, s.a_dZP, s.a_dPH, s.alpha_wtZP, s.alpha_wtPH, s.KStar, s.d_wZ, s.d_wPZ, s.d_wPH,
                               s.d_wH, s.d_NaZ, s.d_NaPZ, s.d_NaPH, s.d_NaH, s.d_NfZ, s.d_NfPZ, s.d_NfPH, s.d_NfH,
                               s.c_FZ, s.c_FPZ, s.c_FPH, s.c_FH, s.cStarZ, s.cStarPZ, s.cStarPH, s.cStarH,
                               s.g_alphaZP, s.g_alphaPH, s.eps_alphaZP, s.eps_alphaPH, s.eps_betaZP, s.eps_betaPH,
                               s.eps_gammaZP, s.eps_gammaPH, s.i_ZS, s.i_HS, s.i_0, s.T_Zmesh, s.T_P, s.T_H,
                               s.T_S, s.T_statZ, s.n_S, s.n_P, s.Y_XZ, s.Y_XP, s.Y_XH, s.Z_XZ, s.Z_XP, s.Z_XH,
                               s.Sun.x, s.Ring.x, s.Sun.d_a, s.Planet.d_a, s.Ring.d_a, s.Ring.d_f, s.Ring.s_rStar};
      for (double v : values) EXPECT_TRUE(std::isfinite(v));
      EXPECT_GT(s.a, 0);
      EXPECT_LT(s.Ring.z, 0);
      for (double d : {s.Ring.d, s.Ring.d_a, s.Ring.d_f, s.Ring.d_b, s.d_wH}) EXPECT_LT(d, 0);
      EXPECT_NEAR(s.a * std::cos(s.alpha_wtZP), s.a_dZP * std::cos(s.Sun.alpha_t), 1e-9 * s.a);
      EXPECT_NEAR(s.a * std::cos(s.alpha_wtPH), std::fabs(s.a_dPH) * std::cos(s.Ring.alpha_t), 1e-9 * s.a);
    }
  }
  EXPECT_GT(built, 150);
}

}  // namespace
