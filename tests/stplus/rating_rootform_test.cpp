// Tooth form factors: the internal-gear (rack substitute) form agrees with the external form
// in the limit of a very large tooth number, where both gears become a rack.
#include "stplus/iso6336_factors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kAlpha = 20.0 * 3.14159265358979323846 / 180.0;

TEST(RatingRootForm, InternalFormIsTheRackLimitOfTheExternalForm) {
  const double m = 2.0, hfP = 1.25 * m, rho = 0.38 * m;
  for (double x : {0.0, 0.3}) {
    const double z = 20000.0;
    const double d = z * m;
    for (bool tip : {true, false}) {
      // External gear: tip at d + 2 m (1 + x); internal: tip at d - 2 m (1 - x) seen from the
      // rack, whose tooth is the same in both cases when the internal shift is -x.
      const iso6336::tRootForm e =
          iso6336::RootFormExternal(m, kAlpha, 0.0, 0.0, z, x, d, d + 2 * m * (1 + x), 1.6, hfP, rho, 0.0, tip);
      const iso6336::tRootForm i =
          iso6336::RootFormInternal(m, kAlpha, 0.0, 0.0, z, -x, d, d - 2 * m * (1 - x), 1.6, hfP, rho, 0.0, tip);
      EXPECT_NEAR(i.s_Fn, e.s_Fn, e.s_Fn * 5e-4) << x << tip;
      EXPECT_NEAR(i.rho_F, e.rho_F, e.rho_F * 5e-3) << x << tip;
      EXPECT_NEAR(i.h_Fe, e.h_Fe, e.h_Fe * 5e-3) << x << tip;
      EXPECT_NEAR(i.Y_F, e.Y_F, e.Y_F * 1e-2) << x << tip;
      EXPECT_NEAR(i.Y_S, e.Y_S, e.Y_S * 1e-2) << x << tip;
    }
  }
}

TEST(RatingRootForm, ProtuberanceThinsTheRootSection) {
  const double m = 2.0;
  const iso6336::tRootForm a = iso6336::RootFormExternal(m, kAlpha, 0, 0, 25, 0.2, 50, 55.6, 1.5, 2.5, 0.76, 0.0, false);
  const iso6336::tRootForm b = iso6336::RootFormExternal(m, kAlpha, 0, 0, 25, 0.2, 50, 55.6, 1.5, 2.5, 0.76, 0.05, false);
  EXPECT_LT(b.s_Fn, a.s_Fn);
  EXPECT_GT(b.Y_F, a.Y_F);
}

}  // namespace
