// Key filters of the numeric entry fields.
#pragma once

#include <string>

// `text` is the field's text (nullptr when the sender is no entry field); the filter may change
// it. `key` is the typed character: set to '\0' when the key is refused or consumed, or
// changed (',' to '.'). Backspace is character 8.
// A sign key acts on a leading sign only: '-' on a text that begins with a sign makes that
// sign '-', '+' removes it; otherwise the sign is inserted at the caret like any other key.
void CheckIntInput(std::string* text, char& key);
void CheckFloatInput(std::string* text, char& key);
// The simpler decimal filter of the range dialogs: only backspace, '+', ',', '-', '.', the digits
// and 'e' pass, ',' becomes '.'; no test for a second point or 'e', no sign handling.
void CheckSimpleFloatInput(char& key);
