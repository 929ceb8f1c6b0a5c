// The profile a rack-type pre-cutting tool leaves on an external gear, against the finished
// involute: where a protuberance groove or an undercut ends, that is the root form circle of the
// finished gear. The one generation the rating and the tooth form take. Lengths in mm, angles in
// radians; the conventions are those of rackcut.cpp (the tool's half-width X from the centre line
// of its tooth, its height V above the rolling line, theta from the centre line of the gear's
// space).
#pragma once

#include <optional>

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

// The tip of the tool in the normal section: the tip line, the tip rounding (tangent to the tip
// line and touching the flanks next to it) and, where the rounding runs into it, the
// protuberance flank up to where it meets the main flank.
struct tToolTip {
  double V_tip = 0;
  double rho = 0, X_c = 0, V_c = 0;  // the rounding's radius and centre
  double t_end = 0;                  // normal angle where the rounding meets the flank
  bool protuberanceFlank = false;    // the rounding runs into the protuberance flank
  bool groove = false;               // the tip stands outside the main flank (the rounding leaves a groove)
  double alpha_pr = 0, X_p0 = 0;     // that flank: X = X_p0 + V tan alpha_pr ...
  double V_top = 0;                  // ... up to the main flank
  double X_m0 = 0;                   // the main flank: X = X_m0 + V tan alpha_n ...
  double V_main = 0;                 // ... from this height up
};

// The tool at the generating profile shift x_E0 (see rackcut.cpp).
tToolTip ShapeTip(double m, double alpha_n, double x_E0, double h_aP0, double rho, double pr, double alpha_pr);

// The gear and the tool tip in the transverse section.
struct tSection {
  double r = 0, r_b = 0, r_a = 0, cb = 1;
  double e_f = 0, invAlphaT = 0;
  tToolTip tip;
};
tSection Section(const tPreCut& c);

// Depth by which the space angle theta on the circle of radius R reaches into the finished
// tooth; minus infinity inside the base circle, where there is no finished involute.
double Depth(const tSection& s, double R, double theta);

// The point of the gear that the tool point at half-width X_n (normal section) and height V,
// whose outward normal makes the angle t with the rolling line, leaves: its radius and its angle
// from the centre line of the space.
struct tRackPoint {
  double R = 0, theta = 0;
};
tRackPoint RackPoint(const tSection& s, double X_n, double V, double t);

// The point the tip rounding leaves where its normal makes the angle t with the rolling line
// (normal section; -pi/2 at the tip line, t_end where the rounding meets the flank).
struct tCutPoint {
  double R = 0, depth = 0;
};
tCutPoint RoundingPoint(const tSection& s, double t);

// Height of the root-cutting rack's form point below its datum line [mm]: where the straight
// flank that generates the involute ends (the root form point of a gear whose pre-cut profile
// does not cut into its finished involute). That is the tool addendum less the tip rounding,
// h_aP0 - rho_aP0 (1 - sin alpha_n); a protuberance left standing after the machining allowance
// (pr - q > 0, pr and q in mm) ends it where the protuberance flank leaves the main flank, at
// (pr - q) cos alpha_pr / sin(alpha_n - alpha_pr) above the tool tip, when that lies higher.
double RackFormPointHeight(double h_aP0Star, double rho_aP0Star, double pr, double alpha_pr, double q, double m_n,
                           double alpha_n);

// Diameter of the largest circle, from the base circle up to the tip, on which the profile the
// pre-cutting tool leaves (main flank, protuberance flank and tip rounding, rolled on the pitch
// circle in the transverse section) lies inside the finished involute by more than a nanometre:
// the upper edge of a protuberance groove or of an undercut, where the finished involute begins.
// Empty where the pre-cut profile nowhere cuts into the finished involute.
std::optional<double> PreCutFormDiameter(const tPreCut& c);

// The same for the protuberance groove alone: the diameter up to which the involute the
// protuberance flank generates lies inside the finished involute (at most the tip diameter);
// empty where the tool leaves no such groove in the finished flank.
std::optional<double> ProtuberanceGrooveDiameter(const tPreCut& c);

}  // namespace iso6336
