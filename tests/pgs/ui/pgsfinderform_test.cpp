// The planetary finder window, driven offscreen: its start and end with "PgsFinder.mem", the ratio
// entries and limit labels, both searches into the list, the list variants, the sizing methods
// with the K* examples, opening a line, and its place in the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/tempdir.h"
#include "support/typing.h"
#include "support/uievents.h"

namespace {

struct PgsFinderWindow : testing::Test {
  // The shipped materials and lubricants, as the stages' windows show them.
  tPgsUiEnv env;
  tScriptedUserIO& io = env.io;
  tTempDir dir;
  std::filesystem::path oldDir = ProgramDir;
  std::unique_ptr<TMyInfoForm> info;
  PgsFinderWindow() {
    ProgramDir = dir.path();
    info = std::make_unique<TMyInfoForm>();
    MyInfoForm = info.get();
  }
  ~PgsFinderWindow() override {
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
  }
  static QStringList Lines(const tLineListView* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->text(i);
    return out;
  }
  static void DoubleClickRow(tLineListView* box, int row) {
    const QRect r = box->rowRect(row);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Types a text into an edit and ends the entry with Enter.
  static void Enter(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
  }
};

TEST_F(PgsFinderWindow, FirstStartShowsTheDefaultsAndClosingWritesTheMemo) {
  {
    TPGSFinderForm f;
    EXPECT_EQ(f.objectName(), "TPGSFinderForm");
    EXPECT_EQ(f.windowTitle(), "Searching planetary gearsets");
    EXPECT_TRUE(info->isVisible());  // the trace window is on screen from the start
    const std::vector<std::string> trace = info->Lines();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "attention: \"PgsFinder.mem\" not found"), trace.end());
    EXPECT_EQ(f.Edit_i_ZSsoll->text(), "3.000000");
    EXPECT_EQ(f.Edit_i_HSsoll->text(), "1.500000");
    EXPECT_EQ(f.Edit_i_ZHsoll->text(), "-2.000000");
    EXPECT_EQ(f.Edit_i_SZsoll->text(), "0.333333");
    EXPECT_EQ(f.Edit_i_HZsoll->text(), "-0.500000");
    EXPECT_EQ(f.Edit_i_SHsoll->text(), "0.666667");
    EXPECT_EQ(f.Edit_delta_iPGS->text(), "0.010000");
    EXPECT_EQ(f.Label_iZSmin->text(), "       2.990000");
    EXPECT_EQ(f.Label_iZSmax->text(), "       3.010000");
    EXPECT_EQ(f.Label_iSZmax->text(), "       0.332226");  // 1 / 3.01
    EXPECT_EQ(f.Edit_z_ZminPGS->text(), "23");
    EXPECT_EQ(f.Edit_KStar->text(), "7.20");
    EXPECT_EQ(f.Edit_pre_a->text(), "65.00");
    EXPECT_FALSE(f.Edit_pre_a->isEnabled());
    EXPECT_TRUE(f.Edit_KStar->isEnabled());
    EXPECT_TRUE(f.CheckBox_AssemblyCondition->isChecked());
    EXPECT_EQ(f.Edit2_dRingOut->text(), "180");
    EXPECT_EQ(f.Edit_zZ->count(), 2);
    EXPECT_EQ(f.Edit_zZ->tabText(0), "   ratio, torque, K*, center distance   ");
    f.Edit_z_ZmaxPGS->setText("45");
    f.MenuItem9->trigger();
    EXPECT_TRUE(f.Edit_pre_a->isEnabled());
    EXPECT_FALSE(f.Edit_KStar->isEnabled());
  }
  EXPECT_EQ(ReadLines(dir.path() / "PgsFinder.mem"),
            (std::vector<std::string>{"3.000000", "0.010000", "23", "45", "15", "3", "20.00", "500.00", "3000.00",
                                      "7.20", "1.00", "CenterDistance", "65.00"}));
  EXPECT_TRUE(io.shown.empty());
  // The next start takes them back.
  TPGSFinderForm g;
  EXPECT_EQ(g.Edit_z_ZmaxPGS->text(), "45");
  EXPECT_TRUE(g.Edit_pre_a->isEnabled());
}

TEST_F(PgsFinderWindow, RatioEntriesShowEveryFormAndRefuseInfiniteOnes) {
  TPGSFinderForm f;
  Enter(f.Edit_i_SHsoll, "0.75");
  EXPECT_EQ(f.Edit_i_ZSsoll->text(), "4.000000");
  EXPECT_EQ(f.Edit_i_ZHsoll->text(), "-3.000000");
  EXPECT_EQ(f.Edit_i_HZsoll->text(), "-0.333333");
  EXPECT_EQ(f.Edit_i_HSsoll->text(), "1.333333");
  EXPECT_EQ(f.Edit_i_SZsoll->text(), "0.250000");
  EXPECT_EQ(f.Edit_i_SHsoll->text(), "0.750000");
  EXPECT_EQ(f.Label_iZSmin->text(), "       3.990000");
  EXPECT_TRUE(io.shown.empty());
  // A refused ratio is the one refusal sentence, as an error naming the field as its label, and
  // every ratio edit shows again what it showed.
  const struct {
    QLineEdit* edit;
    const char* text;
    const char* says;
  } refused[] = {
      {f.Edit_i_SZsoll, "0", "carrier to sun = 0: one of its forms would be infinite. Nothing was changed."},
      {f.Edit_i_HSsoll, "1", "ring to carrier = 1: one of its forms would be infinite. Nothing was changed."},
      {f.Edit_i_ZSsoll, "1e999",
       "sun to carrier = 1e999: This number lies outside the range of numbers. Nothing was changed."},
      {f.Edit_i_ZHsoll, "abc", "sun to ring = abc: this is no number. Nothing was changed."},
  };
  const double ratio = f.Finder().i_ZS;
  for (const auto& r : refused) {
    SCOPED_TRACE(r.text);
    io.shown.clear();
    Enter(r.edit, r.text);
    EXPECT_EQ(io.Errors(), std::vector<std::string>{r.says});
    EXPECT_TRUE(io.Messages().empty());
    EXPECT_EQ(f.Edit_i_ZSsoll->text(), "4.000000");
    EXPECT_EQ(f.Edit_i_SZsoll->text(), "0.250000");
    EXPECT_EQ(f.Edit_i_HSsoll->text(), "1.333333");
    EXPECT_EQ(f.Edit_i_ZHsoll->text(), "-3.000000");
    EXPECT_EQ(f.Finder().i_ZS, ratio);
  }
  io.shown.clear();
  // The tolerance renews the limits as it is typed; a limit of 1 has no finite ring-to-sun form.
  Enter(f.Edit_i_ZSsoll, "4");
  f.Edit_delta_iPGS->setText("3");
  EXPECT_EQ(f.Label_iZSmin->text(), "       1.000000");
  EXPECT_EQ(f.Label_iHZmin->text(), "----");
  for (QLabel* l : f.findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains("inf") || l->text().contains("nan"));
}

TEST_F(PgsFinderWindow, SearchListsTheStagesInEachForm) {
  TPGSFinderForm f;
  Enter(f.Edit_i_ZSsoll, "4");
  f.Button_suchenPGS->click();
  const QStringList lines = Lines(f.MyListBox);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "   1  |  z_Z:  24  |  z_P:  24  |  z_H:  -72  |  p: 3  |  i_ZS: 4.0000  |  i_HS: 1.3333  |  i_0: "
                      "-3.0000  |   2  3  4     6     8 ");
  EXPECT_TRUE(lines[5].startsWith("   6  |  z_Z:  39  |  z_P:  39  |  z_H: -117"));
  f.MenuItem_ShowRatiosInListbox->trigger();
  EXPECT_EQ(Lines(f.MyListBox)[0],
            "   1  |  z_Z:  24  |  z_P:  24  |  z_H:  -72  |  p: 3  |  i_ZS: 4.0000  |  i_HS: 1.3333  |  i_0: -3.0000");
  f.MenuItem_ShowPlanetNumInListBox->trigger();
  EXPECT_EQ(Lines(f.MyListBox)[0],
            "   1  |  z_Z:  24  |  z_P:  24  |  z_H:  -72  |  p: 3  | 2  | 3  | 4  | -  | 6  | -  | 8  | -");
  EXPECT_TRUE(io.shown.empty());

  // Without equal spacing every sun tooth number of the range.
  f.CheckBox_AssemblyCondition->setChecked(false);
  f.Button_suchenPGS->click();
  EXPECT_EQ(f.MyListBox->count(), 19);

  // Nothing found: the message, the trace line, and the list variants say so too.
  f.Edit_z_ZminPGS->setText("40");
  f.Edit_z_ZmaxPGS->setText("41");
  f.Edit_zPmin->setText("100");
  f.Button_suchenPGS->click();
  EXPECT_EQ(f.MyListBox->count(), 0);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Keine Lösung vorhanden!"});
  EXPECT_EQ(info->Lines().back(), "Keine Lösung gefunden:");
  f.MenuItem_ShowRatiosInListbox->trigger();
  EXPECT_EQ(io.Messages().size(), 2u);
}

// A refused input is reported and runs nothing: the last search's list and stages stay on screen.
TEST_F(PgsFinderWindow, UnfitInputsAreReportedAndTheLastListStays) {
  TPGSFinderForm f;
  f.Button_suchenPGS->click();
  ASSERT_EQ(f.MyListBox->count(), 12);
  const QStringList listed = Lines(f.MyListBox);
  f.Edit_iPlanetsPGS->setText("0");
  f.Button_suchenPGS->click();
  EXPECT_EQ(Lines(f.MyListBox), listed);
  EXPECT_EQ(f.Finder().Solutions().size(), 12u);
  ASSERT_EQ(io.Messages().size(), 1u);
  EXPECT_NE(io.Messages()[0].find("\"number of planets:\""), std::string::npos);
  // A tooth-number text that is no integer: the conversion error, with the field.
  f.Edit_iPlanetsPGS->setText("3");
  f.Edit_z_ZminPGS->setText("-");
  f.Button_suchenPGS->click();
  EXPECT_EQ(Lines(f.MyListBox), listed);
  EXPECT_EQ(f.Finder().Solutions().size(), 12u);
  EXPECT_EQ(io.Errors(), std::vector<std::string>{"teeth number sun min.: \"-\" is an invalid integer"});
}

// Inputs a search cannot take, typed into their edits before a click on the page's button: the
// field is named (a text that is no number by the conversion error, a number out of its range by a
// message), nothing is searched and the list stays as it was. With the texts put back, the same
// click searches.
TEST_F(PgsFinderWindow, RefusedInputsNameTheirFieldAndNothingIsSearched) {
  TPGSFinderForm f;
  f.show();
  struct tRow {
    int page;
    QLineEdit* edit;
    const char* typed;
    bool error;  // the conversion error (else a message)
    const char* says;
  };
  const tRow rows[] = {
      {0, f.Edit_z_ZminPGS, "", true, "teeth number sun min.: \"\" is an invalid integer"},
      {0, f.Edit_z_ZmaxPGS, "99999999999", true, "teeth number sun max.: \"99999999999\" is an invalid integer"},
      {0, f.Edit_zPmin, "", true, "teeth number planets min.: \"\" is an invalid integer"},
      {0, f.Edit_iPlanetsPGS, "0", false, "The value of \"number of planets:\" must be at least 1."},
      {0, f.Edit_beta, "", true, "helix angle [°] = : this is no number. Nothing was changed."},
      {0, f.Edit_TZPGS, "1e400", true, "torque of sun [Nm] = 1e400: This number lies outside the range of numbers. Nothing was changed."},
      {0, f.Edit_bd1ZPPGS, "0", false, "The value of \"b / d - factor:\" must be greater than 0."},
      {0, f.Edit_KStar, "", true, "K* [N/mm²] = : this is no number. Nothing was changed."},
      {1, f.Edit2_dRingOut, "0", false, "The value of \"outer dia of ring gear:\" must be greater than 0."},
      {1, f.Edit2_dRingOut, "", true, "outer dia of ring gear = : this is no number. Nothing was changed."},
      {1, f.Edit2_mnStep, "e", true, "step width = e: this is no number. Nothing was changed."},
      {1, f.Edit2_p, "0", false, "The value of \"number of planets:\" must be at least 1."},
      {1, f.Edit2_p, "", true, "number of planets: \"\" is an invalid integer"},
      {1, f.Edit2_haPStar, "", true, "h_aP* = : this is no number. Nothing was changed."},
      {1, f.Edit2_haPStar, "0", false, "The value of \"h_aP*:\" must be greater than 0."},
      {1, f.Edit2_rhofPStar, "0", false, "The value of \"rho_fP*:\" must be greater than 0."},
  };
  for (const tRow& r : rows) {
    SCOPED_TRACE(std::string(r.says));
    f.Edit_zZ->setCurrentIndex(r.page);
    const QString before = r.edit->text();
    r.edit->setFocus();
    r.edit->selectAll();
    QTest::keyClick(r.edit, Qt::Key_Backspace);
    QTest::keyClicks(r.edit, QString::fromUtf8(r.typed));
    ASSERT_EQ(r.edit->text(), QString::fromUtf8(r.typed));  // the key filter lets it through
    const auto traced = info->Lines().size();
    QPushButton* button = r.page == 0 ? f.Button_suchenPGS : f.Button2_calc;
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(io.shown.size(), 1u);
    EXPECT_EQ(r.error ? io.Errors() : io.Messages(), std::vector<std::string>{r.says});
    EXPECT_EQ(f.MyListBox->count(), 0);
    EXPECT_TRUE(f.Finder().Solutions().empty());
    EXPECT_EQ(info->Lines().size(), traced);  // no search traced anything
    io.shown.clear();
    r.edit->setText(before);
  }
  f.Edit_zZ->setCurrentIndex(0);
  QTest::mouseClick(f.Button_suchenPGS, Qt::LeftButton);
  EXPECT_EQ(f.MyListBox->count(), 12);
  f.Edit_zZ->setCurrentIndex(1);
  QTest::mouseClick(f.Button2_calc, Qt::LeftButton);
  EXPECT_EQ(f.MyListBox->count(), 10);
  EXPECT_TRUE(io.shown.empty());
}

// The tolerance is judged where it is typed: a text that is no number, or a number no double
// holds, is refused naming the field as its label, and the edit and the band of the ratios show
// again what they showed (never a band of i +- 0); a tolerance taken renews the band.
TEST_F(PgsFinderWindow, AToleranceThatIsNoNumberIsRefusedWhereItIsTypedAndPutBack) {
  TPGSFinderForm f;
  f.show();
  Enter(f.Edit_i_ZSsoll, "4");
  const QString tolerance = f.Edit_delta_iPGS->text();
  const QString low = f.Label_iZSmin->text(), high = f.Label_iZSmax->text();
  ASSERT_EQ(low, "       3.990000");
  const std::pair<const char*, const char*> rows[] = {
      {"1e999", "tolerance ± = 1e999: This number lies outside the range of numbers. Nothing was changed."},
      {"abc", "tolerance ± = abc: this is no number. Nothing was changed."},
      {"", "tolerance ± = : this is no number. Nothing was changed."}};
  for (const auto& [typed, says] : rows) {
    SCOPED_TRACE(typed);
    io.shown.clear();
    Enter(f.Edit_delta_iPGS, typed);
    EXPECT_EQ(io.Errors(), std::vector<std::string>{says});
    EXPECT_EQ(f.Edit_delta_iPGS->text(), tolerance);
    EXPECT_EQ(f.Label_iZSmin->text(), low);
    EXPECT_EQ(f.Label_iZSmax->text(), high);
  }
  io.shown.clear();
  Enter(f.Edit_delta_iPGS, "0.5");
  EXPECT_TRUE(io.shown.empty());
  EXPECT_EQ(f.Label_iZSmin->text(), "       3.500000");
  EXPECT_EQ(f.Label_iZSmax->text(), "       4.500000");
  // The search reads the tolerance taken.
  QTest::mouseClick(f.Button_suchenPGS, Qt::LeftButton);
  EXPECT_TRUE(io.Errors().empty());
}

TEST_F(PgsFinderWindow, RingDiameterSearchListsAndTracesItsStages) {
  TPGSFinderForm f;
  info->hide();
  f.Edit_zZ->setCurrentIndex(1);
  f.Button2_calc->click();
  EXPECT_TRUE(info->isVisible());
  const QStringList lines = Lines(f.MyListBox);
  ASSERT_EQ(lines.size(), 10);
  EXPECT_TRUE(lines[0].startsWith("   1  |  z_Z:  24  |  z_P:  48  |  z_H: -120  |  p: 3  |  i_ZS: 6.0000"));
  EXPECT_TRUE(lines[9].startsWith("  10  |  z_Z:  23  |  z_P:  44  |  z_H: -112"));
  const std::vector<std::string> trace = info->Lines();
  const auto first = std::find(trace.begin(), trace.end(),
                               "Lösung: m_n =  1.30    z_Z =  24     z_P =  48     z_H = -120     i_0ZH =  -5.0000     "
                               "a_dZP =  49.8035     a_dPH = -49.8035");
  ASSERT_NE(first, trace.end());
  EXPECT_EQ(*(first - 1), "");
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return l.rfind("Lösung:", 0) == 0; }),
            10);
  // A step of 0 is refused before anything runs; the list stays.
  f.Edit2_mnStep->setText("0");
  f.Button2_calc->click();
  EXPECT_EQ(f.MyListBox->count(), 10);
  ASSERT_EQ(io.Messages().size(), 1u);
  EXPECT_NE(io.Messages()[0].find("\"step width:\""), std::string::npos);
}

TEST_F(PgsFinderWindow, KStarExamplesSetKStarAndTheKStarMethod) {
  TKStarSelectorForm selector;
  KStarSelectorForm = &selector;
  TPGSFinderForm f;
  f.MenuItem9->trigger();
  ASSERT_FALSE(f.Edit_KStar->isEnabled());
  // OK takes the first example (1.80) and sizes by K* again.
  QTimer::singleShot(0, &selector, [&] { selector.Button1Click(); });
  f.Button_KStarExamples->click();
  EXPECT_EQ(f.Edit_KStar->text(), "     1.80");
  EXPECT_TRUE(f.Edit_KStar->isEnabled());
  EXPECT_FALSE(f.Edit_pre_a->isEnabled());
  EXPECT_EQ(f.Finder().texts.CalcMethod, "KStar");
  // Cancel changes nothing.
  f.MenuItem9->trigger();
  f.Edit_KStar->setText("7.20");
  QTimer::singleShot(0, &selector, [&] { selector.ButtonCancelClick(); });
  f.Button_KStarExamples->click();
  EXPECT_EQ(f.Edit_KStar->text(), "7.20");
  EXPECT_TRUE(f.Edit_pre_a->isEnabled());
  KStarSelectorForm = nullptr;
}

TEST_F(PgsFinderWindow, DoubleClickAndEnterComputeTheLinesStage) {
  TPGSFinderForm f;
  f.Button_suchenPGS->click();
  ASSERT_EQ(f.MyListBox->count(), 12);
  EXPECT_FALSE(f.Finder().IsBuilt(0));
  f.show();
  const QRect r = f.MyListBox->rowRect(0);
  QTest::mouseClick(f.MyListBox->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(f.MyListBox->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_TRUE(f.Finder().IsBuilt(0));
  // A K* stage gets its mesh geometry when opened: active diameters are set.
  const tPgsDesign* d = f.Finder().Design(0);
  EXPECT_EQ(d->Sun.z, 30);
  EXPECT_GT(d->d_NaZ, 0);
  f.MyListBox->setCurrentRow(4);
  QTest::keyClick(f.MyListBox, Qt::Key_Return);
  EXPECT_TRUE(f.Finder().IsBuilt(4));
  EXPECT_FALSE(f.Finder().IsBuilt(3));
  EXPECT_TRUE(io.shown.empty());
  // A new search frees the stages of the last one.
  f.Button_suchenPGS->click();
  EXPECT_FALSE(f.Finder().IsBuilt(0));
}

TEST_F(PgsFinderWindow, OpeningShowsTheStagesWindowAndANewSearchKeepsIt) {
  TPGSFinderForm f;
  f.show();
  f.Button_suchenPGS->click();
  ASSERT_EQ(f.MyListBox->count(), 12);
  DoubleClickRow(f.MyListBox, 0);
  TPGS* w = f.DesignWindow(0);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(&w->Design(), f.Finder().Design(0));
  EXPECT_EQ(w->Edit("Edit_zZ")->text().trimmed(), "30");
  EXPECT_EQ(w->Edit("Edit_zP")->text().trimmed(), "15");
  EXPECT_EQ(w->Edit("Edit_zH")->text().trimmed(), "-60");
  EXPECT_EQ(f.DesignWindow(1), nullptr);
  // Opened again: the same window.
  DoubleClickRow(f.MyListBox, 0);
  EXPECT_EQ(f.DesignWindow(0), w);
  // Enter on the last line: a window of its own.
  f.MyListBox->setCurrentRow(11);
  QTest::keyClick(f.MyListBox, Qt::Key_Return);
  TPGS* last = f.DesignWindow(11);
  ASSERT_NE(last, nullptr);
  EXPECT_NE(last, w);
  EXPECT_EQ(last->Edit("Edit_zZ")->text().trimmed(), "41");
  EXPECT_TRUE(io.shown.empty());
  // A new search keeps the windows on screen with their stages until the user closes them.
  const QPointer<TPGS> first(w), other(last);
  f.Button_suchenPGS->click();
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(other.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->Edit("Edit_zZ")->text().trimmed(), "30");
  EXPECT_EQ(other->Design().Sun.z, 41);
  EXPECT_EQ(f.DesignWindow(0), nullptr);
  EXPECT_EQ(f.MyListBox->count(), 12);
  first->close();
  other->close();
  EXPECT_TRUE(ProcessEventsUntil([&] { return first.isNull() && other.isNull(); }));
}

// A stage's window that the user changed outlives the next search with its stage and what was
// typed; closing it frees both. A window that was closed goes with the search as before, and a
// stage that was never opened is not built again; the finder's end frees a kept window.
TEST_F(PgsFinderWindow, AnOpenWindowOutlivesTheNextSearchUntilClosed) {
  QPointer<TPGS> keptToTheEnd;
  {
    TPGSFinderForm f;
    f.show();
    f.Button_suchenPGS->click();
    ASSERT_EQ(f.MyListBox->count(), 12);
    DoubleClickRow(f.MyListBox, 0);
    DoubleClickRow(f.MyListBox, 4);
    const QPointer<TPGS> kept(f.DesignWindow(0)), closed(f.DesignWindow(4));
    ASSERT_FALSE(kept.isNull());
    ASSERT_FALSE(closed.isNull());
    closed->close();
    TypeInto(*kept, "Edit_Benutzertext1", "typed text");
    tPgsDesign* d = &kept->Design();
    const int zP = d->Planet.z;

    for (int again = 0; again < 2; ++again) {
      f.Button_suchenPGS->click();
      ProcessEventsUntil([] { return false; });
      ASSERT_FALSE(kept.isNull());
      EXPECT_TRUE(kept->isVisible());
      EXPECT_EQ(kept->Edit("Edit_Benutzertext1")->text(), "typed text");
      EXPECT_EQ(kept->Edit("Edit_zZ")->text().trimmed(), "30");
      EXPECT_EQ(&kept->Design(), d);
      EXPECT_EQ(d->Sun.z, 30);
      EXPECT_EQ(d->Planet.z, zP);
      EXPECT_TRUE(closed.isNull());
      EXPECT_EQ(f.MyListBox->count(), 12);
      EXPECT_EQ(f.DesignWindow(0), nullptr);
      EXPECT_FALSE(f.Finder().IsBuilt(0));
      EXPECT_FALSE(f.Finder().IsBuilt(4));
    }
    kept->close();
    EXPECT_TRUE(ProcessEventsUntil([&] { return kept.isNull(); }));

    DoubleClickRow(f.MyListBox, 1);
    keptToTheEnd = f.DesignWindow(1);
    ASSERT_FALSE(keptToTheEnd.isNull());
    f.Button_suchenPGS->click();
    EXPECT_FALSE(keptToTheEnd.isNull());
  }
  EXPECT_TRUE(keptToTheEnd.isNull());
}

// "sun to carrier" 4.5 typed, then every other ratio edit entered and left without a change, by
// Enter and by the focus: no edit reads its ratio back from its six decimals (the ring-to-carrier
// text 1.285714 would give 4.500007), so every text, i_ZS and "PgsFinder.mem" keep 4.5.
TEST_F(PgsFinderWindow, RatioEditsLeftUnchangedKeepTheTypedRatio) {
  const std::vector<std::string> forms = {"4.500000", "1.285714", "-3.500000", "0.222222", "-0.285714", "0.777778"};
  {
    TPGSFinderForm f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const std::vector<QLineEdit*> ratios = {f.Edit_i_ZSsoll, f.Edit_i_HSsoll, f.Edit_i_ZHsoll,
                                            f.Edit_i_SZsoll, f.Edit_i_HZsoll, f.Edit_i_SHsoll};
    TypeOver(f.Edit_i_ZSsoll, "4.5");
    ASSERT_EQ(Texts(ratios), forms);
    LeaveUnchanged(ratios);
    f.Edit_delta_iPGS->setFocus();
    EXPECT_EQ(Texts(ratios), forms);
    EXPECT_EQ(f.Finder().i_ZS, 4.5);
    EXPECT_TRUE(io.shown.empty());
  }
  EXPECT_EQ(ReadLines(dir.path() / "PgsFinder.mem").at(0), "4.500000");
}

// The main window creates the finder between the single-stage and the stepped one, its menu shows
// it, and its end frees it, which writes "PgsFinder.mem".
TEST(PgsFinderMainWindow, CreatedAndShownByTheMainWindow) {
  tTempDir dir;
  {
    tCurrentDir cd(dir.path());
    tScriptedUserIO io;
    tUserIOScope scope(io);
    {
      tApplicationWindows windows;
      ASSERT_NE(PGSFinderForm, nullptr);
      EXPECT_TRUE(MyInfoForm->isVisible());
      QAction* item = MainForm->findChild<QAction*>("MenuItem8");
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->text(), "planetary gearset");
      EXPECT_TRUE(item->isEnabled());
      item->trigger();
      EXPECT_TRUE(PGSFinderForm->isVisible());
      const std::vector<std::string> trace = MyInfoForm->Lines();
      EXPECT_NE(std::find(trace.begin(), trace.end(), "attention: \"PgsFinder.mem\" not found"), trace.end());
    }
    EXPECT_EQ(PGSFinderForm, nullptr);
  }
  EXPECT_EQ(ReadLines(dir.path() / "PgsFinder.mem").size(), 13u);
}

}  // namespace
