// The size the design windows and the planetary finder open at: every page whole where the screen
// has room (no scroll bar on a 1920x1200 screen), within the screen where it has not (a 1366x768
// laptop: what a page cannot show its scroll bar reaches, the finder's list keeps ten lines).
#include <gtest/gtest.h>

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
#include "support/programstart.h"
#include "support/settle.h"

namespace {

// The window, hidden, opened as the program opens it on a screen of that size.
void OpenOn(QWidget* window, QSize screen) {
  const tOpeningScreen available(AvailableOn(screen));
  window->hide();
  OpenAtNeededSize(window);
  window->show();
  Settle();
}

enum class tWhole { No, Width, WidthAndHeight };

// Opens `window` as it would on that screen and shows each page of `pages`: `whole` says whether
// every page must show its content without a horizontal scroll bar, or without any; what a page
// does not show, its scroll bars reach.
void ExpectPages(QWidget* window, QTabWidget* pages, QSize screen, tWhole whole, const std::string& what) {
  OpenOn(window, screen);
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    Settle();
    auto* area = qobject_cast<QScrollArea*>(pages->widget(i));
    if (!area || !area->widget()) continue;
    const QSize need = area->widget()->minimumSizeHint();
    const QSize view = area->viewport()->size();
    const std::string where = what + " page " + pages->tabText(i).toStdString();
    EXPECT_GE(view.width() + area->horizontalScrollBar()->maximum(), need.width()) << where;
    EXPECT_GE(view.height() + area->verticalScrollBar()->maximum(), need.height()) << where;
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

using OpeningSize_ = tProgramAsItStarts;

TEST_F(OpeningSize_, ThePlanetaryWindowShowsEveryPageWholeOnALargeScreenAndFitsALaptop) {
  tApplicationWindows program;
  ASSERT_NE(PGS, nullptr);
  ExpectPages(PGS, PGS->MyPageControl, LargeScreen(), tWhole::WidthAndHeight, "TPGS at 1920x1200");
  ExpectPages(PGS, PGS->MyPageControl, LaptopScreen(), tWhole::No, "TPGS at 1366x768");
  const std::vector<std::string> faults = layoutcheck::CheckWindowLayout(PGS, "TPGS");
  EXPECT_TRUE(faults.empty()) << layoutcheck::FaultLines(faults);
}

TEST_F(OpeningSize_, TheSingleStageWindowShowsEveryPageWholeOnALargeScreenAndFitsALaptop) {
  tSgsDesign pair = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
  TSgs w(&pair);
  // Its geometry page is taller than a 1920x1200 screen: that page scrolls down, but no page
  // hides anything to its right.
  ExpectPages(&w, w.MyPageControl, LargeScreen(), tWhole::Width, "TSgs at 1920x1200");
  ExpectPages(&w, w.MyPageControl, LaptopScreen(), tWhole::No, "TSgs at 1366x768");
  const std::vector<std::string> faults = layoutcheck::CheckWindowLayout(&w, "TSgs");
  EXPECT_TRUE(faults.empty()) << layoutcheck::FaultLines(faults);
}

// The finder's list shows ten lines at least at the size the finder opens at, on either screen,
// each line whole.
TEST_F(OpeningSize_, ThePlanetaryFinderGivesItsListRoomForTenLines) {
  tApplicationWindows program;
  TPGSFinderForm& f = *PGSFinderForm;
  f.Button_suchenPGS->click();
  ASSERT_GE(f.MyListBox->count(), 10);
  for (QSize screen : {LaptopScreen(), LargeScreen()}) {
    SCOPED_TRACE(std::to_string(screen.width()));
    OpenOn(&f, screen);
    const int lines = f.MyListBox->viewport()->height() / f.MyListBox->sizeHintForRow(0);
    EXPECT_GE(lines, 10);
    EXPECT_EQ(f.MyListBox->horizontalScrollBar()->maximum(), 0);
    f.hide();
  }
}

}  // namespace
