#include "spgs/ui/spgsgearset.h"

#include "app/ui/uiutil.h"
#include "spgs/spgsdesign.h"
#include "spgs/ui/spgsunit.h"

tSpgsGearset::tSpgsGearset(std::unique_ptr<tSpgsDesign> design) : design_(std::move(design)) {}

tSpgsGearset::~tSpgsGearset() = default;

std::string tSpgsGearset::ListLine() const { return SpgsGearsetListLine(*design_); }

void tSpgsGearset::Open() { ShowWindow(&window_.Open(*design_)); }

void tSpgsGearset::Rate() {
  Open();
  window_.Find()->STplusStartButtonClick();
}
