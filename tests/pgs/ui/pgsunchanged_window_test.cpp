// The planetary window as a user meets it: a stage opened from a file or taken from the finder,
// tabbed through without a change, rated and saved, is written exactly as it was; a material, a
// lubricant and a text typed where no entry reads it survive later entries and are written; a
// typed torque carries the other torques with it; Tab leaves the planet number's edit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "pgs/ui/planetsform.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

namespace {

struct PgsUnchangedWindow : testing::Test {
  tPgsUiEnv env;
  TResultForm result;
  TSTplusForm stplus;
  tSTplusDir dir{tSTplusDir::kReal};
  TResultForm* oldResult = ResultForm;
  TSTplusForm* oldSTplus = STplusForm;

  PgsUnchangedWindow() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
    ResultForm = &result;
    STplusForm = &stplus;
  }
  ~PgsUnchangedWindow() override {
    ResultForm = oldResult;
    STplusForm = oldSTplus;
  }

  // Every edit the user can type into gets the focus and is left with Enter and with Tab.
  static void TabThroughEveryEdit(TPGS& w) {
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
      if (e->isReadOnly() || !e->isEnabled()) continue;
      e->setFocus();
      QTest::keyClick(e, Qt::Key_Return);
      QTest::keyClick(e, Qt::Key_Tab);
    }
    QApplication::processEvents();
  }

  // Rating and saving the window write the bytes the stage writes straight from itself.
  void ExpectRatedAndSavedAsItWas(TPGS& w, const tPgsDesign& asItWas) {
    const fs::path straight = dir.path() / "straight.ste";
    WriteSteFile(asItWas, PathString(straight));
    w.MenuItemSTplusCalculation->trigger();
    EXPECT_EQ(ReadFileBytes(STplusSteFile), ReadFileBytes(straight));
    w.MenuItem_SaveSte->trigger();
    EXPECT_EQ(ReadFileBytes(w.Design().SteFileName), ReadFileBytes(straight));
    EXPECT_TRUE(env.io.Errors().empty()) << (env.io.Errors().empty() ? "" : env.io.Errors()[0]);
  }
};

}  // namespace

TEST_F(PgsUnchangedWindow, AFileOpenedAndTabbedThroughIsRatedAndSavedAsItIs) {
  const fs::path sample = dir.path() / "Planetenstufe.ste";
  fs::copy_file(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste", sample);
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.show();
  env.io.openAnswers.push_back(sample);
  w.OpenSteFile();
  ASSERT_EQ(d.Sun.z, 21);
  const tPgsDesign asItWas = d;
  TabThroughEveryEdit(w);
  EXPECT_EQ(SteFileLines(d), SteFileLines(asItWas));
  ExpectRatedAndSavedAsItWas(w, asItWas);
}

TEST_F(PgsUnchangedWindow, AFinderStageTabbedThroughIsRatedAndSavedAsItIs) {
  tPgsDesign d = tPgsDesign::CreateByKStar(36, 18, -72, 3, Rad(12.0), 2.0, 0.6, 500, 1500);
  d.SteFileName = PathString(dir.path() / "finder stage.ste");
  TPGS w(&d);
  w.show();
  QApplication::processEvents();
  const tPgsDesign asItWas = d;
  TabThroughEveryEdit(w);
  ExpectRatedAndSavedAsItWas(w, asItWas);
}

// A material and a lubricant picked, a service life typed without an entry of its own, then a
// module entry: all three stay on screen and are written.
TEST_F(PgsUnchangedWindow, PicksAndTypedTextsSurviveALaterEntryAndAreWritten) {
  tPgsDesign d = Stage2448();
  d.SteFileName = PathString(dir.path() / "own.ste");
  TPGS w(&d);
  w.show();
  QApplication::processEvents();
  auto pick = [&](const char* name, int steps) {
    QComboBox* c = w.Combo(name);
    c->setFocus();
    for (int i = 0; i < steps; ++i) QTest::keyClick(c, Qt::Key_Down);
    return c->currentText().toStdString();
  };
  const std::string material = pick("ComboBox_WstP", 2);
  const std::string oil = pick("ComboBox_Oel", 2);
  ASSERT_FALSE(material.empty());
  ASSERT_FALSE(oil.empty());
  TypeInto(w, "Edit_Lh", "12345");
  w.Combo("ComboBox_mn")->setCurrentIndex(1);
  emit w.Combo("ComboBox_mn")->activated(1);
  TypeInto(w, "Edit_mn", "2.1");
  EXPECT_EQ(d.Sun.m_n, 2.1);
  EXPECT_EQ(w.Combo("ComboBox_WstP")->currentText().toStdString(), material);
  EXPECT_EQ(w.Combo("ComboBox_Oel")->currentText().toStdString(), oil);
  EXPECT_EQ(Text(w, "Edit_Lh"), "12345");
  w.MenuItem_SaveSte->trigger();
  const std::string bytes = ReadFileBytes(d.SteFileName);
  EXPECT_NE(bytes.find(material), std::string::npos);
  EXPECT_NE(bytes.find("Schmierstoff = " + oil + "\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("Betriebsstunden = 12345.0\r\n"), std::string::npos);
}

// A new sun torque: the ring gear and carrier torques on screen follow.
TEST_F(PgsUnchangedWindow, TypedTorqueCarriesTheOtherTorques) {
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.show();
  QApplication::processEvents();
  TypeInto(w, "Edit_TZ", "800");
  // 24 / 24 / -72: T_H = 72 / 24 T_Z, T_S = (1 + 72 / 24) T_Z.
  EXPECT_EQ(Text(w, "Edit_TH"), FloatToStrW(2400, 8, 4));
  EXPECT_EQ(Text(w, "Edit_TS"), FloatToStrW(3200, 8, 4));
}

// Tab leaves the planet number's edit without opening the planet dialog; edits that nothing reads
// cannot be typed into.
TEST_F(PgsUnchangedWindow, TabLeavesThePlanetEditAndUnreadEditsAreReadOnly) {
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.show();
  QApplication::processEvents();
  QLineEdit* p = w.Edit("Edit_p");
  p->setFocus();
  const size_t shown = env.io.shown.size();
  QTest::keyClick(p, Qt::Key_Tab);
  EXPECT_EQ(env.io.shown.size(), shown);
  EXPECT_FALSE(PlanetsForm && PlanetsForm->isVisible());
  EXPECT_EQ(d.p, 3);
  for (const char* name : {"Edit_TstatS", "Edit_X_SZP", "Edit_X_SPH"}) EXPECT_TRUE(w.Edit(name)->isReadOnly()) << name;
  // Every edit that can be typed into is read by an entry of its own, the read-back or a dialog.
  const auto& handled = PgsInput::EditingDoneEdits();
  const auto& readBack = PgsInput::ReadBackEdits();
  for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
    if (e->isReadOnly() || e->objectName() == "Edit_p" || e->objectName().startsWith("Edit_d")) continue;
    const std::string name = e->objectName().toStdString();
    EXPECT_TRUE(std::find(handled.begin(), handled.end(), name) != handled.end() ||
                std::find(readBack.begin(), readBack.end(), name) != readBack.end())
        << name;
  }
}
