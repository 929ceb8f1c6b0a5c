// Key filters of the numeric entry fields.
#pragma once

#include <cstddef>
#include <string>

// An entry field as a typed key reaches it: its text, the caret, and the selection that a typed
// key replaces (selLength 0: nothing selected). Positions count the characters of `text`.
struct tEntryField {
  std::string text;
  std::size_t cursor = 0;
  std::size_t selStart = 0;
  std::size_t selLength = 0;
  bool operator==(const tEntryField&) const = default;
};

// `field` is the entry field (nullptr when the sender is no entry field); the filter may change
// it. `key` is the typed character: set to '\0' when the key is refused or consumed, or changed
// (',' to '.'); a key left over goes in at the field's caret. Backspace is character 8 and passes
// with the field unchanged.
// A key that replaces a selection is typed as the user sees it: the selection goes first, and
// the rules below apply to the text that is left. A key the rules refuse changes nothing, the
// selection included.
// A sign key acts on the sign of a signed number, whatever blanks pad it: '-' on a text that
// begins, past its leading blanks, with a sign makes that sign '-', '+' removes it (the blanks
// stay); otherwise the sign is inserted at the caret like any other key.
void CheckIntInput(tEntryField* field, char& key);
void CheckFloatInput(tEntryField* field, char& key);
// The simpler decimal filter of the range dialogs: only backspace, '+', ',', '-', '.', the digits
// and 'e' pass, ',' becomes '.'; no test for a second point or 'e', no sign handling.
void CheckSimpleFloatInput(char& key);
// The simpler integer filter of the planetary design window: only backspace, '+', '-' and the
// digits pass; a sign goes in where it is typed, like a digit.
void CheckSimpleIntInput(char& key);

enum class tKeyFilter { Int, Float, SimpleFloat, SimpleInt };
// The key that `filter` leaves of `key` typed into `field` (nullptr: no entry field); '\0' when
// it is refused or consumed. The filter may change the field as said above.
char FilterKey(tKeyFilter filter, tEntryField* field, char key);
// The field after `key` is typed into it through `filter`: the key the filter leaves replaces the
// selection or goes in at the caret; backspace removes the selection or the character before the
// caret. A refused key leaves the field as it was.
void TypeKey(tKeyFilter filter, tEntryField& field, char key);
