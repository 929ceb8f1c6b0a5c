// The gear relations every kind, dialog and series shares: diameters and basic rack, the largest
// root radius of the rack, the tip circle, the clamped arccos, and the entry helpers. (The static
// torque, 1.6 times the torque, is checked where it matters: in the planetary and stepped input
// files, pgs/pgsste_test and spgs/ste_test.) Expectations are worked out by hand or with python3 (noted beside each).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "app/editstate.h"
#include "gearmodel/gearentry.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"

namespace {

constexpr double kPiT = std::numbers::pi;

// A gear with only the fields the relations read; nothing is computed.
tZahnrad Gear(int z, double m_n, double alpha_nDeg, double betaDeg, double x, double k) {
  tZahnrad g;
  g.z = z;
  g.m_n = m_n;
  g.alpha_n = alpha_nDeg * kPiT / 180;
  g.beta = betaDeg * kPiT / 180;
  g.x = x;
  g.k = k;
  g.m_t = m_n / std::cos(g.beta);
  g.alpha_t = std::atan(std::tan(g.alpha_n) / std::cos(g.beta));
  g.d = z * g.m_t;
  g.d_b = g.d * std::cos(g.alpha_t);
  g.s_t = g.m_t * (kPiT / 2 + 2 * x * std::tan(g.alpha_n));
  return g;
}

// d_a = d + 2 m (h_aP* + x + k), d_f = d + 2 m (x - h_fP*), and the way back.
TEST(BasicRack, DiametersFromTheRackAndBack) {
  struct {
    int z;
    double m, beta, x, k, haP, hfP, d, da, df;
  } cases[] = {
      // d = 20 * 2 / cos 15 deg = 41.411047216; d_a = d + 4 * 1.25, d_f = d - 4 * 0.95
      {20, 2, 15, 0.3, -0.05, 1.0, 1.25, 41.41104721640332, 46.41104721640332, 37.61104721640332},
      // internal gear: d = -60 * 3 = -180; d_a = -180 + 6 * 0.8 = -175.2; d_f = -180 - 6 * 1.45 = -188.7
      {-60, 3, 0, -0.2, 0, 1.0, 1.25, -180.0, -175.2, -188.7},
  };
  for (const auto& c : cases) {
    tZahnrad g = Gear(c.z, c.m, 20, c.beta, c.x, c.k);
    g.h_aPStar = c.haP;
    g.h_fPStar = c.hfP;
    EXPECT_NEAR(g.d, c.d, 1e-12) << c.z;
    EXPECT_NEAR(TipDiameterFromRack(g), c.da, 1e-12) << c.z;
    EXPECT_NEAR(RootDiameterFromRack(g), c.df, 1e-12) << c.z;
    EXPECT_NEAR(TipDiameterFromRack(c.d, c.m, c.haP, c.x, c.k), c.da, 1e-12) << c.z;
    EXPECT_NEAR(RootDiameterFromRack(c.d, c.m, c.hfP, c.x), c.df, 1e-12) << c.z;
    SetDiametersFromRack(g);
    EXPECT_NEAR(g.d_a, c.da, 1e-12) << c.z;
    EXPECT_NEAR(g.d_f, c.df, 1e-12) << c.z;
    g.h_aPStar = g.h_fPStar = 0;
    SetRackFromDiameters(g);
    EXPECT_NEAR(g.h_aPStar, c.haP, 1e-12) << c.z;
    EXPECT_NEAR(g.h_fPStar, c.hfP, 1e-12) << c.z;
  }
}

TEST(BasicRack, FactorsFromTypedDiameters) {
  // z 31, m 2.5, spur: d = 77.5. d_a 85: h_aP* = (85 - 77.5) / 5 - x - k = 1.5 - 0.25 - 0.1 = 1.15;
  // d_f 73: h_fP* = x - (73 - 77.5) / 5 = 0.25 + 0.9 = 1.15.
  tZahnrad g = Gear(31, 2.5, 20, 0, 0.25, 0.1);
  g.d_a = 85.0;
  g.d_f = 73.0;
  EXPECT_NEAR(RackAddendumFromTip(g), 1.15, 1e-12);
  EXPECT_NEAR(RackDedendumFromRoot(g), 1.15, 1e-12);
}

// The largest fillet in the basic rack's tooth space at the root. Drawn by hand: the datum line
// at height h_fP* m above the root line, the space pi m / 2 wide there; each flank leans in by
// tan alpha_n per unit of depth, so at the root line the space's half-width is
// W = pi m / 4 - h_fP* m tan alpha_n. A circle touching the root line has its centre at (0, r) on
// the space's axis; the right flank is the line through (W, 0) and (pi m / 4, h_fP* m). The
// largest circle also touches both flanks: the distance of (0, r) from that line equals r, i.e.
// r sin alpha_n + W cos alpha_n = r, r = W cos alpha_n / (1 - sin alpha_n). Checked with python3
// by bisection on the distance of (0, r) from the line through the two drawn points:
//   m 2, 20 deg, h_fP* 1.25: W = 0.660871, r = 0.943821 mm, r / m = 0.471910615829
//   m 1, 20 deg, 1.4: 0.393940111142;  m 3, 25 deg, 1.0: 0.500871763874;  m 5, 15 deg, 1.167: 0.616036531017
TEST(BasicRack, LargestRootRadiusFitsTheToothSpace) {
  const struct {
    double m, alphaDeg, hfP, rho;
  } cases[] = {{2, 20, 1.25, 0.471910615829},
               {1, 20, 1.4, 0.393940111142},
               {3, 25, 1.0, 0.500871763874},
               {5, 15, 1.167, 0.616036531017}};
  for (const auto& c : cases) {
    const double a = c.alphaDeg * kPiT / 180;
    const double rho = MaxRackRootRadiusFactor(c.m, a, c.hfP);
    EXPECT_NEAR(rho, c.rho, 1e-10) << c.m << " " << c.alphaDeg << " " << c.hfP;
    // The circle touches the flank: its centre is rho m from the flank line (distance formula).
    const double W = kPiT * c.m / 4 - c.hfP * c.m * std::tan(a);
    const double r = rho * c.m;
    EXPECT_NEAR(r * std::sin(a) + W * std::cos(a), r, 1e-10);
  }
  // The same rack at another module has the same factor.
  EXPECT_NEAR(MaxRackRootRadiusFactor(7, 20 * kPiT / 180, 1.25), 0.471910615829, 1e-10);
}

TEST(TipCircle, InternalTipStaysOutsideItsBaseCircle) {
  // Both negative: a tip of magnitude smaller than the base circle's is moved out onto it.
  EXPECT_EQ(InternalTipDiameter(-90.0, -95.0), -95.0);
  EXPECT_EQ(InternalTipDiameter(-100.0, -95.0), -100.0);
  EXPECT_EQ(InternalTipDiameter(-95.0, -95.0), -95.0);
}

TEST(TipCircle, ToothThicknessAtTheTip) {
  // Spur, z 20, m 2, 20 deg, x 0: d 40, d_b 40 cos 20 = 37.587705, s_t = pi. Tip 44:
  // alpha_a = acos(37.587705 / 44) = 0.546659077, s_a = 44 (inv 20 + pi / 40 - inv alpha_a) = 1.389759969.
  tZahnrad spur = Gear(20, 2, 20, 0, 0, 0);
  spur.d_a = 44;
  CalcTipThickness(spur);
  EXPECT_NEAR(spur.alpha_a, 0.5466590767387979, 1e-12);
  EXPECT_NEAR(spur.s_a, 1.3897599691424858, 1e-10);
  EXPECT_NEAR(NormalTipThickness(spur, 44), 1.3897599691424858, 1e-10);
  // Helical, z 25, m 3, 20 deg, beta 12 deg, x 0.4: d = 76.675545, d_a = d + 6 * 1.4 = 85.075545;
  // alpha_a = 0.564825214, s_a = 1.827992247; the helix angle on the tip circle (ISO 21771)
  // tan beta_a = tan 12 deg * 85.075545 / 76.675545 = 0.235843, s_an = cos beta_a * s_a = 1.779181202.
  tZahnrad hel = Gear(25, 3, 20, 12, 0.4, 0);
  EXPECT_NEAR(NormalTipThickness(hel, 85.07554461487717), 1.7791812018768436, 1e-9);
  // No thickness inside the base circle, nor on a circle of diameter 0.
  EXPECT_TRUE(std::isnan(NormalTipThickness(spur, 37)));
  EXPECT_TRUE(std::isnan(NormalTipThickness(spur, 0)));
  spur.d_a = 37;
  CalcTipThickness(spur);
  EXPECT_FALSE(std::isfinite(spur.s_a));
}

// The tooth thickness on any circle: D (inv alpha_t + s_t / d - inv alpha_D), scaled.
// Spur, z 20, m 2, 20 deg, x 0.3: s_t = 2 (pi/2 + 0.6 tan 20) = 2 (1.570796327 + 0.218382141)
// = 3.578356935, d 40, d_b = 40 cos 20 = 37.587704831.
// - On the reference circle (D = d, alpha_D = alpha_t) it is s_t itself.
// - On the base circle (alpha_D = 0): d_b (inv 20 + s_t / d) = 37.587704831 (0.014904384 +
//   0.089458923) = 3.922777188.
// - Helical (beta 15 deg), the normal thickness on the reference circle: s_n = m_n (pi/2 + 2 x
//   tan alpha_n), the spur gear's 3.578356935 again (same normal module).
TEST(TipCircle, ToothThicknessOnAnyCircle) {
  tZahnrad spur = Gear(20, 2, 20, 0, 0.3, 0);
  EXPECT_NEAR(ToothThicknessAt(spur, spur.d, spur.alpha_t), 3.578356935, 1e-9);
  EXPECT_NEAR(ToothThicknessAt(spur, spur.d_b, 0), 3.922777188, 1e-9);
  tZahnrad hel = Gear(20, 2, 20, 15, 0.3, 0);
  EXPECT_NEAR(ToothThicknessAt(hel, hel.d, hel.alpha_t, std::cos(hel.beta)), 3.578356935, 1e-9);
  // The tip thickness is the same relation on the tip circle.
  hel.d_a = 46;
  CalcTipThickness(hel);
  EXPECT_EQ(hel.s_a, ToothThicknessAt(hel, 46, hel.alpha_a));
  // On the tip circle 46 of d = 41.411047: beta_a = 16.575211 deg, cos beta_a = 0.958446089.
  EXPECT_NEAR(NormalTipThickness(hel, 46), 0.9584460894802216 * hel.s_a, 1e-12);
}

// K* = 2000 T1 / (d1^2 b) (u + 1) / u, u = z2 / z1 negative for an internal mesh.
// - External: T1 250 N m, d1 60 mm, b 30 mm, u 2: 500000 / 108000 * 3/2 = 6.944444444.
// - Internal, a pinion of 20 teeth in a ring gear of -60: T1 100, d1 40, b 20, u -3:
//   200000 / 32000 * (-2)/(-3) = 6.25 * 2/3 = 4.166666667.
// The pinion diameter and the face width a K* gives carry that K* again.
TEST(LoadIntensity, KStarAndTheSizesItGives) {
  EXPECT_NEAR(LoadIntensity(250, 60, 30, 2), 6.944444444444, 1e-11);
  EXPECT_NEAR(LoadIntensity(100, 40, 20, -3), 4.166666666667, 1e-11);
  // Sized by K* 6.944444 at b/d 0.5 the pinion is 60 mm again; the face width on d 40 that
  // carries K* 4.166667 is 20 mm.
  EXPECT_NEAR(PinionDiameterFromKStar(250, 500000.0 / 108000 * 1.5, 0.5, 2), 60, 1e-11);
  EXPECT_NEAR(FaceWidthFromKStar(100, 40, 25.0 / 6, -3), 20, 1e-11);
  struct {
    double T1, KStar, bd1, u;
  } cases[] = {{444.5, 11.4, 0.77, 52.0 / 17}, {1, 0.5, 1.2, 1}, {80000, 25, 0.3, 7.5}, {250, 7.2, 0.8, -99.0 / 39}};
  for (const auto& c : cases) {
    const double d1 = PinionDiameterFromKStar(c.T1, c.KStar, c.bd1, c.u);
    EXPECT_NEAR(LoadIntensity(c.T1, d1, c.bd1 * d1, c.u), c.KStar, 1e-12 * c.KStar) << c.T1;
    const double b = FaceWidthFromKStar(c.T1, d1, c.KStar, c.u);
    EXPECT_NEAR(b, c.bd1 * d1, 1e-12 * b) << c.T1;
  }
}

// The width two gears share: 40 and 38 centred share 38; with gear 2's centre 5 mm on, from -14
// to 20, that is 34; two widths of 10 that lie 12 mm apart share none (-2).
TEST(LoadIntensity, CommonFaceWidth) {
  EXPECT_EQ(CommonFaceWidth(40, 38, 0), 38);
  EXPECT_EQ(CommonFaceWidth(38, 40, 0), 38);
  EXPECT_EQ(CommonFaceWidth(40, 38, 5), 34);
  EXPECT_EQ(CommonFaceWidth(10, 10, 12), -2);
}

TEST(AcosClamped, RoundingPastOneCountsAsOne) {
  EXPECT_EQ(AcosClamped(1 + 5e-13), 0.0);
  EXPECT_DOUBLE_EQ(AcosClamped(-1 - 5e-13), kPiT);
  EXPECT_DOUBLE_EQ(AcosClamped(0.5), kPiT / 3);
  EXPECT_TRUE(std::isnan(AcosClamped(1 + 1e-9)));
  EXPECT_TRUE(std::isnan(AcosClamped(-1.1)));
}

TEST(GearEntry, ModuleMustBePositiveAndFinite) {
  for (double m : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    EXPECT_THROW(RequirePositiveModule<std::invalid_argument>(m), std::invalid_argument) << m;
  EXPECT_NO_THROW(RequirePositiveModule<std::invalid_argument>(0.5));
  try {
    RequirePositiveModule<std::runtime_error>(-2);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "The normal module must be greater than 0 (it would be -2.000000 mm): nothing was changed.");
  }
}

TEST(GearEntry, TypedValueOnlyWhenChangedAndFinite) {
  tEditState edits;
  edits.Show("Edit_x", "0.2500");
  // Left alone: the design's full value, not the rounded text.
  EXPECT_EQ(TypedValueOr<std::runtime_error>(edits, "Edit_x", 0.2512345), 0.2512345);
  edits.Type("Edit_x", "0.3");
  EXPECT_EQ(TypedValueOr<std::runtime_error>(edits, "Edit_x", 0.2512345), 0.3);
  EXPECT_TRUE(edits.Changed("Edit_x"));  // reading does not take the edit
  // A number beyond the range of a double, too large or too small, is refused with the edit's
  // field and the typed text: never taken as 0, never as a value that is not finite.
  for (const char* typed : {"1e999", "-1e999", "1e-400"}) {
    edits.Type("Edit_x", typed);
    EXPECT_THROW(TypedValueOr<std::runtime_error>(edits, "Edit_x", 0.25), std::runtime_error) << typed;
    try {
      TypedValueOr<std::runtime_error>(edits, "Edit_x", 0.25);
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("x = ") + typed + ": This number lies outside the range of numbers. Nothing was changed.");
    }
  }
  // A text that is no number, an empty one included, is refused the same way: never taken as 0.
  for (const char* typed : {"abc", "0.45-", ""}) {
    edits.Type("Edit_x", typed);
    try {
      TypedValueOr<std::runtime_error>(edits, "Edit_x", 0.25);
      ADD_FAILURE() << '"' << typed << "\" was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("x = ") + typed + ": this is no number. Nothing was changed.");
    }
  }
}

}  // namespace
