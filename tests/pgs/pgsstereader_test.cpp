// The planetary ".ste" reader: write -> read -> write gives the same file (the default stage and a
// fixture with a load spectrum, a static torque, unticked and partly given factors, a ring
// finishing root-form factor, own user texts and the ring gear driving), tables of single lines
// against independently worked values, and the files that cannot be read.
#include "pgs/pgsstereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/numtext.h"
#include "app/steswitch.h"
#include "app/stevalues.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsste.h"
#include "pgs/pgsstereader_damaged.h"
#include "pgs/pgstestenv.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using tLines = std::vector<std::string>;

namespace {

const fs::path kFixture = fs::path(TEST_FIXTURES_DIR) / "pgs" / "reader" / "roundtrip.ste";

// The finder's default design with the tool names the window gives it.
tPgsDesign DefaultStage() {
  tPgsDesign s = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  const char* sfx[3] = {"Z", "P", "H"};
  tZahnrad* g[3] = {&s.Sun, &s.Planet, &s.Ring};
  for (int i = 0; i < 3; ++i) {
    g[i]->Wkz0 = std::string("wkz0_") + sfx[i];
    g[i]->Wkz1 = std::string("wkz1_") + sfx[i];
  }
  return s;
}

// The fixture's stage: a two-step load spectrum (one share negative), a ticked static torque, an
// unticked K_v, K_Balpha 1.2 / 0, a ring finishing root-form factor, own user texts, the ring gear
// driving.
tPgsDesign FixtureStage() {
  tPgsDesign s = DefaultStage();
  s.LoadSpectrum = {{0.8, 1.0, 0.25}, {-0.5, 0.6, 0.75}};
  s.Checks.TstatZ = true;
  s.T_statZ = 800;
  s.Checks.Kv = false;
  s.K_BalphaZP = 1.2;
  s.K_BalphaPH = 0;
  s.Ring.h_FfP1Star = 0.95;
  s.Benutzertext1 = "Stage A of the hoist";
  s.Rechen_Nr2 = "R 17/4";
  s.Kundenzeichnungs_Nr1 = "K-99 rev b";
  s.Rad_1_treibt = "Hohlrad";
  return s;
}

std::string Bytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

tPgsDesign Read(const tLines& lines, tPgsDesign into = tPgsDesign()) {
  ReadPgsSteLines(into, lines, "t.ste");
  return into;
}

// The lines with the first line of key `key` (upper-cased first word) replaced by `line`; without
// such a line `line` is put after the section line `section`.
tLines With(tLines lines, const std::string& key, const std::string& line, const std::string& section = "") {
  for (auto& l : lines) {
    if (UpperCaseAscii(WordN(l, 1)) == UpperCaseAscii(key)) {
      l = line;
      return lines;
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "$ " + section) {
      lines.insert(lines.begin() + static_cast<long>(i) + 1, line);
      return lines;
    }
  }
  ADD_FAILURE() << "no line " << key << " and no section " << section;
  return lines;
}

tLines DefaultLines() { return SteFileLines(DefaultStage()); }

}  // namespace

TEST(PgsSteReader, WriteReadWriteGivesTheSameLines) {
  tPgsTestData env;
  for (const tPgsDesign& stage : {DefaultStage(), FixtureStage()}) {
    const tLines first = SteFileLines(stage);
    // Into a fresh stage, and into the stage the file was written from.
    EXPECT_EQ(SteFileLines(Read(first)), first);
    EXPECT_EQ(SteFileLines(Read(first, stage)), first);
  }
}

TEST(PgsSteReader, FixtureFileComesBackByteForByte) {
  tPgsTestData env;
  tTempDir dir;
  // The fixture is what the writer makes of the fixture's stage.
  EXPECT_EQ(ReadLines(kFixture), SteFileLines(FixtureStage()));
  tPgsDesign s;
  ASSERT_TRUE(OpenPgsSteFile(s, kFixture));
  WriteSteFile(s, dir.path() / "again.ste");
  EXPECT_EQ(Bytes(dir.path() / "again.ste"), Bytes(kFixture));
  // What the fixture holds came back as the stage's own values.
  EXPECT_EQ(s.LoadSpectrum.size(), 2u);
  EXPECT_DOUBLE_EQ(s.LoadSpectrum[1].Anteil_Drehmoment, -0.5);
  EXPECT_NEAR(s.T_statZ, 800, 1e-5);
  EXPECT_TRUE(s.Checks.TstatZ);
  EXPECT_FALSE(s.Checks.Kv);
  EXPECT_DOUBLE_EQ(s.K_BalphaZP, 1.2);
  EXPECT_DOUBLE_EQ(s.K_BalphaPH, 0.0);
  EXPECT_DOUBLE_EQ(s.Ring.h_FfP1Star, 0.95);
  EXPECT_EQ(s.Benutzertext1, "Stage A of the hoist");
  EXPECT_EQ(s.Rechen_Nr2, "R 17/4");
  EXPECT_EQ(s.Kundenzeichnungs_Nr1, "K-99 rev b");
  EXPECT_TRUE(PgsInput::Checked(s, "RadioButton_DrivenRingGear"));
  EXPECT_FALSE(PgsInput::Checked(s, "RadioButton_DrivenSun"));
  // The form read-back keeps the ring gear driving.
  PgsInput::GetFormDataOther(s);
  EXPECT_EQ(s.Rad_1_treibt, "Hohlrad");
}

TEST(PgsSteReader, ReadingBAfterALeavesNothingOfA) {
  tPgsTestData env;
  const tLines a = SteFileLines(FixtureStage());
  const tLines b = DefaultLines();
  tPgsDesign s = Read(a);
  s = Read(b, s);
  EXPECT_EQ(SteFileLines(s), b);
  EXPECT_TRUE(s.LoadSpectrum.empty());
  EXPECT_EQ(s.T_statZ, 0.0);
  EXPECT_FALSE(s.Checks.TstatZ);
  EXPECT_TRUE(PgsInput::Checked(s, "RadioButton_DrivenSun"));
  // A file without the optional lines: the K factors are not given, their boxes unticked.
  tLines bare;
  for (const auto& l : b)
    if (WordN(l, 1) != "Dynamikfaktor" && WordN(l, 1) != "Drehmoment" && WordN(l, 1) != "Drehzahl") bare.push_back(l);
  tPgsDesign t = Read(bare, Read(a));
  EXPECT_EQ(t.K_vZP, 0.0);
  EXPECT_FALSE(t.Checks.Kv);
  EXPECT_FALSE(t.Checks.TZ);
  EXPECT_FALSE(t.Checks.nZ);
  EXPECT_TRUE(t.Checks.KHbeta);
}

// Profile shifts for 24/24/-72, m_n 2, alpha_n 20, beta 0, a 48.5: Sigma_ZP = 0.259489527 and
// Sigma_PH = -Sigma_ZP (worked independently: alpha_wt = arccos(cos 20 * 48 / 48.5) = 21.5644 deg).
TEST(PgsSteReader, ProfileShiftsFollowTheLeadingGear) {
  tPgsTestData env;
  const double S = 0.2594895274718799;
  struct tCase {
    const char* line;
    double xZ, xP, xH;
  } cases[] = {
      {"Profilverschiebung_N = % 0.25 %", S - 0.25, 0.25, -S - 0.25},
      {"Profilverschiebung_N = 0.1 % %", 0.1, S - 0.1, -S - (S - 0.1)},
      {"Profilverschiebung_N = 0.1 0.2 %", S - 0.2, 0.2, -S - 0.2},
      {"Profilverschiebung_N = % % -0.3", S - (-S + 0.3), -S + 0.3, -0.3},
      {"Profilverschiebung_N = % % %", S, 0.0, -S},
  };
  tLines base = DefaultLines();
  base = With(base, "Normalmodul", "Normalmodul = 2");
  base = With(base, "Eingriffswinkel", "Eingriffswinkel = 20");
  base = With(base, "Schraegungswinkel", "Schraegungswinkel = 0");
  base = With(base, "Achsabstand", "Achsabstand = 48.5");
  base = With(base, "KopfkreisDM", "KopfkreisDM = 53 53 -139");
  for (const tCase& c : cases) {
    tPgsDesign s = Read(With(base, "Profilverschiebung_N", c.line));
    EXPECT_NEAR(s.Sun.x, c.xZ, 1e-9) << c.line;
    EXPECT_NEAR(s.Planet.x, c.xP, 1e-9) << c.line;
    EXPECT_NEAR(s.Ring.x, c.xH, 1e-9) << c.line;
    EXPECT_NEAR(s.a_dZP, 48.0, 1e-12);
    EXPECT_NEAR(s.a_dPH, -48.0, 1e-12);
  }
}

// m_n 2, a 48, x 0, h_aP0* 1.25, no allowance, a 24-tooth cutter: d_f = 48 - 2 * 1.25 * 2 = 43 for
// sun and planet; the ring gear's cutter runs at 20 deg, a_SR0 = -48, d_aSR0 = 2*2*1.25 + 48 = 53,
// d_f = -96 - 53 = -149.
TEST(PgsSteReader, RootDiametersFromTheTools) {
  tPgsTestData env;
  tLines l = DefaultLines();
  l = With(l, "Normalmodul", "Normalmodul = 2");
  l = With(l, "Eingriffswinkel", "Eingriffswinkel = 20");
  l = With(l, "Schraegungswinkel", "Schraegungswinkel = 0");
  l = With(l, "Achsabstand", "Achsabstand = 48");
  l = With(l, "KopfkreisDM", "KopfkreisDM = 52 52 -140");
  l = With(l, "Profilverschiebung_N", "Profilverschiebung_N = % 0 %");
  l = With(l, "Abmass_Tol_Reihe", "Abmass_Tol_Reihe = % % %");
  for (auto& line : l) {
    const std::string k = UpperCaseAscii(WordN(line, 1));
    if (k == "KOPFHOEHENFAKTOR" || k == "SR_KOPFHOEHENFAKTOR") line = WordN(line, 1) + " = 1.25";
    if (k == "SR_ZAEHNEZAHL") line = "SR_Zaehnezahl = 24";
    if (k == "SR_PROFILVERSCHIEBUNG") line = "SR_Profilverschiebung = 0";
  }
  const tPgsDesign s = Read(l);
  EXPECT_NEAR(s.Sun.d_f, 43.0, 1e-9);
  EXPECT_NEAR(s.Planet.d_f, 43.0, 1e-9);
  EXPECT_NEAR(s.Ring.d_f, -149.0, 1e-9);
  EXPECT_EQ(s.Text("Edit_dH"), "  -144.000");
}

TEST(PgsSteReader, SingleLines) {
  tPgsTestData env;
  struct tCase {
    const char* key;
    const char* line;
    const char* section;
    std::function<void(const tPgsDesign&)> check;
  } cases[] = {
      {"DIN_Qualitaet", "DIN_Qualitaet = % % %", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.Sun.DIN_Q, 7);
         EXPECT_EQ(s.Planet.DIN_Q, 7);
         EXPECT_EQ(s.Ring.DIN_Q, 8);
       }},
      {"Kundenzeichnungs_Nr1", "Kundenzeichnungs_Nr1 = A 12 # a comment", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.Kundenzeichnungs_Nr1, "A 12 ");
         EXPECT_EQ(s.Text("Edit_Kundenzeichnungs_Nr1"), "A 12 ");
       }},
      {"Benutzertext1", "       Benutzertext1 = right  aligned ", "",
       [](const tPgsDesign& s) { EXPECT_EQ(s.Benutzertext1, "right  aligned "); }},
      {"Normalmodul", "Normalmodul = %", "",
       [](const tPgsDesign& s) {
         for (const tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) EXPECT_EQ(g->m_n, 1.0);
       }},
      {"Eingriffswinkel", "Eingriffswinkel = %", "",
       [](const tPgsDesign& s) { EXPECT_NEAR(Deg(s.Ring.alpha_n), 20.0, 1e-12); }},
      {"Kraftaufteilungsfaktor", "Kraftaufteilungsfaktor = % %", "",
       [](const tPgsDesign& s) {  // 3 planets
         EXPECT_EQ(s.K_gammaZP, 1.0);
         EXPECT_EQ(s.K_gammaPH, 1.0);
       }},
      {"Kraftaufteilungsfaktor", "Kraftaufteilungsfaktor = 1.15 0", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.K_gammaZP, 1.15);
         EXPECT_EQ(s.K_gammaPH, 1.0);
       }},
      {"Rel_Stegbreite", "Rel_Stegbreite = 0.8 % 0", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.Sun.b_sbStar, 0.8);
         EXPECT_EQ(s.Planet.b_sbStar, 1.0);
         EXPECT_EQ(s.Ring.b_sbStar, 1.0);
       }},
      {"Rauhtiefe_Flanke", "Rauhtiefe_Flanke = % % %", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.Sun.R_zH, 3.2);
         EXPECT_EQ(s.Ring.R_zH, 6.3);
       }},
      {"Rauhtiefe_Fuss", "Rauhtiefe_Fuss = % % %", "", [](const tPgsDesign& s) { EXPECT_EQ(s.Ring.R_zF, 20.0); }},
      {"Arithm_Mittenrauhw_FL", "Arithm_Mittenrauhw_FL = % % %", "",
       [](const tPgsDesign& s) { EXPECT_EQ(s.Ring.R_aH, 0.8); }},
      {"Arithm_Mittenrauhw_Fuss", "Arithm_Mittenrauhw_Fuss = % % %", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.Planet.R_aF, 6.3);
         EXPECT_EQ(s.Ring.R_aF, 3.0);
       }},
      {"Wechsellastfaktor", "Wechsellastfaktor = % % %", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.Y_AZ, 0.85);
         EXPECT_EQ(s.Y_AP, 0.7);
         EXPECT_EQ(s.Y_AH, 0.85);
       }},
      {"Mind_Sicherheit_Flanke", "Mind_Sicherheit_Flanke = % %", "",
       [](const tPgsDesign& s) { EXPECT_EQ(s.S_HminPH, 1.1); }},
      {"Mind_Sicherheit_Fuss", "Mind_Sicherheit_Fuss = %", "", [](const tPgsDesign& s) { EXPECT_EQ(s.S_FminPH, 1.3); }},
      {"Einlauf", "Einlauf = J nein", "",
       [](const tPgsDesign& s) {
         EXPECT_TRUE(PgsInput::Checked(s, "CheckBox_EinlaufZP"));
         EXPECT_FALSE(PgsInput::Checked(s, "CheckBox_EinlaufPH"));
         EXPECT_EQ(s.EinlaufZP, "ja");
       }},
      {"Ausdruck_in_Englisch", "Ausdruck_in_Englisch = J", "",
       [](const tPgsDesign& s) { EXPECT_FALSE(PgsInput::Checked(s, "CheckBox_AusdruckinEnglisch")); }},
      {"Flanken_geschnitten", "Flanken_geschnitten = Sonne Sonne", "",
       [](const tPgsDesign& s) {
         EXPECT_TRUE(s.Checks.FlankenGeschnittenZP);
         EXPECT_FALSE(s.Checks.FlankenGeschnittenPH);
       }},
      {"Anteil_Drehzahl", "Anteil_Lastspiele = 0.3 Anteil_Drehzahl = 0.9 Anteil_Drehmoment = 0.7",
       "Tragfaehigkeit_allgem",
       [](const tPgsDesign& s) {
         ASSERT_EQ(s.LoadSpectrum.size(), 1u);
         EXPECT_EQ(s.LoadSpectrum[0].Anteil_Drehzahl, 0.9);
         EXPECT_EQ(s.LoadSpectrum[0].Anteil_Drehmoment, 0.7);
         EXPECT_EQ(s.LoadSpectrum[0].Anteil_Lastspiele, 0.3);
       }},
      {"VDrehwinkel", "VDrehwinkel = 0.5 0.5", "",
       [](const tPgsDesign& s) {
         EXPECT_EQ(s.phi13989ZP, 0.5);
         EXPECT_EQ(s.Text("Edit_phi13989ZP"), " 0.500000");
         EXPECT_NE(std::find(SteFileLines(s).begin(), SteFileLines(s).end(), "VDrehwinkel = 0.500 0.500"),
                   SteFileLines(s).end());
       }},
      {"Plot_Verzahnung_w1", "pLOT_vERZAHNUNG_W1 = 7 8 9", "",
       [](const tPgsDesign& s) { EXPECT_EQ(s.PlotTexts.at("Plot_Verzahnung_w1")[2], "9"); }},
      {"Stegdrehzahl", "STEGDREHZAHL = 123.5", "", [](const tPgsDesign& s) { EXPECT_EQ(s.n_S, 123.5); }},
      {"Rad_1_treibt", "Rad_1_treibt = Sonne", "",
       [](const tPgsDesign& s) { EXPECT_TRUE(PgsInput::Checked(s, "RadioButton_DrivenSun")); }},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.line);
    c.check(Read(With(DefaultLines(), c.key, c.line, c.section)));
  }
}

// The loads and sizes the file does not carry, from what it carries (3 planets, 24/24/-72,
// 166.666667 N m per mesh, 3000 1/min).
TEST(PgsSteReader, LoadsNotInTheFileAreComputed) {
  tPgsTestData env;
  const tPgsDesign s = Read(DefaultLines());
  EXPECT_NEAR(s.T_Z, 500.000001, 1e-9);
  EXPECT_NEAR(s.T_P, 166.666667, 1e-9);
  EXPECT_NEAR(s.T_H, 3 * 500.000001, 1e-8);
  EXPECT_NEAR(s.T_S, 4 * 500.000001, 1e-8);
  EXPECT_NEAR(s.n_P, (1 - 1.0 / 4) * -1 * 3000, 1e-9);
  EXPECT_GT(s.KStar, 0);
  EXPECT_GT(s.bd1, 0);
}

TEST(PgsSteReader, FilesThatCannotBeReadChangeNothing) {
  tPgsTestData env;
  const tLines good = DefaultLines();
  auto without = [](tLines l, const std::string& line) {
    l.erase(std::remove(l.begin(), l.end(), line), l.end());
    return l;
  };
  auto plus = [](tLines l, const std::string& line) {
    l.push_back(line);
    return l;
  };
  struct tCase {
    const char* what;
    tLines lines;
  } cases[] = {
      {"no end line", without(good, "$ Ende")},
      {"end line with a trailing blank", plus(without(good, "$ Ende"), "$ Ende ")},
      {"only an end line", {"$ Ende"}},
      {"tooth number no integer", With(good, "Zaehnezahl", "Zaehnezahl = 24 2x4 -72")},
      {"quality no integer", With(good, "DIN_Qualitaet", "DIN_Qualitaet = 7 7.5 8")},
      {"planet count no integer", With(good, "Anz_Planeten", "Anz_Planeten = drei")},
      {"no tip diameter", With(good, "KopfkreisDM", "KopfkreisDM = % 48 -132")},
      {"face width 0", With(good, "Zahnbreite", "Zahnbreite = 40 40 0")},
      {"no centre distance", With(good, "Achsabstand", "Achsabstand = %")},
      {"unreachable centre distance", With(good, "Achsabstand", "Achsabstand = 30")},
      {"cutter with the ring's teeth", With(good, "SR_Zaehnezahl", "SR_Zaehnezahl           = 72")},
  };
  const tPgsDesign before = FixtureStage();
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    tPgsDesign s = before;
    EXPECT_ANY_THROW(ReadPgsSteLines(s, c.lines, "t.ste"));
    EXPECT_EQ(SteFileLines(s), SteFileLines(before));
  }
  // A file that does not exist, and one that is no file.
  tTempDir dir;
  tPgsDesign s = before;
  s.SteFileName = "kept.ste";
  EXPECT_FALSE(OpenPgsSteFile(s, dir.path() / "none.ste"));
  EXPECT_ANY_THROW(OpenPgsSteFile(s, dir.path()));
  EXPECT_EQ(s.SteFileName, "kept.ste");
  EXPECT_EQ(SteFileLines(s), SteFileLines(before));
}

TEST(PgsSteReader, OpeningNamesTheOutputFileByTheSharedRule) {
  tPgsTestData env;
  tTempDir dir;
  for (const char* name : {"a.ste", "b.STE", "c"}) {
    const fs::path f = dir.path() / name;
    WriteSteFile(DefaultStage(), f);
    const std::string bytes = Bytes(f);
    tPgsDesign s;
    ASSERT_TRUE(OpenPgsSteFile(s, f));
    EXPECT_EQ(s.SteFileName, PathString(f));
    EXPECT_EQ(s.StaFileName, PathString(SteStaFileName(f)));
    EXPECT_NE(s.StaFileName, s.SteFileName);
    EXPECT_EQ(Bytes(f), bytes);
  }
}

// A '$' in a user text ends the general section: the keys after it are not read.
TEST(PgsSteReader, DollarInAUserTextEndsItsSection) {
  tPgsTestData env;
  tLines l = With(DefaultLines(), "Benutzertext2", "Benutzertext2 = costs 5 $");
  l = With(l, "Kundenzeichnungs_Nr1", "Kundenzeichnungs_Nr1 = new");
  const tPgsDesign s = Read(l);
  EXPECT_EQ(s.Benutzertext1, "File created by Kvt");
  EXPECT_EQ(s.Benutzertext2, "");
  EXPECT_EQ(s.Kundenzeichnungs_Nr1, "");
}

// The end line in any letter case ends the file; a section line with a trailing blank starts no
// section (here the geometry is then not given, and the file is refused).
TEST(PgsSteReader, EndAndSectionLinesAreMatchedWhole) {
  tPgsTestData env;
  tLines lower = DefaultLines();
  std::replace(lower.begin(), lower.end(), std::string("$ Ende"), std::string("$ ende"));
  EXPECT_EQ(SteFileLines(Read(lower)), DefaultLines());
  tLines blank = DefaultLines();
  std::replace(blank.begin(), blank.end(), std::string("$ Geometriedaten"), std::string("$ Geometriedaten "));
  tPgsDesign s;
  EXPECT_ANY_THROW(ReadPgsSteLines(s, blank, "t.ste"));
  EXPECT_EQ(s.Sun.z, 0);
}

namespace {
// The lines with key `key` (any letter case), in file order.
std::vector<std::string> KeyLines(const tLines& lines, const std::string& key) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (UpperCaseAscii(WordN(l, 1)) == UpperCaseAscii(key)) out.push_back(l);
  return out;
}
}  // namespace

// An integer that is no integer is reported with the file, the line (counted from 1) and its key,
// also on a line of a tool section; the stage stays as it was.
TEST(PgsSteReader, ABadIntegerNamesTheFileTheLineAndTheKey) {
  tPgsTestData env;
  const tLines good = DefaultLines();
  struct tCase {
    const char* key;
    const char* line;
    const char* word;
  } cases[] = {
      {"Zaehnezahl", "Zaehnezahl = 24 2x4 -72", "2x4"},
      {"DIN_Qualitaet", "DIN_Qualitaet = 7 7.5 8", "7.5"},
      {"ISO_Qualitaet", "ISO_Qualitaet = 7 7 acht", "acht"},
      {"Anz_Planeten", "Anz_Planeten = ", ""},
      {"SR_Zaehnezahl", "SR_Zaehnezahl           = 4o", "4o"},
  };
  const tPgsDesign before = FixtureStage();
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.line);
    const tLines lines = With(good, c.key, c.line);
    const auto at = std::find(lines.begin(), lines.end(), std::string(c.line));
    ASSERT_NE(at, lines.end());
    const std::string expected = "The file \"t.ste\" cannot be read: line " +
                                 std::to_string(at - lines.begin() + 1) + ", key \"" + c.key + "\": \"" + c.word +
                                 "\" is an invalid integer";
    tPgsDesign s = before;
    try {
      ReadPgsSteLines(s, lines, "t.ste");
      ADD_FAILURE() << "read";
    } catch (const ESteError& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_EQ(SteFileLines(s), SteFileLines(before));
  }
  // Opened from a file: its full name.
  tTempDir dir;
  const fs::path f = dir.path() / "bad quality.ste";
  WriteLinesCRLF(f, With(good, "DIN_Qualitaet", "DIN_Qualitaet = 7 7.5 8"));
  tPgsDesign s = before;
  try {
    OpenPgsSteFile(s, f);
    ADD_FAILURE() << "opened";
  } catch (const ESteError& e) {
    EXPECT_NE(std::string(e.what()).find("The file \"" + PathString(f) + "\" cannot be read: line "), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(SteFileLines(s), SteFileLines(before));
}

// A word that a key needs as a number but that is none refuses the file where it stands: the
// message names the file, the line, the key and the word, and the stage stays as it was.
TEST(PgsSteReader, AWordThatIsNoNumberRefusesTheFileAtItsLine) {
  tPgsTestData env;
  tTempDir dir;
  const tLines good = ReadLines(kPgsDamagedBase);
  const tPgsDesign before = FixtureStage();
  for (const tDamagedLine& c : PgsDamagedLines()) {
    SCOPED_TRACE(c.line);
    const fs::path f = dir.path() / "Stufe 2.ste";
    WriteLinesCRLF(f, Damaged(good, c));
    tPgsDesign s = before;
    try {
      OpenPgsSteFile(s, f);
      ADD_FAILURE() << "opened";
    } catch (const ESteError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(DamageNamed(PathString(f), good, c), 0), 0u) << e.what();
    }
    EXPECT_EQ(s.SteFileName, before.SteFileName);
    EXPECT_EQ(SteFileLines(s), SteFileLines(before));
  }
}

// No planetary file of the tests or of the shipped data has a word the reader refuses: each reads,
// or fails for what it is, never at a line.
TEST(PgsSteReader, NoPlanetaryFileOfTheTestsOrTheDataIsRefusedAtALine) {
  tPgsTestData env;
  size_t read = 0;
  for (const fs::path& f : SteFilesWithGears(3)) {
    tPgsDesign s = DefaultStage();
    try {
      ReadPgsSteFile(s, f);
      ++read;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).find("cannot be read: line "), std::string::npos) << e.what();
    }
  }
  EXPECT_GE(read, 3u);
}

// The basic rack the gears are computed with has the root radius of the file's tools (not 0, not
// the standard 0.39): in the shipped example, whose tools have a tip radius factor of 0.25, and in
// a file the program wrote. A change of module then builds the gears from that basic rack, and
// the tools written carry its root radius.
TEST(PgsSteReader, TheBasicRackHasTheRootRadiusOfTheFilesTools) {
  tPgsTestData env;
  tPgsDesign s;
  ASSERT_TRUE(OpenPgsSteFile(s, fs::path(TEST_DATA_DIR) / "Planetenstufe.ste"));
  const tZahnrad* gears[3] = {&s.Sun, &s.Planet, &s.Ring};
  for (const tZahnrad* g : gears) {
    EXPECT_DOUBLE_EQ(g->rho_fPStar, 0.25);
    EXPECT_DOUBLE_EQ(g->rho_aP0Star, 0.25);
    EXPECT_DOUBLE_EQ(g->rho_aP1Star, 0.25);
  }

  // Centre-distance mode: the module changes, the basic rack and the profile shifts stay.
  s.ComboIndex["ComboBox_mn"] = 1;
  ASSERT_EQ(PgsInput::SelectedItem(s, "ComboBox_mn"), "Achsabstand");
  s.SetText("Edit_mn", "2.6");
  PgsInput::Edit_mnEditingDone(s);
  ASSERT_DOUBLE_EQ(s.Sun.m_n, 2.6);
  const tLines written = SteFileLines(s);
  std::vector<std::string> radii = KeyLines(written, "Kopfabrundungsfaktor");
  for (const std::string& l : KeyLines(written, "SR_Kopfabrundungsfaktor")) radii.push_back(l);
  ASSERT_EQ(radii.size(), 6u);
  for (const std::string& l : radii) EXPECT_EQ(Str2Float(WordN(l, 3)), 0.25) << l;

  // A file the program wrote: each gear's root radius is the tip radius factor of its tool there.
  tTempDir dir;
  const fs::path f = dir.path() / "own.ste";
  const tLines own = SteFileLines(DefaultStage());
  WriteLinesCRLF(f, own);
  tPgsDesign t;
  ASSERT_TRUE(OpenPgsSteFile(t, f));
  const std::vector<std::string> own0 = KeyLines(own, "Kopfabrundungsfaktor");
  const std::vector<std::string> ownSR = KeyLines(own, "SR_Kopfabrundungsfaktor");
  ASSERT_EQ(own0.size(), 4u);  // sun and planet, pre-cutting and finishing
  ASSERT_EQ(ownSR.size(), 2u);
  EXPECT_GT(Str2Float(WordN(own0[0], 3)), 0);
  EXPECT_DOUBLE_EQ(t.Sun.rho_fPStar, Str2Float(WordN(own0[0], 3)));
  EXPECT_DOUBLE_EQ(t.Planet.rho_fPStar, Str2Float(WordN(own0[1], 3)));
  EXPECT_DOUBLE_EQ(t.Ring.rho_fPStar, Str2Float(WordN(ownSR[0], 3)));
}

// Every switch holds "ja" or "nein" after reading, whatever yes word the file has, so that the
// boxes and the file written say what the file said.
TEST(PgsSteReader, SwitchesAreReadAsJaOrNein) {
  tPgsTestData env;
  tLines l = DefaultLines();
  l = With(l, "ISO_6336_2006", "ISO_6336_2006 = Ja 0");
  l = With(l, "VDI_2737", "VDI_2737 = j");
  l = With(l, "FVA_389", "FVA_389 = J");
  l = With(l, "FVA_54", "FVA_54 = 1 no");
  l = With(l, "Ausdruck_FVA45", "Ausdruck_FVA45 = JA");
  l = With(l, "Ausdruck_FVA166", "Ausdruck_FVA166 = jA %");
  l = With(l, "Druckergrafik", "Druckergrafik = NEIN J");
  l = With(l, "Unlegiertes_Oel", "Unlegiertes_Oel = 1");
  l = With(l, "Einlauf", "Einlauf = J Nein");
  l = With(l, "Gruebchen_zulaessig", "Gruebchen_zulaessig = J % Ja");
  l = With(l, "Flanken_geschnitten", "Flanken_geschnitten = Sonne J");
  l = With(l, "Breiten_korrigiert", "Breiten_korrigiert = 1 0");
  l = With(l, "ISO_TR_13989", "ISO_TR_13989 = J nein");
  l = With(l, "K_Faktoren_aus_ISO", "K_Faktoren_aus_ISO = nein Ja");
  l = With(l, "Profilkorr_ue_u_dim", "Profilkorr_ue_u_dim = 1 x");
  // The print keys know no "J": it is no.
  l = With(l, "Ausdruck_in_Englisch", "Ausdruck_in_Englisch = J");
  l = With(l, "Ausdruck_Deckblatt", "Ausdruck_Deckblatt = nein");
  l = With(l, "Echodruck_Eingabedatei", "Echodruck_Eingabedatei = 1");
  l = With(l, "Langausdr_Tragfaehigkeit", "Langausdr_Tragfaehigkeit = J");
  const tPgsDesign s = Read(l);
  const tLines out = SteFileLines(s);
  const std::vector<std::string> expected = {
      "ISO_6336_2006 = ja nein",     "VDI_2737 = ja",
      "FVA_389 = ja",                "FVA_54 = ja nein",
      "Ausdruck_FVA45 = ja",         "Ausdruck_FVA166 = ja nein",
      "Druckergrafik = nein ja",     "Unlegiertes_Oel = ja",
      "Einlauf = ja nein",           "Gruebchen_zulaessig = ja nein ja",
      "Flanken_geschnitten = ja ja", "Breiten_korrigiert = ja nein",
      "ISO_TR_13989 = ja nein",      "K_Faktoren_aus_ISO = nein ja",
      "Profilkorr_ue_u_dim = ja nein", "Ausdruck_in_Englisch = nein",
      "Ausdruck_Deckblatt = nein",   "Echodruck_Eingabedatei = ja",
      "Langausdr_Tragfaehigkeit = nein",
  };
  for (const std::string& e : expected) {
    const std::vector<std::string> got = KeyLines(out, WordN(e, 1));
    ASSERT_EQ(got.size(), 1u) << e;
    EXPECT_EQ(got[0], e);
  }
  // The boxes say the same.
  for (auto [box, on] : {std::pair{"CheckBox_FVA_389", true}, {"CheckBox_VDI2737", true}, {"CheckBox_FVA54PH", false},
                         {"CheckBox_Gruebchen_zulaessig_P", false}, {"CheckBox_Gruebchen_zulaessig_H", true},
                         {"CheckBox_PH_Profilkorr_UE_U_DIM", false}, {"CheckBox_ZP_Profilkorr_UE_U_DIM", true},
                         {"CheckBox_AusdruckDeckblatt", false}, {"CheckBox_EchodruckEingabedatei", true},
                         {"CheckBox_LangausdruckTragfaehigkeit", false}, {"CheckBox_AusdruckinEnglisch", false}})
    EXPECT_EQ(PgsInput::Checked(s, box), on) << box;
  // Read again, the file written gives the same file.
  EXPECT_EQ(SteFileLines(Read(out)), out);
}

// K* from the face width less its 0.2 mm allowance. Sun and planet have 24 teeth each, so the sun
// is the pinion: u = 1, T_Zmesh = T_Z / 3, d_Z = 24 m_n / cos 20 deg, and
//   K* = 2000 T_Zmesh / (d_Z^2 (b_P - 0.2)) * (1 + 1) / 1.
// A planet face width of 0.2 mm or less leaves no width to carry the load: the stage holds no K*
// (0, never a negative or an infinite one); a torque entry leaves it so, and the helix-angle entry
// that sizes the face width from K* is refused, naming K*.
TEST(PgsSteReader, APlanetFaceWidthAtItsAllowanceHoldsNoKStar) {
  tPgsTestData env;
  for (double b : {0.1, 0.2, 10.2}) {
    SCOPED_TRACE(b);
    tPgsDesign s = Read(With(DefaultLines(), "Zahnbreite", "Zahnbreite = 40 " + FloatToStrW(b, 0, 6) + " 40"));
    ASSERT_DOUBLE_EQ(s.Planet.b, b);
    const double d_Z = 24 * s.Sun.m_n / std::cos(20 * std::acos(-1.0) / 180);
    const double kStar = b > 0.2 ? 2000 * (s.T_Z / 3) / (d_Z * d_Z * (b - 0.2)) * 2 : 0.0;
    EXPECT_NEAR(s.KStar, kStar, 1e-9 * (1 + kStar));
    PgsInput::ShowData(s);
    EXPECT_EQ(s.Text("Edit_KStar").find('-'), std::string::npos) << s.Text("Edit_KStar");
    // K* follows the torque in proportion; none stays none.
    const double T_Z = s.T_Z;
    s.SetText("Edit_TZ", "600");
    PgsInput::EditingDone(s, "Edit_TZ");
    EXPECT_NEAR(s.KStar, kStar * 600 / T_Z, 1e-9 * (1 + kStar));
    if (b > 0.2) continue;
    EXPECT_EQ(s.KStar, 0.0);
    s.ComboIndex["ComboBox_beta"] = 1;  // "Achsabstand": the face width follows from K*
    s.SetText("Edit_betaZ", "15");
    try {
      PgsInput::EditingDone(s, "Edit_betaZ");
      ADD_FAILURE() << "taken";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("K* = 0"), std::string::npos) << e.what();
    }
    EXPECT_DOUBLE_EQ(s.Planet.b, b);
  }
}
