// How a series runs its work: on another thread through a runner, its reports kept for the
// calling thread and its programs and clock the calling thread's.
#include "app/series.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "app/stplusrunner.h"
#include "app/userio.h"

namespace {

// Runs the work on a thread of its own, as the working window does.
bool OnAWorker(const tSeriesWork& work) {
  std::exception_ptr failure;
  std::thread t([&] {
    try {
      work(nullptr, [](const std::string&) {});
    } catch (...) {
      failure = std::current_exception();
    }
  });
  t.join();
  if (failure) std::rethrow_exception(failure);
  return true;
}

}  // namespace

TEST(SeriesWork, ReportsWaitForTheCallingThreadProgramsAndClockAreItsOwn) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  io.clock = std::tm{};
  io.clock->tm_year = 124;
  io.runner = [](const std::filesystem::path&, const std::filesystem::path&) { return tRunResult{true, 0, "", "said"}; };
  for (const bool worker : {false, true}) {
    SCOPED_TRACE(worker ? "on a worker" : "on the calling thread");
    io.shown.clear();
    io.runs.clear();
    size_t shownWhileWorking = 99;
    int year = 0;
    std::string said;
    RunSeriesWork(worker ? tSeriesRunner(OnAWorker) : tSeriesRunner(), [&](const tCancelFlag*, const tSeriesProgress&) {
      UserIO().ShowMessage("Material not found!");
      UserIO().ShowMessage("Material not found!");
      UserIO().ShowError("bad");
      EXPECT_FALSE(UserIO().AskYesNo("Q", "go on?"));
      year = UserIO().Now().tm_year;
      said = UserIO().Run("/p", "/d").errorOutput;
      shownWhileWorking = io.shown.size();
    });
    EXPECT_EQ(shownWhileWorking, 0u);
    EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
    EXPECT_EQ(io.Errors(), std::vector<std::string>{"bad"});
    EXPECT_EQ(year, 124);
    EXPECT_EQ(said, "said");
    EXPECT_EQ(io.runs.size(), 1u);
  }
  // What the work throws comes after its reports.
  io.shown.clear();
  EXPECT_THROW(RunSeriesWork(OnAWorker,
                             [](const tCancelFlag*, const tSeriesProgress&) {
                               UserIO().ShowMessage("before");
                               throw std::runtime_error("broken");
                             }),
               std::runtime_error);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"before"});
}

TEST(SeriesWork, OnlyAnSTplusThatCannotRunEndsASeries) {
  EXPECT_TRUE(SeriesEndsWith(ESTplusRunError("STplus could not be started")));
  EXPECT_FALSE(SeriesEndsWith(ESTplusRefused("STplus ended with the exit code 1")));
  EXPECT_FALSE(SeriesEndsWith(std::runtime_error("no working pressure angle")));
  EXPECT_EQ(SeriesProgressText(7, 1000), "variant 7 of 1000");
  EXPECT_EQ(SeriesFailedLine("Variant 001 could not be rated: a\r\nb\nc"), "Variant 001 could not be rated: a  b c");
}
