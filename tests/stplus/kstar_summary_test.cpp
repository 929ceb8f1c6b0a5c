// K* as the rating program gives it: the summary's K_FAKTOR of each mesh and the report's K*,
// the load intensity of the mesh's pinion on the width both gears share, worked by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/textfile.h"
#include "stio_support.h"
#include "support/standinrun.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {

const fs::path kFixtures = fs::path(TEST_FIXTURES_DIR) / "stplus";
const fs::path kData = fs::path(TEST_DATA_DIR);

// Rates `input` in a folder of its own; the summary's lines and the report's.
struct tRun {
  std::vector<std::string> summary, report;
};
tRun Rate(const std::vector<std::string>& input) {
  const tStandInRun o = RunStandInOn(input);
  EXPECT_EQ(o.exit, kExitOk) << o.err;
  std::vector<std::string> report;
  std::istringstream lines(o.report);
  for (std::string l; std::getline(lines, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    report.push_back(l);
  }
  return {o.summary, report};
}

// The K* values the report lists, in order (the last number of each line that names K*).
std::vector<double> ReportKStars(const std::vector<std::string>& report) {
  std::vector<double> k;
  for (const std::string& l : report) {
    if (l.find("K* [N/mm2]") == std::string::npos) continue;
    k.push_back(Str2Float(l.substr(l.find_last_of(' ') + 1)));
  }
  return k;
}

}  // namespace

// The gear pair of pair.ste: z 17 / 52, m_n 3, beta 12 deg, face widths 40 / 38 (38 in common),
// T1 444.5 N m. d1 = 17 * 3 / cos 12 = 52.139370338 mm, u = 52/17:
// K* = 2000 * 444.5 / (52.139370338^2 * 38) * (69/52) / 1 = 11.419112386 N/mm^2.
TEST(StandInKStar, GearPairOnTheCommonWidth) {
  const tRun r = Rate(ReadLines(kFixtures / "pair.ste"));
  const tSummary s = ReadSummaryPart(r.summary);
  EXPECT_NEAR(s.V3("K_FAKTOR"), 11.419112386, 1e-4);
  const std::vector<double> report = ReportKStars(r.report);
  ASSERT_EQ(report.size(), 1u);
  EXPECT_NEAR(report[0], 11.419, 5e-4);
}

// The planetary stage of planetary.ste: z 21 / 39 / -99, m_n 2.5, beta 10 deg, face widths 30 /
// 30 / 32, torque 250 N m per mesh.
// - Sun-planet: d_Z = 21 * 2.5 / cos 10 = 53.309897124, u = 39/21, common width 30:
//   2000 * 250 / (53.309897124^2 * 30) * 60/39 = 9.022350698 N/mm^2.
// - Planet-ring gear (internal, (|u| - 1)/|u|): the planet at 250 * 39/21 = 464.285714 N m,
//   d_P = 39 * 2.5 / cos 10 = 99.004094659, |u| = 99/39, common width 30:
//   2000 * 464.285714 / (99.004094659^2 * 30) * 60/99 = 1.913831966 N/mm^2.
TEST(StandInKStar, PlanetaryMeshesOnTheCommonWidth) {
  const tRun r = Rate(ReadLines(kFixtures / "planetary.ste"));
  const auto [part1, part2] = SplitParts(r.summary);
  EXPECT_NEAR(ReadSummaryPart(part1).V3("K_FAKTOR"), 9.022350698, 1e-4);
  EXPECT_NEAR(ReadSummaryPart(part2).V3("K_FAKTOR"), 1.913831966, 1e-4);
  const std::vector<double> report = ReportKStars(r.report);
  ASSERT_EQ(report.size(), 2u);
  EXPECT_NEAR(report[0], 9.022, 5e-4);
  EXPECT_NEAR(report[1], 1.914, 5e-4);
}
