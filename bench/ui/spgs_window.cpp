// Opening one stepped planetary design window (target: under 100 ms), and listing 10,000
// found sets in the finder's list. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsunit.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;
}

static void BM_OpenDesignWindow(benchmark::State& state) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  double betaZ = 32.82 * kDeg, betaH = BalanceAxialForceH(25, 46, 23, -97, 63, betaZ);
  tSpgsDesign d(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ, betaH, 31.32, 1.4, 0.39, 1.0, 4780, 450);
  d.SetLanguage("Deutsch");
  for (auto _ : state) {
    auto w = std::make_unique<TSpgs>(&d);
    w->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_OpenDesignWindow)->Unit(benchmark::kMillisecond);

static void BM_ListTenThousandLines(benchmark::State& state) {
  QStringList lines;
  for (int i = 0; i < 10000; ++i)
    lines.append(QString("#%1  |  z_Z:  25  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -97  |  i_ZS: 8.7600  |  p: 3").arg(i, 3));
  for (auto _ : state) {
    QListWidget list;
    list.addItems(lines);
    list.setCurrentRow(0);
    benchmark::DoNotOptimize(list.count());
  }
}
BENCHMARK(BM_ListTenThousandLines)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
