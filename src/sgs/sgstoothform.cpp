#include "sgs/sgstoothform.h"

#include <stdexcept>

#include "sgs/sgsdesign.h"

tGearCut SgsGearCut(const tSgsDesign&, int) { throw std::runtime_error("not built yet"); }
