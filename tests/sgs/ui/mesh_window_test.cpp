// The gear pair's window in mesh: opened from the design window's menu, it shows the pair as the
// design stands, turns with its slider and play button, follows an accepted entry and keeps its
// picture after a refused one, and fits the laptop screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/ui/drawingcanvas.h"
#include "gearmodel/ui/meshwindow.h"
#include "sgs/sgsdesign.h"
#include "support/layoutcheck.h"
#include "support/sgsexample.h"
#include "support/typing.h"

namespace {

TMeshWindow* OpenMesh(QWidget& w) {
  QAction* item = w.findChild<QAction*>("MenuItem_Mesh");
  if (!item) return nullptr;
  item->trigger();
  QApplication::processEvents();
  return FindMeshWindow(&w);
}

// Where the picture puts gear 2 and how its outline runs (its first points in the gear's frame).
struct tShown {
  double centreX = 0;
  std::vector<double> outline;
  bool operator==(const tShown&) const = default;
};
tShown Shown(const TMeshWindow& m) {
  tShown s;
  const auto& d = m.Canvas_Mesh->Drawing();
  if (!d || d->polylines.size() < 2) return s;
  s.centreX = d->polylines[1].placement.offset.x;
  for (size_t i = 0; i < 50 && i < d->polylines[1].points.size(); ++i) s.outline.push_back(d->polylines[1].points[i].x);
  return s;
}

}  // namespace

using SgsMeshWindow = tSgsExampleWindow;

TEST_F(SgsMeshWindow, OpensFromTheDesignWindowTurnsAndFitsTheScreen) {
  TMeshWindow* m = OpenMesh(w);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->isVisible());
  ASSERT_TRUE(m->Picture().has_value()) << m->Label_Message->text().toStdString();
  EXPECT_NEAR(m->Picture()->Set().bodies[1].centre.x, 108.0, 1e-9);
  ASSERT_NE(m->Canvas_Mesh->Drawing(), nullptr);
  // The slider turns gear 1 by its angle and gear 2 back by z1/z2 of it.
  const double rho1 = m->Canvas_Mesh->Drawing()->polylines[0].placement.angle;
  const double rho2 = m->Canvas_Mesh->Drawing()->polylines[1].placement.angle;
  m->Slider_Angle->setValue(36);  // 18 degrees
  EXPECT_NEAR(m->Angle(), 18 * 3.141592653589793 / 180, 1e-12);
  EXPECT_NEAR(m->Canvas_Mesh->Drawing()->polylines[0].placement.angle - rho1, m->Angle(), 1e-12);
  EXPECT_NEAR(m->Canvas_Mesh->Drawing()->polylines[1].placement.angle - rho2, -m->Angle() * 17 / 52, 1e-12);
  EXPECT_NE(m->Label_Angle->text().toStdString().find("18.00"), std::string::npos);
  // Play turns it on by itself, a step a frame; stop holds it.
  QTest::mouseClick(m->Button_Play, Qt::LeftButton);
  EXPECT_TRUE(m->Timer_Play->isActive());
  QTest::qWait(120);
  QTest::mouseClick(m->Button_Play, Qt::LeftButton);
  EXPECT_FALSE(m->Timer_Play->isActive());
  EXPECT_GT(m->Slider_Angle->value(), 36);
  // No step choice for a pair.
  EXPECT_FALSE(m->ComboBox_Steps->isVisible());
  const auto faults = layoutcheck::CheckWindowLayout(m, "TMeshWindow");
  EXPECT_TRUE(faults.empty()) << layoutcheck::FaultLines(faults);
}

TEST_F(SgsMeshWindow, FollowsAnAcceptedEntryAndKeepsItsPictureAfterARefusedOne) {
  TMeshWindow* m = OpenMesh(w);
  ASSERT_NE(m, nullptr);
  const tShown before = Shown(*m);
  ASSERT_FALSE(before.outline.empty());
  auto* alpha = w.findChild<QLineEdit*>("Edit_alpha_n");
  ASSERT_NE(alpha, nullptr);
  // An accepted pressure angle of 22 degrees: other base circles, other flanks.
  TypeOver(alpha, "22");
  QApplication::processEvents();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  const tShown accepted = Shown(*m);
  EXPECT_NE(accepted.outline, before.outline);
  ASSERT_TRUE(m->Picture().has_value());
  EXPECT_NEAR(m->Picture()->Set().meshes[0].a, 108.0, 1e-9);
  // A pressure angle of 0 is refused: the picture stays the one of 22 degrees.
  TypeOver(alpha, "0");
  QApplication::processEvents();
  EXPECT_FALSE(io.Errors().empty());
  EXPECT_EQ(Shown(*m), accepted);
  ASSERT_TRUE(m->Picture().has_value());
}
