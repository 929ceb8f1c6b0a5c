#include "sgs/sgsmesh.h"

#include <string>
#include <utility>
#include <vector>

#include "gearmodel/gearnames.h"
#include "sgs/sgsdesign.h"

tMeshSet SgsMeshSet(const tSgsDesign& s) {
  constexpr auto kind = tGearSetKind::Pair;
  tMeshSet set;
  set.kind = "pair";
  set.gears.push_back(MeshGearOf(s.Gear1, GearNoun(kind, 0), GearInSentence(kind, 0)));
  set.gears.push_back(MeshGearOf(s.Gear2, GearNoun(kind, 1), GearInSentence(kind, 1)));
  tMeshBody g1;
  g1.gear = 0;
  g1.rate = 1.0;
  tMeshBody g2;
  g2.gear = 1;
  g2.centre = {s.a, 0.0};
  g2.rate = -static_cast<double>(s.Gear1.z) / s.Gear2.z;
  set.bodies = {g1, g2};
  tMeshLink l;
  l.driver = 0;
  l.driven = 1;
  l.name = "the gear pair";
  set.meshes.push_back(l);
  PlaceMeshSet(set);
  return set;
}

tMeshPicture SgsMeshPicture(const tSgsDesign& s) {
  tMeshSet set = SgsMeshSet(s);
  std::vector<std::vector<tMeshPoint>> outlines;
  for (const auto& g : set.gears) outlines.push_back(WholeMeshOutline(InvolutePitchOutline(g, 1e-3), g.z));
  std::vector<tMeshWarning> warnings = MeshWarnings(set, s.STplusWarnings);
  return tMeshPicture(std::move(set), std::move(outlines), std::move(warnings), "gear pair " + std::to_string(s.Gear1.z) + " / " + std::to_string(s.Gear2.z));
}
