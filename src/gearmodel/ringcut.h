// The profile the pinion-type cutter (gearmodel/cuttertool.h) that pre-cuts an internal gear (ring
// gear) leaves on the ring, against the finished involute: where that profile cuts into the
// finished tooth, the finished involute begins; elsewhere at the point the cutter's form point
// generates. The one generation the rating and the tooth form take. Helical rings are worked in the transverse section; lengths in mm, angles in
// radians, diameters as magnitudes.
#pragma once

#include <optional>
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

// The cutting mesh and the finished involute of the ring.
struct tCuttingMesh {
  double a0 = 0, r_w0 = 0, r_w2 = 0, r_b2 = 0, r_a2 = 0, etaF = 0;
  double alpha_w0 = 0;  // cutting pressure angle (transverse)
  double eta0Tip = 0;   // half the space angle the cutter generates, on the ring's tip circle
};
tCuttingMesh CuttingMesh(const tRingCut& r, const tCutterSection& s);

// The ring point the profile point p generates (its radius and its angle theta from the centre
// line of the ring's space), and how far it lies inside the finished involute; empty where the
// normal of p never passes through the pitch point.
struct tRingPoint {
  double R = 0, depth = 0, theta = 0;
};
std::optional<tRingPoint> Generated(const tCuttingMesh& m, const tCutterProfilePoint& p);

// The root form point of the ring: going outward from its tip, the first point at which the
// profile the cutter leaves lies inside the finished involute by more than 1e-6 mm normal to it
// (the edge of a protuberance groove or of a cut by the tip rounding); where nothing cuts in, the
// point the cutter's form point (where its tip rounding meets the flank) generates. u: where along
// the cutter's tip (CutterTipPoint); g: the ring point, empty where that point generates none.
struct tRingFormPoint {
  double u = 0;
  std::optional<tRingPoint> g;
};
tRingFormPoint RingFormPoint(const tCutterSection& s, const tCutterTip& k, const tCuttingMesh& m);

}  // namespace iso6336
