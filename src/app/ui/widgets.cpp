#include "app/ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "app/entryguard.h"

namespace {
const QColor kInfoColour(0xFF, 0xFF, 0xE1);
const QColor kShadedColour(0xF0, 0xF0, 0xF0);  // the colour of kShadedStyle
const char* const kMaterialStyle = "QLineEdit { background-color: #E0FFE0; }";
}  // namespace

const char* const kShadedStyle = "QLineEdit { background-color: #F0F0F0; }";

const char* const kResultStyle = "QLineEdit { background-color: #FFFFE0; }";

const char* const kReadOnlyLook = "readOnlyLook";

const char* const kShortLook = "shortLook";
// The colour only: the text keeps its width, so every digit stays in sight.
const char* const kShortStyle = " QLineEdit { color: #B00000; }";

QLineEdit* MakeEdit(QWidget* parent, const QString& name, tEditLook look, int minimumWidth) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  if (minimumWidth > 0) e->setMinimumWidth(minimumWidth);
  switch (look) {
    case tEditLook::Input:
      break;
    case tEditLook::ReadOnly:
    case tEditLook::Shaded:
      SetReadOnlyLook(e, true);
      break;
    case tEditLook::Info:
      SetInfoColour(e, true);
      break;
    case tEditLook::Result:
      e->setStyleSheet(kResultStyle);
      SetReadOnlyLook(e, true);
      break;
    case tEditLook::Material:
      e->setStyleSheet(kMaterialStyle);
      SetReadOnlyLook(e, true);
      break;
  }
  return e;
}

const char* const kNamesGear = "namesGear";

QLabel* GearCaption(QLabel* label) {
  label->setProperty(kNamesGear, true);
  return label;
}

namespace {

// A caption as a field's name: each line without its unit ("[ mm ]"), its closing ':' and its
// shortcut mark, the lines joined by " / ".
QString FieldCaption(QString text) {
  text.remove('&');
  QStringList parts;
  for (QString line : text.split('\n')) {
    line = line.trimmed();
    for (;;) {
      while (line.endsWith(':')) line = line.chopped(1).trimmed();
      if (!line.endsWith(']')) break;
      const qsizetype open = line.lastIndexOf('[');
      if (open < 0) break;
      line = line.left(open).trimmed();
    }
    line = line.simplified();
    if (!line.isEmpty()) parts << line;
  }
  return parts.join(" / ");
}

// The caption a widget shows where it names the row or column of an edit: a label's text, a
// check box's (a row that a check box heads); none for other widgets.
const QWidget* CaptionWidget(const QLayoutItem* item) {
  if (!item || !item->widget()) return nullptr;
  const QWidget* w = item->widget();
  if (qobject_cast<const QLabel*>(w)) return w;
  if (const auto* box = qobject_cast<const QCheckBox*>(w)) return box->text().isEmpty() ? nullptr : w;
  return nullptr;
}

QString CaptionText(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return FieldCaption(l->text());
  if (const auto* b = qobject_cast<const QCheckBox*>(w)) return FieldCaption(b->text());
  return {};
}

bool NamesGear(const QWidget* caption) { return caption && caption->property(kNamesGear).toBool(); }

// Where an edit lies in its grid, with the captions around it: the one heading its row (the
// nearest caption to its left), the nearest caption above it, and the nearest one above it that
// names a gear or a mesh (GearCaption).
struct tGridCaptions {
  const QWidget* row = nullptr;
  const QWidget* gearLeft = nullptr;  // a caption naming a gear or mesh further left in the row
  const QWidget* above = nullptr;
  const QWidget* gearAbove = nullptr;
};

// The grid layout that holds `w` itself, searched through `layout` and the layouts within it.
const QGridLayout* GridHolding(const QLayout* layout, const QWidget* w) {
  if (!layout) return nullptr;
  if (const auto* grid = qobject_cast<const QGridLayout*>(layout); grid && grid->indexOf(w) >= 0) return grid;
  for (int i = 0; i < layout->count(); ++i)
    if (const QGridLayout* grid = GridHolding(layout->itemAt(i)->layout(), w)) return grid;
  return nullptr;
}

tGridCaptions GridCaptions(const QLineEdit* edit) {
  tGridCaptions c;
  const QGridLayout* grid = edit->parentWidget() ? GridHolding(edit->parentWidget()->layout(), edit) : nullptr;
  if (!grid) return c;
  const int at = grid->indexOf(edit);
  if (at < 0) return c;
  int row = 0, col = 0, rows = 0, cols = 0;
  grid->getItemPosition(at, &row, &col, &rows, &cols);
  for (int k = col - 1; k >= 0 && !c.gearLeft; --k) {
    const QWidget* w = CaptionWidget(grid->itemAtPosition(row, k));
    if (!c.row) c.row = w;
    if (NamesGear(w)) c.gearLeft = w;
  }
  // A row headed by a gear names the edit after the gear, whatever stands between (a check box).
  if (c.gearLeft) c.row = c.gearLeft;
  for (int r = row - 1; r >= 0 && !c.gearAbove; --r) {
    const QWidget* w = CaptionWidget(grid->itemAtPosition(r, col));
    if (!c.above) c.above = w;
    if (NamesGear(w)) c.gearAbove = w;
  }
  return c;
}

// "<gear or mesh>: <quantity>", or the one of them there is.
std::string Joined(const QString& gear, const QString& quantity) {
  if (gear.isEmpty()) return quantity.toStdString();
  if (quantity.isEmpty()) return gear.toStdString();
  return (gear + ": " + quantity).toStdString();
}

}  // namespace

std::string EditField(const QLineEdit* edit) {
  const tGridCaptions around = GridCaptions(edit);
  const QString gearAbove = around.gearAbove ? CaptionText(around.gearAbove) : QString();
  // The label whose buddy the edit is, after the gear or mesh heading its column.
  const QWidget* top = edit->window();
  for (const QLabel* label : top->findChildren<QLabel*>()) {
    if (label->buddy() != edit) continue;
    const QString t = FieldCaption(label->text());
    if (!t.isEmpty()) return Joined(gearAbove, t);
  }
  // In a grid: a row that names a gear, with the caption above the edit ("sun: profile shift");
  // else the gear or mesh heading the column, with the row's caption ("Sun:
  // Wkz.-Kopfradiusfaktor"); else the row's caption, or the one above; after the title of the
  // group the grid fills, if it has one ("Final toothing tool: Sun: Wkz.-Kopfradiusfaktor").
  const QString row = around.row ? CaptionText(around.row) : QString();
  const QString above = around.above ? CaptionText(around.above) : QString();
  std::string field;
  if (NamesGear(around.row))
    field = Joined(row, above);
  else if (!gearAbove.isEmpty())
    field = Joined(gearAbove, row.isEmpty() ? above : row);
  else
    field = (row.isEmpty() ? above : row).toStdString();
  // A table in a titled group (the pre-cutting and the finishing tool) is named after its title.
  const auto* group = qobject_cast<const QGroupBox*>(edit->parentWidget());
  const QString title = group ? FieldCaption(group->title()) : QString();
  if (!field.empty() && !title.isEmpty()) return title.toStdString() + ": " + field;
  if (!field.empty()) return field;
  return EntryField(edit->objectName().toStdString());
}

double EditNumber(const QLineEdit* edit) {
  return TypedNumber<std::runtime_error>(edit->text().toStdString(), EditField(edit));
}

QLineEdit* MakeLabelledEdit(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& caption,
                            const QString& text) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString(name) + "_Label");
  QLineEdit* edit = MakeEdit(parent, name);
  edit->setText(text);
  label->setBuddy(edit);
  grid->addWidget(label, row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

void SetInfoColour(QLineEdit* edit, bool readOnly) {
  edit->setReadOnly(readOnly);
  edit->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
  edit->setProperty(kReadOnlyLook, readOnly);
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, readOnly ? kInfoColour : QApplication::palette().color(QPalette::Base));
  edit->setPalette(pal);
}

void SetReadOnlyLook(QLineEdit* edit, bool readOnly) {
  edit->setReadOnly(readOnly);
  edit->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
  edit->setProperty(kReadOnlyLook, readOnly);
  // An edit with a colour of its own (a result, a material value) keeps it.
  const QString sheet = edit->styleSheet();
  if (sheet.isEmpty() || sheet == kShadedStyle) edit->setStyleSheet(readOnly ? kShadedStyle : "");
}

void SetShortLook(QLineEdit* edit, bool isShort) {
  if (edit->property(kShortLook).toBool() == isShort) return;
  edit->setProperty(kShortLook, isShort);
  QString sheet = edit->styleSheet();
  if (isShort)
    sheet += kShortStyle;
  else
    sheet.remove(kShortStyle);
  edit->setStyleSheet(sheet);
}

void SetReadOnlyLook(QPlainTextEdit* memo) {
  memo->setReadOnly(true);
  memo->setTabChangesFocus(true);
  memo->setProperty(kReadOnlyLook, true);
  QPalette pal = memo->palette();
  pal.setColor(QPalette::Base, kShadedColour);
  memo->setPalette(pal);
}

namespace {

class tPageScrollArea : public QScrollArea {
public:
  // When its content's layout changes (a language's texts, lines added), what the page asks for
  // changes too: the window's layout learns of it, so that a window opened at its size hint
  // shows the content as it is now.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(o, e);
  }
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    // A content whose layout needs more than it hints at (wrapped texts) asks for what it needs.
    const QSize content =
        widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QScrollArea::sizeHint();
    return content + QSize(frame, frame);
  }
};

class tColumnHeading : public QLabel {
public:
  using QLabel::QLabel;
  // As narrow as the longest word, as tall as the text then needs.
  QSize sizeHint() const override {
    const int width = minimumSizeHint().width();
    return {width, heightForWidth(width)};
  }
};

}  // namespace

QLabel* MakeColumnHeading(QWidget* parent, const QString& text) {
  auto* heading = new tColumnHeading(text, parent);
  heading->setWordWrap(true);
  heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  return heading;
}

QScrollArea* MakePageScrollArea(const QString& name, QWidget* content) {
  auto* page = new tPageScrollArea;
  page->setObjectName(name);
  page->setWidgetResizable(true);
  if (content) page->setWidget(content);
  return page;
}

QMargins FrameMargins(const QWidget* window) {
  // What a window manager adds at the least: a title bar of about 30 px with its edge, and borders.
  constexpr int kTitleBar = 32, kBorder = 8;
  const QRect inner = window->geometry(), outer = window->frameGeometry();
  return {std::max(kBorder, inner.left() - outer.left()), std::max(kTitleBar, inner.top() - outer.top()),
          std::max(kBorder, outer.right() - inner.right()), std::max(kBorder, outer.bottom() - inner.bottom())};
}

void PlaceWindow(QWidget* window) {
  const QRect available = OpeningScreen(window);
  if (available.isEmpty() || !window->isWindow()) return;
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QMargins margins = FrameMargins(window);
  const QSize room = available.marginsRemoved(margins).size();
  QRect frame = window->geometry();
  frame.setSize(frame.size().boundedTo(room).expandedTo(window->minimumSize()));
  frame = frame.marginsAdded(margins);
  if (!window->testAttribute(Qt::WA_Moved)) {
    frame.moveCenter(available.center());
    // A window of a kind already on screen (a second design window from a finder) does not hide
    // the one it would cover exactly: it opens offset from it by a title bar's height, down and to
    // the right, past every such window (smaller where the area has no room for its size), as far
    // as the area and its minimum size allow.
    const QString kind = window->objectName();
    for (int step = 0; step < 64; ++step) {
      bool covered = false;
      for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !kind.isEmpty() && other->objectName() == kind &&
            (other->geometry().topLeft() - frame.marginsRemoved(margins).topLeft()).manhattanLength() <
                margins.top() / 2)
          covered = true;
      if (!covered) break;
      // Offset; a window that then reaches past the area gives up that much of its size, as far
      // as its minimum size allows.
      QRect next = frame.translated(margins.top(), margins.top());
      next.setRight(std::min(next.right(), available.right()));
      next.setBottom(std::min(next.bottom(), available.bottom()));
      const QSize inner = next.marginsRemoved(margins).size();
      if (!available.contains(next) || inner.width() < window->minimumSize().width() ||
          inner.height() < window->minimumSize().height())
        break;
      frame = next;
    }
  }
  // Inside from the right and the bottom first, so that a frame larger than the area keeps its
  // left edge and its title bar on the screen.
  if (frame.right() > available.right()) frame.moveRight(available.right());
  if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
  if (frame.left() < available.left()) frame.moveLeft(available.left());
  if (frame.top() < available.top()) frame.moveTop(available.top());
  const QRect inner = frame.marginsRemoved(margins);
  if (inner != window->geometry() || !window->testAttribute(Qt::WA_Moved)) window->setGeometry(inner);
}

class tWindowPlacement::tFilter : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      const Qt::WindowType type = w->windowType();
      if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog)) PlaceWindow(w);
    }
    return false;
  }
};

tWindowPlacement::tWindowPlacement() : filter_(new tFilter) { QCoreApplication::instance()->installEventFilter(filter_); }

tWindowPlacement::~tWindowPlacement() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(filter_);
  delete filter_;
}

QSize OpeningSize(const QWidget* window, const QRect& available) {
  const QSize room = available.marginsRemoved(FrameMargins(window)).size();
  // A window whose content asks for no size (no layout) keeps its own.
  const QSize hint = window->sizeHint();
  QSize size = (hint.isEmpty() ? window->size() : hint).expandedTo(window->minimumSizeHint());
  // Where the screen is too short (too narrow), the pages scroll down (across): their scroll bar
  // takes room beside (below) them.
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window) + 2;
  if (size.height() > room.height()) size.rwidth() += bar;
  if (size.width() > room.width()) size.rheight() += bar;
  return size.boundedTo(room);
}

namespace {
const QRect* gOpeningScreen = nullptr;  // the innermost tOpeningScreen's

// The layouts keep the size hints of their items from before a change of texts or font; in a
// hidden window they are not told of it (its children count as hidden), so every size is asked anew.
void ForgetLayoutSizes(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : window->findChildren<QLayout*>()) l->invalidate();
  if (QLayout* l = window->layout()) l->invalidate();
}
}  // namespace

tOpeningScreen::tOpeningScreen(const QRect& available) : outer_(gOpeningScreen), available_(available) {
  gOpeningScreen = &available_;
}

tOpeningScreen::~tOpeningScreen() { gOpeningScreen = outer_; }

QRect OpeningScreen(const QWidget* window) {
  if (gOpeningScreen) return *gOpeningScreen;
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void OpenAtNeededSize(QWidget* window) {
  const QRect available = OpeningScreen(window);
  if (available.isEmpty()) return;
  ForgetLayoutSizes(window);
  QSize size = OpeningSize(window, available);
  if (window->isVisible()) size = size.expandedTo(window->size());
  window->resize(size);
}

QFont FixedPitchFont() {
  if (QFontDatabase::families().contains("Lucida Console")) {
    QFont f("Lucida Console");
    f.setStyleHint(QFont::Monospace);
    return f;
  }
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QGroupBox* MakeUserTextsGroup(QWidget* parent, const std::function<QLineEdit*(QWidget*, const std::string&)>& makeEdit) {
  static const char* const rows[10][2] = {{"Benutzertext 1:", "Edit_Benutzertext1"},
                                          {"Benutzertext 2:", "Edit_Benutzertext2"},
                                          {"Rechen-Nr. 1:", "Edit_Rechen_Nr1"},
                                          {"Rechen-Nr. 2:", "Edit_Rechen_Nr2"},
                                          {"Ident-Nr. 1:", "Edit_Ident_Nr1"},
                                          {"Ident-Nr. 2:", "Edit_Ident_Nr2"},
                                          {"Zeichnungsnummer 1:", "Edit_Zeichnungs_Nr1"},
                                          {"Zeichnungsnummer 2:", "Edit_Zeichnungs_Nr2"},
                                          {"Kunden-Zeichnungsnummer 1:", "Edit_Kundenzeichnungs_Nr1"},
                                          {"Kunden-Zeichnungsnummer 2:", "Edit_Kundenzeichnungs_Nr2"}};
  auto* group = new QGroupBox("Allgemeine Daten", parent);
  auto* grid = new QGridLayout(group);
  for (int r = 0; r < 10; ++r) {
    grid->addWidget(new QLabel(QString::fromUtf8(rows[r][0]), group), r, 0);
    grid->addWidget(makeEdit(group, rows[r][1]), r, 1);
  }
  return group;
}
