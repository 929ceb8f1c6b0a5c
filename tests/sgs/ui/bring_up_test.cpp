// A command that shows a window brings it up: a minimised STplus window, result window or gear-set
// list is restored (a maximised one stays maximised), and shown, when "STplus input file", a
// search or the rating of a line the search found shows it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/linelistview.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "support/sharedwindows.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

void Minimise(QWidget& w) {
  w.show();
  w.showMinimized();
  ASSERT_TRUE(w.windowState() & Qt::WindowMinimized);
}

void ExpectUp(const QWidget& w) {
  EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(w.isVisible());
}

struct SgsBringUp : testing::Test {
  tScriptedUserIO io;
  tUserIOScope scope{io};
  // Made before the settings are: the STplus window reads them as it starts.
  TSTplusForm stplus;
  tSTplusDir place{tSTplusDir::kReal};
  tWindows windows;
  TGearsetList list;
  tTempDir dir;
  fs::path oldDir = ProgramDir;
  SgsBringUp() {
    STplusForm = &stplus;
    GearsetList = &list;
    ProgramDir = dir.path();
  }
  ~SgsBringUp() override {
    ProgramDir = oldDir;
    GearsetList = nullptr;
    STplusForm = nullptr;
  }
};

}  // namespace

TEST_F(SgsBringUp, STplusInputFileBringsUpTheSTplusWindow) {
  TSgs w;
  w.show();
  const fs::path f = dir.path() / "Beispiel.ste";
  fs::copy_file(fs::path(TEST_DATA_DIR) / "Beispiel.ste", f);
  io.openAnswers.push_back(f);
  w.OpenSteFile();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  Minimise(stplus);
  w.MenuItem_ShowSTE->trigger();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  ExpectUp(stplus);
  EXPECT_FALSE(MemoLines(stplus.STplusMemo).empty());
}

// The search brings up the gear-set list; opening a line rates its pair and brings up the result
// window, maximised as the user left it.
TEST_F(SgsBringUp, ASearchAndARatingBringUpTheirWindows) {
  WstList = ParseWstLines(ReadLines(TEST_FIXTURES_DIR "/gearmodel/materials.txt"));
  TSgsFinderForm form;
  form.findChild<QAction*>("MenuItem_CenterDistanceMethod")->trigger();
  form.findChild<QLineEdit*>("Edit_z1min")->setText("22");
  form.findChild<QLineEdit*>("Edit_z1max")->setText("23");
  Minimise(list);
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  ASSERT_EQ(list.Count(), 2u);
  ExpectUp(list);

  windows.results.showMaximized();
  windows.results.showMinimized();
  ASSERT_TRUE(windows.results.windowState() & Qt::WindowMaximized);
  auto* box = form.findChild<tLineListView*>("MyListBox");
  const QPoint line = box->rowRect(0).center();
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, line);
  QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, line);
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  ASSERT_FALSE(windows.results.Lines().empty());
  ExpectUp(windows.results);
  EXPECT_TRUE(windows.results.windowState() & Qt::WindowMaximized);
}
