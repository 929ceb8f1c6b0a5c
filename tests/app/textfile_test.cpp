#include "app/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

namespace fs = std::filesystem;

TEST(TextFile, SplitLinesAcceptsEveryLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\rb\r"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("\r\n"), V{""});
  EXPECT_EQ(SplitLines("x\n\r"), (V{"x", ""}));
}

TEST(TextFile, WriteIsCrLfAndAtomic) {
  tTempDir dir;
  fs::path f = dir.path() / "a.txt";
  WriteLinesCRLF(f, {"one", "", "drei"});
  EXPECT_EQ(ReadFileBytes(f), "one\r\n\r\ndrei\r\n");
  WriteFileAtomic(f, "x");
  EXPECT_EQ(ReadFileBytes(f), "x");
  for (auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path().filename(), "a.txt");
}

TEST(TextFile, FailuresNameTheFile) {
  tTempDir dir;
  try {
    ReadFileBytes(dir.path() / "missing.txt");
    FAIL();
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos);
  }
  EXPECT_THROW(ReadFileBytes(dir.path()), EFileError);
  fs::path target = dir.path() / "nodir" / "b.txt";
  EXPECT_THROW(WriteLinesCRLF(target, {"x"}), EFileError);
}

TEST(TextFile, Windows1252) {
  EXPECT_EQ(Win1252ToUtf8("\xE4\xF6\xFC\xDF"), "äöüß");
  EXPECT_EQ(Win1252ToUtf8("\x80\x9F"), "€Ÿ");
  // Every byte survives the round trip, the unassigned ones too.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
  EXPECT_EQ(Win1252ToUtf8("\x81"), "\xC2\x81");
  EXPECT_EQ(Utf8ToWin1252("überschreiben €"), "\xFC" "berschreiben \x80");
  EXPECT_EQ(Utf8ToWin1252("语"), "?");
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8("abc\xA0\xFF")), "abc\xA0\xFF");
}
