// The planetary optimisation series as the window runs it, against the project's own STplus:
// 1,000 variants behind the working window (a worker thread that waits for each STplus), the same
// series on the windows' own thread (waiting while windows repaint), and beside them 1,000 bare
// runs of STplus on the stage's input file. Target: each series within 1.5 times the bare runs.
// Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../stplusplace.h"
#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "app/ui/busyrun.h"
#include "app/ui/qtuserio.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsseries.h"
#include "pgs/pgsste.h"

namespace fs = std::filesystem;

namespace {

// The program's interface, with messages and questions answered without a window.
class tQuietQtUserIO : public tQtUserIO {
public:
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
  void ShowError(const std::string& text) override { shown.push_back(text); }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  std::vector<std::string> shown;
};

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

// Pressure angle 22.5 to 18 in steps of 0.5, module 2.01 to 1.992 in steps of 0.002, planet shift
// 0.1 to -0.08 in steps of 0.02: 10 x 10 x 10 variants.
const tPgsOptiTexts kTexts{"2.01", "0.002", "1.992", "0.1", "0.02", "-0.08", "22.5", "0.5", "18"};

void RunSeries(benchmark::State& state, const tSeriesRunner& runner) {
  tBenchPlace place("gearsets-bench-ui-pgs-series");
  tQuietQtUserIO io;
  tUserIOScope scope(io);
  for (auto _ : state) {
    tPgsDesign s = Stage();
    tCountingClock clock;
    const tPgsSeriesOutput out = PgsOptimise(
        s,
        [](tPgsOptiTexts& t) {
          t = kTexts;
          return true;
        },
        std::ref(clock), runner);
    if (!out.Failure.empty() || out.ResultLines.size() != 1002 || out.Failed != 0) {
      state.SkipWithError(out.Failure.c_str());
      break;
    }
    state.PauseTiming();
    for (const fs::path& f : out.SteFiles) fs::remove(f);
    state.ResumeTiming();
  }
  state.counters["variants"] = 1000;
}

// 1,000 variants behind the working window: STplus waited for on the worker thread.
void BM_PgsSeries1000BehindTheWorkingWindow(benchmark::State& state) { RunSeries(state, SeriesRunner(nullptr)); }

// 1,000 variants on the windows' own thread: STplus waited for while windows repaint.
void BM_PgsSeries1000OnTheWindowsThread(benchmark::State& state) { RunSeries(state, {}); }

// 1,000 runs of STplus on the stage's input file, started and waited for as plainly as possible.
void BM_Bare1000STplusRuns(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-ui-bare-runs");
  const std::filesystem::path in = place.path() / "ste" / "bare.ste";
  WriteSteFile(Stage(), in);
  Bare1000STplusRuns(state, place, in);
}

}  // namespace

BENCHMARK(BM_Bare1000STplusRuns)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PgsSeries1000BehindTheWorkingWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PgsSeries1000OnTheWindowsThread)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
