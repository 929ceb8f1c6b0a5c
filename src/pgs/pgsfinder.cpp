#include "pgs/pgsfinder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>
#include <thread>

#include "app/collectuserio.h"
#include "app/fieldinput.h"
#include "app/entryguard.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"
#include "pgs/pgsdesign.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemName = "PgsFinder.mem";
constexpr const char* kNoSolution = "Keine Lösung vorhanden!";
constexpr const char* kNoSolutionTrace = "Keine Lösung gefunden:";

std::string CommaToPoint(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

bool AllFinite(const std::array<double, 6>& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

// Rounds x (a half to the even integer) into a range that no later sum or difference of tooth
// numbers can overflow.
long long RoundClamped(double x) {
  constexpr double kLimit = 4.0e18;
  if (std::isnan(x)) return 0;
  return RoundHalfEven(std::clamp(x, -kLimit, kLimit));
}

std::string Field(const char* field, const std::string& rule) {
  return std::string("The value of \"") + field + "\" " + rule;
}

bool IsStageError(const std::exception& e) {
  return dynamic_cast<const EPgsError*>(&e) || dynamic_cast<const EGearCalcError*>(&e) ||
         dynamic_cast<const ENonFiniteError*>(&e);
}

// For each candidate whether its stage can be built. The stages are built on all cores and dropped
// again; what the constructions report goes to UserIO() with the candidate's number (first +
// its index), so that a collecting caller can put it in order. An error other than a stage that
// cannot be computed is passed on, and so is a cancel.
std::vector<char> Buildable(const tPgsFinder::tBuild& b, const std::vector<tPgsSolution>& s, std::size_t first,
                            const tCancelFlag* cancel) {
  std::vector<char> ok(s.size(), 0);
  auto work = [&](std::size_t from, std::size_t to, std::exception_ptr& error) {
    try {
      for (std::size_t k = from; k < to; ++k) {
        ThrowIfCancelled(cancel);
        tCollectingUserIO::SetItem(first + k);
        try {
          (void)tPgsFinder::BuildDesign(b, s[k]);
          ok[k] = 1;
        } catch (const std::exception& e) {
          if (!IsStageError(e)) throw;
        }
      }
    } catch (...) {
      error = std::current_exception();
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t n = std::min<std::size_t>(cores, (s.size() + 255) / 256);
  std::vector<std::exception_ptr> errors(std::max<std::size_t>(n, 1));
  if (n <= 1) {
    work(0, s.size(), errors[0]);
  } else {
    std::vector<std::thread> threads;
    threads.reserve(n - 1);
    const std::size_t per = (s.size() + n - 1) / n;
    for (std::size_t t = 1; t < n; ++t)
      threads.emplace_back(work, std::min(s.size(), t * per), std::min(s.size(), (t + 1) * per), std::ref(errors[t]));
    work(0, std::min(s.size(), per), errors[0]);
    for (std::thread& t : threads) t.join();
  }
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
  return ok;
}

// Keeps each candidate whose stage can be built, up to the bound on solutions (capped set when
// one more would have been kept); counts the others as left out. `seen` counts the candidates of
// the search so far. Entry k of the result says whether candidate k was kept (shorter when the
// bound ended the block).
std::vector<char> KeepBuildable(const tPgsFinder::tBuild& b, const std::vector<tPgsSolution>& candidates,
                                std::size_t& seen, tPgsFinder::tFound& found, const tCancelFlag* cancel) {
  // Only a stage that can be computed is listed; it is built again when first needed.
  std::vector<char> ok = Buildable(b, candidates, seen, cancel);
  seen += candidates.size();
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    if (!ok[k]) {
      ++found.leftOut;
      continue;
    }
    if (found.solutions.size() >= kMaxPgsSolutions) {
      found.capped = true;
      ok.resize(k);
      break;
    }
    found.solutions.push_back(candidates[k]);
  }
  return ok;
}

// Candidates are checked in blocks of this many.
constexpr std::size_t kCheckBlock = 8192;

}  // namespace

// ---- "PgsFinder.mem" ----

std::vector<std::string> PgsFinderMemLines(const tPgsFinderTexts& t) {
  return {t.i_ZSsoll, t.delta_iPGS, t.z_ZminPGS, t.z_ZmaxPGS, t.zPmin, t.iPlanetsPGS, t.beta,
          t.TZPGS,    t.nZPGS,      t.KStar,     t.bd1ZPPGS,  t.CalcMethod, t.pre_a};
}

void ApplyPgsFinderMemLines(const std::vector<std::string>& lines, tPgsFinderTexts& t) {
  auto line = [&](std::size_t n) -> const std::string* { return n <= lines.size() ? &lines[n - 1] : nullptr; };
  auto number = [&](std::size_t n, std::string& slot) {
    if (const std::string* s = line(n)) {
      const std::string v = CommaToPoint(*s);
      double x = 0;
      if (TryValFloat(v, x)) slot = v;
    }
  };
  auto integer = [&](std::size_t n, std::string& slot) {
    if (const std::string* s = line(n)) {
      const std::string v = CommaToPoint(*s);
      int x = 0;
      if (TryStrToInt(v, x)) slot = v;
    }
  };
  if (const std::string* s = line(1)) {
    // A ratio is only taken when all six forms of it can be shown.
    const std::string v = CommaToPoint(*s);
    double x = 0;
    if (TryValFloat(v, x) && AllFinite(PgsRatioForms(x))) t.i_ZSsoll = v;
  }
  number(2, t.delta_iPGS);
  integer(3, t.z_ZminPGS);
  integer(4, t.z_ZmaxPGS);
  integer(5, t.zPmin);
  integer(6, t.iPlanetsPGS);
  number(7, t.beta);
  number(8, t.TZPGS);
  number(9, t.nZPGS);
  number(10, t.KStar);
  number(11, t.bd1ZPPGS);
  if (const std::string* s = line(12); s && (*s == "KStar" || *s == "CenterDistance")) t.CalcMethod = *s;
  number(13, t.pre_a);
}

// ---- ratios ----

std::array<double, 6> PgsRatioForms(double i) {
  const double i_ZH = 1 - i;
  const double i_HZ = 1 / i_ZH;
  const double i_HS = 1 - i_HZ;
  return {i, i_HS, i_ZH, 1 / i, i_HZ, 1 / i_HS};
}

double PgsRatioFromEntry(tPgsRatioForm form, double x) {
  switch (form) {
    case tPgsRatioForm::ZS:
      return std::fabs(x);
    case tPgsRatioForm::ZH:
      if (x > 0) x = -x;
      return 1 - x;
    case tPgsRatioForm::HZ:
      if (x > 0) x = -x;
      return 1 - 1 / x;
    case tPgsRatioForm::HS:
      x = std::fabs(x);
      return 1 - 1 / (1 - x);
    case tPgsRatioForm::SZ:
      x = std::fabs(x);
      return 1 / x;
    case tPgsRatioForm::SH:
      x = std::fabs(x);
      return 1 - 1 / (1 - 1 / x);
  }
  return 0;
}

// ---- the tooth-number search ----

void PgsToothTriples(int z_Zmin, int z_Zmax, double MinRatio, double MaxRatio, int z_Pmin, int p, bool assembly,
                     const std::function<bool(const tPgsSolution&)>& accept, const tCancelFlag* cancel) {
  if (z_Zmin < 1 || z_Pmin < 1 || p < 1) return;
  // The smallest sum -z_Z - z_H whose half rounds (a half to even) to at least z_Pmin: a larger
  // ring gear tooth number can never give a planet that is kept.
  const long long P = z_Pmin;
  const long long sMin = P % 2 == 0 ? 2 * P - 1 : 2 * P;
  for (long long zz = z_Zmin; zz <= z_Zmax; ++zz) {
    // Sun tooth numbers without a candidate are quick to pass; many of them still take a while.
    if ((zz & 0xfff) == 0) ThrowIfCancelled(cancel);
    const double zZ = static_cast<double>(zz);
    // The window of ring gear tooth numbers as the plain search takes it.
    long long lo = RoundClamped((1 - MaxRatio) * zZ);
    long long hi = RoundClamped((1 - MinRatio) * zZ);
    if (1 - static_cast<double>(lo) / zZ > MaxRatio) --lo;
    if (1 - static_cast<double>(hi) / zZ < MinRatio) ++hi;
    // Only tooth numbers that can keep a planet and fit the tooth-number type.
    lo = std::max(lo, static_cast<long long>(INT_MIN));
    hi = std::min(hi, -zz - sMin);
    if (hi < lo) continue;
    long long step = 1;
    if (assembly) {
      // First z_H >= lo with (z_Z - z_H) a multiple of p.
      const long long r = ((zz - lo) % p + p) % p;
      lo += r;
      step = p;
    }
    for (long long zh = lo; zh <= hi; zh += step) {
      const double ratio = 1 - static_cast<double>(zh) / zZ;
      if (!(MinRatio <= ratio && ratio <= MaxRatio)) continue;
      if (assembly && (zz - zh) % p != 0) continue;
      const long long zp = RoundHalfEven(static_cast<double>(-zz - zh) / 2);
      if (zp < z_Pmin || zp > INT_MAX) continue;
      tPgsSolution s;
      s.z_Z = static_cast<int>(zz);
      s.z_P = static_cast<int>(zp);
      s.z_H = static_cast<int>(zh);
      if (!accept(s)) return;
    }
  }
}

// ---- lines ----

std::string PgsListLine(int n, const tPgsSolution& s, int p, tPgsListForm form) {
  std::string line = IntToStrW(n, 4) + "  |  z_Z: " + IntToStrW(s.z_Z, 3) + "  |  z_P: " + IntToStrW(s.z_P, 3) +
                     "  |  z_H: " + IntToStrW(s.z_H, 4) + "  |  p: " + std::to_string(p);
  const long long sum = static_cast<long long>(s.z_Z) - s.z_H;
  if (form != tPgsListForm::PlanetNumbers) {
    const double zZ = s.z_Z, zH = s.z_H;
    line += "  |  i_ZS: " + FloatToStrW(1 - zH / zZ, 6, 4) + "  |  i_HS: " + FloatToStrW(1 - zZ / zH, 6, 4) +
            "  |  i_0: " + FloatToStrW(zH / zZ, 6, 4);
  }
  if (form == tPgsListForm::Full) {
    line += "  |  ";
    for (int N = 2; N <= 8; ++N) line += sum % N == 0 ? " " + std::to_string(N) + " " : "   ";
  } else if (form == tPgsListForm::PlanetNumbers) {
    for (int N = 2; N <= 9; ++N) line += "  | " + (sum % N == 0 ? std::to_string(N) : std::string("-"));
  }
  return line;
}

std::string PgsRingTraceLine(double m_n, const tPgsSolution& s, double a_dZP, double a_dPH) {
  return "Lösung: m_n = " + FloatToStrW(m_n, 5, 2) + "    z_Z = " + IntToStrW(s.z_Z, 3) +
         "     z_P = " + IntToStrW(s.z_P, 3) + "     z_H = " + IntToStrW(s.z_H, 3) +
         "     i_0ZH = " + FloatToStrW(static_cast<double>(s.z_H) / s.z_Z, 8, 4) +
         "     a_dZP = " + FloatToStrW(a_dZP, 8, 4) + "     a_dPH = " + FloatToStrW(a_dPH, 8, 4);
}

// ---- the finder ----

tPgsFinder::tPgsFinder() = default;
tPgsFinder::~tPgsFinder() = default;

void tPgsFinder::Trace(const std::string& line) const {
  if (trace) trace(line);
}

void tPgsFinder::Load(const fs::path& dir) {
  texts = tPgsFinderTexts();
  const fs::path file = dir / kMemName;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    Trace("attention: \"PgsFinder.mem\" not found");
  } else {
    try {
      ApplyPgsFinderMemLines(ReadLines(file), texts);
    } catch (const EFileError& e) {
      // The finder starts with its defaults all the same.
      texts = tPgsFinderTexts();
      UserIO().ShowError(e.what());
    }
  }
  if (texts.CalcMethod == "KStar")
    SetModeKStar();
  else if (texts.CalcMethod == "CenterDistance")
    SetModeCenterDistance();
  i_ZS = Str2Float(texts.i_ZSsoll);
  texts.i_ZSsoll = RatioTexts()[0];
}

void tPgsFinder::Save(const fs::path& dir) const { WriteLinesCRLF(dir / kMemName, PgsFinderMemLines(texts)); }

void tPgsFinder::SetModeKStar() {
  texts.CalcMethod = "KStar";
  Edit_pre_a_Enabled = false;
  Edit_KStar_Enabled = true;
}

void tPgsFinder::SetModeCenterDistance() {
  texts.CalcMethod = "CenterDistance";
  Edit_pre_a_Enabled = true;
  Edit_KStar_Enabled = false;
}

void tPgsFinder::EnterRatio(tPgsRatioForm form, double typed) {
  const double i = PgsRatioFromEntry(form, typed);
  if (!std::isfinite(i) || !AllFinite(PgsRatioForms(i))) Refuse<EPgsError>("one of its forms would be infinite.");
  i_ZS = i;
  texts.i_ZSsoll = RatioTexts()[0];
}

std::array<std::string, 6> tPgsFinder::RatioTexts() const {
  std::array<std::string, 6> t;
  const std::array<double, 6> v = PgsRatioForms(i_ZS);
  for (std::size_t k = 0; k < 6; ++k) t[k] = std::isfinite(v[k]) ? FloatToStrW(v[k], 8, 6) : "----";
  return t;
}

std::array<std::array<std::string, 2>, 6> tPgsFinder::RatioLimitTexts(double d) const {
  const std::array<double, 6> lo = PgsRatioForms(i_ZS - d);
  const std::array<double, 6> hi = PgsRatioForms(i_ZS + d);
  std::array<std::array<std::string, 2>, 6> t;
  auto text = [](double v) { return std::isfinite(v) ? FloatToStrW(v, 15, 6) : std::string("----"); };
  for (std::size_t k = 0; k < 6; ++k) t[k] = {text(lo[k]), text(hi[k])};
  return t;
}

std::string tPgsFinder::Line(std::size_t i, tPgsListForm form) const {
  return PgsListLine(static_cast<int>(i + 1), list_.Solution(i), build_.p, form);
}

std::vector<std::string> tPgsFinder::Lines(tPgsListForm form) const {
  std::vector<std::string> lines;
  lines.reserve(list_.size());
  for (std::size_t k = 0; k < list_.size(); ++k) lines.push_back(Line(k, form));
  return lines;
}

void tPgsFinder::Clear() { list_.Clear(); }

tPgsDesign* tPgsFinder::Design(std::size_t i) { return list_.Design(i); }

std::unique_ptr<tPgsDesign> tPgsFinder::TakeDesign(std::size_t i) { return list_.Take(i); }

tPgsDesign tPgsFinder::BuildDesign(const tBuild& b, const tPgsSolution& s) {
  switch (b.kind) {
    case tBuildKind::KStar:
      return tPgsDesign::CreateByKStar(s.z_Z, s.z_P, s.z_H, b.p, b.beta, b.KStar, b.bd1, b.T_Z, b.n_Z);
    case tBuildKind::CenterDistance:
      return tPgsDesign::CreateByCentreDistance(s.z_Z, s.z_P, s.z_H, b.p, b.beta, b.a, b.bd1, b.T_Z, b.n_Z);
    case tBuildKind::RefProfile:
      return tPgsDesign::CreateWithRefProfile(s.z_Z, s.z_P, s.z_H, b.p, b.h_aPStar, b.h_fPStar, b.rho_fPStar,
                                              b.beta, s.a, b.bd1, b.T_Z, b.n_Z);
  }
  throw EPgsError("Unknown way of building a planetary stage.");
}

std::string tPgsFinder::ReadSearch(tQuery& q) const {
  // Every input by its field, in the order of the page: a text that is not the number its field
  // needs stops the search here, with the field's name. Only the sizing input of the method in use
  // is read; the other one's edit is disabled.
  const bool kstar = texts.CalcMethod == "KStar";
  const bool centre = texts.CalcMethod == "CenterDistance";
  const double i = FieldFloat(texts.i_ZSsoll, "sun to carrier");
  const double d = FieldFloat(texts.delta_iPGS, "tolerance ±");
  const int z_Zmin = FieldInt(texts.z_ZminPGS, "teeth number sun min.");
  const int z_Zmax = FieldInt(texts.z_ZmaxPGS, "teeth number sun max.");
  const int z_Pmin = FieldInt(texts.zPmin, "teeth number planets min.");
  const int p = FieldInt(texts.iPlanetsPGS, "number of planets");
  const double betaDeg = FieldFloat(texts.beta, "helix angle [°]");
  const double T_Z = FieldFloat(texts.TZPGS, "torque of sun [Nm]");
  const double n_Z = FieldFloat(texts.nZPGS, "speed of sun [rpm]");
  const double bd1 = FieldFloat(texts.bd1ZPPGS, "b / d - factor");
  const double KStar = kstar ? FieldFloat(texts.KStar, "K* [N/mm²]") : 0.0;
  const double a = centre ? FieldFloat(texts.pre_a, "a [mm]") : 0.0;

  std::string why;
  auto check = [&why](bool ok, std::string text) {
    if (why.empty() && !ok) why = std::move(text);
  };
  check(AllFinite(PgsRatioForms(i)), Field("sun to carrier", "gives a ratio whose forms are not all finite."));
  check(d >= 0, Field("tolerance ±:", "must not be negative."));
  check(z_Zmin >= 1, Field("teeth number sun min.:", "must be at least 1."));
  check(z_Zmax >= z_Zmin, Field("teeth number sun max.:", "is smaller than \"teeth number sun min.:\"; the range is empty."));
  check(static_cast<long long>(z_Zmax) - z_Zmin < kMaxPgsSunRange,
        "The range of sun tooth numbers is too wide: at most " + std::to_string(kMaxPgsSunRange) +
            " tooth numbers per search.");
  check(z_Pmin >= 1, Field("teeth number planets min.:", "must be at least 1."));
  check(p >= 1, Field("number of planets:", "must be at least 1."));
  check(std::fabs(betaDeg) < 90, Field("helix angle [°]:", "must lie between -90 and 90."));
  if (kstar) check(T_Z > 0, Field("torque of sun [Nm]:", "must be greater than 0."));
  check(bd1 > 0, Field("b / d - factor:", "must be greater than 0."));
  if (kstar) check(KStar > 0, Field("K* [N/mm²]:", "must be greater than 0."));
  if (centre) check(a > 0, Field("a [mm]:", "must be greater than 0."));
  if (!why.empty()) return why;

  q = tQuery();
  q.z_Zmin = z_Zmin;
  q.z_Zmax = z_Zmax;
  q.z_Pmin = z_Pmin;
  q.i = i;
  q.d = d;
  q.assembly = AssemblyCondition;
  q.sized = kstar || centre;
  q.build.kind = centre ? tBuildKind::CenterDistance : tBuildKind::KStar;
  q.build.p = p;
  q.build.beta = RadPiFirst(betaDeg);
  q.build.KStar = KStar;
  q.build.bd1 = bd1;
  q.build.T_Z = T_Z;
  q.build.n_Z = n_Z;
  q.build.a = a;
  return {};
}

std::string tPgsFinder::ReadRingSearch(tQuery& q) const {
  // Every input by its field, in the order of the page (see ReadSearch).
  const tPgsRingTexts& t = ring;
  const double d_out = FieldFloat(t.dRingOut, "outer dia of ring gear");
  const double m_min = FieldFloat(t.mnmin, "min normal module");
  const double m_max = FieldFloat(t.mnmax, "max normal module");
  const double step = FieldFloat(t.mnStep, "step width");
  const double betaDeg = FieldFloat(t.beta, "helix angle");
  (void)FieldFloat(t.alphan, "alpha_n");  // read with the others; every stage is built with 20 degrees
  const double i0 = FieldFloat(t.i0ZH, "ratio sun to ring gear i_0ZH");
  const int p = FieldInt(t.p, "number of planets");
  const double ha = FieldFloat(t.haPStar, "h_aP*");
  const double hf = FieldFloat(t.hfPStar, "h_fP*");
  const double rho = FieldFloat(t.rhofPStar, "rho_fP*");
  const double sr = FieldFloat(t.sr, "s_r*");
  const double T_Z = FieldFloat(t.TZ, "torque of sun");
  const double n_Z = FieldFloat(t.nZ, "speed of sun");

  std::string why;
  auto check = [&why](bool ok, std::string text) {
    if (why.empty() && !ok) why = std::move(text);
  };
  check(d_out > 0, Field("outer dia of ring gear:", "must be greater than 0."));
  check(m_min > 0, Field("min normal module:", "must be greater than 0."));
  check(m_min < m_max, Field("min normal module:", "must be smaller than \"max normal module:\"."));
  check(step > 0, Field("step width:", "must be greater than 0."));
  check(std::fabs(betaDeg) < 90, Field("helix angle:", "must lie between -90 and 90."));
  check(i0 < 0, Field("ratio sun to ring gear i_0ZH:", "must be negative."));
  check(p >= 1, Field("number of planets:", "must be at least 1."));
  // Without an addendum, a dedendum and a root radius the basic rack cuts no teeth.
  check(ha > 0, Field("h_aP*:", "must be greater than 0."));
  check(hf > 0, Field("h_fP*:", "must be greater than 0."));
  check(rho > 0, Field("rho_fP*:", "must be greater than 0."));
  check(sr > 0, Field("s_r*:", "must be greater than 0."));
  if (why.empty()) {
    // The ring gear's reference circle lies (s_r* + h_fP*) modules inside the outer diameter: it
    // must be left a diameter at the largest module.
    const double least = 2 * m_max * (sr + hf);
    check(d_out > least, Field("outer dia of ring gear:", "leaves no room for the ring gear's teeth: it must be greater "
                                                          "than 2 · max normal module · (s_r* + h_fP*) = " +
                                                              NumberForMessage(least, 3) + " mm."));
  }
  if (why.empty()) {
    // The modules exactly as the search steps through them, counted up to the bound.
    long long steps = 0;
    for (double m = m_min; m < m_max; m += step)
      if (++steps > kMaxPgsModuleSteps) break;
    check(steps <= kMaxPgsModuleSteps, "Too many module steps: at most " + std::to_string(kMaxPgsModuleSteps) +
                                           " per search. Please widen the step or narrow the module range.");
  }
  if (!why.empty()) return why;

  q = tQuery();
  q.ringSearch = true;
  q.d_out = d_out;
  q.m_min = m_min;
  q.m_max = m_max;
  q.step = step;
  q.i0 = i0;
  q.sr = sr;
  q.build.kind = tBuildKind::RefProfile;
  q.build.p = p;
  q.build.beta = RadPiFirst(betaDeg);
  q.build.bd1 = 0.8;
  q.build.T_Z = T_Z;
  q.build.n_Z = n_Z;
  q.build.h_aPStar = ha;
  q.build.h_fPStar = hf;
  q.build.rho_fPStar = rho;
  return {};
}

tPgsFinder::tFound tPgsFinder::Find(const tQuery& q, const tCancelFlag* cancel) {
  tFound found;
  std::size_t seen = 0;
  if (!q.ringSearch) {
    if (!q.sized) return found;
    std::vector<tPgsSolution> block;
    block.reserve(kCheckBlock);
    PgsToothTriples(
        q.z_Zmin, q.z_Zmax, q.i - q.d, q.i + q.d, q.z_Pmin, q.build.p, q.assembly,
        [&](const tPgsSolution& s) {
          block.push_back(s);
          if (block.size() < kCheckBlock) return true;
          KeepBuildable(q.build, block, seen, found, cancel);
          block.clear();
          return !found.capped;
        },
        cancel);
    if (!found.capped) KeepBuildable(q.build, block, seen, found, cancel);
    return found;
  }

  const int p = q.build.p;
  const double cb = std::cos(q.build.beta);
  const double hf = q.build.h_fPStar;
  std::vector<tPgsSolution> candidates;
  std::vector<std::array<double, 3>> traceValues;  // m_n, a_dZP, a_dPH of each candidate
  for (double m = q.m_min; m < q.m_max; m += q.step) {
    ThrowIfCancelled(cancel);
    // The ring gear's root circle lies s_r* modules inside the outer diameter, its reference
    // circle h_fP* modules further in.
    const double zHd = cb / m * (-(q.d_out - 2 * m * q.sr) + 2 * m * hf);
    if (!(std::fabs(zHd) < INT_MAX)) {
      ++found.leftOut;
      continue;
    }
    const long long zH = RoundHalfEven(zHd);
    long long zZ = RoundHalfEven(static_cast<double>(zH) / q.i0);
    zZ = RoundHalfEven(static_cast<double>(zZ - zH) / p) * p + zH;
    const long long zP = RoundHalfEven(static_cast<double>(-zZ - zH) / 2);
    if (std::max({std::llabs(zZ), std::llabs(zP)}) > INT_MAX) {
      ++found.leftOut;
      continue;
    }
    const double a_dZP = m * static_cast<double>(zZ + zP) / (2 * cb);
    const double a_dPH = m * static_cast<double>(zP + zH) / (2 * cb);
    tPgsSolution s;
    s.z_Z = static_cast<int>(zZ);
    s.z_P = static_cast<int>(zP);
    s.z_H = static_cast<int>(zH);
    s.a = (a_dZP - a_dPH) / 2;
    candidates.push_back(s);
    traceValues.push_back({m, a_dZP, a_dPH});
  }
  // The module steps are bounded far below the bound on solutions.
  const std::vector<char> ok = KeepBuildable(q.build, candidates, seen, found, cancel);
  found.capped = false;
  for (std::size_t k = 0; k < ok.size(); ++k) {
    if (!ok[k]) continue;
    found.trace.emplace_back();
    found.trace.push_back(PgsRingTraceLine(traceValues[k][0], candidates[k], traceValues[k][1], traceValues[k][2]));
  }
  return found;
}

void tPgsFinder::HandOn(tCollectingUserIO& reported) {
  // A message of the gear model (a missing material) is shown once per search, not per gear.
  tOnceMessagesUserIO once(UserIO());
  reported.HandOn(once);
}

void tPgsFinder::Apply(const tQuery& q, tFound found, tCollectingUserIO& reported) {
  Clear();
  build_ = q.build;
  if (!q.ringSearch) {
    i_ZS = q.i;
    delta_i = q.d;
    MinRatio = q.i - q.d;
    MaxRatio = q.i + q.d;
  }
  const tBuild b = build_;
  list_.Assign(std::move(found.solutions),
               [b](const tPgsSolution& s) { return std::make_unique<tPgsDesign>(BuildDesign(b, s)); });
  HandOn(reported);
  for (const std::string& line : found.trace) Trace(line);
  const std::size_t leftOut = found.leftOut;
  if (leftOut > 0)
    UserIO().ShowMessage(std::to_string(leftOut) +
                         (leftOut == 1 ? " set of tooth numbers gives" : " sets of tooth numbers give") +
                         " a stage that cannot be computed with these values; left out of the list.");
  if (found.capped)
    UserIO().ShowMessage("More than " + std::to_string(kMaxPgsSolutions) + " planetary stages fit; only the first " +
                         std::to_string(kMaxPgsSolutions) + " are listed. Please narrow the tolerance or the ranges.");
  if (list_.empty()) {
    UserIO().ShowMessage(kNoSolution);
    Trace(kNoSolutionTrace);
  }
}

bool tPgsFinder::SearchHere(const std::string& why, const tQuery& q) {
  if (!why.empty()) {
    UserIO().ShowMessage(why);
    return false;
  }
  tCollectingUserIO reported;
  tFound found;
  try {
    const tUserIOScope scope(reported);
    found = Find(q);
  } catch (...) {
    HandOn(reported);
    throw;
  }
  Apply(q, std::move(found), reported);
  return true;
}

bool tPgsFinder::Search() {
  Clear();
  tQuery q;
  const std::string why = ReadSearch(q);
  return SearchHere(why, q);
}

bool tPgsFinder::RingSearch() {
  Clear();
  tQuery q;
  const std::string why = ReadRingSearch(q);
  return SearchHere(why, q);
}
