// Cost of one gear calculation: a finder computes thousands of designs at once.
#include <benchmark/benchmark.h>

#include <cmath>

#include "gearmodel/gearmath.h"
#include "app/wstlist.h"
#include "gearmodel/zahnrad.h"

namespace {

void AddMaterial() {
  if (WstList.empty()) {
    tWst w;
    w.Name = "16MnCr5";
    w.Waermebehandlung = "EINSATZGEHAERTET";
    WstList.push_back(w);
  }
}

void BM_CalcGearData_External(benchmark::State& state) {
  AddMaterial();
  double d = 40.0 / std::cos(RadPiFirst(15));
  tZahnrad g(20, 2.0, 20.0, 0.3, RadPiFirst(20), RadPiFirst(15), d + 5.2, d - 3.8);
  for (auto _ : state) {
    g.CalcGearData();
    benchmark::DoNotOptimize(g.d_aMax);
  }
}
BENCHMARK(BM_CalcGearData_External);

void BM_CalcGearData_Internal(benchmark::State& state) {
  AddMaterial();
  tZahnrad g(-60, 2.0, 30.0, 0.0, RadPiFirst(20), 0.0, -116, -125);
  for (auto _ : state) {
    g.CalcGearData();
    benchmark::DoNotOptimize(g.d_Ff);
  }
}
BENCHMARK(BM_CalcGearData_Internal);

// Building a gear from its basic rack (constructor, material look-up and calculation).
void BM_CreateWithRefProfile(benchmark::State& state) {
  AddMaterial();
  for (auto _ : state) {
    tZahnrad g(23, 3.0, 40.0, 0.0, 0.25, RadPiFirst(20), RadPiFirst(12), 1.0, 1.25, 0.38);
    benchmark::DoNotOptimize(g.d_aMax);
  }
}
BENCHMARK(BM_CreateWithRefProfile);

// The tip reduction of a tip far too large: 68390 mm on a gear of m_n 0.3 (z 17, beta 12 deg,
// x 0.45), which stops at the step limit, 100000 steps of 0.015 mm down; and a tip of 1400 mm that
// comes down in some 90000 steps.
void TipReduction(benchmark::State& state, double d_a) {
  AddMaterial();
  const double d = 17 * 0.3 / std::cos(RadPiFirst(12));
  const tZahnrad g(17, 0.3, 5.0, 0.45, RadPiFirst(20), RadPiFirst(12), d + 0.6, d - 0.75);
  for (auto _ : state) {
    tZahnrad c = g;
    c.d_a = d_a;
    try {
      c.CalcGearData();
    } catch (const EGearCalcError&) {
    }
    benchmark::DoNotOptimize(c.d_a);
  }
}
void BM_TipReduction_68390mm(benchmark::State& state) { TipReduction(state, 68390.0); }
BENCHMARK(BM_TipReduction_68390mm)->Unit(benchmark::kMicrosecond);
void BM_TipReduction_1400mm(benchmark::State& state) { TipReduction(state, 1400.0); }
BENCHMARK(BM_TipReduction_1400mm)->Unit(benchmark::kMicrosecond);

void BM_InvInv(benchmark::State& state) {
  double v = 0.05;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InvInv(v));
  }
}
BENCHMARK(BM_InvInv);

}  // namespace
