#include "gearmodel/zahnradste.h"

#include <string>

#include "app/angles.h"
#include "gearmodel/zahnrad.h"

namespace {

void ToolHeader(tSteLines& f, const std::string& name, bool emptyAfter) {
  f.Line("$ " + name);
  if (emptyAfter) f.Empty();
}

// The four coefficients of a rack-type tool.
void RackCoefficients(tSteLines& f, const tSteToolStyle& st, tSteRadius radius, double h_a, double rho_a,
                      double h_f, double h_Ff) {
  auto num = [&](const char* key, double v) { f.Numbers(StePaddedKey(key, st.keyWidth), {v}, st.width, st.decimals); };
  num("Kopfhoehenfaktor", h_a);
  if (radius == tSteRadius::BeforeDedendum) {
    num("Kopfabrundungsfaktor", rho_a);
    num("Fusshoehenfaktor", h_f);
  } else {
    num("Fusshoehenfaktor", h_f);
    num("Kopfabrundungsfaktor", rho_a);
  }
  num("Fussformhoehenfaktor", h_Ff);
}

constexpr size_t kCutterKeyWidth = 23;

void CutterLine(tSteLines& f, const char* key, double v, int w, int d) {
  f.Numbers(StePaddedKey(key, kCutterKeyWidth), {v}, w, d);
}

void CutterCoefficients(tSteLines& f, double h_a, double rho_a, double h_f, double h_Ff, int z, double x) {
  CutterLine(f, "SR_Kopfhoehenfaktor", h_a, 8, 6);
  CutterLine(f, "SR_Kopfabrundungsfaktor", rho_a, 8, 6);
  CutterLine(f, "SR_Fusshoehenfaktor", h_f, 8, 6);
  CutterLine(f, "SR_Fussformhoehenfaktor", h_Ff, 8, 6);
  f.Ints(StePaddedKey("SR_Zaehnezahl", kCutterKeyWidth), {z});
  CutterLine(f, "SR_Profilverschiebung", x, 6, 4);
}

}  // namespace

void AddRackPreCutTool(tSteLines& f, const tZahnrad& g, const tSteToolStyle& style, tSteRadius radius,
                       int angleWidth, int angleDecimals) {
  ToolHeader(f, g.Wkz0, style.emptyAfterHeader);
  RackCoefficients(f, style, radius, g.h_aP0Star, g.rho_aP0Star, g.h_fP0Star, g.h_FfP0Star);
  f.Numbers(StePaddedKey("Protuberanzbetrag", style.keyWidth), {g.pr_tP0Star * g.m_n}, style.width, style.decimals);
  f.Numbers(StePaddedKey("Protuberanzwinkel", style.keyWidth), {Deg(g.alpha_tprP0)}, angleWidth, angleDecimals);
}

void AddRackFinishTool(tSteLines& f, const tZahnrad& g, const tSteToolStyle& style, tSteRadius radius) {
  ToolHeader(f, g.Wkz1, style.emptyAfterHeader);
  RackCoefficients(f, style, radius, g.h_aP1Star, g.rho_aP1Star, g.h_fP1Star, g.h_FfP1Star);
}

void AddCutterPreCutTool(tSteLines& f, const tZahnrad& g) {
  ToolHeader(f, g.Wkz0, false);
  CutterCoefficients(f, g.h_aP0Star, g.rho_aP0Star, g.h_fP0Star, g.h_FfP0Star, g.SRz0, g.SRx0);
  CutterLine(f, "SR_Protuberanzbetrag", g.pr_tP0Star * g.m_n, 6, 4);
  CutterLine(f, "SR_Protuberanzhoehe", g.h_prP0Star * g.m_n, 6, 4);
}

void AddCutterFinishTool(tSteLines& f, const tZahnrad& g) {
  ToolHeader(f, g.Wkz1, false);
  CutterCoefficients(f, g.h_aP1Star, g.rho_aP1Star, g.h_fP1Star, g.h_FfP1Star, g.SRz1, g.SRx1);
}
