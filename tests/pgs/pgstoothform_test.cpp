// The gears of a planetary stage as they are cut: each gear with its tool and the circles the
// stage's mesh geometry keeps for it.
#include <gtest/gtest.h>

#include <cmath>

#include "gearmodel/toothform.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgstoothform.h"
#include "pgstestenv.h"

TEST(PgsToothForm, EachGearWithItsToolAndItsMeshCircles) {
  tPgsTestData data;
  const tPgsDesign s = tPgsDesign::CreateByCentreDistance(21, 39, -99, 3, 0, 75, 0.8, 750, 1000);
  struct {
    tPgsGear gear;
    const tZahnrad* g;
    const char* name;
    double d_w;
  } cases[] = {{tPgsGear::Sun, &s.Sun, "the sun", s.d_wZ},
               {tPgsGear::Planet, &s.Planet, "the planet", s.d_wPZ},
               {tPgsGear::Ring, &s.Ring, "the ring gear", s.d_wH}};
  for (const auto& k : cases) {
    const tGearCut c = PgsGearCut(s, k.gear);
    EXPECT_EQ(c.name, k.name);
    EXPECT_EQ(c.z, k.g->z);
    EXPECT_DOUBLE_EQ(c.d_a, std::fabs(k.g->d_a));
    EXPECT_EQ(c.tool.z0, k.g->SRz0);
    ASSERT_TRUE(c.d_w);
    EXPECT_DOUBLE_EQ(*c.d_w, std::fabs(k.d_w));
    ASSERT_TRUE(c.designFf);
    EXPECT_DOUBLE_EQ(*c.designFf, std::fabs(k.g->d_Ff));
  }
  // The ring gear is cut by its pinion-type cutter.
  EXPECT_GT(PgsGearCut(s, tPgsGear::Ring).tool.z0, 0);
  EXPECT_EQ(ToothForm(PgsGearCut(s, tPgsGear::Sun)).z, 21);
}
