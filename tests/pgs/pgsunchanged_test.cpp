// The planetary stage changes only where the user changed it: leaving an edit without a change,
// the read-back before a calculation or a save and the planet dialog confirmed as it was leave
// the stage as it is, to the last bit; a typed torque or planet number carries the loads with it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsste.h"
#include "pgs/pgstestenv.h"

namespace {

// A helical stage sized by K* (12 degrees, sun 30 > planet 15 so that the planet sizes it), shown
// as its window shows it; its centre distance and factors are not round in any display format.
tPgsDesign Shown(double T_Z = 500) {
  tPgsDesign s = tPgsDesign::CreateByKStar(30, 15, -60, 3, Rad(12.0), 2.5, 0.6, T_Z, 1500);
  const std::string oldOel = STplusOelFile, oldWst = STplusWstFile;
  STplusOelFile = std::string(TEST_DATA_DIR) + "/STplus.oel";
  STplusWstFile = std::string(TEST_DATA_DIR) + "/STplus.wst";
  PgsInput::FillMaterialAndOilLists(s);
  STplusOelFile = oldOel;
  STplusWstFile = oldWst;
  PgsInput::SelectChoices(s);
  s.Y_XZ = 1.203;
  s.Z_XP = 1.097;
  s.Sun.R_zF = 0.39;
  s.FVA_389 = "ja";
  s.Ausdruck_Deckblatt = "nein";
  PgsInput::ShowData(s);
  return s;
}

void ExpectSameStage(const tPgsDesign& a, const tPgsDesign& b) {
  EXPECT_EQ(SteFileLines(a), SteFileLines(b));
  EXPECT_EQ(a.a, b.a);
  EXPECT_EQ(a.Sun.m_n, b.Sun.m_n);
  for (const tZahnrad* g : {&a.Sun, &a.Planet, &a.Ring}) {
    const tZahnrad& o = g == &a.Sun ? b.Sun : g == &a.Planet ? b.Planet : b.Ring;
    EXPECT_EQ(g->x, o.x);
    EXPECT_EQ(g->d_a, o.d_a);
    EXPECT_EQ(g->rho_fPStar, o.rho_fPStar);
    EXPECT_EQ(g->b, o.b);
  }
  EXPECT_EQ(a.K_gammaZP, b.K_gammaZP);
  EXPECT_EQ(a.EditTexts.Texts(), b.EditTexts.Texts());
}

}  // namespace

// Leaving any edit with an entry of its own without changing it changes nothing, in either mode
// of the module and helix-angle combo boxes (read-only K* and b/d, the helix angle in "Normalmodul"
// mode, the planet tooth number and the profile shifts included).
TEST(PgsUnchanged, LeavingAnEditWithoutAChangeChangesNothing) {
  tPgsTestData data;
  for (int mode : {0, 1, 2}) {
    tPgsDesign s = Shown();
    s.ComboIndex["ComboBox_mn"] = mode;
    s.ComboIndex["ComboBox_beta"] = mode % 2;
    for (const std::string& edit : PgsInput::EditingDoneEdits()) {
      SCOPED_TRACE(edit + " mode " + std::to_string(mode));
      const tPgsDesign before = s;
      const tEntryResult r = PgsInput::EditingDone(s, edit);
      EXPECT_TRUE(r.Trace.empty());
      ExpectSameStage(s, before);
    }
  }
}

// The same edit with a typed change does run its entry.
TEST(PgsUnchanged, ATypedChangeRunsTheEntry) {
  tPgsTestData data;
  tPgsDesign s = Shown();
  s.ComboIndex["ComboBox_mn"] = 1;  // "Achsabstand": the centre distance follows the module
  const double a = s.a;
  s.SetText("Edit_mn", "2.5");
  PgsInput::EditingDone(s, "Edit_mn");
  EXPECT_EQ(s.Sun.m_n, 2.5);
  EXPECT_NE(s.a, a);
  EXPECT_FALSE(s.EditTexts.Changed("Edit_mn"));
}

// The read-back before a calculation or a save takes only what the user changed: the centre
// distance, size factors, roughness, a yes-word and print switches keep the stage's own values.
TEST(PgsUnchanged, ReadBackTakesOnlyWhatTheUserChanged) {
  tPgsTestData data;
  tPgsDesign s = Shown();
  const tPgsDesign before = s;
  PgsInput::GetFormData(s);
  ExpectSameStage(s, before);
  EXPECT_EQ(s.Y_XZ, 1.203);
  EXPECT_EQ(s.Z_XP, 1.097);
  EXPECT_EQ(s.Sun.R_zF, 0.39);
  EXPECT_EQ(s.FVA_389, "ja");
  EXPECT_EQ(s.Ausdruck_Deckblatt, "nein");

  // What the user typed is read, and only that.
  s.SetText("Edit_Lh", "12345");
  s.SetText("Edit_RzFZ", "0.5");
  PgsInput::GetFormData(s);
  EXPECT_EQ(s.L_h, 12345);
  EXPECT_EQ(s.Sun.R_zF, 0.5);
  EXPECT_EQ(s.a, before.a);
  EXPECT_EQ(s.Y_XZ, 1.203);
  EXPECT_FALSE(s.EditTexts.Changed("Edit_Lh"));
}

// A display after an entry keeps what the user typed into an edit no entry reads yet, and a click
// on a box that shows a word of the stage sets that word at once.
TEST(PgsUnchanged, ShowingKeepsTypedTextsAndClicksSetTheirWords) {
  tPgsTestData data;
  tPgsDesign s = Shown();
  s.SetText("Edit_Lh", "12345");
  s.SetText("Edit_bsbZ", "7.5");
  s.ComboIndex["ComboBox_mn"] = 1;
  s.SetText("Edit_mn", "2.25");
  PgsInput::EditingDone(s, "Edit_mn");
  EXPECT_EQ(s.Text("Edit_Lh"), "12345");
  EXPECT_EQ(s.Text("Edit_bsbZ"), "7.5");
  PgsInput::GetFormData(s);
  EXPECT_EQ(s.L_h, 12345);
  EXPECT_DOUBLE_EQ(s.Sun.b_sbStar * s.Sun.b, 7.5);

  PgsInput::ClickBox(s, "CheckBox_FVA_389", false);
  EXPECT_EQ(s.FVA_389, "nein");
  PgsInput::ClickBox(s, "CheckBox_AusdruckDeckblatt", true);
  EXPECT_EQ(s.Ausdruck_Deckblatt, "ja");
  PgsInput::ShowData(s);
  EXPECT_FALSE(PgsInput::Checked(s, "CheckBox_FVA_389"));
  EXPECT_TRUE(PgsInput::Checked(s, "CheckBox_AusdruckDeckblatt"));
}

// A material and a lubricant chosen are the stage's at once, and showing the stage keeps them.
TEST(PgsUnchanged, ChoicesAreTakenAtOnce) {
  tPgsTestData data;
  tPgsDesign s = Shown();
  ASSERT_TRUE(s.WstItems && s.WstItems->size() > 2);
  ASSERT_TRUE(s.OelItems && s.OelItems->size() > 1);
  const int oil = static_cast<int>(s.OelItems->size()) - 1;
  PgsInput::PickChoice(s, "ComboBox_WstP", 2);
  PgsInput::PickChoice(s, "ComboBox_Oel", oil);
  s.ComboIndex["ComboBox_mn"] = 1;
  s.SetText("Edit_mn", "2.25");
  PgsInput::EditingDone(s, "Edit_mn");
  EXPECT_EQ(s.WstPIndex, 2);
  EXPECT_EQ(s.OelIndex, oil);
  EXPECT_EQ(s.Planet.Werkstoff, (*s.WstItems)[2]);
  EXPECT_EQ(s.Schmierstoff, (*s.OelItems)[oil]);
}

// A new sun torque carries the torques per mesh, of the planet, the ring gear and the carrier with
// it, and K* sizing afterwards uses the new planet torque: the module is that of a stage built at
// the new torque.
TEST(PgsUnchanged, TheLoadsFollowATypedTorque) {
  tPgsTestData data;
  tPgsDesign s = Shown(500);
  const tPgsDesign at800 = Shown(800);
  s.SetText("Edit_TZ", "800");
  PgsInput::EditingDone(s, "Edit_TZ");
  EXPECT_DOUBLE_EQ(s.T_Zmesh, at800.T_Zmesh);
  EXPECT_DOUBLE_EQ(s.T_P, at800.T_P);
  EXPECT_DOUBLE_EQ(s.T_H, at800.T_H);
  EXPECT_DOUBLE_EQ(s.T_S, at800.T_S);
  // T_H = -z_H T_Z / z_Z, T_S = (1 - z_H / z_Z) T_Z.
  EXPECT_DOUBLE_EQ(s.T_H, 1600);
  EXPECT_DOUBLE_EQ(s.T_S, 2400);
  EXPECT_EQ(s.Text("Edit_TH"), FloatToStrW(1600, 8, 4));
  EXPECT_EQ(s.Text("Edit_TS"), FloatToStrW(2400, 8, 4));
  // K* typed as it is: the stage is sized anew from the new planet torque.
  s.SetText("Edit_KStar", "2.5");
  PgsInput::EditingDone(s, "Edit_KStar");
  EXPECT_NEAR(s.Sun.m_n, at800.Sun.m_n, 1e-9 * at800.Sun.m_n);
}

// The planet dialog confirmed with the stage's own planet number and factors changes nothing; a
// new number carries the loads with it.
TEST(PgsUnchanged, PlanetDialogWithoutAChangeChangesNothing) {
  tPgsTestData data;
  tPgsDesign s = Shown();
  s.K_gammaZP = s.K_gammaPH = 1.0;
  PgsInput::ShowData(s);
  const tPgsDesign before = s;
  PgsInput::SetNumberOfPlanets(s, s.p, s.Text("Edit_KgammaZP"), s.Text("Edit_kgammaPH"));
  ExpectSameStage(s, before);
  EXPECT_EQ(s.K_gammaZP, 1.0);

  PgsInput::SetNumberOfPlanets(s, 5, "1.10", "1.10");
  EXPECT_EQ(s.p, 5);
  EXPECT_DOUBLE_EQ(s.T_Zmesh, 100);
  EXPECT_DOUBLE_EQ(s.T_P, 15 * 100.0 / 30);
  EXPECT_DOUBLE_EQ(s.T_H, 1000);  // the ring gear carries the whole sun torque times 60 / 30
  EXPECT_EQ(s.K_gammaZP, 1.1);
}

// A solid sun and planet stay solid when the module grows: no bore diameter below 0.
TEST(PgsUnchanged, BoreDiametersNeverTurnNegative) {
  tPgsTestData data;
  tPgsDesign s = tPgsDesign::CreateByCentreDistance(36, 18, -72, 3, 0.0, 47.2, 0.5, 500, 1500);
  PgsInput::ShowData(s);
  ASSERT_EQ(s.Sun.d_BiKa, 0);
  s.ComboIndex["ComboBox_mn"] = 1;
  s.SetText("Edit_mn", FloatToStrW(s.Sun.m_n * 1.03, 9, 6));
  PgsInput::EditingDone(s, "Edit_mn");
  for (const tZahnrad* g : {&s.Sun, &s.Planet}) {
    EXPECT_EQ(g->d_BiKa, 0);
    EXPECT_GE(2 * g->s_rStar * g->m_n, g->d_f);  // the rim factor still says: solid
  }
  EXPECT_EQ(s.Text("Edit_d_BiKaZ").find('-'), std::string::npos);
}
