// Involute geometry of a gear mesh after ISO 21771, as the rating needs it: reference and
// working values, root form and active diameters, the path of contact and the contact ratios.
// Internal use of the rating; diameters here are magnitudes (the sign of an internal gear is
// carried by `s`).
#pragma once

#include "gearmodel/gearmath.h"
#include "stplus/rating.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace iso6336 {

double InvInverse(double inv);  // angle whose involute function is inv (0 <= angle < pi/2)

// Throws ERatingError(what) unless x is finite.
double Finite(double x, const char* what);
// a / b; throws ERatingError(what) when b is (nearly) zero or the result is not finite.
double Div(double a, double b, const char* what);
// sqrt(x); throws ERatingError(what) when x < 0 (beyond rounding).
double Sqrt(double x, const char* what);

// A value for a message or warning: fixed, `dec` decimals, no padding.
std::string NumText(double v, int dec = 4);
// "" for a lone gear pair, " in the sun - planet mesh" for a named mesh: where a warning of a
// gear belongs when the gear takes part in two meshes.
std::string InMesh(const tMeshNames& names);

struct tGearGeo {
  int z = 0;               // signed
  int zAbs = 0;
  bool internal = false;
  double x = 0, x_E0 = 0;  // nominal profile shift, generating shift of the root-cutting tool
  double b = 0;
  double d = 0, d_b = 0, d_w = 0, d_a = 0, d_Fa = 0, d_Na = 0, d_Nf = 0, d_Ff = 0, d_f = 0;
  double rho_Ff = 0;       // root form point, measured along the line of action from T
  double s_n = 0, s_t = 0, s_an = 0, s_Kn = 0;
  double h_aP = 0, h_fP = 0, rho_fP = 0;  // basic-rack values of the gear [mm] (root side)
  double s_pr = 0;         // residual protuberance pr - q
  double F_sn = 0, d_Fsn = 0;
  double z_n = 0;          // virtual tooth number (magnitude)
};

struct tMeshGeo {
  std::array<tGearGeo, 2> g;
  double s = 1;            // +1 external mesh, -1 internal mesh (gear 2 internal)
  double m_n = 0, alpha_n = 0, beta = 0;   // radians
  double m_t = 0, alpha_t = 0, beta_b = 0, alpha_wt = 0;
  double a_w = 0, a_d = 0, sumX = 0;
  double u = 0;            // |z2|/z1
  double p_bt = 0;
  double gT = 0;           // distance between the base tangent points T1 T2 = a_w sin alpha_wt
  // positions along the line of action, from T1 (radius of curvature of gear 1)
  double rhoA1 = 0, rhoB1 = 0, rhoC1 = 0, rhoD1 = 0, rhoE1 = 0;
  double eps_alpha = 0, eps_beta = 0, eps_gamma = 0, eps_1 = 0, eps_2 = 0;
  double b_gem = 0, b_mv = 0;
  tMeshNames names;        // how messages name the gears and the mesh
  std::vector<std::string> warnings;

  // Radius of curvature of gear 2 at the point where gear 1 has rho1.
  double Rho2(double rho1) const { return gT - s * rho1; }
  // Reduced radius of curvature (transverse section) at rho1.
  double RhoRed(double rho1) const;
};

// Builds the mesh geometry; throws ERatingError when the data give no meshing gear pair.
tMeshGeo BuildMeshGeometry(const std::array<tGearInput, 2>& gears, double m_n, double alpha_n_deg,
                           double beta_deg, double a_w, double b_mv, const tMeshNames& names = {});

// Generating shift of the root-cutting tool: x + A_sne/(2 m_n tan alpha_n) + q/(m_n sin alpha_n).
double GeneratingShift(const tGearInput& g, double m_n, double alpha_n);


}  // namespace iso6336
