// The planetary window's results belong to the stage on screen, the way a user meets it: data/
// Planetenstufe.ste opened (and so rated) with the project's STplus, then one entry typed, picked
// or clicked; the results page is empty until the next run, what the window computes follows at
// once, the result window keeps its lines. A rating with warnings says so beside its results; an
// entry that would build a gear that cannot exist is refused with the stage and its file as they
// were.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "pgs/ui/planetsform.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

namespace {

struct PgsRatingFollowsWindow : testing::Test {
  tPgsUiEnv env;
  TResultForm result;
  TSTplusForm stplus;
  tSTplusDir dir{tSTplusDir::kReal};
  TResultForm* oldResult = ResultForm;
  TSTplusForm* oldSTplus = STplusForm;
  TPlanetsForm planets;
  TPgs_da_df_Form tipRoot;
  fs::path sample;

  PgsRatingFollowsWindow() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
    ResultForm = &result;
    STplusForm = &stplus;
    PlanetsForm = &planets;
    Pgs_da_df_Form = &tipRoot;
    sample = dir.path() / "Planetenstufe.ste";
    fs::copy_file(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste", sample);
  }
  ~PgsRatingFollowsWindow() override {
    ResultForm = oldResult;
    STplusForm = oldSTplus;
    PlanetsForm = nullptr;
    Pgs_da_df_Form = nullptr;
  }

  // The file opened through the open dialog: read, shown and rated.
  void Open(TPGS& w) {
    env.io.shown.clear();
    w.show();
    env.io.openAnswers.push_back(sample);
    w.OpenSteFile();
    ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
    ASSERT_NE(Text(w, "PgsEdit_SHZ"), "");
  }
  std::string Errors() const {
    std::string all;
    for (const auto& e : env.io.Errors()) all += e + "\n";
    return all;
  }
};

QLabel* WarningsLabel(TPGS& w) { return w.findChild<QLabel*>("Label_STplusWarnings"); }

// The results page holds nothing of a rating: every edit empty, no warnings.
void ExpectResultsPageEmpty(TPGS& w) {
  for (const std::string& edit : PgsResultEdits()) EXPECT_EQ(Text(w, edit), "") << edit;
  EXPECT_TRUE(WarningsLabel(w)->isHidden());
  EXPECT_FALSE(HasPgsRating(w.Design()));
}

// K* of Planetenstufe (21 / 39 / -99, m_n 2.5): the sun is the smaller gear, u = 39/21,
// K* = (u + 1)/u * 2000 * T_Z / p / (d_Z^2 * (b - 0.2)), d_Z = 21 * 2.5 / cos(beta), b the planet's face width.
double KStar(const tPgsDesign& s, double T_Z, int p) {
  const double u = 39.0 / 21, d = 21 * 2.5 / std::cos(s.Sun.beta), b = s.Planet.b - 0.2;
  return (u + 1) / u * 2000 * T_Z / p / (d * d * b);
}

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2)); }

}  // namespace

// One entry after a rating: the results page is empty until the next run, the values the window
// computes follow at once, and the result window keeps the run's lines.
TEST_F(PgsRatingFollowsWindow, EachEntryEmptiesTheResultsPageAndTheWindowsOwnValuesFollow) {
  struct tCase {
    const char* name;
    std::function<void(PgsRatingFollowsWindow&, TPGS&)> entry;
    std::function<void(TPGS&)> follows = nullptr;  // what the window computes, after the entry
  } cases[] = {
      {"module",
       [](auto&, TPGS& w) { TypeInto(w, "Edit_mn", "2.52"); },
       [](TPGS& w) {
         const tPgsDesign& s = w.Design();
         // The module at the same centre distance: contact ratio and b/d of the new diameters.
         EXPECT_EQ(Text(w, "Edit_EpsAZP"), FloatToStrW(s.eps_alphaZP, 5, 4));
         EXPECT_NEAR(s.bd1, s.Sun.b / (21 * 2.52 / std::cos(s.Sun.beta)), 1e-12);
       }},
      {"helix angle", [](auto&, TPGS& w) { TypeInto(w, "Edit_betaZ", "10"); }},
      {"profile shift",
       [](auto&, TPGS& w) { TypeInto(w, "Edit_xP", "0.1"); },
       [](TPGS& w) { EXPECT_EQ(Text(w, "Edit_cStarPZ"), FloatToStrW(w.Design().cStarPZ, 6, 3)); }},
      {"face width", [](auto&, TPGS& w) { TypeInto(w, "Edit_bH", "40"); }},
      {"tip edge break",
       [](auto&, TPGS& w) { TypeInto(w, "Edit_hkZ", "0.3"); },
       [](TPGS& w) {
         const tPgsDesign& s = w.Design();
         EXPECT_EQ(Text(w, "Edit_dFaZ"), FloatToStrW(s.Sun.d_a - 0.6, 6, 4));
         EXPECT_EQ(Text(w, "Edit_EpsAZP"), FloatToStrW(s.eps_alphaZP, 5, 4));
       }},
      {"torque",
       [](auto&, TPGS& w) { TypeInto(w, "Edit_TZ", "800"); },
       [](TPGS& w) { EXPECT_EQ(Text(w, "Edit_KStar"), FloatToStrW(KStar(w.Design(), 800, 3), 6, 4)); }},
      {"number of planets",
       [](auto& t, TPGS& w) {
         QTimer::singleShot(0, &t.planets, [&t] {
           t.planets.RadioButtons[3]->click();
           t.planets.OkButton->click();
         });
         QTest::mouseClick(w.Edit("Edit_p"), Qt::LeftButton);
       },
       [](TPGS& w) {
         EXPECT_EQ(Text(w, "Edit_p"), "4");
         EXPECT_EQ(Text(w, "Edit_KStar"), FloatToStrW(KStar(w.Design(), 750, 4), 6, 4));
       }},
      {"material",
       [](auto&, TPGS& w) {
         w.Combo("ComboBox_WstZ")->setFocus();
         QTest::keyClick(w.Combo("ComboBox_WstZ"), Qt::Key_Down);
       }},
      {"lubricant",
       [](auto&, TPGS& w) {
         w.Combo("ComboBox_Oel")->setFocus();
         QTest::keyClick(w.Combo("ComboBox_Oel"), Qt::Key_Down);
       }},
      {"tool", [](auto&, TPGS& w) { TypeInto(w, "Edit_h_aP0StarZ", "1.3"); }},
      {"application factor (read back by the next run)", [](auto&, TPGS& w) { TypeInto(w, "Edit_KA", "1.2"); }},
      {"running-in switch", [](auto&, TPGS& w) { Click(w.Check("CheckBox_EinlaufZP")); }},
      {"ref profile", [](auto&, TPGS& w) { w.ButtonrefProf4->click(); }},
      {"tip and root dialog",
       [](auto& t, TPGS& w) {
         QTimer::singleShot(0, &t.tipRoot, [&t] {
           t.tipRoot.Button_dopti->click();
           t.tipRoot.Button_ok->click();
         });
         QTest::mouseClick(w.Edit("Edit_daZ"), Qt::LeftButton);
       },
       [](TPGS& w) { EXPECT_EQ(Text(w, "Edit_daZ"), FloatToStrW(w.Design().Sun.d_a, 6, 4)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsDesign d;
    TPGS w(&d);
    Open(w);
    const size_t lines = result.Lines().size();
    c.entry(*this, w);
    EXPECT_EQ(Errors(), "");
    ExpectResultsPageEmpty(w);
    if (c.follows) c.follows(w);
    // The result window keeps the lines of the run: a record of what was rated.
    EXPECT_EQ(result.Lines().size(), lines);
    // And the next run fills the page again.
    w.MenuItemSTplusCalculation->trigger();
    EXPECT_EQ(Errors(), "");
    EXPECT_NE(Text(w, "PgsEdit_SHZ"), "");
    EXPECT_EQ(result.Lines().size(), lines + 4);
  }
}

// A print switch and a fix box change nothing STplus rates: the results stay.
TEST_F(PgsRatingFollowsWindow, WhatChangesNothingRatedKeepsTheResults) {
  tPgsDesign d;
  TPGS w(&d);
  Open(w);
  const std::string shz = Text(w, "PgsEdit_SHZ");
  Click(w.Check("CheckBox_AusdruckDeckblatt"));
  Click(w.Check("CheckBox_xZfix"));
  TypeInto(w, "Edit_KA", Text(w, "Edit_KA"));  // left as it was
  EXPECT_EQ(Text(w, "PgsEdit_SHZ"), shz);
  EXPECT_TRUE(HasPgsRating(d));
}

// The module raised by 0.05: STplus rates the stage but warns of interference at the planet's root
// form circle. The warnings stand above the results, whole, and go with them.
TEST_F(PgsRatingFollowsWindow, ARatingWithWarningsSaysSoBesideItsResults) {
  tPgsDesign d;
  TPGS w(&d);
  w.resize(1366, 768);
  Open(w);
  QLabel* label = WarningsLabel(w);
  ASSERT_NE(label, nullptr);
  // The file's own stage rates without interference (its report warns only of the safeties below
  // their minimums).
  EXPECT_EQ(label->text().toStdString().find("interference"), std::string::npos);
  TypeInto(w, "Edit_mn", "2.55");
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_EQ(Errors(), "");
  EXPECT_EQ(Text(w, "PgsEdit_SHZ"), FloatToStrW(d.S_HZ, 7, 3));
  w.MyPageControl->setCurrentWidget(w.TabSheetSTplusResults);
  QApplication::processEvents();
  EXPECT_TRUE(label->isVisible());
  EXPECT_TRUE(w.TabSheetSTplusResults->isAncestorOf(label));
  const std::string text = label->text().toStdString();
  EXPECT_EQ(text.rfind("STplus warns: ", 0), 0u) << text;
  EXPECT_NE(text.find("interference"), std::string::npos) << text;
  // Whole: wrapped to the page, as tall as its text needs, inside the page.
  EXPECT_TRUE(label->wordWrap());
  EXPECT_GE(label->height(), label->heightForWidth(label->width()));
  EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
  // An entry takes the warnings away with the results.
  TypeInto(w, "Edit_TZ", "800");
  EXPECT_TRUE(label->isHidden());
  EXPECT_TRUE(d.STplusWarnings.empty());
}

// A run that fails after a rating with warnings: no result, no warning of the earlier run.
TEST_F(PgsRatingFollowsWindow, AFailedRunLeavesNoResultAndNoWarning) {
  tPgsDesign d;
  TPGS w(&d);
  Open(w);
  TypeInto(w, "Edit_mn", "2.55");
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_FALSE(WarningsLabel(w)->isHidden());
  const size_t lines = result.Lines().size();
  env.io.runner = [](const fs::path&, const fs::path&) {
    tRunResult r;
    r.started = true;
    r.exitCode = 1;
    r.errorOutput = "STplus: cannot rate\n";
    return r;
  };
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_EQ(env.io.Errors().size(), 1u);
  ExpectResultsPageEmpty(w);
  for (double v : {d.zeta_Za, d.zeta_Hf, d.eta_ZP, d.eta_PH, d.P_VZP, d.P_VPH}) EXPECT_EQ(v, 0);
  EXPECT_EQ(result.Lines().size(), lines);
}

// Entries that would build a gear that cannot exist are refused with a message that names the
// gear and the value; the stage, what the window shows and the file it writes stay as they were.
TEST_F(PgsRatingFollowsWindow, AnEntryThatWouldBuildAGearThatCannotExistIsRefused) {
  struct tCase {
    const char* name;
    std::function<void(PgsRatingFollowsWindow&, TPGS&)> entry;
    std::vector<std::string> message;
    // The stage as a whole stays (the tip and root dialog, cancelled after the refusal, computes
    // the stage anew whatever it ends with: its gears keep their diameters).
    bool wholeStageKept = true;
  } cases[] = {
      // The module 2.5 stepped down to 2.4 at the same centre distance and tips: the sun's tip
      // would stand below the reference line of its basic rack.
      {"module stepped down", [](auto&, TPGS& w) { TypeInto(w, "Edit_mn", "2.4"); }, {"sun", "h_aP*"}},
      // x_P 1.5 with the planet's shift fixed: the sun takes -1.5 more and its root stays.
      {"large planet profile shift", [](auto&, TPGS& w) { TypeInto(w, "Edit_xP", "1.5"); }, {"sun", "h_fP*"}},
      {"negative tool addendum", [](auto&, TPGS& w) { TypeInto(w, "Edit_h_aP0StarP", "-0.05"); },
       {"planet", "h_aP0*", "-0.05"}},
      // The sun's tip typed at its reference diameter less one module: refused in the dialog,
      // which stays open; then cancelled.
      {"tip and root dialog",
       [](auto& t, TPGS& w) {
         QTimer::singleShot(0, &t.tipRoot, [&t, &w] {
           t.tipRoot.Edit_daZ->setText(QString::fromStdString(FloatToStrW(w.Design().Sun.d - 2.5, 0, 4)));
           t.tipRoot.Button_ok->click();
           EXPECT_TRUE(t.tipRoot.isVisible());
           t.tipRoot.Button_cancel->click();
         });
         QTest::mouseClick(w.Edit("Edit_daZ"), Qt::LeftButton);
       },
       {"sun", "h_aP*"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsDesign d;
    TPGS w(&d);
    Open(w);
    d.SteFileName = PathString(dir.path() / "own.ste");
    w.MenuItem_SaveSte->trigger();
    const std::string bytes = ReadFileBytes(d.SteFileName);
    const std::vector<std::string> stage = SteFileLines(d);
    const std::string module = Text(w, "Edit_mn"), xP = Text(w, "Edit_xP"), daZ = Text(w, "Edit_daZ");
    const tZahnrad sun = d.Sun;
    env.io.shown.clear();
    c.entry(*this, w);
    ASSERT_EQ(env.io.Errors().size(), 1u);
    for (const std::string& part : c.message)
      EXPECT_NE(env.io.Errors()[0].find(part), std::string::npos) << env.io.Errors()[0] << " / " << part;
    EXPECT_EQ(Text(w, "Edit_mn"), module);
    EXPECT_EQ(Text(w, "Edit_xP"), xP);
    EXPECT_EQ(Text(w, "Edit_daZ"), daZ);
    EXPECT_EQ(d.Sun.d_a, sun.d_a);
    EXPECT_EQ(d.Sun.d_f, sun.d_f);
    EXPECT_NEAR(d.Sun.x, sun.x, 1e-6);  // the split anew, from the summary's rounded values
    EXPECT_EQ(d.Sun.m_n, sun.m_n);
    if (!c.wholeStageKept) continue;
    EXPECT_EQ(SteFileLines(d), stage);
    // The results stay: the stage is the one rated.
    EXPECT_NE(Text(w, "PgsEdit_SHZ"), "");
    w.MenuItem_SaveSte->trigger();
    EXPECT_EQ(ReadFileBytes(d.SteFileName), bytes);
  }
}

// K* 9.0829 at 750 N m follows a new torque and a new number of planets at once.
TEST_F(PgsRatingFollowsWindow, KStarFollowsTheTorqueAndTheNumberOfPlanets) {
  tPgsDesign d;
  TPGS w(&d);
  Open(w);
  ASSERT_EQ(Text(w, "Edit_KStar"), "9.0829");
  ASSERT_EQ(Text(w, "Edit_KStar"), FloatToStrW(KStar(d, 750, 3), 6, 4));
  TypeInto(w, "Edit_TZ", "800");
  EXPECT_EQ(Text(w, "Edit_KStar"), FloatToStrW(KStar(d, 800, 3), 6, 4));
  EXPECT_EQ(Text(w, "Edit_KStar"), "9.6884");
  QTimer::singleShot(0, &planets, [this] {
    planets.RadioButtons[3]->click();
    planets.OkButton->click();
  });
  QTest::mouseClick(w.Edit("Edit_p"), Qt::LeftButton);
  EXPECT_EQ(d.p, 4);
  EXPECT_EQ(Text(w, "Edit_KStar"), FloatToStrW(KStar(d, 800, 4), 6, 4));
  EXPECT_EQ(Text(w, "Edit_TZmesh"), "200.0000");
  EXPECT_EQ(Errors(), "");
}
