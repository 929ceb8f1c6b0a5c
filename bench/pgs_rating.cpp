// The planetary rating road: writing a stage's ".ste" file (with a long load spectrum), the whole
// calculation through the project's own STplus, and the program's own part of it (write,
// read-back of summary and report, result line) without the process.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"
#include "stplusplace.h"

namespace fs = std::filesystem;

namespace {

tPgsDesign Stage() { return tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000); }

// Target: under 20 ms.
void BM_PgsWriteSte10000Steps(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-pgs-rating");
  tPgsDesign s = Stage();
  for (int i = 0; i < 10000; ++i) s.LoadSpectrum.push_back({1.0 - i * 1e-4, 0.5 + i * 1e-5, 1e-4});
  for (auto _ : state) benchmark::DoNotOptimize(WriteSteFile(s, place.path() / "spectrum.ste"));
}

// Target: under 10 ms for the whole calculation.
void BM_PgsCalculationWithSTplus(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-pgs-rating");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const tPgsDesign base = Stage();
  for (auto _ : state) {
    tPgsDesign s = base;
    s.StaFileName.clear();
    benchmark::DoNotOptimize(STplusCalculation(s));
  }
}

// Target: under 1 ms for the program's own part: write, read-back, result line.
void BM_PgsCalculationOwnPart(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-pgs-rating");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tPgsDesign once = Stage();
  once.StaFileName.clear();
  STplusCalculation(once);
  const tPgsDesign base = Stage();
  for (auto _ : state) {
    tPgsDesign s = base;
    WriteSteFile(s, STplusSteFile);
    ReadSTplusResults(s, ReadLines(STplusStsFile), ReadLines(STplusStaFile));
    benchmark::DoNotOptimize(GetPgsResultLine(s, STplusStaFile, "xxx"));
  }
}

}  // namespace

BENCHMARK(BM_PgsWriteSte10000Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgsCalculationWithSTplus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgsCalculationOwnPart)->Unit(benchmark::kMicrosecond);
