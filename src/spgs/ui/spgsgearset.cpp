#include "spgs/ui/spgsgearset.h"

#include "spgs/spgsdesign.h"
#include "spgs/ui/spgsunit.h"

tSpgsGearset::tSpgsGearset(std::unique_ptr<tSpgsDesign> design) : tWindowedGearset(std::move(design)) {}

tSpgsGearset::~tSpgsGearset() = default;

std::string tSpgsGearset::ListLine() const { return SpgsGearsetListLine(Design()); }

void tSpgsGearset::Rate() {
  Open();
  DesignWindow().STplusStartButtonClick();
}
