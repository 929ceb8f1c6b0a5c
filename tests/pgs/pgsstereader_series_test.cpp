// A stage read from a ".ste" file is a design like any other: the optimisation series, which
// builds each variant from the stage's basic rack, rates the shipped example with the project's
// own STplus.
#include <gtest/gtest.h>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsseries.h"
#include "pgs/pgsstereader.h"
#include "pgs/pgstestenv.h"
#include "support/seriesclock.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

TEST(PgsSteReaderSeries, TheShippedExampleRunsItsSeries) {
  tPgsTestData env;
  tSTplusDir dir(tSTplusDir::kReal);
  STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
  STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  // A copy, which becomes the stage's own file with its output file beside it.
  const fs::path example = dir.path() / "ste" / "Planetenstufe.ste";
  fs::copy_file(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste", example);
  tPgsDesign s;
  ASSERT_TRUE(OpenPgsSteFile(s, example));
  // Modules 2.51 and 2.50, the planet's shift 0.25, 20 degrees: two variants.
  const tPgsOptiTexts texts{"2.51", "0.01", "2.50", "0.25", "0.1", "0.25", "20", "2.5", "20"};
  ASSERT_EQ(PgsOptiRangeError(texts), "");
  tTestClock clock;
  const tPgsSeriesOutput out = PgsOptimise(
      s,
      [&texts](tPgsOptiTexts& t) {
        t = texts;
        return true;
      },
      std::ref(clock));
  EXPECT_EQ(out.Failure, "");
  EXPECT_TRUE(out.Ran);
  ASSERT_EQ(out.SteFiles.size(), 2u);
  EXPECT_EQ(out.ResultLines.size(), 2u + 2);
  // Each variant's tools carry the example's tip radius factor of 0.25.
  for (const fs::path& f : out.SteFiles) {
    for (const std::string& l : ReadLines(f)) {
      if (UpperCaseAscii(WordN(l, 1)).find("KOPFABRUNDUNGSFAKTOR") != std::string::npos) {
        EXPECT_EQ(Str2Float(WordN(l, 3)), 0.25) << f << ": " << l;
      }
    }
  }
  EXPECT_TRUE(env.io.Errors().empty()) << (env.io.Errors().empty() ? "" : env.io.Errors()[0]);
}
