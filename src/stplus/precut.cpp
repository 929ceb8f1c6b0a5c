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
#include "stplus/precut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "app/numtext.h"
#include "gearmodel/cuttertool.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/racktool.h"
#include "stplus/iso6336_geometry.h"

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

// The tip of the tool in the normal section: the tip line, the tip rounding (tangent to the tip
// line and touching the flanks next to it) and, where the rounding runs into it, the
// protuberance flank up to where it meets the main flank.
struct tToolTip {
  double V_tip = 0;
  double rho = 0, X_c = 0, V_c = 0;  // the rounding's radius and centre
  double t_end = 0;                  // normal angle where the rounding meets the flank
  bool protuberanceFlank = false;    // the rounding runs into the protuberance flank
  bool groove = false;               // the tip stands outside the main flank (the rounding leaves a groove)
  double alpha_pr = 0, X_p0 = 0;     // that flank: X = X_p0 + V tan alpha_pr ...
  double V_top = 0;                  // ... up to the main flank
};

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
  } else if (k.V_c - rho * std::sin(alpha_n) < V_top) {
    const double dV = V_top - k.V_c;
    const double dX = std::sqrt(std::max(0.0, rho * rho - dV * dV));
    k.X_c = X_m(V_top) - dX;
    k.t_end = std::atan2(dV, dX);
    k.groove = true;
  }
  return k;
}

// The gear and the tool tip in the transverse section.
struct tSection {
  double r = 0, r_b = 0, r_a = 0, cb = 1;
  double e_f = 0, invAlphaT = 0;
  tToolTip tip;
};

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

// The point the tip rounding leaves where its normal makes the angle t with the rolling line
// (normal section; -pi/2 at the tip line, t_end where the rounding meets the flank).
struct tCutPoint {
  double R = 0, depth = 0;
};
tCutPoint RoundingPoint(const tSection& s, double t) {
  const double X = (s.tip.X_c + s.tip.rho * std::cos(t)) / s.cb;
  const double V = s.tip.V_c + s.tip.rho * std::sin(t);
  // The normal (cb cos t, sin t) in the transverse section passes through the pitch point when
  // the point lies h to the side of it.
  const double h = V * s.cb * std::cos(t) / std::sin(t);
  tCutPoint p;
  p.R = std::hypot(h, s.r + V);
  p.depth = Depth(s, p.R, std::atan2(h, s.r + V) - (h - X) / s.r);
  return p;
}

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

bool HasProtuberance(const tToolInput& t, double alpha_n) {
  return ToolHasProtuberance(alpha_n, t.protuberance, RadPiFirst(t.protuberanceAngle_deg));
}

double LargestToolTipRadiusFactor(const tToolInput& t, double m_n, double alpha_n) {
  return ::LargestToolTipRadiusFactor(alpha_n, t.h_aP0Star, t.protuberance / m_n, RadPiFirst(t.protuberanceAngle_deg));
}

bool ToolLeavesGroove(const tToolInput& t, double m_n, double alpha_n) {
  return ShapeTip(m_n, alpha_n, 0.0, t.h_aP0Star * m_n, t.rho_aP0Star * m_n, t.protuberance,
                  RadPiFirst(t.protuberanceAngle_deg))
      .groove;
}

std::string GivenText(double v) {
  if (!std::isfinite(v)) return NonFiniteName(v);
  for (int d = 0; d < 12; ++d) {
    const std::string text = FloatToStrW(v, 0, d);
    if (std::fabs(Str2Float(text) - v) <= 1e-12 * std::max(1.0, std::fabs(v))) return text;
  }
  return ExactNumberText(v);
}

namespace {

// How the tip of the tool that cuts the root is limited: its largest tip radius factor, the
// protuberance that widens its tip (" with its protuberance (...)" or ""), what fixes the largest
// beside the addendum factor (", z0 = 40, x0 = 0" for a pinion-type cutter), why its flanks meet
// before its tip where it comes to a point, and the prefix of the keys of its ".ste" block.
struct tTipLimit {
  double largest = 0;
  std::string with, tool, pointed, key;
};

// A limit of a tool value, rounded to the side the tool takes so that it can be typed back.
std::string Down(double v) { return NumText(std::floor(v * 1e4) / 1e4); }
std::string Up(double v) { return NumText(std::ceil(v * 1e4) / 1e4); }

// The refusal of a tool whose tip holds no rounding, or not the one it is given.
void CheckTip(const tToolInput& t, const tTipLimit& l, const std::string& of) {
  if (!(l.largest > 0.0))
    Refuse("the tool addendum factor h_aP0* = " + GivenText(t.h_aP0Star) + of + " is too large for its tip" + l.with +
           ": " + l.pointed + ", so the tool comes to a point and has no tip to round (" + l.key + "Kopfhoehenfaktor)");
  // The system writes a tool with the largest radius its tip holds, and its addendum, to six
  // decimals: a radius beyond the largest by no more than that rounding holds.
  constexpr double kWritten = 2e-6;
  if (t.rho_aP0Star > l.largest + kWritten)
    Refuse("the tool tip radius factor rho_aP0* = " + GivenText(t.rho_aP0Star) + of +
           " is larger than the tip of the tool can hold" + l.with + ": at most " + Down(l.largest) +
           " (tool addendum factor h_aP0* = " + GivenText(t.h_aP0Star) + l.tool + ") (" + l.key + "Kopfabrundungsfaktor)");
}

// The rack-type tool's tip.
void CheckRackTip(const tToolInput& t, double m_n, double alpha_n, const std::string& of) {
  tTipLimit l;
  l.largest = LargestToolTipRadiusFactor(t, m_n, alpha_n);
  l.pointed = "the tool's flanks meet before its tip line";
  if (HasProtuberance(t, alpha_n))
    l.with = " with its protuberance (pr = " + GivenText(t.protuberance) + " mm at alpha_pr = " +
             GivenText(t.protuberanceAngle_deg) + " degrees)";
  else
    l.pointed += " (without a protuberance it must be below pi / (4 tan alpha_n) = " +
                 Down(PointedToolAddendum(alpha_n)) + ")";
  CheckTip(t, l, of);
}

// A protuberance: an amount that is not negative, on a flank steeper than the main flank, so that
// it stands outside the main flank near the tip and meets it above.
void CheckProtuberance(const tToolInput& t, double alpha_n, const std::string& of) {
  if (t.protuberance < 0.0)
    Refuse("the protuberance pr = " + GivenText(t.protuberance) + " mm" + of + " must not be negative (Protuberanzbetrag)");
  if (t.protuberance > 0.0 && !(RadPiFirst(t.protuberanceAngle_deg) < alpha_n))
    Refuse("the protuberance angle alpha_pr = " + GivenText(t.protuberanceAngle_deg) + " degrees" + of +
           " must be smaller than the pressure angle alpha_n = " + GivenText(Deg(alpha_n)) +
           " degrees: a protuberance (pr = " + GivenText(t.protuberance) +
           " mm) stands outside the main flank only on a steeper flank that meets it above the tool's tip "
           "(Protuberanzwinkel)");
}

// The cutter's protuberance: an amount and a height that are not negative, an amount with its
// height, and an involute that meets the main flank h_pr in from the tip circle and stands pr off it
// there (CutterProtuberanceHeights: the amount the cutter can have, and the heights that carry it).
void CheckCutterProtuberance(const tCutter& c, const std::string& of) {
  const std::string pr = "pr = " + GivenText(c.pr) + " mm", h_pr = "h_pr = " + GivenText(c.h_pr) + " mm";
  if (!(c.pr >= 0.0)) Refuse("the protuberance " + pr + of + " must not be negative (SR_Protuberanzbetrag)");
  if (!(c.h_pr >= 0.0)) Refuse("the protuberance height " + h_pr + of + " must not be negative (SR_Protuberanzhoehe)");
  if (c.pr == 0.0) return;
  if (c.h_pr == 0.0)
    Refuse("the protuberance " + pr + of + " is given without its height (" + h_pr +
           "): the height fixes where the protuberance flank meets the main flank (SR_Protuberanzhoehe)");
  if (CutterSection(c, c.h_aP0Star).protuberance) return;
  const tCutterProtuberanceHeights h = CutterProtuberanceHeights(c);
  const std::string circles = " (cutter base diameter d_b = " + NumText(2.0 * CutterSection(c, 0.0).r_b) +
                              " mm, tip diameter d_a0 = " + NumText(2.0 * CutterSection(c, c.h_aP0Star).r_a) + " mm)";
  if (!std::isfinite(h.least))
    Refuse("the protuberance " + pr + of + " is too large for the cutter" + circles +
           ": no protuberance flank that meets the main flank inside the tip circle stands that far off it there; "
           "at most " + Down(h.largest) + " mm (SR_Protuberanzbetrag)");
  if (c.h_pr <= h.least)
    Refuse("the protuberance height " + h_pr + of + " is too small for its protuberance (" + pr +
           "): a protuberance flank meeting the main flank that near the tip circle would have to widen the tooth "
           "towards its tip to stand pr off it there; the height must be greater than " + Up(h.least) +
           " mm (SR_Protuberanzhoehe)");
  Refuse("the protuberance height " + h_pr + of + " (" + pr +
         ") reaches too far down the main flank" + circles +
         ": the protuberance flank would meet it inside its own base circle; the height must be smaller than " +
         Down(h.most) + " mm (SR_Protuberanzhoehe)");
}

// The cutter's tip, its own largest radius. A tip circle that does not stand outside the cutter's
// base circle leaves it no involute to hold a tip: the root's computation refuses that cutter,
// naming both circles and the root it would have to cut.
void CheckCutterTip(const tToolInput& t, const tCutter& c, const std::string& of) {
  tTipLimit l;
  l.largest = LargestCutterTipRadiusFactor(c);
  if (!std::isfinite(l.largest)) return;
  l.tool = ", z0 = " + std::to_string(c.z0) + ", x0 = " + GivenText(c.x0);
  if (c.pr > 0.0) l.with = " with its protuberance (pr = " + GivenText(c.pr) + " mm, h_pr = " + GivenText(c.h_pr) + " mm)";
  l.pointed = "the tool's flanks meet before its tip circle (z0 = " + std::to_string(c.z0) + ", x0 = " +
              GivenText(c.x0) + ": it must be below " + Down(PointedCutterAddendumFactor(c)) + ")";
  l.key = "SR_";
  CheckTip(t, l, of);
}

}  // namespace

tCutter CutterOf(const tToolInput& t, double m_n, double alpha_n, double beta) {
  return {t.z0, t.x0, m_n, alpha_n, beta, t.h_aP0Star, t.rho_aP0Star, t.protuberance, t.protuberanceHeight};
}

void CheckRootTool(const tToolInput& t, double q, double m_n, double alpha_n, double beta, bool internal,
                   const std::string& gear) {
  const bool cutter = internal && t.z0 > 0;
  const std::string key = cutter ? "SR_" : "";
  const std::string of = std::string(cutter ? " of the pinion-type cutter " : " of the pre-cutting tool ") +
                         (t.name.empty() ? std::string() : "\"" + t.name + "\" ") + "of " + gear;
  if (!(t.h_aP0Star > 0.0))
    Refuse("the tool addendum factor h_aP0* = " + GivenText(t.h_aP0Star) + of + " must be greater than 0 (" + key +
           "Kopfhoehenfaktor)");
  if (!(t.rho_aP0Star >= 0.0))
    Refuse("the tool tip radius factor rho_aP0* = " + GivenText(t.rho_aP0Star) + of + " must not be negative (" + key +
           "Kopfabrundungsfaktor)");
  if (!(q >= 0.0))
    Refuse("the machining allowance q = " + GivenText(q) + " mm of " + gear +
           " must not be negative: the pre-cutting tool leaves stock for the finishing tool (Bearbeitungszugabe)");
  if (cutter) {
    const tCutter c = CutterOf(t, m_n, alpha_n, beta);
    CheckCutterProtuberance(c, of);
    CheckCutterTip(t, c, of);
  } else if (!internal) {
    CheckProtuberance(t, alpha_n, of);
    CheckRackTip(t, m_n, alpha_n, of);
  }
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
