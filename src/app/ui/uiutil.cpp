#include "app/ui/uiutil.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "app/ui/editevents.h"
#include "app/ui/qtuserio.h"
#include "app/ui/widgets.h"

QString LiteralCaption(const QString& text) {
  QString escaped = text;
  return escaped.replace('&', "&&");
}

QMenu* AddMenu(QMainWindow* window, const char* objectName, const QString& caption) {
  QMenu* m = window->menuBar()->addMenu(caption);
  m->setObjectName(objectName);
  m->menuAction()->setObjectName(QString(objectName) + "_action");
  return m;
}

QAction* AddItem(QMenu* menu, const char* objectName, const QString& caption, std::function<void()> handler) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(objectName);
  // The value typed into the window's focused edit is taken before the command runs.
  QObject::connect(a, &QAction::triggered, a, EditEvents::Command(menu, [handler](auto&&...) { handler(); }));
  return a;
}

QAction* AddSeparator(QMenu* menu, const char* objectName) {
  QAction* a = menu->addSeparator();
  a->setObjectName(objectName);
  return a;
}

// A memo holds each line followed by a line break, like a list of lines; so an empty memo and a
// memo of one empty line differ. A last block without a break (text typed by the user) counts too.
std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  const QTextDocument* doc = memo->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines.push_back(b.text().toStdString());
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QString t;
  for (const auto& s : lines) {
    t += QString::fromStdString(s);
    t += '\n';
  }
  memo->setPlainText(t);
}

void MemoAdd(QPlainTextEdit* memo, const std::string& line) {
  QTextCursor c(memo->document());
  c.movePosition(QTextCursor::End);
  if (!c.block().text().isEmpty()) c.insertText("\n");
  c.insertText(QString::fromStdString(line) + "\n");
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* objectName, bool fixedPitch) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(objectName);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (fixedPitch) m->setFont(FixedPitchFont());
  return m;
}

void ShowWindow(QWidget* w) {
  if (!w) return;
  if (w->windowState() & Qt::WindowMinimized) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  w->show();
  w->raise();
  w->activateWindow();
}

void ShowChoices(QComboBox* combo, const std::shared_ptr<const std::vector<std::string>>& items, int index) {
  QStringList list;
  if (items)
    for (const auto& s : *items) list << Q(s);
  QStringList now;
  for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
  if (now != list) {
    combo->clear();
    combo->addItems(list);
  }
  combo->setCurrentIndex(index < combo->count() ? index : -1);
}
