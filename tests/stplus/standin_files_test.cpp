// The rating program touches no file but its own report and summary: report and summary names
// that lead to a file the run reads or keeps, to each other, or to something that is no regular
// file are refused before anything is removed or written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/textfile.h"
#include "stio_support.h"
#include "stplus/standin.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using namespace stio_test;

#ifndef _WIN32
namespace {

const fs::path kFixtures = fs::path(TEST_FIXTURES_DIR) / "stplus";
const fs::path kData = fs::path(TEST_DATA_DIR);

// A scratch program folder: configuration, input, data files, a program file, an old summary and
// report, a FIFO and a folder, and links to some of them.
struct tScratch {
  tTempDir tmp;
  fs::path dir = tmp.path();
  tScratch() {
    fs::copy_file(kData / "STplus.wst", dir / "STplus.wst");
    fs::copy_file(kData / "STplusOel.dat", dir / "STplusOel.dat");
    fs::copy_file(kData / "STplus.oel", dir / "STplus.oel");
    WriteLinesCRLF(dir / "in.ste", ReadLines(kFixtures / "pair.ste"));
    WriteLinesCRLF(dir / "STplus", {"#!/bin/sh", "exit 0"});  // stands for the program file
    WriteLinesCRLF(dir / "STplus.sts", {"SICHERHEIT_S_F = 9.999 9.999"});
    WriteLinesCRLF(dir / "old.sta", {"old report"});
    mkfifo((dir / "pipe").c_str(), 0600);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "STplus.cfg", dir / "link-to-cfg");
    fs::create_symlink(dir / "pipe", dir / "link-to-pipe");
    fs::create_symlink("/dev/null", dir / "link-to-null");
    fs::create_directory(dir / "sub");
  }
  // The configuration with the given output and summary names.
  void Config(const std::string& output, const std::string& summary) {
    WriteLinesCRLF(dir / "STplus.cfg", {"Eingabedatei = in.ste", "Ausgabedatei = " + output, "Summendatei = " + summary,
                                        "Werkstoffdatei = STplus.wst", "Schmierstoffdatei = STplus.oel",
                                        "Schmierstoffdaten = STplusOel.dat"});
  }
  // Every regular file below the folder with its bytes, and every other entry with its kind.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> s;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const fs::file_status st = e.symlink_status();
      const std::string name = e.path().lexically_relative(dir).string();
      if (fs::is_symlink(st)) s[name] = "link to " + fs::read_symlink(e.path()).string();
      else if (fs::is_regular_file(st)) s[name] = ReadFileBytes(e.path());
      else if (fs::is_fifo(st)) s[name] = "<fifo>";
      else if (fs::is_directory(st)) s[name] = "<folder>";
      else s[name] = "<other>";
    }
    return s;
  }
};

}  // namespace

TEST(StandInFiles, HostileOutputNamesAreRefusedAndNothingIsTouched) {
  struct tCase {
    const char* name;
    std::string output, summary;
    const char* message;
  } cases[] = {
      {"report is the configuration", "STplus.cfg", "STplus.sts", "is the configuration file"},
      {"summary is the configuration", "old.sta", "STplus.cfg", "is the configuration file"},
      {"report is the materials file", "STplus.wst", "STplus.sts", "is the materials file (Werkstoffdatei)"},
      {"summary is the materials file", "old.sta", "STplus.wst", "is the materials file (Werkstoffdatei)"},
      {"report is the lubricant data", "STplusOel.dat", "STplus.sts", "is the lubricant data file (Schmierstoffdaten)"},
      {"summary is the lubricant data", "old.sta", "STplusOel.dat", "is the lubricant data file (Schmierstoffdaten)"},
      {"report is the lubricant list", "STplus.oel", "STplus.sts", "is the lubricant file (Schmierstoffdatei)"},
      {"report is the input", "in.ste", "STplus.sts", "is the input file (Eingabedatei)"},
      {"summary is the input", "old.sta", "in.ste", "is the input file (Eingabedatei)"},
      {"report is the program", "STplus", "STplus.sts", "is the STplus program"},
      {"report and summary are one file", "STplus.sts", "STplus.sts", "are the same file"},
      {"report and summary by two spellings", "sub/../old.sta", "old.sta", "are the same file"},
      {"summary is a link to the configuration", "old.sta", "link-to-cfg", "is the configuration file"},
      {"report is a FIFO", "pipe", "STplus.sts", "is no regular file"},
      {"summary is a link to a FIFO", "old.sta", "link-to-pipe", "is no regular file"},
      {"report is a folder", "folder", "STplus.sts", "is no regular file"},
      {"summary is a link to a device", "old.sta", "link-to-null", "is no regular file"},
      {"report is the configuration by a dotted path", "sub/../STplus.cfg", "STplus.sts", "is the configuration file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tScratch s;
    s.Config(c.output, c.summary);
    const auto before = s.Snapshot();
    std::ostringstream err;
    EXPECT_EQ(RunStandIn(s.dir, s.dir, err), kExitSetupError);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // The message names the setting and the file.
    const bool reportBad = std::string(c.message) != "are the same file" &&
                           err.str().find("(Ausgabedatei)") != std::string::npos;
    const std::string named = reportBad ? c.output : c.summary;
    EXPECT_NE(err.str().find(named), std::string::npos) << err.str();
    EXPECT_TRUE(err.str().find("Ausgabedatei") != std::string::npos || err.str().find("Summendatei") != std::string::npos);
    EXPECT_EQ(s.Snapshot(), before) << "a file was changed or removed";
  }
}

TEST(StandInFiles, SoundNamesReplaceOnlyTheTwoOutputs) {
  tScratch s;
  s.Config("out/new.sta", "STplus.sts");
  auto before = s.Snapshot();
  std::ostringstream err;
  ASSERT_EQ(RunStandIn(s.dir, s.dir, err), kExitOk) << err.str();
  auto after = s.Snapshot();
  EXPECT_NE(after.at("STplus.sts"), before.at("STplus.sts"));  // the old summary is replaced
  EXPECT_NE(after.at("out/new.sta").find("LOAD CAPACITY"), std::string::npos);
  after.erase("STplus.sts");
  after.erase("out/new.sta");
  after.erase("out");
  before.erase("STplus.sts");
  EXPECT_EQ(after, before);

  // A failed rating with sound names removes the old summary and reports in the report only.
  s.Config("old.sta", "STplus.sts");
  WriteLinesCRLF(s.dir / "in.ste", ReplaceValues(ReadLines(kFixtures / "pair.ste"), {{"ACHSABSTAND", "50"}}));
  before = s.Snapshot();
  std::ostringstream err2;
  EXPECT_EQ(RunStandIn(s.dir, s.dir, err2), kExitNotRated);
  after = s.Snapshot();
  EXPECT_EQ(after.count("STplus.sts"), 0u);
  EXPECT_NE(after.at("old.sta").find("cannot be reached"), std::string::npos);
  after.erase("old.sta");
  before.erase("old.sta");
  before.erase("STplus.sts");
  EXPECT_EQ(after, before);
}

// Inputs and data files that are no regular files are refused by the readers, not read forever.
TEST(StandInFiles, InputOrDataThatIsNoRegularFileIsRefused) {
  for (const char* setting : {"Eingabedatei", "Werkstoffdatei", "Schmierstoffdaten"}) {
    SCOPED_TRACE(setting);
    tScratch s;
    s.Config("old.sta", "STplus.sts");
    auto lines = ReadLines(s.dir / "STplus.cfg");
    for (auto& l : lines)
      if (WordN(l, 1) == setting) l = std::string(setting) + " = pipe";
    WriteLinesCRLF(s.dir / "STplus.cfg", lines);
    std::ostringstream err;
    EXPECT_NE(RunStandIn(s.dir, s.dir, err), kExitOk);
    EXPECT_NE(err.str().find("no regular file"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(s.dir / "STplus.sts"));
    EXPECT_TRUE(fs::is_fifo(s.dir / "pipe"));
  }
}
#endif
