#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sgs/sgsfinder.h"

namespace {

struct tPairCase {
  const char* name;
  int z1min, z1max;
  double isoll, delta_i;
  const char* kind;
  std::vector<tToothPair> expected;
};

std::vector<tToothPair> Pairs(int z1, std::vector<int> z2s) {
  std::vector<tToothPair> out;
  for (int z2 : z2s) out.push_back({z1, z2});
  return out;
}

std::vector<tToothPair> Cat(std::vector<std::vector<tToothPair>> parts) {
  std::vector<tToothPair> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void PrintTo(const tPairCase& c, std::ostream* os) { *os << c.name; }

class ToothPairs : public testing::TestWithParam<tPairCase> {};

TEST_P(ToothPairs, ListOrder) {
  const tPairCase& c = GetParam();
  std::string kind = c.kind;
  double mn = 0, mx = 0;
  CalcRatioRange(c.isoll, c.delta_i, kind, mn, mx);
  std::vector<tToothPair> pairs;
  EXPECT_TRUE(SgsToothPairs(c.z1min, c.z1max, c.isoll, mn, mx, pairs));
  EXPECT_EQ(pairs, c.expected);
}

// Expected lists computed independently (plain ratio tests, half-to-even rounding).
INSTANTIATE_TEST_SUITE_P(
    Table, ToothPairs,
    testing::Values(
        // The defaults: window 3.0265 .. 3.0465; z1 = 17 gives nothing (52 and 51 outside).
        tPairCase{"defaults", 17, 30, 3.0365, 0.01, "abs",
                  {{22, 67}, {23, 70}, {24, 73}, {25, 76}, {26, 79}, {27, 82}, {28, 85}, {29, 88}, {30, 91}}},
        // Rounded first, then falling, then rising.
        tPairCase{"abs_window_z100", 100, 100, 3.0, 0.035, "abs", Pairs(100, {300, 299, 298, 297, 301, 302, 303})},
        // Both bounds are reached exactly and count as inside: 2.5 and 3.5.
        tPairCase{"abs_bounds_exact", 2, 4, 3.0, 0.5, "abs",
                  Cat({Pairs(2, {6, 5, 7}), Pairs(3, {9, 8, 10}), Pairs(4, {12, 11, 10, 13, 14})})},
        // Percent window 2.7 .. 3.3 hit exactly by 27/10 and 33/10.
        tPairCase{"percent_bounds_exact", 10, 10, 3.0, 10.0, "%", Pairs(10, {30, 29, 28, 27, 31, 32, 33})},
        // 2 * 18.25 = 36.5 rounds to 36 (even): 36 first, then 35, then 37 and 38 (19.0 on the bound).
        tPairCase{"half_to_even_down", 2, 2, 18.25, 0.75, "abs", Pairs(2, {36, 35, 37, 38})},
        // 2 * 18.75 = 37.5 rounds to 38 (even).
        tPairCase{"half_to_even_up", 2, 2, 18.75, 0.75, "abs", Pairs(2, {38, 37, 36, 39})},
        // Any other kind counts as percent: 3.0 .. 5.0.
        tPairCase{"other_kind_is_percent", 1, 1, 4.0, 25.0, "Percent", Pairs(1, {4, 3, 5})},
        // A wide window never lists a wheel below one tooth.
        tPairCase{"no_zero_teeth", 1, 3, 0.2, 0.5, "abs", Cat({Pairs(2, {1}), Pairs(3, {1, 2})})},
        // Inverted range: nothing.
        tPairCase{"inverted_range", 30, 17, 3.0365, 0.01, "abs", {}}),
    [](const testing::TestParamInfo<tPairCase>& i) { return std::string(i.param.name); });

TEST(ToothPairs, StopsAtTheLimit) {
  std::vector<tToothPair> pairs;
  EXPECT_FALSE(SgsToothPairs(1, 100, 3.0, 2.0, 4.0, pairs, 5));
  EXPECT_EQ(pairs.size(), 5u);
  EXPECT_TRUE(SgsToothPairs(1, 1, 3.0, 2.0, 4.0, pairs, 3));  // exactly the limit: 3, 2, 4
  EXPECT_EQ(pairs, Pairs(1, {3, 2, 4}));
}

TEST(ToothPairs, HugeRatioDoesNotOverflow) {
  std::vector<tToothPair> pairs;
  EXPECT_TRUE(SgsToothPairs(1, 3, 1.5e9, 1.5e9, 1.5e9, pairs));
  EXPECT_EQ(pairs, Pairs(1, {1500000000}));
}

TEST(RatioRange, Kinds) {
  std::string kind = "abs";
  double mn = 0, mx = 0;
  CalcRatioRange(3.0, 0.03, kind, mn, mx);
  EXPECT_DOUBLE_EQ(mn, 2.97);
  EXPECT_DOUBLE_EQ(mx, 3.03);
  kind = "%";
  CalcRatioRange(3.0, 1.0, kind, mn, mx);
  EXPECT_DOUBLE_EQ(mn, 2.97);
  EXPECT_DOUBLE_EQ(mx, 3.03);
  kind = "xyz";
  CalcRatioRange(3.0, 1.0, kind, mn, mx);
  EXPECT_EQ(kind, "%");
  EXPECT_DOUBLE_EQ(mx, 3.03);
}

TEST(ListLines, Formats) {
  EXPECT_EQ(GearsetListLine(20, 41), "Sgs   20  41 i =  2.0500");
  EXPECT_EQ(GearsetListLine(17, 53), "Sgs   17  53 i =  3.1176");
  EXPECT_EQ(GearsetListLine(17, 100), "Sgs   17 100 i =  5.8824");
  EXPECT_EQ(SgsFinderLine(23, 70, 3.25), "z =  23   70   i =  3.0435    m_n =  3.2500");
  EXPECT_EQ(SgsFinderLine(100, 1234, 12.34567), "z = 100  1234   i = 12.3400    m_n = 12.3457");
}

}  // namespace
