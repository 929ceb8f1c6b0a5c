// A check of a window's layout as a user on a laptop screen meets it: the window opens as the
// program opens it (OpenAtNeededSize) on a 1366x768 screen, and on every page (each tab of every tab
// widget, nested tabs included):
//   - no two visible widgets overlap unless one holds the other;
//   - every label's text, every button's and check box's caption, and the text an edit or a choice
//     list shows fits the widget;
//   - a label that names an edit stands on the edit's row or right above it: the label whose buddy
//     the edit is, or, where no buddy is set, the label in the cell of a grid right before the edit;
//   - no caption stands twice, one under the other;
//   - a list's lines can be read whole: in its view, or by scrolling it sideways;
//   - whatever lies outside its parent (or outside the screen) can be scrolled to: it is the
//     content of a scroll area whose scroll bar can reach it.
// Each fault is one line naming the window, the page, the widgets (object name, class, text) and
// their rectangles in the window's coordinates.
//
// The screen: the offscreen platform's own screen is 800x600, so the check opens the window on a
// screen of its own (tOpeningScreen) and bounds it as a window manager would: at most 1366 - 16 px
// wide (the frame's borders) and 768 - 48 - 32 px tall (a task bar and the title bar). A window
// whose minimum size is larger than that cannot be made to fit, and is reported.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/ui/widgets.h"
#include "support/settle.h"

namespace layoutcheck {

// What of a screen a window may take.
inline QSize UsableArea(QSize screen) { return {screen.width() - 16, screen.height() - 48 - 32}; }

inline std::string RectText(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + ")";
}

inline QString ShownText(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->echoMode() == QLineEdit::Normal ? e->text() : QString();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  return {};
}

// "Name QClass 'text' in Parent", with the nearest named ancestor for a widget without a name.
inline std::string WidgetText(const QWidget* w) {
  std::string s = w->objectName().isEmpty() ? std::string("<unnamed>") : w->objectName().toStdString();
  s += " ";
  s += w->metaObject()->className();
  const QString text = ShownText(w).simplified();
  if (!text.isEmpty()) s += " '" + text.left(40).toStdString() + "'";
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_")) {
      s += " in " + p->objectName().toStdString();
      break;
    }
  return s;
}

// Widgets whose children are their own parts (scroll bars, buttons of a tab bar, a combo box's
// edit): each is checked as one.
inline bool IsWhole(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QProgressBar*>(w) ||
         qobject_cast<const QMenuBar*>(w) || qobject_cast<const QStatusBar*>(w) ||
         qobject_cast<const QScrollBar*>(w);
}

class tLayoutChecker {
public:
  tLayoutChecker(QWidget* window, std::string windowName, QSize area)
      : window_(window), name_(std::move(windowName)), area_(area) {}

  // Shows the window bounded by the area, checks every page and returns the faults.
  std::vector<std::string> Run() {
    {
      // The screen whose usable area the check bounds the window by: the frame's borders, the title
      // bar and a task bar less.
      const tOpeningScreen screen(QRect(0, 0, area_.width() + 16, area_.height() + 40));
      window_->hide();
      OpenAtNeededSize(window_);
    }
    window_->show();
    Settle();
    if (window_->width() > area_.width() || window_->height() > area_.height())
      faults_.push_back(name_ + ": the window " + RectText(window_->rect()) + " is larger than the screen's usable " +
                        std::to_string(area_.width()) + "x" + std::to_string(area_.height()) +
                        " (its minimum size is " + std::to_string(window_->minimumSize().width()) + "x" +
                        std::to_string(window_->minimumSize().height()) + "): the rest lies off the screen");
    std::vector<QTabWidget*> visited;
    VisitPages(visited, "");
    return faults_;
  }

private:

  // Every page of every visible tab widget in turn; the checks on each combination of pages.
  void VisitPages(std::vector<QTabWidget*>& visited, const std::string& page) {
    for (QTabWidget* tabs : window_->findChildren<QTabWidget*>()) {
      if (!tabs->isVisible() || std::find(visited.begin(), visited.end(), tabs) != visited.end()) continue;
      visited.push_back(tabs);
      const int keep = tabs->currentIndex();
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        Settle();
        std::vector<QTabWidget*> inner = visited;
        VisitPages(inner, page + " [" + tabs->tabText(i).trimmed().toStdString() + "]");
      }
      tabs->setCurrentIndex(keep);
      Settle();
      return;
    }
    CheckPage(page);
  }

  struct tItem {
    QWidget* widget;
    QRect rect;            // in the window's coordinates
    QRect visible;         // the part on screen: not clipped by a parent or a scroll area's viewport
    const QWidget* area;   // the nearest scroll area that holds it (null: none)
    QRect inArea;          // the part not clipped by a parent inside that scroll area's content
  };

  QRect InWindow(const QWidget* w) const { return QRect(w->mapTo(window_, QPoint(0, 0)), w->size()); }

  void Fault(const std::string& page, const std::string& text) { faults_.push_back(name_ + page + ": " + text); }

  // `clip`: what of the window its parent shows on screen; `inArea`: what its parent shows of the
  // content of the scroll area `area` that holds it (scrolled there by the user).
  void Collect(QWidget* w, const QRect& clip, const QWidget* holder, const QRect& inHolder, std::vector<tItem>& items,
               const std::string& page) {
    const QRect rect = InWindow(w);
    const QRect visible = rect & clip;
    const QRect inArea = rect & inHolder;
    if (w != window_) items.push_back({w, rect, visible, holder, inArea});
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      CheckScrolling(area, page);
      if (QWidget* content = area->widget(); content && content->isVisible())
        Collect(content, visible & InWindow(area->viewport()), area, InWindow(content), items, page);
      return;
    }
    if (IsWhole(w)) return;
    for (QObject* o : w->children()) {
      auto* c = qobject_cast<QWidget*>(o);
      if (!c || c->isWindow() || !c->isVisible() || qobject_cast<QMenu*>(c)) continue;
      // A child outside its parent (no scroll area between them) cannot be reached.
      if (!w->rect().contains(c->geometry()))
        Fault(page, WidgetText(c) + " " + RectText(InWindow(c)) + " lies outside " + WidgetText(w) + " " +
                        RectText(rect) + ", and no scroll area holds it");
      Collect(c, visible, holder, inArea, items, page);
    }
  }

  // Content larger than the viewport needs a scroll bar that reaches its end.
  void CheckScrolling(QScrollArea* area, const std::string& page) {
    QWidget* content = area->widget();
    if (!content) return;
    const QSize view = area->viewport()->size();
    const auto check = [&](int contentLength, int viewLength, QScrollBar* bar, Qt::ScrollBarPolicy policy,
                           const char* which) {
      if (contentLength <= viewLength) return;
      if (policy == Qt::ScrollBarAlwaysOff || bar->maximum() < contentLength - viewLength)
        Fault(page, WidgetText(area) + ": its content " + RectText(InWindow(content)) + " is " +
                        std::to_string(contentLength - viewLength) + " px " + which +
                        " than its view, and no scroll bar reaches it");
    };
    check(content->width(), view.width(), area->horizontalScrollBar(), area->horizontalScrollBarPolicy(), "wider");
    check(content->height(), view.height(), area->verticalScrollBar(), area->verticalScrollBarPolicy(), "taller");
  }

  // The text's room: a label's whole rectangle (its size hint holds margins and indent), a
  // button's or check box's contents rectangle of the style, a group box's title beside its frame.
  void CheckText(QWidget* w, const std::string& page) {
    const QString text = ShownText(w);
    if (text.trimmed().isEmpty()) return;
    QSize need;
    QSize room;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->wordWrap()) {
        need = {0, label->heightForWidth(label->width())};
        room = {label->width(), label->height()};
      } else {
        need = label->sizeHint();
        room = label->size();
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      if (qobject_cast<QToolButton*>(b)) return;
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = b->text();
      opt.icon = b->icon();
      opt.iconSize = b->iconSize();
      QStyle::SubElement element = QStyle::SE_PushButtonContents;
      if (qobject_cast<QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
      if (qobject_cast<QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
      const QRect contents = b->style()->subElementRect(element, &opt, b);
      need = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, text);
      room = contents.size();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      need = {QFontMetrics(g->font()).horizontalAdvance(text) + 16, 0};
      room = g->size();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // The text room of QLineEdit: its contents less the text margins and 2 px either side.
      QStyleOptionFrame opt;
      opt.initFrom(e);
      opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
      const QRect contents =
          e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
      need = {QFontMetrics(e->font()).horizontalAdvance(text), 0};
      room = {contents.width() - 4, e->height()};
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.editable = c->isEditable();
      opt.frame = c->hasFrame();
      opt.currentText = text;
      const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
      need = {QFontMetrics(c->font()).horizontalAdvance(text), 0};
      room = {field.width(), c->height()};
    } else {
      return;
    }
    if (need.width() > room.width() || need.height() > room.height())
      Fault(page, WidgetText(w) + " " + RectText(InWindow(w)) + ": its text needs " + std::to_string(need.width()) +
                      "x" + std::to_string(need.height()) + " but has " + std::to_string(room.width()) + "x" +
                      std::to_string(room.height()));
  }

  // The edit a label names: its buddy, or where it has none, the edit or choice list in the cell of
  // a grid right after the label's (nullptr: none).
  QWidget* NamedEdit(QLabel* label) const {
    if (label->buddy()) return label->buddy();
    auto* grid = label->parentWidget() ? FindGridOf(label->parentWidget()->layout(), label) : nullptr;
    if (!grid) return nullptr;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    QLayoutItem* next = grid->itemAtPosition(row, column + columns);
    QWidget* w = next ? next->widget() : nullptr;
    return w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) ? w : nullptr;
  }
  static QGridLayout* FindGridOf(QLayout* layout, QWidget* w) {
    if (!layout) return nullptr;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (grid && grid->indexOf(w) >= 0) return grid;
    for (int i = 0; i < layout->count(); ++i)
      if (QGridLayout* inner = FindGridOf(layout->itemAt(i)->layout(), w)) return inner;
    return nullptr;
  }

  // A label that names an edit stands beside it, on its row (its middle within the edit's
  // height), or right above it.
  void CheckBuddy(QWidget* w, const std::string& page) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || label->text().trimmed().isEmpty()) return;
    QWidget* edit = NamedEdit(label);
    if (!edit || !edit->isVisible()) return;
    const QRect l = InWindow(label);
    const QRect e = InWindow(edit);
    const bool sameRow = l.center().y() >= e.top() && l.center().y() <= e.bottom() && l.right() < e.right();
    const bool above =
        l.bottom() <= e.top() && e.top() - l.bottom() <= 12 && l.left() < e.right() && e.left() < l.right();
    if (!sameRow && !above)
      Fault(page, WidgetText(label) + " " + RectText(l) + " does not stand by the edit it names, " +
                      WidgetText(edit) + " " + RectText(e));
  }

  // A list's lines (the first few hundred) can be read whole: in its view, or by scrolling it
  // sideways.
  void CheckLines(QWidget* w, const std::string& page) {
    auto* list = qobject_cast<QAbstractItemView*>(w);
    if (!list || !list->model()) return;
    const QFontMetrics fm(list->font());
    const int rows = std::min(list->model()->rowCount(), 300);
    int widest = 0, row = -1;
    for (int r = 0; r < rows; ++r) {
      const int width = fm.horizontalAdvance(list->model()->index(r, 0).data().toString());
      if (width > widest) std::tie(widest, row) = std::tie(width, r);
    }
    const int view = list->viewport()->width();
    QScrollBar* bar = list->horizontalScrollBar();
    const int reach = list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : bar->maximum();
    if (widest > view + reach)
      Fault(page, WidgetText(list) + " " + RectText(InWindow(list)) + ": its line " + std::to_string(row + 1) +
                      " needs " + std::to_string(widest) + " px, its view shows " + std::to_string(view) +
                      " and scrolls " + std::to_string(reach) + " more");
  }

  // Two labels of one caption, one right under the other (not overlapping: that is an overlap),
  // name nothing apart: each is to stand by the edits it names.
  void CheckStacked(const tItem& a, const tItem& b, const std::string& page) {
    auto* la = qobject_cast<QLabel*>(a.widget);
    auto* lb = qobject_cast<QLabel*>(b.widget);
    // (A label with an edit of its own is checked beside that edit.)
    if (!la || !lb || la->parentWidget() != lb->parentWidget() || NamedEdit(la) || NamedEdit(lb)) return;
    const QString text = la->text().simplified();
    if (text.isEmpty() || text != lb->text().simplified()) return;
    const QRect& ra = a.rect;
    const QRect& rb = b.rect;
    const bool column = ra.left() < rb.right() && rb.left() < ra.right();
    const int gap = std::max(ra.top(), rb.top()) - std::min(ra.bottom(), rb.bottom());
    if (column && gap > 0 && gap <= 8)
      Fault(page, "stacked: " + WidgetText(la) + " " + RectText(ra) + " and " + WidgetText(lb) + " " + RectText(rb) +
                      " show one caption, one under the other");
  }

  void CheckPage(const std::string& page) {
    std::vector<tItem> items;
    Collect(window_, window_->rect(), nullptr, window_->rect(), items, page);
    // Whatever a scroll area can bring into view is checked as if it were in view.
    for (const tItem& item : items)
      if (!item.inArea.isEmpty()) {
        CheckText(item.widget, page);
        CheckBuddy(item.widget, page);
        CheckLines(item.widget, page);
      }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const tItem& a = items[i];
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const tItem& b = items[j];
        if (!a.inArea.isEmpty() && !b.inArea.isEmpty()) CheckStacked(a, b, page);
        // Within one scroll area's content, where each lies in the content; else on screen.
        const QRect ra = a.area == b.area ? a.inArea : a.visible;
        const QRect rb = a.area == b.area ? b.inArea : b.visible;
        if (ra.isEmpty() || rb.isEmpty() || !ra.intersects(rb)) continue;
        if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
        Fault(page, "overlap: " + WidgetText(a.widget) + " " + RectText(a.rect) + " and " + WidgetText(b.widget) +
                        " " + RectText(b.rect));
      }
    }
  }

  QWidget* window_;
  std::string name_;
  QSize area_;
  std::vector<std::string> faults_;
};

// The faults of one window on the 1366x768 laptop screen (see above); empty when it fits.
inline std::vector<std::string> CheckWindowLayout(QWidget* window, const std::string& name,
                                                  QSize area = UsableArea(::LaptopScreen())) {
  return tLayoutChecker(window, name, area).Run();
}

// The faults for a test's message: each on a line of its own, indented.
inline std::string FaultLines(const std::vector<std::string>& faults) {
  std::string s;
  for (const auto& f : faults) s += "\n  " + f;
  return s;
}

}  // namespace layoutcheck
