// The tooth form as cut, checked against geometry built here from the design's own values:
// - the finished flank against the involute of the base circle and the tooth thickness (with the
//   upper allowance), measured normal to it (for an involute, r_b times the angle between two
//   turned copies);
// - every point below the root form circle, and the whole pre-cut contour, against the tool
//   rolled through the cutting mesh here: at each roll angle the point is taken into the tool's
//   frame and its signed distance to the tool's outline measured (a polygon of the tool written
//   here: tip line, tip rounding, protuberance flank, main flank). A point of the contour lies
//   outside the tool at every roll angle and touches it at one: the least distance is 0;
// - each chord against the curve it stands for (involute, circle, or the generated root, found
//   on the chord's normal through its midpoint with the same rolled tool);
// - the whole outline: closed, z teeth, no segment crossing another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gearmodel/toothform.h"

namespace {

constexpr double kPiT = 3.14159265358979323846;
constexpr double kTol = 1e-3;  // 1 micrometre
double Rad(double deg) { return deg * kPiT / 180.0; }
double InvF(double a) { return std::tan(a) - a; }

struct tP {
  double x = 0, y = 0;
};

double SegDist(tP p, tP a, tP b) {
  const double dx = b.x - a.x, dy = b.y - a.y, L2 = dx * dx + dy * dy;
  const double t = L2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / L2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The rack-type tool in the transverse section, its tooth's right outline from the centre of its
// tip line upwards as a polygon (X from the tooth's centre line, V above the rolling line).
struct tRackTool {
  std::vector<tP> right;  // by rising V after the tip line
  double V_tip = 0;
  // Half-width of the tooth at the height V (the outline is a graph above the tip line).
  double HalfWidth(double V) const {
    std::size_t lo = 1, hi = right.size() - 1;  // right[0] and right[1] bound the tip line
    if (V >= right[hi].y) lo = hi - 1;
    while (hi - lo > 1) {
      const std::size_t mid = (lo + hi) / 2;
      (right[mid].y <= V ? lo : hi) = mid;
    }
    const tP a = right[lo], b = right[hi];
    return b.y > a.y ? a.x + (b.x - a.x) * (V - a.y) / (b.y - a.y) : b.x;
  }
  // Signed distance of (X, V) from the tooth: negative inside.
  double Signed(double X, double V) const {
    const tP q{std::fabs(X), V};
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < right.size(); ++i) d = std::min(d, SegDist(q, right[i - 1], right[i]));
    const bool inside = V > V_tip && q.x < HalfWidth(V);
    return inside ? -d : d;
  }
};

// A gear of the table: the design values and the tool, as an engineer gives them.
struct tCase {
  const char* name;
  tGearCut g;
};

tGearCut Gear(int z, double m, double alpha, double beta, double x, double A_sne, double q, double d_a, double h_K,
              double haP0, double rhoP0, double pr = 0, double alpha_pr = 0) {
  tGearCut g;
  g.name = "gear";
  g.z = z;
  g.m_n = m;
  g.alpha_n_deg = alpha;
  g.beta_deg = beta;
  g.x = x;
  g.A_sne = A_sne;
  g.q = q;
  g.d_a = d_a;
  g.h_K = h_K;
  g.tool.h_aP0Star = haP0;
  g.tool.rho_aP0Star = rhoP0;
  g.tool.pr = pr;
  g.tool.alpha_pr_deg = alpha_pr;
  return g;
}

// The values the checks are built on, from the design (not from the code under test).
// The pinion-type cutter in the transverse section, in its own frame (centre at the origin, the
// tooth along +y): its tooth's right outline from the middle of its tip down its flank, as a
// polygon. Its main flank lies at the half angle s0/(2 r0) + inv alpha_t - inv alpha_R from the
// tooth's centre line; the tip rounding is the circle of radius rho tangent to the tip circle and
// to the flank, found here by halving.
struct tCutterTool {
  std::vector<tP> right;  // polar: x = R sin(angle), y = R cos(angle)
  double r_a = 0;
  std::size_t firstBelowTip = 0;  // the outline below the tip circle begins here (R falling)
  static double Ang(tP p) { return std::atan2(p.x, p.y); }
  double Signed(tP q) const {
    q.x = std::fabs(q.x);
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < right.size(); ++i) d = std::min(d, SegDist(q, right[i - 1], right[i]));
    const double R = std::hypot(q.x, q.y);
    bool inside = false;
    if (R <= r_a && q.y > 0) {
      // The outline's angle on the circle R (R falls along the outline below the tip circle).
      std::size_t lo = firstBelowTip, hi = right.size() - 1;
      auto Rof = [&](std::size_t i) { return std::hypot(right[i].x, right[i].y); };
      if (R >= Rof(lo)) inside = Ang(q) <= Ang(right[lo]);
      else if (R > Rof(hi)) {
        while (hi - lo > 1) {
          const std::size_t mid = (lo + hi) / 2;
          (Rof(mid) >= R ? lo : hi) = mid;
        }
        const double f = (R - Rof(lo)) / (Rof(hi) - Rof(lo));
        inside = Ang(q) <= Ang(right[lo]) + f * (Ang(right[hi]) - Ang(right[lo]));
      }
    }
    return inside ? -d : d;
  }
};

struct tGeo {
  int z = 0;
  bool internal = false;
  double m = 0, alpha_n = 0, beta = 0, cb = 1, alpha_t = 0, r = 0, r_b = 0, r_a = 0, r_Fa = 0;
  double s_t = 0;   // transverse tooth thickness on the reference circle, with the allowance
  double x_E0 = 0;  // where the pre-cutting tool stands: the allowance and the stock taken off
  double span = 0;  // the roll angles of the gear that take the tool through the space: [-span, span]
  tRackTool rack;
  tCutterTool cutter;
  double a0 = 0, ratio = 0;  // cutting centre distance; cutter turn per gear turn
  // Half the space angle on the circle R: external, pi/z less the tooth's half angle
  // s_t/(2r) + inv alpha_t - inv alpha_R; internal, the space of width p_t - s_t on the reference
  // circle widens inwards as an external tooth does.
  double Eta(double R) const {
    const double invR = InvF(std::acos(r_b / R));
    if (internal) return (kPiT * m / cb - s_t) / (2.0 * r) + InvF(alpha_t) - invR;
    return kPiT / std::abs(z) - s_t / (2.0 * r) - InvF(alpha_t) + invR;
  }
  // Polar angle (from +x) of the flank on the right of the space (centred on +y).
  double FlankAngle(double R) const { return kPiT / 2.0 - Eta(R); }
  // The signed distance of the gear point P from the tool when the gear has turned by phi.
  double Signed(tP P, double phi) const {
    const double c = std::cos(phi), s = std::sin(phi);
    const double wx = c * P.x - s * P.y, wy = s * P.x + c * P.y;
    if (!internal) return rack.Signed(wx + r * phi, wy - r);  // the rack moved r phi
    // The cutter, its centre a0 out along +y, turned the same way by phi z / z0.
    const double k = phi * ratio, ck = std::cos(k), sk = std::sin(k);
    const double ux = wx, uy = wy - a0;
    return cutter.Signed({ck * ux + sk * uy, -sk * ux + ck * uy});
  }
  // The root side of the circle R0: nearer the gear's centre for an external gear.
  bool RootSide(double R, double R0) const { return internal ? R > R0 : R < R0; }
};

tRackTool RackOf(const tGearCut& g, const tGeo& o) {
  tRackTool tool;
  // The tool in its normal section: the tooth is pi m / 2 thick on its datum line, which stands
  // x_E0 m above the rolling line; its tip line lies h_aP0 below the datum line.
  const double m = g.m_n, an = o.alpha_n, ap = Rad(g.tool.alpha_pr_deg);
  const double V_tip = o.x_E0 * m - g.tool.h_aP0Star * m, rho = g.tool.rho_aP0Star * m;
  auto mainX = [&](double V) { return kPiT * m / 4.0 + (V - o.x_E0 * m) * std::tan(an); };
  // The flank the rounding runs into: the protuberance flank (pr outside the main flank at the
  // tip line, steeper), or the main flank.
  const bool prot = g.tool.pr > 0;
  auto protX = [&](double V) { return mainX(V_tip) + g.tool.pr / std::cos(an) + (V - V_tip) * std::tan(ap); };
  // Where the protuberance flank meets the main flank.
  const double V_J = prot ? V_tip + g.tool.pr / std::cos(an) / (std::tan(an) - std::tan(ap)) : V_tip;
  const double aL = prot ? ap : an;
  const double Vc = V_tip + rho;
  const double Xc = (prot ? protX(Vc) : mainX(Vc)) - rho / std::cos(aL);
  std::vector<tP> n;  // normal section
  n.push_back({0.0, V_tip});
  for (int i = 0; i <= 400; ++i) {
    const double t = -kPiT / 2.0 + (kPiT / 2.0 - aL) * i / 400.0;
    n.push_back({Xc + rho * std::cos(t), Vc + rho * std::sin(t)});
  }
  if (prot) n.push_back({mainX(V_J), V_J});
  const double V_top = o.r_a - o.r + 2.0 * m;
  n.push_back({mainX(V_top), V_top});
  for (tP& p : n) tool.right.push_back({p.x / o.cb, p.y});
  tool.V_tip = V_tip;
  return tool;
}

tCutterTool CutterOf(const tGearCut& g, const tGeo& o) {
  tCutterTool c;
  const double m_t = g.m_n / o.cb, r0 = g.tool.z0 * m_t / 2.0, rb = r0 * std::cos(o.alpha_t);
  const double s0 = m_t * (kPiT / 2.0 + 2.0 * g.tool.x0 * std::tan(o.alpha_n));
  c.r_a = r0 + g.m_n * (g.tool.x0 + g.tool.h_aP0Star);
  const double rho = g.tool.rho_aP0Star * g.m_n;
  auto mainPsi = [&](double R) { return s0 / (2.0 * r0) + InvF(o.alpha_t) - InvF(std::acos(rb / R)); };
  // The protuberance flank: the involute through the point where it meets the main flank, h_pr in
  // from the tip circle, that stands pr off the main flank on the tip circle, normal to the flank
  // in the normal section: half angles pr / (r_b cos beta_b) apart there. Its base radius halved.
  const double R_int = c.r_a - g.tool.h_pr;
  double r_bp = rb;
  auto protPsi = [&](double R) {
    return mainPsi(R_int) + InvF(std::acos(r_bp / R_int)) - InvF(std::acos(std::min(1.0, r_bp / R)));
  };
  if (g.tool.pr > 0) {
    const double cosBb = std::cos(std::asin(std::sin(o.beta) * std::cos(o.alpha_n)));
    const double want = g.tool.pr / (rb * cosBb);
    double lo = rb, hi = R_int;
    for (int i = 0; i < 100; ++i) {
      r_bp = 0.5 * (lo + hi);
      (protPsi(c.r_a) - mainPsi(c.r_a) < want ? lo : hi) = r_bp;
    }
  }
  // The flank from the tip circle down to the base circle: the protuberance flank above R_int, the
  // main flank below.
  std::vector<tP> flank;
  auto polar = [](double R, double psi) { return tP{R * std::sin(psi), R * std::cos(psi)}; };
  if (g.tool.pr > 0)
    for (int i = 0; i < 2000; ++i) {
      const double R = c.r_a + (R_int - c.r_a) * i / 2000.0;
      flank.push_back(polar(R, protPsi(R)));
    }
  const double tTop = std::sqrt((g.tool.pr > 0 ? R_int * R_int : c.r_a * c.r_a) / (rb * rb) - 1.0);
  for (int i = 0; i <= 4000; ++i) {  // by the roll parameter t = tan alpha_R
    const double t = tTop * (1.0 - i / 4000.0), R = rb * std::sqrt(1.0 + t * t);
    flank.push_back(polar(R, mainPsi(R)));
  }
  auto distToFlank = [&](tP q, std::size_t* at) {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < flank.size(); ++i) {
      const double e = SegDist(q, flank[i - 1], flank[i]);
      if (e < d) d = e, *at = i;
    }
    return d;
  };
  // The rounding's centre on the circle r_a - rho, as far out as its distance to the flank allows.
  const double rc = c.r_a - rho;
  double lo = 0.0, hi = std::atan2(flank.front().x, flank.front().y);
  std::size_t at = 0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (distToFlank({rc * std::sin(mid), rc * std::cos(mid)}, &at) > rho ? lo : hi) = mid;
  }
  const tP C{rc * std::sin(lo), rc * std::cos(lo)};
  distToFlank(C, &at);
  const tP F = flank[at];
  for (int i = 0; i <= 50; ++i) c.right.push_back({c.r_a * std::sin(lo * i / 50), c.r_a * std::cos(lo * i / 50)});
  c.firstBelowTip = c.right.size() - 1;
  const double a0 = std::atan2(C.x, C.y), a1 = std::atan2(F.x - C.x, F.y - C.y);
  for (int i = 1; i <= 400; ++i) {
    const double a = a0 + (a1 - a0) * i / 400.0;
    c.right.push_back({C.x + rho * std::sin(a), C.y + rho * std::cos(a)});
  }
  for (std::size_t i = at + 1; i < flank.size(); ++i) c.right.push_back(flank[i]);
  const tP base = c.right.back();
  c.right.push_back({base.x * 0.9, base.y * 0.9});  // below the base circle, towards the root
  return c;
}

tGeo Geo(const tGearCut& g) {
  tGeo o;
  o.z = g.z;
  o.internal = g.z < 0;
  o.m = g.m_n;
  o.alpha_n = Rad(g.alpha_n_deg);
  o.beta = Rad(std::fabs(g.beta_deg));
  o.cb = std::cos(o.beta);
  o.alpha_t = std::atan(std::tan(o.alpha_n) / o.cb);
  o.r = std::abs(g.z) * g.m_n / o.cb / 2.0;
  o.r_b = o.r * std::cos(o.alpha_t);
  o.r_a = g.d_a / 2.0;
  o.r_Fa = o.internal ? o.r_a + g.h_K : o.r_a - g.h_K;
  o.s_t = (g.m_n * (kPiT / 2.0 + 2.0 * g.x * std::tan(o.alpha_n)) + g.A_sne) / o.cb;
  o.x_E0 = g.x + g.A_sne / (2.0 * g.m_n * std::tan(o.alpha_n)) + g.q / (g.m_n * std::sin(o.alpha_n));
  if (!o.internal) {
    o.rack = RackOf(g, o);
    o.span = std::min(1.4, 6.0 * kPiT / g.z);
  } else {
    o.cutter = CutterOf(g, o);
    // The cutting mesh: inv alpha_w0 = inv alpha_t + 2 tan alpha_n (x0 + x_E0) / (z0 - |z|),
    // a0 = (|z| - z0) m_t cos alpha_t / (2 cos alpha_w0).
    const int z = -g.z, z0 = g.tool.z0;
    const double inv = InvF(o.alpha_t) + 2.0 * std::tan(o.alpha_n) * (g.tool.x0 + o.x_E0) / (z0 - z);
    double aw = 0.5;
    for (int i = 0; i < 100; ++i) aw -= (InvF(aw) - inv) / (std::tan(aw) * std::tan(aw));
    o.a0 = (z - z0) * g.m_n / o.cb * std::cos(o.alpha_t) / (2.0 * std::cos(aw));
    o.ratio = static_cast<double>(z) / z0;
    o.span = std::min(1.4, 6.0 * kPiT / z0) / o.ratio;
  }
  return o;
}

// The least signed distance of the gear point P from the tool over the roll angles in [lo, hi]
// (grid, then golden-section search around the least), and the roll angle it is met at.
struct tTouch {
  double d = 0, phi = 0;
};
tTouch Touch(const tGeo& o, tP P, double lo, double hi, int grid) {
  auto f = [&](double phi) { return o.Signed(P, phi); };
  double best = std::numeric_limits<double>::infinity(), at = lo;
  for (int i = 0; i <= grid; ++i) {
    const double phi = lo + (hi - lo) * i / grid;
    const double v = f(phi);
    if (v < best) best = v, at = phi;
  }
  double a = at - (hi - lo) / grid, b = at + (hi - lo) / grid;
  const double gr = (std::sqrt(5.0) - 1.0) / 2.0;
  for (int i = 0; i < 40; ++i) {
    const double c1 = b - gr * (b - a), c2 = a + gr * (b - a);
    if (f(c1) < f(c2)) b = c2;
    else a = c1;
  }
  const double phi = 0.5 * (a + b);
  return {std::min(best, f(phi)), phi};
}

double Circle(const tToothForm& f, const std::string& name) {
  for (const tFormCircle& c : f.circles)
    if (c.name == name) return c.d;
  ADD_FAILURE() << "no circle " << name;
  return 0.0;
}

void PrintTo(const tCase& c, std::ostream* os) { *os << c.name; }

// An internal gear cut by a pinion-type cutter of z0 teeth and profile shift x0; its tip diameter
// d - 2 m_n (1 + x) (the rating's, for the sign of an internal gear's profile shift).
tGearCut Ring(int z, double m, double beta, double x, double A_sne, double q, double h_K, int z0, double x0,
              double haP0, double rhoP0, double pr = 0, double h_pr = 0) {
  const double d = -z * m / std::cos(Rad(beta));
  tGearCut g = Gear(z, m, 20, beta, x, A_sne, q, d - 2 * m * (1 + x), h_K, haP0, rhoP0, pr);
  g.tool.z0 = z0;
  g.tool.x0 = x0;
  g.tool.h_pr = h_pr;
  return g;
}

std::vector<tCase> Cases() {
  return {
      {"spur, plain tool", Gear(20, 2.0, 20, 0, 0.0, 0.0, 0.0, 44.0, 0.0, 1.25, 0.38)},
      {"helical, plain tool, allowance", Gear(23, 3.0, 20, 15, 0.3, -0.08, 0.0, 2 * (23 * 3.0 / std::cos(Rad(15)) / 2 + 3.0 * 1.3), 0.0, 1.25, 0.3)},
      {"helical, protuberance, stock", Gear(31, 4.0, 20, -12, 0.1, -0.1, 0.15, 2 * (31 * 4.0 / std::cos(Rad(12)) / 2 + 4.0 * 1.1), 0.0, 1.4, 0.3, 0.25, 8)},
      {"spur, undercut", Gear(8, 2.0, 20, 0, 0.0, 0.0, 0.0, 20.0, 0.0, 1.25, 0.38)},
      {"spur, plain tool, stock", Gear(40, 1.5, 20, 0, -0.2, -0.054, 0.1, 40 * 1.5 + 2 * 1.5 * 0.8, 0.0, 1.25, 0.25)},
      {"helical, tip chamfer", Gear(27, 2.5, 20, 20, 0.4, -0.07, 0.0, 2 * (27 * 2.5 / std::cos(Rad(20)) / 2 + 2.5 * 1.4), 0.2, 1.25, 0.38)},
      {"spur, protuberance, no stock", Gear(25, 3.0, 20, 0, 0.0, 0.0, 0.0, 81.0, 0.0, 1.4, 0.35, 0.2, 10)},
      {"spur, 25 degrees, protuberance, stock", Gear(17, 5.0, 25, 0, 0.35, -0.11, 0.1, 17 * 5.0 + 2 * 5.0 * 1.3, 0.5, 1.35, 0.2, 0.15, 15)},
      {"ring, spur, plain cutter", Ring(-60, 2.0, 0, 0.0, 0.0, 0.0, 0.0, 24, 0.0, 1.25, 0.25)},
      {"ring, helical, allowance and stock", Ring(-97, 1.5, 15, 0.2, -0.1, 0.05, 0.0, 40, 0.1, 1.25, 0.3)},
      {"ring, spur, tip chamfer", Ring(-71, 2.5, 0, 0.0, -0.09, 0.0, 0.3, 28, 0.05, 1.25, 0.2)},
      {"ring, spur, protuberance cutter", Ring(-80, 2.0, 0, 0.0, 0.0, 0.0, 0.0, 32, 0.0, 1.25, 0.2, 0.05, 1.2)},
      {"ring, helical, protuberance cutter, stock", Ring(-90, 2.0, 12, 0.1, -0.1, 0.03, 0.0, 36, 0.0, 1.3, 0.2, 0.08, 1.4)},
  };
}

class ToothFormTable : public ::testing::TestWithParam<tCase> {};

// R lies strictly between the circles a and b.
bool Between(double R, double a, double b) { return R > std::min(a, b) + 1e-9 && R < std::max(a, b) - 1e-9; }

TEST_P(ToothFormTable, FinishedFlankLiesOnTheInvoluteOfTheDesign) {
  const tGearCut& g = GetParam().g;
  const tGeo o = Geo(g);
  const tToothForm f = ToothForm(g);
  const double R_Ff = Circle(f, "d_Ff") / 2.0;
  int flank = 0;
  double worst = 0;
  for (const tXY& p : f.finishedPitch) {
    if (p.x <= 0) continue;  // the right half (the left one is its mirror image, checked below)
    const double R = std::hypot(p.x, p.y);
    if (!Between(R, R_Ff, o.r_Fa)) continue;
    ++flank;
    // Normal distance between the involute through p and the flank's involute: r_b times the angle.
    worst = std::max(worst, std::fabs(o.r_b * (std::atan2(p.y, p.x) - o.FlankAngle(R))));
  }
  EXPECT_GT(flank, 5);
  EXPECT_LE(worst, kTol) << GetParam().name;
  // The nominal flank: the same involute without the allowance.
  tGearCut nominal = g;
  nominal.A_sne = 0.0;
  const tGeo on = Geo(nominal);
  double worstNominal = 0;
  for (const tXY& p : f.nominalPitch) {
    const double R = std::hypot(p.x, p.y);
    if (p.x > 0 && Between(R, R_Ff, o.r_Fa))
      worstNominal = std::max(worstNominal, std::fabs(o.r_b * (std::atan2(p.y, p.x) - on.FlankAngle(R))));
  }
  EXPECT_LE(worstNominal, kTol) << GetParam().name;
  // The tooth thickness on the reference circle as the form tells it.
  EXPECT_NEAR(f.s_t, o.s_t, 1e-9);
  // The mirror image: each point of the left half has its partner on the right.
  const std::size_t n = f.finishedPitch.size();
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_NEAR(f.finishedPitch[i].x, -f.finishedPitch[n - 1 - i].x, 1e-9);
    EXPECT_NEAR(f.finishedPitch[i].y, f.finishedPitch[n - 1 - i].y, 1e-9);
  }
}

// Every point below the root form circle of the finished contour, and every point of the pre-cut
// contour below the tip circle, lies on the boundary of what the rolled tool sweeps.
TEST_P(ToothFormTable, RootLiesOnTheGeneration) {
  const tGearCut& g = GetParam().g;
  const tGeo o = Geo(g);
  const tToothForm f = ToothForm(g);
  const double R_Ff = Circle(f, "d_Ff") / 2.0;
  const double span = o.span;
  auto check = [&](const std::vector<tXY>& pitch, double below, const char* which) {
    double worst = 0;
    int n = 0;
    for (const tXY& p : pitch) {
      if (p.x < 0) continue;
      const double R = std::hypot(p.x, p.y);
      if (!(o.RootSide(R, below) && std::fabs(R - below) > 1e-9)) continue;
      ++n;
      worst = std::max(worst, std::fabs(Touch(o, {p.x, p.y}, -span, span, 700).d));
    }
    EXPECT_GT(n, 5) << which;
    EXPECT_LE(worst, kTol) << GetParam().name << ", " << which;
    return worst;
  };
  check(f.finishedPitch, R_Ff, "finished contour below d_Ff");
  check(f.precutPitch, o.r_a, "pre-cut contour");
  // The finished involute stands where the pre-cutting tool left it: nowhere between d_Ff and the
  // tip does the tool reach into it; without stock the tool touches it there (it cut it).
  for (int i = 1; i < 20; ++i) {
    const double R = R_Ff + (o.r_Fa - R_Ff) * i / 20.0;
    const double a = o.FlankAngle(R);
    const double d = Touch(o, {R * std::cos(a), R * std::sin(a)}, -span, span, 700).d;
    EXPECT_GE(d, -kTol) << GetParam().name << " at d = " << 2 * R;
    if (g.q == 0.0) {
      EXPECT_LE(d, kTol) << GetParam().name << " at d = " << 2 * R;
    }
  }
}

TEST_P(ToothFormTable, ChordsStayWithinTheTolerance) {
  const tGearCut& g = GetParam().g;
  const tGeo o = Geo(g);
  const tToothForm f = ToothForm(g);
  const double R_Ff = Circle(f, "d_Ff") / 2.0, r_f = Circle(f, "d_f") / 2.0;
  const double span = o.span;
  // R lies on the root side of the circle `limit`, or on it.
  auto rootward = [&](double R, double limit) { return o.RootSide(R, limit) || std::fabs(R - limit) <= 1e-9; };
  auto on = [](double R, double c) { return std::fabs(R - c) < 1e-9; };
  auto check = [&](const std::vector<tXY>& pitch, bool finished) {
    double worst = 0, lastPhi = 0;
    std::size_t lastPhiAt = 0;
    for (std::size_t i = 1; i < pitch.size(); ++i) {
      const tP a{pitch[i - 1].x, pitch[i - 1].y}, b{pitch[i].x, pitch[i].y};
      if (a.x < 0 || b.x < 0) continue;
      const double Ra = std::hypot(a.x, a.y), Rb = std::hypot(b.x, b.y);
      const tP mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      double err = 0;
      if ((on(Ra, o.r_a) && on(Rb, o.r_a)) || (on(Ra, r_f) && on(Rb, r_f)) || (on(Ra, R_Ff) && on(Rb, R_Ff))) {
        err = std::fabs(Ra - std::hypot(mid.x, mid.y));  // an arc
      } else if (finished && std::min(Ra, Rb) >= std::min(R_Ff, o.r_Fa) - 1e-9 &&
                 std::max(Ra, Rb) <= std::max(R_Ff, o.r_Fa) + 1e-9) {
        for (int k = 1; k < 10; ++k) {  // points of the involute between the two
          const double R = Ra + (Rb - Ra) * k / 10.0, an = o.FlankAngle(R);
          err = std::max(err, SegDist({R * std::cos(an), R * std::sin(an)}, a, b));
        }
      } else if (rootward(Ra, finished ? R_Ff : o.r_a) && rootward(Rb, finished ? R_Ff : o.r_a)) {
        // The generated root where the chord's normal through its midpoint meets it.
        const double L = std::hypot(b.x - a.x, b.y - a.y);
        if (L < 1e-9) continue;
        const tP nrm{-(b.y - a.y) / L, (b.x - a.x) / L};
        // The roll angles that touch the chord's ends bound the one that touches the curve between.
        const double pa = i >= 2 && lastPhiAt == i - 1 ? lastPhi : Touch(o, a, -span, span, 700).phi;
        const double pb = Touch(o, b, -span, span, 700).phi;
        lastPhi = pb;
        lastPhiAt = i;
        const double lo = std::min(pa, pb) - 0.01, hi = std::max(pa, pb) + 0.01;
        auto D = [&](double s) { return Touch(o, {mid.x + s * nrm.x, mid.y + s * nrm.y}, lo, hi, 40).d; };
        double s0 = -4 * kTol, s1 = 4 * kTol;
        const double d0 = D(s0), d1 = D(s1);
        if ((d0 < 0) == (d1 < 0)) {
          err = 4 * kTol;
        } else {
          for (int k = 0; k < 16; ++k) {
            const double s = 0.5 * (s0 + s1);
            ((D(s) < 0) == (d0 < 0) ? s0 : s1) = s;
          }
          err = std::fabs(0.5 * (s0 + s1));
        }
      }
      worst = std::max(worst, err);
    }
    return worst;
  };
  EXPECT_LE(check(f.finishedPitch, true), kTol) << GetParam().name;
  EXPECT_LE(check(f.precutPitch, false), kTol) << GetParam().name;
}

// Segments (a, b) and (c, d) cross (sharing no end).
bool Cross(tXY a, tXY b, tXY c, tXY d) {
  auto orient = [](tXY p, tXY q, tXY r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double d1 = orient(a, b, c), d2 = orient(a, b, d), d3 = orient(c, d, a), d4 = orient(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

TEST_P(ToothFormTable, WholeGearIsClosedWithZTeethAndDoesNotCrossItself) {
  const tGearCut& g = GetParam().g;
  const tToothForm f = ToothForm(g);
  const int z = std::abs(g.z);
  for (const std::vector<tXY>* pitch : {&f.finishedPitch, &f.nominalPitch, &f.precutPitch}) {
    // The pitch runs from the centre line of one tooth to that of the next.
    const tXY s = pitch->front(), e = pitch->back();
    EXPECT_NEAR(std::atan2(s.y, s.x), kPiT / 2 - kPiT / z, 1e-12);
    EXPECT_NEAR(std::atan2(e.y, e.x), kPiT / 2 + kPiT / z, 1e-12);
    const std::vector<tXY> w = WholeOutline(*pitch, g.z);
    ASSERT_EQ(w.size(), (pitch->size() - 1) * static_cast<std::size_t>(z));
    // Closed: the last point runs on into the first as every point into the next, no longer jump.
    double longest = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      const tXY a = w[i], b = w[(i + 1) % w.size()];
      longest = std::max(longest, std::hypot(b.x - a.x, b.y - a.y));
    }
    EXPECT_LT(longest, g.m_n);
    // z teeth: the outline leaves the reference circle outwards z times.
    const double r = Circle(f, "d") / 2.0;
    int out = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      const tXY a = w[i], b = w[(i + 1) % w.size()];
      if (std::hypot(a.x, a.y) < r && std::hypot(b.x, b.y) >= r) ++out;
    }
    EXPECT_EQ(out, z);
    // No segment crosses another (nearby segments are enough: the pitches do not overlap in angle).
    const std::size_t n = w.size(), per = pitch->size() - 1;
    int crossings = 0;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t k = i + 2; k < std::min(n, i + 2 * per); ++k)
        if ((k + 1) % n != i && Cross(w[i], w[(i + 1) % n], w[k], w[(k + 1) % n])) ++crossings;
    EXPECT_EQ(crossings, 0) << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(Gears, ToothFormTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<tCase>& i) {
                           std::string s = i.param.name;
                           for (char& c : s)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

TEST(ToothForm, CirclesAndTheirLabels) {
  tGearCut g = Gear(20, 2.0, 20, 0, 0.0, 0.0, 0.0, 44.0, 0.2, 1.25, 0.38);
  const tToothForm plain = ToothForm(g);
  std::vector<std::string> names;
  for (const tFormCircle& c : plain.circles) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"d_a", "d_Fa", "d_Ff", "d", "d_b", "d_f"}));
  EXPECT_EQ(plain.circles[0].label, "d_a = 44.0000");
  EXPECT_EQ(plain.circles[1].label, "d_Fa = 43.6000 (tip form)");
  EXPECT_EQ(plain.circles[3].label, "d = 40.0000");
  // d_f = d + 2 x m - 2 h_aP0 m = 40 - 5.
  EXPECT_NEAR(Circle(plain, "d_f"), 35.0, 1e-12);
  // The design's own root form circle where it equals the one as cut, and where it differs.
  const double asCut = Circle(plain, "d_Ff");
  g.designFf = asCut + 2e-5;
  EXPECT_EQ(ToothForm(g).circles[2].label.find("(as cut)"), std::string::npos);
  g.designFf = asCut + 0.05;
  EXPECT_NE(ToothForm(g).circles[2].label.find("(as cut)"), std::string::npos);
  // The circles of the mesh, and the active tip where the mesh gives one.
  g.d_w = 41.0;
  g.d_Nf = 38.5;
  g.d_Na = 43.5;
  const tToothForm meshed = ToothForm(g);
  names.clear();
  for (const tFormCircle& c : meshed.circles) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"d_a", "d_Fa", "d_Ff", "d_Nf", "d_w", "d", "d_b", "d_f"}));
  EXPECT_EQ(meshed.circles[1].label, "d_Na = 43.5000 (active tip)");
  EXPECT_EQ(meshed.circles[4].label, "d_w = 41.0000");
}

TEST(ToothForm, RefusesAGearItCannotCut) {
  auto refusal = [](tGearCut g, double tol = 1e-3) -> std::string {
    try {
      ToothForm(g, tol);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "(not refused)";
  };
  const tGearCut g = Gear(20, 2.0, 20, 0, 0.0, 0.0, 0.0, 44.0, 0.0, 1.25, 0.38);
  EXPECT_EQ(refusal(g, 0.0), "the tooth form of gear cannot be built: the chordal tolerance 0.0000 mm must be greater than 0");
  tGearCut few = g;
  few.z = 2;
  EXPECT_EQ(refusal(few), "the tooth form of gear cannot be built: it has z = 2 teeth; it needs at least 3");
  tGearCut inside = g;
  inside.d_a = 37.0;
  EXPECT_EQ(refusal(inside),
            "the tooth form of gear cannot be built: its tip diameter d_a = 37.0000 mm lies inside its base circle "
            "d_b = 37.5877 mm");
  // A ring gear without its pinion-type cutter, and with a protuberance its cutter cannot have.
  tGearCut ring = Ring(-60, 2.0, 0, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 1.25, 0.25);
  EXPECT_EQ(refusal(ring), "the tooth form of gear cannot be built: it has no pinion-type cutter to cut it (cutter teeth z0 = 0)");
  ring.tool.z0 = 24;
  ring.tool.pr = 0.5;
  ring.tool.h_pr = 0.1;
  EXPECT_EQ(refusal(ring),
            "the tooth form of gear cannot be built: the protuberance pr = 0.5000 mm at the height h_pr = 0.1000 mm does "
            "not fit its pinion-type cutter (z0 = 24)");
  // A tip so large that the tooth comes to a point below it.
  tGearCut pointed = g;
  pointed.d_a = 48.0;
  EXPECT_NE(refusal(pointed).find("comes to a point"), std::string::npos) << refusal(pointed);
}

}  // namespace
