// Whole ratings of two pairs where the rating program finds a factor itself: K_v by method C when the
// file gives none (ISO 6336: the ISO 6336-1 table by ISO accuracy grade; the DIN 3990 variant: the
// DIN 3990-1 table by DIN quality), and the static root safety of the DIN 3990 variant, whose tip
// load factor Y_Sa is converted before it enters the static notch sensitivity.
//
// tests/fixtures/stplus/pair-spur-m4.ste: m_n 4, alpha_n 20 deg, spur, z 19/104, x 0.5/0.15, tip
// diameters 88/425.2 mm (no tip alteration), b 48.64 mm, a = 248.506843 mm (alpha_wt 21.5319 deg),
// tool h_aP0* 1.25, rho_aP0* 0.25, no allowances (h25, q 0), T1 535.92991 N m at 980 1/min (55 kW),
// K_A 1.75, ISO and DIN grades 6/7, K_Hbeta 1.1064, K_Halpha 1, K_Fbeta 1.0865, K_Falpha 1 given,
// K_v not given, peak torque 2.5 T1, case-hardened 20MnCr5 (sigma_FE 1000).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "stio_support.h"
#include "stplus/rating.h"
#include "stplus/ratingmap.h"
#include "stplus/stdata.h"
#include "stplus/stereader.h"
#include "stplus/stgeometry.h"
#include "support/standinrun.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {

const fs::path kData = fs::path(TEST_DATA_DIR);

std::vector<std::string> SpurPair() { return ReadLines(fs::path(TEST_FIXTURES_DIR) / "stplus" / "pair-spur-m4.ste"); }
std::vector<std::string> Example() { return ReadLines(kData / "Beispiel.ste"); }

// The whole rating of a gear-pair input, as the rating program rates it.
tPairRating Rate(const std::vector<std::string>& lines) {
  const auto materials = ParseDataBlocks(ReadLines(kData / "STplus.wst"), kMaterialHeader);
  const auto lubricants = ParseDataBlocks(ReadLines(kData / "STplusOel.dat"), kLubricantHeader);
  tSteInput in = ReadSteInput(lines);
  const tStageGeometry geo = ComputeGeometry(in);
  return RatePair(PairInput(in, geo, materials, lubricants));
}

}  // namespace

// K_v = 1 + (K1/(K_A F_t/b) + K2) z1 v/100 sqrt(u²/(1+u²)), with the coarser grade of the pair.
//  - Spur pair: d1 = 76 mm, v = pi 76 980/60000 = 3.899764 m/s, F_t = 2000 T1/d1 = 14103.42 N,
//    K_A F_t/b = 1.75 * 14103.42/48.64 = 507.419 N/mm, z1 v/100 sqrt(u²/(1+u²)) = 0.740955 * 0.983719
//    (u = 104/19) = 0.728892. ISO grade 7: K1 26.8, K_v = 1 + (26.8/507.419 + 0.0193) * 0.728892 =
//    1.052565. DIN quality 7: K1 15.3, K_v = 1.036046 (the published DIN 3990 value of this pair is
//    1.03605).
//  - data/Beispiel.ste (helical 12 deg, eps_beta 0.838284, ISO 6/7, DIN 7/7): d1 = 52.13937 mm,
//    v = 3.958491 m/s, K_A F_t/b = 1.25 * 17050.45/38 = 560.870 N/mm, z1 v/100 sqrt(u²/(1+u²)) =
//    0.639617. ISO 7: K_valpha = 1 + (26.8/560.870 + 0.0193) 0.639617 = 1.042908, K_vbeta = 1 +
//    (23.9/560.870 + 0.0087) 0.639617 = 1.032820, K_v = 1.042908 - 0.838284 (1.042908 - 1.032820) =
//    1.034451. DIN 7: K_valpha 1.029792, K_vbeta 1.021074, K_v = 1.022484.
// A file that gives K_v is rated with it, in either variant.
TEST(RatingFallbackFactors, DynamicFactorFromTheTableAndGradeOfTheVariant) {
  const struct {
    const char* name;
    std::vector<std::string> input;
    double K_v;
  } cases[] = {
      {"spur pair, ISO 6336", SpurPair(), 1.052565},
      {"spur pair, DIN 3990", ReplaceValues(SpurPair(), {{"ISO_6336_2006", "nein"}}), 1.036046},
      {"spur pair, DIN 3990, DIN 8/9 against ISO 6/7",
       ReplaceValues(SpurPair(), {{"ISO_6336_2006", "nein"}, {"DIN_QUALITAET", "8 9"}}),
       1.0 + (34.5 / 507.4186 + 0.0193) * 0.7288921},
      {"example, ISO 6336", ReplaceValues(Example(), {{"DYNAMIKFAKTOR", "%"}}), 1.034451},
      {"example, DIN 3990", ReplaceValues(Example(), {{"DYNAMIKFAKTOR", "%"}, {"ISO_6336_2006", "nein"}}), 1.022484},
      {"example, K_v given", Example(), 1.025},
      {"example, K_v given, DIN 3990", ReplaceValues(Example(), {{"ISO_6336_2006", "nein"}}), 1.025},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Rate(c.input).K_v, c.K_v, 2e-6);
  }
}

// The report names the table and the grade it read K1 from.
TEST(RatingFallbackFactors, TheReportNamesTheTableAndTheGradeOfK1) {
  const struct {
    const char* name;
    std::vector<std::string> input;
    const char* text;
  } cases[] = {
      {"ISO 6336", SpurPair(), "K1 of the ISO 6336-1 table for ISO accuracy grade 7 (spur 26.8, helical 23.9)"},
      {"DIN 3990", ReplaceValues(SpurPair(), {{"ISO_6336_2006", "nein"}, {"DIN_QUALITAET", "6 9"}}),
       "K1 of DIN 3990-1 Table 3.1 for DIN quality 9 (spur 34.5, helical 30.7)"},
      {"finer than the DIN table", ReplaceValues(SpurPair(), {{"ISO_6336_2006", "nein"}, {"DIN_QUALITAET", "3 4"}}),
       "DIN quality 5 (the file's 4 lies beyond the table) (spur 5.7, helical 5.1)"},
      {"coarser than the table", ReplaceValues(SpurPair(), {{"ISO_QUALITAET", "6 14"}}),
       "ISO accuracy grade 12 (the file's 14 lies beyond the table) (spur 146.3, helical 130.3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tStandInRun run = RunStandInOn(c.input);
    ASSERT_EQ(run.exit, kExitOk) << run.err;
    EXPECT_NE(run.report.find(c.text), std::string::npos) << run.report;
  }
}

// Static root safety of the DIN 3990 variant (tip load, Y_Fa and Y_Sa), the spur pair worked by hand
// with the tooth root formulas of ISO 6336-3 / DIN 3990-3:
//  - eps_alpha = eps_alphan = 1.536324, Y_eps = 0.25 + 0.75/1.536324 = 0.738178;
//  - gear 1: theta 48.1023 deg, s_Fn 8.749196 mm, rho_F 1.316142 mm, h_Fa 8.174692 mm, Y_Fa 2.246114,
//    Y_Sa 1.914788; gear 2: theta 56.9983 deg, s_Fn 9.239569, rho_F 1.325999, h_Fa 7.834247, Y_Fa
//    2.161627, Y_Sa 2.008791 (the published DIN 3990 values of this pair: Y_Fa 2.24634/2.16166,
//    Y_Sa 1.91473/2.00878, sigma_F0 230.15/232.35);
//  - sigma_F0 = F_t/(b m_n) Y_Fa Y_Sa Y_eps = 230.136051 / 232.352671 N/mm²;
//  - static stress sigma_F0 * 2.5 * K_Fbeta 1.0865 * K_Falpha 1 = 625.107048 / 631.127944 N/mm²;
//  - Y_S = Y_Sa (0.6 + 0.4 eps_alphan) = 2.325567 / 2.439736, Y_deltarelT = 0.44 Y_S + 0.12 =
//    1.143249 / 1.193484 (taken with Y_Sa itself: 0.962507 / 1.003868, 16 % low);
//  - S_F = sigma_FE Y_NT 2.5 Y_deltarelT / static stress = 1000 * 2.5 * 1.143249 / 625.107048 =
//    4.572215, and 4.727583.
// The fatigue Y_deltarelT takes q_s = s_Fn/(2 rho_F) of the critical section in both variants.
TEST(RatingFallbackFactors, StaticRootSafetyOfTheDinVariantConvertsTheTipLoadFactor) {
  const tPairRating din = Rate(ReplaceValues(SpurPair(), {{"ISO_6336_2006", "nein"}}));
  const tPairRating iso = Rate(SpurPair());
  const double S_F[2] = {4.572215, 4.727583};
  const double Y_Sa[2] = {1.914788, 2.008791};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(din.gear[i].tipLoad);
    EXPECT_NEAR(din.gear[i].Y_S, Y_Sa[i], 2e-6);
    EXPECT_NEAR(din.gear[i].S_Fstat, S_F[i], 5e-6);
    EXPECT_NEAR(din.gear[i].q_s, iso.gear[i].q_s, 1e-12);
    EXPECT_NEAR(din.gear[i].Y_deltarelT, iso.gear[i].Y_deltarelT, 1e-12);
  }
}
