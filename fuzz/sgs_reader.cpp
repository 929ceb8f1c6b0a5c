// Feeds arbitrary bytes to the gear-pair ".ste" reader and to the summary read-back. The input is
// split at the first NUL byte: the part before it is a ".ste" text, the part after it a summary
// file. Neither may crash; a design that was read, or read back, must hold no NaN or infinity, and
// a failed read must leave the design as it was.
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
#include "sgs/sgscalc.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/sgsstereader.h"

namespace {

void Finite(double v) {
  if (!std::isfinite(v)) std::abort();
}

// Every number the reader sets or derives (the writer and the edits would show 0 for a NaN and
// hide it, so the values themselves are checked).
void CheckDesign(const tSgsDesign& d) {
  for (const tZahnrad* g : {&d.Gear1, &d.Gear2}) {
    for (double v : {g->m_n, g->alpha_n, g->beta, g->x, g->d, g->d_a, g->d_f, g->d_b, g->b, g->alpha_t, g->m_t,
                     g->x_E0, g->d_BiKa, g->A_sne, g->b_sbStar, g->b_K, g->h_K, g->cStar, g->s_anStar, g->q,
                     g->h_aP0Star, g->rho_aP0Star, g->h_fP0Star, g->h_FfP0Star, g->pr_tP0Star, g->alpha_tprP0,
                     g->h_aP1Star, g->rho_aP1Star, g->h_fP1Star, g->h_FfP1Star, g->R_zH, g->R_zF, g->R_aH, g->R_aF})
      Finite(v);
  }
  for (double v : {d.a, d.a_d, d.alpha_wt, d.b_mv, d.T1, d.T_stat, d.n1, d.K_A, d.K_v, d.K_Hbeta, d.K_Halpha,
                   d.K_Fbeta, d.K_Falpha, d.X_S, d.Y_X.Gear1, d.Y_X.Gear2, d.Z_X.Gear1, d.Z_X.Gear2, d.Y_A.Gear1, d.Y_A.Gear2,
                   d.S_Hmin, d.S_Fmin, d.L_h, d.Oeltemperatur})
    Finite(v);
  for (const auto& step : d.LoadSpectrum) {
    Finite(step.Anteil_Drehzahl);
    Finite(step.Anteil_Drehmoment);
    Finite(step.Anteil_Lastspiele);
  }
}

tSgsDesign Base() {
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, 0.2, 8.337, 1.0, 444.5, 1500);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tScriptedUserIO io;  // "Material not found!" and the like are recorded, not printed
  static tUserIOScope scope(io);
  io.shown.clear();
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const size_t cut = all.find('\0');
  const std::string_view ste = all.substr(0, cut);
  const std::string_view sts = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);

  static const tSgsDesign base = Base();
  tSgsDesign d = base;
  const std::vector<std::string> steLines = SplitLines(ste);
  std::vector<std::string> trace;
  bool read = false;
  try {
    ReadSgsSteLines(d, steLines, "fuzz.ste", trace);
    read = true;
  } catch (const std::exception&) {
    // All or nothing: a failed read leaves the design as it was.
    if (d.EditTexts != base.EditTexts || d.Gear1.z != base.Gear1.z || d.a != base.a || !trace.empty()) std::abort();
  }
  if (read) {
    CheckDesign(d);
    tSgsDesign w = d;
    try {
      SteFileLines(w);
    } catch (const std::exception&) {
    }
  }
  try {
    ReadSTplusResults(d, SplitLines(sts), trace);
    CheckDesign(d);
  } catch (const std::exception&) {
  }
  return 0;
}
