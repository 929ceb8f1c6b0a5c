#include "app/ui/keyfilters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

// Positions in the edit's text (characters of a QString) and in its UTF-8 text.
std::size_t Utf8Pos(const QString& text, int pos) { return static_cast<std::size_t>(text.left(pos).toUtf8().size()); }
int TextPos(const std::string& text, std::size_t pos) {
  return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(pos, text.size()))).size());
}

tEntryField FieldOf(const QLineEdit* edit) {
  const QString t = edit->text();
  tEntryField f;
  f.text = t.toStdString();
  f.cursor = Utf8Pos(t, edit->cursorPosition());
  if (edit->hasSelectedText()) {
    f.selStart = Utf8Pos(t, edit->selectionStart());
    f.selLength = Utf8Pos(t, edit->selectionEnd()) - f.selStart;
  }
  return f;
}

// The edit takes the field's text and caret as the user's own typing would: the change is an
// edit of the user (its textEdited signal tells the window) and can be undone.
void Apply(QLineEdit* edit, const tEntryField& f) {
  const QString text = QString::fromStdString(f.text);
  if (edit->text() != text) {
    edit->selectAll();
    edit->insert(text);
  }
  edit->setCursorPosition(TextPos(f.text, f.cursor));
}

}  // namespace

tNumberKeyFilter::tNumberKeyFilter(tKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

bool tNumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* ke = static_cast<QKeyEvent*>(event);
  // Navigation keys and shortcuts pass; only typed characters are filtered.
  if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  char key = 0;
  if (ke->key() == Qt::Key_Backspace) {
    key = 8;
  } else {
    const QString t = ke->text();
    if (t.size() != 1) return false;
    const QChar qc = t.at(0);
    if (qc.unicode() < 32 || qc.unicode() == 127) return false;  // Enter, Tab, Escape and the like
    key = qc.unicode() < 128 ? static_cast<char>(qc.unicode()) : '\x01';
  }
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // Nothing is typed into a read-only edit, and no filter changes its text.
  if (edit && edit->isReadOnly()) return false;
  tEntryField field;
  if (edit) field = FieldOf(edit);
  const tEntryField before = field;
  const char left = FilterKey(kind_, edit ? &field : nullptr, key);
  // A key the filter passes as it is: the edit types it, over the selection, as it always does.
  if (left == key) return false;
  if (edit) {
    // A key the filter refused leaves the field as it was; one it consumed or changed acts on the
    // field as the filter left it (its selection replaced), and a changed key goes in at the caret.
    if (!(field == before)) Apply(edit, field);
    if (left != 0) edit->insert(QString(QChar(left)));
  }
  return true;
}

void IntInput(QLineEdit* edit) { edit->installEventFilter(new tNumberKeyFilter(tKeyFilter::Int, edit)); }
void FloatInput(QLineEdit* edit) { edit->installEventFilter(new tNumberKeyFilter(tKeyFilter::Float, edit)); }
void SimpleFloatInput(QLineEdit* edit) {
  edit->installEventFilter(new tNumberKeyFilter(tKeyFilter::SimpleFloat, edit));
}
void SimpleIntInput(QLineEdit* edit) { edit->installEventFilter(new tNumberKeyFilter(tKeyFilter::SimpleInt, edit)); }
