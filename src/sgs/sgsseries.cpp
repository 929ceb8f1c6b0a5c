#include "sgs/sgsseries.h"

#include <cmath>

#include "app/numtext.h"
#include "app/series.h"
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

std::string F4(double v) { return FloatToStrW(v, 0, 4); }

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
    const std::string why = SeriesRangeError({r.*d.max, r.*d.min, r.*d.delta, r.*d.count}, d.quantity);
    if (!why.empty()) return why;
  }
  const double alphaLast = r.alpha_nMax - (r.nAlpha - 1) * r.alpha_nDelta;
  if (!(alphaLast > 0) || !(r.alpha_nMax < kPi / 2))
    return "The pressure angles of the series must lie between 0 and 90 degrees.";
  const double mLast = r.m_nMax - (r.nMn - 1) * r.m_nDelta;
  if (!(mLast > 0)) return "The modules of the series must be greater than 0.";
  return SeriesTotalError(r.nTotal);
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
  const tSeriesRange alpha = ReadSeriesRange(t.alpha_nMax, t.alpha_nMin, t.alpha_nDelta, true);
  const tSeriesRange m = ReadSeriesRange(t.mnMax, t.mnMin, t.mnDelta);
  const tSeriesRange x = ReadSeriesRange(t.xMax, t.xMin, t.xDelta);
  r.alpha_nMax = alpha.max;
  r.alpha_nMin = alpha.min;
  r.alpha_nDelta = alpha.delta;
  r.nAlpha = alpha.count;
  r.m_nMax = m.max;
  r.m_nMin = m.min;
  r.m_nDelta = m.delta;
  r.nMn = m.count;
  r.xMax = x.max;
  r.xMin = x.min;
  r.xDelta = x.delta;
  r.nX = x.count;
  r.nTotal = static_cast<long long>(r.nMn) * r.nX * r.nAlpha;
  return r;
}

std::string SgsOptiRangeError(const tSgsOptiTexts& t) {
  const std::string why = SeriesTextsError({
      {&t.alpha_nMax, "max. alpha_n"}, {&t.alpha_nMin, "min. alpha_n"}, {&t.alpha_nDelta, "delta alpha_n"},
      {&t.mnMax, "max. module"},       {&t.mnMin, "min. module"},       {&t.mnDelta, "step width"},
      {&t.xMax, "max. x"},             {&t.xMin, "min. x"},             {&t.xDelta, "delta x"},
  });
  return why.empty() ? RangesError(CalculateNumOfRuns(t)) : why;
}

std::string SgsOptiVariantName(const tSgsStamp& t, int number) {
  return "Kvt-SgsOpt_" + SeriesStampText(t) + " ~ " + SeriesNumber(number);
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

tSgsSeriesOutput OptimiseWithConstDia(tSgsDesign& design, const tSgsOptiRanges& r, const tSgsClock& clock,
                                      const tSeriesRunner& runner) {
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
  const int total = static_cast<int>(r.nTotal);
  out.Planned = total;
  // The variants are copies of the design, which stays as it is until the series is over.
  RunSeriesWork(runner, [&](const tCancelFlag* cancel, const tSeriesProgress& progress) {
    int& number = out.Run;
    for (int i = 0; i < r.nAlpha; ++i) {
      const double alpha = r.alpha_nMax - i * r.alpha_nDelta;
      for (int j = 0; j < r.nMn; ++j) {
        const double m = r.m_nMax - j * r.m_nDelta;
        for (int k = 0; k < r.nX; ++k) {
          const double x = r.xMax - k * r.xDelta;
          progress(number, total);
          if (cancel && cancel->load()) {
            out.Cancelled = true;
            return;
          }
          ++number;
          try {
            tSgsDesign v = Variant(base, alpha, m, x);
            const std::string name = SgsOptiVariantName(clock(), number);
            const fs::path ste = steDir / (name + ".ste");
            const fs::path sta = staDir / (name + ".sta");
            WriteSteFile(v, ste);
            out.SteFiles.push_back(ste);
            const tSTplusRun rated = RunSTplus(place, ste, sta);
            ReadSTplusResults(v, ReadSummaryLines(place.SummaryFile), out.Trace);
            out.ResultLines.push_back(SeriesRatedLine(GetResultLine(v, PathString(sta), "xxx"), rated.Warnings));
          } catch (const std::exception& e) {
            if (SeriesEndsWith(e)) {
              const std::string variant = SeriesVariantName(number) + " (alpha_n = " + F4(Deg(alpha)) +
                                          " degrees, m_n = " + F4(m) + " mm, x1 = " + F4(x) + ")";
              out.Failure = variant + " could not be rated: " + e.what() + " The series ended there.";
              return;
            }
            // A variant STplus refuses, or whose geometry cannot be made, is listed with its grid
            // values in their columns (written as the rated lines write them) and the reason.
            out.ResultLines.push_back(SeriesFailedLine(GetResultHeader(), SeriesVariantName(number),
                                                       {{"alpha_n", FloatToStrW(Deg(alpha), 7, 4)},
                                                        {"m_n", FloatToStrW(m, 15, 6)},
                                                        {"x_1", FloatToStrW(x, 7, 4)}},
                                                       e.what()));
            ++out.Failed;
          }
        }
      }
    }
    progress(number, total);
  });
  if (out.Cancelled) out.ResultLines.push_back(SeriesCancelledLine(GetResultHeader(), out, "variants"));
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
  CloseSeries(out, "variants");
  return out;
}

void OptimiseEtaZ(tSgsDesign& design, std::vector<std::string>& trace) {
  const fs::path buffer = SgsBufferFile();
  tSgsDesign next = design;
  WriteSteFile(next, buffer);
  GetSteData(design, buffer, trace);
}
