// Profile shift through "more with x" on the finder's 23/70 pair, rated by the project's STplus:
// moving profile shift from gear 2 to gear 1 (the sum, and so the centre distance, kept) makes
// the pinion's root stronger and the wheel's weaker.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/userio.h"
#include "support/stplusdir.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/sgsform.h"

namespace {

void Type(QLineEdit* e, const char* text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Return);
}

struct tRated {
  double SF1, SF2, a, df1, df2, da1, da2;
};

// The user opens "more with x", types both shifts, closes it with "Ok" and starts the rating.
tRated ShiftAndRate(TSgs& w, TMoreWithXForm& dialog, const tSgsDesign& design, const char* x1, const char* x2) {
  QTimer::singleShot(0, &dialog, [&] {
    Type(dialog.Edit_x1, x1);
    Type(dialog.Edit_x2, x2);
    dialog.Button1->click();
  });
  QTest::mouseClick(w.ButtonMoreWithX, Qt::LeftButton);
  w.STplusCalculation();
  return {design.S_F.Gear1, design.S_F.Gear2, design.a, design.Gear1.d_f, design.Gear2.d_f, design.Gear1.d_a,
          design.Gear2.d_a};
}

TEST(SgsMoreWithX, RootSafetiesFollowTheProfileShiftThroughSTplus) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMoreWithXForm dialog;
  MoreWithXForm = &dialog;
  struct tReset {
    ~tReset() { MoreWithXForm = nullptr; }
  } reset;
  // The finder's default inputs give the pair 23/70 by K*.
  tSgsDesign design = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
  TSgs w(&design);
  w.show();
  w.STplusCalculation();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  const double m = design.Gear1.m_n;

  // The same shifts once more: the gear calculation derives both gears' tools from their
  // diameters, so this rating, not the one of the fresh design, is the one to compare with.
  const tRated base = ShiftAndRate(w, dialog, design, "0", "0");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(design.Gear1.rho_aP0Star, design.Gear1.rho_fPStar);

  const tRated shifted = ShiftAndRate(w, dialog, design, "0.3", "-0.3");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(design.Gear1.x, 0.3);
  EXPECT_EQ(design.Gear2.x, -0.3);
  // Nothing stale: the centre distance stays, tip and root diameters move by 2 x m_n (up to the
  // six decimals the summary gives them back with).
  EXPECT_NEAR(shifted.a, base.a, 1e-4);
  EXPECT_NEAR(shifted.df1 - base.df1, 0.6 * m, 1e-5);
  EXPECT_NEAR(shifted.df2 - base.df2, -0.6 * m, 1e-5);
  EXPECT_NEAR(shifted.da2 - base.da2, -0.6 * m, 1e-5);
  EXPECT_GT(shifted.da1, base.da1);
  // The trend an engineer expects.
  EXPECT_GT(shifted.SF1, base.SF1);
  EXPECT_LT(shifted.SF2, base.SF2);
  EXPECT_EQ(w.findChild<QLineEdit*>("Edit_x1")->text().trimmed().toStdString(), "0.30000");
  EXPECT_EQ(w.findChild<QLineEdit*>("Edit_x2")->text().trimmed().toStdString(), "-0.30000");
}

}  // namespace
