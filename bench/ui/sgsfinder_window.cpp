// The single-stage finder's window, offscreen: the search button pressed until the list of the
// 40,401 pairs of pinion 10..400 at ratio 3 +/- 8.4 % (K*) is on screen, with the heap the finder
// holds afterwards. Also as a ratio ("x_plain") to the plain single-thread loops over the same
// pinions and wheels with only the ratio check, measured once in the same run.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/appstate.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/ui/sgsfinderform.h"

namespace {

double HeldHeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks) + static_cast<double>(m.hblkhd);
}

// Seconds of the plain single-thread loops over the pinions 10..400 and their wheels in the
// window, ratio check only.
double PlainSeconds() {
  static const double seconds = [] {
    const double lo = 3.0 - 3.0 / 100 * 8.4, hi = 3.0 + 3.0 / 100 * 8.4;
    const auto start = std::chrono::steady_clock::now();
    long long pairs = 0;
    for (int rep = 0; rep < 100; ++rep)
      for (int z1 = 10; z1 <= 400; ++z1) {
        const long long r = std::llround(z1 * 3.0);
        for (long long z2 = r; z2 >= 1 && lo <= double(z2) / z1 && double(z2) / z1 <= hi; --z2) ++pairs;
        for (long long z2 = r + 1; lo <= double(z2) / z1 && double(z2) / z1 <= hi; ++z2) ++pairs;
      }
    benchmark::DoNotOptimize(pairs);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 100;
  }();
  return seconds;
}

void BM_SearchButtonTo40401Lines(benchmark::State& state) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gearsets-bench-sgsfinder";
  std::filesystem::create_directories(dir);
  ProgramDir = dir;
  if (WstList.empty())
    WstList = ParseWstLines({"WERKSTOFFBEZEICHNUNG = 16MnCr5", "WAERMEBEHANDLUNG = einsatzgehaertet"});
  const double plain = PlainSeconds();
  TSgsFinderForm f;
  f.show();
  f.MenuItem_TorqueKStarClick();
  f.Edit_z1min->setText("10");
  f.Edit_z1max->setText("400");
  f.Edit_isoll->setText("3");
  f.Edit_isollEditingDone();
  if (f.ButtonKindOfDelta_i->text() != "%") f.ButtonKindOfDelta_iClick();
  f.Edit_delta_i->setText("8.4");
  f.Edit_delta_iEditingDone();
  QApplication::processEvents();
  const double before = HeldHeapBytes();
  double held = 0, seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    f.Button_SgsSuchen->click();
    QApplication::processEvents();  // the lines on screen drawn
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    held = HeldHeapBytes() - before;
  }
  state.counters["lines"] = f.MyListBox->count();
  state.counters["MB"] = held / 1e6;
  state.counters["x_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
  if (f.MyListBox->count() != 40401) state.SkipWithError("not the 40,401 pairs");
  if (!io.shown.empty()) state.SkipWithError(io.shown.front().text.c_str());
}
BENCHMARK(BM_SearchButtonTo40401Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
