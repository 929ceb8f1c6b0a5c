// Single-gear factors of ISO 6336-2 and ISO 6336-3.
#include "stplus/iso6336_factors.h"

#include "stplus/iso6336_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace iso6336 {

namespace {

// One point of a table read by Interpolate: N is the argument (for SlipLayer, the yield strength
// R_p02) and Z is the value.
struct tPoint {
  double N, Z;
};

// An S-N curve in the table form of ISO 6336-2/-3: the static value up to N_static, then
// segments Z = (N_ref/N)^e, each up to its N_end; beyond the last N_end (10^10) the value there.
struct tSegment {
  // N_end is the segment's upper bound; Z = (N_ref/N)^e is 1 at N = N_ref.
  double N_end, N_ref, e;
};
struct tCurve {
  double N_static, Z_static;
  std::vector<tSegment> seg;
};

// Example: the first segment of the normal pitting curve at N = 5e6 gives (5e7/5e6)^0.0756 =
// 10^0.0756 ≈ 1.19.
double SegmentValue(const tSegment& s, double N) { return std::pow(s.N_ref / N, s.e); }

double CurveValue(const tCurve& c, double N) {
  // The negated test also returns the static value for a NaN N.
  if (!(N > c.N_static)) return c.Z_static;
  for (const tSegment& s : c.seg) {
    if (N <= s.N_end) return SegmentValue(s, N);
  }
  // Past the last N_end the curve stays flat at its end value.
  return SegmentValue(c.seg.back(), c.seg.back().N_end);
}

// The largest number of cycles at which the curve still reaches `ratio` (the allowed cycles
// for a stress at `ratio` times the long-life limit): infinite at or below the long-life value,
// 0 above the static value. The table formulas meet with small steps at the knees; a ratio
// inside such a step takes the knee.
double CurveCycles(const tCurve& c, double ratio) {
  const tSegment& last = c.seg.back();
  // For the normal pitting curve this end value is (5e7/1e10)^0.0306 ≈ 0.850, so a ratio of 0.8
  // allows unlimited cycles.
  if (ratio <= SegmentValue(last, last.N_end)) return std::numeric_limits<double>::infinity();
  // Segments are tried from the highest N down. A ratio at or below a segment's end value takes
  // its N_end, and a ratio inside its range inverts the formula. Example: on the normal pitting
  // curve, ratio 1.1 exceeds the last segment's start value 1 and falls in the first one (1 to
  // 1.60), giving 5e7 / 1.1^(1/0.0756) ≈ 1.42e7.
  for (size_t k = c.seg.size(); k-- > 0;) {
    const tSegment& s = c.seg[k];
    const double N0 = k == 0 ? c.N_static : c.seg[k - 1].N_end;
    const double Zend = SegmentValue(s, s.N_end), Z0 = SegmentValue(s, N0);
    if (ratio <= Zend) return s.N_end;
    if (ratio <= Z0) return s.N_ref / std::pow(ratio, 1.0 / s.e);
  }
  // Between the first segment's start value and Z_static, N_static is taken. For the normal curve
  // that start value is 500^0.0756 ≈ 1.5997, so ratio 1.6 gives 1e5 and ratio 1.7 gives 0.
  return ratio <= c.Z_static ? c.N_static : 0.0;
}

// ISO 6336-2:2006 table of Z_NT.
const tCurve& PittingCurve(tMaterialGroup g, bool limited) {
  // St, V, GGG (perl., bai.), GTS (perl.), Eh, IF; no pitting permitted.
  static const tCurve normal{1e5, 1.6, {{5e7, 5e7, 0.0756}, {1e10, 5e7, 0.0306}}};
  // The same materials when a certain degree of pitting is permitted.
  static const tCurve limitedPitting{6e5, 1.6, {{1e7, 3e8, 0.0756}, {1e9, 1e9, 0.0573}, {1e10, 1e9, 0.0706}}};
  // GG, GGG (ferr.), NT (nitr.), NV (nitr.).
  static const tCurve nitrided{1e5, 1.3, {{2e6, 2e6, 0.0875}, {1e10, 2e6, 0.0191}}};
  // NV (nitrocar.).
  static const tCurve nitrocarburised{1e5, 1.1, {{2e6, 2e6, 0.0318}, {1e10, 2e6, 0.0191}}};
  // GG, NT and NV use the nitrided curve and NVC the nitrocarburised one whatever `limited` says;
  // only the remaining groups choose by it.
  switch (g) {
    case tMaterialGroup::GG:
    case tMaterialGroup::NT:
    case tMaterialGroup::NV: return nitrided;
    case tMaterialGroup::NVC: return nitrocarburised;
    default: return limited ? limitedPitting : normal;
  }
}

// ISO 6336-3:2006 table of Y_NT.
const tCurve& RootCurve(tMaterialGroup g) {
  // St, V, GGG (perl., bai.), GTS (perl.).
  static const tCurve throughHardened{1e4, 2.5, {{3e6, 3e6, 0.16}, {1e10, 3e6, 0.02}}};
  // Eh, IF (root).
  static const tCurve caseHardened{1e3, 2.5, {{3e6, 3e6, 0.115}, {1e10, 3e6, 0.02}}};
  // NT, NV (nitr.), GG, GGG (ferr.).
  static const tCurve nitrided{1e3, 1.6, {{3e6, 3e6, 0.05875}, {1e10, 3e6, 0.02}}};
  // NV (nitrocar.).
  static const tCurve nitrocarburised{1e3, 1.1, {{3e6, 3e6, 0.012}, {1e10, 3e6, 0.02}}};
  // Eh and IF share one curve, NT, NV and GG another; every group not named falls to the
  // through-hardened curve.
  switch (g) {
    case tMaterialGroup::Eh:
    case tMaterialGroup::IF: return caseHardened;
    case tMaterialGroup::NT:
    case tMaterialGroup::NV:
    case tMaterialGroup::GG: return nitrided;
    case tMaterialGroup::NVC: return nitrocarburised;
    default: return throughHardened;
  }
}

// Arguments outside the table are held at its end values; inside, the value is linear between the
// two bracketing points. The table needs at least one point and ascending N. Example: St with
// R_p02 = 350 gives 0.0833 + (0.0445 - 0.0833) · 50/100 = 0.0639.
double Interpolate(const std::vector<tPoint>& table, double x) {
  if (x <= table.front().N) return table.front().Z;
  if (x >= table.back().N) return table.back().Z;
  for (size_t i = 0; i + 1 < table.size(); ++i)
    if (x <= table[i + 1].N)
      return table[i].Z + (table[i + 1].Z - table[i].Z) * (x - table[i].N) / (table[i + 1].N - table[i].N);
  return table.back().Z;
}

}  // namespace

double LifeFactorZNT(tMaterialGroup g, bool limitedPitting, double N) {
  return CurveValue(PittingCurve(g, limitedPitting), N);
}
// The static factors are the curves' values up to N_static, the same values CurveValue returns
// there.
double StaticZNT(tMaterialGroup g, bool limitedPitting) { return PittingCurve(g, limitedPitting).Z_static; }
double LifeFactorYNT(tMaterialGroup g, double N) { return CurveValue(RootCurve(g), N); }
double StaticYNT(tMaterialGroup g) { return RootCurve(g).Z_static; }
double CyclesForZNT(tMaterialGroup g, bool limitedPitting, double ratio) {
  return CurveCycles(PittingCurve(g, limitedPitting), ratio);
}
double CyclesForYNT(tMaterialGroup g, double ratio) { return CurveCycles(RootCurve(g), ratio); }

namespace {
// Between 850 and 1200 the line gives 850/4375 + 0.6357 = 0.830 and 1200/4375 + 0.6357 = 0.910, so
// the three pieces join.
double CZL(double sigma_Hlim) {
  if (sigma_Hlim < 850.0) return 0.83;
  if (sigma_Hlim > 1200.0) return 0.91;
  return sigma_Hlim / 4375.0 + 0.6357;
}
}  // namespace

double FactorZL(double sigma_Hlim, double nu40) {
  const double c = CZL(sigma_Hlim);
  // Example: nu40 = 100 gives t = 2.54; with c = 0.83, Z_L = 0.83 + 4 · 0.17 / 6.45 ≈ 0.935.
  const double t = 1.2 + Div(134.0, nu40, "the viscosity nu40 of the lubricant must be greater than 0");
  return c + 4.0 * (1.0 - c) / (t * t);
}

double FactorZv(double sigma_Hlim, double v) {
  // Z_v uses the same coefficient raised by 0.02.
  const double c = CZL(sigma_Hlim) + 0.02;
  return c + 2.0 * (1.0 - c) / std::sqrt(0.8 + Div(32.0, v, "pitch-line velocity must be positive"));
}

double FactorZR(double sigma_Hlim, double R_z10) {
  double c;
  if (sigma_Hlim < 850.0) c = 0.15;
  else if (sigma_Hlim > 1200.0) c = 0.08;
  else c = 0.32 - 0.0002 * sigma_Hlim;
  // A roughness below 0.1 is raised to 0.1 before the power; R_z10 = 3 gives exactly 1 for every
  // exponent.
  return std::pow(3.0 / std::max(R_z10, 0.1), c);
}

bool SurfaceHardened(tMaterialGroup g) {
  return g == tMaterialGroup::Eh || g == tMaterialGroup::IF || g == tMaterialGroup::NT ||
         g == tMaterialGroup::NV || g == tMaterialGroup::NVC;
}

double FactorZW(const tMaterialInput& soft, const tMaterialInput& partner, double R_zHard, double R_zSoft,
                double rho_red, double nu40, double v) {
  // Z_W differs from 1 only for a gear that is not surface-hardened meshing with a
  // surface-hardened partner. A hardness that is unset, not positive, or 470 and above gives 1,
  // and HB below 130 counts as 130.
  if (SurfaceHardened(soft.group) || !SurfaceHardened(partner.group)) return 1.0;
  if (!(soft.HB > 0.0) || soft.HB >= 470.0) return 1.0;
  const double HB = std::max(130.0, soft.HB);
  // Equivalent roughness of the mesh (hard gear 1, soft gear 2), 3 to 16 µm.
  double Rz = 16.0;
  // Unless all five inputs are positive, Rz stays at 16, the value that gives the smallest factor
  // for a given hardness.
  if (R_zHard > 0.0 && R_zSoft > 0.0 && rho_red > 0.0 && nu40 > 0.0 && v > 0.0) {
    Rz = R_zHard * std::pow(10.0 / rho_red, 0.33) * std::pow(R_zHard / R_zSoft, 0.66) /
         std::pow(nu40 * v / 1500.0, 0.33);
  }
  Rz = std::clamp(Rz, 3.0, 16.0);
  // Example: HB = 200 and Rz = 16 give (1.2 - 70/1700) · (3/16)^0.15 ≈ 1.159 · 0.778 ≈ 0.902.
  return (1.2 - (HB - 130.0) / 1700.0) * std::pow(3.0 / Rz, 0.15);
}

double SlipLayer(const tMaterialInput& m) {
  // A given slip-layer thickness that is not negative overrides the group's value; St and the
  // groups not named interpolate over R_p02.
  if (m.rhoSlipLayer && *m.rhoSlipLayer >= 0.0) return *m.rhoSlipLayer;
  switch (m.group) {
    case tMaterialGroup::Eh:
    case tMaterialGroup::IF: return 0.0030;
    case tMaterialGroup::NT:
    case tMaterialGroup::NV:
    case tMaterialGroup::NVC: return 0.1005;
    case tMaterialGroup::GG: return 0.3095;
    case tMaterialGroup::St: return Interpolate({{300, 0.0833}, {400, 0.0445}}, m.R_p02);
    default: return Interpolate({{500, 0.0281}, {600, 0.0194}, {800, 0.0064}, {1000, 0.0014}}, m.R_p02);
  }
}

double FactorYdeltaRelT(const tMaterialInput& m, double q_s) {
  const double rho = SlipLayer(m);
  // At q_s = 2.5, chi is 1.2, so the factor is exactly 1 there.
  const double chi = (1.0 + 2.0 * q_s) / 5.0;
  return (1.0 + std::sqrt(rho * chi)) / (1.0 + std::sqrt(rho * 1.2));
}

double StaticYdeltaRelT(const tMaterialInput& m, double Y_S) {
  switch (m.group) {
    case tMaterialGroup::Eh:
    case tMaterialGroup::IF: return 0.44 * Y_S + 0.12;
    case tMaterialGroup::NT:
    case tMaterialGroup::NV:
    case tMaterialGroup::NVC: return 0.20 * Y_S + 0.60;
    case tMaterialGroup::GG: return 1.0;
    case tMaterialGroup::St: {
      // An R_p02 below 1 is raised to 1 so the power stays finite.
      const double k = 0.93 * std::pow(200.0 / std::max(m.R_p02, 1.0), 0.25);
      return (1.0 + k * (Y_S - 1.0)) / (1.0 + k);
    }
    default: {
      const double k = 0.82 * std::pow(300.0 / std::max(m.R_p02, 1.0), 0.25);
      return (1.0 + k * (Y_S - 1.0)) / (1.0 + k);
    }
  }
}

// St, the group GG/NT/NV/NVC and all other groups each have their own formula; R_z below 1 takes a
// constant, and R_z above 40 is held at 40.
double FactorYRrelT(tMaterialGroup g, double R_z) {
  const bool st = g == tMaterialGroup::St;
  const bool soft = g == tMaterialGroup::GG || g == tMaterialGroup::NT || g == tMaterialGroup::NV ||
                    g == tMaterialGroup::NVC;
  if (R_z < 1.0) return st ? 1.07 : soft ? 1.025 : 1.12;
  const double r = std::min(R_z, 40.0) + 1.0;
  if (st) return 5.306 - 4.203 * std::pow(r, 0.01);
  if (soft) return 4.299 - 3.259 * std::pow(r, 0.0058);
  return 1.674 - 0.529 * std::pow(r, 0.1);
}

double FactorYX(tMaterialGroup g, double m_n) {
  // Up to m_n = 5 the factor is 1; above that it falls linearly to a floor per group, e.g. the
  // default group at m_n = 10 gives 1.03 - 0.06 = 0.97.
  if (m_n <= 5.0) return 1.0;
  switch (g) {
    case tMaterialGroup::Eh:
    case tMaterialGroup::IF:
    case tMaterialGroup::NT:
    case tMaterialGroup::NV:
    case tMaterialGroup::NVC: return std::max(0.8, 1.05 - 0.01 * m_n);
    case tMaterialGroup::GG: return std::max(0.7, 1.075 - 0.015 * m_n);
    default: return std::max(0.85, 1.03 - 0.006 * m_n);
  }
}

double StressCorrection(double L, double q_s) {
  // The negated tests refuse NaN as well. Example: L = 2 and q_s = 2 give 1.46 · 2^(1/2.36) ≈ 1.46
  // · 1.341 ≈ 1.96.
  if (!(L > 0.0) || !(q_s > 0.0)) Refuse("stress correction factor out of range");
  return Finite((1.2 + 0.13 * L) * std::pow(q_s, 1.0 / (1.21 + 2.3 / L)), "stress correction factor");
}

tRootForm RootFormExternal(double m_n, double alpha_n, double beta, double beta_b, double z, double x,
                           double d, double d_a, double eps_alpha, double h_fP, double rho_fP,
                           double s_pr, bool tipLoad) {
  tRootForm r;
  const double cb = std::cos(beta_b);
  // zn is the virtual tooth number of the normal section, z / (cos²β_b · cos β).
  const double zn = z / (cb * cb * std::cos(beta));
  const double E = kPi / 4.0 * m_n - h_fP * std::tan(alpha_n) + s_pr / std::cos(alpha_n) -
                   (1.0 - std::sin(alpha_n)) * rho_fP / std::cos(alpha_n);
  const double G = rho_fP / m_n - h_fP / m_n + x;
  const double H = 2.0 / zn * (kPi / 2.0 - E / m_n) - kPi / 3.0;
  double th = kPi / 6.0;
  bool converged = false;
  // Fixed-point iteration for theta, starting at pi/6, with at most 200 steps; it stops once a
  // step changes theta by less than 1e-13. A non-finite step, no convergence, or a theta outside
  // (0, pi/2) is refused below.
  for (int i = 0; i < 200; ++i) {
    const double next = 2.0 * G / zn * std::tan(th) - H;
    if (!std::isfinite(next)) break;
    if (std::fabs(next - th) < 1e-13) {
      th = next;
      converged = true;
      break;
    }
    th = next;
  }
  if (!converged || th <= 0.0 || th >= kPi / 2.0)
    Refuse("the critical root section cannot be found (tooth form)");
  r.theta = th;
  const double sFn = m_n * (zn * std::sin(kPi / 3.0 - th) + std::sqrt(3.0) * (G / std::cos(th) - rho_fP / m_n));
  const double den = std::cos(th) * (zn * std::cos(th) * std::cos(th) - 2.0 * G);
  if (!(den > 0.0)) Refuse("root fillet radius");
  const double rhoF = m_n * (rho_fP / m_n + 2.0 * G * G / den);
  const double dn = m_n * zn;
  const double dbn = dn * std::cos(alpha_n);
  const double dan = dn + d_a - d;
  if (dan <= dbn) Refuse("virtual tip diameter inside the base circle");
  double den_;
  // Under tip load the load acts at the virtual tip diameter. Otherwise it acts at a diameter
  // moved inward along the line of action by (eps_an - 1) normal base pitches.
  if (tipLoad) {
    den_ = dan;
  } else {
    const double eps_an = eps_alpha / (cb * cb);
    const double rho = std::sqrt(dan * dan / 4.0 - dbn * dbn / 4.0) - kPi * m_n * std::cos(alpha_n) * (eps_an - 1.0);
    den_ = 2.0 * std::sqrt(rho * rho + dbn * dbn / 4.0);
  }
  // The clamp keeps acos defined when rounding puts dbn/den_ slightly above 1.
  const double aen = std::acos(std::clamp(dbn / den_, -1.0, 1.0));
  const double ge = (kPi / 2.0 + 2.0 * x * std::tan(alpha_n)) / zn + Inv(alpha_n) - Inv(aen);
  const double aFen = aen - ge;
  const double hFe = m_n * 0.5 *
                     ((std::cos(ge) - std::sin(ge) * std::tan(aFen)) * den_ / m_n - zn * std::cos(kPi / 3.0 - th) -
                      G / std::cos(th) + rho_fP / m_n);
  if (!(sFn > 0.0) || !(rhoF > 0.0) || !(hFe > 0.0))
    Refuse("tooth form at the critical root section");
  r.s_Fn = sFn;
  r.rho_F = rhoF;
  r.h_Fe = hFe;
  r.alpha_Fen = aFen;
  // Y_F, q_s and Y_S all come from the same section values s_Fn, rho_F and h_Fe, with L = s_Fn /
  // h_Fe.
  r.Y_F = 6.0 * (hFe / m_n) * std::cos(aFen) / ((sFn / m_n) * (sFn / m_n) * std::cos(alpha_n));
  r.q_s = sFn / (2.0 * rhoF);
  r.Y_S = StressCorrection(sFn / hFe, r.q_s);
  return r;
}

tRootForm RootFormInternal(double m_n, double alpha_n, double beta, double beta_b, double z, double x,
                           double d, double d_a, double eps_alpha, double h_fP, double rho_fP,
                           double s_pr, bool tipLoad, std::optional<double> d_f) {
  // The tooth of the internal gear is taken as a rack tooth of the gear's basic rack (straight
  // flanks at alpha_n, root radius rho_fP); the 30° tangent lies on the root fillet.
  tRootForm r;
  const double ta = std::tan(alpha_n), ca = std::cos(alpha_n);
  const double rho = rho_fP;
  // Here theta is fixed at 30° and the fillet radius is the basic rack's own, so no iteration is
  // needed.
  r.theta = kPi / 6.0;
  r.s_Fn = m_n * kPi / 2.0 + 2.0 * (h_fP - rho) * ta + 2.0 * (rho - s_pr) / ca - std::sqrt(3.0) * rho;
  r.rho_F = rho;
  // Load point on the virtual internal gear (magnitudes).
  const double cb = std::cos(beta_b);
  const double zn = z / (cb * cb * std::cos(beta));
  const double dn = m_n * zn;
  const double dbn = dn * ca;
  const double dan = dn - (d - d_a);
  if (dan <= dbn) Refuse("tip of the internal gear inside its virtual base circle");
  double rhoE = std::sqrt(dan * dan / 4.0 - dbn * dbn / 4.0);
  if (!tipLoad) rhoE += kPi * m_n * ca * (eps_alpha / (cb * cb) - 1.0);
  const double ren = std::sqrt(rhoE * rhoE + dbn * dbn / 4.0);
  // Without a given root diameter, the root radius of the virtual gear comes from h_fP and the
  // profile shift.
  const double rfn = d_f ? (dn + *d_f - d) / 2.0 : dn / 2.0 + h_fP - x * m_n;  // root of the virtual gear
  const double ye = rfn - ren;                   // height of the load point above the root
  const double we = m_n * kPi / 4.0 + (h_fP - ye) * ta - s_pr / ca;  // half thickness there
  r.h_Fe = ye - we * ta - rho * (1.0 - 0.5);
  r.alpha_Fen = alpha_n;
  if (!(r.s_Fn > 0.0) || !(r.rho_F > 0.0) || !(r.h_Fe > 0.0))
    Refuse("tooth form of the internal gear at the critical root section");
  // No cos(alpha_Fen)/cos(alpha_n) term appears because alpha_Fen equals alpha_n, which makes that
  // quotient 1.
  r.Y_F = 6.0 * (r.h_Fe / m_n) / ((r.s_Fn / m_n) * (r.s_Fn / m_n));
  r.q_s = r.s_Fn / (2.0 * r.rho_F);
  r.Y_S = StressCorrection(r.s_Fn / r.h_Fe, r.q_s);
  return r;
}

double KinematicViscosity(const tLubricantInput& oil, double theta) {
  // Both viscosities must be positive and nu100 below nu40; the negated tests also refuse NaN.
  if (!(oil.nu40 > 0.0) || !(oil.nu100 > 0.0) || !(oil.nu100 < oil.nu40))
    Refuse("the viscosities of the lubricant \"" + oil.name + "\" (nu40 = " + NumText(oil.nu40, 2) +
                       ", nu100 = " + NumText(oil.nu100, 2) + " mm2/s) must satisfy 0 < nu100 < nu40");
  if (!std::isfinite(theta) || theta < -40.0 || theta > 250.0)
    Refuse("the oil temperature " + NumText(theta, 1) + " C must lie between -40 and 250 C");
  auto W = [](double nu) { return std::log10(std::log10(nu + 0.7)); };
  const double t40 = std::log10(313.15), t100 = std::log10(373.15);
  const double B = (W(oil.nu40) - W(oil.nu100)) / (t100 - t40);
  const double A = W(oil.nu40) + B * t40;
  // W is linear in log10 of the absolute temperature through the 40 and 100 °C points, so theta =
  // 40 returns nu40 exactly.
  const double w = A - B * std::log10(theta + 273.15);
  return Finite(std::pow(10.0, std::pow(10.0, w)) - 0.7, "lubricant viscosity");
}

double DynamicViscosity(const tLubricantInput& oil, double theta) {
  // A density at 15 °C that is unset or not positive becomes 0.9, and density falls by 0.065 % per
  // kelvin. Example: at 80 °C, 0.9 · (1 - 0.04225) ≈ 0.862.
  const double rho15 = oil.density15 > 0.0 ? oil.density15 : 0.9;
  const double rho = rho15 * (1.0 - 0.00065 * (theta - 15.0));
  return KinematicViscosity(oil, theta) * rho;
}

}  // namespace iso6336
