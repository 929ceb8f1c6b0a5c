// A gear of a gear pair design as it is cut (gearmodel/toothform.h).
#pragma once

#include "gearmodel/toothform.h"

class tSgsDesign;

// Gear 1 or 2 of the design, with its tools, the working circle and the active root of the mesh.
// Throws std::runtime_error for another gear number.
tGearCut SgsGearCut(const tSgsDesign& design, int gear);
