// Degree/radian conversion. The expected doubles were computed by hand with python3 (IEEE double,
// round to nearest): d / 180 * math.pi for Rad, d * math.pi / 180 for RadPiFirst, r * 180 / math.pi
// for Deg, printed with repr().
#include "app/angles.h"

#include <gtest/gtest.h>

TEST(Angles, PiIsTheDoubleNearestPi) { EXPECT_EQ(kPi, 3.141592653589793); }

// Both conversions agree on most angles; where they differ in the last bit, each keeps its own
// order of operations, which readers and writers rely on to reproduce values bit for bit.
TEST(Angles, RadAndRadPiFirstKeepTheirOrderOfOperations) {
  const struct { double deg, rad, radPiFirst; } cases[] = {
      {0.0, 0.0, 0.0},
      {20.0, 0.3490658503988659, 0.3490658503988659},
      {180.0, 3.141592653589793, 3.141592653589793},
      {1.1, 0.019198621771937624, 0.019198621771937627},
      {-1.1, -0.019198621771937624, -0.019198621771937627},
      {13.0, 0.22689280275926282, 0.22689280275926285},
      {19.0, 0.33161255787892263, 0.3316125578789226},
      {89.0, 1.5533430342749532, 1.5533430342749535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deg);
    EXPECT_EQ(Rad(c.deg), c.rad);
    EXPECT_EQ(RadPiFirst(c.deg), c.radPiFirst);
  }
}

TEST(Angles, DegMultipliesBeforeItDivides) {
  const struct { double rad, deg; } cases[] = {
      {1.0, 57.29577951308232},
      {1.5707963267948966, 90.0},
      {0.22689280275926282, 12.999999999999998},
      {0.22689280275926285, 13.000000000000002},
      {0.019198621771937627, 1.1},  // rad / pi * 180 would give 1.1000000000000003
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rad);
    EXPECT_EQ(Deg(c.rad), c.deg);
  }
}
