// The pre-cut profile of an internal gear (ring) cut by a pinion-type cutter, against its finished
// involute.
//
// Conventions: everything lies in the transverse section, the cutter in its frame
// (gearmodel/cuttertool.h).
//
// The cutting mesh: the cutter (centre a0 from the ring's) turns with the ring about the pitch point
// P, on the pitch circles r_w0 = a0 z0/(z - z0) and r_w2 = a0 z/(z - z0). A profile point touches
// the ring when its normal passes through P; the point it leaves there lies on the ring's circle of
// radius R at the angle theta from the centre line of the ring's space. The finished involute
// leaves half the space angle eta_f(R) = e_f/(2 r2) + inv alpha_t - inv alpha_R (the ring's space
// narrows outwards as an external tooth does), e_f the finished space width on the reference
// circle. The profile cuts into the finished tooth where theta > eta_f, by r_b2 (theta - eta_f)
// measured normal to the finished involute.
#include "gearmodel/ringcut.h"

#include <cmath>
#include <optional>

#include "gearmodel/gearmath.h"

namespace iso6336 {

namespace {

constexpr double kDepth = 1e-6;  // mm normal to the finished involute: a shallower cut is a touch
constexpr int kSamples = 128;    // samples of each piece of the cutter's tip

double Length(tCutterVec v) { return std::hypot(v.x, v.y); }
double Dot(tCutterVec a, tCutterVec b) { return a.x * b.x + a.y * b.y; }

}  // namespace

tCuttingMesh CuttingMesh(const tRingCut& r, const tCutterSection& s) {
  const tCutter& c = r.cutter;
  const double tanA = std::tan(c.alpha_n), cb = std::cos(c.beta);
  const double aw0 = InvInverseNewton(Inv(s.alpha_t) + 2.0 * tanA * (c.x0 + r.x_E0) / (c.z0 - r.z));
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
  m.alpha_w0 = aw0;
  const double e_0 = c.m_n * (kPi / 2.0 - 2.0 * r.x_E0 * tanA) / cb;
  m.eta0Tip = e_0 / (2.0 * r2) + Inv(s.alpha_t) - Inv(AcosClamped(m.r_b2 / m.r_a2));
  return m;
}

std::optional<tRingPoint> Generated(const tCuttingMesh& m, const tCutterProfilePoint& p) {
  // The point Q of the normal line that lies on the cutter's pitch circle comes to P: on the same
  // side of the base tangent point as p for a flank point, the nearer one at the tip.
  const double Xn = Dot(p.X, p.n);
  const double disc = Xn * Xn - Dot(p.X, p.X) + m.r_w0 * m.r_w0;
  if (!(disc >= 0.0)) return std::nullopt;
  const tCutterVec Q = p.X - (Xn - std::sqrt(disc)) * p.n;
  const double gamma = Angle(Q);  // the cutter turned by -gamma, the ring by -gamma r_w0/r_w2
  const tCutterVec X = CutterPolar(Length(p.X), Angle(p.X) - gamma) + tCutterVec{0.0, m.a0};
  tRingPoint g;
  g.R = Length(X);
  if (!(g.R >= m.r_b2)) return std::nullopt;
  const double theta = Angle(X) + gamma * m.r_w0 / m.r_w2;
  g.theta = theta;
  g.depth = m.r_b2 * (theta - (m.etaF - Inv(AcosClamped(m.r_b2 / g.R))));
  return g;
}

tRingFormPoint RingFormPoint(const tCutterSection& s, const tCutterTip& k, const tCuttingMesh& m) {
  auto at = [&](double u) { return Generated(m, CutterTipPoint(s, k, u)); };
  auto cuts = [&](double u) {
    const std::optional<tRingPoint> g = at(u);
    return g && g->R >= m.r_a2 && g->depth > kDepth;
  };
  // From the cutter's tip (the ring's root) towards its flank (the ring's tip): the last sample
  // that cuts in lies nearest the ring's tip; the edge of its cut lies before the next sample.
  const int n = CutterTipPieces(k), samples = n * kSamples;
  int last = -1;
  for (int i = 0; i <= samples; ++i)
    if (cuts(static_cast<double>(i) / kSamples)) last = i;
  double u;
  if (last < 0) {
    u = static_cast<double>(k.arcs.size());  // the form point: where the rounding meets the flank
  } else {
    u = static_cast<double>(last) / kSamples;
    if (last < samples) u = HalveToEdge(u, static_cast<double>(last + 1) / kSamples, cuts);
  }
  return {u, at(u)};
}

}  // namespace iso6336
