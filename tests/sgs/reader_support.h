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
#include "support/stefiles.h"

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

// The lines without the line of `key`.
inline std::vector<std::string> WithoutLine(std::vector<std::string> lines, const std::string& key) {
  lines.erase(lines.begin() + static_cast<long>(KeyLine(lines, key)));
  return lines;
}

// Damaged words in a gear-pair file (the reader fixture full.ste).
inline const std::vector<tDamagedLine>& DamagedLines() {
  static const std::vector<tDamagedLine> cases = {
      {"Normalmodul", "Normalmodul = 3,5abc", "Normalmodul", "3,5abc"},
      {"Eingriffswinkel", "Eingriffswinkel = abc", "Eingriffswinkel", "abc"},
      {"Achsabstand", "Achsabstand = 1e", "Achsabstand", "1e"},
      {"Schraegungswinkel", "Schraegungswinkel = nan", "Schraegungswinkel", "nan"},
      {"Zaehnezahl", "Zaehnezahl = zwanzig 70", "Zaehnezahl", "zwanzig"},
      {"KopfkreisDM", "KopfkreisDM = 85.871123 inf", "KopfkreisDM", "inf"},
      {"Zahnbreite", "Zahnbreite = 30mm 30", "Zahnbreite", "30mm"},
      {"Profilverschiebung_N", "Profilverschiebung_N = 0.25 -0,25", "Profilverschiebung_N", "-0,25"},
      {"Profilverschiebung_N", "Aufteilung_x1x2 = drei", "Aufteilung_x1x2", "drei"},
      {"Fase", "Fase = 0.5 0.5.0", "Fase", "0.5.0"},
      {"Kopfspielfaktor", "Kopfspielfaktor = 0.25 -inf", "Kopfspielfaktor", "-inf"},
      {"Drehmoment", "Drehmoment = 1250.25Nm", "Drehmoment", "1250.25Nm"},
      {"Drehzahl", "Drehzahl = 1e999", "Drehzahl", "1e999"},
      {"Oeltemperatur", "Oeltemperatur = NaN", "Oeltemperatur", "NaN"},
      {"Rauhtiefe_Flanke", "Rauhtiefe_Flanke = 3.2 x", "Rauhtiefe_Flanke", "x"},
      {"Rel_Stegbreite", "Rel_Stegbreite = 1.00 eins", "Rel_Stegbreite", "eins"},
      {"Anteil_Drehzahl", "Anteil_Drehzahl = 1.0 Anteil_Drehmoment = 1..0 Anteil_Lastspiele = 0.1",
       "Anteil_Drehzahl", "1..0"},
      {"Mind_Sicherheit_Fuss", "Mind_Sicherheit_Fuss = 1,4", "Mind_Sicherheit_Fuss", "1,4"},
      {"Anwendungsfaktor", "Anwendungsfaktor = 1.25abc", "Anwendungsfaktor", "1.25abc"},
      {"Dynamikfaktor", "Dynamikfaktor = e", "Dynamikfaktor", "e"},
      {"Groessenfaktor_Y_X", "Groessenfaktor_Y_X = 1.0 1e", "Groessenfaktor_Y_X", "1e"},
      {"Wechsellastfaktor", "Wechsellastfaktor = 0.7 .", "Wechsellastfaktor", "."},
      // The first tool block (gear 1's pre-cutting tool Wkz0_1).
      {"Kopfhoehenfaktor", "Kopfhoehenfaktor     = eins", "Kopfhoehenfaktor", "eins"},
      {"Protuberanzbetrag", "Protuberanzbetrag    =    0.06abc", "Protuberanzbetrag", "0.06abc"},
  };
  return cases;
}

}  // namespace reader_test
