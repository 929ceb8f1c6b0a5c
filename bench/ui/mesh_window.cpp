// The planetary stage in mesh, offscreen on an 800 x 800 canvas: the shipped stage (sun 21, three
// planets 39, ring gear 99 teeth) turning, one frame each: the set turned to the next angle and the
// canvas repainted (target: at most 16 ms, 60 frames a second). The outlines are computed once per
// design (the picture made anew, as an accepted entry does), not per frame: the frame's turn alone
// is measured beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../materials.h"
#include "app/ui/drawingcanvas.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsmesh.h"
#include "pgs/pgsstereader.h"

namespace {

tPgsDesign Stage() {
  tPgsDesign s;
  ReadPgsSteFile(s, std::filesystem::path(TEST_DATA_DIR) / "Planetenstufe.ste");
  return s;
}

// A frame: the set turned on by half a degree of the sun and the whole canvas painted.
void BM_PlanetaryFrame(benchmark::State& state) {
  tBenchSetup setup;
  const tMeshPicture picture = PgsMeshPicture(Stage());
  std::shared_ptr<tDrawing> drawing = picture.NewDrawing(0.0);
  TDrawingCanvas canvas;
  canvas.resize(800, 800);
  canvas.SetDrawing(drawing);
  canvas.show();
  QApplication::processEvents();
  double phi = 0;
  for (auto _ : state) {
    phi += 0.5 * 3.141592653589793 / 180;
    picture.Turn(*drawing, phi);
    canvas.repaint();
  }
  state.counters["points"] = static_cast<double>(canvas.Renderer().PaintedPoints());
}
BENCHMARK(BM_PlanetaryFrame)->Unit(benchmark::kMillisecond);

// The turn of a frame alone: placements, points of contact, labels and marks.
void BM_PlanetaryTurn(benchmark::State& state) {
  tBenchSetup setup;
  const tMeshPicture picture = PgsMeshPicture(Stage());
  std::shared_ptr<tDrawing> drawing = picture.NewDrawing(0.0);
  double phi = 0;
  for (auto _ : state) {
    phi += 0.01;
    picture.Turn(*drawing, phi);
    benchmark::DoNotOptimize(drawing->texts.size());
  }
}
BENCHMARK(BM_PlanetaryTurn)->Unit(benchmark::kMicrosecond);

// Once per design: the set placed and the outlines of its gears computed, and the drawing made.
void BM_PlanetaryPictureOfADesign(benchmark::State& state) {
  tBenchSetup setup;
  const tPgsDesign s = Stage();
  for (auto _ : state) {
    const tMeshPicture picture = PgsMeshPicture(s);
    benchmark::DoNotOptimize(picture.NewDrawing(0.0)->polylines.size());
  }
}
BENCHMARK(BM_PlanetaryPictureOfADesign)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
