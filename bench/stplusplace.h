// A program directory with the project's STplus for a benchmark: the settings point at it (and at
// the shipped materials and lubricant data) for the benchmark's time.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"

class tBenchPlace {
public:
  explicit tBenchPlace(const std::string& name) : dir_(std::filesystem::temp_directory_path() / name) {
    namespace fs = std::filesystem;
    const fs::path data(TEST_DATA_DIR);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "STplus");
    fs::create_directories(dir_ / "ste");
    fs::create_directories(dir_ / "sta");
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
    STplusPathSTE = PathString(dir_ / "ste");
    STplusPathSTA = PathString(dir_ / "sta");
    STplusWstFile = PathString(data / "STplus.wst");
    STplusOelFile = PathString(data / "STplus.oel");
    STplusOelDataFile = PathString(data / "STplusOel.dat");
    WstList.clear();
    ReadWstFile(STplusWstFile);
  }
  ~tBenchPlace() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  tBenchPlace(const tBenchPlace&) = delete;
  tBenchPlace& operator=(const tBenchPlace&) = delete;
  const std::filesystem::path& path() const { return dir_; }

private:
  std::filesystem::path dir_;
};

// 1,000 runs of the place's STplus on the input file `in`, started and waited for as plainly as
// possible: what a series of 1,000 variants is measured beside.
inline void Bare1000STplusRuns(benchmark::State& state, const tBenchPlace& place, const std::filesystem::path& in) {
  const std::filesystem::path dir = place.path() / "STplus";
  const std::filesystem::path cfg = dir / "STplus.cfg";
  WriteFileAtomic(cfg, RewriteSTplusConfig(ReadFileBytes(cfg), PathString(in), PathString(place.path() / "sta" / "bare.sta")));
  const std::filesystem::path program = STplusProgram(dir);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const tRunResult r = RunProgramAndWait(program, dir);
      if (!r.started || r.exitCode != 0) {
        state.SkipWithError("STplus failed");
        return;
      }
    }
  }
  state.counters["runs"] = 1000;
}
