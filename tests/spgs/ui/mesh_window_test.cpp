// The stepped window's set in mesh: both steps, one over the other or side by side, with the gear
// check's warnings of the reference set (its tips reach into the mates' roots) marked in red.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>

#include "app/ui/drawingcanvas.h"
#include "gearmodel/ui/meshwindow.h"
#include "spgs/ui/spgsunit.h"
#include "support/layoutcheck.h"
#include "support/spgsreference.h"

TEST(SpgsMeshWindow, ShowsBothStepsOneOverTheOtherOrSideBySideWithTheWarningsMarked) {
  tSpgsDesign d = ReferenceSpgsDesign();
  TSpgs w(&d);
  w.show();
  QAction* item = w.findChild<QAction*>("MenuItem_Mesh");
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::processEvents();
  TMeshWindow* m = FindMeshWindow(&w);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->Picture().has_value()) << m->Label_Message->text().toStdString();
  EXPECT_TRUE(m->ComboBox_Steps->isVisible());
  // Bodies: sun, the three sun-side steps, the three ring-side steps, the ring gear.
  const auto offsetX = [&](int body) { return m->Canvas_Mesh->Drawing()->polylines[body].placement.offset.x; };
  EXPECT_EQ(m->Canvas_Mesh->Drawing()->polylines[1].layer, "planet_1_sun-side");
  EXPECT_EQ(m->Canvas_Mesh->Drawing()->polylines[4].layer, "planet_1_ring-side");
  // One over the other: each planet's two steps on one centre, the ring gear about the sun's axis.
  EXPECT_DOUBLE_EQ(offsetX(1), offsetX(4));
  EXPECT_DOUBLE_EQ(offsetX(7), offsetX(0));
  // Side by side: the ring gear's step moved beside the sun's, the sun's step where it was.
  const double sun = offsetX(0), planet = offsetX(1);
  m->ComboBox_Steps->setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(offsetX(0), sun);
  EXPECT_DOUBLE_EQ(offsetX(1), planet);
  EXPECT_GT(offsetX(7) - offsetX(0), 2 * 80.0);
  EXPECT_DOUBLE_EQ(offsetX(4) - offsetX(1), offsetX(7) - offsetX(0));
  // The set's tips reach into the mates' roots (h_aP* 1.4 over h_fP* 1.0): marked in red, in words.
  int warnings = 0;
  for (const auto& t : m->Canvas_Mesh->Drawing()->texts)
    if (t.layer == "warnings") {
      ++warnings;
      EXPECT_EQ(t.colour, DrawColours::Red);
      EXPECT_FALSE(t.text.empty());
    }
  EXPECT_GE(warnings, 4);
  const auto faults = layoutcheck::CheckWindowLayout(m, "TMeshWindow");
  EXPECT_TRUE(faults.empty()) << layoutcheck::FaultLines(faults);
}
