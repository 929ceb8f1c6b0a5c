// The text-encoding policy as the user meets it in the trace and STplus windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/appstate.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/ui/infoform.h"
#include "app/ui/stplusform.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using tLines = std::vector<std::string>;

namespace {

void Click(QWidget& f, const char* item) {
  auto* a = f.findChild<QAction*>(item);
  ASSERT_NE(a, nullptr) << item;
  a->trigger();
}

tLines MemoOf(const QPlainTextEdit* memo) {
  tLines lines;
  for (const auto& l : memo->toPlainText().split('\n')) lines.push_back(l.toStdString());
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// "öffnen" shows a UTF-8 file, one with a byte-order mark and a Windows-1252 file alike.
TEST(TextCodeWindows, TraceWindowOpensUtf8AndWindows1252Files) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMyInfoForm f;
  struct C {
    const char* name;
    std::string bytes;
  } cases[] = {{"utf8.txt", "Zähnezahl = 17\r\nσ_H ≥ 1.2\r\n"},
               {"bom.txt", "\xEF\xBB\xBFZähnezahl = 17\r\nσ_H ≥ 1.2\r\n"},
               {"cp1252.txt", "Z\xE4hnezahl = 17\r\n\x80 5\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileAtomic(dir.path() / c.name, c.bytes);
    for (const char* item : {"MenuItem6", "MenuItem24"}) {
      io.openAnswers.push_back(dir.path() / c.name);
      Click(f, item);
      const tLines lines = MemoOf(f.InfoMemo);
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0], "Zähnezahl = 17");
      EXPECT_EQ(lines[1], std::string(c.name) == "cp1252.txt" ? "€ 5" : "σ_H ≥ 1.2");
    }
  }
  EXPECT_TRUE(io.shown.size() == 6u && io.Errors().empty());
}

// Saving a memo names the characters Windows-1252 cannot hold; "No" writes nothing, "Yes" writes
// them as '?'. A memo the code page holds whole is saved without the question.
TEST(TextCodeWindows, SavingAMemoNamesTheCharactersItCannotStore) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMyInfoForm f;
  const fs::path file = dir.path() / "trace.txt";
  f.AddLine("σ_H ≥ 1.2, σ_F ≥ 1.4");
  f.AddLine("Zähne");
  io.saveAnswers.push_back(file);
  io.answers.push_back(false);
  Click(f, "MenuItem3");
  ASSERT_EQ(io.shown.size(), 2u);
  EXPECT_EQ(io.shown[1].kind, "question");
  EXPECT_EQ(io.shown[1].caption, "Achtung!");
  EXPECT_NE(io.shown[1].text.find("\"σ\", \"≥\""), std::string::npos) << io.shown[1].text;
  EXPECT_FALSE(fs::exists(file));

  io.saveAnswers.push_back(file);
  io.answers.push_back(true);
  Click(f, "MenuItem3");
  EXPECT_EQ(ReadFileBytes(file), "?_H ? 1.2, ?_F ? 1.4\r\nZ\xE4hne\r\n");

  // Over an existing file: the overwrite question first, then this one; "No" keeps the file.
  f.InfoMemo->clear();
  f.AddLine("齿宽 b");
  io.shown.clear();
  io.saveAnswers.push_back(file);
  io.answers.push_back(true);
  io.answers.push_back(false);
  Click(f, "MenuItem3");
  ASSERT_EQ(io.shown.size(), 3u);
  EXPECT_EQ(io.shown[1].text, "Datei bereits vorhanden - überschreiben?");
  EXPECT_NE(io.shown[2].text.find("\"齿\", \"宽\""), std::string::npos) << io.shown[2].text;
  EXPECT_EQ(ReadFileBytes(file), "?_H ? 1.2, ?_F ? 1.4\r\nZ\xE4hne\r\n");

  f.InfoMemo->clear();
  f.AddLine("Zähne € µ");
  io.shown.clear();
  io.saveAnswers.push_back(file);
  io.answers.push_back(true);
  Click(f, "MenuItem3");
  EXPECT_EQ(io.shown.size(), 2u);  // the save dialog and the overwrite question only
  EXPECT_EQ(ReadFileBytes(file), "Z\xE4hne \x80 \xB5\r\n");
}

// The STplus window: UTF-8 paths in STplus's configuration are shown as they are, and a
// byte-order mark in "STplusTool.cfg" neither loses its first setting nor shows up.
TEST(TextCodeWindows, STplusWindowShowsUtf8PathsAndReadsAToolConfigurationWithAByteOrderMark) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  ProgramDir = dir.path();
  fs::create_directory(dir.path() / "stplus");
  WriteFileAtomic(dir.path() / "stplus" / "STplus.cfg",
                  "Eingabedatei = /home/jörg/Getriebe/Sgs.ste\r\nAusgabedatei = /home/jörg/Getriebe/Sgs.sta\r\n");
  WriteFileAtomic(dir.path() / "STplusTool.cfg",
                  "\xEF\xBB\xBFSTplusConfigFile = stplus/STplus.cfg\r\nSTplusPath = stplus\r\n");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  {
    TSTplusForm f;
    EXPECT_EQ(STplusConfigFile, PathString(dir.path() / "stplus" / "STplus.cfg"));
    Click(f, "MenuItem4");
    EXPECT_EQ(MemoOf(f.STplusMemo), (tLines{"Eingabedatei = /home/jörg/Getriebe/Sgs.ste",
                                            "Ausgabedatei = /home/jörg/Getriebe/Sgs.sta"}));
    Click(f, "MenuItem_ToolConfig");
    EXPECT_EQ(MemoOf(f.STplusMemo)[0], "STplusConfigFile = stplus/STplus.cfg");
  }
  EXPECT_TRUE(io.shown.empty());
  ClearSTplusSettings();
}

}  // namespace
