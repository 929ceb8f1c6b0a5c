// The drawing canvas, offscreen, 800 x 800 pixels, showing a ring of 100 teeth outlined by 200,000
// points (a micrometre's chord) with eight circles: a redraw after a pan, after a zoom step (each
// step a scale not seen before, so the thinned outline is made anew), and whole at the fit view.
// Each must stay within a frame at 60 frames a second (16 ms). The DXF text and the PNG picture
// of the same drawing are measured as well.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "app/dxfwriter.h"
#include "app/ui/drawingcanvas.h"
#include "app/ui/drawingexport.h"

namespace {

std::shared_ptr<tDrawing> Ring() {
  auto d = std::make_shared<tDrawing>();
  d->AddLayer("FINISHED", "finished contour", DrawColours::Blue, 1.5);
  d->AddLayer("PRECUT", "pre-cut contour", DrawColours::Orange);
  d->AddLayer("CIRCLES", "circles", DrawColours::Grey);
  const int n = 200000;
  std::vector<tDrawPoint> finished, precut;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    const double r = 100 + 2 * std::sin(100 * a);
    finished.push_back({r * std::cos(a), r * std::sin(a)});
    precut.push_back({(r + 0.1) * std::cos(a), (r + 0.1) * std::sin(a)});
  }
  d->AddPolyline("FINISHED", std::move(finished), true);
  d->AddPolyline("PRECUT", std::move(precut), true);
  for (int k = 0; k < 8; ++k) d->AddCircle("CIRCLES", "c" + std::to_string(k), "c" + std::to_string(k), {0, 0}, 97 + k);
  return d;
}

struct tShownCanvas {
  TDrawingCanvas canvas;
  tShownCanvas() {
    canvas.resize(800, 800);
    canvas.SetDrawing(Ring());
    canvas.show();
    QApplication::processEvents();
  }
};

void BM_RedrawAfterPan(benchmark::State& state) {
  tShownCanvas s;
  // Zoomed onto a few teeth, as the tooth space is looked at.
  s.canvas.ZoomAt(QPointF(400, 20), 30);
  double sign = 1;
  for (auto _ : state) {
    s.canvas.PanBy(QPointF(7 * sign, 3 * sign));
    sign = -sign;
    s.canvas.repaint();
  }
  state.counters["points"] = static_cast<double>(s.canvas.Renderer().PaintedPoints());
}
BENCHMARK(BM_RedrawAfterPan)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterZoomStep(benchmark::State& state) {
  tShownCanvas s;
  int step = 0;
  for (auto _ : state) {
    // 48 steps in by 1.1 (each a scale not thinned before), then back to the fit view.
    if (++step % 48 == 0)
      s.canvas.Fit();
    else
      s.canvas.ZoomAt(QPointF(400, 60), 1.1);
    s.canvas.repaint();
  }
  state.counters["points"] = static_cast<double>(s.canvas.Renderer().PaintedPoints());
}
BENCHMARK(BM_RedrawAfterZoomStep)->Unit(benchmark::kMillisecond);

void BM_RedrawWholeRing(benchmark::State& state) {
  tShownCanvas s;
  for (auto _ : state) s.canvas.repaint();
  state.counters["points"] = static_cast<double>(s.canvas.Renderer().PaintedPoints());
}
BENCHMARK(BM_RedrawWholeRing)->Unit(benchmark::kMillisecond);

void BM_DxfTextOfRing(benchmark::State& state) {
  const auto d = Ring();
  for (auto _ : state) benchmark::DoNotOptimize(DxfText(*d).size());
}
BENCHMARK(BM_DxfTextOfRing)->Unit(benchmark::kMillisecond);

void BM_PngOfRing(benchmark::State& state) {
  const auto d = Ring();
  const std::vector<tDrawingPane> panes{FittedPane(d, {}, QSizeF(800, 800))};
  for (auto _ : state) benchmark::DoNotOptimize(PictureBytes(panes, tExportFormat::Png).size());
}
BENCHMARK(BM_PngOfRing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
