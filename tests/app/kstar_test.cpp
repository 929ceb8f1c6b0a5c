/*
 * Checks the k-star example lines: the built-in list, how LoadKStarExamples reads or creates
 * KStarExamples.mem in a given folder, and how KStarOfLine takes the value at the start of a line.
 * Each load test works in a fresh tTempDir and installs a tScriptedUserIO through tUserIOScope, so
 * anything shown to the user can be checked afterwards.
 */
#include "app/kstar.h"

#include <gtest/gtest.h>

#include "app/textfile.h"
#include "app/userio.h"
#include "support/tempdir.h"

namespace {

TEST(KStarExamples, BuiltInLines) {
  const std::vector<std::string> expected = {
      " 1.80 Industrial gbx, a up to 2500 mm, tempered, hobbed",
      " 2.10 Industrial gbx, a up to 1500 mm, tempered, grinded",
      " 7.00 Industrial gbx, a up to 1000 mm, case hard., grinded",
      "24.00 Truck, diesel engine, a up to 150 mm, case hardened, scraped, 1st gear ",
      "13.00 Truck, 2nd gear",
      " 8.00 Truck, 3rd gear",
      " 7.00 Truck, 4th gear",
      " 7.00 Truck, 5th gear",
      " 2.30 Turbo pump, a up to 350 mm, nitrided, scraped",
      " 2.00 Turbo compressor, a up to 350 mm, nitrided, scraped",
  };
  auto lines = BuiltInKStarExamples();
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    // Every built-in line is exactly 77 characters long, so the shorter texts are padded out with
    // blanks.
    EXPECT_EQ(lines[i].size(), 77u) << i;
    // The text up to the padding, then nothing but blanks.
    EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i]) << i;
    // Searching for a non-blank from the end of the expected text gives npos only if all the
    // padding is blanks.
    EXPECT_EQ(lines[i].find_first_not_of(' ', expected[i].size()), std::string::npos) << i;
  }
}

TEST(KStarExamples, MissingFileIsWrittenOnce) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // The fresh folder has no file, so the built-in lines come back and are also written as
  // CRLF-joined text, with nothing shown to the user.
  auto lines = LoadKStarExamples(dir.path());
  EXPECT_EQ(lines, BuiltInKStarExamples());
  EXPECT_EQ(ReadFileBytes(dir.path() / "KStarExamples.mem"), JoinLinesCRLF(BuiltInKStarExamples()));
  EXPECT_TRUE(io.shown.empty());
}

TEST(KStarExamples, ExistingFileIsReadAndLeftAlone) {
  tTempDir dir;
  const std::string text = "3.5 my own gearbox\nabc comment\n";
  WriteFileAtomic(dir.path() / "KStarExamples.mem", text);
  auto lines = LoadKStarExamples(dir.path());
  // Lines are split at "\n", and the final newline adds no empty last line.
  EXPECT_EQ(lines, (std::vector<std::string>{"3.5 my own gearbox", "abc comment"}));
  EXPECT_EQ(ReadFileBytes(dir.path() / "KStarExamples.mem"), text);
  // An empty file is a file too: it stays empty.
  WriteFileAtomic(dir.path() / "KStarExamples.mem", "");
  EXPECT_TRUE(LoadKStarExamples(dir.path()).empty());
  EXPECT_EQ(ReadFileBytes(dir.path() / "KStarExamples.mem"), "");
}

TEST(KStarExamples, UnwritableFolderIsReportedAndExamplesStillOffered) {
  tTempDir dir;
  // A "folder" that is a plain file: nothing can be written into it.
  const auto notAFolder = dir.path() / "plain";
  WriteFileAtomic(notAFolder, "x");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // Writing fails, yet the built-in lines are still returned, and exactly one error naming the
  // file is shown.
  auto lines = LoadKStarExamples(notAFolder);
  EXPECT_EQ(lines, BuiltInKStarExamples());
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("KStarExamples.mem"), std::string::npos);
}

TEST(KStarExamples, ValueOfLine) {
  struct {
    const char* line;
    double k;
  } cases[] = {{" 1.80 Industrial gbx", 1.80},
               {"13.00 Truck, 2nd gear", 13.0},
               {"abc comment", 1.01},
               {"", 1.01},
               {"2,5 comma is no decimal mark", 1.01},
               {"   7 leading blanks", 7.0}};
  // Per these cases, a line that does not start with a number gives 1.01, and so does "2,5"
  // because the comma is not a decimal mark; leading blanks are skipped.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(KStarOfLine(c.line), c.k) << c.line;
}

}  // namespace
