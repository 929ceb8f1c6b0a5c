#include "spgs/spgsmesh.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/zahnrad.h"
#include "spgs/spgsdesign.h"

tMeshSet SpgsMeshSet(const tSpgsDesign& s) {
  constexpr auto kind = tGearSetKind::SteppedPlanetary;
  const int zZ = s.Sun.z, zPZ = s.PlanetZ.z, zPH = s.PlanetH.z, zH = s.RingGear.z;
  if (s.p < 1 || zZ == 0 || zPZ == 0 || zPH == 0 || zH == 0)
    throw EGearCalcError("The set has no planet or a tooth number 0: it cannot be shown in mesh.");
  const double i_ZS = 1.0 - (static_cast<double>(zPZ) / zZ) * (static_cast<double>(zH) / zPH);
  if (!(std::fabs(i_ZS) > 1e-12)) throw EGearCalcError("The set's ratio i_ZS is 0: it cannot be shown turning.");
  tMeshSet set;
  set.kind = "stepped";
  set.twoSteps = true;
  set.planets = s.p;
  set.carrierRadius = s.a;
  set.carrierRate = 1.0 / i_ZS;
  const double sunRate = 1.0 - 1.0 / i_ZS;
  for (int g = 0; g < 4; ++g) set.gears.push_back(MeshGearOf(s.Gear(g), GearNoun(kind, g), GearInSentence(kind, g)));
  tMeshBody sun;
  sun.gear = kSun;
  sun.rate = sunRate;
  set.bodies.push_back(sun);
  const std::vector<double> angles = PlanetAssemblyAngles(zZ, zPZ, zPH, zH, s.p);
  const double planetRate = -static_cast<double>(zZ) / zPZ * sunRate;
  // Bodies 1..p: the sun-side steps; p+1..2p: the ring-side steps; 2p+1: the ring gear.
  for (int step = 0; step < 2; ++step) {
    for (int k = 0; k < s.p; ++k) {
      tMeshBody pl;
      pl.gear = step == 0 ? kPlanetZ : kPlanetH;
      pl.planet = k;
      pl.step = step;
      const double t = kPi / 2 + angles[k];
      pl.centre = {s.a * std::cos(t), s.a * std::sin(t)};
      pl.rate = planetRate;
      if (step == 1) pl.shaft = 1 + k;
      set.bodies.push_back(pl);
    }
  }
  tMeshBody ring;
  ring.gear = kRingGear;
  ring.step = 1;
  ring.rate = -1.0 / i_ZS;
  set.bodies.push_back(ring);
  const int ringBody = 2 * s.p + 1;
  // Planet by planet, the sun's mesh and then the ring gear's, so that each planet after the first
  // takes the turn in which both its steps mesh (the ring gear placed by planet 0).
  for (int k = 0; k < s.p; ++k) {
    tMeshLink z;
    z.driver = 0;
    z.driven = 1 + k;
    z.name = "the " + MeshNoun(kind, kSun, kPlanetZ) + " mesh";
    set.meshes.push_back(z);
    tMeshLink h;
    h.driver = 1 + s.p + k;
    h.driven = ringBody;
    h.name = "the " + MeshNoun(kind, kPlanetH, kRingGear) + " mesh";
    set.meshes.push_back(h);
  }
  // The fit rule of the stepped set: each step's tip circle at least 2 m_n clear of its neighbour's.
  set.gapMin[0] = 2 * s.PlanetZ.m_n;
  set.gapMin[1] = 2 * s.PlanetH.m_n;
  PlaceMeshSet(set);
  return set;
}

tMeshPicture SpgsMeshPicture(const tSpgsDesign& s) {
  tMeshSet set = SpgsMeshSet(s);
  std::vector<std::vector<tMeshPoint>> outlines;
  for (const auto& g : set.gears) outlines.push_back(WholeMeshOutline(InvolutePitchOutline(g, 1e-3), g.z));
  std::vector<tMeshWarning> warnings = MeshWarnings(set, {});
  return tMeshPicture(std::move(set), std::move(outlines), std::move(warnings), "stepped planetary set " + std::to_string(s.Sun.z) + " / " + std::to_string(s.PlanetZ.z) + " - " + std::to_string(s.PlanetH.z) + " / " + std::to_string(s.RingGear.z) + ", " + std::to_string(s.p) + " planets");
}
