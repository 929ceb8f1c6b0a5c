#include "app/ui/gearsetlist.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"

namespace {

std::unique_ptr<tSgsDesign> Pair(int z1, int z2) {
  return std::make_unique<tSgsDesign>(tSgsDesign::CreateByCentreDistance(z1, z2, 0.0, 150.0, 1.0, 444.5, 15000.0));
}

TEST(GearsetListWindow, LinesInTheOrderAdded) {
  std::vector<tWst> oldMaterials = WstList;
  WstList = ParseWstLines(ReadLines(TEST_FIXTURES_DIR "/gearmodel/materials.txt"));
  tScriptedUserIO io;
  tUserIOScope scope(io);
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
  EXPECT_EQ(list.Design(1)->Gear2.z, 53);
  EXPECT_EQ(list.Design(3), nullptr);

  // Without a selected line a double-click does nothing.
  box->clearSelection();
  list.MyListBoxDblClick();
  EXPECT_TRUE(io.shown.empty());
  WstList = oldMaterials;
}

}  // namespace
