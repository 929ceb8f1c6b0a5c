// Stepped planetary search and design data.
//
// Targets: four ranges of 100 values (10^8 combinations) with every check on, the designs
// of all kept sets included, in under 1 s on one core; 10,000 designs computed and listed
// in under 1 s and under 200 MB.
#include <benchmark/benchmark.h>

#include <malloc.h>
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
  f.i_ZSmin = target - tol;
  f.i_ZSmax = target + tol;
  return f;
}

// Sun 20..119, sun-side planet 20..119, ring-side planet 15..114, ring 120..219 teeth.
tSpgsSearchParams Ranges100(const tSpgsFinderData& f, bool checks) {
  tSpgsFinderInputs in = SpgsFinderDefaults();
  in.AssemblyCondition = in.DesignSpace = checks;
  tSpgsSearchParams sp = f.SearchParams(in);
  sp.zZmin = 20, sp.zZmax = 119, sp.zPZmin = 20, sp.zPZmax = 119;
  sp.zPHmin = 15, sp.zPHmax = 114, sp.zHmin = -120, sp.zHmax = -219;
  sp.a = 100;
  return sp;
}
}  // namespace

// The whole search of 10^8 combinations with every check on, and the designs it keeps.
static void BM_Search100x4AllChecks(benchmark::State& state) {
  tScriptedUserIO io;  // "Material not found!" goes nowhere
  tUserIOScope scope(io);
  auto f = FinderData(4.0, 0.001);
  auto sp = Ranges100(f, true);
  std::size_t kept = 0;
  for (auto _ : state) {
    auto r = SearchSpgs(sp);
    tSpgsList list;
    list.Assign(std::move(r.solutions), SpgsDesignBuilder(f, [] { return std::string(); }));
    for (std::size_t i = 0; i < list.size(); ++i) benchmark::DoNotOptimize(list.Design(i));
    kept = list.size();
  }
  state.counters["combinations"] = static_cast<double>(SpgsCombinationCount(sp));
  state.counters["designs"] = static_cast<double>(kept);
}
BENCHMARK(BM_Search100x4AllChecks)->Unit(benchmark::kMillisecond);

// The same ranges searched by the plain four loops, for comparison (ratio window only).
static void BM_Search100x4PlainLoops(benchmark::State& state) {
  auto f = FinderData(4.0, 0.001);
  auto sp = Ranges100(f, false);
  for (auto _ : state) benchmark::DoNotOptimize(SearchSpgsPlain(sp).solutions.size());
}
BENCHMARK(BM_Search100x4PlainLoops)->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 designs computed and their list lines built.
static void BM_TenThousandDesignsListed(benchmark::State& state) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  auto f = FinderData(4.0, 0.5);
  auto sp = Ranges100(f, false);
  auto r = SearchSpgs(sp, 10000);
  double held = 0;
  for (auto _ : state) {
    const double before = HeldHeapBytes();
    tSpgsList list;
    list.Assign(r.solutions, SpgsDesignBuilder(f, [] { return std::string(); }));
    std::vector<std::string> lines;
    lines.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) lines.push_back(SpgsListLine(static_cast<int>(i), *list.Design(i)));
    held = HeldHeapBytes() - before;  // the designs and their lines, while the list holds them
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["designs"] = static_cast<double>(r.solutions.size());
  state.counters["MB"] = held / 1e6;
  state.counters["bytes_per_design"] = static_cast<double>(sizeof(tSpgsDesign));
}
BENCHMARK(BM_TenThousandDesignsListed)->Unit(benchmark::kMillisecond);

// One design: four gears built and computed twice, as the finder does per kept set.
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

namespace {
// Sun 20..219, sun-side planet 20..219, ring-side planet 15..214, ring 220..419 teeth: 1.6·10^9
// combinations.
tSpgsSearchParams Ranges200(const tSpgsFinderData& f, bool checks) {
  tSpgsSearchParams sp = Ranges100(f, checks);
  sp.zZmax = 219, sp.zPZmax = 219, sp.zPHmax = 214, sp.zHmin = -220, sp.zHmax = -419;
  return sp;
}
}  // namespace

namespace {
// The search alone (no designs), every check on, on state.range(0) threads (0: every core).
void SearchOnThreads(benchmark::State& state, double tolerance) {
  auto f = FinderData(4.0, tolerance);
  auto sp = Ranges200(f, true);
  std::size_t kept = 0;
  for (auto _ : state) {
    auto r = SearchSpgsOnThreads(sp, 200000, static_cast<unsigned>(state.range(0)));
    kept = r.solutions.size();
    benchmark::DoNotOptimize(r.solutions.data());
  }
  state.counters["threads"] = static_cast<double>(SearchThreads(static_cast<unsigned>(state.range(0)), 200));
  state.counters["solutions"] = static_cast<double>(kept);
}
}  // namespace

// 1.6·10^9 combinations, a narrow tolerance.
static void BM_Search200x4AllChecks(benchmark::State& state) { SearchOnThreads(state, 0.001); }
BENCHMARK(BM_Search200x4AllChecks)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The 200,000-solution case: a wide tolerance fills the list before the ranges end.
static void BM_SearchCapWideTolerance(benchmark::State& state) { SearchOnThreads(state, 0.5); }
BENCHMARK(BM_SearchCapWideTolerance)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The reference of the figures above: a plain single-thread nested loop over the same
// 1.6·10^9 combinations with only the ratio check.
static void BM_Search200x4PlainRatioOnly(benchmark::State& state) {
  auto f = FinderData(4.0, 0.001);
  auto sp = Ranges200(f, false);
  for (auto _ : state) {
    std::size_t n = 0;
    for (int zZ = sp.zZmin; zZ <= sp.zZmax; ++zZ)
      for (int zPZ = sp.zPZmin; zPZ <= sp.zPZmax; ++zPZ)
        for (int zPH = sp.zPHmin; zPH <= sp.zPHmax; ++zPH)
          for (int h = -sp.zHmin; h <= -sp.zHmax; ++h) {
            const double i = SpgsRatio(zZ, zPZ, zPH, -h);
            n += sp.i_ZSmin <= i && i <= sp.i_ZSmax;
          }
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_Search200x4PlainRatioOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
