#include <gtest/gtest.h>

#include "app/textfile.h"
#include "sgs/sgsfinder.h"
#include "support/tempdir.h"

namespace {

std::vector<std::string> Fields(const tSgsFinderTexts& t) {
  return {t.isoll, t.delta_i, t.z1min, t.z1max, t.beta, t.T1, t.n1, t.KStar, t.bd1, t.a, t.CalcMethod, t.b1,
          t.KindOfDelta};
}

const std::vector<std::string> kDefaults = {"3.036500", "0.010000", "17",       "30",       "0.000000",
                                            "444.500000", "15000.000000", "8.337000", "1.000000", "150.000000",
                                            "KStar",    "",         "abs"};

TEST(SgsFinderMem, MissingFileGivesDefaults) {
  tTempDir dir;
  EXPECT_EQ(Fields(ReadSgsFinderMem(dir.path())), kDefaults);
}

TEST(SgsFinderMem, WriteThenRead) {
  tTempDir dir;
  tSgsFinderTexts t;
  t.isoll = "4.5";
  t.delta_i = "2";
  t.z1min = "10";
  t.z1max = "200";
  t.beta = "12.5";
  t.T1 = "100";
  t.n1 = "3000";
  t.KStar = "2.3";
  t.bd1 = "0.8";
  t.a = "200";
  t.CalcMethod = "CenterDistance";
  t.b1 = "60";
  t.KindOfDelta = "%";
  WriteSgsFinderMem(dir.path(), t);
  EXPECT_EQ(ReadFileBytes(dir.path() / "SgsFinder.mem"),
            "4.5\r\n2\r\n10\r\n200\r\n12.5\r\n100\r\n3000\r\n2.3\r\n0.8\r\n200\r\n12.5\r\nCenterDistance\r\n60\r\n%\r\n");
  EXPECT_EQ(Fields(ReadSgsFinderMem(dir.path())), Fields(t));
}

TEST(SgsFinderMem, OtherKindIsWrittenAsPercentAndReadAsPercent) {
  tTempDir dir;
  tSgsFinderTexts t;
  t.KindOfDelta = "???";
  WriteSgsFinderMem(dir.path(), t);
  EXPECT_EQ(ReadLines(dir.path() / "SgsFinder.mem").at(13), "Percent");
  EXPECT_EQ(ReadSgsFinderMem(dir.path()).KindOfDelta, "%");
}

TEST(SgsFinderMem, ShortFileKeepsDefaultsOfMissingLines) {
  tTempDir dir;
  WriteFileAtomic(dir.path() / "SgsFinder.mem", "2.5\n0.1\n12\n");
  auto f = Fields(ReadSgsFinderMem(dir.path()));
  auto expected = kDefaults;
  expected[0] = "2.5";
  expected[1] = "0.1";
  expected[2] = "12";
  EXPECT_EQ(f, expected);
}

TEST(SgsFinderMem, UnknownLinesGiveTheirDefaults) {
  tTempDir dir;
  // Non-numbers in number lines, a fraction as a tooth number, an unknown method, a non-number b1;
  // line 11 (helix angle again) wins over line 5.
  WriteFileAtomic(dir.path() / "SgsFinder.mem",
                  "abc\r\n\r\n17.5\r\n40\r\n5\r\nx\r\n1000\r\n2\r\n0.7\r\n1e3\r\n8\r\nMagic\r\nwide\r\nabs\r\nextra\r\n");
  auto t = ReadSgsFinderMem(dir.path());
  EXPECT_EQ(t.isoll, "3.036500");
  EXPECT_EQ(t.delta_i, "0.010000");
  EXPECT_EQ(t.z1min, "17");
  EXPECT_EQ(t.z1max, "40");
  EXPECT_EQ(t.beta, "8");
  EXPECT_EQ(t.T1, "444.500000");
  EXPECT_EQ(t.n1, "1000");
  EXPECT_EQ(t.KStar, "2");
  EXPECT_EQ(t.bd1, "0.7");
  EXPECT_EQ(t.a, "1e3");
  EXPECT_EQ(t.CalcMethod, "KStar");
  EXPECT_EQ(t.b1, "");
  EXPECT_EQ(t.KindOfDelta, "abs");
}

TEST(SgsFinderMem, EmptyFileAndMissingLine11) {
  tTempDir dir;
  WriteFileAtomic(dir.path() / "SgsFinder.mem", "");
  EXPECT_EQ(Fields(ReadSgsFinderMem(dir.path())), kDefaults);
  WriteFileAtomic(dir.path() / "SgsFinder.mem", "3\n1\n17\n30\n7.5\n");
  EXPECT_EQ(ReadSgsFinderMem(dir.path()).beta, "7.5");
}

}  // namespace
