// One entry into a design: a number typed into an edit, a box clicked, a choice made. Every
// design window's entries work the same way: the entry runs on a copy of the design, and the copy
// replaces the design only when the whole entry succeeded. An entry that is refused throws with a
// clear message and leaves the design exactly as it was, so its window can show the design again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/editstate.h"
#include "app/valuewatch.h"

// (object name of an edit, its text)
using tEditTexts = std::vector<std::pair<std::string, std::string>>;

// What a window does after a successful entry besides showing the design's values.
struct tEntryResult {
  std::vector<std::string> Shown;  // edits whose text the design keeps and the entry set, in order
  tEditTexts Texts;                // texts for edits whose text the design does not keep, in order
  std::vector<std::string> Trace;  // lines for the trace window
  std::string Message;             // a notice for the user (shown as an information message)
  tEntryNotes Notes;               // what the entry changed beyond the edits typed (the window's info line)
};

// The copy of the design an entry works on, and what it reports. A kind derives its own entry
// from it when its entries share steps (showing a value, recomputing the geometry).
template <class tDesign>
class tEntry {
public:
  explicit tEntry(tDesign& design) : design(design) {}
  tDesign& design;      // the copy; it replaces the design when the entry succeeds
  tEntryResult result;  // what the window does after the entry
};

// Runs `work` on an entry of type tEntryType over a copy of `design`; the copy replaces the design
// when `work` returns, and is dropped when it throws.
template <class tEntryType, class tDesign, class tWork>
tEntryResult CommitEntry(tDesign& design, tWork&& work) {
  tDesign next = design;
  tEntryType entry(next);
  work(entry);
  design = std::move(next);
  return std::move(entry.result);
}

// The entry of one edit of a design that keeps its edits' state (a member `EditTexts` of type
// tEditState): it runs only when the user changed the edit's text. Leaving an edit without a
// change does nothing, so no value is ever re-read from its rounded display text. The edit's
// text counts as taken before `work` runs, so the value the entry shows replaces it.
template <class tEntryType, class tDesign, class tWork>
tEntryResult CommitEditEntry(tDesign& design, const std::string& edit, tWork&& work) {
  if (!design.EditTexts.Changed(edit)) return {};
  return CommitEntry<tEntryType>(design, [&](tEntryType& e) {
    e.design.EditTexts.Take(edit);
    work(e);
  });
}

// For a design that keeps the texts of its edits (Text and SetText by the edit's name): puts the
// texts (edit name, text) back into the design where they differ, e.g. the texts its window
// showed before a refused entry.
template <class tDesign, class tTexts>
void RestoreEditTexts(tDesign& design, const tTexts& texts) {
  for (const auto& [name, text] : texts)
    if (design.Text(name) != text) design.SetText(name, text);
}

// The same with the plain entry.
template <class tDesign, class tWork>
tEntryResult CommitEntry(tDesign& design, tWork&& work) {
  return CommitEntry<tEntry<tDesign>>(design, std::forward<tWork>(work));
}
