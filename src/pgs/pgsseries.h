// The optimisation series of a planetary stage: a grid of normal pressure angle x normal module x
// planet profile shift at the stage's centre distance and tip and root diameters, and the series
// of planet tooth numbers z_P + 2 down to z_P - 2 with module and profile shifts refitted. Each
// variant is written to its own ".ste" file, rated by STplus, read back with its own output file
// and listed as one line of the planetary result table.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/series.h"

class tPgsDesign;
class tZahnrad;

// The nine range texts of the range dialog: module in mm, profile shift of the planet, pressure
// angle in degrees.
struct tPgsOptiTexts {
  std::string mn1, mndelta, mn2;             // max. module, step width, min. module
  std::string x1, xd, x2;                    // max. x, delta x, min. x
  std::string alpha_n1, alpha_nd, alpha_n2;  // max. alpha_n, delta alpha_n, min. alpha_n
};

// The ranges read from the texts (ordered; pressure angles in radians) and their counts.
struct tPgsOptiRanges {
  tSeriesRange mn, x, alpha_n;
  long long nTotal = 0;  // mn.count * x.count * alpha_n.count
};

// The dialog's texts for a stage's sun and planet: the sun's module taken to two decimals (halves to the even
// neighbour) +- 0.01 in steps of 0.01, the planet's profile shift +- 0.1 in steps of 0.1, the
// pressure angle 22.5 down to 17.5 degrees in steps of 2.5; numbers with six decimals.
tPgsOptiTexts PgsOptiTexts(const tZahnrad& sun, const tZahnrad& planet);

// The ranges of the texts (a text that is no number reads as 0).
tPgsOptiRanges PgsOptiRanges(const tPgsOptiTexts& texts);

// The first range text that is no number, named with its label ("" when every text is a number).
std::string PgsOptiTextError(const tPgsOptiTexts& texts);

// Why a series cannot run with these texts ("" when it can): a text that is no number, a step of 0
// or below, a minimum module of 0 or below, a pressure angle outside 0 to 45 degrees, too many
// values in a range, or more calculations than a series may have.
std::string PgsOptiRangeError(const tPgsOptiTexts& texts);

// The buffer file of the series: "PgsBuffer.ste" in STplusPathSTE.
std::filesystem::path PgsBufferFile();
// "kvt-opt_" + "_" + stamp + " ~ " + the variant's number (at least three digits).
std::string PgsOptiVariantName(const tSeriesStamp& t, int number);
// "kvt-opti_zP_" + the run's number (at least three digits).
std::string PgsOptiZPName(int number);

// The module cap of the grid: the smallest of m_max and the modules at which the sun - planet
// mesh's working pressure angle becomes 0 (from the sun's and from the planet's helix and
// transverse pressure angle) and at which the ring gear's base circle reaches its tip form circle.
double PgsModuleCap(const tPgsDesign& stage, double m_max);

// How the series ended (what failed, how far it got, its closing message) and what it made.
struct tPgsSeriesOutput : tSeriesOutcome {
  // An empty line, the header, one line per variant run (rated, with STplus's warnings, or why
  // not), and the line that says where a cancelled series stopped. Every line but the empty one
  // has the header's columns.
  std::vector<std::string> ResultLines;
  std::vector<std::string> Trace;        // lines for the trace window
  std::vector<std::filesystem::path> SteFiles;  // the input file of each variant written
  std::vector<std::string> RatingLines;  // the result lines of the stage's last rating after the series
  bool Ran = false;                      // the ranges were given and could run
};

// Asks for the ranges (the range dialog); false when the user cancelled.
using tPgsAskRanges = std::function<bool(tPgsOptiTexts& texts)>;

// The grid series. The stage is written to the buffer file first (a failure throws, nothing runs),
// then the ranges are asked for (on the calling thread). Cancel: the stage is rated once more as
// it is. Ranges that cannot run: Failure says why and nothing runs. Otherwise the series' work
// runs through `runner` (see RunSeriesWork): the stage is rated once (a stage STplus refuses is
// named in Failure and the grid starts from it as it is), and for each grid value (pressure angle
// outer, module middle, planet profile shift inner loop, each from its maximum down by its step,
// the module from its cap) the stage with that value, its centre distance, its tip and root
// diameters and the sun's and ring gear's profile shifts that the centre distance asks for is
// written to its own file, rated and listed; a variant STplus rated with warnings carries them on
// its line. A variant that STplus refuses or whose geometry cannot be made gets a line that names
// it and holds its grid values in their columns and the reason in Info (SeriesFailedLine), and the
// series goes on; Failure then counts them. Only an STplus
// that cannot be run ends the series early (Failure names the variant), or the user's cancel,
// which the work sees before each variant (Cancelled: the table says after how many variants it
// stopped, the closing message how many of those were not rated). The work reports its progress
// in variants run. However the series ends, the stage is restored from a copy taken before it and
// rated once more on the calling thread (RatingLines).
tPgsSeriesOutput PgsOptimise(tPgsDesign& stage, const tPgsAskRanges& askRanges,
                             const tSeriesClock& clock = SeriesNow, const tSeriesRunner& runner = {});

// The planet series: five runs for the planet tooth numbers z_P + 2 down to z_P - 2, each with
// module, profile shifts and diameters refitted to the centre distance and the tips adjusted to the
// minimum tip thickness, traced before and after the refit, run through `runner`. A run STplus
// rated with warnings carries them on its line; a run whose geometry cannot be made or that
// STplus refuses gets a line with its planet tooth number in its column and the reason in Info,
// and the series goes on; an STplus that cannot be run,
// or the user's cancel, ends it (as the grid series: the table and the closing message say how far
// it got). The stage ends as it started.
// Throws (nothing run) when z_P - 2 would be below 1.
tPgsSeriesOutput PgsOptimiseZP(tPgsDesign& stage, const tSeriesRunner& runner = {});

// The trace block of the planet series under its title.
std::vector<std::string> PgsZPTraceBlock(const tPgsDesign& stage, const std::string& title);
