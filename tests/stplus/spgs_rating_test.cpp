// The stepped planetary kind's two ".ste" files, written by the system, rated end to end by the
// rating program: the sun-planet pair and the planet-ring pair (internal).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/textfile.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/spgsste.h"
#include "stio_support.h"
#include "support/standinrun.h"

using namespace stio_test;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// A stepped planetary set whose basic rack gives every tip a clearance of 0.25 m_n (addendum
// 1.0 m_n against a dedendum of 1.25 m_n).
tSpgsDesign SoundSet(double h_aPStar, double h_fPStar) {
  const double betaZ = 32.82 * kDeg;
  const double betaH = BalanceAxialForceH(25, 46, 23, -97, 63, betaZ);
  return tSpgsDesign(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ, betaH, 31.32, h_aPStar, 0.39,
                     h_fPStar, 4780, 450);
}

struct tRun {
  int exit = -1;
  std::string err, report;
  tSummary summary;
};

tRun Rate(const std::vector<std::string>& input) {
  const tStandInRun o = RunStandInOn(input);
  return {o.exit, o.err, o.report, ReadSummaryPart(o.summary)};
}

}  // namespace

TEST(SteppedPlanetaryRating, BothFilesRateEndToEnd) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSpgsDesign d = SoundSet(1.0, 1.25);
  for (double c : {d.cStarZ, d.cStarPZ, d.cStarPH, d.cStarH}) EXPECT_NEAR(c, 0.25, 1e-9);
  std::tm now{};
  now.tm_year = 124;
  const auto files = SpgsSteLines(d, now);
  const tSpgsGear gears[2][2] = {{kSun, kPlanetZ}, {kPlanetH, kRingGear}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "sun-planet file" : "planet-ring file");
    const tRun r = Rate(files[static_cast<size_t>(k)]);
    ASSERT_EQ(r.exit, kExitOk) << r.err;
    // The geometry is echoed as the system wrote it and the clearance is the design's.
    const tZahnrad& g1 = d.Gear(gears[k][0]);
    const tZahnrad& g2 = d.Gear(gears[k][1]);
    EXPECT_EQ(r.summary.W3("ZAEHNEZAHL"), std::to_string(g1.z));
    EXPECT_EQ(r.summary.W4("ZAEHNEZAHL"), std::to_string(g2.z));
    EXPECT_NEAR(r.summary.V3("KOPFKREISDURCHM"), g1.d_a, 1e-5);
    EXPECT_NEAR(r.summary.V4("KOPFKREISDURCHM"), g2.d_a, 1e-5);
    EXPECT_NEAR(r.summary.V3("FUSSKREISDURCHM"), g1.d_f, 1e-5);
    EXPECT_NEAR(r.summary.V4("FUSSKREISDURCHM"), g2.d_f, 1e-5);
    EXPECT_NEAR(r.summary.V3("KOPFSPIEL"), 0.25 * g1.m_n, 1e-5);
    for (const char* key : {"SICHERHEIT_SH", "SICHERHEIT_S_F"}) {
      EXPECT_GT(r.summary.V3(key), 0.0) << key;
      EXPECT_GT(r.summary.V4(key), 0.0) << key;
    }
    EXPECT_EQ(r.report.find("negative tip clearance"), std::string::npos) << r.report;
  }
}

// The kind's own finder defaults (basic rack addendum 1.4 m_n, dedendum 1.0 m_n) give every tip a
// clearance of -0.4 m_n; the system writes the pairing check, so the rating refuses both files.
TEST(SteppedPlanetaryRating, FinderDefaultRackInterferes) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSpgsDesign d = SoundSet(1.4, 1.0);
  std::tm now{};
  const auto files = SpgsSteLines(d, now);
  for (const auto& f : files) {
    const tRun r = Rate(f);
    EXPECT_EQ(r.exit, kExitNotRated);
    EXPECT_NE(r.err.find("negative tip clearance"), std::string::npos) << r.err;
  }
}
