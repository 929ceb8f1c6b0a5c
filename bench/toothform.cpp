// Cost of the tooth form as cut: one tooth to 1 micrometre (the window redraws it after every
// entry), and the whole outline of a large ring gear (the export writes it).
#include <benchmark/benchmark.h>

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

}  // namespace
