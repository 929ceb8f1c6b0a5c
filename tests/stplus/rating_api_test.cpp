#include "stplus/rating.h"

#include <gtest/gtest.h>

#include "gearmodel/gearmath.h"

TEST(RatingApi, MaterialGroupFromGroupWordOrHeatTreatment) {
  EXPECT_EQ(MaterialGroupFromText("NT", ""), tMaterialGroup::NT);
  EXPECT_EQ(MaterialGroupFromText("", "VERGUETET"), tMaterialGroup::V);
  EXPECT_EQ(MaterialGroupFromText("", "einsatzgehaertet"), tMaterialGroup::Eh);
  EXPECT_EQ(MaterialGroupFromText("", "NITROCARBURIERT"), tMaterialGroup::NVC);
  EXPECT_EQ(MaterialGroupFromText("", "???"), tMaterialGroup::Eh);
}

TEST(RatingApi, BaseOilFromText) {
  EXPECT_EQ(BaseOilFromText("PAO"), tBaseOil::PAO);
  EXPECT_EQ(BaseOilFromText("mineral"), tBaseOil::Mineral);
  EXPECT_EQ(BaseOilFromText("PG"), tBaseOil::PG);
}

TEST(RatingApi, RingGearMethodIsNamedAsStandIn) {
  const auto lines = RingGearMethodDescription();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("stand-in"), std::string::npos);
  for (const auto& l : lines) {
    // The report's ring-gear block is scanned for these markers; the description must not hold them.
    EXPECT_EQ(l.find("Step 2:"), std::string::npos);
    EXPECT_EQ(l.find("FVA 389"), std::string::npos);
  }
}

TEST(RatingApi, LoadSharingFactorByPlanetCount) {
  // The system's planet-count table (PlanetFactor), so that the fallback agrees with what the
  // planetary kind writes as K_gamma.
  for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) EXPECT_EQ(LoadSharingFactor(p), PlanetFactor(p)) << p;
  EXPECT_EQ(LoadSharingFactor(3), 1.0);
  EXPECT_EQ(LoadSharingFactor(4), 1.1);
  EXPECT_EQ(LoadSharingFactor(7), 1.4);
}
