#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/appstate.h"
#include "app/entryguard.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsgearset.h"
#include "support/tempdir.h"

namespace {

struct FinderWindow : testing::Test {
  std::vector<tWst> oldMaterials = WstList;
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::filesystem::path oldDir = ProgramDir;
  std::unique_ptr<TGearsetList> list;
  FinderWindow() {
    ProgramDir = dir.path();
    // The gears look their material up while they are built.
    WstList = ParseWstLines(ReadLines(TEST_FIXTURES_DIR "/gearmodel/materials.txt"));
    list = std::make_unique<TGearsetList>();
    GearsetList = list.get();
  }
  ~FinderWindow() override {
    GearsetList = nullptr;
    ProgramDir = oldDir;
    WstList = oldMaterials;
  }
  static QLineEdit* Edit(QWidget& w, const char* name) {
    auto* e = w.findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  static QStringList Lines(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
};

TEST_F(FinderWindow, StartsWithTheDefaults) {
  TSgsFinderForm form;
  EXPECT_EQ(form.objectName(), "TSgsFinderForm");
  EXPECT_EQ(form.windowTitle(), "Search spur gearset / helical gearset");
  EXPECT_EQ(Edit(form, "Edit_isoll")->text(), "3.036500");
  EXPECT_EQ(Edit(form, "Edit_delta_i")->text(), "0.010000");
  EXPECT_EQ(Edit(form, "Edit_z1min")->text(), "17");
  EXPECT_EQ(Edit(form, "Edit_z1max")->text(), "30");
  EXPECT_EQ(Edit(form, "Edit_MinRatio")->text(), "3.026500");
  EXPECT_EQ(Edit(form, "Edit_MaxRatio")->text(), "3.046500");
  EXPECT_EQ(Edit(form, "Edit_b1")->text(), "");
  EXPECT_EQ(form.findChild<QPushButton*>("ButtonKindOfDelta_i")->text(), "abs");
  EXPECT_FALSE(Edit(form, "Edit_a")->isEnabled());
  EXPECT_FALSE(Edit(form, "Edit_b1")->isEnabled());
  EXPECT_TRUE(Edit(form, "Edit_KStar")->isEnabled());
  EXPECT_TRUE(Edit(form, "Edit_bd1")->isEnabled());
  EXPECT_TRUE(Edit(form, "Edit_MinRatio")->isReadOnly());
  for (const char* n : {"Button_SgsSuchen", "Button_KStarExamples", "Button1", "Button2"})
    EXPECT_NE(form.findChild<QPushButton*>(n), nullptr) << n;
  for (const char* n : {"MenuItem_SgsBeenden", "MenuItem_TorqueKStar", "MenuItem_CenterDistanceMethod"})
    EXPECT_NE(form.findChild<QAction*>(n), nullptr) << n;
}

TEST_F(FinderWindow, RatioWindowFollowsTheEditsAndTheKind) {
  TSgsFinderForm form;
  Edit(form, "Edit_isoll")->setText("3");
  QTest::keyClick(Edit(form, "Edit_isoll"), Qt::Key_Return);
  Edit(form, "Edit_delta_i")->setText("0.03");
  QTest::keyClick(Edit(form, "Edit_delta_i"), Qt::Key_Return);
  EXPECT_EQ(Edit(form, "Edit_MinRatio")->text(), "2.970000");
  auto* kind = form.findChild<QPushButton*>("ButtonKindOfDelta_i");
  QTest::mouseClick(kind, Qt::LeftButton);
  EXPECT_EQ(kind->text(), "%");
  EXPECT_EQ(Edit(form, "Edit_delta_i")->text(), "1.000000");
  EXPECT_EQ(Edit(form, "Edit_MinRatio")->text(), "2.970000");
  EXPECT_EQ(Edit(form, "Edit_MaxRatio")->text(), "3.030000");
  QTest::mouseClick(kind, Qt::LeftButton);
  EXPECT_EQ(kind->text(), "abs");
  EXPECT_EQ(Edit(form, "Edit_delta_i")->text(), "1.000000");
  EXPECT_EQ(Edit(form, "Edit_MinRatio")->text(), "2.000000");
  EXPECT_EQ(Edit(form, "Edit_MaxRatio")->text(), "4.000000");
}

TEST_F(FinderWindow, FaceWidthButtonsAndMethods) {
  TSgsFinderForm form;
  QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Input of b for calculation with K* not possible ..."});
  EXPECT_TRUE(Edit(form, "Edit_bd1")->isEnabled());
  EXPECT_FALSE(Edit(form, "Edit_b1")->isEnabled());
  form.findChild<QAction*>("MenuItem_CenterDistanceMethod")->trigger();
  EXPECT_TRUE(Edit(form, "Edit_a")->isEnabled());
  EXPECT_FALSE(Edit(form, "Edit_KStar")->isEnabled());
  QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
  EXPECT_FALSE(Edit(form, "Edit_bd1")->isEnabled());
  EXPECT_TRUE(Edit(form, "Edit_b1")->isEnabled());
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_TRUE(Edit(form, "Edit_bd1")->isEnabled());
  EXPECT_FALSE(Edit(form, "Edit_b1")->isEnabled());
  form.findChild<QAction*>("MenuItem_TorqueKStar")->trigger();
  EXPECT_FALSE(Edit(form, "Edit_a")->isEnabled());
  EXPECT_TRUE(Edit(form, "Edit_KStar")->isEnabled());
  EXPECT_EQ(io.Messages().size(), 1u);
}

TEST_F(FinderWindow, KStarExampleIsTakenOnlyOnOk) {
  TKStarSelectorForm selector;
  KStarSelectorForm = &selector;
  TSgsFinderForm form;
  auto* list = selector.findChild<QListWidget*>("MyListBox");
  list->setCurrentRow(4);  // 13.00
  QTimer::singleShot(0, &selector, [&] { selector.Button1Click(); });
  QTest::mouseClick(form.findChild<QPushButton*>("Button_KStarExamples"), Qt::LeftButton);
  EXPECT_EQ(Edit(form, "Edit_KStar")->text(), "    13.00");
  list->setCurrentRow(0);
  QTimer::singleShot(0, &selector, [&] { selector.ButtonCancelClick(); });
  QTest::mouseClick(form.findChild<QPushButton*>("Button_KStarExamples"), Qt::LeftButton);
  EXPECT_EQ(Edit(form, "Edit_KStar")->text(), "    13.00");
  KStarSelectorForm = nullptr;
}

TEST_F(FinderWindow, SearchListsEveryPairAndBadInputIsReported) {
  TSgsFinderForm form;
  auto* box = form.findChild<tLineListView*>("MyListBox");
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  ASSERT_EQ(box->count(), 9);
  EXPECT_EQ(box->text(1), "z =  23   70   i =  3.0435    m_n =  2.2665");
  EXPECT_EQ(form.Finder().Count(), 9u);
  EXPECT_EQ(list->Count(), 0u);  // K* mode hands nothing over
  EXPECT_TRUE(io.shown.empty());

  // A refused input is reported, starting with its field and the text typed there, and runs
  // nothing: the last list stays on screen as it was.
  Edit(form, "Edit_z1max")->setText("10");
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{
                               "max. teeth no. gear 1 = 10: The range of teeth of gear 1 is empty: max. teeth is smaller than min. teeth. Nothing was changed."});
  ASSERT_EQ(box->count(), 9);
  EXPECT_EQ(box->text(1), "z =  23   70   i =  3.0435    m_n =  2.2665");
  EXPECT_EQ(form.Finder().Count(), 9u);
  // So does a text that is no number.
  Edit(form, "Edit_z1max")->setText("-");
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  EXPECT_EQ(io.shown.size(), 2u);
  EXPECT_EQ(box->count(), 9);
  EXPECT_EQ(form.Finder().Count(), 9u);
  // A search that finds nothing empties it.
  Edit(form, "Edit_z1min")->setText("10");
  Edit(form, "Edit_z1max")->setText("10");
  io.shown.clear();
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  EXPECT_EQ(box->count(), 0);
  EXPECT_TRUE(form.Finder().Count() == 0);
  // A double-click with nothing listed does nothing.
  const auto shown = io.shown.size();
  form.MyListBoxDblClick();
  EXPECT_EQ(io.shown.size(), shown);
  // A tooth number of 0 is refused, its field and the text typed there first.
  Edit(form, "Edit_z1min")->setText("0");
  io.shown.clear();
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{
                               "min. teeth of gear 1 = 0: The numbers of teeth of gear 1 must be whole numbers greater than 0. Nothing was changed."});
}

// A number that no double holds ("1e999", "-1e-400") typed into an input of the search is refused
// with its field and the text, never taken as 0 (a helix angle or a speed of 0 would search
// without a word): the search does not run and the last list stays. The required ratio refuses it
// where it is typed, and the ratio range stays.
TEST_F(FinderWindow, ANumberNoDoubleHoldsIsRefusedAndNothingIsSearched) {
  TSgsFinderForm form;
  form.show();
  auto* box = form.findChild<tLineListView*>("MyListBox");
  auto* search = form.findChild<QPushButton*>("Button_SgsSuchen");
  QTest::mouseClick(search, Qt::LeftButton);
  ASSERT_EQ(box->count(), 9);
  const std::string line = box->text(1).toStdString();
  // Typed where the key filter lets the text through, else pasted.
  auto put = [](QLineEdit* e, const char* text) {
    e->setFocus();
    e->selectAll();
    if (std::string(text).find('-', 1) == std::string::npos)
      QTest::keyClicks(e, text);
    else
      e->insert(text);
  };
  // Each named as its label reads.
  const std::pair<const char*, const char*> inputs[] = {{"Edit_beta", "helix angle"},
                                                        {"Edit_T1", "torque gear 1"},
                                                        {"Edit_n1", "speed gear 1"},
                                                        {"Edit_KStar", "K*"},
                                                        {"Edit_bd1", "b / d - faktor"}};
  for (const auto& [edit, field] : inputs) {
    for (const char* typed : {"1e999", "-1e-400"}) {
      SCOPED_TRACE(std::string(edit) + " = " + typed);
      QLineEdit* e = Edit(form, edit);
      const QString own = e->text();
      put(e, typed);
      io.shown.clear();
      QTest::mouseClick(search, Qt::LeftButton);
      EXPECT_EQ(io.Messages(), std::vector<std::string>{RefusedEntry(field, typed) +
                                                        "This number lies outside the range of numbers. Nothing was "
                                                        "changed."});
      ASSERT_EQ(box->count(), 9);
      EXPECT_EQ(box->text(1).toStdString(), line);
      e->setText(own);
    }
  }
  QLineEdit* isoll = Edit(form, "Edit_isoll");
  put(isoll, "1e999");
  io.shown.clear();
  QTest::keyClick(isoll, Qt::Key_Return);
  EXPECT_EQ(io.Errors(), std::vector<std::string>{
                             "required ratio = 1e999: This number lies outside the range of numbers. Nothing was changed."});
  EXPECT_EQ(Edit(form, "Edit_MinRatio")->text(), "3.026500");
  EXPECT_EQ(Edit(form, "Edit_MaxRatio")->text(), "3.046500");
}

TEST_F(FinderWindow, CentreDistanceDesignsStayInTheGearsetListAcrossSearches) {
  TSgsFinderForm form;
  form.findChild<QAction*>("MenuItem_CenterDistanceMethod")->trigger();
  Edit(form, "Edit_z1min")->setText("22");
  Edit(form, "Edit_z1max")->setText("23");
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  auto* gl = list->findChild<QListWidget*>("MyListBox");
  EXPECT_EQ(Lines(gl), (QStringList{"Sgs   22  67 i =  3.0455", "Sgs   23  70 i =  3.0435"}));
  EXPECT_TRUE(list->isVisible());
  Edit(form, "Edit_z1min")->setText("30");
  Edit(form, "Edit_z1max")->setText("30");
  QTest::mouseClick(form.findChild<QPushButton*>("Button_SgsSuchen"), Qt::LeftButton);
  EXPECT_EQ(form.findChild<tLineListView*>("MyListBox")->count(), 1);
  EXPECT_EQ(Lines(gl),
            (QStringList{"Sgs   22  67 i =  3.0455", "Sgs   23  70 i =  3.0435", "Sgs   30  91 i =  3.0333"}));
  ASSERT_EQ(list->Count(), 3u);
  auto design = [&](std::size_t i) { return static_cast<tSgsGearset*>(list->Gearset(i))->Design(); };
  EXPECT_EQ(design(0).Gear2.z, 67);
  EXPECT_DOUBLE_EQ(design(2).a, 150.0);
}

TEST_F(FinderWindow, InputsAreKeptInTheMemoFile) {
  {
    TSgsFinderForm form;
    Edit(form, "Edit_isoll")->setText("4.5");
    Edit(form, "Edit_b1")->setText("60");
    form.findChild<QAction*>("MenuItem_CenterDistanceMethod")->trigger();
    QTest::mouseClick(form.findChild<QPushButton*>("ButtonKindOfDelta_i"), Qt::LeftButton);
  }
  auto lines = ReadLines(dir.path() / "SgsFinder.mem");
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "4.5");
  EXPECT_EQ(lines[11], "CenterDistance");
  EXPECT_EQ(lines[12], "60");
  EXPECT_EQ(lines[13], "%");
  TSgsFinderForm again;
  EXPECT_EQ(Edit(again, "Edit_isoll")->text(), "4.5");
  EXPECT_TRUE(Edit(again, "Edit_a")->isEnabled());
  EXPECT_FALSE(Edit(again, "Edit_b1")->isEnabled());  // the face-width choice starts with b/d
  EXPECT_EQ(again.findChild<QPushButton*>("ButtonKindOfDelta_i")->text(), "%");
}

}  // namespace
