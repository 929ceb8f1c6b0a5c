// The mouse wheel changes nothing it was not clicked for: a wheel step over a combo box (or spin
// box) that has not the focus scrolls the page that holds it and leaves its choice, the design and
// the design's input files as they were; once the user has clicked into the box, the wheel picks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <ctime>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/wheelguard.h"
#include "app/userio.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "sgs/sgsste.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/spgsste.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/tempdir.h"

namespace {

// One notch of the wheel over the middle of the widget, as the mouse gives it (down: -1).
void TurnWheel(QWidget* w, int notches) {
  const QPointF pos(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// What the window shows: every edit's text, every combo box's choice, every check box's state.
std::map<std::string, std::string> Shown(QWidget* window) {
  std::map<std::string, std::string> shown;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) shown["edit " + e->objectName().toStdString()] = e->text().toStdString();
  for (QComboBox* c : window->findChildren<QComboBox*>())
    shown["combo " + c->objectName().toStdString()] = std::to_string(c->currentIndex());
  for (QCheckBox* c : window->findChildren<QCheckBox*>())
    shown["check " + c->objectName().toStdString()] = c->isChecked() ? "1" : "0";
  return shown;
}

QScrollArea* PageOf(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p)) return area;
  return nullptr;
}

// The lines of input files as one text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\n";
  return t;
}

// The two input files of a stepped set, dated at a fixed time.
std::string SteppedFiles(const tSpgsDesign& design) {
  std::tm fixed{};
  fixed.tm_year = 124;
  fixed.tm_mday = 1;
  const auto files = SpgsSteLines(design, fixed);
  return Joined(files[0]) + Joined(files[1]);
}

// A stepped planetary set of 25/46/23/-97 teeth.
tSpgsDesign SteppedSet() {
  constexpr double kDeg = std::numbers::pi / 180;
  return tSpgsDesign(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, 32.82 * kDeg,
                     BalanceAxialForceH(25, 46, 23, -97, 63, 32.82 * kDeg), 31.32, 1.4, 0.39, 1.0, 4780, 450);
}

class WheelOverValueControls : public ::testing::Test {
protected:
  tTempDir dir;
  tCurrentDir cd{dir.path()};
  tScriptedUserIO io;
  tUserIOScope scope{io};

  void SetUp() override {
    WriteLinesCRLF(dir.path() / "STplusTool.cfg", {"STplusWstFile = none.wst"});
    ReadSTplusSettings(dir.path());
  }
  void TearDown() override { ClearSTplusSettings(); }

  // A wheel step down over every combo box of every page of the window: the choice stays, the
  // page scrolls where it can; what the window shows and `designText` (the design's input files)
  // are unchanged afterwards. Returns how many combo boxes the wheel passed over.
  int ExpectTheWheelOnlyScrolls(QWidget* window, const std::string& name,
                                const std::function<std::string()>& designText) {
    window->show();
    // Small enough that the pages scroll.
    window->resize(420, 260);
    QApplication::processEvents();
    const auto shown = Shown(window);
    const std::string text = designText();
    auto* pages = window->findChild<QTabWidget*>("MyPageControl");
    const int pageCount = pages ? pages->count() : 1;
    int combos = 0;
    for (int p = 0; p < pageCount; ++p) {
      if (pages) pages->setCurrentIndex(p);
      QApplication::processEvents();
      QWidget* page = pages ? pages->widget(p) : window;
      for (QComboBox* c : page->findChildren<QComboBox*>()) {
        ++combos;
        const std::string where = name + " " + c->objectName().toStdString();
        EXPECT_FALSE(c->focusPolicy() & Qt::WheelFocus & ~Qt::StrongFocus) << where;
        QScrollArea* area = PageOf(c);
        QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
        if (bar) bar->setValue(0);
        const int index = c->currentIndex();
        TurnWheel(c, -1);
        QApplication::processEvents();
        EXPECT_EQ(c->currentIndex(), index) << where;
        EXPECT_FALSE(c->hasFocus()) << where;
        if (bar && bar->maximum() > 0) {
          EXPECT_GT(bar->value(), 0) << where << ": the page did not scroll";
        }
      }
    }
    EXPECT_EQ(Shown(window), shown) << name;
    EXPECT_EQ(designText(), text) << name;
    EXPECT_TRUE(io.Errors().empty()) << name << ": " << io.Errors().front();
    return combos;
  }

  // After a click into the combo box the wheel picks the item beside the one the box shows (the
  // design's), and the design takes it: `held` (what the design holds of the choice) changes with
  // the pick.
  void ExpectTheWheelPicksAfterAClick(QWidget* window, QComboBox* combo, const std::function<std::string()>& held) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* pages = window->findChild<QTabWidget*>("MyPageControl");
    for (int p = 0; pages && p < pages->count(); ++p)
      if (pages->widget(p)->isAncestorOf(combo)) pages->setCurrentIndex(p);
    if (QScrollArea* area = PageOf(combo)) area->ensureWidgetVisible(combo);
    QApplication::processEvents();
    ASSERT_GT(combo->count(), 1);
    const int from = combo->currentIndex();
    const int to = from + 1 < combo->count() ? from + 1 : from - 1;
    QTest::mouseClick(combo, Qt::LeftButton);
    combo->hidePopup();
    // The offscreen platform leaves the closed popup the active window: the window comes back,
    // and with it the focus the click gave the box.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    combo->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(combo->hasFocus()) << combo->objectName().toStdString();
    const std::string before = held();
    TurnWheel(combo, to > from ? -1 : 1);
    QApplication::processEvents();
    EXPECT_EQ(combo->currentIndex(), to) << combo->objectName().toStdString();
    EXPECT_NE(held(), before) << combo->objectName().toStdString() << ": the pick did not reach the design";
    EXPECT_TRUE(io.Errors().empty()) << io.Errors().front();
  }
};

TEST_F(WheelOverValueControls, TheWheelScrollsThePagesOfEveryWindowAndChangesNoChoice) {
  tApplicationWindows program;
  tSpgsDesign design = SteppedSet();
  TSpgs stepped(&design);
  int combos = 0;
  combos += ExpectTheWheelOnlyScrolls(PGS, "TPGS", [&] { return Joined(SteFileLines(PGS->Design())); });
  tSgsDesign pair = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
  TSgs sgs(&pair);
  combos += ExpectTheWheelOnlyScrolls(&sgs, "TSgs", [&] {
    tSgsDesign copy = pair;
    return Joined(SteFileLines(copy));
  });
  const double planetTip = design.PlanetH.d_a;
  combos += ExpectTheWheelOnlyScrolls(&stepped, "TSpgs", [&] { return SteppedFiles(design); });
  EXPECT_EQ(design.PlanetH.d_a, planetTip);
  // The finders have no combo box; the wheel leaves them as they are all the same.
  for (auto [name, finder] : {std::pair<const char*, QWidget*>{"TPGSFinderForm", PGSFinderForm},
                              {"TSgsFinderForm", SgsFinderForm},
                              {"TSPGSFinderForm", SPGSFinderForm}})
    combos += ExpectTheWheelOnlyScrolls(finder, name, [] { return std::string(); });
  // The material, lubricant, split-mode and basic-rack boxes among them.
  EXPECT_GE(combos, 15);
  for (const char* box : {"ComboBox_WstZ", "ComboBox_Oel", "ComboBox_mn", "ComboBox_beta"})
    EXPECT_NE(PGS->Combo(box), nullptr) << box;
  EXPECT_NE(stepped.ComboBoxProfilesH, nullptr);
}

TEST_F(WheelOverValueControls, AfterAClickIntoABoxTheWheelPicks) {
  tApplicationWindows program;
  tSpgsDesign design = SteppedSet();
  TSpgs stepped(&design);
  {
    SCOPED_TRACE("TSpgs");
    // The ring stage is designed anew with the basic rack picked: its input file changes.
    ExpectTheWheelPicksAfterAClick(&stepped, stepped.ComboBoxProfilesH, [&] { return SteppedFiles(design); });
    stepped.hide();
  }
  {
    SCOPED_TRACE("TPGS");
    ExpectTheWheelPicksAfterAClick(PGS, PGS->Combo("ComboBox_mn"),
                                   [] { return PgsInput::SelectedItem(PGS->Design(), "ComboBox_mn"); });
    PGS->hide();
  }
  {
    SCOPED_TRACE("TSgs");
    tSgsDesign pair = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
    TSgs sgs(&pair);
    ExpectTheWheelPicksAfterAClick(&sgs, sgs.Combo("ComboBox_beta"),
                                   [&] { return SgsInput::SelectedItem(pair, "ComboBox_beta"); });
  }
}

// Any spin box in any scrolled page: the wheel scrolls the page unless the box has the focus.
TEST_F(WheelOverValueControls, ASpinBoxWithoutTheFocusLeavesItsValueAndScrollsThePage) {
  QScrollArea area;
  auto* content = new QWidget;
  auto* v = new QVBoxLayout(content);
  auto* other = new QLineEdit(content);
  v->addWidget(other);
  auto* spin = new QSpinBox(content);
  spin->setRange(0, 100);
  spin->setValue(50);
  v->addWidget(spin);
  v->addSpacing(2000);
  area.setWidget(content);
  area.resize(200, 200);
  area.show();
  area.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(spin->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(WheelValueControl(spin->findChild<QLineEdit*>()), spin);
  TurnWheel(spin, -1);
  // The spin box's own edit passes the wheel to the spin box: the same.
  TurnWheel(spin->findChild<QLineEdit*>(), -1);
  EXPECT_EQ(spin->value(), 50);
  EXPECT_GT(area.verticalScrollBar()->value(), 0);
  area.verticalScrollBar()->setValue(0);
  QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
  ASSERT_TRUE(spin->hasFocus());
  TurnWheel(spin, 1);
  EXPECT_EQ(spin->value(), 51);
}

}  // namespace
