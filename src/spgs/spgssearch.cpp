#include "spgs/spgssearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "app/numtext.h"
#include "app/parallelrange.h"
#include "gearmodel/gearmath.h"

double BalanceAxialForceH(int zZ, int zPZ, int zPH, int zH, double a, double betaZ) {
  double m_tZ = 2 * a / (zZ + zPZ);
  double d_PZ = zPZ * m_tZ;
  double d_PH = -2 * a / (zH + zPH) * zPH;
  return std::atan(std::tan(betaZ) * d_PH / d_PZ);
}

double BalanceAxialForceZ(int zZ, int zPZ, int zPH, int zH, double a, double betaH) {
  double m_tH = -2 * a / (zPH + zH);
  double d_PH = zPH * m_tH;
  double d_PZ = 2 * a / (zZ + zPZ) * zPZ;
  return std::atan(std::tan(betaH) * d_PZ / d_PH);
}

tSpgsDesignSpace CheckDesignSpace(int zZ, int zPZ, int zPH, int zH, int p, double a, double alpha_nZ,
                                  double alpha_nH, double betaZ, double betaH, double h_aPStar, double bd1) {
  const double k = 0;
  tSpgsDesignSpace s{};
  // Modules cut (not rounded) to a multiple of 0.001 mm.
  s.m_nZ = std::trunc(1000 * (std::cos(betaZ) * 2 * a / (zZ + zPZ))) / 1000;
  s.m_nH = std::trunc(1000 * (std::cos(betaH) * (-2 * a) / (zPH + zH))) / 1000;
  s.adZ = (zZ + zPZ) * s.m_nZ / 2 / std::cos(betaZ);
  s.adH = (zPH + zH) * s.m_nH / 2 / std::cos(betaH);
  s.alpha_tZ = std::atan(std::tan(alpha_nZ) / std::cos(betaZ));
  s.alpha_tH = std::atan(std::tan(alpha_nH) / std::cos(betaH));
  // The cut modules make both zero centre distances no larger than a; the clamp keeps a
  // rounding step past 1 from turning into NaN.
  s.alpha_wtZ = std::acos(std::min(1.0, std::cos(s.alpha_tZ) * s.adZ / a));
  s.alpha_wtH = std::acos(std::min(1.0, std::cos(s.alpha_tH) * std::fabs(s.adH) / a));
  s.xSumZ = (zZ + zPZ) * (Inv(s.alpha_wtZ) - Inv(s.alpha_tZ)) / (2 * std::tan(alpha_nZ));
  s.xSumH = (zH + zPH) * (Inv(s.alpha_wtH) - Inv(s.alpha_tH)) / (2 * std::tan(alpha_nH));
  s.xZ = s.xPZ = 0.5 * s.xSumZ;
  s.xH = s.xPH = 0.5 * s.xSumH;
  const double pi = std::numbers::pi;
  s.dPZ = zPZ * s.m_nZ / std::cos(betaZ);
  s.d_aPZ = TipDiameterFromRack(s.dPZ, s.m_nZ, h_aPStar, s.xPZ, k);
  s.roomPZ = std::sin(pi / p) * 2 * a - 2 * s.m_nZ;
  s.dPH = zPH * s.m_nH / std::cos(betaH);
  s.d_aPH = TipDiameterFromRack(s.dPH, s.m_nH, h_aPStar, s.xPH, k);
  s.roomPH = std::sin(pi / p) * 2 * a - 2 * s.m_nH;
  s.fits = s.roomPZ >= s.d_aPZ && s.roomPH >= s.d_aPH;
  if (s.fits) {
    s.dZ = zZ * s.m_nZ / std::cos(betaZ);
    // To the nearest hundredth, a half to the even one; rounded as a double, so that a huge
    // b/d factor cannot overflow an integer.
    s.b = std::nearbyint(bd1 * std::min({s.dZ, s.dPZ, s.dPH}) * 100) / 100;
  }
  return s;
}

double SpgsFaceWidth(int zZ, int zPZ, int zPH, int zH, double a, double betaZ, double betaH, double bd1) {
  const double m_nZ = std::cos(betaZ) * 2 * a / (zZ + zPZ);
  const double m_nH = std::cos(betaH) * (-2 * a) / (zPH + zH);
  const double dZ = zZ * m_nZ / std::cos(betaZ);
  const double dPZ = zPZ * m_nZ / std::cos(betaZ);
  const double dPH = zPH * m_nH / std::cos(betaH);
  return std::nearbyint(bd1 * std::min({dZ, dPZ, dPH}) * 100) / 100;
}

std::optional<std::string> SpgsSearchProblem(const tSpgsSearchParams& sp) {
  const double right = std::numbers::pi / 2;
  if (sp.p < 1) return "The number of planets must be at least 1.";
  if (!(sp.a > 0) || !std::isfinite(sp.a)) return "The center distance must be greater than 0.";
  if (!(sp.alpha_nZ > 0 && sp.alpha_nZ < right) || !(sp.alpha_nH > 0 && sp.alpha_nH < right))
    return "The normal pressure angles must lie between 0° and 90°.";
  // A helix angle that a balance overwrites is not used as given.
  bool usesBetaZ = !sp.balanceZ || sp.balanceH;
  bool usesBetaH = !sp.balanceH;
  if ((usesBetaZ && !(std::fabs(sp.betaZ) < right)) || (usesBetaH && !(std::fabs(sp.betaH) < right)))
    return "The helix angles must lie between -90° and 90°.";
  auto size = [](long long lo, long long hi) { return hi < lo ? 0LL : hi - lo + 1; };
  long long outer = size(sp.zZmin, sp.zZmax);
  for (long long n : {size(sp.zPZmin, sp.zPZmax), size(sp.zPHmin, sp.zPHmax)}) {
    if (outer > 0 && n > 1000000000LL / outer) return "Too many combinations: please narrow the tooth number ranges.";
    outer *= n;
  }
  if (outer > 1000000000LL) return "Too many combinations: please narrow the tooth number ranges.";
  return std::nullopt;
}

static long long RangeSize(long long lo, long long hi) { return hi < lo ? 0 : hi - lo + 1; }

long long SpgsCombinationCount(const tSpgsSearchParams& sp) {
  long long n = RangeSize(sp.zZmin, sp.zZmax) * RangeSize(sp.zPZmin, sp.zPZmax) * RangeSize(sp.zPHmin, sp.zPHmax);
  long long h = RangeSize(std::llabs(sp.zHmin), std::llabs(sp.zHmax));
  return n * h;
}

namespace {
// The checks that follow the ratio window, with the finder's fields that they change.
struct tKeeper {
  const tSpgsSearchParams& sp;
  tSpgsSearchResult& r;
  std::size_t maxSolutions;
  bool betaTouched = false, bTouched = false;  // whether a combination set them

  // Returns false once no more solutions may be kept.
  bool Consider(int zZ, int zPZ, int zPH, int zH) {
    if (sp.assemblyCondition) {
      long long n = static_cast<long long>(zZ) * zPH - static_cast<long long>(zPZ) * zH;
      long long d = static_cast<long long>(sp.p) * Gcd(zPZ, zPH);
      if (d == 0 || n % d != 0) return true;
    }
    betaTouched = true;
    if (sp.balanceH) r.betaH = BalanceAxialForceH(zZ, zPZ, zPH, zH, sp.a, r.betaZ);
    if (sp.balanceZ) r.betaZ = BalanceAxialForceZ(zZ, zPZ, zPH, zH, sp.a, r.betaH);
    if (sp.designSpace) {
      tSpgsDesignSpace s = CheckDesignSpace(zZ, zPZ, zPH, zH, sp.p, sp.a, sp.alpha_nZ, sp.alpha_nH, r.betaZ,
                                            r.betaH, sp.h_aPStar, sp.bd1);
      if (!s.fits) return true;
      bTouched = true;
      r.b = s.b;
    }
    if (r.solutions.size() >= maxSolutions) {
      r.truncated = true;
      return false;
    }
    // Without the check, each set gets the face width of the same b/d rule from its own diameters.
    const double b = sp.designSpace ? r.b : SpgsFaceWidth(zZ, zPZ, zPH, zH, sp.a, r.betaZ, r.betaH, sp.bd1);
    r.solutions.push_back({zZ, zPZ, zPH, zH, r.betaZ, r.betaH, b});
    return true;
  }
};
}  // namespace

tSpgsSearchResult SearchSpgsPlain(const tSpgsSearchParams& sp, std::size_t maxSolutions) {
  tSpgsSearchResult r;
  r.betaZ = sp.betaZ;
  r.betaH = sp.betaH;
  r.b = sp.b;
  tKeeper keep{sp, r, maxSolutions};
  bool more = true;
  const long long hFrom = std::llabs(sp.zHmin), hTo = std::llabs(sp.zHmax);
  for (long long zZ = sp.zZmin; zZ <= sp.zZmax; ++zZ)
    for (long long zPZ = sp.zPZmin; zPZ <= sp.zPZmax; ++zPZ)
      for (long long zPH = sp.zPHmin; zPH <= sp.zPHmax; ++zPH)
        for (long long h = hFrom; h <= hTo; ++h) {
          ++r.k;
          if (!more) continue;
          int zH = static_cast<int>(-h);
          if (!SpgsCombinationPossible(int(zZ), int(zPZ), int(zPH), zH)) continue;
          double i = SpgsRatio(int(zZ), int(zPZ), int(zPH), zH);
          if (!(sp.i_ZSmin <= i && i <= sp.i_ZSmax)) continue;
          more = keep.Consider(int(zZ), int(zPZ), int(zPH), zH);
        }
  return r;
}

namespace {
// What the search of one sun tooth number keeps, and the finder's fields as its last
// combination left them.
struct tSunRow {
  std::vector<tSpgsSolution> solutions;
  bool betaSet = false, bSet = false;  // whether a combination of the row changed them
  double betaZ = 0, betaH = 0, b = 0;
};

// The combinations of one sun tooth number, starting from the fields in `r`, keeping at most
// `limit` solutions; the fields after the row are left in r as well. A set cancel flag ends the
// row with tSearchCancelled: it is looked at for each pair of planet tooth numbers, so that even
// one sun tooth number with wide ranges stops at once.
tSunRow SearchSunRow(const tSpgsSearchParams& sp, long long zZ, std::size_t limit, tSpgsSearchResult& r,
                     const tCancelFlag* cancel) {
  tKeeper keep{sp, r, limit};
  auto done = [&] {
    tSunRow row;
    row.solutions = std::move(r.solutions);
    row.betaSet = keep.betaTouched;
    row.bSet = keep.bTouched;
    row.betaZ = r.betaZ;
    row.betaH = r.betaH;
    row.b = r.b;
    return row;
  };
  // Only combinations that can be gear sets can be kept: the loops start where they can.
  const long long zPZfrom = std::max<long long>(sp.zPZmin, 1), zPHfrom = std::max<long long>(sp.zPHmin, 1);
  const long long hFrom = std::llabs(sp.zHmin), hTo = std::llabs(sp.zHmax);
  for (long long zPZ = zPZfrom; zPZ <= sp.zPZmax; ++zPZ)
    for (long long zPH = zPHfrom; zPH <= sp.zPHmax; ++zPH) {
      ThrowIfCancelled(cancel);
      long long lo = std::max(hFrom, zPH + 1);
      if (lo > hTo) continue;
      // The ratio grows with the ring's magnitude (also in floating point: every step
      // of its formula is monotone), so the kept ring gears form one run: find its ends
      // by bisection on the very formula the plain search evaluates.
      auto ratio = [&](long long h) { return SpgsRatio(int(zZ), int(zPZ), int(zPH), int(-h)); };
      auto firstWhere = [&](auto pred) {  // first h in [lo, hTo] with pred, or hTo + 1
        long long a = lo, b = hTo + 1;
        while (a < b) {
          long long m = a + (b - a) / 2;
          if (pred(ratio(m)))
            b = m;
          else
            a = m + 1;
        }
        return a;
      };
      long long first = firstWhere([&](double i) { return i >= sp.i_ZSmin; });
      long long last = firstWhere([&](double i) { return i > sp.i_ZSmax; });
      for (long long h = first; h < last; ++h) {
        if ((h & 4095) == 0) ThrowIfCancelled(cancel);  // a ring range may be very wide
        if (!keep.Consider(int(zZ), int(zPZ), int(zPH), int(-h))) return done();
      }
    }
  return done();
}
}  // namespace

tSpgsSearchResult SearchSpgs(const tSpgsSearchParams& sp, std::size_t maxSolutions) {
  return SearchSpgsOnThreads(sp, maxSolutions, 0);
}

tSpgsSearchResult SearchSpgsOnThreads(const tSpgsSearchParams& sp, std::size_t maxSolutions, unsigned threads,
                                      const tCancelFlag* cancel) {
  tSpgsSearchResult r;
  r.betaZ = sp.betaZ;
  r.betaH = sp.betaH;
  r.b = sp.b;
  r.k = SpgsCombinationCount(sp);
  if (r.k == 0) return r;
  const long long zZfrom = std::max<long long>(sp.zZmin, 1);
  if (zZfrom > sp.zZmax) return r;
  // With both balances on, each helix angle follows the other of the last combination: the
  // combinations depend on each other and are searched in order on one thread.
  const bool chained = sp.balanceZ && sp.balanceH;
  if (chained) threads = 1;
  // Each row keeps one solution more than the list takes: the one that shows there are more.
  const std::size_t limit = maxSolutions == std::numeric_limits<std::size_t>::max() ? maxSolutions : maxSolutions + 1;
  auto rows = SearchInParts<tSunRow>(
      sp.zZmax - zZfrom + 1, threads,
      [&](long long first, long long last) {
        tSunRow block;
        for (long long i = first; i < last && block.solutions.size() < limit; ++i) {
          tSpgsSearchResult rr;
          // Only when both balances are on (one thread) does a row start where the last one ended.
          rr.betaZ = chained ? r.betaZ : sp.betaZ;
          rr.betaH = chained ? r.betaH : sp.betaH;
          rr.b = chained ? r.b : sp.b;
          tSunRow row = SearchSunRow(sp, zZfrom + i, limit - block.solutions.size(), rr, cancel);
          if (chained) {
            r.betaZ = rr.betaZ;
            r.betaH = rr.betaH;
            r.b = rr.b;
          }
          if (row.betaSet) {
            block.betaSet = true;
            block.betaZ = row.betaZ;
            block.betaH = row.betaH;
          }
          if (row.bSet) {
            block.bSet = true;
            block.b = row.b;
          }
          block.solutions.insert(block.solutions.end(), row.solutions.begin(), row.solutions.end());
        }
        return block;
      },
      [](const tSunRow& row) { return row.solutions.size(); }, maxSolutions, cancel);
  // The merge in the order of the plain loops; the fields end as the last combination that
  // changed them left them.
  r.betaZ = sp.betaZ;
  r.betaH = sp.betaH;
  r.b = sp.b;
  for (auto& row : rows) {
    if (row.betaSet) {
      r.betaZ = row.betaZ;
      r.betaH = row.betaH;
    }
    if (row.bSet) r.b = row.b;
    for (const auto& s : row.solutions) {
      if (r.solutions.size() >= maxSolutions) {
        // The search stops at the first solution beyond the list: the fields are its own.
        r.truncated = true;
        r.betaZ = s.betaZ;
        r.betaH = s.betaH;
        if (sp.designSpace) r.b = s.b;
        return r;
      }
      r.solutions.push_back(s);
    }
  }
  return r;
}
