// The gear pair in mesh: contact points, backlash and the gear check's marks, checked against the
// gears' own fields by the independent checks of support/meshcheck.h.
#include "sgs/sgsmesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsstereader.h"
#include "sgstestenv.h"
#include "support/meshcheck.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

constexpr double kUm = 1e-3;  // one micrometre in mm

// The shipped example pair, or a copy with the line of one key replaced.
tSgsDesign Example(const std::string& key = "", const std::string& value = "") {
  std::vector<std::string> lines = ReadLines(fs::path(TEST_DATA_DIR) / "Beispiel.ste");
  for (auto& l : lines)
    if (!key.empty() && l.rfind(key, 0) == 0) l = key + " = " + value;
  tSgsDesign s;
  std::vector<std::string> trace;
  ReadSgsSteLines(s, lines, "Beispiel.ste", trace);
  return s;
}

double Dist(tMeshPoint a, tMeshPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

TEST(SgsInMesh, ContactPointsLieOnBothFlanksAndOnTheLineOfActionAtEveryAngle) {
  tSgsTestData data;
  const tSgsDesign s = Example();
  const tMeshSet set = SgsMeshSet(s);
  ASSERT_EQ(set.meshes.size(), 1u);
  // Gear 2 sits at the working centre distance.
  EXPECT_NEAR(set.bodies[1].centre.x, s.a, 1e-12);
  for (double phi : {0.0, 0.05, 0.2, 0.31, 1.0, -0.7, 2.4, 13.1}) {
    SCOPED_TRACE("phi = " + std::to_string(phi));
    const tMeshFrame f = MeshFrameAt(set, phi);
    // Gear 2 turns back by z1/z2 of gear 1's angle.
    EXPECT_NEAR(f.poses[0].rho - set.bodies[0].rho0, phi, 1e-12);
    EXPECT_NEAR(f.poses[1].rho - set.bodies[1].rho0, -phi * s.Gear1.z / s.Gear2.z, 1e-12);
    const auto& contacts = f.lines[0].contacts;
    // The example's contact ratio is about 1.41: one or two pairs in contact.
    ASSERT_GE(contacts.size(), 1u);
    ASSERT_LE(contacts.size(), 2u);
    for (const auto& q : contacts) {
      EXPECT_LT(meshcheck::FlankDistance(s.Gear1, f.poses[0], q), kUm);
      EXPECT_LT(meshcheck::FlankDistance(s.Gear2, f.poses[1], q), kUm);
      EXPECT_LT(meshcheck::OffLineOfAction(s.Gear1, f.poses[0].centre, s.Gear2, f.poses[1].centre, q), kUm);
    }
  }
  // The path of contact runs from gear 2's tip form circle to gear 1's.
  const tMeshFrame f = MeshFrameAt(set, 0.0);
  EXPECT_NEAR(Dist(f.lines[0].A, f.poses[1].centre), std::fabs(s.Gear2.d_a) / 2 - s.Gear2.h_K, kUm);
  EXPECT_NEAR(Dist(f.lines[0].E, f.poses[0].centre), std::fabs(s.Gear1.d_a) / 2 - s.Gear1.h_K, kUm);
}

TEST(SgsInMesh, BacklashBetweenThePlacedOutlinesIsTheDesignsOnTheUnloadedSideOnly) {
  tSgsTestData data;
  const tSgsDesign s = Example();
  const tMeshSet set = SgsMeshSet(s);
  // j_t = p_w - s_w1 - s_w2 on the working pitch circles, with the allowances of cd25.
  const double jt = meshcheck::DesignBacklash(s.Gear1, s.Gear2, s.a);
  ASSERT_GT(jt, 0.05);
  const double rw2 = s.a * s.Gear2.z / (s.Gear1.z + s.Gear2.z);
  const auto out1 = WholeMeshOutline(InvolutePitchOutline(set.gears[0], 1e-4), s.Gear1.z);
  const auto out2 = WholeMeshOutline(InvolutePitchOutline(set.gears[1], 1e-4), s.Gear2.z);
  for (double phi : {0.0, 0.13, 0.9}) {
    SCOPED_TRACE("phi = " + std::to_string(phi));
    const tMeshFrame f = MeshFrameAt(set, phi);
    const tMeshPoint pitch{s.a * s.Gear1.z / (s.Gear1.z + s.Gear2.z), 0.0};
    const auto near1 = meshcheck::PlacedNear(out1, f.poses[0], pitch, 4 * s.Gear1.m_n);
    const auto near2 = meshcheck::PlacedNear(out2, f.poses[1], pitch, 4 * s.Gear1.m_n);
    // Gear 2 turned on (clockwise, as gear 1 drives it) leaves the loaded flanks and closes the
    // backlash; turned back it meets gear 1 at once.
    const double on = meshcheck::FreeTurn(near2, false, near1, false, f.poses[1].centre, -1.0, 0.5);
    const double back = meshcheck::FreeTurn(near2, false, near1, false, f.poses[1].centre, +1.0, 0.5);
    EXPECT_NEAR(on * rw2, jt, kUm);
    EXPECT_LT(back * rw2, kUm);
  }
  EXPECT_NEAR(set.meshes[0].j_t, jt, kUm);
}

TEST(SgsInMesh, TheExampleHasNoWarning) {
  tSgsTestData data;
  EXPECT_TRUE(MeshGearCheck(SgsMeshSet(Example())).empty());
}

// Gear 2's tip raised to 168.2 mm: its tip form circle crosses the line of action inside gear 1's
// root form circle.
TEST(SgsInMesh, InterferenceIsMarkedWhereTheTipMeetsTheMatesRootOnTheLineOfAction) {
  tSgsTestData data;
  const tSgsDesign s = Example("KOPFKREISDM", "60.839400  168.2");
  const tMeshSet set = SgsMeshSet(s);
  const auto warnings = MeshGearCheck(set);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].kind, tMeshMarkKind::Interference);
  EXPECT_NE(warnings[0].text.find("the tip of gear 2"), std::string::npos) << warnings[0].text;
  EXPECT_NE(warnings[0].text.find("root form circle of gear 1"), std::string::npos) << warnings[0].text;
  const tMeshFrame f = MeshFrameAt(set, 0.3, warnings);
  ASSERT_EQ(f.marks.size(), 1u);
  const tMeshPoint q = f.marks[0].at;
  // On gear 2's tip form circle, on the line of action, inside gear 1's root form circle.
  EXPECT_NEAR(Dist(q, f.poses[1].centre), std::fabs(s.Gear2.d_a) / 2 - s.Gear2.h_K, kUm);
  EXPECT_LT(meshcheck::OffLineOfAction(s.Gear1, f.poses[0].centre, s.Gear2, f.poses[1].centre, q), kUm);
  EXPECT_LT(Dist(q, f.poses[0].centre), std::fabs(s.Gear1.d_Ff) / 2);
  // The path of contact starts on gear 1's root form circle instead.
  EXPECT_NEAR(Dist(f.lines[0].A, f.poses[0].centre), std::fabs(s.Gear1.d_Ff) / 2, kUm);
}

// The minimum tip thickness of gear 1 raised to 0.5 m_n = 1.5 mm: its tip (s_an = 1.34 mm with
// the allowance) is too thin; the mark sits on a tip of gear 1 and turns with it.
TEST(SgsInMesh, AThinTipIsMarkedOnATipOfItsGear) {
  tSgsTestData data;
  const tSgsDesign s = Example("MIN_ZAHNKOPFDICKE*", "0.5 0.2");
  const tMeshSet set = SgsMeshSet(s);
  const auto warnings = MeshGearCheck(set);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].kind, tMeshMarkKind::ThinTip);
  // s_an = cos beta_a d_a (s_t/d + inv alpha_t - inv alpha_a) with s_t the rating's (allowance taken
  // off) and the helix angle on the tip circle, tan beta_a = tan beta d_a / d.
  const double alpha_a = std::acos(s.Gear1.d_b / s.Gear1.d_a);
  const double beta_a = std::atan(std::tan(s.Gear1.beta) * s.Gear1.d_a / s.Gear1.d);
  const double san = std::cos(beta_a) * s.Gear1.d_a *
                     (meshcheck::ToothThickness(s.Gear1) / s.Gear1.d + meshcheck::Inv(s.Gear1.alpha_t) -
                      meshcheck::Inv(alpha_a));
  EXPECT_NEAR(set.gears[0].s_an, san, 1e-9);
  EXPECT_NE(warnings[0].text.find("the normal tip thickness of gear 1"), std::string::npos) << warnings[0].text;
  for (double phi : {0.0, 0.4}) {
    const tMeshFrame f = MeshFrameAt(set, phi, warnings);
    ASSERT_EQ(f.marks.size(), 1u);
    const tMeshPoint q = f.marks[0].at;
    EXPECT_NEAR(Dist(q, f.poses[0].centre), s.Gear1.d_a / 2, kUm);
    // On the centre line of a tooth: halfway between its flanks.
    const double dx = q.x - f.poses[0].centre.x, dy = q.y - f.poses[0].centre.y;
    const double rel = std::remainder(std::atan2(dy, dx) - f.poses[0].rho - (meshcheck::kPi / 2 + meshcheck::kPi / 17),
                                      2 * meshcheck::kPi / 17);
    EXPECT_NEAR(rel, 0.0, 1e-9);
  }
}

// Gear 1's tip raised to 61.75 mm: c = a - d_a1/2 - d_f2/2 < 0 at its tip.
TEST(SgsInMesh, ANegativeTipClearanceIsMarkedBetweenTheTipAndTheMatesRoot) {
  tSgsTestData data;
  const tSgsDesign s = Example("KOPFKREISDM", "61.75 167.4667");
  const tMeshSet set = SgsMeshSet(s);
  const auto warnings = MeshGearCheck(set);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].kind, tMeshMarkKind::TipClearance);
  const double c = s.a - s.Gear1.d_a / 2 - s.Gear2.d_f / 2;
  ASSERT_LT(c, 0.0);
  EXPECT_NEAR(set.meshes[0].c1, c, 1e-12);
  EXPECT_NE(warnings[0].text.find("at the tip of gear 1"), std::string::npos) << warnings[0].text;
  const tMeshFrame f = MeshFrameAt(set, 0.0, warnings);
  ASSERT_EQ(f.marks.size(), 1u);
  // On the line of centres, between gear 1's tip circle and gear 2's root circle.
  EXPECT_NEAR(f.marks[0].at.y, 0.0, 1e-12);
  EXPECT_NEAR(f.marks[0].at.x, s.Gear1.d_a / 2 + c / 2, 1e-9);
  // Both clearances are labelled.
  ASSERT_EQ(f.clearances.size(), 2u);
  EXPECT_NE(f.clearances[0].text.find("c = -0.020"), std::string::npos) << f.clearances[0].text;
}

// The rating's warnings, in its words, at the places of the gears and the mesh they name.
TEST(SgsInMesh, TheRatingsWarningsArePlacedByTheGearsTheyName) {
  tSgsTestData data;
  const tSgsDesign s = Example("KOPFKREISDM", "60.839400  168.2");
  const tMeshSet set = SgsMeshSet(s);
  const std::vector<std::string> rated = {
      "the tip of gear 2 reaches below the root form circle of gear 1 (d_Ff = 49.7000 mm): interference; its active tip "
      "is limited to d_Na = 167.9 mm",
      "The normal tip thickness of gear 1 (0.5000 mm) is below the minimum s_an* m_n = 0.6000 mm.",
      "Warning: negative tip clearance c = -0.0100 mm at the tip of gear 2 in the gear pair: its tip circle reaches "
      "into the root circle of gear 1.",
      "the rim of gear 1 is thin"};
  const auto placed = PlaceRatingWarnings(set, rated);
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[0].kind, tMeshMarkKind::Interference);
  EXPECT_FALSE(placed[0].atDriver);
  EXPECT_DOUBLE_EQ(placed[0].s, set.meshes[0].sTipDriven);
  EXPECT_EQ(placed[1].kind, tMeshMarkKind::ThinTip);
  EXPECT_EQ(placed[1].body, 0);
  EXPECT_EQ(placed[2].kind, tMeshMarkKind::TipClearance);
  EXPECT_FALSE(placed[2].atDriver);
  EXPECT_EQ(placed[3].kind, tMeshMarkKind::Other);
  for (const auto& w : placed) EXPECT_TRUE(w.fromRating);
  const tMeshFrame f = MeshFrameAt(set, 0.0, placed);
  ASSERT_EQ(f.marks.size(), 3u);  // the rim has no place on the picture
  EXPECT_EQ(f.marks[0].text, rated[0]);
}

// The changed example rated by the project's own STplus: the rating's interference warning is
// marked in its words where it happens, and goes with the first change of the design.
TEST(SgsInMesh, TheLastRatingsWarningIsMarkedWhileTheDesignIsTheRatedOne) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tTempDir dir;
  std::vector<std::string> lines = ReadLines(fs::path(TEST_DATA_DIR) / "Beispiel.ste");
  // Gear 2's tip at 169.2 mm; the pairing check at gear 2 off, so that the rating warns of its
  // negative tip clearance instead of refusing the pair.
  for (auto& l : lines) {
    if (l.rfind("KOPFKREISDM", 0) == 0) l = "KOPFKREISDM = 60.839400  169.2";
    if (l.rfind("PAARUNGSKONTR_ZU_RAD_2", 0) == 0) l = "PAARUNGSKONTR_ZU_RAD_2   = nein";
  }
  const fs::path file = dir.path() / "Interferenz.ste";
  WriteLinesCRLF(file, lines);
  tSgsDesign s;
  std::vector<std::string> trace;
  ASSERT_TRUE(OpenSgsSteFile(s, file, trace));
  RateSgsSteFile(s, file, trace);
  ASSERT_TRUE(io.Errors().empty());
  std::string rated;
  for (const auto& w : s.STplusWarnings)
    if (w.find("reaches below the root form circle") != std::string::npos) rated = w;
  ASSERT_FALSE(rated.empty()) << "the rating gave no interference warning";
  const tMeshSet set = SgsMeshSet(s);
  const auto warnings = MeshWarnings(set, s.STplusWarnings);
  const tMeshFrame f = MeshFrameAt(set, 0.2, warnings);
  const tMeshFrame::tMark* mark = nullptr;
  for (const auto& m : f.marks)
    if (m.text == rated) mark = &m;
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->kind, tMeshMarkKind::Interference);
  // Where gear 2's tip form circle crosses the line of action, the check's own mark of the same
  // interference left out.
  EXPECT_NEAR(Dist(mark->at, f.poses[1].centre), std::fabs(s.Gear2.d_a) / 2 - s.Gear2.h_K, kUm);
  EXPECT_LT(meshcheck::OffLineOfAction(s.Gear1, f.poses[0].centre, s.Gear2, f.poses[1].centre, mark->at), kUm);
  // The rating also warns of the negative tip clearance; each place is marked once, in the rating's words.
  ASSERT_EQ(f.marks.size(), 2u);
  for (const auto& m : f.marks) {
    if (m.kind == tMeshMarkKind::TipClearance)
      EXPECT_EQ(m.text.rfind("Warning: negative tip clearance", 0), 0u) << m.text;
    else
      EXPECT_EQ(m.text, rated);
  }
  // A change of the design takes the rating away: the gear check's own marks are left.
  s.ClearRatingResults();
  const tMeshFrame after = MeshFrameAt(set, 0.2, MeshWarnings(set, s.STplusWarnings));
  ASSERT_EQ(after.marks.size(), 2u);
  for (const auto& m : after.marks) EXPECT_EQ(std::find(s.STplusWarnings.begin(), s.STplusWarnings.end(), m.text), s.STplusWarnings.end());
  EXPECT_EQ(after.marks[0].kind, tMeshMarkKind::Interference);
  EXPECT_NE(after.marks[0].text, rated);
  EXPECT_EQ(after.marks[1].kind, tMeshMarkKind::TipClearance);
}
