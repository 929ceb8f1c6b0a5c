// The rules every design entry follows: a rating's results go exactly when the rated input
// changed, a refusal starts with what the user typed, and the limit of a typed value is found by
// trying the entry.
#include "app/entryguard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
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

// A refusal is a value (field, typed text, reason, limit) composed into its one sentence: that
// nothing was changed is said once, after the reason, whatever the reason.
TEST(EntryRefusal, IsComposedOnceFromItsParts) {
  const struct {
    tRefusal refusal;
    const char* text;
  } cases[] = {
      {{"x1", " 0.45000-", kNoNumber, ""}, "x1 = 0.45000-: this is no number. Nothing was changed."},
      {{"b1", "", kNoNumber, ""}, "b1 = : this is no number. Nothing was changed."},
      {{"m_n", "3", "The normal module must be greater than 0 (it would be 0.000000 mm)", ""},
       "m_n = 3: The normal module must be greater than 0 (it would be 0.000000 mm): nothing was changed."},
      {{"x1", "1.5", "gear 1: its tip lies at its root.", " The largest x1 that still builds both gears is 1.4500."},
       "x1 = 1.5: gear 1: its tip lies at its root. Nothing was changed. The largest x1 that still builds both "
       "gears is 1.4500."},
      {{"", "", "The helix angle must lie between -90 and 90 degrees", ""},
       "The helix angle must lie between -90 and 90 degrees: nothing was changed."},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalText(c.refusal), c.text);
}

// The entry that ran a refused step names its field and text once; a refusal that names another
// edit's field already (a number the entry read there) becomes the reason; an error that carries
// no refusal gives its whole text as the reason. The limit is asked for only for a typed number.
TEST(EntryRefusal, TheEntryNamesItsFieldAndTypedText) {
  int asked = 0;
  auto limit = [&asked](double v) {
    ++asked;
    return " The largest x that works is " + FloatToStrW(v / 2, 0, 4) + ".";
  };
  try {
    Refuse<std::runtime_error>("The centre distance has no value for this gear pair");
  } catch (const std::exception& e) {
    EXPECT_EQ(RefusalText(EntryRefusal(e, "x1", " 3.00000", limit)),
              "x1 = 3.00000: The centre distance has no value for this gear pair: nothing was changed. The largest x "
              "that works is 1.5000.");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(RefusalText(EntryRefusal(e, "x1", "3-", limit)),
              "x1 = 3-: The centre distance has no value for this gear pair: nothing was changed.");
    EXPECT_EQ(asked, 1) << "no limit is made from a text that is no number";
  }
  try {
    TypedNumber<std::runtime_error>("1e999", "x1");
    ADD_FAILURE() << "1e999 was taken";
  } catch (const std::exception& e) {
    EXPECT_EQ(RefusalText(EntryRefusal(e, "m_n", "3")),
              "m_n = 3: x1 = 1e999: This number lies outside the range of numbers. Nothing was changed.");
    // The entry of that same field and text (its padding aside) says it once, not twice.
    EXPECT_EQ(RefusalText(EntryRefusal(e, "x1", " 1e999 ", limit)),
              "x1 = 1e999: This number lies outside the range of numbers. Nothing was changed.");
    EXPECT_EQ(asked, 1) << "no limit is made from a number no double holds";
  }
  const std::runtime_error plain("gear 2: the tip diameter lies inside the base circle.");
  EXPECT_EQ(RefusalText(EntryRefusal(plain, "da2", "50")),
            "da2 = 50: gear 2: the tip diameter lies inside the base circle. Nothing was changed.");
  // The error thrown is of the type asked for and says its sentence.
  try {
    TypedNumber<std::invalid_argument>("0.45-", "x1");
    ADD_FAILURE() << "0.45- was taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "x1 = 0.45-: this is no number. Nothing was changed.");
    EXPECT_EQ(RefusalOf(e).typed, "0.45-");
  }
}

// A typed number is taken as typed; a text that is no number is never taken as 0, except the
// empty text of a field whose 0 means "none".
TEST(TypedNumber, TakesANumberAndRefusesEveryOtherText) {
  const struct {
    const char* text;
    std::optional<double> value;      // none: refused
    std::optional<double> orNone;     // the same for a field whose 0 means "none"
  } cases[] = {
      {" 0.45000", 0.45, 0.45}, {"-3", -3.0, -3.0},  {"1.5e2", 150.0, 150.0},     {"0", 0.0, 0.0},
      {"0.45-", {}, {}},        {"3-", {}, {}},      {"", {}, 0.0},              {"   ", {}, 0.0},
      {"1,5", {}, {}},          {"-", {}, {}},       {"1e999", {}, {}},          {" 90 ", {}, {}},
  };
  auto read = [](auto&& f) -> std::optional<double> {
    try {
      return f();
    } catch (const std::runtime_error&) {
      return std::nullopt;
    }
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read([&] { return TypedNumber<std::runtime_error>(c.text, "b1"); }), c.value) << '"' << c.text << '"';
    EXPECT_EQ(read([&] { return TypedNumberOrNone<std::runtime_error>(c.text, "b_mv"); }), c.orNone)
        << '"' << c.text << '"';
  }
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
