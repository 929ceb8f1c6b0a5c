#include "spgs/spgsfinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <utility>
#include <stdexcept>

#include "app/appstate.h"
#include "app/collectuserio.h"
#include "app/entryguard.h"
#include "app/fieldinput.h"
#include "app/numtext.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgstrace.h"

tSpgsFinderInputs SpgsFinderDefaults() {
  tSpgsFinderInputs in;
  in.iZSsoll = "9.2";
  in.iZSTol = "0.01";
  in.zZmin = "21";
  in.zZmax = "25";
  in.zPZmin = "46";
  in.zPZmax = "46";
  in.zPHmin = "23";
  in.zPHmax = "23";
  in.zHmin = "-93";
  in.zHmax = "-97";
  in.iPlanets = "3";
  in.TZ = "450.0";
  in.nZ = "4780.0";
  in.a = "63.0";
  in.alpha_nZ = "17.5";
  in.alpha_nH = "17.5";
  in.betaZ = "32.82";
  in.betaH = "20.0";
  in.bd1Z = "0.8";
  in.AssemblyCondition = true;
  // Addendum 1.4 and dedendum 1.0, as the finder has always proposed them.
  in.h_aPStar = "1.4";
  in.rho_fPStar = "0.39";
  in.h_fPStar = "1.0";
  in.DesignSpace = true;
  in.CheckBox_betaZ = false;
  in.CheckBox_betaH = true;
  return in;
}

namespace {
// The 26 lines in file order: a text field or a check box.
struct tMemSlot {
  std::string tSpgsFinderInputs::*text;
  bool tSpgsFinderInputs::*box;
};
using F = tSpgsFinderInputs;
const tMemSlot kMemSlots[26] = {
    {&F::iZSsoll, nullptr},  {&F::iZSTol, nullptr},   {&F::zZmin, nullptr},    {&F::zZmax, nullptr},
    {&F::zPZmin, nullptr},   {&F::zPZmax, nullptr},   {&F::zPHmin, nullptr},   {&F::zPHmax, nullptr},
    {&F::zHmin, nullptr},    {&F::zHmax, nullptr},    {&F::iPlanets, nullptr}, {&F::TZ, nullptr},
    {&F::nZ, nullptr},       {&F::a, nullptr},        {&F::alpha_nZ, nullptr}, {&F::alpha_nH, nullptr},
    {&F::betaZ, nullptr},    {&F::betaH, nullptr},    {&F::bd1Z, nullptr},     {nullptr, &F::AssemblyCondition},
    {&F::h_aPStar, nullptr}, {&F::rho_fPStar, nullptr}, {&F::h_fPStar, nullptr}, {nullptr, &F::DesignSpace},
    {nullptr, &F::CheckBox_betaZ}, {nullptr, &F::CheckBox_betaH},
};
}  // namespace

std::vector<std::string> SpgsFinderMemLines(const tSpgsFinderInputs& in) {
  std::vector<std::string> lines;
  for (const auto& s : kMemSlots) lines.push_back(s.text ? in.*s.text : (in.*s.box ? "true" : "false"));
  return lines;
}

void ApplySpgsFinderMemLines(const std::vector<std::string>& lines, tSpgsFinderInputs& in) {
  for (std::size_t i = 0; i < 26 && i < lines.size(); ++i) {
    if (kMemSlots[i].text)
      in.*kMemSlots[i].text = lines[i];
    else
      in.*kMemSlots[i].box = lines[i] == "true";
  }
  if (in.CheckBox_betaH) in.CheckBox_betaZ = false;
}

std::filesystem::path SpgsFinderMemPath() { return MemFile("SpgsFinder.mem"); }

void tSpgsFinderData::ReadInputs(const tSpgsFinderInputs& in) {
  // A text that is no number and a number that no double holds are refused with the field they
  // were typed into (FieldFloat), never taken as 0.
  auto number = [](const std::string& t, const char* field) { return FieldFloat(t, field); };
  auto rad = [&number](const std::string& t, const char* field) { return RadPiFirst(number(t, field)); };
  // A text that is no integer is reported with the field it was typed into.
  auto integer = [](const std::string& t, const char* field) { return FieldInt(t, field); };
  zZmin = integer(in.zZmin, "teeth number of sun min.");
  zZmax = integer(in.zZmax, "teeth number of sun max.");
  zPZmin = integer(in.zPZmin, "teeth number of planet for sun min.");
  zPZmax = integer(in.zPZmax, "teeth number of planet for sun max.");
  zPHmin = integer(in.zPHmin, "teeth number of planet for ring gear min.");
  zPHmax = integer(in.zPHmax, "teeth number of planet for ring gear max.");
  zHmin = integer(in.zHmin, "teeth number of ring gear min.");
  zHmax = integer(in.zHmax, "teeth number of ring gear max.");
  p = integer(in.iPlanets, "number of planets");
  i_ZSsoll = number(in.iZSsoll, "sun to carrier");
  i_ZSTol = number(in.iZSTol, "ratio tolerance ±");
  alpha_nZ = rad(in.alpha_nZ, "normal pressure angle of sun");
  alpha_nH = rad(in.alpha_nH, "normal pressure angle of ring gear");
  betaZ = rad(in.betaZ, "helix angle of sun");
  betaH = rad(in.betaH, "helix angle of ring gear");
  a = number(in.a, "center distance");
  h_aPStar = number(in.h_aPStar, "h_aP*");
  rho_fPStar = number(in.rho_fPStar, "rho_fP*");
  h_fPStar = number(in.h_fPStar, "h_fP*");
  bd1 = number(in.bd1Z, "b / d - factor");
  T_Z = number(in.TZ, "torque of sun");
  n_Z = number(in.nZ, "speed of sun");
  k = 0;
}

tSpgsSearchParams tSpgsFinderData::SearchParams(const tSpgsFinderInputs& in) const {
  tSpgsSearchParams sp;
  sp.zZmin = zZmin;
  sp.zZmax = zZmax;
  sp.zPZmin = zPZmin;
  sp.zPZmax = zPZmax;
  sp.zPHmin = zPHmin;
  sp.zPHmax = zPHmax;
  sp.zHmin = zHmin;
  sp.zHmax = zHmax;
  sp.p = p;
  sp.i_ZSmin = i_ZSmin;
  sp.i_ZSmax = i_ZSmax;
  sp.a = a;
  sp.alpha_nZ = alpha_nZ;
  sp.alpha_nH = alpha_nH;
  sp.betaZ = betaZ;
  sp.betaH = betaH;
  sp.bd1 = bd1;
  sp.h_aPStar = h_aPStar;
  sp.b = b;
  sp.assemblyCondition = in.AssemblyCondition;
  sp.designSpace = in.DesignSpace;
  sp.balanceZ = in.CheckBox_betaZ;
  sp.balanceH = in.CheckBox_betaH;
  return sp;
}

std::string FormatNumber(double x, int decimals) {
  if (!std::isfinite(x)) return "-";
  std::string s = FloatToStrW(x, 0, decimals);
  bool neg = !s.empty() && s[0] == '-';
  std::string digits = neg ? s.substr(1) : s;
  std::size_t dot = digits.find('.');
  std::string whole = digits.substr(0, dot), rest = dot == std::string::npos ? "" : digits.substr(dot);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (neg ? "-" : "") + grouped + rest;
}

tSpgsInputInfo SpgsInputInfo(tSpgsFinderData& f, const tSpgsFinderInputs& in) {
  f.ReadInputs(in);
  f.i_ZSmin = f.i_ZSsoll - f.i_ZSTol;
  f.i_ZSmax = f.i_ZSsoll + f.i_ZSTol;
  tSpgsInputInfo info;
  long long n = static_cast<long long>(f.zZmin) * f.zPHmin - static_cast<long long>(f.zPZmin) * f.zHmin;
  long long d = static_cast<long long>(f.p) * Gcd(f.zPZmin, f.zPHmin);
  bool ok = d != 0 && n % d == 0;
  info.EinbaubedingungMin = info.EinbaubedingungMax = ok ? "ok" : "not ok";
  // The ring range by magnitude, as the search takes it.
  double hMin = -std::fabs(static_cast<double>(f.zHmin)), hMax = -std::fabs(static_cast<double>(f.zHmax));
  auto ratio = [](double zPZ, double zZ, double zH, double zPH) {
    if (zZ == 0 || zPH == 0) return std::nan("");
    return 1 - zPZ / zZ * zH / zPH;
  };
  info.iZSminFromInput = FormatNumber(ratio(f.zPZmin, f.zZmax, hMin, f.zPHmax), 4);
  info.iZSmaxFromInput = FormatNumber(ratio(f.zPZmax, f.zZmin, hMax, f.zPHmin), 4);
  return info;
}

namespace {
struct tForms {
  double i_ZH, i_HS, i_SZ, i_HZ, i_SH;
};
tForms FormsOf(double i_ZSsoll) {
  tForms r;
  r.i_ZH = 1 - i_ZSsoll;
  r.i_HS = 1 - 1 / r.i_ZH;
  r.i_SZ = 1 / (1 - r.i_ZH);
  r.i_HZ = 1 / r.i_ZH;
  r.i_SH = r.i_ZH / (r.i_ZH - 1);
  return r;
}
bool Finite(const tForms& r, double i_ZSsoll) {
  for (double v : {i_ZSsoll, r.i_ZH, r.i_HS, r.i_SZ, r.i_HZ, r.i_SH})
    if (!std::isfinite(v)) return false;
  return true;
}
const char* kNoRatios = "No set of ratios belongs to this value: another ratio would be infinite.";
}  // namespace

void SetTargetRatio(tSpgsFinderData& f, tRatioForm form, double v) {
  double target = 0;
  switch (form) {
    case tRatioForm::ZS: target = v; break;
    case tRatioForm::ZH: target = 1 - -std::fabs(v); break;
    case tRatioForm::HS: target = 1 - 1 / (1 - std::fabs(v)); break;
    case tRatioForm::SZ: target = 1 - (1 - 1 / std::fabs(v)); break;
    case tRatioForm::HZ: target = 1 - 1 / -std::fabs(v); break;
    case tRatioForm::SH: target = 1 - 1 / (1 - 1 / std::fabs(v)); break;
  }
  if (!Finite(FormsOf(target), target)) throw std::runtime_error(kNoRatios);
  f.i_ZSsoll = target;
}

std::array<std::string, 6> ShowRatios(tSpgsFinderData& f) {
  tForms r = FormsOf(f.i_ZSsoll);
  if (!Finite(r, f.i_ZSsoll)) throw std::runtime_error(kNoRatios);
  f.i_ZH = r.i_ZH;
  f.i_HS = r.i_HS;
  f.i_SZ = r.i_SZ;
  f.i_HZ = r.i_HZ;
  f.i_SH = r.i_SH;
  auto t = [](double v) { return FloatToStrW(v, 8, 6); };
  return {t(f.i_ZSsoll), t(f.i_ZH), t(f.i_HS), t(f.i_SZ), t(f.i_HZ), t(f.i_SH)};
}

std::unique_ptr<tSpgsDesign> BuildSpgsDesign(const tSpgsSolution& s, const tSpgsFinderData& f,
                                             const std::string& language) {
  auto d = std::make_unique<tSpgsDesign>(s.zZ, s.zPZ, s.zPH, s.zH, f.p, f.a, f.alpha_nZ, f.alpha_nH, s.betaZ, s.betaH,
                                         s.b, f.h_aPStar, f.rho_fPStar, f.h_fPStar, f.n_Z, f.T_Z);
  d->SetLanguage(language);
  return d;
}

namespace {
// What building the designs of one list reports: kept while a design is built, then shown from
// the calling thread, each message text once for the whole list. Asks nothing, as the collector.
class tListMessages : public tCollectingUserIO {
public:
  void ShowMessage(const std::string& text) override {
    if (std::find(shown_.begin(), shown_.end(), text) != shown_.end()) return;
    shown_.push_back(text);
    pending_.push_back({false, text});
  }
  void ShowError(const std::string& text) override { pending_.push_back({true, text}); }
  void ShowPending(tUserIO& io) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (const auto& [error, text] : pending) error ? io.ShowError(text) : io.ShowMessage(text);
  }

private:
  std::vector<std::string> shown_;
  std::vector<std::pair<bool, std::string>> pending_;
};
}  // namespace

tSpgsList::tBuild SpgsDesignBuilder(const tSpgsFinderData& f, std::function<std::string()> language) {
  auto messages = std::make_shared<tListMessages>();
  return [f, language = std::move(language), messages](const tSpgsSolution& s) {
    tUserIO& outer = UserIO();
    std::unique_ptr<tSpgsDesign> d;
    try {
      tUserIOScope collecting(*messages);
      d = BuildSpgsDesign(s, f, language());
    } catch (const std::exception& e) {
      messages->ShowPending(outer);
      // The refusal the set met, kept as a value (its field, text and limit), within the one
      // that says the set cannot be computed.
      const tRefusal inner = RefusalOf(e);
      throw ERefused<std::runtime_error>(
          tRefusal{{}, {}, "This set cannot be computed: " + StatedRefusal(inner), inner.limit});
    } catch (...) {
      messages->ShowPending(outer);
      throw;
    }
    messages->ShowPending(outer);
    return d;
  };
}

std::string SpgsSolutionLine(int index, const tSpgsSolution& s, int p) {
  return SpgsListLine(index, s.zZ, s.zPZ, s.zPH, s.zH, SpgsRatio(s.zZ, s.zPZ, s.zPH, s.zH), p);
}

std::optional<tSpgsSearchParams> SpgsSearchInputs(tSpgsFinderData& f, const tSpgsFinderInputs& in) {
  f.ReadInputs(in);
  f.i_ZSmin = f.i_ZSsoll - f.i_ZSTol;
  f.i_ZSmax = f.i_ZSsoll + f.i_ZSTol;
  if (f.zZmax < f.zZmin) {
    UserIO().ShowMessage("The range of teeth of the sun is empty: max. teeth is smaller than min. teeth.");
    return std::nullopt;
  }
  // The designs get their tips and roots from the basic rack: a negative factor, or no tooth
  // height at all, would build gears that cannot exist.
  const std::pair<const char*, double> factors[] = {
      {"h_aP*", f.h_aPStar}, {"h_fP*", f.h_fPStar}, {"rho_fP*", f.rho_fPStar}};
  for (const auto& [name, v] : factors) {
    if (v < 0) {
      UserIO().ShowMessage("The basic-rack factor " + std::string(name) + " = " + NumberForMessage(v, 4) +
                           " lies below its limit 0: it would build gears that cannot exist.");
      return std::nullopt;
    }
  }
  if (!(f.h_aPStar + f.h_fPStar > 0)) {
    UserIO().ShowMessage("The basic-rack factors h_aP* = " + NumberForMessage(f.h_aPStar, 4) + " and h_fP* = " +
                         NumberForMessage(f.h_fPStar, 4) +
                         " leave the teeth no height: each tip would lie at its root.");
    return std::nullopt;
  }
  tSpgsSearchParams sp = f.SearchParams(in);
  if (auto problem = SpgsSearchProblem(sp)) {
    UserIO().ShowMessage(*problem);
    return std::nullopt;
  }
  return sp;
}

bool ListSpgsSolutions(tSpgsFinderData& f, tSpgsSearchResult r, tSpgsList& list,
                       std::function<std::string()> language) {
  f.betaZ = r.betaZ;
  f.betaH = r.betaH;
  f.b = r.b;
  list.Assign(std::move(r.solutions), SpgsDesignBuilder(f, std::move(language)));
  SpgsTrace("");
  SpgsTrace("Number of calculations is k = " + IntToStrW(r.k, 6));
  SpgsTrace("");
  if (r.truncated)
    UserIO().ShowMessage("More than " + std::to_string(list.size()) + " solutions: only the first " +
                         std::to_string(list.size()) + " are listed. Please narrow the ranges or the tolerance.");
  if (list.empty()) {
    UserIO().ShowMessage("No solutions ...");
    return false;
  }
  return true;
}
