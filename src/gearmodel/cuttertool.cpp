#include "gearmodel/cuttertool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "gearmodel/gearmath.h"

tCutterVec CutterPolar(double R, double psi) { return {R * std::sin(psi), R * std::cos(psi)}; }
double Angle(tCutterVec v) { return std::atan2(v.x, v.y); }

double tCutterSection::MainAngle(double R) const { return psiMain - Inv(AcosClamped(r_b / R)); }
double tCutterSection::ProtAngle(double R) const { return psiProt - Inv(AcosClamped(r_bp / R)); }

namespace {

// The section of the cutter's main flank alone.
tCutterSection PlainSection(const tCutter& c, double h_aP0Star) {
  tCutterSection s;
  const double cb = std::cos(c.beta), m_t = c.m_n / cb;
  s.alpha_t = std::atan(std::tan(c.alpha_n) / cb);
  s.r0 = c.z0 * m_t / 2.0;
  s.r_b = s.r0 * std::cos(s.alpha_t);
  s.r_a = s.r0 + c.m_n * (c.x0 + h_aP0Star);
  const double s_t = c.m_n * (kPi / 2.0 + 2.0 * c.x0 * std::tan(c.alpha_n)) / cb;
  s.psiMain = s_t / (2.0 * s.r0) + Inv(s.alpha_t);
  return s;
}

// Half angle by which the involute of base radius r_bp through the main flank's point on the
// circle R_int stands off the main flank (base radius r_b) on the tip circle r_a: 0 for r_bp = r_b,
// growing with r_bp (by (tan alpha(r_a) - tan alpha(R_int)) / r_bp) up to r_bp = R_int.
double StandOff(const tCutterSection& s, double R_int, double r_bp) {
  return Inv(AcosClamped(s.r_b / s.r_a)) - Inv(AcosClamped(s.r_b / R_int)) - Inv(AcosClamped(r_bp / s.r_a)) +
         Inv(AcosClamped(r_bp / R_int));
}

// The most a protuberance flank meeting the main flank on the circle R_int can stand off it on the
// tip circle: the involute whose base circle is R_int (radial there).
double MostStandOff(const tCutterSection& s, double R_int) { return StandOff(s, R_int, R_int); }

// cos beta_b: a helical flank's normal distance over its transverse distance along the base tangent.
double CosBaseHelix(const tCutter& c) { return std::cos(std::asin(std::sin(c.beta) * std::cos(c.alpha_n))); }

// The half angle the amount pr stands for on the section's tip circle.
double WantedStandOff(const tCutter& c, const tCutterSection& s) { return c.pr / (s.r_b * CosBaseHelix(c)); }

}  // namespace

double CutterProtuberanceBaseRadius(const tCutter& c, double h_aP0Star) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (!(c.pr > 0.0 && c.h_pr > 0.0)) return nan;
  const tCutterSection s = PlainSection(c, h_aP0Star);
  const double R_int = s.r_a - c.h_pr, want = WantedStandOff(c, s);
  if (!(R_int > s.r_b && MostStandOff(s, R_int) > want)) return nan;
  return HalveToEdge(s.r_b, R_int, [&](double r_bp) { return StandOff(s, R_int, r_bp) <= want; });
}

tCutterProtuberanceHeights CutterProtuberanceHeights(const tCutter& c) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  tCutterProtuberanceHeights h{nan, nan, 0.0};
  const tCutterSection s = PlainSection(c, c.h_aP0Star);
  if (!(s.r_b > 0.0 && s.r_a > s.r_b)) return h;
  // The stand-off of the radial flank grows with the height while tan alpha(R_int) < tan of the
  // angle whose cosine is R_int / r_a, i.e. down to R_int = sqrt(r_a r_b), and falls beyond.
  const double top = s.r_a - std::sqrt(s.r_a * s.r_b), want = WantedStandOff(c, s);
  h.largest = MostStandOff(s, s.r_a - top) * s.r_b * CosBaseHelix(c);
  auto holds = [&](double h_pr) { return MostStandOff(s, s.r_a - h_pr) > want; };
  if (!holds(top)) return h;
  h.least = HalveToEdge(top, 0.0, holds);
  h.most = HalveToEdge(top, s.r_a - s.r_b, holds);
  return h;
}

tCutterSection CutterSection(const tCutter& c, double h_aP0Star) {
  tCutterSection s = PlainSection(c, h_aP0Star);
  const double r_bp = CutterProtuberanceBaseRadius(c, h_aP0Star);
  if (!std::isfinite(r_bp)) return s;
  s.protuberance = true;
  s.r_bp = r_bp;
  s.R_int = s.r_a - c.h_pr;
  s.psiProt = s.MainAngle(s.R_int) + Inv(AcosClamped(s.r_bp / s.R_int));
  return s;
}

tCutterProfilePoint CutterFlankPoint(double r_b, double psi, double R) {
  const double alpha = AcosClamped(r_b / R);
  return {CutterPolar(R, psi), CutterPolar(1.0, psi - alpha + kPi / 2.0)};
}

namespace {

// The rounding of radius rho tangent to the tip circle and to the flank of base radius r_b whose
// half angle `psi` gives; empty where its centre would lie inside that base circle. R_F: the
// radius where it touches the flank.
template <class Psi>
std::optional<tCutterArc> TangentRounding(const tCutterSection& s, double rho, double r_b, Psi psi, double& R_F) {
  const double rc = s.r_a - rho;
  if (!(rc > r_b)) return std::nullopt;
  R_F = std::hypot(r_b, std::sqrt(rc * rc - r_b * r_b) + rho);
  const tCutterProfilePoint F = CutterFlankPoint(r_b, psi(R_F), R_F);
  const tCutterVec C = F.X - rho * F.n;
  return tCutterArc{C, rho, Angle(C), Angle(F.n)};
}

// The rounding that passes through the point J where the protuberance meets the main flank, then
// the corner at J up to the main flank's normal.
void RoundingThroughCorner(const tCutterSection& s, double rho, tCutterTip& k) {
  const double rc = s.r_a - rho, psiJ = s.MainAngle(s.R_int);
  const tCutterVec J = CutterPolar(s.R_int, psiJ);
  const double cosD = (rc * rc + s.R_int * s.R_int - rho * rho) / (2.0 * rc * s.R_int);
  const tCutterVec C = CutterPolar(rc, psiJ - std::acos(std::clamp(cosD, -1.0, 1.0)));
  const double tauJ = Angle(J - C);
  k.arcs.push_back({C, rho, Angle(C), tauJ});
  const double tauMain = Angle(CutterFlankPoint(s.r_b, psiJ, s.R_int).n);
  if (tauMain > tauJ) k.arcs.push_back({J, 0.0, tauJ, tauMain});
}

}  // namespace

tCutterTip CutterTip(const tCutterSection& s, double rho) {
  tCutterTip k;
  if (!(s.FlankAngle(s.r_a) > 0.0)) {
    k.pointed = true;
    return k;
  }
  auto main = [&](double R) { return s.MainAngle(R); };
  auto prot = [&](double R) { return s.ProtAngle(R); };
  double R_F = 0;
  std::optional<tCutterArc> arc;
  if (s.protuberance) {
    if ((arc = TangentRounding(s, rho, s.r_bp, prot, R_F)) && R_F >= s.R_int) {
      k.arcs.push_back(*arc);
      k.protFlank = true;
      k.R_from = R_F;
      k.R_to = s.R_int;
    } else if ((arc = TangentRounding(s, rho, s.r_b, main, R_F)) && R_F <= s.R_int) {
      k.arcs.push_back(*arc);  // the rounding takes the protuberance away
    } else if (s.r_a - rho > s.r_b) {
      RoundingThroughCorner(s, rho, k);
    }
  } else if ((arc = TangentRounding(s, rho, s.r_b, main, R_F))) {
    k.arcs.push_back(*arc);
  }
  if (k.arcs.empty()) return k;
  k.holds = Angle(k.arcs.front().c) >= 0.0;
  return k;
}

int CutterTipPieces(const tCutterTip& k) { return static_cast<int>(k.arcs.size()) + (k.protFlank ? 1 : 0); }

tCutterProfilePoint CutterTipPoint(const tCutterSection& s, const tCutterTip& k, double u) {
  const int n = CutterTipPieces(k);
  const int i = std::clamp(static_cast<int>(std::floor(u)), 0, n - 1);
  const double f = u - i;
  if (i < static_cast<int>(k.arcs.size())) {
    const tCutterArc& a = k.arcs[i];
    const tCutterVec normal = CutterPolar(1.0, a.tau0 + (a.tau1 - a.tau0) * f);
    return {a.c + a.rho * normal, normal};
  }
  const double R = k.R_from + (k.R_to - k.R_from) * f;
  return CutterFlankPoint(s.r_bp, s.ProtAngle(R), R);
}

double LargestCutterTipRadiusFactor(const tCutter& c) {
  const tCutterSection s = CutterSection(c, c.h_aP0Star);
  if (!(c.z0 > 0 && c.m_n > 0.0 && s.r_a > s.r_b)) return std::numeric_limits<double>::quiet_NaN();
  auto holds = [&](double rhoStar) { return CutterTip(s, rhoStar * c.m_n).holds; };
  if (!holds(0.0)) return 0.0;
  double hi = 1.0;
  for (int i = 0; i < 16 && holds(hi); ++i) hi *= 2.0;
  return HalveToEdge(0.0, hi, holds);
}

double PointedCutterAddendumFactor(const tCutter& c) {
  auto keepsTip = [&](double h) { return CutterTip(CutterSection(c, h), 0.0).holds; };
  // From the least addendum whose tip circle stands outside the base circle (the flank begins
  // there) outwards.
  const tCutterSection s = CutterSection(c, 0.0);
  const double lo = std::max(0.0, (s.r_b - s.r0) / c.m_n - c.x0) + 1e-9;
  if (!keepsTip(lo)) return 0.0;
  double hi = std::max(lo + 1.0, c.h_aP0Star);
  for (int i = 0; i < 16 && keepsTip(hi); ++i) hi *= 2.0;
  return HalveToEdge(lo, hi, keepsTip);
}
