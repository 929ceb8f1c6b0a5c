// The optimisation series of a planetary stage: the ranges of its dialog, the names of its files,
// the grid series and the planet series rated by the project's own STplus with a clock the test
// sets, and every way a grid series ends with script stand-ins.
#include "pgs/pgsseries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"
#include "pgs/pgstestenv.h"
#include "support/seriesclock.h"
#include "support/stplusdir.h"
#include "support/tablefields.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Columns(const std::string& line) { return TableFields(line); }

size_t Column(const std::string& name) {
  const auto h = Columns(GetPgsResultHeader());
  return static_cast<size_t>(std::find(h.begin(), h.end(), name) - h.begin());
}

// A stage of module 2 at its zero-shift centre distance: 24 / 24 / -72 teeth, a = 48 mm.
tPgsDesign Stage() { return tPgsDesign::CreateByCentreDistance(30, 30, -90, 3, 0, 60, 1, 500, 3000); }

tPgsOptiTexts Texts(const char* mn1, const char* mnd, const char* mn2, const char* x1, const char* xd, const char* x2,
                    const char* a1, const char* ad, const char* a2) {
  return {mn1, mnd, mn2, x1, xd, x2, a1, ad, a2};
}

// The program directory with the working files of a calculation.
struct tPlace {
  tPgsTestData env;
  tSTplusDir dir;
  explicit tPlace(tSTplusDir::tProgram program) : dir(program) {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  }
};

tPgsAskRanges Answer(const tPgsOptiTexts& t) {
  return [t](tPgsOptiTexts& texts) {
    texts = t;
    return true;
  };
}

}  // namespace

TEST(PgsOptiRanges, DialogStartsFromTheStage) {
  struct tCase {
    double m_n, x_P;
    const char *mn1, *mn2, *x1, *x2;
  } cases[] = {{2, 0, "2.010000", "1.990000", "0.100000", "-0.100000"},
               {2.125, 0.25, "2.130000", "2.110000", "0.350000", "0.150000"},  // 212.5 rounds to 212
               {2.375, -0.3, "2.390000", "2.370000", "-0.200000", "-0.400000"}};  // 237.5 rounds to 238
  for (const tCase& c : cases) {
    tPgsDesign s;
    s.Sun.m_n = c.m_n;
    s.Planet.x = c.x_P;
    const tPgsOptiTexts t = PgsOptiTexts(s.Sun, s.Planet);
    EXPECT_EQ(t.mn1, c.mn1) << c.m_n;
    EXPECT_EQ(t.mn2, c.mn2) << c.m_n;
    EXPECT_EQ(t.mndelta, "0.010000");
    EXPECT_EQ(t.x1, c.x1);
    EXPECT_EQ(t.x2, c.x2);
    EXPECT_EQ(t.xd, "0.100000");
    EXPECT_EQ(t.alpha_n1, "22.500000");
    EXPECT_EQ(t.alpha_nd, "2.500000");
    EXPECT_EQ(t.alpha_n2, "17.500000");
    const tPgsOptiRanges r = PgsOptiRanges(t);
    EXPECT_EQ(r.mn.count, 3);
    EXPECT_EQ(r.x.count, 3);
    EXPECT_EQ(r.alpha_n.count, 3);
    EXPECT_EQ(r.nTotal, 27);
    EXPECT_EQ(PgsOptiRangeError(t), "");
  }
}

TEST(PgsOptiRanges, ReversedRangesAreOrdered) {
  const tPgsOptiRanges r = PgsOptiRanges(Texts("1.99", "0.01", "2.01", "-0.1", "0.05", "0.1", "17.5", "2.5", "22.5"));
  EXPECT_EQ(r.mn.max, 2.01);
  EXPECT_EQ(r.mn.min, 1.99);
  EXPECT_EQ(r.x.max, 0.1);
  EXPECT_EQ(r.x.count, 5);
  EXPECT_DOUBLE_EQ(r.alpha_n.max, 22.5 * kPi / 180);
  EXPECT_DOUBLE_EQ(r.alpha_n.min, 17.5 * kPi / 180);
  EXPECT_EQ(r.nTotal, 45);
}

TEST(PgsOptiRanges, RangesThatCannotRunAreNamed) {
  struct tCase {
    tPgsOptiTexts t;
    const char* says;
  } cases[] = {
      {Texts("2.01", "0.01", "1.99", "0.1", "0.1", "-0.1", "22.5", "2.5", "17.5"), ""},
      {Texts("2,01", "0.01", "1.99", "0.1", "0.1", "-0.1", "22.5", "2.5", "17.5"), "max. module = 2,01: this is no number. Nothing was changed."},
      {Texts("2.01", "0.01", "1.99", "0.1", "", "-0.1", "22.5", "2.5", "17.5"), "delta x = : this is no number. Nothing was changed."},
      {Texts("2.01", "0.01", "1.99", "0.1", "0.1", "-0.1", "22.5", "2.5", "nan"), "min. alpha_n = nan: this is no number. Nothing was changed."},
      {Texts("2.01", "0", "1.99", "0.1", "0.1", "-0.1", "22.5", "2.5", "17.5"), "The step of the module must not be 0."},
      {Texts("2.01", "-0.01", "1.99", "0.1", "0.1", "-0.1", "22.5", "2.5", "17.5"), "The step of the module must be greater than 0."},
      {Texts("2.01", "0.01", "1.99", "0.1", "-0.1", "-0.1", "22.5", "2.5", "17.5"), "The step of the profile shift must be greater than 0."},
      {Texts("2.01", "0.01", "1.99", "0.1", "0.1", "-0.1", "22.5", "0", "17.5"), "The step of the pressure angle must not be 0."},
      {Texts("2.01", "0.01", "1.99", "1", "1e-9", "-1", "22.5", "2.5", "17.5"), "The range of the profile shift gives too many values for its step."},
      {Texts("0.02", "0.01", "0", "0.1", "0.1", "-0.1", "22.5", "2.5", "17.5"), "The modules of the series must be greater than 0."},
      {Texts("0.02", "0.01", "-0.5", "0.1", "0.1", "-0.1", "22.5", "2.5", "17.5"), "The modules of the series must be greater than 0."},
      {Texts("2.01", "0.01", "1.99", "0.1", "0.1", "-0.1", "45", "2.5", "40"), ""},
      {Texts("2.01", "0.01", "1.99", "0.1", "0.1", "-0.1", "45.5", "2.5", "40"), "The pressure angles of the series must lie between 0 and 45 degrees."},
      {Texts("2.01", "0.01", "1.99", "0.1", "0.1", "-0.1", "10", "2.5", "0"), "The pressure angles of the series must lie between 0 and 45 degrees."},
      {Texts("2.01", "0.01", "1.99", "0.1", "0.1", "-0.1", "10", "2.5", "-5"), "The pressure angles of the series must lie between 0 and 45 degrees."},
      {Texts("3", "0.001", "1", "0.5", "0.01", "-0.5", "22.5", "2.5", "17.5"), "The series would make 606303 calculations; at most 100000 are possible."},
  };
  for (const auto& c : cases) EXPECT_EQ(PgsOptiRangeError(c.t), c.says) << c.t.mn1 << " " << c.t.mndelta << " " << c.t.alpha_n1;
}

TEST(PgsOptiRanges, FileNames) {
  tTestClock clock;
  const tSeriesStamp t = clock();
  EXPECT_EQ(PgsOptiVariantName(t, 7), "kvt-opt__2024-05-17-09-03-27-045 ~ 007");
  EXPECT_EQ(PgsOptiVariantName(t, 1000), "kvt-opt__2024-05-17-09-03-27-045 ~ 1000");
  EXPECT_EQ(PgsOptiZPName(3), "kvt-opti_zP_003");
  tPlace place(tSTplusDir::kScript);
  EXPECT_EQ(PgsBufferFile(), fs::path(STplusPathSTE) / "PgsBuffer.ste");
}

// The cap is where the sun - planet mesh's working pressure angle reaches 0 (zero-backlash centre
// distance times cos alpha_t equals a) or the ring gear's base circle reaches its tip form circle.
TEST(PgsOptiRanges, ModuleCap) {
  tPgsTestData env;
  const tPgsDesign s = Stage();
  EXPECT_EQ(PgsModuleCap(s, 2.01), 2.01);
  const double cap = PgsModuleCap(s, 100);
  ASSERT_LT(cap, 100);
  const double alpha_t = s.Sun.alpha_t;
  const double zpAngle = (s.Sun.z + s.Planet.z) * cap / 2 * std::cos(alpha_t);  // beta = 0
  const double ringBase = s.Ring.z * cap * std::cos(alpha_t);
  EXPECT_LE(zpAngle, s.a + 1e-9);
  EXPECT_GE(ringBase, s.Ring.d_Fa - 1e-9);
  EXPECT_TRUE(std::fabs(zpAngle - s.a) < 1e-9 || std::fabs(ringBase - s.Ring.d_Fa) < 1e-9);
}

TEST(PgsSeries, ThreeByThreeByThreeWithSTplus) {
  tPlace place(tSTplusDir::kReal);
  tPgsDesign s = Stage();
  s.Checks.xZfix = true;  // the series fixes the planet's shift; the fix boxes come back afterwards
  s.Checks.xPfix = false;
  const tPgsDesign before = s;
  tPgsDesign plain = before;
  const std::string plainLine = STplusCalculation(plain).ResultLines[2];

  tTestClock clock;
  const tPgsOptiTexts t = PgsOptiTexts(s.Sun, s.Planet);
  tPgsSeriesOutput out = PgsOptimise(s, Answer(t), std::ref(clock));
  EXPECT_EQ(out.Failure, "");
  EXPECT_TRUE(place.env.io.Errors().empty());
  EXPECT_TRUE(out.Ran);
  ASSERT_EQ(out.SteFiles.size(), 27u);
  std::set<std::string> contents;
  for (const auto& f : out.SteFiles) contents.insert(ReadFileBytes(f));
  EXPECT_EQ(contents.size(), 27u);
  for (int n = 1; n <= 27; ++n)
    EXPECT_EQ(out.SteFiles[static_cast<size_t>(n - 1)],
              fs::path(STplusPathSTE) / ("kvt-opt__2024-05-17-09-03-27-0" + std::to_string(44 + n) + " ~ " +
                                         (n < 10 ? "00" : "0") + std::to_string(n) + ".ste"));

  ASSERT_EQ(out.ResultLines.size(), 27u + 2);
  EXPECT_EQ(out.ResultLines[0], "");
  EXPECT_EQ(out.ResultLines[1], GetPgsResultHeader());
  const char* vdi[] = {"S_F2737", "S_FstA", "S_FstVb", "S_FstViE", "S_FstVaE", "S_FstV"};
  std::set<std::string> ownVdi;
  int clean = 0, warning = 0;
  int n = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        const auto c = Columns(out.ResultLines[2 + static_cast<size_t>(n)]);
        const fs::path sta =
            fs::path(STplusPathSTA) / out.SteFiles[static_cast<size_t>(n)].filename().replace_extension(".sta");
        ++n;
        EXPECT_EQ(c[Column("alpha_n")], FloatToStrW(22.5 - i * 2.5, 7, 4)) << n;
        EXPECT_EQ(c[Column("m_n")], FloatToStrW(2.01 - j * 0.01, 7, 4)) << n;
        EXPECT_EQ(c[Column("x_P")], FloatToStrW(0.1 - k * 0.1, 7, 4)) << n;
        EXPECT_EQ(c[0], "STplus output file = " + PathString(sta)) << n;
        // The line's own columns end with the info text, which carries what the variant's report
        // warns of (STplus warns of interference on some of these variants); the line has the
        // header's fields, no more.
        const std::string& line = out.ResultLines[2 + static_cast<size_t>(n - 1)];
        const auto warned = ReportFileWarnings(sta);
        EXPECT_EQ(GetPgsResultHeader().back(), ';');
        EXPECT_EQ(Columns(GetPgsResultHeader()).size() - 1, c.size()) << line;  // the header ends with ';'
        EXPECT_EQ(c[Column("Info")].find("STplus warns"), warned.empty() ? std::string::npos : 6u) << line;
        EXPECT_EQ(c.size(), Column("Info") + 1) << line;
        EXPECT_EQ(c[Column("Info")], SeriesRatedLine("xxx", warned)) << n;
        (warned.empty() ? clean : warning)++;
        const tPgsVdi2737 own = ReadVdi2737Results(ReadLines(sta));
        const double values[] = {own.S_F2737, own.S_FstA, own.S_FstVb, own.S_FstViE, own.S_FstVaE, own.S_FstV};
        EXPECT_GT(own.S_FstA, 0) << n;
        std::string joined;
        for (size_t v = 0; v < 6; ++v) {
          EXPECT_EQ(c[Column(vdi[v])], FloatToStrW(values[v], 5, 2)) << n << " " << vdi[v];
          joined += c[Column(vdi[v])];
        }
        ownVdi.insert(joined);
      }
  // The variants differ, and so do their ring gear safeties; some warn, some do not.
  EXPECT_GT(ownVdi.size(), 1u);
  EXPECT_GT(clean, 0);
  EXPECT_GT(warning, 0);
  // The stage afterwards is what one plain calculation of the stage before gives.
  EXPECT_EQ(SteFileLines(s), SteFileLines(plain));
  EXPECT_EQ(s.EditTexts, plain.EditTexts);
  EXPECT_TRUE(s.Checks.xZfix);
  EXPECT_FALSE(s.Checks.xPfix);
  ASSERT_EQ(out.RatingLines.size(), 4u);
  EXPECT_EQ(out.RatingLines[2], plainLine);
  EXPECT_EQ(ReadLines(PgsBufferFile()), SteFileLines(before));
}

// Every way a grid series ends: what is listed, what failed, and the stage restored. Runs that
// STplus refuses (with its reason) are listed in their place and the series goes on; only an
// STplus that cannot start or the user's cancel ends it early.
TEST(PgsSeries, HoweverTheSeriesEnds) {
  const std::string summary =
      "$ PLANETENGETRIEBE_TEIL1\r\nSICHERHEIT_S_F = 2.5 2.25\r\n$ PLANETENGETRIEBE_TEIL2\r\n"
      "SICHERHEIT_S_F = 1.75 1.5\r\n";
  // Counts its runs in "runs" and rates with a fixed summary and report; refuses the runs `refuses`
  // (a "|"-list), saying why on its error output.
  auto script = [&summary](const tSTplusDir& dir, const std::string& refuses) {
    return "n=$(cat runs 2>/dev/null || echo 0)\nn=$((n+1))\necho $n > runs\n"
           "case $n in " + refuses + ") echo \"STplus: no rating for run $n\" >&2; exit 3;; esac\n"
           "out=$(sed -n 's/^Ausgabedatei = //p' STplus.cfg | tr -d '\\r')\n"
           "printf 'report\\r\\nStep 2:\\r\\nsafety factor (cracks)  . . . . . S_FstA 1.875\\r\\n"
           "Internal gear load capacity acc. FVA 389\\r\\n' > \"$out\"\n"
           "printf '" + summary + "' > '" + PathString(dir.Sts()) + "'";
  };
  // A variant STplus refused, read back field by field: its name, its grid values written as the
  // rated lines write them (m_n, alpha_n and x_P in 7:4), STplus's reason in Info with its ';'
  // made ','; every other field empty.
  auto refused = [](int n, const char* m_n, const char* alpha_n, const char* x_P, int run) {
    return std::vector<std::string>{"file name=Variant " + SeriesNumber(n) + " of the series", std::string("m_n=") + m_n,
                                    std::string("alpha_n=") + alpha_n, std::string("x_P=") + x_P,
                                    "Info=could not be rated: STplus ended with the exit code 3, no results were read. "
                                    "STplus: no rating for run " + std::to_string(run)};
  };
  struct tCase {
    const char* name;
    const char* refuses;  // runs STplus refuses; nullptr: no program at all
    bool cancel;          // Cancel in the range dialog
    int cancelAt;         // the variant after which the user cancels the running series (0 never)
    size_t lines;         // variant lines listed
    std::vector<std::pair<size_t, std::vector<std::string>>> listed;  // the filled fields of variants not rated
    std::vector<std::string> says;                       // in the failure (none: no failure)
    const char* runs;     // the runs made ("" no program)
  } cases[] = {
      // Run 1 rates the stage before the series, run 2 is variant 1, run 3 variant 2, run 28 variant 27;
      // the last run rates the restored stage.
      {"STplus refuses variants 2 and 27", "3|28", false, 0, 27,
       {{2, refused(2, " 2.0100", "22.5000", " 0.0000", 3)}, {27, refused(27, " 1.9900", "17.5000", "-0.1000", 28)}},
       {"2 of 27 variants of the series could not be rated; their lines in the table say why."}, "29\n"},
      {"STplus refuses the stage before the series", "1", false, 0, 27, {},
       {"The stage could not be rated before the series: STplus ended with the exit code 3; no results were read. "
        "STplus: no rating for run 1\nThe variants start from the stage as it is."},
       "29\n"},
      {"STplus cannot start", nullptr, false, 0, 0, {}, {"could not be started", "rated again after the series"}, ""},
      {"Cancel in the dialog", "0", true, 0, 0, {}, {}, "1\n"},
      {"cancelled after variant 3", "0", false, 3, 3, {}, {}, "5\n"},
      {"cancelled after variant 3, variant 2 refused", "3", false, 3, 3,
       {{2, refused(2, " 2.0100", "22.5000", " 0.0000", 3)}},
       {}, "5\n"},
      {"finished", "0", false, 0, 27, {}, {}, "29\n"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPlace place(tSTplusDir::kScript);
    if (c.refuses) place.dir.Program(script(place.dir, c.refuses));
    tPgsDesign s = Stage();
    s.SteFileName = "mine.ste";
    s.StaFileName = PathString(place.dir.path() / "sta" / "mine.sta");
    s.Checks.xHfix = true;
    s.Checks.xPfix = false;
    const tPgsDesign before = s;
    tTestClock clock;
    // The user's cancel, as the working window sets it while the variant in progress runs.
    tCancelFlag cancel{false};
    std::vector<int> done;
    auto runner = [&](const tSeriesWork& work) {
      work(&cancel, [&](int n, int total) {
        EXPECT_EQ(total, 27);
        done.push_back(n);
        if (c.cancelAt && n == c.cancelAt) cancel = true;
      });
      return !cancel;
    };
    tPgsSeriesOutput out = PgsOptimise(
        s,
        [&](tPgsOptiTexts& t) {
          t = PgsOptiTexts(s.Sun, s.Planet);
          return !c.cancel;
        },
        std::ref(clock), runner);
    EXPECT_EQ(out.Ran, !c.cancel);
    EXPECT_EQ(out.Cancelled, c.cancelAt != 0);
    ASSERT_EQ(out.ResultLines.size(), c.cancel ? 0u : c.lines + 2 + (c.cancelAt ? 1 : 0));
    // Every line keeps the header's columns, the rated, the refused and the closing line alike.
    EXPECT_EQ(LinesOutOfColumns(out.ResultLines, GetPgsResultHeader()), std::vector<std::string>{});
    for (size_t v = 1; v <= c.lines; ++v) {
      const std::string& line = out.ResultLines[1 + v];
      std::vector<std::string> why;
      for (const auto& [n, fields] : c.listed)
        if (n == v) why = fields;
      if (why.empty()) {
        EXPECT_EQ(line.rfind("STplus output file = ", 0), 0u) << v << ": " << line;
      } else {
        EXPECT_EQ(FilledFields(line, GetPgsResultHeader()), why);
      }
    }
    EXPECT_EQ(out.Failed, static_cast<int>(c.listed.size()));
    if (c.refuses && !c.cancel) {
      // 0 before the stage's own rating and before the first variant, then each variant done.
      ASSERT_EQ(done.size(), c.lines + 2);
      for (size_t i = 1; i < done.size(); ++i) EXPECT_EQ(done[i], static_cast<int>(i - 1));
    }
    if (c.says.empty()) {
      EXPECT_EQ(out.Failure, "");
    }
    // A cancelled series: the table's last line and the closing message say how far it got.
    if (c.cancelAt) {
      EXPECT_EQ(FilledFields(out.ResultLines.back(), GetPgsResultHeader()),
                std::vector<std::string>{"Info=The series was cancelled after 3 of its 27 variants."});
      EXPECT_EQ(out.Closing, c.listed.empty()
                                 ? "The series was cancelled after 3 of its 27 variants; all of them were rated."
                                 : "The series was cancelled after 3 of its 27 variants; 1 of them could not be rated, "
                                   "their lines in the table say why.");
      EXPECT_EQ(out.ClosingIsError, !c.listed.empty());
    } else {
      EXPECT_EQ(out.Closing, out.Failure);
    }
    for (const std::string& part : c.says) EXPECT_NE(out.Failure.find(part), std::string::npos) << out.Failure;
    // The stage as before (gears, fields, fix boxes, file names), rated once more where STplus runs.
    EXPECT_EQ(SteFileLines(s), SteFileLines(before));
    EXPECT_EQ(s.SteFileName, "mine.ste");
    EXPECT_EQ(s.StaFileName, before.StaFileName);
    EXPECT_TRUE(s.Checks.xHfix);
    EXPECT_FALSE(s.Checks.xPfix);
    EXPECT_EQ(s.Planet.x, before.Planet.x);
    EXPECT_EQ(s.Sun.m_n, before.Sun.m_n);
    EXPECT_EQ(s.S_FZ, c.refuses ? 2.5 : before.S_FZ);
    EXPECT_EQ(out.RatingLines.size(), c.refuses ? 4u : 0u);
    EXPECT_EQ(ReadLines(PgsBufferFile()), SteFileLines(before));
    if (*c.runs) {
      EXPECT_EQ(ReadFileBytes(fs::path(STplusPath) / "runs"), c.runs);
    }
  }
}

// A module range above the stage's cap: the first variants lie at or near the module where the
// sun - planet mesh's working pressure angle reaches 0, and the project's STplus refuses what it
// cannot rate. Each of those is listed with STplus's reason, and every variant is listed.
TEST(PgsSeries, VariantsTheProjectsSTplusRefusesAreListedAndTheSeriesGoesOn) {
  tPlace place(tSTplusDir::kReal);
  tPgsDesign s = Stage();
  const tPgsDesign before = s;
  tTestClock clock;
  const tPgsOptiTexts t = Texts("3", "0.01", "2.9", "0.1", "0.1", "0", "20", "2.5", "20");
  ASSERT_LT(PgsModuleCap(s, 3), 3);
  tPgsSeriesOutput out = PgsOptimise(s, Answer(t), std::ref(clock));
  const int planned = 11 * 2;
  ASSERT_EQ(out.ResultLines.size(), 2u + planned);
  ASSERT_GT(out.Failed, 0);
  ASSERT_LT(out.Failed, planned);
  // Read back field by field: every line keeps the header's columns. A refused variant names
  // itself, holds its grid values in their columns, written as the rated lines write them, and
  // STplus's own reason in Info; its other fields are empty.
  const std::string& header = GetPgsResultHeader();
  EXPECT_EQ(LinesOutOfColumns(out.ResultLines, header), std::vector<std::string>{});
  const double cap = PgsModuleCap(s, 3);
  int failed = 0;
  for (size_t i = 2; i < out.ResultLines.size(); ++i) {
    const std::string& line = out.ResultLines[i];
    if (line.rfind("STplus output file = ", 0) == 0) continue;
    ++failed;
    const int n = static_cast<int>(i - 1);
    const auto filled = FilledFields(line, header);
    ASSERT_EQ(filled.size(), 5u) << line;
    EXPECT_EQ(filled[0], "file name=Variant " + SeriesNumber(n) + " of the series");
    EXPECT_EQ(filled[1], "m_n=" + FloatToStrW(cap - (n - 1) / 2 * 0.01, 7, 4)) << line;
    EXPECT_EQ(filled[2], "alpha_n=20.0000");
    EXPECT_EQ(filled[3], n % 2 ? "x_P= 0.1000" : "x_P= 0.0000");
    EXPECT_EQ(filled[4].rfind("Info=could not be rated: STplus ended with the exit code 1, no results were read. STplus: ", 0),
              0u) << line;
  }
  EXPECT_EQ(failed, out.Failed);
  EXPECT_EQ(out.Failure, SeriesFailedSummary(out.Failed, planned, "variants"));
  EXPECT_EQ(SteFileLines(s), SteFileLines(before));
  EXPECT_EQ(out.RatingLines.size(), 4u);
}

TEST(PgsSeries, RangesThatCannotRunRunNothing) {
  tPlace place(tSTplusDir::kScript);
  place.dir.Program("touch ran");
  tPgsDesign s = Stage();
  const auto before = SteFileLines(s);
  tPgsSeriesOutput out = PgsOptimise(s, Answer(Texts("2.01", "0", "1.99", "0.1", "0.1", "-0.1", "22.5", "2.5", "17.5")));
  EXPECT_EQ(out.Failure, "The step of the module must not be 0.");
  EXPECT_FALSE(out.Ran);
  EXPECT_FALSE(fs::exists(fs::path(STplusPath) / "ran"));
  EXPECT_EQ(SteFileLines(s), before);
}

TEST(PgsPlanetSeries, FiveRunsWithSTplus) {
  tPlace place(tSTplusDir::kReal);
  // 42 / 30 / -102 teeth at a = 72 mm (module 2 at zero shift).
  tPgsDesign s = tPgsDesign::CreateByCentreDistance(42, 30, -102, 3, 0, 72, 1, 500, 3000);
  const tPgsDesign before = s;
  tPgsSeriesOutput out = PgsOptimiseZP(s);
  EXPECT_EQ(out.Failure, "");
  ASSERT_EQ(out.ResultLines.size(), 7u);
  EXPECT_EQ(out.ResultLines[0], "");
  EXPECT_EQ(out.ResultLines[1], GetPgsResultHeader());
  // Module refitted to a = 48: the mean of 2a / (z_Z + z_P) and 2a / (|z_H| - z_P) (worked out by hand).
  const struct {
    int z_P;
    const char* m_n;
  } runs[] = {{32, "2.001544"}, {31, "2.000386"}, {30, "2.000000"}, {29, "2.000386"}, {28, "2.001544"}};
  ASSERT_EQ(out.SteFiles.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const auto c = Columns(out.ResultLines[2 + i]);
    EXPECT_EQ(c[Column("z_P")], std::to_string(runs[i].z_P));
    // A run's line carries what its report warns of in its info field, and has no field more.
    const auto warned = ReportFileWarnings(fs::path(STplusPathSTA) / ("kvt-opti_zP_00" + std::to_string(i + 1) + ".sta"));
    EXPECT_EQ(c.size(), Column("Info") + 1) << i;
    EXPECT_EQ(c[Column("Info")], SeriesRatedLine("xxx", warned)) << i;
    EXPECT_EQ(out.SteFiles[i], fs::path(STplusPathSTE) / ("kvt-opti_zP_00" + std::to_string(i + 1) + ".ste"));
  }
  // Two blocks per run, each of 19 lines under its title.
  ASSERT_EQ(out.Trace.size(), 5u * 2 * 19);
  for (size_t i = 0; i < 5; ++i) {
    const size_t b1 = i * 38, b2 = b1 + 19;
    EXPECT_EQ(out.Trace[b1 + 1], "1. tPgs.CalcGearsetData:");
    EXPECT_EQ(out.Trace[b2 + 1], "2. tPgs.CalcGearsetData:");
    EXPECT_EQ(out.Trace[b2 + 5], "          z = 42   " + std::to_string(runs[i].z_P) + "   -102");
    EXPECT_EQ(out.Trace[b2 + 9].substr(0, 14), "        m_n = ");
    EXPECT_EQ(out.Trace[b2 + 9].substr(14, 15), std::string(15 - std::strlen(runs[i].m_n), ' ') + runs[i].m_n) << i;
    // The ring gear's tip is never inside its base circle (both negative).
    const auto words = [](const std::string& l) {
      std::vector<double> v;
      for (size_t p = 14; p < l.size();) {
        while (p < l.size() && l[p] == ' ') ++p;
        size_t e = l.find(' ', p);
        if (p < l.size()) v.push_back(Str2Float(l.substr(p, e == std::string::npos ? std::string::npos : e - p)));
        p = e;
      }
      return v;
    };
    const auto d_b = words(out.Trace[b2 + 11]);
    const auto d_a = words(out.Trace[b2 + 13]);
    ASSERT_EQ(d_a.size(), 3u);
    EXPECT_LE(d_a[2], d_b[2]) << i;
  }
  // The stage as it was.
  EXPECT_EQ(SteFileLines(s), SteFileLines(before));
  EXPECT_EQ(s.Planet.z, 30);
  EXPECT_EQ(s.EditTexts, before.EditTexts);
}

TEST(PgsPlanetSeries, ASmallPlanetRunsNothing) {
  tPlace place(tSTplusDir::kScript);
  place.dir.Program("touch ran");
  tPgsDesign s;
  s.Planet.z = 2;
  EXPECT_THROW(PgsOptimiseZP(s), EPgsError);
  EXPECT_FALSE(fs::exists(fs::path(STplusPath) / "ran"));
}

// A run whose tips cannot reach the minimum tip thickness is named and the series goes on with
// the next tooth number; nothing of it is rated.
TEST(PgsPlanetSeries, ARunWithoutTheMinimumTipThicknessIsListedAndTheSeriesGoesOn) {
  tPlace place(tSTplusDir::kScript);
  place.dir.Program("touch ran");
  tPgsDesign s = tPgsDesign::CreateByCentreDistance(42, 30, -102, 3, 0, 72, 1, 500, 3000);
  s.Sun.s_anStar = 5;  // no tip of the sun is that thick
  const tPgsDesign before = s;
  tPgsSeriesOutput out = PgsOptimiseZP(s);
  ASSERT_EQ(out.ResultLines.size(), 7u);
  // Each run keeps the header's columns: its name, its planet tooth number in z_P, the reason in
  // Info, every other field empty.
  EXPECT_EQ(LinesOutOfColumns(out.ResultLines, GetPgsResultHeader()), std::vector<std::string>{});
  int i = 0;
  for (int z : {32, 31, 30, 29, 28}) {
    ++i;
    const auto filled = FilledFields(out.ResultLines[static_cast<size_t>(1 + i)], GetPgsResultHeader());
    ASSERT_EQ(filled.size(), 3u) << i;
    EXPECT_EQ(filled[0], "file name=Run 00" + std::to_string(i));
    EXPECT_EQ(filled[1], "z_P=" + std::to_string(z));
    EXPECT_EQ(filled[2].rfind("Info=could not be rated: The minimum tip thickness of the sun", 0), 0u) << filled[2];
  }
  EXPECT_EQ(out.Failure, "5 of 5 runs of the series could not be rated; their lines in the table say why.");
  EXPECT_TRUE(out.SteFiles.empty());
  EXPECT_FALSE(fs::exists(fs::path(STplusPath) / "ran"));
  EXPECT_EQ(SteFileLines(s), SteFileLines(before));
}

// A run STplus refuses is listed with its reason and the series goes on; an STplus that cannot
// start ends it; the user's cancel ends it after the run in progress.
TEST(PgsPlanetSeries, RefusedRunsAreListedAndTheSeriesGoesOn) {
  struct tCase {
    const char* name;
    const char* program;  // nullptr: none
    int cancelAt;
    size_t lines;
    int failed;
    const char* says;
  } cases[] = {
      {"STplus refuses run 2", "n=$(cat runs 2>/dev/null || echo 0)\nn=$((n+1))\necho $n > runs\n"
                               "[ $n -eq 2 ] && { echo 'STplus: run two' >&2; exit 1; }\nexec '" STPLUS_EXE "'",
       0, 5, 1, "1 of 5 runs of the series could not be rated; their lines in the table say why."},
      {"STplus cannot start", nullptr, 0, 0, 0, "Run 001 (z_P = 32) could not be rated: STplus could not be started"},
      {"cancelled after run 2", "exec '" STPLUS_EXE "'", 2, 2, 0, ""},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPlace place(tSTplusDir::kReal);
    if (c.program) place.dir.Program(c.program);
    else fs::remove(STplusProgram(STplusPath));
    tPgsDesign s = tPgsDesign::CreateByCentreDistance(42, 30, -102, 3, 0, 72, 1, 500, 3000);
    const tPgsDesign before = s;
    tCancelFlag cancel{false};
    std::vector<int> done;
    tPgsSeriesOutput out = PgsOptimiseZP(s, [&](const tSeriesWork& work) {
      work(&cancel, [&](int n, int total) {
        EXPECT_EQ(total, 5);
        done.push_back(n);
        if (c.cancelAt && n == c.cancelAt) cancel = true;
      });
      return !cancel;
    });
    ASSERT_EQ(out.ResultLines.size(), 2 + c.lines + (c.cancelAt ? 1 : 0));
    if (c.program) {
      ASSERT_EQ(done.size(), c.lines + 1);
      for (size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], static_cast<int>(i));
    }
    EXPECT_EQ(LinesOutOfColumns(out.ResultLines, GetPgsResultHeader()), std::vector<std::string>{});
    if (c.cancelAt) {
      EXPECT_EQ(FilledFields(out.ResultLines.back(), GetPgsResultHeader()),
                std::vector<std::string>{"Info=The series was cancelled after 2 of its 5 runs."});
      EXPECT_EQ(out.Closing, "The series was cancelled after 2 of its 5 runs; all of them were rated.");
    }
    EXPECT_EQ(out.Failed, c.failed);
    EXPECT_EQ(out.Cancelled, c.cancelAt != 0);
    if (c.failed) {
      EXPECT_EQ(FilledFields(out.ResultLines[3], GetPgsResultHeader()),
                (std::vector<std::string>{"file name=Run 002", "z_P=31",
                                          "Info=could not be rated: STplus ended with the exit code 1, no results were "
                                          "read. STplus: run two"}));
    }
    EXPECT_NE(out.Failure.find(c.says), std::string::npos) << out.Failure;
    if (!*c.says) {
      EXPECT_EQ(out.Failure, "");
    }
    EXPECT_EQ(SteFileLines(s), SteFileLines(before));
  }
}
