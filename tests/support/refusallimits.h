// What every refusal that names the limit of a typed value must hold, checked the same way in each
// kind's window: the limit, typed back, is taken and one unit beyond it is not; a value typed far
// beyond it is answered after few trials of the entry, its numbers printed readably.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>

#include "app/entryguard.h"
#include "app/numtext.h"
#include "app/userio.h"

// Typing through a window, as the checks below take it: `type` types a text into the edit and ends
// the entry; the function gives the refusal the window showed through `io` ("" when the entry was
// taken).
inline std::function<std::string(const std::string&)> Refusals(tScriptedUserIO& io,
                                                               std::function<void(const std::string&)> type) {
  return [&io, type](const std::string& text) {
    io.shown.clear();
    type(text);
    const auto errors = io.Errors();
    EXPECT_LE(errors.size(), 1u);
    return errors.empty() ? std::string() : errors[0];
  };
}

// The number a limit sentence of the refusal names (" The largest <what> that <does> is
// <number>[ mm]."); NaN, with a failure, when there is none.
inline double NamedLimit(const std::string& refusal, const std::string& sentence) {
  const size_t at = refusal.find(sentence);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no \"" << sentence << "\" in: " << refusal;
    return std::nan("");
  }
  std::string number = FirstWord(refusal.substr(at + sentence.size()));
  if (!number.empty() && number.back() == '.') number.pop_back();  // the sentence's full stop
  double v = 0;
  EXPECT_TRUE(TryValFloat(number, v)) << number;
  return v;
}

// Types `typed` through `enter` (which types a text into the edit, presses Enter and gives the
// refusal shown, "" when the entry was taken): the refusal starts with `starts` and names a limit
// with `sentence`; one unit of the last of `decimals` decimals beyond the limit is refused, and the
// limit itself is taken. Gives the limit.
inline double ExpectNamedLimitTaken(const std::function<std::string(const std::string&)>& enter,
                                    const std::string& typed, const std::string& starts,
                                    const std::string& sentence, int decimals) {
  const std::string refusal = enter(typed);
  EXPECT_EQ(refusal.rfind(starts, 0), 0u) << refusal;
  const double limit = NamedLimit(refusal, sentence);
  const double unit = std::pow(10.0, -decimals);
  const bool largest = sentence.find("largest") != std::string::npos;
  EXPECT_NE(enter(FloatToStrW(largest ? limit + unit : limit - unit, 0, decimals)), "")
      << "one unit beyond the limit is taken";
  EXPECT_EQ(enter(FloatToStrW(limit, 0, decimals)), "");
  return limit;
}

// Types a value far beyond the limit through `enter` (as above) and counts the trials of the entry
// the refusal made to find the limit: more than the two ends, about 130 at most. The refusal starts
// with `field` and the typed text, names a limit with `sentence`, and prints no number as a long
// run of digits.
inline void ExpectFewTrials(const std::function<std::string(const std::string&)>& enter, const std::string& field,
                            const std::string& typed, const std::string& sentence) {
  SCOPED_TRACE(field + " = " + typed);
  const long long before = EntryLimitTrials();
  const std::string refusal = enter(typed);
  const long long trials = EntryLimitTrials() - before;
  EXPECT_GT(trials, 2);
  EXPECT_LE(trials, 130);
  EXPECT_EQ(refusal.rfind(RefusedEntry(field, typed), 0), 0u) << refusal;
  EXPECT_NE(refusal.find(sentence), std::string::npos) << refusal;
  EXPECT_FALSE(std::regex_search(refusal, std::regex("[0-9]{20}"))) << refusal;
}
