// The size the design windows and the planetary finder open at: every page whole where the screen
// has room (no scroll bar on a 1920x1200 screen), within the screen where it has not (a 1366x768
// laptop: the pages scroll, the finder's list keeps ten lines).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <string>

#include "app/ui/linelistview.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsform.h"
#include "support/layoutcheck.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace {

// The available geometry of a screen: all of it but a task bar 40 px tall.
QRect Available(int width, int height) { return {0, 0, width, height - 40}; }

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
  }
}

enum class tWhole { No, Width, WidthAndHeight };

// Opens `window` as it would on that screen and shows each page of `pages`: `whole` says whether
// every page must show its content without a horizontal scroll bar, or without any.
void ExpectPages(QWidget* window, QTabWidget* pages, const QRect& available, tWhole whole, const std::string& what) {
  const QSize size = OpeningSize(window, available);
  EXPECT_LE(size.width(), available.width()) << what;
  EXPECT_LE(size.height(), available.height()) << what;
  window->resize(size);
  window->show();
  Settle();
  EXPECT_EQ(window->size(), size) << what;
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    Settle();
    auto* area = qobject_cast<QScrollArea*>(pages->widget(i));
    if (!area || !area->widget()) continue;
    const QSize need = area->widget()->minimumSizeHint();
    const QSize view = area->viewport()->size();
    const std::string where = what + " page " + pages->tabText(i).toStdString();
    if (whole != tWhole::No) {
      EXPECT_LE(need.width(), view.width()) << where;
      EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << where;
    }
    if (whole == tWhole::WidthAndHeight) {
      EXPECT_LE(need.height(), view.height()) << where;
      EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << where;
    }
  }
  pages->setCurrentIndex(0);
  window->hide();
}

class OpeningSize_ : public ::testing::Test {
protected:
  tTempDir dir;
  tCurrentDir cd{dir.path()};
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tSTplusDir stplus{tSTplusDir::kReal};
};

TEST_F(OpeningSize_, ThePlanetaryWindowShowsEveryPageWholeOnALargeScreenAndFitsALaptop) {
  tApplicationWindows program;
  ASSERT_NE(PGS, nullptr);
  ExpectPages(PGS, PGS->MyPageControl, Available(1920, 1200), tWhole::WidthAndHeight, "TPGS at 1920x1200");
  // Wider than the 1139 px it used to open at, which hid the right half of the geometry page.
  EXPECT_GT(OpeningSize(PGS, Available(1920, 1200)).width(), 1139);
  ExpectPages(PGS, PGS->MyPageControl, Available(1366, 768), tWhole::No, "TPGS at 1366x768");
  const std::vector<std::string> faults =
      layoutcheck::CheckWindowLayout(PGS, "TPGS", layoutcheck::UsableArea(layoutcheck::LaptopScreen()));
  EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
}

TEST_F(OpeningSize_, TheSingleStageWindowShowsEveryPageWholeOnALargeScreenAndFitsALaptop) {
  tSgsDesign pair = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
  TSgs w(&pair);
  // Its geometry page is taller than a 1920x1200 screen: that page scrolls down, but no page
  // hides anything to its right.
  ExpectPages(&w, w.MyPageControl, Available(1920, 1200), tWhole::Width, "TSgs at 1920x1200");
  ExpectPages(&w, w.MyPageControl, Available(1366, 768), tWhole::No, "TSgs at 1366x768");
  const std::vector<std::string> faults =
      layoutcheck::CheckWindowLayout(&w, "TSgs", layoutcheck::UsableArea(layoutcheck::LaptopScreen()));
  EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
}

// The finder's list shows ten lines at least at the size the finder opens at, on either screen,
// each line whole.
TEST_F(OpeningSize_, ThePlanetaryFinderGivesItsListRoomForTenLines) {
  tApplicationWindows program;
  TPGSFinderForm& f = *PGSFinderForm;
  f.Button_suchenPGS->click();
  ASSERT_GE(f.MyListBox->count(), 10);
  for (const QRect& screen : {Available(1366, 768), Available(1920, 1200)}) {
    SCOPED_TRACE(std::to_string(screen.width()));
    const QSize size = OpeningSize(&f, screen);
    EXPECT_LE(size.height(), screen.height());
    f.resize(size);
    f.show();
    Settle();
    const int lines = f.MyListBox->viewport()->height() / f.MyListBox->sizeHintForRow(0);
    EXPECT_GE(lines, 10);
    EXPECT_EQ(f.MyListBox->horizontalScrollBar()->maximum(), 0);
    f.hide();
  }
}

}  // namespace
