#include "app/ui/busyrun.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/userio.h"

namespace {
// Restores the working window's delay and hook after a test.
struct tBusySettings {
  tBusySettings(std::chrono::milliseconds delay, std::function<void(QProgressDialog&)> onShown) {
    tBusyWindow::delay = delay;
    tBusyWindow::onShown = std::move(onShown);
  }
  ~tBusySettings() {
    tBusyWindow::delay = std::chrono::milliseconds(500);
    tBusyWindow::onShown = nullptr;
  }
};
}  // namespace

TEST(BusyRun, QuickWorkShowsNoWindowAndFinishes) {
  bool shown = false;
  tBusySettings s(std::chrono::milliseconds(500), [&](QProgressDialog&) { shown = true; });
  int result = 0;
  EXPECT_TRUE(RunCancellable(nullptr, "working", [&](const tCancelFlag*) { result = 42; }));
  EXPECT_EQ(result, 42);
  EXPECT_FALSE(shown);
}

TEST(BusyRun, LongWorkShowsTheWindowAndCancelStopsIt) {
  bool shown = false;
  tBusySettings s(std::chrono::milliseconds(0), [&](QProgressDialog& w) {
    shown = true;
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isModal());
    auto* button = w.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    button->click();
  });
  bool ended = false;
  EXPECT_FALSE(RunCancellable(nullptr, "working", [&](const tCancelFlag* cancel) {
    while (true) {
      ThrowIfCancelled(cancel);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ended = true;
  }));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(ended);
}

TEST(BusyRun, LongWorkThatFinishesClosesTheWindowAndItsErrorsReachTheCaller) {
  tBusySettings s(std::chrono::milliseconds(0), nullptr);
  EXPECT_TRUE(RunCancellable(nullptr, "working", [](const tCancelFlag*) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }));
  EXPECT_THROW(RunCancellable(nullptr, "working",
                              [](const tCancelFlag*) {
                                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                throw std::runtime_error("bad input");
                              }),
               std::runtime_error);
}

// While the work runs, the calling thread goes on through the program's interface (a question is
// asked and answered there); what the work reports under its own collection stays there.
TEST(BusyRun, TheCallingThreadKeepsTheProgramsInterfaceWhileTheWorkRuns) {
  tScriptedUserIO program, collected;
  program.answers = {true};
  tUserIOScope scope(program);
  bool answered = false;
  tBusySettings s(std::chrono::milliseconds(0), [&](QProgressDialog&) { answered = UserIO().AskYesNo("Q", "go on?"); });
  EXPECT_TRUE(RunCancellable(nullptr, "working", [&](const tCancelFlag*) {
    const tThreadUserIOScope mine(&collected);
    UserIO().ShowMessage("from the work");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }));
  EXPECT_TRUE(answered);
  EXPECT_EQ(collected.Messages(), std::vector<std::string>{"from the work"});
  ASSERT_EQ(program.shown.size(), 1u);
  EXPECT_EQ(program.shown[0].kind, "question");
}

// The work's progress texts replace the window's text while it runs; the window carries its title.
TEST(BusyRun, TheWindowShowsTheWorksProgress) {
  std::atomic<bool> up{false}, seen{false};
  std::string title, first;
  tBusySettings s(std::chrono::milliseconds(0), [&](QProgressDialog& w) {
    title = w.windowTitle().toStdString();
    first = w.labelText().toStdString();
    up = true;
    // The window shows what the work says, then the work is let go.
    for (int i = 0; i < 1000 && w.labelText() != "step 2 of 3"; ++i) QTest::qWait(5);
    EXPECT_EQ(w.labelText(), "step 2 of 3");
    seen = true;
  });
  EXPECT_TRUE(RunCancellableWithProgress(nullptr, "Working", "starting",
                                         [&](const tCancelFlag*, tBusyProgress& progress) {
                                           while (!up) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                           progress.SetText("step 1 of 3");
                                           progress.SetText("step 2 of 3");
                                           while (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                         }));
  EXPECT_EQ(title, "Working");
  EXPECT_EQ(first, "starting");
  EXPECT_TRUE(seen);
}

// A work that says how far it got turns the busy bar into a bar of done of total: its maximum is
// the total, its value the steps done, and it reads "n of N".
TEST(BusyRun, TheBarShowsHowFarTheWorkGot) {
  std::atomic<int> stage{0};
  int busyMaximum = -1;
  std::vector<std::string> seen;
  tBusySettings s(std::chrono::milliseconds(0), [&](QProgressDialog& w) {
    auto* bar = w.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    busyMaximum = bar->maximum();
    stage = 1;
    for (int want : {1, 2}) {
      for (int i = 0; i < 1000 && bar->value() != want; ++i) QTest::qWait(5);
      seen.push_back(std::to_string(bar->maximum()) + ":" + bar->text().toStdString() + ":" +
                     w.labelText().toStdString());
      stage = want + 1;
    }
  });
  EXPECT_TRUE(RunCancellableWithProgress(nullptr, "Working", "starting", [&](const tCancelFlag*, tBusyProgress& progress) {
    while (stage < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int done : {1, 2}) {
      progress.SetText("step " + std::to_string(done + 1) + " of 5");
      progress.SetStep(done, 5);
      while (stage < done + 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }));
  // Until the work said how far it got, the bar was a busy bar.
  EXPECT_EQ(busyMaximum, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"5:1 of 5:step 2 of 5", "5:2 of 5:step 3 of 5"}));
}

// The runner of a series: the working window titled "Optimising" shows "variant n of N" beside a
// bar of the variants done out of N; Cancel asks the series to stop.
TEST(BusyRun, TheSeriesRunnerShowsVariantsDoneOfAll) {
  std::atomic<int> shownDone{-1};
  std::string title;
  std::vector<std::string> seen;
  tBusySettings s(std::chrono::milliseconds(0), [&](QProgressDialog& w) {
    title = w.windowTitle().toStdString();
    auto* bar = w.findChild<QProgressBar*>();
    for (int want : {0, 1, 2}) {
      for (int i = 0; i < 1000 && !(bar->maximum() == 3 && bar->value() == want); ++i) QTest::qWait(5);
      seen.push_back(bar->text().toStdString() + "|" + w.labelText().toStdString());
      shownDone = want;
    }
    w.findChild<QPushButton*>()->click();
    shownDone = 3;
  });
  bool stoppedByCancel = false;
  const bool finished = SeriesRunner(nullptr)([&](const tCancelFlag* cancel, const tSeriesProgress& progress) {
    for (int done = 0; done < 3; ++done) {
      progress(done, 3);
      while (shownDone < done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (shownDone < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stoppedByCancel = cancel->load();
  });
  EXPECT_FALSE(finished);
  EXPECT_TRUE(stoppedByCancel);
  EXPECT_EQ(title, "Optimising");
  EXPECT_EQ(seen, (std::vector<std::string>{"0 of 3|variant 1 of 3", "1 of 3|variant 2 of 3", "2 of 3|variant 3 of 3"}));
}
