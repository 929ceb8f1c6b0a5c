// Reading a typed input by the name of its field. A text that is not the number its field needs
// is refused with the conversion error, naming the field, so that the user knows which
// entry to correct; the finders of every kind read their inputs with these two.
#pragma once

#include <string_view>

// The integer of `text` (an optional sign and digits, within the 32-bit range); otherwise
// EConvertError "<field>: \"<text>\" is an invalid integer" (an empty text and one too large for
// an integer included).
int FieldInt(std::string_view text, std::string_view field);

// The number of `text` (Str2Float's grammar: '.' as the only decimal mark, leading blanks
// allowed); otherwise the refusal of a typed number (TypedNumber, app/entryguard.h) as an
// EConvertError: "<field> = <text>: this is no number. Nothing was changed." (an empty text
// included), or the same with "This number lies outside the range of numbers." for a number too
// large (or too small) for a double. The result is always finite.
double FieldFloat(std::string_view text, std::string_view field);
