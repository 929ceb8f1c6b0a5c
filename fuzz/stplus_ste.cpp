// libFuzzer target: arbitrary bytes as the rating program's ".ste" input. Reading, the geometry,
// the summary and the report either succeed or end in the program's own error for an input that
// cannot be rated; nothing may crash, and no summary value may be undefined.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/numtext.h"
#include "app/textfile.h"
#include "stplus/stareport.h"
#include "stplus/stereader.h"
#include "stplus/stgeometry.h"
#include "stplus/summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    tSteInput in = ReadSteInput(SplitLines(text));
    tStageGeometry geo = ComputeGeometry(in);
    std::vector<tMeshRatingValues> rating(geo.mesh.size());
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
    ReportLines({}, in, geo, rating, {}, geo.warnings, {});
  } catch (const EStandInError&) {
  }
  return 0;
}
