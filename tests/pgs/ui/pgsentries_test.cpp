// The entries of the planetary design window, typed, picked and clicked through the real widgets:
// what each entry does to the stage, which edits it refreshes, and what it refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "app/ui/forms.h"
#include "app/ui/resultform.h"
#include "app/ui/infoform.h"
#include "app/ui/uiutil.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsinput.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "pgs/ui/planetsform.h"
#include "support/tempdir.h"

namespace {

// The trace window for one test.
struct tTraceWindow {
  tTraceWindow() { MyInfoForm = new TMyInfoForm(); }
  ~tTraceWindow() {
    delete MyInfoForm;
    MyInfoForm = nullptr;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : MemoLines(MyInfoForm->InfoMemo)) n += l == line;
    return n;
  }
};

void Pick(TPGS& w, const char* combo, const char* item) {
  QComboBox* c = w.Combo(combo);
  const int i = c->findText(QString::fromUtf8(item));
  ASSERT_GE(i, 0) << item;
  c->setCurrentIndex(i);
  emit c->activated(i);
}

// Stage 23 / 24 / -72 at a = 48 mm: not concentric, so sun and ring gear carry profile shifts.
tPgsDesign Stage2348() { return tPgsDesign::CreateByCentreDistance(23, 24, -72, 3, 0.0, 48.0, 0.5, 300, 1000); }

}  // namespace

TEST(PgsEntries, EachEntryChangesItsValue) {
  struct tCase {
    const char* edit;
    const char* text;
    std::function<double(const tPgsDesign&)> value;
    double expected;
    const char* refreshed;  // an edit the entry writes, with its text
    const char* refreshedText;
  };
  const tCase cases[] = {
      {"Edit_bZ", "20", [](const tPgsDesign& d) { return d.Sun.b; }, 20, "Edit_bd1", "  0.42"},
      {"Edit_bP", "12", [](const tPgsDesign& d) { return d.Planet.b; }, 12, "Edit_EpsBZP", "0.0000"},
      {"Edit_bH", "30", [](const tPgsDesign& d) { return d.Ring.b; }, 30, "Edit_bd1", "  0.50"},
      {"Edit_d_BiKaZ", "20", [](const tPgsDesign& d) { return d.Sun.s_rStar; }, (42.4 - 20) / 4, "Edit_srStarZ", "     5.60000000"},
      {"Edit_d_BiKaP", "10", [](const tPgsDesign& d) { return d.Planet.d_BiKa; }, 10, "Edit_d_BiKaP", "    10.00000000"},
      {"Edit_d_BiKaH", "170", [](const tPgsDesign& d) { return d.Ring.s_rStar; }, (170 - 149.6) / 4, "Edit_srStarH", "     5.10000000"},
      {"Edit_qP", "0.2", [](const tPgsDesign& d) { return d.Planet.q; }, 0.2, nullptr, nullptr},
      {"Edit_h_aP0StarH", "1.25", [](const tPgsDesign& d) { return d.Ring.h_aP0Star; }, 1.25, nullptr, nullptr},
      {"Edit_h_aP1StarZ", "1.3", [](const tPgsDesign& d) { return d.Sun.h_aP1Star; }, 1.3, nullptr, nullptr},
      {"Edit_h_fP0StarP", "1.4", [](const tPgsDesign& d) { return d.Planet.h_fP0Star; }, 1.4, nullptr, nullptr},
      {"Edit_h_fP1StarH", "1.1", [](const tPgsDesign& d) { return d.Ring.h_fP1Star; }, 1.1, nullptr, nullptr},
      {"Edit_rho_aP0StarZ", "0.38", [](const tPgsDesign& d) { return d.Sun.rho_aP0Star; }, 0.38, nullptr, nullptr},
      {"Edit_rho_aP1StarP", "0.2", [](const tPgsDesign& d) { return d.Planet.rho_aP1Star; }, 0.2, nullptr, nullptr},
      {"Edit_TZ", "600", [](const tPgsDesign& d) { return d.T_Zmesh; }, 200, "Edit_TZmesh", "  200.00"},
      {"Edit_xZ", "0.1", [](const tPgsDesign& d) { return d.Sun.x; }, 0.1, "Edit_xZ", "0.100000"},
      {"Edit_alpha_n", "20", [](const tPgsDesign& d) { return Deg(d.Sun.alpha_n); }, 20, "Edit_alpha_n", "20.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    tPgsUiEnv env;
    tPgsDesign d = Stage2448();
    TPGS w(&d);
    w.ShowData();
    TypeInto(w, c.edit, c.text);
    EXPECT_TRUE(env.io.Errors().empty()) << (env.io.Errors().empty() ? "" : env.io.Errors()[0]);
    EXPECT_NEAR(c.value(d), c.expected, 1e-9);
    if (c.refreshed) {
      EXPECT_EQ(Text(w, c.refreshed), c.refreshedText);
    }
  }
}

TEST(PgsEntries, PlanetTeethKeepTheCentreDistanceAndResetTheBasicRack) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.Sun.h_aPStar = 1.2;  // a basic rack of its own that the new tooth number replaces
  TPGS w(&d);
  w.ShowData();
  TypeInto(w, "Edit_zP", "23");
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_EQ(d.Planet.z, 23);
  EXPECT_NEAR(d.a, 48, 1e-12);
  EXPECT_NEAR(d.Sun.m_n, 2.0008684324793746, 1e-12);
  for (const tZahnrad* g : {&d.Sun, &d.Planet, &d.Ring}) {
    EXPECT_NEAR(g->h_aPStar, 1.0, 1e-12);
    EXPECT_NEAR(g->h_fPStar, 1.4, 1e-12);
  }
  EXPECT_NEAR(d.Sun.x, 0.5255600528838745, 1e-9);
  EXPECT_NEAR(d.Planet.x, 0, 1e-12);
  EXPECT_NEAR(d.Ring.x, 0.4669003078501352, 1e-9);
  EXPECT_NEAR(d.Sun.d_a, 54.1257322828, 1e-8);
  EXPECT_NEAR(d.Planet.d_f, 40.4175423361, 1e-8);
  EXPECT_NEAR(d.Ring.d_a, -138.1923780994, 1e-8);
  EXPECT_EQ(Text(w, "Edit_daZ"), "54.1257");
  EXPECT_EQ(Text(w, "Edit_a"), "  48.000");
}

TEST(PgsEntries, ModuleInCentreDistanceModeBringsTheGearsUpToDate) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2348();
  ASSERT_NEAR(d.Sun.x, 0.25685352681376006, 1e-9);
  ASSERT_DOUBLE_EQ(d.Sun.k, 0);
  TPGS w(&d);
  w.ShowData();
  Pick(w, "ComboBox_mn", "Achsabstand");
  TypeInto(w, "Edit_mn", "2.5");
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_DOUBLE_EQ(d.Sun.m_n, 2.5);
  EXPECT_NEAR(d.a, 59.36842105263159, 1e-9);
  // The profile shifts stay; tip and root follow from them and the basic rack.
  EXPECT_NEAR(d.Sun.x, 0.25685352681376006, 1e-9);
  EXPECT_NEAR(d.Planet.x, 0, 1e-9);
  EXPECT_NEAR(d.Ring.x, 0.24219766334103202, 1e-9);
  EXPECT_NEAR(d.Sun.d_a, 63.7842676340688, 1e-8);
  EXPECT_NEAR(d.Sun.d_f, 51.7842676340688, 1e-8);
  EXPECT_NEAR(d.Ring.d_a, -173.78901168329483, 1e-8);
  EXPECT_NEAR(d.Sun.d, 57.5, 1e-12);
  // The mesh follows: tip clearances of the new module.
  EXPECT_NEAR(d.cStarZ, (d.a - (d.Sun.d_a + d.Planet.d_f) / 2) / 2.5, 1e-12);
  EXPECT_EQ(Text(w, "Edit_a"), "  59.368");
}

TEST(PgsEntries, ModuleInProfileShiftModeKeepsTheCentreDistance) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  TypeInto(w, "Edit_mn", "1.96");
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_DOUBLE_EQ(d.a, 48);
  EXPECT_DOUBLE_EQ(d.Ring.m_n, 1.96);
  EXPECT_NEAR(d.Planet.x, 0, 1e-15);  // the planet's box is checked
  EXPECT_GT(d.Sun.x, 0);
  EXPECT_EQ(Text(w, "Edit_mn"), " 1.960000");
}

TEST(PgsEntries, AClickOnTheCheckedFixBoxLeavesNoneCheckedAndTheShiftsStay) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2348();
  TPGS w(&d);
  w.ShowData();
  const double x[3] = {d.Sun.x, d.Planet.x, d.Ring.x};
  w.Check("CheckBox_xPfix")->click();
  for (const char* b : {"CheckBox_xZfix", "CheckBox_xPfix", "CheckBox_xHfix"}) EXPECT_FALSE(w.Check(b)->isChecked()) << b;
  EXPECT_FALSE(d.Checks.xPfix);
  TypeInto(w, "Edit_mn", "1.98");
  EXPECT_DOUBLE_EQ(d.Sun.x, x[0]);
  EXPECT_DOUBLE_EQ(d.Planet.x, x[1]);
  EXPECT_DOUBLE_EQ(d.Ring.x, x[2]);
  // A click on another box checks it and clears the others.
  w.Check("CheckBox_xHfix")->click();
  EXPECT_TRUE(d.Checks.xHfix);
  EXPECT_FALSE(d.Checks.xZfix || d.Checks.xPfix);
}

TEST(PgsEntries, AProfileShiftEntryChecksItsOwnFixBox) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  TypeInto(w, "Edit_xH", "0.2");
  EXPECT_TRUE(w.Check("CheckBox_xHfix")->isChecked());
  EXPECT_FALSE(w.Check("CheckBox_xPfix")->isChecked());
  EXPECT_DOUBLE_EQ(d.Ring.x, 0.2);
  // The sums of both meshes stay those of a = 48 (0 and 0): the planet takes -0.2, the sun 0.2.
  EXPECT_NEAR(d.Planet.x, -0.2, 1e-9);
  EXPECT_NEAR(d.Sun.x, 0.2, 1e-9);
}

TEST(PgsEntries, NormalModuleFromTheHelixAngleIsCutToFourDecimals) {
  tPgsUiEnv env;
  tTraceWindow trace;
  tPgsDesign d = tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 24 * 2.99996, 0.5, 300, 1000);
  ASSERT_NEAR(d.Sun.m_t, 2.99996, 1e-12);
  TPGS w(&d);
  w.ShowData();
  TypeInto(w, "Edit_betaZ", "0");
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_DOUBLE_EQ(d.Sun.m_n, 2.9999);
  EXPECT_EQ(Text(w, "Edit_mn"), " 2.999900");
  // Sun and planet share the sum of their mesh, whatever box is checked.
  EXPECT_NEAR(d.Sun.x, 0.00024002611691778398, 1e-10);
  EXPECT_NEAR(d.Planet.x, 0.00024002611691778398, 1e-10);
  EXPECT_NEAR(d.Ring.x, -0.0007200783507533519, 1e-10);
  EXPECT_EQ(trace.Count(" * * * procedure Change_Beta_calc_mn; * * *"), 1);
}

TEST(PgsEntries, HelixAngleInCentreDistanceModeNeedsKStar) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.KStar = 0;
  TPGS w(&d);
  w.ShowData();
  Pick(w, "ComboBox_beta", "Achsabstand");
  TypeInto(w, "Edit_betaZ", "10");
  ASSERT_EQ(env.io.Errors().size(), 1u);
  EXPECT_NE(env.io.Errors()[0].find("K*"), std::string::npos);
  EXPECT_DOUBLE_EQ(d.Sun.beta, 0);
  EXPECT_EQ(Text(w, "Edit_betaZ"), "0.0000");
}

TEST(PgsEntries, HelixAngleInCentreDistanceModeSizesTheFaceWidthFromKStar) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.KStar = 2.0;
  TPGS w(&d);
  w.ShowData();
  Pick(w, "ComboBox_beta", "Achsabstand");
  TypeInto(w, "Edit_betaZ", "10");
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  const double cb = std::cos(10 * kPi / 180);
  const double dZ = 24 * 2 / cb;
  // u = 1: b = 2 * 2000 T_Z / (d_Z^2 K* p); the centre distance of the unshifted gears.
  EXPECT_NEAR(d.Sun.b, 2 * 2000 * 300 / (dZ * dZ * 2.0 * 3), 1e-9);
  EXPECT_NEAR(d.a, 48 / cb, 1e-9);
  EXPECT_NEAR(d.Planet.beta, -10 * kPi / 180, 1e-15);
  EXPECT_NEAR(d.bd1, d.Sun.b / dZ, 1e-12);
}

TEST(PgsEntries, ModuleAboveTheTransverseModuleIsRefusedWithTwoReports) {
  tPgsUiEnv env;
  tTraceWindow trace;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  Pick(w, "ComboBox_mn", "Schrägungswinkel");
  TypeInto(w, "Edit_mn", "2.5");
  EXPECT_EQ(env.io.Messages(), std::vector<std::string>{"Nomalmodul kann nicht größer als Stirnmodul sein!"});
  EXPECT_DOUBLE_EQ(d.Sun.m_n, 2);
  EXPECT_EQ(Text(w, "Edit_mn"), " 2.000000");
  EXPECT_EQ(trace.Count(" --- TPGS.WriteValuesInInfoForm ---"), 2);
  EXPECT_EQ(trace.Count("tPgs.Edit_mnEditingDone ..."), 1);
  EXPECT_EQ(trace.Count("    sun.m_n =        2.000000"), 1);
}

TEST(PgsEntries, SmallerModuleInHelixModeTurnsTheHelixAngle) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  Pick(w, "ComboBox_mn", "Schrägungswinkel");
  TypeInto(w, "Edit_mn", "1.9");
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_NEAR(d.Sun.beta, std::acos(1.9 / 2), 1e-12);
  EXPECT_NEAR(d.Ring.beta, -std::acos(1.9 / 2), 1e-12);
  EXPECT_NEAR(d.Sun.d, 48, 1e-9);  // the transverse module stays
  EXPECT_NEAR(d.a, 48, 1e-12);
}

TEST(PgsEntries, EntriesThatWouldMakeTheGeometryImpossibleAreRefused) {
  struct tCase {
    const char* combo;
    const char* item;
    const char* edit;
    const char* text;
  };
  const tCase cases[] = {
      {nullptr, nullptr, "Edit_mn", "0"},           {nullptr, nullptr, "Edit_mn", "-2"},
      {"ComboBox_mn", "Achsabstand", "Edit_mn", "0"}, {nullptr, nullptr, "Edit_mn", "3"},
      {nullptr, nullptr, "Edit_zP", "0"},           {nullptr, nullptr, "Edit_zP", "80"},
      {nullptr, nullptr, "Edit_zP", "-"},           {nullptr, nullptr, "Edit_alpha_n", "95"},
      {nullptr, nullptr, "Edit_alpha_n", "0"},      {nullptr, nullptr, "Edit_betaZ", "90"},
      {nullptr, nullptr, "Edit_bZ", "0"},           {nullptr, nullptr, "Edit_xP", "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
    tPgsUiEnv env;
    tPgsDesign d = Stage2448();
    TPGS w(&d);
    w.ShowData();
    if (c.combo) Pick(w, c.combo, c.item);
    const std::string before = Text(w, c.edit);
    const tPgsDesign copy = d;
    TypeInto(w, c.edit, c.text);
    EXPECT_EQ(env.io.Errors().size(), 1u);
    EXPECT_EQ(Text(w, c.edit), before);
    EXPECT_EQ(d.Sun.m_n, copy.Sun.m_n);
    EXPECT_EQ(d.Planet.z, copy.Planet.z);
    EXPECT_EQ(d.Sun.x, copy.Sun.x);
    EXPECT_EQ(d.Sun.d_a, copy.Sun.d_a);
    EXPECT_EQ(d.a, copy.a);
    EXPECT_EQ(d.Sun.b, copy.Sun.b);
  }
}

TEST(PgsEntries, ATorqueIntoTheEmptyWindowGetsAMessage) {
  tPgsUiEnv env;
  TPGS w;
  TypeInto(w, "Edit_TZ", "300");
  ASSERT_EQ(env.io.Errors().size(), 1u);
  EXPECT_NE(env.io.Errors()[0].find("planets"), std::string::npos);
  EXPECT_EQ(w.Design().T_Z, 0);
  EXPECT_EQ(w.Design().T_Zmesh, 0);
}

TEST(PgsEntries, ReferenceProfileButtonSetsTheBasicRack) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.Sun.h_aPStar = 1.25;
  d.Sun.d_a = 53;
  TPGS w(&d);
  w.ShowData();
  w.ButtonrefProf4->click();
  EXPECT_DOUBLE_EQ(d.Sun.h_aPStar, 1.0);
  EXPECT_DOUBLE_EQ(d.Sun.rho_fPStar, 0.39);
  EXPECT_NEAR(d.Sun.d_a, 52, 1e-12);
  EXPECT_NEAR(d.Ring.d_f, -149.6, 1e-12);
  EXPECT_EQ(Text(w, "Edit_daZ"), "52.0000");
}

TEST(PgsEntries, SizeFactorBoxes) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.Sun.m_n = 8;  // case-hardened sun: Y_X = 1 - 0.45 log10(8 / 5)
  TPGS w(&d);
  w.ShowData();
  w.Check("CheckBox_YX")->click();
  EXPECT_DOUBLE_EQ(d.Y_XZ, 1.0);
  EXPECT_EQ(Text(w, "Edit_YXZ"), "       1.000000");
  w.Check("CheckBox_YX")->click();
  EXPECT_NEAR(d.Y_XZ, 1 - 0.45 * std::log10(8.0 / 5), 1e-12);
  w.Check("CheckBox_ZX")->click();
  EXPECT_DOUBLE_EQ(d.Z_XP, 1.0);
  EXPECT_EQ(Text(w, "Edit_ZXP"), "       1.000000");
}

TEST(PgsEntries, TypedTextOfARefusedEntryDoesNotStay) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  TypeInto(w, "Edit_mn", "0");
  EXPECT_EQ(Text(w, "Edit_mn"), " 2.000000");
  EXPECT_EQ(d.Text("Edit_mn"), " 2.000000");
  // A later entry does not bring the refused text back.
  TypeInto(w, "Edit_bP", "22");
  EXPECT_DOUBLE_EQ(d.Sun.m_n, 2);
}

// ---- planet count ----

TEST(PgsPlanets, OfferedNumbersForEvenDistribution) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  ASSERT_NEAR(d.Planet.d_a, 52, 1e-12);
  const std::array<bool, 8> even = {true, true, true, true, false, false, false, false};
  EXPECT_EQ(PgsInput::PlanetNumbersEnabled(d), even);
  d.Checks.EvenDistribution = false;
  std::array<bool, 8> all;
  all.fill(true);
  EXPECT_EQ(PgsInput::PlanetNumbersEnabled(d), all);
  d.Checks.EvenDistribution = true;
  d.Ring.z = -71;  // z_Z - z_H = 95: 1 and 5 (2 * 48 sin 36 degrees = 56.4 > 52 mm)
  const std::array<bool, 8> odd = {true, false, false, false, true, false, false, false};
  EXPECT_EQ(PgsInput::PlanetNumbersEnabled(d), odd);
}

TEST(PgsPlanets, DialogStartsWithThreeAndProposesTheFactors) {
  tPgsUiEnv env;
  TPlanetsForm f;
  EXPECT_EQ(f.NumOfPlanets, 3);
  EXPECT_TRUE(f.RadioButtons[2]->isChecked());
  EXPECT_EQ(f.Edit_KgammaZP->text(), "1.10");
  f.RadioButtons[4]->click();
  EXPECT_EQ(f.NumOfPlanets, 5);
  EXPECT_EQ(f.Edit_KgammaZP->text(), "1.15");
  EXPECT_EQ(f.Edit_KgammaPH->text(), "1.15");
  f.Edit_KgammaZP->setText("1.3");
  EXPECT_EQ(f.Edit_KgammaPH->text(), "1.15");
  const char* factors[8] = {"1.0", "1.0", "1.0", "1.1", "1.15", "1.2", "1.25", "1.3"};
  for (int n = 1; n <= 8; ++n) {
    f.RadioButtonClick(n);
    EXPECT_EQ(f.Edit_KgammaPH->text(), factors[n - 1]) << n;
  }
}

TEST(PgsPlanets, OkNeedsAnOfferedCheckedNumber) {
  tPgsUiEnv env;
  TPlanetsForm f;
  std::array<bool, 8> on{};
  on.fill(true);
  on[2] = false;  // the checked 3 is not offered
  int result = -1;
  QTimer::singleShot(0, &f, [&] {
    f.OkButton->click();  // refused: still open
    EXPECT_TRUE(f.isVisible());
    f.RadioButtons[3]->click();
    f.OkButton->click();
  });
  result = f.Execute(on);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(f.NumOfPlanets, 4);
  EXPECT_EQ(env.io.Messages().size(), 1u);
}

TEST(PgsPlanets, OkWithFourPlanetsSetsTheStage) {
  tPgsUiEnv env;
  TPlanetsForm dialog;
  PlanetsForm = &dialog;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(dialog.RadioButtons[3]->isEnabled());
    EXPECT_FALSE(dialog.RadioButtons[4]->isEnabled());
    dialog.RadioButtons[3]->click();
    dialog.OkButton->click();
  });
  QTest::mouseClick(w.Edit("Edit_p"), Qt::LeftButton);
  PlanetsForm = nullptr;
  EXPECT_EQ(d.p, 4);
  EXPECT_EQ(Text(w, "Edit_p"), "4");
  EXPECT_EQ(Text(w, "Edit_TZmesh"), "75.0000");
  EXPECT_DOUBLE_EQ(d.T_Zmesh, 75);
  EXPECT_DOUBLE_EQ(d.K_gammaZP, 1.1);
  EXPECT_EQ(Text(w, "Edit_KgammaZP"), "1.1");
  EXPECT_EQ(Text(w, "Edit_kgammaPH"), "1.1");
}

TEST(PgsPlanets, CancelAndAKeyInThePlanetEdit) {
  tPgsUiEnv env;
  TPlanetsForm dialog;
  PlanetsForm = &dialog;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  int shown = 0;
  QTimer::singleShot(0, &dialog, [&] {
    ++shown;
    dialog.RadioButtons[1]->click();
    dialog.Button1->click();
  });
  QTest::keyClick(w.Edit("Edit_p"), Qt::Key_5);
  PlanetsForm = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(d.p, 3);
  EXPECT_DOUBLE_EQ(d.T_Zmesh, 100);
  EXPECT_EQ(Text(w, "Edit_p"), "3");
}

// ---- tip and root diameter dialog ----

TEST(PgsTipRoot, OptimalDiametersOfTheWorkedExample) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  for (tZahnrad* g : {&d.Sun, &d.Planet, &d.Ring}) {
    g->cStar = 0.25;
    g->h_K = 0.1;
  }
  TPgs_da_df_Form f;
  f.SetGears(d.Sun, d.Planet, d.Ring, d.a);
  f.Button_dopti->click();
  const std::pair<QLineEdit*, const char*> expected[] = {
      {f.Edit_daZ, "52.2000"},  {f.Edit_dfZ, "43.0000"},  {f.Edit_daP, "52.0000"}, {f.Edit_dfP, "42.8000"},
      {f.Edit_daH, "-139.8000"}, {f.Edit_dfH, "-149.0000"}, {f.Edit_cZ, "0.5000"},  {f.Edit_cPZ, "0.5000"},
      {f.Edit_cPH, "0.5000"},   {f.Edit_cH, "0.5000"},    {f.Edit_cStarZ, "0.2500"}, {f.Edit_cStarH, "0.2500"},
      {f.Edit_cStarZmin, "0.2500"}};
  for (const auto& [e, text] : expected) EXPECT_EQ(e->text().toStdString(), text) << e->objectName().toStdString();
  EXPECT_NEAR(d.Sun.d_a, 52.2, 1e-12);
  EXPECT_NEAR(d.Ring.d_f, -149, 1e-12);
}

TEST(PgsTipRoot, ThicknessWithoutAValueShowsADash) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPgs_da_df_Form f;
  f.SetGears(d.Sun, d.Planet, d.Ring, d.a);
  EXPECT_NE(f.Edit_sanZ->text(), QString::fromUtf8("–"));
  f.Edit_daZ->setText("0");
  f.Edit_daP->setText("40");  // inside the planet's base circle 45.1 mm
  f.Button_CalcIt->click();
  EXPECT_EQ(f.Edit_sanZ->text(), QString::fromUtf8("–"));
  EXPECT_EQ(f.Edit_sanStarP->text(), QString::fromUtf8("–"));
  EXPECT_EQ(f.Edit_cZ->text(), "26.8000");  // 48 - (0 + 42.4) / 2
}

TEST(PgsTipRoot, OkRefusesDiametersWithoutGeometryAndTakesGoodOnes) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPgs_da_df_Form f;
  const tZahnrad sun = d.Sun;
  int result = -1;
  QTimer::singleShot(0, &f, [&] {
    f.Edit_daZ->setText("40");  // inside the base circle
    f.Button_ok->click();
    EXPECT_TRUE(f.isVisible());
    f.Edit_daZ->setText("51.6");
    f.Button_ok->click();
  });
  result = f.Execute(d.Sun, d.Planet, d.Ring, d.a);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(env.io.Errors().size(), 1u);
  EXPECT_DOUBLE_EQ(d.Sun.d_a, 51.6);
  EXPECT_NEAR(d.Sun.h_aPStar, (51.6 - 48) / 4, 1e-12);
  EXPECT_NEAR(d.Sun.h_fPStar, (48 - 42.4) / 4, 1e-12);
  EXPECT_EQ(d.Sun.d_f, sun.d_f);
}

// Ok takes only the diameters the user changed: the sun's tip diameter 52.123456789, shown as
// 52.1235, stays the gear's own.
TEST(PgsTipRoot, OkKeepsTheDiametersNobodyTyped) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.Sun.d_a = 52.123456789;
  const tZahnrad ring = d.Ring;
  TPgs_da_df_Form f;
  QTimer::singleShot(0, &f, [&] {
    EXPECT_EQ(f.Edit_daZ->text(), "52.1235");
    f.Edit_dfP->setText("42.3");
    f.Button_ok->click();
  });
  ASSERT_EQ(f.Execute(d.Sun, d.Planet, d.Ring, d.a), QDialog::Accepted);
  EXPECT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_EQ(d.Sun.d_a, 52.123456789);
  EXPECT_EQ(d.Planet.d_f, 42.3);
  EXPECT_EQ(d.Ring.d_a, ring.d_a);
  EXPECT_EQ(d.Ring.d_f, ring.d_f);
}

// The window's integer edits and the tip dialog's diameters have no sign handling: a sign goes in
// where it is typed.
TEST(PgsEntries, TheSimplerFiltersInsertASignWhereItIsTyped) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  QLineEdit* zP = w.Edit("Edit_zP");
  zP->setText("-24");
  zP->setCursorPosition(3);
  QTest::keyClick(zP, '+');
  EXPECT_EQ(zP->text(), "-24+");

  TPgs_da_df_Form f;
  f.SetGears(d.Sun, d.Planet, d.Ring, d.a);
  ASSERT_TRUE(f.Edit_daH->text().startsWith("-"));
  f.Edit_daH->setCursorPosition(0);
  QTest::keyClick(f.Edit_daH, '+');
  EXPECT_TRUE(f.Edit_daH->text().startsWith("+-")) << f.Edit_daH->text().toStdString();
}

TEST(PgsTipRoot, TheWindowComputesTheStageAfterTheDialogAndCancelKeepsItsEntries) {
  tPgsUiEnv env;
  tTempDir dir;
  STplusSteFile = (dir.path() / "Pgs.ste").string();  // written before the dialog opens
  tTraceWindow trace;
  TPgs_da_df_Form dialog;
  Pgs_da_df_Form = &dialog;
  tPgsDesign d = Stage2448();
  for (tZahnrad* g : {&d.Sun, &d.Planet, &d.Ring}) g->cStar = 0.25;
  TPGS w(&d);
  w.ShowData();
  QTimer::singleShot(0, &dialog, [&] {
    dialog.Button_dopti->click();
    dialog.Button_cancel->click();
  });
  QTest::mouseClick(w.Edit("Edit_dfZ"), Qt::LeftButton);
  EXPECT_NEAR(d.Sun.d_f, 43, 1e-12);
  EXPECT_EQ(Text(w, "Edit_dfZ"), "43.0000");
  EXPECT_NEAR(d.cStarPZ, (48 - (d.Planet.d_a + 43) / 2) / 2, 1e-12);
  EXPECT_EQ(trace.Count("Muss wohl so sein ;) "), 0);
  QTimer::singleShot(0, &dialog, [&] { dialog.Button_ok->click(); });
  QTest::mouseClick(w.Edit("Edit_daP"), Qt::LeftButton);
  EXPECT_EQ(trace.Count("Muss wohl so sein ;) "), 1);
  Pgs_da_df_Form = nullptr;
}

TEST(PgsTipRoot, PreparingMovesARingTipOutToItsBaseCircle) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  d.Ring.d_a = -130;  // inside the base circle -135.3 mm
  TPgs_da_df_Form f;
  f.SetGears(d.Sun, d.Planet, d.Ring, d.a);
  EXPECT_DOUBLE_EQ(d.Ring.d_a, d.Ring.d_b);
}

TEST(PgsWindowMenu, ViewCommandsShowTheTraceAndResultWindows) {
  tPgsUiEnv env;
  tTraceWindow trace;
  TResultForm results;
  ResultForm = &results;
  TPGS w;
  w.MenuItem_ShowInfoForm->trigger();
  w.MenuItem_ShowResultForm->trigger();
  EXPECT_TRUE(MyInfoForm->isVisible());
  EXPECT_TRUE(results.isVisible());
  ResultForm = nullptr;
}

// A text typed into an edit that no handler of its own reads (service life, static torque, a
// factor) waits there until the stage reads it back before a calculation or a save. Entries in
// other edits, a refused entry and showing the window again leave it as typed.
TEST(PgsEntries, TypedTextsWithoutAHandlerSurviveOtherEntries) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  const std::string lifeBefore = Text(w, "Edit_Lh");
  ASSERT_NE(lifeBefore, "12345");
  QLineEdit* life = w.Edit("Edit_Lh");
  life->setFocus();
  life->selectAll();
  QTest::keyClick(life, Qt::Key_Backspace);
  QTest::keyClicks(life, "12345");
  TypeInto(w, "Edit_bZ", "20");  // an entry with a handler: the whole stage is shown again
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_NEAR(d.Sun.b, 20, 1e-12);
  EXPECT_EQ(Text(w, "Edit_Lh"), "12345");
  TypeInto(w, "Edit_zP", "0");  // a refused entry puts back what the stage showed
  EXPECT_FALSE(env.io.Messages().empty() && env.io.Errors().empty());
  EXPECT_EQ(Text(w, "Edit_Lh"), "12345");
  w.hide();
  w.show();  // showing the window shows the stage again
  EXPECT_EQ(Text(w, "Edit_Lh"), "12345");
  w.GetFormDataOther();  // read back, as a calculation or a save does first
  EXPECT_NEAR(d.L_h, 12345, 1e-9);
}

// "-0.7804" typed over the whole of the sun's "-0.780300": the field reads -0.7804 and the stage
// takes it, sign and all. (Below about -0.795 the planet would need a tool whose flanks meet
// before its tip line, which the stage refuses.)
TEST(PgsEntries, ASignTypedOverTheSelectedProfileShiftStays) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  TypeInto(w, "Edit_xZ", "-0.7803");
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  ASSERT_EQ(Text(w, "Edit_xZ"), "-0.780300");
  QLineEdit* e = w.Edit("Edit_xZ");
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, "-0.7804");
  EXPECT_EQ(Text(w, "Edit_xZ"), "-0.7804");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  EXPECT_NEAR(d.Sun.x, -0.7804, 1e-12);
  EXPECT_EQ(Text(w, "Edit_xZ"), "-0.780400");
}
