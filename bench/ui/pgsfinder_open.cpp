// Opening one stage of the planetary finder's list (target: under 50 ms): its stage built and
// computed, its window created and shown. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include "app/ui/linelistview.h"
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/appstate.h"
#include "app/stplussettings.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"

static void BM_OpenFoundStage(benchmark::State& state) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gearsets-bench-pgsfinder";
  std::filesystem::create_directories(dir);
  ProgramDir = dir;
  // The shipped materials and lubricants, as the stage's window shows them.
  const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
  STplusWstFile = (data / "STplus.wst").string();
  STplusOelFile = (data / "STplus.oel").string();
  WstList.clear();
  ReadWstFile(STplusWstFile);
  TPGSFinderForm f;
  for (auto _ : state) {
    state.PauseTiming();
    f.Button_suchenPGSClick();  // frees the stages and windows opened before
    f.MyListBox->setCurrentRow(0);
    state.ResumeTiming();
    f.MyListBoxDblClick();
    QApplication::processEvents();
    benchmark::DoNotOptimize(f.DesignWindow(0));
  }
  if (!f.DesignWindow(0)) state.SkipWithError("no window was opened");
  if (!io.shown.empty()) state.SkipWithError(io.shown.front().text.c_str());
}
BENCHMARK(BM_OpenFoundStage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
