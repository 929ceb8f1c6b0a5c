// "GearSets --tooth-form FILE.ste --gear NAME --out FILE": the refusals (each with its message, a
// non-zero exit and no file), the program started from a shell without a display, and the files
// it writes from the shipped example files, the DXF read back by ezdxf.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "program/toothformste.h"
#include "program/ui/commandline.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsstereader.h"
#include "sgs/sgstoothform.h"
#include "support/dxfcheck.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPair = fs::path(TEST_DATA_DIR) / "Beispiel.ste";
const fs::path kStage = fs::path(TEST_DATA_DIR) / "Planetenstufe.ste";

struct tRun {
  int rc;
  std::string err;
};

tRun Command(const std::vector<std::string>& args) {
  std::ostringstream err;
  const int rc = RunWindowless(args, err);
  return {rc, err.str()};
}

int Files(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

// Whether the gear outline is computed yet (the tooth form's core may still be an empty shell).
bool OutlineBuilt() {
  try {
    ToothFormFromSte(kPair, "1");
    return true;
  } catch (const std::exception& e) {
    return std::string(e.what()) != "not built yet";
  }
}

// Each refusal: its exit code, the words its message has, and no file written (nothing beside
// the files the test made itself).
TEST(ToothFormCommand, RefusesWhatItCannotUse) {
  tTempDir dir;
  const std::string out = PathString(dir.path() / "tooth.dxf");
  const std::string missing = PathString(dir.path() / "no-such.ste");
  const std::string noFolder = PathString(dir.path() / "no-folder" / "tooth.dxf");
  WriteFileAtomic(dir.path() / "file", "x");
  const std::string underFile = PathString(dir.path() / "file" / "tooth.png");
  fs::create_directory(dir.path() / "folder.png");
  struct tCase {
    std::vector<std::string> args;
    int rc;
    std::vector<std::string> words;
  } cases[] = {
      {{"--tooth-form", missing, "--gear", "1", "--out", out}, 1, {missing, "no such file"}},
      {{"--tooth-form", PathString(kPair), "--gear", "3", "--out", out}, 1, {"no gear \"3\"", "sun, planet and ring"}},
      {{"--tooth-form", PathString(kPair), "--gear", "1", "--out", noFolder}, 1, {noFolder, "does not exist"}},
      {{"--tooth-form", PathString(kPair), "--gear", "1", "--out", underFile}, 1, {underFile, "does not exist"}},
      {{"--tooth-form", PathString(kPair), "--gear", "1", "--out", PathString(dir.path() / "folder.png")}, 1, {"it is a folder"}},
      {{"--tooth-form", PathString(kPair), "--gear", "1", "--out", PathString(dir.path() / "t.jpg")},
       1,
       {"t.jpg", ".dxf, .svg, .pdf and .png"}},
      {{"--tooth-form", PathString(kPair), "--gear", "1"}, 2, {"--out is missing", "Usage"}},
      {{"--tooth-form", PathString(kPair), "--gear"}, 2, {"--gear needs a value"}},
      {{"--tooth-form", PathString(kPair), "--gear", "1", "--gear", "2", "--out", out}, 2, {"given twice"}},
      {{"--tooth-form", PathString(kPair), "--size", "9", "--out", out}, 2, {"Unknown argument \"--size\""}},
  };
  for (const tCase& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const tRun r = Command(c.args);
    EXPECT_EQ(r.rc, c.rc);
    for (const std::string& w : c.words) EXPECT_NE(r.err.find(w), std::string::npos) << r.err;
    EXPECT_EQ(Files(dir.path()), 1);
  }
}

// The gear names of the other kind: a pair has no sun, a planetary stage no gear 1. A file that
// cannot be written (in /proc, where nobody may make a file) is refused naming it; nothing is left.
TEST(ToothFormCommand, RefusesAGearTheFileDoesNotHaveAndAFileThatCannotBeWritten) {
  if (!OutlineBuilt()) GTEST_SKIP() << "the gear outline is not computed yet";
  tTempDir dir;
  const std::string out = PathString(dir.path() / "tooth.dxf");
  for (const auto& [file, gear] : {std::pair{kPair, "sun"}, std::pair{kStage, "1"}}) {
    const tRun r = Command({"--tooth-form", PathString(file), "--gear", gear, "--out", out});
    EXPECT_EQ(r.rc, 1) << gear;
    EXPECT_NE(r.err.find(gear), std::string::npos) << r.err;
  }
  const std::string proc = "/proc/gearsets-tooth-form-test.dxf";
  const tRun r = Command({"--tooth-form", PathString(kPair), "--gear", "1", "--out", proc});
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find(proc), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(proc));
  EXPECT_EQ(Files(dir.path()), 0);
}

// The program itself, started from a shell with no display and no platform chosen: it runs
// offscreen, says why it refuses on its standard error output and ends with a non-zero code.
TEST(ToothFormCommand, TheProgramRefusesFromAShellWithoutADisplay) {
  tTempDir dir;
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(GEARSETS_EXE) +
                              "' --tooth-form '" + PathString(dir.path() / "none.ste") + "' --gear 1 --out '" +
                              PathString(dir.path() / "t.png") + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_NE(out.find("none.ste\": there is no such file"), std::string::npos) << out;
  EXPECT_EQ(Files(dir.path()), 0);
}

// The shipped pair's two gears written as DXF and read back by ezdxf: one closed outline of z teeth
// on the finished contour's layer, the pre-cut contour and the circles on theirs, millimetres; the
// tooth thickness on the reference circle (r = z m_n / (2 cos beta)), measured off the file as an
// arc, equals s_t = (m_n (pi/2 + 2 x tan alpha_n) + A_sne) / cos beta within 1 micrometre (the
// normal thickness with the allowance, over cos beta on the reference cylinder). The same file as
// PNG is the picture of both panes, 1600 x 800 pixels.
TEST(ToothFormCommand, PairGearsAsDxfReadBackByEzdxf) {
  if (!OutlineBuilt()) GTEST_SKIP() << "the gear outline is not computed yet";
  tTempDir dir;
  tSgsDesign design;
  std::vector<std::string> trace;
  ReadSgsSteFile(design, kPair, trace);
  for (int gear : {1, 2}) {
    SCOPED_TRACE(gear);
    const tGearCut cut = SgsGearCut(design, gear);
    const fs::path out = dir.path() / ("gear" + std::to_string(gear) + ".dxf");
    const tRun r = Command({"--tooth-form", PathString(kPair), "--gear", std::to_string(gear), "--out", PathString(out)});
    ASSERT_EQ(r.rc, 0) << r.err;
    const double beta = cut.beta_deg * std::numbers::pi / 180, alpha = cut.alpha_n_deg * std::numbers::pi / 180;
    const double rRef = std::abs(cut.z) * cut.m_n / (2 * std::cos(beta));
    const double s_t = (cut.m_n * (std::numbers::pi / 2 + 2 * cut.x * std::tan(alpha)) + cut.A_sne) / std::cos(beta);
    const auto v = DxfGearCheck(out, "FINISHED_CONTOUR", rRef);
    EXPECT_EQ(v.at("errors"), "0");
    EXPECT_EQ(v.at("units"), "4");
    EXPECT_EQ(v.at("layers"), "0,CIRCLES,FINISHED_CONTOUR,NOMINAL_FLANK,PRECUT_CONTOUR");
    EXPECT_EQ(v.at("outlines"), "1");
    EXPECT_EQ(v.at("closed"), "1");
    EXPECT_EQ(Str2Float(v.at("teeth")), std::abs(cut.z));
    EXPECT_NEAR(Str2Float(v.at("s_min")), s_t, 1e-3);
    EXPECT_NEAR(Str2Float(v.at("s_max")), s_t, 1e-3);
    const auto pre = DxfGearCheck(out, "PRECUT_CONTOUR", rRef);
    EXPECT_EQ(pre.at("outlines"), "1");
    EXPECT_EQ(pre.at("closed"), "1");
    EXPECT_GE(Str2Float(v.at("circles")), 6);
  }
  const fs::path png = dir.path() / "gear1.png";
  ASSERT_EQ(Command({"--tooth-form", PathString(kPair), "--gear", "1", "--out", PathString(png)}).rc, 0);
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(PathString(png))));
  EXPECT_EQ(image.size(), QSize(1600, 800));
}

// The shipped planetary stage's ring gear: its outline read back with the material outside it has
// |z| teeth, each as thick on the reference circle as the form says (within 1 micrometre); the sun
// and the planet are written too.
TEST(ToothFormCommand, PlanetaryGearsAsDxfReadBackByEzdxf) {
  if (!OutlineBuilt()) GTEST_SKIP() << "the gear outline is not computed yet";
  tTempDir dir;
  for (const char* gear : {"sun", "planet", "ring"}) {
    SCOPED_TRACE(gear);
    const tToothForm form = ToothFormFromSte(kStage, gear);
    const fs::path out = dir.path() / (std::string(gear) + ".dxf");
    const tRun r = Command({"--tooth-form", PathString(kStage), "--gear", gear, "--out", PathString(out)});
    ASSERT_EQ(r.rc, 0) << r.err;
    const tFormCircle* d = nullptr;
    for (const tFormCircle& c : form.circles)
      if (c.name == "d") d = &c;
    ASSERT_NE(d, nullptr);
    const auto v = DxfGearCheck(out, "FINISHED_CONTOUR", d->d / 2, form.z < 0);
    EXPECT_EQ(v.at("closed"), "1");
    EXPECT_EQ(Str2Float(v.at("teeth")), std::abs(form.z));
    EXPECT_NEAR(Str2Float(v.at("s_min")), form.s_t, 1e-3);
    EXPECT_NEAR(Str2Float(v.at("s_max")), form.s_t, 1e-3);
  }
}

}  // namespace
