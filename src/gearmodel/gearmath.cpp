#include "gearmodel/gearmath.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "app/numtext.h"
#include "gearmodel/zahnrad.h"

double AcosClamped(double c) {
  if (std::fabs(c) > 1 && std::fabs(c) < 1 + 1e-12) c = c > 0 ? 1 : -1;
  return std::acos(c);
}

double TipDiameterFromRack(double d, double m_n, double h_aPStar, double x, double k) {
  return d + 2 * m_n * (h_aPStar + x + k);
}

double TipDiameterFromRack(const tZahnrad& g) { return TipDiameterFromRack(g.d, g.m_n, g.h_aPStar, g.x, g.k); }

double RootDiameterFromRack(double d, double m_n, double h_fPStar, double x) { return d + 2 * m_n * (x - h_fPStar); }

double RootDiameterFromRack(const tZahnrad& g) { return RootDiameterFromRack(g.d, g.m_n, g.h_fPStar, g.x); }

void SetDiametersFromRack(tZahnrad& g) {
  g.d_a = TipDiameterFromRack(g);
  g.d_f = RootDiameterFromRack(g);
}

double RackAddendumFromTip(const tZahnrad& g) {
  const double m = g.m_n;
  return (g.d_a - g.d - 2 * g.x * m - 2 * g.k * m) / (2 * m);
}

double RackDedendumFromRoot(const tZahnrad& g) {
  const double m = g.m_n;
  return (2 * g.x * m + g.d - g.d_f) / (2 * m);
}

void SetRackFromDiameters(tZahnrad& g) {
  g.h_aPStar = RackAddendumFromTip(g);
  g.h_fPStar = RackDedendumFromRoot(g);
}

double MaxRackRootRadiusFactor(double m_n, double alpha_n, double h_fPStar) {
  // E = W / tan alpha_n; W (1 + 1 / sin alpha_n) tan alpha_n = W cos alpha_n / (1 - sin alpha_n).
  const double t = std::tan(alpha_n);
  const double E = m_n * kPi / (4 * t) - h_fPStar * m_n;
  const double W = E * t;
  return t * (W + std::sqrt(W * W + E * E)) / m_n;
}

double PointedToolAddendum(double alpha_n) { return kPi / (4.0 * std::tan(alpha_n)); }

double InternalTipDiameter(double d_a, double d_b) { return d_a > d_b ? d_b : d_a; }

double ToothThicknessAt(const tZahnrad& g, double D, double alpha_D, double scale) {
  return ToothThicknessAt(g.s_t, g.d, g.alpha_t, D, alpha_D, scale);
}

double ToothThicknessAt(double s_t, double d, double alpha_t, double D, double alpha_D, double scale) {
  // inv alpha_t + s_t / d is the half tooth angle at the base circle.
  return scale * D * (Inv(alpha_t) + s_t / d - Inv(alpha_D));
}

void CalcTipThickness(tZahnrad& g) {
  g.alpha_a = std::acos(g.d_b / g.d_a);
  g.s_a = ToothThicknessAt(g, g.d_a, g.alpha_a);
}

double CosHelixAt(double beta, double d, double D) {
  const double t = std::tan(beta) * D / d;
  return 1.0 / std::sqrt(1.0 + t * t);
}

double NormalThicknessAt(double s_y, double beta, double d, double D) { return s_y * CosHelixAt(beta, d, D); }

double NormalTipThickness(const tZahnrad& g, double d_a) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (d_a == 0 || g.d == 0) return kNaN;
  return NormalThicknessAt(ToothThicknessAt(g, d_a, std::acos(g.d_b / d_a)), g.beta, g.d, d_a);
}

double StaticTorque(double T) { return 1.6 * T; }

double LoadIntensity(double T1, double d1, double b, double u) {
  // A face width of 0 or less carries no load: it has no K* (the relation would give an infinite
  // or a negative one).
  if (!(b > 0)) return std::numeric_limits<double>::quiet_NaN();
  return 2000 * T1 / (d1 * d1 * b) * (u + 1) / u;
}

double PinionDiameterFromKStar(double T1, double KStar, double bd1, double u) {
  return std::cbrt(2000 * T1 / KStar / bd1 * (u + 1) / u);
}

double FaceWidthFromKStar(double T1, double d1, double KStar, double u) { return LoadIntensity(T1, d1, KStar, u); }

double CommonFaceWidth(double b1, double b2, double b_mv) {
  const double lo = std::max(-b1 / 2, b_mv - b2 / 2);
  const double hi = std::min(b1 / 2, b_mv + b2 / 2);
  return hi - lo;
}

double ContactRatio(int z1, double d_a1, double d_b1, int z2, double d_a2, double d_b2, double alpha_wt) {
  auto gear = [](int z) {
    return z < 0 ? "the internal gear with " + std::to_string(-z) + " teeth" : "the gear with " + std::to_string(z) + " teeth";
  };
  auto rollTerm = [&](int z, double d_a, double d_b) {
    if (d_b == 0.0) throw EGearCalcError("Contact ratio: the base diameter of " + gear(z) + " is 0.");
    double r = d_a / d_b;
    if (!(r >= 1.0)) {
      throw EGearCalcError("Contact ratio: the tip circle " + NumberForMessage(d_a, 3) + " mm of " + gear(z) +
                           " lies inside the base circle " + NumberForMessage(d_b, 3) + " mm; the tip (form) diameter must be " +
                           (z < 0 ? "smaller than the base diameter." : "greater than the base diameter."));
    }
    return std::sqrt(r * r - 1.0);
  };
  double t = std::tan(alpha_wt);
  double e = (z1 * (rollTerm(z1, d_a1, d_b1) - t) + z2 * (rollTerm(z2, d_a2, d_b2) - t)) / (2.0 * std::numbers::pi);
  if (!std::isfinite(e)) {
    throw EGearCalcError("Contact ratio: undefined for the gears with " + std::to_string(z1) + " and " + std::to_string(z2) +
                         " teeth (working pressure angle " + NumberForMessage(alpha_wt * 180.0 / std::numbers::pi, 3) +
                         " degrees).");
  }
  return e;
}

double OverlapRatio(double m_n, double b, double beta) {
  if (m_n == 0.0) throw EGearCalcError("Overlap ratio: the normal module is 0; it must be greater than 0.");
  double e = std::sin(std::fabs(beta)) * b / (std::numbers::pi * m_n);
  if (!std::isfinite(e)) {
    throw EGearCalcError("Overlap ratio: undefined for the face width " + NumberForMessage(b, 3) + " mm and the module " +
                         NumberForMessage(m_n, 3) + " mm.");
  }
  return e;
}

double InvInv(double inv) {
  if (!(inv > 0.0) || !std::isfinite(inv)) {
    throw EGearCalcError("Inverse involute of " + NumberForMessage(inv, 6) +
                         " is undefined (the value must be > 0): no pressure angle gives it, so the profile shift or "
                         "centre distance asked for cannot be reached.");
  }
  // f(a) = tan a - a - inv is increasing and convex on (0, pi/2), so Newton's method
  // started above the root approaches it monotonically from above. Both start values
  // are upper bounds of the root: inv a >= a^3/3 gives a <= (3 inv)^(1/3), and
  // tan a = inv + a < inv + pi/2 gives a < arctan(inv + pi/2) < pi/2.
  double a = std::min(std::cbrt(3.0 * inv), std::atan(inv + std::numbers::pi / 2));
  for (int i = 0; i < 200; ++i) {
    double t = std::tan(a);
    double step = (a + inv - t) / (t * t);
    double next = a + step;
    if (!(next > 0.0) || !(next < std::numbers::pi / 2)) break;  // rounding at the very end
    a = next;
    double res = std::tan(a) - a - inv;
    if (res <= 1e-13 || std::fabs(step) <= 1e-16 * a) break;
  }
  return a;
}

int Gcd(int a, int b) {
  // On magnitudes; long long keeps |INT_MIN| representable.
  long long x = std::llabs(static_cast<long long>(a));
  long long y = std::llabs(static_cast<long long>(b));
  while (y > 0) {
    long long r = x % y;
    x = y;
    y = r;
  }
  return x > INT_MAX ? INT_MAX : static_cast<int>(x);
}

int MaxPlanetTeeth(int z, int p) {
  double c1 = 0.0, c2 = 0.0;
  switch (p) {
    case 3:
      c1 = 2.309401076758503;
      c2 = 0.15470053837925146;
      break;
    case 4:
      c1 = 2.8284271247461903;
      c2 = 0.41421356237309515;
      break;
    case 5:
      c1 = 2 * 8.5065080835204 / 5;
      c2 = 8.5065080835204 / 5 - 1;
      break;
    default:
      return 0;
  }
  double v = std::trunc((z - c1) / c2);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

double PlanetFactor(int p) {
  switch (p) {
    case 1:
    case 2:
    case 3:
      return 1.0;
    case 4:
      return 1.1;
    case 5:
      return 1.2;
    case 6:
      return 1.3;
    case 7:
      return 1.4;
    case 8:
      return 1.5;
    default:
      return 1.6;
  }
}

double ModuleStep(double m_n) {
  struct tRow {
    double upTo, step;
  };
  static const tRow rows[] = {{0.75, 0.005}, {1, 0.0075}, {1.25, 0.01}, {1.5, 0.012}, {1.75, 0.015},
                              {2, 0.017},    {3, 0.02},   {4, 0.03},    {5, 0.04},    {6, 0.05},
                              {7, 0.06},     {8, 0.07},   {9, 0.08},    {10, 0.09}};
  for (const tRow& r : rows) {
    if (m_n <= r.upTo) return r.step;
  }
  return 0.1;
}
