// The planetary stage in mesh: the sun on the axis, every planet at its assembly angle (planet 0
// on +y) at the working centre distance, the ring gear held; the sun is the input and drives the
// planets, which drive against the ring gear; the carrier turns by the sun's angle over i_ZS.
#pragma once

#include "gearmodel/meshpicture.h"
#include "gearmodel/meshscene.h"

class tPgsDesign;

// The stage placed at input angle 0 (PlaceMeshSet). Throws EGearCalcError when it has no mesh or
// no planet.
tMeshSet PgsMeshSet(const tPgsDesign& s);

// The picture of the stage in mesh: each gear's outline computed once, with the gear check's warnings and those of its last rating.
// Throws EGearCalcError when it has no mesh.
tMeshPicture PgsMeshPicture(const tPgsDesign& s);
