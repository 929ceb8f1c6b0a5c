/*
 * Builds labels that carry object names and puts a language's texts on a window by finding its
 * components through those names. MakeEditLabel names each label after its edit plus ".EditLabel",
 * so EditLabel and ApplyLanguageTexts can find the label from the edit's name alone.
 * ApplyLanguageTexts sends label-kind entries to those labels and matches every other entry by
 * name, then sets the font that suits the language.
 */
#include "spgs/ui/spgswidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

QLabel* MakeEditLabel(QWidget* parent, QLineEdit* edit, const QString& text) {
  auto* l = new QLabel(text, parent);
  // The suffix must be the same one EditLabel searches for; setBuddy ties the label's mnemonic to
  // the edit.
  l->setObjectName(edit->objectName() + ".EditLabel");
  l->setBuddy(edit);
  return l;
}

QLabel* EditLabel(QWidget* window, const QString& editName) {
  return window->findChild<QLabel*>(editName + ".EditLabel");
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

QString Shown(const char* text) { return QString::fromStdString(DisplayText(text)); }

bool ApplyLanguageTexts(QWidget* window, const char* layoutName, const std::vector<tLanguageText>& texts,
                        const std::string& language) {
  // An unknown language returns here, before any text or the font is touched.
  if (!IsSpgsLanguage(language)) return false;
  for (const auto& t : texts) {
    const char* text = TextIn(t, language);
    // An entry with no text in this language leaves the component's current text in place.
    if (!text) continue;
    QString s = Shown(text);
    QString name = QString::fromUtf8(t.component);
    if (t.kind == tTextKind::Label) {
      if (auto* l = EditLabel(window, name)) l->setText(s);
      continue;
    }
    // The first match wins: the window's own layout name sets the title, and other names are tried
    // as label, check box, push button, menu and action in that order; a name found nowhere is
    // skipped.
    if (name == QString::fromUtf8(layoutName)) {
      window->setWindowTitle(s);
    } else if (auto* l = window->findChild<QLabel*>(name)) {
      l->setText(s);
    } else if (auto* c = window->findChild<QCheckBox*>(name)) {
      c->setText(s);
    } else if (auto* b = window->findChild<QPushButton*>(name)) {
      b->setText(s);
    } else if (auto* m = window->findChild<QMenu*>(name)) {
      m->setTitle(s);
    } else if (auto* a = window->findChild<QAction*>(name)) {
      a->setText(s);
    }
  }
  ApplyLanguageFont(window, language);
  return true;
}

void ApplyLanguageFont(QWidget* window, const std::string& language) {
  QFont f = QApplication::font();
  if (language == "Chinese") {
    // The CJK families go ahead of the application font's own families, which stay as fallbacks.
    QStringList families = {"Noto Sans CJK SC", "Noto Sans CJK", "WenQuanYi Micro Hei"};
    families.append(f.families());
    f.setFamilies(families);
  }
  window->setFont(f);
  if (auto* mw = qobject_cast<QMainWindow*>(window)) {
    // The menus of a main window are given the font explicitly as well.
    for (auto* m : mw->findChildren<QMenu*>()) m->setFont(f);
  }
}
