// The tip of a rack-type tool in its normal section: the protuberance that stands outside its main
// flank near the tip, and the largest tip rounding the tip holds. Lengths are factors of the
// normal module, angles in radians.
#pragma once

// True when the tool has a protuberance that stands outside its main flank near the tip: an amount
// pr* greater than 0 on a flank steeper than the main flank (alpha_pr < alpha_n) that rises from
// the tip line (alpha_pr > -pi/2; a flank at -pi/2 or below runs along or back over the tip).
bool ToolHasProtuberance(double alpha_n, double pr_Star, double alpha_pr);

// Height above the tool's tip line at which the protuberance flank meets the main flank:
// pr* cos alpha_pr / sin(alpha_n - alpha_pr) (the rack relation between amount and height).
double ProtuberanceTopFactor(double alpha_n, double pr_Star, double alpha_pr);

// Largest tip radius factor rho_aP0* the tip of a rack-type tool holds: the rounding touches the
// tip line and the flank it runs into, and its centre reaches the centre line of the tool's tooth.
// The main flank leaves half the tip line W0 = pi/4 - h_aP0* tan alpha_n; without a protuberance
// the largest radius is W0 cos alpha_n / (1 - sin alpha_n). A protuberance (ToolHasProtuberance)
// widens the tip line by pr*/cos alpha_n on each side; the largest rounding touches its flank, or,
// where it reaches above the point where that flank meets the main flank, passes through that
// point or touches the main flank. 0 where the tool's flanks meet before its tip line (the tool
// comes to a point and its tip holds no rounding); NaN for an alpha_n outside (0, pi/2) or a value
// that is not finite.
double LargestToolTipRadiusFactor(double alpha_n, double h_aP0Star, double pr_Star = 0.0, double alpha_pr = 0.0);
