#include "pgs/pgsseries.h"

#include <cmath>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/summary.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"

namespace fs = std::filesystem;

namespace {

std::string F6(double v) { return FloatToStrW(v, 0, 6); }
std::string F4(double v) { return FloatToStrW(v, 0, 4); }

// The largest pressure angle of a series, in degrees.
constexpr double kMaxAlphaDeg = 45;

// One variant of the grid: the base stage with the grid values. The planet keeps the given
// profile shift; sun and ring gear take what the unchanged centre distance asks for; the three
// gears keep the base's tip and root diameters.
tPgsDesign GridVariant(const tPgsDesign& base, double alpha_n, double m_n, double x_P) {
  tPgsDesign v = base;
  v.Checks.xZfix = false;
  v.Checks.xHfix = false;
  v.Checks.xPfix = true;
  const double alpha_t = std::atan(std::tan(alpha_n) / std::cos(base.Sun.beta));
  for (tZahnrad* g : {&v.Sun, &v.Planet, &v.Ring}) {
    g->alpha_n = alpha_n;
    g->alpha_t = alpha_t;
    g->m_n = m_n;
  }
  v.Planet.x = x_P;
  v.CalcGearsetData();
  return v;
}

// The grid values stay what the loop made of them, whatever precision the read-back echoes.
void KeepGridValues(tPgsDesign& v, double alpha_n, double m_n, double x_P) {
  for (tZahnrad* g : {&v.Sun, &v.Planet, &v.Ring}) {
    g->alpha_n = alpha_n;
    g->m_n = m_n;
  }
  v.Planet.x = x_P;
}

// Where the variants' files go and where STplus runs, from the settings at the series' start.
struct tVariantRun {
  fs::path steDir = STplusSettingPath("STplusPathSTE");
  fs::path staDir = STplusSettingPath("STplusPathSTA");
  tSTplusPlace place = STplusPlaceFromSettings();

  // Writes v to name + ".ste", rates it naming name + ".sta" and reads the summary and that
  // output file back into v. Returns the output file and what STplus warned of.
  struct tRated {
    fs::path sta;
    std::vector<std::string> warnings;
  };
  tRated Rate(tPgsDesign& v, const std::string& name, tPgsSeriesOutput& out) const {
    const fs::path ste = steDir / (name + ".ste");
    const fs::path sta = staDir / (name + ".sta");
    WriteSteFile(v, ste);
    out.SteFiles.push_back(ste);
    tSTplusRun rated = RunSTplus(place, ste, sta);
    ReadSTplusResults(v, ReadSummaryLines(place.SummaryFile), ReadLines(sta));
    return {sta, std::move(rated.Warnings)};
  }
};

void AddFailure(std::string& failure, const std::string& msg) { failure = failure.empty() ? msg : failure + "\n" + msg; }

// The stage as it was before the series, rated once more.
void RestoreAndRate(tPgsDesign& stage, const tPgsDesign& before, tPgsSeriesOutput& out) {
  stage = before;
  try {
    out.RatingLines = STplusCalculation(stage).ResultLines;
  } catch (const std::exception& e) {
    AddFailure(out.Failure, std::string("The stage could not be rated again after the series: ") + e.what());
  }
}

std::string Trace3(double a, double b, double c, int w, int d, const char* sep) {
  return FloatToStrW(a, w, d) + sep + FloatToStrW(b, w, d) + sep + FloatToStrW(c, w, d);
}

}  // namespace

tPgsOptiTexts PgsOptiTexts(const tZahnrad& sun, const tZahnrad& planet) {
  tPgsOptiTexts t;
  const double m = static_cast<double>(RoundHalfEven(sun.m_n * 100)) / 100;
  t.mn1 = F6(m + 0.01);
  t.mn2 = F6(m - 0.01);
  t.mndelta = F6(0.01);
  t.x1 = F6(planet.x + 0.1);
  t.x2 = F6(planet.x - 0.1);
  t.xd = F6(0.1);
  t.alpha_n1 = F6(22.5);
  t.alpha_n2 = F6(17.5);
  t.alpha_nd = F6(2.5);
  return t;
}

tPgsOptiRanges PgsOptiRanges(const tPgsOptiTexts& t) {
  tPgsOptiRanges r;
  r.mn = ReadSeriesRange(t.mn1, t.mn2, t.mndelta);
  r.x = ReadSeriesRange(t.x1, t.x2, t.xd);
  r.alpha_n = ReadSeriesRange(t.alpha_n1, t.alpha_n2, t.alpha_nd, true);
  r.nTotal = static_cast<long long>(r.mn.count) * r.x.count * r.alpha_n.count;
  return r;
}

std::string PgsOptiTextError(const tPgsOptiTexts& t) {
  return SeriesTextsError({
      {&t.mn1, "max. module"},         {&t.mndelta, "step width"},          {&t.mn2, "min. module"},
      {&t.x1, "max. x"},               {&t.xd, "delta x"},                  {&t.x2, "min. x"},
      {&t.alpha_n1, "max. alpha_n"},   {&t.alpha_nd, "delta alpha_n"},      {&t.alpha_n2, "min. alpha_n"},
  });
}

std::string PgsOptiRangeError(const tPgsOptiTexts& t) {
  std::string why = PgsOptiTextError(t);
  if (!why.empty()) return why;
  const tPgsOptiRanges r = PgsOptiRanges(t);
  const std::pair<const tSeriesRange*, const char*> ranges[] = {
      {&r.mn, "module"}, {&r.x, "profile shift"}, {&r.alpha_n, "pressure angle"}};
  for (const auto& [range, quantity] : ranges) {
    if (range->delta < 0) return std::string("The step of the ") + quantity + " must be greater than 0.";
    why = SeriesRangeError(*range, quantity);
    if (!why.empty()) return why;
  }
  if (!(r.mn.min > 0) || !(r.mn.max - (r.mn.count - 1) * r.mn.delta > 0))
    return "The modules of the series must be greater than 0.";
  const double alphaLast = r.alpha_n.max - (r.alpha_n.count - 1) * r.alpha_n.delta;
  if (!(alphaLast > 0) || !(r.alpha_n.min > 0) || !(r.alpha_n.max <= Rad(kMaxAlphaDeg)))
    return "The pressure angles of the series must lie between 0 and 45 degrees.";
  return SeriesTotalError(r.nTotal);
}

fs::path PgsBufferFile() { return STplusSettingPath("STplusPathSTE") / "PgsBuffer.ste"; }

std::string PgsOptiVariantName(const tSeriesStamp& t, int number) {
  return "kvt-opt_" + std::string("_") + SeriesStampText(t) + " ~ " + SeriesNumber(number);
}

std::string PgsOptiZPName(int number) { return "kvt-opti_zP_" + SeriesNumber(number); }

double PgsModuleCap(const tPgsDesign& s, double m_max) {
  const double zZP = static_cast<double>(s.Sun.z) + s.Planet.z;
  const double m1 = std::cos(s.Sun.beta) * 2 * s.a / zZP / std::cos(s.Sun.alpha_t);
  const double m2 = std::cos(s.Planet.beta) * 2 * s.a / zZP / std::cos(s.Planet.alpha_t);
  const double m3 = std::cos(s.Ring.beta) * s.Ring.d_Fa / s.Ring.z / std::cos(s.Ring.alpha_t);
  double cap = m_max;
  for (double m : {m1, m2, m3})
    if (std::isfinite(m) && m < cap) cap = m;
  return cap;
}

tPgsSeriesOutput PgsOptimise(tPgsDesign& stage, const tPgsAskRanges& askRanges, const tSeriesClock& clock,
                             const tSeriesRunner& runner) {
  const fs::path buffer = PgsBufferFile();
  WriteSteFile(stage, buffer);
  const tPgsDesign before = stage;

  tPgsSeriesOutput out;
  tPgsOptiTexts texts;
  if (!askRanges(texts)) {
    RestoreAndRate(stage, before, out);
    CloseSeries(out, "variants");
    return out;
  }
  const std::string rangeError = PgsOptiRangeError(texts);
  if (!rangeError.empty()) {
    out.Failure = rangeError;
    CloseSeries(out, "variants");
    return out;
  }
  const tPgsOptiRanges r = PgsOptiRanges(texts);
  out.Ran = true;
  out.ResultLines = {"", GetPgsResultHeader()};
  const int total = static_cast<int>(r.nTotal);
  out.Planned = total;

  // The variants are worked on copies of the stage, which stays as it is until the series is over.
  RunSeriesWork(runner, [&](const tCancelFlag* cancel, const tSeriesProgress& progress) {
    progress(0, total);
    // The stage as it is, rated once; the grid starts from what that rating read back.
    tPgsDesign base = before;
    try {
      STplusCalculation(base);
    } catch (const std::exception& e) {
      const std::string why = std::string("The stage could not be rated before the series: ") + e.what();
      if (SeriesEndsWith(e)) {
        out.Failure = why;
        return;
      }
      // Rated or not, the stage's own values are where the grid starts.
      AddFailure(out.Failure, why);
      AddFailure(out.Failure, "The variants start from the stage as it is.");
      base = before;
    }
    const double mCap = PgsModuleCap(base, r.mn.max);
    if (!(mCap - (r.mn.count - 1) * r.mn.delta > 0)) {
      AddFailure(out.Failure, "The largest module the stage allows, " + F6(mCap) + " mm, leaves no positive module for " +
                                  std::to_string(r.mn.count) + " modules in steps of " + F6(r.mn.delta) + " mm.");
      return;
    }
    const tVariantRun run;
    int& number = out.Run;
    for (int i = 0; i < r.alpha_n.count; ++i) {
      const double alpha = r.alpha_n.max - i * r.alpha_n.delta;
      for (int j = 0; j < r.mn.count; ++j) {
        const double m = mCap - j * r.mn.delta;
        for (int k = 0; k < r.x.count; ++k) {
          const double x = r.x.max - k * r.x.delta;
          progress(number, total);
          if (cancel && cancel->load()) {
            out.Cancelled = true;
            return;
          }
          ++number;
          try {
            tPgsDesign v = GridVariant(base, alpha, m, x);
            const auto rated = run.Rate(v, PgsOptiVariantName(clock(), number), out);
            KeepGridValues(v, alpha, m, x);
            out.ResultLines.push_back(SeriesRatedLine(GetPgsResultLine(v, PathString(rated.sta), "xxx"), rated.warnings));
          } catch (const std::exception& e) {
            if (SeriesEndsWith(e)) {
              const std::string variant = SeriesVariantName(number) + " (alpha_n = " + F4(Deg(alpha)) +
                                          " degrees, m_n = " + F6(m) + " mm, x_P = " + F4(x) + ")";
              AddFailure(out.Failure, variant + " could not be rated: " + e.what() + " The series ended there.");
              return;
            }
            // A variant STplus refuses, or whose geometry cannot be made, is listed with its grid
            // values in their columns (written as the rated lines write them) and the reason.
            out.ResultLines.push_back(SeriesFailedLine(GetPgsResultHeader(), SeriesVariantName(number),
                                                       {{"alpha_n", FloatToStrW(Deg(alpha), 7, 4)},
                                                        {"m_n", FloatToStrW(m, 7, 4)},
                                                        {"x_P", FloatToStrW(x, 7, 4)}},
                                                       e.what()));
            ++out.Failed;
          }
        }
      }
    }
    progress(number, total);
  });
  if (out.Cancelled) out.ResultLines.push_back(SeriesCancelledLine(GetPgsResultHeader(), out, "variants"));
  RestoreAndRate(stage, before, out);
  CloseSeries(out, "variants");
  return out;
}

std::vector<std::string> PgsZPTraceBlock(const tPgsDesign& s, const std::string& title) {
  auto degRad = [](double v) { return FloatToStrW(Deg(v), 15, 6) + "   " + FloatToStrW(v, 15, 6); };
  return {
      "",
      title,
      "",
      "          a = " + FloatToStrW(s.a, 15, 6),
      "        a_d = " + FloatToStrW(s.a_dZP, 15, 6) + " " + FloatToStrW(s.a_dPH, 15, 6),
      "          z = " + std::to_string(s.Sun.z) + "   " + std::to_string(s.Planet.z) + "   " + std::to_string(s.Ring.z),
      " alpha_wtZP = " + degRad(s.alpha_wtZP),
      " alpha_wtPH = " + degRad(s.alpha_wtPH),
      "    alpha_n = " + degRad(s.Sun.alpha_n),
      "        m_n = " + Trace3(s.Sun.m_n, s.Planet.m_n, s.Ring.m_n, 15, 6, " "),
      "          d = " + Trace3(s.Sun.d, s.Planet.d, s.Ring.d, 9, 4, " "),
      "        d_b = " + Trace3(s.Sun.d_b, s.Planet.d_b, s.Ring.d_b, 9, 4, " "),
      "        d_w = " + FloatToStrW(s.d_wZ, 9, 4) + " " + FloatToStrW(s.d_wPZ, 9, 4) + " " +
          FloatToStrW(s.d_wPH, 9, 4) + " " + FloatToStrW(s.d_wH, 9, 4),
      "        d_a = " + Trace3(s.Sun.d_a, s.Planet.d_a, s.Ring.d_a, 9, 4, " "),
      "        d_f = " + FloatToStrW(s.Sun.d_f, 15, 6) + " " + FloatToStrW(s.Planet.d_f, 9, 4) + " " +
          FloatToStrW(s.Ring.d_f, 9, 4),
      "          x = " + Trace3(s.Sun.x, s.Planet.x, s.Ring.x, 15, 6, "   "),
      "   h_aPStar = " + Trace3(s.Sun.h_aPStar, s.Planet.h_aPStar, s.Ring.h_aPStar, 9, 4, " "),
      "   h_fPStar = " + Trace3(s.Sun.h_fPStar, s.Planet.h_fPStar, s.Ring.h_fPStar, 9, 4, " "),
      "",
  };
}

namespace {

// Module, profile shifts and diameters of the stage refitted to its centre distance for the
// planet's present tooth number (the planet keeps its profile shift).
void RefitToCentreDistance(tPgsDesign& s) {
  tZahnrad& Z = s.Sun;
  tZahnrad& P = s.Planet;
  tZahnrad& H = s.Ring;
  const double a = s.a;
  const double zZ = Z.z, zP = P.z, zH = H.z;
  const double m_ZP = std::cos(Z.beta) * 2 * a / (zZ + zP);
  const double m_PH = std::cos(P.beta) * 2 * a / (zP + zH);
  const double m = (m_ZP - m_PH) / 2;
  Z.m_n = P.m_n = H.m_n = m;
  s.a_dZP = (zZ + zP) * m / (2 * std::cos(Z.beta));
  s.a_dPH = (zP + zH) * m / (2 * std::cos(P.beta));
  for (tZahnrad* g : {&Z, &P, &H}) {
    g->d = g->z * m / std::cos(g->beta);
    g->d_b = g->d * std::cos(g->alpha_t);
  }
  s.d_wZ = 2 * a * zZ / (zZ + zP);
  s.d_wPZ = 2 * a * zP / (zP + zZ);
  s.d_wPH = -2 * a * zP / (zP + zH);
  s.d_wH = -2 * a * zH / (zH + zP);
  s.alpha_wtZP = std::acos(Z.d_b / s.d_wZ);
  s.alpha_wtPH = std::acos(H.d_b / s.d_wH);
  s.sum_xZP = (zZ + zP) * (Inv(s.alpha_wtZP) - Inv(Z.alpha_t)) / (2 * std::tan(Z.alpha_n));
  s.sum_xPH = (zP + zH) * (Inv(s.alpha_wtPH) - Inv(P.alpha_t)) / (2 * std::tan(H.alpha_n));
  Z.x = s.sum_xZP - P.x;
  H.x = s.sum_xPH - P.x;
  for (tZahnrad* g : {&Z, &P, &H}) {
    SetDiametersFromRack(*g);
    // The ring gear's tip never lies inside its base circle.
    if (g == &H) g->d_a = InternalTipDiameter(g->d_a, g->d_b);
    g->s_t = (kPi / 2 + 2 * g->x * std::tan(g->alpha_n)) * m / std::cos(g->beta);
    CalcTipThickness(*g);
  }
  for (double v : {m, s.alpha_wtZP, s.alpha_wtPH, s.sum_xZP, s.sum_xPH, Z.s_a, P.s_a, H.s_a})
    if (!std::isfinite(v))
      throw EPgsError("The centre distance " + NumberForMessage(a, 4) + " mm cannot be reached with z_P = " +
                      std::to_string(P.z) + ".");
}

}  // namespace

tPgsSeriesOutput PgsOptimiseZP(tPgsDesign& stage, const tSeriesRunner& runner) {
  const int zP = stage.Planet.z;
  if (zP - 2 < 1)
    throw EPgsError("The planet series rates z_P + 2 down to z_P - 2; with z_P = " + std::to_string(zP) +
                    " the smallest planet tooth number would be below 1.");
  const tVariantRun run;
  const tPgsDesign before = stage;

  tPgsSeriesOutput out;
  out.Ran = true;
  out.ResultLines = {"", GetPgsResultHeader()};
  constexpr int kRuns = 5;
  out.Planned = kRuns;
  RunSeriesWork(runner, [&](const tCancelFlag* cancel, const tSeriesProgress& progress) {
    for (int i = 1; i <= kRuns; ++i) {
      progress(i - 1, kRuns);
      if (cancel && cancel->load()) {
        out.Cancelled = true;
        return;
      }
      out.Run = i;
      tPgsDesign v = before;
      v.Planet.z = zP + 3 - i;
      const std::string name = "Run " + SeriesNumber(i) + " (z_P = " + std::to_string(v.Planet.z) + ")";
      // A run that is not rated is listed with its planet tooth number in its column and the reason.
      auto notRated = [&](const std::string& why) {
        out.ResultLines.push_back(
            SeriesFailedLine(GetPgsResultHeader(), "Run " + SeriesNumber(i), {{"z_P", std::to_string(v.Planet.z)}}, why));
        ++out.Failed;
      };
      try {
        const auto block1 = PgsZPTraceBlock(v, "1. tPgs.CalcGearsetData:");
        out.Trace.insert(out.Trace.end(), block1.begin(), block1.end());
        RefitToCentreDistance(v);
        const auto block2 = PgsZPTraceBlock(v, "2. tPgs.CalcGearsetData:");
        out.Trace.insert(out.Trace.end(), block2.begin(), block2.end());
        v.AdjustTipDiameters();
        v.CalcGearsetData();
      } catch (const std::exception& e) {
        notRated(e.what());
        continue;
      }
      try {
        const auto rated = run.Rate(v, PgsOptiZPName(i), out);
        out.ResultLines.push_back(SeriesRatedLine(GetPgsResultLine(v, PathString(rated.sta), "xxx"), rated.warnings));
      } catch (const std::exception& e) {
        if (SeriesEndsWith(e)) {
          AddFailure(out.Failure, name + " could not be rated: " + e.what() + " The series ended there.");
          return;
        }
        notRated(e.what());
      }
    }
    progress(kRuns, kRuns);
  });
  if (out.Cancelled) out.ResultLines.push_back(SeriesCancelledLine(GetPgsResultHeader(), out, "runs"));
  CloseSeries(out, "runs");
  stage = before;
  return out;
}
