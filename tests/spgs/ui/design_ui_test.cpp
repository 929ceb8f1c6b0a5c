#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/userio.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "spgs/spgsdesign.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/spgsreference.h"
#include "support/tempdir.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;

class SpgsWindowUi : public ::testing::Test {
protected:
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tTempDir dir;
  std::unique_ptr<TMyInfoForm> info = std::make_unique<TMyInfoForm>();
  std::unique_ptr<tSpgsDesign> design;
  std::unique_ptr<TSpgs> w;

  void SetUp() override {
    MyInfoForm = info.get();
    PointSpgsTraceAtInfoForm();
    design = std::make_unique<tSpgsDesign>(ReferenceSpgsDesign());
    w = std::make_unique<TSpgs>(design.get());
    w->show();
    io.shown.clear();
  }
  void TearDown() override {
    w.reset();
    MyInfoForm = nullptr;
  }
  QLineEdit* Edit(const char* name) {
    auto* e = w->findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  std::string Text(const char* name) { return Edit(name)->text().toStdString(); }
  void Focus(const char* name) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(Edit(name), &in);
  }
  void Enter(const char* name, const char* text) {
    Edit(name)->setText(text);
    QTest::keyClick(Edit(name), Qt::Key_Return);
  }
  void FillResults() {
    for (QLineEdit* e : w->ResultEdits) e->setText("1.23");
  }
  bool ResultsEmpty() {
    for (QLineEdit* e : w->ResultEdits)
      if (!e->text().isEmpty()) return false;
    return true;
  }
};
}  // namespace

TEST_F(SpgsWindowUi, ShowsTheSetWhenOpened) {
  EXPECT_EQ(w->windowTitle(), "Stepped planetary gear set");
  EXPECT_EQ(Text("Edit_z_Z"), "25");  // FormShow writes plain integers
  EXPECT_EQ(Text("Edit_z_H"), "-97");
  EXPECT_EQ(Text("Edit_iZS"), "8.760000");
  EXPECT_EQ(Text("Edit_iHZ"), "-0.128866");
  EXPECT_EQ(Text("Edit_mnH"), "1.6266");
  EXPECT_EQ(Text("Edit_cZ"), "-0.5965");
  EXPECT_EQ(Text("Edit_TZstat"), "720.0000");
  EXPECT_EQ(Text("Edit_haP0StarZ"), "");
  EXPECT_TRUE(Edit("Edit_daZ")->isReadOnly());
  EXPECT_FALSE(Edit("Edit_xZ")->isReadOnly());
  EXPECT_EQ(w->ComboBoxProfilesZ->currentIndex(), 0);
  EXPECT_TRUE(w->CheckBox_BalanceFa->isChecked());
}

TEST_F(SpgsWindowUi, ProfileShiftEdits) {
  FillResults();
  Focus("Edit_xPZ");
  Enter("Edit_xPZ", "0.3");
  EXPECT_EQ(Text("Edit_xZ"), "-0.300000");
  EXPECT_TRUE(ResultsEmpty());
  EXPECT_EQ(Text("Edit_xPH"), "0.00000");  // the other mesh stays
  FillResults();
  Focus("Edit_xPZ");
  Enter("Edit_xPZ", "0.3");  // unchanged: nothing recomputed, nothing cleared
  EXPECT_FALSE(ResultsEmpty());
  Focus("Edit_xH");
  Enter("Edit_xH", "0.25");
  EXPECT_EQ(Text("Edit_xPH"), "-0.250000");
  EXPECT_NEAR(design->PlanetH.x, -0.25, 1e-9);
}

// A negative profile shift typed over the whole of the negative one shown keeps its sign: the
// field reads what was typed and the planet takes it.
TEST_F(SpgsWindowUi, ASignTypedOverTheSelectedProfileShiftStays) {
  Focus("Edit_xPH");
  Enter("Edit_xPH", "-0.5");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  ASSERT_TRUE(Text("Edit_xPH").starts_with("-0.50000")) << Text("Edit_xPH");
  QLineEdit* e = Edit("Edit_xPH");
  Focus("Edit_xPH");
  e->selectAll();
  QTest::keyClicks(e, "-0.8");
  EXPECT_EQ(Text("Edit_xPH"), "-0.8");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_NEAR(design->PlanetH.x, -0.8, 1e-12);
  EXPECT_TRUE(Text("Edit_xPH").starts_with("-0.80000")) << Text("Edit_xPH");
}

TEST_F(SpgsWindowUi, HelixEditsWithAndWithoutBalance) {
  Enter("Edit_betaH", "15");
  EXPECT_EQ(Text("Edit_betaH"), "15.0000");
  EXPECT_EQ(Text("Edit_betaZ"), "29.1852");
  EXPECT_EQ(Text("Edit_mnZ"), "1.5494");
  auto trace = info->Lines();
  ASSERT_GE(trace.size(), 17u);
  EXPECT_EQ(trace[6], "                beta = 32.820000   32.820000   17.192160   17.192160");
  Enter("Edit_betaZ", "30");
  EXPECT_EQ(Text("Edit_betaH"), "15.4812");
  EXPECT_EQ(info->Lines().size(), trace.size());  // the sun side writes no trace

  w->CheckBox_BalanceFa->click();
  ASSERT_FALSE(design->BalanceFa);
  Enter("Edit_betaZ", "25");
  EXPECT_EQ(Text("Edit_betaH"), "15.4812");
  EXPECT_EQ(Text("Edit_betaZ"), "25.0000");

  Enter("Edit_betaH", "95");  // refused, nothing changes; the edit shows the angle the set keeps
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_NEAR(design->RingGear.beta / kDeg, 15.4812462849, 1e-8);
  EXPECT_EQ(Text("Edit_betaH"), "15.4812");
  Enter("Edit_betaZ", "-90");
  EXPECT_EQ(io.Errors().size(), 2u);
  EXPECT_EQ(Text("Edit_betaZ"), "25.0000");
  EXPECT_EQ(Text("Edit_betaH"), "15.4812");
}

TEST_F(SpgsWindowUi, LoadEdits) {
  Enter("Edit_nZ", "876");
  auto trace = info->Lines();
  ASSERT_GE(trace.size(), 8u);
  EXPECT_EQ(trace[1], " Edit_nZ.Text = 876");
  EXPECT_EQ(trace.back(), "          n_P = 421.7391");
  Enter("Edit_nZ", "1e308");  // refused: the edit shows the speed the set keeps
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_DOUBLE_EQ(design->n_Z, 876);
  EXPECT_EQ(Text("Edit_nZ"), "876.0000");
  Enter("Edit_TZ", "300");
  EXPECT_DOUBLE_EQ(design->T_P, 184);
  Enter("Edit_TZstat", "600");
  EXPECT_DOUBLE_EQ(design->T_Pstat, 368);
  EXPECT_EQ(Text("Edit_TZstat"), "600");  // not redisplayed
}

// Every edit of the window whose entry the set can refuse: after a refused entry the set is
// unchanged and the edit shows the set's value again, not the refused text.
TEST_F(SpgsWindowUi, RefusedEntriesShowTheSetAgain) {
  struct tCase {
    const char* before;      // an accepted entry that makes the refusal possible ("" for none)
    const char* beforeText;
    const char* edit;
    const char* refused;
    const char* shown;
  };
  const tCase cases[] = {
      {"", "", "Edit_z_Z", "2x", " 25"},
      {"", "", "Edit_z_PZ", "", " 46"},
      {"", "", "Edit_z_PH", "0", " 23"},
      {"", "", "Edit_z_H", "-9.7", "-97"},
      {"", "", "Edit_p", "three", " 3"},
      {"", "", "Edit_betaZ", "90", "32.8200"},
      {"", "", "Edit_betaH", "-95", "17.1922"},
      {"", "", "Edit_nZ", "1e308", "4780.0000"},
      {"Edit_p", "0", "Edit_TZ", "300", "450.0000"},
      {"Edit_p", "0", "Edit_TZstat", "600", "0.0000"},  // shown per planet times p
      {"Edit_alphanZ", "0", "Edit_xZ", "0.5", "0.00000"},
      {"Edit_alphanZ", "0", "Edit_xPZ", "-0.5", "0.00000"},
  };
  for (const tCase& c : cases) {
    SetUp();
    if (*c.before) Enter(c.before, c.beforeText);
    ASSERT_TRUE(io.Errors().empty()) << c.edit;
    const tEditTexts before = design->ShowDataTexts();
    Enter(c.edit, c.refused);
    EXPECT_EQ(io.Errors().size(), 1u) << c.edit;
    EXPECT_EQ(Text(c.edit), c.shown) << c.edit;
    EXPECT_EQ(design->ShowDataTexts(), before) << c.edit;
    TearDown();
    io.shown.clear();
  }
}

TEST_F(SpgsWindowUi, BasicRackRimAndStoredValues) {
  FillResults();
  w->ComboBoxProfilesZ->setFocus();
  QTest::keyClick(w->ComboBoxProfilesZ, Qt::Key_Down);  // row 1: 1.0 ~ 1.25 ~ 0.38
  EXPECT_EQ(w->ComboBoxProfilesZ->currentIndex(), 1);
  EXPECT_NEAR(design->Sun.d_a, 47.3489453526, 1e-8);
  EXPECT_TRUE(ResultsEmpty());
  EXPECT_EQ(Text("Edit_daZ"), "47.3489");  // the new tip is shown at once
  EXPECT_EQ(Text("Edit_haPStarZ"), "1.0000");

  Enter("Edit_dBiKaZ", "30");  // with the new root diameter 40.6378: (40.6378 - 30) / 2 / m_n
  EXPECT_NEAR(design->Sun.s_rStar, 3.5664298046, 1e-9);
  Enter("Edit_dBiKaH", "180");
  EXPECT_NEAR(design->RingGear.s_rStar, 3.5609306418, 1e-9);
  Enter("Edit_alphanH", "20");
  EXPECT_DOUBLE_EQ(design->PlanetH.alpha_n, 20 * kDeg);
  Enter("Edit_bPH", "25");
  Enter("Edit_hkH", "0.3");
  Enter("Edit_bkZ", "0.4");
  Enter("Edit_bmvPH", "1.5");
  EXPECT_EQ(design->PlanetH.b, 25);
  EXPECT_EQ(design->RingGear.h_K, 0.3);
  EXPECT_EQ(design->Sun.b_K, 0.4);
  EXPECT_EQ(design->bmvPH, 1.5);
}

TEST_F(SpgsWindowUi, MenuCommands) {
  Enter("Edit_bmvPH", "1.5");
  io.saveAnswers = {dir.path() / "one.ste", dir.path() / "two.ste"};
  w->findChild<QAction*>("MenuItemSteFile")->trigger();
  auto two = ReadLines(dir.path() / "two.ste");
  EXPECT_NE(std::find(two.begin(), two.end(), "Br.Mittenversatz = 1.500000"), two.end());
  EXPECT_NE(std::find(two.begin(), two.end(), "Zaehnezahl = 23 -97"), two.end());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "one.ste"));
  io.shown.clear();
  w->findChild<QAction*>("MenuItem4")->trigger();  // the STplus start does nothing
  w->STplusStartButton->click();
  EXPECT_TRUE(io.shown.empty());
  w->findChild<QAction*>("MenuItemQuit")->trigger();
  EXPECT_FALSE(w->isVisible());
}

// The main window's language commands reach the finder and every design of its list.
TEST(SpgsMainWindow, MenuShowsTheFinderAndLanguagesReachIt) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tApplicationWindows windows;
  ASSERT_NE(SPGSFinderForm, nullptr);
  EXPECT_EQ(SPGSFinderForm->windowTitle(), "Spgs: Find your step planet gear set");  // created before the language
  MainForm->findChild<QAction*>("MenuItem9")->trigger();
  EXPECT_TRUE(SPGSFinderForm->isVisible());
  auto* f = SPGSFinderForm;
  f->Edit_iZSsoll->setText("8.5");
  f->Edit_iZSTol->setText("0.5");
  f->CheckBox_AssemblyCondition->setChecked(false);
  f->CheckBox_DesignSpace->setChecked(false);
  f->Button_suchen->click();
  ASSERT_EQ(f->SpgsList.size(), 9u);
  EXPECT_EQ(f->SpgsList.Design(0)->language, "English");  // the program's language at creation
  TSpgs* opened = f->DesignWindow(4);
  MainForm->findChild<QAction*>("MenuItemDeutsch")->trigger();
  EXPECT_EQ(Language, "Deutsch");
  EXPECT_EQ(f->windowTitle().toStdString(), "Spgs: Finde Deinen Stufenplanetenradsatz");
  EXPECT_EQ(opened->windowTitle().toStdString(), "Stufenplanetenradsatz");
  EXPECT_EQ(f->DesignWindow(7)->windowTitle().toStdString(), "Stufenplanetenradsatz");
  EXPECT_EQ(MainForm->windowTitle(), "Software made by Holvik ");
  // The search trace went to the trace window.
  auto trace = MyInfoForm->Lines();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "Number of calculations is k =     25"), trace.end());
}
