// The transverse section of a gear's teeth as its tools cut them: the finished flank (with the
// upper allowance of its tooth thickness, as the rating takes it, and the nominal flank), the
// root the pre-cutting tool leaves (a rack-type tool for an external gear, the pinion-type cutter
// for an internal gear; tip rounding, protuberance, machining stock), the tip circle with its
// edge break, and the circles an engineer reads the tooth by. The generation of the root is the
// one the rating takes its root form circle from. Lengths in mm, angles in degrees where the
// fields say so.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A point of the section, gear centre at the origin.
struct tXY {
  double x = 0, y = 0;
};

// A circle an engineer reads the tooth by.
struct tFormCircle {
  std::string name;   // "d_a", "d_Fa" (active tip / tip form), "d_Ff", "d_Nf", "d_w", "d", "d_b", "d_f"
  double d = 0;       // diameter as a magnitude (positive for internal gears too)
  std::string label;  // text to show beside it, e.g. "d_Ff = 62.1234 (as cut)"
};

// One gear as it is cut.
struct tToothForm {
  int z = 0;  // tooth number, negative for an internal gear
  // One angular pitch of the outline, as an open polyline: polar angles from pi/2 - pi/|z| to
  // pi/2 + pi/|z| (a tooth space centred on the +y axis; each end lies on the centre line of a
  // tooth). The whole gear is this pitch turned by k 2 pi/|z|, k = 0 .. |z|-1 (WholeOutline).
  std::vector<tXY> finishedPitch;  // finished contour, flank with the upper allowance (as rated)
  std::vector<tXY> nominalPitch;   // finished contour with the nominal flank (no allowance)
  std::vector<tXY> precutPitch;    // contour the pre-cutting tool leaves
  std::vector<tFormCircle> circles;
  double s_t = 0;  // transverse tooth thickness on the reference circle of the finished contour
                   // (with the allowance)
};

// The whole closed outline: the pitch turned z times (first point not repeated at the end).
std::vector<tXY> WholeOutline(const std::vector<tXY>& pitch, int z);

// The tool that cuts the root: a rack-type tool (external gears) or a pinion-type cutter
// (internal gears, z0 > 0). Factors of the normal module unless marked mm.
struct tCutTool {
  std::string name;          // the tool's name in messages (may be empty)
  double h_aP0Star = 1.25;   // addendum factor: forms the gear's root
  double rho_aP0Star = 0.38; // tip radius factor
  double pr = 0;             // protuberance amount [mm] (0: none)
  double alpha_pr_deg = 0;   // rack-type tool: angle of the protuberance flank
  int z0 = 0;                // pinion-type cutter: tooth number (0: no cutter given)
  double x0 = 0;             // pinion-type cutter: profile shift
  double h_pr = 0;           // pinion-type cutter: protuberance height from its tip circle [mm]
};

// A gear as its design gives it, with its tools: everything the section needs.
struct tGearCut {
  std::string name;           // the gear in messages ("gear 1", "the ring gear", ...)
  int z = 0;                  // tooth number, negative for an internal gear
  double m_n = 0;             // normal module [mm]
  double alpha_n_deg = 20;    // normal pressure angle
  double beta_deg = 0;        // helix angle (its sign does not change the section)
  double x = 0;               // nominal profile shift coefficient
  double A_sne = 0;           // upper allowance of the normal tooth thickness [mm], <= 0
  double q = 0;               // machining stock per flank the pre-cutting tool leaves [mm]
  double d_a = 0;             // tip diameter (magnitude)
  std::optional<double> d_f;  // root diameter (magnitude) given; empty: the tool's
  double h_K = 0;             // tip edge break [mm]: the tip form circle d_Fa = d_a - 2 h_K (ext.)
  tCutTool tool;
  // Circles that need the mate or that the design window computes by its own rule (magnitudes;
  // empty: not shown). designFf: the design's own root form circle; where it differs from the
  // one as cut, the circle as cut is labelled "as cut".
  std::optional<double> d_w, d_Nf, d_Na, designFf;
};

// The section of the gear `g` to the chordal tolerance chordTol [mm]. Throws std::runtime_error
// naming the value where the gear or its tool cannot be cut.
tToothForm ToothForm(const tGearCut& g, double chordTol = 1e-3);
