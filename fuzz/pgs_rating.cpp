// Feeds arbitrary bytes to the planetary read-back: the input is split at the first NUL byte, the
// part before it is a summary file, the part after it the rating program's report. Nothing may
// crash; a read-back that succeeds leaves only finite numbers and a result line can be made of
// them; a failed one leaves the stage as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"

namespace {

void Finite(double v) {
  if (!std::isfinite(v)) std::abort();
}

// Everything the read-back sets.
void CheckStage(const tPgsDesign& s) {
  for (const tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring})
    for (double v : {g->m_n, g->alpha_n, g->beta, g->x, g->d_a, g->d_f, g->s_an, g->s_Kn}) Finite(v);
  for (double v : {s.a, s.S_FZ, s.S_FPZ, s.S_FPH, s.S_FH, s.S_HZ, s.S_HPZ, s.S_HPH, s.S_HH, s.S_BZP, s.S_BPH,
                   s.S_SLZP, s.S_SLPH, s.S_F2737, s.S_FstA, s.S_FstVb, s.S_FstViE, s.S_FstVaE, s.S_FstV,
                   s.zeta_Za, s.zeta_PZa, s.zeta_PHa, s.zeta_Ha, s.zeta_Zf, s.zeta_PZf, s.zeta_PHf, s.zeta_Hf,
                   s.eps_alphaZP, s.eps_alphaPH, s.eps_betaZP, s.eps_betaPH, s.eps_gammaZP, s.eps_gammaPH,
                   s.cStarZ, s.cStarPZ, s.cStarPH, s.cStarH, s.eta_ZP, s.eta_PH, s.P_VZP, s.P_VPH})
    Finite(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tScriptedUserIO io;
  static tUserIOScope scope(io);
  io.shown.clear();
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const size_t cut = all.find('\0');
  const std::string_view sts = all.substr(0, cut);
  const std::string_view sta = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);

  static const tPgsDesign base = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  tPgsDesign s = base;
  try {
    ReadSTplusResults(s, SplitLines(sts), SplitLines(sta));
  } catch (const std::exception&) {
    // All or nothing.
    if (s.EditTexts != base.EditTexts || s.Sun.z != base.Sun.z || s.S_FZ != base.S_FZ || s.a != base.a) std::abort();
    return 0;
  }
  CheckStage(s);
  try {
    GetPgsResultLine(s, "fuzz.sta", "xxx");
  } catch (const std::exception&) {
    // Values the summary does not touch (h_aP*, d, d_b) are as the base stage holds them; a line
    // refused here would be a value the read-back let through.
    std::abort();
  }
  return 0;
}
