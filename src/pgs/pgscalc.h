// The STplus calculation of a planetary stage: write its ".ste" file, run STplus, read back the
// two-part summary (sun - planet mesh, then planet - ring gear mesh) and the ring gear's VDI 2737
// safeties from the run's output file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class tPgsDesign;

// The line that opens the summary's second part (the planet - ring gear mesh), matched whole.
inline constexpr const char* kPgsSummaryMarker = "$ PLANETENGETRIEBE_TEIL2";

// The six safeties of the ring gear after VDI 2737, as the output file gives them.
struct tPgsVdi2737 {
  double S_F2737 = 0.0, S_FstA = 0.0, S_FstVb = 0.0, S_FstViE = 0.0, S_FstVaE = 0.0, S_FstV = 0.0;
};

// The safeties from the lines of an output file (English or German labels): the labels are
// looked for after the first line from line 2 on that holds "Step 2:" or "Schritt 2:", up to and
// including the first line that holds the FVA 389 heading. A file without either line gives six
// zeros (the ring gear was not rated after VDI 2737).
tPgsVdi2737 ReadVdi2737Results(const std::vector<std::string>& staLines);

// One result edit the read-back fills and the label the results page shows beside it (UTF-8): the
// quantity, its gear or mesh and what it means.
struct tPgsResultEdit {
  const char* Edit;
  const char* Label;
};
// The result edits with their labels, in the order the results page shows them.
const std::vector<tPgsResultEdit>& PgsResultEditTable();
// The names of the result edits, in the same order.
const std::vector<std::string>& PgsResultEdits();

// Reads the summary lines (split at kPgsSummaryMarker; part 1 ZP, part 2 PH) and the output
// file's lines into the stage and its result edits. All or nothing: a summary without the marker,
// a tooth-number word that is no integer or a value that cannot be shown throws and leaves the
// stage as it was. The warnings of an earlier rating go (the run that made these results gives
// its own).
void ReadSTplusResults(tPgsDesign& design, const std::vector<std::string>& summaryLines,
                       const std::vector<std::string>& staLines);

// What one calculation produced for the windows.
struct tPgsCalcOutput {
  std::filesystem::path SteFile;         // the working input file written (STplusSteFile)
  std::filesystem::path StaFile;         // the output file named in the run
  std::vector<std::string> SteLines;     // the lines of the ".ste" file (for the STplus window)
  std::vector<std::string> ResultLines;  // empty line, header, result line, empty line
};

// The one rule for what only a rating gives: takes away every result of the last rating, so that
// none of them is shown beside a stage it does not belong to (after a failed or refused run, and
// after every entry that changes the stage). The safeties (S_F, S_H, S_B, S_SL, VDI 2737), the
// specific sliding, the efficiencies and power losses become 0, the rating's warnings go, and
// every edit of the results page (PgsResultEdits) becomes empty. What the stage computes itself
// (contact ratios, tip clearances, reserves) is not touched: the entries compute it anew.
void ClearPgsResults(tPgsDesign& design);
// Whether the stage holds anything of a rating (a result, a warning or a filled result edit).
bool HasPgsRating(const tPgsDesign& design);

// The output file of a calculation of the stage: its own output name, or the setting STplusStaFile.
std::filesystem::path PgsOutputFile(const tPgsDesign& design);

// The whole calculation: the stage written to the working input file STplusSteFile (never to the
// stage's own file), STplus run naming PgsOutputFile, summary and output file read back, the four
// result lines made; the warnings of STplus's report are kept with the results
// (tPgsDesign::STplusWarnings). A failure at any step throws (the message says why) and leaves the
// stage's data as they were, its results cleared (ClearPgsResults); no result line is made.
tPgsCalcOutput STplusCalculation(tPgsDesign& design);
