// A gear of a stepped planetary set as it is cut (gearmodel/toothform.h).
#pragma once

#include "gearmodel/toothform.h"

class tSpgsDesign;

// One of the four gears in the order of the window's columns (tSpgsGear: sun, the planet's gear
// on the sun side, the planet's gear on the ring side, ring gear). Throws std::runtime_error for
// another index.
tGearCut SpgsGearCut(const tSpgsDesign& design, int gear);
