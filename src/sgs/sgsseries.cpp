#include "sgs/sgsseries.h"

#include <chrono>
#include <cmath>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/summary.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"
#include "sgs/sgscalc.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgsresult.h"
#include "sgs/sgsste.h"
#include "sgs/sgsstereader.h"

namespace fs = std::filesystem;

namespace {

// The most values one range may give.
constexpr double kMaxValues = 10000;


std::string F4(double v) { return FloatToStrW(v, 0, 4); }

std::string Pad(int v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return s;
}

// round((max - min) / step) + 1; 0 when the step gives no count.
int Count(double max, double min, double step) {
  const double q = (max - min) / step;
  if (step == 0 || !std::isfinite(q) || std::fabs(q) > kMaxValues) return 0;
  // The quotient of decimal texts carries binary noise (2.5 steps may come out as 2.5000000000000004);
  // it is taken to 9 decimals first, so that a half rounds to the even neighbour as written.
  return static_cast<int>(RoundHalfEven(std::nearbyint(q * 1e9) / 1e9)) + 1;
}

void Order(double& max, double& min) {
  if (max < min) std::swap(max, min);
}

struct tRangeDef {
  const char* quantity;
  double tSgsOptiRanges::*max;
  double tSgsOptiRanges::*min;
  double tSgsOptiRanges::*delta;
  int tSgsOptiRanges::*count;
};

const tRangeDef kRanges[] = {
    {"pressure angle", &tSgsOptiRanges::alpha_nMax, &tSgsOptiRanges::alpha_nMin, &tSgsOptiRanges::alpha_nDelta, &tSgsOptiRanges::nAlpha},
    {"module", &tSgsOptiRanges::m_nMax, &tSgsOptiRanges::m_nMin, &tSgsOptiRanges::m_nDelta, &tSgsOptiRanges::nMn},
    {"profile shift", &tSgsOptiRanges::xMax, &tSgsOptiRanges::xMin, &tSgsOptiRanges::xDelta, &tSgsOptiRanges::nX},
};

std::string RangesError(const tSgsOptiRanges& r) {
  for (const auto& d : kRanges) {
    if (r.*d.delta == 0) return std::string("The step of the ") + d.quantity + " must not be 0.";
    if (r.*d.count < 1) {
      const double q = (r.*d.max - r.*d.min) / r.*d.delta;
      if (!std::isfinite(q) || std::fabs(q) > kMaxValues)
        return std::string("The range of the ") + d.quantity + " gives too many values for its step.";
      return std::string("The range of the ") + d.quantity + " gives no value: its step is negative.";
    }
  }
  const double alphaLast = r.alpha_nMax - (r.nAlpha - 1) * r.alpha_nDelta;
  if (!(alphaLast > 0) || !(r.alpha_nMax < kPi / 2))
    return "The pressure angles of the series must lie between 0 and 90 degrees.";
  const double mLast = r.m_nMax - (r.nMn - 1) * r.m_nDelta;
  if (!(mLast > 0)) return "The modules of the series must be greater than 0.";
  if (r.nTotal > kSgsOptiMaxCalcs)
    return "The series would make " + std::to_string(r.nTotal) + " calculations; at most " +
           std::to_string(kSgsOptiMaxCalcs) + " are possible.";
  return "";
}

}  // namespace

tSgsOptiTexts SgsOptiTextsFromGear(const tZahnrad& g) {
  tSgsOptiTexts t;
  const double alpha = Deg(g.alpha_n);
  t.alpha_nMax = F4(alpha + 2);
  t.alpha_nMin = F4(alpha - 2);
  t.alpha_nDelta = "2.0";
  const double s = ModuleStep(g.m_n);
  const double m = static_cast<double>(RoundHalfEven(g.m_n * 100)) / 100;
  t.mnDelta = F4(s);
  t.mnMax = F4(m + s);
  t.mnMin = F4(m - s);
  t.xMax = F4(g.x + 0.1);
  t.xMin = F4(g.x - 0.1);
  t.xDelta = "0.05";
  return t;
}

tSgsOptiRanges CalculateNumOfRuns(const tSgsOptiTexts& t) {
  tSgsOptiRanges r;
  r.alpha_nMax = Rad(Str2Float(t.alpha_nMax));
  r.alpha_nMin = Rad(Str2Float(t.alpha_nMin));
  Order(r.alpha_nMax, r.alpha_nMin);
  r.alpha_nDelta = Rad(Str2Float(t.alpha_nDelta));
  r.nAlpha = Count(r.alpha_nMax, r.alpha_nMin, r.alpha_nDelta);
  r.m_nMax = Str2Float(t.mnMax);
  r.m_nMin = Str2Float(t.mnMin);
  Order(r.m_nMax, r.m_nMin);
  r.m_nDelta = Str2Float(t.mnDelta);
  r.nMn = Count(r.m_nMax, r.m_nMin, r.m_nDelta);
  r.xMax = Str2Float(t.xMax);
  r.xMin = Str2Float(t.xMin);
  Order(r.xMax, r.xMin);
  r.xDelta = Str2Float(t.xDelta);
  r.nX = Count(r.xMax, r.xMin, r.xDelta);
  r.nTotal = static_cast<long long>(r.nMn) * r.nX * r.nAlpha;
  return r;
}

std::string SgsOptiRangeError(const tSgsOptiTexts& t) {
  const std::pair<const std::string*, const char*> fields[] = {
      {&t.alpha_nMax, "max. alpha_n"}, {&t.alpha_nMin, "min. alpha_n"}, {&t.alpha_nDelta, "delta alpha_n"},
      {&t.mnMax, "max. module"},       {&t.mnMin, "min. module"},       {&t.mnDelta, "step width"},
      {&t.xMax, "max. x"},             {&t.xMin, "min. x"},             {&t.xDelta, "delta x"},
  };
  for (const auto& [text, label] : fields) {
    double v = 0;
    if (!TryValFloat(*text, v)) return "\"" + *text + "\" of \"" + label + "\" is no number.";
  }
  return RangesError(CalculateNumOfRuns(t));
}

tSgsStamp SgsNow() {
  tSgsStamp s;
  s.time = UserIO().Now();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  s.ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
  return s;
}

std::string SgsStampText(const tSgsStamp& t) {
  return Pad(t.time.tm_year + 1900, 4) + "-" + Pad(t.time.tm_mon + 1, 2) + "-" + Pad(t.time.tm_mday, 2) + "-" +
         Pad(t.time.tm_hour, 2) + "-" + Pad(t.time.tm_min, 2) + "-" + Pad(t.time.tm_sec, 2) + "-" + Pad(t.ms, 3);
}

std::string SgsOptiVariantName(const tSgsStamp& t, int number) {
  return "Kvt-SgsOpt_" + SgsStampText(t) + " ~ " + Pad(number, 3);
}

fs::path SgsBufferFile() { return STplusSettingPath("STplusPathSTE") / "SgsBuffer.ste"; }

namespace {

// One variant of the series: the base design with the grid values; gear 2 takes the profile shift
// that the unchanged centre distance asks for, both gears keep their tip and root diameters.
tSgsDesign Variant(const tSgsDesign& base, double alpha_n, double m_n, double x1) {
  tSgsDesign v = base;
  // The variants differ in their profile shifts, so each file names them (no split mode).
  v.SplitMode = 0;
  tZahnrad& g1 = v.Gear1;
  tZahnrad& g2 = v.Gear2;
  g1.alpha_n = g2.alpha_n = alpha_n;
  g1.m_n = g2.m_n = m_n;
  g1.alpha_t = std::atan(std::tan(g1.alpha_n) / std::cos(g1.beta));
  g2.alpha_t = g1.alpha_t;
  v.a_d = (g1.z + g2.z) * g1.m_n / 2 / std::cos(g1.beta);
  v.alpha_wt = std::acos(std::cos(g1.alpha_t) * v.a_d / v.a);
  const double xs = (g1.z + g2.z) * (Inv(v.alpha_wt) - Inv(g1.alpha_t)) / 2 / std::tan(g1.alpha_n);
  if (!std::isfinite(xs))
    throw ESgsError("The centre distance " + NumberForMessage(v.a, 4) + " mm gives no working pressure angle.");
  v.x_sum = xs;
  g1.x = x1;
  g2.x = xs - x1;
  g1.d_a = base.Gear1.d_a;
  g2.d_a = base.Gear2.d_a;
  g1.d_f = base.Gear1.d_f;
  g2.d_f = base.Gear2.d_f;
  g1.CalcGearData();
  g2.CalcGearData();
  return v;
}

}  // namespace

tSgsSeriesOutput OptimiseWithConstDia(tSgsDesign& design, const tSgsOptiRanges& r, const tSgsClock& clock) {
  const std::string rangeError = RangesError(r);
  if (!rangeError.empty()) throw ESgsError(rangeError);
  const fs::path steDir = STplusSettingPath("STplusPathSTE");
  const fs::path staDir = STplusSettingPath("STplusPathSTA");
  const tSTplusPlace place = STplusPlaceFromSettings();
  const fs::path buffer = SgsBufferFile();

  tSgsSeriesOutput out;
  tSgsDesign base = design;
  WriteSteFile(base, buffer);

  out.ResultLines = {"", GetResultHeader()};
  int number = 0;
  double alpha = 0, m = 0, x = 0;
  try {
    for (int i = 0; i < r.nAlpha; ++i) {
      alpha = r.alpha_nMax - i * r.alpha_nDelta;
      for (int j = 0; j < r.nMn; ++j) {
        m = r.m_nMax - j * r.m_nDelta;
        for (int k = 0; k < r.nX; ++k) {
          x = r.xMax - k * r.xDelta;
          ++number;
          tSgsDesign v = Variant(base, alpha, m, x);
          const std::string name = SgsOptiVariantName(clock(), number);
          const fs::path ste = steDir / (name + ".ste");
          const fs::path sta = staDir / (name + ".sta");
          WriteSteFile(v, ste);
          out.SteFiles.push_back(ste);
          RunSTplus(place, ste, sta);
          ReadSTplusResults(v, ReadSummaryLines(place.SummaryFile), out.Trace);
          out.ResultLines.push_back(GetResultLine(v, PathString(sta), "xxx"));
        }
      }
    }
  } catch (const std::exception& e) {
    out.Failure = "Variant " + Pad(number, 3) + " of the series (alpha_n = " + F4(Deg(alpha)) +
                  " degrees, m_n = " + F4(m) + " mm, x1 = " + F4(x) + ") could not be rated: " + e.what() +
                  " The series ended there.";
  }
  out.ResultLines.push_back("");

  // The design as it was before the series, read from the buffer and rated once more. The variants
  // were copies, so the design is as it was even when this fails.
  try {
    std::vector<std::string> trace;
    if (!GetSteData(design, buffer, trace)) throw EFileError("The buffer file " + PathString(buffer) + " is missing.");
    out.Trace.insert(out.Trace.end(), trace.begin(), trace.end());
  } catch (const std::exception& e) {
    std::string msg = std::string("The design could not be rated again after the series: ") + e.what();
    out.Failure = out.Failure.empty() ? msg : out.Failure + "\n" + msg;
  }
  return out;
}

void OptimiseEtaZ(tSgsDesign& design, std::vector<std::string>& trace) {
  const fs::path buffer = SgsBufferFile();
  tSgsDesign next = design;
  WriteSteFile(next, buffer);
  GetSteData(design, buffer, trace);
}
