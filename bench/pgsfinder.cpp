// The planetary finder: the ratio search with every stage checked and listed (both sizing methods),
// its memory, and the ring-diameter search over 10,000 module steps. Each ratio search has its
// reference in the same run: a plain loop on one thread over the same sun and ring gear tooth
// numbers with only the ratio check (BM_PgsPlainRatioLoop), so that figures of different machines
// and runs compare as ratios.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/userio.h"
#include "app/wstlist.h"
#include "pgs/pgsfinder.h"

namespace {

// Heap bytes in use.
double HeapBytes() {
  const struct mallinfo2 mi = mallinfo2();
  return static_cast<double>(mi.uordblks + mi.hblkhd);
}

void UseMaterials() {
  if (WstList.empty()) ReadWstFile(std::string(TEST_DATA_DIR) + "/STplus.wst");
}

// The searched ranges: i_ZS +/- delta over the sun tooth numbers, planets from one tooth.
struct tTable {
  double i, delta;
  int zmin, zmax;
  bool assembly;
};
// Sun 10..1,000, 3 equally spaced planets: 10,010 stages.
constexpr tTable kTable{4.0, 0.03, 10, 1000, true};
// Sun 20..100,000, any spacing, up to the bound on solutions: 50,000 stages.
constexpr tTable kBound{4.0, 1.5, 20, 100000, false};
const tTable& TableOf(const benchmark::State& state) { return state.range(0) == 0 ? kTable : kBound; }

void SetUp(tPgsFinder& f, const char* method, const tTable& t = kTable) {
  f.texts.i_ZSsoll = std::to_string(t.i);
  f.texts.delta_iPGS = std::to_string(t.delta);
  f.texts.z_ZminPGS = std::to_string(t.zmin);
  f.texts.z_ZmaxPGS = std::to_string(t.zmax);
  f.texts.zPmin = "1";
  f.texts.iPlanetsPGS = "3";
  f.AssemblyCondition = t.assembly;
  if (std::string(method) == "KStar")
    f.SetModeKStar();
  else
    f.SetModeCenterDistance();
  // A centre distance every stage of the table reaches.
  f.texts.pre_a = "300";
}

void BM_PgsFinderSearchAndList(benchmark::State& state, const char* method) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tPgsFinder f;
  SetUp(f, method, TableOf(state));
  std::size_t lines = 0;
  for (auto _ : state) {
    f.Search();
    const std::vector<std::string> l = f.Lines(tPgsListForm::Full);
    lines = l.size();
    benchmark::DoNotOptimize(l.data());
  }
  state.counters["stages"] = static_cast<double>(f.Solutions().size());
  state.counters["lines"] = static_cast<double>(lines);
  // The bound's message is expected; any other is not.
  for (const auto& s : io.shown)
    if (s.text.find("50000") == std::string::npos) state.SkipWithError(s.text.c_str());
}
// Argument 0: the 10,010 stages; 1: the 50,000 stages of the bound.
BENCHMARK_CAPTURE(BM_PgsFinderSearchAndList, KStar, "KStar")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PgsFinderSearchAndList, CenterDistance, "CenterDistance")->Arg(0)->Unit(benchmark::kMillisecond);

// The reference: one thread, the sun tooth numbers of the table and for each the ring gear tooth
// numbers of its ratio window, each pair with only the ratio check; like the search, it ends once
// one more pair than the bound on solutions is in the ratio.
void BM_PgsPlainRatioLoop(benchmark::State& state) {
  const tTable& t = TableOf(state);
  const double lo = t.i - t.delta, hi = t.i + t.delta;
  long long pairs = 0, kept = 0;
  for (auto _ : state) {
    pairs = kept = 0;
    for (int zZ = t.zmin; zZ <= t.zmax && kept <= static_cast<long long>(kMaxPgsSolutions); ++zZ) {
      const long long first = static_cast<long long>(std::floor((1 - hi) * zZ)) - 1;
      const long long last = static_cast<long long>(std::ceil((1 - lo) * zZ)) + 1;
      for (long long zH = first; zH <= last; ++zH) {
        ++pairs;
        const double r = 1 - static_cast<double>(zH) / zZ;
        if (lo <= r && r <= hi) ++kept;
      }
    }
    benchmark::DoNotOptimize(kept);
  }
  state.counters["pairs"] = static_cast<double>(pairs);
  state.counters["in_ratio"] = static_cast<double>(kept);
}
BENCHMARK(BM_PgsPlainRatioLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// All list lines of the 50,000 stages, made from a finished search (the window makes only those
// on screen).
void BM_PgsFinderAllLines(benchmark::State& state) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tPgsFinder f;
  SetUp(f, "KStar", kBound);
  f.Search();
  for (auto _ : state) {
    const std::vector<std::string> l = f.Lines(tPgsListForm::Full);
    benchmark::DoNotOptimize(l.data());
  }
  state.counters["lines"] = static_cast<double>(f.Solutions().size());
}
BENCHMARK(BM_PgsFinderAllLines)->Unit(benchmark::kMillisecond);

// Heap growth of a search with all its list lines, in MB (argument as above).
void BM_PgsFinderMemory(benchmark::State& state, const char* method) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  for (auto _ : state) {
    state.PauseTiming();
    tPgsFinder f;
    SetUp(f, method, TableOf(state));
    const double before = HeapBytes();
    state.ResumeTiming();
    f.Search();
    const std::vector<std::string> l = f.Lines(tPgsListForm::Full);
    state.PauseTiming();
    state.counters["stages"] = static_cast<double>(f.Solutions().size());
    state.counters["MB"] = (HeapBytes() - before) / 1e6;
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_PgsFinderMemory, KStar, "KStar")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PgsFinderMemory, CenterDistance, "CenterDistance")
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The ring-diameter page's defaults over 10,000 module steps (1.3 to 3.3 mm by 0.0002 mm).
void BM_PgsFinderRingSearch(benchmark::State& state) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tPgsFinder f;
  f.ring.mnmin = "1.3";
  f.ring.mnmax = "3.29999";
  f.ring.mnStep = "0.0002";
  std::size_t traced = 0;
  f.trace = [&traced](const std::string&) { ++traced; };
  for (auto _ : state) {
    traced = 0;
    f.RingSearch();
    const std::vector<std::string> l = f.Lines(tPgsListForm::Full);
    benchmark::DoNotOptimize(l.data());
  }
  state.counters["stages"] = static_cast<double>(f.Solutions().size());
  state.counters["trace_lines"] = static_cast<double>(traced);
  for (const auto& s : io.shown)
    if (s.text.find("10000") != std::string::npos) state.SkipWithError(s.text.c_str());
}
BENCHMARK(BM_PgsFinderRingSearch)->Unit(benchmark::kMillisecond);

// The plain search alone (tooth numbers only), for comparison.
void BM_PgsToothTriples(benchmark::State& state) {
  std::size_t n = 0;
  for (auto _ : state) {
    n = 0;
    PgsToothTriples(10, 1000, 3.97, 4.03, 1, 3, true, [&n](const tPgsSolution&) {
      ++n;
      return true;
    });
  }
  state.counters["triples"] = static_cast<double>(n);
}
BENCHMARK(BM_PgsToothTriples)->Unit(benchmark::kMillisecond);

}  // namespace
