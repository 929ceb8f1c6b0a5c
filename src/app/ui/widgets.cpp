#include "app/ui/widgets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

namespace {
const QColor kInfoColour(0xFF, 0xFF, 0xE1);
const char* const kMaterialStyle = "QLineEdit { background-color: #E0FFE0; }";
const char* const kShadedStyle = "QLineEdit { background-color: #F0F0F0; }";
}  // namespace

const char* const kResultStyle = "QLineEdit { background-color: #FFFFE0; }";

QLineEdit* MakeEdit(QWidget* parent, const QString& name, tEditLook look, int minimumWidth) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  if (minimumWidth > 0) e->setMinimumWidth(minimumWidth);
  switch (look) {
    case tEditLook::Input:
      break;
    case tEditLook::ReadOnly:
      e->setReadOnly(true);
      break;
    case tEditLook::Info:
      SetInfoColour(e, true);
      e->setFocusPolicy(Qt::ClickFocus);
      break;
    case tEditLook::Result:
      e->setReadOnly(true);
      e->setStyleSheet(kResultStyle);
      break;
    case tEditLook::Material:
      e->setReadOnly(true);
      e->setStyleSheet(kMaterialStyle);
      break;
    case tEditLook::Shaded:
      e->setReadOnly(true);
      e->setStyleSheet(kShadedStyle);
      break;
  }
  return e;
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
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, readOnly ? kInfoColour : QApplication::palette().color(QPalette::Base));
  edit->setPalette(pal);
}

QFont FixedPitchFont() {
  if (QFontDatabase::families().contains("Lucida Console")) {
    QFont f("Lucida Console");
    f.setStyleHint(QFont::Monospace);
    return f;
  }
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}
