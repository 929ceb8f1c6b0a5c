// The four gears of a stepped planetary set as they are cut, each with the working circle of its
// mesh, and the refusal of a gear the set does not have.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "gearmodel/toothform.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgstoothform.h"

TEST(SpgsToothForm, FourGearsEachWithItsMesh) {
  constexpr double kDeg = std::numbers::pi / 180;
  const tSpgsDesign s(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, 32.82 * kDeg, 17.19216 * kDeg, 31.32, 1.4,
                      0.39, 1.0, 4780, 450);
  const char* names[] = {"the sun", "the sun-side planet", "the ring-side planet", "the ring gear"};
  // d_w = 2 a |z| / |z + z_mate|: 25 and 46 mesh, 23 and -97.
  const double d_w[] = {2 * 63.0 * 25 / 71, 2 * 63.0 * 46 / 71, 2 * 63.0 * 23 / 74, 2 * 63.0 * 97 / 74};
  for (int i = 0; i < 4; ++i) {
    const tGearCut c = SpgsGearCut(s, i);
    EXPECT_EQ(c.name, names[i]);
    EXPECT_EQ(c.z, s.Gear(i).z);
    ASSERT_TRUE(c.d_w);
    EXPECT_NEAR(*c.d_w, d_w[i], 1e-9);
    EXPECT_TRUE(c.d_Nf);
  }
  EXPECT_EQ(ToothForm(SpgsGearCut(s, 0)).z, 25);
  EXPECT_THROW(SpgsGearCut(s, 4), std::runtime_error);
}
