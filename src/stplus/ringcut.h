// The profile the pinion-type cutter (gearmodel/cuttertool.h) that pre-cuts an internal gear (ring
// gear) leaves on the ring, against the finished involute: where that profile cuts into the
// finished tooth, the finished involute begins; elsewhere at the point the cutter's form point
// generates. Internal use of the rating. Helical rings are worked in the transverse section; lengths in mm, angles in
// radians, diameters as magnitudes.
#pragma once

#include <string>

#include "gearmodel/cuttertool.h"

namespace iso6336 {

// The ring and the cutter that pre-cuts it.
struct tRingCut {
  tCutter cutter;
  int z = 0;        // tooth number of the ring (magnitude)
  double x_E = 0;   // profile shift of the finished flank, allowance included (signed ISO 21771)
  double x_E0 = 0;  // generating profile shift of the cutter's cut (with the machining allowance)
  double d_a = 0;   // tip diameter of the ring: the search starts there
  std::string tool, gear;  // the cutter's tool block name (may be empty) and the ring's name, for refusals
};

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
