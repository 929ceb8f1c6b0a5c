// The parts every optimisation series shares: the time stamp of the variant files (milliseconds,
// an injectable clock), the variant number, the reading, counting and checking of a range given
// as three texts (maximum, minimum, step), the largest series, and how a series runs its variants
// (on another thread, with progress and cancel) and lists those that were not rated.
#pragma once

#include <ctime>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/parallelrange.h"
#include "app/resultline.h"
#include "app/userio.h"

// A point in time with milliseconds, for the names of the variant files.
using tSeriesStamp = tClockReading;
using tSeriesClock = std::function<tSeriesStamp()>;

// Now: one reading of the user interface's clock, date, time and milliseconds together, so that
// the stamps of a series' files follow the order in which they were made.
tSeriesStamp SeriesNow();
// "yyyy-mm-dd-hh-nn-ss-zzz" (hour 0 to 23, every field with leading zeros).
std::string SeriesStampText(const tSeriesStamp& t);
// The variant's number with leading zeros to at least three digits (7 -> "007", 1000 -> "1000").
std::string SeriesNumber(int number);
// What names a variant of a grid series in its messages and in the table: "Variant 007 of the series".
std::string SeriesVariantName(int number);

// The largest number of calculations of one series.
constexpr long long kSeriesMaxCalcs = 100000;

// One range of a series: the values max, max - step, ... (count of them).
struct tSeriesRange {
  double max = 0, min = 0, delta = 0;
  int count = 0;  // round((max - min) / step) + 1, halves to the even neighbour; 0 without a usable step
};

// round((max - min) / step) + 1; 0 when the step is 0 or gives more values than one range may have.
int SeriesCount(double max, double min, double step);

// The range of three texts read with Str2Float (a text that is no number reads as 0), in degrees
// converted to radians when `degrees`; a range given reversed is ordered, the step keeps its sign.
tSeriesRange ReadSeriesRange(const std::string& max, const std::string& min, const std::string& delta,
                             bool degrees = false);

// Why the range cannot run ("" when it can), naming the quantity: a step of 0, too many values for
// its step, no value (a negative step).
std::string SeriesRangeError(const tSeriesRange& r, const std::string& quantity);

// The first text that is no number, as "\"text\" of \"label\" is no number." ("" when all are);
// a number that no double holds as "\"text\" of \"label\" lies outside the range of numbers.".
std::string SeriesTextsError(std::initializer_list<std::pair<const std::string*, const char*>> fields);

// "" when the total is at most kSeriesMaxCalcs, else the message that says so.
std::string SeriesTotalError(long long total);

// The variants of a series run as its work: with a flag that, once set, asks it to stop before
// the next variant, and a function that is told how far it got: `done` of its `total` variants
// run (rated or not). The work tells it 0 before its first variant, n once its variant n has
// run, and where it stopped.
using tSeriesProgress = std::function<void(int done, int total)>;
using tSeriesWork = std::function<void(const tCancelFlag* cancel, const tSeriesProgress& progress)>;
// Runs a series' work, on the calling thread or another, and waits for it; false when the user
// cancelled it.
using tSeriesRunner = std::function<bool(const tSeriesWork& work)>;

// Runs `work` through `run` (on the calling thread, without cancel, when `run` is empty). The
// work's thread reports through an interface of its own meanwhile: its messages and errors are
// kept (each text once) and shown through the calling thread's interface when the work has
// ended; it asks nothing, opens no dialog, and reads the clock and starts programs through the
// calling thread's interface. What the work throws is thrown here after that.
bool RunSeriesWork(const tSeriesRunner& run, const tSeriesWork& work);

// The progress text of a series of `total` variants of which `done` have run: "variant n of N"
// while its variant n = done + 1 runs, "N of N variants" once all have run.
std::string SeriesProgressText(int done, int total);

// True when the failure of a variant ends the whole series: STplus cannot be run at all (as
// opposed to STplus refusing that variant, or the variant's own geometry or files failing).
bool SeriesEndsWith(const std::exception& e);

// The table line of a variant that was not rated, in the columns of the table's `header`, so
// that a spreadsheet reads it as it reads the lines of the rated variants: `name` in the first
// field ("Variant 005 of the series"), the variant's own `values` (its pressure angle, module,
// profile shift or tooth number, written as the rated lines write them) in their columns, every
// result field empty, and "could not be rated: " + why in the last field (Info). A ';' in any of
// them becomes ',', a line break a blank.
std::string SeriesFailedLine(const std::string& header, const std::string& name, const tResultColumns& values,
                             const std::string& why);

// The message after a series some of whose variants were not rated: "3 of 27 variants of the
// series could not be rated; their lines in the table say why." (`items` names them: "variants",
// "runs").
std::string SeriesFailedSummary(int failed, int planned, const std::string& items);

// The table line of a variant that was rated: its result line as it is, and when STplus warned,
// the warnings at the end of its last field, after its info text: "xxx - STplus warns: w1 | w2".
// The line keeps the fields of the table's header, so that a spreadsheet reads every line of a
// series into the header's columns. The warnings are joined by " | ", which is no field separator
// and, unlike a comma, does not stand inside STplus's warning texts; a ';' or line break inside a
// warning becomes ',' or a blank.
std::string SeriesRatedLine(std::string line, const std::vector<std::string>& warnings);

// How a series ended, shared by every series: what failed, how far it got, and the message it
// closes with.
struct tSeriesOutcome {
  std::string Failure;     // what failed ("" when every variant was rated and nothing else failed)
  bool Cancelled = false;  // the user ended the series before its last variant
  int Planned = 0;         // the variants the series was to run
  int Run = 0;             // the variants run, rated or not
  int Failed = 0;          // of those, the variants listed as not rated
  std::string Closing;     // the message the series closes with ("" none), set by CloseSeries
  bool ClosingIsError = false;  // something failed, so the message is an error
};

// Where a cancelled series stopped: "The series was cancelled after 3 of its 27 variants."
// ("... before the first of its 27 variants." when none had run).
std::string SeriesCancelledText(const tSeriesOutcome& o, const std::string& items);

// The table line that closes a cancelled series, in the columns of the table's `header`: every
// field empty but the last (Info), which holds SeriesCancelledText.
std::string SeriesCancelledLine(const std::string& header, const tSeriesOutcome& o, const std::string& items);

// The message on the counts of a cancelled series: "The series was cancelled after 933 of its
// 18081 variants; 272 of them could not be rated, their lines in the table say why." (or "all of
// them were rated", "none of them could be rated, ...").
std::string SeriesCancelledSummary(const tSeriesOutcome& o, const std::string& items);

// Ends the outcome once the series is over: a finished series with variants not rated adds
// SeriesFailedSummary to Failure; the closing message is Failure, and for a cancelled series
// SeriesCancelledSummary after it. The message is an error when anything failed.
void CloseSeries(tSeriesOutcome& o, const std::string& items);

// Shows the closing message through the user interface: as an error when anything failed, as a
// message otherwise (a series cancelled with every variant rated); nothing when it is empty.
void ShowSeriesClosing(const tSeriesOutcome& o);
