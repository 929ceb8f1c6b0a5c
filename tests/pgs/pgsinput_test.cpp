// The planetary window's core without a window: the tip and root diameter dialog's computations,
// K* sizing through its entry and the read-back of edit texts. Reference numbers are worked out
// independently from the formulas (spur stage 24 / 24 / -72, m_n 2, a 48, alpha_n 20 degrees).
#include "pgs/pgsinput.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgstestenv.h"

namespace {

tPgsDesign Stage() { return tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 48.0, 0.5, 300, 1000); }

}  // namespace

TEST(PgsInputCore, OkOfTheTipRootDialogFitsTheBasicRackToTheNewDiameters) {
  tPgsTestData data;
  tPgsDesign s = Stage();
  PgsApplyDiameters(s.Sun, s.Planet, s.Ring, {51.6, 42.0, s.Planet.d_a, s.Planet.d_f, s.Ring.d_a, s.Ring.d_f});
  EXPECT_DOUBLE_EQ(s.Sun.d_a, 51.6);
  EXPECT_DOUBLE_EQ(s.Sun.d_f, 42.0);
  EXPECT_NEAR(s.Sun.h_aPStar, 0.9, 1e-12);
  EXPECT_NEAR(s.Sun.h_fPStar, 1.5, 1e-12);
  // The largest fillet that fits the basic rack's tooth space: W = pi m / 4 - h_fP* m tan 20 deg
  // = 0.478886 mm, rho_fP* = W cos 20 deg / (1 - sin 20 deg) / m = 0.341960 (python3).
  EXPECT_NEAR(s.Sun.rho_fPStar, 0.3419597746838773, 1e-9);
  EXPECT_NEAR(s.Sun.s_an, 1.645087506416072, 1e-9);
  // The ring gear's rim thickness factor follows its root when it has a rim diameter.
  EXPECT_NEAR(s.Ring.s_rStar, (s.Ring.d_BiKa + s.Ring.d_f) / 4, 1e-12);
}

TEST(PgsInputCore, OkRefusesDiametersWithoutAToothAndLeavesTheGears) {
  tPgsTestData data;
  // Base circle of sun and planet: 48 cos 20 deg = 45.105 mm. Each refusal ends by saying that
  // nothing was changed, as every refusal does.
  const struct {
    std::array<double, 6> d;
    const char* says;
  } bad[] = {{{0, 42.4, 52, 42.4, -140, -149.6}, "The sun's tip diameter 0.000000 mm and root diameter 42.400000 mm "
                                                  "give no tooth: nothing was changed."},
             {{52, 53, 52, 42.4, -140, -149.6}, "The sun's tip diameter 52.000000 mm and root diameter 53.000000 mm "
                                                 "give no tooth: nothing was changed."},
             {{52, 42.4, 44, 42.4, -140, -149.6}, "The planet's tip diameter 44.000000 mm and root diameter 42.400000 "
                                                   "mm give no tooth (tip inside the base circle): nothing was changed."},
             {{52, 42.4, 52, 42.4, -140, -130}, "The ring gear's tip diameter -140.000000 mm and root diameter "
                                                 "-130.000000 mm give no tooth: nothing was changed."}};
  for (const auto& [d, says] : bad) {
    SCOPED_TRACE(says);
    tPgsDesign s = Stage();
    const tPgsDesign before = s;
    try {
      PgsApplyDiameters(s.Sun, s.Planet, s.Ring, d);
      ADD_FAILURE() << "taken";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), says);
    }
    EXPECT_EQ(s.Sun.d_a, before.Sun.d_a);
    EXPECT_EQ(s.Planet.h_aPStar, before.Planet.h_aPStar);
    EXPECT_EQ(s.Ring.d_f, before.Ring.d_f);
  }
}

TEST(PgsInputCore, TipValuesOfTheDialog) {
  tPgsTestData data;
  tPgsDesign s = Stage();
  const tPgsTipValues v = PgsTipValues(s.Sun, s.Planet, s.Ring, 48, {52, 42.4, 52, 42.4, -140, -149.6});
  // c = a - (d_a + d_f partner) / 2, for the ring gear -a - (...).
  EXPECT_NEAR(v.c[0], 48 - (52 + 42.4) / 2, 1e-12);
  EXPECT_NEAR(v.c[2], -48 - (52 - 149.6) / 2, 1e-12);
  EXPECT_NEAR(v.c[3], -48 - (-140 + 42.4) / 2, 1e-12);
  EXPECT_NEAR(v.cStar[3], v.c[3] / 2, 1e-12);
  // Sun tip thickness at d_a 52: cos(beta) d_a (inv alpha_t + s_t / d - inv alpha_a).
  const double a20 = 20 * kPi / 180, aa = std::acos(48 * std::cos(a20) / 52);
  EXPECT_NEAR(v.s_an[0], 52 * (Inv(a20) + kPi / 48 - Inv(aa)), 1e-9);
  // A ring tip inside its base circle is taken at the base circle for the thickness.
  const tPgsTipValues w = PgsTipValues(s.Sun, s.Planet, s.Ring, 48, {52, 42.4, 52, 42.4, -120, -149.6});
  EXPECT_TRUE(std::isfinite(w.s_an[2]));
  const tPgsTipValues z = PgsTipValues(s.Sun, s.Planet, s.Ring, 48, {0, 42.4, 52, 42.4, -140, -149.6});
  EXPECT_FALSE(std::isfinite(z.s_an[0]));
}

TEST(PgsInputCore, KStarEntrySizesModuleAndFaceWidth) {
  tPgsTestData data;
  tPgsDesign s = Stage();
  s.SetText("Edit_KStar", "2");
  PgsInput::Edit_KStarEditingDone(s);
  // u = 1: d_Z = cbrt(2000 T_Zmesh / K* / bd1 * 2) with T_Zmesh 100, b/d 0.5.
  EXPECT_NEAR(s.Sun.m_n, 3.070026248866988, 1e-9);
  EXPECT_NEAR(s.Planet.b, 36.840314986403854, 1e-9);
  EXPECT_NEAR(s.a, 73.68062997280771, 1e-9);
  EXPECT_EQ(s.Text("Edit_KStar"), "2.0000");
  // The gears follow the new module with their basic rack (1 / 1.4, no profile shift).
  EXPECT_NEAR(s.Sun.d_a, 73.68062997280771 + 2 * 3.070026248866988, 1e-9);
  EXPECT_NEAR(s.Ring.d_f, -3 * 73.68062997280771 - 2.8 * 3.070026248866988, 1e-9);
  // Without a torque there is nothing to size from: refused, the stage stays.
  tPgsDesign t = Stage();
  t.T_Zmesh = 0;
  t.T_P = 0;
  t.SetText("Edit_KStar", "2");
  EXPECT_THROW(PgsInput::Edit_KStarEditingDone(t), std::exception);
  EXPECT_DOUBLE_EQ(t.Sun.m_n, 2);
}

TEST(PgsInputCore, ShowDataThenGetFormDataKeepsTheStage) {
  tPgsTestData data;
  tPgsDesign s = Stage();
  PgsInput::FillMaterialAndOilLists(s);
  PgsInput::ShowData(s);
  tPgsDesign r = s;
  PgsInput::GetFormData(r);
  // Values shown with enough decimals come back as they were.
  EXPECT_DOUBLE_EQ(r.Sun.m_n, 2);
  EXPECT_EQ(r.Planet.z, 24);
  EXPECT_EQ(r.Ring.z, -72);
  EXPECT_DOUBLE_EQ(r.a, 48);
  EXPECT_EQ(r.p, 3);
  EXPECT_DOUBLE_EQ(r.L_h, 20000);
  EXPECT_EQ(r.Ring.DIN_Q, 9);
  EXPECT_EQ(r.Breiten_korrigiertZP, "ja");
  EXPECT_EQ(r.Rad_1_treibt, "Sonne");
  EXPECT_EQ(r.Ring.Werkstoff, "31CrMoV9-MQ");
  EXPECT_EQ(r.Ausdruck_Deckblatt, "ja");
}

TEST(PgsInputCore, ReadBackAWebWidthNeedsAFaceWidth) {
  tPgsTestData data;
  tPgsDesign s = Stage();
  PgsInput::ShowData(s);
  s.Sun.b = 0;
  s.SetText("Edit_bsbZ", "5");  // a typed web width is read over the face width
  EXPECT_THROW(PgsInput::GetFormDataOther(s), EPgsError);
}
