// The tip and root diameter, profile-shift and efficiency dialogs, driven as a user would.
// Expected geometry was computed independently with plain formulas (python3, math module).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/numtext.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "program/ui/appstart.h"
#include "app/ui/forms.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/optietazform.h"
#include "sgs/tiprootdialog.h"
#include "sgs/ui/sgsdadfform.h"
#include "support/tempdir.h"

namespace {


// z 20 / 40, m_n 5, alpha_n 20 degrees, beta 0, x 0, basic rack 1.0 / 1.4 / 0.39: d 100 / 200,
// d_a 110 / 210, d_f 86 / 186, a = a_d = 150.
tSgsDesign Pair() { return TipRootPair(); }

std::string T(const QLineEdit* e) { return e->text().trimmed().toStdString(); }

// Types text into an edit as a user would and ends it with Enter.
void Type(QLineEdit* e, const char* text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Return);
}

}  // namespace

TEST(TipRootDialog, LayoutAndTipClearances) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TForm_Sgs_da_df d;
  EXPECT_EQ(d.objectName(), "TForm_Sgs_da_df");
  EXPECT_EQ(d.windowTitle(), "Form_Sgs_da_df");
  // The largest root radius factor the dedendum allows is computed, never typed: nothing typed
  // there could be taken.
  for (const char* ro : {"Edit_c1", "Edit_cStar2", "Edit_san1", "Edit_sanStar2", "Edit_daMax1", "Edit_daMax2",
                         "Edit_rhofPStar1", "Edit_rhofPStar2"})
    EXPECT_TRUE(d.findChild<QLineEdit*>(ro)->isReadOnly()) << ro;
  for (const char* rw : {"Edit_da1", "Edit_df2", "Edit_haPStar1", "Edit_hfPStar2"})
    EXPECT_FALSE(d.findChild<QLineEdit*>(rw)->isReadOnly()) << rw;
  EXPECT_EQ(d.findChild<QPushButton*>("Button_CalcIt")->text(), "calc it");
  tSgsDesign s = Pair();
  d.Prepare(s.Gear1, s.Gear2, 150);
  EXPECT_EQ(d.Edit_da1->text().toStdString(), "       110.0000");
  EXPECT_EQ(T(d.Edit_df2), "186.0000");
  // c1 = 150 - (110 + 186) / 2, c2 = 150 - (210 + 86) / 2, c* = c / 5.
  EXPECT_EQ(T(d.Edit_c1), "2.0000");
  EXPECT_EQ(T(d.Edit_c2), "2.0000");
  EXPECT_EQ(T(d.Edit_cStar1), "0.4000");
  EXPECT_EQ(T(d.Edit_cStar2), "0.4000");
  // s_an = cos(beta) d_a (inv alpha_t + s_t / d - inv alpha_a).
  EXPECT_EQ(T(d.Edit_san1), "3.4744");
  EXPECT_EQ(T(d.Edit_sanStar1), "0.6949");
  EXPECT_EQ(T(d.Edit_san2), "3.8033");
  EXPECT_EQ(T(d.Edit_sanStar2), "0.7607");
  EXPECT_EQ(T(d.Edit_haPStar1), "1.0000");
  EXPECT_EQ(T(d.Edit_hfPStar2), "1.4000");
  EXPECT_EQ(T(d.Edit_rhofPStar1), "0.3939");  // the root radius rule for h_fP* = 1.4
  EXPECT_EQ(T(d.Edit_daMax1), FloatToStrW(s.Gear1.d_aMax, 0, 4));
  EXPECT_TRUE(io.shown.empty());
}

using TipRootDialogEntries = tTipRootDialog;

TEST_F(TipRootDialogEntries, EntriesChangeTheGearAtOnce) {
  // A tip height factor of 1.25 gives d_a = 100 + 2 * 5 * 1.25.
  Type(d.Edit_haPStar1, "1.25");
  EXPECT_EQ(T(d.Edit_da1), "112.5000");
  EXPECT_DOUBLE_EQ(s.Gear1.d_a, 112.5);
  EXPECT_DOUBLE_EQ(s.Gear1.h_aPStar, 1.25);
  EXPECT_EQ(T(d.Edit_c1), "0.7500");  // 150 - (112.5 + 186) / 2
  EXPECT_EQ(T(d.Edit_san1), "1.9517");
  // A root diameter of 87.5 gives h_fP* = 1.25 and the root radius 0.4719.
  Type(d.Edit_df1, "87.5");
  EXPECT_DOUBLE_EQ(s.Gear1.d_f, 87.5);
  EXPECT_NEAR(s.Gear1.h_fPStar, 1.25, 1e-12);
  EXPECT_NEAR(s.Gear1.rho_fPStar, 0.4719106158290617, 1e-12);
  EXPECT_EQ(T(d.Edit_hfPStar1), "1.2500");
  EXPECT_EQ(T(d.Edit_rhofPStar1), "0.4719");
  EXPECT_EQ(T(d.Edit_c2), "1.2500");  // 150 - (210 + 87.5) / 2
  // A root height factor gives its diameter: 200 + 2 * 5 * (0 - 1.25).
  Type(d.Edit_hfPStar2, "1.25");
  EXPECT_EQ(T(d.Edit_df2), "187.5000");
  EXPECT_DOUBLE_EQ(s.Gear2.d_f, 187.5);
  // A tip diameter gives its tip height factor: (208 - 200) / 10.
  Type(d.Edit_da2, "208");
  EXPECT_NEAR(s.Gear2.h_aPStar, 0.8, 1e-12);
  EXPECT_EQ(T(d.Edit_haPStar2), "0.8000");
  // The largest root radius factor is not typed: a text put there reaches nothing, and the next
  // calculation shows the rule's value.
  QTest::mouseClick(d.Button_CalcIt, Qt::LeftButton);
  EXPECT_EQ(T(d.Edit_rhofPStar1), "0.4719");
  EXPECT_TRUE(io.shown.empty());
  // A tip diameter inside the base circle (93.97): a message, the gear as it was.
  const double da1 = s.Gear1.d_a;
  Type(d.Edit_da1, "90");
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("inside the base circle"), std::string::npos);
  EXPECT_EQ(s.Gear1.d_a, da1);
  for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
    EXPECT_FALSE(e->text().contains("nan")) << e->objectName().toStdString();
    EXPECT_FALSE(e->text().contains("inf")) << e->objectName().toStdString();
  }
  // Leaving an edit is editing done too; losing the focus to another window is not.
  Type(d.Edit_da1, "110");
  d.Edit_haPStar2->setText("0.9");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(d.Edit_haPStar2, &out);
  EXPECT_NEAR(s.Gear2.h_aPStar, 0.9, 1e-12);
  EXPECT_EQ(T(d.Edit_da2), "209.0000");
  d.Edit_haPStar2->setText("0.7");
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(d.Edit_haPStar2, &away);
  EXPECT_NEAR(s.Gear2.h_aPStar, 0.9, 1e-12);
}

// Cancel keeps what was entered; ok takes the diameters of the edits and computes the gears.
TEST(TipRootDialog, ExecuteEndsWithOkOrCancel) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TForm_Sgs_da_df d;
  tSgsDesign s = Pair();
  QTimer::singleShot(0, &d, [&] {
    Type(d.Edit_da1, "111");
    d.ButtonCancel->click();
  });
  EXPECT_EQ(d.Execute(s.Gear1, s.Gear2, 150), QDialog::Rejected);
  EXPECT_DOUBLE_EQ(s.Gear1.d_a, 111);
  EXPECT_NEAR(s.Gear1.h_aPStar, 1.1, 1e-12);

  QTimer::singleShot(0, &d, [&] {
    d.Edit_df2->setText("185");  // typed, not yet entered: ok takes it
    d.ButtonOk->click();
  });
  EXPECT_EQ(d.Execute(s.Gear1, s.Gear2, 150), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(s.Gear2.d_f, 185);
  EXPECT_NEAR(s.Gear2.h_fPStar, 1.5, 1e-12);
  EXPECT_TRUE(std::isfinite(s.Gear2.d_Ff));
  EXPECT_TRUE(io.shown.empty());
}

TEST(ProfileShiftDialog, CentreDistanceFollowsTheProfileShift) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMoreWithXForm d;
  EXPECT_EQ(d.objectName(), "TMoreWithXForm");
  EXPECT_EQ(d.windowTitle(), "More with x");
  EXPECT_TRUE(d.RadioButton_a->isChecked());
  EXPECT_TRUE(d.RadioButton_mn->text().isEmpty());
  EXPECT_TRUE(d.Edit_a->isReadOnly());
  EXPECT_EQ(d.findChildren<QPushButton*>().size(), 1);  // "Ok" only
  tSgsDesign s = Pair();
  d.Prepare(s.Gear1, s.Gear2);
  d.show();
  EXPECT_NEAR(d.alpha_w, 20 * kPi / 180, 1e-12);
  EXPECT_EQ(d.Edit_a->text().toStdString(), "150.000000");
  EXPECT_EQ(d.Edit_ad->text().toStdString(), "150.000000");
  EXPECT_EQ(d.Edit_mn->text().toStdString(), "5.000000");
  EXPECT_EQ(d.Edit_x1->text().toStdString(), "0.000000");
  // x1 = 0.5: a grows (inv alpha_w = 2 * 0.5 * tan 20 / 60 + inv 20), a_d stays, the tip and
  // root diameters of gear 1 grow by 2 * 0.5 * 5.
  Type(d.Edit_x1, "0.5");
  EXPECT_EQ(s.Gear1.x, 0.5);
  EXPECT_EQ(d.Edit_a->text().toStdString(), "152.366274");
  EXPECT_EQ(d.Edit_ad->text().toStdString(), "150.000000");
  EXPECT_NEAR(d.alpha_w, 22.31670690381981 * kPi / 180, 1e-9);
  EXPECT_DOUBLE_EQ(s.Gear1.d_f, 91);
  EXPECT_LE(s.Gear1.d_a, 115);  // at most the tip reduction of the gear calculation
  EXPECT_GT(s.Gear1.d_a, 114);
  // With the module option the gear changes, the shown centre distance does not.
  QTest::mouseClick(d.RadioButton_mn, Qt::LeftButton);
  Type(d.Edit_x2, "0.3");
  EXPECT_EQ(s.Gear2.x, 0.3);
  EXPECT_EQ(d.Edit_a->text().toStdString(), "152.366274");
  // A profile shift that gives no working pressure angle: a message, the gear as it was.
  QTest::mouseClick(d.RadioButton_a, Qt::LeftButton);
  Type(d.Edit_x2, "-30");
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(s.Gear2.x, 0.3);
  EXPECT_EQ(d.Edit_a->text().toStdString(), "152.366274");
  // Ok closes it.
  d.hide();
  QTimer::singleShot(0, &d, [&] { d.Button1->click(); });
  EXPECT_EQ(d.Execute(s.Gear1, s.Gear2), QDialog::Accepted);
}

// Edits entered and left as they show their values change no gear: a tip height factor of
// 1.0123456789 shown as 1.0123 is not read back from its text, nor the profile shift 0.123456789
// shown as 0.123457, nor a diameter when "ok" closes the dialog untouched.
TEST(SgsDialogs, EditsLeftUnchangedChangeNoGear) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = Pair();
  s.Gear1.d_a = 110.123456789;  // h_aP* = (110.123456789 - 100) / 10
  TForm_Sgs_da_df tipRoot;
  tipRoot.Prepare(s.Gear1, s.Gear2, 150);
  ASSERT_EQ(T(tipRoot.Edit_haPStar1), "1.0123");
  auto same = [](const tZahnrad& a, const tZahnrad& b) {
    EXPECT_EQ(a.d_a, b.d_a);
    EXPECT_EQ(a.d_f, b.d_f);
    EXPECT_EQ(a.h_aPStar, b.h_aPStar);
    EXPECT_EQ(a.h_fPStar, b.h_fPStar);
    EXPECT_EQ(a.rho_fPStar, b.rho_fPStar);
  };
  const tZahnrad g1 = s.Gear1, g2 = s.Gear2;
  for (QLineEdit* e : {tipRoot.Edit_da1, tipRoot.Edit_da2, tipRoot.Edit_df1, tipRoot.Edit_df2, tipRoot.Edit_haPStar1,
                       tipRoot.Edit_haPStar2, tipRoot.Edit_hfPStar1, tipRoot.Edit_hfPStar2}) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Return);
  }
  same(s.Gear1, g1);
  same(s.Gear2, g2);
  tZahnrad shown1, shown2;
  QTimer::singleShot(0, &tipRoot, [&] {
    shown1 = s.Gear1;
    shown2 = s.Gear2;
    tipRoot.ButtonOk->click();
  });
  ASSERT_EQ(tipRoot.Execute(s.Gear1, s.Gear2, 150), QDialog::Accepted);
  EXPECT_NEAR(shown1.d_a, 110.123456789, 1e-9);
  same(s.Gear1, shown1);
  same(s.Gear2, shown2);

  TMoreWithXForm shifts;
  shifts.Prepare(s.Gear1, s.Gear2);
  Type(shifts.Edit_x1, "0.123456789");
  shifts.Prepare(s.Gear1, s.Gear2);  // opened again
  ASSERT_EQ(T(shifts.Edit_x1), "0.123457");
  shifts.Edit_x1->setFocus();
  QTest::keyClick(shifts.Edit_x1, Qt::Key_Return);
  EXPECT_EQ(s.Gear1.x, 0.123456789);
  EXPECT_TRUE(io.shown.empty());
}

TEST(EfficiencyDialog, LayoutAndButtons) {
  TOptiEtaZ d;
  EXPECT_EQ(d.objectName(), "TOptiEtaZ");
  EXPECT_EQ(d.windowTitle(), "Opimise efficiency");
  EXPECT_EQ(d.Button1->text(), "ok");
  EXPECT_EQ(d.Button2->text(), "cancel");
  QStringList labels;
  for (const QLabel* l : d.findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QString::fromUtf8("Teilüberdeckung: ")));
  EXPECT_TRUE(labels.contains("Rad 1"));
  EXPECT_TRUE(labels.contains("Rad 2"));
  // The float key filter: letters are dropped, ',' becomes '.'.
  d.show();
  d.Edit_eps1->setFocus();
  QTest::keyClicks(d.Edit_eps1, "1x,5");
  EXPECT_EQ(d.Edit_eps1->text(), "1.5");
  // Enter in an edit does not press "ok" (which would start the optimisation).
  QTest::keyClick(d.Edit_eps1, Qt::Key_Return);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.result(), 0);
  QTimer::singleShot(0, &d, [&] { d.Button2->click(); });
  EXPECT_EQ(d.exec(), QDialog::Rejected);
  QTimer::singleShot(0, &d, [&] { d.Button1->click(); });
  EXPECT_EQ(d.exec(), QDialog::Accepted);
}

TEST(SgsDialogs, CreatedAtProgramStart) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  {
    tApplicationWindows windows;
    ASSERT_NE(Form_Sgs_da_df, nullptr);
    ASSERT_NE(MoreWithXForm, nullptr);
    ASSERT_NE(OptiEtaZ, nullptr);
    EXPECT_EQ(Form_Sgs_da_df->objectName(), "TForm_Sgs_da_df");
    EXPECT_EQ(MoreWithXForm->objectName(), "TMoreWithXForm");
    EXPECT_EQ(OptiEtaZ->objectName(), "TOptiEtaZ");
  }
  EXPECT_EQ(Form_Sgs_da_df, nullptr);
  EXPECT_EQ(MoreWithXForm, nullptr);
  EXPECT_EQ(OptiEtaZ, nullptr);
}
