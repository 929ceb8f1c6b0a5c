// What an entry changes beyond the fields the user typed. A design window names, in its info line
// and in the trace, every value of the design that an entry changed although the user did not type
// it (a tip reduced to its minimum top land, a tool factor derived from the tip, the other gear's
// profile shift), old -> new, and warns of a reserve the entry left negative. Each kind lists the
// values it watches (a snapshot of the design); the comparison is this one, for every kind.
#pragma once

#include <string>
#include <vector>

#include "app/editstate.h"

// One value of a design, as a window names it.
struct tWatchedValue {
  enum class tKind {
    Value,    // named when an entry changes it beyond the edits typed
    Reserve,  // a derived length that must not be negative: warned of when an entry leaves it so
  };
  std::string name;                // "gear 1: tip diameter"
  std::vector<std::string> edits;  // the edits the user types it in: a value typed there is not named
  double value = 0.0;
  int decimals = 4;                // the value as it is named; a change that does not show there is none
  std::string unit;                // "mm", or empty
  std::string reason;              // why the design changed it, when it knows ("tip reduced: ...")
  tKind kind = tKind::Value;
};
using tWatchedValues = std::vector<tWatchedValue>;

// A value an entry changed beyond its field.
struct tValueChange {
  std::string name, before, after, unit, reason;
};

// What one entry changed beyond the edits typed, and what it left unsound.
struct tEntryNotes {
  std::vector<tValueChange> changes;
  std::vector<std::string> warnings;  // "gear 2: reserve -0.0420 mm: ..."
  bool empty() const { return changes.empty() && warnings.empty(); }
};

// The change as the info line and the trace say it: "gear 1: tip diameter 60.8394 -> 59.4894 mm
// (tip reduced: ...)", with `arrow` between the values.
std::string ChangeText(const tValueChange& c, const std::string& arrow = "->");
// The lines for the trace window: each change, then each warning.
std::vector<std::string> NoteLines(const tEntryNotes& notes);

// The edits an entry took: changed by the user in `before` and no longer pending in `after`.
std::vector<std::string> TakenEdits(const tEditState& before, const tEditState& after);

// Compares the snapshots taken before and after an entry (the same kind's list, matched by name).
// A value is named when its text with its decimals differs and none of its edits is among `typed`;
// a reserve is warned of when it is negative after the entry and the entry changed it (or made it
// negative).
tEntryNotes CompareWatched(const tWatchedValues& before, const tWatchedValues& after,
                           const std::vector<std::string>& typed);
