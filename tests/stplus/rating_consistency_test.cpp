// One root form circle per gear and one set of active diameters per mesh: the report's geometry
// table, its warnings, the summary and the load-capacity rating tell the same values, to the
// printed digit, for meshes that come near interference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "stio_support.h"
#include "stplus/ratingmap.h"
#include "stplus/stdata.h"
#include "support/standinrun.h"

namespace fs = std::filesystem;
using namespace stio_test;

namespace {

const fs::path kData = fs::path(TEST_DATA_DIR);
const fs::path kFixtures = fs::path(TEST_FIXTURES_DIR) / "stplus";

using tOutcome = tStandInRun;

tOutcome RateFixture(const std::string& name) { return RunStandInOn(ReadLines(kFixtures / name)); }

// The geometry table of the report: per gear (as the heading names it) the printed words of a
// row ("root form diameter d_Ff [mm]" -> "49.5428"), and per mesh its contact ratio.
struct tTable {
  std::map<std::string, std::map<std::string, std::string>> gear;  // gear noun -> row label -> value
  std::vector<std::string> eps_alpha;                                 // per mesh, as printed
};

tTable ReadTable(const std::string& report) {
  tTable t;
  std::istringstream in(report);
  std::string line, g1, g2;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("GEOMETRY  ", 0) == 0) {
      const std::string names = line.substr(10);
      const size_t slash = names.find(" / ");
      g1 = names.substr(0, slash);
      g2 = names.substr(slash + 3);
      continue;
    }
    for (const char* label : {"root form diameter d_Ff [mm]", "active tip diameter d_Na [mm]", "active root diameter d_Nf [mm]",
                              "normal tip thickness s_an [mm]", "normal top land s_Kn [mm]"}) {
      const size_t at = line.find(label);
      if (at == std::string::npos) continue;
      std::istringstream words(line.substr(at + std::string(label).size()));
      std::string v1, v2;
      words >> v1 >> v2;
      t.gear[g1][label] = v1;
      t.gear[g2][label] = v2;
    }
    const std::string eps = "transverse contact ratio eps_alpha";
    if (const size_t at = line.find(eps); at != std::string::npos) {
      std::istringstream words(line.substr(at + eps.size()));
      std::string v;
      words >> v;
      t.eps_alpha.push_back(v);
    }
  }
  return t;
}

// The word after `key` up to " mm" in a warning ("d_Ff = 29.7391 mm" -> "29.7391").
std::string ValueAfter(const std::string& warning, const std::string& key) {
  const size_t at = warning.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  return warning.substr(from, warning.find(" mm", from) - from);
}

// The gear a warning's clause names: "the tip of the sun reaches below the root form circle of
// the planet" -> "planet" (the gear whose root form circle), "gear 2" for a pair.
std::string GearNamed(const std::string& clause) {
  for (const char* g : {"gear 1", "gear 2", "ring gear", "planet", "sun"})
    if (clause.find(g) != std::string::npos) return g;
  return {};
}

// Every diameter a warning names is the one the table prints for that gear.
void ExpectWarningsMatchTable(const tOutcome& o) {
  const tTable t = ReadTable(o.report);
  for (const std::string& w : ReportWarnings(o.report)) {
    SCOPED_TRACE(w);
    const size_t below = w.find("reaches below the root form circle of ");
    if (below != std::string::npos) {
      const std::string tipGear = GearNamed(w.substr(0, below));
      const std::string rootGear = GearNamed(w.substr(below, w.find(" (d_Ff") - below));
      EXPECT_EQ(ValueAfter(w, "(d_Ff = "), t.gear.at(rootGear).at("root form diameter d_Ff [mm]"));
      EXPECT_EQ(ValueAfter(w, "limited to d_Na = "), t.gear.at(tipGear).at("active tip diameter d_Na [mm]"));
    }
    if (w.find("is undercut; its root form diameter is taken as the base circle") != std::string::npos) {
      const std::string gear = GearNamed(w.substr(0, w.find(" is undercut")));
      EXPECT_EQ(ValueAfter(w, "(d_b = "), t.gear.at(gear).at("root form diameter d_Ff [mm]"));
    }
    if (w.find("is undercut; its root form circle lies where the undercut ends") != std::string::npos) {
      const std::string gear = GearNamed(w.substr(0, w.find(" is undercut")));
      EXPECT_EQ(ValueAfter(w, "(d_Ff = "), t.gear.at(gear).at("root form diameter d_Ff [mm]"));
    }
  }
}

}  // namespace

// The pair a single-stage series writes (m_n 3.02, alpha_n 22 deg, beta 12 deg, z 17/52, x1 0.55,
// a 108; tool of gear 1: h_aP0* 1.396986, rho_aP0* 0.25, h_fP0* 0.823145 and the dedendum form
// height 0.790033 = 0.823145 - 0.1/3.02 under "Fussformhoehenfaktor"). Its root form circle comes
// from the tool's addendum side (ISO 21771, rack tool), worked out with python3:
//   alpha_t = atan(tan 22 deg / cos 12 deg) = 22.4432 deg; d = 17 * 3.02 / cos 12 deg = 52.486966
//   d_b = d cos alpha_t = 48.511525
//   A_sne (DIN 3967 cd25, d up to 125 mm) = -0.070; q = 0.1
//   x_E0 = 0.55 + A_sne/(2 m_n tan alpha_n) + q/(m_n sin alpha_n) = 0.609708
//   h_FfP0* = h_aP0* - rho_aP0* (1 - sin alpha_n) = 1.396986 - 0.25 (1 - 0.374607) = 1.240638
//   d_Ff = sqrt(d_b^2 + (d sin alpha_t - 2 m_n (h_FfP0* - x_E0)/sin alpha_t)^2) = 49.5428 mm
// (the dedendum form height read as the root's, 0.790033, would give 51.4654 mm). The active root
// diameter 49.8816 mm lies above it: no interference, and no warning says there is.
TEST(RatingConsistency, SeriesPairRootFormFromTheToolAddendum) {
  const tOutcome o = RateFixture("series-pair-interference.ste");
  ASSERT_EQ(o.exit, kExitOk) << o.err;
  const tTable t = ReadTable(o.report);
  EXPECT_EQ(t.gear.at("gear 1").at("root form diameter d_Ff [mm]"), "49.5428");
  EXPECT_EQ(t.gear.at("gear 1").at("active root diameter d_Nf [mm]"), "49.8816");
  for (const std::string& w : ReportWarnings(o.report)) EXPECT_EQ(w.find("interference"), std::string::npos) << w;
  ExpectWarningsMatchTable(o);
  // The summary the window reads back carries the same circle.
  const tSummary s = ReadSummaryPart(o.summary);
  EXPECT_NEAR(s.V3("FUSSFORMKREISDURCHM"), 49.542775, 2e-6);
}

// One tip thickness per gear: the report's table, the summary and the thin-tip warning give the
// thickness on the tip with the tooth thickness allowance, as s_n has it, in the normal section at
// the tip (ISO 21771: the helix angle on the tip circle, not the reference one). Gear 1 of
// data/Beispiel.ste (m_n 3, alpha_n 20 deg, beta 12 deg, z 17, x 0.45, d_a 60.8394 mm, h_K 0.1 mm,
// cd25), worked with python3:
//   alpha_t = atan(tan 20 deg / cos 12 deg) = 20.410312 deg, d = 52.139370, d_b = 48.866021
//   A_sne (cd25, d up to 125 mm) = -0.070: s_n = 3 (pi/2 + 2 0.45 tan 20 deg) - 0.070 = 5.625109,
//   s_t = s_n / cos 12 deg = 5.750777
//   alpha_a = acos(d_b / d_a) = 36.563517 deg: s_a = d_a (s_t/d + inv alpha_t - inv alpha_a) = 1.377790
//   beta_a = atan(tan 12 deg * d_a / d) = 13.929636 deg:
//   s_an = s_a cos beta_a = 1.337272 (with cos 12 deg 1.347682, 0.8 % more; without the allowance 1.429363)
//   the top land on d_Fa = d_a - 2 h_K = 60.6394 (alpha = 36.307958 deg, beta = 13.886 deg) less both
//   edge breaks: s_Kn = (60.6394 (s_t/d + inv alpha_t - inv alpha) - 0.2) cos beta = 1.282071
// A minimum tip thickness s_an* = 0.4667 (1.4001 mm) lies above it: the tip is too thin.
// Gear 2 (z 52, x 0.330253, d_a 167.4667 mm) has s_an 2.073837 mm (2.078431 with cos 12 deg).
TEST(RatingConsistency, TipThicknessInTheNormalSectionAtTheTip) {
  const tOutcome o = RunStandInOn(ReplaceValues(ReadLines(kData / "Beispiel.ste"), {{"MIN_ZAHNKOPFDICKE*", "0.4667 0.2"}}));
  ASSERT_EQ(o.exit, kExitOk) << o.err;
  const tTable t = ReadTable(o.report);
  EXPECT_EQ(t.gear.at("gear 1").at("normal tip thickness s_an [mm]"), "1.3373");
  EXPECT_EQ(t.gear.at("gear 1").at("normal top land s_Kn [mm]"), "1.2821");
  const tSummary s = ReadSummaryPart(o.summary);
  EXPECT_NEAR(s.V3("ZAHNDICKE_KOPF"), 1.337272, 2e-6);
  EXPECT_NEAR(s.V4("ZAHNDICKE_KOPF"), 2.073837, 2e-6);
  EXPECT_NEAR(s.V3("RESTDICKE"), 1.282071, 2e-6);
  const auto warnings = ReportWarnings(o.report);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "The normal tip thickness of gear 1 (1.3373 mm) is below the minimum s_an* m_n = 1.4001 mm."),
            warnings.end())
      << o.report;
}

// Every gear of the shipped pair and stage, the internal ring gear included: the summary's tip
// thickness and top land are the transverse thickness on their circle (from the summary's own
// reference, base and tip circles and s_t) turned into the normal section with the helix angle
// on that circle, worked here by ISO 21771 as a check of its own.
TEST(RatingConsistency, TipThicknessOfEveryGearUsesTheHelixAngleOnItsCircle) {
  const auto inv = [](double a) { return std::tan(a) - a; };
  const auto check = [&](const tSummary& s, bool second, const std::string& what) {
    SCOPED_TRACE(what);
    const auto v = [&](const char* key) { return std::fabs(second ? s.V4(key) : s.V3(key)); };
    const double deg = std::acos(-1.0) / 180, m_n = s.V3("NORMALMODUL");
    const double beta = v("SCHRAEGUNGSWINKEL_TEILK") * deg, alpha_n = s.V3("NORMALEINGRIFFSWINKEL") * deg;
    const double d = v("TEILKREISDURCHM"), d_b = v("GRUNDKREISDURCHM"), s_t = v("ZAHNDICKE_STIRNSCHNITT");
    const double alpha_t = std::atan(std::tan(alpha_n) / std::cos(beta));
    ASSERT_NEAR(d, v("ZAEHNEZAHL") * m_n / std::cos(beta), 2e-6);
    const bool internal = (second ? s.V4("ZAEHNEZAHL") : s.V3("ZAEHNEZAHL")) < 0;
    // Transverse thickness on the circle D; an internal tooth thickens outwards.
    const auto s_y = [&](double D) {
      const double a = std::acos(d_b / D);
      return internal ? D * (s_t / d - inv(alpha_t) + inv(a)) : D * (s_t / d + inv(alpha_t) - inv(a));
    };
    const auto cosBeta = [&](double D) { return std::cos(std::atan(std::tan(beta) * D / d)); };
    const double d_a = v("KOPFKREISDURCHM"), d_Fa = v("KOPFFORMKREISDURCHM"), h_K = v("KOPFKANTENBRUCH");
    EXPECT_NEAR(v("ZAHNDICKE_KOPF"), s_y(d_a) * cosBeta(d_a), 2e-5);
    EXPECT_NEAR(v("RESTDICKE"), (s_y(d_Fa) - 2 * h_K) * cosBeta(d_Fa), 2e-5);
  };
  const tOutcome pair = RunStandInOn(ReadLines(kData / "Beispiel.ste"));
  ASSERT_EQ(pair.exit, kExitOk) << pair.err;
  check(ReadSummaryPart(pair.summary), false, "gear 1");
  check(ReadSummaryPart(pair.summary), true, "gear 2");
  const tOutcome stage = RunStandInOn(ReadLines(kData / "Planetenstufe.ste"));
  ASSERT_EQ(stage.exit, kExitOk) << stage.err;
  const auto [zp, ph] = SplitParts(stage.summary);
  check(ReadSummaryPart(zp), false, "sun");
  check(ReadSummaryPart(zp), true, "planet");
  check(ReadSummaryPart(ph), true, "ring gear");
}

// Stages of the planetary grid series (z 31/16/-62, m_n 1.95, a 47): an undercut planet and
// tips reaching below the planet's root form circle. Each diameter a warning names is the
// table's, and both meshes' contact ratios are those of the limited active tips. With the
// planet's finishing allowance of 0.1 mm its undercut stays off the finished involute (the root
// form circle is taken as the base circle); without it the undercut ends just above the base circle.
TEST(RatingConsistency, PlanetaryWarningsAndTableAgree) {
  const auto undercut = ReadLines(kFixtures / "grid-undercut-planet.ste");
  struct tCase {
    const char* name;
    std::vector<std::string> input;
    const char* mustWarn;
  };
  for (const tCase& c :
       {tCase{"undercut planet", undercut, "the planet is undercut; its root form diameter is taken as the base circle"},
        tCase{"undercut planet without finishing allowance",
              ReplaceValues(undercut, {{"BEARBEITUNGSZUGABE", "0.1 0 0"}}),
              "the planet is undercut; its root form circle lies where the undercut ends (d_Ff = "},
        tCase{"interference", ReadLines(kFixtures / "grid-interference.ste"),
              "the tip of the sun reaches below the root form circle of the planet"}}) {
    SCOPED_TRACE(c.name);
    const tOutcome o = RunStandInOn(c.input);
    ASSERT_EQ(o.exit, kExitOk) << o.err;
    const auto warnings = ReportWarnings(o.report);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [&](const std::string& w) { return w.find(c.mustWarn) != std::string::npos; }))
        << o.report;
    ExpectWarningsMatchTable(o);
  }
}

// The contact ratios of the table and summary are the rating's: the rating of the stage, run on
// the geometry the summary reports, uses the same eps_alpha in each mesh.
TEST(RatingConsistency, ContactRatioOfTheTableIsTheRatingsOne) {
  tSteInput in = ReadSteInput(ReadLines(kFixtures / "grid-interference.ste"));
  const tStageGeometry geo = ComputeGeometry(in);
  const auto materials = ParseDataBlocks(ReadLines(kData / "STplus.wst"), kMaterialHeader);
  const auto lubricants = ParseDataBlocks(ReadLines(kData / "STplusOel.dat"), kLubricantHeader);
  const tPlanetaryRating r = RatePlanetary(PlanetaryInput(in, geo, materials, lubricants));
  EXPECT_DOUBLE_EQ(geo.mesh[0].eps_alpha, r.zp.eps_alpha);
  EXPECT_DOUBLE_EQ(geo.mesh[1].eps_alpha, r.ph.eps_alpha);
  EXPECT_DOUBLE_EQ(geo.mesh[0].d_Na1, r.zp.gear[0].d_Na);
  EXPECT_DOUBLE_EQ(geo.mesh[1].d_Na2, r.ph.gear[1].d_Na);
  EXPECT_DOUBLE_EQ(geo.gear[1].d_Ff, r.zp.gear[1].d_Ff);
  EXPECT_DOUBLE_EQ(geo.gear[1].d_Ff, r.ph.gear[0].d_Ff);
  // The sun's tip is limited by the planet's root form circle: the contact ratio is shorter than
  // that of the full tip form circles.
  EXPECT_LT(r.zp.gear[0].d_Na, geo.gear[0].d_Fa);
}

// The shipped stage with the module at 2.60: the sun is undercut and the planet's tip reaches its
// base circle. The geometry and the rating refuse it for that one reason; no table or summary
// tells another contact ratio.
TEST(RatingConsistency, StageWhosePlanetReachesTheSunsBaseCircleIsRefusedOnce) {
  const tOutcome o = RateFixture("planetary-m260.ste");
  EXPECT_EQ(o.exit, kExitNotRated);
  EXPECT_TRUE(o.summary.empty());
  EXPECT_NE(o.err.find("cannot be rated: the tips of the sun - planet mesh reach beyond the tangent points"), std::string::npos)
      << o.err;
  EXPECT_NE(o.err.find("the path of contact reaches the base circle of the sun"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find("eps_alpha"), std::string::npos) << o.err;
}

// A damaged file with a tip diameter of 68390 mm (Beispiel pair: m_n 3, alpha_n 20 deg, beta 12 deg,
// z1 17, x1 0.45). The refusal names the file's tip and the pointed-tip diameter, worked out with
// python3: alpha_t = 20.4103 deg, d = 52.1394, d_b = 48.8660, s_t = m_t (pi/2 + 2 x tan alpha_n)
// = 5.8223; inv alpha = inv alpha_t + s_t/d = 0.127543 -> alpha = 38.8628 deg;
// d_b / cos alpha = 62.7573 mm.
TEST(RatingConsistency, TipBeyondThePointedTipNamesBothDiameters) {
  const tOutcome o = RateFixture("pair-tip-damaged.ste");
  EXPECT_EQ(o.exit, kExitNotRated);
  EXPECT_NE(o.err.find("the tooth tip of gear 1 is pointed"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("at the tip diameter d_a = 68390.0000 mm of the file"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("the pointed-tip diameter 62.7573 mm"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find("s_an* m_n = 0.0000"), std::string::npos) << o.err;
}
