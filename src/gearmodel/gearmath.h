// Small stateless functions of gear mathematics shared by the gear set kinds.
#pragma once

#include <cmath>

// Pi and the degree/radian conversions (kPi, Rad, Deg, RadPiFirst) live with the shared services;
// they come along with this header for the gear mathematics below and for its includers.
#include "app/angles.h"

class tZahnrad;

// Involute function: tan a - a.
inline double Inv(double a) { return std::tan(a) - a; }

// Generating profile shift of a gear's pre-cutting tool, allowance and stock included:
// x + A_sne / (2 m_n tan alpha_n) + q / (m_n sin alpha_n).
inline double GeneratingProfileShift(double x, double A_sne, double q, double m_n, double alpha_n) {
  return x + A_sne / (2 * m_n * std::tan(alpha_n)) + q / (m_n * std::sin(alpha_n));
}

// arccos of a cosine that rounding may have carried just past +-1: a value within 1e-12 of +-1
// counts as +-1. Further out the result is NaN, as std::acos gives it.
double AcosClamped(double c);

// ---- the basic rack and the diameters it gives ----
// Tip diameter of a gear (reference diameter d) cut by a basic rack: d_a = d + 2 m_n (h_aP* + x + k).
double TipDiameterFromRack(double d, double m_n, double h_aPStar, double x, double k);
double TipDiameterFromRack(const tZahnrad& g);
// Root diameter of a gear cut by a basic rack: d_f = d + 2 m_n (x - h_fP*).
double RootDiameterFromRack(double d, double m_n, double h_fPStar, double x);
double RootDiameterFromRack(const tZahnrad& g);
// Both diameters of the gear from its basic rack, profile shift and tip alteration (d_a, d_f).
void SetDiametersFromRack(tZahnrad& g);
// The basic rack's addendum factor that gives the gear's tip diameter d_a:
// h_aP* = (d_a - d - 2 x m_n - 2 k m_n) / (2 m_n).
double RackAddendumFromTip(const tZahnrad& g);
// The basic rack's dedendum factor that gives the gear's root diameter d_f:
// h_fP* = (2 x m_n + d - d_f) / (2 m_n).
double RackDedendumFromRoot(const tZahnrad& g);
// Both factors of the gear's basic rack from its diameters (h_aPStar, h_fPStar).
void SetRackFromDiameters(tZahnrad& g);
// Largest root radius factor rho_fP* of a basic rack (module m_n, pressure angle alpha_n,
// dedendum factor h_fP*): the circle that touches the root line and both flanks of the rack's
// tooth space. The space is pi m_n / 2 wide at the datum line, its half-width at the root line
// is W = pi m_n / 4 - h_fP* m_n tan alpha_n, and the radius is W cos alpha_n / (1 - sin alpha_n).
// A rack-type tool's largest tip radius is the same circle on its tooth (h_fP* its addendum).
double MaxRackRootRadiusFactor(double m_n, double alpha_n, double h_fPStar);
// The addendum factor at which the flanks of a rack-type tool (or the dedendum of a basic rack) of
// pressure angle alpha_n meet: pi / (4 tan alpha_n). A deeper tool comes to a point before its tip
// line, and its tip holds no rounding.
double PointedToolAddendum(double alpha_n);

// ---- the tip circle ----
// The tip diameter an internal gear can have: d_a, or its base diameter d_b where d_a lies inside
// the base circle (both negative).
double InternalTipDiameter(double d_a, double d_b);
// Tooth thickness of the gear on the circle of diameter D, whose transverse pressure angle is
// alpha_D: scale * D * (inv alpha_t + s_t / d - inv alpha_D), the arc the tooth covers on that
// circle. scale 1 gives the transverse thickness (NormalThicknessAt turns it into the normal one).
double ToothThicknessAt(const tZahnrad& g, double D, double alpha_D, double scale = 1.0);
// The same from the gear's transverse tooth thickness s_t on its reference diameter d and its
// transverse pressure angle alpha_t. Diameters are signed: an internal gear's d and D are negative,
// which turns the relation into |D| (s_t / |d| - inv alpha_t + inv alpha_D).
double ToothThicknessAt(double s_t, double d, double alpha_t, double D, double alpha_D, double scale = 1.0);
// The gear's tip pressure angle alpha_a = acos(d_b / d_a) and its transverse tooth thickness at the
// tip s_a = d_a (inv alpha_t + s_t / d - inv alpha_a). Not finite where the tip lies inside the
// base circle.
void CalcTipThickness(tZahnrad& g);
// Cosine of the helix angle beta_y on the circle of diameter D of a gear with the helix angle beta
// on its reference diameter d (ISO 21771): tan beta_y = tan beta D / d. d and D are signed alike
// (an internal gear's both negative).
double CosHelixAt(double beta, double d, double D);
// Normal thickness of a tooth whose transverse thickness on the circle of diameter D is s_y:
// s_y cos beta_y (ISO 21771, s_an = s_at cos beta_a on the tip circle). The one conversion of the
// tip thickness and the top land into the normal section: the tip dialogs, the tip reduction, the
// largest tip diameter and the rating take it.
double NormalThicknessAt(double s_y, double beta, double d, double D);
// Normal tooth thickness s_a cos beta_a of the gear on a tip circle of diameter d_a (not
// necessarily its own); NaN where that circle lies inside the base circle or d_a or d is 0.
double NormalTipThickness(const tZahnrad& g, double d_a);

// ---- loads ----
// The static torque a gear set derives from a nominal torque T: 1.6 T.
double StaticTorque(double T);

// The load intensity K* of a mesh (Stribeck's K*, N/mm^2) and the sizes it gives. The pinion is
// gear 1 of the mesh: T1 its torque [N m], d1 its reference diameter [mm], b the face width that
// carries the load [mm], u = z2 / z1 the tooth ratio, negative for an internal mesh (an external
// pinion in an internal gear), where (u + 1) / u is (|u| - 1) / |u|. The relation is
//   K* = 2000 T1 / (d1^2 b) * (u + 1) / u.
// A face width b of 0 or less has no K*: the result is NaN, which each caller turns into what "no
// K*" means for it.
// Which face width b is (the common width of both gears, a width less an allowance, b/d1 times
// d1) is the caller's: each passes its own.
double LoadIntensity(double T1, double d1, double b, double u);
// The pinion diameter that carries K* with the face width b = bd1 * d1:
//   d1 = cbrt(2000 T1 / (K* bd1) * (u + 1) / u).
double PinionDiameterFromKStar(double T1, double KStar, double bd1, double u);
// The face width that carries K* on a pinion of diameter d1: b = 2000 T1 / (d1^2 K*) (u + 1) / u
// (K* and b stand alike in the relation; a K* of 0 or less gives no width, NaN).
double FaceWidthFromKStar(double T1, double d1, double KStar, double u);
// The width two gears of face widths b1 and b2 share when the centre of gear 2's width lies b_mv
// beyond gear 1's: the overlap of [-b1/2, b1/2] and [b_mv - b2/2, b_mv + b2/2]; not positive where
// the widths do not overlap.
double CommonFaceWidth(double b1, double b2, double b_mv);

// Transverse contact ratio of a mesh of two gears (tip diameters d_a, base diameters d_b,
// working transverse pressure angle alpha_wt in radians). For a mesh with an internal
// gear, z2, d_a2 and d_b2 are negative. Throws EGearCalcError when a tip circle lies
// inside its base circle or a base diameter is 0.
double ContactRatio(int z1, double d_a1, double d_b1, int z2, double d_a2, double d_b2, double alpha_wt);

// Overlap ratio sin|beta| * b / (pi * m_n). Throws EGearCalcError for m_n = 0.
double OverlapRatio(double m_n, double b, double beta);

// The angle a in (0, pi/2) with tan a - a = inv. Throws EGearCalcError for inv <= 0
// or a value that is not finite.
double InvInv(double inv);

// Greatest common divisor of the magnitudes of a and b; Gcd(a, 0) = |a|, Gcd(0, 0) = 0.
int Gcd(int a, int b);

// Largest planet tooth number that the neighbour condition allows for a sun (or ring)
// of z teeth and p = 3, 4 or 5 planets; 0 for every other p.
int MaxPlanetTeeth(int z, int p);

// Planetary load-sharing factor by planet count.
double PlanetFactor(int p);

// Module step of the single-stage optimisation ranges.
double ModuleStep(double m_n);
