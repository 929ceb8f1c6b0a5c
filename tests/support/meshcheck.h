// Independent checks of a gear set in mesh: the flanks and the line of action worked out here from
// the gears' own fields (not from the mesh code's data), and the backlash measured between placed
// outlines by turning one outline until it meets the other.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "gearmodel/meshscene.h"
#include "gearmodel/zahnrad.h"

namespace meshcheck {

constexpr double kPi = std::numbers::pi;

inline double Inv(double a) { return std::tan(a) - a; }

// The transverse tooth thickness the rating uses: s_n = m_n (pi/2 + 2 x tan alpha_n) + A_sne, over cos beta.
inline double ToothThickness(const tZahnrad& g) {
  return (g.m_n * (kPi / 2 + 2 * g.x * std::tan(g.alpha_n)) + g.A_sne) / std::cos(g.beta);
}

// Half the angle the tooth covers at radius R (|R| above the base circle), from the involute
// function: an external tooth narrows outward by inv alpha, an internal one widens.
inline double HalfAngle(const tZahnrad& g, double R) {
  const double rb = std::fabs(g.d_b) / 2, r = std::fabs(g.d) / 2;
  const double aR = std::acos(std::min(1.0, rb / R));
  const double at = std::acos(rb / r);  // transverse pressure angle from the base and reference circles
  const double st = ToothThickness(g);
  return g.z < 0 ? st / (2 * r) - Inv(at) + Inv(aR) : st / (2 * r) + Inv(at) - Inv(aR);
}

// Distance (along the circle of its radius) of the point Q from the nearest flank of the gear placed
// at the pose (tooth centre lines at pi/2 + pi/|z| + 2 pi k/|z| in the gear's frame).
inline double FlankDistance(const tZahnrad& g, const tMeshPose& pose, tMeshPoint Q) {
  const double dx = Q.x - pose.centre.x, dy = Q.y - pose.centre.y;
  const double R = std::hypot(dx, dy);
  const int z = std::abs(g.z);
  const double pitch = 2 * kPi / z;
  const double theta = std::atan2(dy, dx) - pose.rho - (kPi / 2 + kPi / z);
  const double rel = std::remainder(theta, pitch);  // from the nearest tooth centre line
  const double h = HalfAngle(g, R);
  return std::min(std::fabs(std::fabs(rel) - h), std::fabs(std::fabs(rel) + h - pitch)) * R;
}

// How far Q lies off the common tangent of both base circles: the tangent lengths from Q to the
// two base circles add up to the tangent between the circles (external mesh) or differ by it
// (internal mesh) exactly on that line.
inline double OffLineOfAction(const tZahnrad& g1, tMeshPoint c1, const tZahnrad& g2, tMeshPoint c2, tMeshPoint Q) {
  const double rb1 = std::fabs(g1.d_b) / 2, rb2 = std::fabs(g2.d_b) / 2;
  const double a = std::hypot(c2.x - c1.x, c2.y - c1.y);
  const double t1 = std::sqrt(std::max(0.0, std::pow(std::hypot(Q.x - c1.x, Q.y - c1.y), 2) - rb1 * rb1));
  const double t2 = std::sqrt(std::max(0.0, std::pow(std::hypot(Q.x - c2.x, Q.y - c2.y), 2) - rb2 * rb2));
  const bool internal = g1.z < 0 || g2.z < 0;
  const double rs = internal ? rb1 - rb2 : rb1 + rb2;
  const double T = std::sqrt(a * a - rs * rs);
  return internal ? std::fabs(std::fabs(t1 - t2) - T) : std::fabs(t1 + t2 - T);
}

// The circumferential backlash of a mesh from the gears' fields: the working pitch less both
// tooth thicknesses on the working pitch circles, j_t = p_w - s_w1 - s_w2 (an internal gear's
// thickness at the working circle widens by inv alpha_wt).
inline double DesignBacklash(const tZahnrad& g1, const tZahnrad& g2, double a) {
  const double ad = (g1.z + g2.z) * g1.m_n / (2 * std::cos(g1.beta));
  const double at = std::atan(std::tan(g1.alpha_n) / std::cos(g1.beta));
  const double awt = std::acos(std::fabs(ad) * std::cos(at) / a);
  auto sw = [&](const tZahnrad& g) {
    const double dw = 2 * a * std::abs(g.z) / std::abs(g1.z + g2.z);
    const double st = ToothThickness(g), d = std::fabs(g.d);
    return g.z < 0 ? dw * (st / d - Inv(at) + Inv(awt)) : dw * (st / d + Inv(at) - Inv(awt));
  };
  const double dw1 = 2 * a * std::abs(g1.z) / std::abs(g1.z + g2.z);
  return kPi * dw1 / std::abs(g1.z) - sw(g1) - sw(g2);
}

// The outline placed by the pose, only its points within `radius` of `near`.
inline std::vector<tMeshPoint> PlacedNear(const std::vector<tMeshPoint>& whole, const tMeshPose& pose, tMeshPoint near,
                                          double radius) {
  std::vector<tMeshPoint> out;
  for (const auto& p : whole) {
    const tMeshPoint q = Place(pose, p);
    if (std::hypot(q.x - near.x, q.y - near.y) < radius) out.push_back(q);
  }
  return out;
}

// Smallest turn (radians, in the sense dir = +-1, above a hair) of the points `moving` about c at
// which one of them enters the gear outlined by the polyline `fixed` through one of its segments
// (consecutive points closer than maxSeg form the segments, so a clipped outline gives no false
// ones). The outline runs counter-clockwise about its gear, so the gear's material lies on its left,
// or on its right for an internal gear. Only entering counts: a point a chord's sag inside the
// other outline where the flanks touch leaves it again without a hit.
inline double FirstHit(const std::vector<tMeshPoint>& moving, const std::vector<tMeshPoint>& fixed, bool fixedInternal,
                       tMeshPoint c, double dir, double maxSeg) {
  double best = std::numeric_limits<double>::infinity();
  for (const auto& v : moving) {
    const double vx = v.x - c.x, vy = v.y - c.y;
    const double R2 = vx * vx + vy * vy;
    const double a0 = std::atan2(vy, vx);
    for (size_t i = 0; i + 1 < fixed.size(); ++i) {
      const tMeshPoint A = fixed[i], B = fixed[i + 1];
      const double ex = B.x - A.x, ey = B.y - A.y;
      const double L2 = ex * ex + ey * ey;
      if (L2 > maxSeg * maxSeg || L2 == 0) continue;
      const double ax = A.x - c.x, ay = A.y - c.y;
      // |A + t e|^2 = R^2.
      const double qa = L2, qb = 2 * (ax * ex + ay * ey), qc = ax * ax + ay * ay - R2;
      const double disc = qb * qb - 4 * qa * qc;
      if (disc < 0) continue;
      for (double sg : {-1.0, 1.0}) {
        const double t = (-qb + sg * std::sqrt(disc)) / (2 * qa);
        if (t < 0 || t > 1) continue;
        const double hx = ax + t * ex, hy = ay + t * ey;
        // Velocity of the turning point there, against the segment's left normal (-ey, ex).
        const double into = dir * (-hy * -ey + hx * ex);
        if (fixedInternal ? into >= 0 : into <= 0) continue;
        const double ang = std::atan2(hy, hx);
        double d = dir * (ang - a0);
        d = std::fmod(d, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        if (d > 1e-9 && d < best) best = d;
      }
    }
  }
  return best;
}

// The turn by which body `turning` (centre c) can move in the sense dir before its outline meets
// the other outline: its own points against the other's segments, and the other's points turned the
// opposite way against its segments.
inline double FreeTurn(const std::vector<tMeshPoint>& turning, bool turningInternal, const std::vector<tMeshPoint>& other,
                       bool otherInternal, tMeshPoint c, double dir, double maxSeg) {
  return std::min(FirstHit(turning, other, otherInternal, c, dir, maxSeg),
                  FirstHit(other, turning, turningInternal, c, -dir, maxSeg));
}

}  // namespace meshcheck
