// The planetary finder's core: the search tables, the list lines, the ratio forms, the
// ring-diameter search, the input checks and "PgsFinder.mem". Expected tables worked out by hand
// and with a small script from the search rules, not taken from the code.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/entryguard.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/wstlist.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsfinder.h"
#include "pgs/pgstestenv.h"
#include "support/tempdir.h"

namespace {

using tTriple = std::tuple<int, int, int>;

std::vector<tTriple> Triples(const tPgsFinder& f) {
  std::vector<tTriple> t;
  for (const tPgsSolution& s : f.Solutions()) t.emplace_back(s.z_Z, s.z_P, s.z_H);
  return t;
}

struct tSearchCase {
  const char* name;
  const char* i_ZS;
  const char* delta;
  const char* zmin;
  const char* zmax;
  const char* zPmin;
  bool assembly;
  std::vector<tTriple> expected;
};

TEST(PgsFinderSearch, TablesOfTheRatioSearch) {
  const std::vector<tSearchCase> cases = {
      // The defaults: every z_Z - z_H = 3 z_Z meets the assembly condition; z_P = z_Z / 2 with a
      // half to even (31 -> 16, 33 -> 16, 37 -> 18, 39 -> 20), 29 gives 14 < 15.
      {"defaults", "3.000000", "0.010000", "23", "41", "15", true,
       {{30, 15, -60}, {31, 16, -62}, {32, 16, -64}, {33, 16, -66}, {34, 17, -68}, {35, 18, -70},
        {36, 18, -72}, {37, 18, -74}, {38, 19, -76}, {39, 20, -78}, {40, 20, -80}, {41, 20, -82}}},
      // 4.0: z_H = -3 z_Z, assembly needs 4 z_Z divisible by 3.
      {"four", "4.000000", "0.010000", "23", "41", "15", true,
       {{24, 24, -72}, {27, 27, -81}, {30, 30, -90}, {33, 33, -99}, {36, 36, -108}, {39, 39, -117}}},
      {"four, any spacing", "4.000000", "0.010000", "23", "41", "15", false,
       {{23, 23, -69},   {24, 24, -72},   {25, 25, -75},   {26, 26, -78},   {27, 27, -81},
        {28, 28, -84},   {29, 29, -87},   {30, 30, -90},   {31, 31, -93},   {32, 32, -96},
        {33, 33, -99},   {34, 34, -102},  {35, 35, -105},  {36, 36, -108},  {37, 37, -111},
        {38, 38, -114},  {39, 39, -117},  {40, 40, -120},  {41, 41, -123}}},
      // Tolerance 0: only ratios equal to 3.1 (z_Z a multiple of 10); 33/2 = 16.5 gives 16.
      {"exact only", "3.100000", "0", "23", "41", "15", false, {{30, 16, -63}, {40, 22, -84}}},
      // Halves to even: 11/2 = 5.5 -> 6, 55/2 = 27.5 -> 28.
      {"halves", "3.1", "0", "1", "60", "1", false,
       {{10, 6, -21}, {20, 11, -42}, {30, 16, -63}, {40, 22, -84}, {50, 28, -105}, {60, 33, -126}}},
      {"empty range", "3.000000", "0.010000", "41", "41", "21", true, {}},
  };
  for (const tSearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsTestData env;
    tPgsFinder f;
    f.texts.i_ZSsoll = c.i_ZS;
    f.texts.delta_iPGS = c.delta;
    f.texts.z_ZminPGS = c.zmin;
    f.texts.z_ZmaxPGS = c.zmax;
    f.texts.zPmin = c.zPmin;
    f.AssemblyCondition = c.assembly;
    for (const char* method : {"KStar", "CenterDistance"}) {
      f.texts.CalcMethod = method;
      env.io.shown.clear();
      ASSERT_TRUE(f.Search());
      EXPECT_EQ(Triples(f), c.expected) << method;
      if (c.expected.empty())
        EXPECT_EQ(env.io.Messages(), std::vector<std::string>{"Keine Lösung vorhanden!"});
      else
        EXPECT_TRUE(env.io.shown.empty()) << method;
    }
  }
}

TEST(PgsFinderSearch, ListLinesInTheirThreeForms) {
  const tPgsSolution s{24, 24, -72, 0};
  EXPECT_EQ(PgsListLine(1, s, 3, tPgsListForm::Full),
            "   1  |  z_Z:  24  |  z_P:  24  |  z_H:  -72  |  p: 3  |  i_ZS: 4.0000  |  i_HS: 1.3333  |  i_0: "
            "-3.0000  |   2  3  4     6     8 ");
  EXPECT_EQ(PgsListLine(1, s, 3, tPgsListForm::Ratios),
            "   1  |  z_Z:  24  |  z_P:  24  |  z_H:  -72  |  p: 3  |  i_ZS: 4.0000  |  i_HS: 1.3333  |  i_0: -3.0000");
  EXPECT_EQ(PgsListLine(1, s, 3, tPgsListForm::PlanetNumbers),
            "   1  |  z_Z:  24  |  z_P:  24  |  z_H:  -72  |  p: 3  | 2  | 3  | 4  | -  | 6  | -  | 8  | -");
  // Tooth numbers below 10 and from 100 on; z_Z - z_H = 9 + 9 = 18 is divisible by 2, 3, 6, 9.
  EXPECT_EQ(PgsListLine(12, {9, 100, -9, 0}, 12, tPgsListForm::PlanetNumbers),
            "  12  |  z_Z:   9  |  z_P: 100  |  z_H:   -9  |  p: 12  | 2  | 3  | -  | -  | 6  | -  | -  | 9");
}

// 4 +/- 0.03, sun 10..1,000, planets from 1 tooth, 3 equally spaced planets: 10,010 stages.
void UseWideTable(tPgsFinder& f) {
  f.texts.i_ZSsoll = "4.000000";
  f.texts.delta_iPGS = "0.03";
  f.texts.z_ZminPGS = "10";
  f.texts.z_ZmaxPGS = "1000";
  f.texts.zPmin = "1";
}

TEST(PgsFinderSearch, NumbersOfLinesNineAndHundred) {
  tPgsTestData env;
  tPgsFinder f;
  UseWideTable(f);
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Solutions().size(), 10010u);
  const std::vector<std::string> lines = f.Lines(tPgsListForm::Full);
  EXPECT_EQ(lines[8], "   9  |  z_Z:  34  |  z_P:  34  |  z_H: -101  |  p: 3  |  i_ZS: 3.9706  |  i_HS: 1.3366  |  "
                      "i_0: -2.9706  |      3     5          ");
  EXPECT_EQ(lines[99], " 100  |  z_Z: 101  |  z_P: 100  |  z_H: -301  |  p: 3  |  i_ZS: 3.9802  |  i_HS: 1.3355  |  "
                       "i_0: -2.9802  |   2  3        6       ");
}

// The search as the plain nested loops state it, for comparison with the finder's engine.
std::vector<tTriple> PlainTriples(int zmin, int zmax, double lo, double hi, int zPmin, int p, bool assembly) {
  std::vector<tTriple> out;
  for (int zZ = zmin; zZ <= zmax; ++zZ) {
    long long a = RoundHalfEven((1 - hi) * zZ), b = RoundHalfEven((1 - lo) * zZ);
    if (1 - static_cast<double>(a) / zZ > hi) --a;
    if (1 - static_cast<double>(b) / zZ < lo) ++b;
    for (long long zH = a; zH <= b; ++zH) {
      const double r = 1 - static_cast<double>(zH) / zZ;
      if (!(lo <= r && r <= hi)) continue;
      if (assembly && (zZ - zH) % p != 0) continue;
      const long long zP = RoundHalfEven(static_cast<double>(-zZ - zH) / 2);
      if (zP < zPmin) continue;
      out.emplace_back(zZ, static_cast<int>(zP), static_cast<int>(zH));
    }
  }
  return out;
}

TEST(PgsFinderSearch, EngineGivesThePlainLoopsTriplesInOrder) {
  std::mt19937 rng(2107);
  std::uniform_real_distribution<double> ratio(-3.0, 12.0), tol(0.0, 1.5);
  std::uniform_int_distribution<int> zmin(1, 60), width(0, 80), zp(1, 40), planets(1, 9), coin(0, 1);
  for (int k = 0; k < 400; ++k) {
    const double i = ratio(rng), d = k % 7 == 0 ? 0.0 : tol(rng);
    const int z0 = zmin(rng), z1 = z0 + width(rng), zPmin = zp(rng), p = planets(rng);
    const bool assembly = coin(rng) == 1;
    std::vector<tTriple> got;
    PgsToothTriples(z0, z1, i - d, i + d, zPmin, p, assembly, [&](const tPgsSolution& s) {
      got.emplace_back(s.z_Z, s.z_P, s.z_H);
      return true;
    });
    ASSERT_EQ(got, PlainTriples(z0, z1, i - d, i + d, zPmin, p, assembly))
        << "i " << i << " d " << d << " z " << z0 << ".." << z1 << " zPmin " << zPmin << " p " << p;
  }
}

TEST(PgsFinderSearch, DesignsAreBuiltWhenFirstNeededAndFreedByTheNextSearch) {
  tPgsTestData env;
  tPgsFinder f;
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Solutions().size(), 12u);
  EXPECT_FALSE(f.IsBuilt(0));
  tPgsDesign* d = f.Design(3);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(f.IsBuilt(3));
  EXPECT_FALSE(f.IsBuilt(2));
  EXPECT_EQ(d->Sun.z, 33);
  EXPECT_EQ(d->Planet.z, 16);
  EXPECT_EQ(d->Ring.z, -66);
  EXPECT_EQ(d->p, 3);
  EXPECT_DOUBLE_EQ(d->KStar, 7.2);
  EXPECT_DOUBLE_EQ(d->T_Z, 500);
  EXPECT_NEAR(d->Sun.beta, 20 * M_PI / 180, 1e-15);
  EXPECT_EQ(f.Design(3), d);  // built once
  EXPECT_EQ(f.Design(12), nullptr);

  f.SetModeCenterDistance();
  ASSERT_TRUE(f.Search());
  EXPECT_FALSE(f.IsBuilt(3));
  d = f.Design(0);
  ASSERT_NE(d, nullptr);
  EXPECT_DOUBLE_EQ(d->a, 65.0);
}

TEST(PgsFinderSearch, UncomputableStagesAreLeftOutAndReportedOnce) {
  tPgsTestData env;
  tPgsFinder f;
  f.SetModeCenterDistance();
  f.texts.i_ZSsoll = "4";
  f.texts.delta_iPGS = "1";
  f.texts.z_ZminPGS = "1";
  f.texts.z_ZmaxPGS = "6";
  f.texts.zPmin = "1";
  f.AssemblyCondition = false;
  ASSERT_TRUE(f.Search());
  const std::vector<tTriple> all = PlainTriples(1, 6, 3, 5, 1, 3, false);
  // (1, 2, -4): module 5/6 a cos(beta) from the mean of both meshes, so the sun-planet mesh needs
  // a_dZP = 1.25 a, and 1.25 cos(alpha_t) = 1.17 > 1: out of reach.
  ASSERT_NE(std::find(all.begin(), all.end(), tTriple{1, 2, -4}), all.end());
  const std::vector<tTriple> kept = Triples(f);
  EXPECT_EQ(std::find(kept.begin(), kept.end(), tTriple{1, 2, -4}), kept.end());
  EXPECT_LT(kept.size(), all.size());
  const std::vector<std::string> msgs = env.io.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_NE(msgs[0].find(std::to_string(all.size() - kept.size()) + " set"), std::string::npos)
      << msgs[0];
  for (std::size_t k = 0; k < kept.size(); ++k) {
    ASSERT_NE(f.Design(k), nullptr);
    for (const std::string& l : f.Lines(tPgsListForm::Full)) EXPECT_EQ(l.find("nan"), std::string::npos);
  }
}

TEST(PgsFinderSearch, AtMostFiftyThousandStagesWithAMessage) {
  tPgsTestData env;
  tPgsFinder f;
  f.texts.i_ZSsoll = "4";
  f.texts.delta_iPGS = "1.5";
  f.texts.z_ZminPGS = "20";
  f.texts.z_ZmaxPGS = "100000";
  f.texts.zPmin = "1";
  f.AssemblyCondition = false;
  ASSERT_TRUE(f.Search());
  EXPECT_EQ(f.Solutions().size(), kMaxPgsSolutions);
  const std::vector<std::string> msgs = env.io.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_NE(msgs[0].find("50000"), std::string::npos);
  const auto plain = PlainTriples(20, 200, 2.5, 5.5, 1, 3, false);
  ASSERT_GT(plain.size(), kMaxPgsSolutions);
  EXPECT_EQ(Triples(f), std::vector<tTriple>(plain.begin(), plain.begin() + kMaxPgsSolutions));
}

// Without the materials every gear reports its missing material; a search on several threads shows
// it once.
TEST(PgsFinderSearch, AMissingMaterialIsShownOncePerSearch) {
  tPgsTestData env;
  WstList.clear();
  tPgsFinder f;
  UseWideTable(f);
  for (const char* method : {"KStar", "CenterDistance"}) {
    f.texts.CalcMethod = method;
    f.texts.pre_a = "300";
    env.io.shown.clear();
    ASSERT_TRUE(f.Search());
    EXPECT_EQ(f.Solutions().size(), 10010u);
    EXPECT_EQ(env.io.Messages(), std::vector<std::string>{"Material not found!"}) << method;
  }
  env.io.shown.clear();
  ASSERT_TRUE(f.RingSearch());
  EXPECT_EQ(env.io.Messages(), std::vector<std::string>{"Material not found!"});
}

struct tBadInput {
  const char* field;
  std::string tPgsFinderTexts::* slot;
  const char* text;
  const char* method;
  const char* message;  // a part of the message
};

TEST(PgsFinderSearch, UnfitInputsGetTheirMessageAndNoDesign) {
  using T = tPgsFinderTexts;
  const std::vector<tBadInput> rows = {
      {"planets 0", &T::iPlanetsPGS, "0", "KStar", "\"number of planets:\""},
      {"planets negative", &T::iPlanetsPGS, "-3", "KStar", "\"number of planets:\""},
      {"sun min 0", &T::z_ZminPGS, "0", "KStar", "\"teeth number sun min.:\""},
      {"sun range empty", &T::z_ZmaxPGS, "22", "KStar", "\"teeth number sun max.:\""},
      {"sun range huge", &T::z_ZmaxPGS, "2147483647", "KStar", "too wide"},
      {"planet min 0", &T::zPmin, "0", "KStar", "\"teeth number planets min.:\""},
      {"tolerance negative", &T::delta_iPGS, "-0.01", "KStar", "\"tolerance ±:\""},
      {"K* 0", &T::KStar, "0", "KStar", "\"K* [N/mm²]:\""},
      {"b/d 0", &T::bd1ZPPGS, "0", "KStar", "\"b / d - factor:\""},
      {"b/d 0 by centre distance", &T::bd1ZPPGS, "-1", "CenterDistance", "\"b / d - factor:\""},
      {"torque 0", &T::TZPGS, "0", "KStar", "\"torque of sun [Nm]:\""},
      {"a 0", &T::pre_a, "0", "CenterDistance", "\"a [mm]:\""},
      {"helix 90", &T::beta, "90", "KStar", "\"helix angle [°]:\""},
      {"helix -95", &T::beta, "-95", "CenterDistance", "\"helix angle [°]:\""},
  };
  for (const tBadInput& r : rows) {
    SCOPED_TRACE(r.field);
    tPgsTestData env;
    tPgsFinder f;
    ASSERT_TRUE(f.Search());  // a first search, so that the refused one has designs to free
    f.texts.CalcMethod = r.method;
    f.texts.*r.slot = r.text;
    EXPECT_FALSE(f.Search());
    EXPECT_TRUE(f.Solutions().empty());
    EXPECT_EQ(f.Design(0), nullptr);
    const std::vector<std::string> msgs = env.io.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_NE(msgs[0].find(r.message), std::string::npos) << msgs[0];
  }
}

// A text that is not the number its field needs stops the search with the conversion error, which
// names the field, before any design; the last search's designs are gone (as with any refused
// input). The sizing input of the method not in use is not read.
TEST(PgsFinderSearch, TextsThatAreNoNumberNameTheirField) {
  using T = tPgsFinderTexts;
  struct tRow {
    std::string T::* slot;
    const char* text;
    const char* method;
    const char* error;
  };
  const std::vector<tRow> rows = {
      {&T::i_ZSsoll, "x", "KStar", "sun to carrier = x: this is no number. Nothing was changed."},
      {&T::delta_iPGS, "e", "KStar", "tolerance ± = e: this is no number. Nothing was changed."},
      {&T::delta_iPGS, "", "KStar", "tolerance ± = : this is no number. Nothing was changed."},
      {&T::delta_iPGS, "0,01", "KStar", "tolerance ± = 0,01: this is no number. Nothing was changed."},
      {&T::z_ZminPGS, "", "KStar", "teeth number sun min.: \"\" is an invalid integer"},
      {&T::z_ZminPGS, "abc", "KStar", "teeth number sun min.: \"abc\" is an invalid integer"},
      {&T::z_ZmaxPGS, "99999999999", "KStar", "teeth number sun max.: \"99999999999\" is an invalid integer"},
      {&T::zPmin, "1.5", "KStar", "teeth number planets min.: \"1.5\" is an invalid integer"},
      {&T::iPlanetsPGS, "", "KStar", "number of planets: \"\" is an invalid integer"},
      {&T::beta, "", "CenterDistance", "helix angle [°] = : this is no number. Nothing was changed."},
      {&T::TZPGS, "1e400", "KStar", "torque of sun [Nm] = 1e400: This number lies outside the range of numbers. Nothing was changed."},
      {&T::nZPGS, "fast", "KStar", "speed of sun [rpm] = fast: this is no number. Nothing was changed."},
      {&T::bd1ZPPGS, "", "CenterDistance", "b / d - factor = : this is no number. Nothing was changed."},
      {&T::KStar, "", "KStar", "K* [N/mm²] = : this is no number. Nothing was changed."},
      {&T::pre_a, "abc", "CenterDistance", "a [mm] = abc: this is no number. Nothing was changed."},
  };
  for (const tRow& r : rows) {
    SCOPED_TRACE(std::string(r.error));
    tPgsTestData env;
    tPgsFinder f;
    ASSERT_TRUE(f.Search());
    f.texts.CalcMethod = r.method;
    f.texts.*r.slot = r.text;
    try {
      f.Search();
      ADD_FAILURE() << "searched";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), r.error);
    }
    EXPECT_TRUE(f.Solutions().empty());
    EXPECT_EQ(f.Design(0), nullptr);
    EXPECT_TRUE(env.io.shown.empty());
  }
  // The edit of the other method is disabled and not read.
  for (auto [method, slot] : {std::pair{"KStar", &T::pre_a}, std::pair{"CenterDistance", &T::KStar}}) {
    tPgsTestData env;
    tPgsFinder f;
    f.texts.CalcMethod = method;
    f.texts.*slot = "";
    EXPECT_TRUE(f.Search()) << method;
    EXPECT_EQ(f.Solutions().size(), 12u) << method;
  }
}

TEST(PgsFinderRatios, EntriesInEachFormAndTheirTexts) {
  struct tRow {
    tPgsRatioForm form;
    const char* text;
    std::array<const char*, 6> shown;  // sun-carrier, ring-carrier, sun-ring, carrier-sun, ring-sun, carrier-ring
  };
  const std::vector<tRow> rows = {
      // 1 - 1/(1 - 1/0.75) = 4.
      {tPgsRatioForm::SH, "0.75", {"4.000000", "1.333333", "-3.000000", "0.250000", "-0.333333", "0.750000"}},
      {tPgsRatioForm::ZS, "-4", {"4.000000", "1.333333", "-3.000000", "0.250000", "-0.333333", "0.750000"}},
      {tPgsRatioForm::ZH, "3", {"4.000000", "1.333333", "-3.000000", "0.250000", "-0.333333", "0.750000"}},
      {tPgsRatioForm::HZ, "0.5", {"3.000000", "1.500000", "-2.000000", "0.333333", "-0.500000", "0.666667"}},
      {tPgsRatioForm::HS, "1.5", {"3.000000", "1.500000", "-2.000000", "0.333333", "-0.500000", "0.666667"}},
      {tPgsRatioForm::SZ, "0.2", {"5.000000", "1.250000", "-4.000000", "0.200000", "-0.250000", "0.800000"}},
  };
  for (const tRow& r : rows) {
    SCOPED_TRACE(r.text);
    tPgsFinder f;
    ASSERT_NO_THROW(f.EnterRatio(r.form, TypedNumber<EPgsError>(r.text)));
    const auto t = f.RatioTexts();
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(t[k], r.shown[k]) << k;
    EXPECT_EQ(f.texts.i_ZSsoll, r.shown[0]);
  }
}

TEST(PgsFinderRatios, EntriesWithAnInfiniteFormAreRefused) {
  const std::vector<std::pair<tPgsRatioForm, const char*>> rows = {
      {tPgsRatioForm::SZ, "0"}, {tPgsRatioForm::HS, "1"}, {tPgsRatioForm::ZS, "0"},  {tPgsRatioForm::ZS, "1"},
      {tPgsRatioForm::ZH, "0"}, {tPgsRatioForm::HZ, "0"}, {tPgsRatioForm::SH, "0"},  {tPgsRatioForm::SH, "1"},
      {tPgsRatioForm::ZS, "abc"}, {tPgsRatioForm::HZ, "1e-320"}};
  for (const auto& [form, text] : rows) {
    SCOPED_TRACE(text);
    tPgsFinder f;
    f.i_ZS = 3;
    f.texts.i_ZSsoll = "3.000000";
    // A text that is no number is refused as it is read; a number whose ratio has a form that is
    // not finite by the entry.
    EXPECT_THROW(f.EnterRatio(form, TypedNumber<EPgsError>(text)), EPgsError);
    EXPECT_EQ(f.i_ZS, 3);
    EXPECT_EQ(f.texts.i_ZSsoll, "3.000000");
  }
}

TEST(PgsFinderRatios, LimitLabels) {
  tPgsFinder f;
  f.i_ZS = 3;
  const auto t = f.RatioLimitTexts(0.5);
  // 2.5 and 3.5: sun to carrier, ring to carrier 1 - 1/(1 - i), sun to ring 1 - i, carrier to
  // sun 1/i, ring to sun 1/(1 - i), carrier to ring 1/(1 - 1/(1 - i)).
  const std::array<std::array<const char*, 2>, 6> expected = {{{"       2.500000", "       3.500000"},
                                                               {"       1.666667", "       1.400000"},
                                                               {"      -1.500000", "      -2.500000"},
                                                               {"       0.400000", "       0.285714"},
                                                               {"      -0.666667", "      -0.400000"},
                                                               {"       0.600000", "       0.714286"}}};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(t[k][0], expected[k][0]) << k;
    EXPECT_EQ(t[k][1], expected[k][1]) << k;
  }
  // A limit at 1 or 0 has forms that are not finite: those labels show "----".
  const auto u = f.RatioLimitTexts(2);
  EXPECT_EQ(u[0][0], "       1.000000");
  EXPECT_EQ(u[4][0], "----");
  EXPECT_EQ(u[1][0], "----");
  EXPECT_EQ(f.RatioLimitTexts(3)[3][0], "----");
}

TEST(PgsFinderRing, DefaultsGiveTenStagesWithTheirTraceLines) {
  tPgsTestData env;
  tPgsFinder f;
  std::vector<std::string> trace;
  f.trace = [&trace](const std::string& l) { trace.push_back(l); };
  ASSERT_TRUE(f.RingSearch());
  // m_n 1.30 .. 1.39 (1.3 + ten steps of 0.01 is no longer below 1.4).
  const std::vector<tTriple> expected = {{24, 48, -120}, {25, 47, -119}, {23, 48, -118}, {24, 46, -117},
                                         {22, 47, -116}, {23, 46, -115}, {24, 45, -114}, {22, 46, -113},
                                         {22, 46, -113}, {23, 44, -112}};
  EXPECT_EQ(Triples(f), expected);
  EXPECT_TRUE(env.io.shown.empty());
  ASSERT_EQ(trace.size(), 20u);
  EXPECT_EQ(trace[0], "");
  EXPECT_EQ(trace[1],
            "Lösung: m_n =  1.30    z_Z =  24     z_P =  48     z_H = -120     i_0ZH =  -5.0000     a_dZP =  49.8035"
            "     a_dPH = -49.8035");
  EXPECT_EQ(trace[19],
            "Lösung: m_n =  1.39    z_Z =  23     z_P =  44     z_H = -112     i_0ZH =  -4.8696     a_dZP =  49.5534"
            "     a_dPH = -50.2930");
  // Each stage at the mean of both zero-backlash centre distances, 20 degrees and b/d 0.8; its
  // module is the mean of the two meshes' modules at that distance (the search's module where
  // both meshes have equal tooth sums).
  const double m_n[] = {1.3, 1.31, 1.320066398, 1.330066901, 1.34, 1.35, 1.36, 1.370075176, 1.380075724, 1.390076273};
  const double a[] = {49.80351975, 50.18662375, 49.51619175, 49.89131442, 49.19693842,
                      49.56407975, 49.93122108, 49.20491975, 49.56407975, 49.92323975};
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(f.Solutions()[k].a, a[k], 1e-7) << k;
    tPgsDesign* d = f.Design(k);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->Sun.m_n, m_n[k], 1e-9) << k;
    EXPECT_NEAR(d->Sun.alpha_n, 20 * M_PI / 180, 1e-12);
    EXPECT_NEAR(d->a, a[k], 1e-7);
    EXPECT_DOUBLE_EQ(d->bd1, 0.8);
    EXPECT_DOUBLE_EQ(d->T_Z, 225);
    EXPECT_NEAR(d->Sun.rho_fPStar, 0.39, 1e-12);
  }
  // 24 + 120 = 144 is divisible by 2, 3, 4, 6 and 8.
  EXPECT_EQ(f.Lines(tPgsListForm::Full)[0],
            "   1  |  z_Z:  24  |  z_P:  48  |  z_H: -120  |  p: 3  |  i_ZS: 6.0000  |  i_HS: 1.2000  |  i_0: -5.0000"
            "  |   2  3  4     6     8 ");
}

TEST(PgsFinderRing, UnfitInputsGetTheirMessageAndNoDesign) {
  using R = tPgsRingTexts;
  const std::vector<std::tuple<const char*, std::string R::*, const char*, const char*>> rows = {
      {"step 0", &R::mnStep, "0", "\"step width:\""},
      {"step negative", &R::mnStep, "-0.01", "\"step width:\""},
      {"min module 0", &R::mnmin, "0", "\"min normal module:\""},
      {"min above max", &R::mnmin, "1.5", "\"min normal module:\""},
      {"min equal max", &R::mnmin, "1.4", "\"min normal module:\""},
      {"ratio positive", &R::i0ZH, "5", "\"ratio sun to ring gear i_0ZH:\""},
      {"ratio 0", &R::i0ZH, "0", "\"ratio sun to ring gear i_0ZH:\""},
      {"planets 0", &R::p, "0", "\"number of planets:\""},
      {"outer diameter 0", &R::dRingOut, "0", "\"outer dia of ring gear:\" must be greater than 0"},
      {"outer diameter negative", &R::dRingOut, "-180", "\"outer dia of ring gear:\" must be greater than 0"},
      // 2 * 1.4 * (3.95 + 1.4) = 14.98 mm: no room for the teeth at the largest module.
      {"outer diameter without room", &R::dRingOut, "14", "= 14.980 mm"},
      {"addendum 0", &R::haPStar, "0", "\"h_aP*:\""},
      {"dedendum negative", &R::hfPStar, "-1.4", "\"h_fP*:\""},
      {"root radius 0", &R::rhofPStar, "0", "\"rho_fP*:\""},
      {"rim 0", &R::sr, "0", "\"s_r*:\""},
      {"helix 90", &R::beta, "90", "\"helix angle:\""},
      {"too many steps", &R::mnStep, "0.00000999", "10000"},
      {"step lost in the module", &R::mnStep, "1e-300", "10000"},
  };
  for (const auto& [name, slot, text, message] : rows) {
    SCOPED_TRACE(name);
    tPgsTestData env;
    tPgsFinder f;
    ASSERT_TRUE(f.RingSearch());
    f.ring.*slot = text;
    EXPECT_FALSE(f.RingSearch());
    EXPECT_TRUE(f.Solutions().empty());
    const std::vector<std::string> msgs = env.io.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_NE(msgs[0].find(message), std::string::npos) << msgs[0];
  }
  // Every text of the page that is no number: the conversion error naming its field.
  const std::vector<std::tuple<std::string R::*, const char*, const char*>> texts = {
      {&R::dRingOut, "", "outer dia of ring gear = : this is no number. Nothing was changed."},
      {&R::mnmin, "x", "min normal module = x: this is no number. Nothing was changed."},
      {&R::mnmax, "", "max normal module = : this is no number. Nothing was changed."},
      {&R::mnStep, "e", "step width = e: this is no number. Nothing was changed."},
      {&R::beta, "", "helix angle = : this is no number. Nothing was changed."},
      {&R::alphan, "", "alpha_n = : this is no number. Nothing was changed."},
      {&R::i0ZH, "-", "ratio sun to ring gear i_0ZH = -: this is no number. Nothing was changed."},
      {&R::p, "3.0", "number of planets: \"3.0\" is an invalid integer"},
      {&R::p, "99999999999", "number of planets: \"99999999999\" is an invalid integer"},
      {&R::haPStar, "", "h_aP* = : this is no number. Nothing was changed."},
      {&R::hfPStar, "1.4.", "h_fP* = 1.4.: this is no number. Nothing was changed."},
      {&R::rhofPStar, "", "rho_fP* = : this is no number. Nothing was changed."},
      {&R::sr, "-1e999", "s_r* = -1e999: This number lies outside the range of numbers. Nothing was changed."},
      {&R::TZ, "", "torque of sun = : this is no number. Nothing was changed."},
      {&R::nZ, "n", "speed of sun = n: this is no number. Nothing was changed."},
  };
  for (const auto& [slot, text, error] : texts) {
    SCOPED_TRACE(error);
    tPgsTestData env;
    tPgsFinder f;
    ASSERT_TRUE(f.RingSearch());
    f.ring.*slot = text;
    try {
      f.RingSearch();
      ADD_FAILURE() << "searched";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), error);
    }
    EXPECT_TRUE(f.Solutions().empty());
    EXPECT_TRUE(env.io.shown.empty());
  }
  // 10,000 steps exactly are searched.
  tPgsTestData env;
  tPgsFinder f;
  f.ring.mnmin = "1";
  f.ring.mnmax = "1.99995";
  f.ring.mnStep = "0.0001";
  EXPECT_TRUE(f.RingSearch());
  EXPECT_FALSE(f.Solutions().empty());
}

TEST(PgsFinderRing, StagesThatCannotBeBuiltAreLeftOutOnce) {
  tPgsTestData env;
  tPgsFinder f;
  std::vector<std::string> trace;
  f.trace = [&trace](const std::string& l) { trace.push_back(l); };
  // An outer diameter this small leaves room for a ring gear of 3 or 4 teeth at
  // these modules, with which no stage can be computed.
  f.ring.dRingOut = "20";
  ASSERT_TRUE(f.RingSearch());
  EXPECT_TRUE(f.Solutions().empty());
  const std::vector<std::string> msgs = env.io.Messages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_NE(msgs[0].find("10 sets of tooth numbers"), std::string::npos) << msgs[0];
  EXPECT_EQ(msgs[1], "Keine Lösung vorhanden!");
  EXPECT_EQ(trace, std::vector<std::string>{"Keine Lösung gefunden:"});
}

// ---- "PgsFinder.mem" ----

TEST(PgsFinderMem, MissingGivesTheTraceLineAndTheDefaultsAndSavingWritesThirteenLines) {
  tPgsTestData env;
  tTempDir dir;
  tPgsFinder f;
  std::vector<std::string> trace;
  f.trace = [&trace](const std::string& l) { trace.push_back(l); };
  f.Load(dir.path());
  EXPECT_EQ(trace, std::vector<std::string>{"attention: \"PgsFinder.mem\" not found"});
  const std::vector<std::string> defaults = {"3.000000", "0.010000", "23",   "41",    "15",    "3",    "20.00",
                                             "500.00",   "3000.00",  "7.20", "1.00",  "KStar", "65.00"};
  EXPECT_EQ(PgsFinderMemLines(f.texts), defaults);
  EXPECT_TRUE(f.Edit_KStar_Enabled);
  EXPECT_FALSE(f.Edit_pre_a_Enabled);
  EXPECT_EQ(f.i_ZS, 3.0);
  f.Save(dir.path());
  EXPECT_EQ(ReadFileBytes(dir.path() / "PgsFinder.mem"),
            "3.000000\r\n0.010000\r\n23\r\n41\r\n15\r\n3\r\n20.00\r\n500.00\r\n3000.00\r\n7.20\r\n1.00\r\nKStar\r\n"
            "65.00\r\n");
  EXPECT_TRUE(env.io.shown.empty());
}

TEST(PgsFinderMem, LinesAreReadWithCommasAsPointsAndShortOrOddFilesKeepDefaults) {
  struct tCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
  };
  const std::vector<tCase> cases = {
      {"whole",
       "4,5\r\n0,02\r\n10\r\n20\r\n12\r\n4\r\n15\r\n100\r\n1500\r\n3,5\r\n0,8\r\nCenterDistance\r\n80,5\r\n",
       {"4.500000", "0.02", "10", "20", "12", "4", "15", "100", "1500", "3.5", "0.8", "CenterDistance", "80.5"}},
      {"short", "4\n0.05\n10\n",
       {"4.000000", "0.05", "10", "41", "15", "3", "20.00", "500.00", "3000.00", "7.20", "1.00", "KStar", "65.00"}},
      {"odd lines",
       "1\r\nabc\r\n1.5\r\n\r\n7\r\n3\r\nx\r\n500\r\n3000\r\n7.2\r\n1\r\nSomething\r\n65\r\nextra\r\n",
       {"3.000000", "0.010000", "23", "41", "7", "3", "20.00", "500", "3000", "7.2", "1", "KStar", "65"}},
      {"empty", "", {"3.000000", "0.010000", "23", "41", "15", "3", "20.00", "500.00", "3000.00", "7.20", "1.00",
                     "KStar", "65.00"}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsTestData env;
    tTempDir dir;
    WriteFileAtomic(dir.path() / "PgsFinder.mem", c.bytes);
    tPgsFinder f;
    std::vector<std::string> trace;
    f.trace = [&trace](const std::string& l) { trace.push_back(l); };
    f.Load(dir.path());
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(env.io.shown.empty());
    EXPECT_EQ(PgsFinderMemLines(f.texts), c.expected);
    EXPECT_EQ(f.Edit_pre_a_Enabled, c.expected[11] == "CenterDistance");
  }
}

TEST(PgsFinderMem, AFileThatCannotBeReadIsReportedAndTheDefaultsTaken) {
  tPgsTestData env;
  tTempDir dir;
  std::filesystem::create_directory(dir.path() / "PgsFinder.mem");
  tPgsFinder f;
  f.Load(dir.path());
  EXPECT_EQ(env.io.Errors().size(), 1u);
  EXPECT_EQ(PgsFinderMemLines(f.texts), PgsFinderMemLines(tPgsFinderTexts()));
}

}  // namespace
