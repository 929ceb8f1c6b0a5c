#include "stplus/rating.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(LoadSharingFactor(1), 1.0);
  EXPECT_EQ(LoadSharingFactor(3), 1.0);
  EXPECT_EQ(LoadSharingFactor(4), 1.25);
  EXPECT_EQ(LoadSharingFactor(7), 1.47);
  EXPECT_EQ(LoadSharingFactor(12), 1.5);
}
