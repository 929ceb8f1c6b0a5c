// Damaged words in the shipped planetary file (data/Planetenstufe.ste), for the reader and the
// window's open command: in the geometry, the load data, the load spectrum, the rating and
// scuffing factors, and the tool blocks of the racks and of the ring gear's cutter.
#pragma once

#include <filesystem>
#include <vector>

#include "support/stefiles.h"

inline const std::filesystem::path kPgsDamagedBase = std::filesystem::path(TEST_DATA_DIR) / "Planetenstufe.ste";

inline const std::vector<tDamagedLine>& PgsDamagedLines() {
  static const std::vector<tDamagedLine> cases = {
      {"Normalmodul", "Normalmodul = 3,5abc", "Normalmodul", "3,5abc"},
      {"Eingriffswinkel", "Eingriffswinkel = abc", "Eingriffswinkel", "abc"},
      {"Achsabstand", "Achsabstand = 1e", "Achsabstand", "1e"},
      {"Schraegungswinkel", "Schraegungswinkel = nan", "Schraegungswinkel", "nan"},
      {"Zaehnezahl", "Zaehnezahl = 21 39 minus99", "Zaehnezahl", "minus99"},
      {"KopfkreisDM", "KopfkreisDM = 58.8 105.25 inf", "KopfkreisDM", "inf"},
      {"Br.Mittenversatz", "Br.Mittenversatz = 0 0mm", "Br.Mittenversatz", "0mm"},
      {"Profilverschiebung_N", "Profilverschiebung_N =  %  0,25 % ", "Profilverschiebung_N", "0,25"},
      {"Bearbeitungszugabe", "Bearbeitungszugabe = 0.1 0.1 -inf", "Bearbeitungszugabe", "-inf"},
      {"Drehmoment", "Drehmoment = 250Nm", "Drehmoment", "250Nm"},
      {"Stegdrehzahl", "Stegdrehzahl = -3e2.5", "Stegdrehzahl", "-3e2.5"},
      {"Oeltemperatur", "Oeltemperatur = NaN", "Oeltemperatur", "NaN"},
      {"Rauhtiefe_Fuss", "Rauhtiefe_Fuss = 12 12 x", "Rauhtiefe_Fuss", "x"},
      {"Wechsellastfaktor", "Wechsellastfaktor = 0.85 .", "Wechsellastfaktor", "."},
      {"Kraftaufteilungsfaktor", "Kraftaufteilungsfaktor = 1.0 1e999", "Kraftaufteilungsfaktor", "1e999"},
      {"Rel_Kranzdicke", "Rel_Kranzdicke = 3.5 drei 3.5", "Rel_Kranzdicke", "drei"},
      {"Anteil_Drehzahl", "Anteil_Drehzahl = 1.0 Anteil_Drehmoment = 1.0 Anteil_Lastspiele = 0,2", "Anteil_Drehzahl",
       "0,2"},
      {"Mind_Sicherheit_Flanke", "Mind_Sicherheit_Flanke = 1.0 1.0.0", "Mind_Sicherheit_Flanke", "1.0.0"},
      {"Dynamikfaktor", "Dynamikfaktor = e 1.05", "Dynamikfaktor", "e"},
      {"Groessenfaktor_Z_X", "Groessenfaktor_Z_X = 1 1 +", "Groessenfaktor_Z_X", "+"},
      {"Ext_Axialkraft", "Ext_Axialkraft = 0 100N", "Ext_Axialkraft", "100N"},
      {"Stirnfaktor_K_Balfa", "Stirnfaktor_K_Balfa = % eins", "Stirnfaktor_K_Balfa", "eins"},
      // The sun's pre-cutting rack, and the ring gear's pre-cutting cutter.
      {"Protuberanzbetrag", "Protuberanzbetrag       = 0.0abc", "Protuberanzbetrag", "0.0abc"},
      {"SR_Profilverschiebung", "SR_Profilverschiebung   = 0.0.0", "SR_Profilverschiebung", "0.0.0"},
  };
  return cases;
}
