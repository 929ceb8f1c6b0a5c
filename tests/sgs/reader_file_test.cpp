// The gear-pair ".ste" reader: round trips with the writer, what a second file leaves of the
// first, the values of single lines, the output file name, and the failures that leave the design
// as it was.
#include "sgs/sgsstereader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/reader_support.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsresult.h"
#include "sgs/sgsste.h"
#include "sgs/sgstestenv.h"
#include "support/stefiles.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using namespace reader_test;

namespace {

// The design a file is read into: the window's own, fresh one, or a given one.
tSgsDesign Read(const std::vector<std::string>& lines, tSgsDesign into = tSgsDesign(),
                const fs::path& name = "/data/eingabe/Test.ste") {
  std::vector<std::string> trace;
  ReadSgsSteLines(into, lines, name, trace);
  // What the file set is what the design shows, as the window takes it once a file is read.
  into.EditTexts.TakeAll();
  return into;
}

std::vector<std::string> Written(tSgsDesign s) { return SteFileLines(s); }

std::vector<std::string> Fixture(const char* name) { return ReadLines(kReaderFixtures / name); }

// The fixtures are files the writer made; UPDATE_GOLDEN writes them anew.
void UpdateFixture(const char* name, tSgsDesign s) {
  if (std::getenv("UPDATE_GOLDEN")) WriteLinesCRLF(kReaderFixtures / name, SteFileLines(s));
}

tSgsDesign SplitDesign() {
  tSgsDesign s = FullDesign();
  s.SplitMode = 3;
  s.LoadSpectrum.clear();
  s.Checks.KHbeta = false;
  s.Checks.KFalpha = false;
  s.Checks.YX = true;
  return s;
}

}  // namespace

TEST(SgsSteReader, WriteReadWriteGivesTheSameFile) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  UpdateFixture("full.ste", FullDesign());
  UpdateFixture("split.ste", SplitDesign());
  struct tCase {
    const char* name;
    tSgsDesign design;
  } cases[] = {{"default design", DefaultDesign()}, {"every optional block", FullDesign()}, {"split mode", SplitDesign()}};
  for (auto& c : cases) {
    const auto first = SteFileLines(c.design);
    tSgsDesign back = Read(first);
    EXPECT_EQ(FirstDifference(SteFileLines(back), first), "") << c.name;
  }
  for (const char* f : {"full.ste", "split.ste"}) {
    const auto lines = Fixture(f);
    tSgsDesign back = Read(lines);
    EXPECT_EQ(FirstDifference(SteFileLines(back), lines), "") << f;
    EXPECT_EQ(JoinLinesCRLF(SteFileLines(back)), ReadFileBytes(kReaderFixtures / f)) << f;
  }
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_TRUE(io.Messages().empty());
}

TEST(SgsSteReader, FullFixtureGivesItsTextsSpectrumAndFactors) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = Read(Fixture("full.ste"));
  // User texts are found behind the blanks that align their keys; the text is the rest of the line.
  EXPECT_EQ(s.Text("Edit_Benutzertext1"), "Getriebe 7  Stufe 2");
  EXPECT_EQ(s.Text("Edit_Benutzertext2"), "");
  EXPECT_EQ(s.Text("Edit_Rechen_Nr1"), "R-2024 / 17");
  EXPECT_EQ(s.Text("Edit_Rechen_Nr2"), "2");
  EXPECT_EQ(s.Text("Edit_Kundenzeichnungs_Nr2"), "KZ 4711 b");
  ASSERT_EQ(s.LoadSpectrum.size(), 3u);
  EXPECT_DOUBLE_EQ(s.LoadSpectrum[1].Anteil_Drehzahl, 0.5);
  EXPECT_DOUBLE_EQ(s.LoadSpectrum[1].Anteil_Drehmoment, 0.75);
  EXPECT_DOUBLE_EQ(s.LoadSpectrum[1].Anteil_Lastspiele, 0.3);
  EXPECT_DOUBLE_EQ(s.LoadSpectrum[2].Anteil_Drehzahl, -0.25);
  EXPECT_DOUBLE_EQ(s.K_v, 1.12);
  EXPECT_DOUBLE_EQ(s.K_Hbeta, 1.31);
  EXPECT_DOUBLE_EQ(s.K_Halpha, 1.07);
  EXPECT_DOUBLE_EQ(s.K_Fbeta, 1.22);
  EXPECT_DOUBLE_EQ(s.K_Falpha, 1.04);
  EXPECT_TRUE(s.Checks.Kv && s.Checks.KHbeta && s.Checks.KHalpha && s.Checks.KFbeta && s.Checks.KFalpha);
  EXPECT_EQ(s.Gear2.Wkz1, "Schleifscheibe");
  EXPECT_NEAR(s.Gear1.pr_tP0Star * s.Gear1.m_n, 0.02 * s.Gear1.m_n, 1e-6);
  EXPECT_EQ(s.SplitMode, 0);
  EXPECT_EQ(s.StaFileName, "/data/ausgabe/Test.sta");
  // The load-spectrum line as the writers write it.
  tLoadCase step;
  step.Anteil_Drehzahl = 0.5;
  step.Anteil_Drehmoment = 1.0;
  step.Anteil_Lastspiele = 0.1;
  EXPECT_EQ(LoadCaseSteLine(step), "Anteil_Drehzahl =  0.5000 Anteil_Drehmoment =  1.0000 Anteil_Lastspiele = 0.10000000");
  step.Anteil_Drehzahl = -0.5;
  step.Anteil_Drehmoment = -1;
  EXPECT_EQ(LoadCaseSteLine(step), "Anteil_Drehzahl = -0.5000 Anteil_Drehmoment = -1.0000 Anteil_Lastspiele = 0.10000000");
}

TEST(SgsSteReader, ASecondFileLeavesNothingOfTheFirst) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const auto a = Fixture("full.ste");
  const auto b = Fixture("split.ste");
  const auto plain = Written(DefaultDesign());
  // A file without size factors gets those of its own gears, not the first file's.
  const auto noSizeFactors = WithoutLine(WithoutLine(plain, "Groessenfaktor_Y_X"), "Groessenfaktor_Z_X");
  for (const auto* second : {&b, &plain, &noSizeFactors}) {
    tSgsDesign afterA = Read(*second, Read(a));
    tSgsDesign fresh = Read(*second);
    EXPECT_EQ(FirstDifference(SteFileLines(afterA), SteFileLines(fresh)), "");
    EXPECT_TRUE(afterA.LoadSpectrum.empty());
    EXPECT_EQ(afterA.ControlTexts, fresh.ControlTexts);
    EXPECT_EQ(afterA.EditTexts.Texts(), fresh.EditTexts.Texts());
    EXPECT_EQ(afterA.SplitMode, fresh.SplitMode);
  }
  // The factors the split file leaves out are not given: 0 and unchecked, never the first file's.
  tSgsDesign s = Read(b, Read(a));
  EXPECT_EQ(s.K_Hbeta, 0.0);
  EXPECT_EQ(s.K_Falpha, 0.0);
  EXPECT_FALSE(s.Checks.KHbeta);
  EXPECT_FALSE(s.Checks.KFalpha);
  EXPECT_DOUBLE_EQ(s.K_v, 1.12);
  EXPECT_EQ(s.SplitMode, 3);
}

// A file without the general data and the load section: the load spectrum, the user texts and the
// web widths of the file read before are gone, the design is as if the file had been read alone.
TEST(SgsSteReader, AFileWithoutItsSectionsKeepsNothingOfTheFileBefore) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  auto withoutSection = [](std::vector<std::string> lines, const std::string& name) {
    size_t first = 0;
    while (first < lines.size() && lines[first] != "$ " + name) ++first;
    if (first == lines.size()) throw std::runtime_error("no section " + name);
    size_t end = first + 1;
    while (end < lines.size() && lines[end].rfind("$ ", 0) != 0) ++end;
    lines.erase(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(end));
    return lines;
  };
  const auto a = Fixture("full.ste");
  const auto b = withoutSection(withoutSection(Written(DefaultDesign()), "Allgemeine_Daten"), "Tragfaehigkeit_allgem");
  const tSgsDesign first = Read(a);
  ASSERT_FALSE(first.LoadSpectrum.empty());
  ASSERT_EQ(first.Text("Edit_Rechen_Nr1"), "R-2024 / 17");
  ASSERT_NE(first.Gear1.b_sbStar, 0.0);
  const tSgsDesign afterA = Read(b, first);
  const tSgsDesign alone = Read(b);
  EXPECT_TRUE(afterA.LoadSpectrum.empty());
  for (const char* e : {"Edit_Benutzertext1", "Edit_Rechen_Nr1", "Edit_Ident_Nr2", "Edit_Zeichnungs_Nr1",
                        "Edit_Kundenzeichnungs_Nr2"}) {
    EXPECT_EQ(afterA.Text(e), "") << e;
    EXPECT_EQ(afterA.Text(e), alone.Text(e)) << e;
  }
  EXPECT_EQ(afterA.Gear1.b_sbStar, alone.Gear1.b_sbStar);
  EXPECT_EQ(afterA.Gear2.b_sbStar, alone.Gear2.b_sbStar);
  EXPECT_EQ(afterA.Text("Edit_bsb1"), alone.Text("Edit_bsb1"));
  EXPECT_EQ(afterA.Text("Edit_bsb2"), alone.Text("Edit_bsb2"));
}

// A design that holds a rating's results (another file's): reading a file leaves none of them, so a
// rating of the new file that fails shows no safeties of the design before.
TEST(SgsSteReader, ReadingAFileLeavesNoRatingResultsOfTheDesignBefore) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign rated = DefaultDesign();
  rated.S_F.Gear1 = 1.217;
  rated.S_F.Gear2 = 1.172;
  rated.S_H.Gear1 = 2.267;
  rated.S_H.Gear2 = 1.838;
  rated.S_B = 1.775;
  rated.S_SL = 1.638;
  rated.eta = 0.995;
  rated.P_VzP = 3.479;
  const char* edits[] = {"Edit_SF1", "Edit_SF2", "Edit_SH1", "Edit_SH2", "Edit_SB", "Edit_S_SL", "Edit_eta", "Edit_PVzP"};
  for (const char* e : edits) rated.SetText(e, "  1.234");
  const tSgsDesign s = Read(Fixture("full.ste"), rated);
  EXPECT_EQ(s.S_F.Gear1, 0.0);
  EXPECT_EQ(s.S_F.Gear2, 0.0);
  EXPECT_EQ(s.S_H.Gear1, 0.0);
  EXPECT_EQ(s.S_H.Gear2, 0.0);
  EXPECT_EQ(s.S_B, 0.0);
  EXPECT_EQ(s.S_SL, 0.0);
  EXPECT_EQ(s.eta, 0.0);
  EXPECT_EQ(s.P_VzP, 0.0);
  for (const char* e : edits) EXPECT_EQ(s.Text(e), "") << e;
}

TEST(SgsSteReader, ValuesOfSingleLines) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const auto base = WithLine(Written(DefaultDesign()), "Achsabstand",
                             "Achsabstand = 107.0");
  // Sum of the profile shifts for a = 107 mm, m_n = 3.065234 mm, z = 17 + 52, 20 degrees, spur
  // (computed independently from inv(alpha_wt) - inv(alpha_t)).
  const double sum = 0.4250822790253177;
  struct tShift {
    const char* line;
    double x1, x2;
  } shifts[] = {
      {"Profilverschiebung_N = 0.3 0.1", sum - 0.1, 0.1},
      {"Profilverschiebung_N = 0.3 %", 0.3, sum - 0.3},
      {"Profilverschiebung_N = % %", sum, 0.0},
      {"Profilverschiebung_N =", sum, 0.0},
  };
  for (const auto& c : shifts) {
    tSgsDesign s = Read(WithLine(base, "Profilverschiebung_N", c.line));
    EXPECT_NEAR(s.Gear1.x, c.x1, 1e-12) << c.line;
    EXPECT_NEAR(s.Gear2.x, c.x2, 1e-12) << c.line;
    EXPECT_EQ(s.Text("Edit_x1"), FloatToStrW(c.x1, 15, 6)) << c.line;
  }
  EXPECT_NEAR(Read(base).a_d, 105.75057299999999, 1e-9);

  tSgsDesign s = Read(WithLine(base, "Schraegungswinkel", "Schraegungswinkel = 12"));
  EXPECT_DOUBLE_EQ(s.Gear1.beta, 12 / 180.0 * kPi);
  EXPECT_DOUBLE_EQ(s.Gear2.beta, -12 / 180.0 * kPi);
  tSgsDesign helical = DefaultDesign();
  helical.Gear1.beta = 0.2;
  s = Read(WithLine(base, "Schraegungswinkel", "Schraegungswinkel = %"), helical);
  EXPECT_DOUBLE_EQ(s.Gear1.beta, 0.2);
  EXPECT_DOUBLE_EQ(s.Gear2.beta, -0.2);

  s = Read(WithLine(WithLine(base, "Eingriffswinkel", "Eingriffswinkel = %"), "Normalmodul", "Normalmodul = %"));
  EXPECT_DOUBLE_EQ(s.Gear1.alpha_n, 20 / 180.0 * kPi);
  EXPECT_DOUBLE_EQ(s.Gear2.alpha_n, 20 / 180.0 * kPi);
  EXPECT_EQ(s.Gear1.m_n, 1.0);
  EXPECT_EQ(s.Gear2.m_n, 1.0);
  EXPECT_EQ(s.Text("Edit_mn"), "1.000000");

  s = Read(WithLine(base, "DIN_Qualitaet", "DIN_Qualitaet = % 6"));
  EXPECT_EQ(s.Gear1.DIN_Q, 7);
  EXPECT_EQ(s.Gear2.DIN_Q, 6);

  // Size factors: the computed ones (1 - 0.45 lg(m_n / 5) = 1.0956 for the case-hardened gears)
  // are computed again; one the calculation does not give is kept as typed; 1.0 and 1.0 are fixed.
  struct tSize {
    const char* line;
    bool fixed, typed1, typed2;
    const char* written;
  } sizes[] = {
      {"Groessenfaktor_Y_X =    1.0956    1.0956", false, false, false, "Groessenfaktor_Y_X =    1.0956    1.0956"},
      {"Groessenfaktor_Y_X = 0.95 1.0956", false, true, false, "Groessenfaktor_Y_X =    0.9500    1.0956"},
      {"Groessenfaktor_Y_X = 1 1", true, false, false, "Groessenfaktor_Y_X =    1.0000    1.0000"},
      {"Groessenfaktor_Y_X = % %", false, false, false, "Groessenfaktor_Y_X =    1.0956    1.0956"},
  };
  tSgsDesign typed = DefaultDesign();
  typed.Y_XTyped.Gear1 = typed.Y_XTyped.Gear2 = true;
  for (const auto& c : sizes) {
    s = Read(WithLine(base, "Groessenfaktor_Y_X", c.line), typed);
    EXPECT_EQ(s.Checks.YX, c.fixed) << c.line;
    EXPECT_EQ(s.Y_XTyped.Gear1, c.typed1) << c.line;
    EXPECT_EQ(s.Y_XTyped.Gear2, c.typed2) << c.line;
    const auto out = Written(s);
    EXPECT_EQ(out[KeyLine(out, "Groessenfaktor_Y_X")], c.written) << c.line;
  }
  EXPECT_NEAR(Read(base).Y_X.Gear1, 1.0956278665765535, 1e-12);

  s = Read(WithLine(base, "Rel_Stegbreite", "Rel_Stegbreite = 0 1.5"));
  EXPECT_EQ(s.Gear1.b_sbStar, 1.0);
  EXPECT_EQ(s.Gear2.b_sbStar, 1.5);
  s = Read(WithoutLine(base, "Rel_Stegbreite"));
  EXPECT_EQ(s.Gear1.b_sbStar, 0.0);
  EXPECT_EQ(s.Gear2.b_sbStar, 0.0);
  EXPECT_EQ(s.Text("Edit_bsb1"), "0.0000");

  s = Read(WithLine(base, "Dynamikfaktor", "Dynamikfaktor = %"));
  EXPECT_EQ(s.K_v, 0.0);
  EXPECT_FALSE(s.Checks.Kv);
  EXPECT_EQ(s.Text("Edit_Kv"), FloatToStrW(0, 15, 4));

  s = Read(WithLine(base, "Rel_Stegbreite",
                    "Anteil_Lastspiele = 0.1 Anteil_Drehzahl = 1 Anteil_Drehmoment = 0.8"));
  ASSERT_EQ(s.LoadSpectrum.size(), 1u);
  EXPECT_EQ(s.LoadSpectrum[0].Anteil_Drehzahl, 1.0);
  EXPECT_EQ(s.LoadSpectrum[0].Anteil_Drehmoment, 0.8);
  EXPECT_EQ(s.LoadSpectrum[0].Anteil_Lastspiele, 0.1);
  EXPECT_EQ(LoadCaseMemoLine(s.LoadSpectrum[0]),
            "Anteil_Drehzahl = 1.0000 Anteil_Drehmoment = 0.8000 Anteil_Lastspiele = 0.1000");

  s = Read(WithLine(WithLine(WithLine(base, "Einlauf", "Einlauf = J"), "Flanken_geschnitten",
                             "Flanken_geschnitten = Sonne"),
                    "Ausdruck_in_Englisch", "Ausdruck_in_Englisch = J"));
  EXPECT_TRUE(s.Checks.Einlauf);
  EXPECT_EQ(s.Einlauf, "J");
  EXPECT_TRUE(s.Checks.FlankenGeschnitten);
  EXPECT_FALSE(s.Checks.AusdruckinEnglisch);
  EXPECT_NE(KeyLine(SteFileLines(s), "Einlauf"), 0u);
  EXPECT_EQ(SteFileLines(s)[KeyLine(SteFileLines(s), "Einlauf")], "Einlauf = J");

  s = Read(WithLine(base, "Schmierstoff", "Schmierstoff = castrol-bot-352-b1 extra words"));
  EXPECT_EQ(s.Schmierstoff, "castrol-bot-352-b1");
  ASSERT_GE(s.OelIndex, 0);
  EXPECT_EQ((*s.OelItems)[static_cast<size_t>(s.OelIndex)], "Castrol-BOT-352-B1");

  // Reading ends at "$ Ende": the lines after it are not read.
  auto early = base;
  early.insert(early.begin() + static_cast<long>(KeyLine(early, "Drehmoment")), "$ Ende");
  tSgsDesign before = DefaultDesign();
  before.T1 = 5;
  s = Read(early, before);
  EXPECT_EQ(s.T1, 5.0);

  // A material that is not in the materials list is reported, and the reading goes on.
  s = Read(WithLine(base, "Werkstoff", "Werkstoff = Unobtainium 42crmo4"));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  EXPECT_EQ(s.Gear2.Werkstoff, "42crmo4");
  EXPECT_EQ(s.Gear2.Waermebehandlung, "VERGUETET");
}

TEST(SgsSteReader, TraceAndWindowTexts) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = tSgsDesign();
  std::vector<std::string> trace{"before"};
  ReadSgsSteLines(s, Fixture("full.ste"), "f.ste", trace);
  const std::vector<std::string> want = {"before",
                                         "",
                                         "procedure GetSteData(aFilename: string);",
                                         "K_Fbeta = 1.2200",
                                         "",
                                         "",
                                         "procedure GetSteData(aFilename: string);",
                                         "Step 2: ",
                                         "K_Fbeta = 1.2200",
                                         "Edit_KFbeta.Text = 1.2200",
                                         ""};
  EXPECT_EQ(trace, want);
  EXPECT_EQ(s.Text("Edit_z1"), "23");
  EXPECT_EQ(s.Text("Edit_T_stat"), FloatToStrW(1000, 15, 4));
  EXPECT_EQ(s.Text("Edit_alpha_tprP0_1"), " 10.0000");
  EXPECT_EQ(s.Text("Edit_Wkz0_Bez_2"), "Wkz0_2b");
  EXPECT_EQ(s.Text("Edit_beta"), "-12.0000");
  EXPECT_EQ(s.Text("Edit_KA"), "1.25");
  s = Read(Written(DefaultDesign()));  // a static torque of 0
  EXPECT_EQ(s.Text("Edit_T_stat"), "");
}

TEST(SgsSteReader, OutputFileName) {
  struct tCase {
    const char* in;
    const char* out;
  } cases[] = {
      {"/d/eingabe/a.ste", "/d/ausgabe/a.sta"},
      {"/d/Eingabe/a.ste", "/d/Eingabe/a.sta"},
      {"/d/x.STE", "/d/x.sta"},
      {"/d/x.Ste", "/d/x.sta"},
      {"/d/design", "/d/design.sta"},
      {"/d/x.sta", "/d/x.sta.sta"},
      {"/d/my.stepper/x.ste", "/d/my.stepper/x.sta"},
      {"/d/a.ste.ste", "/d/a.ste.sta"},
      {"/d/eingabe/eingabe/Kvt ~ 007.ste", "/d/ausgabe/ausgabe/Kvt ~ 007.sta"},
      {"x.ste", "x.sta"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SteStaFileName(c.in), fs::path(c.out)) << c.in;
    EXPECT_NE(SteStaFileName(c.in), fs::path(c.in)) << c.in;
  }
}

TEST(SgsSteReader, FailuresReportAndLeaveTheDesignAsItWas) {
  tSgsTestData data;
  tTempDir dir;
  const auto good = Fixture("full.ste");
  struct tCase {
    const char* name;
    std::vector<std::string> lines;  // empty: the file is a folder
    const char* says;
  } cases[] = {
      {"tooth number no integer", WithLine(good, "Zaehnezahl", "Zaehnezahl = 17.5 52"), "\"17.5\" is an invalid integer"},
      {"quality no integer", WithLine(good, "ISO_Qualitaet", "ISO_Qualitaet = 6 x"), "\"x\" is an invalid integer"},
      {"no $ Ende", std::vector<std::string>(good.begin(), good.end() - 2), "ends before"},
      {"unreadable file", {}, ""},
      {"no profile-shift sum", WithLine(good, "Achsabstand", "Achsabstand = 1"), "profile-shift sum"},
      {"module 0", WithLine(good, "Normalmodul", "Normalmodul = 0"), ""},
      {"tooth numbers beyond int sum", WithLine(good, "Zaehnezahl", "Zaehnezahl = 2000000000 2000000000"),
       "profile-shift sum"},
  };
  for (const auto& c : cases) {
    tScriptedUserIO io;
    tUserIOScope scope(io);
    tSgsDesign s = DefaultDesign();
    s.Y_A.Gear1 = 0.7;
    s.SteFileName = "earlier.ste";
    s.StaFileName = "earlier.sta";
    const tSgsDesign before = s;
    const fs::path f = dir.path() / (std::string(c.name) + ".ste");
    if (c.lines.empty())
      fs::create_directory(f);
    else
      WriteLinesCRLF(f, c.lines);
    std::vector<std::string> trace;
    EXPECT_FALSE(Guarded([&] { OpenSgsSteFile(s, f, trace); })) << c.name;
    ASSERT_EQ(io.Errors().size(), 1u) << c.name;
    const std::string e = io.Errors()[0];
    EXPECT_NE(e.find(c.says), std::string::npos) << c.name << ": " << e;
    EXPECT_EQ(e.find("nan"), std::string::npos) << e;
    EXPECT_EQ(e.find("inf"), std::string::npos) << e;
    EXPECT_TRUE(trace.empty()) << c.name;
    EXPECT_EQ(s.Y_A.Gear1, 0.7) << c.name;
    EXPECT_EQ(s.SteFileName, "earlier.ste");
    EXPECT_EQ(s.StaFileName, "earlier.sta");
    EXPECT_EQ(s.EditTexts, before.EditTexts) << c.name;
    EXPECT_EQ(s.LoadSpectrum.size(), before.LoadSpectrum.size()) << c.name;
    tSgsDesign copy = before;
    EXPECT_EQ(FirstDifference(SteFileLines(s), SteFileLines(copy)), "") << c.name;
  }
  // No file of that name: nothing happens and nothing is reported.
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = DefaultDesign();
  std::vector<std::string> trace;
  EXPECT_FALSE(OpenSgsSteFile(s, dir.path() / "missing.ste", trace));
  EXPECT_FALSE(GetSteData(s, dir.path() / "missing.ste", trace));
  EXPECT_TRUE(io.shown.empty());
}

// A word that a key needs as a number but that is none refuses the file where it stands: the
// message names the file, the line, the key and the word (a module that is no number is not read
// as 0 and then reported through the tool it cannot scale), and the design stays as it was.
TEST(SgsSteReader, AWordThatIsNoNumberRefusesTheFileAtItsLine) {
  tSgsTestData data;
  tTempDir dir;
  const auto good = Fixture("full.ste");
  for (const tDamagedLine& c : DamagedLines()) {
    SCOPED_TRACE(c.line);
    tScriptedUserIO io;
    tUserIOScope scope(io);
    tSgsDesign s = DefaultDesign();
    s.SteFileName = "earlier.ste";
    const tSgsDesign before = s;
    const fs::path f = dir.path() / "Entwurf 2.ste";
    WriteLinesCRLF(f, Damaged(good, c));
    std::vector<std::string> trace;
    EXPECT_FALSE(Guarded([&] { OpenSgsSteFile(s, f, trace); }));
    ASSERT_EQ(io.Errors().size(), 1u);
    const std::string e = io.Errors()[0];
    EXPECT_EQ(e.rfind(DamageNamed(PathString(f), good, c), 0), 0u) << e;
    EXPECT_EQ(e.find("Wkz"), std::string::npos) << e;
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(s.SteFileName, "earlier.ste");
    EXPECT_EQ(s.EditTexts, before.EditTexts);
    tSgsDesign copy = before;
    EXPECT_EQ(FirstDifference(SteFileLines(s), SteFileLines(copy)), "");
  }
  // Not given ("%" or no word) and words beyond those a key needs are no damage.
  const tSgsDesign r = Read(WithLine(WithLine(good, "Drehmoment", "Drehmoment = % Nm"), "Fase", "Fase = 0.5"));
  EXPECT_EQ(r.T1, 0.0);
  EXPECT_EQ(r.Gear1.b_K, 0.5);
  EXPECT_EQ(r.Gear2.b_K, 0.0);
}

// No gear-pair file of the tests or of the shipped data has a word the reader refuses: each reads,
// or fails for what it is (a fragment without "$ Ende", an internal gear pair), never at a line.
TEST(SgsSteReader, NoGearPairFileOfTheTestsOrTheDataIsRefusedAtALine) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  size_t read = 0;
  for (const fs::path& f : SteFilesWithGears(2)) {
    tSgsDesign s = DefaultDesign();
    std::vector<std::string> trace;
    try {
      ReadSgsSteFile(s, f, trace);
      ++read;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).find("cannot be read: line "), std::string::npos) << e.what();
    }
  }
  EXPECT_GE(read, 8u);
}

TEST(SgsSteReader, OpenSetsTheNamesAndTheAlternatingLoadFactors) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tTempDir dir;
  auto lines = WithLine(Fixture("full.ste"), "Wechsellastfaktor", "Wechsellastfaktor = 0.7 0.8");
  const fs::path f = dir.path() / "x.STE";
  WriteLinesCRLF(f, WithoutLine(lines, "Wechsellastfaktor"));
  tSgsDesign s = DefaultDesign();
  s.Y_A.Gear1 = s.Y_A.Gear2 = 0.5;
  std::vector<std::string> trace;
  ASSERT_TRUE(OpenSgsSteFile(s, f, trace));
  EXPECT_EQ(s.Y_A.Gear1, 1.0);
  EXPECT_EQ(s.Y_A.Gear2, 1.0);
  EXPECT_EQ(s.SteFileName, PathString(f));
  EXPECT_EQ(s.StaFileName, PathString(dir.path() / "x.sta"));
  WriteLinesCRLF(f, lines);
  ASSERT_TRUE(OpenSgsSteFile(s, f, trace));
  EXPECT_EQ(s.Y_A.Gear1, 0.7);
  EXPECT_EQ(s.Y_A.Gear2, 0.8);
}

namespace {
// A design written and read into a fresh design.
tSgsDesign Reopened(tSgsDesign s) { return Read(SteFileLines(s)); }

std::vector<std::string> Columns(const tSgsDesign& s) { return SplitColumns(GetResultLine(s, "x.sta", "info")); }
}  // namespace

// A design written and read again into a fresh design shows the same: every result-line column
// (space widths and basic rack included), the basic-rack edits and the largest tip diameters.
TEST(SgsSteReader, AFileReadAgainShowsTheDesignItWasWrittenFrom) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  struct tCase {
    const char* name;
    tSgsDesign before;
    double rho_fPStar;  // the tip radius factor of the file's tools
  } cases[] = {{"fixture", Read(Fixture("full.ste")), 0.39},
               // The default design keeps the rack's root and tip land beside its tools; the file
               // gives the tools, so the design is compared as its file first opens.
               {"default design as opened", Reopened(DefaultDesign()), 0.25}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tSgsDesign after = Reopened(c.before);
    const auto want = Columns(c.before);
    const auto got = Columns(after);
    ASSERT_EQ(got.size(), want.size());
    const auto names = SplitColumns(GetResultHeader());
    for (size_t i = 0; i < want.size(); ++i)
      EXPECT_EQ(got[i], want[i]) << "column " << i + 1 << " " << (i < names.size() ? names[i] : "");
    for (int i = 0; i < 2; ++i) {
      const tZahnrad& b = i == 0 ? c.before.Gear1 : c.before.Gear2;
      EXPECT_GT(b.e_ft, 0);
      EXPECT_GT(b.e_fn, 0);
      EXPECT_GT(b.s_Kn, 0);
      const tZahnrad& a = i == 0 ? after.Gear1 : after.Gear2;
      const std::string n = std::to_string(i + 1);
      EXPECT_GT(b.d_aMax, b.d_a) << n;
      EXPECT_EQ(a.d_aMax, b.d_aMax) << n;
      EXPECT_NEAR(a.d_f, b.d_f, 5e-7) << n;
      EXPECT_EQ(after.Text("Edit_rhofPStar" + n), FloatToStrW(b.rho_fPStar, 12, 4)) << n;
      EXPECT_EQ(after.Text("Edit_haPStar" + n), FloatToStrW(b.h_aPStar, 12, 4)) << n;
      EXPECT_EQ(after.Text("Edit_hfPStar" + n), FloatToStrW(b.h_fPStar, 12, 4)) << n;
    }
    // The basic rack has the root radius of the file's tools.
    EXPECT_EQ(after.Gear1.rho_fPStar, c.rho_fPStar);
    EXPECT_EQ(after.Gear2.rho_fPStar, c.rho_fPStar);
    // Every edit shows what it showed when the design came from a file.
    const tSgsDesign again = Reopened(after);
    EXPECT_EQ(again.EditTexts, after.EditTexts);
  }
  // The space widths at the reference circle of the fixture, e_n = m_n (pi/2 - 2 x tan alpha_n) and
  // e_t = e_n / cos beta (m_n 3.365669, x 0.25 / -0.25, alpha_n 20 degrees, beta 12 degrees).
  const auto cols = Columns(Read(Fixture("full.ste")));
  const double want[] = {4.77871, 6.03108, 4.67428, 5.89928};  // e_t1, e_t2, e_n1, e_n2
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::stod(cols[18 + i]), want[i], 1.5e-5) << i;
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_TRUE(io.Messages().empty());
}

// The basic rack's root radius is the tip radius factor of the file's tools, not the standard
// 0.39: 0.25 in the shipped example's tools (Kopfabrundungsfaktor of Wkz0_1 and Wkz0_2).
TEST(SgsSteReader, TheBasicRackHasTheRootRadiusOfTheFilesTools) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = DefaultDesign();
  std::vector<std::string> trace;
  ASSERT_TRUE(OpenSgsSteFile(s, fs::path(TEST_DATA_DIR) / "Beispiel.ste", trace));
  for (const tZahnrad* g : {&s.Gear1, &s.Gear2}) {
    EXPECT_EQ(g->rho_fPStar, 0.25);
    EXPECT_EQ(g->rho_aP0Star, 0.25);
  }
  EXPECT_EQ(s.Text("Edit_rhofPStar1"), "      0.2500");
  EXPECT_EQ(s.Text("Edit_rhofPStar2"), "      0.2500");
  // Without any tool radius in the file, the design's basic rack gives it.
  std::vector<std::string> lines = ReadLines(fs::path(TEST_DATA_DIR) / "Beispiel.ste");
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return WordN(l, 1) == "KOPFABRUNDUNGSFAKTOR"; }),
              lines.end());
  tSgsDesign t = DefaultDesign();
  for (tZahnrad* g : {&t.Gear1, &t.Gear2}) g->rho_aP0Star = g->rho_aP1Star = 0;
  t = Read(lines, t);
  EXPECT_EQ(t.Gear1.rho_fPStar, 0.39);
  EXPECT_EQ(t.Gear2.rho_fPStar, 0.39);
}
