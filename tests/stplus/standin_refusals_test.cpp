// Meshes and inputs that cannot be rated end the run with a message naming what is wrong, a
// non-zero exit code and no summary: tip clearance under the pairing check, a lubricant without
// data, a module that is no usable number, huge or binary words.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/numtext.h"
#include "app/textfile.h"
#include "stio_support.h"
#include "stplus/standin.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {

const fs::path kData = fs::path(TEST_DATA_DIR);

struct tOutcome {
  int exit = -1;
  std::string err, report;
  bool summary = false;
};

// Rates `input` in a scratch folder against the shipped data files (or a missing lubricant file).
tOutcome Rate(const std::vector<std::string>& input, bool withLubricantData = true) {
  tTempDir tmp;
  WriteLinesCRLF(tmp.path() / "in.ste", input);
  WriteLinesCRLF(tmp.path() / "STplus.cfg",
                 {"Eingabedatei = in.ste", "Ausgabedatei = in.sta", "Summendatei = STplus.sts",
                  "Werkstoffdatei = " + PathString(kData / "STplus.wst"),
                  "Schmierstoffdaten = " + (withLubricantData ? PathString(kData / "STplusOel.dat") : std::string("none.dat"))});
  WriteLinesCRLF(tmp.path() / "STplus.sts", {"SICHERHEIT_S_F = 9.999 9.999"});
  std::ostringstream err;
  tOutcome o;
  o.exit = RunStandIn(tmp.path(), {}, err);
  o.err = err.str();
  if (fs::exists(tmp.path() / "in.sta")) o.report = ReadFileBytes(tmp.path() / "in.sta");
  o.summary = fs::exists(tmp.path() / "STplus.sts");
  return o;
}

std::vector<std::string> Sample(const char* name) { return ReadLines(kData / name); }

void ExpectRefused(const tOutcome& o, const std::string& message) {
  EXPECT_EQ(o.exit, kExitNotRated) << o.err;
  EXPECT_FALSE(o.summary) << "a summary was left";
  EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
  EXPECT_NE(o.report.find(message), std::string::npos) << o.report;
}

}  // namespace

TEST(StandInRefusals, ShippedSamplesRate) {
  for (const char* name : {"Beispiel.ste", "Planetenstufe.ste"}) {
    SCOPED_TRACE(name);
    const tOutcome o = Rate(Sample(name));
    EXPECT_EQ(o.exit, kExitOk) << o.err;
    EXPECT_TRUE(o.summary);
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
       "negative tip clearance c = -0.245", " mm at the tip of the gear 1 in the gear pair"},
      {"internal: ring tip into the planet root",
       ReplaceValues(stage, {{"KOPFKREISDM", "58.8 105.25 -" + FloatToStrW(ringTip, 0, 4)}}),
       "negative tip clearance c = " + FloatToStrW(cRing, 0, 3), " mm at the tip of the ring gear in the planet-ring mesh"},
      {"internal: planet tip into the ring root (sun-planet check off)",
       ReplaceValues(stage, {{"KOPFKREISDM", "58.8 " + FloatToStrW(planetTip, 0, 4) + " -249.3"},
                             {"PAARUNGSKONTR_ZU_RAD_2", "nein ja"}}),
       "negative tip clearance c = " + FloatToStrW(cPlanet, 0, 3), " mm at the tip of the planet in the planet-ring mesh"},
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
    EXPECT_TRUE(o.summary);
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
