// The rules every design entry of every kind of gear set follows besides its own work:
// - the results of a rating belong to the input the rating program was given: an entry guard
//   takes that input before the entry, and after it the results go exactly when the input changed;
// - a refused entry says what the user typed first: the field and the typed value, then why, in
//   one sentence composed from the refusal as a value (tRefusal);
// - a text that is no number is never taken as 0: every typed number is read by TypedNumber;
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

// A refused entry as a value: the field as its label names it, the text typed there, why it was
// refused (without the closing that nothing was changed) and the limit of the typed value (a
// sentence, LimitSentence; "" for none). A refusal of a step that names no field yet has an empty
// field and text; the entry that ran the step names them.
struct tRefusal {
  std::string field;
  std::string typed;
  std::string reason;
  std::string limit;
};

// The one sentence of a refusal: RefusedEntry (where it names a field), the reason, that nothing
// was changed (" Nothing was changed." after a reason that ends a sentence, else ": nothing was
// changed."), then the limit.
std::string RefusalText(const tRefusal& refusal);
// The refusal up to its closing: RefusedEntry (where it names a field), then the reason. The
// reason of a refusal that another one ended ("This set cannot be computed: <stated>").
std::string StatedRefusal(const tRefusal& refusal);

// What an error that refuses an entry carries besides its text: the refusal as a value.
class tRefusalCarrier {
public:
  explicit tRefusalCarrier(tRefusal refusal) : refusal_(std::move(refusal)) {}
  virtual ~tRefusalCarrier() = default;
  const tRefusal& Refusal() const { return refusal_; }

private:
  tRefusal refusal_;
};

// An error of type tError (constructed from its text) that refuses an entry: its text is
// RefusalText of the refusal it carries, so it is caught and shown as every tError is.
template <class tError>
class ERefused : public tError, public tRefusalCarrier {
public:
  explicit ERefused(tRefusal refusal) : tError(RefusalText(refusal)), tRefusalCarrier(std::move(refusal)) {}
};

// Refuses with `reason` an entry step that names no field: the entry that ran it names them.
template <class tError>
[[noreturn]] void Refuse(const std::string& reason) {
  throw ERefused<tError>(tRefusal{{}, {}, reason, {}});
}

// The refusal an error carries: its own where it carries one, else one whose reason is the error's
// whole text (an error of the gear calculation, a value that is not finite).
tRefusal RefusalOf(const std::exception& error);

// The refusal of the entry of `typed` into `field` that `error` ended: the error's refusal with the
// field and the text, and the limit `limit` gives for the typed number (called only when the text
// is a number and the refusal has no limit of its own). A refusal that names a field already (the
// number of another edit the entry read) becomes the reason of this one.
tRefusal EntryRefusal(const std::exception& error, const std::string& field, const std::string& typed,
                      const std::function<std::string(double)>& limit = nullptr);

// Why an entry refuses a typed number that no double can hold ("1e999", "1e-400"): Str2Float
// reads it as 0, and no entry takes it for 0.
extern const char* const kNumberOutOfRange;
// Why an entry refuses a text that is no number ("0.45-", "3-", an empty text): Str2Float reads it
// as 0, and no entry takes a 0 nobody typed.
extern const char* const kNoNumber;
// Why an entry refuses a text that is no integer where the field takes whole numbers only (a
// tooth number, a quality).
extern const char* const kNoInteger;

// The number typed as `text` (Str2Float's grammar). A text that is no number (an empty one
// included) or a number that no double can hold is refused: ERefused<tError> naming `field` and
// the text ("" for `field`: the entry that reads it names them). Every typed number of the design
// windows, finders and dialogs is read through this check.
template <class tError>
double TypedNumber(std::string_view text, const std::string& field = {}) {
  double v = 0.0;
  if (TryValFloat(text, v)) return v;
  throw ERefused<tError>(
      tRefusal{field, std::string(text), NumberOutOfRange(text) ? kNumberOutOfRange : kNoNumber, {}});
}

// Whether a typed text is empty or blank.
bool IsBlankText(std::string_view text);

// The same for a field whose 0 means "none" (a bore diameter, a face-width offset): an empty text
// is taken as 0.
template <class tError>
double TypedNumberOrNone(std::string_view text, const std::string& field = {}) {
  return IsBlankText(text) ? 0.0 : TypedNumber<tError>(text, field);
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
