// The pre-cut profile of an internal gear (ring) cut by a pinion-type cutter, against its finished
// involute, as the rating takes it: the generation of the gear model (gearmodel/ringcut.h) and the
// refusals of a cutter that cannot generate the ring.
//
// Leaving the cut, a point of the cutter at radius R1 and half angle p crosses the ring's tip
// circle (radius r_a2) where the circle R1 about the cutter's centre meets it: at the angle theta1
// from the cutter's centre line (cos theta1 = (r_a2^2 - R1^2 - a0^2)/(2 a0 R1)), turned by
// theta1 - p, and at the angle theta2 from the ring's (cos theta2 = (a0^2 + r_a2^2 - R1^2)/(2 a0
// r_a2)). In the ring it lies at theta = theta2 - (theta1 - p) z0/z from the centre line of the
// space it cut, or, taken to the nearest space (far from the cut the tooth has drifted by whole
// pitches), at theta less a whole number of pitches; the space the cutter generates (its own
// involute, shifted by x_E0) leaves half the angle eta0(r_a2) there, and the point passes the tip
// of the tooth where eta0 - |theta| >= 0. For the tip corners of the unrounded tooth, near the cut,
// this is the usual condition of tip interference of an internal mesh.
#include "stplus/ringcut.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/angles.h"
#include "gearmodel/gearmath.h"
#include "stplus/iso6336_geometry.h"
#include "stplus/precut.h"

namespace iso6336 {

namespace {

constexpr int kSamples = 128;  // samples of each piece of the cutter's tip
// mm along the ring's tip circle: the sweep of the cutter's flank near where it generates the
// ring's tip may pass a few hundred-thousandths of a millimetre beyond the tip's corner; a
// shallower crossing cuts no tip away.
constexpr double kTrim = 1e-4;

double Length(tCutterVec v) { return std::hypot(v.x, v.y); }

// The cutter, named in a refusal: its block, the ring it cuts, its tooth number and shift.
std::string CutterName(const tRingCut& r) {
  return "the pinion-type cutter " + (r.tool.empty() ? std::string() : "\"" + r.tool + "\" ") + "of " + r.gear +
         " (z0 = " + std::to_string(r.cutter.z0) + ", x0 = " + GivenText(r.cutter.x0) + ")";
}

// Where the point (R1, p) of the cutter, leaving the cut, crosses the ring's tip circle: its angle
// in the ring from the centre line of the space it cut; empty where its circle does not meet the
// ring's tip circle.
std::optional<double> TipCrossing(const tRingCut& r, const tCuttingMesh& m, double R1, double p) {
  const double a0 = m.a0, ra = m.r_a2;
  const double c1 = (ra * ra - R1 * R1 - a0 * a0) / (2.0 * a0 * R1);
  const double c2 = (a0 * a0 + ra * ra - R1 * R1) / (2.0 * a0 * ra);
  if (!(std::fabs(c1) <= 1.0 && std::fabs(c2) <= 1.0)) return std::nullopt;
  return std::acos(c2) - (std::acos(c1) - p) * r.cutter.z0 / r.z;
}

// The cutter generates the ring only where it touches no tooth elsewhere: its tip circle stays
// inside the ring's tip circle opposite the cut, and its tooth (the tip land, the rounding, any
// protuberance, the main flank below them, on both sides), leaving the cut, passes the tips of the
// teeth. Far from the cut the cutter's tooth has drifted by whole pitches against the ring's
// spaces: each crossing is held against the nearest space, and where the crossings of neighbouring
// points of the tooth sweep over the middle of a tooth's tip, the whole tip is cut.
void RequireCutterFitsRing(const tRingCut& r, const tCutterSection& s, const tCutterTip& k, const tCuttingMesh& m) {
  if (!(s.r_a - m.a0 < m.r_a2))
    Refuse(CutterName(r) + " cannot generate " + r.gear + ": at the cutting centre distance a0 = " + NumText(m.a0) +
           " mm its tip circle (d_a0 = " + NumText(2.0 * s.r_a) + " mm) reaches into the teeth all round; d_a0 - 2 a0 = " +
           NumText(2.0 * (s.r_a - m.a0)) + " mm must be smaller than the tip diameter |d_a| = " + NumText(2.0 * m.r_a2) +
           " mm of " + r.gear + ", which takes a cutter with fewer teeth (SR_Zaehnezahl)");
  const double pitch = 2.0 * kPi / r.z;
  double least = 0.0;  // the least clearance (an angle in the ring; negative: inside a tooth)
  // The points of one side of the tooth in order, each crossing against the previous one's.
  std::optional<double> before[2];
  auto at = [&](double R1, double p) {
    for (int side = 0; side < 2; ++side) {
      const std::optional<double> theta = TipCrossing(r, m, R1, side == 0 ? p : -p);
      if (theta) {
        const double nearest = *theta - pitch * std::nearbyint(*theta / pitch);
        least = std::min(least, m.eta0Tip - std::fabs(nearest));
        // A tooth's middle lies at half a pitch from a space's centre line.
        if (before[side] && std::floor(*before[side] / pitch - 0.5) != std::floor(*theta / pitch - 0.5))
          least = std::min(least, m.eta0Tip - pitch / 2.0);
      }
      before[side] = theta;
    }
  };
  const double tipLand = Angle(k.arcs.front().c);  // the tip circle, up to where the rounding leaves it
  for (int i = 0; i <= kSamples; ++i) at(s.r_a, tipLand * i / kSamples);
  const int n = CutterTipPieces(k), samples = n * kSamples;
  for (int i = 0; i <= samples; ++i) {
    const tCutterVec X = CutterTipPoint(s, k, static_cast<double>(i) / kSamples).X;
    at(Length(X), Angle(X));
  }
  // The main flank below the tip, down to where its circles no longer reach the ring's tip circle.
  const double R_top = Length(CutterTipPoint(s, k, n).X), R_bottom = std::max(s.r_b, m.r_a2 - m.a0);
  for (int i = 0; i <= kSamples && R_top > R_bottom; ++i) {
    const double R1 = R_top + (R_bottom - R_top) * i / kSamples;
    at(R1, s.MainAngle(R1));
  }
  if (least * m.r_a2 < -kTrim)
    Refuse(CutterName(r) + " cannot generate " + r.gear + ": leaving the cut at the cutting centre distance a0 = " +
           NumText(m.a0) + " mm, its tooth crosses the tip circle of " + r.gear + " (d_a = " + NumText(-2.0 * m.r_a2) +
           " mm) " + NumText(-least * m.r_a2) +
           " mm inside a tooth, measured along that circle, and cuts the tips of the teeth away (tip interference); "
           "it needs fewer teeth (SR_Zaehnezahl)");
}

}  // namespace

double RingFormDiameter(const tRingCut& r) {
  const tCutterSection s = CutterSection(r.cutter, r.cutter.h_aP0Star);
  const double rho = r.cutter.rho_aP0Star * r.cutter.m_n;
  const tCutterTip k = CutterTip(s, rho);
  // The cutter's own check holds its tip radius to the largest its tooth holds wherever its tip
  // circle stands outside its base circle; a tip circle that does not leaves the tip no flank.
  if (k.arcs.empty()) {
    const std::string tip = "the tip of " + CutterName(r) + " (d_a0 = " + NumText(2.0 * s.r_a) + " mm) ";
    if (!(s.r_a > s.r_b))
      Refuse(tip + "has no flank to hold its tip radius rho_aP0* = " + GivenText(r.cutter.rho_aP0Star) +
             ": its tip circle does not stand outside its base circle (d_b = " + NumText(2.0 * s.r_b) +
             " mm) (SR_Kopfhoehenfaktor, SR_Profilverschiebung)");
    Refuse(tip + "does not hold its tip radius rho_aP0* = " + GivenText(r.cutter.rho_aP0Star) + " (" + NumText(rho) +
           " mm) (SR_Kopfabrundungsfaktor)");
  }
  const tCuttingMesh m = CuttingMesh(r, s);
  RequireCutterFitsRing(r, s, k, m);
  const tRingFormPoint f = RingFormPoint(s, k, m);
  const double u = f.u;
  const std::optional<tRingPoint>& g = f.g;
  // A flank point meets the ring outside its base circle (on the line of action of its involute
  // pair, beyond the ring's base tangent point), wherever its normal passes through the pitch point.
  if (!g)
    Refuse("the form point of " + CutterName(r) + " (where its tip rounding meets its " +
           (k.protFlank ? "protuberance flank" : "flank") + ", d = " +
           NumText(2.0 * Length(CutterTipPoint(s, k, u).X)) + " mm) generates no point of the involute of " + r.gear +
           ": the base circle of that flank (d_b = " + NumText(2.0 * (k.protFlank ? s.r_bp : s.r_b)) +
           " mm) lies outside the cutter's pitch circle in the cutting mesh (d_w0 = " + NumText(2.0 * m.r_w0) +
           " mm, cutting pressure angle alpha_w0 = " + NumText(Deg(m.alpha_w0)) +
           " degrees), so the flank's normals never pass through the pitch point");
  return 2.0 * g->R;
}

}  // namespace iso6336
