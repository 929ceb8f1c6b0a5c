// The planetary window's set in mesh: opened from the window's menu, the shipped stage with its
// three planets, each on a layer of its own, turning with the carrier, and the window fits the
// laptop screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSlider>
#include <cmath>
#include <filesystem>

#include "app/ui/drawingcanvas.h"
#include "gearmodel/ui/meshwindow.h"
#include "pgs/pgsstereader.h"
#include "pgsuitest.h"
#include "support/layoutcheck.h"

TEST(PgsMeshWindow, ShowsTheStageWithEveryPlanetAndTurnsWithTheCarrier) {
  tPgsUiEnv env;
  tPgsDesign d;
  ReadPgsSteFile(d, std::filesystem::path(TEST_DATA_DIR) / "Planetenstufe.ste");
  TPGS w(&d);
  w.show();
  QAction* item = w.findChild<QAction*>("MenuItem_Mesh");
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::processEvents();
  TMeshWindow* m = FindMeshWindow(&w);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->Picture().has_value()) << m->Label_Message->text().toStdString();
  const auto& drawing = m->Canvas_Mesh->Drawing();
  ASSERT_NE(drawing, nullptr);
  for (const char* layer : {"sun", "planet_1", "planet_2", "planet_3", "ring_gear"})
    EXPECT_NE(drawing->Layer(layer), nullptr) << layer;
  // Planet 1 on +y at a = 77 mm; a quarter turn of the sun turns the carrier by 1/i_ZS of it
  // (i_ZS = 1 + 99/21), the ring gear stays.
  const auto centreAngle = [&] {
    const tDrawPoint c = drawing->polylines[1].placement.offset;
    return std::atan2(c.y, c.x);
  };
  const double ring = drawing->polylines[4].placement.angle;
  EXPECT_NEAR(centreAngle(), 3.141592653589793 / 2, 1e-9);
  m->Slider_Angle->setValue(TMeshWindow::kStepsPerTurn / 4);
  EXPECT_NEAR(centreAngle(), 3.141592653589793 / 2 + (3.141592653589793 / 2) / (1 + 99.0 / 21), 1e-9);
  EXPECT_NEAR(drawing->polylines[4].placement.angle, ring, 1e-12);
  EXPECT_FALSE(m->ComboBox_Steps->isVisible());
  const auto faults = layoutcheck::CheckWindowLayout(m, "TMeshWindow");
  EXPECT_TRUE(faults.empty()) << layoutcheck::FaultLines(faults);
}
