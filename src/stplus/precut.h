// The profile a rack-type pre-cutting tool leaves on an external gear, against the finished
// involute: where a protuberance groove or an undercut ends, that is the root form circle of the
// finished gear, and how large a tip radius the tool's tip can hold. Internal use of the rating.
#pragma once

#include <optional>
#include <string>

#include "stplus/rating.h"

namespace iso6336 {

// An external gear and the rack-type tool that pre-cuts it. Lengths in mm, angles in radians.
struct tPreCut {
  int z = 0;  // tooth number (> 0)
  double m_n = 0, alpha_n = 0, beta = 0;
  double x_E = 0;                 // profile shift of the finished flank, allowance included
  double x_E0 = 0;                // generating profile shift of the pre-cutting tool (with q)
  double d_a = 0;                 // tip diameter: the search ends there
  double h_aP0 = 0, rho_aP0 = 0;  // tool addendum and tip radius
  double pr = 0, alpha_pr = 0;    // protuberance and the angle of its flank (pr 0: none)
};

// The tool of `t` has a protuberance that shapes the root: a protuberance amount greater than 0
// on a flank steeper than the main flank.
bool HasProtuberance(const tToolInput& t, double alpha_n);

// Largest tip radius factor rho_aP0* the tip of a rack-type tool can hold: with it the tip
// rounding's centre reaches the centre line of the tool's tooth. Without a protuberance that is
// the largest root radius of the basic rack with the tool's addendum as its dedendum. A
// protuberance widens the tip line by pr/cos alpha_n on each side; the rounding touches its flank,
// or, where it reaches above the point where that flank meets the main flank, passes through that
// point or touches the main flank.
double LargestToolTipRadiusFactor(const tToolInput& t, double m_n, double alpha_n);

// Empty when the tip of the rack-type tool `t` holds its tip radius (to the six decimals the
// system writes tool data with); otherwise the end of the
// sentence that refuses the tool's tip radius factor: "is larger than the tip of the tool can
// hold: at most 0.4719 (tool addendum factor h_aP0* = 1.2500)", with the largest factor rounded
// down so that it can be typed back.
std::string ToolTipRadiusProblem(const tToolInput& t, double m_n, double alpha_n);

// Diameter of the largest circle, from the base circle up to the tip, on which the profile the
// pre-cutting tool leaves (main flank, protuberance flank and tip rounding, rolled on the pitch
// circle in the transverse section) lies inside the finished involute by more than a nanometre:
// the upper edge of a protuberance groove or of an undercut, where the finished involute begins.
// Empty where the pre-cut profile nowhere cuts into the finished involute.
std::optional<double> PreCutFormDiameter(const tPreCut& c);

}  // namespace iso6336
