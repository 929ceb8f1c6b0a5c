// Search of stepped planetary tooth numbers: sun Z, sun-side planet PZ, ring-side planet PH
// and ring gear H (negative tooth number) for a target ratio sun to carrier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/parallelrange.h"

// What the search reads. Angles in radians, lengths in millimetres. The ring range is
// given with either sign and searched by magnitude.
struct tSpgsSearchParams {
  int zZmin = 0, zZmax = 0, zPZmin = 0, zPZmax = 0, zPHmin = 0, zPHmax = 0, zHmin = 0, zHmax = 0;
  int p = 0;
  double i_ZSmin = 0, i_ZSmax = 0;
  double a = 0;
  double alpha_nZ = 0, alpha_nH = 0, betaZ = 0, betaH = 0;
  double bd1 = 0, h_aPStar = 0;
  double b = 0;  // face width of the last design-space check
  bool assemblyCondition = false, designSpace = false, balanceZ = false, balanceH = false;
};

// One kept combination and the values its design is built with.
struct tSpgsSolution {
  int zZ, zPZ, zPH, zH;
  double betaZ, betaH, b;
};

struct tSpgsSearchResult {
  std::vector<tSpgsSolution> solutions;
  long long k = 0;  // number of combinations tried (the product of the four range sizes)
  double betaZ = 0, betaH = 0, b = 0;  // the finder's fields after the search
  bool truncated = false;             // more solutions than maxSolutions were found
};

// Values of the design-space check for one combination.
struct tSpgsDesignSpace {
  double m_nZ, m_nH, adZ, adH, alpha_tZ, alpha_tH, alpha_wtZ, alpha_wtH, xSumZ, xSumH;
  double xZ, xPZ, xH, xPH, dPZ, d_aPZ, roomPZ, dPH, d_aPH, roomPH, dZ, b;
  bool fits;
};

// Ratio sun to carrier of one combination, exactly as the search computes it.
inline double SpgsRatio(int zZ, int zPZ, int zPH, int zH) {
  return 1.0 - zH * (static_cast<double>(zPZ) / zZ) / zPH;
}

// Helix angle of the ring-side mesh that balances the planet's axial forces for betaZ.
double BalanceAxialForceH(int zZ, int zPZ, int zPH, int zH, double a, double betaZ);
// Helix angle of the sun-side mesh that balances the planet's axial forces for betaH.
double BalanceAxialForceZ(int zZ, int zPZ, int zPH, int zH, double a, double betaH);
// Whether the tip circles of both planet steps fit between neighbouring planets.
tSpgsDesignSpace CheckDesignSpace(int zZ, int zPZ, int zPH, int zH, int p, double a, double alpha_nZ,
                                  double alpha_nH, double betaZ, double betaH, double h_aPStar, double bd1);

// Face width of a set whose design-space check did not run: the b/d factor times the smallest
// reference diameter of sun and planets (modules from the centre distance, as the design takes
// them), to the nearest hundredth, a half to the even one.
double SpgsFaceWidth(int zZ, int zPZ, int zPH, int zH, double a, double betaZ, double betaH, double bd1);

// Whether a combination can be a gear set at all (positive sun and planets, ring larger
// than the ring-side planet). Impossible combinations are counted but never kept.
inline bool SpgsCombinationPossible(int zZ, int zPZ, int zPH, int zH) {
  return zZ > 0 && zPZ > 0 && zPH > 0 && zH < 0 && -static_cast<long long>(zH) > zPH;
}

// The inputs that make the search meaningless: the message to show, or nothing.
std::optional<std::string> SpgsSearchProblem(const tSpgsSearchParams& sp);

// The number of combinations of the four ranges (0 when one is empty).
long long SpgsCombinationCount(const tSpgsSearchParams& sp);

// The search: every combination of the four ranges, outermost sun, then sun-side planet,
// ring-side planet and ring gear, each ascending; kept are those whose ratio lies in
// [i_ZSmin, i_ZSmax] and that pass the asked checks. At most maxSolutions are kept. Runs on
// every core (SearchSpgsOnThreads with 0 threads).
tSpgsSearchResult SearchSpgs(const tSpgsSearchParams& sp, std::size_t maxSolutions = 200000);
// The search with the sun tooth numbers shared out over `threads` threads (0: one per core),
// their solutions merged in the loops' order: the result is the same for any number of threads.
// With `cancel` set while it runs, the search throws tSearchCancelled within a few milliseconds:
// the flag is looked at before each block and inside each sun tooth number's loops.
tSpgsSearchResult SearchSpgsOnThreads(const tSpgsSearchParams& sp, std::size_t maxSolutions, unsigned threads,
                                      const tCancelFlag* cancel = nullptr);
// The same search as four plain nested loops (reference for the faster search).
tSpgsSearchResult SearchSpgsPlain(const tSpgsSearchParams& sp, std::size_t maxSolutions = 200000);
