// In-process time of one rating: a helical gear pair with computed load factors, and a
// planetary stage with both meshes, load spectrum, ring-gear check and the ring cut by its cutter.
#include "stplus/rating.h"

#include <benchmark/benchmark.h>

namespace {

tPairInput Pair() {
  tPairInput in;
  in.m_n = 3.0;
  in.beta_deg = 12.0;
  in.a_w = 97.5;
  in.gear[0].z = 21;
  in.gear[1].z = 42;
  in.gear[0].x = 0.25;
  in.gear[1].x = 0.0558;
  for (auto& g : in.gear) g.b = 30.0;
  in.T1 = 300.0;
  in.n1 = 1500.0;
  in.op.K_A = 1.25;
  return in;
}

tPlanetaryInput Stage() {
  tPlanetaryInput in;
  in.sun.z = 20;
  in.planet.z = 31;
  in.ring.z = -82;
  in.m_n = 2.5;
  in.a_w = 64.0;
  in.sun.x = 0.3;
  in.planet.x = 0.1;
  in.ring.x = 0.3;
  for (tGearInput* g : {&in.sun, &in.planet, &in.ring}) g->b = 30.0;
  in.ring.material.group = tMaterialGroup::NT;
  in.ring.s_RStar = 3.0;
  // The shipped stage's pinion-type cutter: the ring's root and root form circle are those it cuts.
  in.ring.tool.z0 = 40;
  in.ring.tool.x0 = 0.0;
  in.ring.tool.h_aP0Star = 1.25;
  in.ring.tool.rho_aP0Star = 0.25;
  in.p = 3;
  in.T_Zmesh = 150.0;
  in.n_S = 100.0;
  in.op.spectrum = {{1.0, 1.0, 0.8}, {1.3, 0.9, 0.15}, {1.6, 0.8, 0.05}};
  return in;
}

void BM_RatePair(benchmark::State& state) {
  const tPairInput in = Pair();
  for (auto _ : state) benchmark::DoNotOptimize(RatePair(in));
}
BENCHMARK(BM_RatePair)->Unit(benchmark::kMicrosecond);

void BM_RatePlanetary(benchmark::State& state) {
  const tPlanetaryInput in = Stage();
  for (auto _ : state) benchmark::DoNotOptimize(RatePlanetary(in));
}
BENCHMARK(BM_RatePlanetary)->Unit(benchmark::kMicrosecond);

}  // namespace
