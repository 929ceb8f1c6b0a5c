#include "app/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

#ifndef _WIN32
// A reader refuses what is no regular file before opening it (a FIFO would block, a device
// would never end) and a file beyond the bound; a symbolic link counts as what it names.
TEST(TextFile, ReadersRefuseNonRegularAndOversizeFiles) {
  tTempDir dir;
  const fs::path fifo = dir.path() / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path big = dir.path() / "big.ste";
  { std::ofstream(big) << "x"; }
  fs::resize_file(big, kMaxReadBytes + 1);  // sparse: costs no disk space
  const fs::path fits = dir.path() / "fits.ste";
  { std::ofstream(fits) << "a\n"; }
  const fs::path linkToFits = dir.path() / "link.ste";
  fs::create_symlink(fits, linkToFits);
  const fs::path linkToFifo = dir.path() / "link-pipe";
  fs::create_symlink(fifo, linkToFifo);
  struct {
    fs::path file;
    const char* message;
  } refused[] = {
      {fifo, "no regular file"},
      {linkToFifo, "no regular file"},
      {"/dev/zero", "no regular file"},
      {big, "larger than 64 MB"},
      {dir.path(), "folder"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.file.string());
    try {
      ReadLines(c.file);
      ADD_FAILURE() << "read";
    } catch (const EFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(PathString(c.file)), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ReadFileBytes(linkToFits), "a\n");
  fs::resize_file(big, kMaxReadBytes);  // exactly at the bound is read
  EXPECT_EQ(ReadFileBytes(big).size(), kMaxReadBytes);
}
#endif

TEST(TextFile, QuoteForMessageIsBoundedAndShowsControlBytes) {
  EXPECT_EQ(QuoteForMessage("17"), "\"17\"");
  EXPECT_EQ(QuoteForMessage(std::string_view("1\0" "7", 3)), "\"1\\x007\"");
  EXPECT_EQ(QuoteForMessage("a\tb\x7F"), "\"a\\x09b\\x7F\"");
  const std::string million(1000000, '9');
  const std::string q = QuoteForMessage(million);
  EXPECT_EQ(q, "\"" + std::string(40, '9') + "\"... (1000000 bytes)");
  EXPECT_EQ(QuoteForMessage("abcdef", 3), "\"abc\"... (6 bytes)");
  EXPECT_EQ(QuoteForMessage("\xE4\xF6"), "\"\xE4\xF6\"");  // Windows-1252 letters stay as they are
}

TEST(TextFile, NamesSameFileFollowsLinksAndDots) {
  tTempDir dir;
  const fs::path a = dir.path() / "a.cfg";
  { std::ofstream(a) << "x"; }
  fs::create_directories(dir.path() / "sub");
  fs::create_symlink(a, dir.path() / "sub" / "link.cfg");
  fs::create_hard_link(a, dir.path() / "hard.cfg");
  EXPECT_TRUE(NamesSameFile(a, dir.path() / "sub" / ".." / "a.cfg"));
  EXPECT_TRUE(NamesSameFile(a, dir.path() / "sub" / "link.cfg"));
  EXPECT_TRUE(NamesSameFile(dir.path() / "hard.cfg", a));
  EXPECT_TRUE(NamesSameFile(dir.path() / "new" / "x.sta", dir.path() / "new" / "." / "x.sta"));
  EXPECT_FALSE(NamesSameFile(a, dir.path() / "b.cfg"));
  EXPECT_FALSE(NamesSameFile(a, {}));
}
