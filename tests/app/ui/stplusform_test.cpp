#include "app/ui/stplusform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/appstate.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using tLines = std::vector<std::string>;

namespace {

const fs::path kFixtures = TEST_FIXTURES_DIR "/app/stplus";

void Click(QWidget& f, const char* item) {
  auto* a = f.findChild<QAction*>(item);
  ASSERT_NE(a, nullptr) << item;
  a->trigger();
}

tLines MemoOf(const TSTplusForm& f) {
  tLines lines;
  for (const auto& l : f.STplusMemo->toPlainText().split('\n')) lines.push_back(l.toStdString());
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// A program folder with "STplusTool.cfg" whose settings name the fixture files relatively.
struct tProgramDir {
  tTempDir dir;
  tCurrentDir cd{dir.path()};
  tProgramDir() {
    fs::create_directory(dir.path() / "stplus");
    for (const char* n : {"STplus.cfg", "Oeldaten.dat", "input.ste", "input_mixed.ste"}) {
      fs::copy_file(kFixtures / n, dir.path() / "stplus" / n);
    }
    WriteFileAtomic(dir.path() / "STplusTool.cfg",
                    "STplusConfigFile = stplus/STplus.cfg\r\n"
                    "STplusPath = stplus\r\n"
                    "STplusStsFile = stplus/STplus.sts\r\n"
                    "STplusOelDataFile = stplus/Oeldaten.dat\r\n"
                    "STplusInputFile = stplus/input.ste\r\n");
    ProgramDir = fs::current_path();
  }
  ~tProgramDir() { ClearSTplusSettings(); }
  fs::path operator/(const char* n) const { return fs::current_path() / n; }
};

}  // namespace

TEST(STplusWindow, CreationReadsTheSettings) {
  tProgramDir pd;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TSTplusForm f;
  EXPECT_EQ(f.objectName(), "TSTplusForm");
  EXPECT_EQ(f.windowTitle(), "STplusForm");
  EXPECT_EQ(f.Edit_FileName->text(), "-");
  auto* label = f.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Datei:");
  EXPECT_EQ(STplusPath, (pd / "stplus").string());
  EXPECT_EQ(STplusStsFile, (pd / "stplus/STplus.sts").string());
  EXPECT_EQ(f.MySaveDialogFileName, STplusStsFile);
  EXPECT_TRUE(io.shown.empty());
  struct {
    const char* name;
    const char* caption;
  } items[] = {{"MenuItem5", "speichern"},           {"MenuItem6", "beenden"},
               {"MenuItem7", "STplus Eingabedatei"}, {"MenuItem4", "STplus config"},
               {"MenuItem_ToolConfig", "STplus-Tool Config"}, {"MenuItem9", "STplus starten"},
               {"MenuItem_ChangeGreaseData", "Daten bearbeiten"},
               {"MenuItem_ShowMaterial", "show ObjectList material"}};
  for (const auto& i : items) {
    auto* a = f.findChild<QAction*>(i.name);
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_EQ(a->text(), i.caption);
  }
  EXPECT_TRUE(f.findChild<QAction*>("MenuItem2")->isSeparator());
}

TEST(STplusWindow, MenuShowsFilesAndSaves) {
  tProgramDir pd;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TSTplusForm f;

  Click(f, "MenuItem4");
  EXPECT_EQ(f.Edit_FileName->text().toStdString(), STplusConfigFile);
  EXPECT_EQ(MemoOf(f), (tLines{"; STplus configuration", "Eingabedatei = C:\\STplus\\eingabe\\Sgs.ste",
                               "Ausgabedatei = C:\\STplus\\ausgabe\\Sgs.sta", "Sprache = deutsch"}));

  Click(f, "MenuItem_ToolConfig");
  EXPECT_EQ(f.Edit_FileName->text(), "STplusTool.cfg");
  ASSERT_EQ(MemoOf(f).size(), 5u);
  EXPECT_EQ(MemoOf(f)[0], "STplusConfigFile = stplus/STplus.cfg");

  f.Edit_FileName->setText("kept");
  Click(f, "MenuItem_ChangeGreaseData");
  EXPECT_EQ(f.Edit_FileName->text(), "kept");
  EXPECT_EQ(MemoOf(f).back(), "Bemerkung = Getriebeöl");

  // The input file: Windows-1252 shown as UTF-8, the caret in front of "ZAHNBREITE".
  Click(f, "MenuItem7");
  EXPECT_EQ(f.Edit_FileName->text().toStdString(), STplusInputFile);
  EXPECT_EQ(MemoOf(f)[1], "BENUTZERTEXT1 = Zähne");
  QString text = f.STplusMemo->toPlainText();
  EXPECT_EQ(f.STplusMemo->textCursor().position(), text.indexOf("ZAHNBREITE"));
  EXPECT_TRUE(io.shown.empty());

  Click(f, "MenuItem9");
  EXPECT_EQ(io.Messages(), tLines{"in development ..."});
  io.shown.clear();

  // Save proposes the summary file name and asks before replacing.
  fs::path out = pd / "saved.ste";
  io.saveAnswers.push_back(out);
  Click(f, "MenuItem5");
  ASSERT_EQ(io.dialogInitials.size(), 1u);
  EXPECT_EQ(io.dialogInitials[0], fs::path(STplusStsFile));
  EXPECT_EQ(io.shown[0].text, "ste files|*.ste|sta files|*.sta|all files|*.*");
  EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(kFixtures / "input.ste"));  // back in Windows-1252, CR LF
  io.saveAnswers.push_back(out);
  io.answers.push_back(false);
  f.STplusMemo->setPlainText("other");
  Click(f, "MenuItem5");
  EXPECT_EQ(io.shown.back().text, "Datei bereits vorhanden - überschreiben?");
  EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(kFixtures / "input.ste"));

  Click(f, "MenuItem6");  // "beenden" does nothing
  EXPECT_TRUE(f.STplusMemo->toPlainText() == "other");
}

TEST(STplusWindow, InputFileWithMixedCaseKeys) {
  tProgramDir pd;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TSTplusForm f;
  STplusInputFile = (pd / "stplus/input_mixed.ste").string();
  Click(f, "MenuItem7");
  EXPECT_EQ(MemoOf(f)[1], "Normalmodul = 2.5");
  EXPECT_EQ(io.Messages(), tLines{"NORMALMODUL nicht gefunden!"});
}

TEST(STplusWindow, MissingFilesAndSettings) {
  tProgramDir pd;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TSTplusForm f;
  f.STplusMemo->setPlainText("keep");
  STplusConfigFile = (pd / "nope.cfg").string();
  Click(f, "MenuItem4");
  STplusInputFile = (pd / "nope.ste").string();
  Click(f, "MenuItem7");
  EXPECT_EQ(f.STplusMemo->toPlainText(), "keep");
  STplusOelDataFile = (pd / "nope.dat").string();
  Click(f, "MenuItem_ChangeGreaseData");
  EXPECT_EQ(f.STplusMemo->toPlainText(), "");  // emptied first
  fs::remove(pd / "STplusTool.cfg");
  Click(f, "MenuItem_ToolConfig");
  EXPECT_EQ(io.Messages(), (tLines{"Datei \"" + (pd / "nope.cfg").string() + "\" nicht gefunden!",
                                   "Datei " + (pd / "nope.ste").string() + " nicht gefunden!",
                                   "Schmierstoffdatei nicht gefunden!", "Datei STplusTool.cfg nicht gefunden! O.o"}));
  EXPECT_EQ(f.Edit_FileName->text(), "-");

  // An empty setting is named, never taken as a path.
  STplusConfigFile.clear();
  STplusInputFile.clear();
  STplusOelDataFile.clear();
  Click(f, "MenuItem4");
  Click(f, "MenuItem7");
  Click(f, "MenuItem_ChangeGreaseData");
  EXPECT_EQ(io.Errors(), (tLines{"STplusConfigFile is not set in STplusTool.cfg",
                                 "STplusInputFile is not set in STplusTool.cfg",
                                 "STplusOelDataFile is not set in STplusTool.cfg"}));
}

TEST(STplusWindow, MaterialListAppendsEveryTime) {
  tProgramDir pd;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TSTplusForm f;
  auto saved = WstList;
  WstList.clear();
  tWst w;
  w.Name = "16MnCr5";
  w.Waermebehandlung = "einsatzgeh\xE4rtet";
  w.EModul = 206000;
  w.sigma_Hlim = 1500;
  w.sigma_FE = 860;
  w.sigma_Flim = 430.256;
  WstList.push_back(w);
  f.STplusMemo->setPlainText("first");
  Click(f, "MenuItem_ShowMaterial");
  Click(f, "MenuItem_ShowMaterial");
  WstList = saved;
  const tLines block = {"",
                        "       Name of material: 16MnCr5",
                        "         heat treatment: einsatzgehärtet",
                        "                 EModul: 206000.00",
                        "  DIN3990/87_SIGMA_HLIM:   1500.00",
                        "  DIN3990/87_SIGMA_FE  :    860.00",
                        "  DIN3990/87_SIGMA_FLIM:    430.26",
                        ""};
  tLines expected = {"first"};
  expected.insert(expected.end(), block.begin(), block.end());
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(MemoOf(f), expected);
}

TEST(STplusWindow, StartWithoutSettingsFileGoesOn) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  STplusPath = "left over";
  {
    tApplicationWindows windows;
    EXPECT_EQ(io.Messages(), tLines{"STplus tool config file not found ..."});
    EXPECT_TRUE(STplusPath.empty());
    ASSERT_NE(STplusForm, nullptr);
    EXPECT_TRUE(STplusForm->MySaveDialogFileName.empty());
  }
}

TEST(STplusWindow, MainWindowCreatesShowsAndFreesBothWindows) {
  tProgramDir pd;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  {
    tApplicationWindows windows;
    ASSERT_NE(MyInfoForm, nullptr);
    ASSERT_NE(STplusForm, nullptr);
    // The planetary finder's creation puts the trace window on screen from the start.
    EXPECT_TRUE(MyInfoForm->isVisible());
    MyInfoForm->hide();
    EXPECT_FALSE(STplusForm->isVisible());
    EXPECT_EQ(STplusConfigFile, (pd / "stplus/STplus.cfg").string());
    auto* info = MainForm->findChild<QAction*>("MenuItemShowInfoForm");
    auto* stplus = MainForm->findChild<QAction*>("MenuItem_STplus");
    ASSERT_TRUE(info && stplus);
    EXPECT_TRUE(info->isEnabled());
    EXPECT_TRUE(stplus->isEnabled());
    info->trigger();
    stplus->trigger();
    EXPECT_TRUE(MyInfoForm->isVisible());
    EXPECT_TRUE(STplusForm->isVisible());
    EXPECT_TRUE(io.shown.empty());
  }
  EXPECT_EQ(MyInfoForm, nullptr);
  EXPECT_EQ(STplusForm, nullptr);
}
