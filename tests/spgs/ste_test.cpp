#include "spgs/spgsste.h"

#include <gtest/gtest.h>

#include <numbers>

#include "app/textfile.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "support/tempdir.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;

tSpgsDesign Reference() {
  double betaZ = 32.82 * kDeg;
  double betaH = BalanceAxialForceH(25, 46, 23, -97, 63, betaZ);
  tSpgsDesign d(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ, betaH, 31.32, 1.4, 0.39, 1.0, 4780, 450);
  d.bmvPH = 1.5;
  return d;
}

std::tm Clock() {
  std::tm t{};
  t.tm_year = 124, t.tm_mon = 4, t.tm_mday = 17, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 7;
  return t;
}

std::string Fixture(const char* name) { return ReadFileBytes(std::filesystem::path(TEST_FIXTURES_DIR) / "spgs" / name); }

class SpgsSte : public ::testing::Test {
protected:
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tTempDir dir;
};
}  // namespace

TEST_F(SpgsSte, BothFilesByteForByte) {
  tSpgsDesign d = Reference();
  io.shown.clear();
  io.clock = Clock();
  io.saveAnswers = {dir.path() / "sun_planet.ste", dir.path() / "planet_ring.ste"};
  WriteSteFiles(d);
  EXPECT_EQ(ReadFileBytes(dir.path() / "sun_planet.ste"), Fixture("sun_planet.ste"));
  EXPECT_EQ(ReadFileBytes(dir.path() / "planet_ring.ste"), Fixture("planet_ring.ste"));
  ASSERT_EQ(io.shown.size(), 2u);
  EXPECT_EQ(io.shown[0].caption, "Save STplus data for sun-planets:");
  EXPECT_EQ(io.shown[1].caption, "Save STplus data for planets-ring gear:");
}

// Lines whose values are checked against independently computed numbers. The sun's 450 Nm over 3
// planets is 150 Nm a mesh; each static torque is 1.6 times its torque (240 Nm, 1.6 x 276 = 441.6 Nm).
TEST_F(SpgsSte, KeyLines) {
  auto f = SpgsSteLines(Reference(), Clock());
  auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  const char* file1[] = {"# Date: 2024-05-17 09:05:07", "Zaehnezahl = 25 46", "Normalmodul = 1.491374",
                         "KopfkreisDM = 48.542045 85.809650", "Profilverschiebung_N =  0.000000 % ",
                         "Drehmoment = 150.000000", "Drehmoment_stat = 240.000000", "Drehzahl = 4780.000000",
                         "Br.Mittenversatz = 0.000000", "FVA_54 = ", "Werkzeug_Vorverz. = Wkz0Sun Wkz0PlanetZ ",
                         "Protuberanzwinkel       = 0.000000000000", "Werkstoff = 20MnCr5 20MnCr5"};
  for (const char* l : file1) EXPECT_TRUE(has(f[0], l)) << l;
  const char* file2[] = {"Zaehnezahl = 23 -97", "Schraegungswinkel = 17.192160", "Normalmodul = 1.626624",
                         "KopfkreisDM = 43.716709 -160.607615", "Drehmoment = 276.000000",
                         "Drehmoment_stat = 441.600000", "Drehzahl = 2301.270598", "Br.Mittenversatz = 1.500000",
                         "Werkzeug_Vorverz. = Wkz0PlanetH  Wkz0RingGear", "$ Wkz0PlanetH ",
                         "SR_Zaehnezahl           = 39", "Werkstoff = 20MnCr5 31CrMoV9"};
  for (const char* l : file2) EXPECT_TRUE(has(f[1], l)) << l;
  for (const auto& lines : f) {
    EXPECT_EQ(lines.back(), "$ Ende");
    for (const auto& l : lines)
      for (unsigned char c : l) EXPECT_LT(c, 128) << l;
  }
  // One empty line before "$ Konfigurationsdaten" in file 1, two in file 2.
  auto before = [](const std::vector<std::string>& lines) {
    auto it = std::find(lines.begin(), lines.end(), "$ Konfigurationsdaten");
    return std::string(*(it - 2)) + "|" + *(it - 1);
  };
  EXPECT_EQ(before(f[0]), "Fussformhoehenfaktor    = 1.457380|");
  EXPECT_EQ(before(f[1]), "|");
}

TEST_F(SpgsSte, CancelledDialogSkipsOnlyItsFile) {
  tSpgsDesign d = Reference();
  io.saveAnswers = {std::nullopt, dir.path() / "two.ste"};
  WriteSteFiles(d);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "two.ste"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(SpgsSte, NeverBothFilesUnderOneName) {
  tSpgsDesign d = Reference();
  io.shown.clear();
  io.clock = Clock();
  auto same = dir.path() / "mesh.ste";
  io.saveAnswers = {same, dir.path() / "." / "mesh.ste", dir.path() / "ring.ste"};
  WriteSteFiles(d);
  EXPECT_EQ(ReadFileBytes(same), Fixture("sun_planet.ste"));
  EXPECT_EQ(ReadFileBytes(dir.path() / "ring.ste"), Fixture("planet_ring.ste"));
  EXPECT_EQ(io.Messages().size(), 1u);
  // Cancelling the second question leaves the first file alone.
  io.shown.clear();
  io.saveAnswers = {dir.path() / "a.ste", dir.path() / "a.ste"};
  WriteSteFiles(d);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.ste"));
  EXPECT_EQ(ReadFileBytes(dir.path() / "a.ste"), Fixture("sun_planet.ste"));
}

// A file that exists is replaced only after the overwrite question ("Datei bereits vorhanden -
// überschreiben?", caption "Achtung!") is answered Yes; No leaves it as it was.
TEST_F(SpgsSte, AnExistingFileIsReplacedOnlyAfterTheOverwriteQuestion) {
  tSpgsDesign d = Reference();
  io.clock = Clock();
  const auto one = dir.path() / "one.ste", two = dir.path() / "two.ste";
  WriteLinesCRLF(one, {"kept"});
  WriteLinesCRLF(two, {"kept"});
  io.shown.clear();
  io.saveAnswers = {one, two};
  io.answers = {false, true};
  WriteSteFiles(d);
  EXPECT_EQ(ReadFileBytes(one), "kept\r\n");
  EXPECT_EQ(ReadFileBytes(two), Fixture("planet_ring.ste"));
  std::vector<std::string> questions;
  for (const auto& s : io.shown)
    if (s.caption == "Achtung!") questions.push_back(s.text);
  EXPECT_EQ(questions, std::vector<std::string>(2, "Datei bereits vorhanden - überschreiben?"));
}
