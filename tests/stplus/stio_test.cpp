// The rating program's configuration, data files, input reading and run function.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/wstlist.h"
#include "stio_support.h"
#include "stplus/config.h"
#include "stplus/ratingmap.h"
#include "stplus/standin.h"
#include "stplus/stdata.h"
#include "stplus/stereader.h"
#include "stplus/stgeometry.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {
const fs::path kFixtures = fs::path(TEST_FIXTURES_DIR) / "stplus";
const fs::path kData = fs::path(TEST_DATA_DIR);
}  // namespace

TEST(StandInConfig, ValueIsTheRestOfTheLine) {
  struct {
    const char* line;
    const char* key;
    const char* value;  // nullptr: the line gives no value for the key
  } cases[] = {
      {"Eingabedatei = C:\\STplus\\eingabe\\Kvt-SgsOpt ~ 007.ste", "Eingabedatei", "C:\\STplus\\eingabe\\Kvt-SgsOpt ~ 007.ste"},
      {"   Eingabedatei =   /a b/c.ste   ", "Eingabedatei", "/a b/c.ste"},
      {"Eingabedatei =", "Eingabedatei", ""},
      {"Eingabedatei=x.ste", "Eingabedatei", nullptr},  // the system would not rewrite it either
      {"eingabedatei = x.ste", "Eingabedatei", nullptr},
      {"Eingabedatei x.ste", "Eingabedatei", nullptr},
      {"Ausgabedatei = out.sta", "Eingabedatei", nullptr},
  };
  for (const auto& c : cases) {
    auto v = ConfigValue(c.line, c.key);
    if (c.value) {
      ASSERT_TRUE(v.has_value()) << c.line;
      EXPECT_EQ(*v, c.value) << c.line;
    } else {
      EXPECT_FALSE(v.has_value()) << c.line;
    }
  }
}

TEST(StandInConfig, RelativeNamesAndWindowsSeparators) {
  tTempDir tmp;
  fs::create_directories(tmp.path() / "eingabe");
  WriteFileAtomic(tmp.path() / "eingabe" / "A B.ste", "x");
  WriteLinesCRLF(tmp.path() / "STplus.cfg", {"Eingabedatei = eingabe\\A B.ste", "Ausgabedatei = out.sta",
                                             "Ausgabedatei = ausgabe/last wins.sta", "Werkstoffdatei = /abs/w.wst"});
  tStandInConfig c = ReadStandInConfig(tmp.path() / "STplus.cfg");
  EXPECT_EQ(c.input, tmp.path() / "eingabe/A B.ste");
  EXPECT_EQ(c.output, tmp.path() / "ausgabe/last wins.sta");
  EXPECT_EQ(c.summary, tmp.path() / "STplus.sts");
  EXPECT_EQ(c.materials, fs::path("/abs/w.wst"));
  EXPECT_EQ(c.lubricants, tmp.path() / "STplusOel.dat");
  // The folder of the program is the second place to look.
  tTempDir other;
  EXPECT_EQ(FindConfigFile(other.path(), tmp.path()), tmp.path() / "STplus.cfg");
  EXPECT_FALSE(FindConfigFile(other.path(), other.path()).has_value());
}

TEST(StandInData, ShippedFilesHoldTheNamesTheSystemNeeds) {
  auto materials = ParseDataBlocks(ReadLines(kData / "STplus.wst"), kMaterialHeader);
  ASSERT_FALSE(materials.empty());
  EXPECT_EQ(materials.front().name, "20MnCr5-MQb");  // the combo boxes select the first one
  for (const char* n : {"16MnCr5", "20MnCr5", "20MnCr5-MQb", "31CrMoV9", "31CrMoV9-MQ", "18CrNiMo7-6", "42CrMo4-V",
                        "42CrMo4-N"}) {
    const tDataBlock* b = FindDataBlock(materials, n);
    ASSERT_NE(b, nullptr) << n;
    EXPECT_GT(b->Number("ELASTIZITAETSMODUL", 0), 150000) << n;
    EXPECT_GT(b->Number("DIN3990/87_SIGMA_HLIM", 0), 0) << n;
    EXPECT_DOUBLE_EQ(b->Number("DIN3990/87_SIGMA_FE", 0), 2 * b->Number("DIN3990/87_SIGMA_FLIM", 0)) << n;
  }
  EXPECT_EQ(FindDataBlock(materials, "16mncr5")->Get("WAERMEBEHANDLUNG"), "EINSATZGEHAERTET");
  EXPECT_EQ(FindDataBlock(materials, "42CrMo4-V")->Get("WAERMEBEHANDLUNG"), "VERGUETET");
  EXPECT_EQ(FindDataBlock(materials, "42CrMo4-N")->Get("WAERMEBEHANDLUNG"), "NITRIERT");
  // The system's own reader of the materials file sees the same names and values.
  auto wst = ParseWstLines(ReadLines(kData / "STplus.wst"));
  ASSERT_EQ(wst.size(), materials.size());
  EXPECT_EQ(wst[1].Name, "16MnCr5");
  EXPECT_DOUBLE_EQ(wst[1].sigma_Hlim, 1500.0);

  // Lubricants: the list the windows read and the data the rating reads.
  auto list = ReadLines(kData / "STplus.oel");
  auto data = ParseDataBlocks(ReadLines(kData / "STplusOel.dat"), kLubricantHeader);
  std::vector<std::string> names;
  for (const auto& l : list) {
    std::string k = WordN(l, 1);
    for (char& ch : k) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (k == "SCHMIERSTOFFBEZEICHNUNG") names.push_back(WordN(l, 3));
  }
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Castrol-BOT-280-B");
  for (const char* n : {"Castrol-BOT-280-B", "Castrol-BOT-352-B1", "ISO-VG-100"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  }
  for (const auto& n : names) {
    const tDataBlock* b = FindDataBlock(data, n);
    ASSERT_NE(b, nullptr) << "no data for " << n;
    EXPECT_GT(b->Number("VISKOSITAET_40", 0), b->Number("VISKOSITAET_100", 0)) << n;
    EXPECT_GT(b->Number("DICHTE_15", 0), 0.7) << n;
    EXPECT_GE(b->Number("FZG_SCHADENSKRAFTSTUFE", 0), 1) << n;
  }
}

TEST(StandInData, BlockRules) {
  auto blocks = ParseDataBlocks({"WERKSTOFFBEZEICHNUNG = A", "ELASTIZITAETSMODUL = 1", "waermebehandlung = X",
                                 "$", "ELASTIZITAETSMODUL = 9", "werkstoffbezeichnung = B", "  desc $ with dollar",
                                 "ELASTIZITAETSMODUL = 7"},
                                kMaterialHeader);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_FALSE(blocks[0].Get("ELASTIZITAETSMODUL").has_value());  // the description line is not read
  EXPECT_EQ(blocks[0].Get("WAERMEBEHANDLUNG"), "X");
  EXPECT_FALSE(blocks[1].Get("ELASTIZITAETSMODUL").has_value());  // a '$' in the description ends the block
}

// The prepared program directory: the system's settings reader finds all thirteen settings, and
// every file and folder they name exists.
TEST(StandInData, PreparedProgramDirectory) {
  tTempDir tmp;
  fs::path script = kData.parent_path() / "scripts" / "prepare-programdir.sh";
  std::string cmd = "BUILD_DIR='" + tmp.path().string() + "' bash '" + script.string() + "' > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  fs::path dir = tmp.path() / "programdir";
  ClearSTplusSettings();
  const auto cfgLines = ReadLines(dir / "STplusTool.cfg");
  ApplySTplusSettingLines(cfgLines);
  // Every setting is named relative to the program directory, so a clone in a folder with a blank works.
  for (const auto& s : STplusSettings()) {
    ASSERT_FALSE(s.value->empty()) << s.key;
    EXPECT_FALSE(fs::path(*s.value).is_absolute()) << s.key;
  }
  ResolveSTplusSettings(dir);
  for (const std::string* f : {&STplusConfigFile, &STplusWstFile, &STplusOelFile, &STplusOelDataFile, &STplusInputFile}) {
    EXPECT_TRUE(fs::is_regular_file(*f)) << *f;
  }
  for (const std::string* d : {&STplusPath, &STplusPathSTE, &STplusPathSTA}) EXPECT_TRUE(fs::is_directory(*d)) << *d;
  tStandInConfig c = ReadStandInConfig(STplusConfigFile);
  EXPECT_EQ(c.summary, fs::path(STplusStsFile));
  EXPECT_EQ(c.materials, fs::path(STplusWstFile));
  EXPECT_EQ(c.lubricants, fs::path(STplusOelDataFile));
  ClearSTplusSettings();
}

TEST(StandInData, PreparedProgramDirectoryUnderAFolderWithABlank) {
  tTempDir tmp;
  fs::path build = tmp.path() / "my build";
  fs::path script = kData.parent_path() / "scripts" / "prepare-programdir.sh";
  std::string cmd = "BUILD_DIR='" + build.string() + "' bash '" + script.string() + "' > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  ClearSTplusSettings();
  ApplySTplusSettingLines(ReadLines(build / "programdir" / "STplusTool.cfg"));
  ResolveSTplusSettings(build / "programdir");
  EXPECT_TRUE(fs::is_regular_file(STplusConfigFile)) << STplusConfigFile;
  EXPECT_TRUE(fs::is_directory(STplusPath)) << STplusPath;
  ClearSTplusSettings();
}

TEST(StandInInput, ReadsThePairFixtureAndDefaults) {
  tSteInput in = ReadSteInput(ReadLines(kFixtures / "pair.ste"));
  EXPECT_FALSE(in.planetary);
  ASSERT_EQ(in.gear.size(), 2u);
  EXPECT_EQ(in.gear[1].z, 52);
  EXPECT_DOUBLE_EQ(*in.a, 108.0);
  EXPECT_DOUBLE_EQ(*in.gear[1].x, 0.330253);
  EXPECT_EQ(in.gear[0].pre.name, "Wkz0_1");
  EXPECT_TRUE(in.gear[1].fin.found);
  EXPECT_DOUBLE_EQ(*in.mesh[0].K_v, 1.025);
  EXPECT_EQ(in.lubricant, "Castrol-BOT-280-B");

  // "%" takes the defaults of the system's readers (the module has none: see ModuleProblems).
  auto lines = ReplaceValues(ReadLines(kFixtures / "pair.ste"),
                             {{"EINGRIFFSWINKEL", "%"}, {"DIN_QUALITAET", "% 6"},
                              {"RAUHTIEFE_FLANKE", "% 2.5"}, {"DYNAMIKFAKTOR", "%"}, {"REL_STEGBREITE", "0 1.5"}});
  tSteInput d = ReadSteInput(lines);
  EXPECT_DOUBLE_EQ(d.alpha_n_deg, 20.0);
  EXPECT_EQ(d.gear[0].DIN_Q, 7);
  EXPECT_EQ(d.gear[1].DIN_Q, 6);
  EXPECT_DOUBLE_EQ(d.gear[0].R_zH, 3.2);
  EXPECT_FALSE(d.mesh[0].K_v.has_value());
  EXPECT_DOUBLE_EQ(d.gear[0].b_sbStar, 1.0);
  EXPECT_DOUBLE_EQ(d.gear[1].b_sbStar, 1.5);
}

TEST(StandInInput, PlanetaryFixtureAndRefusals) {
  tSteInput in = ReadSteInput(ReadLines(kFixtures / "planetary.ste"));
  EXPECT_TRUE(in.planetary);
  ASSERT_EQ(in.gear.size(), 3u);
  EXPECT_EQ(in.gear[2].z, -99);
  EXPECT_FALSE(in.gear[0].x.has_value());
  EXPECT_DOUBLE_EQ(*in.gear[1].x, 0.25);
  EXPECT_EQ(in.gear[2].pre.SRz, 40);
  EXPECT_EQ(in.planets, 3);
  EXPECT_EQ(in.spectrum.size(), 2u);
  EXPECT_DOUBLE_EQ(in.gear[1].Y_A, 0.7);

  auto pair = ReadLines(kFixtures / "pair.ste");
  struct {
    const char* name;
    std::vector<std::string> lines;
    const char* message;
  } bad[] = {
      {"no end line", std::vector<std::string>(pair.begin(), pair.end() - 3), "$ Ende"},
      {"tooth number no integer", ReplaceValues(pair, {{"ZAEHNEZAHL", "17 5x"}}), "5x"},
      {"quality no integer", ReplaceValues(pair, {{"ISO_QUALITAET", "6 sieben"}}), "sieben"},
      {"split mode 9", ReplaceValues(pair, {{"PROFILVERSCHIEBUNG_N", "x"}}), ""},
  };
  bad[3].lines = pair;
  for (auto& l : bad[3].lines) {
    if (FirstWord(l) == "Profilverschiebung_N") l = "Aufteilung_x1x2 = 9";
  }
  bad[3].message = "split mode";
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    try {
      ReadSteInput(c.lines);
      ADD_FAILURE() << "no error";
    } catch (const EStandInError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(StandInGeometry, InputsThatCannotBeRated) {
  auto pair = ReadLines(kFixtures / "pair.ste");
  struct {
    const char* name;
    std::map<std::string, std::string> values;
    const char* message;
  } cases[] = {
      {"centre distance out of reach", {{"ACHSABSTAND", "50"}}, "cannot be reached"},
      {"tip inside the base circle", {{"KOPFKREISDM", "40 167.4667"}}, "inside its base circle"},
      {"no face width", {{"ZAHNBREITE", "% 38"}}, "face width"},
      {"internal gear 1", {{"ZAEHNEZAHL", "-17 52"}}, "gear 1 (z = -17) cannot be an internal gear"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tSteInput in = ReadSteInput(ReplaceValues(pair, c.values));
    try {
      ComputeGeometry(in);
      ADD_FAILURE() << "no error";
    } catch (const EStandInError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(StandInGeometry, ProfileShiftRulesOfThePair) {
  auto pair = ReadLines(kFixtures / "pair.ste");
  const double sum = 0.780253438161608;  // from a = 108 (computed independently)
  struct {
    const char* shifts;
    double x1, x2;
  } cases[] = {
      {"0.3 %", 0.3, sum - 0.3},
      {"% 0.1", sum - 0.1, 0.1},
      {"% %", sum, 0.0},
      {"0.5 0.2", 0.5, 0.2},  // both given: taken as they stand
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shifts);
    // Shifts taken as they stand may leave the given tips too long for the mesh: that is the
    // pairing check's matter, not this one's.
    tSteInput in = ReadSteInput(ReplaceValues(pair, {{"PROFILVERSCHIEBUNG_N", c.shifts},
                                                     {"PAARUNGSKONTR_ZU_RAD_1", "nein"},
                                                     {"PAARUNGSKONTR_ZU_RAD_2", "nein"}}));
    ComputeGeometry(in);
    EXPECT_NEAR(*in.gear[0].x, c.x1, 5e-7);
    EXPECT_NEAR(*in.gear[1].x, c.x2, 5e-7);
  }
  // Split modes: 7 halves, 1 the DIN 3992 rule x1 = S/2 + (0.5 - S/2) lg u / lg(z1 z2 / 100).
  const double u = 52.0 / 17.0;
  const double din = sum / 2 + (0.5 - sum / 2) * std::log10(u) / std::log10(17.0 * 52.0 / 100.0);
  for (auto [mode, x1] : {std::pair{7, sum / 2}, std::pair{1, din}}) {
    auto lines = pair;
    for (auto& l : lines) {
      if (FirstWord(l) == "Profilverschiebung_N") l = "Aufteilung_x1x2 = " + std::to_string(mode);
    }
    tSteInput in = ReadSteInput(lines);
    ComputeGeometry(in);
    EXPECT_NEAR(*in.gear[0].x, x1, 5e-7) << mode;
    EXPECT_NEAR(*in.gear[0].x + *in.gear[1].x, sum, 1e-6) << mode;
  }
}

TEST(StandInRunFunction, MessagesGoToTheErrorStreamAndTheReport) {
  tTempDir tmp;
  WriteLinesCRLF(tmp.path() / "STplus.cfg", {"Eingabedatei = in.ste", "Ausgabedatei = out/in.sta",
                                             "Werkstoffdatei = " + PathString(kData / "STplus.wst"),
                                             "Schmierstoffdaten = " + PathString(kData / "STplusOel.dat")});
  auto pair = ReadLines(kFixtures / "pair.ste");
  WriteLinesCRLF(tmp.path() / "in.ste", ReplaceValues(pair, {{"ACHSABSTAND", "50"}}));
  WriteLinesCRLF(tmp.path() / "STplus.sts", {"old"});
  std::ostringstream err;
  EXPECT_EQ(RunStandIn(tmp.path(), {}, err), kExitNotRated);
  EXPECT_NE(err.str().find("cannot be reached"), std::string::npos);
  EXPECT_FALSE(fs::exists(tmp.path() / "STplus.sts"));
  EXPECT_NE(ReadFileBytes(tmp.path() / "out" / "in.sta").find("cannot be reached"), std::string::npos);

  // The output named as the input is refused without touching the input.
  WriteLinesCRLF(tmp.path() / "STplus.cfg", {"Eingabedatei = in.ste", "Ausgabedatei = in.ste"});
  std::ostringstream err2;
  EXPECT_EQ(RunStandIn(tmp.path(), {}, err2), kExitSetupError);
  EXPECT_TRUE(fs::exists(tmp.path() / "in.ste"));
  EXPECT_NE(err2.str().find("is the input file"), std::string::npos);
}

// A through-hardened wheel against a case-hardened pinion: the wheel's flank hardness from the
// materials file reaches the work hardening factor; the pinion keeps 1.
TEST(StandInRating, SoftWheelGetsItsWorkHardeningFactor) {
  auto lines = ReplaceValues(ReadLines(kFixtures / "pair.ste"), {{"WERKSTOFF", "20MnCr5-MQb 42CrMo4-V"}});
  tSteInput in = ReadSteInput(lines);
  tStageGeometry geo = ComputeGeometry(in);
  auto materials = ParseDataBlocks(ReadLines(kData / "STplus.wst"), kMaterialHeader);
  auto lubricants = ParseDataBlocks(ReadLines(kData / "STplusOel.dat"), kLubricantHeader);
  tRatedStage rated = RateStage(in, geo, materials, lubricants);
  std::vector<std::string> zw;
  for (const auto& l : rated.report) {
    if (l.find("Z_W, Z_X") != std::string::npos) zw.push_back(WordN(l, 3));
  }
  ASSERT_EQ(zw.size(), 2u);
  EXPECT_EQ(zw[0], "1.000");
  EXPECT_NE(zw[1], "1.000");
  EXPECT_GT(Str2Float(zw[1]), 0.85);
  EXPECT_LT(Str2Float(zw[1]), 1.2);
}
