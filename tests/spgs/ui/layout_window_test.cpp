// The stepped planetary windows on a laptop screen (1366 x 768) and on a large one (1920 x 1200),
// in all three languages: each window opens at the size its content needs in the language it shows,
// within the screen, so that on the large screen it shows everything at once and on the laptop what
// it cannot show can be scrolled to; every label stands by the edit it names and shows its text
// whole; the finder's inputs, list and preview stand side by side without overlapping, and a list
// line can be read whole.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "app/appstate.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/uiutil.h"
#include "app/ui/linelistview.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "spgs/ui/spgswidgets.h"
#include "support/settle.h"
#include "support/spgsfinder.h"
#include "support/spgsreference.h"
#include "support/spgsprogram.h"
#include "support/tempdir.h"

namespace {
const char* const kLanguages[] = {"English", "Deutsch", "Chinese"};
const QSize kLaptop = LaptopScreen(), kLarge = LargeScreen();

// A widget's rectangle in the coordinates of `window`.
QRect In(const QWidget* window, const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Every visible label shows its whole text (each of its lines).
void ExpectLabelsWhole(const QWidget* window) {
  for (const QLabel* l : window->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(window) || l->text().trimmed().isEmpty()) continue;
    const QSize text = QFontMetrics(l->font()).size(0, l->text());
    EXPECT_LE(text.width(), l->contentsRect().width()) << l->objectName().toStdString() << " \""
                                                         << l->text().toStdString() << "\"";
    EXPECT_LE(text.height(), l->contentsRect().height()) << l->objectName().toStdString();
  }
}

// The label of every labelled edit stands on the edit's row, right before it: the label's text
// ends at most `gap` pixels left of the edit, and the label's middle lies within the edit's height.
void ExpectEditLabelsBeside(const QWidget* window, int gap = 24) {
  int checked = 0;
  for (const QLineEdit* e : window->findChildren<QLineEdit*>()) {
    const QLabel* l = EditLabel(const_cast<QWidget*>(window), e->objectName());
    if (!l || !l->isVisibleTo(window) || l->text().trimmed().isEmpty()) continue;
    ++checked;
    const QRect er = In(window, e), lr = In(window, l);
    const int textRight = (l->alignment() & Qt::AlignRight)
                              ? lr.right()
                              : lr.left() + QFontMetrics(l->font()).size(0, l->text()).width();
    SCOPED_TRACE(e->objectName().toStdString());
    EXPECT_LE(lr.right(), er.left());
    EXPECT_LE(er.left() - textRight, gap);
    EXPECT_GE(lr.center().y(), er.top());
    EXPECT_LE(lr.center().y(), er.bottom());
  }
  EXPECT_GT(checked, 10);
}

// `label` stands right before `edit` on its row.
void ExpectBefore(const QWidget* window, const char* label, const char* edit, int gap = 24) {
  SCOPED_TRACE(std::string(label) + " before " + edit);
  const QLabel* l = window->findChild<QLabel*>(label);
  const QLineEdit* e = window->findChild<QLineEdit*>(edit);
  ASSERT_TRUE(l && e);
  const QRect lr = In(window, l), er = In(window, e);
  EXPECT_LE(lr.right(), er.left());
  EXPECT_LE(er.left() - lr.right(), gap);
  EXPECT_GE(lr.center().y(), er.top());
  EXPECT_LE(lr.center().y(), er.bottom());
}

// Every widget of a scroll area's content can be scrolled into the area's view.
void ExpectEverythingReachable(QScrollArea* scroll) {
  QWidget* body = scroll->widget();
  ASSERT_NE(body, nullptr);
  int checked = 0;
  for (QWidget* w : body->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(body) || (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QLabel*>(w) &&
                                  !qobject_cast<QPushButton*>(w) && !qobject_cast<QCheckBox*>(w)))
      continue;
    ++checked;
    // Scroll as a user would with the bars until the widget's bottom and right edges are in view.
    const QRect inBody(w->mapTo(body, QPoint(0, 0)), w->size());
    QScrollBar* v = scroll->verticalScrollBar();
    QScrollBar* h = scroll->horizontalScrollBar();
    v->setValue(std::max(0, inBody.bottom() + 1 - scroll->viewport()->height()));
    h->setValue(std::max(0, inBody.right() + 1 - scroll->viewport()->width()));
    Settle();
    const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(r))
        << w->objectName().toStdString() << " at " << r.y() << " in a view " << scroll->viewport()->height() << " high";
  }
  EXPECT_GT(checked, 100);
}

class SpgsLayout : public tSpgsProgramTest {
protected:
  // The finder with nine sets listed (target 8.5 +- 0.5 over the default ranges).
  std::unique_ptr<TSPGSFinderForm> Finder() {
    auto f = std::make_unique<TSPGSFinderForm>();
    f->show();
    SearchNineSteppedSets(*f);
    EXPECT_EQ(f->SpgsList.size(), 9u);
    return f;
  }
};

// The scroll box of a stepped window shows its whole content: no scroll bar either way.
void ExpectWhole(QScrollArea* scroll) {
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(QPoint(0, 0), scroll->widget()->minimumSizeHint())))
      << scroll->viewport()->width() << "x" << scroll->viewport()->height();
}
}  // namespace

// The design window's labels stand by their edits: each profile-shift label right before its
// mesh's two edits (both on the same row), the ring gear's outer diameter label right before its
// edit in the ring gear's column, "number of teeth" over the tooth numbers.
TEST_F(SpgsLayout, DesignWindowLabelsStandByTheirEdits) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const tOpeningScreen screen(AvailableOn(kLaptop));
    tSpgsDesign d = ReferenceSpgsDesign();
    TSpgs w(&d);
    w.SetLanguage(language);
    w.show();
    Settle();
    ExpectLabelsWhole(&w);
    ExpectEditLabelsBeside(&w);
    ExpectBefore(&w, "Label_xZP", "Edit_xZ");
    ExpectBefore(&w, "Label_xPH", "Edit_xPH");
    const QRect xPZ = In(&w, w.Edit_x[1]), xPHLabel = In(&w, w.findChild<QLabel*>("Label_xPH"));
    EXPECT_GE(xPHLabel.left(), xPZ.right());  // between the two meshes' edits
    EXPECT_EQ(In(&w, w.Edit_x[0]).top(), In(&w, w.Edit_x[3]).top());
    // The outer diameter stands in the ring gear's column, under its tip diameter.
    EXPECT_EQ(In(&w, w.Edit_dBiKa[3]).left(), In(&w, w.Edit_da[3]).left());
    // "number of teeth" heads the column of the tooth numbers.
    const QRect head = In(&w, w.findChild<QLabel*>("Label_z")), zZ = In(&w, w.Edit_z_Z), p = In(&w, w.Edit_p);
    EXPECT_LE(head.bottom(), zZ.top());
    EXPECT_LE(zZ.top() - head.bottom(), 12);
    EXPECT_TRUE(head.left() < zZ.right() && head.right() > zZ.left());
    EXPECT_EQ(p.left(), zZ.left());
    // The row labels of the gear rows stand before the sun's edit of their row.
    for (const char* label : {"Label_b", "Label_da", "Label_df", "Label8", "Label_hk", "Label_bk", "Label_haPStar",
                              "Label_hfP0Star"}) {
      SCOPED_TRACE(label);
      const QRect l = In(&w, w.findChild<QLabel*>(label));
      bool beside = false;
      for (const auto* row : {&w.Edit_b, &w.Edit_da, &w.Edit_df, &w.Edit_c, &w.Edit_hK, &w.Edit_bk, &w.Edit_haPStar,
                              &w.Edit_hfP0Star}) {
        const QRect e = In(&w, (*row)[0]);
        beside = beside || (l.center().y() >= e.top() && l.center().y() <= e.bottom() && l.right() <= e.left() &&
                            e.left() - l.right() <= 24);
      }
      EXPECT_TRUE(beside);
    }
  }
}

// The design window opens at the size its content needs in the language it shows, whether it was
// built in the language or switched to it: on a 1920 x 1200 screen it shows everything at once in
// English and German; in Chinese, whose rows are taller than the screen has room for, and on a
// 1366 x 768 screen, it takes the screen's height, never scrolls sideways, and every field, the
// safety factors and the STplus button included, can be scrolled to.
TEST_F(SpgsLayout, DesignWindowOpensWholeOrScrollsToEveryWidget) {
  struct tCase {
    QSize size;
    const char* language;
    bool whole;
  };
  const tCase cases[] = {{kLarge, "English", true},   {kLarge, "Deutsch", true},   {kLarge, "Chinese", false},
                         {kLaptop, "English", false}, {kLaptop, "Deutsch", false}, {kLaptop, "Chinese", false}};
  for (const auto& [size, language, whole] : cases) {
    {
      for (bool builtInLanguage : {true, false}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()) +
                     (builtInLanguage ? " built in it" : " switched to it"));
        const tOpeningScreen screen(AvailableOn(size));
        tSpgsDesign d = ReferenceSpgsDesign();
        if (builtInLanguage) d.SetLanguage(language);
        TSpgs w(&d);
        if (!builtInLanguage) w.SetLanguage(language);
        ShowWindow(&w);
        Settle();
        auto* scroll = w.findChild<QScrollArea*>("ScrollBox");
        ASSERT_NE(scroll, nullptr);
        if (whole) {
          ExpectWhole(scroll);
        } else {
          EXPECT_EQ(w.height(), AvailableOn(size).height() - 40);
          EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
          ExpectEverythingReachable(scroll);
        }
      }
    }
  }
}

// The finder as the program makes it (in the layout's texts) opens whole in the language the user
// picks while it is hidden (the main window's language menu) or while it is on screen (its own): on a
// 1920 x 1200 screen its inputs down to the last row and the search button, its list and preview
// stand whole without a scroll bar; on a 1366 x 768 screen every input can be scrolled to.
TEST_F(SpgsLayout, FinderOpensWholeInTheLanguagePicked) {
  for (QSize size : {kLarge, kLaptop}) {
    for (const char* language : kLanguages) {
      for (bool onScreen : {false, true}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()) + (onScreen ? " on screen" : " hidden"));
        const tOpeningScreen screen(AvailableOn(size));
        TSPGSFinderForm f;
        if (onScreen) {
          ShowWindow(&f);
          Settle();
        }
        f.SetLanguage(language);
        ShowWindow(&f);
        Settle();
        auto* scroll = f.findChild<QScrollArea*>("ScrollBox");
        ASSERT_NE(scroll, nullptr);
        if (size == kLarge) {
          ExpectWhole(scroll);
          for (QWidget* w : std::initializer_list<QWidget*>{f.Edit_h_fPStar, f.Button_suchen, f.Edit_dfH})
            EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size())))
                << w->objectName().toStdString();
        } else {
          EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
          ExpectEverythingReachable(scroll);
        }
      }
    }
  }
}

// The finder after a search, on either screen and in each language: inputs, list and preview side by
// side without overlapping, every label whole and by its edit, a list line readable whole (at
// 1920 x 1200 without scrolling), every preview number whole.
TEST_F(SpgsLayout, FinderStandsSideBySideAfterASearch) {
  for (QSize size : {kLaptop, kLarge}) {
    const tOpeningScreen screen(AvailableOn(size));
    auto f = Finder();
    for (const char* language : kLanguages) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()));
      f->SetLanguage(language);
      Settle();
      auto* scroll = f->findChild<QScrollArea*>("ScrollBox");
      ASSERT_NE(scroll, nullptr);
      EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);  // the three parts fit across
      ExpectLabelsWhole(f.get());
      ExpectEditLabelsBeside(f.get());
      const QRect inputs = In(f.get(), f->findChild<QWidget*>("InputPanel"));
      const QRect list = In(f.get(), f->MyListBox);
      const QRect preview = In(f.get(), f->findChild<QWidget*>("PreviewPanel"));
      EXPECT_FALSE(inputs.intersects(list));
      EXPECT_FALSE(list.intersects(preview));
      EXPECT_LE(inputs.right(), list.left());
      EXPECT_LE(list.right(), preview.left());
      EXPECT_GE(list.width(), 240);
      // A list line: whole in the view, or whole by scrolling sideways.
      const int line = QFontMetrics(f->MyListBox->font()).horizontalAdvance(f->MyListBox->text(8));
      const int view = f->MyListBox->viewport()->width();
      EXPECT_GE(view + f->MyListBox->horizontalScrollBar()->maximum(), line);
      if (size == kLarge) {
        EXPECT_GE(view, line);
      }
      // Every preview edit shows its number whole.
      for (QLineEdit* e : f->findChild<QWidget*>("PreviewPanel")->findChildren<QLineEdit*>())
        EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->text()) + 1, e->width()) << e->objectName().toStdString();
    }
  }
}
