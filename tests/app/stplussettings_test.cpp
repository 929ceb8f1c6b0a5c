/*
 * Tests the STplusTool.cfg settings. There are thirteen shared string settings in a fixed order. A
 * line sets a key only when its first word equals the key exactly, and its third word becomes the
 * value. The last line of a key wins. Reading the file from a folder resolves relative values
 * against that folder, and a missing file clears everything and shows one message.
 * RequireSTplusSetting and STplusSettingPath throw ESettingMissing for an empty or unknown
 * setting.
 */
#include "app/stplussettings.h"

#include <gtest/gtest.h>

#include "app/textfile.h"
#include "app/userio.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {
// The settings are shared variables, so each case clears them before and after to keep values from
// leaking into the next case.
struct tSettingsGuard {
  tSettingsGuard() { ClearSTplusSettings(); }
  ~tSettingsGuard() { ClearSTplusSettings(); }
};
}  // namespace

TEST(STplusSettings, ThirteenKeysInOrder) {
  const char* keys[] = {"STplusConfigFile", "STplusPath",     "STplusPathSTE",   "STplusPathSTA",    "STplusStsFile",
                        "STplusOelDataFile", "STplusSteFile", "STplusStaFile",   "STplusWstFile",    "STplusOelFile",
                        "STplusInputFile",  "STplusOutputFile", "STplusOutputPath"};
  // Each table entry pairs a key with a pointer to its variable, and the order is checked as well
  // as the count.
  ASSERT_EQ(STplusSettings().size(), 13u);
  for (size_t i = 0; i < 13; ++i) EXPECT_STREQ(STplusSettings()[i].key, keys[i]);
}

// One line each, applied as written (no path resolution).
TEST(STplusSettings, LineRule) {
  struct tCase {
    const char* line;
    const char* expected;  // value of STplusPath afterwards
  } cases[] = {
      {"STplusPath = C:\\STplus", "C:\\STplus"},
      {"STplusPath=C:\\STplus", ""},                        // first word is the whole line
      {"stpluspath = C:\\STplus", ""},                      // letter case counts
      {"STplusPath = C:\\Program Files\\STplus", "C:\\Program"},  // value ends at a blank
      {" STplusPath = C:\\STplus", ""},                     // leading blank: no key
      {"", ""},
      {"# STplusPath = C:\\STplus", ""},
      {"STplusPath   =    /opt/stplus   ", "/opt/stplus"},  // runs of blanks
      {"STplusPath =", ""},                                 // no value: empty
      {"STplusPath\t= x", ""},                              // a tab is no separator
      {"STplusPath x /a/b", "/a/b"},                        // word 2 is not tested
  };
  // Each case gets a fresh guard, so "" means the line set nothing. For "STplusPath x /a/b", word
  // 1 matches, word 2 is not checked, and "/a/b" is word 3.
  for (const auto& c : cases) {
    tSettingsGuard g;
    ApplySTplusSettingLines({c.line});
    EXPECT_EQ(STplusPath, c.expected) << "line: '" << c.line << "'";
  }
}

TEST(STplusSettings, LastLineOfAKeyWins) {
  tSettingsGuard g;
  // Later lines overwrite earlier ones for the same key only, and keys never named stay empty.
  ApplySTplusSettingLines({"STplusWstFile = first.dat", "STplusOelFile = oel.dat", "STplusWstFile = second.dat"});
  EXPECT_EQ(STplusWstFile, "second.dat");
  EXPECT_EQ(STplusOelFile, "oel.dat");
  EXPECT_EQ(STplusPath, "");
}

// A whole file: CR LF line ends, odd blanks, a missing key, relative and absolute values.
TEST(STplusSettings, ReadsFileAndResolvesRelativeValues) {
  tSettingsGuard g;
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // Trace: "stplus" loses its blanks and CR and is joined to the folder. The indented line is no
  // key, so the next line's "ste" is taken. "./sta" becomes the folder plus "sta", "extra words"
  // are dropped as words after 3, absolute paths stay as written, and "Unknown" is ignored.
  WriteFileAtomic(dir.path() / "STplusTool.cfg",
                  "STplusConfigFile = /opt/stplus/STplus.cfg\r\n"
                  "STplusPath    =   stplus  \r\n"
                  "\r\n"
                  "   STplusPathSTE = ignored\r\n"
                  "STplusPathSTE = ste\r\n"
                  "STplusPathSTA = ./sta\r\n"
                  "STplusStsFile = /opt/stplus/out/STplus.sts\r\n"
                  "STplusOelDataFile = data/oel.dat\r\n"
                  "STplusSteFile = /tmp/Pgs.ste\r\n"
                  "STplusStaFile = /tmp/Pgs.sta\r\n"
                  "STplusWstFile = data/Werkstoffe.dat extra words\r\n"
                  "STplusOelFile = data/Schmierstoffe.dat\r\n"
                  "Unknown = 1\r\n"
                  "STplusOutputFile = /tmp/out.sta\r\n"
                  "STplusOutputPath = out\r\n");
  // Returns true when the file is found, and shows no message in that case.
  ASSERT_TRUE(ReadSTplusSettings(dir.path()));
  EXPECT_TRUE(io.shown.empty());
  const fs::path d = dir.path();
  struct tCase {
    const std::string* value;
    std::string expected;
  } cases[] = {
      {&STplusConfigFile, "/opt/stplus/STplus.cfg"},
      {&STplusPath, (d / "stplus").string()},
      {&STplusPathSTE, (d / "ste").string()},
      {&STplusPathSTA, (d / "sta").string()},  // relative names are normalised
      {&STplusStsFile, "/opt/stplus/out/STplus.sts"},
      {&STplusOelDataFile, (d / "data/oel.dat").string()},
      {&STplusSteFile, "/tmp/Pgs.ste"},
      {&STplusStaFile, "/tmp/Pgs.sta"},
      {&STplusWstFile, (d / "data/Werkstoffe.dat").string()},
      {&STplusOelFile, (d / "data/Schmierstoffe.dat").string()},
      {&STplusInputFile, ""},  // no line: stays empty, not turned into a folder path
      {&STplusOutputFile, "/tmp/out.sta"},
      {&STplusOutputPath, (d / "out").string()},
  };
  for (const auto& c : cases) EXPECT_EQ(*c.value, c.expected);
  // Every value has lost its CR from the CR LF line ends.
  for (const auto& s : STplusSettings()) EXPECT_EQ(s.value->find('\r'), std::string::npos) << s.key;
}

TEST(STplusSettings, MissingFileLeavesEverythingEmptyAndSaysSo) {
  tSettingsGuard g;
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // A value set beforehand is cleared too, so a missing file leaves every setting empty.
  STplusPath = "left over";
  EXPECT_FALSE(ReadSTplusSettings(dir.path()));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"STplus tool config file not found ..."});
  for (const auto& s : STplusSettings()) EXPECT_TRUE(s.value->empty()) << s.key;
}

TEST(STplusSettings, RequireNamesTheEmptySetting) {
  tSettingsGuard g;
  STplusPathSTE = "/data/ste";
  // The setting is looked up by its key text. STplusSettingPath returns the same value as a path,
  // and an empty value throws naming both the key and the file.
  EXPECT_EQ(RequireSTplusSetting("STplusPathSTE"), "/data/ste");
  EXPECT_EQ(STplusSettingPath("STplusPathSTE"), fs::path("/data/ste"));
  try {
    STplusSettingPath("STplusPathSTA");
    FAIL() << "no error for an empty setting";
  } catch (const ESettingMissing& e) {
    EXPECT_STREQ(e.what(), "STplusPathSTA is not set in STplusTool.cfg");
  }
  EXPECT_THROW(RequireSTplusSetting("NoSuchSetting"), ESettingMissing);
}
