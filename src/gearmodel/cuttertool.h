// The tooth of a pinion-type cutter (the tool that cuts an internal gear) in the transverse section:
// its main flank, the protuberance that stands outside it near the tip, the tip rounding, and the
// largest tip rounding the tooth holds. The one rule the windows and the rating take. Lengths in mm,
// angles in radians.
//
// Conventions: a point of the cutter is given in the cutter's frame: origin at its centre, y along
// the centre line of the tooth whose right flank is worked, x towards that flank; angles are
// measured from +y towards +x. The main flank on the circle of radius R lies at the half angle
// psi(R) = s0/(2 r0) + inv alpha_t - inv alpha_R; its outward normal there is tangent to the base
// circle and makes the angle psi - alpha_R + pi/2.
#pragma once

#include <vector>

// The cutter: an involute gear of z0 teeth and profile shift x0 whose tooth has the normal
// thickness m_n (pi/2 + 2 x0 tan alpha_n) on its reference circle, the tip circle
// r0 + m_n (x0 + h_aP0*) and a tip rounding of radius rho_aP0* m_n tangent to the tip circle and to
// the flank it runs into. A protuberance (pr > 0) is a second involute standing outside the main
// flank near the tip: it meets the main flank h_pr in from the tip circle and, on the tip circle,
// stands pr off it, measured normal to the main flank in the normal section (as a rack's
// protuberance is measured). Two involutes of one base circle stand r_b dpsi apart along every
// base tangent, dpsi the difference of their half angles, and a helical flank's normal distance is
// that transverse distance times cos beta_b: on the tip circle the protuberance flank's half angle
// exceeds the main flank's by pr / (r_b cos beta_b).
struct tCutter {
  int z0 = 0;
  double x0 = 0;
  double m_n = 0, alpha_n = 0, beta = 0;
  double h_aP0Star = 0, rho_aP0Star = 0;
  double pr = 0, h_pr = 0;  // protuberance amount and height [mm] (pr 0: none)
};

// A point or a direction in the cutter's frame.
struct tCutterVec {
  double x = 0, y = 0;
};
tCutterVec CutterPolar(double R, double psi);  // the point at radius R and angle psi
double Angle(tCutterVec v);                    // its angle
inline tCutterVec operator-(tCutterVec a, tCutterVec b) { return {a.x - b.x, a.y - b.y}; }
inline tCutterVec operator+(tCutterVec a, tCutterVec b) { return {a.x + b.x, a.y + b.y}; }
inline tCutterVec operator*(double k, tCutterVec a) { return {k * a.x, k * a.y}; }

// The protuberance flank of the cutter with the addendum factor h_aP0Star (the cutter's own, or
// one tried): the base radius of the involute that meets the main flank h_pr in from the tip
// circle and stands pr off it there. The flank leans towards the tooth and its base circle lies
// between the main flank's and the circle where the two meet (where it reaches that circle, the
// flank stands radial there). NaN where no such involute exists: no amount or height, a height
// that reaches the main flank's base circle, or an amount too large for the height.
double CutterProtuberanceBaseRadius(const tCutter& c, double h_aP0Star);

// The heights h_pr for which the cutter's protuberance amount pr exists (above `least` and below
// `most`, in mm): the amount the protuberance flank can stand off the main flank on the tip circle
// grows with the height from 0 up to the height where the flanks meet on the circle
// sqrt(r_a r_b), then falls to 0 at the base circle. `largest`: the greatest amount [mm] the
// cutter's protuberance can have at any height; least and most are NaN where pr exceeds it (or
// the tip circle does not stand outside the base circle).
struct tCutterProtuberanceHeights {
  double least = 0, most = 0, largest = 0;
};
tCutterProtuberanceHeights CutterProtuberanceHeights(const tCutter& c);

// The cutter's tooth in the transverse section: its main flank and, where it has a protuberance it
// can have (CutterProtuberanceBaseRadius), the protuberance flank, which meets the main flank on
// the circle R_int.
struct tCutterSection {
  double alpha_t = 0, r0 = 0, r_b = 0, r_a = 0;
  double psiMain = 0;  // psi of the main flank: psiMain - inv alpha_R
  bool protuberance = false;
  double r_bp = 0, R_int = 0, psiProt = 0;  // the protuberance flank: psiProt - inv acos(r_bp/R)

  double MainAngle(double R) const;
  double ProtAngle(double R) const;
  // Half angle of the flank that bounds the tooth on the circle R.
  double FlankAngle(double R) const { return protuberance && R > R_int ? ProtAngle(R) : MainAngle(R); }
};

// The section of cutter `c` with the addendum factor h_aP0Star (the cutter's own, or one tried).
tCutterSection CutterSection(const tCutter& c, double h_aP0Star);

// A point of the cutter's profile and its outward normal.
struct tCutterProfilePoint {
  tCutterVec X, n;
};

// The point on the circle R of the involute of base radius r_b whose half angle there is psi.
tCutterProfilePoint CutterFlankPoint(double r_b, double psi, double R);

// A circular piece of the tip: centre, radius (0 for a corner) and the normal angles it spans.
struct tCutterArc {
  tCutterVec c;
  double rho = 0, tau0 = 0, tau1 = 0;
};

// The tip of the cutter from its tip circle towards the flank: the rounding (and, where the
// rounding runs through the end of the protuberance, the corner there), then the protuberance flank
// from the rounding down to the main flank where the rounding runs into it. `pointed`: the flanks
// meet before the tip circle; `holds`: the rounding's centre lies on the flank's side of the
// centre line of the tooth (the tooth holds the rounding).
struct tCutterTip {
  bool pointed = false, holds = false;
  std::vector<tCutterArc> arcs;
  bool protFlank = false;
  double R_from = 0, R_to = 0;  // the protuberance flank, outer and inner radius
};

// The tip of the section `s` rounded with the radius rho [mm]; no arcs where the rounding finds no
// place beside the base circle.
tCutterTip CutterTip(const tCutterSection& s, double rho);

// The pieces of the tip (its arcs, then the protuberance flank) and the profile point at u along
// them: piece floor(u), from its start at the integer to its end at the next.
int CutterTipPieces(const tCutterTip& k);
tCutterProfilePoint CutterTipPoint(const tCutterSection& s, const tCutterTip& k, double u);

// Largest tip radius factor rho_aP0* the cutter's tooth holds: the rounding tangent to the tip
// circle and to the flank, its centre reaching the centre line of the cutter's tooth. 0 where the
// flanks meet before the tip circle (a pointed tooth); NaN where the cutter has no teeth or module
// or its tip circle does not stand outside its base circle (it has no flank to hold a tip).
double LargestCutterTipRadiusFactor(const tCutter& c);

// Bisection between a where p holds and b where it does not, to the last bit of a double; returns
// the end where p holds.
template <class P>
double HalveToEdge(double a, double b, P p) {
  for (int i = 0; i < 100; ++i) {
    const double mid = 0.5 * (a + b);
    if (mid == a || mid == b) break;
    (p(mid) ? a : b) = mid;
  }
  return a;
}

// The addendum factor h_aP0* at which the cutter's flanks meet on its tip circle: below it the
// tooth keeps a tip.
double PointedCutterAddendumFactor(const tCutter& c);
