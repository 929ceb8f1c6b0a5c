// The planetary stage in mesh: planets at their assembly angles, contact points, backlash of both
// meshes at every planet, and the planets' gap, checked against the stage's own fields by the
// independent checks of support/meshcheck.h.
#include "pgs/pgsmesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/textfile.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsstereader.h"
#include "pgstestenv.h"
#include "support/meshcheck.h"

namespace fs = std::filesystem;
using meshcheck::kPi;

namespace {

constexpr double kUm = 1e-3;  // one micrometre in mm

// The shipped stage (21 / 39 / -99 teeth, 3 planets, a = 77 mm), or a copy with another planet count.
tPgsDesign Stage(int planets = 0) {
  std::vector<std::string> lines = ReadLines(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste");
  for (auto& l : lines)
    if (planets > 0 && l.rfind("Anz_Planeten", 0) == 0) l = "Anz_Planeten = " + std::to_string(planets);
  tPgsDesign s;
  ReadPgsSteLines(s, lines, "Planetenstufe.ste");
  return s;
}

double Dist(tMeshPoint a, tMeshPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
double AngleOf(tMeshPoint p) { return std::atan2(p.y, p.x); }

// Body numbers: 0 the sun, 1..p the planets, p + 1 the ring gear.
struct tBodies {
  int p;
  int planet(int k) const { return 1 + k; }
  int ring() const { return p + 1; }
};

// Turns of the planet (about its centre, in the sense dir) that its outline has free against the
// mate's outline around their pitch point.
double FreeTurnAt(const tMeshFrame& f, const std::vector<tMeshPoint>& planet, int pb,
                  const std::vector<tMeshPoint>& mate, int mb, bool mateInternal, tMeshPoint pitch, double dir) {
  const auto np = meshcheck::PlacedNear(planet, f.poses[pb], pitch, 12.0);
  const auto nm = meshcheck::PlacedNear(mate, f.poses[mb], pitch, 12.0);
  return meshcheck::FreeTurn(np, false, nm, mateInternal, f.poses[pb].centre, dir, 0.6);
}

// Every planet meets the sun and the ring gear on its loaded flanks and stands j_t off on the other
// flanks, measured on the placed outlines.
void ExpectEveryPlanetFits(const tPgsDesign& s, const tMeshSet& set, double phi) {
  const tBodies b{s.p};
  const tMeshFrame f = MeshFrameAt(set, phi);
  const auto sun = WholeMeshOutline(InvolutePitchOutline(set.gears[0], 1e-4), s.Sun.z);
  const auto planet = WholeMeshOutline(InvolutePitchOutline(set.gears[1], 1e-4), s.Planet.z);
  const auto ring = WholeMeshOutline(InvolutePitchOutline(set.gears[2], 1e-4), s.Ring.z);
  const double jZP = meshcheck::DesignBacklash(s.Sun, s.Planet, s.a);
  const double jPH = meshcheck::DesignBacklash(s.Planet, s.Ring, s.a);
  const double rwP = s.a * s.Planet.z / (s.Sun.z + s.Planet.z);       // planet's pitch radius on the sun
  const double rwPH = s.a * s.Planet.z / -(s.Planet.z + s.Ring.z);    // and on the ring gear
  for (int k = 0; k < s.p; ++k) {
    SCOPED_TRACE("planet " + std::to_string(k));
    const tMeshPoint c = f.poses[b.planet(k)].centre;
    const double r = Dist(c, {0, 0});
    const tMeshPoint toSun{-c.x / r, -c.y / r};
    const tMeshPoint pZ{c.x + rwP * toSun.x, c.y + rwP * toSun.y};
    const tMeshPoint pH{c.x - rwPH * toSun.x, c.y - rwPH * toSun.y};
    // The sun drives: the planet (turning clockwise about its centre relative to the carrier) is
    // pushed on; turned on it leaves the sun's loaded flank, turned back it is held.
    EXPECT_NEAR(FreeTurnAt(f, planet, b.planet(k), sun, 0, false, pZ, -1.0) * rwP, jZP, kUm);
    EXPECT_LT(FreeTurnAt(f, planet, b.planet(k), sun, 0, false, pZ, +1.0) * rwP, kUm);
    // The planet drives against the held ring gear: turned back it leaves the ring, turned on it is held.
    EXPECT_NEAR(FreeTurnAt(f, planet, b.planet(k), ring, b.ring(), true, pH, +1.0) * rwPH, jPH, kUm);
    EXPECT_LT(FreeTurnAt(f, planet, b.planet(k), ring, b.ring(), true, pH, -1.0) * rwPH, kUm);
  }
}

}  // namespace

TEST(PgsInMesh, PlanetsSitAtTheStagesAssemblyAnglesAndTurnWithTheCarrier) {
  tPgsTestData data;
  const tPgsDesign s = Stage();
  ASSERT_EQ(s.p, 3);
  // z_Z - z_H = 120 is a multiple of 3: the planets are equally spaced, planet 0 on +y.
  ASSERT_EQ((s.Sun.z - s.Ring.z) % s.p, 0);
  const tMeshSet set = PgsMeshSet(s);
  const tBodies b{s.p};
  const double i_ZS = 1.0 - static_cast<double>(s.Ring.z) / s.Sun.z;  // 1 + 99/21
  for (double phi : {0.0, 0.5, -2.0}) {
    const tMeshFrame f = MeshFrameAt(set, phi);
    for (int k = 0; k < s.p; ++k) {
      const tMeshPoint c = f.poses[b.planet(k)].centre;
      EXPECT_NEAR(Dist(c, {0, 0}), s.a, 1e-9);
      EXPECT_NEAR(std::remainder(AngleOf(c) - (kPi / 2 + 2 * kPi * k / s.p + phi / i_ZS), 2 * kPi), 0.0, 1e-12);
    }
    // The ring gear is held; the sun turns by phi.
    EXPECT_NEAR(f.poses[b.ring()].rho, set.bodies[b.ring()].rho0, 1e-12);
    EXPECT_NEAR(f.poses[0].rho, set.bodies[0].rho0 + phi, 1e-12);
  }
}

TEST(PgsInMesh, ContactPointsLieOnBothFlanksAndOnTheLineOfActionOfEveryMesh) {
  tPgsTestData data;
  const tPgsDesign s = Stage();
  const tMeshSet set = PgsMeshSet(s);
  const tBodies b{s.p};
  ASSERT_EQ(set.meshes.size(), 6u);
  for (double phi : {0.0, 0.07, 0.5, 1.9, -3.3}) {
    SCOPED_TRACE("phi = " + std::to_string(phi));
    const tMeshFrame f = MeshFrameAt(set, phi);
    for (size_t m = 0; m < set.meshes.size(); ++m) {
      const tMeshLink& l = set.meshes[m];
      const tZahnrad& g1 = l.driver == 0 ? s.Sun : s.Planet;
      const tZahnrad& g2 = l.driven == b.ring() ? s.Ring : s.Planet;
      const auto& contacts = f.lines[m].contacts;
      ASSERT_GE(contacts.size(), 1u);
      for (const auto& q : contacts) {
        EXPECT_LT(meshcheck::FlankDistance(g1, f.poses[l.driver], q), kUm);
        EXPECT_LT(meshcheck::FlankDistance(g2, f.poses[l.driven], q), kUm);
        EXPECT_LT(meshcheck::OffLineOfAction(g1, f.poses[l.driver].centre, g2, f.poses[l.driven].centre, q), kUm);
      }
    }
  }
  // The paths of contact are the stage's own g_alpha of both meshes.
  const tMeshFrame f = MeshFrameAt(set, 0.0);
  EXPECT_NEAR(Dist(f.lines[0].A, f.lines[0].E), s.g_alphaZP, kUm);
  EXPECT_NEAR(Dist(f.lines[s.p].A, f.lines[s.p].E), s.g_alphaPH, kUm);
}

TEST(PgsInMesh, BacklashBetweenThePlacedOutlinesIsTheDesignsAtEveryPlanet) {
  tPgsTestData data;
  const tPgsDesign s = Stage();
  const tMeshSet set = PgsMeshSet(s);
  for (double phi : {0.0, 0.21}) ExpectEveryPlanetFits(s, set, phi);
  EXPECT_NEAR(set.meshes[0].j_t, meshcheck::DesignBacklash(s.Sun, s.Planet, s.a), kUm);
  EXPECT_NEAR(set.meshes[s.p].j_t, meshcheck::DesignBacklash(s.Planet, s.Ring, s.a), kUm);
}

// Seven planets: 120 is no multiple of 7, so the planets take the multiples of 2 pi / 120 nearest to
// equal spacing, where each of them still meets the sun and the ring gear as planet 0 does.
TEST(PgsInMesh, PlanetsThatCannotBeEquallySpacedSitWhereTheyMeshWithSunAndRing) {
  tPgsTestData data;
  const tPgsDesign s = Stage(7);
  ASSERT_EQ(s.p, 7);
  const tMeshSet set = PgsMeshSet(s);
  const tMeshFrame f = MeshFrameAt(set, 0.0);
  for (int k = 0; k < 7; ++k) {
    int best = 0;
    for (int n = 0; n <= 120; ++n)
      if (std::fabs(n / 120.0 - k / 7.0) < std::fabs(best / 120.0 - k / 7.0)) best = n;
    EXPECT_NEAR(std::remainder(AngleOf(f.poses[1 + k].centre) - kPi / 2 - 2 * kPi * best / 120, 2 * kPi), 0.0, 1e-12)
        << "planet " << k;
  }
  ExpectEveryPlanetFits(s, set, 0.0);
}

TEST(PgsInMesh, TheGapBetweenNeighbouringPlanetsIsLabelledAndMarkedWhereThePlanetsDoNotFit) {
  tPgsTestData data;
  for (int p : {3, 4, 5}) {
    SCOPED_TRACE(std::to_string(p) + " planets");
    const tPgsDesign s = Stage(p);
    const tMeshSet set = PgsMeshSet(s);
    // Equally spaced planets: the tip circles stand 2 a sin(pi / p) - d_aP apart.
    const double gap = 2 * s.a * std::sin(kPi / p) - s.Planet.d_a;
    const tMeshFrame f = MeshFrameAt(set, 0.3);
    ASSERT_EQ(f.gaps.size(), static_cast<size_t>(p));
    for (const auto& g : f.gaps) EXPECT_NE(g.text.find("gap " + FloatToStrW(gap, 0, 3) + " mm"), std::string::npos) << g.text;
    std::vector<tMeshWarning> gapWarnings;
    for (const auto& w : MeshGearCheck(set))
      if (w.kind == tMeshMarkKind::PlanetGap) gapWarnings.push_back(w);
    // 105.25 mm tip circles: room for 3 and 4 planets at a = 77 mm, not for 5.
    ASSERT_EQ(gapWarnings.size(), p == 5 ? 5u : 0u);
    const tMeshFrame fw = MeshFrameAt(set, 0.3, gapWarnings);
    for (size_t i = 0; i < fw.marks.size(); ++i) {
      // Midway between two neighbouring planets, which the carrier has turned.
      const tMeshPoint c1 = fw.poses[1 + i].centre, c2 = fw.poses[1 + (i + 1) % p].centre;
      EXPECT_NEAR(fw.marks[i].at.x, (c1.x + c2.x) / 2, 1e-9);
      EXPECT_NEAR(fw.marks[i].at.y, (c1.y + c2.y) / 2, 1e-9);
      EXPECT_NE(fw.marks[i].text.find("planets"), std::string::npos);
    }
  }
}

// The picture: every placed gear's closed outline on a layer of its own where the set puts it; a
// turn moves the outlines by their placements only.
TEST(PgsInMesh, ThePictureHoldsEachPlacedGearOnItsLayerAndTurnsByPlacementsOnly) {
  tPgsTestData data;
  const tPgsDesign s = Stage();
  const tMeshPicture picture = PgsMeshPicture(s);
  const auto d = picture.NewDrawing(0.4);
  const std::vector<std::string> layers = {"sun", "planet_1", "planet_2", "planet_3", "ring_gear"};
  ASSERT_GE(d->polylines.size(), layers.size());
  const tMeshFrame f = MeshFrameAt(picture.Set(), 0.4);
  for (size_t b = 0; b < layers.size(); ++b) {
    SCOPED_TRACE(layers[b]);
    const tDrawPolyline& line = d->polylines[b];
    EXPECT_EQ(line.layer, layers[b]);
    EXPECT_TRUE(line.closed);
    ASSERT_NE(d->Layer(layers[b]), nullptr);
    // Where the set puts the gear: each placed point a flank, tip or root point of the design's gear.
    const std::vector<tDrawPoint> placed = PlacedPoints(line);
    const tZahnrad& g = b == 0 ? s.Sun : b == 4 ? s.Ring : s.Planet;
    int onFlank = 0;
    for (const auto& p : placed) {
      const double R = std::hypot(p.x - f.poses[b].centre.x, p.y - f.poses[b].centre.y);
      EXPECT_GE(R, std::min(std::fabs(g.d_a), std::fabs(g.d_f)) / 2 - 1e-9);
      EXPECT_LE(R, std::max(std::fabs(g.d_a), std::fabs(g.d_f)) / 2 + 1e-9);
      onFlank += meshcheck::FlankDistance(g, f.poses[b], {p.x, p.y}) < kUm;
    }
    EXPECT_GT(onFlank, static_cast<int>(placed.size() / 4));
  }
  // Turned on: the same points, other placements; the points of contact move with the set.
  auto turned = picture.NewDrawing(0.4);
  picture.Turn(*turned, 1.1);
  for (size_t i = 0; i < d->polylines.size(); ++i) {
    EXPECT_EQ(turned->polylines[i].points.size(), d->polylines[i].points.size());
    EXPECT_EQ(turned->polylines[i].points.front().x, d->polylines[i].points.front().x);
  }
  const tMeshFrame f2 = MeshFrameAt(picture.Set(), 1.1);
  EXPECT_NEAR(turned->polylines[0].placement.angle, f2.poses[0].rho, 1e-12);
  size_t contacts = 0;
  for (const auto& line : f2.lines) contacts += line.contacts.size();
  size_t marks = 0;
  for (const auto& t : turned->texts) marks += t.layer == MeshLayers::Contact;
  EXPECT_EQ(marks, contacts);
}
