// Fields that only show a value look so and take no typing: every read-only edit of the design
// windows is drawn on a colour of its own (never the white of an entry), the tab key passes it by,
// and typing into it changes nothing. The load-spectrum memos show the spectrum read from the file:
// typing there changes nothing shown or kept, and the tab key leaves them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <numbers>
#include <string>

#include "app/loadcase.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "pgs/ui/optiform.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/planetsform.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/optietazform.h"
#include "sgs/ui/sgsdadfform.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsoptiform.h"
#include "spgs/ui/spgsfinderform.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsform.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsunit.h"
#include "support/programstart.h"

namespace {

// The colour of an edit's background where its text is not: beside the text, on the side the
// text is not aligned to.
QRgb Background(QLineEdit* e) {
  const QImage image = e->grab().toImage();
  const int x = (e->alignment() & Qt::AlignRight) ? 4 : image.width() - 5;
  return image.pixel(x, image.height() / 2);
}

// The white of an entry of the same size and font.
QRgb EntryBackground(QLineEdit* like) {
  QLineEdit entry;
  entry.setFont(like->font());
  entry.resize(like->size());
  entry.setAlignment(like->alignment());
  return Background(&entry);
}

class ReadOnlyLook : public tProgramAsItStarts {
protected:
  // Every read-only edit of the window, on each of its pages.
  void ExpectEveryReadOnlyEditLooksAndActsSo(QWidget* window, const std::string& name) {
    window->show();
    QApplication::processEvents();
    int readOnly = 0;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
      if (!e->isReadOnly()) {
        EXPECT_TRUE(e->focusPolicy() & Qt::TabFocus) << name << " " << e->objectName().toStdString();
        continue;
      }
      ++readOnly;
      const std::string where = name + " " + e->objectName().toStdString();
      EXPECT_TRUE(e->property(kReadOnlyLook).toBool()) << where;
      EXPECT_NE(Background(e), EntryBackground(e)) << where;
      // The planet count opens its dialog on a key: the tab key reaches it, a key opens it.
      if (e->objectName() == "Edit_p") continue;
      EXPECT_FALSE(e->focusPolicy() & Qt::TabFocus) << where;
      // Typed keys change nothing (a click still gives it the focus, to select and copy). (No
      // Enter: some of these open their dialog on it.)
      const QString before = e->text();
      e->setFocus();
      QTest::keyClicks(e, "12");
      QTest::keyClick(e, Qt::Key_Backspace);
      QTest::keyClick(e, Qt::Key_Delete);
      EXPECT_EQ(e->text(), before) << where;
    }
    EXPECT_GT(readOnly, 10) << name;
    EXPECT_TRUE(io.Errors().empty()) << name << ": " << io.Errors().front();
    window->hide();
  }
};

TEST_F(ReadOnlyLook, EveryReadOnlyEditOfTheDesignWindowsLooksReadOnlyAndIgnoresTyping) {
  tApplicationWindows program;
  const int sun = PGS->Design().Sun.z;
  const int ring = PGS->Design().Ring.z;
  ExpectEveryReadOnlyEditLooksAndActsSo(PGS, "TPGS");
  // The sun's and the ring gear's tooth numbers of the report among them.
  EXPECT_TRUE(PGS->Edit("Edit_zZ")->property(kReadOnlyLook).toBool());
  EXPECT_TRUE(PGS->Edit("Edit_zH")->property(kReadOnlyLook).toBool());
  EXPECT_EQ(PGS->Design().Sun.z, sun);
  EXPECT_EQ(PGS->Design().Ring.z, ring);

  tSgsDesign pair = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
  TSgs sgs(&pair);
  ExpectEveryReadOnlyEditLooksAndActsSo(&sgs, "TSgs");
  // The minimum tip thickness factors among the results are entries.
  EXPECT_FALSE(sgs.Edit("Edit_s_anStar1")->isReadOnly());

  constexpr double kDeg = std::numbers::pi / 180;
  tSpgsDesign design(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, 32.82 * kDeg,
                     BalanceAxialForceH(25, 46, 23, -97, 63, 32.82 * kDeg), 31.32, 1.4, 0.39, 1.0, 4780, 450);
  TSpgs stepped(&design);
  ExpectEveryReadOnlyEditLooksAndActsSo(&stepped, "TSpgs");
}

// Typing into the memo of a load spectrum of two steps, then the tab key.
void ExpectTheMemoShowsTheSpectrumOnly(QPlainTextEdit* memo, QTabWidget* pages, const std::vector<tLoadCase>& kept,
                                       const std::vector<tLoadCase>& spectrum) {
  pages->setCurrentWidget(memo->parentWidget());
  QApplication::processEvents();
  const QString shown = memo->toPlainText();
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(memo->property(kReadOnlyLook).toBool());
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Home);
  QTest::keyClicks(memo, "0.5");
  QTest::keyClick(memo, Qt::Key_Delete);
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(memo->toPlainText(), shown);
  ASSERT_EQ(kept.size(), spectrum.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].Anteil_Drehmoment, spectrum[i].Anteil_Drehmoment);
    EXPECT_EQ(kept[i].Anteil_Lastspiele, spectrum[i].Anteil_Lastspiele);
  }
  // The tab key moves the focus on and types no tab.
  QTest::keyClick(memo, Qt::Key_Tab);
  EXPECT_FALSE(memo->hasFocus());
  EXPECT_EQ(memo->toPlainText(), shown);
}

TEST_F(ReadOnlyLook, TheLoadSpectrumMemosShowTheSpectrumAndLetTheTabKeyLeave) {
  const std::vector<tLoadCase> spectrum = {{0.8, 1.0, 0.25}, {1.0, 1.0, 0.75}};
  {
    tSgsDesign pair = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
    pair.LoadSpectrum = spectrum;
    TSgs w(&pair);
    w.show();
    auto* memo = w.findChild<QPlainTextEdit*>("Memo_LoadSpectrum");
    ASSERT_NE(memo, nullptr);
    SCOPED_TRACE("TSgs");
    ExpectTheMemoShowsTheSpectrumOnly(memo, w.MyPageControl, pair.LoadSpectrum, spectrum);
  }
  {
    tApplicationWindows program;
    PGS->Design().LoadSpectrum = spectrum;
    PGS->ShowData();
    PGS->show();
    auto* memo = PGS->findChild<QPlainTextEdit*>("Memo_LoadSpectrum");
    ASSERT_NE(memo, nullptr);
    SCOPED_TRACE("TPGS");
    ExpectTheMemoShowsTheSpectrumOnly(memo, PGS->MyPageControl, PGS->Design().LoadSpectrum, spectrum);
  }
}

// Every edit and memo of every window, finder and dialog: a read-only one carries the read-only
// look, an editable one does not and is drawn on the white of an entry.
void ExpectReadOnlyExactlyWhereItLooksSo(QWidget* window, const std::string& name) {
  window->show();
  QApplication::processEvents();
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    const std::string where = name + " " + e->objectName().toStdString();
    EXPECT_EQ(e->property(kReadOnlyLook).toBool(), e->isReadOnly()) << where;
    if (!e->isReadOnly() && e->isEnabled()) {
      EXPECT_EQ(Background(e), EntryBackground(e)) << where;
    }
  }
  for (QPlainTextEdit* m : window->findChildren<QPlainTextEdit*>())
    EXPECT_EQ(m->property(kReadOnlyLook).toBool(), m->isReadOnly()) << name << " " << m->objectName().toStdString();
  window->hide();
}

TEST_F(ReadOnlyLook, EveryWindowFinderAndDialogMakesItsEditsReadOnlyThroughTheOneLook) {
  WriteLinesCRLF(dir.path() / "STplusTool.cfg", {"STplusWstFile = none.wst"});
  ReadSTplusSettings(dir.path());
  {
    tApplicationWindows program;
    constexpr double kDeg = std::numbers::pi / 180;
    tSpgsDesign design(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, 32.82 * kDeg,
                       BalanceAxialForceH(25, 46, 23, -97, 63, 32.82 * kDeg), 31.32, 1.4, 0.39, 1.0, 4780, 450);
    TSpgs stepped(&design);
    TOptiForm pgsOpti;
    TPlanetsForm planets;
    TPgs_da_df_Form pgsDiameters;
    TForm_Sgs_da_df sgsDiameters;
    TMoreWithXForm moreWithX;
    TSgsOptiForm sgsOpti;
    TOptiEtaZ optiEtaZ;
    TKStarSelectorForm kStar;
    const std::pair<const char*, QWidget*> windows[] = {
        {"TPGS", PGS},           {"TSgs", Sgs},           {"TSpgs", &stepped},
        {"TPGSFinderForm", PGSFinderForm}, {"TSgsFinderForm", SgsFinderForm}, {"TSPGSFinderForm", SPGSFinderForm},
        {"TOptiForm", &pgsOpti}, {"TPlanetsForm", &planets}, {"TPgs_da_df_Form", &pgsDiameters},
        {"TForm_Sgs_da_df", &sgsDiameters}, {"TMoreWithXForm", &moreWithX}, {"TSgsOptiForm", &sgsOpti},
        {"TOptiEtaZ", &optiEtaZ}, {"TKStarSelectorForm", &kStar}, {"TResultForm", ResultForm},
        {"TMyInfoForm", MyInfoForm}, {"TSTplusForm", STplusForm}};
    for (const auto& [name, window] : windows) {
      ASSERT_NE(window, nullptr) << name;
      ExpectReadOnlyExactlyWhereItLooksSo(window, name);
    }
    // The count of modules of the planetary optimisation is worked out, not typed.
    EXPECT_TRUE(pgsOpti.Edit_nCalcs_mn->isReadOnly());
    EXPECT_TRUE(sgsOpti.Edit_nCalcs_mn->isReadOnly());
    // The profile shifts of the pair in a split mode other than the own input: read-only, and so
    // they look.
    Sgs->show();
    Sgs->findChild<QAbstractButton*>("RadioButton1")->click();
    QApplication::processEvents();
    EXPECT_TRUE(Sgs->Edit("Edit_x1")->isReadOnly());
    ExpectReadOnlyExactlyWhereItLooksSo(Sgs, "TSgs in split mode 1");
    Sgs->findChild<QAbstractButton*>("RadioButton0")->click();
    QApplication::processEvents();
    EXPECT_FALSE(Sgs->Edit("Edit_x1")->isReadOnly());
    ExpectReadOnlyExactlyWhereItLooksSo(Sgs, "TSgs in split mode 0");
  }
  ClearSTplusSettings();
}

}  // namespace
