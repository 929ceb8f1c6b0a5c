#include "app/stewriter.h"

#include "app/numtext.h"
#include "app/stevalues.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"

std::string SteNumber(std::optional<double> v, int width, int decimals) {
  return v ? FloatToStrW(*v, width, decimals) : std::string(kSteAbsent);
}

std::string StePaddedKey(std::string_view key, size_t width) {
  std::string k(key);
  if (k.size() < width) k.append(width - k.size(), ' ');
  return k;
}

void tSteLines::Empty(int n) {
  for (int i = 0; i < n; ++i) lines_.emplace_back();
}

void tSteLines::Line(std::string line) { lines_.push_back(std::move(line)); }

void tSteLines::Section(std::string_view name) {
  Line("$ " + std::string(name));
  Empty();
}

void tSteLines::Texts(std::string_view key, std::initializer_list<std::string_view> values) {
  std::string l(key);
  l += " =";
  for (std::string_view v : values) {
    l += ' ';
    l += v;
  }
  Line(std::move(l));
}

void tSteLines::Numbers(std::string_view key, std::initializer_list<std::optional<double>> values, int width,
                        int decimals) {
  std::string l(key);
  l += " =";
  for (const std::optional<double>& v : values) l += ' ' + SteNumber(v, width, decimals);
  Line(std::move(l));
}

void tSteLines::Ints(std::string_view key, std::initializer_list<int> values) {
  std::string l(key);
  l += " =";
  for (int v : values) l += ' ' + std::to_string(v);
  Line(std::move(l));
}

void AddSteBegin(tSteLines& f) {
  f.Empty();
  f.Line("$ Anfang");
  f.Empty(2);
}

void AddGeneralData(tSteLines& f, const std::array<std::string, 10>& texts) {
  f.Section("Allgemeine_Daten");
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string key = kSteUserTextKeys[i];
    if (key.size() < 20) key.insert(0, 20 - key.size(), ' ');
    f.Texts(key, {texts[i]});
    if (i % 2 == 1) f.Empty();
  }
  f.Empty();
}

void AddPrintControl(tSteLines& f, const tStePrintTexts& texts, std::string_view longRatingKey) {
  f.Section("Ausdrucksteuerung");
  f.Texts("Ausdruck_in_Englisch", {texts.English});
  f.Texts("Ausdruck_Deckblatt", {texts.CoverSheet});
  f.Texts("Echodruck_Eingabedatei", {texts.EchoInput});
  f.Texts(longRatingKey, {texts.LongRating});
}

void AddPlotControl(tSteLines& f, std::initializer_list<const char*> lines) {
  f.Section("Plotsteuerung");
  for (const char* l : lines) f.Line(l);
}

void AddLoadSpectrum(tSteLines& f, const std::vector<tLoadCase>& spectrum) {
  for (const tLoadCase& step : spectrum) f.Line(LoadCaseSteLine(step));
}

void AddSteEnd(tSteLines& f, std::string_view answers) {
  f.Section("Konfigurationsdaten");
  for (const char* key : {"Paarungskontr_Zu_Rad_1", "Paarungskontr_Zu_Rad_2", "Eingr_Stoerung_Kontr_R_1",
                          "Eingr_Stoerung_Kontr_R_2"})
    f.Texts(StePaddedKey(key, 24), {answers});
  f.Empty(2);
  f.Line("$ Ende");
}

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
