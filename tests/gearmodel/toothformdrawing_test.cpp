// A tooth form as a drawing: the whole gear's contours turned z times, each one closed polyline on
// its layer, the nominal flank off unless asked for, the circles with their labels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gearmodel/toothformdrawing.h"

namespace {

// One pitch of a square-toothed gear of z teeth about the +y axis: from the middle of one tooth
// (radius 11) down into the space (radius 9) and up to the middle of the next tooth.
tToothForm Square(int z) {
  tToothForm f;
  f.z = z;
  const double p = 2 * std::numbers::pi / std::abs(z), m = std::numbers::pi / 2;
  auto at = [](double r, double a) { return tXY{r * std::cos(a), r * std::sin(a)}; };
  f.finishedPitch = {at(11, m - p / 2), at(11, m - p / 4), at(9, m - p / 4), at(9, m + p / 4), at(11, m + p / 4),
                     at(11, m + p / 2)};
  f.nominalPitch = f.finishedPitch;
  f.precutPitch = {at(11, m - p / 2), at(11, m - p / 4), at(8.9, m - p / 4), at(8.9, m + p / 4), at(11, m + p / 4),
                   at(11, m + p / 2)};
  f.circles = {{"d_a", 22, ""}, {"d_Ff", 18.2, "d_Ff = 18.2000 (as cut)"}, {"d_w", 0, ""}};
  return f;
}

TEST(ToothFormDrawing, WholeGearContoursAndCircles) {
  for (int z : {12, -12}) {
    SCOPED_TRACE(z);
    const tToothForm f = Square(z);
    const tDrawing d = ToothFormDrawing(f);
    EXPECT_NO_THROW(d.Check());
    ASSERT_EQ(d.polylines.size(), 3u);
    for (const tDrawPolyline& p : d.polylines) {
      EXPECT_TRUE(p.closed) << p.layer;
      // Each pitch gives its points but the last (the next pitch's first): 12 x 5.
      EXPECT_EQ(p.points.size(), 60u) << p.layer;
    }
    // Drawn under the finished contour: the pre-cut and the nominal first.
    EXPECT_EQ(d.polylines[0].layer, ToothFormLayers::Precut);
    EXPECT_EQ(d.polylines[2].layer, ToothFormLayers::Finished);
    // The pitch turned by 2 pi / 12: its first point, on the tooth at pi/2 - pi/12, comes to
    // pi/2 + pi/12 - the first point of the second pitch.
    const tDrawPoint second = d.polylines[2].points[5];
    EXPECT_NEAR(std::atan2(second.y, second.x), std::numbers::pi / 2 + std::numbers::pi / 12, 1e-12);
    EXPECT_NEAR(std::hypot(second.x, second.y), 11, 1e-12);
    EXPECT_FALSE(d.LayerVisible(ToothFormLayers::Nominal));
    EXPECT_TRUE(ToothFormDrawing(f, true).LayerVisible(ToothFormLayers::Nominal));
    // The circle of no diameter is left out; a circle without a label gets its diameter.
    ASSERT_EQ(d.circles.size(), 2u);
    EXPECT_EQ(d.circles[0].label, "d_a = 22.0000");
    EXPECT_EQ(d.circles[0].radius, 11);
    EXPECT_EQ(d.circles[1].label, "d_Ff = 18.2000 (as cut)");
    EXPECT_EQ(d.circles[1].name, "d_Ff");
  }
}

// The tooth space's box is the pitch's: from the root (8.9 at the space's middle, on the y axis)
// to the tips at the pitch's ends.
TEST(ToothFormDrawing, ToothSpaceBoxIsThePitch) {
  const tToothForm f = Square(12);
  const tDrawBox b = ToothSpaceBox(f);
  const double p = 2 * std::numbers::pi / 12;
  EXPECT_NEAR(b.x1, 11 * std::cos(std::numbers::pi / 2 - p / 2), 1e-12);
  EXPECT_NEAR(b.x0, -b.x1, 1e-12);
  EXPECT_NEAR(b.y0, 8.9 * std::cos(p / 4), 1e-12);
  EXPECT_NEAR(b.y1, 11 * std::cos(p / 4), 1e-12);
}

}  // namespace
