// The tooth form of a gear of a ".ste" file without a window: the root form circle on the picture
// is the one the rating's summary gives for the shipped files, and the inputs it cannot use are
// refused with a message that names them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/textfile.h"
#include "program/toothformste.h"
#include "support/standinrun.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

double Circle(const tToothForm& f, const std::string& name) {
  for (const tFormCircle& c : f.circles)
    if (c.name == name) return c.d;
  ADD_FAILURE() << "no circle " << name;
  return 0.0;
}

// The words 3 and 4 of the summary line `key` in the part of the summary that begins after the
// line `part` ("" for the first).
std::vector<double> SummaryPair(const std::vector<std::string>& summary, const std::string& key,
                                const std::string& part = "") {
  bool in = part.empty();
  for (const std::string& line : summary) {
    if (!part.empty() && line.rfind(part, 0) == 0) in = true;
    std::istringstream w(line);
    std::string k, eq, a, b;
    if (in && (w >> k >> eq >> a >> b) && k == key) return {Str2Float(a), Str2Float(b)};
  }
  ADD_FAILURE() << "no " << key << " in the summary";
  return {0.0, 0.0};
}

std::string Refusal(const fs::path& file, const std::string& gear) {
  try {
    ToothFormFromSte(file, gear);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(not refused)";
}

}  // namespace

TEST(ToothFormFromSte, RootFormCircleOfThePairIsTheRatings) {
  const fs::path file = fs::path(TEST_DATA_DIR) / "Beispiel.ste";
  const tStandInRun run = RunStandInOn(ReadLines(file));
  ASSERT_EQ(run.exit, 0) << run.err;
  const std::vector<double> rated = SummaryPair(run.summary, "FUSSFORMKREISDURCHM");
  EXPECT_NEAR(Circle(ToothFormFromSte(file, "1"), "d_Ff"), rated[0], 1e-3);
  EXPECT_NEAR(Circle(ToothFormFromSte(file, "2"), "d_Ff"), rated[1], 1e-3);
}

TEST(ToothFormFromSte, RootFormCircleOfThePlanetaryStageIsTheRatings) {
  const fs::path file = fs::path(TEST_DATA_DIR) / "Planetenstufe.ste";
  const tStandInRun run = RunStandInOn(ReadLines(file));
  ASSERT_EQ(run.exit, 0) << run.err;
  const std::vector<double> sunPlanet = SummaryPair(run.summary, "FUSSFORMKREISDURCHM");
  EXPECT_NEAR(Circle(ToothFormFromSte(file, "sun"), "d_Ff"), sunPlanet[0], 1e-3);
  EXPECT_NEAR(Circle(ToothFormFromSte(file, "planet"), "d_Ff"), sunPlanet[1], 1e-3);
  // The ring gear's is in the second part, the planet - ring gear mesh (negative there).
  const std::vector<double> planetRing = SummaryPair(run.summary, "FUSSFORMKREISDURCHM", "$ PLANETENGETRIEBE_TEIL2");
  EXPECT_NEAR(Circle(ToothFormFromSte(file, "ring"), "d_Ff"), -planetRing[1], 1e-3);
}

TEST(ToothFormFromSte, RefusesWhatItCannotUse) {
  tTempDir tmp;
  const fs::path pair = fs::path(TEST_DATA_DIR) / "Beispiel.ste";
  const fs::path stage = fs::path(TEST_DATA_DIR) / "Planetenstufe.ste";
  const fs::path missing = tmp.path() / "none.ste";
  EXPECT_EQ(Refusal(missing, "1"), "there is no file \"" + missing.string() + "\"");
  EXPECT_EQ(Refusal(pair, "sun"),
            "the gear pair of \"" + pair.string() + "\" has no gear \"sun\": its gears are 1 and 2");
  EXPECT_EQ(Refusal(pair, "3"), "the gear pair of \"" + pair.string() + "\" has no gear \"3\": its gears are 1 and 2");
  EXPECT_EQ(Refusal(stage, "1"), "the planetary stage of \"" + stage.string() +
                                     "\" has no gear \"1\": its gears are sun, planet and ring");
  // A file that ends before its end mark cannot be read as a gear set.
  const fs::path cut = tmp.path() / "cut.ste";
  std::vector<std::string> lines = ReadLines(pair);
  lines.resize(lines.size() / 2);
  WriteLinesCRLF(cut, lines);
  EXPECT_EQ(Refusal(cut, "1").rfind("\"" + cut.string() + "\" cannot be read as a gear set: ", 0), 0u)
      << Refusal(cut, "1");
  // A folder is no file.
  EXPECT_NE(Refusal(tmp.path(), "1"), "(not refused)");
}
