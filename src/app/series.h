// The parts every optimisation series shares: the time stamp of the variant files (milliseconds,
// an injectable clock), the variant number, the reading, counting and checking of a range given
// as three texts (maximum, minimum, step), and the largest series.
#pragma once

#include <ctime>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

// A point in time with milliseconds, for the names of the variant files.
struct tSeriesStamp {
  std::tm time{};
  int ms = 0;
};
using tSeriesClock = std::function<tSeriesStamp()>;

// Now: the date and time of the user interface's clock with the milliseconds of the system clock.
tSeriesStamp SeriesNow();
// "yyyy-mm-dd-hh-nn-ss-zzz" (hour 0 to 23, every field with leading zeros).
std::string SeriesStampText(const tSeriesStamp& t);
// The variant's number with leading zeros to at least three digits (7 -> "007", 1000 -> "1000").
std::string SeriesNumber(int number);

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

// The first text that is no number, as "\"text\" of \"label\" is no number." ("" when all are).
std::string SeriesTextsError(std::initializer_list<std::pair<const std::string*, const char*>> fields);

// "" when the total is at most kSeriesMaxCalcs, else the message that says so.
std::string SeriesTotalError(long long total);
