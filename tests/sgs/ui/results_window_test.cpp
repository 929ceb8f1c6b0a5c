// What the gear-pair window shows belongs to the design on screen, as a user meets it with the
// project's own STplus: an entry that changes the design takes every value only a rating gives off
// the screen (the result window keeps its lines), a refused run leaves none, a rating that warns
// says so beside the safeties, an entry that would build a gear that cannot exist is refused with
// the design and its file as they were, and b/d follows a module at once. Expected geometry was
// computed independently with plain formulas (python3, math module).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/textcode.h"
#include "app/textfile.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/sgsdadfform.h"
#include "sgs/ui/sgsform.h"
#include "support/sharedwindows.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

std::string T(const TSgs& w, const std::string& name) { return w.Edit(name)->text().trimmed().toStdString(); }

void Enter(QLineEdit* e, const char* text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Return);
}

// A click on a check box or radio button where its indicator is.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// A keyboard choice on the closed box.
void Pick(QComboBox* c, int index) {
  c->setFocus();
  c->setCurrentIndex(index);
  emit c->activated(index);
}

QLabel* Warnings(const TSgs& w) { return w.findChild<QLabel*>("Label_STplusWarnings"); }

struct SgsResultsWindow : testing::Test {
  tSTplusDir place{tSTplusDir::kReal};
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tWindows windows;
  tTempDir dir;
  TMoreWithXForm moreWithX;
  TForm_Sgs_da_df diameters;

  SgsResultsWindow() {
    MoreWithXForm = &moreWithX;
    Form_Sgs_da_df = &diameters;
  }
  ~SgsResultsWindow() override {
    MoreWithXForm = nullptr;
    Form_Sgs_da_df = nullptr;
  }

  fs::path SteFile() const { return fs::path(STplusPathSTE) / "Sgs.ste"; }

  // Opens a file through the window's open dialog (read and rated).
  void Open(TSgs& w, const fs::path& file) {
    io.openAnswers.push_back(file);
    w.OpenSteFile();
  }
  // The shipped example, opened and rated once more with "STplus calculation".
  void OpenExample(TSgs& w) {
    const fs::path f = dir.path() / "Beispiel.ste";
    fs::copy_file(fs::path(TEST_DATA_DIR) / "Beispiel.ste", f, fs::copy_options::overwrite_existing);
    Open(w, f);
    w.MenuItem_STplusBerechnung->trigger();
    ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
    ASSERT_EQ(T(w, "Edit_eta"), "0.990922");
    ASSERT_FALSE(T(w, "Edit_eps_a").empty());
    ASSERT_FALSE(T(w, "Edit_zeta_f1").empty());
  }

  // The bytes the design writes straight from itself.
  std::string Straight(tSgsDesign design) {
    const fs::path f = dir.path() / "straight.ste";
    WriteSteFile(design, f);
    return ReadFileBytes(f);
  }
};

// Nothing only a rating gives is on the screen.
void ExpectNoResults(const TSgs& w, const std::string& what) {
  for (const std::string& e : tSgsDesign::RatingResultEdits()) EXPECT_EQ(T(w, e), "") << what << ": " << e;
  EXPECT_FALSE(Warnings(w)->isVisible()) << what;
}

}  // namespace

// Each entry a user makes on a rated design: the values only a rating gives go, what the window
// computes itself is shown, and the result window keeps the line of the run.
TEST_F(SgsResultsWindow, EveryEntryThatChangesTheDesignTakesTheResultsOffTheScreen) {
  struct tRow {
    const char* name;
    std::function<void(TSgs&, SgsResultsWindow&)> entry;
  };
  auto enter = [](const char* edit, const char* text) {
    return [edit, text](TSgs& w, SgsResultsWindow&) { Enter(w.Edit(edit), text); };
  };
  auto click = [](const char* name) {
    return [name](TSgs& w, SgsResultsWindow&) { Click(w.findChild<QAbstractButton*>(name)); };
  };
  auto pick = [](const char* combo) {
    return [combo](TSgs& w, SgsResultsWindow&) {
      QComboBox* c = w.Combo(combo);
      Pick(c, c->currentIndex() == 0 ? 1 : 0);
    };
  };
  const tRow rows[] = {
      {"module", enter("Edit_mn", "3.1")},
      {"profile shift", enter("Edit_x1", "0.5")},
      {"pressure angle", enter("Edit_alpha_n", "20.5")},
      {"torque", enter("Edit_T1", "500")},
      {"speed", enter("Edit_n1", "1200")},
      {"face width", enter("Edit_b1", "35")},
      {"application factor", enter("Edit_KA", "1.5")},
      {"size factor", enter("Edit_YX1", "0.95")},
      {"oil temperature", enter("Edit_Oeltemperatur", "80")},
      {"load factor box", click("CheckBox_Kv")},
      {"running-in box", click("CheckBox_Einlauf")},
      {"size factor box", click("CheckBox_ZX")},
      {"split mode", click("RadioButton3")},
      {"material", pick("ComboBox_WstRad2")},
      {"lubricant", pick("ComboBox_Oel")},
      // Tool data have no entry of their own: the read-back before a save takes them.
      {"tool data, then save",
       [](TSgs& w, SgsResultsWindow&) {
         Enter(w.Edit("Edit_h_aP0Star1"), "1.3");
         w.MenuItem_ShowSTE->trigger();
       }},
      {"profile-shift dialog",
       [](TSgs& w, SgsResultsWindow& f) {
         QTimer::singleShot(0, &f.moreWithX, [&f] {
           Enter(f.moreWithX.Edit_x1, "0.5");
           f.moreWithX.Button1->click();
         });
         QTest::mouseClick(w.ButtonMoreWithX, Qt::LeftButton);
       }},
      {"tip and root diameter dialog, cancelled after an entry",
       [](TSgs& w, SgsResultsWindow& f) {
         QTimer::singleShot(0, &f.diameters, [&f] {
           Enter(f.diameters.Edit_haPStar1, "0.95");
           f.diameters.ButtonCancel->click();
         });
         QTest::mouseClick(w.Edit("Edit_haPStar1"), Qt::LeftButton);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    io.shown.clear();
    TSgs w;
    w.show();
    OpenExample(w);
    const auto lines = windows.results.Lines();
    ASSERT_GE(lines.size(), 4u);
    row.entry(w, *this);
    EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
    ExpectNoResults(w, row.name);
    // What the window computes itself is shown.
    for (const char* e : {"Edit_d1", "Edit_db2", "Edit_da1", "Edit_bd1", "Edit_bd1_info", "Edit_dw1", "Edit_c1"})
      EXPECT_FALSE(T(w, e).empty()) << e;
    // Each line of the result window is a record of a run: it stays.
    EXPECT_EQ(windows.results.Lines(), lines);
    // The next run shows the results of the design on screen.
    w.MenuItem_STplusBerechnung->trigger();
    if (io.Errors().empty()) {
      EXPECT_FALSE(T(w, "Edit_SF1").empty());
    }
  }
}

// A refused run leaves no result on the screen: neither the safeties nor the contact ratios and
// specific sliding the run before read back. A script refusing, then the project's STplus refusing
// a pair whose tip reaches into the mate's root circle.
TEST_F(SgsResultsWindow, ARefusedRunLeavesNoResult) {
  TSgs w;
  w.show();
  OpenExample(w);
  place.Program("echo 'STplus: cannot be rated: test refusal' >&2\nexit 1");
  w.MenuItem_STplusBerechnung->trigger();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("test refusal"), std::string::npos) << io.Errors()[0];
  ExpectNoResults(w, "script refused");
  EXPECT_EQ(windows.results.Lines().size(), 4u);  // the line of the run before stays
  EXPECT_EQ(T(w, "Edit_z2"), "52");

  TSgs real;
  real.show();
  tSTplusDir again(tSTplusDir::kReal);
  io.shown.clear();
  OpenExample(real);
  QTimer::singleShot(0, &moreWithX, [this] {
    Enter(moreWithX.Edit_x1, "1.5");
    moreWithX.Button1->click();
  });
  QTest::mouseClick(real.ButtonMoreWithX, Qt::LeftButton);
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  real.MenuItem_STplusBerechnung->trigger();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("negative tip clearance"), std::string::npos) << io.Errors()[0];
  ExpectNoResults(real, "STplus refused");
}

// The project's STplus rates an unshifted 17-tooth pinion and warns that it is undercut: the
// window says so beside the safeties, whole, in a warning colour, until the design changes; the
// rating after a file is opened counts as a run.
TEST_F(SgsResultsWindow, ARatingWithWarningsSaysSo) {
  tSgsDesign design = tSgsDesign::CreateByKStar(17, 40, 0.0, 3.0, 0.4, 300, 1000);
  TSgs w(&design);
  w.resize(1366, 768);
  w.show();
  QLabel* label = Warnings(w);
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isVisible());
  w.MenuItem_STplusBerechnung->trigger();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_FALSE(T(w, "Edit_SF1").empty());
  QApplication::processEvents();
  EXPECT_TRUE(label->isVisible());
  const std::string text = label->text().toStdString();
  EXPECT_EQ(text.rfind("STplus warns: gear 1 is undercut", 0), 0u) << text;
  EXPECT_TRUE(label->wordWrap());
  EXPECT_NE(label->styleSheet().indexOf("color"), -1);
  // Whole: as tall as its text needs at its width, inside the page, which scrolls to it.
  EXPECT_GE(label->height(), label->heightForWidth(label->width()));
  QWidget* page = w.TabSheet_Geometry->widget();
  const QRect inPage(label->mapTo(page, QPoint(0, 0)), label->size());
  EXPECT_TRUE(page->rect().contains(inPage));
  // Beside the safeties: the row above the root safety.
  EXPECT_LT(label->mapTo(page, QPoint(0, 0)).y(), w.Edit("Edit_SF1")->mapTo(page, QPoint(0, 0)).y());
  EXPECT_GT(label->mapTo(page, QPoint(0, label->height())).y(),
            w.Edit("Edit_eta")->mapTo(page, QPoint(0, 0)).y() - 400);

  Enter(w.Edit("Edit_T1"), "250");
  EXPECT_FALSE(label->isVisible());
  EXPECT_TRUE(design.STplusWarnings.empty());

  // The same pair opened from a file: read and rated, with its warning.
  const fs::path f = dir.path() / "undercut.ste";
  {
    tSgsDesign copy = design;
    WriteSteFile(copy, f);
  }
  TSgs opened;
  opened.show();
  Open(opened, f);
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_TRUE(Warnings(opened)->isVisible());
  EXPECT_EQ(Warnings(opened)->text().toStdString().rfind("STplus warns: gear 1 is undercut", 0), 0u);
}

// Entries that would build a gear that cannot exist are refused before any rating: a message
// names the gear and the value, the edit shows the design's value again, and the design and the
// file it writes are as they were.
TEST_F(SgsResultsWindow, AnEntryThatWouldBuildAnImpossibleGearIsRefused) {
  // The finder's pair, module 4.583 stepped down to 3 with the profile shifts following.
  tSgsDesign finder = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  {
    TSgs w(&finder);
    w.show();
    const std::string file = Straight(finder);
    const std::string mn = T(w, "Edit_mn");
    Enter(w.Edit("Edit_mn"), "3");
    ASSERT_EQ(io.Errors().size(), 1u);
    EXPECT_NE(io.Errors()[0].find("gear 2: the tip diameter d_a = "), std::string::npos) << io.Errors()[0];
    EXPECT_NE(io.Errors()[0].find("is not above the root diameter d_f"), std::string::npos) << io.Errors()[0];
    EXPECT_EQ(T(w, "Edit_mn"), mn);
    w.MenuItem_ShowSTE->trigger();
    EXPECT_EQ(ReadFileBytes(SteFile()), file);
  }

  // The example with x1 1.5 typed: gear 1's h_aP* would be -0.05.
  io.shown.clear();
  TSgs w;
  w.show();
  OpenExample(w);
  const std::string file = Straight(w.Design());
  Enter(w.Edit("Edit_x1"), "1.5");
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(io.Errors()[0].rfind("pv shift factor 1 = 1.5: gear 1: the basic-rack addendum factor h_aP* would be -0.0500", 0), 0u)
      << io.Errors()[0];
  EXPECT_NE(io.Errors()[0].find("The largest x1 that still builds both gears is "), std::string::npos)
      << io.Errors()[0];
  EXPECT_EQ(T(w, "Edit_x1"), "0.45000");
  EXPECT_FALSE(T(w, "Edit_SF1").empty());  // nothing changed, so the results stay
  EXPECT_EQ(Straight(w.Design()), file);

  // The profile-shift dialog: x1 3 is refused there, the gear keeps its shift, the edit shows it.
  io.shown.clear();
  std::string dialogX1;
  QTimer::singleShot(0, &moreWithX, [&] {
    Enter(moreWithX.Edit_x1, "3");
    dialogX1 = moreWithX.Edit_x1->text().trimmed().toStdString();
    moreWithX.Button1->click();
  });
  QTest::mouseClick(w.ButtonMoreWithX, Qt::LeftButton);
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("profile shift x = 3.000000: gear 1: "), std::string::npos)
      << io.Errors()[0];
  EXPECT_EQ(dialogX1, "0.450000");
  EXPECT_EQ(w.Design().Gear1.x, 0.45);

  // The tip and root diameter dialog: a root diameter of gear 2 above its tip is refused there.
  io.shown.clear();
  const std::string afterDialog = Straight(w.Design());
  std::string dialogDf2;
  QTimer::singleShot(0, &diameters, [&] {
    Enter(diameters.Edit_df2, "170");
    dialogDf2 = diameters.Edit_df2->text().trimmed().toStdString();
    diameters.ButtonCancel->click();
  });
  QTest::mouseClick(w.Edit("Edit_df2"), Qt::LeftButton);
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("gear 2: the tip diameter d_a = "), std::string::npos) << io.Errors()[0];
  EXPECT_EQ(dialogDf2, "154.2904");
  EXPECT_EQ(Straight(w.Design()), afterDialog);
  w.MenuItem_ShowSTE->trigger();
  EXPECT_EQ(ReadFileBytes(SteFile()), afterDialog);
}

// b/d follows a module change at once (40 cos 12 / (17 3.1) = 0.742427); the fixed profile shift
// keeps the design's full value, so d_a2 is 165.656518 and does not drift.
TEST_F(SgsResultsWindow, DerivedValuesFollowTheModule) {
  TSgs w;
  w.show();
  OpenExample(w);
  EXPECT_EQ(T(w, "Edit_bd1"), "0.767175");
  Enter(w.Edit("Edit_mn"), "3.1");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(T(w, "Edit_bd1"), "0.742427");
  EXPECT_EQ(T(w, "Edit_bd1_info"), "0.742427");
  EXPECT_EQ(w.Design().Gear1.x, 0.45);
  EXPECT_EQ(T(w, "Edit_da2"), "165.656518");
  w.MenuItem_STplusBerechnung->trigger();
  EXPECT_EQ(T(w, "Edit_bd1"), "0.742427");

  // Gear 2's profile shift fixed: the full value the rating gave, not its five decimals on screen.
  TSgs fixed2;
  fixed2.show();
  OpenExample(fixed2);
  Click(fixed2.Check("CheckBox_x2"));
  const double x2 = fixed2.Design().Gear2.x;
  Enter(fixed2.Edit("Edit_mn"), "3.1");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(fixed2.Design().Gear2.x, x2);
}

// K* follows a face width at once, as the next rating gives it. The example (z 17 / 52, m_n 3,
// beta 12 deg, widths 40 / 38, T1 444.5 N m): d1 = 51 / cos 12 = 52.139370338 mm, and
// K* = 2000 * 444.5 / (52.139370338^2 * 38) * 69/52 = 11.419 N/mm^2 on the 38 mm both gears share.
// Gear 1 typed 30 mm wide leaves 30 mm in common: 11.419112386 * 38/30 = 14.464 N/mm^2, shown as
// soon as the user leaves the edit, and the rating that follows reports the same.
TEST_F(SgsResultsWindow, KStarFollowsAFaceWidthAtOnce) {
  TSgs w;
  w.show();
  OpenExample(w);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(T(w, "Edit_KStar"), "11.419");
  QLineEdit* b1 = w.Edit("Edit_b1");
  b1->setFocus();
  b1->selectAll();
  QTest::keyClicks(b1, "30");
  QTest::keyClick(b1, Qt::Key_Tab);
  ASSERT_FALSE(b1->hasFocus());
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(w.Design().Gear1.b, 30);
  EXPECT_EQ(T(w, "Edit_KStar"), "14.464");
  const double shown = w.Design().KStar;
  EXPECT_NEAR(shown, 11.419112386 * 38 / 30, 5e-7);
  w.MenuItem_STplusBerechnung->trigger();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  ASSERT_EQ(T(w, "Edit_bgem"), "30.000000");
  EXPECT_EQ(T(w, "Edit_KStar"), "14.464");
  // To the six decimals the summary gives.
  EXPECT_EQ(w.Design().KStar, shown);
}

// K* follows a torque entry at once, as the next rating gives it: the finder's pair sized with
// K* 3.5 at T1 400 N m shows 3.5 * 500 / 400 = 4.375 after T1 500; the rated example shows
// K* T1'/T1 after a new torque, and the rating that follows shows the same.
TEST_F(SgsResultsWindow, KStarFollowsTheTorqueAtOnce) {
  tSgsDesign finder = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  {
    TSgs w(&finder);
    w.show();
    EXPECT_EQ(T(w, "Edit_KStar"), "3.500");
    Enter(w.Edit("Edit_T1"), "500");
    ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
    EXPECT_EQ(T(w, "Edit_KStar"), "4.375");
  }
  TSgs w;
  w.show();
  OpenExample(w);
  const double rated = Str2Float(T(w, "Edit_KStar"));
  const double T1 = w.Design().T1;
  ASSERT_GT(rated, 0);
  Enter(w.Edit("Edit_T1"), FloatToStrW(T1 * 1.125, 0, 3).c_str());
  const double shown = Str2Float(T(w, "Edit_KStar"));
  EXPECT_NEAR(shown, rated * 1.125, 0.0015);
  w.MenuItem_STplusBerechnung->trigger();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_NEAR(Str2Float(T(w, "Edit_KStar")), shown, 0.0015);
}

namespace {

// The STplus window, made after the settings (it reads them when it is made).
struct tStplusShown {
  TSTplusForm stplus;
  tStplusShown() { STplusForm = &stplus; }
  ~tStplusShown() { STplusForm = nullptr; }
};

}  // namespace

// Every window writes the one report file ("Sgs.sta"): "STplus output file" shows this window's
// last report, and says so when the file now holds another design's rating; a window not rated
// yet says that the file's rating is another design's.
TEST(SgsWindowReport, OutputFileShowsThisWindowsLastReport) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tStplusShown shown;  // before the settings: it reads them when it is made
  tSTplusDir place(tSTplusDir::kReal);
  tWindows windows;
  tSgsDesign one = tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 150, 0.4, 500, 1000);
  tSgsDesign two = tSgsDesign::CreateByCentreDistance(21, 43, 0.0, 160, 0.4, 500, 1000);
  tSgsDesign three = tSgsDesign::CreateByCentreDistance(22, 44, 0.0, 160, 0.4, 500, 1000);
  TSgs a(&one), b(&two), c(&three);
  a.show();
  b.show();
  c.show();
  a.MenuItem_STplusBerechnung->trigger();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  const std::string reportA = ReadFileBytes(SgsReportPath());
  b.MenuItem_STplusBerechnung->trigger();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  const std::string reportB = ReadFileBytes(SgsReportPath());
  ASSERT_NE(reportA, reportB);
  const std::string file = PathString(SgsReportPath());

  io.shown.clear();
  a.findChild<QAction*>("MenuItem_ShowSTA")->trigger();
  EXPECT_EQ(MemoLines(shown.stplus.STplusMemo), SplitLines(TextForView(reportA)));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"\"" + file +
                                                    "\" now holds the rating of another design; shown is the report "
                                                    "of this window's last rating."});
  io.shown.clear();
  b.findChild<QAction*>("MenuItem_ShowSTA")->trigger();
  EXPECT_EQ(MemoLines(shown.stplus.STplusMemo), SplitLines(TextForView(reportB)));
  EXPECT_TRUE(io.shown.empty());
  c.findChild<QAction*>("MenuItem_ShowSTA")->trigger();
  EXPECT_EQ(MemoLines(shown.stplus.STplusMemo), SplitLines(TextForView(reportB)));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"This design has not been rated in this window yet: \"" + file +
                                                    "\" holds the rating of another design."});
}
