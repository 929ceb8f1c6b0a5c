// Every window of the program opened as a user opens it on a 1366x768 laptop screen (a task bar
// of 40 px leaves 1366x728): its frame, title bar included, lies on the screen's available area.
// A window manager draws a frame the offscreen platform does not report, so the frame is taken
// here as what the platform reports, but at least a title bar of 30 px and borders of 4 px.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMargins>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/infoform.h"
#include "app/ui/linelistview.h"
#include "app/ui/resultform.h"
#include "app/ui/smallforms.h"
#include "app/ui/stplusform.h"
#include "app/ui/widgets.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "spgs/ui/spgsfinderform.h"
#include "support/programstart.h"
#include "support/settle.h"
#include "support/spgsfinder.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

namespace {

std::string RectText(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + ")";
}

// The window's frame as a window manager draws it around the window's own geometry.
QRect Frame(const QWidget* w) {
  const QRect g = w->geometry(), f = w->frameGeometry();
  const QMargins m(std::max(4, g.left() - f.left()), std::max(30, g.top() - f.top()),
                   std::max(4, f.right() - g.right()), std::max(4, f.bottom() - g.bottom()));
  return g.marginsAdded(m);
}

void ExpectWhole(const QWidget* w, const QRect& available) {
  const std::string name = w->objectName().toStdString() + " " + w->windowTitle().toStdString();
  EXPECT_TRUE(available.contains(Frame(w))) << name << ": frame " << RectText(Frame(w)) << " on "
                                             << RectText(available);
}

void Trigger(QWidget* window, const char* item) {
  QAction* a = window->findChild<QAction*>(item);
  ASSERT_NE(a, nullptr) << item;
  a->trigger();
  Settle();
}

using WindowPlacement = tProgramAsItStarts;

TEST_F(WindowPlacement, EveryWindowOpensWithItsFrameOnALaptopScreen) {
  const QRect available = AvailableOn(LaptopScreen());
  const tOpeningScreen screen(available);
  tApplicationWindows program;
  // The project's STplus, set up after the start (which found no "STplusTool.cfg").
  tSTplusDir rating(tSTplusDir::kReal);
  STplusSteFile = PathString(rating.path() / "ste" / "Pgs.ste");
  STplusStaFile = PathString(rating.path() / "sta" / "Pgs.sta");
  program.Show();
  Settle();
  // The main window's commands open the finders and the shared windows; the two design windows
  // open on the shipped files.
  for (const char* item : {"MenuItem_Hgs", "MenuItem8", "MenuItem9", "MenuItem_Rgs", "MenuItemShowInfoForm",
                           "MenuItem_STplus", "MenuItem_KissSoft", "MenuItemResultForm"})
    Trigger(MainForm, item);
  for (const char* file : {"Beispiel.ste", "Planetenstufe.ste"}) {
    fs::copy_file(fs::path(TEST_DATA_DIR) / file, dir.path() / file);
    io.openAnswers.push_back(dir.path() / file);
  }
  Trigger(MainForm, "MenuItemOpenSTplusSgs");
  Trigger(MainForm, "MenuItemOpenSTplusPgs");
  // A tooth-form window of each design window.
  Trigger(Sgs, "MenuItem_ToothForm_1");
  Trigger(PGS, "MenuItem_ToothForm_Ring");
  // A stepped set of the stepped finder's list in its own window, and the gear-set list of a
  // single-stage search.
  SearchNineSteppedSets(*SPGSFinderForm);
  ASSERT_GT(SPGSFinderForm->MyListBox->count(), 0);
  SPGSFinderForm->MyListBox->setCurrentRow(0);
  SPGSFinderForm->MyListBoxDblClick();
  SgsFinderForm->Button_SgsSuchen->click();
  Settle();

  const std::vector<QWidget*> expected = {MainForm,     SgsFinderForm, PGSFinderForm, SPGSFinderForm, RgsFinderForm,
                                          MyInfoForm,   STplusForm,    KissSoftForm,  ResultForm,     Sgs,
                                          PGS,          GearsetList};
  for (QWidget* w : expected) {
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  }
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) continue;
    ExpectWhole(w, available);
    ++shown;
  }
  EXPECT_GT(shown, static_cast<int>(expected.size()));  // the stepped set's window besides these

  // A dialog opened from a window is placed by the same rule.
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    seen = true;
    ExpectWhole(d, available);
    d->reject();
  });
  SgsFinderForm->Button_KStarExamples->click();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(io.Errors().empty()) << io.Errors().front();
}

// The rule on its own: a window taller than the screen is made as tall as the screen leaves room
// for beside its frame, a window never placed is centred, a placed one that lies partly off the
// screen is moved only as far as it must, and one that lies whole on the screen stays.
TEST(PlaceWindow, SizesCentresAndMovesOnlyAsFarAsTheFrameNeeds) {
  const QRect available(0, 0, 1366, 728);
  const tOpeningScreen screen(available);
  struct tCase {
    const char* what;
    QRect before;  // the window's own geometry; an empty one: never placed, of that size
    bool placed;
    QRect after;  // with a title bar of 32 px and borders of 8 px
  } cases[] = {
      // 728 - 32 - 8 = 688 px tall at most, at y 32; 640 wide centred: x = (1366 - 656) / 2 + 8.
      {"taller than the screen", QRect(0, 0, 640, 900), false, QRect(363, 32, 640, 688)},
      // Frame 656 x 160 centred in 1366 x 728: at (355, 284), the window 8 and 32 px inside it.
      {"never placed", QRect(0, 0, 640, 120), false, QRect(363, 316, 640, 120)},
      // The main window as a window manager put it (y 663, 120 tall): moved up until its frame's
      // bottom is the screen's, 728 - 8 - 120 = 600.
      {"bottom off the screen", QRect(100, 663, 640, 120), true, QRect(100, 600, 640, 120)},
      {"left and top off the screen", QRect(-50, 5, 640, 120), true, QRect(8, 32, 640, 120)},
      {"whole on the screen", QRect(300, 200, 640, 120), true, QRect(300, 200, 640, 120)},
      // Its frame 992..1647 wide: moved left until the frame's right edge is the screen's, 1365,
      // so the frame starts at 1365 - 655 = 710 and the window 8 px inside it.
      {"right off the screen", QRect(1000, 200, 640, 120), true, QRect(718, 200, 640, 120)},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget w;
    w.resize(c.before.size());
    if (c.placed) w.setGeometry(c.before);
    PlaceWindow(&w);
    EXPECT_EQ(RectText(w.geometry()), RectText(c.after));
  }
}

// A second window of a kind opened while the first is on screen (a second design from a finder)
// does not cover it: it opens a title bar's height (32 px) down and to the right of it, a third
// further on; a window of another kind is centred as ever.
TEST(PlaceWindow, ASecondWindowOfAKindOpensOffsetFromTheFirst) {
  const QRect available(0, 0, 1366, 728);
  const tOpeningScreen screen(available);
  std::vector<std::unique_ptr<QWidget>> windows;
  auto open = [&](const char* kind) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(kind);
    w->resize(640, 120);
    PlaceWindow(w.get());
    w->show();
    windows.push_back(std::move(w));
    return RectText(windows.back()->geometry());
  };
  EXPECT_EQ(open("TSgs"), RectText(QRect(363, 316, 640, 120)));
  EXPECT_EQ(open("TSgs"), RectText(QRect(395, 348, 640, 120)));
  EXPECT_EQ(open("TSgs"), RectText(QRect(427, 380, 640, 120)));
  EXPECT_EQ(open("TPGS"), RectText(QRect(363, 316, 640, 120)));
}

}  // namespace
