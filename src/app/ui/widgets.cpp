#include "app/ui/widgets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

namespace {
const QColor kInfoColour(0xFF, 0xFF, 0xE1);
const char* const kMaterialStyle = "QLineEdit { background-color: #E0FFE0; }";
}  // namespace

const char* const kShadedStyle = "QLineEdit { background-color: #F0F0F0; }";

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
