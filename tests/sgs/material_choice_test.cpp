// Choosing a material on a design that has not been rated: the size factors come from the
// geometry the design has.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/numtext.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "sgs/sgsstereader.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

bool CaseHardened(const tZahnrad& g) { return g.Waermebehandlung == "EINSATZGEHAERTET"; }

// Every shipped material on either gear of the design: no message, finite size factors in their
// range, and the edits show them.
void ChooseEveryMaterial(tSgsDesign s, const char* what) {
  SCOPED_TRACE(what);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  ASSERT_TRUE(s.WstItems && !s.WstItems->empty());
  // What a file read set is what the design shows (the window takes it so once the file is read).
  s.EditTexts.TakeAll();
  const bool inRange = s.Gear1.m_n >= 0.45 && s.Gear1.m_n <= 20;
  const tPair zx = s.Z_X;
  for (int gear = 1; gear <= 2; ++gear) {
    for (int k = 0; k < static_cast<int>(s.WstItems->size()); ++k) {
      SCOPED_TRACE((*s.WstItems)[k] + " on gear " + std::to_string(gear));
      ASSERT_NO_THROW(SgsInput::ComboBox_WstRadCloseUp(s, gear, k));
      EXPECT_EQ((gear == 1 ? s.Gear1 : s.Gear2).Werkstoff, (*s.WstItems)[k]);
      for (double tPair::*g : {&tPair::Gear1, &tPair::Gear2}) {
        // A design without a module in the factors' range keeps its flank size factors.
        if (inRange) EXPECT_TRUE(std::isfinite(s.Z_X.*g) && s.Z_X.*g > 0.5 && s.Z_X.*g <= 1.2) << s.Z_X.*g;
        else EXPECT_EQ(s.Z_X.*g, zx.*g);
        EXPECT_TRUE(std::isfinite(s.Y_X.*g) && s.Y_X.*g > 0.5 && s.Y_X.*g <= 1.2) << s.Y_X.*g;
      }
      EXPECT_EQ(s.Text("Edit_ZX1"), FloatToStrW(s.Z_X.Gear1, 7, 5));
      EXPECT_EQ(s.Text("Edit_ZX2"), FloatToStrW(s.Z_X.Gear2, 7, 5));
    }
  }
  EXPECT_TRUE(io.shown.empty());
}

TEST(SgsMaterialChoice, EveryShippedMaterialOnEveryKindOfUnratedDesign) {
  tSTplusDir stplus(tSTplusDir::kReal);
  ChooseEveryMaterial(tSgsDesign::CreateByCentreDistance(23, 70, -12 * kDeg, 160, 0.8, 1250, 2980),
                      "finder design by centre distance");
  ChooseEveryMaterial(tSgsDesign::CreateByKStar(17, 52, 0.0, 8.337, 1.0, 444.5, 15000), "finder design by K*");
  ChooseEveryMaterial(tSgsDesign(), "default design");
  tSgsDesign read;
  std::vector<std::string> trace;
  ReadSgsSteFile(read, fs::path(TEST_FIXTURES_DIR) / "sgs" / "default.ste", trace);
  ChooseEveryMaterial(read, "design read from a file");
}

// The finder's 23/70 pair at a = 160 mm (β = -12°, α_n = 20°, no profile shift): the working
// pressure angle equals the transverse one, ρ = tan α_wt · d_b / 2 and Z_X = 1 - 0.25 log10(ρ / 20);
// values worked out independently from these formulas.
TEST(SgsMaterialChoice, FlankSizeFactorOfACentreDistanceDesignBeforeAnyRating) {
  tSTplusDir stplus(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(23, 70, -12 * kDeg, 160, 0.8, 1250, 2980);
  int hardened = -1;
  for (int k = 0; k < static_cast<int>(s.WstItems->size()); ++k) {
    SgsInput::ComboBox_WstRadCloseUp(s, 1, k);
    if (CaseHardened(s.Gear1)) {
      hardened = k;
      break;
    }
  }
  ASSERT_GE(hardened, 0);
  SgsInput::ComboBox_WstRadCloseUp(s, 2, hardened);
  EXPECT_NEAR(s.Z_X.Gear1, 1.0402906138980497, 1e-12);
  EXPECT_NEAR(s.Z_X.Gear2, 0.9194480628988837, 1e-12);
  EXPECT_EQ(s.Text("Edit_ZX1"), "1.04029");
  EXPECT_EQ(s.Text("Edit_ZX2"), "0.91945");
  EXPECT_TRUE(io.shown.empty());
}

}  // namespace
