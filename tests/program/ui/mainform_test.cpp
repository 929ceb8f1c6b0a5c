#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/ui/forms.h"
#include "app/ui/resultform.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "sgs/ui/sgsfinderform.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {
QAction* Item(QWidget* w, const char* name) {
  auto* a = w->findChild<QAction*>(name);
  EXPECT_NE(a, nullptr) << name;
  return a;
}
}  // namespace

TEST(MainWindow, FirstStartWritesEnglishAndQuitWorks) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  {
    tApplicationWindows windows;
    windows.Show();
    ASSERT_NE(MainForm, nullptr);
    EXPECT_EQ(MainForm->objectName(), "TMainForm");
    EXPECT_EQ(MainForm->windowTitle(), "Software made by Holvik ");
    EXPECT_EQ(fs::canonical(ProgramDir), fs::canonical(dir.path()));
    EXPECT_EQ(Language, "English");
    Item(MainForm, "MenuItem_Quit")->trigger();
    EXPECT_FALSE(MainForm->isVisible());
  }
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(ReadFileBytes(dir.path() / "Main.mem"), "English\r\n");
  // Without "STplusTool.cfg" the start says so once and goes on.
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"STplus tool config file not found ..."});
  EXPECT_EQ(io.shown.size(), 1u);
}

TEST(MainWindow, LanguageChoiceIsKeptAndUnknownWordsStay) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  {
    tApplicationWindows windows;
    Item(MainForm, "MenuItemDeutsch")->trigger();
    EXPECT_EQ(Language, "Deutsch");
    // The main window keeps its own captions.
    EXPECT_EQ(Item(MainForm, "MenuItem_Quit")->text(), "Quit");
  }
  EXPECT_EQ(ReadFileBytes(dir.path() / "Main.mem"), "Deutsch\r\n");
  {
    tApplicationWindows windows;
    EXPECT_EQ(Language, "Deutsch");
    Item(MainForm, "MenuItemChinese")->trigger();
  }
  EXPECT_EQ(ReadFileBytes(dir.path() / "Main.mem"), "Chinese\r\n");
  WriteFileAtomic(dir.path() / "Main.mem", "Klingon\r\n");
  { tApplicationWindows windows; EXPECT_EQ(Language, "Klingon"); }
  EXPECT_EQ(ReadFileBytes(dir.path() / "Main.mem"), "Klingon\r\n");
}

TEST(MainWindow, MenuCaptions) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tApplicationWindows windows;
  struct C {
    const char* name;
    const char* caption;
  } items[] = {{"MenuItem_Quit", "Quit"},
               {"MenuItem9", "stepped planetary gearset"},
               {"MenuItemEnglish", "English"},
               {"MenuItemDeutsch", "Deutsch"}};
  for (auto& c : items) EXPECT_EQ(Item(MainForm, c.name)->text(), QString::fromUtf8(c.caption));
  EXPECT_EQ(Item(MainForm, "MenuItemChinese")->text(), QString::fromUtf8("中国人 ( Chinese )"));
  EXPECT_EQ(MainForm->findChild<QMenu*>("MenuItem_Datei")->title(), "file");
  EXPECT_EQ(MainForm->findChild<QMenu*>("MenuItem_Berechnungen")->title(), "gear set creating");
  EXPECT_EQ(MainForm->findChild<QMenu*>("MenuItem2")->title(), QString::fromUtf8("Language / 语言 / Sprache"));
  EXPECT_TRUE(Item(MainForm, "N1")->isSeparator());
}

TEST(MainWindow, ResultWindowCommandShowsPathThenWindow) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tApplicationWindows windows;
  ASSERT_TRUE(Item(MainForm, "MenuItemResultForm")->isEnabled());
  io.shown.clear();  // the start's message about the missing "STplusTool.cfg"
  Item(MainForm, "MenuItemResultForm")->trigger();
  ASSERT_EQ(io.Messages().size(), 1u);
  EXPECT_EQ(io.Messages()[0], "Path = " + PathString(ProgramDir / "Main.mem"));
  EXPECT_TRUE(ResultForm->isVisible());
}

TEST(MainWindow, UnusableMainMemIsReportedAndNothingElseIsLost) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // A folder where "Main.mem" should be: it can be neither read nor replaced.
  fs::create_directory(dir.path() / "Main.mem");
  {
    tApplicationWindows windows;
    EXPECT_EQ(Language, "English");
    ASSERT_EQ(io.Errors().size(), 1u);
    EXPECT_NE(io.Errors()[0].find("Main.mem"), std::string::npos);
  }
  EXPECT_EQ(MainForm, nullptr);
  ASSERT_EQ(io.Errors().size(), 2u);
  EXPECT_NE(io.Errors()[1].find("Main.mem"), std::string::npos);
  // The windows were freed all the same: the finders wrote their files.
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "SgsFinder.mem"));
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "SpgsFinder.mem"));
  EXPECT_EQ(SgsFinderForm, nullptr);
  EXPECT_EQ(STplusForm, nullptr);
  EXPECT_EQ(MyInfoForm, nullptr);
}
