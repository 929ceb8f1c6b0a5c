// Meshes and inputs that cannot be rated end the run with a message naming what is wrong, a
// non-zero exit code and no summary: tip clearance under the pairing check, a lubricant without
// data, a module that is no usable number, huge or binary words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "stio_support.h"
#include "support/standinrun.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {

const fs::path kData = fs::path(TEST_DATA_DIR);
const fs::path kFixtures = fs::path(TEST_FIXTURES_DIR) / "stplus";

using tOutcome = tStandInRun;

// Rates `input` in a scratch folder against the shipped data files (or a missing lubricant file).
tOutcome Rate(const std::vector<std::string>& input, bool withLubricantData = true) {
  return RunStandInOn(input, withLubricantData);
}

std::vector<std::string> Sample(const char* name) { return ReadLines(kData / name); }

void ExpectRefused(const tOutcome& o, const std::string& message) {
  EXPECT_EQ(o.exit, kExitNotRated) << o.err;
  EXPECT_FALSE(o.summaryWritten) << "a summary was left";
  EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
  EXPECT_NE(o.report.find(message), std::string::npos) << o.report;
}

}  // namespace

TEST(StandInRefusals, ShippedSamplesRate) {
  for (const char* name : {"Beispiel.ste", "Planetenstufe.ste"}) {
    SCOPED_TRACE(name);
    const tOutcome o = Rate(Sample(name));
    EXPECT_EQ(o.exit, kExitOk) << o.err;
    EXPECT_TRUE(o.summaryWritten);
    EXPECT_EQ(o.report.find("negative tip clearance"), std::string::npos);
  }
}

// Tip clearance c = a - (d_a + d_f,mate)/2 (external), c = |d_f,ring|/2 - a - d_a,planet/2 at the
// planet tip and c = |d_a,ring|/2 - a - d_f,planet/2 at the ring tip (internal). The sample's root
// diameters: gear 2 of Beispiel.ste 154.2904 mm (a = 108, so a pinion tip of 62.2 mm gives
// 108 - (62.2 + 154.2904)/2 = -0.2452 mm); in Planetenstufe.ste (a = 77) the planet 94.3965 mm and
// the ring gear 260.6179 mm.
TEST(StandInRefusals, NegativeTipClearanceWithAndWithoutThePairingCheck) {
  const auto pair = Sample("Beispiel.ste");
  const auto stage = Sample("Planetenstufe.ste");
  const double ringTip = 248.3, planetTip = 106.85;
  const double cRing = ringTip / 2 - 77.0 - 94.3965 / 2;       // -0.04825
  const double cPlanet = 260.6179 / 2 - 77.0 - planetTip / 2;  // -0.11605
  struct tCase {
    const char* name;
    std::vector<std::string> input;
    std::string message;  // the refusal's words: the clearance (to 0.001 mm) ...
    std::string where;    // ... and the gear and mesh
  } cases[] = {
      {"external pinion tip", ReplaceValues(pair, {{"KOPFKREISDM", "62.2 167.4667"}}),
       "negative tip clearance c = -0.245", " mm at the tip of gear 1 in the gear pair"},
      {"internal: ring tip into the planet root",
       ReplaceValues(stage, {{"KOPFKREISDM", "58.8 105.25 -" + FloatToStrW(ringTip, 0, 4)}}),
       "negative tip clearance c = " + FloatToStrW(cRing, 0, 3), " mm at the tip of the ring gear in the planet - ring gear mesh"},
      {"internal: planet tip into the ring root (sun-planet check off)",
       ReplaceValues(stage, {{"KOPFKREISDM", "58.8 " + FloatToStrW(planetTip, 0, 4) + " -249.3"},
                             {"PAARUNGSKONTR_ZU_RAD_2", "nein ja"}}),
       "negative tip clearance c = " + FloatToStrW(cPlanet, 0, 3), " mm at the tip of the planet in the planet - ring gear mesh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tOutcome refused = Rate(c.input);
    ExpectRefused(refused, c.message);
    EXPECT_NE(refused.err.find(c.where), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("Paarungskontr_Zu_Rad_"), std::string::npos) << refused.err;
    // Without the pairing check the mesh is rated, with the clearance as a warning in the report.
    const tOutcome o = Rate(ReplaceValues(c.input, {{"PAARUNGSKONTR_ZU_RAD_1", "nein nein"},
                                                    {"PAARUNGSKONTR_ZU_RAD_2", "nein nein"}}));
    EXPECT_EQ(o.exit, kExitOk) << o.err;
    EXPECT_TRUE(o.summaryWritten);
    EXPECT_NE(o.report.find(c.message), std::string::npos) << o.report;
    EXPECT_NE(o.report.find(c.where), std::string::npos) << o.report;
  }
}

TEST(StandInRefusals, LubricantWithoutData) {
  const auto pair = Sample("Beispiel.ste");
  ExpectRefused(Rate(ReplaceValues(pair, {{"SCHMIERSTOFF", "NoOil"}})),
                "the lubricant \"NoOil\" is not in the lubricant data file");
  ExpectRefused(Rate(ReplaceValues(pair, {{"SCHMIERSTOFF", "%"}})), "no lubricant is given (Schmierstoff)");
  ExpectRefused(Rate(pair, false), "none.dat does not exist (Schmierstoffdaten)");
}

TEST(StandInRefusals, ModuleTexts) {
  const auto pair = Sample("Beispiel.ste");
  std::vector<std::string> noModule;
  for (const auto& l : pair)
    if (FirstWord(l) != "NORMALMODUL") noModule.push_back(l);
  struct {
    const char* name;
    std::vector<std::string> input;
    const char* message;
  } cases[] = {
      {"decimal comma", ReplaceValues(pair, {{"NORMALMODUL", "3,0"}}), "the normal module \"3,0\" is no number (Normalmodul)"},
      {"not given", ReplaceValues(pair, {{"NORMALMODUL", "%"}}), "the normal module is not given (Normalmodul)"},
      {"no line", noModule, "the normal module is not given (Normalmodul)"},
      {"beyond double", ReplaceValues(pair, {{"NORMALMODUL", "1e400"}}), "the normal module \"1e400\" is no number"},
      {"too large", ReplaceValues(pair, {{"NORMALMODUL", "1e6"}}), "the normal module \"1e6\" is out of range"},
      {"zero", ReplaceValues(pair, {{"NORMALMODUL", "0"}}), "the normal module \"0\" is out of range"},
      {"negative", ReplaceValues(pair, {{"NORMALMODUL", "-3"}}), "the normal module \"-3\" is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tOutcome o = Rate(c.input);
    ExpectRefused(o, c.message);
    EXPECT_EQ(o.err.find("protuberance"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("pointed"), std::string::npos) << o.err;
  }
}

// A million-digit tooth number is quoted in a bounded piece, once; a NUL byte shows as \x00 and
// the message goes on after it.
TEST(StandInRefusals, BadWordsAreQuotedBoundedAndWhole) {
  const auto pair = Sample("Beispiel.ste");
  const tOutcome huge = Rate(ReplaceValues(pair, {{"ZAEHNEZAHL", "17 " + std::string(1000000, '5')}}));
  EXPECT_EQ(huge.exit, kExitNotRated);
  EXPECT_LT(huge.err.size(), 400u) << huge.err.substr(0, 400);
  EXPECT_NE(huge.err.find("Zaehnezahl: \"5555"), std::string::npos) << huge.err;
  EXPECT_NE(huge.err.find("(1000000 bytes)"), std::string::npos) << huge.err;
  EXPECT_LT(huge.report.size(), 2000u);

  const tOutcome nul = Rate(ReplaceValues(pair, {{"ZAEHNEZAHL", std::string("17 5\0" "2x", 7)}}));
  EXPECT_EQ(nul.exit, kExitNotRated);
  EXPECT_NE(nul.err.find("\"5\\x002x\" (word 4) is no integer"), std::string::npos) << nul.err;
  EXPECT_NE(nul.report.find("\"5\\x002x\" (word 4) is no integer"), std::string::npos) << nul.report;

  // A word the shared tool reader refuses: its message is bounded and names the line with the NUL.
  const tOutcome tool = Rate(ReplaceValues(Sample("Planetenstufe.ste"), {{"SR_ZAEHNEZAHL", std::string("4\0" "0x", 4)}}));
  EXPECT_EQ(tool.exit, kExitNotRated);
  EXPECT_NE(tool.err.find("holds a NUL byte: \"SR_Zaehnezahl = 4\\x000x\""), std::string::npos) << tool.err;
}

// Every refusal names the gear (gear 1, gear 2 of a pair; the sun, the planet, the ring gear of a
// planetary stage), the value and its limit, on one line to standard error ("STplus: ...") and in
// the report. Limits computed by hand: the pair (m_n 3, z 17/52, beta 12 deg) has
// a_d cos alpha_t = 99.1693 mm and d_b1 = 48.8660 mm; the stage (m_n 2.5, z 21/39/-99, beta 10 deg)
// a_d cos alpha_t = 71.4344 mm for the sun - planet mesh, and its ring gear's cutter (40 teeth)
// the base circle 95.2458 mm.
TEST(StandInRefusals, EachRefusalNamesTheGearTheValueAndItsLimit) {
  const auto pair = ReadLines(kFixtures / "pair.ste");
  const auto stage = ReadLines(kFixtures / "planetary.ste");
  struct tCase {
    const char* name;
    std::vector<std::string> input;
    std::vector<std::string> says;
  };
  const std::vector<tCase> cases = {
      // The pair.
      {"tool addendum of gear 2", ReplaceInBlock(pair, "$ Wkz0_2", {{"KOPFHOEHENFAKTOR", "-0.05"}}),
       {"the tool addendum factor h_aP0* = -0.05 of the pre-cutting tool \"Wkz0_2\" of gear 2 must be greater than 0 "
        "(Kopfhoehenfaktor)"}},
      {"tool tip radius of gear 1", ReplaceInBlock(pair, "$ Wkz0_1", {{"KOPFABRUNDUNGSFAKTOR", "-0.1"}}),
       {"the tool tip radius factor rho_aP0* = -0.1 of the pre-cutting tool \"Wkz0_1\" of gear 1 must not be negative"}},
      // The largest tip radius of a rack-type tool (h_aP0* 1.25, alpha_n 20 deg, m_n 3): the rounding's
      // centre on the tooth's centre line, rho = W cos alpha/(1 - sin alpha) with W half the tip line:
      // 0.991306 mm to the main flank (0.4719 m_n), 1.363768 mm to a protuberance flank 0.35 mm out at
      // 10 deg (0.5417 m_n).
      {"tool tip radius of gear 1 larger than its tip holds", ReplaceInBlock(pair, "$ Wkz0_1", {{"KOPFABRUNDUNGSFAKTOR", "0.5"}}),
       {"the tool tip radius factor rho_aP0* = 0.5 of the pre-cutting tool \"Wkz0_1\" of gear 1 is larger than the tip "
        "of the tool can hold: at most 0.4719 (tool addendum factor h_aP0* = 1.25) (Kopfabrundungsfaktor)"}},
      {"tool tip radius beside a protuberance",
       ReplaceInBlock(pair, "$ Wkz0_1",
                      {{"KOPFABRUNDUNGSFAKTOR", "0.56"}, {"PROTUBERANZBETRAG", "0.35"}, {"PROTUBERANZWINKEL", "10"}}),
       {"the tool tip radius factor rho_aP0* = 0.56 of the pre-cutting tool \"Wkz0_1\" of gear 1 is larger than the tip "
        "of the tool can hold with its protuberance (pr = 0.35 mm at alpha_pr = 10 degrees): at most 0.5417 (tool "
        "addendum factor h_aP0* = 1.25) (Kopfabrundungsfaktor)"}},
      {"centre distance out of reach", ReplaceValues(pair, {{"ACHSABSTAND", "50"}}),
       {"the centre distance 50.0000 mm cannot be reached by the gear pair",
        "it must be greater than a_d cos alpha_t = 99.1693 mm (Achsabstand)"}},
      {"tip inside the base circle", ReplaceValues(pair, {{"KOPFKREISDM", "40 167.4667"}}),
       {"the tip circle of gear 1 (d_a = 40.0000 mm", "lies inside its base circle (d_b = 48.8660 mm)",
        "d_a - 2 h_K must be greater than d_b"}},
      {"tip pointed", ReplaceValues(pair, {{"KOPFKREISDM", "64 167.4667"}}),
       {"the tooth tip of gear 1 is pointed", "at the tip diameter d_a = 64.0000 mm",
        "the tip diameter must be at most about"}},
      {"no face width", ReplaceValues(pair, {{"ZAHNBREITE", "% 38"}}),
       {"the face width b = 0.0000 mm of gear 1 must be > 0 (Zahnbreite)"}},
      {"internal gear 1", ReplaceValues(pair, {{"ZAEHNEZAHL", "-17 52"}}),
       {"gear 1 (z = -17) cannot be an internal gear: its tooth number must be positive"}},
      {"internal gear 2 too small", ReplaceValues(pair, {{"ZAEHNEZAHL", "17 -15"}}),
       {"the internal gear 2 (z = -15) must have more teeth than gear 1 (z = 17)"}},
      {"helix angle", ReplaceValues(pair, {{"SCHRAEGUNGSWINKEL", "70"}}),
       {"the helix angle beta = 70.0000 degrees must lie between -60 and 60 degrees"}},
      {"speed 0", ReplaceValues(pair, {{"DREHZAHL", "0"}}), {"the speed n = 0.00 1/min of gear 1 must not be 0"}},
      {"torque 0", ReplaceValues(pair, {{"DREHMOMENT", "0"}}),
       {"the torque of gear 1 (T = 0.00 N m) or the power (P = not given) must be greater than 0"}},
      {"oil too hot", ReplaceValues(pair, {{"OELTEMPERATUR", "300"}}),
       {"the oil temperature 300.0 C must lie between -40 and 250 C"}},
      {"application factor 0", ReplaceValues(pair, {{"ANWENDUNGSFAKTOR", "0"}}),
       {"the application factor K_A = 0.0000 must be greater than 0"}},
      // The planetary stage.
      {"tool addendum of the ring gear's cutter", ReplaceInBlock(stage, "$ Wkz0_H", {{"SR_KOPFHOEHENFAKTOR", "-0.05"}}),
       {"the tool addendum factor h_aP0* = -0.05 of the pinion-type cutter \"Wkz0_H\" of the ring gear must be greater "
        "than 0 (SR_Kopfhoehenfaktor)"}},
      {"ring gear's cutter tip inside its base circle", ReplaceInBlock(stage, "$ Wkz0_H", {{"SR_PROFILVERSCHIEBUNG", "-3"}}),
       {"the geometry of the ring gear (z = -99) cannot be computed: its pinion-type cutter (40 teeth, profile shift "
        "x0 = -3.000) cannot cut the root diameter d_f = -",
        "would lie inside its base circle d_b0 = 95.2458 mm; |d_f| must be greater than "}},
      {"ring gear's cutter too large", ReplaceInBlock(stage, "$ Wkz0_H", {{"SR_ZAEHNEZAHL", "120"}}),
       {"the pinion-type cutter of the ring gear has 120 teeth; it needs a positive tooth number below 99 (SR_Zaehnezahl)"}},
      {"ring gear's tip inside its base circle (helix 25 deg: d_b = 253.4143 mm)",
       ReplaceValues(stage, {{"SCHRAEGUNGSWINKEL", "25"}}),
       {"the tip circle of the ring gear (d_a = -249.3000 mm, tip form circle -249.5000 mm) lies inside its base circle "
        "(d_b = -253.4143 mm): the internal gear's |d_a| must be greater than |d_b| (KopfkreisDM)"}},
      {"ring gear not internal", ReplaceValues(stage, {{"ZAEHNEZAHL", "21 39 99"}}),
       {"the ring gear (z = 99) needs a negative tooth number"}},
      {"no face width of the planet", ReplaceValues(stage, {{"ZAHNBREITE", "30 % 32"}}),
       {"the face width b = 0.0000 mm of the planet must be > 0 (Zahnbreite)"}},
      {"centre distance of the stage", ReplaceValues(stage, {{"ACHSABSTAND", "60"}}),
       {"the centre distance 60.0000 mm cannot be reached by the sun - planet mesh",
        "it must be greater than a_d cos alpha_t = 71.4344 mm"}},
      {"no planets", ReplaceValues(stage, {{"ANZ_PLANETEN", "0"}}), {"the number of planets p = 0 must be at least 1"}},
      {"sun torque 0", ReplaceValues(stage, {{"DREHMOMENT", "0"}}),
       {"the sun torque per planet mesh T = 0.00 N m must be greater than 0"}},
      // A refusal of the rating that names no gear is told with its mesh.
      {"application factor 0 of the stage", ReplaceValues(stage, {{"ANWENDUNGSFAKTOR", "0"}}),
       {"cannot be rated: the sun - planet mesh: the application factor K_A = 0.0000 must be greater than 0"}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const tOutcome o = Rate(c.input);
    EXPECT_EQ(o.exit, kExitNotRated) << o.err;
    EXPECT_FALSE(o.summaryWritten);
    // One line "STplus: <reason>".
    ASSERT_EQ(o.err.rfind("STplus: ", 0), 0u) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    for (const std::string& s : c.says) {
      EXPECT_NE(o.err.find(s), std::string::npos) << o.err << "should say: " << s;
      EXPECT_NE(o.report.find(s), std::string::npos) << o.report;
    }
    // The gear model's own naming ("Gear with -99 teeth") never reaches the user; a planetary
    // refusal names no "gear 1"/"gear 2".
    EXPECT_EQ(o.err.find("teeth:"), std::string::npos) << o.err;
    const bool planetary = std::any_of(c.input.begin(), c.input.end(), [](const std::string& l) {
      return FirstWord(l) == "Anz_Planeten";
    });
    if (planetary) {
      EXPECT_EQ(o.err.find("gear 1"), std::string::npos) << o.err;
      EXPECT_EQ(o.err.find("gear 2"), std::string::npos) << o.err;
    }
  }
}

// The warnings of a planetary report name the sun, the planet and the ring gear and say what they
// mean, in the block the windows read (heading, dashed rule, one warning a line, an empty line).
// The shipped stage with the module raised by 0.05 and the pairing checks off is rated with an
// undercut sun, interference at the tips and negative tip clearances.
TEST(StandInRefusals, PlanetaryWarningsNameTheSunPlanetAndRingGear) {
  const auto stage = ReplaceValues(Sample("Planetenstufe.ste"), {{"NORMALMODUL", "2.55"},
                                                                 {"PAARUNGSKONTR_ZU_RAD_1", "nein nein"},
                                                                 {"PAARUNGSKONTR_ZU_RAD_2", "nein nein"}});
  const tOutcome o = Rate(stage);
  ASSERT_EQ(o.exit, kExitOk) << o.err;
  const std::vector<std::string> warnings = ReportWarnings(o.report);
  ASSERT_FALSE(warnings.empty()) << o.report;
  for (const std::string& w : warnings) {
    SCOPED_TRACE(w);
    EXPECT_EQ(w.find("gear 1"), std::string::npos);
    EXPECT_EQ(w.find("gear 2"), std::string::npos);
    EXPECT_TRUE(w.find("the sun") != std::string::npos || w.find("the planet") != std::string::npos ||
                w.find("the ring gear") != std::string::npos);
  }
  auto has = [&](const std::string& s) {
    for (const std::string& w : warnings)
      if (w.find(s) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("the sun is undercut; its root form diameter is taken as the base circle (d_b = "));
  EXPECT_TRUE(has("the tip of the sun reaches below the root form circle of the planet (d_Ff = "));
  EXPECT_TRUE(has(" in the sun - planet mesh: interference; its active tip is limited to d_Na = "));
  EXPECT_TRUE(has("the tip of the ring gear reaches below the root form circle of the planet (d_Ff = "));
  EXPECT_TRUE(has("mm at the tip of the ring gear in the planet - ring gear mesh"));
  // Each warning is told once, though the planet takes part in both meshes.
  for (size_t i = 0; i < warnings.size(); ++i)
    for (size_t j = i + 1; j < warnings.size(); ++j) EXPECT_NE(warnings[i], warnings[j]);
  // The ring gear's rim (m_n 2.5): each rated variant warns in words that name the ring gear.
  struct tRim {
    std::map<std::string, std::string> values;
    std::string warning;
  } rims[] = {
      {{{"REL_KRANZDICKE", "1.2 1.2 1.2"}},
       "the rim of the ring gear (s_R = 3.0000 mm) is thinner than 1.75 m_n = 4.3750 mm, below the range of the rim "
       "factor Y_B; its root safety is uncertain"},
      {{{"REL_KRANZDICKE", "% % %"}},
       "the rim thickness of the ring gear is not given (Rel_Kranzdicke); its rim check assumes s_R = 3.5 m_n = 8.7500 mm"},
      {{{"ANZ_PLANETEN", "1"}},
       "the rim check of the ring gear needs at least two planets; it is computed for two (the stage has 1)"},
  };
  for (const tRim& r : rims) {
    SCOPED_TRACE(r.warning);
    const tOutcome rated = Rate(ReplaceValues(Sample("Planetenstufe.ste"), r.values));
    ASSERT_EQ(rated.exit, kExitOk) << rated.err;
    const auto w = ReportWarnings(rated.report);
    EXPECT_NE(std::find(w.begin(), w.end(), r.warning), w.end()) << rated.report;
  }
  // The pair keeps its gear 1 / gear 2.
  const tOutcome pair = Rate(ReplaceValues(Sample("Beispiel.ste"), {{"KOPFKREISDM", "62.2 167.4667"},
                                                                    {"PAARUNGSKONTR_ZU_RAD_1", "nein"},
                                                                    {"PAARUNGSKONTR_ZU_RAD_2", "nein"}}));
  ASSERT_EQ(pair.exit, kExitOk) << pair.err;
  const auto pairWarnings = ReportWarnings(pair.report);
  EXPECT_TRUE(std::any_of(pairWarnings.begin(), pairWarnings.end(), [](const std::string& w) {
    return w.find("at the tip of gear 1 in the gear pair") != std::string::npos;
  })) << pair.report;
}
