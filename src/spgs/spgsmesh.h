// The stepped planetary set in mesh: the sun on the axis with the sun-side step of every planet,
// the ring-side step of every planet with the ring gear, each planet at its assembly angle (planet
// 0 on +y) at the centre distance. The two steps of a planet turn together on one shaft; the sun
// is the input, the ring gear is held and the carrier turns by the sun's angle over i_ZS.
#pragma once

#include "gearmodel/meshpicture.h"
#include "gearmodel/meshscene.h"

class tSpgsDesign;

// The set placed at input angle 0 (PlaceMeshSet). Throws EGearCalcError when it has no mesh or no
// planet.
tMeshSet SpgsMeshSet(const tSpgsDesign& s);

// The picture of the set in mesh: each gear's outline computed once (the stepped set is not rated: the gear check's warnings).
// Throws EGearCalcError when it has no mesh.
tMeshPicture SpgsMeshPicture(const tSpgsDesign& s);
