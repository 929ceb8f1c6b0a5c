// Feeds arbitrary bytes to the readers of "STplusTool.cfg", of ".ste" value columns, sections,
// load-spectrum lines and tool blocks, and of KissSoft reports. None may crash, and no value that
// they hand on may be NaN or infinite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/kissoft.h"
#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "gearmodel/zahnrad.h"

namespace {

void CheckFinite(double x) {
  if (!std::isfinite(x)) std::abort();
}

void CheckGear(const tZahnrad& g) {
  for (double x : {g.h_aP0Star, g.rho_aP0Star, g.h_fP0Star, g.h_FfP0Star, g.pr_tP0Star, g.h_prP0Star, g.alpha_tprP0,
                   g.SRx0, g.h_aP1Star, g.rho_aP1Star, g.h_fP1Star, g.h_FfP1Star, g.SRx1}) {
    CheckFinite(x);
  }
}

template <class F>
void Tolerant(F f) {
  try {
    f();
  } catch (const EConvertError&) {
  } catch (const ESteError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = SplitLines(bytes);

  // Settings.
  ClearSTplusSettings();
  ApplySTplusSettingLines(lines);
  ResolveSTplusSettings("/program dir");
  for (const auto& s : STplusSettings()) {
    if (s.value->find('\r') != std::string::npos || s.value->find('\n') != std::string::npos) std::abort();
  }

  // Value columns and load-spectrum lines.
  for (const auto& l : lines) {
    double a = 0, b = 0, c = 0;
    ReadFloats2(l, a, b);
    ReadFloats3(l, a, b, c);
    CheckFinite(a);
    CheckFinite(b);
    CheckFinite(c);
    CheckFinite(FloatOr(l, 3, 1.0));
    std::string s1, s2, s3;
    ReadWords2(l, s1, s2);
    ReadWords3(l, s1, s2, s3);
    if (s1.find(' ') != std::string::npos) std::abort();
    Tolerant([&] {
      int i = 0, j = 0, k = 0;
      ReadInts3(l, i, j, k);
    });
    tLoadCase step = ReadLoadCase(l);
    CheckFinite(step.Anteil_Drehmoment);
    CheckFinite(step.Anteil_Drehzahl);
    CheckFinite(step.Anteil_Lastspiele);
    (void)LoadCaseMemoLine(step);
  }

  // The section walk.
  size_t seen = 0;
  Tolerant([&] {
    WalkSteSections(lines, {{"Geometriedaten", nullptr, [&](const std::string&, const std::string&) { ++seen; }, nullptr},
                            {"Tragfaehigkeit_allgem", [&] { ++seen; }, nullptr, nullptr}});
  });

  // Tool blocks, for gears of several modules (0 among them).
  for (double m : {2.0, 0.0, 1e-300}) {
    tZahnrad g1, g2, g3;
    g1.m_n = m;
    g2.m_n = 3.0;
    g3.m_n = m;
    Tolerant([&] { ReadPreCutTools(lines, g1, g2); });
    Tolerant([&] { ReadFinishTools(lines, g1, g2); });
    Tolerant([&] { ReadPreCutToolsPgs(lines, g1, g2, g3); });
    Tolerant([&] { ReadFinishToolsPgs(lines, g1, g2, g3); });
    CheckGear(g1);
    CheckGear(g2);
    CheckGear(g3);
  }

  // KissSoft reports.
  auto table = KissSoftTable();
  AddKissSoftReport(table, bytes);
  if (table.size() != 15) std::abort();
  return 0;
}
