// What the entry code of every gear set kind shares: a length in a message, the module check and
// the number an entry reads from another edit. Each kind refuses with its own error type tError
// (constructed from the message).
#pragma once

#include <cmath>
#include <string>

#include "app/editstate.h"
#include "app/entryguard.h"
#include "app/numtext.h"

// A length for a message; a value that is not finite is named as such, never shown as 0.
inline std::string Mm(double v) { return NumberForMessage(v, 6); }

// Refuses a normal module that is not greater than 0 or not finite.
template <class tError>
void RequirePositiveModule(double m_n) {
  if (!(m_n > 0) || !std::isfinite(m_n))
    Refuse<tError>("The normal module must be greater than 0 (it would be " + Mm(m_n) + " mm)");
}

// Refuses a face width that is not greater than 0 or not finite: no gear has a tooth without width.
template <class tError>
void RequirePositiveFaceWidth(double b) {
  if (!(b > 0) || !std::isfinite(b))
    Refuse<tError>("The face width must be greater than 0 (" + Mm(b) + " mm)");
}

// The number an entry reads from ANOTHER edit: the typed number when the user changed that edit,
// else the design's own full value `own` (never its rounded display text). A typed number that a
// double cannot hold ("1e999", "1e-400") is refused naming that edit's field and text
// (TypedNumber), never taken as 0.
template <class tError>
double TypedValueOr(const tEditState& edits, const std::string& edit, double own) {
  if (!edits.Changed(edit)) return own;
  return TypedNumber<tError>(edits.Text(edit), edits.Field(edit));
}
