#include "spgs/spgstoothform.h"

#include <stdexcept>
#include <string>

#include "gearmodel/gearnames.h"
#include "spgs/spgsdesign.h"

tGearCut SpgsGearCut(const tSpgsDesign& design, int gear) {
  if (gear < kSun || gear > kRingGear)
    throw std::runtime_error("a stepped planetary set has gears 0 to 3, not gear " + std::to_string(gear));
  // Sun and the planet's sun-side gear mesh, as do the planet's ring-side gear and the ring gear.
  const int mate = gear == kSun ? kPlanetZ : gear == kPlanetZ ? kSun : gear == kPlanetH ? kRingGear : kPlanetH;
  tGearCut c = GearCutOf(design.Gear(gear), GearInSentence(tGearSetKind::SteppedPlanetary, gear));
  SetMeshCircles(c, design.Gear(gear), design.Gear(mate), design.a);
  return c;
}
