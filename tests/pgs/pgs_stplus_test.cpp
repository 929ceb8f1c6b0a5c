// The whole road of a planetary stage with the project's own STplus: written, rated, read back in
// two parts, the ring gear's VDI 2737 safeties from the report, one result line.
#include <gtest/gtest.h>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgstestenv.h"
#include "support/stplusdir.h"

namespace {

std::vector<std::string> Pieces(const std::string& line) {
  std::vector<std::string> p;
  size_t b = 0;
  for (size_t e; (e = line.find(';', b)) != std::string::npos; b = e + 1) p.push_back(line.substr(b, e - b));
  p.push_back(line.substr(b));
  return p;
}

}  // namespace

TEST(PgsWithSTplus, RatedAndReadBack) {
  tPgsTestData env;
  tSTplusDir dir(tSTplusDir::kReal);
  STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
  STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  tPgsDesign s = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  s.StaFileName.clear();
  const tPgsDesign before = s;
  tPgsCalcOutput out = STplusCalculation(s);
  EXPECT_TRUE(env.io.Errors().empty());
  ASSERT_EQ(out.ResultLines.size(), 4u);
  EXPECT_EQ(out.ResultLines[0], "");
  EXPECT_EQ(out.ResultLines[1], GetPgsResultHeader());
  EXPECT_EQ(out.ResultLines[3], "");

  // The geometry comes back as it was written.
  EXPECT_EQ(s.Sun.z, 24);
  EXPECT_EQ(s.Planet.z, 24);
  EXPECT_EQ(s.Ring.z, -72);
  EXPECT_NEAR(s.Sun.m_n, before.Sun.m_n, 1e-6);
  EXPECT_NEAR(s.Ring.m_n, before.Sun.m_n, 1e-6);
  EXPECT_NEAR(s.a, before.a, 1e-6);
  EXPECT_NEAR(s.Sun.beta, before.Sun.beta, 1e-9);
  EXPECT_NEAR(s.Planet.beta, before.Planet.beta, 1e-9);
  EXPECT_NEAR(s.Ring.beta, before.Ring.beta, 1e-9);
  EXPECT_NEAR(s.Sun.d_a, before.Sun.d_a, 1e-6);
  EXPECT_NEAR(s.Ring.d_a, before.Ring.d_a, 1e-6);
  EXPECT_LT(s.Ring.d_f, s.Ring.d_a);
  EXPECT_EQ(s.Ring.Werkstoff, before.Ring.Werkstoff);
  // Every safety of both meshes, both scuffing safeties and the ring gear's safeties are rated.
  for (double v : {s.S_FZ, s.S_FPZ, s.S_FPH, s.S_FH, s.S_HZ, s.S_HPZ, s.S_HPH, s.S_HH, s.S_BZP, s.S_BPH, s.S_SLZP,
                   s.S_SLPH, s.S_F2737, s.S_FstA, s.S_FstVb, s.S_FstViE, s.S_FstVaE, s.S_FstV})
    EXPECT_GT(v, 0);
  EXPECT_EQ(s.S_FstV, std::min({s.S_FstVb, s.S_FstViE, s.S_FstVaE}));
  EXPECT_GT(s.eta_ZP, 0.9);
  EXPECT_LT(s.eta_ZP, 1);
  EXPECT_GT(s.eps_alphaPH, 1);

  // The line: 98 pieces whose columns parse back to the stage's values and the summary's results.
  const std::vector<std::string> p = Pieces(out.ResultLines[2]);
  ASSERT_EQ(p.size(), 98u);
  EXPECT_EQ(p[0], "STplus output file = " + STplusStaFile);
  EXPECT_EQ(p[97], "xxx");
  struct tCol {
    int value;  // number of the value, from 1
    double expected;
    double tol;
  } cols[] = {{1, s.S_FZ, 0.005},        {4, s.S_FH, 0.005},          {8, s.S_HH, 0.005},
              {9, s.S_BZP, 0.005},       {12, s.S_SLPH, 0.005},       {13, s.S_F2737, 0.005},
              {18, s.S_FstV, 0.005},     {19, s.eta_ZP, 5e-5},        {20, s.eta_PH, 5e-5},
              {26, s.eps_alphaPH, 5e-6}, {59, before.Sun.m_n, 5e-5},  {60, 20.0, 5e-5},
              {61, before.a, 5e-5},      {62, 20.0, 5e-5},            {69, before.Sun.d_a, 5e-5},
              {71, before.Ring.d_a, 5e-5}, {75, before.Sun.b, 5e-5},  {77, before.Ring.b, 5e-5}};
  for (const tCol& c : cols) {
    double v = 0;
    ASSERT_TRUE(TryValFloat(p[c.value], v)) << c.value << ": '" << p[c.value] << "'";
    EXPECT_NEAR(v, c.expected, c.tol) << "value " << c.value;
  }
  EXPECT_EQ(p[63], "24");
  EXPECT_EQ(p[64], "24");
  EXPECT_EQ(p[65], "-72");

  // Rating the same stage twice gives the same line.
  tPgsDesign again = before;
  EXPECT_EQ(STplusCalculation(again).ResultLines[2], out.ResultLines[2]);
  EXPECT_EQ(STplusCalculation(again).ResultLines[2], out.ResultLines[2]);
}

// A report in German gives the ring gear's safeties of the English one.
TEST(PgsWithSTplus, GermanReportGivesTheSameRingGearSafeties) {
  tPgsTestData env;
  tSTplusDir dir(tSTplusDir::kReal);
  STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
  STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  tPgsDesign english = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  english.StaFileName.clear();
  tPgsDesign german = english;
  german.Ausdruck_in_Englisch = "nein";
  STplusCalculation(english);
  STplusCalculation(german);
  EXPECT_NE(ReadFileBytes(STplusStaFile).find("Schritt 2:"), std::string::npos);
  const double tPgsDesign::*fields[] = {&tPgsDesign::S_F2737, &tPgsDesign::S_FstA,   &tPgsDesign::S_FstVb,
                                        &tPgsDesign::S_FstViE, &tPgsDesign::S_FstVaE, &tPgsDesign::S_FstV};
  for (auto f : fields) {
    EXPECT_GT(german.*f, 0);
    EXPECT_EQ(german.*f, english.*f);
  }
}
