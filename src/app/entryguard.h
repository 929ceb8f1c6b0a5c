// The rules every design entry of every kind of gear set follows besides its own work:
// - the results of a rating belong to the input the rating program was given: an entry guard
//   takes that input before the entry, and after it the results go exactly when the input changed;
// - a refused entry says what the user typed first: the field and the typed value, then why;
// - where the limit of the typed value follows from the entry itself (the largest profile shift
//   that still builds the gears), it is found by trying the entry, not guessed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The field a refusal names for an edit: the edit's name without "Edit_", or the caption
// `captions` gives it ({edit, field} pairs).
std::string EntryField(const std::string& edit,
                       const std::vector<std::pair<std::string, std::string>>& captions = {});

// The value nearest `bad` that `works` accepts, searched from `good` (which it accepts) towards
// `bad` (which it refuses) by halving, then rounded towards `good` to `decimals` decimals and
// checked again; none when `works` refuses `good`, accepts `bad`, or the values are not finite.
std::optional<double> EntryLimit(double good, double bad, int decimals, const std::function<bool(double)>& works);

// "The largest <what> that <does> is <limit>." (or "smallest" when the limit lies below the typed
// value), the limit to `decimals` decimals; "" without a limit.
std::string LimitSentence(const std::string& what, const std::string& does, double typed,
                          std::optional<double> limit, int decimals);
