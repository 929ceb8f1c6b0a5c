// Safeties below their minimum. A rating's safety that falls short of the minimum the design asks
// for is marked red in the design windows and in the result window's table, and the design
// window's rating summary names it; each kind lists its safeties with their minimums.
#pragma once

#include <string>
#include <vector>

// One safety of a rating held against its minimum.
struct tSafetyMinimum {
  std::string name;     // "S_H1", "S_F ring gear (VDI 2737)"
  std::string edit;     // the edit that shows it
  int field = 0;        // its field in the result line (the line split at ';', 0 = the file name)
  double value = 0.0;   // 0: not rated
  double minimum = 0.0;
  std::string minimumName;  // "S_Hmin"
};

// Whether a rated safety falls short of its minimum.
bool FallsShort(const tSafetyMinimum& s);
// The safeties that fall short.
std::vector<tSafetyMinimum> ShortSafeties(const std::vector<tSafetyMinimum>& safeties);
// The rating summary's sentence ("Below their minimum: S_H1 = 0.882 < S_Hmin = 1.000, ..."), empty
// when none falls short.
std::string ShortfallText(const std::vector<tSafetyMinimum>& safeties);
// The fields of a result line (split at ';') whose safety falls short of the minimum given for its
// field in `safeties`; the value is the one the line shows (an empty field is none).
std::vector<int> ShortResultFields(const std::string& line, const std::vector<tSafetyMinimum>& safeties);
