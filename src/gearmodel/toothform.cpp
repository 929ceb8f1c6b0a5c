#include "gearmodel/toothform.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "gearmodel/gearmath.h"

std::vector<tXY> WholeOutline(const std::vector<tXY>& pitch, int z) {
  const int n = std::abs(z);
  std::vector<tXY> out;
  if (n == 0 || pitch.empty()) return out;
  // The pitch's last point is the next pitch's first: each pitch gives all its points but the last.
  const std::size_t per = pitch.size() > 1 ? pitch.size() - 1 : 1;
  out.reserve(per * static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double phi = 2.0 * kPi * k / n, c = std::cos(phi), s = std::sin(phi);
    for (std::size_t i = 0; i < per; ++i) out.push_back({c * pitch[i].x - s * pitch[i].y, s * pitch[i].x + c * pitch[i].y});
  }
  return out;
}

tToothForm ToothForm(const tGearCut&, double) { throw std::runtime_error("not built yet"); }
