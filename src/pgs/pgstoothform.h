// A gear of a planetary stage as it is cut (gearmodel/toothform.h).
#pragma once

#include "gearmodel/toothform.h"

class tPgsDesign;

enum class tPgsGear { Sun, Planet, Ring };

// The sun, the planet or the ring gear of the stage, with its tools, the working circle and the
// active root of its mesh (the planet's from the sun mesh).
tGearCut PgsGearCut(const tPgsDesign& stage, tPgsGear gear);
