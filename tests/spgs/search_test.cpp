#include "spgs/spgssearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <tuple>
#include <vector>

namespace {
constexpr double kDeg = std::numbers::pi / 180;
using tTeeth = std::tuple<int, int, int, int>;

tSpgsSearchParams Params(int zZmin, int zZmax, int zPZmin, int zPZmax, int zPHmin, int zPHmax, int zHmin, int zHmax,
                         int p, double imin, double imax) {
  tSpgsSearchParams sp;
  sp.zZmin = zZmin, sp.zZmax = zZmax, sp.zPZmin = zPZmin, sp.zPZmax = zPZmax;
  sp.zPHmin = zPHmin, sp.zPHmax = zPHmax, sp.zHmin = zHmin, sp.zHmax = zHmax;
  sp.p = p, sp.i_ZSmin = imin, sp.i_ZSmax = imax;
  sp.a = 60, sp.alpha_nZ = sp.alpha_nH = 20 * kDeg, sp.betaZ = sp.betaH = 20 * kDeg;
  sp.bd1 = 0.8, sp.h_aPStar = 1.0;
  return sp;
}

// The finder's defaults (target 9.2, planets 46 and 23, a = 63) with a wider ratio window.
tSpgsSearchParams Wide(int p) {
  tSpgsSearchParams sp = Params(21, 25, 46, 46, 23, 23, 93, 97, p, 8.0, 9.0);
  sp.a = 63, sp.alpha_nZ = sp.alpha_nH = 17.5 * kDeg, sp.betaZ = 32.82 * kDeg, sp.betaH = 20 * kDeg;
  sp.bd1 = 0.8, sp.h_aPStar = 1.4;
  return sp;
}

std::vector<tTeeth> Teeth(const tSpgsSearchResult& r) {
  std::vector<tTeeth> t;
  for (const auto& s : r.solutions) t.emplace_back(s.zZ, s.zPZ, s.zPH, s.zH);
  return t;
}
}  // namespace

// Ratios here are exact in binary: 1 + h * 40 / (zZ * zPH) is 5 for (20, 40, 15, -30)
// and (20, 40, 16, -32); no other combination of the ranges gives 5.
TEST(SpgsSearch, EachCheckAloneOnSmallRanges) {
  struct tCase {
    const char* name;
    tSpgsSearchParams sp;
    long long k;
    std::vector<tTeeth> expected;
  };
  std::vector<tCase> cases;
  auto base = Params(20, 21, 40, 40, 15, 16, -28, -32, 3, 5.0, 5.0);
  cases.push_back({"window of zero width", base, 20, {{20, 40, 15, -30}, {20, 40, 16, -32}}});
  auto lower = base;
  lower.i_ZSmin = 5.25 - 0.25, lower.i_ZSmax = 5.25 + 0.25;  // [5, 5.5]: 5, 5.133, 5.267, 5, 5.063
  cases.push_back({"lower bound hit", lower, 20,
                   {{20, 40, 15, -30}, {20, 40, 15, -31}, {20, 40, 15, -32}, {20, 40, 16, -32}, {21, 40, 15, -32}}});
  auto upper = base;
  upper.i_ZSmin = 4.75 - 0.25, upper.i_ZSmax = 4.75 + 0.25;  // [4.5, 5]: both bounds hit by (20, 40, 16)
  cases.push_back({"upper bound hit", upper, 20,
                   {{20, 40, 15, -28}, {20, 40, 15, -29}, {20, 40, 15, -30}, {20, 40, 16, -28}, {20, 40, 16, -29},
                    {20, 40, 16, -30}, {20, 40, 16, -31}, {20, 40, 16, -32}, {21, 40, 15, -28}, {21, 40, 15, -29},
                    {21, 40, 15, -30}, {21, 40, 15, -31}, {21, 40, 16, -30}, {21, 40, 16, -31}, {21, 40, 16, -32}}});
  auto above = base;
  above.i_ZSmin = std::nextafter(5.0, 6.0), above.i_ZSmax = 5.1;  // 1 + 32*40/315 = 5.063 only
  cases.push_back({"window just above 5", above, 20, {{21, 40, 15, -32}}});
  // 20*15 + 40*30 = 1500 is divisible by 3 * gcd(40, 15) = 15; 20*16 + 40*32 = 1600 not by 24.
  auto assembly = base;
  assembly.assemblyCondition = true;
  cases.push_back({"assembly on", assembly, 20, {{20, 40, 15, -30}}});
  auto fourPlanets = assembly;
  fourPlanets.p = 4;  // 1500 / 20 = 75, 1600 / 32 = 50
  cases.push_back({"assembly, four planets", fourPlanets, 20, {{20, 40, 15, -30}, {20, 40, 16, -32}}});
  // 1 + 2h/zZ in [8, 9]: zZ 24 takes 93..96, zZ 25 takes 93..97.
  auto wide = Wide(3);
  cases.push_back({"ring range positive", wide, 25,
                   {{24, 46, 23, -93}, {24, 46, 23, -94}, {24, 46, 23, -95}, {24, 46, 23, -96},
                    {25, 46, 23, -93}, {25, 46, 23, -94}, {25, 46, 23, -95}, {25, 46, 23, -96}, {25, 46, 23, -97}}});
  auto negative = wide;
  negative.zHmin = -93, negative.zHmax = -97;
  cases.push_back({"ring range negative", negative, 25, Teeth(SearchSpgs(wide))});
  auto falling = wide;
  falling.zHmin = -97, falling.zHmax = -93;
  cases.push_back({"ring magnitude falling", falling, 0, {}});
  // Four planets: 2a sin(45°) = 89.10 leaves 86.07 mm for the sun-side planet's tip of
  // zZ 24 (87.0 mm) but 86.11 mm for zZ 25 (85.85 mm).
  auto space = Wide(4);
  space.designSpace = true, space.balanceH = true;
  cases.push_back({"design space, four planets", space, 25,
                   {{25, 46, 23, -93}, {25, 46, 23, -94}, {25, 46, 23, -95}, {25, 46, 23, -96}, {25, 46, 23, -97}}});
  auto spaceOff = space;
  spaceOff.designSpace = false;
  cases.push_back({"design space off", spaceOff, 25, Teeth(SearchSpgs(wide))});
  auto five = Wide(5);
  five.designSpace = true;
  cases.push_back({"design space, five planets", five, 25, {}});
  auto defaults = Wide(3);
  defaults.zHmin = -93, defaults.zHmax = -97, defaults.i_ZSmin = 9.2 - 0.01, defaults.i_ZSmax = 9.2 + 0.01;
  defaults.assemblyCondition = defaults.designSpace = defaults.balanceH = true;
  cases.push_back({"finder defaults", defaults, 25, {}});
  auto empty = base;
  empty.zZmin = 22;
  cases.push_back({"empty sun range", empty, 0, {}});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = SearchSpgs(c.sp);
    EXPECT_EQ(r.k, c.k);
    EXPECT_EQ(Teeth(r), c.expected);
    EXPECT_FALSE(r.truncated);
    auto plain = SearchSpgsPlain(c.sp);
    EXPECT_EQ(plain.k, c.k);
    EXPECT_EQ(Teeth(plain), c.expected);
  }
}

TEST(SpgsSearch, BalanceAndFaceWidthOfTheKeptSets) {
  // a = 60: d_PZ = 40 * 2 = 80, d_PH = 120 / 15 * 15 = 120; tan(betaH) = 1.5 tan(20°).
  auto sp = Params(20, 20, 40, 40, 15, 15, 30, 30, 3, 5.0, 5.0);
  sp.balanceH = true;
  auto r = SearchSpgs(sp);
  ASSERT_EQ(r.solutions.size(), 1u);
  EXPECT_NEAR(r.solutions[0].betaH / kDeg, 28.632570, 1e-6);
  EXPECT_DOUBLE_EQ(r.solutions[0].betaZ, 20 * kDeg);
  EXPECT_DOUBLE_EQ(r.betaH, r.solutions[0].betaH);
  // Balancing the sun side instead: tan(betaZ) = tan(20°) / 1.5.
  sp.balanceH = false, sp.balanceZ = true;
  r = SearchSpgs(sp);
  ASSERT_EQ(r.solutions.size(), 1u);
  EXPECT_NEAR(r.solutions[0].betaZ / kDeg, 13.639039, 1e-6);
  EXPECT_DOUBLE_EQ(r.solutions[0].betaH, 20 * kDeg);

  // Face width: b/d times the smallest reference diameter, to 0.01 mm. For zZ 25, zH -93
  // (betaH 18.112°, m_nH cut to 1.710) the ring-side planet is the smallest:
  // 23 * 1.710 / cos(18.112°) = 41.38 mm, times 0.8 = 33.10 mm.
  auto space = Wide(4);
  space.designSpace = true, space.balanceH = true;
  r = SearchSpgs(space);
  const double widths[] = {33.10, 32.63, 32.19, 31.74, 31.32};
  const double betaH[] = {18.111983, 17.873218, 17.640470, 17.413519, 17.192160};
  ASSERT_EQ(r.solutions.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(r.solutions[i].b, widths[i]) << i;
    EXPECT_NEAR(r.solutions[i].betaH / kDeg, betaH[i], 1e-6) << i;
  }
  // A huge b/d factor gives a huge face width, never a wrapped-around integer.
  auto huge = space;
  huge.bd1 = 1e17;
  r = SearchSpgs(huge);
  ASSERT_EQ(r.solutions.size(), 5u);
  EXPECT_NEAR(r.solutions[0].b / 1e17, 41.38, 0.01);
}

// Without the design-space check every kept set still gets a face width by the b/d rule: 0.8 times
// the smallest reference diameter, here the ring-side planet's 2a zPH / (|zH| - zPH) (a = 63 mm),
// whatever face width an earlier check left; worked out independently of the search.
TEST(SpgsSearch, FaceWidthWithoutTheDesignSpaceCheck) {
  auto sp = Wide(4);
  sp.balanceH = true;
  sp.designSpace = false;
  sp.b = 12.5;
  const std::vector<std::pair<tTeeth, double>> expected = {
      {{24, 46, 23, -93}, 33.12}, {{24, 46, 23, -94}, 32.65}, {{24, 46, 23, -95}, 32.20}, {{24, 46, 23, -96}, 31.76},
      {{25, 46, 23, -93}, 33.12}, {{25, 46, 23, -94}, 32.65}, {{25, 46, 23, -95}, 32.20}, {{25, 46, 23, -96}, 31.76},
      {{25, 46, 23, -97}, 31.33}};
  for (auto search : {&SearchSpgs, &SearchSpgsPlain}) {
    auto r = search(sp, 1000000);
    ASSERT_EQ(r.solutions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const auto& s = r.solutions[i];
      EXPECT_EQ(tTeeth(s.zZ, s.zPZ, s.zPH, s.zH), expected[i].first) << i;
      EXPECT_NEAR(s.b, expected[i].second, 1e-9) << i;
    }
    EXPECT_EQ(r.b, 12.5);  // the finder's face width of the last check stays
  }
}

TEST(SpgsSearch, ImpossibleCombinationsAreCountedButNeverKept) {
  // Zero teeth, and rings no larger than the ring-side planet, over a huge window.
  auto sp = Params(0, 2, 0, 2, 0, 3, 0, 4, 1, -1e9, 1e9);
  sp.assemblyCondition = sp.designSpace = sp.balanceH = true;
  for (auto search : {&SearchSpgs, &SearchSpgsPlain}) {
    auto r = search(sp, 200000);
    EXPECT_EQ(r.k, 3 * 3 * 4 * 5);
    for (const auto& s : r.solutions) {
      EXPECT_TRUE(SpgsCombinationPossible(s.zZ, s.zPZ, s.zPH, s.zH));
      EXPECT_TRUE(std::isfinite(s.betaH) && std::isfinite(s.b));
    }
    EXPECT_EQ(Teeth(r), Teeth(SearchSpgsPlain(sp)));
  }
}

TEST(SpgsSearch, MeaninglessInputsAreNamedBeforeTheSearch) {
  struct tCase {
    const char* name;
    void (*change)(tSpgsSearchParams&);
    bool problem;
  };
  const tCase cases[] = {
      {"valid", [](tSpgsSearchParams&) {}, false},
      {"no planets", [](tSpgsSearchParams& s) { s.p = 0; }, true},
      {"negative planets", [](tSpgsSearchParams& s) { s.p = -3; }, true},
      {"zero centre distance", [](tSpgsSearchParams& s) { s.a = 0; }, true},
      {"zero pressure angle", [](tSpgsSearchParams& s) { s.alpha_nH = 0; }, true},
      {"helix 90°", [](tSpgsSearchParams& s) { s.betaH = 90 * kDeg; }, true},
      {"helix 90° that the balance replaces", [](tSpgsSearchParams& s) { s.betaH = 90 * kDeg, s.balanceH = true; },
       false},
      {"too many combinations",
       [](tSpgsSearchParams& s) { s.zZmin = 1, s.zZmax = 2000, s.zPZmin = 1, s.zPZmax = 2000, s.zPHmin = 1, s.zPHmax = 2000; },
       true},
  };
  for (const auto& c : cases) {
    auto sp = Params(20, 21, 40, 40, 15, 16, -28, -32, 3, 5.0, 5.0);
    c.change(sp);
    EXPECT_EQ(SpgsSearchProblem(sp).has_value(), c.problem) << c.name;
  }
}

TEST(SpgsSearch, SolutionCountIsBounded) {
  auto sp = Wide(3);
  auto r = SearchSpgs(sp, 4);
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(r.solutions.size(), 4u);
  EXPECT_EQ(r.k, 25);
  EXPECT_EQ(Teeth(r), Teeth(SearchSpgsPlain(sp, 4)));
}

// The faster search must give the plain four-loop search's solutions in its order, with
// the same angles and widths to the last bit.
TEST(SpgsSearch, FasterSearchEqualsPlainSearchOnRandomRanges) {
  std::mt19937 rng(20240517);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int withSolutions = 0;
  for (int run = 0; run < 600; ++run) {
    tSpgsSearchParams sp;
    sp.zZmin = uni(-2, 40), sp.zZmax = sp.zZmin + uni(-1, 12);
    sp.zPZmin = uni(-2, 60), sp.zPZmax = sp.zPZmin + uni(-1, 12);
    sp.zPHmin = uni(-2, 40), sp.zPHmax = sp.zPHmin + uni(-1, 12);
    int h = uni(0, 150);
    sp.zHmin = uni(0, 1) ? h : -h;
    int h2 = h + uni(-2, 30);
    sp.zHmax = uni(0, 1) ? h2 : -h2;
    sp.p = uni(1, 6);
    double target = real(1.5, 12), tol = uni(0, 3) == 0 ? 0.0 : real(0, 1.5);
    sp.i_ZSmin = target - tol, sp.i_ZSmax = target + tol;
    sp.a = real(20, 200);
    sp.alpha_nZ = real(14, 25) * kDeg, sp.alpha_nH = real(14, 25) * kDeg;
    sp.betaZ = real(-35, 35) * kDeg, sp.betaH = real(-35, 35) * kDeg;
    sp.bd1 = real(0.3, 1.1), sp.h_aPStar = real(0.8, 1.5), sp.b = real(0, 30);
    sp.assemblyCondition = uni(0, 1), sp.designSpace = uni(0, 1);
    sp.balanceZ = uni(0, 2) == 0, sp.balanceH = uni(0, 1);
    auto fast = SearchSpgs(sp);
    auto plain = SearchSpgsPlain(sp);
    SCOPED_TRACE(run);
    ASSERT_EQ(fast.k, plain.k);
    ASSERT_EQ(fast.solutions.size(), plain.solutions.size());
    for (std::size_t i = 0; i < fast.solutions.size(); ++i) {
      const auto &f = fast.solutions[i], &q = plain.solutions[i];
      ASSERT_EQ(std::tie(f.zZ, f.zPZ, f.zPH, f.zH), std::tie(q.zZ, q.zPZ, q.zPH, q.zH));
      ASSERT_EQ(f.betaZ, q.betaZ);
      ASSERT_EQ(f.betaH, q.betaH);
      ASSERT_EQ(f.b, q.b);
    }
    EXPECT_EQ(fast.betaZ, plain.betaZ);
    EXPECT_EQ(fast.betaH, plain.betaH);
    EXPECT_EQ(fast.b, plain.b);
    withSolutions += !fast.solutions.empty();
  }
  EXPECT_GT(withSolutions, 40);  // the random ranges really exercise the kept path
}
