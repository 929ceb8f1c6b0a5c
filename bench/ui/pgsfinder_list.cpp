// The planetary finder window's list of 50,000 stages (a ratio search up to the bound on
// solutions): the search with its list shown, the list alone shown again in another form, and the
// heap the shown list takes. Runs offscreen.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/appstate.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "pgs/ui/pgsfinderform.h"

namespace {

double HeapBytes() {
  const struct mallinfo2 mi = mallinfo2();
  return static_cast<double>(mi.uordblks + mi.hblkhd);
}

// The shipped materials.
void UseMaterials() {
  const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
  if (WstList.empty()) ReadWstFile((data / "STplus.wst").string());
}

void UseBound(TPGSFinderForm& f) {
  f.Edit_i_ZSsoll->setText("4");
  f.Edit_delta_iPGS->setText("1.5");
  f.Edit_z_ZminPGS->setText("20");
  f.Edit_z_ZmaxPGS->setText("100000");
  f.Edit_zPmin->setText("1");
  f.CheckBox_AssemblyCondition->setChecked(false);
}

std::filesystem::path BenchDir() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gearsets-bench-pgsfinder-list";
  std::filesystem::create_directories(dir);
  return dir;
}

// The search button: the search of the 50,000 stages and its list on screen.
void BM_PgsFinderWindowSearchAndList(benchmark::State& state) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  ProgramDir = BenchDir();
  TPGSFinderForm f;
  f.show();
  UseBound(f);
  for (auto _ : state) {
    f.Button_suchenPGSClick();
    QApplication::processEvents();
  }
  state.counters["lines"] = f.Finder().Solutions().size();
}
BENCHMARK(BM_PgsFinderWindowSearchAndList)->Unit(benchmark::kMillisecond);

// The 50,000 lines shown again in another form (no search): what the list itself costs.
void BM_PgsFinderWindowListOnly(benchmark::State& state) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  ProgramDir = BenchDir();
  TPGSFinderForm f;
  f.show();
  UseBound(f);
  f.Button_suchenPGSClick();
  QApplication::processEvents();
  bool ratios = true;
  for (auto _ : state) {
    (ratios ? f.MenuItem_ShowRatiosInListbox : f.MenuItem_ShowPlanetNumInListBox)->trigger();
    ratios = !ratios;
    QApplication::processEvents();
  }
  state.counters["lines"] = f.Finder().Solutions().size();
}
BENCHMARK(BM_PgsFinderWindowListOnly)->Unit(benchmark::kMillisecond);

// Heap growth of the window's search and shown list of 50,000 stages, in MB.
void BM_PgsFinderWindowMemory(benchmark::State& state) {
  UseMaterials();
  tScriptedUserIO io;
  tUserIOScope scope(io);
  ProgramDir = BenchDir();
  for (auto _ : state) {
    state.PauseTiming();
    TPGSFinderForm f;
    f.show();
    UseBound(f);
    QApplication::processEvents();
    const double before = HeapBytes();
    state.ResumeTiming();
    f.Button_suchenPGSClick();
    QApplication::processEvents();
    state.PauseTiming();
    state.counters["MB"] = (HeapBytes() - before) / 1e6;
    state.counters["lines"] = f.Finder().Solutions().size();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PgsFinderWindowMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
