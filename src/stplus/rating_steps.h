// The steps of one mesh's rating, one factor group each, so that every factor can be checked on
// its own against the standard's formula: load factors (ISO 6336-1), the mesh's pitting factors
// (ISO 6336-2), each gear's pitting and tooth-root values (ISO 6336-2/-3), the static safeties,
// sliding and tip clearance, and scuffing with efficiency. Internal use of the rating.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "stplus/iso6336_geometry.h"
#include "stplus/rating.h"

namespace iso6336 {

// ---- Load factors (ISO 6336-1) --------------------------------------------------------------

// The tables of K1 of the dynamic factor's method C: ISO 6336-1 by ISO 1328-1 accuracy grade
// (grades 3 to 12), DIN 3990-1 Table 3.1 by DIN 3962 quality (qualities 5 to 12).
enum class tK1Table { Iso6336, Din3990 };
// The grade a table is read with: finer grades than the table's first take the first, coarser
// than its last take the last.
int DynamicFactorGrade(tK1Table table, int grade);
double DynamicFactorK1(tK1Table table, int grade, bool helical);
// K_v by method C: 1 + (K1/(K_A F_t/b) + K2) z1 v/100 sqrt(u²/(1+u²)), K_A F_t/b at least
// 100 N/mm, K2 = 0.0193 (spur) / 0.0087 (helical); for 0 < eps_beta < 1 interpolated linearly
// between the spur and the helical value.
double DynamicFactorMethodC(tK1Table table, int grade, double z1, double v, double u, double eps_beta,
                            double KAFt_b);

// Helix slope tolerance f_Hbeta [µm] of ISO 1328-1:1995 (unrounded): (0.07 sqrt(d) + 0.45 sqrt(b)
// + 4) 2^((Q-5)/2).
double HelixSlopeTolerance(double d, double b, int isoGrade);

// Running-in allowances of ISO 6336-1 for a pair of materials (the mean of both gears' values):
// y_alpha from the base pitch deviation f_pb, y_beta from the initial mesh misalignment F_betax,
// both in µm, with the limits by pitch-line velocity v [m/s].
double RunningInAllowanceAlpha(const tMaterialInput& m1, const tMaterialInput& m2, double f_pb, double v);
double RunningInAllowanceBeta(const tMaterialInput& m1, const tMaterialInput& m2, double F_betax, double v);

// K_Hbeta by ISO 6336-1 method C where no shaft is described: the component of the mesh
// misalignment from the pinion's deformation by the standard's simplified
// f_sh = 0.023 F_m/b (b/d1)² [µm] (pinion between its bearings, full power through it), the one from
// manufacture f_ma = f_Hbeta of the accuracy grade (the larger of both gears'), F_betax = 1.33 B1 f_sh
// + B2 f_ma (B1 = B2 = 1 without, B1 = 0.1, B2 = 1 with helix correction), at least
// max(0.005 F_m/b, 0.5 f_Hbeta); F_betay = F_betax - y_beta; c_gammabeta = 0.85 c_gammaalpha
// (c_gamma in the DIN 3990 variant); K_Hbeta = 1 + c_gammabeta F_betay/(2 F_m/b), or
// sqrt(2 c_gammabeta F_betay/(F_m/b)) above 2.
struct tFaceLoadMethodC {
  double Fm_b = 0, f_sh = 0, f_Hbeta = 0, f_ma = 0, B1 = 1, B2 = 1, F_betax = 0, y_beta = 0, F_betay = 0;
  double c_gammabeta = 0, K_Hbeta = 1;
};
tFaceLoadMethodC FaceLoadFactorMethodC(double Fm_b, double b, double d1, std::array<double, 2> d,
                                       std::array<int, 2> isoGrade, bool helixCorrected, double c_gammaalpha,
                                       bool iso2006, bool runningIn, const tMaterialInput& m1,
                                       const tMaterialInput& m2, double v);
// The method's name and values for the report.
std::string FaceLoadMethodCText(const tFaceLoadMethodC& f);

// K_Fbeta = K_Hbeta^N_F, N_F = (b/h)²/(1 + b/h + (b/h)²), b/h at least 3.
double FaceLoadFactorRoot(double K_Hbeta, double b, double h);

// Single stiffness c' and mesh stiffness c_gammaalpha [N/(mm µm)] of ISO 6336-1.
void MeshStiffness(const tMeshGeo& m, const tPairInput& in, double KAFt_b, double& cPrime, double& cGamma);
// Single pitch deviation f_pt [µm] of ISO 1328-1 (unrounded).
double SinglePitchDeviation(double m_n, double d, int Q);

// Every load factor of the mesh into r (K_A, K_gamma, K_v, K_Hbeta, K_Fbeta, K_Halpha, K_Falpha,
// stiffness, f_pb, y_alpha); given factors are taken, the others computed. Needs r.F_t, r.v and
// the contact ratio factor r.Z_eps (for the limit of K_Halpha).
void LoadFactors(tPairRating& r, const tPairInput& in, const tMeshGeo& m);

// ---- Pitting: mesh factors (ISO 6336-2) -----------------------------------------------------

double ZoneFactor(double beta_b, double alpha_t, double alpha_wt);
double ElasticityFactor(const tMaterialInput& m1, const tMaterialInput& m2);
double ContactRatioFactor(double eps_alpha, double eps_beta);
// 1/sqrt(cos beta) by ISO 6336-2:2006, sqrt(cos beta) in the DIN 3990 variant.
double HelixAngleFactorPitting(double beta, bool iso2006);
// Z_B of gear 1 and Z_D of gear 2 (1 for an internal gear 2) from the radii of curvature at the
// pitch point and the inner points of single contact; warnings when a point leaves the involute.
std::pair<double, double> SinglePairContactFactors(const tMeshGeo& m, std::vector<std::string>& warnings);

// ---- Tooth root factors (ISO 6336-3) --------------------------------------------------------

double HelixFactorRoot(double eps_beta, double beta);
// Rim thickness factor Y_B from s_R (internal gear: s_R/m_n; external: s_R/h_t); 1 for a solid gear.
double RimThicknessFactor(bool internal, double s_R, double m_n, double h_t);
double DeepToothFactor(int isoGrade, double eps_alphan);

// ---- Tip clearance ---------------------------------------------------------------------------

// Tip clearance at the tip of each gear: a_w - (d_a + d_f,mate)/2 for an external mesh,
// |d_f,ring|/2 - a_w - d_a1/2 and |d_a,ring|/2 - a_w - d_f1/2 for an internal one (magnitudes).
std::array<double, 2> TipClearances(const tMeshGeo& m);

// ---- Scuffing --------------------------------------------------------------------------------

// Multiple-mating factor of ISO/TR 13989 for a gear meshing with n_p gears: (1 + n_p)/2.
double MultipleMatingFactor(int n_p);

}  // namespace iso6336
