#include "stplus/precut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "app/numtext.h"
#include "gearmodel/cuttertool.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/racktool.h"
#include "stplus/iso6336_geometry.h"

namespace iso6336 {

bool HasProtuberance(const tToolInput& t, double alpha_n) {
  return ToolHasProtuberance(alpha_n, t.protuberance, RadPiFirst(t.protuberanceAngle_deg));
}

double LargestToolTipRadiusFactor(const tToolInput& t, double m_n, double alpha_n) {
  return ::LargestToolTipRadiusFactor(alpha_n, t.h_aP0Star, t.protuberance / m_n, RadPiFirst(t.protuberanceAngle_deg));
}

bool ToolLeavesGroove(const tToolInput& t, double m_n, double alpha_n) {
  return ShapeTip(m_n, alpha_n, 0.0, t.h_aP0Star * m_n, t.rho_aP0Star * m_n, t.protuberance,
                  RadPiFirst(t.protuberanceAngle_deg))
      .groove;
}

std::string GivenText(double v) {
  if (!std::isfinite(v)) return NonFiniteName(v);
  for (int d = 0; d < 12; ++d) {
    const std::string text = FloatToStrW(v, 0, d);
    if (std::fabs(Str2Float(text) - v) <= 1e-12 * std::max(1.0, std::fabs(v))) return text;
  }
  return ExactNumberText(v);
}

namespace {

// How the tip of the tool that cuts the root is limited: its largest tip radius factor, the
// protuberance that widens its tip (" with its protuberance (...)" or ""), what fixes the largest
// beside the addendum factor (", z0 = 40, x0 = 0" for a pinion-type cutter), why its flanks meet
// before its tip where it comes to a point, and the prefix of the keys of its ".ste" block.
struct tTipLimit {
  double largest = 0;
  std::string with, tool, pointed, key;
};

// A limit of a tool value, rounded to the side the tool takes so that it can be typed back.
std::string Down(double v) { return NumText(std::floor(v * 1e4) / 1e4); }
std::string Up(double v) { return NumText(std::ceil(v * 1e4) / 1e4); }

// The refusal of a tool whose tip holds no rounding, or not the one it is given.
void CheckTip(const tToolInput& t, const tTipLimit& l, const std::string& of) {
  if (!(l.largest > 0.0))
    Refuse("the tool addendum factor h_aP0* = " + GivenText(t.h_aP0Star) + of + " is too large for its tip" + l.with +
           ": " + l.pointed + ", so the tool comes to a point and has no tip to round (" + l.key + "Kopfhoehenfaktor)");
  // The system writes a tool with the largest radius its tip holds, and its addendum, to six
  // decimals: a radius beyond the largest by no more than that rounding holds.
  constexpr double kWritten = 2e-6;
  if (t.rho_aP0Star > l.largest + kWritten)
    Refuse("the tool tip radius factor rho_aP0* = " + GivenText(t.rho_aP0Star) + of +
           " is larger than the tip of the tool can hold" + l.with + ": at most " + Down(l.largest) +
           " (tool addendum factor h_aP0* = " + GivenText(t.h_aP0Star) + l.tool + ") (" + l.key + "Kopfabrundungsfaktor)");
}

// The rack-type tool's tip.
void CheckRackTip(const tToolInput& t, double m_n, double alpha_n, const std::string& of) {
  tTipLimit l;
  l.largest = LargestToolTipRadiusFactor(t, m_n, alpha_n);
  l.pointed = "the tool's flanks meet before its tip line";
  if (HasProtuberance(t, alpha_n))
    l.with = " with its protuberance (pr = " + GivenText(t.protuberance) + " mm at alpha_pr = " +
             GivenText(t.protuberanceAngle_deg) + " degrees)";
  else
    l.pointed += " (without a protuberance it must be below pi / (4 tan alpha_n) = " +
                 Down(PointedToolAddendum(alpha_n)) + ")";
  CheckTip(t, l, of);
}

// A protuberance: an amount that is not negative, on a flank steeper than the main flank that rises
// from the tip line, so that it stands outside the main flank near the tip and meets it above.
void CheckProtuberance(const tToolInput& t, double alpha_n, const std::string& of) {
  if (t.protuberance < 0.0)
    Refuse("the protuberance pr = " + GivenText(t.protuberance) + " mm" + of + " must not be negative (Protuberanzbetrag)");
  if (t.protuberance > 0.0 && !(RadPiFirst(t.protuberanceAngle_deg) > -kPi / 2.0))
    Refuse("the protuberance angle alpha_pr = " + GivenText(t.protuberanceAngle_deg) + " degrees" + of +
           " must be greater than -90 degrees: a protuberance flank (pr = " + GivenText(t.protuberance) +
           " mm) at -90 degrees or below runs along or back over the tool's tip line instead of rising from it "
           "(Protuberanzwinkel)");
  if (t.protuberance > 0.0 && !(RadPiFirst(t.protuberanceAngle_deg) < alpha_n))
    Refuse("the protuberance angle alpha_pr = " + GivenText(t.protuberanceAngle_deg) + " degrees" + of +
           " must be smaller than the pressure angle alpha_n = " + GivenText(Deg(alpha_n)) +
           " degrees: a protuberance (pr = " + GivenText(t.protuberance) +
           " mm) stands outside the main flank only on a steeper flank that meets it above the tool's tip "
           "(Protuberanzwinkel)");
}

// The cutter's protuberance: an amount and a height that are not negative, an amount with its
// height, and an involute that meets the main flank h_pr in from the tip circle and stands pr off it
// there (CutterProtuberanceHeights: the amount the cutter can have, and the heights that carry it).
void CheckCutterProtuberance(const tCutter& c, const std::string& of) {
  const std::string pr = "pr = " + GivenText(c.pr) + " mm", h_pr = "h_pr = " + GivenText(c.h_pr) + " mm";
  if (!(c.pr >= 0.0)) Refuse("the protuberance " + pr + of + " must not be negative (SR_Protuberanzbetrag)");
  if (!(c.h_pr >= 0.0)) Refuse("the protuberance height " + h_pr + of + " must not be negative (SR_Protuberanzhoehe)");
  if (c.pr == 0.0) return;
  if (c.h_pr == 0.0)
    Refuse("the protuberance " + pr + of + " is given without its height (" + h_pr +
           "): the height fixes where the protuberance flank meets the main flank (SR_Protuberanzhoehe)");
  if (CutterSection(c, c.h_aP0Star).protuberance) return;
  const tCutterProtuberanceHeights h = CutterProtuberanceHeights(c);
  const std::string circles = " (cutter base diameter d_b = " + NumText(2.0 * CutterSection(c, 0.0).r_b) +
                              " mm, tip diameter d_a0 = " + NumText(2.0 * CutterSection(c, c.h_aP0Star).r_a) + " mm)";
  if (!std::isfinite(h.least))
    Refuse("the protuberance " + pr + of + " is too large for the cutter" + circles +
           ": no protuberance flank that meets the main flank inside the tip circle stands that far off it there; "
           "at most " + Down(h.largest) + " mm (SR_Protuberanzbetrag)");
  if (c.h_pr <= h.least)
    Refuse("the protuberance height " + h_pr + of + " is too small for its protuberance (" + pr +
           "): a protuberance flank meeting the main flank that near the tip circle would have to widen the tooth "
           "towards its tip to stand pr off it there; the height must be greater than " + Up(h.least) +
           " mm (SR_Protuberanzhoehe)");
  Refuse("the protuberance height " + h_pr + of + " (" + pr +
         ") reaches too far down the main flank" + circles +
         ": the protuberance flank would meet it inside its own base circle; the height must be smaller than " +
         Down(h.most) + " mm (SR_Protuberanzhoehe)");
}

// The cutter's tip, its own largest radius. A tip circle that does not stand outside the cutter's
// base circle leaves it no involute to hold a tip: the root's computation refuses that cutter,
// naming both circles and the root it would have to cut.
void CheckCutterTip(const tToolInput& t, const tCutter& c, const std::string& of) {
  tTipLimit l;
  l.largest = LargestCutterTipRadiusFactor(c);
  if (!std::isfinite(l.largest)) return;
  l.tool = ", z0 = " + std::to_string(c.z0) + ", x0 = " + GivenText(c.x0);
  if (c.pr > 0.0) l.with = " with its protuberance (pr = " + GivenText(c.pr) + " mm, h_pr = " + GivenText(c.h_pr) + " mm)";
  l.pointed = "the tool's flanks meet before its tip circle (z0 = " + std::to_string(c.z0) + ", x0 = " +
              GivenText(c.x0) + ": it must be below " + Down(PointedCutterAddendumFactor(c)) + ")";
  l.key = "SR_";
  CheckTip(t, l, of);
}

}  // namespace

tCutter CutterOf(const tToolInput& t, double m_n, double alpha_n, double beta) {
  return {t.z0, t.x0, m_n, alpha_n, beta, t.h_aP0Star, t.rho_aP0Star, t.protuberance, t.protuberanceHeight};
}

void CheckRootTool(const tToolInput& t, double q, double m_n, double alpha_n, double beta, bool internal,
                   const std::string& gear) {
  const bool cutter = internal && t.z0 > 0;
  const std::string key = cutter ? "SR_" : "";
  const std::string of = std::string(cutter ? " of the pinion-type cutter " : " of the pre-cutting tool ") +
                         (t.name.empty() ? std::string() : "\"" + t.name + "\" ") + "of " + gear;
  if (!(t.h_aP0Star > 0.0))
    Refuse("the tool addendum factor h_aP0* = " + GivenText(t.h_aP0Star) + of + " must be greater than 0 (" + key +
           "Kopfhoehenfaktor)");
  if (!(t.rho_aP0Star >= 0.0))
    Refuse("the tool tip radius factor rho_aP0* = " + GivenText(t.rho_aP0Star) + of + " must not be negative (" + key +
           "Kopfabrundungsfaktor)");
  if (!(q >= 0.0))
    Refuse("the machining allowance q = " + GivenText(q) + " mm of " + gear +
           " must not be negative: the pre-cutting tool leaves stock for the finishing tool (Bearbeitungszugabe)");
  if (cutter) {
    const tCutter c = CutterOf(t, m_n, alpha_n, beta);
    CheckCutterProtuberance(c, of);
    CheckCutterTip(t, c, of);
  } else if (!internal) {
    CheckProtuberance(t, alpha_n, of);
    CheckRackTip(t, m_n, alpha_n, of);
  }
}

}  // namespace iso6336
