// Construction of planetary stages: the finder's three constructions, the defaults, and the
// refusal of meaningless arguments. Expected values from tests/pgs/reference_values.py.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgstestenv.h"

namespace {

const double kBeta20 = Rad(20);

TEST(PgsConstruction, KStarDesignOfEqualSunAndPlanet) {
  tPgsTestData env;
  const tPgsDesign s = tPgsDesign::CreateByKStar(24, 24, -72, 3, kBeta20, 7.2, 1, 500, 3000);
  EXPECT_NEAR(s.Sun.m_n, 1.771332, 1e-6);
  EXPECT_EQ(s.Planet.m_n, s.Sun.m_n);
  EXPECT_EQ(s.Ring.m_n, s.Sun.m_n);
  EXPECT_NEAR(s.a, 45.240294, 1e-6);
  EXPECT_NEAR(s.Sun.b, 45.4403, 1e-4);
  EXPECT_NEAR(s.Planet.b, 45.4403, 1e-4);
  EXPECT_NEAR(s.Ring.b, 45.8403, 1e-4);
  EXPECT_NEAR(s.T_H, 1500, 1e-9);
  EXPECT_NEAR(s.T_S, 2000, 1e-9);
  EXPECT_NEAR(s.T_statZ, 800, 1e-9);
  EXPECT_NEAR(s.T_Zmesh, 500.0 / 3, 1e-9);
  EXPECT_NEAR(s.n_S, 750, 1e-9);
  EXPECT_NEAR(s.n_P, -2250, 1e-9);
  EXPECT_EQ(s.n_H, 0);
  EXPECT_EQ(s.T_statS, 0);
  EXPECT_EQ(s.L_h, 20000);
  EXPECT_DOUBLE_EQ(s.Sun.beta, kBeta20);
  EXPECT_DOUBLE_EQ(s.Planet.beta, -kBeta20);
  EXPECT_DOUBLE_EQ(s.Ring.beta, -kBeta20);
  EXPECT_EQ(s.Sun.DIN_Q, 7);
  EXPECT_EQ(s.Planet.DIN_Q, 7);
  EXPECT_EQ(s.Ring.DIN_Q, 9);
  EXPECT_EQ(s.Ring.ISO_Q, 9);
  EXPECT_DOUBLE_EQ(s.KStar, 7.2);
  // Only the contact ratios are computed: the active diameters stay unset.
  EXPECT_EQ(s.d_NaZ, 0);
  EXPECT_EQ(s.d_NfH, 0);
  // Contact ratios from the tip form circles, overlap ratios of the planet (a tie in ZP, the
  // narrower gear in PH).
  EXPECT_NEAR(s.eps_alphaZP, 1.404510, 1e-6);
  EXPECT_NEAR(s.eps_alphaPH, 1.626033, 1e-6);
  EXPECT_NEAR(s.eps_betaZP, 2.780528, 1e-6);
  EXPECT_NEAR(s.eps_betaPH, 2.780528, 1e-6);
  EXPECT_DOUBLE_EQ(s.eps_gammaPH, s.eps_alphaPH + s.eps_betaPH);
  EXPECT_NEAR(s.i_ZS, 4, 1e-12);
  EXPECT_NEAR(s.i_0, -3, 1e-12);
  EXPECT_NEAR(s.i_HS, 1 + 24.0 / 72, 1e-12);
  // Ring gear: negative tooth number and diameters, rim 5 modules thick.
  EXPECT_EQ(s.Ring.z, -72);
  EXPECT_LT(s.Ring.d, 0);
  EXPECT_LT(s.Ring.d_a, 0);
  EXPECT_LT(s.Ring.d_f, 0);
  EXPECT_LT(s.Ring.d_b, 0);
  EXPECT_NEAR(s.Ring.s_rStar, 5, 1e-12);
}

struct tCentreCase {
  int zZ, zP, zH;
  double a;
  double m_n, b, x_Z, x_H, KStar;
};

class PgsCentreDistance : public ::testing::TestWithParam<tCentreCase> {};

TEST_P(PgsCentreDistance, ModuleWidthsShiftsAndKStarBack) {
  tPgsTestData env;
  const tCentreCase& c = GetParam();
  for (bool refProfile : {false, true}) {
    SCOPED_TRACE(refProfile ? "with basic rack" : "by centre distance");
    const tPgsDesign s =
        refProfile ? tPgsDesign::CreateWithRefProfile(c.zZ, c.zP, c.zH, 3, 1.0, 1.4, 0.38, kBeta20, c.a, 1, 500, 3000)
                   : tPgsDesign::CreateByCentreDistance(c.zZ, c.zP, c.zH, 3, kBeta20, c.a, 1, 500, 3000);
    EXPECT_NEAR(s.Sun.m_n, c.m_n, 1e-6);
    EXPECT_DOUBLE_EQ(s.a, c.a);
    EXPECT_NEAR(s.Sun.b, c.b, 1e-4);
    EXPECT_EQ(s.Planet.b, s.Sun.b);
    EXPECT_EQ(s.Ring.b, s.Sun.b);
    EXPECT_EQ(s.Planet.x, 0);
    EXPECT_NEAR(s.Sun.x, c.x_Z, 1e-6);
    EXPECT_NEAR(s.Ring.x, c.x_H, 1e-6);
    EXPECT_NEAR(s.KStar, c.KStar, 1e-6);
    EXPECT_TRUE(s.Checks.xPfix);
    EXPECT_DOUBLE_EQ(s.Planet.beta, -kBeta20);
    EXPECT_DOUBLE_EQ(s.Ring.beta, -kBeta20);
    EXPECT_GT(s.d_NaZ, 0);
    EXPECT_LT(s.d_NaH, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PgsCentreDistance,
                         ::testing::Values(tCentreCase{24, 24, -72, 65, 2.545001, 65.2, 0, 0, 2.427553},
                                           tCentreCase{23, 48, -118, 60, 1.599557, 39.3509, -0.261448, -0.270264,
                                                       8.216189}));

// K* of a stage sized by its centre distance: the load intensity of the smaller of sun and
// planet, 2000 T / (d^2 (b - 0.2)) (u + 1) / u, on the planet's face width less the 0.2 mm a new
// stage adds. Spur, a 75, 3 planets, T_Z 750 N m (250 N m per mesh), b/d 0.8:
// - 21 / 39 / -99: m_n = 2 * 75 / 60 = 2.5, the sun is smaller, d_Z 52.5 mm, b = 52.5 * 0.8 + 0.2
//   = 42.2 mm, u = 39/21: 2000 * 250 / (52.5^2 * 42) * 60/39 = 6.644904604.
// - 39 / 21 / -81: the planet is smaller, d_P 52.5 mm, T_P = 21/39 * 250 = 134.615385 N m,
//   u = 39/21: 2000 * 134.615385 / (52.5^2 * 42) * 60/39 = 3.578025556.
TEST(PgsConstruction, KStarOfAStageSizedByItsCentreDistance) {
  tPgsTestData env;
  const tPgsDesign sun = tPgsDesign::CreateByCentreDistance(21, 39, -99, 3, 0, 75, 0.8, 750, 1000);
  EXPECT_NEAR(sun.Planet.b, 42.2, 1e-12);
  EXPECT_NEAR(sun.KStar, 6.644904604, 1e-9);
  EXPECT_EQ(sun.KStarFromFaceWidth(), sun.KStar);
  const tPgsDesign planet = tPgsDesign::CreateByCentreDistance(39, 21, -81, 3, 0, 75, 0.8, 750, 1000);
  EXPECT_NEAR(planet.KStar, 3.578025556, 1e-9);
  // Sized by that K* at b/d 0.8, a stage gets the same module and face width back.
  const tPgsDesign k = tPgsDesign::CreateByKStar(21, 39, -99, 3, 0, sun.KStar, 0.8, 750, 1000);
  EXPECT_NEAR(k.Sun.m_n, 2.5, 1e-12);
  EXPECT_NEAR(k.Planet.b, 42.2, 1e-12);
}

TEST(PgsConstruction, DefaultsOfAFinderDesign) {
  tPgsTestData env;
  const tPgsDesign s = tPgsDesign::CreateByCentreDistance(24, 24, -72, 4, kBeta20, 65, 1, 500, 3000);
  EXPECT_EQ(s.Schmierstoff, "Castrol-BOT-352-B1");
  EXPECT_EQ(s.Rad_1_treibt, "Sonne");
  EXPECT_EQ(s.Sun.Werkstoff, "20MnCr5-MQb");
  EXPECT_EQ(s.Planet.Werkstoff, "20MnCr5-MQb");
  EXPECT_EQ(s.Ring.Werkstoff, "31CrMoV9-MQ");
  EXPECT_EQ(s.Sun.Waermebehandlung, "EINSATZGEHAERTET");
  EXPECT_EQ(s.Ring.Waermebehandlung, "NITRIERT");
  EXPECT_EQ(s.Benutzertext1, "File created by Kvt");
  EXPECT_EQ(s.Rechen_Nr2, "a calculation number");
  EXPECT_EQ(s.Kundenzeichnungs_Nr1, "a customer drawing number");
  EXPECT_EQ(s.Flanken_geschnittenZP, "nein");
  EXPECT_EQ(s.Breiten_korrigiertPH, "ja");
  EXPECT_TRUE(s.Checks.BreitenKorrigiertZP);
  EXPECT_EQ(s.EinlaufPH, "ja");
  EXPECT_EQ(s.ISO_TR_13989ZP, "nein");
  EXPECT_EQ(s.VDI_2737, "ja");
  EXPECT_DOUBLE_EQ(s.K_gammaZP, 1.1);
  EXPECT_DOUBLE_EQ(s.K_gammaPH, 1.1);
  EXPECT_DOUBLE_EQ(s.K_vPH, 1.1);
  EXPECT_DOUBLE_EQ(s.K_FalphaPH, 1.15);
  EXPECT_EQ(s.Text("Edit_KvZP"), "1.05");
  EXPECT_EQ(s.Text("Edit_KHbetaPH"), "1.15");
  EXPECT_EQ(s.Text("Edit_xP"), "  0.000000");
  EXPECT_DOUBLE_EQ(s.Y_AP, 0.7);
  EXPECT_DOUBLE_EQ(s.Sun.R_aH, 0.3859);
  EXPECT_DOUBLE_EQ(s.Ring.R_zF, 20);
  EXPECT_EQ(s.Ring.Abmass_Tol_Reihe, "cd25");
  EXPECT_DOUBLE_EQ(s.Sun.b_K, 0.3);
  EXPECT_DOUBLE_EQ(s.Planet.b_K, 0.1);
  EXPECT_DOUBLE_EQ(s.Ring.cStar, 0.2);
  EXPECT_TRUE(env.io.shown.empty());
}

TEST(PgsConstruction, PlainStageIsEmpty) {
  const tPgsDesign s;
  EXPECT_EQ(s.Sun.z, 0);
  EXPECT_EQ(s.Ring.z, 0);
  EXPECT_EQ(s.p, 0);
  EXPECT_TRUE(s.LoadSpectrum.empty());
  EXPECT_TRUE(s.Schmierstoff.empty());
}

TEST(PgsConstruction, MissingDefaultMaterialIsQuiet) {
  tPgsTestData env;
  WstList.clear();
  tPgsDesign s;
  s.Sun.Waermebehandlung = "before";
  s.SetDefaultMaterials();
  EXPECT_EQ(s.Sun.Werkstoff, "20MnCr5-MQb");
  EXPECT_EQ(s.Sun.Waermebehandlung, "before");
  EXPECT_TRUE(env.io.shown.empty());
}

// The gears' own material is missing: the message goes through the user interface, and a
// search that builds many stages through the once-only interface shows it once.
TEST(PgsConstruction, MaterialNotFoundIsShownOnceDuringASearch) {
  tPgsTestData env;
  WstList.clear();
  tScriptedUserIO io;
  tOnceMessagesUserIO once(io);
  tUserIOScope scope(once);
  for (int zZ : {20, 21, 22}) (void)tPgsDesign::CreateByCentreDistance(zZ, 24, -70, 3, kBeta20, 50, 1, 500, 3000);
  (void)tPgsDesign::CreateByKStar(24, 24, -72, 3, kBeta20, 7.2, 1, 500, 3000);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  EXPECT_TRUE(env.io.shown.empty());
}

struct tBadCase {
  const char* what;
  std::function<tPgsDesign()> make;
  const char* message;  // part of the message that names the value
};

TEST(PgsConstruction, MeaninglessArgumentsAreRefused) {
  tPgsTestData env;
  const double b = kBeta20;
  const tBadCase cases[] = {
      {"no planet", [&] { return tPgsDesign::CreateByCentreDistance(24, 24, -72, 0, b, 65, 1, 500, 3000); }, "p = 0"},
      {"sun 0", [&] { return tPgsDesign::CreateByKStar(0, 24, -72, 3, b, 7.2, 1, 500, 3000); }, "z_Z = 0"},
      {"planet negative", [&] { return tPgsDesign::CreateByCentreDistance(24, -2, -72, 3, b, 65, 1, 500, 3000); },
       "z_P = -2"},
      {"ring positive", [&] { return tPgsDesign::CreateByCentreDistance(24, 24, 72, 3, b, 65, 1, 500, 3000); },
       "z_H = 72"},
      {"ring not larger", [&] { return tPgsDesign::CreateByKStar(24, 24, -24, 3, b, 7.2, 1, 500, 3000); },
       "z_H = -24"},
      {"b/d 0", [&] { return tPgsDesign::CreateByKStar(24, 24, -72, 3, b, 7.2, 0, 500, 3000); }, "b/d = 0.000000"},
      {"a 0", [&] { return tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, b, 0, 1, 500, 3000); },
       "a = 0.000000"},
      {"a negative", [&] { return tPgsDesign::CreateWithRefProfile(24, 24, -72, 3, 1, 1.4, .38, b, -5, 1, 500, 3000); },
       "a = -5.000000"},
      {"K* 0", [&] { return tPgsDesign::CreateByKStar(24, 24, -72, 3, b, 0, 1, 500, 3000); }, "K* = 0.000000"},
      {"torque 0", [&] { return tPgsDesign::CreateByKStar(24, 24, -72, 3, b, 7.2, 1, 0, 3000); },
       "T_Z = 0.000000"},
      {"helix 90", [&] { return tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, kPi / 2, 65, 1, 500, 3000); },
       "beta = 90.000000"},
      {"helix -90", [&] { return tPgsDesign::CreateByKStar(24, 24, -72, 3, -kPi / 2, 7.2, 1, 500, 3000); },
       "beta = -90.000000"},
      {"helix nan", [&] { return tPgsDesign::CreateByKStar(24, 24, -72, 3, std::nan(""), 7.2, 1, 500, 3000); },
       "beta"},
      {"a unreachable", [&] { return tPgsDesign::CreateByCentreDistance(10, 40, -52, 3, b, 65, 1, 500, 3000); },
       "cannot be reached"},
  };
  for (const tBadCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      (void)c.make();
      ADD_FAILURE() << "no error";
    } catch (const EPgsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
