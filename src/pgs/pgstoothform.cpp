#include "pgs/pgstoothform.h"

#include <stdexcept>

#include "pgs/pgsdesign.h"

tGearCut PgsGearCut(const tPgsDesign&, tPgsGear) { throw std::runtime_error("not built yet"); }
