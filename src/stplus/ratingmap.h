// The link between the rating program's files and the load-capacity calculation: the input read
// from the ".ste" file (with the materials and lubricant data) becomes the calculation's input,
// and its results become the summary values, the ring-gear safeties and report lines.
#pragma once

#include <string>
#include <vector>

#include "stplus/rating.h"
#include "stplus/stareport.h"
#include "stplus/stdata.h"
#include "stplus/stereader.h"
#include "stplus/stgeometry.h"
#include "stplus/summary.h"

struct tRatedStage {
  std::vector<tMeshRatingValues> values;  // one per mesh
  tRingSafeties ring;
  std::vector<std::string> report;        // report lines of the rating
  std::vector<std::string> warnings;
};

// The calculation's input for a gear pair / a planetary stage read from a ".ste" file (the
// materials the input names must be in `materials`). Throws EStandInError for a missing material.
tPairInput PairInput(const tSteInput& in, const tStageGeometry& geo, const std::vector<tDataBlock>& materials,
                     const std::vector<tDataBlock>& lubricants);
tPlanetaryInput PlanetaryInput(const tSteInput& in, const tStageGeometry& geo, const std::vector<tDataBlock>& materials,
                               const std::vector<tDataBlock>& lubricants);

// Rates the stage. `materials` and `lubricants` are the blocks of the data files (the materials
// the input names must be there). Throws EStandInError when it cannot be rated.
tRatedStage RateStage(const tSteInput& in, const tStageGeometry& geo, const std::vector<tDataBlock>& materials,
                      const std::vector<tDataBlock>& lubricants);
