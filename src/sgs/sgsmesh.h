// The gear pair in mesh: gear 1 on the axis, gear 2 at the working centre distance on +x; gear 1
// is the input and drives.
#pragma once

#include "gearmodel/meshpicture.h"
#include "gearmodel/meshscene.h"

class tSgsDesign;

// The pair placed at input angle 0 (PlaceMeshSet). Throws EGearCalcError when it has no mesh.
tMeshSet SgsMeshSet(const tSgsDesign& s);

// The picture of the pair in mesh: each gear's outline computed once, with the gear check's warnings and those of its last rating.
// Throws EGearCalcError when it has no mesh.
tMeshPicture SgsMeshPicture(const tSgsDesign& s);
