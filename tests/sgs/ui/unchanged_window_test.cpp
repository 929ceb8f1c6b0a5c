// The gear-pair window as a user meets it: a pair opened from a file or taken from the finder,
// tabbed through without a change, rated and saved, is written exactly as it was; a material, a
// lubricant and a text typed where no entry reads it survive a later entry and are written; a
// typed torque shows what follows from it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/ui/sgsform.h"
#include "support/sharedwindows.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

struct SgsUnchangedWindow : testing::Test {
  tSTplusDir place{tSTplusDir::kReal};
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tWindows windows;
  tTempDir dir;

  fs::path SteFile() const { return fs::path(STplusPathSTE) / "Sgs.ste"; }

  // Opens the shipped example through the window's open dialog (read and rated).
  void Open(TSgs& w) {
    const fs::path f = dir.path() / "Beispiel.ste";
    fs::copy_file(fs::path(TEST_DATA_DIR) / "Beispiel.ste", f, fs::copy_options::overwrite_existing);
    io.openAnswers.push_back(f);
    w.OpenSteFile();
    ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  }

  // Every edit the user can type into gets the focus and is left with Enter and with Tab.
  static void TabThroughEveryEdit(TSgs& w) {
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
      if (e->isReadOnly() || !e->isEnabled() || w.Edit(e->objectName().toStdString()) != e) continue;
      e->setFocus();
      QTest::keyClick(e, Qt::Key_Return);
      QTest::keyClick(e, Qt::Key_Tab);
    }
    QApplication::processEvents();
  }

  // The bytes the design writes straight from itself.
  std::string Straight(tSgsDesign design) {
    const fs::path f = dir.path() / "straight.ste";
    WriteSteFile(design, f);
    return ReadFileBytes(f);
  }

  // Rating and saving the window write the bytes the design writes straight from itself.
  void ExpectRatedAndSavedAsItWas(TSgs& w) {
    const std::string before = Straight(w.Design());
    w.MenuItem_STplusBerechnung->trigger();
    EXPECT_EQ(ReadFileBytes(SteFile()), before);
    TabThroughEveryEdit(w);
    const std::string rated = Straight(w.Design());
    w.MenuItem_ShowSTE->trigger();
    EXPECT_EQ(ReadFileBytes(SteFile()), rated);
    EXPECT_TRUE(io.Errors().empty()) << (io.Errors().empty() ? "" : io.Errors()[0]);
  }

  static void Type(QLineEdit* e, const char* text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
  }
  static void Enter(QLineEdit* e, const char* text) {
    Type(e, text);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // A keyboard choice on the closed box.
  static void Pick(QComboBox* c, int index) {
    c->setFocus();
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
};

}  // namespace

TEST_F(SgsUnchangedWindow, AnOpenedFileTabbedThroughIsRatedAndSavedAsItWas) {
  TSgs w;
  w.show();
  Open(w);
  const std::string asOpened = Straight(w.Design());
  TabThroughEveryEdit(w);
  EXPECT_EQ(Straight(w.Design()), asOpened);
  ExpectRatedAndSavedAsItWas(w);
}

TEST_F(SgsUnchangedWindow, AFinderDesignShowsItsValuesAndIsWrittenAsItWas) {
  tSgsDesign design = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  TSgs w(&design);
  w.show();
  for (const char* edit : {"Edit_T1", "Edit_n1", "Edit_KA", "Edit_b1", "Edit_KHbeta", "Edit_SHmin", "Edit_Lh"})
    EXPECT_FALSE(w.Edit(edit)->text().trimmed().isEmpty()) << edit;
  const double T1 = design.T1, KA = design.K_A, Lh = design.L_h;
  const std::string asMade = Straight(design);
  TabThroughEveryEdit(w);
  EXPECT_EQ(design.T1, T1);
  EXPECT_EQ(design.K_A, KA);
  EXPECT_EQ(design.L_h, Lh);
  EXPECT_EQ(Straight(design), asMade);
  w.MenuItem_ShowSTE->trigger();
  EXPECT_EQ(ReadFileBytes(SteFile()), asMade);
}

TEST_F(SgsUnchangedWindow, APickedMaterialAndLubricantSurviveAGeometryEntry) {
  TSgs w;
  w.show();
  Open(w);
  QComboBox* wst = w.Combo("ComboBox_WstRad2");
  QComboBox* oel = w.Combo("ComboBox_Oel");
  ASSERT_GT(wst->count(), 1);
  ASSERT_GT(oel->count(), 1);
  const int material = wst->currentIndex() == 0 ? 1 : 0;
  const int lubricant = oel->currentIndex() == 0 ? 1 : 0;
  Pick(wst, material);
  Pick(oel, lubricant);
  const std::string materialName = wst->itemText(material).toStdString();
  const std::string lubricantName = oel->itemText(lubricant).toStdString();
  Enter(w.Edit("Edit_mn"), "3.1");
  EXPECT_EQ(w.Design().Gear1.m_n, 3.1);
  EXPECT_EQ(wst->currentIndex(), material);
  EXPECT_EQ(oel->currentIndex(), lubricant);
  w.MenuItem_ShowSTE->trigger();
  const std::string file = ReadFileBytes(SteFile());
  EXPECT_NE(file.find(materialName), std::string::npos);
  EXPECT_NE(file.find(lubricantName), std::string::npos);
}

TEST_F(SgsUnchangedWindow, ATextTypedWhereNoEntryReadsItStaysAndIsWritten) {
  TSgs w;
  w.show();
  Open(w);
  Type(w.Edit("Edit_h_aP0Star1"), "1.3");
  Type(w.Edit("Edit_Wkz0_Bez_2"), "Hob_X");
  Type(w.Edit("Edit_Lh"), "12345");  // the cursor rests there: no entry ran
  Enter(w.Edit("Edit_mn"), "3.1");
  EXPECT_EQ(w.Edit("Edit_h_aP0Star1")->text(), "1.3");
  EXPECT_EQ(w.Edit("Edit_Wkz0_Bez_2")->text(), "Hob_X");
  EXPECT_EQ(w.Edit("Edit_Lh")->text(), "12345");
  w.MenuItem_ShowSTE->trigger();
  EXPECT_EQ(w.Design().Gear1.h_aP0Star, 1.3);
  EXPECT_EQ(w.Design().Gear2.Wkz0, "Hob_X");
  EXPECT_EQ(w.Design().L_h, 12345);
  const std::string file = ReadFileBytes(SteFile());
  EXPECT_NE(file.find("Hob_X"), std::string::npos);
  EXPECT_NE(file.find("12345.0"), std::string::npos);
}

TEST_F(SgsUnchangedWindow, ATypedTorqueShowsWhatFollows) {
  TSgs w;
  w.show();
  Open(w);
  ASSERT_FALSE(w.Edit("Edit_SF1")->text().trimmed().isEmpty());  // rated when opened
  Enter(w.Edit("Edit_T1"), "700");
  EXPECT_EQ(w.Design().T1, 700);
  EXPECT_EQ(w.Edit("Edit_T1")->text().trimmed(), "700.000000");
  // The safeties of the torque before are gone until the next run.
  for (const char* e : {"Edit_SF1", "Edit_SF2", "Edit_SH1", "Edit_SH2"}) EXPECT_EQ(w.Edit(e)->text(), "") << e;
  w.MenuItem_STplusBerechnung->trigger();
  EXPECT_FALSE(w.Edit("Edit_SF1")->text().trimmed().isEmpty());
}
