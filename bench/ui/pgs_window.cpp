// Creating a planetary design window for a stage and showing it (target: under 50 ms). Runs
// offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsform.h"

static void BM_OpenPlanetaryWindow(benchmark::State& state) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tPgsDesign d = tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.2, 50.0, 0.5, 300, 1000);
  for (auto _ : state) {
    auto w = std::make_unique<TPGS>(&d);
    w->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_OpenPlanetaryWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
