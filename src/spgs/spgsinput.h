// What each entry of the stepped planetary window does to its design (app/entry.h): the window
// hands over the edit's text; the number is read here, the entry runs on a copy of the design and
// replaces it only when it succeeds. A refused entry throws and leaves the design as it was.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/entry.h"

class tSpgsDesign;

namespace SpgsInput {

// The edits with an editing-done entry of their own.
const std::vector<std::string>& EditingDoneEdits();
// Editing done of one of those edits with its text. Edits whose values the window shows anew name
// their texts in the result; a profile shift that changes also clears the safety factors.
tEntryResult EditingDone(tSpgsDesign& design, const std::string& edit, const std::string& text);
// The five tooth-number edits (sun, sun-side planet, ring-side planet, ring gear, planets): the
// numbers and the six ratio texts.
const std::array<const char*, 5>& ToothCountEdits();
tEntryResult ToothCounts(tSpgsDesign& design, const std::array<std::string, 5>& texts);
// A profile-shift edit entered: its number is the shift an editing done compares with.
void ProfileShiftEdited(tSpgsDesign& design, const std::string& text);
// The basic rack of a mesh (0 sun-planet, 1 planet-ring) chosen by its row (-1: none); the safety
// factors are cleared.
tEntryResult BasicRackChosen(tSpgsDesign& design, int mesh, int row);

}  // namespace SpgsInput
