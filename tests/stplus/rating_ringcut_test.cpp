// The root form circle of a ring gear as its pinion-type cutter cuts it (tip rounding,
// protuberance, machining allowance), and the refusals of a cutter the ring cannot be cut with (the
// cutter tooth's largest tip radius: gearmodel/cuttertool_test.cpp). The expected values come from hand derivations (in the
// comments) and from a generation simulation written here: the cutter as a dense cloud of points
// rolled through the cutting mesh, independent of the rating's closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/numtext.h"
#include "stio_support.h"
#include "stplus/iso6336_geometry.h"
#include "stplus/rating.h"
#include "stplus/ringcut.h"
#include "stplus/standin.h"
#include "support/cuttertip.h"
#include "support/standinrun.h"

using namespace stio_test;

namespace {

// Angle whose involute function is v (Newton from the series start).
double AngleOfInvolute(double v) {
  double a = std::cbrt(3.0 * v);
  for (int i = 0; i < 60; ++i) a -= (Inv(a) - v) / (std::tan(a) * std::tan(a));
  return a;
}

struct tRingCase {
  const char* name;
  int z, z0;  // ring (magnitude) and cutter teeth
  double m_n, beta_deg, x, A_sne, q, x0;
  double h_aP0Star, rho_aP0Star, pr, h_pr;
  double d_a;  // ring tip diameter (magnitude)
};

tGearInput Ring(const tRingCase& c) {
  tGearInput g;
  g.z = -c.z;
  g.x = c.x;
  g.b = 30.0;
  g.d_a = -c.d_a;
  g.A_sne = c.A_sne;
  g.q = c.q;
  g.tool.h_aP0Star = c.h_aP0Star;
  g.tool.rho_aP0Star = c.rho_aP0Star;
  g.tool.h_fP0Star = 1.25;
  g.tool.protuberance = c.pr;
  g.tool.protuberanceHeight = c.h_pr;
  g.tool.z0 = c.z0;
  g.tool.x0 = c.x0;
  return g;
}

// ---- The simulation ----
// Transverse section. The cutter (centre at (0, a0), ring centre at the origin) turns by phi, the
// ring by phi r_w0/r_w2 the same way. A cutter point at radius R0 and angle p0 from the centre line
// of its tooth lies on the ring's circle of radius R where cos(p0 + phi) = (R^2 - a0^2 - R0^2)/(2 a0
// R0); its angle in the ring is atan2(R0 sin(p0 + phi), a0 + R0 cos(p0 + phi)) - phi r_w0/r_w2. The
// cut space reaches the largest of these angles; the finished involute leaves half the space angle
// e_f/(2 r2) + inv alpha_t - inv acos(r_b2/R) (e_f = m_n (pi/2 - 2 x_E tan alpha_n)/cos beta), and
// the cut reaches into the finished tooth by r_b2 times the difference, normal to the involute.
struct tSimulation {
  double a0 = 0, k = 0, r_b2 = 0, r_a2 = 0, r_f2 = 0, etaF = 0;
  double formPoint = 0;  // diameter the cutter's form point generates along its line of action
  std::vector<std::array<double, 2>> points;  // (R0, p0) of the cutter's right half near its tip

  explicit tSimulation(const tRingCase& c) {
    const double an = 20.0 * kPi / 180.0, cb = std::cos(c.beta_deg * kPi / 180.0), m = c.m_n, tanA = std::tan(an);
    const double at = std::atan(tanA / cb), m_t = m / cb;
    const double x_E = c.x + c.A_sne / (2.0 * m * tanA), x_E0 = x_E + c.q / (m * std::sin(an));
    const double aw0 = AngleOfInvolute(Inv(at) + 2.0 * tanA * (c.x0 + x_E0) / (c.z0 - c.z));
    a0 = (c.z - c.z0) * m_t * std::cos(at) / (2.0 * std::cos(aw0));
    k = static_cast<double>(c.z0) / c.z;  // r_w0/r_w2
    const double r2 = c.z * m_t / 2.0;
    r_b2 = r2 * std::cos(at);
    r_a2 = c.d_a / 2.0;
    etaF = m * (kPi / 2.0 - 2.0 * x_E * tanA) / cb / (2.0 * r2) + Inv(at);
    // The cutter: main flank at psi(R) = s0/(2 r0) + inv alpha_t - inv acos(r_b0/R).
    const double r0 = c.z0 * m_t / 2.0, r_b0 = r0 * std::cos(at), r_a0 = r0 + m * (c.x0 + c.h_aP0Star);
    r_f2 = a0 + r_a0;
    const double psiB = m * (kPi / 2.0 + 2.0 * c.x0 * tanA) / cb / (2.0 * r0) + Inv(at);
    double r_bf = r_b0, psiF = psiB, R_int = r_b0;  // the flank the rounding runs into
    if (c.pr > 0.0) {
      // Protuberance flank: through the main flank at r_a0 - h_pr, standing pr off it on the tip
      // circle (its base radius found from the distance in space, support/cuttertip.h).
      r_bf = cuttertip::ProtuberanceBaseRadius({c.z0, c.x0, m, 20.0, c.beta_deg, c.h_aP0Star, c.pr, c.h_pr});
      R_int = r_a0 - c.h_pr;
      psiF = psiB - Inv(std::acos(r_b0 / R_int)) + Inv(std::acos(r_bf / R_int));
    }
    auto flank = [](double r_b, double psi, double R) { return psi - Inv(std::acos(r_b / R)); };
    // The rounding's centre at r_c = r_a0 - rho lies on the involute parallel to the flank at the
    // distance rho, r_bf (psiF - phi_c - inv acos(r_bf/r_c)) = rho; it touches the flank where the
    // base tangent from its centre meets it.
    const double rho = c.rho_aP0Star * m, r_c = r_a0 - rho;
    const double phi_c = psiF - Inv(std::acos(r_bf / r_c)) - rho / r_bf;
    const double R_F = std::hypot(r_bf, std::sqrt(r_c * r_c - r_bf * r_bf) + rho);
    EXPECT_GE(phi_c, 0.0) << "the rounding's centre lies on the flank's side of the tooth's centre line";
    const int n = 3000;
    for (int i = 0; i <= n / 4; ++i) points.push_back({r_a0, phi_c * i / (n / 4)});
    for (int i = 0; i < 2 * n; ++i) {
      const double t = 2.0 * kPi * i / (2 * n);
      const double X = r_c * std::sin(phi_c) + rho * std::sin(t), Y = r_c * std::cos(phi_c) + rho * std::cos(t);
      points.push_back({std::hypot(X, Y), std::atan2(X, Y)});
    }
    for (int i = 0; i <= n; ++i) {
      const double R = R_F + (R_int - R_F) * i / n;
      if (R >= R_int && c.pr > 0.0) points.push_back({R, flank(r_bf, psiF, R)});
    }
    const double R_low = std::max(r_b0 * 1.0000001, r_a0 - 3.0 * m), R_high = c.pr > 0.0 ? R_int : R_F;
    for (int i = 0; i <= n; ++i) {
      const double R = R_low + (R_high - R_low) * i / n;
      points.push_back({R, flank(r_b0, psiB, R)});
    }
    // The form point: on the line of action of the flank's involute pair (base radii r_bf and
    // r_bf z/z0), the ring's radius of curvature is the cutter's plus a0 sin alpha_w of that pair.
    const double r_bf2 = r_bf / k, alphaW = std::acos((r_bf2 - r_bf) / a0);
    const double rhoRing = std::sqrt(R_F * R_F - r_bf * r_bf) + a0 * std::sin(alphaW);
    formPoint = 2.0 * std::hypot(r_bf2, rhoRing);
  }

  double Depth(double R) const {
    double theta = -1e9;
    for (const auto& [R0, p0] : points) {
      const double cosA = (R * R - a0 * a0 - R0 * R0) / (2.0 * a0 * R0);
      if (std::fabs(cosA) > 1.0) continue;
      for (double A : {std::acos(cosA), -std::acos(cosA)})
        theta = std::max(theta, std::atan2(R0 * std::sin(A), a0 + R0 * std::cos(A)) - (A - p0) * k);
    }
    return r_b2 * (theta - (etaF - Inv(std::acos(r_b2 / R))));
  }

  // Going outward from the ring's tip to its root: the first diameter at which the cut reaches 1e-6 mm into the
  // finished tooth; the form point's diameter where it nowhere does.
  double FormDiameter() const {
    const int n = 300;
    double prev = r_a2;
    for (int i = 0; i <= n; ++i) {
      const double R = r_a2 + (r_f2 - r_a2) * i / n;
      if (Depth(R) > 1e-6) {
        double lo = prev, hi = R;
        for (int j = 0; j < 40; ++j) {
          const double mid = 0.5 * (lo + hi);
          (Depth(mid) > 1e-6 ? hi : lo) = mid;
        }
        return 2.0 * hi;
      }
      prev = R;
    }
    return formPoint;
  }
};

std::vector<std::string> Stage() { return ReadLines(std::filesystem::path(TEST_DATA_DIR) / "Planetenstufe.ste"); }

// The shipped planetary stage made spur, centre distance 75.841613 so that the profile shifts stay
// 0.100375 / 0.25 / -0.600375, tip diameters 58.0 / 103.75 / -245.5.
std::vector<std::string> SpurStage() {
  return ReplaceValues(Stage(), {{"SCHRAEGUNGSWINKEL", "0"}, {"ACHSABSTAND", "75.841613"}, {"KOPFKREISDM", "58.0 103.75 -245.5"}});
}

double RingFormDiameterRated(const std::vector<std::string>& input) {
  const tStandInRun o = RunStandInOn(input);
  EXPECT_EQ(o.exit, kExitOk) << o.err;
  if (!o.summaryWritten) return 0.0;
  return ReadSummaryPart(SplitParts(o.summary).second).V4("FUSSFORMKREISDURCHM");
}

}  // namespace

// Ring z -99, m_n 2.5, x -0.600375, A_sne -0.095 mm (cd25 at d 247.5), cutter z0 40, x0 0,
// h_aP0* 1.25, rho_aP0* 0.25.
//
// Plain cutter, no stock: x_E = x_E0 = -0.600375 - 0.095/(5 tan 20) = -0.652577; inv alpha_w0 =
// inv 20 + 2 tan 20 x_E0/(40 - 99) gives alpha_w0 = 22.970312 deg, a0 = 59 2.5 cos 20/(2 cos alpha_w0)
// = 75.270761. The cutter: r_b0 = 50 cos 20 = 46.984631, r_a0 = 53.125; the rounding's centre at
// r_c = 52.5 lies sqrt(52.5^2 - 46.984631^2) = 23.423 along its base tangent, so it touches the
// flank at L_F = 24.048 (r_F = 52.781824, about 27.1 deg, not 20). The ring's radius of curvature
// there is L_F + a0 sin alpha_w0 and d_Ff = 2 sqrt(116.286962^2 + (L_F + 29.3748)^2) = 255.943557
// (the linear rule through d_a0 - 2 rho (1 - sin alpha_n) gave 255.8187).
//
// Protuberance 0.35 mm, height 1.985 mm, ring stock 0.1 mm: x_E0 = x_E + 0.1/(2.5 sin 20) =
// -0.535625, a0 = 75.012018, r_w0 = 50.855605, r_w2 = 125.867623. The protuberance flank leaves the
// main flank at 53.125 - 1.985 = 51.14 and stands 0.35 mm off it on the tip circle: its base radius
// is 50.102719 (the involute of that base through the main flank's point at 51.14 whose point at
// 53.125 lies 0.35 mm from the main flank, bisection with python3; the rack relation tan alpha_pr =
// (h_pr sin alpha_n - pr)/(h_pr cos alpha_n) gave 49.240347, a flank standing only 0.240 mm off).
// The conjugate of that involute on the ring is the involute of base 50.102719 99/40: placed by one
// point its normal carries through the pitch point, it lies 1e-6 mm inside the finished involute
// (e_f/(2 r2) = 0.020665) from d = 253.241779 outwards (python3). The same with 0.25 mm at
// 1.417857 mm (base 50.221130): 254.287319; 0.35 mm at 1.985 mm without stock (x_E0 = x_E, a0 =
// 75.270761): 252.819899.
TEST(RatingRingCut, WorkedRingsOfTheShippedStage) {
  const std::vector<std::string> plain = SpurStage();
  EXPECT_EQ(FloatToStrW(RingFormDiameterRated(plain), 0, 4), "-255.9436");
  const struct {
    const char* pr;
    const char* h_pr;
    const char* q;
    double d_Ff;
  } cases[] = {
      {"0.35", "1.985", "0.1", -253.241779},
      {"0.25", "1.417857", "0.1", -254.287319},
      {"0.35", "1.985", "0", -252.819899},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pr) + " / " + c.h_pr + ", stock " + c.q);
    const std::string q = std::string(c.q) + " " + c.q + " " + c.q;
    const auto groove = ReplaceInBlock(ReplaceValues(plain, {{"BEARBEITUNGSZUGABE", q}}), "$ Wkz0_H",
                                       {{"SR_PROTUBERANZBETRAG", c.pr}, {"SR_PROTUBERANZHOEHE", c.h_pr}});
    const tStandInRun o = RunStandInOn(groove);
    ASSERT_EQ(o.exit, kExitOk) << o.err;
    const double d_Ff = ReadSummaryPart(SplitParts(o.summary).second).V4("FUSSFORMKREISDURCHM");
    EXPECT_NEAR(d_Ff, c.d_Ff, 2e-6);
    // The planet's tip reaches below the groove's edge: the report says so with the ring's circle.
    EXPECT_NE(o.report.find("root form circle of the ring gear (d_Ff = " + FloatToStrW(c.d_Ff, 0, 4) + " mm)"),
              std::string::npos)
        << o.report;
  }
}

// Rings against the simulation: protuberance grooves (the edge is where the simulated cut begins:
// on the protuberance's involute, or, for the shifted cutter, beyond its form point where the tip
// rounding follows the protuberance), and plain cutters whose cut nowhere reaches into the finished
// involute (the form point on the line of action of the pair). The spur groove is the worked case
// above (253.241779).
TEST(RatingRingCut, HelicalRingsAgreeWithARolledCutter) {
  const tRingCase cases[] = {
      {"helical groove", 80, 32, 2.5, 15.0, -0.3, -0.09, 0.1, 0.0, 1.25, 0.25, 0.35, 1.985, 203.56},
      {"helical, shifted cutter: the rounding cuts in beyond its form point", 71, 25, 3.0, 22.0, 0.2, -0.07, 0.12, 0.15, 1.3, 0.2, 0.4, 2.4, 226.5},
      {"helical plain cutter with stock", 80, 32, 2.5, 15.0, -0.3, -0.09, 0.1, 0.0, 1.25, 0.25, 0.0, 0.0, 203.56},
      {"spur groove", 99, 40, 2.5, 0.0, -0.600375, -0.095, 0.1, 0.0, 1.25, 0.25, 0.35, 1.985, 245.5},
      {"spur plain cutter", 99, 40, 2.5, 0.0, -0.600375, -0.095, 0.0, 0.0, 1.25, 0.25, 0.0, 0.0, 245.5},
  };
  for (const tRingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double d_Ff = iso6336::GearGeometry(Ring(c), c.m_n, 20.0, -c.beta_deg, "the ring gear").d_Ff;
    const tSimulation sim(c);
    EXPECT_NEAR(d_Ff, sim.FormDiameter(), 2e-5);
  }
}

// A cutter the ring cannot be cut with ends the run, naming the value as given and the key of its
// tool block, in the words of the rack-type tool's refusals: the planetary stage's ring (cutter z0
// 40, m_n 2.5, beta 10 deg: r_b0 47.622922, r_a0 53.896331). Its largest tip radius at h_aP0* 1.25:
// 0.42395 m_n (the centre-line relation of gearmodel/cuttertool_test.cpp, transverse); with the
// protuberance 0.35 mm at 1.985 mm (base radius 50.842781: its point on the tip circle lies 0.35 mm
// from the main flank's helicoid, support/cuttertip.h) the rounding touches the protuberance flank
// at r 52.851 mm, above where it meets the main flank (51.911 mm), and the largest is 0.56529 (the
// same relation with that flank, python3); its tooth comes to a point at h_aP0* = 1.72891 (inv
// alpha = psi_b). The largest is rounded down.
//
// The protuberance flank through the main flank's point h_pr in from the tip circle stands off it
// on the tip circle at most where it is radial at that point (base circle there): by python3, with
// the distance from the main flank's helicoid, 0.35 mm between the heights 1.072154 and 5.306823
// mm, and at most 0.613324 mm, at h_pr = r_a0 - sqrt(r_a0 r_b0) = 3.233714. The least height is
// named rounded up and the most rounded down, so that each can be typed back.
TEST(RatingRingCut, CutterTheRingCannotBeCutWithIsRefused) {
  struct tCase {
    const char* name;
    std::map<std::string, std::string> tool;
    std::vector<std::string> says;
  } cases[] = {
      {"protuberance without height",
       {{"SR_PROTUBERANZBETRAG", "0.35"}},
       {"the protuberance pr = 0.35 mm of the pinion-type cutter \"Wkz0_H\" of the ring gear is given without its "
        "height (h_pr = 0 mm): the height fixes where the protuberance flank meets the main flank "
        "(SR_Protuberanzhoehe)"}},
      {"protuberance whose height would widen the tooth towards its tip",
       {{"SR_PROTUBERANZBETRAG", "0.35"}, {"SR_PROTUBERANZHOEHE", "1.07"}},
       {"the protuberance height h_pr = 1.07 mm of the pinion-type cutter \"Wkz0_H\" of the ring gear is too small "
        "for its protuberance (pr = 0.35 mm)", "the height must be greater than 1.0722 mm (SR_Protuberanzhoehe)"}},
      {"protuberance height below its flank's base circle",
       {{"SR_PROTUBERANZBETRAG", "0.35"}, {"SR_PROTUBERANZHOEHE", "8"}},
       {"the protuberance height h_pr = 8 mm of the pinion-type cutter \"Wkz0_H\" of the ring gear (pr = 0.35 mm) "
        "reaches too far down the main flank (cutter base diameter d_b = 95.2458 mm, tip diameter d_a0 = 107.7927 "
        "mm): the protuberance flank would meet it inside its own base circle; the height must be smaller than "
        "5.3068 mm (SR_Protuberanzhoehe)"}},
      {"protuberance height just below its flank's base circle",
       {{"SR_PROTUBERANZBETRAG", "0.35"}, {"SR_PROTUBERANZHOEHE", "5.31"}},
       {"the protuberance height h_pr = 5.31 mm", "the height must be smaller than 5.3068 mm"}},
      {"protuberance no height carries",
       {{"SR_PROTUBERANZBETRAG", "0.62"}, {"SR_PROTUBERANZHOEHE", "3.2337"}},
       {"the protuberance pr = 0.62 mm of the pinion-type cutter \"Wkz0_H\" of the ring gear is too large for the "
        "cutter (cutter base diameter d_b = 95.2458 mm, tip diameter d_a0 = 107.7927 mm): no protuberance flank that "
        "meets the main flank inside the tip circle stands that far off it there; at most 0.6133 mm "
        "(SR_Protuberanzbetrag)"}},
      {"negative protuberance",
       {{"SR_PROTUBERANZBETRAG", "-0.1"}, {"SR_PROTUBERANZHOEHE", "1.985"}},
       {"the protuberance pr = -0.1 mm of the pinion-type cutter \"Wkz0_H\" of the ring gear must not be negative "
        "(SR_Protuberanzbetrag)"}},
      {"pointed cutter tooth",
       {{"SR_KOPFHOEHENFAKTOR", "2.3"}},
       {"the tool addendum factor h_aP0* = 2.3 of the pinion-type cutter \"Wkz0_H\" of the ring gear is too large for "
        "its tip: the tool's flanks meet before its tip circle (z0 = 40, x0 = 0: it must be below 1.7289), so the "
        "tool comes to a point and has no tip to round (SR_Kopfhoehenfaktor)"}},
      {"tip radius beyond the largest",
       {{"SR_KOPFABRUNDUNGSFAKTOR", "0.9"}},
       {"the tool tip radius factor rho_aP0* = 0.9 of the pinion-type cutter \"Wkz0_H\" of the ring gear is larger "
        "than the tip of the tool can hold: at most 0.4239 (tool addendum factor h_aP0* = 1.25, z0 = 40, x0 = 0) "
        "(SR_Kopfabrundungsfaktor)"}},
      {"tip radius just beyond the largest, as given",
       {{"SR_KOPFABRUNDUNGSFAKTOR", "0.42399"}},
       {"the tool tip radius factor rho_aP0* = 0.42399 of the pinion-type cutter", "at most 0.4239 ("}},
      {"tip radius beyond the largest beside a protuberance",
       {{"SR_KOPFABRUNDUNGSFAKTOR", "0.566"}, {"SR_PROTUBERANZBETRAG", "0.35"}, {"SR_PROTUBERANZHOEHE", "1.985"}},
       {"the tool tip radius factor rho_aP0* = 0.566 of the pinion-type cutter \"Wkz0_H\" of the ring gear is larger "
        "than the tip of the tool can hold with its protuberance (pr = 0.35 mm, h_pr = 1.985 mm): at most 0.5652 "
        "(tool addendum factor h_aP0* = 1.25, z0 = 40, x0 = 0) (SR_Kopfabrundungsfaktor)"}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const tStandInRun o = RunStandInOn(ReplaceInBlock(Stage(), "$ Wkz0_H", c.tool));
    EXPECT_EQ(o.exit, kExitNotRated) << o.err;
    EXPECT_FALSE(o.summaryWritten);
    for (const std::string& s : c.says) {
      EXPECT_NE(o.err.find(s), std::string::npos) << o.err;
      EXPECT_NE(o.report.find(s), std::string::npos) << o.report;
    }
  }
  // The largest radius written to six decimals holds, with the protuberance too; so do the named
  // limits of the protuberance.
  const tStandInRun held = RunStandInOn(ReplaceInBlock(Stage(), "$ Wkz0_H", {{"SR_KOPFABRUNDUNGSFAKTOR", "0.423950"}}));
  EXPECT_EQ(held.exit, kExitOk) << held.err;
  const tStandInRun beside = RunStandInOn(ReplaceInBlock(
      Stage(), "$ Wkz0_H",
      {{"SR_KOPFABRUNDUNGSFAKTOR", "0.565291"}, {"SR_PROTUBERANZBETRAG", "0.35"}, {"SR_PROTUBERANZHOEHE", "1.985"}}));
  EXPECT_EQ(beside.exit, kExitOk) << beside.err;
  for (const auto& [pr, h_pr] : {std::pair{"0.35", "1.0722"}, std::pair{"0.6133", "3.2337"}}) {
    const tStandInRun limit = RunStandInOn(
        ReplaceInBlock(Stage(), "$ Wkz0_H", {{"SR_PROTUBERANZBETRAG", pr}, {"SR_PROTUBERANZHOEHE", h_pr}}));
    EXPECT_EQ(limit.exit, kExitOk) << pr << " / " << h_pr << ": " << limit.err;
  }
}
