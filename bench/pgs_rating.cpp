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

namespace fs = std::filesystem;

namespace {

tPgsDesign Stage() { return tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000); }

// A program directory with the project's STplus; the settings point at it for the benchmark's time.
class tBenchPlace {
public:
  tBenchPlace() : dir_(fs::temp_directory_path() / "gearsets-bench-pgs-rating") {
    const fs::path data(TEST_DATA_DIR);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "STplus");
    fs::create_symlink(fs::absolute(STPLUS_EXE), dir_ / "STplus" / "STplus");
    WriteLinesCRLF(dir_ / "STplus" / "STplus.cfg",
                   {"Eingabedatei = x", "Ausgabedatei = y", "Summendatei = " + PathString(dir_ / "STplus.sts"),
                    "Werkstoffdatei = " + PathString(data / "STplus.wst"),
                    "Schmierstoffdaten = " + PathString(data / "STplusOel.dat")});
    ClearSTplusSettings();
    STplusConfigFile = PathString(dir_ / "STplus" / "STplus.cfg");
    STplusPath = PathString(dir_ / "STplus");
    STplusStsFile = PathString(dir_ / "STplus.sts");
    STplusSteFile = PathString(dir_ / "Pgs.ste");
    STplusStaFile = PathString(dir_ / "Pgs.sta");
    STplusWstFile = PathString(data / "STplus.wst");
    STplusOelFile = PathString(data / "STplus.oel");
    STplusOelDataFile = PathString(data / "STplusOel.dat");
    WstList.clear();
    ReadWstFile(STplusWstFile);
  }
  ~tBenchPlace() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

private:
  fs::path dir_;
};

// Target: under 20 ms.
void BM_PgsWriteSte10000Steps(benchmark::State& state) {
  tBenchPlace place;
  tPgsDesign s = Stage();
  for (int i = 0; i < 10000; ++i) s.LoadSpectrum.push_back({1.0 - i * 1e-4, 0.5 + i * 1e-5, 1e-4});
  for (auto _ : state) benchmark::DoNotOptimize(WriteSteFile(s, place.path() / "spectrum.ste"));
}

// Target: under 10 ms for the whole calculation.
void BM_PgsCalculationWithSTplus(benchmark::State& state) {
  tBenchPlace place;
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
  tBenchPlace place;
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
