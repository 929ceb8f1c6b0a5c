// The one text-encoding policy: byte-order mark, views, and what Windows-1252 cannot hold.
#include "app/textcode.h"

#include <gtest/gtest.h>

#include "app/kstar.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

TEST(TextCode, WhatAWindowShows) {
  struct C {
    const char* name;
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"ASCII", "Zahnbreite = 20", "Zahnbreite = 20"},
      {"Windows-1252", "\xF6" "ffnen \x80 5", "\xC3\xB6" "ffnen \xE2\x82\xAC 5"},
      {"UTF-8", "/home/j\xC3\xB6rg/STplus", "/home/j\xC3\xB6rg/STplus"},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF\xCF\x83_H", "\xCF\x83_H"},
      {"only a byte-order mark", "\xEF\xBB\xBF", ""},
      {"byte-order mark, then Windows-1252", "\xEF\xBB\xBF\xE4", "\xC3\xA4"},
      {"overlong form is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate is no UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"cut sequence is no UTF-8", "a\xC3", "a\xC3\x83"},
      {"above U+10FFFF is no UTF-8", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"four-byte UTF-8", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextForView(c.bytes), c.shown);
    EXPECT_TRUE(IsValidUtf8(TextForView(c.bytes)));
  }
}

// The byte-order mark belongs to no line: a line reader drops it, and only at the very start.
TEST(TextCode, ByteOrderMarkIsNoPartOfTheFirstLine) {
  tTempDir dir;
  const fs::path f = dir.path() / "a.txt";
  WriteFileAtomic(f, "\xEF\xBB\xBF" "STplusPath = x\r\n\xEF\xBB\xBF" "b\r\n");
  EXPECT_EQ(ReadLines(f), (std::vector<std::string>{"STplusPath = x", "\xEF\xBB\xBF" "b"}));
  EXPECT_EQ(ReadViewLines(f), (std::vector<std::string>{"STplusPath = x", "\xEF\xBB\xBF" "b"}));
  EXPECT_EQ(WithoutUtf8Bom("\xEF\xBB"), "\xEF\xBB");
}

// K* examples saved by an editor with a byte-order mark: the first line's K* is still read.
TEST(TextCode, KStarExamplesWithAByteOrderMark) {
  tTempDir dir;
  WriteFileAtomic(dir.path() / "KStarExamples.mem", "\xEF\xBB\xBF 3.50 Gearbox \xE2\x80\x93 wind\r\n 1.80 Mill\r\n");
  const auto lines = LoadKStarExamples(dir.path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " 3.50 Gearbox \xE2\x80\x93 wind");
  EXPECT_EQ(KStarOfLine(lines[0]), 3.5);
  // Written in Windows-1252 by an older editor: shown as the same characters.
  WriteFileAtomic(dir.path() / "KStarExamples.mem", " 2.10 Getriebe, geschliffen, \xFC\x62\x65r 1500 mm\r\n");
  EXPECT_EQ(LoadKStarExamples(dir.path()), std::vector<std::string>{" 2.10 Getriebe, geschliffen, \xC3\xBC\x62\x65r 1500 mm"});
}

// "STplusTool.cfg" saved by an editor that puts a byte-order mark first keeps its first setting.
TEST(TextCode, ToolConfigurationWithAByteOrderMarkKeepsItsFirstSetting) {
  tTempDir dir;
  std::vector<std::string> old;
  for (const auto& s : STplusSettings()) old.push_back(*s.value);
  WriteFileAtomic(dir.path() / "STplusTool.cfg",
                  "\xEF\xBB\xBF" "STplusPath = /opt/STplus\r\nSTplusWstFile = /opt/STplus/STplus.wst\r\n");
  ASSERT_TRUE(ReadSTplusSettings(dir.path()));
  EXPECT_EQ(STplusPath, "/opt/STplus");
  EXPECT_EQ(STplusWstFile, "/opt/STplus/STplus.wst");
  size_t i = 0;
  for (const auto& s : STplusSettings()) *s.value = old[i++];
}

// STplus's configuration with a byte-order mark: its first line is still found and changed, the
// mark and every other byte stay.
TEST(TextCode, RatingConfigurationWithAByteOrderMark) {
  const std::string cfg = "\xEF\xBB\xBF" "Eingabedatei = old.ste\r\nAusgabedatei = old.sta\r\nSummendatei = s\r\n";
  EXPECT_EQ(RewriteSTplusConfig(cfg, "/d/new.ste", "/d/new.sta"),
            "\xEF\xBB\xBF" "Eingabedatei = /d/new.ste\r\nAusgabedatei = /d/new.sta\r\nSummendatei = s\r\n");
}

TEST(TextCode, CharactersWindows1252CannotHold) {
  struct C {
    std::vector<std::string> lines;
    std::vector<std::string> unstorable;
  } cases[] = {
      {{"sigma_H >= 1.2", "Zahnbreite \xC3\xA4nderung \xE2\x82\xAC \xC5\x93"}, {}},
      {{"\xCF\x83_H \xE2\x89\xA5 1.2", "\xCF\x83 again"}, {"\xCF\x83", "\xE2\x89\xA5"}},
      {{"\xE9\xBD\xBF\xE5\xAE\xBD"}, {"\xE9\xBD\xBF", "\xE5\xAE\xBD"}},
      {{"\xC2\x81 kept, \xC2\x80 not"}, {"\xC2\x80"}},
      {{"bad \xFF byte"}, {"\xEF\xBF\xBD"}},
  };
  for (const auto& c : cases) EXPECT_EQ(UnstorableInWindows1252(c.lines), c.unstorable) << c.lines[0];
}

}  // namespace
