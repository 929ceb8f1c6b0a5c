// The road of a found design: search, double-click (or Enter) a line, the design is rated and one
// result line appears in the result window.
#include <gtest/gtest.h>

#include <QRect>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/ui/widgets.h"
#include "app/appstate.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/linelistview.h"
#include "app/ui/resultform.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "app/numtext.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsgearset.h"
#include "sgs/ui/sgsform.h"
#include "support/tempdir.h"
#include "support/stplusdir.h"
#include "support/uievents.h"

namespace fs = std::filesystem;

namespace {

// A program folder with STplus's configuration, the settings pointing into it, and a scripted
// STplus that writes a summary file on every run.
struct FinderRating : testing::Test {
  tSTplusDir place;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  fs::path oldDir = ProgramDir;
  std::unique_ptr<TResultForm> result = std::make_unique<TResultForm>();
  std::unique_ptr<TGearsetList> list = std::make_unique<TGearsetList>();
  int runs = 0;

  FinderRating() {
    ProgramDir = place.path();
    STplusWstFile = TEST_FIXTURES_DIR "/gearmodel/materials.txt";
    WstList = ParseWstLines(ReadLines(STplusWstFile));
    ResultForm = result.get();
    GearsetList = list.get();
    io.runner = [this](const fs::path&, const fs::path& folder) {
      ++runs;
      EXPECT_EQ(folder, fs::path(STplusPath));
      WriteLinesCRLF(STplusStsFile, {"SICHERHEIT_S_F = 1.234 2.5", "SICHERHEIT_SH = 1.1 1.2"});
      tRunResult r;
      r.started = true;
      r.exitCode = 0;
      return r;
    };
  }
  ~FinderRating() override {
    GearsetList = nullptr;
    ResultForm = nullptr;
    ProgramDir = oldDir;
  }

  static std::vector<TSgs*> DesignWindows() {
    std::vector<TSgs*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* s = qobject_cast<TSgs*>(w)) out.push_back(s);
    return out;
  }
  // The window that shows `d`, else nullptr.
  static TSgs* WindowOf(const tSgsDesign* d) {
    for (TSgs* w : DesignWindows())
      if (&w->Design() == d) return w;
    return nullptr;
  }
  static void DoubleClickAt(QAbstractItemView* box, const QRect& r) {
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, r.center());
  }
  static void DoubleClickRow(QListWidget* box, int row) {
    box->show();
    DoubleClickAt(box, box->visualItemRect(box->item(row)));
  }
  static void DoubleClickRow(tLineListView* box, int row) {
    box->show();
    DoubleClickAt(box, box->rowRect(row));
  }
  void ExpectRated(std::size_t lines) {
    const auto l = result->Lines();
    ASSERT_EQ(l.size(), lines);
    EXPECT_EQ(l[lines - 4], "");
    EXPECT_EQ(l[lines - 3].rfind("file name;", 0), 0u);
    EXPECT_EQ(l[lines - 2].rfind("STplus output file = ", 0), 0u) << l[lines - 2];
    EXPECT_EQ(l[lines - 1], "");
  }
};

TEST_F(FinderRating, DoubleClickRatesTheDesignInItsWindow) {
  const std::size_t windowsBefore = DesignWindows().size();
  TSgsFinderForm form;
  auto* box = form.findChild<tLineListView*>("MyListBox");
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  ASSERT_EQ(box->count(), 9);
  // No window exists before a design is opened.
  EXPECT_EQ(DesignWindows().size(), windowsBefore);

  DoubleClickRow(box, 0);
  EXPECT_EQ(io.Errors(), std::vector<std::string>{});
  EXPECT_EQ(runs, 1);
  ExpectRated(4);
  EXPECT_TRUE(fs::exists(place.path() / "ste" / "Sgs.ste"));
  ASSERT_EQ(DesignWindows().size(), windowsBefore + 1);
  TSgs* w = DesignWindows().back();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(&w->Design(), form.Finder().Design(0));
  EXPECT_DOUBLE_EQ(form.Finder().Design(0)->S_F.Gear1, 1.234);

  // Again: the same window; Enter on another line: that line's design in a window of its own.
  DoubleClickRow(box, 0);
  EXPECT_EQ(DesignWindows().size(), windowsBefore + 1);
  box->setCurrentRow(1);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(runs, 3);
  ExpectRated(12);
  ASSERT_EQ(DesignWindows().size(), windowsBefore + 2);
  EXPECT_DOUBLE_EQ(form.Finder().Design(1)->S_H.Gear2, 1.2);

  // A new search keeps both windows on screen, each with its design, until the user closes it.
  const QPointer<TSgs> first(w), second(WindowOf(form.Finder().Design(1)));
  ASSERT_FALSE(second.isNull());
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  EXPECT_EQ(DesignWindows().size(), windowsBefore + 2);
  EXPECT_EQ(box->count(), 9);
  first->close();
  second->close();
  EXPECT_TRUE(ProcessEventsUntil([&] { return first.isNull() && second.isNull(); }));
  EXPECT_EQ(DesignWindows().size(), windowsBefore);
}

// The window of a found design that the user changed stays on screen across new searches with
// its design and what was typed; closing it frees both. A window that was closed, and a design
// that was never opened, go with the search as before; the finder's end frees a kept window.
TEST_F(FinderRating, AnOpenWindowOutlivesTheNextSearchUntilClosed) {
  // Windows are placed as the program places them, on a screen with room for two side by side.
  const tOpeningScreen screen(QRect(0, 0, 1920, 1160));
  const tWindowPlacement placement;
  QPointer<TSgs> keptToTheEnd;
  {
    TSgsFinderForm form;
    auto* box = form.findChild<tLineListView*>("MyListBox");
    auto* search = form.findChild<QPushButton*>("Button_SgsSuchen");
    QTest::mouseClick(search, Qt::LeftButton);
    ASSERT_EQ(box->count(), 9);
    DoubleClickRow(box, 0);
    DoubleClickRow(box, 2);
    const QPointer<TSgs> kept(WindowOf(form.Finder().Design(0)));
    const QPointer<TSgs> closed(WindowOf(form.Finder().Design(2)));
    ASSERT_FALSE(kept.isNull());
    ASSERT_FALSE(closed.isNull());
    // The two windows can be told apart: each titled with its line, the second not over the first.
    EXPECT_EQ(kept->windowTitle(), "Sgs 1");
    EXPECT_EQ(closed->windowTitle(), "Sgs 3");
    EXPECT_NE(closed->geometry().topLeft(), kept->geometry().topLeft());
    closed->close();
    QLineEdit* text = kept->Edit("Edit_Benutzertext1");
    text->clear();
    QTest::keyClicks(text, "Mein Text");
    tSgsDesign* d = &kept->Design();
    const int z1 = d->Gear1.z, z2 = d->Gear2.z;

    for (int again = 0; again < 2; ++again) {
      QTest::mouseClick(search, Qt::LeftButton);
      ProcessEventsUntil([] { return false; });
      ASSERT_FALSE(kept.isNull());
      EXPECT_TRUE(kept->isVisible());
      EXPECT_EQ(kept->Edit("Edit_Benutzertext1")->text(), "Mein Text");
      EXPECT_EQ(&kept->Design(), d);
      EXPECT_EQ(d->Text("Edit_Benutzertext1"), "Mein Text");
      EXPECT_EQ(d->Gear1.z, z1);
      EXPECT_EQ(d->Gear2.z, z2);
      EXPECT_DOUBLE_EQ(d->S_F.Gear1, 1.234);
      EXPECT_TRUE(closed.isNull());
      // The new list has designs of its own.
      ASSERT_EQ(box->count(), 9);
      EXPECT_NE(form.Finder().Design(0), d);
      EXPECT_EQ(WindowOf(form.Finder().Design(0)), nullptr);
    }
    kept->close();
    EXPECT_TRUE(ProcessEventsUntil([&] { return kept.isNull(); }));

    // Kept until the finder goes.
    DoubleClickRow(box, 1);
    keptToTheEnd = WindowOf(form.Finder().Design(1));
    ASSERT_FALSE(keptToTheEnd.isNull());
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_FALSE(keptToTheEnd.isNull());
  }
  EXPECT_TRUE(keptToTheEnd.isNull());
}

TEST_F(FinderRating, GearsetListRatesItsOwnDesignsAcrossSearches) {
  TSgsFinderForm form;
  form.MenuItem_CenterDistanceMethodClick();
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  auto* gl = list->findChild<QListWidget*>("MyListBox");
  ASSERT_EQ(gl->count(), 18);
  ASSERT_EQ(list->Count(), 18u);
  EXPECT_EQ(gl->item(10)->text(), "Sgs   23  70 i =  3.0435");
  DoubleClickRow(gl, 10);
  EXPECT_EQ(io.Errors(), std::vector<std::string>{});
  EXPECT_EQ(runs, 1);
  ExpectRated(4);
  auto design = [&](std::size_t i) { return static_cast<tSgsGearset*>(list->Gearset(i))->Design(); };
  EXPECT_DOUBLE_EQ(design(10).S_F.Gear2, 2.5);
  EXPECT_DOUBLE_EQ(design(1).S_F.Gear2, 0.0);  // the like design of the same pair was not rated
  EXPECT_DOUBLE_EQ(form.Finder().Design(1)->S_F.Gear2, 0.0);
}

TEST_F(FinderRating, AFailedRunIsReportedAndAddsNoResult) {
  io.runner = [this](const fs::path&, const fs::path&) {
    ++runs;
    tRunResult r;
    r.started = true;
    r.exitCode = 3;
    return r;
  };
  TSgsFinderForm form;
  auto* box = form.findChild<tLineListView*>("MyListBox");
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  DoubleClickRow(box, 0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_TRUE(result->Lines().empty());
  EXPECT_DOUBLE_EQ(form.Finder().Design(0)->S_F.Gear1, 0.0);
}

// The same road with the project's own STplus: the rated values are STplus's.
TEST(FinderWithStandIn, SearchWithDefaultsAndRateTheFirstLine) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const fs::path oldDir = ProgramDir;
  ProgramDir = dir.path();
  tSTplusDir place(tSTplusDir::kReal);
  TResultForm result;
  ResultForm = &result;
  TGearsetList list;
  GearsetList = &list;
  {
    TSgsFinderForm form;
    auto* box = form.findChild<tLineListView*>("MyListBox");
    QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
    ASSERT_EQ(box->count(), 9);
    FinderRating::DoubleClickRow(box, 0);
    ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
    EXPECT_TRUE(io.Messages().empty());
    const auto lines = result.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].rfind("file name;", 0), 0u);
    EXPECT_EQ(lines[2].rfind("STplus output file = ", 0), 0u);
    EXPECT_EQ(lines[3], "");
    // The design holds the safeties of STplus's summary.
    double sf1 = 0, sh1 = 0;
    for (const auto& l : ReadLines(STplusStsFile)) {
      if (WordN(l, 1) == "SICHERHEIT_S_F") sf1 = Str2Float(WordN(l, 3));
      if (WordN(l, 1) == "SICHERHEIT_SH") sh1 = Str2Float(WordN(l, 3));
    }
    const tSgsDesign& d = *form.Finder().Design(0);
    EXPECT_GT(sf1, 0.0);
    EXPECT_GT(sh1, 0.0);
    EXPECT_DOUBLE_EQ(d.S_F.Gear1, sf1);
    EXPECT_DOUBLE_EQ(d.S_H.Gear1, sh1);
    EXPECT_EQ(d.Gear1.z, 22);
    EXPECT_EQ(d.Gear2.z, 67);
  }
  GearsetList = nullptr;
  ResultForm = nullptr;
  ProgramDir = oldDir;
}

}  // namespace
