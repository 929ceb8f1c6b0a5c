// "GearSets --mesh FILE.ste --out FILE": the shipped pair and planetary stage written in mesh, the
// DXF read back by ezdxf (each gear's closed outline on a layer of its own), and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/textfile.h"
#include "program/ui/meshcommand.h"
#include "support/dxfcheck.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

int RunMesh(const std::vector<std::string>& args, std::string& err) {
  std::ostringstream e;
  const int rc = RunMeshCommand(args, e);
  err = e.str();
  return rc;
}

std::string Data(const char* name) { return PathString(fs::path(TEST_DATA_DIR) / name); }

}  // namespace

TEST(MeshCommand, WritesThePairInMeshWithEachGearsClosedOutlineOnItsOwnLayer) {
  tTempDir dir;
  std::string err;
  const fs::path out = dir.path() / "pair.dxf";
  ASSERT_EQ(RunMesh({"--mesh", Data("Beispiel.ste"), "--out", PathString(out)}, err), 0) << err;
  // Gear 1 on the axis: 17 teeth on its reference circle (d = 17 * 3 / cos 12 deg = 52.1393 mm).
  const auto g1 = DxfGearCheck(out, "gear_1", 52.1393 / 2);
  EXPECT_EQ(g1.at("outlines"), "1");
  EXPECT_EQ(g1.at("closed"), "1");
  EXPECT_EQ(g1.at("teeth"), "17");
  EXPECT_EQ(g1.at("errors"), "0");
  const auto g2 = DxfGearCheck(out, "gear_2", 1.0);
  EXPECT_EQ(g2.at("outlines"), "1");
  EXPECT_EQ(g2.at("closed"), "1");
  EXPECT_NE(g2.at("layers").find("line_of_action"), std::string::npos);
  for (const char* ext : {"svg", "pdf", "png"}) {
    const fs::path pic = dir.path() / (std::string("pair.") + ext);
    ASSERT_EQ(RunMesh({"--mesh", Data("Beispiel.ste"), "--out", PathString(pic)}, err), 0) << err;
    EXPECT_GT(fs::file_size(pic), 1000u) << ext;
  }
}

TEST(MeshCommand, WritesThePlanetaryStageWithEveryPlanetOnItsOwnLayer) {
  tTempDir dir;
  std::string err;
  const fs::path out = dir.path() / "stage.dxf";
  ASSERT_EQ(RunMesh({"--mesh", Data("Planetenstufe.ste"), "--out", PathString(out)}, err), 0) << err;
  // The ring gear on the axis: 99 teeth on its reference circle (d = 99 * 2.5 / cos 10 deg).
  const double r = 99 * 2.5 / std::cos(10 * 3.141592653589793 / 180) / 2;
  const auto ring = DxfGearCheck(out, "ring_gear", r, true);
  EXPECT_EQ(ring.at("outlines"), "1");
  EXPECT_EQ(ring.at("teeth"), "99");
  for (const char* layer : {"sun", "planet_1", "planet_2", "planet_3"}) {
    const auto g = DxfGearCheck(out, layer, 1.0);
    EXPECT_EQ(g.at("outlines"), "1") << layer;
    EXPECT_EQ(g.at("closed"), "1") << layer;
  }
}

TEST(MeshCommand, RefusesWhatItCannotUseAndWritesNothing) {
  tTempDir dir;
  std::string err;
  const fs::path out = dir.path() / "x.dxf";
  EXPECT_EQ(RunMesh({"--mesh", PathString(dir.path() / "none.ste"), "--out", PathString(out)}, err), 1);
  EXPECT_NE(err.find("There is no file"), std::string::npos) << err;
  EXPECT_EQ(RunMesh({"--mesh", Data("Beispiel.ste"), "--out", PathString(dir.path() / "no" / "x.dxf")}, err), 1);
  EXPECT_NE(err.find("does not exist"), std::string::npos) << err;
  EXPECT_EQ(RunMesh({"--mesh", Data("Beispiel.ste"), "--out", PathString(dir.path() / "x.txt")}, err), 1);
  EXPECT_NE(err.find("extension"), std::string::npos) << err;
  WriteLinesCRLF(dir.path() / "broken.ste", {"$ Anfang", "ZAEHNEZAHL = 17 52"});
  EXPECT_EQ(RunMesh({"--mesh", PathString(dir.path() / "broken.ste"), "--out", PathString(out)}, err), 1);
  EXPECT_NE(err.find("cannot be shown in mesh"), std::string::npos) << err;
  EXPECT_EQ(RunMesh({"--mesh", Data("Beispiel.ste")}, err), 2);
  EXPECT_EQ(RunMesh({"--mesh", Data("Beispiel.ste"), "--out", PathString(out), "--gear", "1"}, err), 2);
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(fs::is_empty(dir.path()) || !fs::exists(dir.path() / "x.dxf"));
}
