#include "sgs/sgsfinder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"

namespace fs = std::filesystem;

namespace {

bool IsNumberText(const std::string& s) {
  double x = 0.0;
  return TryValFloat(s, x);
}

bool IsIntText(const std::string& s) {
  int v = 0;
  return TryStrToInt(s, v);
}

}  // namespace

tSgsFinderTexts ReadSgsFinderMem(const fs::path& dir) {
  tSgsFinderTexts t;
  const fs::path file = dir / "SgsFinder.mem";
  std::error_code ec;
  if (!fs::exists(file, ec)) return t;
  const std::vector<std::string> lines = ReadLines(file);
  auto line = [&](std::size_t n) -> const std::string* { return n <= lines.size() ? &lines[n - 1] : nullptr; };
  // A line that is there and fits its slot replaces the default of that slot.
  auto number = [&](std::size_t n, std::string& slot) {
    if (const std::string* s = line(n); s && IsNumberText(*s)) slot = *s;
  };
  auto integer = [&](std::size_t n, std::string& slot) {
    if (const std::string* s = line(n); s && IsIntText(*s)) slot = *s;
  };
  number(1, t.isoll);
  number(2, t.delta_i);
  integer(3, t.z1min);
  integer(4, t.z1max);
  number(5, t.beta);
  number(6, t.T1);
  number(7, t.n1);
  number(8, t.KStar);
  number(9, t.bd1);
  number(10, t.a);
  number(11, t.beta);
  if (const std::string* s = line(12); s && (*s == "KStar" || *s == "CenterDistance")) t.CalcMethod = *s;
  if (const std::string* s = line(13); s && (s->empty() || IsNumberText(*s))) t.b1 = *s;
  if (const std::string* s = line(14)) t.KindOfDelta = (*s == "%" || *s == "abs") ? *s : "%";
  return t;
}

void WriteSgsFinderMem(const fs::path& dir, const tSgsFinderTexts& t) {
  const std::string kind = (t.KindOfDelta == "%" || t.KindOfDelta == "abs") ? t.KindOfDelta : "Percent";
  WriteLinesCRLF(dir / "SgsFinder.mem", {t.isoll, t.delta_i, t.z1min, t.z1max, t.beta, t.T1, t.n1, t.KStar,
                                         t.bd1, t.a, t.beta, t.CalcMethod, t.b1, kind});
}

void CalcRatioRange(double isoll, double delta_i, std::string& kind, double& MinRatio, double& MaxRatio) {
  if (kind == "abs") {
    MinRatio = isoll - delta_i;
    MaxRatio = isoll + delta_i;
    return;
  }
  kind = "%";
  MinRatio = isoll - isoll / 100 * delta_i;
  MaxRatio = isoll + isoll / 100 * delta_i;
}

bool SgsToothPairs(int z1min, int z1max, double isoll, double MinRatio, double MaxRatio,
                   std::vector<tToothPair>& pairs, std::size_t maxPairs) {
  pairs.clear();
  if (z1max < z1min) return true;
  auto inWindow = [&](int z1, long long z2) {
    const double i = static_cast<double>(z2) / z1;
    return MinRatio <= i && i <= MaxRatio;
  };
  auto add = [&](int z1, long long z2) {
    if (pairs.size() >= maxPairs) return false;
    pairs.push_back({z1, static_cast<int>(z2)});
    return true;
  };
  for (long long z1l = z1min; z1l <= z1max; ++z1l) {
    const int z1 = static_cast<int>(z1l);
    if (z1 < 1) continue;
    const double target = z1 * isoll;
    // Beyond the range of tooth numbers nothing can be listed for this or any larger z1.
    if (!(target < static_cast<double>(INT_MAX) - 1.0)) break;
    const long long z2r = RoundHalfEven(target);
    if (z2r >= 1 && inWindow(z1, z2r) && !add(z1, z2r)) return false;
    for (long long z2 = z2r - 1; z2 >= 1 && inWindow(z1, z2); --z2)
      if (!add(z1, z2)) return false;
    // Tooth numbers below 1 are never listed.
    for (long long z2 = std::max(z2r + 1, 1LL); z2 <= INT_MAX && inWindow(z1, z2); ++z2)
      if (!add(z1, z2)) return false;
  }
  return true;
}

std::string SgsFinderLine(int z1, int z2, double m_n) {
  return "z = " + IntToStrW(z1, 3) + "  " + IntToStrW(z2, 3) + "   i = " +
         FloatToStrW(static_cast<double>(z2) / z1, 7, 4) + "    m_n = " + FloatToStrW(m_n, 7, 4);
}

std::string GearsetListLine(int z1, int z2) {
  return "Sgs  " + IntToStrW(z1, 3) + " " + IntToStrW(z2, 3) + " i = " +
         FloatToStrW(static_cast<double>(z2) / z1, 7, 4);
}
