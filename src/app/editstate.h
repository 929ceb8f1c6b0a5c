// What the edits of a design window hold, kept with the design in the core.
//
// Each edit has two texts: the text it holds now, and the text it last showed from the design.
// They differ only while the user has typed something that no entry has taken yet. That is the
// one rule every design window follows:
// - an entry of an edit takes effect only when its text differs from what the design showed
//   (leaving an edit without a change does nothing, so no value is re-read from its rounded
//   display text);
// - a read-back of the window (before a calculation or a save) takes only the edits the user
//   changed; everything else keeps the design's full value;
// - showing the design never replaces a text the user typed and no entry has taken.
// A choice the user makes (a material, a lubricant) is taken by the design at once, so a refresh
// that selects the design's choice shows the user's.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class tEditState {
public:
  using tMap = std::map<std::string, std::string>;

  // ---- edits ----

  // The text the edit holds now ("" when it has none).
  const std::string& Text(const std::string& edit) const;
  // What the edit last showed from the design ("" when it never showed anything).
  const std::string& ShownText(const std::string& edit) const;
  // The user's text: the edit holds it, pending until an entry or a read-back takes it.
  void Type(const std::string& edit, std::string text);
  // The design shows a value in the edit: it becomes the edit's text and its shown text, unless
  // the edit holds a text the user typed that nothing has taken yet; that text stays, pending.
  void Show(const std::string& edit, std::string text);
  // The same, also over a pending text (an entry that took the edit shows its value anyway).
  void ShowOver(const std::string& edit, std::string text);
  // The user changed the edit and nothing has taken the change yet.
  bool Changed(const std::string& edit) const;
  // An entry or a read-back took the edit's text: it counts as shown.
  void Take(const std::string& edit);
  // The pending text goes; the edit holds what it last showed (a refused entry).
  void Revert(const std::string& edit);
  // The edits the user changed, in name order.
  std::vector<std::string> ChangedEdits() const;
  // Whether the edit has a text at all.
  bool Has(const std::string& edit) const { return texts_.count(edit) != 0; }

  // Every edit's text now, by name.
  const tMap& Texts() const { return texts_; }
  tMap::const_iterator begin() const { return texts_.begin(); }
  tMap::const_iterator end() const { return texts_.end(); }
  tMap::const_iterator find(const std::string& edit) const { return texts_.find(edit); }
  // Forgets every edit.
  void clear();

  // ---- field names ----

  // The name a refusal gives the edit's field: the text of the label the window shows for it
  // (NameFields), else the edit's name without "Edit_". The one source of every field name of the
  // design's refusals.
  std::string Field(const std::string& edit) const;
  // The window showing the design gives the names of its fields as its labels read; the names go
  // with the state when the design is copied.
  void NameFields(std::shared_ptr<const tMap> names) { fields_ = std::move(names); }
  const std::shared_ptr<const tMap>& FieldNames() const { return fields_; }

  // Takes every pending edit (after a read-back took them all).
  void TakeAll();

  bool operator==(const tEditState& o) const {
    return texts_ == o.texts_ && shown_ == o.shown_;
  }
  bool operator!=(const tEditState& o) const { return !(*this == o); }

private:
  tMap texts_;
  tMap shown_;
  std::shared_ptr<const tMap> fields_;  // the field names the window gave, shared by the copies
};

// Reads an edit only when the user changed it: `take` gets the edit's text and the edit counts
// as taken. A design's read-back uses it for each edit, so that an edit the user left alone
// keeps the design's full value instead of its rounded display text.
template <class tTake>
bool TakeIfChanged(tEditState& state, const std::string& edit, tTake&& take) {
  if (!state.Changed(edit)) return false;
  take(state.Text(edit));
  state.Take(edit);
  return true;
}
