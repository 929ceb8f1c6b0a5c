// The DXF writer, checked by a reader that is not ours (ezdxf): a cog whose tooth thickness on a
// circle is known in closed form comes back closed, with its teeth and their thickness; a write
// that fails leaves no file behind and names the file.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "app/drawing.h"
#include "app/dxfwriter.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "support/dxfcheck.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// A cog of z teeth with radial flanks: each tooth spans the angle beta at every radius between
// the root radius rf and the tip radius ra, centred on the angles 2*pi*k/z (tip and root are arcs
// sampled every `step` radians). On a circle of radius r between them, a tooth's arc length is
// r*beta exactly and a space's r*(2*pi/z - beta), since the flanks are radial.
std::vector<tDrawPoint> RadialCog(int z, double ra, double rf, double beta, double step) {
  std::vector<tDrawPoint> pts;
  const double pitch = 2 * std::numbers::pi / z;
  auto arc = [&](double r, double from, double to) {
    const int n = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    for (int i = 0; i <= n; ++i) {
      const double a = from + (to - from) * i / n;
      pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
  };
  for (int k = 0; k < z; ++k) {
    const double c = k * pitch;
    arc(ra, c - beta / 2, c + beta / 2);         // tip
    arc(rf, c + beta / 2, c + pitch - beta / 2);  // root of the next space
  }
  return pts;
}

tDrawing CogDrawing(const std::vector<tDrawPoint>& outline) {
  tDrawing d;
  d.AddLayer("FINISHED", "finished contour", DrawColours::Blue, 1.5);
  d.AddLayer("PRECUT", "pre-cut contour", DrawColours::Orange);
  d.AddLayer("CIRCLES", "circles", DrawColours::Grey);
  d.AddPolyline("FINISHED", outline, true);
  d.AddCircle("CIRCLES", "d", "d = 55.0000", {0, 0}, 27.5);
  d.AddCircle("CIRCLES", "d_a", "d_a = 60.0000", {0, 0}, 30);
  return d;
}

double Num(const std::map<std::string, std::string>& v, const std::string& key) {
  const auto it = v.find(key);
  if (it == v.end()) {
    ADD_FAILURE() << "ezdxf reported no " << key;
    return -1;
  }
  return Str2Float(it->second);
}

// The cog read back by ezdxf, external and internal, in the C and in a German locale (numbers are
// written with '.' whatever the locale): millimetres, one closed outline with every vertex, z teeth
// on the circle, each as thick as r*beta (external: material inside the outline) or r*(pitch -
// beta) (internal: material outside it), within 1 nm; the two circles; the three layers; no error
// in ezdxf's audit.
TEST(DxfWriter, CogReadBackByEzdxfHasItsTeethAndThickness) {
  tTempDir dir;
  const int z = 17;
  const double ra = 30, rf = 25, r = 27.5, pitch = 2 * std::numbers::pi / z, beta = 0.55 * pitch;
  const std::vector<tDrawPoint> cog = RadialCog(z, ra, rf, beta, 0.01);
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    std::setlocale(LC_ALL, locale);
    const fs::path file = dir.path() / (std::string("cog-") + locale + ".dxf");
    WriteDxf(file, CogDrawing(cog));
    std::setlocale(LC_ALL, "C");
    for (bool internal : {false, true}) {
      SCOPED_TRACE(internal ? "internal" : "external");
      const auto v = DxfGearCheck(file, "FINISHED", r, internal);
      EXPECT_EQ(Num(v, "errors"), 0);
      EXPECT_EQ(Num(v, "units"), 4);
      EXPECT_EQ(v.at("layers"), "0,CIRCLES,FINISHED,PRECUT");
      EXPECT_EQ(Num(v, "outlines"), 1);
      EXPECT_EQ(Num(v, "closed"), 1);
      EXPECT_EQ(Num(v, "vertices"), static_cast<double>(cog.size()));
      EXPECT_EQ(Num(v, "circles"), 2);
      EXPECT_EQ(Num(v, "crossings"), 2 * z);
      EXPECT_EQ(Num(v, "teeth"), z);
      const double s = internal ? r * (pitch - beta) : r * beta;
      EXPECT_NEAR(Num(v, "s_min"), s, 1e-6);
      EXPECT_NEAR(Num(v, "s_max"), s, 1e-6);
    }
  }
}

// A placement turns and moves a polyline in the file as on screen: the cog turned by half a pitch
// and moved by (3, -4) has its first vertex there.
TEST(DxfWriter, PlacementIsWrittenIntoTheCoordinates) {
  tDrawing d;
  d.AddLayer("GEAR", "gear", DrawColours::Black);
  tDrawPolyline& p = d.AddPolyline("GEAR", {{10, 0}, {0, 10}, {-10, 0}}, true);
  p.placement.angle = std::numbers::pi / 2;
  p.placement.offset = {3, -4};
  const std::string text = DxfText(d);
  // (10, 0) turned by 90 degrees is (0, 10); moved: (3, 6). (0, 10) -> (-10, 0) -> (-7, -4).
  EXPECT_NE(text.find(" 10\r\n3\r\n 20\r\n6\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 10\r\n-7\r\n 20\r\n-4\r\n"), std::string::npos);
  EXPECT_EQ(text.find('\n', 0), text.find("\r\n", 0) + 1);  // CR LF line ends
}

// A switched-off layer stays listed (off) but its polylines and circles are left out; a hidden
// circle is left out.
TEST(DxfWriter, HiddenLayersAndCirclesAreLeftOut) {
  tTempDir dir;
  tDrawing d = CogDrawing(RadialCog(10, 30, 25, 0.3, 0.05));
  d.AddPolyline("PRECUT", RadialCog(10, 30, 24.8, 0.3, 0.05), true);
  d.Layer("PRECUT")->visible = false;
  d.circles[1].visible = false;
  const fs::path file = dir.path() / "hidden.dxf";
  WriteDxf(file, d);
  auto v = DxfGearCheck(file, "PRECUT", 27.5);
  EXPECT_EQ(Num(v, "outlines"), 0);
  EXPECT_EQ(Num(v, "circles"), 1);
  EXPECT_EQ(v.at("layers"), "0,CIRCLES,FINISHED,PRECUT");
  const std::string text = ReadFileBytes(file);
  // The layer's colour number is negative in the layer table: the layer is off.
  EXPECT_NE(text.find("PRECUT\r\n 70\r\n0\r\n 62\r\n-"), std::string::npos);
}

// A write that cannot be done: into a folder that does not exist, or over a folder; the error names
// the file and nothing is left behind. A drawing that cannot be written (a polyline on a layer it
// does not list, a point that is not a number) is refused before the file is touched: an existing
// file keeps its bytes.
TEST(DxfWriter, FailedWriteNamesTheFileAndLeavesNothing) {
  tTempDir dir;
  const tDrawing good = CogDrawing(RadialCog(10, 30, 25, 0.3, 0.05));
  for (const fs::path& file : {dir.path() / "no-such-folder" / "a.dxf", dir.path()}) {
    try {
      WriteDxf(file, good);
      ADD_FAILURE() << "written: " << file;
    } catch (const EFileError& e) {
      EXPECT_NE(std::string(e.what()).find(PathString(file)), std::string::npos) << e.what();
    }
  }
  const fs::path file = dir.path() / "kept.dxf";
  WriteFileAtomic(file, "old");
  tDrawing offLayer = good;
  offLayer.polylines[0].layer = "NOWHERE";
  tDrawing nan = good;
  nan.polylines[0].points[3].x = std::nan("");
  tDrawing badName = good;
  badName.layers[0].name = "FIN ISHED";
  for (const tDrawing* d : {&offLayer, &nan, &badName}) {
    EXPECT_THROW(WriteDxf(file, *d), std::invalid_argument);
    EXPECT_EQ(ReadFileBytes(file), "old");
  }
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// Layer colours: a true colour for the readers that know it, and the nearest of the eight basic
// colour numbers for the others.
TEST(DxfWriter, NearestColourNumber) {
  EXPECT_EQ(NearestAciColour({220, 0, 0}), 1);
  EXPECT_EQ(NearestAciColour({0, 70, 200}), 5);
  EXPECT_EQ(NearestAciColour({0, 140, 60}), 3);
  EXPECT_EQ(NearestAciColour({120, 120, 120}), 8);
  EXPECT_EQ(NearestAciColour({0, 0, 0}), 7);
}

}  // namespace
