// The values of one gear that a design window names when an entry changes them beyond the edits
// the user typed (app/valuewatch.h): its profile shift, tip and root diameters, basic-rack root
// radius factor and the factors of its two tools. Both design windows list their gears so.
#pragma once

#include <string>

#include "app/valuewatch.h"

class tZahnrad;

// The edits of the gear's values in its window.
struct tGearWatchEdits {
  std::string x, d_a, d_f, rho_fP;
  std::string toolSuffix;  // the tool edits are "Edit_h_aP0Star" + toolSuffix and so on
};

// Appends the gear's values, each named after `gear` ("gear 1", "sun"). A tip diameter that the
// calculation reduced to the minimum top land says so.
void AddGearWatchedValues(tWatchedValues& values, const tZahnrad& g, const std::string& gear,
                          const tGearWatchEdits& edits);
