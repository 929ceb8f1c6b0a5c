// Reading a planetary ".ste" file with a long load spectrum: the whole file read into a stage and
// the memo lines of its load spectrum made, for 10,000 and 100,000 steps (the time grows with the
// file, nothing faster). Target: under 0.5 s for 100,000 steps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/stevalues.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsste.h"
#include "pgs/pgsstereader.h"
#include "stplusplace.h"

namespace fs = std::filesystem;

namespace {

void BM_PgsReadSteWithLoadSpectrum(benchmark::State& state) {
  tBenchPlace place("gearsets-bench-pgs-reader");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tPgsDesign s = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  const char* sfx[3] = {"Z", "P", "H"};
  tZahnrad* g[3] = {&s.Sun, &s.Planet, &s.Ring};
  for (int i = 0; i < 3; ++i) {
    g[i]->Wkz0 = std::string("wkz0_") + sfx[i];
    g[i]->Wkz1 = std::string("wkz1_") + sfx[i];
  }
  const int steps = static_cast<int>(state.range(0));
  for (int i = 0; i < steps; ++i) s.LoadSpectrum.push_back({1.0 - i * 1e-6, 0.5 + i * 1e-6, 1e-5});
  const fs::path file = place.path() / "spectrum.ste";
  WriteSteFile(s, file);
  for (auto _ : state) {
    tPgsDesign read;
    ReadPgsSteFile(read, file);
    std::vector<std::string> memo;
    memo.reserve(read.LoadSpectrum.size());
    for (const tLoadCase& step : read.LoadSpectrum) memo.push_back(LoadCaseMemoLine(step));
    benchmark::DoNotOptimize(memo.data());
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_PgsReadSteWithLoadSpectrum)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
