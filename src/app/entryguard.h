// The rules every design entry of every kind of gear set follows besides its own work:
// - the results of a rating belong to the input the rating program was given: an entry guard
//   takes that input before the entry, and after it the results go exactly when the input changed;
// - a refused entry says what the user typed first: the field and the typed value, then why;
// - where the limit of the typed value follows from the entry itself (the largest profile shift
//   that still builds the gears), it is found by trying the entry, not guessed.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/numtext.h"

// What a design would give the rating program, taken before an entry and compared after it.
// `InputOf` gives the lines of the input file (none when the design cannot give one).
template <class tDesign>
class tRatedInputGuard {
public:
  using tInputOf = std::function<std::vector<std::string>(const tDesign&)>;
  tRatedInputGuard(const tDesign& before, tInputOf inputOf) : inputOf_(std::move(inputOf)), before_(inputOf_(before)) {}
  // The design the entry is held against, when it is not the one the guard was made with (a
  // dialog that changed the design in place gives the design as the dialog found it).
  void Since(const tDesign& before) { before_ = inputOf_(before); }
  // Whether `after` gives the rating program another input than the design before. A design
  // before that gave no input counts as changed: no result can be shown to belong to it.
  bool Changed(const tDesign& after) const { return before_.empty() || inputOf_(after) != before_; }

private:
  tInputOf inputOf_;
  std::vector<std::string> before_;
};

// The start of every refusal of an entry: "<field> = <typed text>: " (the text trimmed).
std::string RefusedEntry(const std::string& field, const std::string& typed);

// The whole text of a refused entry: RefusedEntry, then why it was refused, then (where `why`
// does not say so already) that nothing was changed, then the limit of the typed value
// (LimitSentence, "" for none).
std::string RefusedEntryText(const std::string& field, const std::string& typed, const std::string& why,
                             const std::string& limit = "");

// Why an entry refuses a typed number that no double can hold ("1e999", "1e-400"): Str2Float
// reads it as 0, and no entry takes it for 0.
extern const char* const kNumberOutOfRange;

// The number typed as `text`, read as Str2Float reads it (0 for a text that is no number, as the
// windows take it), except a number that no double can hold: that is refused with tError, whose
// text is kNumberOutOfRange for the entry that reads it to put the field and the typed text
// before it, or, given the `field`, the whole refusal RefusedEntryText(field, text, ...). Every
// typed number of the design windows is read through this check.
template <class tError>
double TypedNumber(std::string_view text, const std::string& field = {}) {
  if (NumberOutOfRange(text))
    throw tError(field.empty() ? std::string(kNumberOutOfRange)
                               : RefusedEntryText(field, std::string(text), kNumberOutOfRange));
  return Str2Float(text);
}

// The field a refusal names for an edit: the edit's name without "Edit_", or the caption
// `captions` gives it ({edit, field} pairs).
std::string EntryField(const std::string& edit,
                       const std::vector<std::pair<std::string, std::string>>& captions = {});

// The value nearest `bad` that `works` accepts, to `decimals` decimals and on the side of `good`,
// so that the number printed with `decimals` decimals, typed back, is accepted: `works` is tried
// with exactly the value that text reads as. None when `works` refuses `good`, accepts `bad`,
// the values are not finite, or no such number is found next to the limit.
// The search steps out from `good` towards `bad` by doubling steps, from one unit of the last
// decimal, until `works` refuses, then halves the last step: a typed value however far beyond
// the limit costs about 130 trials at most, one near it a few dozen.
std::optional<double> EntryLimit(double good, double bad, int decimals, const std::function<bool(double)>& works);

// How often EntryLimit has tried an entry since the program started (every call of `works`).
long long EntryLimitTrials();

// " The largest <what> that <does> is <limit><unit>." (or "smallest" when the limit lies below the
// typed value), the limit to `decimals` decimals; "" without a limit.
std::string LimitSentence(const std::string& what, const std::string& does, double typed,
                          std::optional<double> limit, int decimals, const std::string& unit = "");

// The limit sentence of a value typed into an entry, the limit found by trying the entry
// (EntryLimit) from the design's own value `own`: `enter` runs the entry with a value on a copy of
// `design` and throws when the entry refuses it.
template <class tDesign>
std::string TriedLimitSentence(const tDesign& design, double own, double typed,
                               const std::function<void(tDesign&, double)>& enter, const std::string& what,
                               const std::string& does, int decimals, const std::string& unit = "") {
  auto works = [&](double v) {
    tDesign trial = design;
    try {
      enter(trial, v);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  return LimitSentence(what, does, typed, EntryLimit(own, typed, decimals, works), decimals, unit);
}
