// The planetary finder: the ratio search with every stage checked and listed (both sizing methods),
// its memory, and the ring-diameter search over 10,000 module steps.
#include <benchmark/benchmark.h>

#include <malloc.h>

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

// i_ZS 4 +/- 0.03, sun 10..1,000, planets from 1 tooth, 3 equally spaced planets: 10,010 stages.
void SetUp(tPgsFinder& f, const char* method) {
  f.texts.i_ZSsoll = "4.000000";
  f.texts.delta_iPGS = "0.03";
  f.texts.z_ZminPGS = "10";
  f.texts.z_ZmaxPGS = "1000";
  f.texts.zPmin = "1";
  f.texts.iPlanetsPGS = "3";
  f.AssemblyCondition = true;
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
  SetUp(f, method);
  std::size_t lines = 0;
  for (auto _ : state) {
    f.Search();
    const std::vector<std::string> l = f.Lines(tPgsListForm::Full);
    lines = l.size();
    benchmark::DoNotOptimize(l.data());
  }
  state.counters["stages"] = static_cast<double>(f.Solutions().size());
  state.counters["lines"] = static_cast<double>(lines);
  if (!io.shown.empty()) state.SkipWithError(io.shown.front().text.c_str());
}
BENCHMARK_CAPTURE(BM_PgsFinderSearchAndList, KStar, "KStar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PgsFinderSearchAndList, CenterDistance, "CenterDistance")->Unit(benchmark::kMillisecond);

// Heap growth of the 10,010 stages' search with their list lines, in MB.
void BM_PgsFinderMemory(benchmark::State& state, const char* method) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  for (auto _ : state) {
    state.PauseTiming();
    tPgsFinder f;
    SetUp(f, method);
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
BENCHMARK_CAPTURE(BM_PgsFinderMemory, KStar, "KStar")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PgsFinderMemory, CenterDistance, "CenterDistance")->Iterations(1)->Unit(benchmark::kMillisecond);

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
