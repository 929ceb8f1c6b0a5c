// The pre-cut profile of an internal gear (ring) cut by a pinion-type cutter, against its finished
// involute.
//
// Conventions: everything lies in the transverse section. A point of the cutter is given in the
// cutter's frame: origin at its centre, y along the centre line of the tooth whose right flank is
// worked, x towards that flank; angles are measured from +y towards +x. The cutter's flank on the
// circle of radius R lies at the half angle psi(R) = s0/(2 r0) + inv alpha_t - inv alpha_R, its
// outward normal there is tangent to the base circle and makes the angle psi - alpha_R + pi/2.
//
// The cutting mesh: the cutter (centre a0 from the ring's) turns with the ring about the pitch point
// P, on the pitch circles r_w0 = a0 z0/(z - z0) and r_w2 = a0 z/(z - z0). A profile point touches
// the ring when its normal passes through P; the point it leaves there lies on the ring's circle of
// radius R at the angle theta from the centre line of the ring's space. The finished involute
// leaves half the space angle eta_f(R) = e_f/(2 r2) + inv alpha_t - inv alpha_R (the ring's space
// narrows outwards as an external tooth does), e_f the finished space width on the reference
// circle. The profile cuts into the finished tooth where theta > eta_f, by r_b2 (theta - eta_f)
// measured normal to the finished involute.
#include "stplus/ringcut.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "stplus/iso6336_geometry.h"

namespace iso6336 {

namespace {

constexpr double kDepth = 1e-6;   // mm normal to the finished involute: a shallower cut is a touch
constexpr int kSamples = 128;     // samples of each piece of the cutter's tip
constexpr int kHalvings = 100;    // bisection steps: enough for the last bit of a double
constexpr double kWritten = 2e-6; // a tip radius written at its largest to six decimals holds

struct tVec {
  double x = 0, y = 0;
};
tVec Polar(double R, double psi) { return {R * std::sin(psi), R * std::cos(psi)}; }
double Angle(tVec v) { return std::atan2(v.x, v.y); }
double Length(tVec v) { return std::hypot(v.x, v.y); }
tVec operator-(tVec a, tVec b) { return {a.x - b.x, a.y - b.y}; }
tVec operator+(tVec a, tVec b) { return {a.x + b.x, a.y + b.y}; }
tVec operator*(double k, tVec a) { return {k * a.x, k * a.y}; }
double Dot(tVec a, tVec b) { return a.x * b.x + a.y * b.y; }

// Bisection between a where p holds and b where it does not; returns the end where p holds.
template <class P>
double Halve(double a, double b, P p) {
  for (int i = 0; i < kHalvings; ++i) {
    const double mid = 0.5 * (a + b);
    if (mid == a || mid == b) break;
    (p(mid) ? a : b) = mid;
  }
  return a;
}

// The cutter's tooth in the transverse section: its main flank and, where it has one, the
// protuberance flank, which meets the main flank on the circle R_int.
struct tCutterSection {
  double alpha_t = 0, r0 = 0, r_b = 0, r_a = 0;
  double psiMain = 0;  // psi of the main flank: psiMain - inv alpha_R
  bool protuberance = false;
  double r_bp = 0, R_int = 0, psiProt = 0;  // the protuberance flank: psiProt - inv acos(r_bp/R)

  double MainAngle(double R) const { return psiMain - Inv(AcosClamped(r_b / R)); }
  double ProtAngle(double R) const { return psiProt - Inv(AcosClamped(r_bp / R)); }
  // Half angle of the flank that bounds the tooth on the circle R.
  double FlankAngle(double R) const { return protuberance && R > R_int ? ProtAngle(R) : MainAngle(R); }
};

double ProtuberanceAngle(const tCutter& c) {
  return std::atan((c.h_pr * std::sin(c.alpha_n) - c.pr) / (c.h_pr * std::cos(c.alpha_n)));
}

tCutterSection Section(const tCutter& c, double h_aP0Star) {
  tCutterSection s;
  const double cb = std::cos(c.beta), m_t = c.m_n / cb;
  s.alpha_t = std::atan(std::tan(c.alpha_n) / cb);
  s.r0 = c.z0 * m_t / 2.0;
  s.r_b = s.r0 * std::cos(s.alpha_t);
  s.r_a = s.r0 + c.m_n * (c.x0 + h_aP0Star);
  const double s_t = c.m_n * (kPi / 2.0 + 2.0 * c.x0 * std::tan(c.alpha_n)) / cb;
  s.psiMain = s_t / (2.0 * s.r0) + Inv(s.alpha_t);
  s.protuberance = c.pr > 0.0 && c.h_pr > 0.0;
  if (s.protuberance) {
    const double alphaPrT = std::atan(std::tan(ProtuberanceAngle(c)) / cb);
    s.r_bp = s.r0 * std::cos(alphaPrT);
    s.R_int = s.r_a - c.h_pr;
    s.psiProt = s.MainAngle(s.R_int) + Inv(AcosClamped(s.r_bp / s.R_int));
  }
  return s;
}

// A point of the cutter's profile and its outward normal.
struct tProfilePoint {
  tVec X, n;
};

tProfilePoint FlankPoint(double r_b, double psi, double R) {
  const double alpha = AcosClamped(r_b / R);
  return {Polar(R, psi), Polar(1.0, psi - alpha + kPi / 2.0)};
}

// A circular piece of the tip: centre, radius (0 for a corner) and the normal angles it spans.
struct tArc {
  tVec c;
  double rho = 0, tau0 = 0, tau1 = 0;
};

// The tip of the cutter from its tip circle towards the flank: the rounding (and, where the
// rounding runs through the end of the protuberance, the corner there), then the protuberance flank
// from the rounding down to the main flank where the rounding runs into it.
struct tCutterTip {
  bool pointed = false, holds = false;
  double centreAngle = 0;  // polar angle of the rounding's centre
  std::vector<tArc> arcs;
  bool protFlank = false;
  double R_from = 0, R_to = 0;  // the protuberance flank, outer and inner radius
};

// The rounding of radius rho tangent to the tip circle and to the flank of base radius r_b whose
// half angle `psi` gives; empty where its centre would lie inside that base circle.
template <class Psi>
std::optional<tArc> TangentRounding(const tCutterSection& s, double rho, double r_b, Psi psi, double& R_F) {
  const double rc = s.r_a - rho;
  if (!(rc > r_b)) return std::nullopt;
  R_F = std::hypot(r_b, std::sqrt(rc * rc - r_b * r_b) + rho);
  const tProfilePoint F = FlankPoint(r_b, psi(R_F), R_F);
  const tVec C = F.X - rho * F.n;
  return tArc{C, rho, Angle(C), Angle(F.n)};
}

// The rounding that passes through the point J where the protuberance meets the main flank, then
// the corner at J up to the main flank's normal.
void RoundingThroughCorner(const tCutterSection& s, double rho, tCutterTip& k) {
  const double rc = s.r_a - rho, psiJ = s.MainAngle(s.R_int);
  const tVec J = Polar(s.R_int, psiJ);
  const double cosD = (rc * rc + s.R_int * s.R_int - rho * rho) / (2.0 * rc * s.R_int);
  const tVec C = Polar(rc, psiJ - std::acos(std::clamp(cosD, -1.0, 1.0)));
  const double tauJ = Angle(J - C);
  k.arcs.push_back({C, rho, Angle(C), tauJ});
  const double tauMain = Angle(FlankPoint(s.r_b, psiJ, s.R_int).n);
  if (tauMain > tauJ) k.arcs.push_back({J, 0.0, tauJ, tauMain});
}

tCutterTip ShapeTip(const tCutterSection& s, double rho) {
  tCutterTip k;
  if (!(s.FlankAngle(s.r_a) > 0.0)) {
    k.pointed = true;
    return k;
  }
  auto main = [&](double R) { return s.MainAngle(R); };
  auto prot = [&](double R) { return s.ProtAngle(R); };
  double R_F = 0;
  std::optional<tArc> arc;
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
  k.centreAngle = Angle(k.arcs.front().c);
  k.holds = k.centreAngle >= 0.0;
  return k;
}

// The profile point at u along the tip: piece floor(u) (the arcs, then the protuberance flank),
// from its start at the integer to its end at the next.
int Pieces(const tCutterTip& k) { return static_cast<int>(k.arcs.size()) + (k.protFlank ? 1 : 0); }

tProfilePoint TipPoint(const tCutterSection& s, const tCutterTip& k, double u) {
  const int n = Pieces(k);
  const int i = std::clamp(static_cast<int>(std::floor(u)), 0, n - 1);
  const double f = u - i;
  if (i < static_cast<int>(k.arcs.size())) {
    const tArc& a = k.arcs[i];
    const tVec normal = Polar(1.0, a.tau0 + (a.tau1 - a.tau0) * f);
    return {a.c + a.rho * normal, normal};
  }
  const double R = k.R_from + (k.R_to - k.R_from) * f;
  return FlankPoint(s.r_bp, s.ProtAngle(R), R);
}

// The cutting mesh and the finished involute of the ring.
struct tCuttingMesh {
  double a0 = 0, r_w0 = 0, r_w2 = 0, r_b2 = 0, r_a2 = 0, etaF = 0;
};

tCuttingMesh CuttingMesh(const tRingCut& r, const tCutterSection& s) {
  const tCutter& c = r.cutter;
  const double tanA = std::tan(c.alpha_n), cb = std::cos(c.beta);
  const double aw0 = InvInverse(Inv(s.alpha_t) + 2.0 * tanA * (c.x0 + r.x_E0) / (c.z0 - r.z));
  tCuttingMesh m;
  const double m_t = c.m_n / cb, dz = r.z - c.z0;
  m.a0 = dz * m_t * std::cos(s.alpha_t) / (2.0 * std::cos(aw0));
  m.r_w0 = m.a0 * c.z0 / dz;
  m.r_w2 = m.a0 * r.z / dz;
  const double r2 = r.z * m_t / 2.0;
  m.r_b2 = r2 * std::cos(s.alpha_t);
  m.r_a2 = r.d_a / 2.0;
  const double e_f = c.m_n * (kPi / 2.0 - 2.0 * r.x_E * tanA) / cb;
  m.etaF = e_f / (2.0 * r2) + Inv(s.alpha_t);
  return m;
}

struct tRingPoint {
  double R = 0, depth = 0;
};

// The ring point the profile point p generates, and how far it lies inside the finished involute;
// empty where the normal of p never passes through the pitch point.
std::optional<tRingPoint> Generated(const tCuttingMesh& m, const tProfilePoint& p) {
  // The point Q of the normal line that lies on the cutter's pitch circle comes to P: on the same
  // side of the base tangent point as p for a flank point, the nearer one at the tip.
  const double Xn = Dot(p.X, p.n);
  const double disc = Xn * Xn - Dot(p.X, p.X) + m.r_w0 * m.r_w0;
  if (!(disc >= 0.0)) return std::nullopt;
  const tVec Q = p.X - (Xn - std::sqrt(disc)) * p.n;
  const double gamma = Angle(Q);  // the cutter turned by -gamma, the ring by -gamma r_w0/r_w2
  const tVec X = Polar(Length(p.X), Angle(p.X) - gamma) + tVec{0.0, m.a0};
  tRingPoint g;
  g.R = Length(X);
  if (!(g.R >= m.r_b2)) return std::nullopt;
  const double theta = Angle(X) + gamma * m.r_w0 / m.r_w2;
  g.depth = m.r_b2 * (theta - (m.etaF - Inv(AcosClamped(m.r_b2 / g.R))));
  return g;
}

std::string Mm(double v) { return NumText(v) + " mm"; }

}  // namespace

std::string CutterProtuberanceProblem(const tCutter& c) {
  if (!(c.pr >= 0.0)) return "the protuberance amount pr = " + Mm(c.pr) + " must not be negative";
  if (!(c.h_pr >= 0.0)) return "the protuberance height h_pr = " + Mm(c.h_pr) + " must not be negative";
  if (c.pr == 0.0) return {};
  if (c.h_pr == 0.0)
    return "the protuberance amount pr = " + Mm(c.pr) + " is given without its height (h_pr = " + Mm(c.h_pr) +
           "): the height fixes where the protuberance flank meets the main flank";
  if (!(ProtuberanceAngle(c) > 0.0))
    return "the protuberance amount pr = " + Mm(c.pr) + " is too large for its height h_pr = " + Mm(c.h_pr) +
           ": the protuberance flank would not lean towards the tooth (the height must be greater than pr / sin "
           "alpha_n = " + Mm(c.pr / std::sin(c.alpha_n)) + ")";
  const tCutterSection s = Section(c, c.h_aP0Star);
  if (!(s.R_int > s.r_bp))
    return "the protuberance height h_pr = " + Mm(c.h_pr) + " (pr = " + Mm(c.pr) +
           ") reaches below the base circle of the protuberance flank (d_b = " + Mm(2.0 * s.r_bp) +
           ", cutter tip diameter " + Mm(2.0 * s.r_a) + ")";
  return {};
}

double LargestCutterTipRadiusFactor(const tCutter& c) {
  const tCutterSection s = Section(c, c.h_aP0Star);
  auto holds = [&](double rhoStar) { return ShapeTip(s, rhoStar * c.m_n).holds; };
  if (!holds(0.0)) return 0.0;
  double hi = 1.0;
  for (int i = 0; i < 16 && holds(hi); ++i) hi *= 2.0;
  return Halve(0.0, hi, holds);
}

std::string CutterTipRadiusProblem(const tCutter& c) {
  const double largest = LargestCutterTipRadiusFactor(c);
  if (!(c.rho_aP0Star > largest + kWritten) && largest > 0.0) return {};
  const std::string with = c.pr > 0.0 ? " with its protuberance (pr = " + Mm(c.pr) + ", h_pr = " + Mm(c.h_pr) + ")"
                                      : std::string();
  const std::string cutter = "z0 = " + std::to_string(c.z0) + ", x0 = " + ExactNumberText(c.x0);
  if (!(largest > 0.0)) {
    // The tooth comes to a point: the largest addendum below which it keeps a tip.
    auto keepsTip = [&](double h) { return ShapeTip(Section(c, h), 0.0).holds; };
    const double h = Halve(0.0, c.h_aP0Star, keepsTip);
    return "is larger than the tip of the pinion-type cutter can hold" + with +
           ": the cutter's flanks meet before its tip circle at the tool addendum factor h_aP0* = " +
           ExactNumberText(c.h_aP0Star) + " (" + cutter + "; it must be below " + NumText(std::floor(h * 1e4) / 1e4) +
           "), so the cutter has no tip to round";
  }
  return "is larger than the tip of the pinion-type cutter can hold" + with + ": at most " +
         NumText(std::floor(largest * 1e4) / 1e4) + " (tool addendum factor h_aP0* = " + ExactNumberText(c.h_aP0Star) +
         ", " + cutter + ")";
}

double RingFormDiameter(const tRingCut& r) {
  const tCutterSection s = Section(r.cutter, r.cutter.h_aP0Star);
  const tCutterTip k = ShapeTip(s, r.cutter.rho_aP0Star * r.cutter.m_n);
  if (k.arcs.empty()) Refuse("the tip of the pinion-type cutter does not hold its tip radius");
  const tCuttingMesh m = CuttingMesh(r, s);
  auto at = [&](double u) { return Generated(m, TipPoint(s, k, u)); };
  auto cuts = [&](double u) {
    const std::optional<tRingPoint> g = at(u);
    return g && g->R >= m.r_a2 && g->depth > kDepth;
  };
  // From the cutter's tip (the ring's root) towards its flank (the ring's tip): the last sample
  // that cuts in lies nearest the ring's tip; the edge of its cut lies before the next sample.
  const int n = Pieces(k), samples = n * kSamples;
  int last = -1;
  for (int i = 0; i <= samples; ++i)
    if (cuts(static_cast<double>(i) / kSamples)) last = i;
  double u;
  if (last < 0) {
    u = static_cast<double>(k.arcs.size());  // the form point: where the rounding meets the flank
  } else {
    u = static_cast<double>(last) / kSamples;
    if (last < samples) u = Halve(u, static_cast<double>(last + 1) / kSamples, cuts);
  }
  const std::optional<tRingPoint> g = at(u);
  if (!g)
    Refuse("the form point of the pinion-type cutter generates no point of the ring's involute: the cutting pressure "
           "angle is smaller than the pressure angle of the flank its tip rounding runs into");
  return 2.0 * g->R;
}

}  // namespace iso6336
