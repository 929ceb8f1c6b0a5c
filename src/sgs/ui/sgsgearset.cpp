#include "sgs/ui/sgsgearset.h"

#include "sgs/sgsdesign.h"
#include "sgs/sgsfinder.h"
#include "sgs/ui/sgsform.h"

tSgsGearset::tSgsGearset(std::unique_ptr<tSgsDesign> design) : tWindowedGearset(std::move(design)) {}

tSgsGearset::~tSgsGearset() = default;

std::string tSgsGearset::ListLine() const { return GearsetListLine(Design().Gear1.z, Design().Gear2.z); }

void tSgsGearset::Rate() { DesignWindow().STplusCalculation(); }
