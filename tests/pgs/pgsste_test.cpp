// The planetary ".ste" writer: the golden file of the finder's default K* design, key lines
// against independently computed numbers (tests/pgs/reference_values.py), single-line variants,
// and the refusal of values that are not finite.
#include "pgs/pgsste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgstestenv.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// Golden fixture that the first test compares against; it is overwritten from the current writer
// whenever UPDATE_GOLDEN is set in the environment.
const fs::path kGolden = fs::path(TEST_FIXTURES_DIR) / "pgs" / "kstar_default.ste";

// The finder's default design: 24/24/-72, 3 planets, T_Z 500 N m, n_Z 3000 1/min, K* 7.2, b/d 1, beta 20 degrees.
tPgsDesign DefaultKStar() { return tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000); }

// Exact whole-line match with no trimming, so the padding inside a key, as in "SR_Zaehnezahl
// = 29", has to match too.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// True when `run` stands in `lines` as consecutive lines.
bool HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  // std::search needs the lines to be adjacent and in the same order, so blank lines inside `run`
  // have to stand in the file as well.
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

}  // namespace

TEST(PgsSte, GoldenFileOfTheDefaultKStarDesign) {
  tPgsTestData env;
  tTempDir dir;
  const tPgsDesign s = DefaultKStar();
  // With UPDATE_GOLDEN set, the golden file is rewritten from this design before the comparison,
  // so the check below then passes for that run.
  if (std::getenv("UPDATE_GOLDEN")) WriteSteFile(s, kGolden);
  const fs::path out = dir.path() / "kstar.ste";
  // WriteSteFile returns the lines it wrote, and the next checks compare the file on disk both
  // with the golden file and with those lines joined by CR LF.
  const std::vector<std::string> lines = WriteSteFile(s, out);
  const std::string bytes = ReadFileBytes(out);
  EXPECT_EQ(bytes, ReadFileBytes(kGolden));
  EXPECT_EQ(bytes, JoinLinesCRLF(lines));
  // Writing again gives the same bytes.
  WriteSteFile(s, out);
  // A second write to the same path must give the same bytes, so the output may not carry anything
  // that changes between runs.
  EXPECT_EQ(ReadFileBytes(out), bytes);
  // One CR LF after "$ Ende" and nothing after it.
  ASSERT_GE(bytes.size(), 8u);
  // Eight bytes are the six of "$ Ende" plus CR and LF, so a missing or doubled line ending, or
  // any trailing text, fails here.
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "$ Ende\r\n");
}

// Values worked out from the construction's formulas (reference_values.py): d1 = 45.240294,
// m_n = cos 20° d1 / 24, a = d1, d_a = d +- 2 m_n, b = d1 + 0.2 (ring + 0.6), s_r* = d_f / (2 m_n)
// with d_f = d - 2.8 m_n, T_Zmesh = 500 / 3, n_S = 3000 / 4, cutter teeth 2 * 72 / 5 -> 29.
TEST(PgsSte, KeyLinesOfTheDefaultKStarDesign) {
  tPgsTestData env;
  // SteFileLines builds the same lines without touching the disk; the streamed `l` names the
  // missing line on failure.
  const std::vector<std::string> f = SteFileLines(DefaultKStar());
  const char* expected[] = {"Normalmodul = 1.771332",
                            "Eingriffswinkel = 20.000000",
                            "Achsabstand = 45.240294",
                            "Schraegungswinkel = 20.000000",
                            "Zaehnezahl = 24 24 -72",
                            "KopfkreisDM = 48.782958 48.782958 -132.178217",
                            "Zahnbreite = 45.440294 45.440294 45.840294",
                            "Drehmoment = 166.666667",
                            "Drehzahl = 3000.000000",
                            "Stegdrehzahl = 750.000000",
                            "Anz_Planeten = 3",
                            "Rel_Kranzdicke = 11.37013327 11.37013327 5.00000000",
                            "Groessenfaktor_Y_X = 1.203 1.203 1.000",
                            "SR_Zaehnezahl           = 29",
                            "Ausdruck_Deckblatt = ja",
                            "Echodruck_Eingabedatei = ja",
                            "Langausdr_Tragfaehigkeit = ja"};
  for (const char* l : expected) EXPECT_TRUE(HasLine(f, l)) << l;
  // No key is written without a value.
  for (const std::string& l : f) EXPECT_FALSE(l.size() > 2 && l.substr(l.size() - 2) == " =") << l;
}

// One table row. `name` becomes the test's suffix through the generator at the end of the
// instantiation, so each name must be unique. `change` edits a copy of the default design, and
// `run` is searched for as a block.
struct tSteVariant {
  const char* name;
  std::function<void(tPgsDesign&)> change;
  std::vector<std::string> run;  // consecutive lines expected in the file
};

class PgsSteVariant : public ::testing::TestWithParam<tSteVariant> {};

// Each variant starts from the default design, applies its one change, and must still end with "$
// Ende".
TEST_P(PgsSteVariant, GivesItsLines) {
  tPgsTestData env;
  tPgsDesign s = DefaultKStar();
  GetParam().change(s);
  const std::vector<std::string> f = SteFileLines(s);
  EXPECT_TRUE(HasRun(f, GetParam().run)) << GetParam().run.front();
  EXPECT_EQ(f.back(), "$ Ende");
}

// The printer returns the row's `name`, so a failure reads as, for example,
// Table/PgsSteVariant.GivesItsLines/RingCutter.
INSTANTIATE_TEST_SUITE_P(
    Table, PgsSteVariant,
    ::testing::Values(
        tSteVariant{"EmptyLoadSpectrum", [](tPgsDesign&) {},
                    {"Rel_Stegbreite = 1.00 1.00 1.00", "", "", "", "$ TR_DIN3990_1987"}},
        tSteVariant{"ShareSigns",
                    [](tPgsDesign& s) {
                      // The expected lines show the order inside a step: the first value is the
                      // torque share, the second the speed share and the third the cycle share. So
                      // {-0.25, -1.5, 0.9} prints Drehzahl -1.5000 and Drehmoment -0.2500.
                      // Positive shares take a space where the minus sign would go. With the empty
                      // default spectrum, three blank lines follow Rel_Stegbreite; with steps, one
                      // blank line comes before them and two after.
                      s.LoadSpectrum = {{1.0, 0.5, 0.1}, {-0.25, -1.5, 0.9}, {0, 0, 0}};
                    },
                    {"Rel_Stegbreite = 1.00 1.00 1.00", "",
                     "Anteil_Drehzahl =  0.5000 Anteil_Drehmoment =  1.0000 Anteil_Lastspiele = 0.10000000",
                     "Anteil_Drehzahl = -1.5000 Anteil_Drehmoment = -0.2500 Anteil_Lastspiele = 0.90000000",
                     "Anteil_Drehzahl =  0.0000 Anteil_Drehmoment =  0.0000 Anteil_Lastspiele = 0.00000000", "", "",
                     "$ TR_DIN3990_1987"}},
        tSteVariant{"TorqueAndSpeedBoxesOff",
                    [](tPgsDesign& s) { s.Checks.TZ = s.Checks.TstatZ = s.Checks.TstatS = s.Checks.nZ = false; },
                    {"$ Tragfaehigkeit_allgem", "", "Stegdrehzahl = 750.000000", "Rad_1_treibt = Sonne"}},
        // The sun's torque of 500 Nm over 3 planets is 166.666667 Nm a mesh; its static torque is
        // 1.6 times that (800 Nm over 3 planets); the carrier's static torque is as typed.
        tSteVariant{"StaticTorquesPerPlanet",
                    [](tPgsDesign& s) {
                      // The sun's static torque is not set here; its default gives 800 / 3 =
                      // 266.666667. T_statS = 3000 is written as 1000.000000, that is 3000 over 3
                      // planets.
                      s.Checks.TstatZ = s.Checks.TstatS = true;
                      s.T_statS = 3000;
                    },
                    {"Drehmoment = 166.666667", "Drehmoment_stat = 266.666667", "Stegdrehmoment_stat = 1000.000000",
                     "Drehzahl = 3000.000000"}},
        tSteVariant{"NoKFactorBox",
                    [](tPgsDesign& s) {
                      // With all five K-factor boxes off, no K-factor line comes between
                      // Anwendungsfaktor and the lubrication line.
                      s.Checks.Kv = s.Checks.KHbeta = s.Checks.KHalpha = s.Checks.KFbeta = s.Checks.KFalpha = false;
                    },
                    {"Anwendungsfaktor = 1.000", "Schmierungsfaktor_X_S = 1.000 1.000"}},
        tSteVariant{"OneKFactorBox",
                    [](tPgsDesign& s) {
                      s.Checks.Kv = s.Checks.KHbeta = s.Checks.KHalpha = s.Checks.KFalpha = false;
                      // Only the K_Fbeta box is left on. Its value is written with three decimals,
                      // so 1.2345 prints as 1.234; the second value 1.150 is the design's other
                      // one, left unchanged.
                      s.K_FbetaZP = 1.2345;
                    },
                    {"Anwendungsfaktor = 1.000", "Breitenfaktor_K_Fbeta = 1.234 1.150",
                     "Schmierungsfaktor_X_S = 1.000 1.000"}},
        tSteVariant{"KBalphaZeroIsNotGiven",
                    [](tPgsDesign& s) {
                      // A factor of zero is written as "%", which shows that column carries no
                      // value, while 1.2 prints as 1.200.
                      s.K_BalphaZP = 1.2;
                      s.K_BalphaPH = 0;
                      s.K_BbetaZP = 0;
                    },
                    {"Stirnfaktor_K_Balfa = 1.200 %", "Breitenfaktor_K_Bbeta = % 1.000"}},
        tSteVariant{"RingOf78Teeth",
                    [](tPgsDesign& s) {
                      // The ring keeps its negative sign in both the tooth count and the tip
                      // diameter, and is written as set, with no recomputing of its diameter.
                      s.Ring.z = -78;
                      s.Ring.d_a = -152.4;
                    },
                    {"Zaehnezahl = 24 24 -78", "KopfkreisDM = 48.782958 48.782958 -152.400000"}},
        tSteVariant{"EmptyToolName",
                    [](tPgsDesign& s) {
                      // The sun and ring tool names are joined by two spaces on one line.
                      s.Sun.Wkz0 = "wkz0_Z";
                      s.Ring.Wkz0 = "wkz0_H";
                    },
                    {"Werkzeug_Vorverz. = wkz0_Z  wkz0_H"}},
        tSteVariant{"EmptyToolNameBlock",
                    [](tPgsDesign& s) { s.Sun.Wkz0 = "wkz0_Z"; },
                    {"Protuberanzwinkel       = 0.000000000000", "", "$ ", "Kopfhoehenfaktor        = 1.358121"}},
        tSteVariant{"FaceWidthOffsets",
                    [](tPgsDesign& s) {
                      // Both face-width offsets go on one line with six decimals.
                      s.b_mvZP = 0.5;
                      s.b_mvPH = 1.25;
                    },
                    {"Br.Mittenversatz = 0.500000 1.250000"}},
        tSteVariant{"PlanetShift", [](tPgsDesign& s) { s.Planet.x = 0.25; },
                    {"Profilverschiebung_N =  %  0.250000 % "}},
        tSteVariant{"NegativePlanetShift", [](tPgsDesign& s) { s.Planet.x = -0.125; },
                    {"Profilverschiebung_N =  % -0.125000 % "}},
        tSteVariant{"FvaBoxOff", [](tPgsDesign& s) { s.FVA_389 = "nein"; }, {"VDI_2737 = ja", "FVA_389 = nein"}},
        tSteVariant{"TextsAsHeld",
                    [](tPgsDesign& s) {
                      // Only Benutzertext1 is checked: its key is right-aligned and its two-word
                      // value is written as held. The other two texts are changed with no expected
                      // line.
                      s.Rad_1_treibt = "Hohlrad";
                      s.Benutzertext1 = "two words";
                      s.EinlaufPH = "nein";
                    },
                    {"       Benutzertext1 = two words"}},
        tSteVariant{"RingCutter",
                    [](tPgsDesign& s) {
                      // Ring cutter block: the name becomes the "$ cut" heading, the tooth count
                      // prints as an integer and the shift with four decimals. Two blank lines
                      // separate it from the configuration section.
                      s.Ring.Wkz1 = "cut";
                      s.Ring.SRz1 = 31;
                      s.Ring.SRx1 = -0.125;
                    },
                    {"$ cut", "SR_Kopfhoehenfaktor     = 1.327090", "SR_Kopfabrundungsfaktor = 0.376064",
                     "SR_Fusshoehenfaktor     = 1.073676", "SR_Fussformhoehenfaktor = 1.017222",
                     "SR_Zaehnezahl           = 31", "SR_Profilverschiebung   = -0.1250", "", "",
                     "$ Konfigurationsdaten"}}),
    [](const ::testing::TestParamInfo<tSteVariant>& i) { return std::string(i.param.name); });

// A value that is not finite is named; no file is written and an existing one keeps its bytes.
TEST(PgsSte, ValueThatIsNotFiniteWritesNothing) {
  tPgsTestData env;
  tTempDir dir;
  const double inf = std::numeric_limits<double>::infinity();
  struct tCase {
    std::function<void(tPgsDesign&)> change;
    const char* named;
  };
  const tCase cases[] = {
      {[](tPgsDesign& s) {
         // With p at 0 and a static-torque box on, the write must be refused and the message must
         // name that torque.
         s.p = 0;
         s.Checks.TstatZ = true;
       },
       "static sun torque"},
      {[](tPgsDesign& s) {
         s.p = 0;
         s.Checks.TstatS = true;
       },
       "static carrier torque"},
      {[inf](tPgsDesign& s) { s.Planet.b_sbStar = inf; }, "Rel_Stegbreite"},
      {[](tPgsDesign& s) { s.Ring.s_rStar = std::nan(""); }, "Rel_Kranzdicke"},
      {[inf](tPgsDesign& s) { s.Planet.x = -inf; }, "profile shift"},
      {[inf](tPgsDesign& s) { s.LoadSpectrum = {{1, inf, 1}}; }, "load-spectrum step 1"},
      {[inf](tPgsDesign& s) { s.Ring.h_fP1Star = inf; }, "ring gear"},
  };
  const fs::path out = dir.path() / "a.ste";
  // The file is seeded with "old" so each refused write can be shown to leave the existing bytes
  // alone.
  WriteLinesCRLF(out, {"old"});
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.named);
    tPgsDesign s = DefaultKStar();
    c.change(s);
    // Reaching ADD_FAILURE means the design was written although it holds a value that is not
    // finite. The caught EPgsError must name the offending item.
    try {
      WriteSteFile(s, out);
      ADD_FAILURE() << "written";
    } catch (const EPgsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    // The seed went through WriteLinesCRLF, so after every refused case the file is still exactly
    // "old" plus CR LF.
    EXPECT_EQ(ReadFileBytes(out), "old\r\n");
  }
}
