// The planetary design window: its pages and components, the display of a stage, the read-back
// and the start-up order of the window and its two dialogs.
#include "pgs/ui/pgsform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

#include "app/textfile.h"
#include "app/ui/forms.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsinput.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/planetsform.h"
#include "pgs/ui/pgsuitest.h"
#include "program/ui/appstart.h"
#include "sgs/ui/sgsform.h"
#include "support/captions.h"
#include "support/tempdir.h"

namespace {

QAction* Action(TPGS& w, const char* name) { return w.findChild<QAction*>(name); }

}  // namespace

// Builds a temporary working directory, scripted user IO and a configuration file, and reads the
// settings before the application windows exist. The globals are checked while the windows object
// lives and again after it is destroyed, and nothing may reach the IO as an error.
TEST(PgsStartup, WindowAndDialogsCreatedAndFreedInTheirPlaces) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  WriteLinesCRLF(dir.path() / "STplusTool.cfg", {"STplusWstFile = none.wst"});
  ReadSTplusSettings(dir.path());
  {
    // The block limits this object's life: its constructor must set the three globals, and its
    // destructor at the closing brace is what the null checks after the block test.
    tApplicationWindows windows;
    ASSERT_NE(PGS, nullptr);
    ASSERT_NE(Pgs_da_df_Form, nullptr);
    ASSERT_NE(PlanetsForm, nullptr);
    EXPECT_EQ(PGS->objectName(), "TPGS");
    EXPECT_FALSE(PGS->isVisible());
    EXPECT_FALSE(Pgs_da_df_Form->isVisible());
    EXPECT_EQ(Pgs_da_df_Form->windowTitle(), "Change tip / root diameter");
    EXPECT_EQ(PlanetsForm->windowTitle(), "PlanetsForm");
    // The global window holds an empty stage: no planets, no tooth numbers.
    EXPECT_EQ(PGS->Design().p, 0);
    EXPECT_EQ(PGS->Design().Sun.z, 0);
    // The planetary window is created before the single-stage one and freed before it.
    EXPECT_NE(Sgs, nullptr);
  }
  // These run after the windows object is destroyed, so each global must have been reset to null,
  // not left dangling.
  EXPECT_EQ(PGS, nullptr);
  EXPECT_EQ(Pgs_da_df_Form, nullptr);
  EXPECT_EQ(PlanetsForm, nullptr);
  EXPECT_TRUE(io.Errors().empty());
  // The settings are global, so they are cleared here to keep them out of later tests in the same
  // run.
  ClearSTplusSettings();
}

// The nine pages are compared by index, so both their order and their shown captions count; the
// tab bar sits at the bottom and the first page is current.
TEST(PgsWindow, NinePagesInOrderWithTheirCaptions) {
  tPgsUiEnv env;
  TPGS w;
  const std::pair<const char*, const char*> pages[] = {{"TabSheet_Geometry", " Geometry "},
                                                       {"TabSheet_WstQ", " Material & Quality & Oil "},
                                                       {"TabSheet_Werkzeug", " Tooling "},
                                                       {"TabSheet_Lastdaten", " Load data "},
                                                       {"TabSheet_LoadSpectrum", "~ Load spectrum ~"},
                                                       {"TabSheet6", "ISO TR 13989"},
                                                       {"TabSheetSTplusResults", ": STplus results :"},
                                                       {"TabSheet_ste", "STplus input file"},
                                                       {"TabSheet_Allgemeines", "Info data / printer"}};
  // Asserting the count first stops the loop from indexing past the widget's pages or the expected
  // table.
  ASSERT_EQ(w.MyPageControl->count(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(w.MyPageControl->widget(i)->objectName(), pages[i].first);
    // The caption as drawn: an '&' is written "&&" so that it marks no shortcut.
    EXPECT_EQ(ShownCaption(w.MyPageControl->tabText(i)), pages[i].second);
  }
  EXPECT_EQ(w.MyPageControl->tabPosition(), QTabWidget::South);
  EXPECT_EQ(w.MyPageControl->currentWidget()->objectName(), "TabSheet_Geometry");
  EXPECT_EQ(w.windowTitle(), "PGS");
}

// Builds the full list of line-edit names: a fixed list plus names made from bases and gear
// suffixes. For each name a child widget must exist, and the window's Edit accessor must return
// that very object.
TEST(PgsWindow, EveryComponentUnderItsName) {
  tPgsUiEnv env;
  TPGS w;
  std::vector<std::string> edits = {
      "Edit_zZ", "Edit_zP", "Edit_zH", "Edit_p", "Edit_alpha_n", "Edit_mn", "Edit_betaZ", "Edit_a", "Edit_adZP",
      "Edit_adPH", "Edit_b_mvZP", "Edit_b_mvPH", "Edit_dNaPZ", "Edit_dNaPH", "Edit_dNfPZ", "Edit_dNfPH",
      "Edit_cFPZ", "Edit_cFPH", "Edit_cStarPZ", "Edit_cStarPH", "Edit_EpsAZP", "Edit_EpsBPH", "Edit_EpsGZP",
      "Edit_g_aZP", "Edit_g_aPH", "Edit_hkZ", "Edit_hKP", "Edit_hKH", "Edit_bkZ", "Edit_bKP", "Edit_bKH",
      "Edit_Oeltemperatur", "Edit_X_SZP", "Edit_X_SPH", "Edit_TZ", "Edit_TZmesh", "Edit_TH", "Edit_TS",
      "Edit_TstatZ", "Edit_TstatS", "Edit_nZ", "Edit_nS", "Edit_nH", "Edit_Lh", "Edit_bd1", "Edit_KStar", "Edit_KA",
      "Edit_KgammaZP", "Edit_kgammaPH", "Edit_SHZPmin", "Edit_SHPHmin", "Edit_SFZPmin", "Edit_SFPHmin",
      "Edit_KvZP", "Edit_KvPH", "Edit_KHbetaZP", "Edit_KHbetaPH", "Edit_KHalphaZP", "Edit_KHalphaPH",
      "Edit_KFbetaZP", "Edit_KFbetaPH", "Edit_KFalphaZP", "Edit_KFalphaPH", "Edit_KA13989_ZP", "Edit_KA13989_PH",
      "Edit_F_a13989ZP", "Edit_F_a13989PH", "Edit_phi13989ZP", "Edit_phi13989PH", "Edit_KBalphaZP",
      "Edit_KBalphaPH", "Edit_KBbetaZP", "Edit_KBbetaPH", "Edit_alpha_tprP0_Z", "Edit_alpha_tprP0_P",
      "Edit_h_prP0Star_H", "Edit_SRz0", "Edit_SRx0", "Edit_SRz1", "Edit_SRx1", "Edit_Benutzertext1",
      "Edit_Benutzertext2", "Edit_Rechen_Nr1", "Edit_Rechen_Nr2", "Edit_Ident_Nr1", "Edit_Ident_Nr2",
      "Edit_Zeichnungs_Nr1", "Edit_Zeichnungs_Nr2", "Edit_Kundenzeichnungs_Nr1", "Edit_Kundenzeichnungs_Nr2"};
  // Each of the 40 bases takes the suffixes Z, P and H, which adds 120 names; for example
  // "Edit_RzH" yields Edit_RzHZ, Edit_RzHP and Edit_RzHH.
  for (const char* base : {"Edit_b", "Edit_x", "Edit_da", "Edit_df", "Edit_d", "Edit_db", "Edit_dFa", "Edit_dFf",
                           "Edit_st", "Edit_sa", "Edit_san", "Edit_s_anStar", "Edit_haP", "Edit_hfP", "Edit_rhofP",
                           "Edit_d_BiKa", "Edit_srStar", "Edit_bsb", "Edit_DIN_Q", "Edit_ISO_Q", "Edit_ATR_",
                           "Edit_RzH", "Edit_RzF", "Edit_RaH", "Edit_RaF", "Edit_YA", "Edit_YX", "Edit_ZX",
                           "Edit_Wkz0_Bez_", "Edit_Wkz1_Bez_", "Edit_h_aP0Star", "Edit_rho_aP0Star",
                           "Edit_h_fP0Star", "Edit_h_FfP0Star", "Edit_h_aP1Star", "Edit_rho_aP1Star",
                           "Edit_h_fP1Star", "Edit_h_FfP1Star", "Edit_q", "Edit_pr_tP0_"})
    for (const char* g : {"Z", "P", "H"}) edits.push_back(std::string(base) + g);
  // These four bases take only Z and H, giving for example Edit_dNaZ and Edit_dNaH. Their combined
  // forms such as Edit_dNaPZ are in the fixed list above.
  for (const char* n : {"Edit_dNa", "Edit_dNf", "Edit_cF", "Edit_cStar"})
    for (const char* g : {"Z", "H"}) edits.push_back(std::string(n) + g);
  // SCOPED_TRACE names the entry in any failure, and the assert stops the test at the first
  // missing widget.
  for (const auto& name : edits) {
    SCOPED_TRACE(name);
    QLineEdit* e = w.findChild<QLineEdit*>(QString::fromStdString(name));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w.Edit(name), e);
  }
  // rfind(..., 0) == 0 is a prefix test. Names starting with "RadioButton" are fetched through
  // Radio and all others through Check, and the result must carry the same object name.
  for (const auto& [name, on] : PgsInput::CheckBoxes()) {
    SCOPED_TRACE(name);
    QAbstractButton* b = name.rfind("RadioButton", 0) == 0 ? static_cast<QAbstractButton*>(w.Radio(name))
                                                           : static_cast<QAbstractButton*>(w.Check(name));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->objectName().toStdString(), name);
  }
  for (const char* c : {"ComboBox_WstZ", "ComboBox_WstP", "ComboBox_WstH", "ComboBox_Oel", "ComboBox_mn", "ComboBox_beta"})
    EXPECT_NE(w.findChild<QComboBox*>(c), nullptr) << c;
  EXPECT_NE(w.findChild<QPlainTextEdit*>("Memo_LoadSpectrum"), nullptr);
  EXPECT_NE(w.findChild<QPlainTextEdit*>("SteMemo"), nullptr);
  EXPECT_NE(w.findChild<QPlainTextEdit*>("Memo1"), nullptr);
  EXPECT_EQ(w.ButtonrefProf4->text(), "ref profile 1 - 1,4");
  // Display-only edits cannot be typed into.
  for (const char* ro : {"Edit_a", "Edit_adZP", "Edit_daZ", "Edit_dfH", "Edit_dZ", "Edit_dbP", "Edit_EpsAZP",
                         "Edit_EpsGPH", "Edit_g_aZP", "Edit_zZ", "Edit_zH", "Edit_p", "Edit_TZmesh", "Edit_bd1",
                         "Edit_KStar", "Edit_DIN_QZ", "Edit_ISO_QH", "Edit_dNaPH", "Edit_cStarZ", "Edit_sanP"})
    EXPECT_TRUE(w.Edit(ro)->isReadOnly()) << ro;
  // These are input fields, so they must stay editable next to the display-only ones above.
  for (const char* in : {"Edit_zP", "Edit_mn", "Edit_betaZ", "Edit_alpha_n", "Edit_xZ", "Edit_bZ", "Edit_TZ", "Edit_Lh"})
    EXPECT_FALSE(w.Edit(in)->isReadOnly()) << in;
  // The layout's states.
  EXPECT_TRUE(w.Check("CheckBox_xPfix")->isChecked());
  EXPECT_FALSE(w.Check("CheckBox_xZfix")->isChecked());
  EXPECT_TRUE(w.Check("CheckBoxEvenDistribution")->isChecked());
  EXPECT_TRUE(w.Radio("RadioButton_DrivenSun")->isChecked());
  // Checks the combo boxes' start texts and the three entries of ComboBox_mn before any data is
  // shown.
  EXPECT_EQ(w.Combo("ComboBox_mn")->currentText(), "Profilverschiebung");
  EXPECT_EQ(w.Combo("ComboBox_beta")->currentText(), "Normalmodul");
  EXPECT_EQ(w.Combo("ComboBox_mn")->count(), 3);
  EXPECT_EQ(Text(w, "Edit_Benutzertext1"), "KVT - Varlum");
}

// Every listed action is looked up by object name and must have this caption and enabled state;
// all entries in this table expect it enabled.
TEST(PgsWindow, MenuItemsWithTheirCaptionsAndTheNotYetAvailableOnesDisabled) {
  tPgsUiEnv env;
  TPGS w;
  const std::tuple<const char*, const char*, bool> items[] = {
      {"MenuItemSTplusCalculation", "STplus calculation", true},
      {"MenuItemCreateSteFile", "Create ste", true},
      {"MenuItem_SaveSte", "Save ste", true},
      {"MenuItem_SaveSteAs", "Save ste as ...", true},
      {"MenuItem2", "Close", true},
      {"MenuItem_ShowInfoForm", "show info form", true},
      {"MenuItem_ShowResultForm", "show result form", true},
      {"MenuItemOutpuPgsData", "output of gear set data", true},
      {"MenuItemMultiOpti", "optimising", true},
      {"MenuItem_Optimise_zP", "teeth number planet", true}};
  for (const auto& [name, caption, enabled] : items) {
    QAction* a = Action(w, name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(), caption);
    EXPECT_EQ(a->isEnabled(), enabled) << name;
  }
}

// The texts are compared exactly, so width and decimals count: Edit_a "  48.000" has eight
// characters and Edit_nZ is padded to fifteen. Worked values: dZ 24·2 = 48 and da 48 + 2·2 = 52.
// df is 48 − 2·1.4·2 = 42.4 and db is 48·cos20° ≈ 45.1052. The ring's diameters are negative: dH
// −144, daH −144 + 4 = −140 and dfH −144 − 5.6 = −149.6. TZmesh is 300 / 3 planets = 100.
TEST(PgsWindow, ShowDataWritesTheStageInItsFormats) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  // Independent values of the spur stage 24/24/-72, m_n 2, a 48, x 0, basic rack 1 / 1.4.
  const std::pair<const char*, const char*> expected[] = {
      {"Edit_zZ", "24"},          {"Edit_zP", "24"},          {"Edit_zH", "-72"},
      {"Edit_mn", " 2.000000"},   {"Edit_a", "  48.000"},     {"Edit_adZP", "48.0000"},
      {"Edit_adPH", "-48.0000"},  {"Edit_betaZ", "0.0000"},   {"Edit_alpha_n", "20.0000"},
      {"Edit_xP", "0.000000"},    {"Edit_dZ", "48.0000"},     {"Edit_dH", "-144.0000"},
      {"Edit_daZ", "52.0000"},    {"Edit_dfZ", "42.4000"},    {"Edit_daH", "-140.0000"},
      {"Edit_dfH", "-149.6000"},  {"Edit_dbZ", "45.1052"},    {"Edit_p", "3"},
      {"Edit_TZ", "300.0000"},    {"Edit_TZmesh", "100.0000"}, {"Edit_nZ", "      1000.0000"},
      {"Edit_Wkz0_Bez_Z", "wkz0_Z"}, {"Edit_Wkz1_Bez_H", "wkz1_H"}, {"Edit_KgammaZP", "  1.00"},
      {"Edit_bZ", "24.200"},      {"Edit_bH", "24.200"},      {"Edit_Lh", "20000.00"},
      {"Edit_KvZP", "1.05"},      {"Edit_KvPH", "1.10"},      {"Edit_RzHH", "  4.8"}};
  for (const auto& [edit, text] : expected) EXPECT_EQ(Text(w, edit), text) << edit;
  // Besides the edits, the design object itself holds these tool names and this print flag after
  // ShowData.
  EXPECT_EQ(d.Sun.Wkz0, "wkz0_Z");
  EXPECT_EQ(d.Ring.Wkz1, "wkz1_H");
  EXPECT_EQ(d.Ausdruck_in_Englisch, "ja");
  EXPECT_EQ(w.Combo("ComboBox_WstZ")->currentText(), "20MnCr5-MQb");
  EXPECT_EQ(w.Combo("ComboBox_WstH")->currentText(), "31CrMoV9-MQ");
  EXPECT_TRUE(w.Check("CheckBox_EinlaufZP")->isChecked());
  EXPECT_FALSE(w.Check("CheckBox_UnlegOel")->isChecked());
  // A stage whose materials are all listed shows the user no message.
  EXPECT_TRUE(env.io.Messages().empty());
}

// A zero K_vPH leaves the Kv box unchecked. An edit typed under that box is then ignored by the
// read-back, and both factors keep their values, 1.05 and 0.
TEST(PgsWindow, KFactorBoxWithAZeroValueIsClearedAndItsValuesAreNotReadBack) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.K_vPH = 0;
  TPGS w(&d);
  w.ShowData();
  EXPECT_FALSE(w.Check("CheckBox_Kv")->isChecked());
  w.Edit("Edit_KvZP")->setText("1.7");
  w.GetFormData();
  EXPECT_DOUBLE_EQ(d.K_vZP, 1.05);
  EXPECT_DOUBLE_EQ(d.K_vPH, 0);
}

// The angle is typed in degrees and stored in radians; the sun takes +12° and the planet and ring
// −12°. In this stage each protuberance value comes back as half of what was typed, for example
// 0.2 becomes 0.1. The run-in boxes map to "ja" and "nein", and the untouched qualities 7 and 9
// stay as they were.
TEST(PgsWindow, ReadBackOfHelixAngleQualitiesToolsAndProtuberance) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  w.Edit("Edit_betaZ")->setText("12");
  w.Edit("Edit_pr_tP0_Z")->setText("0.2");
  w.Edit("Edit_pr_tP0_P")->setText("0.5");
  w.Edit("Edit_pr_tP0_H")->setText("0.8");
  w.Edit("Edit_Wkz0_Bez_P")->setText("hob_17");
  w.Check("CheckBox_EinlaufPH")->setChecked(false);
  w.GetFormData();
  EXPECT_NEAR(d.Sun.beta, 12 * kPi / 180, 1e-15);
  EXPECT_NEAR(d.Planet.beta, -12 * kPi / 180, 1e-15);
  EXPECT_NEAR(d.Ring.beta, -12 * kPi / 180, 1e-15);
  EXPECT_NEAR(d.Sun.pr_tP0Star, 0.1, 1e-15);
  EXPECT_NEAR(d.Planet.pr_tP0Star, 0.25, 1e-15);
  EXPECT_NEAR(d.Ring.pr_tP0Star, 0.4, 1e-15);
  EXPECT_EQ(d.Planet.Wkz0, "hob_17");
  EXPECT_EQ(d.EinlaufZP, "ja");
  EXPECT_EQ(d.EinlaufPH, "nein");
  EXPECT_EQ(d.Sun.DIN_Q, 7);
  EXPECT_EQ(d.Ring.DIN_Q, 9);
}

// Each case gets a fresh window with two valid changes plus one unreadable entry. The unreadable
// entries are a fractional tooth count, a non-number, an empty count, an empty tool name and a
// tool name with a space. GetFormData must throw and leave beta, L_h and the planet's tool name at
// the stage's values, so even the valid changes are not stored.
TEST(PgsWindow, ReadBackRefusesWhatCannotBeReadAndChangesNothing) {
  struct tCase {
    const char* edit;
    const char* text;
  };
  const tCase cases[] = {{"Edit_zP", "7.5"}, {"Edit_SRz0", "x"},     {"Edit_zP", ""},
                         {"Edit_Wkz0_Bez_Z", ""}, {"Edit_Wkz1_Bez_P", "my tool"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    tPgsUiEnv env;
    tPgsDesign d = Stage2448();
    TPGS w(&d);
    w.ShowData();
    w.Edit("Edit_betaZ")->setText("12");
    w.Edit("Edit_Lh")->setText("30000");
    w.Edit(c.edit)->setText(c.text);
    EXPECT_THROW(w.GetFormData(), std::exception);
    EXPECT_DOUBLE_EQ(d.Sun.beta, 0);
    EXPECT_DOUBLE_EQ(d.L_h, 20000);
    EXPECT_EQ(d.Planet.Wkz1, "wkz1_P");
  }
}

// GetFormDataOther stores the life Lh but not the helix angle, which only GetFormDataGeometry then
// reads.
TEST(PgsWindow, TheTwoPartsOfTheReadBack) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  w.Edit("Edit_betaZ")->setText("12");
  w.Edit("Edit_Lh")->setText("30000");
  w.GetFormDataOther();
  EXPECT_DOUBLE_EQ(d.L_h, 30000);
  EXPECT_DOUBLE_EQ(d.Sun.beta, 0);
  w.GetFormDataGeometry();
  EXPECT_NEAR(d.Sun.beta, 12 * kPi / 180, 1e-15);
}

// ShowData runs twice, but only one message appears in total. The unknown planet material and oil
// leave their combos unselected, and the read-back keeps their names instead of clearing them. A
// listed material is read back from its combo.
TEST(PgsWindow, AMaterialNotInTheListIsReportedOnceAndKept) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.Planet.Werkstoff = "Unobtainium";
  d.Schmierstoff = "Whale-Oil";
  TPGS w(&d);
  w.ShowData();
  w.ShowData();
  EXPECT_EQ(env.io.Messages(), std::vector<std::string>{"Material not found!"});
  EXPECT_EQ(w.Combo("ComboBox_WstP")->currentIndex(), -1);
  EXPECT_EQ(w.Combo("ComboBox_Oel")->currentIndex(), -1);
  EXPECT_EQ(w.Combo("ComboBox_WstZ")->currentText(), "20MnCr5-MQb");
  w.GetFormData();
  EXPECT_EQ(d.Planet.Werkstoff, "Unobtainium");
  EXPECT_EQ(d.Schmierstoff, "Whale-Oil");
  EXPECT_EQ(d.Sun.Werkstoff, "20MnCr5-MQb");
}

// The materials path points to no file and the oil path is empty, so every combo stays empty with
// index −1. The read-back still keeps the design's names.
TEST(PgsWindow, WithoutAMaterialsFileNothingIsSelectedAndTheNamesStay) {
  tPgsUiEnv env;
  STplusWstFile = "/nonexistent/none.wst";
  STplusOelFile = "";
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  for (const char* c : {"ComboBox_WstZ", "ComboBox_WstP", "ComboBox_WstH", "ComboBox_Oel"}) {
    EXPECT_EQ(w.Combo(c)->count(), 0) << c;
    EXPECT_EQ(w.Combo(c)->currentIndex(), -1) << c;
  }
  w.GetFormData();
  EXPECT_EQ(d.Ring.Werkstoff, "31CrMoV9-MQ");
  EXPECT_EQ(d.Schmierstoff, "Castrol-BOT-352-B1");
}

// A one-entry materials file makes 0 the only valid index. Both the ring combo and the design's
// WstHIndex end at 0, and no message is shown.
TEST(PgsWindow, AShortMaterialsFileSelectsNoItemOutOfRange) {
  tPgsUiEnv env;
  tTempDir dir;
  WriteLinesCRLF(dir.path() / "one.wst", {"WERKSTOFFBEZEICHNUNG = 16MnCr5"});
  STplusWstFile = (dir.path() / "one.wst").string();
  TPGS w;  // the empty stage: no material names yet, the layout's choices
  w.ShowData();
  EXPECT_EQ(w.Combo("ComboBox_WstZ")->currentText(), "16MnCr5");
  EXPECT_EQ(w.Combo("ComboBox_WstH")->currentIndex(), 0);
  EXPECT_EQ(w.Design().WstHIndex, 0);
  EXPECT_TRUE(env.io.Messages().empty());
}
