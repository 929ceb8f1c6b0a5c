#include "sgs/sgstoothform.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "gearmodel/gearnames.h"
#include "sgs/sgsdesign.h"

tGearCut SgsGearCut(const tSgsDesign& design, int gear) {
  if (gear != 1 && gear != 2)
    throw std::runtime_error("a gear pair has gears 1 and 2, not gear " + std::to_string(gear));
  const tZahnrad& g = gear == 1 ? design.Gear1 : design.Gear2;
  const tZahnrad& mate = gear == 1 ? design.Gear2 : design.Gear1;
  tGearCut cut = GearCutOf(g, GearInSentence(tGearSetKind::Pair, gear - 1));
  // The rated circles of the mesh where the design holds them, else from the pair's geometry.
  SetMeshCircles(cut, g, mate, design.a);
  auto rated = [gear](const tPair& p) { return std::fabs(gear == 1 ? p.Gear1 : p.Gear2); };
  if (rated(design.d_w) > 0.0) cut.d_w = rated(design.d_w);
  if (rated(design.d_Nf) > 0.0) cut.d_Nf = rated(design.d_Nf);
  if (rated(design.d_Na) > 0.0) cut.d_Na = rated(design.d_Na);
  return cut;
}
