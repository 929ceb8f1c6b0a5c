// The single-stage finder's search: every pair of a wide pinion range becomes a computed design.
#include <benchmark/benchmark.h>

#include <string>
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
    benchmark::DoNotOptimize(f.SgsList().data());
  }
  state.counters["designs"] = static_cast<double>(f.SgsList().size());
  state.counters["handed"] = static_cast<double>(handed);
  if (!io.shown.empty()) state.SkipWithError(io.shown.front().text.c_str());
}
BENCHMARK_CAPTURE(BM_SgsFinderSearch, KStar, "KStar")->Arg(12)->Arg(30)->Arg(70)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SgsFinderSearch, CenterDistance, "CenterDistance")
    ->Arg(12)
    ->Arg(30)
    ->Arg(70)
    ->Unit(benchmark::kMillisecond);

// Memory of 10,000 listed designs (with their list lines): heap growth in MB.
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
    state.counters["designs"] = static_cast<double>(f.SgsList().size());
    state.counters["MB"] = (HeapBytes() - before) / 1e6;
    state.counters["MB_per_10000"] = (HeapBytes() - before) / 1e6 * 10000.0 /
                                     static_cast<double>(f.SgsList().empty() ? 1 : f.SgsList().size());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SgsFinderMemory10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
