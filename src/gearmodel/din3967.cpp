#include "gearmodel/din3967.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kSeries[] = {"a", "ab", "b", "bc", "c", "cd", "d", "e", "f", "g", "h"};

// Rows by reference diameter (upper bound inclusive); the last row is everything above 6300.
const double kUpTo[] = {10, 50, 125, 280, 560, 1000, 1600, 2500, 4000, 6300};

const double kAllowance[11][11] = {
    {-0.100, -0.085, -0.070, -0.058, -0.048, -0.040, -0.033, -0.022, -0.010, -0.005, 0},
    {-0.135, -0.110, -0.095, -0.075, -0.065, -0.054, -0.044, -0.030, -0.014, -0.007, 0},
    {-0.180, -0.150, -0.125, -0.105, -0.085, -0.070, -0.060, -0.040, -0.019, -0.009, 0},
    {-0.250, -0.200, -0.170, -0.140, -0.115, -0.095, -0.080, -0.056, -0.026, -0.012, 0},
    {-0.330, -0.280, -0.230, -0.190, -0.155, -0.130, -0.110, -0.075, -0.035, -0.017, 0},
    {-0.450, -0.370, -0.310, -0.260, -0.210, -0.175, -0.145, -0.100, -0.048, -0.022, 0},
    {-0.600, -0.500, -0.420, -0.340, -0.290, -0.240, -0.200, -0.135, -0.064, -0.030, 0},
    {-0.820, -0.680, -0.560, -0.460, -0.390, -0.320, -0.270, -0.180, -0.085, -0.041, 0},
    {-1.100, -0.920, -0.760, -0.620, -0.520, -0.430, -0.360, -0.250, -0.115, -0.056, 0},
    {-1.500, -1.250, -1.020, -0.840, -0.700, -0.580, -0.480, -0.330, -0.155, -0.075, 0},
    {-2.000, -1.650, -1.350, -1.150, -0.940, -0.780, -0.640, -0.450, -0.210, -0.100, 0},
};

}  // namespace

double GetAsne(double d, const std::string& aTolerance) {
  std::string series;
  if (aTolerance.size() == 3) {
    series = aTolerance.substr(0, 1);
  } else if (aTolerance.size() >= 2) {
    series = aTolerance.substr(0, 2);
  } else {
    return 0.0;
  }
  int col = -1;
  for (int i = 0; i < 11; ++i) {
    if (series == kSeries[i]) col = i;
  }
  if (col < 0) return 0.0;
  double D = std::fabs(d);
  int row = 10;
  for (int i = 0; i < 10; ++i) {
    if (D <= kUpTo[i]) {
      row = i;
      break;
    }
  }
  return kAllowance[row][col];
}
