// The planetary window's tooling page holds each pre-cutting tool to the largest tip radius the
// rating takes: the ring gear's pinion-type cutter to its own tooth's largest (not the rack tool's),
// and every tool with the protuberance the page shows, typed there and not yet read back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/numtext.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/cuttertip.h"
#include "support/refusallimits.h"

namespace {

constexpr double kDeg = 180.0 / cuttertip::kPi;

// Sun 24, planet 24, ring gear -72 teeth at a = 72 mm: module 3 mm, spur, profile shifts 0.
struct PgsToolTip : ::testing::Test {
  tPgsUiEnv env;
  tPgsDesign d = tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 72.0, 0.5, 300, 1000);
  TPGS w{&d};

  void SetUp() override {
    ASSERT_EQ(d.Sun.m_n, 3.0);
    w.ShowData();
  }
  std::string Enter(const std::string& edit, const std::string& text) {
    return Refusals(env.io, [this, edit](const std::string& t) { TypeInto(w, edit, t); })(text);
  }
  // The ring gear's cutter as the stage holds it, with a protuberance (mm).
  cuttertip::tCutterData RingCutter(double pr = 0.0, double h_pr = 0.0) const {
    const tZahnrad& r = d.Ring;
    return {r.SRz0, r.SRx0, r.m_n, r.alpha_n * kDeg, r.beta * kDeg, r.h_aP0Star, pr, h_pr};
  }
};

std::string Down4(double v) { return FloatToStrW(std::floor(v * 1e4) / 1e4, 0, 4); }

}  // namespace

// The ring gear's cutter (29 teeth, its addendum as the stage derived it from the root) holds the
// largest of the centre-line relation (support/cuttertip.h, 0.2912); the rack-type tool of that
// addendum (1.3568) would hold far more, (pi/4 - 1.3568 tan 20) cos 20/(1 - sin 20) = 0.4163, which
// the rating refuses for the cutter. The limit, rounded down, is taken when typed back; a
// ten-thousandth more is refused naming it.
TEST_F(PgsToolTip, TheRingGearsCutterHoldsItsOwnLargestTipRadius) {
  const double largest = cuttertip::LargestTipRadiusFactor(RingCutter());
  ASSERT_GT(largest, 0.2);
  const std::string limit = Down4(largest), above = Down4(largest + 1e-4);
  const double before = d.Ring.rho_aP0Star;
  const std::string shown = Text(w, "Edit_rho_aP0StarH");

  for (const std::string& typed : {above, std::string("0.4000")}) {
    SCOPED_TRACE(typed);
    const std::string refusal = Enter("Edit_rho_aP0StarH", typed);
    EXPECT_NE(refusal.find("ring gear: the tool tip radius factor rho_aP0* would be " + typed +
                           "; the pinion-type cutter's tip (addendum factor h_aP0* = "),
              std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find(", z0 = 29, x0 = 0.0000, alpha_n = 20.0000 deg) holds at most " + limit), std::string::npos)
        << refusal;
    EXPECT_EQ(d.Ring.rho_aP0Star, before);
    EXPECT_EQ(Text(w, "Edit_rho_aP0StarH"), shown);
  }
  EXPECT_EQ(Enter("Edit_rho_aP0StarH", limit), "");
  EXPECT_EQ(d.Ring.rho_aP0Star, Str2Float(limit));
}

// A protuberance typed on the tooling page counts for the tip radius typed after it, before any
// read-back takes it into the stage. The sun's rack-type tool (h_aP0* 1.25, m_n 3) with pr 0.35 mm
// at 10 deg holds W cos 10/(1 - sin 10) = 0.541759, W = pi/4 - 1.25 tan 20 + 0.35/(3 cos 20) =
// 0.454589 (the rounding touches the protuberance flank at the height 0.447 m_n, below where it
// meets the main flank, 0.661650 m_n); without it, 0.471911. The ring gear's cutter with pr 0.35 mm
// meeting its main flank 1.985 mm in from its tip circle holds the relation's largest with that
// flank.
TEST_F(PgsToolTip, ATipRadiusIsJudgedWithTheProtuberanceThePageShows) {
  ASSERT_EQ(Enter("Edit_h_aP0StarZ", "1.25"), "");
  EXPECT_NE(Enter("Edit_rho_aP0StarZ", "0.5").find("holds at most 0.4719"), std::string::npos);

  ASSERT_EQ(Enter("Edit_pr_tP0_Z", "0.35"), "");
  ASSERT_EQ(Enter("Edit_alpha_tprP0_Z", "10"), "");
  EXPECT_EQ(Enter("Edit_rho_aP0StarZ", "0.5"), "");
  EXPECT_EQ(d.Sun.rho_aP0Star, 0.5);
  const std::string refusal = Enter("Edit_rho_aP0StarZ", "0.55");
  EXPECT_EQ(refusal.rfind("Pre toothing tool: Sun: Wkz.-Kopfradiusfaktor = 0.55: ", 0), 0u) << refusal;
  EXPECT_NE(refusal.find("sun: the tool tip radius factor rho_aP0* would be 0.5500; the tool's tip (addendum factor "
                         "h_aP0* = 1.2500, protuberance 0.3500 mm at alpha_pr = 10.0000 deg, alpha_n = 20.0000 deg) "
                         "holds at most 0.5417"),
            std::string::npos)
      << refusal;
  EXPECT_EQ(d.Sun.rho_aP0Star, 0.5);
  EXPECT_EQ(Enter("Edit_rho_aP0StarZ", "0.5417"), "");
  // The protuberance itself waits for the read-back; the page keeps showing it.
  EXPECT_EQ(d.Sun.pr_tP0Star, 0.0);
  EXPECT_EQ(QString::fromStdString(Text(w, "Edit_pr_tP0_Z")).trimmed(), "0.35");

  const double plain = cuttertip::LargestTipRadiusFactor(RingCutter());
  const double groove = cuttertip::LargestTipRadiusFactor(RingCutter(0.35, 1.985));
  ASSERT_GT(groove, plain + 0.05);
  ASSERT_EQ(Enter("Edit_pr_tP0_H", "0.35"), "");
  ASSERT_EQ(Enter("Edit_h_prP0Star_H", "1.985"), "");
  const std::string between = Down4(plain + 0.02);
  EXPECT_EQ(Enter("Edit_rho_aP0StarH", between), "");
  EXPECT_EQ(d.Ring.rho_aP0Star, Str2Float(between));
  EXPECT_NE(Enter("Edit_rho_aP0StarH", Down4(groove + 1e-4))
                .find("protuberance 0.3500 mm at h_pr = 1.9850 mm, alpha_n = 20.0000 deg) holds at most " + Down4(groove)),
            std::string::npos);
  EXPECT_EQ(Enter("Edit_rho_aP0StarH", Down4(groove)), "");
  EXPECT_EQ(d.Ring.h_prP0Star, 0.0);
}
