#include "sgs/ui/optietazform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/keyfilters.h"

TOptiEtaZ* OptiEtaZ = nullptr;

TOptiEtaZ::TOptiEtaZ(QWidget* parent) : QDialog(parent) {
  setObjectName("TOptiEtaZ");
  setWindowTitle("Opimise efficiency");
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* values = new QWidget(this);
  values->setObjectName("Panel2");
  auto* g = new QGridLayout(values);
  g->addWidget(new QLabel("Rad 1", values), 0, 1);
  g->addWidget(new QLabel("Rad 2", values), 0, 2);
  g->addWidget(new QLabel(QString::fromUtf8("Teilüberdeckung: "), values), 1, 0);
  Edit_eps1 = new QLineEdit(values);
  Edit_eps1->setObjectName("Edit_eps1");
  Edit_eps2 = new QLineEdit(values);
  Edit_eps2->setObjectName("Edit_eps2");
  g->addWidget(Edit_eps1, 1, 1);
  g->addWidget(Edit_eps2, 1, 2);
  FloatInput(Edit_eps1);
  FloatInput(Edit_eps2);
  v->addWidget(values);
  auto* buttons = new QWidget(this);
  buttons->setObjectName("Panel1");
  auto* h = new QHBoxLayout(buttons);
  Button1 = new QPushButton("ok", buttons);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("cancel", buttons);
  Button2->setObjectName("Button2");
  // Enter in an edit presses no button: "ok" starts the optimisation.
  for (QPushButton* b : {Button1, Button2}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  h->addWidget(Button1);
  h->addWidget(Button2);
  v->addWidget(buttons);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}
