// The planetary trace report: one fixed stage pinned as golden text, and the layout rules of its
// lines (labels right-aligned in 19 characters, integers without padding, empty texts).
#include "pgs/pgstrace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/numtext.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"

namespace {

// A stage with round values set by hand (nothing computed), so that every line can be read off.
tPgsDesign FixedStage() {
  tPgsDesign s;
  s.T_Z = 300;
  s.KStar = 2.5;
  s.bd1 = 0.5;
  s.p = 3;
  s.K_gammaZP = 1.0;
  s.K_gammaPH = 1.05;
  s.a = 48;
  s.cStarZ = 0.25;
  s.cStarPZ = 0.3;
  s.cStarPH = 0.35;
  s.cStarH = 0.4;
  s.Y_AZ = 0.85;
  s.Y_AP = 0.7;
  s.Y_AH = 0.85;
  s.L_h = 20000;
  s.Breiten_korrigiertZP = "ja";
  s.Breiten_korrigiertPH = "nein";
  s.Flanken_geschnittenZP = "nein";
  s.Flanken_geschnittenPH = "ja";
  const int z[3] = {24, 24, -72};
  tZahnrad* g[3] = {&s.Sun, &s.Planet, &s.Ring};
  for (int i = 0; i < 3; ++i) {
    tZahnrad& w = *g[i];
    const double sign = i == 2 ? -1 : 1;
    w.z = z[i];
    w.b = i == 2 ? 24.4 : 24;
    w.b_sbStar = 1;
    w.alpha_n = 20 * kPi / 180;
    w.alpha_t = 20 * kPi / 180;
    w.alpha_a = (i == 2 ? 14.5 : 29.5) * kPi / 180;
    w.beta = i == 0 ? 0.1 : -0.1;
    w.beta_b = i == 0 ? 0.09 : -0.09;
    w.x = 0.125 * (i + 1);
    w.m_n = 2;
    w.m_t = 2;
    w.h_K = 0.1;
    w.b_K = 0.3;
    w.d = 2 * z[i];
    w.d_a = w.d + sign * 4;
    w.d_f = w.d - sign * 5;
    w.d_b = w.d * 0.9397;
    w.d_bn = w.d_b;
    w.d_n = w.d;
    w.s_a = 1.5;
    w.s_t = 3.1416;
    w.s_an = 1.5;
    w.s_anStar = 0.2;
    w.s_naBez = 0.75;
    w.s_rStar = 3 + i;
    w.k = 0;
    w.q = 0.1;
    w.R_zH = 3.2;
    w.R_zF = 16;
    w.R_aH = 0.4;
    w.R_aF = 2.4;
    w.Wkz0 = i == 1 ? "" : (i == 0 ? "wkz0_Z" : "wkz0_H");
    w.h_aP0Star = 1.4;
    w.rho_aP0Star = 0.39;
    w.h_fP0Star = 1.0;
    w.h_FfP0Star = 1.1;
    w.h_prP0Star = 0;
    w.alpha_tprP0 = 0.05;
    w.pr_tP0Star = 0.02;
    w.Wkz1 = i == 0 ? "wkz1_Z" : i == 1 ? "wkz1_P" : "wkz1_H";
    w.h_aP1Star = 1.25;
    w.rho_aP1Star = 0.3;
    w.h_fP1Star = 1.0;
    w.DIN_Q = i == 2 ? 8 : 7;
    w.Werkstoff = i == 2 ? "31CrMoV9-MQ" : "20MnCr5-MQb";
    w.Nachbehandlung = "";
    w.Gruebchen_Zulaessig = "nein";
  }
  return s;
}

}  // namespace

TEST(PgsTrace, FixedStageMatchesTheGoldenText) {
  const std::vector<std::string> lines = PgsTraceReport(FixedStage());
  const std::vector<std::string> golden =
      ReadLines(std::filesystem::path(TEST_FIXTURES_DIR) / "pgs" / "trace_report.txt");
  ASSERT_EQ(lines.size(), golden.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
}

TEST(PgsTrace, LayoutRulesOfSingleLines) {
  const std::vector<std::string> L = PgsTraceReport(FixedStage());
  ASSERT_EQ(L.size(), 78u);
  std::string rule;
  for (int i = 0; i < 40; ++i) rule += " -";
  EXPECT_EQ(L[1], rule);
  EXPECT_EQ(L[76], rule);
  EXPECT_EQ(L[3], " --- TPGS.WriteValuesInInfoForm ---");
  // Row 11: the planet number without padding.
  EXPECT_EQ(L[10], "                  p = 3");
  // Row 15: tooth numbers joined by 12 blanks.
  EXPECT_EQ(L[14], "                  z = 24            24            -72");
  // Row 25: one more blank after the equals sign, 4 blanks between the values.
  EXPECT_EQ(L[24], "                  x =       0.12500000         0.25000000         0.37500000");
  // Row 55: a tool without a name leaves only the separating blanks.
  EXPECT_EQ(L[54], "               Wkz0 = wkz0_Z  wkz0_H");
  EXPECT_EQ(L[66], " ");
  EXPECT_EQ(L[70], " Breiten_korrigiert = ja nein");
  EXPECT_EQ(L[71], "Flanken_geschnitten = nein ja");
  EXPECT_EQ(L[67], "              DIN_Q = 7 7 8");
  // Row 19: the sun 15:8, planet and ring gear 18:8, in degrees.
  EXPECT_EQ(L[18], "            alpha_n =     20.00000000          20.00000000          20.00000000");
}

TEST(PgsTrace, AValueThatIsNotFiniteStopsTheReport) {
  tPgsDesign s = FixedStage();
  s.Planet.s_a = std::nan("");
  EXPECT_THROW(PgsTraceReport(s), ENonFiniteError);
}
