// The optimisation series of a gear pair: the ranges of its dialog, the names of its files, and
// whole series rated by the project's own STplus with a clock the test sets.
#include "sgs/sgsseries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/keyfilter.h"
#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/reader_support.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsresult.h"
#include "sgs/sgsste.h"
#include "support/seriesclock.h"
#include "support/stplusdir.h"
#include "support/tablefields.h"

namespace fs = std::filesystem;
using namespace reader_test;

namespace {

std::vector<std::string> Columns(const std::string& line) { return TableFields(line); }

size_t Column(const std::string& name) {
  auto h = Columns(GetResultHeader());
  return static_cast<size_t>(std::find(h.begin(), h.end(), name) - h.begin());
}

tZahnrad Gear(double alpha_deg, double m_n, double x) {
  tZahnrad g;
  g.alpha_n = alpha_deg / 180 * kPi;
  g.m_n = m_n;
  g.x = x;
  return g;
}

tSgsOptiTexts Texts(const char* aMax, const char* aMin, const char* aD, const char* mMax, const char* mMin,
                    const char* mD, const char* xMax, const char* xMin, const char* xD) {
  return {aMax, aMin, aD, mMax, mMin, mD, xMax, xMin, xD};
}

std::vector<std::string> Written(tSgsDesign s) { return SteFileLines(s); }

}  // namespace

TEST(SgsOptiRanges, DialogStartsFromGearOne) {
  tSgsOptiTexts t = SgsOptiTextsFromGear(Gear(20, 3, 0));
  EXPECT_EQ(t.alpha_nMax, "22.0000");
  EXPECT_EQ(t.alpha_nMin, "18.0000");
  EXPECT_EQ(t.alpha_nDelta, "2.0");
  EXPECT_EQ(t.mnMax, "3.0200");
  EXPECT_EQ(t.mnMin, "2.9800");
  EXPECT_EQ(t.mnDelta, "0.0200");
  EXPECT_EQ(t.xMax, "0.1000");
  EXPECT_EQ(t.xMin, "-0.1000");
  EXPECT_EQ(t.xDelta, "0.05");
  tSgsOptiRanges r = CalculateNumOfRuns(t);
  EXPECT_EQ(r.nAlpha, 3);
  EXPECT_EQ(r.nMn, 3);
  EXPECT_EQ(r.nX, 5);
  EXPECT_EQ(r.nTotal, 45);
  EXPECT_DOUBLE_EQ(r.alpha_nMax, 22 / 180.0 * kPi);
  EXPECT_EQ(SgsOptiRangeError(t), "");
  // A module of 2.125 mm is rounded to 2.12 before its step (0.02) is added and subtracted.
  t = SgsOptiTextsFromGear(Gear(20, 2.125, 0));
  EXPECT_EQ(t.mnMax, "2.1400");
  EXPECT_EQ(t.mnMin, "2.1000");
  EXPECT_EQ(t.mnDelta, "0.0200");
}

TEST(SgsOptiRanges, Counts) {
  struct tCase {
    tSgsOptiTexts t;
    int nAlpha, nMn, nX;
  } cases[] = {
      {Texts("22", "18", "2", "3.02", "2.98", "0.02", "0.1", "-0.1", "0.05"), 3, 3, 5},
      // Reversed ranges count as the ordered ones.
      {Texts("18", "22", "2", "2.98", "3.02", "0.02", "-0.1", "0.1", "0.05"), 3, 3, 5},
      // 2.5 steps give 3 values (2.5 rounds to 2), 3.5 steps give 5.
      {Texts("25", "20", "2", "3.35", "3", "0.1", "0.1", "-0.1", "0.1"), 3, 5, 3},
      {Texts("27", "20", "2", "3.25", "3", "0.1", "0.125", "0", "0.05"), 5, 3, 3},
      // A step of 0 gives no count; a negative step gives a count below 1.
      {Texts("22", "18", "0", "3.02", "2.98", "-0.02", "abc", "-0.1", "0.05"), 0, -1, 3},
  };
  for (const auto& c : cases) {
    tSgsOptiRanges r = CalculateNumOfRuns(c.t);
    EXPECT_EQ(r.nAlpha, c.nAlpha) << c.t.alpha_nMax;
    EXPECT_EQ(r.nMn, c.nMn) << c.t.mnMax;
    EXPECT_EQ(r.nX, c.nX) << c.t.xMax;
  }
}

TEST(SgsOptiRanges, RangesThatCannotRunAreNamed) {
  struct tCase {
    tSgsOptiTexts t;
    const char* says;
  } cases[] = {
      {Texts("22", "18", "0", "3.02", "2.98", "0.02", "0.1", "-0.1", "0.05"), "The step of the pressure angle must not be 0."},
      {Texts("22", "18", "2", "3.02", "2.98", "0.0", "0.1", "-0.1", "0.05"), "The step of the module must not be 0."},
      {Texts("22", "18", "2", "3.02", "2.98", "0.02", "0.1", "-0.1", ""), "delta x = : this is no number. Nothing was changed."},
      {Texts("22", "1,8", "2", "3.02", "2.98", "0.02", "0.1", "-0.1", "0.05"), "min. alpha_n = 1,8: this is no number. Nothing was changed."},
      {Texts("22", "18", "2", "3.02", "2.98", "-0.02", "0.1", "-0.1", "0.05"), "The range of the module gives no value: its step is negative."},
      {Texts("22", "18", "2", "3.02", "2.98", "0.02", "1", "-1", "1e-9"), "The range of the profile shift gives too many values for its step."},
      {Texts("22", "18", "2", "0.04", "0.0", "0.02", "0.1", "-0.1", "0.05"), "The modules of the series must be greater than 0."},
      {Texts("89", "80", "2", "3.02", "2.98", "0.02", "0.1", "-0.1", "0.05"), ""},
      {Texts("91", "80", "2", "3.02", "2.98", "0.02", "0.1", "-0.1", "0.05"), "The pressure angles of the series must lie between 0 and 90 degrees."},
      {Texts("30", "10", "0.01", "3.5", "2.5", "0.001", "0.1", "-0.1", "0.05"), "The series would make 10015005 calculations; at most 100000 are possible."},
  };
  for (const auto& c : cases) EXPECT_EQ(SgsOptiRangeError(c.t), c.says) << c.t.alpha_nMax << " " << c.t.mnDelta;
}

TEST(SgsOptiRanges, VariantNames) {
  tTestClock clock;
  tSgsStamp t = clock();
  EXPECT_EQ(SgsStampText(t), "2024-05-17-09-03-27-045");
  EXPECT_EQ(SgsOptiVariantName(t, 7), "Kvt-SgsOpt_2024-05-17-09-03-27-045 ~ 007");
  EXPECT_EQ(SgsOptiVariantName(t, 1000), "Kvt-SgsOpt_2024-05-17-09-03-27-045 ~ 1000");
  t.time.tm_mon = 11;
  t.time.tm_hour = 23;
  t.ms = 999;
  EXPECT_EQ(SgsStampText(t), "2024-12-17-23-03-27-999");
}

TEST(SgsSeries, ThreeByThreeByThreeWithSTplus) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // Split mode 7 (equal halves of the zero sum) keeps the default tips sound; a mode that moves
  // profile shift to the pinion under the default's fixed tips makes the wheel's tip reach into the
  // pinion's root, which the rating refuses under the pairing check.
  for (int split : {0, 7}) {
    tSgsDesign s = DefaultDesign();
    s.SplitMode = split;
    const auto before = Written(s);
    const tSgsOptiTexts t = Texts("21", "19", "1", "3.06", "3.02", "0.02", "0.3", "0.1", "0.1");
    ASSERT_EQ(SgsOptiRangeError(t), "");
    tTestClock clock;
    tSgsSeriesOutput out = OptimiseWithConstDia(s, CalculateNumOfRuns(t), std::ref(clock));
    EXPECT_EQ(out.Failure, "") << split;
    EXPECT_TRUE(io.Errors().empty());
    ASSERT_EQ(out.SteFiles.size(), 27u);
    std::set<std::string> contents;
    for (const auto& f : out.SteFiles) contents.insert(ReadFileBytes(f));
    EXPECT_EQ(contents.size(), 27u) << "split " << split;
    EXPECT_EQ(out.SteFiles[6].filename(), fs::path("Kvt-SgsOpt_2024-05-17-09-03-27-051 ~ 007.ste"));
    EXPECT_EQ(out.SteFiles[6].parent_path(), fs::path(STplusPathSTE));

    ASSERT_EQ(out.ResultLines.size(), 27u + 3);
    int clean = 0, warning = 0;
    EXPECT_EQ(out.ResultLines.front(), "");
    EXPECT_EQ(out.ResultLines[1], GetResultHeader());
    EXPECT_EQ(out.ResultLines.back(), "");
    int n = 0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) {
          const auto c = Columns(out.ResultLines[2 + static_cast<size_t>(n)]);
          ++n;
          EXPECT_EQ(c[Column("alpha_n")], FloatToStrW(21 - i * 1.0, 7, 4)) << n;
          EXPECT_EQ(c[Column("m_n")], FloatToStrW(3.06 - j * 0.02, 15, 6)) << n;
          EXPECT_EQ(c[Column("x_1")], FloatToStrW(0.3 - k * 0.1, 7, 4)) << n;
          const std::string sta = PathString(fs::path(STplusPathSTA) / out.SteFiles[static_cast<size_t>(n - 1)]
                                                                            .filename()
                                                                            .replace_extension(".sta"));
          EXPECT_EQ(c[0], "STplus output file = " + sta) << n;
          // The line's own columns end with the info text, which carries what the variant's report
          // warns of; the line has no field more.
          const auto warned = ReportFileWarnings(fs::path(sta));
          EXPECT_EQ(c.size(), Column("Info") + 1) << n;
          EXPECT_EQ(c[Column("Info")], SeriesRatedLine("xxx", warned)) << n;
          (warned.empty() ? clean : warning)++;
        }
    EXPECT_EQ(clean + warning, 27);
    // The design is the one from before the series.
    EXPECT_EQ(FirstDifference(Written(s), before), "") << "split " << split;
    EXPECT_EQ(s.SplitMode, split);
    EXPECT_EQ(ReadLines(fs::path(STplusPathSTE) / "SgsBuffer.ste"), before);
  }
}

// A variant STplus refuses is listed in its place with STplus's reason and the series goes on; an
// STplus that cannot start ends it; the user's cancel ends it after the variant in progress.
// However it ends, the design is restored from the buffer and rated once more.
TEST(SgsSeries, RefusedVariantsAreListedCancelAndAnSTplusThatCannotStartEndIt) {
  const std::string counting = "n=$(cat runs 2>/dev/null || echo 0)\nn=$((n+1))\necho $n > runs\n";
  const std::string refuses5 = counting + "[ $n -eq 5 ] && { echo 'STplus: not this one' >&2; exit 3; }\nexec '" +
                               fs::absolute(STPLUS_EXE).string() + "'";
  struct tCase {
    const char* name;
    std::string program;  // "": none
    int cancelAt;         // the user cancels once this many variants have run (0 never)
    size_t lines;         // variant lines
    int failed;
    const char* says;     // in the failure
    const char* runs;     // the runs made ("" no program)
    std::string closing;  // the message the series closes with
  } cases[] = {
      {"STplus refuses variant 5", refuses5, 0, 27, 1,
       "1 of 27 variants of the series could not be rated; their lines in the table say why.", "28\n",
       "1 of 27 variants of the series could not be rated; their lines in the table say why."},
      {"cancelled after variant 4", counting + "exec '" + fs::absolute(STPLUS_EXE).string() + "'", 4, 4, 0, "", "5\n",
       "The series was cancelled after 4 of its 27 variants; all of them were rated."},
      {"cancelled after variant 6, variant 5 refused", refuses5, 6, 6, 1, "", "7\n",
       "The series was cancelled after 6 of its 27 variants; 1 of them could not be rated, their lines in the table "
       "say why."},
      {"STplus cannot start", "", 0, 0, 0,
       "Variant 001 of the series (alpha_n = 21.0000 degrees, m_n = 3.0600 mm, x1 = 0.3000) could not be rated: STplus "
       "could not be started",
       "", ""},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tSTplusDir place(tSTplusDir::kReal);
    tScriptedUserIO io;
    tUserIOScope scope(io);
    if (c.program.empty())
      fs::remove(STplusProgram(STplusPath));
    else
      place.Program(c.program);
    tSgsDesign s = DefaultDesign();
    const auto before = Written(s);
    tTestClock clock;
    tCancelFlag cancel{false};
    std::vector<int> done;
    const tSgsOptiTexts t = Texts("21", "19", "1", "3.06", "3.02", "0.02", "0.3", "0.1", "0.1");
    tSgsSeriesOutput out = OptimiseWithConstDia(s, CalculateNumOfRuns(t), std::ref(clock), [&](const tSeriesWork& work) {
      work(&cancel, [&](int n, int total) {
        EXPECT_EQ(total, 27);
        done.push_back(n);
        if (c.cancelAt && n == c.cancelAt) cancel = true;
      });
      return !cancel;
    });
    EXPECT_NE(out.Failure.find(c.says), std::string::npos) << out.Failure;
    if (!*c.says) {
      EXPECT_EQ(out.Failure, "");
    }
    const bool cancelled = c.cancelAt != 0;
    ASSERT_EQ(out.ResultLines.size(), c.lines + 3 + (cancelled ? 1 : 0));
    EXPECT_EQ(out.ResultLines.back(), "");
    // Read back field by field, every line keeps the header's columns; the table ends with its
    // empty line.
    EXPECT_EQ(LinesOutOfColumns(out.ResultLines, GetResultHeader()), std::vector<std::string>{});
    // The table's closing line marks where a cancelled series stopped, in Info alone.
    if (cancelled) {
      EXPECT_EQ(FilledFields(out.ResultLines[out.ResultLines.size() - 2], GetResultHeader()),
                std::vector<std::string>{"Info=The series was cancelled after " + std::to_string(c.cancelAt) +
                                         " of its 27 variants."});
    } else if (c.lines) {
      EXPECT_EQ(out.ResultLines[out.ResultLines.size() - 2].rfind("STplus output file = ", 0), 0u);
    }
    EXPECT_EQ(out.Failed, c.failed);
    EXPECT_EQ(out.Cancelled, cancelled);
    EXPECT_EQ(out.Planned, 27);
    EXPECT_EQ(out.Run, c.program.empty() ? 1 : static_cast<int>(c.lines));
    if (!c.program.empty()) {
      EXPECT_EQ(out.Closing, c.closing);
    } else {
      EXPECT_EQ(out.Closing, out.Failure);
    }
    EXPECT_EQ(out.ClosingIsError, c.failed > 0 || c.program.empty());
    if (c.failed) {
      // The refused variant: its name, its grid values written as the rated lines write them
      // (m_n 3.04 mm in 15:6, alpha_n 21 degrees and x1 0.2 in 7:4), every result field empty,
      // STplus's reason in Info with its ';' made ','.
      EXPECT_EQ(FilledFields(out.ResultLines[6], GetResultHeader()),
                (std::vector<std::string>{"file name=Variant 005 of the series", "m_n=       3.040000", "alpha_n=21.0000",
                                          "x_1= 0.2000",
                                          "Info=could not be rated: STplus ended with the exit code 3, no results were "
                                          "read. STplus: not this one"}));
      // Variant 4 was rated at the same pressure angle and module: the columns agree.
      const auto rated = Columns(out.ResultLines[5]);
      const auto failed = Columns(out.ResultLines[6]);
      EXPECT_EQ(failed[Column("alpha_n")], rated[Column("alpha_n")]);
      EXPECT_EQ(failed[Column("m_n")], rated[Column("m_n")]);
      EXPECT_EQ(out.ResultLines[5].rfind("STplus output file = ", 0), 0u);
      EXPECT_EQ(out.ResultLines[7].rfind("STplus output file = ", 0), 0u);
    }
    if (!c.program.empty()) {
      // Before each variant the variants done so far, and where the series stopped: 0, 1, ... n.
      ASSERT_EQ(done.size(), c.lines + 1);
      for (size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i], static_cast<int>(i));
      // The design was rated once more from the buffer (the last run).
      EXPECT_EQ(ReadFileBytes(fs::path(STplusPath) / "runs"), c.runs);
      EXPECT_GT(s.eps_alpha, 1.0);
    }
    EXPECT_EQ(FirstDifference(Written(s), before), "");
  }
}

// A variant STplus rated but warned of carries the warnings of its own report in its last field;
// every other line is the plain result line. Read back field by field, every line has the fields
// of the header, and the warnings stand whole in the info field. The stand-in runs the project's
// STplus and then writes a report of its own, with a WARNINGS block on the second run only (one
// warning with a ';' of its own).
TEST(SgsSeries, EachLineCarriesTheWarningsOfItsVariantInItsInfoField) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  place.Program("n=$(cat runs 2>/dev/null || echo 0)\nn=$((n+1))\necho $n > runs\n'" +
                fs::absolute(STPLUS_EXE).string() + "' || exit $?\n"
                "out=$(sed -n 's/^Ausgabedatei = //p' STplus.cfg | tr -d '\\r')\n"
                "if [ $n -eq 2 ]; then printf 'report\\r\\nWARNINGS\\r\\n--------\\r\\n  gear 1 is undercut\\r\\n"
                "  the tip of gear 2 reaches below the root form circle of gear 1 (interference)\\r\\n"
                "  s_an < 0.2 m_n; check the tip\\r\\n\\r\\n' > \"$out\"\n"
                "else printf 'report\\r\\n' > \"$out\"; fi");
  tSgsDesign s = DefaultDesign();
  tTestClock clock;
  const tSgsOptiTexts t = Texts("21", "21", "1", "3.06", "3.06", "0.02", "0.3", "0.1", "0.1");
  tSgsSeriesOutput out = OptimiseWithConstDia(s, CalculateNumOfRuns(t), std::ref(clock));
  EXPECT_EQ(out.Failure, "");
  ASSERT_EQ(out.ResultLines.size(), 3u + 3);
  const size_t columns = Columns(GetResultHeader()).size() - 1;  // the header ends with ';'
  const size_t info = Column("Info");
  ASSERT_EQ(info, columns - 1);
  for (size_t i = 2; i < 5; ++i) {
    const std::string& line = out.ResultLines[i];
    const auto c = Columns(line);
    ASSERT_EQ(c.size(), columns) << line;
    if (i == 3) {
      EXPECT_EQ(c[info],
                "xxx - STplus warns: gear 1 is undercut | the tip of gear 2 reaches below the root form circle of "
                "gear 1 (interference) | s_an < 0.2 m_n, check the tip");
    } else {
      EXPECT_EQ(c[info], "xxx") << line;
    }
  }
}

// The series' own clock is the user interface's: each variant's file is stamped from one reading,
// so that across a second boundary the files are named in the order they were made.
TEST(SgsSeries, VariantFilesAreStampedFromOneReadingEach) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  io.clockReadings = ReadingsAcrossASecond();
  tSgsDesign s = DefaultDesign();
  const tSgsOptiTexts t = Texts("21", "21", "1", "3.06", "3.06", "0.02", "0.3", "0.1", "0.1");
  const tSgsSeriesOutput out = OptimiseWithConstDia(s, CalculateNumOfRuns(t));
  EXPECT_EQ(out.Failure, "");
  std::vector<std::string> names;
  for (const fs::path& f : out.SteFiles) names.push_back(f.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"Kvt-SgsOpt_2024-05-17-03-24-32-941 ~ 001.ste",
                                             "Kvt-SgsOpt_2024-05-17-03-24-33-000 ~ 002.ste",
                                             "Kvt-SgsOpt_2024-05-17-03-24-33-004 ~ 003.ste"}));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(SgsSeries, NothingRunsWithRangesThatCannotRun) {
  tSTplusDir place(tSTplusDir::kReal);
  tSgsDesign s = DefaultDesign();
  const auto before = Written(s);
  tSgsOptiRanges r = CalculateNumOfRuns(Texts("22", "18", "0", "3.02", "2.98", "0.02", "0.1", "-0.1", "0.05"));
  EXPECT_THROW(OptimiseWithConstDia(s, r), std::runtime_error);
  EXPECT_FALSE(fs::exists(fs::path(STplusPathSTE) / "SgsBuffer.ste"));
  EXPECT_TRUE(fs::is_empty(STplusPathSTE));
  EXPECT_EQ(Written(s), before);
}

TEST(SgsSeries, OptimiseEtaZRatesTheDesignFromItsBuffer) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = FullDesign();
  const auto before = Written(s);
  std::vector<std::string> trace;
  OptimiseEtaZ(s, trace);
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_EQ(ReadLines(fs::path(STplusPathSTE) / "SgsBuffer.ste"), before);
  EXPECT_EQ(FirstDifference(Written(s), before), "");
  EXPECT_GT(s.eps_alpha, 1.0);
  EXPECT_EQ(s.StaFileName, PathString(fs::path(STplusPathSTE) / "SgsBuffer.sta"));
}

TEST(SgsOptiRanges, SimpleFloatFilterOfTheRangeEdits) {
  struct tCase {
    char key, want;
  } cases[] = {{'7', '7'}, {',', '.'}, {'.', '.'}, {'e', 'e'}, {'-', '-'}, {'+', '+'}, {8, 8}, {'E', 0}, {'a', 0}, {' ', 0}};
  for (const auto& c : cases) {
    char k = c.key;
    CheckSimpleFloatInput(k);
    EXPECT_EQ(k, c.want) << c.key;
  }
}

// A series over modules where some variants have no geometry and the project's STplus refuses
// others, read back field by field: every line keeps the header's columns. At the design's
// centre distance a = 105.75 mm (z = 17 / 52, beta 0, alpha_n 20 degrees) the zero-shift centre
// distance 69 m_n / 2 must stay below a / cos 20 = 112.54 mm: m_n 3.3 (113.85 mm) has no working
// pressure angle, 3.2 (110.4 mm), 3.1 and 3.0 have one. STplus refuses most variants of 3.2, 3.1
// and 3.0 (tips too large for a; with the root diameter kept, the larger profile shifts ask for a
// tool so deep that its flanks meet before its tip line), in messages that hold a ';' or a ','.
TEST(SgsSeries, VariantsNotRatedKeepTheColumnsOfTheTable) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = DefaultDesign();
  tTestClock clock;
  const tSgsOptiTexts t = Texts("20", "20", "1", "3.3", "3.0", "0.1", "1.0", "-0.6", "0.4");
  const tSgsSeriesOutput out = OptimiseWithConstDia(s, CalculateNumOfRuns(t), std::ref(clock));
  const std::string& header = GetResultHeader();
  ASSERT_EQ(out.ResultLines.size(), 2u + 20 + 1);
  EXPECT_EQ(LinesOutOfColumns(out.ResultLines, header), std::vector<std::string>{});
  // A finished series closes its table with the empty line, as always.
  EXPECT_EQ(out.ResultLines.back(), "");
  int noGeometry = 0, refused = 0, rated = 0;
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    const std::string& line = out.ResultLines[static_cast<size_t>(n) + 1];
    if (line.rfind("STplus output file = ", 0) == 0) {
      ++rated;
      continue;
    }
    const std::vector<std::string> filled = FilledFields(line, header);
    ASSERT_EQ(filled.size(), 5u) << line;
    const char* m[] = {"       3.300000", "       3.200000", "       3.100000", "       3.000000"};
    const char* x[] = {" 1.0000", " 0.6000", " 0.2000", "-0.2000", "-0.6000"};
    EXPECT_EQ(filled[0], "file name=Variant " + SeriesNumber(n) + " of the series");
    EXPECT_EQ(filled[1], std::string("m_n=") + m[(n - 1) / 5]);
    EXPECT_EQ(filled[2], "alpha_n=20.0000");
    EXPECT_EQ(filled[3], std::string("x_1=") + x[(n - 1) % 5]);
    const std::string& info = filled[4];
    if (n <= 5) {
      ++noGeometry;
      EXPECT_EQ(info, "Info=could not be rated: The centre distance 105.7506 mm gives no working pressure angle.");
    } else {
      ++refused;
      // STplus's reason, whose ';' became ','.
      EXPECT_EQ(info.rfind("Info=could not be rated: STplus ended with the exit code 1, no results were read. STplus: ", 0), 0u)
          << info;
    }
  }
  EXPECT_EQ(noGeometry, 5);
  EXPECT_GT(refused, 0);
  EXPECT_GT(rated, 0);
  EXPECT_EQ(out.Failed, noGeometry + refused);
}
