#include "app/stplusrunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/textfile.h"
#include "app/stplussettings.h"
#include "app/userio.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

struct tRewriteCase {
  const char* name;
  std::string before;
  std::string after;
};

TEST(STplusConfigRewrite, OnlyTheTwoLinesChange) {
  const std::string in = "/data/ste/Sgs.ste";
  const std::string out = "/data/sta/Sgs.sta";
  const tRewriteCase cases[] = {
      {"plain keys", "Eingabedatei = old.ste\r\nAusgabedatei = old.sta\r\n",
       "Eingabedatei = /data/ste/Sgs.ste\r\nAusgabedatei = /data/sta/Sgs.sta\r\n"},
      {"leading blanks are lost", "   Eingabedatei = x\r\n", "Eingabedatei = /data/ste/Sgs.ste\r\n"},
      {"other case and glued equals sign stay", "eingabedatei = x\r\nEingabedatei= y\r\n",
       "eingabedatei = x\r\nEingabedatei= y\r\n"},
      {"two output lines", "Ausgabedatei = a\r\nX = 1\r\nAusgabedatei = b\r\n",
       "Ausgabedatei = /data/sta/Sgs.sta\r\nX = 1\r\nAusgabedatei = /data/sta/Sgs.sta\r\n"},
      {"no key: unchanged bytes", "# comment\r\n\r\n  Summendatei = s.sts \r\n",
       "# comment\r\n\r\n  Summendatei = s.sts \r\n"},
      {"each line keeps its own line end",
       "A\nEingabedatei = x\rB\r\nAusgabedatei = y",
       "A\nEingabedatei = /data/ste/Sgs.ste\rB\r\nAusgabedatei = /data/sta/Sgs.sta"},
      {"key alone", "Eingabedatei\r\n", "Eingabedatei = /data/ste/Sgs.ste\r\n"},
      {"tab belongs to the word", "Eingabedatei\t= x\r\n", "Eingabedatei\t= x\r\n"},
      {"bytes beyond ASCII stay", "K\xe4se = \xfc\r\nEingabedatei = x\r\n",
       "K\xe4se = \xfc\r\nEingabedatei = /data/ste/Sgs.ste\r\n"},
      {"empty file", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RewriteSTplusConfig(c.before, in, out), c.after) << c.name;
}

TEST(STplusConfigRewrite, NamesWithBlanksAreWrittenAsTheyAre) {
  EXPECT_EQ(RewriteSTplusConfig("Eingabedatei = a\r\n", "/x y/Kvt ~ 007.ste", "o"),
            "Eingabedatei = /x y/Kvt ~ 007.ste\r\n");
}

namespace {

// A program folder with a configuration file and a stand-in program written as a shell script.
struct tRunFixture {
  tTempDir dir;
  tSTplusPlace place;
  std::string config = "# stand-in\r\nEingabedatei = old.ste\r\nAusgabedatei = old.sta\r\nSummendatei = s\r\n";
  tRunFixture() {
    place.ConfigFile = dir.path() / "STplus.cfg";
    place.ProgramFolder = dir.path() / "prog";
    place.SummaryFile = dir.path() / "STplus.sts";
    fs::create_directory(place.ProgramFolder);
    WriteFileAtomic(place.ConfigFile, config);
  }
  void Program(const std::string& body) {
    fs::path p = STplusProgram(place.ProgramFolder);
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  }
  std::string WritesSummary() const { return "pwd > '" + place.SummaryFile.string() + "'"; }
};

}  // namespace

TEST(STplusRun, RewritesConfigStartsInFolderAndFindsNewSummary) {
  tRunFixture f;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  f.Program(f.WritesSummary());
  WriteFileAtomic(f.place.SummaryFile, "old\n");
  RunSTplus(f.place, "/in dir/Sgs.ste", "/out/Sgs.sta");
  ASSERT_EQ(io.runs.size(), 1u);
  EXPECT_EQ(io.runs[0].first, STplusProgram(f.place.ProgramFolder));
  EXPECT_EQ(io.runs[0].second, f.place.ProgramFolder);
  // The program ran in its own folder and wrote the summary anew.
  EXPECT_EQ(ReadFileBytes(f.place.SummaryFile), f.place.ProgramFolder.string() + "\n");
  EXPECT_EQ(ReadFileBytes(f.place.ConfigFile),
            "# stand-in\r\nEingabedatei = /in dir/Sgs.ste\r\nAusgabedatei = /out/Sgs.sta\r\nSummendatei = s\r\n");
  EXPECT_TRUE(io.Errors().empty());
}

// Every way a run can fail gives its own message, and no summary is left to be read as results.
TEST(STplusRun, FailureTable) {
  struct tCase {
    const char* name;
    std::function<void(tRunFixture&)> arrange;
    std::string inFile;
    const char* message;   // part of the message
    bool configChanged;    // whether the configuration file may have been rewritten
    bool refused = false;  // STplus ran and gave no results (ESTplusRefused)
  };
  const tCase cases[] = {
      {"missing program", [](tRunFixture&) {}, "/i.ste", "STplus could not be started", true},
      {"missing folder", [](tRunFixture& f) { fs::remove_all(f.place.ProgramFolder); }, "/i.ste",
       "STplus could not be started", true},
      {"non-zero exit", [](tRunFixture& f) { f.Program(f.WritesSummary() + "\nexit 3"); }, "/i.ste",
       "STplus ended with the exit code 3; no results were read.", true, true},
      // The reason STplus gives on its error output follows the message, on one line.
      {"refused with a reason",
       [](tRunFixture& f) {
         f.Program("echo 'STplus: the working pressure angle of the sun - planet mesh is 0' >&2\n"
                   "printf 'second\\tline\\r\\n' >&2\nexit 1");
       },
       "/i.ste",
       "STplus ended with the exit code 1; no results were read. STplus: the working pressure angle of the sun - "
       "planet mesh is 0; second line",
       true, true},
      {"killed", [](tRunFixture& f) { f.Program("echo 'STplus: out of memory' >&2\nkill -9 $$"); }, "/i.ste",
       "did not end normally", true, true},
      {"writes nothing", [](tRunFixture& f) { f.Program("exit 0"); }, "/i.ste", "wrote no summary file", true, true},
      {"writes nothing but says why", [](tRunFixture& f) { f.Program("echo 'no summary today' >&2"); }, "/i.ste",
       "\"; no results were read. STplus: no summary today", true, true},
      {"configuration missing",
       [](tRunFixture& f) {
         f.Program(f.WritesSummary());
         fs::remove(f.place.ConfigFile);
       },
       "/i.ste", "does not exist", false},
      {"configuration read-only",
       [](tRunFixture& f) {
         f.Program(f.WritesSummary());
         fs::permissions(f.place.ConfigFile, fs::perms::owner_read | fs::perms::group_read);
       },
       "/i.ste", "read-only", false},
      {"control character in the name", [](tRunFixture& f) { f.Program(f.WritesSummary()); },
       "/i.ste\r\nAusgabedatei = /etc/passwd", "control character", false},
      {"setting not set", [](tRunFixture& f) { f.place.ProgramFolder.clear(); }, "/i.ste",
       "STplusPath is not set", false},
  };
  for (const auto& c : cases) {
    tRunFixture f;
    tScriptedUserIO io;
    tUserIOScope scope(io);
    WriteFileAtomic(f.place.SummaryFile, "stale\n");
    c.arrange(f);
    try {
      RunSTplus(f.place, c.inFile, "/o.sta");
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ESTplusRunError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
      EXPECT_EQ(dynamic_cast<const ESTplusRefused*>(&e) != nullptr, c.refused) << c.name;
    }
    if (!c.configChanged && fs::exists(f.place.ConfigFile)) {
      EXPECT_EQ(ReadFileBytes(f.place.ConfigFile), f.config) << c.name;
    }
    if (c.configChanged) {
      // The run got as far as the start: the stale summary is gone, nothing can be read.
      EXPECT_FALSE(fs::exists(f.place.SummaryFile) && ReadFileBytes(f.place.SummaryFile) == "stale\n")
          << c.name;
    }
  }
}

TEST(STplusRun, ReadOnlyConfigurationKeepsItsRightsAfterARun) {
  tRunFixture f;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  f.Program(f.WritesSummary());
  fs::permissions(f.place.ConfigFile, fs::perms::owner_read | fs::perms::owner_write);
  RunSTplus(f.place, "/i.ste", "/o.sta");
  EXPECT_EQ(fs::status(f.place.ConfigFile).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(STplusRun, TheReasonInTheErrorOutput) {
  const struct {
    const char* out;
    const char* reason;
  } cases[] = {
      {"", ""},
      {" \r\n\n", ""},
      {"STplus: the input file /x y.ste does not exist\n", "the input file /x y.ste does not exist"},
      {"STplus: a\r\nSTplus: b\n", "a; b"},
      {"  plain words  \n\nmore", "plain words; more"},
      {"STplus:\n", "STplus:"},
      {"tab\there\x7f\n", "tab here"},
  };
  for (const auto& c : cases) EXPECT_EQ(STplusReason(c.out), c.reason) << c.out;
}

// The project's STplus refuses a pair whose centre distance cannot be reached: the run says so
// with STplus's own reason, and no summary is left to be read.
TEST(STplusRun, TheProjectsSTplusRefusesAPairAndSaysWhy) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  std::string ste = ReadFileBytes(fs::path(TEST_DATA_DIR) / "Beispiel.ste");
  const std::string a = "ACHSABSTAND =  108.000000";
  ASSERT_NE(ste.find(a), std::string::npos);
  ste.replace(ste.find(a), a.size(), "ACHSABSTAND =  50.000000");
  const fs::path in = fs::path(STplusPathSTE) / "refused.ste";
  WriteFileAtomic(in, ste);
  WriteFileAtomic(place.Sts(), "stale\r\n");
  try {
    RunSTplus(in, fs::path(STplusPathSTA) / "refused.sta");
    ADD_FAILURE() << "no error";
  } catch (const ESTplusRefused& e) {
    EXPECT_EQ(std::string(e.what()),
              "STplus ended with the exit code 1; no results were read. STplus: the centre distance 50.0000 mm cannot "
              "be reached by the gear pair (cos alpha_wt = 1.983386): it must be greater than a_d cos alpha_t = "
              "99.1693 mm (Achsabstand)");
  }
  EXPECT_FALSE(fs::exists(place.Sts()));
}

// A configuration file that cannot be read is no refusal of STplus: it cannot be run at all (which
// ends a series like a missing program), and nothing is changed.
TEST(STplusRun, AConfigurationThatCannotBeReadIsNoRefusal) {
  tRunFixture f;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  f.Program("touch ran\n" + f.WritesSummary());
  fs::resize_file(f.place.ConfigFile, kMaxReadBytes + 1);
  try {
    RunSTplus(f.place, "/i.ste", "/o.sta");
    ADD_FAILURE() << "no error";
  } catch (const ESTplusRunError& e) {
    EXPECT_EQ(dynamic_cast<const ESTplusRefused*>(&e), nullptr);
    EXPECT_NE(std::string(e.what()).find("STplus is not started."), std::string::npos) << e.what();
  }
  EXPECT_EQ(fs::file_size(f.place.ConfigFile), kMaxReadBytes + 1);
  EXPECT_FALSE(fs::exists(f.place.ProgramFolder / "ran"));
}

TEST(STplusRun, WarningsOfTheReport) {
  const struct {
    const char* report;
    std::vector<std::string> warnings;
  } cases[] = {
      {"", {}},
      {"Header\r\nEnd of the calculation.\r\n", {}},
      {"x\r\nWARNINGS\r\n-----\r\n  sun is undercut\r\n  rim of gear 2 thinner than 1.75 m_n\r\n\r\nEnd.\r\n",
       {"sun is undercut", "rim of gear 2 thinner than 1.75 m_n"}},
      {"WARNUNGEN\n------\n  eins\tzwei \n\nEnde\n  not a warning\n", {"eins zwei"}},
      // A word "WARNINGS" inside another line is no heading.
      {"  see WARNINGS below\nno block\n", {}},
      {"WARNINGS\r--\r  last line without end", {"last line without end"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportWarnings(c.report), c.warnings) << c.report;
  EXPECT_EQ(WarningsText({}), "");
  EXPECT_EQ(WarningsText({"a", "b"}), "STplus warns: a; b");
}

TEST(STplusRun, ARunThatRatesReturnsTheWarningsOfItsReport) {
  tRunFixture f;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const fs::path report = f.place.ProgramFolder / "out.sta";
  f.Program(f.WritesSummary() + "\nprintf 'WARNINGS\\r\\n---\\r\\n  gear 1 is undercut\\r\\n\\r\\n' > '" +
            report.string() + "'");
  EXPECT_EQ(RunSTplus(f.place, "/i.ste", report).Warnings, std::vector<std::string>{"gear 1 is undercut"});
  // A report that is not there gives no warnings; the run still rated.
  f.Program(f.WritesSummary() + "\nrm -f '" + report.string() + "'");
  EXPECT_TRUE(RunSTplus(f.place, "/i.ste", report).Warnings.empty());
}
