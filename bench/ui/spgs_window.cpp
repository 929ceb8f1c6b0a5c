// The stepped planetary finder's window, offscreen. Targets: the search button to the list shown
// with 200,000 lines (the cap) without a freeze, under 0.5 s; the 1.6·10^9-combination search
// listed under 0.3 s; the preview of one selected set under 1 ms; its design window opened in
// about 11 ms (as before the designs were built on demand); one design window under 100 ms.
// The search figures also as a ratio ("x_plain") to a plain single-thread nested loop with only
// the ratio check over the same 1.6·10^9 combinations, measured once in the same run.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "app/appstate.h"
#include "app/stplussettings.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;

double HeldHeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks) + static_cast<double>(m.hblkhd);
}

// A program folder of its own, and the shipped materials and lubricants.
void Surroundings() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gearsets-bench-spgsfinder";
  std::filesystem::create_directories(dir);
  ProgramDir = dir;
  const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
  STplusWstFile = (data / "STplus.wst").string();
  STplusOelFile = (data / "STplus.oel").string();
  WstList.clear();
  ReadWstFile(STplusWstFile);
}

// The finder with the four ranges of 200 values at a = 100 mm (sun 20..219, sun-side planet
// 20..219, ring-side planet 15..214, ring 120..319 teeth), target 4 and every check on.
void Ranges200(TSPGSFinderForm& f, const char* tolerance) {
  const std::pair<QLineEdit*, const char*> texts[] = {
      {f.Edit_iZSsoll, "4"},     {f.Edit_iZSTol, tolerance}, {f.Edit_zZmin, "20"},   {f.Edit_zZmax, "219"},
      {f.Edit_zPZmin, "20"},     {f.Edit_zPZmax, "219"},     {f.Edit_zPHmin, "15"},  {f.Edit_zPHmax, "214"},
      {f.Edit_zHmin, "-120"},    {f.Edit_zHmax, "-319"},     {f.Edit_a, "100"}};
  for (auto [edit, text] : texts) edit->setText(text);
}

// Seconds of the plain single-thread loop over the same 1.6·10^9 combinations, ratio check only.
double PlainSeconds() {
  static const double seconds = [] {
    const double lo = 4.0 - 0.001, hi = 4.0 + 0.001;
    const auto start = std::chrono::steady_clock::now();
    std::size_t n = 0;
    for (int zZ = 20; zZ <= 219; ++zZ)
      for (int zPZ = 20; zPZ <= 219; ++zPZ)
        for (int zPH = 15; zPH <= 214; ++zPH)
          for (int h = 120; h <= 319; ++h) {
            const double i = SpgsRatio(zZ, zPZ, zPH, -h);
            n += lo <= i && i <= hi;
          }
    benchmark::DoNotOptimize(n);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }();
  return seconds;
}

// The search button pressed until the list is on screen with its first set previewed; the heap
// the finder holds for its list afterwards.
void SearchButtonToList(benchmark::State& state, const char* tolerance) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  Surroundings();
  const double plain = PlainSeconds();
  TSPGSFinderForm f;
  f.show();
  Ranges200(f, tolerance);
  QApplication::processEvents();
  // The heap before the first search: a cleared list may keep its storage for the next one.
  const double before = HeldHeapBytes();
  double held = 0, seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.ClearDesigns();  // the list of the last iteration goes first
    QApplication::processEvents();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    f.Button_suchen->click();
    QApplication::processEvents();  // the lines on screen drawn
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    held = HeldHeapBytes() - before;
  }
  state.counters["lines"] = f.MyListBox->count();
  state.counters["MB"] = held / 1e6;
  state.counters["x_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
  if (f.MyListBox->count() == 0) state.SkipWithError("nothing was listed");
}

// A finder with the 1.6·10^9-combination search listed.
struct tListedFinder {
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::unique_ptr<TSPGSFinderForm> f;
  tListedFinder() {
    Surroundings();
    f = std::make_unique<TSPGSFinderForm>();
    f->show();
    Ranges200(*f, "0.001");
    f->Button_suchen->click();
    QApplication::processEvents();
  }
};
}  // namespace

static void BM_SearchButtonTo200000Lines(benchmark::State& state) { SearchButtonToList(state, "0.5"); }
BENCHMARK(BM_SearchButtonTo200000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SearchButtonTo200x4List(benchmark::State& state) { SearchButtonToList(state, "0.001"); }
BENCHMARK(BM_SearchButtonTo200x4List)->Unit(benchmark::kMillisecond)->UseRealTime();

// A line selected that was not looked at before: its design built and the preview filled.
static void BM_PreviewSelectedSet(benchmark::State& state) {
  tListedFinder l;
  const int count = l.f->MyListBox->count();
  int row = 1;
  for (auto _ : state) {
    l.f->MyListBox->setCurrentRow(row);
    row = row + 1 < count ? row + 1 : 1;
  }
  state.counters["lines"] = count;
}
BENCHMARK(BM_PreviewSelectedSet)->Unit(benchmark::kMicrosecond);

// A selected line opened (double-click): its design's window created and shown.
static void BM_OpenSelectedSet(benchmark::State& state) {
  tListedFinder l;
  int row = 1;
  for (auto _ : state) {
    l.f->MyListBox->setCurrentRow(row++);
    l.f->MyListBoxDblClick();
    QApplication::processEvents();
    state.PauseTiming();
    if (TSpgs* w = l.f->OpenedWindow(static_cast<std::size_t>(row - 1))) w->hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSelectedSet)->Unit(benchmark::kMillisecond)->Iterations(50);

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

// For comparison: a list widget with one item per line.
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
