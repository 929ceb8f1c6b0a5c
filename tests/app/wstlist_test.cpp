// The materials file reader and the look-up by name.
#include "app/wstlist.h"

#include <gtest/gtest.h>

#include "app/textfile.h"
#include "gearmodel/zahnrad.h"
#include "gearmodel/gear_test_util.h"
#include "support/tempdir.h"

namespace {

const std::filesystem::path kFixture = std::filesystem::path(TEST_FIXTURES_DIR) / "gearmodel" / "materials.txt";

TEST_F(GearTest, ReadsBlocksInFileOrder) {
  WstList.clear();
  ReadWstFile(kFixture);
  ASSERT_EQ(WstList.size(), 3u);
  const tWst& a = WstList[0];
  EXPECT_EQ(a.Name, "16MnCr5");
  EXPECT_EQ(a.Waermebehandlung, "EINSATZGEHAERTET");
  EXPECT_DOUBLE_EQ(a.EModul, 206000);  // not the value on the line right after the header
  EXPECT_DOUBLE_EQ(a.sigma_Hlim, 1500);
  EXPECT_DOUBLE_EQ(a.sigma_FE, 920.5);  // keys in any letter case
  EXPECT_DOUBLE_EQ(a.sigma_Flim, 460);  // the line with '$' is read before the block ends
  // a block whose next line holds a '$' has no keys
  EXPECT_EQ(WstList[1].Name, "42CrMo4");
  EXPECT_EQ(WstList[1].Waermebehandlung, "");
  EXPECT_DOUBLE_EQ(WstList[1].EModul, 0.0);
  // closed by the end of the file: keys up to the last line; no number gives 0
  EXPECT_EQ(WstList[2].Name, "18CrNiMo7-6");
  EXPECT_EQ(WstList[2].Waermebehandlung, "EINSATZGEHAERTET");
  EXPECT_DOUBLE_EQ(WstList[2].sigma_Hlim, 0.0);
  EXPECT_DOUBLE_EQ(WstList[2].sigma_FE, 1000);
  EXPECT_TRUE(io.Messages().empty());
}

TEST(ParseWstLines, EdgeCases) {
  // a header as the last line, and a header followed only by one line
  auto r = ParseWstLines({"x", "WERKSTOFFBEZEICHNUNG = A"});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Name, "A");
  r = ParseWstLines({"WERKSTOFFBEZEICHNUNG = B", "WAERMEBEHANDLUNG = X"});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Waermebehandlung, "");
  r = ParseWstLines({"WERKSTOFFBEZEICHNUNG = C", "-", "WAERMEBEHANDLUNG = Y", "-"});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Waermebehandlung, "Y");
  EXPECT_TRUE(ParseWstLines({}).empty());
  // a header without a name still makes a record
  r = ParseWstLines({"werkstoffbezeichnung", "", "", "$"});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Name, "");
}

TEST_F(GearTest, MissingFileLeavesListAndSaysNothing) {
  tTempDir dir;
  size_t before = WstList.size();
  ReadWstFile(dir.path() / "no-such-file.txt");
  ReadWstFile(std::filesystem::path());
  EXPECT_EQ(WstList.size(), before);
  EXPECT_TRUE(io.Messages().empty());
  EXPECT_TRUE(io.Errors().empty());
}

TEST_F(GearTest, UnreadableFileThrowsAndLeavesList) {
  tTempDir dir;
  size_t before = WstList.size();
  // a folder in place of the file cannot be read
  EXPECT_THROW(ReadWstFile(dir.path()), EFileError);
  EXPECT_EQ(WstList.size(), before);
}

TEST_F(GearTest, FindByUpperCaseName) {
  WstList.clear();
  ReadWstFile(kFixture);
  ASSERT_NE(FindWst("16mncr5"), nullptr);
  EXPECT_EQ(FindWst("16mncr5")->Name, "16MnCr5");
  EXPECT_EQ(FindWst("42CRMO4"), &WstList[1]);
  EXPECT_EQ(FindWst("NotANewMaterial"), nullptr);
  EXPECT_EQ(FindWst(""), nullptr);
  // the gear takes the heat treatment of the material
  tZahnrad g;
  g.SetMaterial("18crnimo7-6");
  EXPECT_EQ(g.Waermebehandlung, "EINSATZGEHAERTET");
}

}  // namespace
