// The stepped planetary set the tests show and change: sun 25, planets 46 / 23, ring gear -97, three
// planets, centre distance 63 mm, normal pressure angles 17.5°, the sun's helix 32.82° with the ring
// gear's that balances the axial forces, face width 31.32 mm, basic rack h_aP* 1.4, rho_fP* 0.39,
// h_fP* 1.0, at 4780 1/min and 450 Nm on the sun.
#pragma once

#include <numbers>

#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"

inline tSpgsDesign ReferenceSpgsDesign() {
  constexpr double kDeg = std::numbers::pi / 180;
  const double betaZ = 32.82 * kDeg;
  return tSpgsDesign(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ,
                     BalanceAxialForceH(25, 46, 23, -97, 63, betaZ), 31.32, 1.4, 0.39, 1.0, 4780, 450);
}
