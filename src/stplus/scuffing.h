// Scuffing (flash and integral temperature) and mesh efficiency of one mesh. Internal use of
// the rating.
#pragma once

#include "stplus/iso6336_geometry.h"
#include "stplus/rating.h"

namespace iso6336 {

struct tScuffingLoad {
  double F_t = 0;                  // nominal tangential force at d1 [N]
  double K_A = 1, K_v = 1, K_Bbeta = 1, K_Balpha = 1, K_gamma = 1;
  double n1 = 0;                   // speed of gear 1 in the mesh frame [1/min]
  double theta_oil = 70;
  double X_S = 1;
  double X_mp = 1;                 // multiple-mating factor (bulk temperature)
  double R_a1 = 0.5, R_a2 = 0.5;   // flank roughness [µm]
  double E1 = 206000, nu1 = 0.3, E2 = 206000, nu2 = 0.3;
  tLubricantInput oil;
};

// Temperatures, friction coefficient and unit load of the mesh; safeties left at 0.
tScuffingRating ScuffingTemperatures(const tMeshGeo& m, const tScuffingLoad& load);

// FZG A test gear pinion torque of a load stage (1..12).
double FzgStageTorque(int stage);
// The FZG A test gear pair (z 16/24, m 4.5, a 91.5, b 20, x 0.8532/-0.5, d_a 88.8/112.5,
// pinion speed 2170 1/min, oil at 90 °C, ground flanks R_a 0.35 µm) at a load stage.
tPairInput FzgAInput(int stage, const tLubricantInput& oil);

// The mesh's scuffing rating: temperatures of the mesh, and the permissible temperatures from
// the same model evaluated for the FZG A gear at the lubricant's damage load stage.
tScuffingRating RateScuffing(const tMeshGeo& m, const tScuffingLoad& load, std::vector<std::string>& warnings);

// Mesh efficiency and power loss; P in kW in the mesh frame.
tEfficiencyRating RateEfficiency(const tMeshGeo& m, double F_t, double n1, double P, double R_a1,
                                 double R_a2, const tLubricantInput& oil, double theta_oil);

// Lubricant factor of the friction coefficient by base oil.
double LubricantFactorXL(tBaseOil oil);

}  // namespace iso6336
