// The windows' tip shortening and the rating's thin-tip rule take one normal tip thickness: the
// transverse thickness on the tip circle times cos beta_a, tan beta_a = tan beta d_a / d (ISO 21771).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"
#include "stio_support.h"
#include "support/standinrun.h"

namespace fs = std::filesystem;
using namespace stio_test;

// Gear 1 of data/Beispiel.ste: z 17, m_n 3, alpha_n 20 deg, beta 12 deg, x 0.45, d_a 60.8394 mm, no
// tip edge break, no tooth thickness allowance (h25), minimum tip thickness s_an* 0.51. Its normal tip
// thickness over m_n while the tip comes down in steps of 0.05 m_n = 0.15 mm (d = 52.139370,
// d_b = 48.866021, s_t = 3.0668 (pi/2 + 2 * 0.45 tan 20)):
//   d_a        s_a cos beta (the old conversion)   s_a cos beta_a
//   60.8394    0.476454                            0.472774
//   60.6894    0.511382                            0.507505   <- thin by the rating's rule
//   60.5394    0.545968                            0.541905
// With cos beta_a the tip comes down to 60.5394 mm; the rating finds that tip thick enough and warns
// of the one a step above (with cos beta the windows stopped there).
TEST(TipThicknessAgreement, TheWindowsShortenTheTipTheRatingWouldFindThin) {
  tZahnrad g(17, 3.0, 40.0, 0.45, RadPiFirst(20), RadPiFirst(12), 60.8394, 47.7318);
  g.h_K = 0.0;
  g.s_anStar = 0.51;
  g.CalcGearData();
  EXPECT_NEAR(g.d_a, 60.5394, 1e-9);
  EXPECT_NEAR(g.s_an / 3.0, 0.541905, 1e-6);
  EXPECT_NEAR(NormalTipThickness(g, 60.6894) / 3.0, 0.507505, 1e-6);

  const auto base = ReplaceValues(ReadLines(fs::path(TEST_DATA_DIR) / "Beispiel.ste"),
                                  {{"KOPFKANTENBRUCH", "0 0"},
                                   {"ABMASS_TOL_REIHE", "h25 h25"},
                                   {"MIN_ZAHNKOPFDICKE*", "0.51 0.2"}});
  const std::string warning = "The normal tip thickness of gear 1";
  for (const double d_a : {g.d_a, g.d_a + 0.05 * g.m_n}) {
    SCOPED_TRACE(d_a);
    const tStandInRun run = RunStandInOn(ReplaceValues(base, {{"KOPFKREISDM", FloatToStrW(d_a, 0, 6) + " 167.4667"}}));
    ASSERT_EQ(run.exit, kExitOk) << run.err;
    const bool thin = run.report.find(warning) != std::string::npos;
    EXPECT_EQ(thin, d_a > g.d_a) << run.report;
  }
}
