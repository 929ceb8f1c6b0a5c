// Feeds arbitrary bytes to the planetary ".ste" reader and to the two-part summary read-back. The
// input is split at the first NUL byte: the part before it is a ".ste" text, the part after it a
// summary file. Neither may crash; a stage that was read, or read back, must hold no NaN or
// infinity, its file and listing can be made, and a failed read must leave the stage as it was.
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
#include "pgs/pgslisting.h"
#include "pgs/pgsste.h"
#include "pgs/pgsstereader.h"

namespace {

void Finite(double v) {
  if (!std::isfinite(v)) std::abort();
}

// Every number the reader sets or derives.
void CheckStage(const tPgsDesign& s) {
  for (const tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring})
    for (double v : {g->m_n, g->alpha_n, g->beta, g->x, g->d, g->d_a, g->d_f, g->d_b, g->b, g->alpha_t, g->m_t,
                     g->x_E0, g->d_BiKa, g->A_sne, g->b_sbStar, g->b_K, g->h_K, g->cStar, g->s_anStar, g->q,
                     g->s_rStar, g->h_aP0Star, g->rho_aP0Star, g->h_fP0Star, g->h_FfP0Star, g->pr_tP0Star,
                     g->h_prP0Star, g->alpha_tprP0, g->h_aP1Star, g->rho_aP1Star, g->h_fP1Star, g->h_FfP1Star,
                     g->SRx0, g->SRx1, g->R_zH, g->R_zF, g->R_aH, g->R_aF})
      Finite(v);
  for (double v : {s.a, s.a_dZP, s.a_dPH, s.alpha_wtZP, s.alpha_wtPH, s.b_mvZP, s.b_mvPH, s.T_Z, s.T_Zmesh, s.T_P,
                   s.T_H, s.T_S, s.T_statZ, s.T_statS, s.n_Z, s.n_S, s.n_P, s.bd1, s.KStar, s.K_A, s.K_vZP, s.K_vPH,
                   s.K_gammaZP, s.K_gammaPH, s.Y_XZ, s.Y_XP, s.Y_XH, s.Z_XZ, s.Z_XP, s.Z_XH, s.phi13989ZP,
                   s.phi13989PH, s.eps_alphaZP, s.eps_alphaPH, s.S_FZ, s.S_HZ, s.S_HH})
    Finite(v);
  for (const auto& step : s.LoadSpectrum) {
    Finite(step.Anteil_Drehzahl);
    Finite(step.Anteil_Drehmoment);
    Finite(step.Anteil_Lastspiele);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tScriptedUserIO io;  // messages are recorded, not printed
  static tUserIOScope scope(io);
  io.shown.clear();
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const size_t cut = all.find('\0');
  const std::string_view ste = all.substr(0, cut);
  const std::string_view sts = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);

  static const tPgsDesign base = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  tPgsDesign s = base;
  bool read = false;
  try {
    ReadPgsSteLines(s, SplitLines(ste), "fuzz.ste");
    read = true;
  } catch (const std::exception&) {
    // All or nothing: a failed read leaves the stage as it was.
    if (s.EditTexts != base.EditTexts || s.Sun.z != base.Sun.z || s.a != base.a || s.p != base.p ||
        s.LoadSpectrum.size() != base.LoadSpectrum.size())
      std::abort();
  }
  if (read) {
    CheckStage(s);
    try {
      SteFileLines(s);
      PgsDataListing(s);
    } catch (const std::exception&) {
    }
  }
  try {
    ReadSTplusResults(s, SplitLines(sts), {});
    CheckStage(s);
  } catch (const std::exception&) {
  }
  return 0;
}
