#include "spgs/spgsfinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "support/tempdir.h"

TEST(SpgsFinderMem, DefaultsAreTheFileOfAFirstStart) {
  const std::vector<std::string> expected = {
      "9.2", "0.01", "21",   "25",    "46",   "46",   "23",    "23",   "-93",  "-97",  "3",    "450.0", "4780.0",
      "63.0", "17.5", "17.5", "32.82", "20.0", "0.8",  "true",  "1.4",  "0.39", "1.0",  "true", "false", "true"};
  EXPECT_EQ(SpgsFinderMemLines(SpgsFinderDefaults()), expected);
}

TEST(SpgsFinderMem, ReadingTheLines) {
  struct tCase {
    const char* name;
    std::vector<std::string> lines;
    void (*check)(const tSpgsFinderInputs&);
  };
  auto full = SpgsFinderMemLines(SpgsFinderDefaults());
  auto changed = full;
  changed[0] = "8.5";
  changed[9] = "97";
  changed[19] = "True";  // only "true" exactly checks a box
  changed[23] = "false";
  auto both = full;
  both[24] = both[25] = "true";
  std::vector<std::string> shortFile(full.begin(), full.begin() + 12);
  shortFile[11] = "999.5";
  const tCase cases[] = {
      {"round trip", full, [](const tSpgsFinderInputs& in) {
         EXPECT_EQ(SpgsFinderMemLines(in), SpgsFinderMemLines(SpgsFinderDefaults()));
       }},
      {"changed lines", changed, [](const tSpgsFinderInputs& in) {
         EXPECT_EQ(in.iZSsoll, "8.5");
         EXPECT_EQ(in.zHmax, "97");
         EXPECT_FALSE(in.AssemblyCondition);
         EXPECT_FALSE(in.DesignSpace);
       }},
      {"both balances", both, [](const tSpgsFinderInputs& in) {
         EXPECT_FALSE(in.CheckBox_betaZ);
         EXPECT_TRUE(in.CheckBox_betaH);
       }},
      {"short file keeps the values it had for the missing lines", shortFile, [](const tSpgsFinderInputs& in) {
         EXPECT_EQ(in.TZ, "999.5");
         EXPECT_EQ(in.nZ, "4780.0");
         EXPECT_EQ(in.h_fPStar, "1.0");
         EXPECT_TRUE(in.CheckBox_betaH);
       }},
      {"empty file", {}, [](const tSpgsFinderInputs& in) {
         EXPECT_EQ(SpgsFinderMemLines(in), SpgsFinderMemLines(SpgsFinderDefaults()));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tSpgsFinderInputs in = SpgsFinderDefaults();
    ApplySpgsFinderMemLines(c.lines, in);
    c.check(in);
  }
}

TEST(SpgsFinderMem, LivesInTheProgramDirectory) {
  tTempDir dir;
  auto old = ProgramDir;
  ProgramDir = dir.path();
  EXPECT_EQ(SpgsFinderMemPath(), dir.path() / "SpgsFinder.mem");
  ProgramDir = old;
}

TEST(SpgsFinderData, ReadInputs) {
  tSpgsFinderData f;
  auto in = SpgsFinderDefaults();
  in.alpha_nZ = "20";
  // A text that is no number, an empty one included, is refused naming its field: never taken as 0.
  for (const char* typed : {"abc", "", "63-"}) {
    in.a = typed;
    try {
      f.ReadInputs(in);
      ADD_FAILURE() << '"' << typed << "\" was taken";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("center distance = ") + typed + ": this is no number. Nothing was changed.");
    }
  }
  in.a = "63.5";
  f.ReadInputs(in);
  EXPECT_EQ(f.zZmin, 21);
  EXPECT_EQ(f.zHmax, -97);
  EXPECT_EQ(f.p, 3);
  EXPECT_DOUBLE_EQ(f.alpha_nZ, 20 * std::numbers::pi / 180);
  EXPECT_DOUBLE_EQ(f.betaZ, 32.82 * std::numbers::pi / 180);
  EXPECT_EQ(f.a, 63.5);
  EXPECT_EQ(f.T_Z, 450.0);
  // Degrees times pi / 180 in that order, to the last bit (values from python: x * pi / 180).
  in.alpha_nZ = "1.5", in.alpha_nH = "2.3", in.betaZ = "-1.5", in.betaH = "17.5";
  f.ReadInputs(in);
  EXPECT_EQ(f.alpha_nZ, 0x1.acee9f37bebd5p-6);
  EXPECT_EQ(f.alpha_nH, 0x1.48d913aabce67p-5);
  EXPECT_EQ(f.betaZ, -0x1.acee9f37bebd5p-6);
  EXPECT_EQ(f.betaH, 0x1.38c35418a5bf6p-2);
  in.zPHmax = "2x";
  try {
    f.ReadInputs(in);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "teeth number of planet for ring gear max.: \"2x\" is an invalid integer");
  }
}

TEST(SpgsFinderData, InputInfo) {
  struct tCase {
    const char* zHmin;
    const char* zHmax;
    const char* from;
    const char* upto;
  };
  // 1 - 46/25 * (-93)/23 = 8.44; 1 - 46/21 * (-97)/23 = 10.2381; the ring's sign does not matter.
  const tCase cases[] = {{"-93", "-97", "8.4400", "10.2381"}, {"93", "97", "8.4400", "10.2381"}};
  for (const auto& c : cases) {
    tSpgsFinderData f;
    auto in = SpgsFinderDefaults();
    in.zHmin = c.zHmin, in.zHmax = c.zHmax;
    auto info = SpgsInputInfo(f, in);
    EXPECT_EQ(info.iZSminFromInput, c.from);
    EXPECT_EQ(info.iZSmaxFromInput, c.upto);
    // 21*23 + 46*93 = 4761 = 3 * 1587, gcd(46, 23) = 23: 4761 / 69 = 69 -> ok.
    EXPECT_EQ(info.EinbaubedingungMin, "ok");
    EXPECT_EQ(info.EinbaubedingungMax, "ok");
    EXPECT_DOUBLE_EQ(f.i_ZSmin, 9.2 - 0.01);
  }
  tSpgsFinderData f;
  auto in = SpgsFinderDefaults();
  in.iPlanets = "4";  // 4761 is odd
  EXPECT_EQ(SpgsInputInfo(f, in).EinbaubedingungMin, "not ok");
  in.iPlanets = "0";
  in.zZmax = "0";
  in.zPHmax = "0";
  auto info = SpgsInputInfo(f, in);  // nothing divides by zero
  EXPECT_EQ(info.EinbaubedingungMin, "not ok");
  EXPECT_EQ(info.iZSminFromInput, "-");
}

TEST(SpgsFinderData, FormatNumberGroupsThousands) {
  EXPECT_EQ(FormatNumber(9.2, 4), "9.2000");
  EXPECT_EQ(FormatNumber(1234567.891, 4), "1,234,567.8910");
  EXPECT_EQ(FormatNumber(-992.123456, 4), "-992.1235");
  EXPECT_EQ(FormatNumber(-1000, 2), "-1,000.00");
  EXPECT_EQ(FormatNumber(std::nan(""), 4), "-");
}

TEST(SpgsFinderData, RatioForms) {
  struct tCase {
    tRatioForm form;
    double v;
    double target;
  };
  const tCase cases[] = {
      {tRatioForm::ZS, 9.2, 9.2},
      {tRatioForm::ZH, 8.2, 9.2},           // entered positive, taken negative
      {tRatioForm::ZH, -8.2, 9.2},
      {tRatioForm::HS, 9.2 / 8.2, 9.2},     // i_HS = 1 - 1/i_ZH
      {tRatioForm::SZ, 1 / 9.2, 9.2},
      {tRatioForm::HZ, 8.2, 1 + 1 / 8.2},  // "ring to sun" 8.2 becomes -8.2
      {tRatioForm::HZ, -8.2, 1 + 1 / 8.2},
      {tRatioForm::SH, 8.2 / 9.2, 9.2},
  };
  for (const auto& c : cases) {
    tSpgsFinderData f;
    SetTargetRatio(f, c.form, c.v);
    EXPECT_NEAR(f.i_ZSsoll, c.target, 1e-12) << int(c.form) << " " << c.v;
  }
  tSpgsFinderData f;
  f.i_ZSsoll = 9.2;
  auto t = ShowRatios(f);
  // i_ZH = -8.2, i_HS = 1 + 1/8.2, i_SZ = 1/9.2, i_HZ = -1/8.2, i_SH = 8.2/9.2.
  const std::array<std::string, 6> expected = {"9.200000", "-8.200000", "1.121951", "0.108696", "-0.121951", "0.891304"};
  EXPECT_EQ(t, expected);
}

TEST(SpgsFinderData, RatiosWithoutFiniteFormsAreRefused) {
  struct tCase {
    tRatioForm form;
    double v;
  };
  const tCase cases[] = {{tRatioForm::ZS, 1.0}, {tRatioForm::ZS, 0.0}, {tRatioForm::ZH, 0.0}, {tRatioForm::HS, 1.0},
                         {tRatioForm::SZ, 0.0}, {tRatioForm::HZ, 0.0}, {tRatioForm::SH, 1.0}, {tRatioForm::SH, 0.0}};
  for (const auto& c : cases) {
    tSpgsFinderData f;
    f.i_ZSsoll = 9.2;
    EXPECT_THROW(SetTargetRatio(f, c.form, c.v), std::runtime_error) << int(c.form) << " " << c.v;
    EXPECT_EQ(f.i_ZSsoll, 9.2);
  }
  tSpgsFinderData f;
  f.i_ZSsoll = 1.0;
  EXPECT_THROW(ShowRatios(f), std::runtime_error);
  EXPECT_EQ(f.i_ZH, 0.0);
}
