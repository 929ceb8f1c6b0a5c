// The drawing canvas driven by real events (wheel, drag, cursor moves), what it paints, and the
// pictures exported from it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "app/textfile.h"
#include "app/ui/drawingcanvas.h"
#include "app/ui/drawingexport.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

constexpr tDrawColour kRed{255, 0, 0};
constexpr tDrawColour kGreen{0, 200, 0};

// A square of side 20 mm about the origin on the layer "A" (red) and a circle of radius 8 named
// "c" on the layer "B" (green).
std::shared_ptr<tDrawing> SquareAndCircle() {
  auto d = std::make_shared<tDrawing>();
  d->AddLayer("A", "square", kRed, 2);
  d->AddLayer("B", "circles", kGreen, 2);
  d->AddPolyline("A", {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, true);
  d->AddCircle("B", "c", "c = 16", {0, 0}, 8);
  return d;
}

// Pixels of a colour (within a small tolerance for antialiasing) in a picture.
int CountColour(const QImage& image, QColor c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 && std::abs(p.blue() - c.blue()) < 40)
        ++n;
    }
  return n;
}

// A canvas of 432 x 432 pixels fits the square (21.6 mm with its margins of 4 %) at exactly 20
// pixels a millimetre, the origin at the centre pixel (216, 216).
struct CanvasFixture : ::testing::Test {
  TDrawingCanvas canvas;
  void SetUp() override {
    canvas.resize(432, 432);
    canvas.SetDrawing(SquareAndCircle());
    canvas.show();
    QCoreApplication::processEvents();
  }
  void Wheel(QPointF at, int steps) {
    QWheelEvent e(at, canvas.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&canvas, &e);
  }
};

// Fitted: 20 pixels a millimetre about the origin; the cursor over the pixel (316, 216) reads
// x = 5, y = 0 and the diameter 10; over (216, 116) x = 0, y = 5.
TEST_F(CanvasFixture, FitAndCursorReadout) {
  EXPECT_DOUBLE_EQ(canvas.View().scale, 20);
  QTest::mouseMove(&canvas, QPoint(316, 216));
  EXPECT_EQ(canvas.CursorText(), "x = 5.0000  y = 0.0000  d = 10.0000 mm");
  QTest::mouseMove(&canvas, QPoint(216, 116));
  EXPECT_EQ(canvas.CursorText(), "x = 0.0000  y = 5.0000  d = 10.0000 mm");
  // (3, 4) is 5 from the origin: d = 10.
  QTest::mouseMove(&canvas, QPoint(216 + 60, 216 - 80));
  EXPECT_EQ(canvas.CursorText(), "x = 3.0000  y = 4.0000  d = 10.0000 mm");
}

// The wheel zooms about the cursor: the drawing's point under it stays under it, one step up by
// 1.25, two steps down by 1/1.25^2; a drag moves the drawing with the cursor; Fit brings the fit
// view back; a new drawing keeps the user's view.
TEST_F(CanvasFixture, WheelZoomsAboutTheCursorDragPansFitRestores) {
  const QPointF at(300, 150);
  const tDrawPoint under = canvas.ToDrawing(at);
  Wheel(at, 1);
  EXPECT_NEAR(canvas.View().scale, 25, 1e-9);
  EXPECT_NEAR(canvas.ToDrawing(at).x, under.x, 1e-9);
  EXPECT_NEAR(canvas.ToDrawing(at).y, under.y, 1e-9);
  Wheel(at, -2);
  EXPECT_NEAR(canvas.View().scale, 25 / 1.5625, 1e-9);
  EXPECT_NEAR(canvas.ToDrawing(at).x, under.x, 1e-9);

  const tDrawPoint grabbed = canvas.ToDrawing(QPointF(100, 100));
  QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  QTest::mouseMove(&canvas, QPoint(140, 130));
  QTest::mouseMove(&canvas, QPoint(180, 70));
  QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(180, 70));
  EXPECT_NEAR(canvas.ToDrawing(QPointF(180, 70)).x, grabbed.x, 1e-9);
  EXPECT_NEAR(canvas.ToDrawing(QPointF(180, 70)).y, grabbed.y, 1e-9);

  canvas.SetDrawing(SquareAndCircle());
  EXPECT_NEAR(canvas.ToDrawing(QPointF(180, 70)).x, grabbed.x, 1e-9);
  canvas.Fit();
  EXPECT_DOUBLE_EQ(canvas.View().scale, 20);
  EXPECT_DOUBLE_EQ(canvas.View().centre.x, 0);
  EXPECT_DOUBLE_EQ(canvas.View().centre.y, 0);
}

// Switched off, a layer's lines and a circle are no longer painted; switched on again, they are.
TEST_F(CanvasFixture, SwitchesHideLayersAndCircles) {
  auto counts = [&] {
    const QImage image = canvas.grab().toImage();
    return std::pair{CountColour(image, QColor(255, 0, 0)), CountColour(image, QColor(0, 200, 0))};
  };
  const auto all = counts();
  EXPECT_GT(all.first, 400);   // the square: 4 x 400 pixels of line
  EXPECT_GT(all.second, 300);  // the circle: 2 pi 160 pixels, dashed
  canvas.SetLayerShown("A", false);
  EXPECT_EQ(counts().first, 0);
  canvas.SetCircleShown("c", false);
  EXPECT_EQ(counts().second, 0);
  canvas.SetLayerShown("A", true);
  canvas.SetCircleShown("c", true);
  EXPECT_EQ(counts(), all);
}

// A circle much larger than the view is drawn along the arc the view shows, to the tolerance:
// zoomed to 2000 pixels a millimetre onto the top of a circle of radius 100, it crosses the view
// at its middle row, and far fewer points than the whole circle's are painted.
TEST(DrawingRenderer, LargeCircleIsDrawnWhereTheViewShowsIt) {
  auto d = std::make_shared<tDrawing>();
  d->AddLayer("B", "circles", kGreen, 2);
  d->AddCircle("B", "big", "", {0, 0}, 100);
  tDrawingRenderer r;
  r.SetDrawing(d);
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  r.Paint(p, QRectF(0, 0, 400, 300), tDrawView{{0, 100}, 2000}, {}, {});
  p.end();
  // The arc falls by 100 - sqrt(100^2 - 0.1^2) = 0.00005 mm (0.1 px) over the view's half width
  // of 0.1 mm: it runs along the row 150.
  int onRow = 0;
  for (int x = 0; x < 400; ++x)
    for (int y = 147; y <= 153; ++y) onRow += CountColour(image.copy(x, y, 1, 1), QColor(0, 200, 0));
  EXPECT_GT(onRow, 150);  // dashed
  EXPECT_EQ(CountColour(image.copy(0, 0, 400, 140), QColor(0, 200, 0)), 0);
  EXPECT_LT(r.PaintedPoints(), 2000u);
}

// A polyline of 200,000 points (a ring of teeth at a micrometre's chord): at a scale where it is a
// few hundred pixels wide only a few thousand points are painted; zoomed in on a small part, only
// the points near the view are.
TEST(DrawingRenderer, ManyPointsArePaintedThinnedAndOnlyWhereVisible) {
  auto d = std::make_shared<tDrawing>();
  d->AddLayer("A", "ring", kRed);
  std::vector<tDrawPoint> pts;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    const double r = 100 + 2 * std::sin(100 * a);
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  d->AddPolyline("A", pts, true);
  tDrawingRenderer r;
  r.SetDrawing(d);
  QImage image(600, 600, QImage::Format_RGB32);
  QPainter p(&image);
  r.Paint(p, QRectF(0, 0, 600, 600), FitView(d->Bounds(), QSizeF(600, 600)), {}, {});
  EXPECT_LT(r.PaintedPoints(), 8000u);
  EXPECT_GT(r.PaintedPoints(), 500u);
  r.Paint(p, QRectF(0, 0, 600, 600), tDrawView{{0, 100}, 1000}, {}, {});
  EXPECT_LT(r.PaintedPoints(), 4000u);
  EXPECT_GT(r.PaintedPoints(), 10u);
}

// A turned polyline is painted where its placement puts it: a short red line from (5, 0) to
// (9, 0) turned by 90 degrees lies on the y axis, above the centre.
TEST(DrawingRenderer, PlacementTurnsThePolyline) {
  auto d = std::make_shared<tDrawing>();
  d->AddLayer("A", "", kRed, 3);
  d->AddPolyline("A", {{5, 0}, {9, 0}}, false).placement.angle = std::numbers::pi / 2;
  tDrawingRenderer r;
  r.SetDrawing(d);
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  r.Paint(p, QRectF(0, 0, 200, 200), tDrawView{{0, 0}, 10}, {}, {});
  p.end();
  // y from 5 to 9 mm: rows 50 to 10 at column 100.
  EXPECT_GT(CountColour(image.copy(97, 15, 7, 30), QColor(255, 0, 0)), 20);
  EXPECT_EQ(CountColour(image.copy(140, 90, 60, 20), QColor(255, 0, 0)), 0);
}

// The canvas exported: PNG as large as the two panes side by side, the square red in it; SVG and
// PDF by their signatures; DXF through the DXF writer. An unknown extension is refused naming the
// file; a file in a folder that does not exist is not written and the error names it; no
// temporary file stays.
TEST_F(CanvasFixture, ExportsByExtension) {
  tTempDir dir;
  const std::vector<tDrawingPane> panes{PaneOf(canvas), FittedPane(SquareAndCircle(), {}, QSizeF(300, 200))};
  const tDrawing& dxf = *canvas.Drawing();
  ExportDrawing(dir.path() / "a.PNG", dxf, panes);
  QImage png;
  ASSERT_TRUE(png.load(QString::fromStdString((dir.path() / "a.PNG").string())));
  EXPECT_EQ(png.size(), QSize(732, 432));
  EXPECT_GT(CountColour(png.copy(0, 0, 432, 432), QColor(255, 0, 0)), 400);
  EXPECT_GT(CountColour(png.copy(432, 0, 300, 200), QColor(255, 0, 0)), 200);
  ExportDrawing(dir.path() / "a.svg", dxf, panes);
  EXPECT_NE(ReadFileBytes(dir.path() / "a.svg").find("<svg"), std::string::npos);
  ExportDrawing(dir.path() / "a.pdf", dxf, panes);
  EXPECT_EQ(ReadFileBytes(dir.path() / "a.pdf").substr(0, 5), "%PDF-");
  ExportDrawing(dir.path() / "a.dxf", dxf, panes);
  EXPECT_NE(ReadFileBytes(dir.path() / "a.dxf").find("LWPOLYLINE"), std::string::npos);

  try {
    ExportDrawing(dir.path() / "a.jpg", dxf, panes);
    ADD_FAILURE() << "written";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("a.jpg"), std::string::npos) << e.what();
  }
  for (const char* name : {"x.png", "x.svg", "x.pdf", "x.dxf"}) {
    const fs::path file = dir.path() / "missing" / name;
    try {
      ExportDrawing(file, dxf, panes);
      ADD_FAILURE() << "written: " << name;
    } catch (const EFileError& e) {
      EXPECT_NE(std::string(e.what()).find(PathString(file)), std::string::npos) << e.what();
    }
  }
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 4);
}

}  // namespace
