#include "app/ui/keyfilters.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/keyfilter.h"

tNumberKeyFilter::tNumberKeyFilter(tKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

bool tNumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* ke = static_cast<QKeyEvent*>(event);
  // Navigation keys and shortcuts pass; only typed characters are filtered.
  if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  QString t = ke->text();
  char key = 0;
  if (ke->key() == Qt::Key_Backspace) {
    key = 8;
  } else {
    if (t.size() != 1) return false;
    QChar qc = t.at(0);
    if (qc.unicode() < 32 || qc.unicode() == 127) return false;  // Enter, Tab, Escape and the like
    key = qc.unicode() < 128 ? static_cast<char>(qc.unicode()) : '\x01';
  }
  auto* edit = qobject_cast<QLineEdit*>(watched);
  std::string text = edit ? edit->text().toStdString() : std::string();
  const std::string before = text;
  const char typed = key;
  if (kind_ == tKind::Int)
    CheckIntInput(edit ? &text : nullptr, key);
  else if (kind_ == tKind::Float)
    CheckFloatInput(edit ? &text : nullptr, key);
  else
    CheckSimpleFloatInput(key);
  if (edit && text != before) edit->setText(QString::fromStdString(text));
  if (key == 0) return true;  // refused or consumed
  if (key != typed && edit) {
    edit->insert(QString(QChar(key)));
    return true;
  }
  return false;
}

void IntInput(QLineEdit* edit) { edit->installEventFilter(new tNumberKeyFilter(tNumberKeyFilter::tKind::Int, edit)); }
void FloatInput(QLineEdit* edit) {
  edit->installEventFilter(new tNumberKeyFilter(tNumberKeyFilter::tKind::Float, edit));
}
void SimpleFloatInput(QLineEdit* edit) {
  edit->installEventFilter(new tNumberKeyFilter(tNumberKeyFilter::tKind::SimpleFloat, edit));
}
