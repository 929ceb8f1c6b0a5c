// A program directory with a given STplus, for one scope.
//
// A temporary folder holds the STplus program folder "STplus" (with STplus's configuration file
// "STplus.cfg"), the folders "ste" and "sta" for the input and output files and the summary file
// "STplus.sts"; the STplus settings point at them. The STplus is either the project's own (the
// built program, its configuration naming the summary and the shipped materials and lubricant
// data, and the materials list read from them) or a shell script that the test gives with
// Program (the other settings, such as the materials file, then stay as they are). The settings and
// the materials list are restored at the end of the scope.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/wstlist.h"
#include "support/tempdir.h"

class tSTplusDir {
public:
  enum tProgram {
    kScript,  // the configuration holds only the "Eingabedatei" and "Ausgabedatei" lines; Program gives the STplus
    kReal,    // the project's own STplus
  };

  explicit tSTplusDir(tProgram program = kScript) : oldWst_(WstList) {
    namespace fs = std::filesystem;
    for (const auto& s : STplusSettings()) old_.push_back(*s.value);
    const fs::path prog = dir_.path() / "STplus";
    fs::create_directories(prog);
    fs::create_directories(dir_.path() / "ste");
    fs::create_directories(dir_.path() / "sta");
    const fs::path data = fs::absolute(TEST_DATA_DIR);
    std::string cfg = "Eingabedatei = x\r\nAusgabedatei = y\r\n";
    if (program == kReal) {
      fs::create_symlink(fs::absolute(STPLUS_EXE), STplusProgram(prog));
      cfg += "Summendatei = " + PathString(Sts()) + "\r\nWerkstoffdatei = " + PathString(data / "STplus.wst") +
             "\r\nSchmierstoffdaten = " + PathString(data / "STplusOel.dat") + "\r\n";
    }
    WriteFileAtomic(prog / "STplus.cfg", cfg);
    if (program == kReal) ClearSTplusSettings();
    STplusConfigFile = PathString(prog / "STplus.cfg");
    STplusPath = PathString(prog);
    STplusPathSTE = PathString(dir_.path() / "ste");
    STplusPathSTA = PathString(dir_.path() / "sta");
    STplusStsFile = PathString(Sts());
    if (program == kReal) {
      STplusWstFile = PathString(data / "STplus.wst");
      STplusOelFile = PathString(data / "STplus.oel");
      STplusOelDataFile = PathString(data / "STplusOel.dat");
      WstList.clear();
      ReadWstFile(STplusWstFile);
    }
  }
  ~tSTplusDir() {
    size_t i = 0;
    for (const auto& s : STplusSettings()) *s.value = old_[i++];
    WstList = oldWst_;
  }
  tSTplusDir(const tSTplusDir&) = delete;
  tSTplusDir& operator=(const tSTplusDir&) = delete;

  // The STplus becomes a shell script with this body (it replaces the project's own, never writes
  // through to it).
  void Program(const std::string& body) const {
    namespace fs = std::filesystem;
    const fs::path p = STplusProgram(STplusPath);
    fs::remove(p);
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
  }
  // The temporary folder and the summary file in it.
  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path Sts() const { return dir_.path() / "STplus.sts"; }

private:
  tTempDir dir_;
  std::vector<std::string> old_;
  std::vector<tWst> oldWst_;
};
