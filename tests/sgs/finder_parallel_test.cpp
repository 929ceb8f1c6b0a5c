#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "sgs/sgsfinder.h"

namespace {
// The pairs as plain loops list them: per pinion the rounded wheel, the smaller wheels falling,
// then the larger ones rising, while the ratio lies in the window; false beyond maxPairs.
bool PlainPairs(int z1min, int z1max, double isoll, double mn, double mx, std::size_t maxPairs,
                std::vector<tToothPair>& out) {
  out.clear();
  for (long long z1 = std::max(z1min, 1); z1 <= z1max; ++z1) {
    auto in = [&](long long z2) { return mn <= double(z2) / double(z1) && double(z2) / double(z1) <= mx; };
    const long long r = static_cast<long long>(std::nearbyint(z1 * isoll));
    std::vector<long long> z2s;
    if (r >= 1 && in(r)) z2s.push_back(r);
    for (long long z2 = r - 1; z2 >= 1 && in(z2); --z2) z2s.push_back(z2);
    for (long long z2 = std::max(r + 1, 1LL); z2 <= INT_MAX && in(z2); ++z2) z2s.push_back(z2);
    for (long long z2 : z2s) {
      if (out.size() >= maxPairs) return false;
      out.push_back({int(z1), int(z2)});
    }
  }
  return true;
}
}  // namespace

// The pinions shared out over threads give the plain loops' pairs in their order and the same
// cut, on one thread and on many.
TEST(SgsParallelPairs, EqualsPlainLoopsOnRandomInputsForAnyThreadCount) {
  std::mt19937 rng(4711);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int cut = 0;
  for (int run = 0; run < 300; ++run) {
    const int z1min = uni(-3, 60), z1max = z1min + uni(-1, 400);
    const double isoll = real(0.2, 8), tol = real(0, 0.3);
    const std::size_t cap = uni(0, 1) ? static_cast<std::size_t>(uni(0, 300)) : kMaxSgsPairs;
    std::vector<tToothPair> plain;
    const bool plainAll = PlainPairs(z1min, z1max, isoll, isoll - tol, isoll + tol, cap, plain);
    for (unsigned threads : {1u, 2u, 5u, 8u, 0u}) {
      SCOPED_TRACE(testing::Message() << "run " << run << ", threads " << threads);
      std::vector<tToothPair> got;
      ASSERT_EQ(SgsToothPairs(z1min, z1max, isoll, isoll - tol, isoll + tol, got, cap, threads), plainAll);
      ASSERT_EQ(got, plain);
    }
    cut += !plainAll;
  }
  EXPECT_GT(cut, 20);
}
