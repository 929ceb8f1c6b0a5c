#include "gearmodel/ui/toothinglimitform.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "app/numtext.h"

TToothingLimitForm* ToothingLimitForm = nullptr;

namespace {

QLineEdit* AddLabeledEdit(QWidget* box, QGridLayout* grid, int row, const char* objectName, const QString& label,
                          const QString& hint) {
  auto* l = new QLabel(label, box);
  l->setObjectName(QString(objectName) + "Label");
  auto* e = new QLineEdit(box);
  e->setObjectName(objectName);
  e->setToolTip(hint);
  l->setBuddy(e);
  grid->addWidget(l, row, 0);
  grid->addWidget(e, row, 1);
  return e;
}

}  // namespace

TToothingLimitForm::TToothingLimitForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TToothingLimitForm");
  setWindowTitle("ToothingLimitForm");
  resize(480, 200);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setWidgetResizable(true);
  auto* box = new QWidget(ScrollBox1);
  auto* grid = new QGridLayout(box);
  Edit_saMin = AddLabeledEdit(box, grid, 0, "Edit_saMin", QString::fromUtf8("Faktor für die Mindest-Zahnkopfdicke:"),
                              QString::fromUtf8("allgemeiner Wert 0.2 · m_n (nach Zahnrad-Handbuch)"));
  Edit_sfMin =
      AddLabeledEdit(box, grid, 1, "Edit_sfMin", QString::fromUtf8("Faktor für die Mindest-Zahnfußlückenweite:"),
                     QString::fromUtf8("allgemeiner Wert 0.2 · m_n (nach Zahnrad-Handbuch)"));
  Edit_xMin = AddLabeledEdit(box, grid, 2, "Edit_xMin", QString::fromUtf8("Minimaler Profilverschiebungsfaktor:"),
                             "Vorgabe -1,2");
  Edit_xMax = AddLabeledEdit(box, grid, 3, "Edit_xMax", QString::fromUtf8("Maximaler Profilverschiebungsfaktor:"),
                             "Vorgabe 1,5");
  grid->setRowStretch(4, 1);
  ScrollBox1->setWidget(box);
  setCentralWidget(ScrollBox1);
  FormCreate();
}

void TToothingLimitForm::FormCreate() {
  saMin = 0.2;
  sfMin = 0.2;
  xMin = -1.2;
  xMax = 1.5;
  Edit_saMin->setText(QString::fromStdString(FloatToStrW(saMin, 0, 3)));
  Edit_sfMin->setText(QString::fromStdString(FloatToStrW(sfMin, 0, 3)));
  Edit_xMin->setText(QString::fromStdString(FloatToStrW(xMin, 0, 3)));
  Edit_xMax->setText(QString::fromStdString(FloatToStrW(xMax, 0, 3)));
}
