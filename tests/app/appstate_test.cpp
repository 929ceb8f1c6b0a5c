#include "app/appstate.h"

#include <gtest/gtest.h>

#include "app/textfile.h"
#include "app/userio.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

TEST(MainMem, ReadAndWrite) {
  tTempDir dir;
  EXPECT_EQ(ReadMainMem(dir.path()), "English");  // missing
  WriteFileAtomic(dir.path() / "Main.mem", "");
  EXPECT_EQ(ReadMainMem(dir.path()), "English");  // empty
  WriteFileAtomic(dir.path() / "Main.mem", "Klingon\nsecond\n");
  EXPECT_EQ(ReadMainMem(dir.path()), "Klingon");
  WriteMainMem(dir.path(), "Deutsch");
  EXPECT_EQ(ReadFileBytes(dir.path() / "Main.mem"), "Deutsch\r\n");
  EXPECT_EQ(ReadMainMem(dir.path()), "Deutsch");
}

TEST(MemoSave, AsksBeforeOverwriting) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  fs::path f = dir.path() / "result.txt";

  // New file: no question.
  io.saveAnswers.push_back(f);
  EXPECT_TRUE(SaveMemoLines({"a", "ä"}, "text files|*.txt|all files|*.*"));
  EXPECT_EQ(ReadFileBytes(f), "a\r\n\xE4\r\n");
  ASSERT_EQ(io.shown.size(), 1u);
  EXPECT_EQ(io.shown[0].kind, "save");
  EXPECT_EQ(io.shown[0].text, "text files|*.txt|all files|*.*");

  // Existing file, answer No: untouched.
  io.shown.clear();
  io.saveAnswers.push_back(f);
  io.answers.push_back(false);
  EXPECT_FALSE(SaveMemoLines({"b"}, "x|*.*"));
  EXPECT_EQ(ReadFileBytes(f), "a\r\n\xE4\r\n");
  ASSERT_EQ(io.shown.size(), 2u);
  EXPECT_EQ(io.shown[1].caption, "Achtung!");
  EXPECT_EQ(io.shown[1].text, "Datei bereits vorhanden - überschreiben?");

  // Existing file, answer Yes: replaced.
  io.saveAnswers.push_back(f);
  io.answers.push_back(true);
  EXPECT_TRUE(SaveMemoLines({"b"}, "x|*.*"));
  EXPECT_EQ(ReadFileBytes(f), "b\r\n");

  // Cancel: nothing.
  EXPECT_FALSE(SaveMemoLines({"c"}, "x|*.*"));
  EXPECT_EQ(ReadFileBytes(f), "b\r\n");
}

TEST(MemoOpen, ReadsWindows1252) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  fs::path f = dir.path() / "in.txt";
  WriteFileAtomic(f, "gr\xFC\xDF\r\nzwei");
  std::vector<std::string> lines;
  io.openAnswers.push_back(f);
  ASSERT_TRUE(OpenMemoLines(lines, "x|*.*"));
  EXPECT_EQ(lines, (std::vector<std::string>{"grüß", "zwei"}));
  EXPECT_FALSE(OpenMemoLines(lines, "x|*.*"));
}
