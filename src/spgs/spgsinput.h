// What each entry of the stepped planetary window does to its design (app/entry.h). The design
// keeps the texts of the window's edits (tSpgsDesign::EditTexts): the window hands over what the
// user typed, and an entry runs only when its edit's text differs from what the design showed
// there, so leaving an edit without a change never re-reads a value from its rounded text. The
// number is read here, the entry runs on a copy of the design and replaces it only when it
// succeeds. A refused entry throws and leaves the design as it was.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/entry.h"

class tSpgsDesign;

namespace SpgsInput {

// The design shows its values in its edits (ShowData): every edit the user has not changed shows
// the design's value; a text the user typed and no entry took yet stays.
void ShowData(tSpgsDesign& design);
// The window is shown (FormShow): the tooth numbers and p as plain integers, then the ratios.
tEntryResult FormShow(tSpgsDesign& design);

// The edits with an editing-done entry of their own.
const std::vector<std::string>& EditingDoneEdits();
// Editing done of one of those edits: its entry runs only when the user changed the edit's text.
// Edits whose values the design shows anew hold their new texts in the design; a profile shift
// that changes also clears the safety factors (the result's texts).
tEntryResult EditingDone(tSpgsDesign& design, const std::string& edit);
// The user typed `text` into the edit and left it.
tEntryResult EditingDone(tSpgsDesign& design, const std::string& edit, const std::string& text);
// The five tooth-number edits (sun, sun-side planet, ring-side planet, ring gear, planets): the
// numbers from their texts and the six ratio texts.
const std::array<const char*, 5>& ToothCountEdits();
tEntryResult ToothCounts(tSpgsDesign& design);
// A profile-shift edit of gear g entered: the shift an editing done compares with is the gear's
// own when the edit shows it unchanged, else the number typed there.
void ProfileShiftEdited(tSpgsDesign& design, int gear);
// The basic rack of a mesh (0 sun-planet, 1 planet-ring) chosen by its row (-1: none): the design
// keeps the row; the safety factors are cleared.
tEntryResult BasicRackChosen(tSpgsDesign& design, int mesh, int row);

}  // namespace SpgsInput
