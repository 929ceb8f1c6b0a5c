// A refused entry whose typed value lies far beyond its limit, beside one ordinary accepted entry,
// for the profile shift and the module of each gear set kind (the stepped window has no module
// entry). The refusal names the limit of the typed value, which it finds by trying the entry on
// copies of the design: outwards by doubling steps from the value the design holds, then halving.
//
// Targets: a refusal of 1e308 answers at once: within about 130 trials of the entry ("trials" per
// refusal; some 30 to 40 here) and under 0.1 s. The stepped profile shift costs the most: the entry
// with 1e308 itself (and its trial) takes tens of milliseconds in the gear calculation, whose tip
// reduction steps to its bound; before the search doubled its steps outwards, that refusal took
// 20 to 34 s.
#include <benchmark/benchmark.h>

#include <numbers>
#include <stdexcept>
#include <string>

#include "materials.h"
#include "app/entryguard.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsfinder.h"
#include "pgs/pgsinput.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsinput.h"
#include "spgs/spgssearch.h"

namespace {

// The single-stage finder's K* pair 17 / 52, beta 12 deg, K* 3.5, b/d 0.6, T1 400 N m, as its window
// shows it.
tSgsDesign SgsPair() {
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  SgsInput::ShowData(s);
  return s;
}

// The first stage of the planetary finder's default search (30 / 15 / -60, m_n 2.043762 mm), as
// its window shows it.
tPgsDesign PgsStage() {
  tPgsFinder f;
  if (!f.Search()) throw std::runtime_error("the default search found nothing");
  tPgsDesign d = *f.Design(0);
  d.CalcGearsetData();
  PgsInput::ShowData(d);
  return d;
}

// The stepped set 25 / 46 / 23 / -97 at a = 63 mm, alpha_n 17.5 deg, the sun's helix 32.82 deg
// with the ring gear's that balances the axial forces.
tSpgsDesign SpgsSet() {
  constexpr double kDeg = std::numbers::pi / 180;
  const double betaZ = 32.82 * kDeg;
  tSpgsDesign d(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ, BalanceAxialForceH(25, 46, 23, -97, 63, betaZ),
                31.32, 1.4, 0.39, 1.0, 4780, 450);
  SpgsInput::ShowData(d);
  return d;
}

// One entry of `text` into `edit` on a copy of `design` per iteration; `refused` says which
// outcome the benchmark stands for. Reports the trials of the entry one refusal costs.
template <class tDesign, class tEnter>
void Entry(benchmark::State& state, const tDesign& design, const char* edit, const char* text, bool refused,
           tEnter&& enter) {
  long long trials = 0;
  for (auto _ : state) {
    tDesign d = design;
    const long long before = EntryLimitTrials();
    bool taken = true;
    try {
      enter(d, edit, text);
    } catch (const std::exception&) {
      taken = false;
    }
    trials += EntryLimitTrials() - before;
    if (taken == refused) {
      state.SkipWithError((std::string(edit) + " = " + text + (refused ? " was taken" : " was refused")).c_str());
      break;
    }
    benchmark::DoNotOptimize(d);
  }
  state.counters["trials"] = benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kAvgIterations);
}

void Sgs(benchmark::State& state, const char* edit, const char* text, bool refused) {
  tBenchSetup setup;
  Entry(state, SgsPair(), edit, text, refused, [](tSgsDesign& d, const char* e, const char* t) {
    d.SetText(e, t);
    SgsInput::EditingDone(d, e);
  });
}

void Pgs(benchmark::State& state, const char* edit, const char* text, bool refused) {
  tBenchSetup setup;
  Entry(state, PgsStage(), edit, text, refused, [](tPgsDesign& d, const char* e, const char* t) {
    d.SetText(e, t);
    PgsInput::EditingDone(d, e);
  });
}

void Spgs(benchmark::State& state, const char* edit, const char* text, bool refused) {
  tBenchSetup setup;
  Entry(state, SpgsSet(), edit, text, refused,
        [](tSpgsDesign& d, const char* e, const char* t) { SpgsInput::EditingDone(d, e, t); });
}

}  // namespace

BENCHMARK_CAPTURE(Sgs, ProfileShiftTaken, "Edit_x1", "0.2", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sgs, ProfileShift1e308Refused, "Edit_x1", "1e308", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sgs, ModuleTaken, "Edit_mn", "4.5", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sgs, Module1e308Refused, "Edit_mn", "1e308", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pgs, ProfileShiftTaken, "Edit_xZ", "0.2", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pgs, ProfileShift1e308Refused, "Edit_xZ", "1e308", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pgs, ModuleTaken, "Edit_mn", "2.1", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pgs, Module1e308Refused, "Edit_mn", "1e308", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spgs, ProfileShiftTaken, "Edit_xPH", "0.2", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spgs, ProfileShift1e308Refused, "Edit_xPH", "1e308", true)->Unit(benchmark::kMillisecond);
