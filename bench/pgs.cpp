// Planetary stage: the whole mesh calculation and the finder's three constructions.
//
// Targets: one whole mesh calculation under 15 µs; each construction under 20 µs, so that a
// search can build 10,000 designs in 0.2 s.
#include <benchmark/benchmark.h>

#include <string>

#include "materials.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"

namespace {

void BM_CalcGearsetData(benchmark::State& state) {
  tBenchSetup setup;
  tPgsDesign s = tPgsDesign::CreateByCentreDistance(23, 48, -118, 3, Rad(20), 60, 1, 500, 3000);
  for (auto _ : state) {
    s.CalcGearsetData();
    benchmark::DoNotOptimize(s.eps_gammaPH);
  }
}
BENCHMARK(BM_CalcGearsetData)->Unit(benchmark::kMicrosecond);

void BM_CreateByCentreDistance(benchmark::State& state) {
  tBenchSetup setup;
  for (auto _ : state) {
    tPgsDesign s = tPgsDesign::CreateByCentreDistance(23, 48, -118, 3, Rad(20), 60, 1, 500, 3000);
    benchmark::DoNotOptimize(s.eps_gammaPH);
  }
}
BENCHMARK(BM_CreateByCentreDistance)->Unit(benchmark::kMicrosecond);

void BM_CreateWithRefProfile(benchmark::State& state) {
  tBenchSetup setup;
  for (auto _ : state) {
    tPgsDesign s = tPgsDesign::CreateWithRefProfile(23, 48, -118, 3, 1.0, 1.4, 0.38, Rad(20), 60, 1, 500, 3000);
    benchmark::DoNotOptimize(s.eps_gammaPH);
  }
}
BENCHMARK(BM_CreateWithRefProfile)->Unit(benchmark::kMicrosecond);

void BM_CreateByKStar(benchmark::State& state) {
  tBenchSetup setup;
  for (auto _ : state) {
    tPgsDesign s = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
    benchmark::DoNotOptimize(s.eps_gammaPH);
  }
}
BENCHMARK(BM_CreateByKStar)->Unit(benchmark::kMicrosecond);

}  // namespace
