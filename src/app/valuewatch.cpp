#include "app/valuewatch.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/numtext.h"

namespace {

// The value as a change names it (never "-0.0000"); a value that is no number is named so.
std::string Shown(const tWatchedValue& v) {
  if (!std::isfinite(v.value)) return NonFiniteName(v.value);
  return FloatToStrW(v.value, 0, v.decimals);
}

bool TypedIn(const tWatchedValue& v, const std::vector<std::string>& typed) {
  for (const std::string& e : v.edits)
    if (std::find(typed.begin(), typed.end(), e) != typed.end()) return true;
  return false;
}

std::string WithUnit(const std::string& number, const std::string& unit) {
  return unit.empty() ? number : number + " " + unit;
}

}  // namespace

std::string ChangeText(const tValueChange& c, const std::string& arrow) {
  std::string t = c.name + " " + c.before + " " + arrow + " " + WithUnit(c.after, c.unit);
  if (!c.reason.empty()) t += " (" + c.reason + ")";
  return t;
}

std::vector<std::string> NoteLines(const tEntryNotes& notes) {
  std::vector<std::string> lines;
  for (const tValueChange& c : notes.changes) lines.push_back(ChangeText(c));
  for (const std::string& w : notes.warnings) lines.push_back("Warning: " + w);
  return lines;
}

std::vector<std::string> TakenEdits(const tEditState& before, const tEditState& after) {
  std::vector<std::string> taken;
  for (const std::string& edit : before.ChangedEdits())
    if (!after.Changed(edit)) taken.push_back(edit);
  return taken;
}

tEntryNotes CompareWatched(const tWatchedValues& before, const tWatchedValues& after,
                           const std::vector<std::string>& typed) {
  std::map<std::string, const tWatchedValue*> old;
  for (const tWatchedValue& v : before) old.emplace(v.name, &v);
  tEntryNotes notes;
  for (const tWatchedValue& v : after) {
    auto it = old.find(v.name);
    const std::string now = Shown(v);
    const bool changed = it == old.end() || Shown(*it->second) != now;
    if (v.kind == tWatchedValue::tKind::Reserve) {
      if (changed && v.value < 0 && now != FloatToStrW(0.0, 0, v.decimals))
        notes.warnings.push_back(v.name + " " + WithUnit(now, v.unit) + (v.reason.empty() ? "" : ": " + v.reason));
      continue;
    }
    if (!changed || it == old.end() || TypedIn(v, typed)) continue;
    notes.changes.push_back({v.name, Shown(*it->second), now, v.unit, v.reason});
  }
  return notes;
}
