// Refused entries of the single-stage finder, its dialogs and the steps of the design window that
// follow a dialog or run STplus: the message comes once, through the handler's one boundary; the
// edit shows again what it showed, and so does every edit the entry had shown a value in; the
// finder's values, the gears and the design stay as they were; the same text typed again is
// refused again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/sgsdadfform.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "sgs/tiprootdialog.h"
#include "support/failingentry.h"
#include "support/sharedwindows.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"
#include "support/typing.h"

namespace fs = std::filesystem;

namespace {

// z 20 / 40, m_n 5, alpha_n 20 degrees, beta 0, x 0, basic rack 1.0 / 1.4: d 100 / 200, d_a 110 /
// 210, d_f 86 / 186, base circles 100 cos 20 = 93.9693 and 187.9385, a = 150.
tSgsDesign Pair() { return TipRootPair(); }

void Enter(QLineEdit* e, const std::string& text) { TypeOver(e, QString::fromStdString(text)); }

// The lines of the design's ".ste" file (written from a copy: writing computes the design).
std::vector<std::string> Written(tSgsDesign s) { return SteFileLines(s); }

// What a gear's diameters and basic rack hold.
std::vector<double> GearValues(const tZahnrad& g) { return {g.d_a, g.d_f, g.h_aPStar, g.h_fPStar, g.rho_fPStar, g.x}; }

// A refused entry typed into `edit`: one error that holds `says`, every edit of the dialog as it
// was, the gears as they were; typed again, refused again with the same message.
void ExpectRefusedTwice(tScriptedUserIO& io, QWidget& dialog, QLineEdit* edit, const std::string& text,
                        const std::string& says, const tSgsDesign& s, const std::string& field = {}) {
  const auto texts = EditTexts(dialog);
  const auto g1 = GearValues(s.Gear1), g2 = GearValues(s.Gear2);
  io.shown.clear();
  for (std::size_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Enter(edit, text);
    ASSERT_EQ(io.Errors().size(), round);
    EXPECT_NE(io.Errors().back().find(says), std::string::npos) << io.Errors().back();
    // The refusal of the dialog's entry: the field and the text first, that nothing was changed last.
    EXPECT_NE(io.Errors().back().find(" = " + text + ": "), std::string::npos) << io.Errors().back();
    // Named as the dialog's captions name the field, where the case says so.
    if (!field.empty()) {
      EXPECT_EQ(io.Errors().back().rfind(field + " = " + text + ": ", 0), 0u) << io.Errors().back();
    }
    EXPECT_TRUE(io.Errors().back().ends_with("Nothing was changed.")) << io.Errors().back();
    EXPECT_EQ(io.Errors().front(), io.Errors().back());
    EXPECT_EQ(ChangedTexts(texts, EditTexts(dialog)), std::vector<std::string>{});
    EXPECT_EQ(GearValues(s.Gear1), g1);
    EXPECT_EQ(GearValues(s.Gear2), g2);
  }
  // Enter again without typing: the edit shows what it showed, so nothing more is said.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(io.Errors().size(), 2u);
}

struct tDialogCase {
  const char* edit;
  const char* text;
  const char* says;
  const char* field = "";  // the field as the refusal names it ("": not checked)
};

// The tip and root diameter dialog. A tip height factor of -1 gives d_a = 100 + 2 * 5 * (-1) = 90,
// inside the base circle 100 cos 20 = 93.969262: refused after the tip edit showed 90.0000, which
// goes again. A root height factor of -2 gives d_f = 100 + 2 * 5 * (0 + 2) = 120, above the tip 110:
// refused after the root edit showed 120.0000.
using SgsPutBackTipRoot = tTipRootDialog;

TEST_F(SgsPutBackTipRoot, RefusedEntriesOfTheTipAndRootDialogShowAgainWhatTheyShowed) {
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  ASSERT_EQ(d.Edit_da1->text().trimmed().toStdString(), "110.0000");
  const tDialogCase cases[] = {
      {"Edit_da1", "1e999", "1e999", "gear wheel 1: tip dia"},
      {"Edit_da1", "90", "90.000000 mm lies inside the base circle (93.969262 mm)", "gear wheel 1: tip dia"},
      {"Edit_haPStar1", "-1", "90.000000 mm lies inside the base circle (93.969262 mm)",
       "reference profile: gear wheel 1: tip height factor"},
      {"Edit_hfPStar2", "1e999", "1e999", "reference profile: gear wheel 2: root height factor"},
      {"Edit_df1", "120", "d_a = 110.0000 mm is not above the root diameter d_f = 120.0000 mm", "gear wheel 1: root dia"},
      {"Edit_hfPStar1", "-2", "d_a = 110.0000 mm is not above the root diameter d_f = 120.0000 mm",
       "reference profile: gear wheel 1: root height factor"},
      {"Edit_haPStar2", "1e", "this is no number", "reference profile: gear wheel 2: tip height factor"},
  };
  for (const tDialogCase& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
    ExpectRefusedTwice(io, d, d.findChild<QLineEdit*>(c.edit), c.text, c.says, s, c.field);
  }
  // An entry after the refusals is taken: a tip height factor of 1.25 gives 100 + 2 * 5 * 1.25.
  Enter(d.Edit_haPStar1, "1.25");
  EXPECT_EQ(d.Edit_da1->text().trimmed().toStdString(), "112.5000");
  EXPECT_DOUBLE_EQ(s.Gear1.d_a, 112.5);
  EXPECT_EQ(io.Errors().size(), 2u);
}

// The profile-shift dialog: a shift no double holds, and one that takes gear 2's tip below 0:
// 200 + 2 * 5 * (1 - 30) = -90.
TEST(SgsPutBack, RefusedEntriesOfTheProfileShiftDialogShowAgainWhatTheyShowed) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMoreWithXForm d;
  tSgsDesign s = Pair();
  d.Prepare(s.Gear1, s.Gear2);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  Enter(d.Edit_x1, "0.5");
  ASSERT_TRUE(io.shown.empty());
  ASSERT_EQ(s.Gear1.x, 0.5);
  const tDialogCase cases[] = {{"Edit_x1", "1e999", "1e999"}, {"Edit_x2", "-30", "d_a = -90.0000 mm"}};
  for (const tDialogCase& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
    ExpectRefusedTwice(io, d, d.findChild<QLineEdit*>(c.edit), c.text, c.says, s);
  }
  EXPECT_EQ(s.Gear1.x, 0.5);
  EXPECT_EQ(s.Gear2.x, 0.0);
}

// The finder's required ratio and its deviation, typed as a number no double holds: refused where
// typed, the edit shows its number again, the ratio range stays; typed again, refused again.
TEST(SgsPutBack, TheFindersRefusedRatioIsPutBackAndRefusedAgain) {
  std::vector<tWst> oldMaterials = WstList;
  tTempDir dir;
  const fs::path oldDir = ProgramDir;
  ProgramDir = dir.path();
  WstList = ParseWstLines(ReadLines(TEST_FIXTURES_DIR "/gearmodel/materials.txt"));
  TGearsetList list;
  GearsetList = &list;
  tScriptedUserIO io;
  {
    tUserIOScope scope(io);
    TSgsFinderForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const char* name : {"Edit_isoll", "Edit_delta_i"}) {
      SCOPED_TRACE(name);
      QLineEdit* e = form.findChild<QLineEdit*>(name);
      ASSERT_NE(e, nullptr);
      const auto texts = EditTexts(form);
      io.shown.clear();
      for (std::size_t round = 1; round <= 2; ++round) {
        Enter(e, "1e999");
        ASSERT_EQ(io.Errors().size(), round);
        EXPECT_NE(io.Errors().back().find("= 1e999: "), std::string::npos) << io.Errors().back();
        EXPECT_NE(io.Errors().back().find("Nothing was changed."), std::string::npos) << io.Errors().back();
        EXPECT_EQ(ChangedTexts(texts, EditTexts(form)), std::vector<std::string>{});
      }
      QTest::keyClick(e, Qt::Key_Return);
      EXPECT_EQ(io.Errors().size(), 2u);
    }
    // A ratio taken after the refusals, with the deviation kept: 4 +- 0.01.
    Enter(form.findChild<QLineEdit*>("Edit_isoll"), "4");
    EXPECT_EQ(form.findChild<QLineEdit*>("Edit_MinRatio")->text().toStdString(), "3.990000");
    EXPECT_EQ(form.findChild<QLineEdit*>("Edit_MaxRatio")->text().toStdString(), "4.010000");
  }
  GearsetList = nullptr;
  ProgramDir = oldDir;
  WstList = oldMaterials;
}

// The steps of the design window after a dialog, failing once the window has shown them: one
// message, and the design and every edit as before the dialog (the boundary gives the design back
// and shows it). The dialog's own entries were taken by the gears and go with it.
struct SgsDialogSteps : testing::Test {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tWindows windows;
  TMoreWithXForm moreWithX;
  TForm_Sgs_da_df diameters;
  tSgsDesign design = Pair();
  tFailingAfterEntry<TSgs> w{&design};

  SgsDialogSteps() {
    MoreWithXForm = &moreWithX;
    Form_Sgs_da_df = &diameters;
    w.show();
  }
  ~SgsDialogSteps() override {
    MoreWithXForm = nullptr;
    Form_Sgs_da_df = nullptr;
  }
  void ExpectFailedOnce(const std::function<void()>& act) {
    const auto texts = EditTexts(w);
    const auto written = Written(design);
    io.shown.clear();
    w.failWith = "the window could not show the step";
    act();
    EXPECT_EQ(io.Errors(), std::vector<std::string>{"the window could not show the step"});
    EXPECT_EQ(Written(design), written);
    EXPECT_EQ(ChangedTexts(texts, EditTexts(w)), std::vector<std::string>{});
    EXPECT_EQ(design.Gear1.x, 0.0);
    EXPECT_EQ(design.Gear1.d_a, 110.0);
  }
};

TEST_F(SgsDialogSteps, AFailedStepAfterTheProfileShiftDialogLeavesTheDesignAsItWas) {
  ExpectFailedOnce([this] {
    QTimer::singleShot(0, &moreWithX, [this] {
      Enter(moreWithX.Edit_x1, "0.5");
      moreWithX.Button1->click();
    });
    QTest::mouseClick(w.ButtonMoreWithX, Qt::LeftButton);
  });
  // Without the failure the same dialog entry is taken: a = 152.366274 (inv alpha_w = 2 * 0.5 *
  // tan 20 / 60 + inv 20, a = 150 cos 20 / cos alpha_w).
  QTimer::singleShot(0, &moreWithX, [this] {
    Enter(moreWithX.Edit_x1, "0.5");
    moreWithX.Button1->click();
  });
  QTest::mouseClick(w.ButtonMoreWithX, Qt::LeftButton);
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(design.Gear1.x, 0.5);
  EXPECT_NEAR(design.a, 152.366274, 1e-6);
}

TEST_F(SgsDialogSteps, AFailedStepAfterTheTipAndRootDialogLeavesTheDesignAsItWas) {
  ExpectFailedOnce([this] {
    QTimer::singleShot(0, &diameters, [this] {
      Enter(diameters.Edit_haPStar1, "0.95");
      diameters.ButtonCancel->click();
    });
    QTest::mouseClick(w.Edit("Edit_haPStar1"), Qt::LeftButton);
  });
  EXPECT_EQ(design.Gear1.h_aPStar, 1.0);
}

// STplus refusing the file the window opens, and the efficiency run: one message, the lines the
// run traced reach the trace window all the same, and no result is shown. The opened file's values
// are shown; the efficiency run leaves the design as it was.
TEST(SgsPutBack, RunsThatSTplusRefusesTraceTheirLinesAndSayItOnce) {
  tSgsTestData data;
  tSTplusDir place;
  place.Program("echo 'STplus: cannot be rated: test refusal' >&2\nexit 1");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tTempDir dir;
  tSgsDesign design = Pair();
  TSgs w(&design);
  w.show();
  const fs::path f = dir.path() / "Beispiel.ste";
  fs::copy_file(fs::path(TEST_DATA_DIR) / "Beispiel.ste", f);
  io.openAnswers.push_back(f);
  // The main window's command opens the file inside its handler's boundary.
  EXPECT_FALSE(Guarded([&w] { w.OpenSteFile(); }));
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("test refusal"), std::string::npos) << io.Errors()[0];
  EXPECT_EQ(w.Edit("Edit_z2")->text().trimmed().toStdString(), "52");
  EXPECT_EQ(w.Edit("Edit_SF1")->text().toStdString(), "");
  auto traced = [&windows] {
    int n = 0;
    for (const std::string& l : windows.info.Lines()) n += l == "procedure GetSteData(aFilename: string);";
    return n;
  };
  const int afterOpen = traced();
  EXPECT_GT(afterOpen, 0);

  const auto written = Written(design);
  const auto texts = EditTexts(w);
  io.shown.clear();
  QTimer::singleShot(0, [] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    d->findChild<QPushButton*>("Button1")->click();
  });
  w.findChild<QAction*>("MenuItemOptiEtaZ")->trigger();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("test refusal"), std::string::npos) << io.Errors()[0];
  EXPECT_EQ(Written(design), written);
  EXPECT_EQ(ChangedTexts(texts, EditTexts(w)), std::vector<std::string>{});
  // The buffer file was read back before the run failed: its reading is traced as the file's was.
  EXPECT_EQ(traced(), 2 * afterOpen);
}

}  // namespace
