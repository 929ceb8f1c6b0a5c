// The finder window's search on a worker thread: a long one shows that it works and can be
// cancelled, leaving the last list as it was; a quick one shows nothing; a design that cannot be
// built says so when it is needed and opens no window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "support/tempdir.h"

namespace {

struct FinderSearchWindow : testing::Test {
  std::vector<tWst> oldMaterials = WstList;
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::filesystem::path oldDir = ProgramDir;
  std::unique_ptr<TGearsetList> list = std::make_unique<TGearsetList>();
  std::chrono::milliseconds oldDelay = tBusyWindow::delay;
  int shown = 0;  // working windows shown
  FinderSearchWindow() {
    ProgramDir = dir.path();
    WstList = ParseWstLines(ReadLines(TEST_FIXTURES_DIR "/gearmodel/materials.txt"));
    GearsetList = list.get();
    tBusyWindow::onShown = [this](QProgressDialog&) { ++shown; };
  }
  ~FinderSearchWindow() override {
    tBusyWindow::delay = oldDelay;
    tBusyWindow::onShown = nullptr;
    GearsetList = nullptr;
    ProgramDir = oldDir;
    WstList = oldMaterials;
  }
  static void Search(TSgsFinderForm& form) {
    QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  }
  static int DesignWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<TSgs*>(w) != nullptr;
    return n;
  }
};

// Two billion pinions around a ratio no small pair meets: a search of seconds, cancelled from its
// working window. The list, its designs (built or not) and the gear set list stay as they were,
// and no message is shown; the next search runs as before.
TEST_F(FinderSearchWindow, ACancelledSearchLeavesTheLastListAsItWas) {
  TSgsFinderForm form;
  auto* box = form.findChild<tLineListView*>("MyListBox");
  form.MenuItem_CenterDistanceMethodClick();
  Search(form);
  ASSERT_EQ(box->count(), 9);
  ASSERT_EQ(list->Count(), 9u);
  EXPECT_EQ(shown, 0);
  const QString line4 = box->text(4);
  tSgsDesign* built = form.Finder().Design(4);
  box->setCurrentRow(4);

  form.Edit_z1min->setText("1");
  form.Edit_z1max->setText("2000000000");
  form.Edit_isoll->setText("3.03650001");
  form.Edit_isollEditingDone();
  form.Edit_delta_i->setText("0.000000000001");
  form.Edit_delta_iEditingDone();
  tBusyWindow::delay = std::chrono::milliseconds(0);
  tBusyWindow::onShown = [this](QProgressDialog& window) {
    ++shown;
    QTest::mouseClick(window.findChild<QPushButton*>(), Qt::LeftButton);
  };
  Search(form);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(box->count(), 9);
  EXPECT_EQ(box->text(4), line4);
  EXPECT_EQ(box->currentRow(), 4);
  EXPECT_EQ(form.Finder().Count(), 9u);
  EXPECT_TRUE(form.Finder().IsBuilt(4));
  EXPECT_EQ(form.Finder().Design(4), built);
  EXPECT_FALSE(form.Finder().IsBuilt(3));
  EXPECT_EQ(list->Count(), 9u);
  EXPECT_TRUE(io.shown.empty());

  form.Edit_z1min->setText("23");
  form.Edit_z1max->setText("23");
  form.Edit_isoll->setText("3.0365");
  form.Edit_isollEditingDone();
  form.Edit_delta_i->setText("0.01");
  form.Edit_delta_iEditingDone();
  tBusyWindow::delay = oldDelay;
  Search(form);
  ASSERT_EQ(box->count(), 1);
  EXPECT_EQ(box->text(0), "z =  23   70   i =  3.0435    m_n =  3.2258");
  EXPECT_EQ(list->Count(), 10u);
}

// The search with the defaults answers at once: no working window.
TEST_F(FinderSearchWindow, AQuickSearchShowsNoWorkingWindow) {
  TSgsFinderForm form;
  Search(form);
  EXPECT_EQ(form.findChild<tLineListView*>("MyListBox")->count(), 9);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(io.shown.empty());
}

// A torque so large that the gears of every pair cannot be computed: the pairs are listed; the
// line's design is built when it is opened, fails with its message, and no window opens.
TEST_F(FinderSearchWindow, ADesignThatCannotBeBuiltSaysSoAndOpensNoWindow) {
  TSgsFinderForm form;
  auto* box = form.findChild<tLineListView*>("MyListBox");
  form.Edit_T1->setText("1e30");
  Search(form);
  ASSERT_EQ(box->count(), 9);
  EXPECT_TRUE(io.shown.empty());
  const int before = DesignWindows();
  box->show();
  box->setCurrentRow(2);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("cannot be found"), std::string::npos) << io.Errors()[0];
  EXPECT_EQ(DesignWindows(), before);
  EXPECT_FALSE(form.Finder().IsBuilt(2));
}

}  // namespace
