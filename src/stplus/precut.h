// The profile a rack-type pre-cutting tool leaves on an external gear, against the finished
// involute: where a protuberance groove or an undercut ends, that is the root form circle of the
// finished gear, and how large a tip radius the tool's tip can hold. Internal use of the rating.
#pragma once

#include <optional>
#include <string>

#include "gearmodel/cuttertool.h"
#include "gearmodel/rackcut.h"
#include "stplus/rating.h"

namespace iso6336 {

// The tool of `t` has a protuberance that shapes the root: a protuberance amount greater than 0
// on a flank steeper than the main flank (the gear model's rule).
bool HasProtuberance(const tToolInput& t, double alpha_n);

// Largest tip radius factor rho_aP0* the tip of the rack-type tool `t` can hold, its protuberance
// included (the gear model's LargestToolTipRadiusFactor); 0 where the tool comes to a point.
double LargestToolTipRadiusFactor(const tToolInput& t, double m_n, double alpha_n);

// True when the tool leaves a groove beside the root: it has a protuberance and its tip rounding
// does not take it away (the rounding runs into the protuberance flank or through the point where
// that flank meets the main flank). A tool whose rounding touches the main flank cuts as the
// plain tool.
bool ToolLeavesGroove(const tToolInput& t, double m_n, double alpha_n);

// A value of the input as given, for refusals: the fewest decimals (up to 12) that give it back,
// so that 0.471915 reads 0.471915 and a length divided by the module and multiplied again reads as
// it was written.
std::string GivenText(double v);

// The pinion-type cutter `t` of an internal gear (z0 > 0) in the gear model's terms, its section at
// the helix angle beta.
tCutter CutterOf(const tToolInput& t, double m_n, double alpha_n, double beta);

// The one check of the tool that cuts the root of `gear` (its name in messages) and the
// machining allowance q it leaves: an addendum factor above 0, a tip radius factor, protuberance
// and allowance that are not negative; for a rack-type tool (external gears) a protuberance flank
// steeper than the main flank; for a pinion-type cutter (internal gears with cutter teeth z0 > 0,
// its section at the helix angle beta) a protuberance amount with a height that gives it a flank;
// and a tool that does not come to a point and whose tip holds its radius (to the six decimals the
// system writes tool data with: LargestToolTipRadiusFactor, LargestCutterTipRadiusFactor). Throws
// ERatingError (Refuse) naming the value as given and its limit, a largest radius rounded down so
// that it can be typed back, in one wording for both kinds of tool:
// "the tool tip radius factor rho_aP0* = 0.471915 of the pre-cutting tool "Wkz0_1" of gear 1 is
// larger than the tip of the tool can hold: at most 0.4719 (tool addendum factor h_aP0* = 1.25)
// (Kopfabrundungsfaktor)"; "... of the pinion-type cutter "Wkz0_H" of the ring gear is larger than
// the tip of the tool can hold: at most 0.4239 (tool addendum factor h_aP0* = 1.25, z0 = 40, x0 = 0)
// (SR_Kopfabrundungsfaktor)"; the word in parentheses is the key of the ".ste" file.
void CheckRootTool(const tToolInput& t, double q, double m_n, double alpha_n, double beta, bool internal,
                   const std::string& gear);

}  // namespace iso6336
