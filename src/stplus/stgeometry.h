// Geometry of the rated gears and meshes: the input echoed as given, the profile shifts split or
// derived from the centre distance as the system's readers do, root diameters from the tools,
// and the derived values (gear model) the summary reports.
#pragma once

#include <string>
#include <vector>

#include "gearmodel/gearnames.h"
#include "stplus/rating.h"
#include "stplus/stereader.h"

struct tGearGeometry {
  // As given (echo) or resolved from the file.
  int z = 0;
  double x = 0.0, d_a = 0.0, b = 0.0, b_K = 0.0, h_K = 0.0, q = 0.0, beta_deg = 0.0;
  // Derived (signed: negative diameters for an internal gear).
  double d = 0.0, d_b = 0.0, d_f = 0.0, d_Fa = 0.0, d_Ff = 0.0;
  double A_sne = 0.0, x_E0 = 0.0, p_bt = 0.0, alpha_t = 0.0;
  double s_t = 0.0, s_n = 0.0, s_an = 0.0, s_Kn = 0.0;
  double F_sn = 0.0, d_Fsn = 0.0;
};

// One mesh: gear 1 is always external; gear 2 is internal for the planet-ring mesh.
struct tMeshGeometry {
  int g1 = 0, g2 = 1;                   // indices into the stage's gears
  double a = 0.0;                       // centre distance (positive)
  double a_d = 0.0;                     // reference centre distance (signed)
  double alpha_wt = 0.0;                // working transverse pressure angle [rad]
  double sumX = 0.0;                    // profile-shift sum from the centre distance
  double d_w1 = 0.0, d_w2 = 0.0;        // working pitch diameters (signed)
  double d_Na1 = 0.0, d_Na2 = 0.0, d_Nf1 = 0.0, d_Nf2 = 0.0;
  double c_F1 = 0.0, c_F2 = 0.0;        // form overmasses
  double zeta_a1 = 0.0, zeta_a2 = 0.0, zeta_f1 = 0.0, zeta_f2 = 0.0;
  double c1 = 0.0, c2 = 0.0;            // tip clearances at the tip of gear 1 and gear 2
  double eps_alpha = 0.0, eps_beta = 0.0, eps_gamma = 0.0;
  double b_gem = 0.0, b_mv = 0.0;
  double T1 = 0.0;                      // torque of gear 1 of the mesh [N m] (0 when not given)
  double KStar = 0.0;                   // load intensity of the pinion of the mesh
};

// A remark on how a gear was cut that the report prints once, under the geometry of the gear's
// first mesh; no warning (the rating holds).
struct tGearNote {
  int gear = 0;
  std::string text;
};

struct tStageGeometry {
  std::vector<tGearGeometry> gear;
  std::vector<tMeshGeometry> mesh;
  std::vector<std::string> warnings;
  std::vector<tGearNote> notes;
};

// The kind of gear set the input describes (it names the gears in messages).
tGearSetKind GearSetKind(const tSteInput& in);

// Gear i as the rating's geometry takes it: its resolved geometry `g` and the tool that cuts its
// root (no material or load data).
tGearInput GearGeometryInput(const tSteInput& in, int i, const tGearGeometry& g);

// Resolves the profile shifts and the centre distance of `in` (written back into it) and
// computes the geometry. Throws EStandInError when the gear set cannot be computed.
tStageGeometry ComputeGeometry(tSteInput& in);
