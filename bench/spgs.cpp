// Stepped planetary search, its list and its designs.
//
// Targets (the machine's cores): sun 20..219, sun-side planet 20..219, ring-side planet 15..214
// and ring 120..319 teeth (1.6·10^9 combinations, 74,833 solutions) with every check on, listed
// (the search, the list of its solutions, the lines on screen and the preview's design of the
// first set) in under 0.3 s and under 60 MB; the 200,000-solution cap (a wide tolerance) listed
// in under 0.5 s and under 150 MB; one set's design built for its preview in under 1 ms. Each
// figure also as a ratio ("x_plain") to a plain single-thread nested loop with only the ratio
// check over the same combinations, measured once in the same run (BM_Search200x4PlainRatioOnly
// reports it on its own).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/parallelrange.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsfinder.h"
#include "spgs/spgssearch.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;
// The lines a list window shows at once.
constexpr int kLinesOnScreen = 40;

// Heap bytes the process holds (allocated and not yet freed, in every arena), as the C library
// counts them. Unlike the resident size, which keeps the pages a freed list leaves behind, this
// gives the same figure for the same list in every iteration.
double HeldHeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks) + static_cast<double>(m.hblkhd);
}

tSpgsFinderData FinderData(double target, double tol) {
  tSpgsFinderData f;
  f.ReadInputs(SpgsFinderDefaults());
  f.a = 100;
  f.i_ZSmin = target - tol;
  f.i_ZSmax = target + tol;
  return f;
}

// Sun 20..219, sun-side planet 20..219, ring-side planet 15..214, ring 120..319 teeth: 1.6·10^9
// combinations; with every check, 74,833 solutions at the tolerance 0.001.
tSpgsSearchParams Ranges200(const tSpgsFinderData& f, bool checks) {
  tSpgsFinderInputs in = SpgsFinderDefaults();
  in.AssemblyCondition = in.DesignSpace = checks;
  tSpgsSearchParams sp = f.SearchParams(in);
  sp.zZmin = 20, sp.zZmax = 219, sp.zPZmin = 20, sp.zPZmax = 219;
  sp.zPHmin = 15, sp.zPHmax = 214, sp.zHmin = -120, sp.zHmax = -319;
  return sp;
}

// The plain single-thread nested loop over the 1.6·10^9 combinations with only the ratio check.
std::size_t PlainRatioLoop(const tSpgsSearchParams& sp) {
  std::size_t n = 0;
  for (int zZ = sp.zZmin; zZ <= sp.zZmax; ++zZ)
    for (int zPZ = sp.zPZmin; zPZ <= sp.zPZmax; ++zPZ)
      for (int zPH = sp.zPHmin; zPH <= sp.zPHmax; ++zPH)
        for (int h = -sp.zHmin; h <= -sp.zHmax; ++h) {
          const double i = SpgsRatio(zZ, zPZ, zPH, -h);
          n += sp.i_ZSmin <= i && i <= sp.i_ZSmax;
        }
  return n;
}

// Seconds of the plain loop, measured the first time it is asked for.
double PlainSeconds() {
  static const double seconds = [] {
    auto sp = Ranges200(FinderData(4.0, 0.001), false);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlainRatioLoop(sp));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }();
  return seconds;
}

// Times each iteration's body (run(), with the clock of the benchmark running) and reports the
// mean as a ratio to the plain loop.
template <class F>
void RunAgainstPlain(benchmark::State& state, F run) {
  const double plain = PlainSeconds();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["x_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
  state.counters["plain_ms"] = plain * 1e3;
}

// The search alone (no list), every check on, on state.range(0) threads (0: every core).
void SearchOnThreads(benchmark::State& state, double tolerance) {
  auto f = FinderData(4.0, tolerance);
  auto sp = Ranges200(f, true);
  std::size_t kept = 0;
  RunAgainstPlain(state, [&] {
    auto r = SearchSpgsOnThreads(sp, 200000, static_cast<unsigned>(state.range(0)));
    kept = r.solutions.size();
    benchmark::DoNotOptimize(r.solutions.data());
  });
  state.counters["threads"] = static_cast<double>(SearchThreads(static_cast<unsigned>(state.range(0)), 200));
  state.counters["solutions"] = static_cast<double>(kept);
}

// What the finder does from its search to the list on screen: the search on every core, the list
// of its solutions, the lines on screen and the design of the first set for its preview; the heap
// the list holds afterwards.
void Listed(benchmark::State& state, double tolerance) {
  tScriptedUserIO io;  // "Material not found!" and the cut's message go nowhere
  tUserIOScope scope(io);
  const auto f0 = FinderData(4.0, tolerance);
  const auto sp = Ranges200(f0, true);
  double held = 0;
  std::size_t listed = 0;
  RunAgainstPlain(state, [&] {
    const double before = HeldHeapBytes();
    tSpgsFinderData f = f0;
    tSpgsList list;
    ListSpgsSolutions(f, SearchSpgs(sp), list, [] { return std::string("English"); });
    std::vector<std::string> lines;
    for (int row = 0; row < kLinesOnScreen && row < static_cast<int>(list.size()); ++row)
      lines.push_back(SpgsSolutionLine(row, list.Solution(static_cast<std::size_t>(row)), f.p));
    try {
      benchmark::DoNotOptimize(list.Design(0));
    } catch (const std::exception&) {
    }
    held = HeldHeapBytes() - before;
    listed = list.size();
    benchmark::DoNotOptimize(lines.data());
  });
  state.counters["solutions"] = static_cast<double>(listed);
  state.counters["MB"] = held / 1e6;
}
}  // namespace

// 1.6·10^9 combinations, a narrow tolerance: searched, and listed.
static void BM_Search200x4AllChecks(benchmark::State& state) { SearchOnThreads(state, 0.001); }
BENCHMARK(BM_Search200x4AllChecks)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
static void BM_Listed200x4AllChecks(benchmark::State& state) { Listed(state, 0.001); }
BENCHMARK(BM_Listed200x4AllChecks)->Unit(benchmark::kMillisecond);

// The 200,000-solution case: a wide tolerance fills the list before the ranges end.
static void BM_SearchCapWideTolerance(benchmark::State& state) { SearchOnThreads(state, 0.5); }
BENCHMARK(BM_SearchCapWideTolerance)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
static void BM_ListedCapWideTolerance(benchmark::State& state) { Listed(state, 0.5); }
BENCHMARK(BM_ListedCapWideTolerance)->Unit(benchmark::kMillisecond);

// The reference of the figures above on its own.
static void BM_Search200x4PlainRatioOnly(benchmark::State& state) {
  auto sp = Ranges200(FinderData(4.0, 0.001), false);
  for (auto _ : state) benchmark::DoNotOptimize(PlainRatioLoop(sp));
}
BENCHMARK(BM_Search200x4PlainRatioOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

// The preview's part of the core: the design of one listed set not built before (a new set each
// iteration, out of the 1.6·10^9 search's list).
static void BM_PreviewDesignOfOneSet(benchmark::State& state) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  auto f = FinderData(4.0, 0.001);
  tSpgsList list;
  ListSpgsSolutions(f, SearchSpgs(Ranges200(f, true)), list, [] { return std::string("English"); });
  std::size_t next = 0, failed = 0;
  for (auto _ : state) {
    const std::size_t i = next++ % list.size();
    try {
      benchmark::DoNotOptimize(list.Design(i));
    } catch (const std::exception&) {
      ++failed;  // said to the user instead of a preview
    }
  }
  state.counters["cannot_be_built"] = static_cast<double>(failed);
}
BENCHMARK(BM_PreviewDesignOfOneSet)->Unit(benchmark::kMicrosecond);

// One design: four gears built and computed twice, as the finder does per previewed set.
static void BM_OneDesign(benchmark::State& state) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  double betaZ = 32.82 * kDeg, betaH = BalanceAxialForceH(25, 46, 23, -97, 63, betaZ);
  for (auto _ : state) {
    tSpgsDesign d(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ, betaH, 31.32, 1.4, 0.39, 1.0, 4780, 450);
    benchmark::DoNotOptimize(d.i_ZS);
  }
}
BENCHMARK(BM_OneDesign)->Unit(benchmark::kMicrosecond);
