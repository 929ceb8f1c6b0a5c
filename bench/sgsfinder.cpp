// The single-stage finder's search: every pair of a wide pinion range found, sized and listed; its
// designs are built when first needed (the first with the search, all like designs in
// centre-distance mode for the gear set list).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <malloc.h>

#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsfinder.h"

namespace {

// Heap bytes in use.
double HeapBytes() {
  const struct mallinfo2 mi = mallinfo2();
  return static_cast<double>(mi.uordblks + mi.hblkhd);
}

void UseMaterials() {
  // One material the gears look up, so that no message is shown per gear.
  if (WstList.empty())
    WstList = ParseWstLines({"WERKSTOFFBEZEICHNUNG = 16MnCr5", "WAERMEBEHANDLUNG = einsatzgehaertet"});
}

void SetUp(tSgsFinder& f, const char* method, double isoll, double percent) {
  f.texts.z1min = "10";
  f.texts.z1max = "200";
  f.texts.isoll = std::to_string(isoll);
  f.texts.delta_i = std::to_string(percent);
  f.texts.KindOfDelta = "%";
  if (std::string(method) == "KStar")
    f.SetKStarMode();
  else
    f.SetCenterDistanceMode();
  f.TakeIsoll();
  f.TakeDelta_i();
}

// Pinion 10..200; the argument is the target ratio times 10, the window +/- 10 %.
void BM_SgsFinderSearch(benchmark::State& state, const char* method) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsFinder f;
  SetUp(f, method, state.range(0) / 10.0, 10.0);
  std::size_t handed = 0;
  for (auto _ : state) {
    handed = 0;
    f.Search([&](std::unique_ptr<tSgsDesign> d) {
      benchmark::DoNotOptimize(d.get());
      ++handed;
    });
    benchmark::ClobberMemory();
  }
  state.counters["pairs"] = static_cast<double>(f.Count());
  state.counters["handed"] = static_cast<double>(handed);
  if (!io.shown.empty()) state.SkipWithError(io.shown.front().text.c_str());
}
BENCHMARK_CAPTURE(BM_SgsFinderSearch, KStar, "KStar")->Arg(12)->Arg(30)->Arg(70)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SgsFinderSearch, CenterDistance, "CenterDistance")
    ->Arg(12)
    ->Arg(30)
    ->Arg(70)
    ->Unit(benchmark::kMillisecond);

// Memory of 10,000 listed pairs: heap growth in MB.
void BM_SgsFinderMemory10000(benchmark::State& state) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  for (auto _ : state) {
    state.PauseTiming();
    tSgsFinder f;
    // Pinion 10..200 around ratio 3 with +/- 8.4 %: 10,113 pairs.
    SetUp(f, "KStar", 3.0, 8.4);
    const double before = HeapBytes();
    state.ResumeTiming();
    f.Search();
    state.PauseTiming();
    state.counters["pairs"] = static_cast<double>(f.Count());
    state.counters["MB"] = (HeapBytes() - before) / 1e6;
    state.counters["MB_per_10000"] =
        (HeapBytes() - before) / 1e6 * 10000.0 / static_cast<double>(f.Count() == 0 ? 1 : f.Count());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SgsFinderMemory10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Pinion 10..400 around ratio 3 with +/- 8.4 %: 40,401 pairs.
constexpr int kWideZ1Min = 10, kWideZ1Max = 400;
constexpr double kWideRatio = 3.0, kWidePercent = 8.4;

// The yardstick: the plain single-thread loops over the same pinions and wheels with only the
// ratio check, counting the pairs.
void BM_SgsPlainRatioLoop(benchmark::State& state) {
  const double lo = kWideRatio - kWideRatio / 100 * kWidePercent, hi = kWideRatio + kWideRatio / 100 * kWidePercent;
  long long pairs = 0;
  for (auto _ : state) {
    pairs = 0;
    for (int z1 = kWideZ1Min; z1 <= kWideZ1Max; ++z1) {
      const long long r = std::llround(z1 * kWideRatio);
      for (long long z2 = r; z2 >= 1 && lo <= double(z2) / z1 && double(z2) / z1 <= hi; --z2) ++pairs;
      for (long long z2 = r + 1; lo <= double(z2) / z1 && double(z2) / z1 <= hi; ++z2) ++pairs;
    }
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_SgsPlainRatioLoop)->Unit(benchmark::kMillisecond);

// The finder's search of those 40,401 pairs in K* mode until the list can show them: the pairs
// found and sized, and the lines of one screen made (lines: 50), or of the whole list (lines: 0).
// MB: the heap the finder keeps. The ratio to the plain loops (same run) is the figure to compare.
void BM_SgsFinderListed40401(benchmark::State& state) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  std::size_t listed = 0, chars = 0;
  double mb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = std::make_unique<tSgsFinder>();
    SetUp(*f, "KStar", kWideRatio, kWidePercent);
    f->texts.z1max = std::to_string(kWideZ1Max);
    const double before = HeapBytes();
    state.ResumeTiming();
    f->Search();
    listed = f->Count();
    const std::size_t lines = state.range(0) == 0 ? listed : std::min<std::size_t>(listed, state.range(0));
    chars = 0;
    for (std::size_t i = 0; i < lines; ++i) chars += f->Line(i).size();
    benchmark::DoNotOptimize(chars);
    state.PauseTiming();
    mb = (HeapBytes() - before) / 1e6;
    f.reset();
    state.ResumeTiming();
  }
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["MB"] = mb;
  if (!io.shown.empty()) state.SkipWithError(io.shown.front().text.c_str());
}
BENCHMARK(BM_SgsFinderListed40401)->Arg(50)->Arg(0)->Unit(benchmark::kMillisecond);

// The search alone (pairs found and sized, nothing listed) on one thread (argument 1) and on
// every core (0).
void BM_SgsFindPairs40401(benchmark::State& state) {
  tSgsSearch search;
  search.z1min = kWideZ1Min;
  search.z1max = kWideZ1Max;
  search.isoll = kWideRatio;
  search.MinRatio = kWideRatio - kWideRatio / 100 * kWidePercent;
  search.MaxRatio = kWideRatio + kWideRatio / 100 * kWidePercent;
  search.sizing.KStar = 8.337;
  search.sizing.bd1 = 1;
  search.sizing.T1 = 444.5;
  std::size_t pairs = 0;
  for (auto _ : state) {
    const tSgsFound found = FindSgsPairs(search, nullptr, static_cast<unsigned>(state.range(0)));
    pairs = found.pairs.size();
    benchmark::DoNotOptimize(found.modules.data());
  }
  state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_SgsFindPairs40401)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long a search goes on once it is cancelled: two billion pinions (a search of seconds), the
// flag set 20 ms after the start; the time from the flag to the end of the search.
void BM_SgsFinderCancel(benchmark::State& state) {
  tSgsSearch search;
  search.z1min = 1;
  search.z1max = 2000000000;
  search.isoll = 3.03650001;
  search.MinRatio = search.isoll - 1e-12;
  search.MaxRatio = search.isoll + 1e-12;
  search.sizing.KStar = 8.337;
  search.sizing.bd1 = 1;
  search.sizing.T1 = 444.5;
  for (auto _ : state) {
    tCancelFlag cancel{false};
    std::atomic<bool> cancelled{false};
    std::thread worker([&] {
      try {
        FindSgsPairs(search, &cancel, static_cast<unsigned>(state.range(0)));
      } catch (const tSearchCancelled&) {
        cancelled = true;
      }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    cancel.store(true);
    worker.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!cancelled) state.SkipWithError("the search was not cancelled");
  }
}
BENCHMARK(BM_SgsFinderCancel)->Arg(1)->Arg(0)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
