#include "app/ui/gearsetlist.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <cmath>
#include <numbers>

#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsgearset.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsgearset.h"
#include "spgs/ui/spgsunit.h"

namespace {

std::unique_ptr<tSgsGearset> Pair(int z1, int z2) {
  return std::make_unique<tSgsGearset>(
      std::make_unique<tSgsDesign>(tSgsDesign::CreateByCentreDistance(z1, z2, 0.0, 150.0, 1.0, 444.5, 15000.0)));
}

class GearsetListWindow : public ::testing::Test {
protected:
  void SetUp() override { WstList = ParseWstLines(ReadLines(TEST_FIXTURES_DIR "/gearmodel/materials.txt")); }
  void TearDown() override { WstList = oldMaterials; }
  std::vector<tWst> oldMaterials = WstList;
  tScriptedUserIO io;
  tUserIOScope scope{io};
};

TEST_F(GearsetListWindow, LinesInTheOrderAdded) {
  TGearsetList list;
  EXPECT_EQ(list.objectName(), "TGearsetList");
  EXPECT_EQ(list.windowTitle(), "GearsetList");
  auto* box = list.findChild<QListWidget*>("MyListBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 0);

  list.AddGearset("Sgs", Pair(20, 41));
  list.AddGearset("Sgs", Pair(17, 53));
  list.AddGearset("anything", Pair(17, 100));  // the kind changes nothing
  list.AddGearset("Sgs", nullptr);             // nothing to list
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->item(0)->text(), "Sgs   20  41 i =  2.0500");
  EXPECT_EQ(box->item(1)->text(), "Sgs   17  53 i =  3.1176");
  EXPECT_EQ(box->item(2)->text(), "Sgs   17 100 i =  5.8824");
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(static_cast<tSgsGearset*>(list.Gearset(1))->Design().Gear2.z, 53);
  EXPECT_EQ(list.Gearset(3), nullptr);

  // Without a selected line a double-click does nothing.
  box->clearSelection();
  list.MyListBoxDblClick();
  EXPECT_TRUE(io.shown.empty());
}

// A design of every kind built so far goes into the list through the same interface: its own
// line, the kind it was handed over with, and its own window when its line is double-clicked.
TEST_F(GearsetListWindow, TakesADesignOfEveryKind) {
  TGearsetList list;
  auto* box = list.findChild<QListWidget*>("MyListBox");
  list.AddGearset("Sgs", Pair(17, 53));
  const double betaZ = 32.82 * std::numbers::pi / 180;
  auto stepped = std::make_unique<tSpgsGearset>(std::make_unique<tSpgsDesign>(
      25, 46, 23, -97, 3, 63.0, 17.5 * std::numbers::pi / 180, 17.5 * std::numbers::pi / 180, betaZ,
      BalanceAxialForceH(25, 46, 23, -97, 63, betaZ), 31.32, 1.4, 0.39, 1.0, 4780, 450));
  tSpgsGearset* steppedSet = stepped.get();
  list.AddGearset("Spgs", std::move(stepped));

  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->item(0)->text(), "Sgs   17  53 i =  3.1176");
  // i_ZS = 1 - z_H z_PZ / (z_Z z_PH) = 1 + 97 * 46 / (25 * 23) = 8.76
  EXPECT_EQ(box->item(1)->text(), "Spgs  25  46  23  -97 i =  8.7600");
  EXPECT_EQ(list.Kind(0), "Sgs");
  EXPECT_EQ(list.Kind(1), "Spgs");

  // The stepped set has no STplus run of its own: rating it opens its window.
  EXPECT_EQ(steppedSet->Window(), nullptr);
  box->setCurrentRow(1);
  list.MyListBoxDblClick();
  ASSERT_NE(steppedSet->Window(), nullptr);
  EXPECT_TRUE(steppedSet->Window()->isVisible());
  EXPECT_EQ(&steppedSet->Window()->Design(), &steppedSet->Design());
  EXPECT_TRUE(io.Errors().empty());
}

}  // namespace
