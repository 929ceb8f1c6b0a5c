// No handler lets an error out: a handler of a design window that throws half way shows its
// message through the user-interaction interface and leaves the design as it was before it ran,
// its STplus input file and what the window shows among it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <limits>
#include <string>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "support/programstart.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\n";
  return t;
}

using HandlerBoundary = tProgramAsItStarts;

// Picking another material for a gear of the stage redesigns the stage's size factors and shows
// its computed values; a computed value that cannot be written (a NaN among the shown diameters)
// stops the pick after the material was taken. The stage keeps its old material, the box shows
// it, and the stage's input file is the same as before.
TEST_F(HandlerBoundary, APickThatFailsHalfWayLeavesTheStageAsItWas) {
  STplusSteFile = PathString(stplus.path() / "ste" / "Pgs.ste");
  STplusStaFile = PathString(stplus.path() / "sta" / "Pgs.sta");
  tPgsDesign d;
  TPGS w(&d);
  TPGS* PGS = &w;
  w.show();
  const auto sample = dir.path() / "Planetenstufe.ste";
  std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / "Planetenstufe.ste", sample);
  io.openAnswers.push_back(sample);
  w.OpenSteFile();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  QApplication::processEvents();
  tPgsDesign& stage = PGS->Design();
  QComboBox* box = PGS->Combo("ComboBox_WstZ");
  ASSERT_NE(box, nullptr);
  ASSERT_GT(box->count(), 2);
  stage.d_NaZ = std::numeric_limits<double>::quiet_NaN();
  const std::string ste = Joined(SteFileLines(stage));
  const std::string material = stage.Sun.Werkstoff;
  const int index = box->currentIndex();
  const QString shownRoot = PGS->Edit("Edit_dfZ")->text();
  // The user picks the next material with the keyboard.
  PGS->activateWindow();
  box->setFocus();
  QTest::keyClick(box, index + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
  QApplication::processEvents();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("NaN"), std::string::npos) << io.Errors()[0];
  EXPECT_EQ(stage.Sun.Werkstoff, material);
  EXPECT_EQ(stage.WstZIndex, index);
  EXPECT_EQ(box->currentIndex(), index);
  EXPECT_EQ(PGS->Edit("Edit_dfZ")->text(), shownRoot);
  EXPECT_EQ(Joined(SteFileLines(stage)), ste);
  // With the value computed again, the same pick goes through.
  stage.d_NaZ = 0;
  QTest::keyClick(box, index + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(stage.Sun.Werkstoff, material);
  EXPECT_NE(Joined(SteFileLines(stage)), ste);
}

// A refused entry in one edit: the refused text goes, the design is unchanged, and a text typed
// into another edit that nothing took stays where the user typed it.
TEST_F(HandlerBoundary, ARefusedEntryKeepsWhatWasTypedElsewhere) {
  tApplicationWindows program;
  PGS->show();
  QApplication::processEvents();
  tPgsDesign& stage = PGS->Design();
  const std::string ste = Joined(SteFileLines(stage));
  QLineEdit* life = PGS->Edit("Edit_Lh");
  QLineEdit* teeth = PGS->Edit("Edit_zP");
  ASSERT_NE(life, nullptr);
  ASSERT_NE(teeth, nullptr);
  const QString shownTeeth = teeth->text();
  life->setFocus();
  life->selectAll();
  QTest::keyClicks(life, "12345");
  // A planet with one tooth cannot be built.
  teeth->setFocus();
  teeth->selectAll();
  QTest::keyClicks(teeth, "1");
  QTest::keyClick(teeth, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_FALSE(io.Errors().empty());
  EXPECT_EQ(teeth->text(), shownTeeth);
  EXPECT_EQ(life->text(), "12345");
  EXPECT_EQ(Joined(SteFileLines(stage)), ste);
}

}  // namespace
