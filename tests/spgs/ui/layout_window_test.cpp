// The stepped planetary windows on a laptop screen (1366 x 768) and on a large one (1920 x 1200),
// in all three languages: each window opens within the screen; every label stands by the edit it
// names and shows its text whole; the finder's inputs, list and preview stand side by side without
// overlapping, and a list line can be read whole; whatever of the design window lies outside the
// window can be scrolled to.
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
#include "app/ui/linelistview.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "spgs/ui/spgswidgets.h"
#include "support/tempdir.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;
const char* const kLanguages[] = {"English", "Deutsch", "Chinese"};
const QSize kLaptop(1366, 768), kLarge(1920, 1200);

void Settle() {
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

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

class SpgsLayout : public ::testing::Test {
protected:
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::filesystem::path oldDir = ProgramDir;
  std::string oldLanguage = Language;
  std::unique_ptr<TMyInfoForm> info = std::make_unique<TMyInfoForm>();

  void SetUp() override {
    ProgramDir = dir.path();
    Language.clear();
    MyInfoForm = info.get();
  }
  void TearDown() override {
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
    Language = oldLanguage;
  }
  // The finder with nine sets listed (target 8.5 +- 0.5 over the default ranges).
  std::unique_ptr<TSPGSFinderForm> Finder() {
    auto f = std::make_unique<TSPGSFinderForm>();
    f->show();
    f->Edit_iZSsoll->setText("8.5");
    f->Edit_iZSTol->setText("0.5");
    f->CheckBox_AssemblyCondition->setChecked(false);
    f->CheckBox_DesignSpace->setChecked(false);
    f->Button_suchen->click();
    EXPECT_EQ(f->SpgsList.size(), 9u);
    return f;
  }
};

tSpgsDesign Reference() {
  const double betaZ = 32.82 * kDeg;
  return tSpgsDesign(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ,
                     BalanceAxialForceH(25, 46, 23, -97, 63, betaZ), 31.32, 1.4, 0.39, 1.0, 4780, 450);
}
}  // namespace

// The size a window opens at on a screen of that size (the shared opening size of every window).
QSize OpenOn(const QWidget* w, QSize screen) { return OpeningSize(w, QRect(QPoint(0, 0), screen)); }

// The design window's labels stand by their edits: each profile-shift label right before its
// mesh's two edits (both on the same row), the ring gear's outer diameter label right before its
// edit in the ring gear's column, "number of teeth" over the tooth numbers.
TEST_F(SpgsLayout, DesignWindowLabelsStandByTheirEdits) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    tSpgsDesign d = Reference();
    TSpgs w(&d);
    w.SetLanguage(language);
    w.show();
    w.resize(OpenOn(&w, kLaptop));
    Settle();
    EXPECT_LE(w.width(), kLaptop.width());
    EXPECT_LE(w.height(), kLaptop.height());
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

// At 1366 x 768 and at 1920 x 1200 the design window opens within the screen and every field, the
// safety factors and the STplus button included, can be scrolled to; at 1920 x 1200 the English
// window shows everything at once.
TEST_F(SpgsLayout, DesignWindowFitsOrScrollsToEveryWidget) {
  for (QSize screen : {kLaptop, kLarge}) {
    for (const char* language : kLanguages) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(screen.width()));
      tSpgsDesign d = Reference();
      TSpgs w(&d);
      w.SetLanguage(language);
      w.show();
      Settle();
      w.resize(OpenOn(&w, screen));
      Settle();
      EXPECT_LE(w.width(), screen.width());
      EXPECT_LE(w.height(), screen.height());
      auto* scroll = w.findChild<QScrollArea*>("ScrollBox");
      ASSERT_NE(scroll, nullptr);
      // Never wider than the screen allows: no sideways scrolling on either screen.
      EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
      if (screen == kLarge && std::string(language) == "English") {
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
      }
      ExpectEverythingReachable(scroll);
    }
  }
}

// The finder at 1366 x 768: inputs, list and preview side by side without overlapping, every label
// whole and by its edit, a list line readable whole by scrolling sideways; at 1920 x 1200 the list
// shows whole lines at once.
TEST_F(SpgsLayout, FinderStandsSideBySideOnALaptopScreen) {
  auto f = Finder();
  for (QSize screen : {kLaptop, kLarge}) {
    for (const char* language : kLanguages) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(screen.width()));
      f->SetLanguage(language);
      Settle();
      f->resize(OpenOn(f.get(), screen));
      Settle();
      EXPECT_LE(f->width(), screen.width());
      EXPECT_LE(f->height(), screen.height());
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
      if (screen == kLarge) {
        EXPECT_GE(view, line);
      }
      // Every preview edit shows its number whole.
      for (QLineEdit* e : f->findChild<QWidget*>("PreviewPanel")->findChildren<QLineEdit*>())
        EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->text()) + 1, e->width()) << e->objectName().toStdString();
    }
  }
}
