#include "spgs/spgstoothform.h"

#include <stdexcept>

#include "spgs/spgsdesign.h"

tGearCut SpgsGearCut(const tSpgsDesign&, int) { throw std::runtime_error("not built yet"); }
