// The built rating program run exactly as the system runs it: its configuration lines rewritten,
// started without arguments in its own folder, the summary read back by the system's word rules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "stio_support.h"
#include "stplus/stareport.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {

const fs::path kFixtures = fs::path(TEST_FIXTURES_DIR) / "stplus";
const fs::path kData = fs::path(TEST_DATA_DIR);

// The rating program's folder as the prepared program directory has it.
class tStplusDir {
public:
  tStplusDir() : dir_(tmp_.path() / "STplus") {
    fs::create_directories(dir_ / "eingabe");
    fs::create_symlink(fs::path(STPLUS_EXE), dir_ / "STplus");
    WriteLinesCRLF(cfg(), {"# test configuration", "Eingabedatei = old.ste", "  Ausgabedatei = old.sta",
                           "Summendatei = STplus.sts", "Werkstoffdatei = " + PathString(kData / "STplus.wst"),
                           "Schmierstoffdaten = " + PathString(kData / "STplusOel.dat")});
  }
  fs::path dir() const { return dir_; }
  fs::path cfg() const { return dir_ / "STplus.cfg"; }
  fs::path sts() const { return dir_ / "STplus.sts"; }
  // Runs the program on `input` (written into eingabe/ under `name`) with output ausgabe/<sta>.
  tRunResult Run(const std::vector<std::string>& input, const std::string& name, const std::string& sta) {
    fs::path in = dir_ / "eingabe" / name;
    WriteLinesCRLF(in, input);
    return RunOn(in, dir_ / "ausgabe" / sta);
  }
  tRunResult RunOn(const fs::path& in, const fs::path& out) {
    out_ = out;
    RewriteConfig(cfg(), PathString(in), PathString(out));
    return RunProgramAndWait(dir_ / "STplus", dir_);
  }
  std::vector<std::string> Summary() const { return ReadLines(sts()); }
  std::vector<std::string> Report() const { return ReadLines(out_); }

private:
  tTempDir tmp_;
  fs::path dir_;
  fs::path out_;
};

std::vector<std::string> Fixture(const char* name) { return ReadLines(kFixtures / name); }

std::string F(double v, int w, int d) { return FloatToStrW(v, w, d); }

}  // namespace

TEST(StandInRun, GearPairEchoesTheGeometryAndIsAFixedPoint) {
  tStplusDir st;
  auto input = Fixture("pair.ste");
  // The series name their files with blanks; the name is the rest of the configuration line.
  auto r = st.Run(input, "Kvt-SgsOpt_2024-05-17-09-03-27-045 ~ 007.ste", "Kvt-SgsOpt ~ 007.sta");
  ASSERT_TRUE(r.started) << r.error;
  ASSERT_EQ(r.exitCode, 0);
  auto first = st.Summary();
  tSummary s = ReadSummaryPart(first);

  // Echoed exactly as given.
  EXPECT_EQ(s.W3("NORMALMODUL"), "3.000000");
  EXPECT_DOUBLE_EQ(s.V3("NORMALEINGRIFFSWINKEL"), 20.0);
  EXPECT_DOUBLE_EQ(s.V3("SCHRAEGUNGSWINKEL_TEILK"), 12.0);
  EXPECT_EQ(s.W3("ZAEHNEZAHL"), "17");
  EXPECT_EQ(s.W4("ZAEHNEZAHL"), "52");
  EXPECT_DOUBLE_EQ(s.V3("ACHSABSTAND"), 108.0);
  EXPECT_DOUBLE_EQ(s.V3("PROFILVERSCHIEBFAKTOR"), 0.45);
  EXPECT_DOUBLE_EQ(s.V4("PROFILVERSCHIEBFAKTOR"), 0.330253);
  EXPECT_DOUBLE_EQ(s.V3("KOPFKREISDURCHM"), 60.8394);
  EXPECT_DOUBLE_EQ(s.V4("KOPFKREISDURCHM"), 167.4667);
  EXPECT_DOUBLE_EQ(s.V3("ZAHNBREITE"), 40.0);
  EXPECT_DOUBLE_EQ(s.V3("WKZ_KOPFHOEHENFAKTOR_V"), 1.25);
  EXPECT_DOUBLE_EQ(s.V3("BEARBEITUNGSZUGABE_V"), 0.1);
  EXPECT_EQ(s.W3("WERKSTOFF"), "20MnCr5-MQb");
  EXPECT_EQ(s.W3("SCHMIERSTOFF"), "Castrol-BOT-280-B");
  EXPECT_EQ(s.W3("ISO_QUALITAET"), "6");
  // Derived values, computed independently (ISO 21771; root from the pre-cutting tool with the
  // DIN 3967 "cd" allowance and the machining stock, as the system's reader derives it).
  EXPECT_NEAR(s.V3("FUSSKREISDURCHM"), 47.731808, 2e-6);
  EXPECT_NEAR(s.V4("FUSSKREISDURCHM"), 154.290401, 2e-6);
  EXPECT_NEAR(s.V3("PROFILUEBERDECKUNG"), 1.408346, 2e-6);
  // eps_beta = b sin(beta)/(pi m_n) with the common face width b = 38 mm (ISO 6336-1; the chamfers
  // do not shorten it).
  EXPECT_NEAR(s.V3("SPRUNGUEBERDECKUNG"), 38.0 * std::sin(12.0 * std::acos(-1.0) / 180.0) / (std::acos(-1.0) * 3.0), 2e-6);
  EXPECT_NEAR(s.V3("WAELZKREISDURCHM"), 53.217391, 2e-6);
  EXPECT_NEAR(s.V3("KOPFSPIEL"), 0.435099, 2e-6);
  EXPECT_NEAR(s.V4("SPEZ_GLEITEN_FUSS"), -1.212623, 2e-6);
  // The load-capacity values are rated numbers; the report lists the rating.
  for (const char* k : {"SICHERHEIT_S_F", "SICHERHEIT_SH"}) {
    EXPECT_GT(s.V3(k), 0.0) << k;
    EXPECT_GT(s.V4(k), 0.0) << k;
  }
  EXPECT_GT(s.V3("SICHERHEIT_S_SL"), 0.0);
  EXPECT_GT(s.V3("VERZ.WIRKUNGSGRAD"), 0.9);
  EXPECT_LT(s.V3("VERZ.WIRKUNGSGRAD"), 1.0);
  bool listed = false;
  for (const auto& l : st.Report()) listed = listed || l.find("LOAD CAPACITY") != std::string::npos;
  EXPECT_TRUE(listed);

  // The system reads the geometry back into its gears and writes the file again; the second
  // rating gives the same summary, byte for byte.
  auto again = ReplaceValues(input, {
      {"NORMALMODUL", F(s.V3("NORMALMODUL"), 11, 6)},
      {"EINGRIFFSWINKEL", F(s.V3("NORMALEINGRIFFSWINKEL"), 15, 12)},
      {"ACHSABSTAND", F(s.V3("ACHSABSTAND"), 11, 6)},
      {"SCHRAEGUNGSWINKEL", F(s.V3("SCHRAEGUNGSWINKEL_TEILK"), 15, 12)},
      {"ZAEHNEZAHL", s.W3("ZAEHNEZAHL") + " " + s.W4("ZAEHNEZAHL")},
      {"KOPFKREISDM", F(s.V3("KOPFKREISDURCHM"), 11, 6) + " " + F(s.V4("KOPFKREISDURCHM"), 11, 6)},
      {"ZAHNBREITE", F(s.V3("ZAHNBREITE"), 11, 6) + " " + F(s.V4("ZAHNBREITE"), 11, 6)},
      {"PROFILVERSCHIEBUNG_N", F(s.V3("PROFILVERSCHIEBFAKTOR"), 11, 6) + " " + F(s.V4("PROFILVERSCHIEBFAKTOR"), 11, 6)},
      {"KOPFKANTENBRUCH", F(s.V3("KOPFKANTENBRUCH"), 11, 6) + " " + F(s.V4("KOPFKANTENBRUCH"), 11, 6)},
      {"BEARBEITUNGSZUGABE", F(s.V3("BEARBEITUNGSZUGABE_V"), 9, 4) + " " + F(s.V4("BEARBEITUNGSZUGABE_V"), 9, 4)},
  });
  r = st.Run(again, "Sgs.ste", "Sgs.sta");
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(st.sts()), JoinLinesCRLF(first));
}

TEST(StandInRun, SplitModeGivesProfileShiftsThatReadBackAsAFixedPoint) {
  tStplusDir st;
  auto r = st.Run(Fixture("pair-split3.ste"), "Sgs.ste", "Sgs.sta");
  ASSERT_EQ(r.exitCode, 0);
  auto first = st.Summary();
  tSummary s = ReadSummaryPart(first);
  // The sum follows from the centre distance (0.780253 for this pair).
  EXPECT_NEAR(s.V3("PROFILVERSCHIEBFAKTOR") + s.V4("PROFILVERSCHIEBFAKTOR"), 0.780253, 2e-6);
  // The system keeps the split mode; a file with the read-back shifts rates the same.
  auto withShifts = Fixture("pair.ste");
  withShifts = ReplaceValues(withShifts, {{"PROFILVERSCHIEBUNG_N", F(s.V3("PROFILVERSCHIEBFAKTOR"), 11, 6) + " " +
                                                                       F(s.V4("PROFILVERSCHIEBFAKTOR"), 11, 6)}});
  r = st.Run(withShifts, "Sgs2.ste", "Sgs2.sta");
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(st.sts()), JoinLinesCRLF(first));
}

TEST(StandInRun, PlanetaryStageWritesTwoPartsAndTheRingLabels) {
  for (bool english : {true, false}) {
    SCOPED_TRACE(english ? "English" : "German");
    tStplusDir st;
    auto input = Fixture("planetary.ste");
    if (!english) input = ReplaceValues(input, {{"AUSDRUCK_IN_ENGLISCH", "nein"}});
    auto r = st.Run(input, "kvt-opt__2024 ~ 001.ste", "kvt-opt__2024 ~ 001.sta");
    ASSERT_EQ(r.exitCode, 0);
    auto lines = st.Summary();
    auto [p1, p2] = SplitParts(lines);
    ASSERT_FALSE(p2.empty()) << "no marker line";
    EXPECT_EQ(p2.front(), "$ PLANETENGETRIEBE_TEIL2");
    tSummary s1 = ReadSummaryPart(p1), s2 = ReadSummaryPart(p2);
    EXPECT_EQ(s1.W3("ZAEHNEZAHL"), "21");
    EXPECT_EQ(s1.W4("ZAEHNEZAHL"), "39");
    EXPECT_EQ(s2.W4("ZAEHNEZAHL"), "-99");
    EXPECT_DOUBLE_EQ(s1.V3("ACHSABSTAND"), 77.0);
    EXPECT_DOUBLE_EQ(s1.V3("SCHRAEGUNGSWINKEL_TEILK"), 10.0);
    EXPECT_DOUBLE_EQ(s1.V4("SCHRAEGUNGSWINKEL_TEILK"), -10.0);
    EXPECT_DOUBLE_EQ(s2.V4("SCHRAEGUNGSWINKEL_TEILK"), -10.0);
    EXPECT_DOUBLE_EQ(s1.V4("PROFILVERSCHIEBFAKTOR"), 0.25);
    // Sun and ring shifts from the centre distance (the planet leads), computed independently.
    EXPECT_NEAR(s1.V3("PROFILVERSCHIEBFAKTOR"), 0.100375, 1e-6);
    EXPECT_NEAR(s2.V4("PROFILVERSCHIEBFAKTOR"), -0.600375, 1e-6);
    EXPECT_DOUBLE_EQ(s2.V4("KOPFKREISDURCHM"), -249.3);
    // Ring root from its pinion-type cutter (40 teeth), computed independently.
    EXPECT_NEAR(s2.V4("FUSSKREISDURCHM"), -260.617944, 2e-6);
    EXPECT_LT(s2.V4("TEILKREISDURCHM"), 0.0);
    EXPECT_EQ(s2.W4("WERKSTOFF"), "31CrMoV9-MQ");
    // The scuffing safeties are found by the system's scan in both parts.
    EXPECT_EQ(ScanScuffing(p1), std::make_pair(s1.W3("SICHERHEIT_S_INTS"), s1.W3("SICHERHEIT_S_B")));
    EXPECT_EQ(ScanScuffing(p2), std::make_pair(s2.W3("SICHERHEIT_S_INTS"), s2.W3("SICHERHEIT_S_B")));
    EXPECT_GT(Str2Float(ScanScuffing(p2).first), 0.0);
    EXPECT_GT(s2.V4("SICHERHEIT_S_F"), 0.0);

    // The six ring-gear labels, each followed by its value at the word position the system reads.
    auto report = st.Report();
    const int words[2][6] = {{6, 10, 7, 8, 7, 6}, {11, 10, 8, 6, 8, 6}};
    const auto& labels = RingLabels(english);
    size_t step2 = 0, end = 0;
    for (size_t i = 1; i < report.size(); ++i) {
      const std::string& l = report[i];
      if (!step2 && (l.find(english ? "Step 2:" : "Schritt 2:") != std::string::npos)) step2 = i;
      if (!end && l.find(english ? "Internal gear load capacity acc. FVA 389" : "Hohlrad-Tragfaehigkeit nach FVA 389") !=
                      std::string::npos)
        end = i;
    }
    ASSERT_GT(step2, 0u);
    ASSERT_GT(end, step2);
    for (int k = 0; k < 6; ++k) {
      std::string found;
      for (size_t i = step2 + 1; i <= end; ++i) {
        if (report[i].find(labels[k]) != std::string::npos) found = WordN(report[i], words[english ? 1 : 0][k]);
      }
      double v = 0.0;
      EXPECT_TRUE(TryValFloat(found, v)) << labels[k] << ": \"" << found << "\"";
      EXPECT_GT(v, 0.0) << labels[k];
    }

    // Read back and written again (planet shift alone, "%" for the others): the same summary.
    auto again = ReplaceValues(input, {
        {"ACHSABSTAND", F(s1.V3("ACHSABSTAND"), 6, 6)},
        {"SCHRAEGUNGSWINKEL", F(s1.V3("SCHRAEGUNGSWINKEL_TEILK"), 6, 6)},
        {"KOPFKREISDM", F(s1.V3("KOPFKREISDURCHM"), 6, 6) + " " + F(s1.V4("KOPFKREISDURCHM"), 6, 6) + " " +
                            F(s2.V4("KOPFKREISDURCHM"), 6, 6)},
        {"PROFILVERSCHIEBUNG_N", " % " + F(s1.V4("PROFILVERSCHIEBFAKTOR"), 9, 6) + " % "},
    });
    r = st.Run(again, "Pgs.ste", "Pgs.sta");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadFileBytes(st.sts()), JoinLinesCRLF(lines));
  }
}

// Every case either rates (exit 0, a new summary) or fails (non-zero exit, a message in the
// report, no summary at all); an old summary never survives.
TEST(StandInRun, FailureTable) {
  auto pair = Fixture("pair.ste");
  std::vector<std::string> lf;  // the same file with LF line ends is read alike
  auto allPercent = pair;
  for (auto& l : allPercent) {
    if (WordN(l, 2) == "=" && l[0] != ' ') l = FirstWord(l) + " = % % %";
  }
  auto unknownMaterial = ReplaceValues(pair, {{"WERKSTOFF", "Unobtainium 20MnCr5-MQb"}});
  struct tCase {
    const char* name;
    std::vector<std::string> input;
    bool writeInput, keepConfig;
    bool rates;
    const char* message;  // part of the report's message
  } cases[] = {
      {"rates", pair, true, true, true, ""},
      {"no configuration", pair, true, false, false, ""},
      {"missing input file", pair, false, true, false, "does not exist"},
      {"percent everywhere", allPercent, true, true, false, "Normalmodul"},
      {"unknown material", unknownMaterial, true, true, false, "Unobtainium"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tStplusDir st;
    if (!c.keepConfig) fs::remove(st.cfg());
    WriteLinesCRLF(st.sts(), {"SICHERHEIT_S_F = 9.999 9.999"});
    fs::path in = st.dir() / "eingabe" / "case input.ste";
    if (c.writeInput) WriteLinesCRLF(in, c.input);
    fs::path out = st.dir() / "ausgabe" / "case input.sta";
    fs::create_directories(out.parent_path());
    WriteLinesCRLF(out, {"old report"});
    tRunResult r = c.keepConfig ? st.RunOn(in, out) : RunProgramAndWait(st.dir() / "STplus", st.dir());
    ASSERT_TRUE(r.started);
    if (c.rates) {
      EXPECT_EQ(r.exitCode, 0);
      ASSERT_TRUE(fs::exists(st.sts()));
      EXPECT_GT(ReadSummaryPart(st.Summary()).V3("SICHERHEIT_S_F"), 0.0);
    } else {
      EXPECT_GT(r.exitCode, 0);
      EXPECT_FALSE(fs::exists(st.sts())) << "an old summary was left behind";
      if (c.keepConfig) {
        std::string report = ReadFileBytes(out);
        EXPECT_NE(report.find(c.message), std::string::npos) << report;
        EXPECT_EQ(report.find("old report"), std::string::npos);
      }
    }
  }
}

TEST(StandInRun, CrLfAndLfInputsGiveTheSameSummary) {
  tStplusDir st;
  auto pair = Fixture("pair.ste");
  fs::path in = st.dir() / "eingabe" / "lf.ste";
  std::string lf;
  for (const auto& l : pair) lf += l + "\n";
  WriteFileAtomic(in, lf);
  ASSERT_EQ(st.RunOn(in, st.dir() / "ausgabe" / "lf.sta").exitCode, 0);
  std::string fromLf = ReadFileBytes(st.sts());
  ASSERT_EQ(st.Run(pair, "crlf.ste", "crlf.sta").exitCode, 0);
  EXPECT_EQ(ReadFileBytes(st.sts()), fromLf);
}

// The summary names each value once in each part (a mesh): a key written twice would let the
// reader's "last line of a key wins" take the wrong one. The speed stands once per mesh, the pair's
// as its input gives it.
TEST(StandInRun, EveryKeyStandsOnceInEachPart) {
  for (const char* file : {"Beispiel.ste", "Planetenstufe.ste"}) {
    SCOPED_TRACE(file);
    tStplusDir st;
    ASSERT_EQ(st.Run(ReadLines(kData / file), "in.ste", "in.sta").exitCode, 0);
    const auto [p1, p2] = SplitParts(st.Summary());
    for (const auto& part : {p1, p2}) {
      std::map<std::string, int> count;
      for (const std::string& l : part)
        if (!l.empty() && l[0] != '$') ++count[WordN(l, 1)];
      for (const auto& [key, n] : count) EXPECT_EQ(n, 1) << key;
      if (!part.empty()) {
        EXPECT_EQ(count["NENNDREHZAHL"], 1);
      }
    }
    if (std::string(file) == "Beispiel.ste") {
      EXPECT_DOUBLE_EQ(ReadSummaryPart(p1).V3("NENNDREHZAHL"), 1450.0);
    }
  }
}
