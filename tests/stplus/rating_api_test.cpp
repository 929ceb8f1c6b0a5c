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
