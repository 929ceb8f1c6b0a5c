// Cost of the tooth form as cut: one tooth to 1 micrometre (the window redraws it after every
// entry), and the whole outline of a large ring gear (the export writes it).
#include <benchmark/benchmark.h>

#include <vector>

#include "gearmodel/toothform.h"

namespace {

// A helical gear pre-cut by a tool with a protuberance, leaving stock, with a tip edge break.
tGearCut HelicalProtuberanceGear() {
  tGearCut g;
  g.name = "gear 1";
  g.z = 31;
  g.m_n = 4.0;
  g.alpha_n_deg = 20;
  g.beta_deg = 12;
  g.x = 0.1;
  g.A_sne = -0.1;
  g.q = 0.15;
  g.d_a = 136.06;
  g.h_K = 0.2;
  g.tool.h_aP0Star = 1.4;
  g.tool.rho_aP0Star = 0.3;
  g.tool.pr = 0.25;
  g.tool.alpha_pr_deg = 8;
  return g;
}

void BM_ToothForm_OneTooth(benchmark::State& state) {
  const tGearCut g = HelicalProtuberanceGear();
  for (auto _ : state) {
    tToothForm f = ToothForm(g, 1e-3);
    benchmark::DoNotOptimize(f.finishedPitch.data());
  }
}
BENCHMARK(BM_ToothForm_OneTooth)->Unit(benchmark::kMillisecond);

// A ring gear of 100 teeth cut by a pinion-type cutter of 40: its whole outline, finished and
// pre-cut, to 1 micrometre.
void BM_ToothForm_RingOutline100(benchmark::State& state) {
  tGearCut g;
  g.name = "the ring gear";
  g.z = -100;
  g.m_n = 2.5;
  g.alpha_n_deg = 20;
  g.x = 0.1;
  g.A_sne = -0.175;
  g.q = 0.05;
  g.d_a = 100 * 2.5 - 2 * 2.5 * 1.1;
  g.h_K = 0.2;
  g.tool.z0 = 40;
  g.tool.h_aP0Star = 1.25;
  g.tool.rho_aP0Star = 0.25;
  for (auto _ : state) {
    const tToothForm f = ToothForm(g, 1e-3);
    std::vector<tXY> finished = WholeOutline(f.finishedPitch, f.z);
    std::vector<tXY> precut = WholeOutline(f.precutPitch, f.z);
    benchmark::DoNotOptimize(finished.data());
    benchmark::DoNotOptimize(precut.data());
  }
}
BENCHMARK(BM_ToothForm_RingOutline100)->Unit(benchmark::kMillisecond);

}  // namespace
