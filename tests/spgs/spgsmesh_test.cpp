// The stepped planetary set in mesh: planets at their assembly angles, both steps of a planet on one
// shaft, contact points and backlash of both meshes at every planet, checked against the set's own
// fields by the independent checks of support/meshcheck.h.
#include "spgs/spgsmesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "support/meshcheck.h"

using meshcheck::kPi;

namespace {

constexpr double kUm = 1e-3;  // one micrometre in mm
constexpr double kDeg = kPi / 180;

// Sun 25, planet steps 46 and 23, ring -97, a = 63, the ring-side helix balancing the sun side's;
// the basic rack h_aP* = 1.0, h_fP* = 1.4 leaves every tip clear of its mate's root.
tSpgsDesign Reference(int p) {
  const double betaZ = 32.82 * kDeg;
  const double betaH = BalanceAxialForceH(25, 46, 23, -97, 63, betaZ);
  return tSpgsDesign(25, 46, 23, -97, p, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ, betaH, 31.32, 1.0, 0.39, 1.4, 4780, 450);
}

double AngleOf(tMeshPoint p) { return std::atan2(p.y, p.x); }

// Bodies: 0 the sun, 1..p the sun-side steps, p+1..2p the ring-side steps, 2p+1 the ring gear.
void ExpectMeshesTouchAndStandOff(const tSpgsDesign& s, const tMeshSet& set, double phi) {
  const int p = s.p;
  const tMeshFrame f = MeshFrameAt(set, phi);
  const auto out = [&](int g) { return WholeMeshOutline(InvolutePitchOutline(set.gears[g], 1e-4), set.gears[g].z); };
  const auto sun = out(kSun), pz = out(kPlanetZ), ph = out(kPlanetH), ring = out(kRingGear);
  const double jZ = meshcheck::DesignBacklash(s.Sun, s.PlanetZ, s.a);
  const double jH = meshcheck::DesignBacklash(s.PlanetH, s.RingGear, s.a);
  const double rwZ = s.a * s.PlanetZ.z / (s.Sun.z + s.PlanetZ.z);
  const double rwH = s.a * s.PlanetH.z / -(s.PlanetH.z + s.RingGear.z);
  for (int k = 0; k < p; ++k) {
    SCOPED_TRACE("planet " + std::to_string(k));
    const tMeshPose& pose = f.poses[1 + k];
    // Both steps of a planet sit on one shaft and turn together.
    EXPECT_NEAR(f.poses[1 + p + k].rho, pose.rho, 1e-12);
    EXPECT_NEAR(f.poses[1 + p + k].centre.x, pose.centre.x, 1e-12);
    const tMeshPoint c = pose.centre;
    const double r = std::hypot(c.x, c.y);
    const tMeshPoint pZ{c.x * (1 - rwZ / r), c.y * (1 - rwZ / r)};
    const tMeshPoint pH{c.x * (1 + rwH / r), c.y * (1 + rwH / r)};
    const auto nz = meshcheck::PlacedNear(pz, pose, pZ, 8.0), ns = meshcheck::PlacedNear(sun, f.poses[0], pZ, 8.0);
    const auto nh = meshcheck::PlacedNear(ph, pose, pH, 8.0), nr = meshcheck::PlacedNear(ring, f.poses[2 * p + 1], pH, 8.0);
    EXPECT_NEAR(meshcheck::FreeTurn(nz, false, ns, false, c, -1.0, 0.5) * rwZ, jZ, kUm);
    EXPECT_LT(meshcheck::FreeTurn(nz, false, ns, false, c, +1.0, 0.5) * rwZ, kUm);
    EXPECT_NEAR(meshcheck::FreeTurn(nh, false, nr, true, c, +1.0, 0.5) * rwH, jH, kUm);
    EXPECT_LT(meshcheck::FreeTurn(nh, false, nr, true, c, -1.0, 0.5) * rwH, kUm);
  }
}

}  // namespace

TEST(SpgsInMesh, PlanetsSitAtTheAssemblyAnglesAndBothStepsMeshAtEveryPlanet) {
  // N = 25 * 23 + 46 * 97 = 5037, gcd(46, 23) = 23: 219 places, a multiple of 3, so three planets
  // are equally spaced; two are not (219 / 2 = 109.5 takes 110, a half to the even one).
  for (int p : {3, 2}) {
    SCOPED_TRACE(std::to_string(p) + " planets");
    const tSpgsDesign s = Reference(p);
    const tMeshSet set = SpgsMeshSet(s);
    const double i_ZS = 1.0 - (46.0 / 25.0) * (-97.0 / 23.0);
    for (double phi : {0.0, 0.8}) {
      const tMeshFrame f = MeshFrameAt(set, phi);
      for (int k = 0; k < p; ++k) {
        const double place = p == 3 ? 73.0 * k : 110.0 * k;
        EXPECT_NEAR(std::remainder(AngleOf(f.poses[1 + k].centre) - kPi / 2 - 2 * kPi * place / 219 - phi / i_ZS, 2 * kPi),
                    0.0, 1e-12);
      }
    }
    ExpectMeshesTouchAndStandOff(s, set, 0.0);
    ExpectMeshesTouchAndStandOff(s, set, 0.37);
  }
}

TEST(SpgsInMesh, ContactPointsLieOnBothFlanksAndOnTheLineOfActionOfBothSteps) {
  const tSpgsDesign s = Reference(3);
  const tMeshSet set = SpgsMeshSet(s);
  ASSERT_EQ(set.meshes.size(), 6u);
  for (double phi : {0.0, 0.11, 1.7, -0.6}) {
    SCOPED_TRACE("phi = " + std::to_string(phi));
    const tMeshFrame f = MeshFrameAt(set, phi);
    for (size_t m = 0; m < set.meshes.size(); ++m) {
      const tMeshLink& l = set.meshes[m];
      const tZahnrad& g1 = s.Gear(set.bodies[l.driver].gear);
      const tZahnrad& g2 = s.Gear(set.bodies[l.driven].gear);
      ASSERT_GE(f.lines[m].contacts.size(), 1u);
      for (const auto& q : f.lines[m].contacts) {
        EXPECT_LT(meshcheck::FlankDistance(g1, f.poses[l.driver], q), kUm);
        EXPECT_LT(meshcheck::FlankDistance(g2, f.poses[l.driven], q), kUm);
        EXPECT_LT(meshcheck::OffLineOfAction(g1, f.poses[l.driver].centre, g2, f.poses[l.driven].centre, q), kUm);
      }
    }
  }
}
