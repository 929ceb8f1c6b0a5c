// A program directory with the project's STplus for a benchmark: the settings point at it (and at
// the shipped materials and lubricant data) for the benchmark's time.
#pragma once

#include <filesystem>
#include <string>

#include "app/stplussettings.h"
#include "app/textfile.h"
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
