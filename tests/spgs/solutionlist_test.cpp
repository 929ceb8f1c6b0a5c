// The finder's list of a search: lines from the solutions, designs built when first asked for.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsfinder.h"
#include "spgs/spgssearch.h"
#include "spgs/spgstrace.h"

namespace {
// The trace lines written while it lives.
struct tTraceCapture {
  std::vector<std::string> lines;
  tSpgsTraceSink old = SetSpgsTraceSink([this](const std::string& l) { lines.push_back(l); });
  ~tTraceCapture() { SetSpgsTraceSink(old); }
};

// The finder's defaults with texts changed.
tSpgsFinderInputs Inputs(std::initializer_list<std::pair<std::string tSpgsFinderInputs::*, std::string>> texts) {
  tSpgsFinderInputs in = SpgsFinderDefaults();
  for (const auto& [field, text] : texts) in.*field = text;
  return in;
}
}  // namespace

// Each list line made from a solution is the line its built design gives, byte for byte: on
// random inputs (fixed seed) with every check combination, and with tooth numbers whose products
// pass the integer range.
TEST(SpgsSolutionList, LinesFromSolutionsAreTheLinesOfTheirDesigns) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  std::mt19937 rng(20261214);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  std::size_t compared = 0;
  for (int run = 0; run < 120; ++run) {
    tSpgsFinderData f;
    f.ReadInputs(SpgsFinderDefaults());
    tSpgsFinderInputs in = SpgsFinderDefaults();
    in.AssemblyCondition = uni(0, 1), in.DesignSpace = uni(0, 1);
    in.CheckBox_betaZ = uni(0, 2) == 0, in.CheckBox_betaH = uni(0, 1);
    const bool large = run % 30 == 0;
    f.zZmin = uni(5, 40), f.zZmax = f.zZmin + uni(0, 20);
    f.zPZmin = large ? uni(40000, 50000) : uni(10, 80), f.zPZmax = f.zPZmin + uni(0, 10);
    f.zPHmin = uni(8, 40), f.zPHmax = f.zPHmin + uni(0, 10);
    f.zHmin = -(f.zPHmax + uni(10, 60)), f.zHmax = f.zHmin - (large ? 60000 : uni(0, 60));
    f.p = uni(1, 6);
    f.a = real(30, 200);
    const double target = large ? real(1e5, 5e6) : real(2, 12), tol = large ? 1e6 : real(0.01, 1);
    f.i_ZSmin = target - tol, f.i_ZSmax = target + tol;
    f.n_Z = real(100, 5000), f.T_Z = real(10, 2000);
    tSpgsSearchResult r = SearchSpgs(f.SearchParams(in), large ? 8 : 40);
    const std::vector<tSpgsSolution> solutions = r.solutions;
    tSpgsList list;
    ListSpgsSolutions(f, std::move(r), list, [] { return std::string(); });
    ASSERT_EQ(list.size(), solutions.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "run " << run << ", solution " << i);
      const tSpgsDesign* d = nullptr;
      try {
        d = list.Design(i);
      } catch (const std::exception&) {
        continue;  // a set that cannot be computed has no design to compare with
      }
      const int row = static_cast<int>(i) + (run % 3 == 0 ? 998 : 0);  // past three digits too
      EXPECT_EQ(SpgsSolutionLine(row, list.Solution(i), f.p), SpgsListLine(row, *d));
      ++compared;
    }
  }
  EXPECT_GT(compared, 500u);
}

// What follows a search: the solutions listed, no design built before it is asked for, then
// built with the finder's values, the solution's angles and width and the language named at the
// time of the build; the helix fields kept, the trace written, the cut said.
TEST(SpgsSolutionList, ListingASearchBuildsNothingUntilAskedFor) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tTraceCapture trace;
  tSpgsFinderData f;
  auto sp = SpgsSearchInputs(f, Inputs({{&tSpgsFinderInputs::iZSsoll, "8.5"}, {&tSpgsFinderInputs::iZSTol, "0.5"}}));
  ASSERT_TRUE(sp);
  sp->assemblyCondition = sp->designSpace = false;
  tSpgsSearchResult r = SearchSpgs(*sp, 4);
  ASSERT_TRUE(r.truncated);
  const double betaH = r.betaH;
  std::string language = "Deutsch";
  tSpgsList list;
  EXPECT_TRUE(ListSpgsSolutions(f, std::move(r), list, [&] { return language; }));
  ASSERT_EQ(list.size(), 4u);
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_FALSE(list.IsBuilt(i)) << i;
  EXPECT_EQ(f.betaH, betaH);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"", "Number of calculations is k =     25", ""}));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"More than 4 solutions: only the first 4 are listed. Please "
                                                    "narrow the ranges or the tolerance."});
  EXPECT_EQ(list.Design(3)->language, "Deutsch");
  language = "Chinese";
  const tSpgsDesign& d = *list.Design(1);
  EXPECT_EQ(d.language, "Chinese");
  EXPECT_FALSE(list.IsBuilt(0));
  EXPECT_FALSE(list.IsBuilt(2));
  const tSpgsSolution& s = list.Solution(1);
  EXPECT_EQ(d.Sun.z, 24);
  EXPECT_EQ(d.RingGear.z, -94);
  EXPECT_EQ(d.Sun.beta, s.betaZ);
  EXPECT_EQ(d.RingGear.beta, s.betaH);
  EXPECT_EQ(d.Sun.b, s.b);
  EXPECT_EQ(d.p, 3);
  EXPECT_EQ(d.a, 63.0);
  EXPECT_EQ(d.n_Z, 4780.0);
  EXPECT_EQ(d.T_Z, 450.0);
}

// Inputs that make the search meaningless are refused before it, with their message; a search
// without solutions says so.
TEST(SpgsSolutionList, RefusedInputsAndNoSolutions) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSpgsFinderData f;
  EXPECT_FALSE(SpgsSearchInputs(f, Inputs({{&tSpgsFinderInputs::zZmax, "20"}})));
  EXPECT_FALSE(SpgsSearchInputs(f, Inputs({{&tSpgsFinderInputs::iPlanets, "0"}})));
  EXPECT_THROW(SpgsSearchInputs(f, Inputs({{&tSpgsFinderInputs::zHmin, "9x"}})), EConvertError);
  EXPECT_EQ(io.Messages(), (std::vector<std::string>{
                               "The range of teeth of the sun is empty: max. teeth is smaller than min. teeth.",
                               "The number of planets must be at least 1."}));
  io.shown.clear();
  auto sp = SpgsSearchInputs(f, SpgsFinderDefaults());
  ASSERT_TRUE(sp);
  EXPECT_NEAR(f.i_ZSmin, 9.19, 1e-12);
  tSpgsList list;
  EXPECT_FALSE(ListSpgsSolutions(f, SearchSpgs(*sp), list, [] { return std::string(); }));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"No solutions ..."});
}

// A set whose design cannot be built is listed; asking for its design throws each time, and what
// the gear model reported while trying is shown once for the list.
TEST(SpgsSolutionList, ASetThatCannotBeBuiltThrowsWhenAskedFor) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSpgsFinderData f;
  // A sun speed so high that the planets' speed is no finite number.
  auto sp = SpgsSearchInputs(f, Inputs({{&tSpgsFinderInputs::iZSsoll, "8.5"},
                                        {&tSpgsFinderInputs::iZSTol, "0.5"},
                                        {&tSpgsFinderInputs::nZ, "1e308"}}));
  ASSERT_TRUE(sp);
  sp->assemblyCondition = sp->designSpace = false;
  tSpgsList list;
  ASSERT_TRUE(ListSpgsSolutions(f, SearchSpgs(*sp), list, [] { return std::string(); }));
  ASSERT_EQ(list.size(), 9u);
  EXPECT_THROW(list.Design(0), std::exception);
  EXPECT_THROW(list.Design(0), std::exception);
  EXPECT_THROW(list.Design(5), std::exception);
  EXPECT_FALSE(list.IsBuilt(0));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  EXPECT_EQ(SpgsSolutionLine(0, list.Solution(0), f.p),
            "#  0  |  z_Z:  24  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -93  |  i_ZS: 8.7500  |  p: 3");
}

// A cancel ends the search with tSearchCancelled, on one thread and on many, also while the only
// sun tooth number is being searched (the flag is looked at inside its loops).
TEST(SpgsSolutionList, ACancelledSearchStops) {
  tSpgsFinderData f;
  f.ReadInputs(SpgsFinderDefaults());
  tSpgsSearchParams sp = f.SearchParams(SpgsFinderDefaults());
  sp.i_ZSmin = 4.0, sp.i_ZSmax = 4.001;
  for (unsigned threads : {1u, 0u}) {
    SCOPED_TRACE(threads);
    tCancelFlag cancel{true};
    EXPECT_THROW(SearchSpgsOnThreads(sp, 200000, threads, &cancel), tSearchCancelled);
  }
  // One sun tooth number with planet ranges of 3,000 teeth each: cancelled while it runs.
  sp.zZmin = sp.zZmax = 20;
  sp.zPZmin = sp.zPHmin = 1, sp.zPZmax = sp.zPHmax = 3000;
  sp.zHmin = -1, sp.zHmax = -1000000;
  tCancelFlag cancel{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cancel.store(true);
  });
  EXPECT_THROW(SearchSpgsOnThreads(sp, 200000, 0, &cancel), tSearchCancelled);
  canceller.join();
}
