// A value that is not finite never shows in an edit as a believable number: the operation stops
// with a message naming it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>

#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/morewithxform.h"

namespace {

TEST(NonFiniteInEdits, ProfileShiftDialogShowsNoZeroForNaN) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMoreWithXForm d;
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 150, 0.8, 1000, 1500);
  s.Gear1.x = std::nan("");
  EXPECT_FALSE(Guarded([&] { d.Prepare(s.Gear1, s.Gear2); }));
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("NaN"), std::string::npos) << io.Errors()[0];
  EXPECT_TRUE(d.Edit_x1->text().isEmpty()) << d.Edit_x1->text().toStdString();
}

}  // namespace
