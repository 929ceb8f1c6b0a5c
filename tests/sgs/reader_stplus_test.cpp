// Opening a ".ste" file with the project's own STplus: the file is read, rated under its own
// output name and the results read back; the user's input file is never overwritten.
#include <gtest/gtest.h>

#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/reader_support.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/sgsstereader.h"
#include "support/tempdir.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;
using namespace reader_test;

TEST(SgsSteReaderWithSTplus, OpenReadsRatesAndKeepsTheInputFile) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tTempDir dir;
  for (const char* name : {"Entwurf.STE", "Entwurf ohne Endung", "Entwurf.sta"}) {
    const fs::path f = dir.path() / name;
    fs::copy_file(kReaderFixtures / "full.ste", f, fs::copy_options::overwrite_existing);
    const std::string bytes = ReadFileBytes(f);
    tSgsDesign s;
    std::vector<std::string> trace;
    ASSERT_TRUE(OpenSgsSteFile(s, f, trace)) << name;
    RateSgsSteFile(s, f, trace);
    EXPECT_TRUE(io.Errors().empty()) << name;
    EXPECT_EQ(ReadFileBytes(f), bytes) << name;
    EXPECT_NE(s.StaFileName, PathString(f));
    EXPECT_TRUE(fs::exists(fs::path(s.StaFileName))) << s.StaFileName;
    // The rating came back: the contact ratio and the geometry of the file.
    EXPECT_GT(s.eps_alpha, 1.0) << name;
    EXPECT_EQ(s.Gear1.z, 23);
    EXPECT_NEAR(s.a, 160.0, 1e-6);
    EXPECT_EQ(s.LoadSpectrum.size(), 3u);
  }
}

TEST(SgsSteReaderWithSTplus, GetSteDataOfASplitFileTakesTheProfileShiftsFromTheRating) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tTempDir dir;
  const fs::path f = dir.path() / "split.ste";
  fs::copy_file(kReaderFixtures / "split.ste", f);
  tSgsDesign s = DefaultDesign();
  std::vector<std::string> trace;
  ASSERT_TRUE(GetSteData(s, f, trace));
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_EQ(s.SplitMode, 3);
  // The sum follows from the centre distance; the rating split it.
  EXPECT_NEAR(s.Gear1.x + s.Gear2.x, 0.0, 2e-5);
  EXPECT_EQ(s.StaFileName, PathString(dir.path() / "split.sta"));
}

TEST(SgsSteReaderWithSTplus, AFailedRunIsReportedAndTheFileStaysRead) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tTempDir dir;
  const fs::path f = dir.path() / "full.ste";
  fs::copy_file(kReaderFixtures / "full.ste", f);
  STplusPath = PathString(dir.path() / "no STplus here");
  tSgsDesign s = DefaultDesign();
  std::vector<std::string> trace;
  EXPECT_FALSE(Guarded([&] { GetSteData(s, f, trace); }));
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(s.Gear1.z, 23);  // what the file holds
  EXPECT_EQ(s.eps_alpha, 0.0);  // no results
}
