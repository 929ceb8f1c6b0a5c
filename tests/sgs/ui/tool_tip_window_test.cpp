// The single-stage window's tooling page holds a pre-cutting tool to the rating's largest tip
// radius, its protuberance included: the example (m_n 3, alpha_n 20 deg, h_aP0* 1.25) with a
// protuberance of 0.35 mm at 10 deg holds rho_aP0* 0.541759 (W cos 10/(1 - sin 10), W = pi/4 -
// 1.25 tan 20 + 0.35/(3 cos 20) = 0.454589; racktool_test.cpp), where the plain tool holds 0.4719.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsform.h"
#include "support/sgsexample.h"
#include "support/typing.h"

namespace fs = std::filesystem;

namespace {

struct SgsToolTip : tSgsExampleWindow {
  // The tool of gear 1 as typed on the tooling page, then "STplus calculation" (which reads the
  // page back and rates); the refusal shown, if any.
  std::string Rate(const char* rho) {
    io.shown.clear();
    TypeOver(w.Edit("Edit_h_aP0Star1"), "1.25");
    TypeOver(w.Edit("Edit_pr_tP0_1"), "0.35");
    TypeOver(w.Edit("Edit_alpha_tprP0_1"), "10");
    TypeOver(w.Edit("Edit_rho_aP0Star1"), rho);
    w.MenuItem_STplusBerechnung->trigger();
    return io.Errors().empty() ? std::string() : io.Errors()[0];
  }
};

}  // namespace

TEST_F(SgsToolTip, ARadiusBesideAProtuberanceIsHeldToTheRatingsLimit) {
  ASSERT_EQ(w.Design().Gear1.m_n, 3.0);
  EXPECT_EQ(Rate("0.5"), "");
  EXPECT_EQ(w.Design().Gear1.rho_aP0Star, 0.5);
  EXPECT_NEAR(w.Design().Gear1.pr_tP0Star * 3.0, 0.35, 1e-12);
  EXPECT_FALSE(w.Edit("Edit_SF1")->text().trimmed().isEmpty());  // rated

  const std::string refusal = Rate("0.55");
  EXPECT_NE(refusal.find("gear 1: the tool tip radius factor rho_aP0* would be 0.5500"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("protuberance 0.3500 mm at alpha_pr = 10.0000 deg"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("holds at most 0.5417"), std::string::npos) << refusal;
  EXPECT_EQ(w.Design().Gear1.rho_aP0Star, 0.5);
}

// The radius is judged where it is typed, with the protuberance the page shows (typed, not yet
// read back): refused at once, naming the field as its label and the rating's largest radius,
// and the edit shows again what it showed.
TEST_F(SgsToolTip, ARadiusTheProtuberancedTipCannotHoldIsRefusedWhereItIsTyped) {
  TypeOver(w.Edit("Edit_h_aP0Star1"), "1.25");
  TypeOver(w.Edit("Edit_pr_tP0_1"), "0.35");
  TypeOver(w.Edit("Edit_alpha_tprP0_1"), "10");
  TypeOver(w.Edit("Edit_rho_aP0Star1"), "0.5");
  ASSERT_EQ(io.Errors(), std::vector<std::string>{});
  EXPECT_EQ(w.Design().Gear1.rho_aP0Star, 0.5);
  const QString shown = w.Edit("Edit_rho_aP0Star1")->text();

  TypeOver(w.Edit("Edit_rho_aP0Star1"), "0.55");
  ASSERT_EQ(io.Errors().size(), 1u);
  const std::string refusal = io.Errors()[0];
  EXPECT_EQ(refusal.rfind("Pre toothing tool: gear 1: Wkz.-Kopfradiusfaktor = 0.55: ", 0), 0u) << refusal;
  EXPECT_NE(refusal.find("holds at most 0.5417"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("Nothing was changed."), std::string::npos) << refusal;
  EXPECT_EQ(w.Edit("Edit_rho_aP0Star1")->text(), shown);
  EXPECT_EQ(w.Design().Gear1.rho_aP0Star, 0.5);
  // The protuberance typed beside it is still the page's, and rates with the radius kept.
  io.shown.clear();
  w.MenuItem_STplusBerechnung->trigger();
  EXPECT_EQ(io.Errors(), std::vector<std::string>{});
  EXPECT_NEAR(w.Design().Gear1.pr_tP0Star * 3.0, 0.35, 1e-12);
}
