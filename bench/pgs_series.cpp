// The planetary optimisation series: 1,000 variants rated by the project's own STplus beside 1,000
// bare runs of STplus on the stage's input file (target: the series within 1.5 times the bare
// runs), and the series' own work per variant (names, write, read-back, result line) without the
// process. bench/ui/pgs_series.cpp runs the series as the window does.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/stplusrunner.h"
#include "app/summary.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsseries.h"
#include "pgs/pgsste.h"
#include "stplusplace.h"

namespace fs = std::filesystem;

namespace {

// Module 2 at the zero-shift centre distance: 30 / 30 / -90 teeth, a = 60 mm.
tPgsDesign Stage() { return tPgsDesign::CreateByCentreDistance(30, 30, -90, 3, 0, 60, 1, 500, 3000); }

// A clock that moves on by 1 ms on every reading.
struct tCountingClock {
  int calls = 0;
  tSeriesStamp operator()() {
    tSeriesStamp s;
    s.time.tm_year = 124;
    s.time.tm_mday = 1;
    s.time.tm_sec = calls / 1000 % 60;
    s.ms = calls++ % 1000;
    return s;
  }
};

// 10 x 10 x 10 variants (and the two calculations of the stage itself), on the calling thread.
void BM_PgsSeries1000VariantsWithSTplus(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-pgs-series");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // Pressure angle 22.5 to 18 in steps of 0.5, module 2.01 to 1.992 in steps of 0.002, planet
  // shift 0.1 to -0.08 in steps of 0.02.
  const tPgsOptiTexts texts{"2.01", "0.002", "1.992", "0.1", "0.02", "-0.08", "22.5", "0.5", "18"};
  for (auto _ : state) {
    tPgsDesign s = Stage();
    tCountingClock clock;
    const tPgsSeriesOutput out = PgsOptimise(
        s,
        [&texts](tPgsOptiTexts& t) {
          t = texts;
          return true;
        },
        std::ref(clock));
    if (!out.Failure.empty() || out.ResultLines.size() != 1002) {
      state.SkipWithError(out.Failure.c_str());
      break;
    }
    state.PauseTiming();
    for (const fs::path& f : out.SteFiles) fs::remove(f);
    state.ResumeTiming();
  }
}

// 1,000 runs of STplus on the stage's input file, started and waited for as plainly as possible.
void BM_Bare1000STplusRuns(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-bare-runs");
  const std::filesystem::path in = place.path() / "ste" / "bare.ste";
  WriteSteFile(Stage(), in);
  Bare1000STplusRuns(state, place, in);
}

// Target: under 1 ms per variant for the series' own part: names, write, read-back, line.
void BM_PgsSeriesOwnPartPerVariant(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-pgs-series-own");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tPgsDesign once = Stage();
  once.StaFileName.clear();
  STplusCalculation(once);
  const tPgsDesign base = Stage();
  const fs::path steDir = STplusPathSTE;
  const tSeriesStamp stamp = tCountingClock()();
  int number = 0;
  for (auto _ : state) {
    tPgsDesign v = base;
    const std::string name = PgsOptiVariantName(stamp, ++number % 1000 + 1);
    WriteSteFile(v, steDir / (name + ".ste"));
    // The summary and the output file of the one run above stand for the variant's.
    ReadSTplusResults(v, ReadSummaryLines(STplusStsFile), ReadLines(STplusStaFile));
    benchmark::DoNotOptimize(GetPgsResultLine(v, PathString(fs::path(STplusPathSTA) / (name + ".sta")), "xxx"));
  }
}

}  // namespace

BENCHMARK(BM_Bare1000STplusRuns)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PgsSeries1000VariantsWithSTplus)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PgsSeriesOwnPartPerVariant)->Unit(benchmark::kMicrosecond);
