// Upper tooth-thickness allowances after DIN 3967.
#pragma once

#include <string>

// The upper tooth-thickness allowance in mm (0 or negative) for a reference diameter d
// (its sign does not matter) and a tolerance such as "cd25": the deviation series is the
// first character of a three-character text, otherwise the first two characters. Letter
// case counts; a series the table lacks gives 0.
double GetAsne(double d, const std::string& aTolerance);
