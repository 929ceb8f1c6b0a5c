#include "gearmodel/racktool.h"

#include <cmath>
#include <limits>

#include "gearmodel/gearmath.h"

bool ToolHasProtuberance(double alpha_n, double pr_Star, double alpha_pr) {
  return pr_Star > 0.0 && alpha_pr < alpha_n && alpha_pr > -kPi / 2.0;
}

double ProtuberanceTopFactor(double alpha_n, double pr_Star, double alpha_pr) {
  return pr_Star * std::cos(alpha_pr) / std::sin(alpha_n - alpha_pr);
}

double LargestToolTipRadiusFactor(double alpha_n, double h_aP0Star, double pr_Star, double alpha_pr) {
  if (!(alpha_n > 0.0 && alpha_n < kPi / 2.0) || !std::isfinite(h_aP0Star) || !std::isfinite(pr_Star) ||
      !std::isfinite(alpha_pr))
    return std::numeric_limits<double>::quiet_NaN();
  // Heights are measured from the tip line, widths from the centre line of the tool's tooth; a
  // rounding of radius rho has its centre at the height rho.
  const double W0 = kPi / 4.0 - h_aP0Star * std::tan(alpha_n);
  const double sinN = std::sin(alpha_n), cosN = std::cos(alpha_n);
  // The rounding touching the main flank reaches the centre line at W0 cos alpha_n / (1 - sin alpha_n).
  const double onMain = W0 * cosN / (1.0 - sinN);
  if (!ToolHasProtuberance(alpha_n, pr_Star, alpha_pr)) return W0 > 0.0 ? onMain : 0.0;
  const double W = W0 + pr_Star / cosN;  // half the tip line between the protuberance flanks
  if (!(W > 0.0)) return 0.0;
  const double top = ProtuberanceTopFactor(alpha_n, pr_Star, alpha_pr);
  // Touching the protuberance flank, at the height rho (1 - sin alpha_pr), below its top.
  const double onProtuberance = W * std::cos(alpha_pr) / (1.0 - std::sin(alpha_pr));
  if (onProtuberance * (1.0 - std::sin(alpha_pr)) <= top) return onProtuberance;
  // Touching the main flank above the protuberance's top: the rounding takes the protuberance away.
  if (W0 > 0.0 && onMain * (1.0 - sinN) >= top) return onMain;
  // Through the point P where the two flanks meet: X_P^2 + (top - rho)^2 = rho^2.
  const double X_P = W0 + top * std::tan(alpha_n);
  return (X_P * X_P + top * top) / (2.0 * top);
}
