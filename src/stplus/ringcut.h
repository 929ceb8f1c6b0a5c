// The profile the pinion-type cutter (gearmodel/cuttertool.h) that pre-cuts an internal gear (ring
// gear) leaves on the ring, against the finished involute: where that profile cuts into the
// finished tooth, the finished involute begins; elsewhere at the point the cutter's form point
// generates. The generation is the gear model's (gearmodel/ringcut.h); the rating refuses a cutter
// that cannot generate the ring. Helical rings are worked in the transverse section; lengths in mm,
// angles in radians, diameters as magnitudes.
#pragma once

#include "gearmodel/ringcut.h"

namespace iso6336 {

// Root form diameter (magnitude) of the ring: going outward from its tip, the first diameter at
// which the profile the cutter leaves lies inside the finished involute by more than 1e-6 mm normal
// to it (the edge of a protuberance groove or of a cut by the tip rounding); where nothing cuts in,
// the diameter the cutter's form point (where its tip rounding meets the flank) generates along the
// line of action of the involute pair the rounding runs into. Throws ERatingError, naming the
// values, where the cutter cannot generate the ring: its tip circle reaches beyond the ring's tip
// circle all round at the cutting centre distance, or its tip, leaving the cut, crosses the
// ring's tip circle inside a tooth (it cuts the tips of the teeth away); where its tip circle does
// not stand outside its base circle; or where its form point generates no point of the ring's
// involute.
double RingFormDiameter(const tRingCut& c);

}  // namespace iso6336
