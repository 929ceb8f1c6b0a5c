// The stepped planetary window as a user meets it: a set taken from the finder and tabbed through
// without a change is written exactly as the set writes itself; a typed torque carries the static
// torque on screen; a picked basic-rack row survives a language switch; a display never replaces
// what the user typed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/textfile.h"
#include "app/appstate.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsinput.h"
#include "spgs/spgsste.h"
#include "spgs/spgstexts.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/spgsprogram.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// A design window opened from the finder's list (target 8.5 +- 0.5: nine sets), in a fresh program
// folder, with the trace window and a scripted user interface with a fixed clock.
class SpgsUnchangedWindow : public tSpgsProgramTest {
protected:
  std::unique_ptr<TSPGSFinderForm> finder;
  TSpgs* w = nullptr;

  void SetUp() override {
    tSpgsProgramTest::SetUp();
    std::tm t{};
    t.tm_year = 124, t.tm_mon = 4, t.tm_mday = 17, t.tm_hour = 9, t.tm_min = 3, t.tm_sec = 27;
    io.clock = t;
    finder = std::make_unique<TSPGSFinderForm>();
    finder->Edit_iZSsoll->setText("8.5");
    finder->Edit_iZSTol->setText("0.5");
    finder->CheckBox_AssemblyCondition->setChecked(false);
    finder->CheckBox_DesignSpace->setChecked(false);
    finder->Button_suchen->click();
    ASSERT_EQ(finder->SpgsList.size(), 9u);
    w = finder->DesignWindow(4);
    ASSERT_NE(w, nullptr);
    w->show();
    w->activateWindow();
    QApplication::processEvents();
  }
  void TearDown() override {
    finder.reset();
    tSpgsProgramTest::TearDown();
  }
  QLineEdit* Edit(const char* name) {
    auto* e = w->findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  std::string Text(const char* name) { return Edit(name)->text().toStdString(); }
  // Types over the edit's text as the user does (select all, keys), without leaving it.
  void Type(const char* name, const char* text) {
    QLineEdit* e = Edit(name);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // Every edit the user can type into gets the focus and is left with Enter and with Tab.
  void TabThroughEveryEdit() {
    int edits = 0;
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
      if (e->isReadOnly() || !e->isEnabled()) continue;
      e->setFocus();
      QTest::keyClick(e, Qt::Key_Return);
      QTest::keyClick(e, Qt::Key_Tab);
      ++edits;
    }
    QApplication::processEvents();
    // Exactly the edits with an entry of their own can be typed into.
    EXPECT_EQ(edits, static_cast<int>(SpgsInput::EditingDoneEdits().size()));
  }
  // "Create and save Ste-file" writes the bytes that the set writes straight from itself.
  void ExpectSavedAs(const tSpgsDesign& asItWas) {
    io.saveAnswers = {dir.path() / "straight1.ste", dir.path() / "straight2.ste"};
    WriteSteFiles(asItWas);
    io.saveAnswers = {dir.path() / "window1.ste", dir.path() / "window2.ste"};
    w->findChild<QAction*>("MenuItemSteFile")->trigger();
    EXPECT_EQ(ReadFileBytes(dir.path() / "window1.ste"), ReadFileBytes(dir.path() / "straight1.ste"));
    EXPECT_EQ(ReadFileBytes(dir.path() / "window2.ste"), ReadFileBytes(dir.path() / "straight2.ste"));
    EXPECT_FALSE(ReadFileBytes(dir.path() / "window2.ste").empty());
    EXPECT_TRUE(io.Errors().empty());
  }
};

}  // namespace

TEST_F(SpgsUnchangedWindow, AFinderSetTabbedThroughIsSavedAsItIs) {
  const tSpgsDesign asItWas = w->Design();
  const std::size_t traceLines = info->Lines().size();
  TabThroughEveryEdit();
  EXPECT_EQ(SpgsSteLines(w->Design(), std::tm{}), SpgsSteLines(asItWas, std::tm{}));
  EXPECT_EQ(w->Design().EditTexts, asItWas.EditTexts);
  EXPECT_EQ(info->Lines().size(), traceLines);  // no speed or helix trace
  ExpectSavedAs(asItWas);
}

// The static torque follows the torque (1.6 times): 900 / 3 planets = 300, 1.6 * 300 * 3 = 1440.
TEST_F(SpgsUnchangedWindow, ATypedTorqueCarriesTheStaticTorqueShown) {
  ASSERT_EQ(w->Design().p, 3);
  Type("Edit_TZ", "900");
  QTest::keyClick(Edit("Edit_TZ"), Qt::Key_Return);
  EXPECT_EQ(Text("Edit_TZstat"), "1440.0000");
  EXPECT_DOUBLE_EQ(w->Design().T_ZstatPerPlanet, 480);
  EXPECT_EQ(Text("Edit_TZ"), "900");
}

TEST_F(SpgsUnchangedWindow, APickedBasicRackRowSurvivesALanguageSwitch) {
  QComboBox* box = w->ComboBoxProfilesZ;
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_Down);  // row 2: 1.0 ~ 1.25 ~ 0.30
  ASSERT_EQ(box->currentIndex(), 2);
  EXPECT_EQ(w->Design().Sun.rho_fPStar, 0.30);
  w->findChild<QAction*>("MenuItem8")->trigger();  // Deutsch
  EXPECT_EQ(box->currentIndex(), 2);
  EXPECT_EQ(box->currentText().toStdString(), ProfileRowsIn("Deutsch")[2]);
  EXPECT_EQ(w->Design().BasicRackRow[0], 2);
  EXPECT_EQ(w->Design().Sun.rho_fPStar, 0.30);
  w->findChild<QAction*>("MenuItem6")->trigger();  // Chinese
  EXPECT_EQ(box->currentIndex(), 2);
  // Tabbing through afterwards keeps the row, and the set is written with it.
  const tSpgsDesign asItWas = w->Design();
  TabThroughEveryEdit();
  EXPECT_EQ(box->currentIndex(), 2);
  ExpectSavedAs(asItWas);
}

// A display of the set (ShowData, FormShow when the window is shown again) keeps what the user
// typed and no entry took yet; leaving the edit then takes it.
TEST_F(SpgsUnchangedWindow, ADisplayKeepsWhatTheUserTyped) {
  const double b = w->Design().Sun.b;
  Type("Edit_bZ", "25");
  w->ShowData();
  w->FormShow();
  EXPECT_EQ(Text("Edit_bZ"), "25");
  EXPECT_EQ(w->Design().Sun.b, b);
  QTest::keyClick(Edit("Edit_bZ"), Qt::Key_Return);
  EXPECT_EQ(w->Design().Sun.b, 25);
  EXPECT_EQ(Text("Edit_bZ"), "25");
}
