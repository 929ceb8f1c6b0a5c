#include "sgs/ui/sgsgearset.h"

#include "app/ui/uiutil.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsfinder.h"
#include "sgs/ui/sgsform.h"

tSgsGearset::tSgsGearset(std::unique_ptr<tSgsDesign> design) : design_(std::move(design)) {}

tSgsGearset::~tSgsGearset() = default;

std::string tSgsGearset::ListLine() const { return GearsetListLine(design_->Gear1.z, design_->Gear2.z); }

void tSgsGearset::Open() { ShowWindow(&window_.Open(*design_)); }

void tSgsGearset::Rate() { window_.Open(*design_).STplusCalculation(); }
