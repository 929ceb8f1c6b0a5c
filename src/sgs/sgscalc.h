// The STplus calculation of a gear pair: write its ".ste" file, run STplus, read the summary back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class tSgsDesign;

// Reads the summary lines into the design, its gears and its edit texts. Trace lines (the value of
// K_Fbeta) are appended to trace. All or nothing: a word that is no integer where an integer is
// due, or values that make the basic-rack coefficients or b/d meaningless, throw and leave the
// design as it was.
void ReadSTplusResults(tSgsDesign& design, const std::vector<std::string>& lines, std::vector<std::string>& trace);
// The same from the file named by STplusStsFile.
void ReadSTplusResults(tSgsDesign& design, std::vector<std::string>& trace);

// c_F of both gears from the values held: (d_Nf - the gear's d_Ff) / 2.
void CalcFormOvermass(tSgsDesign& design);

// What one calculation produced for the windows.
struct tSgsCalcOutput {
  std::filesystem::path SteFile;        // the ".ste" file written
  std::filesystem::path StaFile;        // the output file named in the run
  std::vector<std::string> SteLines;    // the lines of the ".ste" file (for the STplus window)
  std::vector<std::string> Trace;       // lines for the trace window
  std::vector<std::string> ResultLines; // empty line, header, result line, empty line
};

// The whole calculation: "Sgs.ste" in STplusPathSTE, STplus run naming "Sgs.sta" in STplusPathSTA,
// the form overmass when withFormOvermass, the summary read back, the four result lines made; the
// design keeps the warnings of STplus's report (STplusWarnings). A failure at any step throws (the
// message says why) and leaves the design's data as they were, without any result
// (tSgsDesign::ClearRatingResults).
tSgsCalcOutput STplusCalculation(tSgsDesign& design, bool withFormOvermass);
