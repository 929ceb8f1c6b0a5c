// How a series runs its work: on another thread through a runner, its reports kept for the
// calling thread and its programs and clock the calling thread's.
#include "app/series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "app/stplusrunner.h"
#include "app/userio.h"
#include "support/seriesclock.h"
#include "support/tablefields.h"

namespace {

// Runs the work on a thread of its own, as the working window does.
bool OnAWorker(const tSeriesWork& work) {
  std::exception_ptr failure;
  std::thread t([&] {
    try {
      work(nullptr, [](int, int) {});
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
}

// A variant that was not rated keeps the table's columns: its name first, its own values under
// their column names, the result fields empty, the reason in the last field (Info) with no ';' and
// no line break inside any field. A column the header does not name is a fault of the caller.
TEST(SeriesWork, AFailedLineKeepsTheColumnsOfItsHeader) {
  const std::string header = "file name;S_F1;alpha_n;m_n; e_t2;x_1;Info;";
  struct tCase {
    const char* name;
    tResultColumns values;
    const char* why;
    std::vector<std::string> fields;
  } cases[] = {
      {"Variant 005 of the series", {{"alpha_n", "21.0000"}, {"m_n", "       3.040000"}, {"x_1", " 0.2000"}},
       "STplus ended with the exit code 3; no results were read.\r\nSTplus: not this one",
       {"Variant 005 of the series", "", "21.0000", "       3.040000", "", " 0.2000",
        "could not be rated: STplus ended with the exit code 3, no results were read.  STplus: not this one"}},
      // Given in any order; a column whose name begins with a blank; ';' in the name and the values.
      {"Run 002; z", {{" e_t2", "a;b"}, {"S_F1", "1"}}, "no;;reason\n",
       {"Run 002, z", "1", "", "", "a,b", "", "could not be rated: no,,reason "}},
      {"Variant 001", {}, "", {"Variant 001", "", "", "", "", "", "could not be rated: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = SeriesFailedLine(header, c.name, c.values, c.why);
    EXPECT_EQ(TableFields(line), c.fields) << line;
    EXPECT_EQ(TableFields(line).size(), TableFields(header).size() - 1);  // the header ends with ';'
  }
  // The first and the last field are the name's and the reason's; no value can take them.
  for (const char* column : {"file name", "Info", "x_2", "m_n ", ""})
    EXPECT_THROW(SeriesFailedLine(header, "Variant 001", {{column, "1"}}, "why"), std::invalid_argument) << column;
  EXPECT_THROW(SeriesFailedLine("Info;", "Variant 001", {}, "why"), std::invalid_argument);
}

// While variant n runs, n - 1 are done; the text names the variant in progress.
TEST(SeriesWork, ProgressText) {
  EXPECT_EQ(SeriesProgressText(0, 1000), "variant 1 of 1000");
  EXPECT_EQ(SeriesProgressText(6, 1000), "variant 7 of 1000");
  EXPECT_EQ(SeriesProgressText(999, 1000), "variant 1000 of 1000");
  EXPECT_EQ(SeriesProgressText(1000, 1000), "1000 of 1000 variants");
}

// How a series ends: what the table's last line says and the message it closes with, for every
// way it can end.
TEST(SeriesWork, ClosingMessageAndCancelLineSayHowFarTheSeriesGot) {
  const std::string why = "their lines in the table say why.";
  struct tCase {
    const char* name;
    bool cancelled;
    int planned, run, failed;
    const char* failure;  // what else failed
    const char* items;
    std::string line;     // the table's line of the cancel ("" none)
    std::string closing;
    bool error;
  } cases[] = {
      {"finished, all rated", false, 27, 27, 0, "", "variants", "", "", false},
      {"finished, some refused", false, 18081, 18081, 272, "", "variants", "",
       "272 of 18081 variants of the series could not be rated; " + why, true},
      {"finished, all refused", false, 5, 5, 5, "", "runs", "", "5 of 5 runs of the series could not be rated; " + why, true},
      {"cancelled, all rated", true, 27, 3, 0, "", "variants", "The series was cancelled after 3 of its 27 variants.",
       "The series was cancelled after 3 of its 27 variants; all of them were rated.", false},
      {"cancelled after 933, 272 refused", true, 18081, 933, 272, "", "variants",
       "The series was cancelled after 933 of its 18081 variants.",
       "The series was cancelled after 933 of its 18081 variants; 272 of them could not be rated, " + why, true},
      {"cancelled, all refused", true, 5, 2, 2, "", "runs", "The series was cancelled after 2 of its 5 runs.",
       "The series was cancelled after 2 of its 5 runs; none of them could be rated, " + why, true},
      {"cancelled before the first variant", true, 27, 0, 0, "", "variants",
       "The series was cancelled before the first of its 27 variants.",
       "The series was cancelled before the first of its 27 variants.", false},
      {"cancelled, the rating afterwards failed", true, 27, 4, 0, "The stage could not be rated again.", "variants",
       "The series was cancelled after 4 of its 27 variants.",
       "The stage could not be rated again.\nThe series was cancelled after 4 of its 27 variants; all of them were rated.",
       true},
      {"ended early by an STplus that cannot run", false, 27, 1, 0, "Variant 001 could not be rated.", "variants", "",
       "Variant 001 could not be rated.", true},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tSeriesOutcome o;
    o.Failure = c.failure;
    o.Cancelled = c.cancelled;
    o.Planned = c.planned;
    o.Run = c.run;
    o.Failed = c.failed;
    if (c.cancelled) {
      EXPECT_EQ(SeriesCancelledText(o, c.items), c.line);
      // The table's closing line: in the header's columns, every field empty but Info.
      EXPECT_EQ(TableFields(SeriesCancelledLine("file name;S_F1;m_n;Info;", o, c.items)),
                (std::vector<std::string>{"", "", "", c.line}));
    }
    CloseSeries(o, c.items);
    EXPECT_EQ(o.Closing, c.closing);
    EXPECT_EQ(o.ClosingIsError, c.error);
    // The window shows it as an error when anything failed, as a message otherwise.
    tScriptedUserIO io;
    tUserIOScope scope(io);
    ShowSeriesClosing(o);
    if (c.closing.empty()) {
      EXPECT_TRUE(io.shown.empty());
    } else {
      EXPECT_EQ(c.error ? io.Errors() : io.Messages(), std::vector<std::string>{c.closing});
      EXPECT_TRUE((c.error ? io.Messages() : io.Errors()).empty());
    }
  }
}

// A rated variant's line: unchanged byte for byte without warnings; with warnings, they join its
// last field (the info text), so that the line keeps the fields of its header and the warnings
// stand whole in one field: no ';' and no line break inside it.
TEST(SeriesWork, ARatedLineCarriesTheWarningsOfItsVariantInItsLastField) {
  const std::string line = "STplus output file = /x/a ~ 001.sta; 1.50;12.50;xxx";
  EXPECT_EQ(SeriesRatedLine(line, {}), line);
  struct tCase {
    std::vector<std::string> warnings;
    const char* field;
  } cases[] = {
      {{"gear 1 is undercut"}, "xxx - STplus warns: gear 1 is undercut"},
      {{"gear 1 is undercut", "tip of gear 2 (interference)", "s_an < 0.2 m_n, check the tip"},
       "xxx - STplus warns: gear 1 is undercut | tip of gear 2 (interference) | s_an < 0.2 m_n, check the tip"},
      {{"a\r\nb", "x; y;z"}, "xxx - STplus warns: a  b | x, y,z"},
  };
  for (const auto& c : cases) {
    const std::string rated = SeriesRatedLine(line, c.warnings);
    const std::vector<std::string> fields = TableFields(rated);
    ASSERT_EQ(fields.size(), 4u) << rated;
    EXPECT_EQ(rated.substr(0, line.size() - 3), line.substr(0, line.size() - 3));
    EXPECT_EQ(fields[3], c.field);
  }
}

// Each stamp is one reading of the user interface's clock, on the calling thread and on a series'
// worker: across a second boundary the stamps follow the readings and sort in the order they were
// made.
TEST(SeriesStamp, EachStampIsOneReadingOfTheClock) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const std::vector<std::string> expected = {"2024-05-17-03-24-32-941", "2024-05-17-03-24-33-000",
                                             "2024-05-17-03-24-33-004"};
  for (const bool worker : {false, true}) {
    SCOPED_TRACE(worker ? "on a worker" : "on the calling thread");
    io.clockReadings = ReadingsAcrossASecond();
    std::vector<std::string> stamps;
    RunSeriesWork(worker ? tSeriesRunner(OnAWorker) : tSeriesRunner(), [&](const tCancelFlag*, const tSeriesProgress&) {
      for (int i = 0; i < 3; ++i) stamps.push_back(SeriesStampText(SeriesNow()));
    });
    EXPECT_EQ(stamps, expected);
    EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end()));
    EXPECT_TRUE(io.clockReadings.empty());
  }
  // The system clock: milliseconds of the same second.
  for (int i = 0; i < 50; ++i) {
    const tClockReading r = LocalClock();
    EXPECT_GE(r.ms, 0);
    EXPECT_LE(r.ms, 999);
  }
}
