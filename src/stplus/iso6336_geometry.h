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

// What a refusal that names no gear itself is about, while an object of this class lives: the
// mesh of a planetary stage, the tooth root of a gear. A refusal is told with the innermost
// subject in force ("cannot be rated: <subject>: <reason>"); a reason that names its mesh itself
// (Refuse(names, reason)) is told without a subject that is that mesh.
class tRefusalSubject {
public:
  explicit tRefusalSubject(std::string subject);
  // The mesh `names` names (MeshSubject): "the sun - planet mesh".
  explicit tRefusalSubject(const tMeshNames& mesh);
  ~tRefusalSubject();
  tRefusalSubject(const tRefusalSubject&) = delete;
  tRefusalSubject& operator=(const tRefusalSubject&) = delete;

private:
  std::string subject_;
  std::string mesh_;  // the mesh's name when the subject is a mesh
  const tRefusalSubject* outer_;
  friend std::string RefusalText(const std::string& reason, const tMeshNames* named);
};

// "cannot be rated: " + the subject in force (if any) + the reason. `named`: the mesh the reason
// names itself, if it names one; a subject that is that mesh is then left out.
std::string RefusalText(const std::string& reason, const tMeshNames* named = nullptr);
// Throws ERatingError(RefusalText(reason)).
[[noreturn]] void Refuse(const std::string& reason);
// Throws ERatingError(RefusalText(reason, &named)): the reason names the mesh `named` itself.
[[noreturn]] void Refuse(const tMeshNames& named, const std::string& reason);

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
  // Tooth thickness (with the allowance A_sne) at the reference circle, normal and transverse; on
  // the tip circle and the top land after both tip edge breaks, each times cos beta.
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

// One gear as the rating takes it, from the module and the angles (degrees) of its mesh: circles,
// thicknesses with the allowance, root and root form circle (d_w and the active diameters belong
// to a mesh and stay 0). `name` names the gear in refusals; throws ERatingError.
tGearGeo GearGeometry(const tGearInput& in, double m_n, double alpha_n_deg, double beta_deg, const std::string& name);

// Builds the mesh geometry; throws ERatingError when the data give no meshing gear pair. A mesh
// of a planetary stage (names.mesh given) is the subject of its refusals.
tMeshGeo BuildMeshGeometry(const std::array<tGearInput, 2>& gears, double m_n, double alpha_n_deg,
                           double beta_deg, double a_w, double b_mv, const tMeshNames& names = {});

// Height of the root-cutting rack's form point below its datum line [mm]: where the straight
// flank that generates the involute ends (the root form point of a gear whose pre-cut profile
// does not cut into its finished involute). That is the tool addendum less the tip rounding,
// h_aP0 - rho_aP0 (1 - sin alpha_n); a protuberance left standing after the machining allowance
// (pr - q > 0) ends it where the protuberance flank leaves the main flank, at
// (pr - q) cos alpha_pr / sin(alpha_n - alpha_pr) above the tool tip, when that lies higher.
double RootFormHeight(const tToolInput& t, double q, double m_n, double alpha_n);

// Diameter (magnitude) at which the tooth comes to a point, from the reference diameter d, base
// diameter d_b and transverse tooth thickness s_t at d (magnitudes). An external tooth thins
// outwards, an internal one inwards; 0 when the tooth keeps a thickness down to the base circle.
double PointedTipDiameter(bool internal, double d, double d_b, double s_t, double alpha_t);

// Specific sliding at the tips and roots of both gears (index 0 gear 1, 1 gear 2), from the
// active diameters; throws ERatingError when the path of contact reaches a base circle.
struct tSpecificSliding {
  std::array<double, 2> zeta_a{}, zeta_f{};
};
tSpecificSliding SpecificSliding(const tMeshGeo& m);

// Generating shift of the root-cutting tool: x + A_sne/(2 m_n tan alpha_n) + q/(m_n sin alpha_n).
double GeneratingShift(const tGearInput& g, double m_n, double alpha_n);


}  // namespace iso6336
