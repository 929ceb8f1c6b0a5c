#include "pgs/pgsmesh.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/zahnrad.h"
#include "pgs/pgsdesign.h"

tMeshSet PgsMeshSet(const tPgsDesign& s) {
  constexpr auto kind = tGearSetKind::Planetary;
  const int zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  if (s.p < 1 || zZ == 0 || zP == 0 || zH == 0 || zZ == zH)
    throw EGearCalcError("The stage has no planet or a tooth number 0: it cannot be shown in mesh.");
  tMeshSet set;
  set.kind = "planetary";
  set.planets = s.p;
  set.carrierRadius = s.a;
  const double i_ZS = 1.0 - static_cast<double>(zH) / zZ;
  set.carrierRate = 1.0 / i_ZS;
  const double sunRate = 1.0 - 1.0 / i_ZS;
  set.gears.push_back(MeshGearOf(s.Sun, GearNoun(kind, 0), GearInSentence(kind, 0)));
  set.gears.push_back(MeshGearOf(s.Planet, GearNoun(kind, 1), GearInSentence(kind, 1)));
  set.gears.push_back(MeshGearOf(s.Ring, GearNoun(kind, 2), GearInSentence(kind, 2)));
  tMeshBody sun;
  sun.gear = 0;
  sun.rate = sunRate;
  set.bodies.push_back(sun);
  const std::vector<double> angles = PlanetAssemblyAngles(zZ, zP, zP, zH, s.p);
  for (int k = 0; k < s.p; ++k) {
    tMeshBody pl;
    pl.gear = 1;
    pl.planet = k;
    const double t = kPi / 2 + angles[k];
    pl.centre = {s.a * std::cos(t), s.a * std::sin(t)};
    pl.rate = -static_cast<double>(zZ) / zP * sunRate;
    set.bodies.push_back(pl);
  }
  tMeshBody ring;
  ring.gear = 2;
  ring.rate = -1.0 / i_ZS;
  set.bodies.push_back(ring);
  const int ringBody = s.p + 1;
  for (int k = 0; k < s.p; ++k) {
    tMeshLink l;
    l.driver = 0;
    l.driven = 1 + k;
    l.name = "the " + MeshNoun(kind, 0, 1) + " mesh";
    set.meshes.push_back(l);
  }
  for (int k = 0; k < s.p; ++k) {
    tMeshLink l;
    l.driver = 1 + k;
    l.driven = ringBody;
    l.name = "the " + MeshNoun(kind, 1, 2) + " mesh";
    set.meshes.push_back(l);
  }
  // The fit rule: the planets' tip circles must not touch (d_aP < 2 a sin(pi / p)).
  set.gapMin[0] = 0.0;
  PlaceMeshSet(set);
  return set;
}

tMeshPicture PgsMeshPicture(const tPgsDesign& s) {
  tMeshSet set = PgsMeshSet(s);
  std::vector<std::vector<tMeshPoint>> outlines;
  for (const auto& g : set.gears) outlines.push_back(WholeMeshOutline(InvolutePitchOutline(g, 1e-3), g.z));
  std::vector<tMeshWarning> warnings = MeshWarnings(set, s.STplusWarnings);
  return tMeshPicture(std::move(set), std::move(outlines), std::move(warnings), "planetary stage " + std::to_string(s.Sun.z) + " / " + std::to_string(s.Planet.z) + " / " + std::to_string(s.Ring.z) + ", " + std::to_string(s.p) + " planets");
}
