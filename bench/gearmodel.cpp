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

void BM_InvInv(benchmark::State& state) {
  double v = 0.05;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InvInv(v));
  }
}
BENCHMARK(BM_InvInv);

}  // namespace
