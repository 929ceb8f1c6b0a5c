#include "gearmodel/gearmath.h"
#include "sgs/sgsste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgstestenv.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// The finder's default pair, sized by K*.
tSgsDesign DefaultDesign() { return tSgsDesign::CreateByKStar(17, 52, 0.0, 8.337, 1.0, 444.5, 15000); }

// A helical pair sized by its centre distance, with every choice the writer knows set away from
// its default.
tSgsDesign ChoicesDesign() {
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(23, 70, -12.0 / 180 * kPi, 160, 0.8, 1250.25, 2980);
  s.SplitMode = 3;
  s.Checks.KHbeta = false;
  s.Checks.KFalpha = false;
  s.Checks.AusdruckinEnglisch = false;
  s.Checks.AusdruckDeckblatt = false;  // the writer does not consult it
  s.SetText("Edit_Kundenzeichnungs_Nr1", "");
  s.SetText("Edit_Benutzertext2", "Getriebe 7 \xe4nderung");
  s.T_stat = 1000;
  s.b_mv = -0.25;
  s.Gear1.pr_tP0Star = 0.02;
  s.Gear1.alpha_tprP0 = 10.0 / 180 * kPi;
  s.Gear2.Wkz0 = "Wkz0_1";  // same tool name as gear 1: two blocks with the same header
  s.Gear1.DIN_Q = 6;
  s.Gear2.ISO_Q = -1;
  s.Gear1.Gruebchen_Zulaessig = "ja";
  s.Einlauf = "nein";
  s.Schmierstoff = "ISO-VG-100";
  s.Gear2.Werkstoff = "42CrMo4";
  s.Gear1.Abmass_Tol_Reihe = "cd26";
  return s;
}

void CompareWithGolden(const std::vector<std::string>& lines, const std::string& golden) {
  const std::string got = JoinLinesCRLF(lines);
  const fs::path file = fs::path(TEST_FIXTURES_DIR) / "sgs" / golden;
  if (std::getenv("UPDATE_GOLDEN")) WriteFileAtomic(file, got);
  EXPECT_EQ(got, ReadFileBytes(file)) << golden;
}

size_t Find(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

}  // namespace

TEST(SgsSteWriter, DefaultDesignByteForByte) {
  tSgsTestData data;
  tSgsDesign s = DefaultDesign();
  tTempDir dir;
  const fs::path f = dir.path() / "Sgs.ste";
  const auto lines = WriteSteFile(s, f);
  CompareWithGolden(lines, "default.ste");
  EXPECT_EQ(ReadFileBytes(f), JoinLinesCRLF(lines));
  // The file ends with "$ Ende", a line break and one empty line with its own line break.
  const std::string bytes = ReadFileBytes(f);
  EXPECT_EQ(bytes.substr(bytes.size() - 10), "$ Ende\r\n\r\n");
}

TEST(SgsSteWriter, EveryChoiceByteForByte) {
  tSgsTestData data;
  tSgsDesign s = ChoicesDesign();
  CompareWithGolden(SteFileLines(s), "choices.ste");
}

TEST(SgsSteWriter, LinesThatDependOnTheDesign) {
  tSgsTestData data;
  tSgsDesign s = DefaultDesign();
  s.T1 = 444.5;
  auto lines = SteFileLines(s);
  EXPECT_LT(Find(lines, "Drehmoment =  444.500000"), lines.size());
  EXPECT_LT(Find(lines, "Eingriffswinkel = 20.000000000000"), lines.size());
  EXPECT_LT(Find(lines, "Zaehnezahl = 17 52"), lines.size());
  EXPECT_LT(Find(lines, "Profilverschiebung_N =    0.000000    0.000000"), lines.size());
  EXPECT_LT(Find(lines, "Ausdruck_in_Englisch = ja"), lines.size());
  for (const char* key : {"Dynamikfaktor = ", "Breitenfaktor_K_Hbeta = ", "Stirnfaktor_K_Halfa = ",
                          "Breitenfaktor_K_Fbeta = ", "Stirnfaktor_K_Falfa = "})
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(key, 0) == 0; }),
              1)
        << key;

  tSgsDesign c = ChoicesDesign();
  lines = SteFileLines(c);
  const size_t split = Find(lines, "Aufteilung_x1x2 = 3");
  ASSERT_LT(split, lines.size());
  EXPECT_EQ(lines[split - 1].rfind("Br.Mittenversatz = ", 0), 0u);
  EXPECT_EQ(lines[split + 1].rfind("Fase = ", 0), 0u);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Profilverschiebung_N", 0) == 0; }),
            0);
  EXPECT_LT(Find(lines, "Drehmoment_stat = 1000.000000"), lines.size());
  EXPECT_LT(Find(lines, "Kundenzeichnungs_Nr1 = "), lines.size());
  EXPECT_LT(Find(lines, "Ausdruck_in_Englisch = nein"), lines.size());
  EXPECT_LT(Find(lines, "Ausdruck_Deckblatt = ja"), lines.size());
  EXPECT_LT(Find(lines, "Br.Mittenversatz =   -0.250000"), lines.size());
  EXPECT_LT(Find(lines, "ISO_Qualitaet = 7 -1"), lines.size());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$ Wkz0_1"), 2);
  EXPECT_EQ(Find(lines, "Dynamikfaktor =    1.0250") + 1, Find(lines, "Stirnfaktor_K_Halfa =    1.0500"));
  EXPECT_EQ(Find(lines, "Breitenfaktor_K_Fbeta =    1.1000") + 1, Find(lines, "Schmierungsfaktor_X_S =      1.00"));
}

TEST(SgsSteWriter, AFileThatCannotBeWrittenIsReportedAndNothingIsWritten) {
  tSgsTestData data;
  tSgsDesign s = DefaultDesign();
  tTempDir dir;
  EXPECT_THROW(WriteSteFile(s, dir.path() / "missing" / "Sgs.ste"), EFileError);
  // A design without a centre distance cannot be written: no working pressure angle.
  tSgsDesign plain;
  EXPECT_THROW(WriteSteFile(plain, dir.path() / "plain.ste"), ESgsError);
  EXPECT_FALSE(fs::exists(dir.path() / "plain.ste"));
}
