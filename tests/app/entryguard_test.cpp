// The rules every design entry follows: a rating's results go exactly when the rated input
// changed, a refusal starts with what the user typed, and the limit of a typed value is found by
// trying the entry.
#include "app/entryguard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct tDesign {
  std::vector<std::string> lines;  // what the rating program would be given
  int shownOnly = 0;               // what the window shows but the rating program is not given
};
std::vector<std::string> InputOf(const tDesign& d) { return d.lines; }

TEST(RatedInputGuard, ResultsGoExactlyWhenTheRatedInputChanged) {
  const tDesign rated{{"a = 1", "b = 2"}, 0};
  const struct {
    const char* what;
    tDesign after;
    bool changed;
  } cases[] = {
      {"nothing changed", rated, false},
      {"only what is not rated changed", {rated.lines, 5}, false},
      {"a rated value changed", {{"a = 1", "b = 3"}, 0}, true},
      {"a line more", {{"a = 1", "b = 2", "c = 0"}, 0}, true},
      {"no input any more", {{}, 0}, true},
  };
  const tRatedInputGuard<tDesign> guard(rated, InputOf);
  for (const auto& c : cases) EXPECT_EQ(guard.Changed(c.after), c.changed) << c.what;

  // A design that gave no input before: nothing can be shown to belong to it.
  EXPECT_TRUE(tRatedInputGuard<tDesign>(tDesign{}, InputOf).Changed(tDesign{}));

  // Held against another design (a dialog that changed the design in place).
  tRatedInputGuard<tDesign> since(tDesign{{"x"}, 0}, InputOf);
  since.Since(rated);
  EXPECT_FALSE(since.Changed(rated));
}

TEST(EntryRefusal, StartsWithTheFieldAndTheTypedText) {
  EXPECT_EQ(RefusedEntry(EntryField("Edit_x1"), "  1.5 "), "x1 = 1.5: ");
  EXPECT_EQ(RefusedEntry(EntryField("Edit_mn", {{"Edit_mn", "m_n"}}), "3.5"), "m_n = 3.5: ");
  EXPECT_EQ(EntryField("Button1"), "Button1");
}

// The limit is where the entry stops working, rounded towards the side that works, and only where
// the typed value fails and the value before works.
TEST(EntryLimit, FindsWhereTheEntryStopsWorking) {
  auto below = [](double limit) { return [limit](double v) { return v <= limit; }; };
  auto above = [](double limit) { return [limit](double v) { return v >= limit; }; };
  EXPECT_EQ(EntryLimit(0.45, 1.5, 4, below(1.450008)), 1.45);
  EXPECT_EQ(EntryLimit(0.45, 1.5, 4, below(1.44999)), 1.4499);
  EXPECT_EQ(EntryLimit(0.0, -3.0, 4, above(-1.23456)), -1.2345);
  EXPECT_EQ(EntryLimit(0.0, 1e300, 4, below(1.23456)), 1.2345);  // a typed value far beyond the limit
  EXPECT_EQ(EntryLimit(0.0, 3.0, 4, below(5.0)), std::nullopt);   // the typed value works
  EXPECT_EQ(EntryLimit(2.0, 3.0, 4, below(1.0)), std::nullopt);   // the value before fails too
  EXPECT_EQ(EntryLimit(0.0, std::numeric_limits<double>::infinity(), 4, below(1.0)), std::nullopt);  // no finite typed value
  // The number printed is one the entry takes: rounded towards the side that works, and where that
  // number does not work (a gap at the limit), the one before it.
  auto gapAt = [](double limit, double from, double to) {
    return [=](double v) { return v <= limit && !(v > from && v < to); };
  };
  EXPECT_EQ(EntryLimit(0.45, 1.5, 4, gapAt(1.23456, 1.23449, 1.2346)), 1.2344);
  EXPECT_EQ(EntryLimit(2.0, 3.0, 6, below(2.191713)), 2.191713);
  EXPECT_EQ(EntryLimit(2.0, 3.0, 6, below(2.1917129)), 2.191712);
  EXPECT_EQ(LimitSentence("x1", "still builds both gears", 1.5, 1.45, 4),
            " The largest x1 that still builds both gears is 1.4500.");
  EXPECT_EQ(LimitSentence("module", "the stage takes", 2.7, 2.146543, 6, " mm"),
            " The largest module that the stage takes is 2.146543 mm.");
  EXPECT_EQ(LimitSentence("x", "works", -3, -1.2345, 4), " The smallest x that works is -1.2345.");
  EXPECT_EQ(LimitSentence("x", "works", -3, std::nullopt, 4), "");
}

// However far beyond the limit the typed value lies, the limit is found in about 130 trials at
// most: outwards by doubling steps from the value that works, then halving the last step. The
// trials are counted where the entry is tried (EntryLimitTrials) and by the entry itself.
TEST(EntryLimit, ATypedValueFarBeyondTheLimitCostsFewTrials) {
  const double max = std::numeric_limits<double>::max();
  const struct {
    double good, typed, limit;  // the entry takes every value between good and limit
    double expected;
  } cases[] = {
      {0.45, 1e308, 1.23456, 1.2345},    {0.45, 1e300, 1.23456, 1.2345}, {0.45, max, 1.23456, 1.2345},
      {0.45, -1e308, -2.5, -2.5},        {0.0, 1e308, 300000000.12345, 300000000.1234},       {0.0, 1e308, 1e200, std::nan("")},
      {-1e300, 1e308, 7.77777, 7.7777},  {0.45, 1.5, 1.23456, 1.2345},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SCOPED_TRACE(c.limit);
    int calls = 0;
    auto works = [&](double v) {
      ++calls;
      return c.limit > c.good ? v >= c.good && v <= c.limit : v <= c.good && v >= c.limit;
    };
    const long long before = EntryLimitTrials();
    const std::optional<double> limit = EntryLimit(c.good, c.typed, 4, works);
    EXPECT_EQ(EntryLimitTrials() - before, calls);
    EXPECT_LE(calls, 130);
    if (std::isnan(c.expected)) {
      // A limit too large for four decimals in a double: none is named rather than a wrong one.
      EXPECT_EQ(limit, std::nullopt);
    } else {
      EXPECT_EQ(limit, c.expected);
    }
  }
}

}  // namespace
