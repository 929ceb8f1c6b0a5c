// One rating as a whole process, as the system starts it: the rating program started without
// arguments in its own folder, reading its configuration and the input file, writing summary and report.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "app/textfile.h"
#include "app/userio.h"

namespace fs = std::filesystem;

namespace {

void RateSample(benchmark::State& state, const char* sample) {
  const fs::path data(TEST_DATA_DIR);
  const fs::path dir = fs::temp_directory_path() / ("gearsets-bench-" + std::string(sample));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(data / sample, dir / "in.ste");
  WriteLinesCRLF(dir / "STplus.cfg",
                 {"Eingabedatei = " + PathString(dir / "in.ste"), "Ausgabedatei = " + PathString(dir / "out.sta"),
                  "Summendatei = STplus.sts", "Werkstoffdatei = " + PathString(data / "STplus.wst"),
                  "Schmierstoffdaten = " + PathString(data / "STplusOel.dat")});
  fs::create_symlink(fs::path(STPLUS_EXE), dir / "STplus");
  for (auto _ : state) {
    tRunResult r = RunProgramAndWait(dir / "STplus", dir);
    if (!r.started || r.exitCode != 0) {
      state.SkipWithError("the rating program failed");
      break;
    }
  }
  fs::remove_all(dir);
}

void BM_RatePairProcess(benchmark::State& state) { RateSample(state, "Beispiel.ste"); }
void BM_RatePlanetaryProcess(benchmark::State& state) { RateSample(state, "Planetenstufe.ste"); }

}  // namespace

BENCHMARK(BM_RatePairProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatePlanetaryProcess)->Unit(benchmark::kMillisecond);
