// Tools the input files can describe: each is rated as it cuts, or refused naming its value as the
// file gives it. Runs of the rating program on data/Beispiel.ste (m_n 3, alpha_n 20 deg, pre-cutting
// tools h_aP0* 1.25, rho_aP0* 0.25, machining allowance q 0.1 mm on both gears).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "stio_support.h"
#include "support/standinrun.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {

std::vector<std::string> Example() { return ReadLines(fs::path(TEST_DATA_DIR) / "Beispiel.ste"); }

std::vector<std::string> Tool1(const std::map<std::string, std::string>& values) {
  return ReplaceInBlock(Example(), "$ Wkz0_1", values);
}

}  // namespace

// Each refusal names the value as the file gives it (0.471915 stays 0.471915; a largest radius is
// rounded down, so that it can be typed back).
//  - The largest tip radius of h_aP0* 1.25 at 20 deg is W cos 20/(1 - sin 20) with W = pi/4 -
//    1.25 tan 20 = 0.330435: 0.4719106 (racktool_test.cpp).
//  - A tool of h_aP0* 2.2 comes to a point: its flanks meet at pi/(4 tan 20) = 2.157855.
//  - pr 0.35 mm at 19.9 deg: the protuberance flank meets the main flank 0.35 cos 19.9/sin 0.1 deg
//    = 188.56 mm above the tool's tip, so the groove (0.25 mm deep after q) runs along the whole flank
//    up to the tip, where the pair had its path of contact.
TEST(RatingTools, RefusalsNameTheValueAsGiven) {
  const struct {
    const char* name;
    std::vector<std::string> input;
    std::vector<std::string> says;
  } cases[] = {
      {"negative machining allowance", ReplaceValues(Example(), {{"BEARBEITUNGSZUGABE", "-0.1 0.1"}}),
       {"the machining allowance q = -0.1 mm of gear 1 must not be negative", "(Bearbeitungszugabe)"}},
      {"protuberance flank at the main flank's angle", Tool1({{"PROTUBERANZBETRAG", "0.35"}, {"PROTUBERANZWINKEL", "20"}}),
       {"the protuberance angle alpha_pr = 20 degrees of the pre-cutting tool \"Wkz0_1\" of gear 1 must be smaller than "
        "the pressure angle alpha_n = 20 degrees", "(pr = 0.35 mm)", "(Protuberanzwinkel)"}},
      {"protuberance flank flatter", Tool1({{"PROTUBERANZBETRAG", "0.35"}, {"PROTUBERANZWINKEL", "25"}}),
       {"alpha_pr = 25 degrees", "alpha_n = 20 degrees"}},
      {"protuberance flank almost flat", Tool1({{"PROTUBERANZBETRAG", "0.35"}, {"PROTUBERANZWINKEL", "89.9"}}),
       {"alpha_pr = 89.9 degrees", "alpha_n = 20 degrees"}},
      {"groove along the whole flank", Tool1({{"PROTUBERANZBETRAG", "0.35"}, {"PROTUBERANZWINKEL", "19.9"}}),
       {"the groove that the protuberance of the pre-cutting tool \"Wkz0_1\" of gear 1 (pr = 0.35 mm at alpha_pr = "
        "19.9 degrees, machining allowance q = 0.1 mm) cuts into the finished flank takes the whole flank",
        "the protuberance flank meets the main flank 188.56"}},
      {"negative protuberance", Tool1({{"PROTUBERANZBETRAG", "-0.2"}, {"PROTUBERANZWINKEL", "10"}}),
       {"the protuberance pr = -0.2 mm of the pre-cutting tool \"Wkz0_1\" of gear 1 must not be negative"}},
      {"pointed tool without tip radius", Tool1({{"KOPFHOEHENFAKTOR", "2.2"}, {"KOPFABRUNDUNGSFAKTOR", "0"}}),
       {"the tool addendum factor h_aP0* = 2.2 of the pre-cutting tool \"Wkz0_1\" of gear 1 is too large for its tip: "
        "the tool's flanks meet before its tip line (without a protuberance it must be below pi / (4 tan alpha_n) = "
        "2.1578), so the tool comes to a point and has no tip to round (Kopfhoehenfaktor)"}},
      {"pointed tool with tip radius", Tool1({{"KOPFHOEHENFAKTOR", "2.2"}, {"KOPFABRUNDUNGSFAKTOR", "0.1"}}),
       {"the tool addendum factor h_aP0* = 2.2 of the pre-cutting tool \"Wkz0_1\" of gear 1 is too large for its tip"}},
      {"tip radius a hair above the largest", Tool1({{"KOPFABRUNDUNGSFAKTOR", "0.471915"}}),
       {"the tool tip radius factor rho_aP0* = 0.471915 of the pre-cutting tool \"Wkz0_1\" of gear 1 is larger than "
        "the tip of the tool can hold: at most 0.4719 (tool addendum factor h_aP0* = 1.25)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tStandInRun o = RunStandInOn(c.input);
    EXPECT_EQ(o.exit, kExitNotRated) << o.err;
    EXPECT_FALSE(o.summaryWritten);
    for (const std::string& s : c.says) {
      EXPECT_NE(o.err.find(s), std::string::npos) << o.err << "should say: " << s;
      EXPECT_NE(o.report.find(s), std::string::npos) << "the report should say: " << s;
    }
    EXPECT_EQ(o.err.find("no path of contact"), std::string::npos) << o.err;
  }
}

// A number key whose word is no number, or a number no double can hold, is refused naming the key,
// its block and the word; "%" and a missing word stay "not given" (the tool's protuberance 0, the
// centre distance from the profile shifts).
TEST(RatingTools, ANumberKeyThatHoldsNoNumberIsRefused) {
  const struct {
    const char* name;
    std::vector<std::string> input;
    std::string says;
  } cases[] = {
      {"nan in a tool block", Tool1({{"PROTUBERANZBETRAG", "nan"}}),
       "the key \"PROTUBERANZBETRAG\" in the block \"$ Wkz0_1\" holds \"nan\", which is no number"},
      {"letters in a tool block", Tool1({{"KOPFABRUNDUNGSFAKTOR", "abc"}}),
       "the key \"KOPFABRUNDUNGSFAKTOR\" in the block \"$ Wkz0_1\" holds \"abc\", which is no number"},
      {"inf in a tool block", Tool1({{"PROTUBERANZWINKEL", "inf"}}),
       "the key \"PROTUBERANZWINKEL\" in the block \"$ Wkz0_1\" holds \"inf\", which is no number"},
      {"beyond a double in a tool block", Tool1({{"KOPFHOEHENFAKTOR", "1e999"}}),
       "the key \"KOPFHOEHENFAKTOR\" in the block \"$ Wkz0_1\" holds \"1e999\", a number no double can hold"},
      {"letters for gear 2's allowance", ReplaceValues(Example(), {{"BEARBEITUNGSZUGABE", "0.1 abc"}}),
       "the key \"BEARBEITUNGSZUGABE\" in the block \"$ Geometriedaten\" holds \"abc\", which is no number"},
      {"nan for the oil temperature", ReplaceValues(Example(), {{"OELTEMPERATUR", "nan"}}),
       "the key \"OELTEMPERATUR\" in the block \"$ Tragfaehigkeit_allgem\" holds \"nan\", which is no number"},
      {"beyond a double for the offset", ReplaceValues(Example(), {{"BR.MITTENVERSATZ", "-1e999"}}),
       "the key \"BR.MITTENVERSATZ\" in the block \"$ Geometriedaten\" holds \"-1e999\", a number no double can hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tStandInRun o = RunStandInOn(c.input);
    EXPECT_EQ(o.exit, kExitNotRated) << o.err;
    EXPECT_FALSE(o.summaryWritten);
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_NE(o.report.find(c.says), std::string::npos) << o.report;
  }
  for (const auto& input : {Tool1({{"PROTUBERANZBETRAG", "%"}}), Tool1({{"PROTUBERANZWINKEL", ""}}),
                            ReplaceValues(Example(), {{"ACHSABSTAND", "%"}})}) {
    const tStandInRun o = RunStandInOn(input);
    EXPECT_EQ(o.exit, kExitOk) << o.err;
    EXPECT_TRUE(o.summaryWritten);
  }
}

// A tip rounding that takes the protuberance away leaves no groove: the tool cuts as the plain tool
// and the residual protuberance s_pr = pr - q no longer lowers the root safety. With q 0:
//  - pr 0.06 mm (pr* 0.02, the system's own tools) at 0 deg with rho_aP0* 0.39: the protuberance
//    flank meets the main flank 0.06/sin 20 = 0.1754 mm above the tip, below the point where the
//    rounding touches the main flank, 0.39 * 3 (1 - sin 20) = 0.7698 mm;
//  - pr 0.3 mm at 0 deg with rho_aP0* 0.45: 0.8771 mm against 0.45 * 3 (1 - sin 20) = 0.8883 mm;
//  - pr 0.10 mm at 10 deg with rho_aP0* 0.39: 0.1 cos 10/sin 10 = 0.5671 mm against 0.7698 mm.
// The summary is the plain tool's, word for word; the report says once, under the geometry, that
// the protuberance lies inside the rounding, naming the values as the file gives them, and warns of
// nothing.
TEST(RatingTools, ARoundingThatTakesTheProtuberanceAwayCutsAsThePlainTool) {
  const struct {
    const char* rho;
    const char* pr;
    const char* angle;
  } tools[] = {{"0.39", "0.06", "0"}, {"0.45", "0.3", "0"}, {"0.39", "0.10", "10"}};
  for (const auto& t : tools) {
    SCOPED_TRACE(t.pr);
    const auto base = ReplaceValues(Example(), {{"BEARBEITUNGSZUGABE", "0 0"}});
    const tStandInRun plain =
        RunStandInOn(ReplaceInBlock(base, "$ Wkz0_1", {{"KOPFABRUNDUNGSFAKTOR", t.rho}, {"PROTUBERANZBETRAG", "0"}}));
    const tStandInRun rounded = RunStandInOn(ReplaceInBlock(
        base, "$ Wkz0_1", {{"KOPFABRUNDUNGSFAKTOR", t.rho}, {"PROTUBERANZBETRAG", t.pr}, {"PROTUBERANZWINKEL", t.angle}}));
    ASSERT_EQ(plain.exit, kExitOk) << plain.err;
    ASSERT_EQ(rounded.exit, kExitOk) << rounded.err;
    const tSummary p = ReadSummaryPart(plain.summary), r = ReadSummaryPart(rounded.summary);
    EXPECT_EQ(r.W3("SICHERHEIT_S_F"), p.W3("SICHERHEIT_S_F"));
    EXPECT_EQ(r.W3("FUSSFORMKREISDURCHM"), p.W3("FUSSFORMKREISDURCHM"));
    EXPECT_EQ(r.W3("FUSSFREISCHNITT"), "0.000000");
    EXPECT_EQ(rounded.summary, plain.summary);
    const std::string note = "  The protuberance of the pre-cutting tool \"Wkz0_1\" of gear 1 (pr = " +
                             std::string(t.pr == std::string("0.10") ? "0.1" : t.pr) + " mm at " + t.angle +
                             " deg) lies inside its tip rounding (rho_aP0* = " + t.rho +
                             "): the tool cuts the root as one without protuberance.\r\n";
    const size_t at = rounded.report.find(note);
    ASSERT_NE(at, std::string::npos) << rounded.report;
    EXPECT_EQ(rounded.report.find(note, at + 1), std::string::npos);
    EXPECT_EQ(plain.report.find("lies inside its tip rounding"), std::string::npos);
    // Nothing else differs: the same lines with the note taken out (the file names aside).
    std::string without = rounded.report;
    without.erase(at, note.size());
    EXPECT_EQ(without.substr(without.find("Cylindrical gear pair")),
              plain.report.substr(plain.report.find("Cylindrical gear pair")));
  }
}
