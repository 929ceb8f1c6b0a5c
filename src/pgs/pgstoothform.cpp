#include "pgs/pgstoothform.h"

#include <cmath>

#include "gearmodel/gearnames.h"
#include "pgs/pgsdesign.h"

tGearCut PgsGearCut(const tPgsDesign& stage, tPgsGear gear) {
  // The stage's mesh geometry keeps each gear's working and active circles (the planet's of its
  // mesh with the sun).
  auto set = [](tGearCut& c, double d_w, double d_Nf, double d_Na) {
    if (d_w != 0.0) c.d_w = std::fabs(d_w);
    if (d_Nf != 0.0) c.d_Nf = std::fabs(d_Nf);
    if (d_Na != 0.0) c.d_Na = std::fabs(d_Na);
  };
  tGearCut c;
  switch (gear) {
    case tPgsGear::Sun:
      c = GearCutOf(stage.Sun, GearInSentence(tGearSetKind::Planetary, 0));
      set(c, stage.d_wZ, stage.d_NfZ, stage.d_NaZ);
      break;
    case tPgsGear::Planet:
      c = GearCutOf(stage.Planet, GearInSentence(tGearSetKind::Planetary, 1));
      set(c, stage.d_wPZ, stage.d_NfPZ, stage.d_NaPZ);
      break;
    case tPgsGear::Ring:
      c = GearCutOf(stage.Ring, GearInSentence(tGearSetKind::Planetary, 2));
      set(c, stage.d_wH, stage.d_NfH, stage.d_NaH);
      break;
  }
  return c;
}
