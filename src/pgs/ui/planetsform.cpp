#include "pgs/ui/planetsform.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/keyfilters.h"
#include "app/ui/qtuserio.h"
#include "app/userio.h"

namespace {
// The load-sharing factor proposed for 1 to 8 planets.
const char* const kFactors[8] = {"1.0", "1.0", "1.0", "1.1", "1.15", "1.2", "1.25", "1.3"};
}  // namespace

TPlanetsForm::TPlanetsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TPlanetsForm");
  setWindowTitle("PlanetsForm");
  setModal(true);
  auto* v = new QVBoxLayout(this);
  Label1 = new QLabel("No. of planets:", this);
  Label1->setObjectName("Label1");
  v->addWidget(Label1);
  auto* row = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 8; ++i) {
    auto* b = new QRadioButton(QString::number(i + 1), this);
    b->setObjectName(QString("RadioButton%1").arg(i + 1));
    group->addButton(b, i + 1);
    row->addWidget(b);
    RadioButtons[i] = b;
    connect(b, &QRadioButton::clicked, this, Handler([this, i](bool) { RadioButtonClick(i + 1); }));
  }
  RadioButtons[2]->setChecked(true);
  v->addLayout(row);
  Label2 = new QLabel("force distribution factor:", this);
  Label2->setObjectName("Label2");
  v->addWidget(Label2);
  auto* g = new QGridLayout;
  auto edit = [&](const char* name, const char* label, int r) {
    g->addWidget(new QLabel(label, this), r, 0);
    auto* e = new QLineEdit("1.10", this);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    FloatInput(e);
    g->addWidget(e, r, 1);
    return e;
  };
  Edit_KgammaZP = edit("Edit_KgammaZP", "sun - planet:", 0);
  Edit_KgammaPH = edit("Edit_KgammaPH", "planet - ring gear:", 1);
  v->addLayout(g);
  auto* buttons = new QHBoxLayout;
  OkButton = new QPushButton("Ok", this);
  OkButton->setObjectName("OkButton");
  Button1 = new QPushButton("Cancel", this);
  Button1->setObjectName("Button1");
  // Enter in an edit presses no button.
  OkButton->setAutoDefault(false);
  Button1->setAutoDefault(false);
  buttons->addWidget(OkButton);
  buttons->addWidget(Button1);
  v->addLayout(buttons);
  connect(OkButton, &QPushButton::clicked, this, Handler([this](bool) { OkButtonClick(); }));
  connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
}

int TPlanetsForm::Execute(const std::array<bool, 8>& enabled) {
  for (int i = 0; i < 8; ++i) RadioButtons[i]->setEnabled(enabled[i]);
  return exec();
}

void TPlanetsForm::Preset(int p, const QString& kgammaZP, const QString& kgammaPH) {
  if (p >= 1 && p <= 8) {
    RadioButtons[p - 1]->setChecked(true);
    NumOfPlanets = p;
  }
  Edit_KgammaZP->setText(kgammaZP);
  Edit_KgammaPH->setText(kgammaPH);
}

void TPlanetsForm::RadioButtonClick(int n) {
  if (n < 1 || n > 8) return;
  NumOfPlanets = n;
  Edit_KgammaZP->setText(kFactors[n - 1]);
  Edit_KgammaPH->setText(kFactors[n - 1]);
}

void TPlanetsForm::OkButtonClick() {
  // The planet number is the checked button's, and only an offered one.
  int checked = 0;
  for (int i = 0; i < 8; ++i)
    if (RadioButtons[i]->isChecked()) checked = i + 1;
  if (checked == 0 || !RadioButtons[checked - 1]->isEnabled()) {
    UserIO().ShowMessage("Please choose one of the offered numbers of planets.");
    return;
  }
  NumOfPlanets = checked;
  accept();
}
