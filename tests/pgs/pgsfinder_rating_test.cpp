// Stages found by the planetary finder go the whole way: opened (computed) and rated by the
// project's own STplus, with one result line and every safety rated.
#include <gtest/gtest.h>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsfinder.h"
#include "pgs/pgstestenv.h"
#include "support/stplusdir.h"

namespace {

void ExpectRated(tPgsDesign& d) {
  d.CalcGearsetData();
  const tPgsCalcOutput out = STplusCalculation(d);
  ASSERT_EQ(out.ResultLines.size(), 4u);
  EXPECT_FALSE(out.ResultLines[2].empty());
  for (double v : {d.S_FZ, d.S_FPZ, d.S_FPH, d.S_FH, d.S_HZ, d.S_HPZ, d.S_HPH, d.S_HH}) EXPECT_GT(v, 0);
}

TEST(PgsFinderWithSTplus, FoundStagesOfBothSearchesAreRated) {
  tPgsTestData env;
  tSTplusDir dir(tSTplusDir::kReal);
  STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
  STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  tPgsFinder f;
  f.texts.i_ZSsoll = "4.000000";
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Solutions().size(), 6u);
  ExpectRated(*f.Design(0));  // 24 / 24 / -72 by K*
  f.SetModeCenterDistance();
  f.texts.pre_a = "80";
  ASSERT_TRUE(f.Search());
  ExpectRated(*f.Design(5));  // 39 / 39 / -117 at 80 mm
  ASSERT_TRUE(f.RingSearch());
  ASSERT_EQ(f.Solutions().size(), 10u);
  ExpectRated(*f.Design(0));
  EXPECT_TRUE(env.io.shown.empty());
}

}  // namespace
