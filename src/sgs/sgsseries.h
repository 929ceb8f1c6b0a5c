// The optimisation series of a gear pair: a grid of normal pressure angle x normal module x profile
// shift of gear 1, each variant written to a time-stamped ".ste" file, rated by STplus and listed
// as one result line; and the efficiency optimisation, which rates the design once more from its
// buffer file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/series.h"

class tSgsDesign;
class tZahnrad;

// The nine range texts of the range dialog: pressure angle in degrees, module in mm, profile shift
// coefficient of gear 1.
struct tSgsOptiTexts {
  std::string alpha_nMax, alpha_nMin, alpha_nDelta;
  std::string mnMax, mnMin, mnDelta;
  std::string xMax, xMin, xDelta;
};

// The ranges read from the texts. A range given reversed is ordered; a step keeps its sign.
struct tSgsOptiRanges {
  double alpha_nMax = 0, alpha_nMin = 0, alpha_nDelta = 0;  // radians
  double m_nMax = 0, m_nMin = 0, m_nDelta = 0;              // mm
  double xMax = 0, xMin = 0, xDelta = 0;
  int nAlpha = 0, nMn = 0, nX = 0;  // values of each range: round((max - min) / step) + 1, 0 without a step
  long long nTotal = 0;             // nAlpha * nMn * nX
};

// The texts the dialog starts with for gear 1: pressure angle +-2 degrees in steps of 2, module
// (rounded to two decimals) +- its module step, profile shift +-0.1 in steps of 0.05.
tSgsOptiTexts SgsOptiTextsFromGear(const tZahnrad& gear1);

// Reads the texts into the ranges and counts the values (texts that are no number read as 0).
tSgsOptiRanges CalculateNumOfRuns(const tSgsOptiTexts& texts);

// Why the series cannot run with these texts ("" when it can): a text that is no number, a step of
// 0, a range that gives no value, a module or pressure angle that the range takes out of its
// domain, or more calculations than a series may have.
std::string SgsOptiRangeError(const tSgsOptiTexts& texts);

// The largest number of calculations of one series.
constexpr long long kSgsOptiMaxCalcs = kSeriesMaxCalcs;

// The stamp and clock of the variant files (shared by every series).
using tSgsStamp = tSeriesStamp;
using tSgsClock = tSeriesClock;
inline tSgsStamp SgsNow() { return SeriesNow(); }
inline std::string SgsStampText(const tSgsStamp& t) { return SeriesStampText(t); }
// "Kvt-SgsOpt_" + stamp + " ~ " + the variant's number with at least three digits.
std::string SgsOptiVariantName(const tSgsStamp& t, int number);

// The buffer file of the series: "SgsBuffer.ste" in STplusPathSTE.
std::filesystem::path SgsBufferFile();

// How the series ended (what failed, how far it got, its closing message) and what it made.
struct tSgsSeriesOutput : tSeriesOutcome {
  // An empty line, the header, one line per variant run (rated, with STplus's warnings, or why
  // not), the line that says where a cancelled series stopped, an empty line. Every line but the
  // empty ones has the header's columns.
  std::vector<std::string> ResultLines;
  std::vector<std::string> Trace;        // lines for the trace window
  std::vector<std::filesystem::path> SteFiles;  // the input file of each variant written
};

// The series "with def. max. diameters": the design is written to the buffer file, then the
// series' work runs through `runner` (see RunSeriesWork): for each grid value (pressure angle
// outer, module middle, profile shift of gear 1 inner loop, each from its maximum down by its
// step) the design with that value, the design's centre distance, tip and root diameters and the
// profile shift of gear 2 that the centre distance asks for is written to its own file, rated and
// listed; a variant STplus rated with warnings carries them on its line. A variant that STplus
// refuses or whose geometry cannot be made gets a line that names it and holds its grid values in
// their columns and the reason in Info (SeriesFailedLine), and the series goes on; Failure then counts them. Only an STplus that cannot be run ends the
// series early (Failure names the variant), or the user's cancel, which the work sees before each
// variant (Cancelled: the table says after how many variants it stopped, the closing message how
// many of those were not rated). The work reports its progress in variants run. However the
// series ends, the design is read back from the buffer file and rated once more, on the calling
// thread. Throws (nothing written) when the ranges cannot be run or the buffer file cannot be
// written.
tSgsSeriesOutput OptimiseWithConstDia(tSgsDesign& design, const tSgsOptiRanges& ranges,
                                      const tSgsClock& clock = SgsNow, const tSeriesRunner& runner = {});

// The efficiency optimisation after its dialog: the design is written to the buffer file and read
// back from it, which recomputes it and rates it once more.
void OptimiseEtaZ(tSgsDesign& design, std::vector<std::string>& trace);
