#include "app/kissoft.h"

#include <gtest/gtest.h>

#include "app/textfile.h"

TEST(KissSoft, FixtureReportsGiveTheTableByteForByte) {
  auto table = KissSoftTable();
  AddKissSoftReport(table, ReadFileBytes(TEST_FIXTURES_DIR "/app/kissoft_report1.txt"));
  AddKissSoftReport(table, ReadFileBytes(TEST_FIXTURES_DIR "/app/kissoft_report2.txt"));
  EXPECT_EQ(JoinLinesCRLF(table), ReadFileBytes(TEST_FIXTURES_DIR "/app/kissoft_table.txt"));
  // The degree sign of a value goes out as the report wrote it (Windows-1252 0xB0).
  EXPECT_EQ(table[10], "10. alpha_n: ;   20.0000;   (\xB0);   ");
}

TEST(KissSoft, Rows) {
  struct tCase {
    const char* line;  // Windows-1252
    std::vector<std::pair<int, const char*>> appended;  // row, text appended to it; no other row changes
  } cases[] = {
      {"Sicherheit Fuss 1.80 1.95", {{0, "1.80;   "}, {1, "1.95;   "}}},
      {"Sicherheit Fuss 1.80", {{0, "1.80;   "}, {1, ";   "}}},  // a missing word: empty value
      {"Sicherheit Flanke 1.2 1.3", {{2, "1.2;   "}, {3, "1.3;   "}}},
      {"Sicherheit Fressen (Blitz-Temperatur) 2.9", {{4, "2.9;   "}}},
      {"Sicherheit Fressen (Integral-Temperatur) 3.1", {{5, "3.1;   "}}},
      {"Sicherheit Fressen Blitz 2.9", {}},
      {"sicherheit Fuss 1 2", {}},                                   // exact case
      {"Eingriffswinkel Teilkreis 20.562", {}},                      // "Teilkreis" must be word 3
      {"Eingriffswinkel am Teilkreis 20.562", {{11, ";   "}}},       // word 5 is missing
      {"Eingriffswinkel am Teilkreis (\xB0) 20.562", {{11, "20.562;   "}}},
      {"Eingriffswinkel im Normalschnitt (\xB0) 20", {{10, "20;   "}}},
      {"Schagungswinkel am Teilkreis (\xB0) 9", {}},
      {"Schr\xE4gungswinkel am Teilkreis (\xB0) 9", {{14, "9;   "}}},
      {"Schraegungswinkel am Teilkreis (\xB0) 9", {}},               // the key has its umlaut
      {"Z\xE4hnezahl[z] 17 -53", {{6, "17;   "}, {7, "-53;   "}}},
      {"Normalmodul (mm) 2", {{8, "2;   "}}},
      {"Normalmodul\t(mm) 2", {}},                                   // a tab joins words: no key
      {"\tNormalmodul (mm) 2", {{8, "2;   "}}},                      // tabs are removed from words
      {"Zahnbreite (mm) \t 30 28", {{12, ";   "}, {13, "30;   "}}}, // a word of tabs alone stays, empty
      {"  Achsabstand   (mm)    100  ", {{9, "100;   "}}},
  };
  for (const auto& c : cases) {
    auto table = KissSoftTable();
    AddKissSoftReport(table, c.line);
    auto expected = KissSoftTable();
    for (const auto& [row, text] : c.appended) expected[row] += text;
    EXPECT_EQ(table, expected) << c.line;
  }
}

TEST(KissSoft, WordsSplitAtBlanksOnly) {
  EXPECT_EQ(KissSoftWords("  a\tb  c \t d "), (std::vector<std::string>{"ab", "c", "", "d"}));
  EXPECT_TRUE(KissSoftWords("   ").empty());
}
