// The largest tip radius of a pinion-type cutter's tooth, worked independently of the gear model's
// tip shapes: the rounding's centre on the centre line of the cutter's tooth at r_c = r_a0 - rho,
// rho away from the flank: rho = r_b (psi_b - inv acos(r_b/r_c)) with psi_b the flank's angle at
// its base circle (the distance between parallel involutes is r_b times the angle between them),
// solved by bisection. With a protuberance (amount pr, meeting the main flank h_pr in from the tip
// circle) the flank is the protuberance's involute (ProtuberanceBaseRadius); the relation holds
// while the rounding touches it above where it meets the main flank. A pointed tooth (the flank
// reaches the centre line where inv alpha = psi_b, below the tip circle) holds none.
#pragma once

#include <cmath>

namespace cuttertip {

constexpr double kPi = 3.14159265358979323846;

inline double Inv(double a) { return std::tan(a) - a; }

// Angle whose involute function is v (Newton from the series start).
inline double AngleOfInvolute(double v) {
  double a = std::cbrt(3.0 * v);
  for (int i = 0; i < 60; ++i) a -= (Inv(a) - v) / (std::tan(a) * std::tan(a));
  return a;
}

struct tCutterData {
  int z0;
  double x0, m_n, alpha_n_deg, beta_deg, h_aP0Star;
  double pr = 0, h_pr = 0;  // mm
};

// Least value of f on [a, b] (golden section; f has one minimum there).
template <class F>
double LeastOf(F f, double a, double b, int steps) {
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  double c = b - g * (b - a), d = a + g * (b - a), fc = f(c), fd = f(d);
  for (int i = 0; i < steps; ++i) {
    if (fc < fd) {
      b = d, d = c, fd = fc, c = b - g * (b - a), fc = f(c);
    } else {
      a = c, c = d, fc = fd, d = a + g * (b - a), fd = f(d);
    }
  }
  return std::fmin(fc, fd);
}

// Base radius of the protuberance flank: the involute through the main flank's point h_pr in from
// the tip circle whose point on the tip circle lies pr from the main flank, the distance measured
// in space: the least distance from that point to the main flank's surface, a helicoid whose
// transverse sections turn by z tan beta / r0 along the axis z (found by golden sections over the
// radius and the axial position), not by the base-tangent relation. Bisection over the base radius
// between the main flank's and the circle where the two flanks meet.
inline double ProtuberanceBaseRadius(const tCutterData& c) {
  const double m = c.m_n, an = c.alpha_n_deg * kPi / 180.0, beta = c.beta_deg * kPi / 180.0;
  const double cb = std::cos(beta), at = std::atan(std::tan(an) / cb);
  const double r0 = c.z0 * m / cb / 2.0, r_b0 = r0 * std::cos(at), r_a0 = r0 + m * (c.x0 + c.h_aP0Star);
  const double psi_b = m * (kPi / 2.0 + 2.0 * c.x0 * std::tan(an)) / cb / (2.0 * r0) + Inv(at);
  auto main = [&](double R) { return psi_b - Inv(std::acos(r_b0 / R)); };
  const double R_int = r_a0 - c.h_pr, turn = std::tan(beta) / r0;
  auto distance = [&](double r_bp) {
    const double psi = main(R_int) + Inv(std::acos(r_bp / R_int)) - Inv(std::acos(r_bp / r_a0));
    const double Px = r_a0 * std::sin(psi), Py = r_a0 * std::cos(psi);
    auto square = [&](double R, double z) {
      const double a = main(R) + z * turn;
      return std::pow(Px - R * std::sin(a), 2) + std::pow(Py - R * std::cos(a), 2) + z * z;
    };
    auto inSection = [&](double z) { return LeastOf([&](double R) { return square(R, z); }, r_b0, r_a0 + m, 90); };
    return std::sqrt(beta == 0.0 ? inSection(0.0) : LeastOf(inSection, -m, m, 90));
  };
  double lo = r_b0, hi = R_int;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (distance(mid) < c.pr ? lo : hi) = mid;
  }
  return lo;
}

// The cutter tooth's largest tip radius factor (0 for a pointed tooth).
inline double LargestTipRadiusFactor(const tCutterData& c) {
  const double m = c.m_n, an = c.alpha_n_deg * kPi / 180.0;
  const double cb = std::cos(c.beta_deg * kPi / 180.0), at = std::atan(std::tan(an) / cb);
  const double r0 = c.z0 * m / cb / 2.0, r_b0 = r0 * std::cos(at), r_a0 = r0 + m * (c.x0 + c.h_aP0Star);
  double r_b = r_b0, psi_b = m * (kPi / 2.0 + 2.0 * c.x0 * std::tan(an)) / cb / (2.0 * r0) + Inv(at);
  if (c.pr > 0.0) {
    r_b = ProtuberanceBaseRadius(c);
    const double R_int = r_a0 - c.h_pr;
    psi_b += -Inv(std::acos(r_b0 / R_int)) + Inv(std::acos(r_b / R_int));
  }
  if (!(r_b / std::cos(AngleOfInvolute(psi_b)) > r_a0)) return 0.0;
  double lo = 0.0, hi = r_a0 - r_b;
  for (int i = 0; i < 100; ++i) {
    const double rho = 0.5 * (lo + hi);
    (r_b * (psi_b - Inv(std::acos(r_b / (r_a0 - rho)))) > rho ? lo : hi) = rho;
  }
  return lo / m;
}

}  // namespace cuttertip
