// Factors of ISO 6336-2 (pitting) and ISO 6336-3 (tooth root) that depend on one gear:
// life factors, lubricant/speed/roughness factors, notch and surface factors, size factors,
// and the tooth form and stress correction factors. Internal use of the rating.
#pragma once

#include "stplus/rating.h"

namespace iso6336 {

// Life factor Z_NT for pitting (the formulas of the ISO 6336-2 table; the value at 1e10 beyond
// it). N at or below the static limit (N <= 0 included) gives the static value.
double LifeFactorZNT(tMaterialGroup g, bool limitedPitting, double N);
double StaticZNT(tMaterialGroup g, bool limitedPitting);
// Life factor Y_NT for the tooth root (ISO 6336-3 table form).
double LifeFactorYNT(tMaterialGroup g, double N);
double StaticYNT(tMaterialGroup g);
// Inverse of the curves: the largest number of cycles at which the factor still reaches `ratio`
// (infinite at or below the long-life value, 0 above the static value).
double CyclesForZNT(tMaterialGroup g, bool limitedPitting, double ratio);
double CyclesForYNT(tMaterialGroup g, double ratio);

// Lubricant, velocity and roughness factors (ISO 6336-2 method B).
double FactorZL(double sigma_Hlim, double nu40);
double FactorZv(double sigma_Hlim, double v);
double FactorZR(double sigma_Hlim, double R_z10);
// Work hardening factor: 1 unless a soft (HB < 470) through-hardened gear meshes with a
// surface-hardened one; then from the soft gear's hardness and the equivalent roughness of the
// mesh (flank roughness of the hard and the soft gear [µm], rho_red at the pitch point [mm],
// nu40 [mm²/s], v [m/s]).
double FactorZW(const tMaterialInput& soft, const tMaterialInput& partner, double R_zHard, double R_zSoft,
                double rho_red, double nu40, double v);
bool SurfaceHardened(tMaterialGroup g);

// Relative notch sensitivity (method B, dynamic) and its static value.
double SlipLayer(const tMaterialInput& m);
double FactorYdeltaRelT(const tMaterialInput& m, double q_s);
double StaticYdeltaRelT(const tMaterialInput& m, double Y_S);
// Relative surface factor from the root roughness R_z [µm].
double FactorYRrelT(tMaterialGroup g, double R_z);
// Size factor for the tooth root (fallback when none is given).
double FactorYX(tMaterialGroup g, double m_n);

// Tooth form at the critical section (30° tangent) and the bending arm.
struct tRootForm {
  double s_Fn = 0, rho_F = 0, h_Fe = 0, alpha_Fen = 0, theta = 0;
  double Y_F = 0, Y_S = 0, q_s = 0;
};
// External gear: virtual spur gear z_n; the load acts at the diameter d_en of the virtual gear
// (outer point of single pair contact), or at its tip when tipLoad.
// h_fP, rho_fP: dedendum and root radius of the gear's basic rack [mm]; s_pr residual protuberance.
tRootForm RootFormExternal(double m_n, double alpha_n, double beta, double beta_b, double z, double x,
                           double d, double d_a, double eps_alpha, double h_fP, double rho_fP,
                           double s_pr, bool tipLoad);
// Internal gear: substitute rack of the cutter's basic rack; load at the outer point of single
// pair contact of the virtual internal gear (or at its tip when tipLoad). The root of the virtual
// gear is d_fn = d_n + (d_f - d) with the actual root diameter d_f (magnitude) where given, as
// ISO 6336-3 takes it; without it the rack's root line d_n/2 + h_fP - x m_n.
tRootForm RootFormInternal(double m_n, double alpha_n, double beta, double beta_b, double z, double x,
                           double d, double d_a, double eps_alpha, double h_fP, double rho_fP,
                           double s_pr, bool tipLoad, std::optional<double> d_f = std::nullopt);

// Stress correction factor from L = s_Fn/h_Fe and q_s = s_Fn/(2 rho_F).
double StressCorrection(double L, double q_s);

// Kinematic viscosity [mm²/s] at theta [°C] by Ubbelohde–Walther through nu40 and nu100, and the
// dynamic viscosity [mPa·s] with the density at theta.
double KinematicViscosity(const tLubricantInput& oil, double theta);
double DynamicViscosity(const tLubricantInput& oil, double theta);

}  // namespace iso6336
