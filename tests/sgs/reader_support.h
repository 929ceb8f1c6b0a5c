// Designs and file edits shared by the gear-pair reader and series tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loadcase.h"
#include "app/numtext.h"
#include "app/stevalues.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"

namespace reader_test {


inline const std::filesystem::path kReaderFixtures = std::filesystem::path(TEST_FIXTURES_DIR) / "sgs" / "reader";

// The finder's default pair, sized by K*.
inline tSgsDesign DefaultDesign() { return tSgsDesign::CreateByKStar(17, 52, 0.0, 8.337, 1.0, 444.5, 15000); }

// A helical pair with every optional part of the file: a load spectrum, all five rating factors,
// a static torque, a protuberance, user texts with blanks, choices away from their defaults.
inline tSgsDesign FullDesign() {
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(23, 70, -12.0 / 180 * kPi, 160, 0.8, 1250.25, 2980);
  s.Gear1.x = 0.25;
  s.Gear2.x = -0.25;  // the sum the centre distance gives
  s.SetText("Edit_Benutzertext1", "Getriebe 7  Stufe 2");
  s.SetText("Edit_Benutzertext2", "");
  s.SetText("Edit_Rechen_Nr1", "R-2024 / 17");
  s.SetText("Edit_Kundenzeichnungs_Nr2", "KZ 4711 b");
  s.T_stat = 1000;
  s.b_mv = -0.25;
  s.Gear1.pr_tP0Star = 0.02;
  s.Gear1.alpha_tprP0 = 10.0 / 180 * kPi;
  s.Gear2.Wkz0 = "Wkz0_2b";
  s.Gear2.Wkz1 = "Schleifscheibe";
  s.Gear1.DIN_Q = 6;
  s.Gear2.ISO_Q = 5;
  s.Gear1.Gruebchen_Zulaessig = "ja";
  s.Einlauf = "nein";
  s.Schmierstoff = "ISO-VG-100";
  s.Gear2.Werkstoff = "16MnCr5";
  s.Gear2.SetMaterial("16MnCr5");
  s.Gear1.Abmass_Tol_Reihe = "cd26";
  s.K_v = 1.12;
  s.K_Hbeta = 1.31;
  s.K_Halpha = 1.07;
  s.K_Fbeta = 1.22;
  s.K_Falpha = 1.04;
  s.Checks.AusdruckinEnglisch = false;
  tLoadCase a, b, c;
  a.Anteil_Drehzahl = 1.0;
  a.Anteil_Drehmoment = 1.0;
  a.Anteil_Lastspiele = 0.1;
  b.Anteil_Drehzahl = 0.5;
  b.Anteil_Drehmoment = 0.75;
  b.Anteil_Lastspiele = 0.3;
  c.Anteil_Drehzahl = -0.25;
  c.Anteil_Drehmoment = 0.125;
  c.Anteil_Lastspiele = 0.6;
  s.LoadSpectrum = {a, b, c};
  return s;
}

// The first line where two texts differ ("" when they are equal), for short failure reports.
inline std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>";
    const std::string y = i < b.size() ? b[i] : "<none>";
    if (x != y) return "line " + std::to_string(i + 1) + ": \"" + x + "\" vs \"" + y + "\"";
  }
  return "";
}

// The index of the first line whose key (upper case) is `key`; throws when there is none.
inline size_t KeyLine(const std::vector<std::string>& lines, const std::string& key) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (SteKey(lines[i]) == UpperCaseAscii(key)) return i;
  throw std::runtime_error("no line " + key);
}

// The lines with the line of `key` replaced by `line`.
inline std::vector<std::string> WithLine(std::vector<std::string> lines, const std::string& key,
                                         const std::string& line) {
  lines[KeyLine(lines, key)] = line;
  return lines;
}

// The lines without the line of `key`.
inline std::vector<std::string> WithoutLine(std::vector<std::string> lines, const std::string& key) {
  lines.erase(lines.begin() + static_cast<long>(KeyLine(lines, key)));
  return lines;
}

}  // namespace reader_test
