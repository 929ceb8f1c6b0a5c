// The pinion-type cutter that pre-cuts an internal gear (ring gear), and the profile it leaves on
// the ring against the finished involute: where that profile cuts into the finished tooth, the
// finished involute begins; elsewhere at the point the cutter's form point generates. Internal use
// of the rating. Helical rings are worked in the transverse section; lengths in mm, angles in
// radians, diameters as magnitudes.
#pragma once

#include <string>

namespace iso6336 {

// The cutter: an involute gear of z0 teeth and profile shift x0 whose tooth has the normal
// thickness m_n (pi/2 + 2 x0 tan alpha_n) on its reference circle, the tip circle
// r0 + m_n (x0 + h_aP0*) and a tip rounding of radius rho_aP0* m_n tangent to the tip circle and to
// the flank it runs into. A protuberance (pr > 0) is a second involute standing outside the main
// flank near the tip and meeting it h_pr in from the tip circle; its pressure angle follows from
// tan alpha_pr = (h_pr sin alpha_n - pr)/(h_pr cos alpha_n) (the rack relation
// h_pr = pr cos alpha_pr / sin(alpha_n - alpha_pr)).
struct tCutter {
  int z0 = 0;
  double x0 = 0;
  double m_n = 0, alpha_n = 0, beta = 0;
  double h_aP0Star = 0, rho_aP0Star = 0;
  double pr = 0, h_pr = 0;  // protuberance amount and height [mm] (pr 0: none)
};

// The ring and the cutter that pre-cuts it.
struct tRingCut {
  tCutter cutter;
  int z = 0;        // tooth number of the ring (magnitude)
  double x_E = 0;   // profile shift of the finished flank, allowance included (signed ISO 21771)
  double x_E0 = 0;  // generating profile shift of the cutter's cut (with the machining allowance)
  double d_a = 0;   // tip diameter of the ring: the search starts there
};

// Empty when the protuberance of the cutter is one it can have; otherwise the reason, naming the
// values: an amount without a height, a height that leaves no flank, a protuberance flank that is
// not flatter than the main flank or stands square to the cutter's tip.
std::string CutterProtuberanceProblem(const tCutter& c);

// Largest tip radius factor rho_aP0* the cutter's tooth holds: the rounding tangent to the tip
// circle and to the flank, its centre reaching the centre line of the cutter's tooth. 0 where the
// flanks meet before the tip circle (a pointed tooth).
double LargestCutterTipRadiusFactor(const tCutter& c);

// Empty when the cutter's tooth holds its tip radius (to the six decimals the system writes tool
// data with); otherwise the end of the sentence that refuses the cutter's tip radius factor, in the
// words of the rack-type tool's refusal: "is larger than the tip of the pinion-type cutter can hold:
// at most 0.7012 (...)" with the largest factor rounded down so that it can be typed back, or, for a
// pointed tooth, that its flanks meet before its tip circle. The values given are printed as given.
std::string CutterTipRadiusProblem(const tCutter& c);

// Root form diameter (magnitude) of the ring: going outward from its tip, the first diameter at
// which the profile the cutter leaves lies inside the finished involute by more than 1e-6 mm normal
// to it (the edge of a protuberance groove or of a cut by the tip rounding); where nothing cuts in,
// the diameter the cutter's form point (where its tip rounding meets the flank) generates along the
// line of action of the involute pair the rounding runs into. Throws ERatingError where the cutting
// mesh has no solution.
double RingFormDiameter(const tRingCut& c);

}  // namespace iso6336
