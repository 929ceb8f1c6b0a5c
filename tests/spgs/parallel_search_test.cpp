#include <gtest/gtest.h>

#include <numbers>
#include <random>
#include <tuple>

#include "spgs/spgssearch.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;

void ExpectSame(const tSpgsSearchResult& got, const tSpgsSearchResult& plain) {
  ASSERT_EQ(got.k, plain.k);
  ASSERT_EQ(got.truncated, plain.truncated);
  ASSERT_EQ(got.solutions.size(), plain.solutions.size());
  for (std::size_t i = 0; i < got.solutions.size(); ++i) {
    const auto &g = got.solutions[i], &q = plain.solutions[i];
    ASSERT_EQ(std::tie(g.zZ, g.zPZ, g.zPH, g.zH), std::tie(q.zZ, q.zPZ, q.zPH, q.zH)) << "solution " << i;
    ASSERT_EQ(g.betaZ, q.betaZ);
    ASSERT_EQ(g.betaH, q.betaH);
    ASSERT_EQ(g.b, q.b);
  }
  // The finder's fields as the last combination the plain loops looked at left them.
  EXPECT_EQ(got.betaZ, plain.betaZ);
  EXPECT_EQ(got.betaH, plain.betaH);
  EXPECT_EQ(got.b, plain.b);
}
}  // namespace

// The search shared out over threads gives the plain four loops' solutions in their order, with
// the same angles, widths, cut and fields, on one thread and on many, wide sun ranges and caps
// that cut the list anywhere included.
TEST(SpgsParallelSearch, EqualsPlainLoopsOnRandomInputsForAnyThreadCount) {
  std::mt19937 rng(17171717);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int truncated = 0, withSolutions = 0;
  for (int run = 0; run < 300; ++run) {
    tSpgsSearchParams sp;
    sp.zZmin = uni(-2, 30), sp.zZmax = sp.zZmin + uni(-1, 60);
    sp.zPZmin = uni(-2, 50), sp.zPZmax = sp.zPZmin + uni(-1, 10);
    sp.zPHmin = uni(-2, 40), sp.zPHmax = sp.zPHmin + uni(-1, 10);
    int h = uni(0, 150), h2 = h + uni(-2, 40);
    sp.zHmin = uni(0, 1) ? h : -h;
    sp.zHmax = uni(0, 1) ? h2 : -h2;
    sp.p = uni(1, 6);
    double target = real(1.5, 12), tol = uni(0, 3) == 0 ? 0.0 : real(0, 2);
    sp.i_ZSmin = target - tol, sp.i_ZSmax = target + tol;
    sp.a = real(20, 200);
    sp.alpha_nZ = real(14, 25) * kDeg, sp.alpha_nH = real(14, 25) * kDeg;
    sp.betaZ = real(-35, 35) * kDeg, sp.betaH = real(-35, 35) * kDeg;
    sp.bd1 = real(0.3, 1.1), sp.h_aPStar = real(0.8, 1.5), sp.b = real(0, 30);
    sp.assemblyCondition = uni(0, 1), sp.designSpace = uni(0, 1);
    sp.balanceZ = uni(0, 2) == 0, sp.balanceH = uni(0, 1);
    const std::size_t cap = uni(0, 2) == 0 ? static_cast<std::size_t>(uni(0, 60)) : 200000;
    const auto plain = SearchSpgsPlain(sp, cap);
    for (unsigned threads : {1u, 2u, 3u, 8u, 0u}) {
      SCOPED_TRACE(testing::Message() << "run " << run << ", threads " << threads << ", cap " << cap);
      ExpectSame(SearchSpgsOnThreads(sp, cap, threads), plain);
    }
    truncated += plain.truncated;
    withSolutions += !plain.solutions.empty();
  }
  // The random inputs really reach the kept path and the cut.
  EXPECT_GT(withSolutions, 60);
  EXPECT_GT(truncated, 15);
}
