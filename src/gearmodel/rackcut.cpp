// The pre-cut profile of an external gear against its finished involute (generation by a rack).
//
// Conventions: the rack rolls on the pitch circle (radius r) of the gear in the transverse
// section. A point of the tool is given by its half-width X from the centre line of the tool's
// tooth (which faces the centre line of the gear's tooth space) and its height V above the
// rolling line (negative towards the gear's centre). The tool's heights are the same in the
// normal and the transverse section; its widths are divided by cos beta. A tool point touches the
// gear where its normal passes through the pitch point; the point it leaves there lies on the
// circle of radius R at the angle theta from the centre line of the space. The finished involute
// leaves half the space angle eta_f(R) = e_f/r - inv alpha_t + inv alpha_R on that circle
// (alpha_R = acos(r_b/R), e_f half the finished space width on the pitch circle). The pre-cut
// profile cuts into the finished tooth where theta > eta_f, by the depth R (theta - eta_f).
#include "gearmodel/rackcut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "gearmodel/gearmath.h"
#include "gearmodel/racktool.h"

namespace iso6336 {

namespace {

constexpr double kDepth = 1e-9;  // mm: a shallower cut is the tool touching the finished involute
constexpr int kSamples = 128;    // samples of the tip rounding between the base and the tip circle
constexpr int kHalvings = 100;   // bisection steps: enough for the last bit of a double

// Bisection between a where p holds and b where it does not; returns the pair that brackets the
// change (first: p holds).
template <class P>
std::pair<double, double> Halve(double a, double b, P p) {
  for (int i = 0; i < kHalvings; ++i) {
    const double mid = 0.5 * (a + b);
    if (mid == a || mid == b) break;
    if (p(mid)) a = mid;
    else b = mid;
  }
  return {a, b};
}

}  // namespace

// The tool at the generating profile shift x_E0: main flank X = pi m/4 - x_E0 m tan alpha_n +
// V tan alpha_n, tip line at V = x_E0 m - h_aP0. A protuberance pr (square to the main flank at
// the tip line) on a flank of angle alpha_pr meets the main flank pr cos alpha_pr /
// sin(alpha_n - alpha_pr) above the tip. The rounding touches the protuberance flank below that
// point, or, where it reaches higher, passes through that point or touches the main flank (the
// rounding then takes the protuberance away).
tToolTip ShapeTip(double m, double alpha_n, double x_E0, double h_aP0, double rho, double pr, double alpha_pr) {
  tToolTip k;
  const double tanA = std::tan(alpha_n);
  auto X_m = [&](double V) { return kPi * m / 4.0 - x_E0 * m * tanA + V * tanA; };
  k.V_tip = x_E0 * m - h_aP0;
  k.rho = rho;
  k.V_c = k.V_tip + rho;
  k.X_c = X_m(k.V_c) - rho / std::cos(alpha_n);
  k.t_end = -alpha_n;
  k.X_m0 = X_m(0.0);
  k.V_main = k.V_c - rho * std::sin(alpha_n);
  if (!ToolHasProtuberance(alpha_n, pr, alpha_pr)) return k;
  const double V_top = k.V_tip + m * ProtuberanceTopFactor(alpha_n, pr / m, alpha_pr);
  const double X_p0 = X_m(k.V_tip) + pr / std::cos(alpha_n) - k.V_tip * std::tan(alpha_pr);
  if (k.V_c - rho * std::sin(alpha_pr) <= V_top) {
    k.X_c = X_p0 + k.V_c * std::tan(alpha_pr) - rho / std::cos(alpha_pr);
    k.t_end = -alpha_pr;
    k.protuberanceFlank = true;
    k.groove = true;
    k.alpha_pr = alpha_pr;
    k.X_p0 = X_p0;
    k.V_top = V_top;
    k.V_main = V_top;
  } else if (k.V_c - rho * std::sin(alpha_n) < V_top) {
    const double dV = V_top - k.V_c;
    const double dX = std::sqrt(std::max(0.0, rho * rho - dV * dV));
    k.X_c = X_m(V_top) - dX;
    k.t_end = std::atan2(dV, dX);
    k.groove = true;
    k.V_main = V_top;
  }
  return k;
}

tSection Section(const tPreCut& c) {
  tSection s;
  const double m = c.m_n;
  s.cb = std::cos(c.beta);
  const double alphaT = std::atan(std::tan(c.alpha_n) / s.cb);
  s.r = c.z * m / s.cb / 2.0;
  s.r_b = s.r * std::cos(alphaT);
  s.r_a = c.d_a / 2.0;
  s.e_f = (kPi * m / 4.0 - c.x_E * m * std::tan(c.alpha_n)) / s.cb;
  s.invAlphaT = Inv(alphaT);
  s.tip = ShapeTip(m, c.alpha_n, c.x_E0, c.h_aP0, c.rho_aP0, c.pr, c.alpha_pr);
  return s;
}

// Depth by which the space angle theta on the circle of radius R reaches into the finished
// tooth; minus infinity inside the base circle, where there is no finished involute.
double Depth(const tSection& s, double R, double theta) {
  if (!(R >= s.r_b)) return -std::numeric_limits<double>::infinity();
  const double eta_f = s.e_f / s.r - s.invAlphaT + Inv(AcosClamped(s.r_b / R));
  return R * (theta - eta_f);
}

tRackPoint RackPoint(const tSection& s, double X_n, double V, double t) {
  const double X = X_n / s.cb;
  // The normal (cb cos t, sin t) in the transverse section passes through the pitch point when
  // the point lies h to the side of it.
  const double h = V * s.cb * std::cos(t) / std::sin(t);
  tRackPoint p;
  p.R = std::hypot(h, s.r + V);
  p.theta = std::atan2(h, s.r + V) - (h - X) / s.r;
  return p;
}

tCutPoint RoundingPoint(const tSection& s, double t) {
  const tRackPoint g = RackPoint(s, s.tip.X_c + s.tip.rho * std::cos(t), s.tip.V_c + s.tip.rho * std::sin(t), t);
  tCutPoint p;
  p.R = g.R;
  p.depth = Depth(s, g.R, g.theta);
  return p;
}

namespace {

// Largest radius at which the tip rounding's trochoid cuts into the finished involute.
std::optional<double> RoundingCut(const tSection& s) {
  auto R = [&](double t) { return RoundingPoint(s, t).R; };
  double lo = -kPi / 2.0, hi = std::min(s.tip.t_end, -1e-9);
  if (!(R(lo) < s.r_a)) return {};
  if (R(hi) > s.r_a) hi = Halve(lo, hi, [&](double t) { return R(t) <= s.r_a; }).first;
  if (!(R(hi) > s.r_b)) return {};
  if (R(lo) < s.r_b) lo = Halve(lo, hi, [&](double t) { return R(t) < s.r_b; }).second;
  std::array<double, kSamples + 1> t{}, depth{};
  int last = -1;
  for (int i = 0; i <= kSamples; ++i) {
    t[i] = lo + (hi - lo) * i / kSamples;
    depth[i] = RoundingPoint(s, t[i]).depth;
    if (depth[i] > kDepth) last = i;
  }
  if (last < 0) return {};
  for (int j = last + 1; j <= kSamples; ++j) {
    if (depth[j] > 0.0) continue;
    const double edge = Halve(t[last], t[j], [&](double u) { return RoundingPoint(s, u).depth > 0.0; }).first;
    return R(edge);
  }
  return R(hi);  // the cut goes on along the flank
}

// Largest radius at which the involute the protuberance flank generates (base circle
// r cos alpha_prt) cuts into the finished involute, where the flank really is: between the tip
// rounding and the main flank. The cut shrinks with the radius (the finished involute has the
// larger pressure angle), so one change of sign bounds it.
std::optional<double> ProtuberanceCut(const tSection& s) {
  const tToolTip& k = s.tip;
  if (!k.protuberanceFlank) return {};
  const double alphaPrT = std::atan(std::tan(k.alpha_pr) / s.cb);
  if (!(alphaPrT > 1e-9)) return {};  // a flank square to the rolling line generates no involute below it
  const double sinP = std::sin(alphaPrT), r_bp = s.r * std::cos(alphaPrT);
  const double c_p = k.X_p0 / s.cb;
  auto R_at = [&](double V) { return std::hypot(r_bp, s.r * sinP + V / sinP); };
  const double V_lo = std::max(k.V_c - k.rho * std::sin(k.alpha_pr), -s.r * sinP * sinP);
  if (!(k.V_top > V_lo)) return {};
  const double R_lo = std::max(s.r_b, R_at(V_lo)), R_hi = std::min(s.r_a, R_at(k.V_top));
  if (!(R_hi > R_lo)) return {};
  auto depth = [&](double R) { return Depth(s, R, c_p / s.r - Inv(alphaPrT) + Inv(AcosClamped(r_bp / R))); };
  if (!(depth(R_lo) > kDepth)) return {};
  if (depth(R_hi) > 0.0) return R_hi;
  return Halve(R_lo, R_hi, [&](double R) { return depth(R) > 0.0; }).first;
}

}  // namespace

double RackFormPointHeight(double h_aP0Star, double rho_aP0Star, double pr, double alpha_pr, double q, double m_n,
                           double alpha_n) {
  double h = (h_aP0Star - rho_aP0Star * (1.0 - std::sin(alpha_n))) * m_n;
  const double residual = pr - q;
  if (residual > 0.0 && alpha_pr < alpha_n)
    h = std::min(h, h_aP0Star * m_n - residual * std::cos(alpha_pr) / std::sin(alpha_n - alpha_pr));
  return h;
}

std::optional<double> PreCutFormDiameter(const tPreCut& c) {
  if (c.z <= 0 || !(c.m_n > 0.0) || !(c.d_a > 0.0)) return {};
  const tSection s = Section(c);
  std::optional<double> R;
  for (const std::optional<double>& cut : {RoundingCut(s), ProtuberanceCut(s)})
    if (cut && (!R || *cut > *R)) R = cut;
  if (!R) return {};
  return 2.0 * *R;
}

std::optional<double> ProtuberanceGrooveDiameter(const tPreCut& c) {
  if (c.z <= 0 || !(c.m_n > 0.0) || !(c.d_a > 0.0)) return {};
  const std::optional<double> R = ProtuberanceCut(Section(c));
  if (!R) return {};
  return 2.0 * *R;
}

}  // namespace iso6336
