#include "app/summaryreader.h"

#include <gtest/gtest.h>

#include <map>

#include "app/numtext.h"

namespace {

struct tDesign {
  double a = 0, beta = 0;
  double x[2] = {0, 0};
  int z = 0, q = 0;
  std::string name;
  int thenCalls = 0;
};
using tRow = tSummaryRow<tDesign>;

const std::vector<tRow>& Table() {
  static const std::vector<tRow> t = {
      {"ACHSABSTAND", 3, [](tDesign& d) -> tSummaryField { return &d.a; }, "Edit_a", 8, 3},
      {"SCHRAEGUNGSWINKEL", 3, [](tDesign& d) -> tSummaryField { return &d.beta; }, "Edit_beta", 6, 2,
       tSummaryTake::Degrees},
      {"X", 3, [](tDesign& d) -> tSummaryField { return &d.x[0]; }, "Edit_x1", 6, 3},
      {"X", 4, [](tDesign& d) -> tSummaryField { return &d.x[1]; }, nullptr, 6, 3, tSummaryTake::Value,
       [](tDesign& d, const tSummaryLine&) { ++d.thenCalls; }},
      {"Z", 3, [](tDesign& d) -> tSummaryField { return &d.z; }, "Edit_z"},
      {"Q", 3, [](tDesign& d) -> tSummaryField { return &d.q; }, "Edit_q", 0, 0, tSummaryTake::Word},
      {"WERKSTOFF", 4, [](tDesign& d) -> tSummaryField { return &d.name; }, "Edit_name"},
  };
  return t;
}

}  // namespace

TEST(SummaryReader, TableRows) {
  tDesign d;
  std::map<std::string, std::string> edits;
  ReadSummary(d,
              {"ACHSABSTAND = 100", "  X   =  0.25 -0.5  ", "SCHRAEGUNGSWINKEL = 12.5", "Z = +17", "Q = 07",
               "WERKSTOFF = 18CrNiMo7-6 42CrMo4", "achsabstand = 5", "UNKNOWN = 1 2", "ACHSABSTAND = 120.5 %"},
              Table(), [&](const char* e, std::string t) { edits[e] = std::move(t); });
  EXPECT_EQ(d.a, 120.5);  // the last line of a key wins; keys are compared exactly
  EXPECT_EQ(edits["Edit_a"], " 120.500");
  EXPECT_DOUBLE_EQ(d.beta, 12.5 / 180 * 3.141592653589793);
  EXPECT_EQ(edits["Edit_beta"], " 12.50");  // the degrees as read
  EXPECT_EQ(d.x[0], 0.25);
  EXPECT_EQ(d.x[1], -0.5);
  EXPECT_EQ(edits["Edit_x1"], " 0.250");
  EXPECT_EQ(d.thenCalls, 1);
  EXPECT_EQ(d.z, 17);
  EXPECT_EQ(edits["Edit_z"], "17");
  EXPECT_EQ(d.q, 7);
  EXPECT_EQ(edits["Edit_q"], "07");  // the word as it stands
  EXPECT_EQ(d.name, "42CrMo4");
  EXPECT_EQ(edits["Edit_name"], "42CrMo4");
  EXPECT_EQ(edits.size(), 6u);  // the second profile shift has no edit
}

TEST(SummaryReader, IntegerThatIsNoIntegerThrows) {
  tDesign d;
  EXPECT_THROW(ReadSummary(d, {"Z = 1.5"}, Table(), {}), EConvertError);
}
