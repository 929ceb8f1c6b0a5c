// A program folder for the project's own STplus: the built program, its configuration, the shipped
// materials and lubricant files, and the settings pointing at them, for one scope.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/wstlist.h"
#include "support/tempdir.h"

class tRealSTplus {
public:
  tRealSTplus() : oldWst_(WstList) {
    namespace fs = std::filesystem;
    for (const auto& s : STplusSettings()) old_.push_back(*s.value);
    const fs::path prog = dir_.path() / "STplus";
    fs::create_directories(prog);
    fs::create_directories(dir_.path() / "ste");
    fs::create_directories(dir_.path() / "sta");
    fs::create_symlink(fs::absolute(STPLUS_EXE), STplusProgram(prog));
    const fs::path data = fs::absolute(TEST_DATA_DIR);
    WriteFileAtomic(prog / "STplus.cfg", "Eingabedatei = x\r\nAusgabedatei = y\r\nSummendatei = " +
                                             PathString(dir_.path() / "STplus.sts") +
                                             "\r\nWerkstoffdatei = " + PathString(data / "STplus.wst") +
                                             "\r\nSchmierstoffdaten = " + PathString(data / "STplusOel.dat") +
                                             "\r\n");
    ClearSTplusSettings();
    STplusConfigFile = PathString(prog / "STplus.cfg");
    STplusPath = PathString(prog);
    STplusPathSTE = PathString(dir_.path() / "ste");
    STplusPathSTA = PathString(dir_.path() / "sta");
    STplusStsFile = PathString(dir_.path() / "STplus.sts");
    STplusWstFile = PathString(data / "STplus.wst");
    STplusOelFile = PathString(data / "STplus.oel");
    STplusOelDataFile = PathString(data / "STplusOel.dat");
    WstList.clear();
    ReadWstFile(STplusWstFile);
  }
  ~tRealSTplus() {
    size_t i = 0;
    for (const auto& s : STplusSettings()) *s.value = old_[i++];
    WstList = oldWst_;
  }
  tRealSTplus(const tRealSTplus&) = delete;
  tRealSTplus& operator=(const tRealSTplus&) = delete;

private:
  tTempDir dir_;
  std::vector<std::string> old_;
  std::vector<tWst> oldWst_;
};
