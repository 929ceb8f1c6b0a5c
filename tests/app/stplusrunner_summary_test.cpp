// The runner removes the old summary before every run; a summary name that leads to a file the
// run needs or keeps, or to something that is no regular file, is refused before anything changes.
#include "app/stplusrunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/textfile.h"
#include "app/userio.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

#ifndef _WIN32
// Each case builds a scratch folder holding the configuration, a program folder, input, output,
// data files, a FIFO, a folder and two symlinks. It points SummaryFile at one of them and expects
// ESTplusRunError naming the reason, the STplusStsFile setting and the path.
TEST(STplusRunSummaryName, RefusedWhenItIsNoFileOfItsOwn) {
  struct tCase {
    const char* name;
    const char* summary;  // relative to the scratch folder
    const char* message;
  } cases[] = {
      {"the configuration", "STplus.cfg", "is STplus's configuration file"},
      {"a link to the configuration", "link-to-cfg", "is STplus's configuration file"},
      {"the configuration by a dotted path", "prog/../STplus.cfg", "is STplus's configuration file"},
      {"the input", "in.ste", "is the input file"},
      {"the output", "out.sta", "is the output file"},
      {"the program", "prog/STplus", "is the STplus program"},
      {"the materials file", "STplus.wst", "is the data file"},
      {"the lubricant data file", "STplusOel.dat", "is the data file"},
      {"a FIFO", "pipe", "is no regular file"},
      {"a link to a FIFO", "link-to-pipe", "is no regular file"},
      {"a folder", "folder", "is no regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tTempDir tmp;
    const fs::path d = tmp.path();
    // The configuration is written with CR LF line ends and compared byte for byte afterwards.
    const std::string config = "Eingabedatei = a\r\nAusgabedatei = b\r\n";
    WriteFileAtomic(d / "STplus.cfg", config);
    fs::create_directory(d / "prog");
    for (const char* f : {"in.ste", "out.sta", "prog/STplus", "STplus.wst", "STplusOel.dat"})
      WriteFileAtomic(d / f, std::string("bytes of ") + f);
    // mkfifo makes a named pipe, an entry that exists but is no regular file.
    mkfifo((d / "pipe").c_str(), 0600);
    fs::create_directory(d / "folder");
    // The links and "prog/../STplus.cfg" show that the summary path is compared after links and
    // dotted parts are resolved.
    fs::create_symlink(d / "STplus.cfg", d / "link-to-cfg");
    fs::create_symlink(d / "pipe", d / "link-to-pipe");
    tSTplusPlace place;
    place.ConfigFile = d / "STplus.cfg";
    place.ProgramFolder = d / "prog";
    place.SummaryFile = d / c.summary;
    place.DataFiles = {d / "STplus.wst", d / "STplusOel.dat"};
    // The scripted user IO records program runs, so an empty io.runs shows STplus was never
    // started.
    tScriptedUserIO io;
    tUserIOScope scope(io);
    try {
      RunSTplus(place, d / "in.ste", d / "out.sta");
      ADD_FAILURE() << "no error";
    } catch (const ESTplusRunError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("STplusStsFile"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(PathString(place.SummaryFile)), std::string::npos) << e.what();
    }
    // Every file keeps its bytes and the FIFO, folder and links still exist, so the refusal comes
    // before the old summary is removed.
    EXPECT_TRUE(io.runs.empty());
    EXPECT_EQ(ReadFileBytes(d / "STplus.cfg"), config);
    for (const char* f : {"in.ste", "out.sta", "prog/STplus", "STplus.wst", "STplusOel.dat"})
      EXPECT_EQ(ReadFileBytes(d / f), std::string("bytes of ") + f);
    EXPECT_TRUE(fs::is_fifo(d / "pipe"));
    EXPECT_TRUE(fs::is_directory(d / "folder"));
    EXPECT_TRUE(fs::is_symlink(d / "link-to-cfg"));
    EXPECT_TRUE(fs::is_symlink(d / "link-to-pipe"));
  }
}
#endif
