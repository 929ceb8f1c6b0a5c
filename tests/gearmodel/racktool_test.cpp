// The largest tip radius a rack-type tool holds, protuberance included: the one rule the windows and
// the rating take. Checked against values worked by hand (in the comments) and against a search
// written here: the largest circle, centred on the centre line of the tool's tooth and touching
// its tip line, whose distance to the tool's outline (protuberance flank up to where it meets the
// main flank, then the main flank) is nowhere below its radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gearmodel/racktool.h"

namespace {

constexpr double kPiT = 3.14159265358979323846;
double R(double deg) { return deg * kPiT / 180.0; }

// Distance of point (px, py) from the segment (ax, ay)-(bx, by).
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The search: per module, heights from the tip line, widths from the tooth's centre line.
double LargestCircle(double alpha_n, double h_aP0Star, double pr, double alpha_pr) {
  const double W0 = kPiT / 4.0 - h_aP0Star * std::tan(alpha_n);
  double x0 = W0, top = 0.0;  // where the main flank begins
  if (pr > 0.0) {
    top = pr * std::cos(alpha_pr) / std::sin(alpha_n - alpha_pr);
    x0 = W0 + top * std::tan(alpha_n);
  }
  const double Wt = W0 + (pr > 0.0 ? pr / std::cos(alpha_n) : 0.0);
  auto fits = [&](double rho) {
    double d = SegmentDistance(0.0, rho, x0, top, x0 + 10.0 * std::tan(alpha_n), top + 10.0);
    if (pr > 0.0) d = std::min(d, SegmentDistance(0.0, rho, Wt, 0.0, x0, top));
    return d >= rho;
  };
  double lo = 0.0, hi = 2.0;
  for (int i = 0; i < 200; ++i) (fits(0.5 * (lo + hi)) ? lo : hi) = 0.5 * (lo + hi);
  return lo;
}

}  // namespace

// h_aP0* 1.25 at alpha_n 20 deg: the main flank leaves W0 = pi/4 - 1.25 tan 20 = 0.330435 of the
// tip line, the rounding on it W0 cos 20/(1 - sin 20) = 0.471911.
// Protuberance 0.35 mm at 10 deg on m_n 3 (pr* 0.116667): the tip line widens to W = W0 +
// pr*/cos 20 = 0.454589; the rounding touching the protuberance flank W cos 10/(1 - sin 10) =
// 0.541759 does so at the height 0.447 m_n, below the flank's top pr* cos 10/sin 10 = 0.661650.
// pr* 0.1 at 5 deg: the rounding on the protuberance flank (0.476742) would touch it above its top
// 0.384900, the one on the main flank (0.471911) below it: the largest passes through the point
// where the flanks meet, X_P = W0 + 0.3849 tan 20 = 0.470527, rho = (X_P^2 + 0.3849^2)/(2 0.3849) =
// 0.480052.
// pr* 0.02 at 0 deg (the system's own tools): the top 0.02/sin 20 = 0.058476 lies below where the
// plain rounding touches the main flank, 0.471911 (1 - sin 20) = 0.310: the rounding takes the
// protuberance away and the tool holds what the plain one holds.
// h_aP0* 2.2 comes to a point without a protuberance (W0 = -0.015336); with pr* 0.116667 at 10 deg
// its tip line keeps W = 0.108818 and holds W cos 10/(1 - sin 10) = 0.129684.
TEST(RackTool, LargestTipRadiusFactorWithAndWithoutProtuberance) {
  const struct {
    const char* name;
    double h_aP0Star, pr, alpha_pr_deg, worked;
  } cases[] = {
      {"plain", 1.25, 0.0, 0.0, 0.4719106158},
      {"protuberance flank", 1.25, 0.35 / 3.0, 10.0, 0.5417586031},
      {"through the flanks' meeting point", 1.25, 0.1, 5.0, 0.4800521727},
      {"rounding takes the protuberance away", 1.25, 0.02, 0.0, 0.4719106158},
      {"deep tool held by its protuberance", 2.2, 0.35 / 3.0, 10.0, 0.1296839105},
      {"deep tool, protuberance 1.4", 1.4, 0.35 / 3.0, 10.0, 0.4766941779},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double rho = LargestToolTipRadiusFactor(R(20), c.h_aP0Star, c.pr, R(c.alpha_pr_deg));
    EXPECT_NEAR(rho, c.worked, 1e-9);
    EXPECT_NEAR(rho, LargestCircle(R(20), c.h_aP0Star, c.pr, R(c.alpha_pr_deg)), 1e-9);
  }
  // Pointed: the flanks meet before the tip line (pi/(4 tan 20) = 2.157855), with or without a
  // protuberance that is too small to hold them apart.
  EXPECT_EQ(LargestToolTipRadiusFactor(R(20), 2.2), 0.0);
  EXPECT_EQ(LargestToolTipRadiusFactor(R(20), 2.2, 0.01, R(10)), 0.0);
  // A protuberance flank not steeper than the main flank is no protuberance, nor is one that does not
  // rise from the tip line (at -90 deg or below it runs along or back over it); one that leans
  // outwards above the tip line still is.
  EXPECT_EQ(LargestToolTipRadiusFactor(R(20), 1.25, 0.2, R(20)), LargestToolTipRadiusFactor(R(20), 1.25));
  for (const double deg : {-90.0, -179.0}) {
    EXPECT_FALSE(ToolHasProtuberance(R(20), 0.1, R(deg))) << deg;
    EXPECT_EQ(LargestToolTipRadiusFactor(R(20), 1.25, 0.1, R(deg)), LargestToolTipRadiusFactor(R(20), 1.25)) << deg;
  }
  EXPECT_TRUE(ToolHasProtuberance(R(20), 0.1, R(-89.0)));
  EXPECT_TRUE(std::isnan(LargestToolTipRadiusFactor(0.0, 1.25)));
}
