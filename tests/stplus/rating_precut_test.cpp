// The root form circle of an external gear whose pre-cut profile cuts into the finished involute
// (a protuberance groove, an undercut): the largest circle on which the pre-cut profile lies
// inside the finished involute. The expected values come from worked closed forms (in the
// comments) and from a generation simulation written here: the tool as a dense cloud of points
// rolled over the gear, independent of the rating's closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "stplus/iso6336_geometry.h"
#include "stplus/rating.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAlphaN = 20.0 * kPi / 180.0;

double Inv(double a) { return std::tan(a) - a; }

struct tCase {
  const char* name;
  int z;
  double m_n, beta_deg, x, A_sne, q;
  double h_aP0Star, rho_aP0Star;
  double pr, alpha_pr_deg;  // protuberance [mm] and its angle (pr 0: none)
  double worked;            // root form diameter worked out in the comment [mm]; 0: none
};

tGearInput Gear(const tCase& c) {
  tGearInput g;
  g.z = c.z;
  g.x = c.x;
  g.b = 20.0;
  g.A_sne = c.A_sne;
  g.q = c.q;
  g.tool.h_aP0Star = c.h_aP0Star;
  g.tool.rho_aP0Star = c.rho_aP0Star;
  g.tool.h_fP0Star = 1.0;
  g.tool.protuberance = c.pr;
  g.tool.protuberanceAngle_deg = c.alpha_pr_deg;
  return g;
}

// ---- The simulation ----
// The gear rolls on the rack: a tool point (X from the centre line of the tool's tooth in the
// transverse section, V above the rolling line) reaches the circle of radius R at the angle
// theta = atan2(s, r + V) - (s - X)/r from the centre line of the gear's space, s = +-sqrt(R^2 -
// (r + V)^2); the cut space is the largest theta of all points. The finished involute (thickness
// with the allowance) leaves half the space angle e_f/r - inv alpha_t + inv acos(r_b/R).
struct tSimulation {
  double r = 0, r_b = 0, r_a = 0, e_f = 0, invAlphaT = 0;
  std::vector<std::array<double, 2>> points;  // (X, V), transverse section

  explicit tSimulation(const tCase& c) {
    const double m = c.m_n, beta = c.beta_deg * kPi / 180.0, cb = std::cos(beta), tanA = std::tan(kAlphaN);
    const double alphaT = std::atan(tanA / cb);
    r = c.z * m / cb / 2.0;
    r_b = r * std::cos(alphaT);
    r_a = r + m * (1.0 + c.x);
    invAlphaT = Inv(alphaT);
    const double x_E = c.x + c.A_sne / (2.0 * m * tanA);
    const double x_E0 = x_E + c.q / (m * std::sin(kAlphaN));
    e_f = (kPi * m / 4.0 - x_E * m * tanA) / cb;
    // The tool in the normal section: main flank, protuberance flank from pr/cos alpha_n outside
    // it at the tip line up to where the two meet, tip rounding touching the tip line and the
    // protuberance flank (the main flank without a protuberance).
    const double V_tip = (x_E0 - c.h_aP0Star) * m;
    auto X_main = [&](double V) { return kPi * m / 4.0 - x_E0 * m * tanA + V * tanA; };
    double alpha_f = kAlphaN, X_f0 = X_main(V_tip), V_int = V_tip;
    if (c.pr > 0.0) {
      alpha_f = c.alpha_pr_deg * kPi / 180.0;
      X_f0 += c.pr / std::cos(kAlphaN);
      V_int = V_tip + c.pr * std::cos(alpha_f) / std::sin(kAlphaN - alpha_f);
    }
    auto X_flank = [&](double V) { return X_f0 + (V - V_tip) * std::tan(alpha_f); };
    const double rho = c.rho_aP0Star * m;
    const double V_c = V_tip + rho, X_c = X_flank(V_c) - rho / std::cos(alpha_f);
    const double V_t = V_c - rho * std::sin(alpha_f);
    if (c.pr > 0.0) {
      EXPECT_LE(V_t, V_int) << "the rounding touches the protuberance flank below the main flank";
    }
    auto add = [&](double X, double V) { points.push_back({X / cb, V}); };
    const int n = 4000;
    for (int i = 0; i <= n / 8; ++i) add(X_c * i / (n / 8), V_tip);
    for (int i = 0; i <= n; ++i) {
      const double t = -kPi / 2.0 + (kPi / 2.0 - alpha_f) * i / n;
      add(X_c + rho * std::cos(t), V_c + rho * std::sin(t));
    }
    if (V_int > V_t)
      for (int i = 0; i <= n; ++i) add(X_flank(V_t + (V_int - V_t) * i / n), V_t + (V_int - V_t) * i / n);
    const double V_from = std::max(V_int, V_t), V_to = V_tip + 3.0 * m;
    for (int i = 0; i <= n / 4; ++i) add(X_main(V_from + (V_to - V_from) * i / (n / 4)), V_from + (V_to - V_from) * i / (n / 4));
  }

  // How far the cut space reaches into the finished tooth on the circle of radius R [mm].
  double Depth(double R) const {
    double theta = -1e9;
    for (const auto& [X, V] : points) {
      const double c = r + V;
      if (R < std::fabs(c)) continue;
      const double S = std::sqrt(R * R - c * c);
      for (double s : {S, -S}) theta = std::max(theta, std::atan2(s, c) - (s - X) / r);
    }
    return R * (theta - (e_f / r - invAlphaT + Inv(std::acos(std::min(1.0, r_b / R)))));
  }

  // Diameter of the largest circle (from the base circle up) on which the cut reaches into the
  // finished tooth; empty where it nowhere does.
  std::optional<double> FormDiameter() const {
    const int n = 600;
    int last = -1;
    for (int i = 0; i <= n; ++i)
      if (Depth(r_b + (r_a - r_b) * i / n) > 1e-7) last = i;
    if (last < 0) return std::nullopt;
    double lo = r_b + (r_a - r_b) * last / n, hi = r_b + (r_a - r_b) * (last + 1) / n;
    for (int k = 0; k < 50; ++k) {
      const double mid = 0.5 * (lo + hi);
      (Depth(mid) > 0.0 ? lo : hi) = mid;
    }
    return 2.0 * lo;
  }
};

// The root form diameter of today's rule, where the tool's straight flank ends (the rounding's
// tangent point, or the residual protuberance's crossing with the finished flank on the tool):
// h_Ff = min(h_aP0 - rho_aP0 (1 - sin alpha_n), h_aP0 - (pr - q) cos alpha_pr / sin(alpha_n -
// alpha_pr)), rho_Ff = r sin alpha_t - (h_Ff - x_E0 m_n)/sin alpha_t, d_Ff = 2 sqrt(r_b^2 + rho_Ff^2).
double FlankEndDiameter(const tCase& c) {
  const double m = c.m_n, beta = c.beta_deg * kPi / 180.0, tanA = std::tan(kAlphaN);
  const double alphaT = std::atan(tanA / std::cos(beta));
  const double r = c.z * m / std::cos(beta) / 2.0, r_b = r * std::cos(alphaT);
  const double x_E0 = c.x + c.A_sne / (2.0 * m * tanA) + c.q / (m * std::sin(kAlphaN));
  const double a_pr = c.alpha_pr_deg * kPi / 180.0;
  const double h = std::min(c.h_aP0Star * m - c.rho_aP0Star * m * (1.0 - std::sin(kAlphaN)),
                            c.h_aP0Star * m - (c.pr - c.q) * std::cos(a_pr) / std::sin(kAlphaN - a_pr));
  const double rho_Ff = r * std::sin(alphaT) - (h - x_E0 * m) / std::sin(alphaT);
  return 2.0 * std::sqrt(r_b * r_b + rho_Ff * rho_Ff);
}

}  // namespace

// Tool of the worked cases: h_aP0* 1.4, rho_aP0* 0.3, protuberance 0.35 mm at 10 deg, alpha_n
// 20 deg, m_n 3, spur, no thickness allowance.
//
// z 60, x 0.5, q 0.1: r = 90, r_b = 90 cos 20 deg = 84.572336; x_E0 = 0.5 + 0.1/(3 sin 20 deg) =
// 0.597460; the tool's tip lies at V_tip = (x_E0 - 1.4) 3 = -2.407620 (height above the rolling
// line), its main flank at X = 3 pi/4 - 3 x_E0 tan 20 + V tan 20 (0.827520 at the tip line). The
// protuberance flank X = X_p0 + V tan 10 deg with X_p0 = 0.827520 + 0.35/cos 20 + 2.407620 tan 10
// = 1.624510 meets the main flank at V_top = V_tip + 0.35 cos 10/sin 10 = -0.422671; the rounding
// touches it at V_t = V_tip + 0.9 (1 - sin 10) = -1.663903. That flank generates the involute of
// base radius 90 cos 10 = 88.632698 with half the space angle X_p0/90 - inv 10 + inv acos(88.632698/R);
// the finished involute (e_f = 3 pi/4 - 1.5 tan 20 = 1.810239) leaves
// 1.810239/90 - inv 20 + inv acos(84.572336/R). The two meet at R = 89.099827 (bisection with
// python3), generated at V = (sqrt(R^2 - 88.632698^2) - 90 sin 10) sin 10 = -1.131593, between
// V_t and V_top: d_Ff = 178.19965 mm (the straight-flank rule gave 178.1035).
//
// z 17, x 0.45, q 0.15: r = 25.5, r_b = 23.962162, x_E0 = 0.596190, V_tip = -2.411429; the
// rounding's centre lies at V_c = -1.511429, X_c = X_p0 + V_c tan 10 - 0.9/cos 10 = 0.444792
// (X_p0 = 1.625182). Its point with the normal at t = -14.178603 deg, (X, V) = (1.317375,
// -1.731880), touches the gear where the normal passes through the pitch point, h = V cos t/sin t
// = 6.855088 to the side: R = hypot(h, r + V) = 24.736931 at the angle atan2(h, r + V) - (h - X)/r
// = 0.0636298, the finished involute's angle there (e_f = 1.864835). Above it the trochoid stays
// outside: d_Ff = 49.47386 mm (the straight-flank rule gave 48.951).
//
// The helical cases (beta 12 deg), the groove that stays below the flank's end (pr - q = 0.1 mm,
// no cut into the finished involute: the form point stays where the flank ends), a tool tip
// without rounding (its corner cuts the groove's edge) and the undercut
// planet (z 16, m_n 1.95, beta 20 deg, x -0.1, A_sne -0.054 mm by cd25, h_aP0* 1.286296,
// rho_aP0* 0.39, q 0: the trochoid of the tip rounding cuts the involute only just above the base
// circle d_b = 30.9610 mm, up to 30.9625 mm) are checked against the simulation alone.
TEST(RatingPreCut, RootFormCircleIsWhereThePreCutProfileLeavesTheFinishedInvolute) {
  const tCase cases[] = {
      {"z 60, protuberance involute", 60, 3.0, 0.0, 0.5, 0.0, 0.1, 1.4, 0.3, 0.35, 10.0, 178.19965},
      {"z 17, tip rounding trochoid", 17, 3.0, 0.0, 0.45, 0.0, 0.15, 1.4, 0.3, 0.35, 10.0, 49.47386},
      {"helical z 60, protuberance involute", 60, 3.0, 12.0, 0.5, 0.0, 0.1, 1.4, 0.3, 0.35, 10.0, 0.0},
      {"helical z 25 with allowance, trochoid", 25, 3.0, 12.0, 0.2, -0.07, 0.1, 1.4, 0.3, 0.35, 10.0, 0.0},
      {"groove below the flank's end", 40, 3.0, 12.0, 0.5, 0.0, 0.1, 1.4, 0.3, 0.2, 8.0, 0.0},
      {"tool tip without rounding (a corner)", 17, 3.0, 0.0, 0.45, 0.0, 0.15, 1.4, 0.0, 0.35, 10.0, 0.0},
      {"undercut planet", 16, 1.95, 20.0, -0.1, -0.054, 0.0, 1.286296, 0.39, 0.0, 0.0, 30.9625},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double d_Ff = iso6336::GearGeometry(Gear(c), c.m_n, 20.0, c.beta_deg, "gear 1").d_Ff;
    const std::optional<double> simulated = tSimulation(c).FormDiameter();
    if (simulated) {
      EXPECT_NEAR(d_Ff, *simulated, 5e-5);
    } else {
      EXPECT_NEAR(d_Ff, FlankEndDiameter(c), 1e-9);
    }
    if (c.worked > 0.0) {
      EXPECT_NEAR(d_Ff, c.worked, 1e-4);
    }
  }
}

// The undercut planet's mesh with the sun (z 31, a 47 mm: the sun takes the rest of the profile
// shift sum) names the diameter where the undercut ends, the one the geometry takes as its root
// form circle.
TEST(RatingPreCut, UndercutWarningNamesWhereTheUndercutEnds) {
  tCase planet{"planet", 16, 1.95, 20.0, -0.1, -0.054, 0.0, 1.286296, 0.39, 0.0, 0.0, 30.9625};
  tGearInput sun = Gear(planet);
  sun.z = 31;
  sun.x = ProfileShiftSum(31, 16, 1.95, 20.0, 20.0, 47.0) + 0.1;
  sun.A_sne = -0.07;
  const iso6336::tMeshGeo m =
      iso6336::BuildMeshGeometry({sun, Gear(planet)}, 1.95, 20.0, 20.0, 47.0, 0.0, PlanetaryMeshNames(0));
  EXPECT_NEAR(m.g[1].d_Ff, 30.9625, 1e-4);
  EXPECT_NE(std::find(m.warnings.begin(), m.warnings.end(),
                      "the planet is undercut; its root form circle lies where the undercut ends (d_Ff = " +
                          iso6336::NumText(m.g[1].d_Ff) + " mm)"),
            m.warnings.end());
}

// A rack-type tool whose tip cannot hold its tip radius is refused with the largest radius,
// rounded down so that it can be typed back (h_aP0* 1.25, alpha_n 20 deg, m_n 3): the rounding's
// centre reaches the centre line of the tool's tooth where rho = W cos alpha/(1 - sin alpha), W
// half the tip line between the flanks it touches.
//   main flank: W = 3 pi/4 - 3.75 tan 20 = 0.991306 mm, rho = 1.415732 mm: rho_aP0* 0.4719
//   protuberance 0.35 mm at 10 deg: W = 0.991306 + 0.35/cos 20 = 1.363768 mm, rho = W cos 10 /
//   (1 - sin 10) = 1.625276 mm: rho_aP0* 0.5417 (it touches the protuberance flank 1.3430 mm above
//   the tip, below the 0.35 cos 10/sin 10 = 1.9849 mm where that flank meets the main flank)
// A planetary mesh names itself in the refusal of its geometry, once.
TEST(RatingPreCut, ToolTipThatCannotHoldItsRadiusIsRefused) {
  struct {
    const char* name;
    double rho, pr, alpha_pr;
    std::string says;
    double largest;
  } cases[] = {
      {"main flank", 0.5, 0.0, 0.0,
       "cannot be rated: the tool tip radius factor rho_aP0* = 0.5 of the pre-cutting tool of gear 1 is larger than the "
       "tip of the tool can hold: at most 0.4719 (tool addendum factor h_aP0* = 1.25) (Kopfabrundungsfaktor)",
       0.4719},
      {"protuberance", 0.56, 0.35, 10.0,
       "cannot be rated: the tool tip radius factor rho_aP0* = 0.56 of the pre-cutting tool of gear 1 is larger than the "
       "tip of the tool can hold with its protuberance (pr = 0.35 mm at alpha_pr = 10 degrees): at most 0.5417 (tool "
       "addendum factor h_aP0* = 1.25) (Kopfabrundungsfaktor)",
       0.5417},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tGearInput g = Gear({"", 30, 3.0, 0.0, 0.0, 0.0, 0.0, 1.25, c.rho, c.pr, c.alpha_pr, 0.0});
    try {
      iso6336::GearGeometry(g, 3.0, 20.0, 0.0, "gear 1");
      ADD_FAILURE() << "not refused";
    } catch (const ERatingError& e) {
      EXPECT_EQ(e.what(), c.says);
    }
    g.tool.rho_aP0Star = c.largest;
    EXPECT_NO_THROW(iso6336::GearGeometry(g, 3.0, 20.0, 0.0, "gear 1"));
  }
  // The system writes a tool at its largest radius to six decimals: h_aP0* 1.368026 at alpha_n
  // 21 deg holds W cos 21/(1 - sin 21) = 0.3786838 (W = pi/4 - 1.368026 tan 21), written 0.378684.
  tGearInput written = Gear({"", 30, 3.0, 0.0, 0.0, 0.0, 0.0, 1.368026, 0.378684, 0.0, 0.0, 0.0});
  EXPECT_NO_THROW(iso6336::GearGeometry(written, 3.0, 21.0, 0.0, "gear 1"));
  written.tool.rho_aP0Star = 0.37869;
  EXPECT_THROW(iso6336::GearGeometry(written, 3.0, 21.0, 0.0, "gear 1"), ERatingError);

  // A tool so deep that its flanks meet before its tip line (h_aP0* above pi/(4 tan 20) = 2.157855)
  // has no tip to round, whatever radius it is given: a series that keeps the root diameter while
  // the module falls writes such tools.
  tGearInput pointed = Gear({"", 30, 3.0, 0.0, 0.0, 0.0, 0.0, 2.7603, 0.1535, 0.0, 0.0, 0.0});
  try {
    iso6336::GearGeometry(pointed, 3.0, 20.0, 0.0, "gear 1");
    ADD_FAILURE() << "a pointed tool is not refused";
  } catch (const ERatingError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot be rated: the tool addendum factor h_aP0* = 2.7603 of the pre-cutting tool of gear 1 is too large for "
              "its tip: the tool's flanks meet before its tip line (without a protuberance it must be below pi / (4 tan "
              "alpha_n) = 2.1578), so the tool comes to a point and has no tip to round (Kopfhoehenfaktor)");
  }

  tGearInput sun = Gear({"", 20, 2.5, 0.0, 0.3, 0.0, 0.0, 1.25, 0.25, 0.0, 0.0, 0.0});
  tGearInput planet = sun;
  planet.z = 31;
  planet.x = 0.1;
  planet.tool.rho_aP0Star = 0.5;
  auto refusal = [&](double a_w) {
    try {
      iso6336::BuildMeshGeometry({sun, planet}, 2.5, 20.0, 0.0, a_w, 0.0, PlanetaryMeshNames(0));
    } catch (const ERatingError& e) {
      return std::string(e.what());
    }
    return std::string("not refused");
  };
  EXPECT_EQ(refusal(64.0),
            "cannot be rated: the sun - planet mesh: the tool tip radius factor rho_aP0* = 0.5 of the pre-cutting tool of "
            "the planet is larger than the tip of the tool can hold: at most 0.4719 (tool addendum factor h_aP0* = 1.25) "
            "(Kopfabrundungsfaktor)");
  EXPECT_EQ(refusal(0.0), "cannot be rated: the centre distance a = 0.0000 mm of the sun - planet mesh must be greater than 0");
}
