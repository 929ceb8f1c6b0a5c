// The largest tip radius of a pinion-type cutter's tooth, worked independently of the gear model's
// tip shapes: the rounding's centre on the centre line of the cutter's tooth at r_c = r_a0 - rho,
// rho away from the flank: rho = r_b (psi_b - inv acos(r_b/r_c)) with psi_b the flank's angle at
// its base circle (the distance between parallel involutes is r_b times the angle between them),
// solved by bisection. With a protuberance (amount pr, meeting the main flank h_pr in from the tip
// circle, at tan alpha_pr = (h_pr sin alpha_n - pr)/(h_pr cos alpha_n)) the flank is the
// protuberance's involute; the relation holds while the rounding touches it above where it meets
// the main flank. A pointed tooth (the flank reaches the centre line where inv alpha = psi_b,
// below the tip circle) holds none.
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

// The cutter tooth's largest tip radius factor (0 for a pointed tooth).
inline double LargestTipRadiusFactor(const tCutterData& c) {
  const double m = c.m_n, an = c.alpha_n_deg * kPi / 180.0;
  const double cb = std::cos(c.beta_deg * kPi / 180.0), at = std::atan(std::tan(an) / cb);
  const double r0 = c.z0 * m / cb / 2.0, r_b0 = r0 * std::cos(at), r_a0 = r0 + m * (c.x0 + c.h_aP0Star);
  double r_b = r_b0, psi_b = m * (kPi / 2.0 + 2.0 * c.x0 * std::tan(an)) / cb / (2.0 * r0) + Inv(at);
  if (c.pr > 0.0) {
    const double apr = std::atan((c.h_pr * std::sin(an) - c.pr) / (c.h_pr * std::cos(an)));
    r_b = r0 * std::cos(std::atan(std::tan(apr) / cb));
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
