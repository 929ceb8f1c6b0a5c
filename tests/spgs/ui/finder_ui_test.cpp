#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include "app/ui/linelistview.h"
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsfinder.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/tempdir.h"
#include "support/typing.h"
#include "support/uievents.h"

namespace {
// A finder in a fresh program folder, with the trace window and a scripted user interface.
class SpgsFinderUi : public ::testing::Test {
protected:
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::filesystem::path oldDir = ProgramDir;
  std::string oldLanguage = Language;
  std::unique_ptr<TMyInfoForm> info;
  std::unique_ptr<TSPGSFinderForm> finder;

  void SetUp() override {
    ProgramDir = dir.path();
    Language.clear();
    info = std::make_unique<TMyInfoForm>();
    MyInfoForm = info.get();
  }
  void TearDown() override {
    finder.reset();
    MyInfoForm = nullptr;
    info.reset();
    ProgramDir = oldDir;
    Language = oldLanguage;
  }
  TSPGSFinderForm& Finder() {
    if (!finder) finder = std::make_unique<TSPGSFinderForm>();
    return *finder;
  }
  QLineEdit* Edit(QWidget* w, const char* name) {
    auto* e = w->findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  std::string Text(QWidget* w, const char* name) { return Edit(w, name)->text().toStdString(); }
  std::string LabelOf(QWidget* w, const char* edit) {
    auto* l = w->findChild<QLabel*>(QString(edit) + ".EditLabel");
    EXPECT_NE(l, nullptr) << edit;
    return l ? l->text().toStdString() : "";
  }
  std::string Caption(QWidget* w, const char* name) {
    if (auto* l = w->findChild<QLabel*>(name)) return l->text().toStdString();
    if (auto* c = w->findChild<QCheckBox*>(name)) return c->text().toStdString();
    if (auto* b = w->findChild<QPushButton*>(name)) return b->text().toStdString();
    if (auto* m = w->findChild<QMenu*>(name)) return m->title().toStdString();
    if (auto* a = w->findChild<QAction*>(name)) return a->text().toStdString();
    ADD_FAILURE() << name;
    return "";
  }
  // Types a text and presses Enter, as the user would.
  void Enter(QWidget* w, const char* name, const char* text) {
    QLineEdit* e = Edit(w, name);
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
  }
  void Trigger(QWidget* w, const char* name) {
    auto* a = w->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  std::vector<std::string> Trace() { return info->Lines(); }
  // Target 8.5 +- 0.5 over the default ranges: nine sets (zZ 24 with rings 93..96, zZ 25 with 93..97).
  void NineSets() {
    auto& f = Finder();
    Edit(&f, "Edit_iZSsoll")->setText("8.5");
    Edit(&f, "Edit_iZSTol")->setText("0.5");
    f.CheckBox_AssemblyCondition->setChecked(false);
    f.CheckBox_DesignSpace->setChecked(false);
    f.Button_suchen->click();
  }
};
}  // namespace

TEST_F(SpgsFinderUi, FirstStartShowsDefaultsAndQuittingWritesTheMemFile) {
  auto& f = Finder();
  EXPECT_EQ(f.objectName(), "TSPGSFinderForm");
  EXPECT_EQ(f.windowTitle(), "Spgs: Find your step planet gear set");
  EXPECT_EQ(Text(&f, "Edit_zHmin"), "-93");
  EXPECT_EQ(Text(&f, "Edit_h_aPStar"), "1.4");
  EXPECT_EQ(Text(&f, "Edit_iZSsoll"), "9.200000");
  EXPECT_EQ(Text(&f, "Edit_iZHsoll"), "-8.200000");
  EXPECT_EQ(Text(&f, "Edit_iSHsoll"), "0.891304");
  EXPECT_EQ(f.Label_iZSminFromInput->text(), "8.4400");
  EXPECT_EQ(f.Label_iZSmaxFromInput->text(), "10.2381");
  EXPECT_EQ(f.Label_EinbaubedingungMin->text(), "ok");
  EXPECT_TRUE(f.CheckBox_betaH->isChecked());
  // The ring-side helix angle is computed by the balance: its edit takes no typing.
  EXPECT_TRUE(f.Edit_betaH->isReadOnly());
  EXPECT_FALSE(f.Edit_betaZ->isReadOnly());
  EXPECT_EQ(LabelOf(&f, "Edit_zHmax"), "max.:");
  Edit(&f, "Edit_iPlanets")->setText("5");
  finder.reset();
  auto lines = ReadLines(dir.path() / "SpgsFinder.mem");
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[10], "5");
  EXPECT_EQ(lines[19], "true");
  EXPECT_EQ(lines[24], "false");
  EXPECT_EQ(ReadFileBytes(dir.path() / "SpgsFinder.mem").substr(0, 10), "9.200000\r\n");  // as ShowRatios wrote it
  EXPECT_TRUE(io.shown.empty());
}

TEST_F(SpgsFinderUi, MemFileWithBothBalancesAndAShortFile) {
  auto lines = SpgsFinderMemLines(SpgsFinderDefaults());
  lines[24] = lines[25] = "true";
  lines[8] = "90";
  WriteLinesCRLF(dir.path() / "SpgsFinder.mem", lines);
  {
    auto& f = Finder();
    EXPECT_EQ(Text(&f, "Edit_zHmin"), "90");
    EXPECT_FALSE(f.CheckBox_betaZ->isChecked());
    EXPECT_TRUE(f.CheckBox_betaH->isChecked());
    EXPECT_TRUE(f.Edit_betaZ->isReadOnly());  // as line 25 left it
    EXPECT_TRUE(f.Edit_betaH->isReadOnly());
  }
  finder.reset();
  lines.resize(3);
  lines[2] = "22";
  WriteLinesCRLF(dir.path() / "SpgsFinder.mem", lines);
  auto& f = Finder();
  EXPECT_EQ(Text(&f, "Edit_zZmin"), "22");
  EXPECT_EQ(Text(&f, "Edit_zZmax"), "25");  // missing lines: the defaults
  EXPECT_EQ(Text(&f, "Edit_h_fPStar"), "1.0");
  EXPECT_TRUE(io.shown.empty());
}

TEST_F(SpgsFinderUi, SearchWithTheDefaultsFindsNothingAfterTwentyFiveTrials) {
  auto& f = Finder();
  f.Button_suchen->click();
  EXPECT_EQ(f.MyListBox->count(), 0);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"", "Number of calculations is k =     25", ""}));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"No solutions ..."});
}

TEST_F(SpgsFinderUi, SearchListsAndPreviewsTheSets) {
  NineSets();
  auto& f = Finder();
  ASSERT_EQ(f.MyListBox->count(), 9);
  ASSERT_EQ(f.SpgsList.size(), 9u);
  EXPECT_EQ(f.MyListBox->text(0).toStdString(),
            "#  0  |  z_Z:  24  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -93  |  i_ZS: 8.7500  |  p: 3");
  EXPECT_EQ(f.MyListBox->text(8).toStdString(),
            "#  8  |  z_Z:  25  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -97  |  i_ZS: 8.7600  |  p: 3");
  EXPECT_EQ(f.MyListBox->currentRow(), 0);
  EXPECT_EQ(Text(&f, "Edit_zZ"), " 24");
  EXPECT_EQ(Text(&f, "Edit_zH"), "-93");
  EXPECT_EQ(Text(&f, "Edit_pNum"), "3");
  EXPECT_EQ(Text(&f, "Edit_gcd"), " 23");
  EXPECT_EQ(Text(&f, "Edit_betaZgs"), "32.8200");
  // The ring-side helix balances the sun side: tan(betaH) = tan(32.82°) * (23 * 1.8) / (46 * 1.8) / ...
  EXPECT_EQ(Text(&f, "Edit_betaHgs"), "17.8732");
  f.MyListBox->setCurrentRow(8);
  EXPECT_EQ(Text(&f, "Edit_zZ"), " 25");
  EXPECT_EQ(Text(&f, "Edit_daH"), "-160.6076");
  EXPECT_EQ(Trace()[1], "Number of calculations is k =     25");
  // No design window exists before the user opens one.
  for (std::size_t i = 0; i < f.SpgsList.size(); ++i) EXPECT_EQ(f.OpenedWindow(i), nullptr);
}

TEST_F(SpgsFinderUi, RingRangeBySizeAndFailingInputs) {
  auto& f = Finder();
  Enter(&f, "Edit_zHmin", "93");
  Enter(&f, "Edit_zHmax", "97");
  EXPECT_EQ(f.Label_iZSminFromInput->text(), "8.4400");  // never a negative ratio
  NineSets();
  EXPECT_EQ(f.MyListBox->count(), 9);

  // A refused input is said, and the last list stays for the user to go on with.
  const QString firstLine = f.MyListBox->text(0);
  io.shown.clear();
  Edit(&f, "Edit_zZmax")->setText("20");  // below the minimum
  f.Button_suchen->click();
  EXPECT_EQ(f.MyListBox->count(), 9);
  EXPECT_EQ(f.SpgsList.size(), 9u);
  EXPECT_EQ(f.MyListBox->text(0), firstLine);
  ASSERT_EQ(io.shown.size(), 1u);
  EXPECT_EQ(io.shown[0].text, "The range of teeth of the sun is empty: max. teeth is smaller than min. teeth.");

  Edit(&f, "Edit_zZmax")->setText("2x");
  f.Button_suchen->click();
  EXPECT_EQ(io.Errors(), std::vector<std::string>{"teeth number of sun max.: \"2x\" is an invalid integer"});
  EXPECT_EQ(f.MyListBox->count(), 9);
  EXPECT_EQ(f.SpgsList.size(), 9u);

  io.shown.clear();
  auto traced = Trace().size();
  Edit(&f, "Edit_zZmax")->setText("25");
  Edit(&f, "Edit_iPlanets")->setText("0");
  f.Button_suchen->click();
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"The number of planets must be at least 1."});
  EXPECT_EQ(Trace().size(), traced);
  EXPECT_EQ(f.MyListBox->count(), 9);
}

// A ratio typed that is no number, or one no double holds, is refused naming the ratio as its
// label does ("sun to ring"), not by the edit's name; the target ratio stays.
TEST_F(SpgsFinderUi, ARefusedRatioNamesItsLabel) {
  auto& f = Finder();
  const std::string target = Text(&f, "Edit_iZSsoll");
  const std::pair<const char*, const char*> cases[] = {
      {"1e999", "sun to ring = 1e999: This number lies outside the range of numbers. Nothing was changed."},
      {"8.2-", "sun to ring = 8.2-: this is no number. Nothing was changed."},
  };
  for (const auto& [typed, says] : cases) {
    SCOPED_TRACE(typed);
    QLineEdit* e = Edit(&f, "Edit_iZHsoll");
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, typed);
    io.shown.clear();
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_EQ(io.Errors().size(), 1u);
    EXPECT_EQ(io.Errors()[0], says);
    EXPECT_EQ(Text(&f, "Edit_iZSsoll"), target);
  }
}

TEST_F(SpgsFinderUi, RatioEditsAndBalanceBoxes) {
  auto& f = Finder();
  Enter(&f, "Edit_iHZsoll", "8.2");  // ring to sun, taken negative
  EXPECT_EQ(Text(&f, "Edit_iHZsoll"), "-8.200000");
  EXPECT_EQ(Text(&f, "Edit_iZSsoll"), "1.121951");
  Enter(&f, "Edit_iZHsoll", "8.2");
  EXPECT_EQ(Text(&f, "Edit_iZHsoll"), "-8.200000");
  EXPECT_EQ(Text(&f, "Edit_iZSsoll"), "9.200000");
  Enter(&f, "Edit_iZSsoll", "1");  // no finite ratio forms: said, and nothing changes
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(Text(&f, "Edit_iZHsoll"), "-8.200000");

  f.CheckBox_betaZ->click();
  EXPECT_TRUE(f.CheckBox_betaZ->isChecked());
  EXPECT_FALSE(f.CheckBox_betaH->isChecked());
  EXPECT_TRUE(f.Edit_betaZ->isReadOnly());
  EXPECT_FALSE(f.Edit_betaH->isReadOnly());
  f.CheckBox_betaZ->click();  // clicking it again keeps exactly one
  EXPECT_TRUE(f.CheckBox_betaZ->isChecked());
  f.CheckBox_betaH->click();
  EXPECT_FALSE(f.CheckBox_betaZ->isChecked());
  EXPECT_TRUE(f.CheckBox_betaH->isChecked());
  EXPECT_FALSE(f.Edit_betaZ->isReadOnly());
  EXPECT_TRUE(f.Edit_betaH->isReadOnly());
}

TEST_F(SpgsFinderUi, DesignWindowsOpenOnDemandAndANewSearchKeepsThemOpen) {
  NineSets();
  auto& f = Finder();
  f.MyListBox->setCurrentRow(2);
  QTest::keyClick(f.MyListBox, Qt::Key_Return);
  ASSERT_NE(f.OpenedWindow(2), nullptr);
  QPointer<TSpgs> w = f.OpenedWindow(2);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->objectName(), "TSpgs");
  EXPECT_EQ(f.OpenedWindow(1), nullptr);
  f.MyListBoxDblClick();
  EXPECT_EQ(f.OpenedWindow(2), w.data());  // the same window again
  f.MyListBox->clearSelection();
  f.MyListBoxDblClick();  // nothing selected: nothing happens
  EXPECT_EQ(f.OpenedWindow(0), nullptr);
  // A new search keeps the window on screen until the user closes it.
  f.Button_suchen->click();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(f.OpenedWindow(2), nullptr);
  w->close();
  EXPECT_TRUE(ProcessEventsUntil([&] { return w.isNull(); }));
}

// A design's window that the user changed outlives the next search with its design and what was
// typed; closing it frees both. A window that was closed goes with the search as before; the
// finder's end frees a kept window.
TEST_F(SpgsFinderUi, AnOpenWindowOutlivesTheNextSearchUntilClosed) {
  NineSets();
  auto& f = Finder();
  const QPointer<TSpgs> kept(f.DesignWindow(2)), closed(f.DesignWindow(4));
  ShowWindow(kept.data());
  ShowWindow(closed.data());
  ASSERT_TRUE(kept->isVisible());
  closed->close();
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(kept->Edit_x[kPlanetH], &in);
  kept->Edit_x[kPlanetH]->setText("0.25");
  QTest::keyClick(kept->Edit_x[kPlanetH], Qt::Key_Return);
  tSpgsDesign* d = &kept->Design();
  ASSERT_NEAR(d->PlanetH.x, 0.25, 1e-9);
  const QString shown = kept->Edit_x[kPlanetH]->text(), ringShown = kept->Edit_x[kRingGear]->text();
  const int zZ = d->Sun.z;

  for (int again = 0; again < 2; ++again) {
    f.Button_suchen->click();
    ProcessEventsUntil([] { return false; });
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->Edit_x[kPlanetH]->text(), shown);
    EXPECT_EQ(kept->Edit_x[kRingGear]->text(), ringShown);
    EXPECT_EQ(&kept->Design(), d);
    EXPECT_NEAR(d->PlanetH.x, 0.25, 1e-9);
    EXPECT_EQ(d->Sun.z, zZ);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(f.OpenedWindow(2), nullptr);
    ASSERT_EQ(f.SpgsList.size(), 9u);
    EXPECT_NE(f.SpgsList.Design(2), d);
  }
  kept->close();
  EXPECT_TRUE(ProcessEventsUntil([&] { return kept.isNull(); }));

  const QPointer<TSpgs> keptToTheEnd(f.DesignWindow(1));
  ShowWindow(keptToTheEnd.data());
  f.Button_suchen->click();
  EXPECT_FALSE(keptToTheEnd.isNull());
  finder.reset();
  EXPECT_TRUE(keptToTheEnd.isNull());
}

TEST_F(SpgsFinderUi, LanguagesReachExactlyTheRightWindows) {
  NineSets();
  auto& f = Finder();
  TSpgs* first = f.DesignWindow(0);
  TSpgs* second = f.DesignWindow(1);
  // What the main window's command does: the program's language, then the finder.
  Language = "Deutsch";
  f.SetLanguage("Deutsch");
  EXPECT_EQ(f.windowTitle().toStdString(), "Spgs: Finde Deinen Stufenplanetenradsatz");
  EXPECT_EQ(LabelOf(&f, "Edit_zZmax"), "max.:");
  EXPECT_EQ(LabelOf(&f, "Edit_zPZmax"), "max.:");
  EXPECT_EQ(LabelOf(&f, "Edit_zPHmax"), "max:");
  EXPECT_EQ(LabelOf(&f, "Edit_zHmax"), "max:");
  EXPECT_EQ(Caption(&f, "Label13"), "Anzahl\nPlaneten");
  EXPECT_EQ(first->windowTitle().toStdString(), "Stufenplanetenradsatz");
  EXPECT_EQ(Caption(second, "MenuItemQuit"), "Schließen");
  // A window opened later takes the language its design was given.
  TSpgs* third = f.DesignWindow(2);
  EXPECT_EQ(Caption(third, "Label_hk"), "Kopfkanten-\nbruch\n[mm]");
  EXPECT_EQ(third->ComboBoxProfilesZ->itemText(1).toStdString(), "1.0 ~ 1.25 ~ 0.38 ~ ISO 53 Profil A");

  // The finder's own menu: finder and designs, not the program's language.
  Trigger(&f, "MenuItem5");
  EXPECT_EQ(Language, "Deutsch");
  EXPECT_EQ(LabelOf(&f, "Edit_zHmax"), "max.:");
  EXPECT_EQ(Caption(first, "Label32"), "ratios");  // English texts drop the layout's colon
  EXPECT_EQ(first->ComboBoxProfilesZ->currentIndex(), 0);  // the design's row ("-") stays selected
  EXPECT_EQ(first->ComboBoxProfilesZ->itemText(4).toStdString(), "1.0 ~ 1.40 ~ 0.39 ~ ISO 53 profile D");
  EXPECT_EQ(f.SpgsList.Design(5)->language, "English");

  // One design's menu: that window only.
  Trigger(second, "MenuItem6");
  EXPECT_EQ(second->windowTitle().toStdString(), "阶梯式行星轮齿轮组");
  EXPECT_EQ(Caption(second, "STplusStartButton"), "STplus calculation");
  EXPECT_EQ(Caption(second, "Label33"), "ratios");
  EXPECT_EQ(Caption(second, "Label_z"), "\n齿数\n[ - ]");
  EXPECT_EQ(second->ComboBoxProfilesZ->itemText(1).toStdString(), "1.0 ~ 1.25 ~ 0.38 ~ ISO 53 profile A");
  EXPECT_TRUE(second->font().families().contains("Noto Sans CJK SC"));
  EXPECT_EQ(first->windowTitle().toStdString(), "Stepped planetary gear set");
  EXPECT_EQ(f.windowTitle().toStdString(), "Spgs: Find your step planet gear set");
  EXPECT_EQ(Language, "Deutsch");
  EXPECT_EQ(Caption(second, "Label12"), "sun - planet");  // layout-only texts stay

  // A name in lower case is no language.
  f.SetLanguage("deutsch");
  EXPECT_EQ(f.windowTitle().toStdString(), "Spgs: Find your step planet gear set");
  EXPECT_EQ(second->windowTitle().toStdString(), "阶梯式行星轮齿轮组");
}

TEST_F(SpgsFinderUi, FinderCreatedWithALanguageTakesIt) {
  Language = "Chinese";
  auto& f = Finder();
  EXPECT_EQ(Caption(&f, "Button_suchen"), "寻找");
  EXPECT_EQ(Caption(&f, "Label13"), "\n行星齿轮数");
  EXPECT_EQ(f.Label_EinbaubedingungMin->text(), "ok");  // value labels keep theirs
}

// An empty tooth-number field: the message names the field and comes once; moving the focus on
// through the fields without a change brings it back no more. A new text is a new entry.
TEST_F(SpgsFinderUi, AnEmptyToothNumberIsNamedOnce) {
  auto& f = Finder();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const std::string message = "teeth number of sun max.: \"\" is an invalid integer";
  QLineEdit* zZmax = Edit(&f, "Edit_zZmax");
  zZmax->setFocus();
  zZmax->clear();
  QTest::keyClick(zZmax, Qt::Key_Tab);
  EXPECT_EQ(io.Errors(), std::vector<std::string>{message});
  // On through the other fields, and back into the empty one and out again.
  for (const char* name : {"Edit_zPZmin", "Edit_zPZmax", "Edit_zHmin", "Edit_zZmax", "Edit_zZmin"}) {
    Edit(&f, name)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  EXPECT_EQ(io.Errors(), std::vector<std::string>{message});
  // Another text that is no integer is a new entry; a good one ends the refusal.
  zZmax->setFocus();
  zZmax->setText("2x");
  QTest::keyClick(zZmax, Qt::Key_Return);
  zZmax->setText("25");
  QTest::keyClick(zZmax, Qt::Key_Return);
  zZmax->clear();
  QTest::keyClick(zZmax, Qt::Key_Return);
  EXPECT_EQ(io.Errors(),
            (std::vector<std::string>{message, "teeth number of sun max.: \"2x\" is an invalid integer", message}));
  // The number of planets is named too.
  zZmax->setText("25");
  QTest::keyClick(zZmax, Qt::Key_Return);
  Edit(&f, "Edit_iPlanets")->setText("");
  QTest::keyClick(Edit(&f, "Edit_iPlanets"), Qt::Key_Return);
  ASSERT_EQ(io.Errors().size(), 4u);
  EXPECT_EQ(io.Errors()[3], "number of planets: \"\" is an invalid integer");
}

// "sun to carrier" 4.5 typed, then the other five ratio edits entered and left without a change,
// by Enter and by the focus: none reads its ratio back from its six decimals, so the texts, the
// target and "SpgsFinder.mem" keep 4.5.
TEST_F(SpgsFinderUi, RatioEditsLeftUnchangedKeepTheTypedRatio) {
  const std::vector<std::string> forms = {"4.500000", "-3.500000", "1.285714", "0.222222", "-0.285714", "0.777778"};
  auto& f = Finder();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const std::vector<QLineEdit*> ratios = {f.Edit_iZSsoll, f.Edit_iZHsoll, f.Edit_iHSsoll,
                                          f.Edit_iSZsoll, f.Edit_iHZsoll, f.Edit_iSHsoll};
  TypeOver(f.Edit_iZSsoll, "4.5");
  ASSERT_EQ(Texts(ratios), forms);
  LeaveUnchanged(ratios);
  f.Edit_iZSTol->setFocus();
  EXPECT_EQ(Texts(ratios), forms);
  EXPECT_EQ(f.data.i_ZSsoll, 4.5);
  EXPECT_TRUE(io.shown.empty());
  finder.reset();
  EXPECT_EQ(ReadLines(dir.path() / "SpgsFinder.mem").at(0), "4.500000");
}

// A negative tooth number typed over the selected one is taken with its sign.
TEST_F(SpgsFinderUi, ASignTypedOverTheSelectionStays) {
  auto& f = Finder();
  QLineEdit* zHmin = Edit(&f, "Edit_zHmin");
  ASSERT_EQ(zHmin->text(), "-93");
  zHmin->setFocus();
  zHmin->selectAll();
  QTest::keyClicks(zHmin, "-90");
  EXPECT_EQ(zHmin->text(), "-90");
  QTest::keyClick(zHmin, Qt::Key_Return);
  EXPECT_TRUE(io.shown.empty());
  finder.reset();
  EXPECT_EQ(ReadLines(dir.path() / "SpgsFinder.mem").at(8), "-90");
}

// The search pressed while a tooth-number field still has the focus takes its text first; a text
// that is no integer is named, and the search does not run (the list stays).
TEST_F(SpgsFinderUi, SearchTakesTheFocusedFieldFirst) {
  NineSets();
  auto& f = Finder();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_EQ(f.MyListBox->count(), 9);
  QLineEdit* zHmax = Edit(&f, "Edit_zHmax");
  zHmax->setFocus();
  zHmax->selectAll();
  QTest::keyClick(zHmax, Qt::Key_Delete);
  io.shown.clear();
  f.Button_suchen->click();
  EXPECT_EQ(io.Errors(), std::vector<std::string>{"teeth number of ring gear max.: \"\" is an invalid integer"});
  EXPECT_EQ(f.MyListBox->count(), 9);
  EXPECT_EQ(f.SpgsList.size(), 9u);
  // A good text: the information from the inputs follows it before the search runs.
  zHmax->setFocus();
  zHmax->selectAll();
  QTest::keyClicks(zHmax, "93");
  f.Button_suchen->click();
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(f.MyListBox->count(), 2);  // zZ 24 and 25 with the ring 93
}

// Only the designs the user looks at are built: the previewed one, then each one selected.
TEST_F(SpgsFinderUi, OnlyTheDesignsLookedAtAreBuilt) {
  NineSets();
  auto& f = Finder();
  ASSERT_EQ(f.SpgsList.size(), 9u);
  EXPECT_TRUE(f.SpgsList.IsBuilt(0));
  for (std::size_t i = 1; i < 9; ++i) EXPECT_FALSE(f.SpgsList.IsBuilt(i)) << i;
  f.MyListBox->setCurrentRow(6);
  EXPECT_TRUE(f.SpgsList.IsBuilt(6));
  EXPECT_FALSE(f.SpgsList.IsBuilt(5));
  EXPECT_EQ(Text(&f, "Edit_zH"), "-95");
  EXPECT_EQ(f.MyListBox->text(6).toStdString(),
            "#  6  |  z_Z:  25  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -95  |  i_ZS: 8.6000  |  p: 3");
}

// A listed set whose design cannot be built (a sun speed that makes the planets' speed infinite)
// says so, as an error of the handler's boundary, when it is previewed or opened: the preview of
// the line before is not left standing, and no window opens.
TEST_F(SpgsFinderUi, ASetThatCannotBeBuiltSaysSoAndShowsNothingStale) {
  NineSets();
  auto& f = Finder();
  ASSERT_EQ(Text(&f, "Edit_zZ"), " 24");
  io.shown.clear();
  Edit(&f, "Edit_nZ")->setText("1e308");
  f.Button_suchen->click();
  ASSERT_EQ(f.MyListBox->count(), 9);
  EXPECT_EQ(f.MyListBox->text(0).toStdString(),
            "#  0  |  z_Z:  24  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -93  |  i_ZS: 8.7500  |  p: 3");
  EXPECT_EQ(f.MyListBox->currentRow(), 0);
  const std::string cannot =
      "This set cannot be computed: The entry gives no valid gear set (a value would not be a finite number). "
      "Nothing was changed.";
  // The gear model's own message comes once for the search, as before.
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  EXPECT_EQ(io.Errors(), std::vector<std::string>{cannot});
  for (const char* name : {"Edit_zZ", "Edit_zH", "Edit_pNum", "Edit_betaHgs", "Edit_mnZ", "Edit_daH", "Edit_dfH"})
    EXPECT_EQ(Text(&f, name), "") << name;
  f.MyListBox->setFocus();
  QTest::keyClick(f.MyListBox, Qt::Key_Return);
  EXPECT_EQ(f.OpenedWindow(0), nullptr);
  EXPECT_FALSE(Guarded([&] { f.DesignWindow(3); }));
  EXPECT_EQ(io.Errors(), (std::vector<std::string>{cannot, cannot, cannot}));
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  EXPECT_FALSE(f.SpgsList.IsBuilt(0));
}

// The 200,000-solution cap: the list shows all of them at once and says that it was cut.
TEST_F(SpgsFinderUi, TheCapListsTwoHundredThousandLines) {
  auto& f = Finder();
  for (auto [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Edit_iZSsoll", "4"}, {"Edit_iZSTol", "0.5"}, {"Edit_zZmin", "20"}, {"Edit_zZmax", "219"},
           {"Edit_zPZmin", "20"}, {"Edit_zPZmax", "219"}, {"Edit_zPHmin", "15"}, {"Edit_zPHmax", "214"},
           {"Edit_zHmin", "-220"}, {"Edit_zHmax", "-419"}, {"Edit_a", "100"}})
    Edit(&f, name)->setText(text);
  f.Button_suchen->click();
  ASSERT_EQ(f.MyListBox->count(), 200000);
  EXPECT_EQ(f.SpgsList.size(), 200000u);
  EXPECT_EQ(io.Messages(), (std::vector<std::string>{"More than 200000 solutions: only the first 200000 are listed. "
                                                     "Please narrow the ranges or the tolerance.",
                                                     "Material not found!"}));
  const tSpgsSolution& last = f.SpgsList.Solution(199999);
  EXPECT_EQ(f.MyListBox->text(199999).toStdString(),
            "#199999  |  z_Z: " + IntToStrW(last.zZ, 3) + "  |  z_PZ: " + IntToStrW(last.zPZ, 3) +
                "  |  z_PH: " + IntToStrW(last.zPH, 3) + "  |  z_H: " + IntToStrW(last.zH, 4) +
                "  |  i_ZS: " + FloatToStrW(SpgsRatio(last.zZ, last.zPZ, last.zPH, last.zH), 6, 4) + "  |  p: 3");
  f.MyListBox->setCurrentRow(199999);
  EXPECT_EQ(Text(&f, "Edit_zH"), IntToStrW(last.zH, 3));
}

namespace {
// Sets the working window's delay and what happens once it is shown, for one test.
struct tBusyScope {
  std::chrono::milliseconds oldDelay = tBusyWindow::delay;
  std::function<void(QProgressDialog&)> oldShown = tBusyWindow::onShown;
  tBusyScope(std::chrono::milliseconds delay, std::function<void(QProgressDialog&)> shown) {
    tBusyWindow::delay = delay;
    tBusyWindow::onShown = std::move(shown);
  }
  ~tBusyScope() {
    tBusyWindow::delay = oldDelay;
    tBusyWindow::onShown = oldShown;
  }
};
}  // namespace

// A search cancelled from its working window leaves the list, its designs, the open window, the
// preview and the trace exactly as they were, and says nothing.
TEST_F(SpgsFinderUi, ACancelledSearchLeavesThePreviousListAsItWas) {
  NineSets();
  auto& f = Finder();
  f.MyListBox->setCurrentRow(4);
  const QPointer<TSpgs> w(f.DesignWindow(4));
  ShowWindow(w.data());
  tSpgsDesign* d = f.SpgsList.Design(4);
  std::vector<std::string> lines;
  for (int i = 0; i < 9; ++i) lines.push_back(f.MyListBox->text(i).toStdString());
  const std::string zH = Text(&f, "Edit_zH"), daH = Text(&f, "Edit_daH");
  const auto traced = Trace();
  io.shown.clear();
  // Ranges of 200 values each: 1.6·10^9 combinations with every check, and six planets.
  for (auto [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Edit_iZSsoll", "4"}, {"Edit_iZSTol", "0.001"}, {"Edit_zZmin", "20"}, {"Edit_zZmax", "219"},
           {"Edit_zPZmin", "20"}, {"Edit_zPZmax", "219"}, {"Edit_zPHmin", "15"}, {"Edit_zPHmax", "214"},
           {"Edit_zHmin", "-220"}, {"Edit_zHmax", "-419"}, {"Edit_a", "100"}, {"Edit_iPlanets", "6"}})
    Edit(&f, name)->setText(text);
  f.CheckBox_AssemblyCondition->setChecked(true);
  f.CheckBox_DesignSpace->setChecked(true);
  int shown = 0;
  tBusyScope busy(std::chrono::milliseconds(0), [&](QProgressDialog& dialog) {
    ++shown;
    EXPECT_TRUE(dialog.isVisible());
    auto* cancel = dialog.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
  });
  f.Button_suchen->click();
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(f.MyListBox->count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(f.MyListBox->text(i).toStdString(), lines[size_t(i)]) << i;
  ASSERT_EQ(f.SpgsList.size(), 9u);
  EXPECT_EQ(f.SpgsList.Built(4), d);
  EXPECT_EQ(f.OpenedWindow(4), w.data());
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(f.MyListBox->currentRow(), 4);
  EXPECT_EQ(Text(&f, "Edit_zH"), zH);
  EXPECT_EQ(Text(&f, "Edit_daH"), daH);
  EXPECT_EQ(Text(&f, "Edit_pNum"), "3");
  EXPECT_EQ(Trace(), traced);
  EXPECT_TRUE(io.shown.empty());
  // Selecting another line afterwards still previews the list's own sets.
  f.MyListBox->setCurrentRow(8);
  EXPECT_EQ(Text(&f, "Edit_zH"), "-97");
}

// A search that answers at once shows no working window.
TEST_F(SpgsFinderUi, AQuickSearchShowsNoWorkingWindow) {
  int shown = 0;
  tBusyScope busy(std::chrono::milliseconds(500), [&](QProgressDialog&) { ++shown; });
  NineSets();
  EXPECT_EQ(Finder().MyListBox->count(), 9);
  EXPECT_EQ(shown, 0);
}

// A design built after the search takes the language of the list's designs: the program's at the
// search, then the one the finder was last set to; a name that is no language changes nothing.
TEST_F(SpgsFinderUi, DesignsBuiltLaterTakeTheListsLanguage) {
  Language = "Chinese";
  NineSets();
  auto& f = Finder();
  Language = "English";  // the program's language alone does not reach the list
  EXPECT_EQ(f.SpgsList.Design(0)->language, "Chinese");
  EXPECT_EQ(f.SpgsList.Design(1)->language, "Chinese");
  f.SetLanguage("Deutsch");
  EXPECT_EQ(f.SpgsList.Built(1)->language, "Deutsch");
  EXPECT_FALSE(f.SpgsList.IsBuilt(2));
  EXPECT_EQ(f.SpgsList.Design(2)->language, "Deutsch");
  f.SetLanguage("klingon");
  EXPECT_EQ(f.SpgsList.Design(3)->language, "Deutsch");
  EXPECT_EQ(f.DesignWindow(4)->windowTitle().toStdString(), "Stufenplanetenradsatz");
}

// The preview shows the selected set's own number of planets, the one its line and design have,
// also after a new number is typed for the next search.
TEST_F(SpgsFinderUi, ThePreviewShowsTheSetsOwnNumberOfPlanets) {
  NineSets();
  auto& f = Finder();
  Enter(&f, "Edit_iPlanets", "5");
  f.MyListBox->setCurrentRow(8);
  EXPECT_EQ(Text(&f, "Edit_zZ"), " 25");
  EXPECT_EQ(Text(&f, "Edit_pNum"), "3");
  EXPECT_EQ(f.SpgsList.Design(8)->p, 3);
  EXPECT_EQ(f.MyListBox->text(8).toStdString(),
            "#  8  |  z_Z:  25  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -97  |  i_ZS: 8.7600  |  p: 3");
}
