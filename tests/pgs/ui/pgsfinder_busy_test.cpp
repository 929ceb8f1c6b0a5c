// The planetary finder window's searches on a worker thread: a quick one shows no working window,
// a cancelled one leaves the list, its stages and their windows as they were, the trace lines come
// from the window's thread, and a long list is made from its solutions as it is shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <chrono>
#include <memory>
#include <thread>

#include "app/appstate.h"
#include "app/collectuserio.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/tempdir.h"

namespace {

struct PgsFinderBusy : testing::Test {
  tPgsUiEnv env;
  tScriptedUserIO& io = env.io;
  tTempDir dir;
  std::filesystem::path oldDir = ProgramDir;
  std::unique_ptr<TMyInfoForm> info;
  int shown = 0;  // working windows shown
  bool cancel = false;
  std::string meanwhile;  // a message shown while the working window is on screen
  PgsFinderBusy() {
    ProgramDir = dir.path();
    info = std::make_unique<TMyInfoForm>();
    MyInfoForm = info.get();
    tBusyWindow::onShown = [this](QProgressDialog& w) {
      ++shown;
      if (!meanwhile.empty()) UserIO().ShowMessage(meanwhile);
      if (!cancel) return;
      auto* button = w.findChild<QPushButton*>();
      ASSERT_NE(button, nullptr);
      button->click();
    };
  }
  ~PgsFinderBusy() override {
    tBusyWindow::delay = std::chrono::milliseconds(500);
    tBusyWindow::onShown = nullptr;
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
  }
  static QStringList Lines(const tLineListView* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->text(i);
    return out;
  }
  // A ratio search that reaches the bound on solutions: 50,000 stages built to be listed.
  static void MakeRatioSearchLong(TPGSFinderForm& f) {
    f.Edit_i_ZSsoll->setText("4");
    f.Edit_delta_iPGS->setText("1.5");
    f.Edit_z_ZminPGS->setText("20");
    f.Edit_z_ZmaxPGS->setText("100000");
    f.Edit_zPmin->setText("1");
    f.CheckBox_AssemblyCondition->setChecked(false);
  }
  // A ring-diameter search over 10,000 module steps, each stage built.
  static void MakeRingSearchLong(TPGSFinderForm& f) {
    f.Edit2_mnmin->setText("1.3");
    f.Edit2_mnmax->setText("3.29999");
    f.Edit2_mnStep->setText("0.0002");
  }
};

TEST_F(PgsFinderBusy, AQuickSearchShowsNoWorkingWindow) {
  TPGSFinderForm f;
  f.Button_suchenPGS->click();
  EXPECT_EQ(f.MyListBox->count(), 12);
  f.Button2_calc->click();
  EXPECT_EQ(f.MyListBox->count(), 10);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(io.shown.empty());
}

// Cancelled while the working window shows: the list, the built stages, the open window and the
// trace stay as they were, nothing is reported; the next search runs as usual.
TEST_F(PgsFinderBusy, ACancelledSearchLeavesTheListAsItWas) {
  for (bool ring : {false, true}) {
    SCOPED_TRACE(ring ? "ring diameter" : "ratio");
    std::filesystem::remove(dir.path() / "PgsFinder.mem");  // the defaults again
    TPGSFinderForm f;
    f.show();
    f.Button_suchenPGS->click();
    const QStringList before = Lines(f.MyListBox);
    ASSERT_EQ(before.size(), 12);
    f.MyListBox->setCurrentRow(4);
    f.MyListBoxDblClick();
    const QPointer<TPGS> window(f.DesignWindow(4));
    ASSERT_FALSE(window.isNull());
    const tPgsDesign* stage = f.Finder().Design(4);
    const std::size_t traced = info->Lines().size();

    tBusyWindow::delay = std::chrono::milliseconds(0);
    cancel = true;
    meanwhile = "shown meanwhile";
    if (ring) {
      MakeRingSearchLong(f);
      f.Button2_calc->click();
    } else {
      MakeRatioSearchLong(f);
      f.Button_suchenPGS->click();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Lines(f.MyListBox), before);
    EXPECT_EQ(f.MyListBox->currentRow(), 4);
    ASSERT_EQ(f.Finder().Solutions().size(), 12u);
    EXPECT_EQ(f.Finder().Planets(), 3);
    EXPECT_TRUE(f.Finder().IsBuilt(4));
    EXPECT_EQ(f.Finder().Design(4), stage);
    EXPECT_FALSE(f.Finder().IsBuilt(0));
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(f.DesignWindow(4), window.data());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(info->Lines().size(), traced);
    // Reported on this thread while the search ran: shown to the user, not kept back or lost.
    EXPECT_EQ(io.Messages(), std::vector<std::string>{"shown meanwhile"});
    io.shown.clear();
    meanwhile.clear();

    // Not cancelled, the same search replaces the list (the ratio search up to its bound).
    cancel = false;
    ring ? f.Button2_calc->click() : f.Button_suchenPGS->click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(f.MyListBox->count(), ring ? 10000 : 50000);
    EXPECT_EQ(f.DesignWindow(4), nullptr);
    EXPECT_EQ(io.Messages().size(), ring ? 0u : 1u);
    io.shown.clear();
    shown = 0;
    tBusyWindow::delay = std::chrono::milliseconds(500);
  }
}

// The 50,000 lines of a search up to the bound are each made from its solution when shown, the
// last one too, in each list form; opening the last line builds only its stage.
TEST_F(PgsFinderBusy, TheLongestListIsMadeFromItsSolutions) {
  TPGSFinderForm f;
  f.show();
  MakeRatioSearchLong(f);
  f.Button_suchenPGS->click();
  ASSERT_EQ(f.MyListBox->count(), 50000);
  EXPECT_EQ(f.MyListBox->text(49999).toStdString(), f.Finder().Line(49999, tPgsListForm::Full));
  EXPECT_TRUE(f.MyListBox->text(49999).startsWith("50000  |  z_Z: "));
  f.MenuItem_ShowPlanetNumInListBox->trigger();
  ASSERT_EQ(f.MyListBox->count(), 50000);
  EXPECT_EQ(f.MyListBox->text(0).toStdString(), f.Finder().Lines(tPgsListForm::PlanetNumbers)[0]);
  f.MyListBox->setCurrentRow(49999);
  f.MyListBoxDblClick();
  ASSERT_NE(f.DesignWindow(49999), nullptr);
  EXPECT_EQ(f.DesignWindow(49999)->Design().Sun.z, f.Finder().Solutions()[49999].z_Z);
  EXPECT_FALSE(f.Finder().IsBuilt(49998));
  EXPECT_FALSE(f.Finder().IsBuilt(0));
}

// The trace lines of the ring-diameter search reach the trace window from the window's thread,
// also when the search ran long enough for the working window.
TEST_F(PgsFinderBusy, TraceLinesComeFromTheWindowsThread) {
  TPGSFinderForm f;
  const std::thread::id main = std::this_thread::get_id();
  int traced = 0, elsewhere = 0;
  f.Finder().trace = [&](const std::string&) {
    ++traced;
    if (std::this_thread::get_id() != main) ++elsewhere;
  };
  tBusyWindow::delay = std::chrono::milliseconds(0);
  MakeRingSearchLong(f);
  f.Button2_calc->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(f.MyListBox->count(), 10000);
  EXPECT_EQ(traced, 20000);
  EXPECT_EQ(elsewhere, 0);
}

// A stage that cannot be built when its line is opened: its message, no window, nothing kept.
TEST_F(PgsFinderBusy, AStageThatCannotBeBuiltOpensNoWindow) {
  TPGSFinderForm f;
  f.show();
  f.Finder().SetModeCenterDistance();
  tPgsFinder::tQuery q;
  ASSERT_EQ(f.Finder().ReadSearch(q), "");
  tPgsFinder::tFound found;
  // (1, 2, -4) at 65 mm: out of reach of the sun-planet mesh.
  found.solutions = {{30, 15, -60, 0.0}, {1, 2, -4, 0.0}};
  tCollectingUserIO reported;
  f.Finder().Apply(q, found, reported);
  f.MenuItem_ShowRatiosInListbox->trigger();
  ASSERT_EQ(f.MyListBox->count(), 2);
  f.MyListBox->setCurrentRow(1);
  QTest::keyClick(f.MyListBox, Qt::Key_Return);
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(f.DesignWindow(1), nullptr);
  EXPECT_FALSE(f.Finder().IsBuilt(1));
  // The line before it opens as usual.
  f.MyListBox->setCurrentRow(0);
  QTest::keyClick(f.MyListBox, Qt::Key_Return);
  ASSERT_NE(f.DesignWindow(0), nullptr);
  EXPECT_EQ(io.Errors().size(), 1u);
}

}  // namespace
