// The window side of a design that keeps its edits' state in the core (app/editstate.h): the
// design windows register their edits here, and this keeps what the user types in step with the
// design's state, shows the design's texts and binds the edits' entries and key filters. One
// implementation for every design window. The finders and dialogs, which keep no design, bind
// their entries here too, with a state the binding keeps itself: an entry of theirs runs only when
// the user changed its edit, as a design window's does, and one that is refused puts its edits
// back, as a design window's boundary does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;
class tEditState;

// The widget of that name in a window's widgets by name (nullptr when there is none).
template <class tWidget>
tWidget* ByName(const std::map<std::string, tWidget*>& widgets, const std::string& name) {
  auto it = widgets.find(name);
  return it == widgets.end() ? nullptr : it->second;
}

class tEditBinding {
public:
  // `owner`: the window; `state`: the design's edit state (looked up at each use, since a window
  // may be given its design's new state by assignment).
  tEditBinding(QWidget* owner, std::function<tEditState&()> state);
  // A window that keeps no design: the binding keeps its edits' state.
  explicit tEditBinding(QWidget* owner);

  // Registers an edit under its name: what the user types there is the design's text at once.
  QLineEdit* Add(const std::string& name, QLineEdit* edit);
  // The edit of that name (nullptr when there is none), and all of them by name.
  QLineEdit* Edit(const std::string& name) const;
  const std::map<std::string, QLineEdit*>& Edits() const { return edits_; }

  // The key filters: integer edits (the shared integer filter unless `intFilter` names another),
  // text edits (none), every other edit a number.
  void FilterKeys(const std::set<std::string>& intEdits, const std::set<std::string>& textEdits,
                  void (*intFilter)(QLineEdit*) = nullptr);
  // Every Enter and focus loss of each named edit runs `entry(name)`.
  void OnEditingDone(const std::vector<std::string>& names, const std::function<void(const std::string&)>& entry);
  // Every Enter and focus loss of the edit runs `entry` only when the edit holds a text other than
  // the one it last showed (Show): leaving an edit the user did not change runs nothing, so no
  // value is read back from its rounded text. The text counts as shown before `entry` runs. An
  // entry that throws is refused: the edit shows again the text it showed before, so is every
  // edit the entry showed a new text in, and the refusal goes on to the handler's boundary,
  // composed as every refusal is (app/entryguard.h: the field as the edit's label names it, the
  // text typed, why, and that nothing was changed; the integer conversion's message, which names
  // its field, goes as it is); typing the refused text again is a new entry,
  // refused again.
  void OnChangedEditingDone(QLineEdit* edit, std::function<void()> entry);
  // Whether the edit holds a text other than the one it last showed.
  bool Changed(const QLineEdit* edit) const;

  // Edits that neither an entry nor the read-back reads, nor one of `others`, become read-only:
  // what would be typed there would reach nothing.
  void ReadOnlyUnlessRead(const std::vector<std::string>& entries, const std::vector<std::string>& readBack,
                          const std::set<std::string>& others);

  // The design's texts into the edits (an edit the design has no text for keeps its own).
  void ShowTexts();
  // The window shows `text` in the edit: the edit holds it, as the text it showed (over a text the
  // user typed there).
  void Show(QLineEdit* edit, const std::string& text);
  // What the edits hold that the design's state has not (a key filter may change a text without
  // an edit signal) becomes the design's; read-only edits show the design and are skipped.
  void TakeTexts();

  // The names of the registered edits' fields as the window's labels read (EditField), worked out
  // once; ForgetFieldNames after the labels changed (another language).
  std::shared_ptr<const std::map<std::string, std::string>> FieldNames();
  void ForgetFieldNames() { names_.reset(); }
  // The design's edit state is given the field names (tEditState::NameFields), so that the
  // design's refusals name each field as its label does.
  void NameFields();

  // While the window writes its widgets, their signals change nothing.
  bool showing = false;

private:
  // After a refused entry of `refused`: that edit, and every edit whose shown text the entry
  // changed, hold again what `kept` (the state before the entry) has for them.
  void PutBack(const tEditState& kept, const std::string& refused);
  // Writes the state's text of an edit into it, its signals changing nothing.
  void ShowStateText(QLineEdit* edit);

  QWidget* owner_;
  std::shared_ptr<tEditState> own_;  // the state of a window that keeps no design
  std::function<tEditState&()> state_;
  std::map<std::string, QLineEdit*> edits_;
  // Every edit whose text the binding shows or whose entries it runs, registered or not.
  std::map<std::string, QLineEdit*> known_;
  std::shared_ptr<const std::map<std::string, std::string>> names_;
};
