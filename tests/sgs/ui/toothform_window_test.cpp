// The tooth-form window follows its design window: after each entry the design takes, it shows the
// design's gear; after a refused entry, and after an entry that fails once the window has shown
// it, it keeps the picture it had and never computes from a design the window gave back. The form
// here is a stand-in computed from the design's gear 1 (a cog of its z teeth between its root and
// tip circles), so that what the window follows is checked apart from how a tooth is cut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "app/numtext.h"
#include "app/ui/drawingcanvas.h"
#include "app/userio.h"
#include "gearmodel/toothformdrawing.h"
#include "gearmodel/ui/toothformwindow.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/sgsform.h"
#include "support/failingentry.h"
#include "support/settle.h"
#include "support/sharedwindows.h"

namespace {

// z 20 / 40, m_n 4, x 0, centre distance 122.
tSgsDesign Pair122() {
  tSgsDesign s = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 204.8, 1000);
  s.a = 122;
  s.UpdateGeometry();
  return s;
}

// A cog of z teeth with radial flanks between the root and tip radii: one pitch about the tooth
// space on the +y axis (the space spans half the pitch), and the circles d_a and d_f.
tToothForm Cog(int z, double d_a, double d_f) {
  tToothForm f;
  f.z = z;
  const double pitch = 2 * std::numbers::pi / z, mid = std::numbers::pi / 2;
  auto at = [](double r, double a) { return tXY{r * std::cos(a), r * std::sin(a)}; };
  f.finishedPitch = {at(d_a / 2, mid - pitch / 2), at(d_a / 2, mid - pitch / 4), at(d_f / 2, mid - pitch / 4),
                     at(d_f / 2, mid + pitch / 4), at(d_a / 2, mid + pitch / 4), at(d_a / 2, mid + pitch / 2)};
  f.precutPitch = f.finishedPitch;
  f.nominalPitch = f.finishedPitch;
  f.circles = {{"d_a", d_a, ""}, {"d_f", d_f, ""}};
  return f;
}

void Type(QLineEdit* e, const std::string& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, QString::fromStdString(text));
  QTest::keyClick(e, Qt::Key_Return);
}

template <class TWindow>
struct tFollowing {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tWindows windows;
  tSgsDesign design = Pair122();
  TWindow w{&design};
  std::vector<double> computedFor;  // the module of each design the form was computed from
  TToothFormWindow* form = nullptr;
  double cutLimit = 4.5;  // the largest module the stand-in cuts

  tFollowing() {
    w.show();
    form = new TToothFormWindow(&w, w.DesignShownSignal(), "gear 1", [this] {
      computedFor.push_back(design.Gear1.m_n);
      if (design.Gear1.m_n > cutLimit) throw std::runtime_error("the stand-in cuts no larger module");
      return Cog(design.Gear1.z, std::abs(design.Gear1.d_a), std::abs(design.Gear1.d_f));
    });
    form->show();
    Settle();
  }
  // The outline the window shows (the whole gear's finished contour), empty when none.
  std::vector<tDrawPoint> Shown() const {
    const auto& d = form->Canvas_WholeGear->Drawing();
    if (!d) return {};
    for (const tDrawPolyline& p : d->polylines)
      if (p.layer == ToothFormLayers::Finished) return p.points;
    return {};
  }
};

bool Same(const std::vector<tDrawPoint>& a, const std::vector<tDrawPoint>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

// Opened: the gear as the design has it (20 teeth: 20 x 5 points); both panes show the same
// drawing, the tooth space fitted about the +y axis. An accepted module shows the new gear (its
// tip circle grows with the module); a refused module (0) keeps the picture, and the form is not
// computed from anything but the designs the window took.
TEST(ToothFormWindow, FollowsAcceptedEntriesAndKeepsItsPictureAfterARefusedOne) {
  tFollowing<TSgs> f;
  ASSERT_TRUE(f.form->Form().has_value());
  EXPECT_EQ(f.form->Form()->z, 20);
  const std::vector<tDrawPoint> before = f.Shown();
  ASSERT_EQ(before.size(), 100u);
  EXPECT_EQ(f.form->Canvas_ToothSpace->Drawing(), f.form->Canvas_WholeGear->Drawing());
  EXPECT_NEAR(f.form->Canvas_ToothSpace->View().centre.x, 0, 1e-9);
  EXPECT_GT(f.form->Canvas_ToothSpace->View().scale, 3 * f.form->Canvas_WholeGear->View().scale);
  const double da = std::abs(f.design.Gear1.d_a);

  Type(f.w.Edit("Edit_mn"), "4.05");
  Settle();
  ASSERT_TRUE(f.io.Errors().empty()) << f.io.Errors()[0];
  ASSERT_EQ(f.design.Gear1.m_n, 4.05);
  const std::vector<tDrawPoint> accepted = f.Shown();
  EXPECT_FALSE(Same(accepted, before));
  EXPECT_EQ(f.form->Form()->circles[0].d, std::abs(f.design.Gear1.d_a));
  EXPECT_GT(f.form->Form()->circles[0].d, da);
  // The circle switch's label says the new diameter too.
  auto* switchDa = f.form->findChild<QCheckBox*>("CheckBox_Circle_d_a");
  ASSERT_NE(switchDa, nullptr);
  EXPECT_EQ(switchDa->text().toStdString(), "d_a = " + FloatToStrW(std::abs(f.design.Gear1.d_a), 0, 4));

  f.io.shown.clear();
  Type(f.w.Edit("Edit_mn"), "0");
  Settle();
  ASSERT_EQ(f.io.Errors().size(), 1u);
  EXPECT_EQ(f.design.Gear1.m_n, 4.05);
  EXPECT_TRUE(Same(f.Shown(), accepted));
  for (double m : f.computedFor) EXPECT_TRUE(m == 4 || m == 4.05) << m;
}

// An entry that the design takes but whose handler fails after the window has shown it: the design
// goes back, and the tooth form, computed once the handler has ended, is the one it had; it was
// never computed from the design that went back.
TEST(ToothFormWindow, AnEntryThatFailsAfterItWasShownLeavesThePicture) {
  tFollowing<tFailingAfterEntry<TSgs>> f;
  const std::vector<tDrawPoint> before = f.Shown();
  f.w.failWith = "fails after it was shown";
  Type(f.w.Edit("Edit_mn"), "4.05");
  Settle();
  ASSERT_EQ(f.io.Errors().size(), 1u);
  EXPECT_EQ(f.design.Gear1.m_n, 4);
  EXPECT_TRUE(Same(f.Shown(), before));
  for (double m : f.computedFor) EXPECT_EQ(m, 4);
}

// A design whose gear cannot be cut shows no tooth at all (never the last one), and says why; the
// next design that can be cut is shown again.
TEST(ToothFormWindow, AGearThatCannotBeCutShowsNoTooth) {
  tFollowing<TSgs> f;
  f.cutLimit = 4.02;
  Type(f.w.Edit("Edit_mn"), "4.05");
  Settle();
  ASSERT_EQ(f.design.Gear1.m_n, 4.05);
  EXPECT_FALSE(f.form->Form().has_value());
  EXPECT_EQ(f.form->Canvas_WholeGear->Drawing(), nullptr);
  EXPECT_EQ(f.form->Canvas_ToothSpace->Drawing(), nullptr);
  EXPECT_NE(f.form->Label_Message->text().toStdString().find("cuts no larger module"), std::string::npos);
  EXPECT_TRUE(f.form->findChildren<QCheckBox*>(QRegularExpression("CheckBox_Circle_.*")).empty());
  Type(f.w.Edit("Edit_mn"), "4.01");
  Settle();
  EXPECT_TRUE(f.form->Form().has_value());
  EXPECT_EQ(f.Shown().size(), 100u);
  EXPECT_TRUE(f.form->Label_Message->text().isEmpty());
}

// A hidden window computes nothing; shown again, it shows the design as it stands.
TEST(ToothFormWindow, AHiddenWindowCatchesUpWhenShown) {
  tFollowing<TSgs> f;
  f.form->hide();
  const std::size_t computed = f.computedFor.size();
  Type(f.w.Edit("Edit_mn"), "4.05");
  Settle();
  EXPECT_EQ(f.computedFor.size(), computed);
  f.form->show();
  Settle();
  EXPECT_EQ(f.computedFor.back(), 4.05);
  EXPECT_EQ(f.form->Form()->circles[0].d, std::abs(f.design.Gear1.d_a));
}

}  // namespace
