// libFuzzer target: arbitrary bytes as the rating program's ".ste" input. Reading, the geometry,
// the rating of a planetary stage (both meshes, the ring cut by its cutter, the ring-gear check),
// the summary and the report either succeed or end in the program's own error for an input that
// cannot be rated; nothing may crash, and no summary value or ring-gear safety may be undefined.
// The materials and lubricants are the shipped ones.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/numtext.h"
#include "app/textfile.h"
#include "stplus/rating.h"
#include "stplus/ratingmap.h"
#include "stplus/stareport.h"
#include "stplus/stdata.h"
#include "stplus/stereader.h"
#include "stplus/stgeometry.h"
#include "stplus/summary.h"

namespace {

std::vector<tDataBlock> Blocks(const char* file, std::string_view header) {
  return ParseDataBlocks(ReadLines(std::filesystem::path(STPLUS_DATA_DIR) / file), header);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<tDataBlock> materials = Blocks("STplus.wst", kMaterialHeader);
  static const std::vector<tDataBlock> lubricants = Blocks("STplusOel.dat", kLubricantHeader);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    tSteInput in = ReadSteInput(SplitLines(text));
    tStageGeometry geo = ComputeGeometry(in);
    std::vector<tMeshRatingValues> rating(geo.mesh.size());
    tRingSafeties ring;
    std::vector<std::string> warnings = geo.warnings, report;
    if (in.planetary) {
      tRatedStage rated = RateStage(in, geo, materials, lubricants);
      rating = rated.values;
      ring = rated.ring;
      report = rated.report;
      warnings.insert(warnings.end(), rated.warnings.begin(), rated.warnings.end());
      for (double v : {ring.S_F2737, ring.S_FstA, ring.S_FstVb, ring.S_FstViE, ring.S_FstVaE, ring.S_FstV})
        if (!std::isfinite(v)) std::abort();
    }
    auto summary = SummaryLines(in, geo, rating);
    for (const auto& l : summary) {
      std::string key = WordN(l, 1);
      if (key.empty() || key[0] == '$' || key == "WERKSTOFF" || key == "SCHMIERSTOFF" || key == "ABMASSREIHE" ||
          key == "TOLERANZREIHE")
        continue;
      for (int n : {3, 4}) {
        std::string w = WordN(l, n);
        double v = 0.0;
        if (!w.empty() && (!TryValFloat(w, v) || !std::isfinite(v))) std::abort();
      }
    }
    ReportLines({}, in, geo, rating, ring, warnings, report);
  } catch (const EStandInError&) {
  } catch (const ERatingError&) {
  }
  return 0;
}
