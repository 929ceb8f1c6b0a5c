#include "gearmodel/meshscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;
}

// Planet places: multiples of 2 pi g / N, N = zZ zPH - zPZ zH, g = gcd(zPZ, zPH), nearest to 2 pi k / p.
TEST(PlanetAssemblyAngles, NearestPlacesToEqualSpacing) {
  struct tCase {
    int zZ, zPZ, zPH, zH, p;
    int places;               // N / g
    std::vector<int> multiples;  // of 2 pi / places, worked out by hand
  };
  const tCase cases[] = {
      {21, 39, 39, -99, 3, 120, {0, 40, 80}},                   // 120 / 3 places apart
      {21, 39, 39, -99, 7, 120, {0, 17, 34, 51, 69, 86, 103}},  // 120 k / 7 rounded
      {25, 46, 23, -97, 3, 219, {0, 73, 146}},                  // 5037 / 23 = 219
      {25, 46, 23, -97, 2, 219, {0, 110}},                      // 109.5 to the even 110
      {20, 30, 30, -80, 1, 100, {0}},
  };
  for (const auto& c : cases) {
    const std::vector<double> a = PlanetAssemblyAngles(c.zZ, c.zPZ, c.zPH, c.zH, c.p);
    ASSERT_EQ(a.size(), c.multiples.size());
    for (size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], 2 * kPi * c.multiples[k] / c.places, 1e-12) << c.p << " " << k;
  }
  EXPECT_TRUE(PlanetAssemblyAngles(21, 39, 39, -99, 0).empty());
}
