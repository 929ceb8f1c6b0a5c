// The report file (".sta") of a run: what was read, the geometry of each mesh, warnings, and for
// a planetary stage the ring-gear safeties under the fixed 40-character labels that the system
// reads (the value is the word right after the label, between a "Step 2:" line and the FVA 389
// line). English or German after the input's "Ausdruck_in_Englisch".
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "stplus/stereader.h"
#include "stplus/stgeometry.h"
#include "stplus/summary.h"

struct tReportFiles {
  std::filesystem::path input, output, summary;
};

// The six ring-gear safeties of a planetary stage (0 while they are not computed).
struct tRingSafeties {
  bool computed = false;
  double S_F2737 = 0, S_FstA = 0, S_FstVb = 0, S_FstViE = 0, S_FstVaE = 0, S_FstV = 0;
};

// The labels of the six ring-gear safeties, in the order S_F2737, S_FstA, S_FstVb, S_FstViE,
// S_FstVaE, S_FstV; each is 40 characters long.
const std::array<const char*, 6>& RingLabels(bool english);

// The report of a completed run. `extra` are further report lines (the rating's own report).
std::vector<std::string> ReportLines(const tReportFiles& files, const tSteInput& in, const tStageGeometry& geo,
                                     const std::vector<tMeshRatingValues>& rating, const tRingSafeties& ring,
                                     const std::vector<std::string>& warnings,
                                     const std::vector<std::string>& extra);

// The report of a run that could not rate its input.
std::vector<std::string> FailureReportLines(const tReportFiles& files, const std::string& message, bool english);
