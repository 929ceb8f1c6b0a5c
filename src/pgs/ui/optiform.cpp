#include "pgs/ui/optiform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/keyfilters.h"
#include "app/ui/qtuserio.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "gearmodel/zahnrad.h"

namespace {

// A count field: the dialog works it out from the ranges, so it is read-only, on light yellow,
// and takes no focus.
QLineEdit* MakeCount(QWidget* parent, const char* name) {
  QLineEdit* e = MakeEdit(parent, name, tEditLook::Result);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

}  // namespace

TOptiForm::TOptiForm(QWidget* parent) : QDialog(parent) { Build(); }

TOptiForm::TOptiForm(QWidget* owner, const tZahnrad& aSun, const tZahnrad& aPlanet, const tZahnrad& aRing, double a)
    : QDialog(owner), sun_(&aSun), planet_(&aPlanet), ring_(&aRing), a_(a) {
  Build();
  const tPgsOptiTexts t = PgsOptiTexts(aSun, aPlanet);
  edits_.Show(Edit_mn1, t.mn1);
  edits_.Show(Edit_mn2, t.mn2);
  edits_.Show(Edit_mndelta, t.mndelta);
  edits_.Show(Edit_x1, t.x1);
  edits_.Show(Edit_x2, t.x2);
  edits_.Show(Edit_xd, t.xd);
  edits_.Show(Edit_alpha_n1, t.alpha_n1);
  edits_.Show(Edit_alpha_n2, t.alpha_n2);
  edits_.Show(Edit_alpha_nd, t.alpha_nd);
  ShowCounts();
}

void TOptiForm::Build() {
  setObjectName("TOptiForm");
  setWindowTitle("OptiForm");
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  v->addLayout(grid);
  auto row = [this, grid](int r, int c, const char* label, QLineEdit* e) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), this), r, c);
    grid->addWidget(e, r, c + 1);
  };
  Edit_mn1 = MakeEdit(this, "Edit_mn1");
  Edit_mndelta = MakeEdit(this, "Edit_mndelta");
  Edit_mn2 = MakeEdit(this, "Edit_mn2");
  Edit_nCalcs_mn = MakeCount(this, "Edit_nCalcs_mn");
  row(0, 0, "max. module:", Edit_mn1);
  row(1, 0, "step width:", Edit_mndelta);
  row(2, 0, "min. module:", Edit_mn2);
  row(3, 0, "no of calculations:", Edit_nCalcs_mn);

  Edit_x1 = MakeEdit(this, "Edit_x1");
  Edit_xd = MakeEdit(this, "Edit_xd");
  Edit_x2 = MakeEdit(this, "Edit_x2");
  Edit_nCalcs_x = MakeCount(this, "Edit_nCalcs_x");
  row(0, 2, "max. x:", Edit_x1);
  row(1, 2, "delta x:", Edit_xd);
  row(2, 2, "min. x:", Edit_x2);
  grid->addWidget(Edit_nCalcs_x, 3, 3);
  Label1 = new QLabel("( pv of planets )", this);
  Label1->setObjectName("Label1");
  grid->addWidget(Label1, 4, 3);

  Edit_alpha_n1 = MakeEdit(this, "Edit_alpha_n1");
  Edit_alpha_nd = MakeEdit(this, "Edit_alpha_nd");
  Edit_alpha_n2 = MakeEdit(this, "Edit_alpha_n2");
  Edit_nCalcs_alpha = MakeCount(this, "Edit_nCalcs_alpha");
  row(0, 4, "max. alpha_n:", Edit_alpha_n1);
  row(1, 4, "delta alpha_n:", Edit_alpha_nd);
  row(2, 4, "min. alpha_n:", Edit_alpha_n2);
  grid->addWidget(Edit_nCalcs_alpha, 3, 5);

  auto* total = new QHBoxLayout;
  Edit_nCalcs = MakeCount(this, "Edit_nCalcs");
  total->addWidget(new QLabel("total no of calculations:", this));
  total->addWidget(Edit_nCalcs);
  v->addLayout(total);

  auto* buttons = new QHBoxLayout;
  OkButton = new QPushButton("Ok", this);
  OkButton->setObjectName("OkButton");
  CancelButton = new QPushButton("Cancel", this);
  CancelButton->setObjectName("CancelButton");
  // Enter in a range edit recounts (editing done); it never presses a button, since "Ok" starts
  // the series at once.
  for (QPushButton* b : {OkButton, CancelButton}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  v->addLayout(buttons);

  for (QLineEdit* e : {Edit_mn1, Edit_mndelta, Edit_mn2, Edit_x1, Edit_xd, Edit_x2, Edit_alpha_n1, Edit_alpha_nd,
                       Edit_alpha_n2}) {
    SimpleFloatInput(e);
    edits_.OnChangedEditingDone(e, [this] { CalculateItems(); });
  }
  connect(OkButton, &QPushButton::clicked, this, EditEvents::Handler(this, [this](bool) { OkButtonClick(); }));
  connect(CancelButton, &QPushButton::clicked, this, EditEvents::Handler(this, [this](bool) { CancelButtonClick(); }));
}

tPgsOptiTexts TOptiForm::Texts() const {
  return {S(Edit_mn1->text()),      S(Edit_mndelta->text()),  S(Edit_mn2->text()),
          S(Edit_x1->text()),       S(Edit_xd->text()),       S(Edit_x2->text()),
          S(Edit_alpha_n1->text()), S(Edit_alpha_nd->text()), S(Edit_alpha_n2->text())};
}

void TOptiForm::ShowCounts() {
  const tPgsOptiRanges r = PgsOptiRanges(Texts());
  Edit_nCalcs_mn->setText(Q(std::to_string(r.mn.count)));
  Edit_nCalcs_x->setText(Q(std::to_string(r.x.count)));
  Edit_nCalcs_alpha->setText(Q(std::to_string(r.alpha_n.count)));
  Edit_nCalcs->setText(Q(std::to_string(r.nTotal)));
}

void TOptiForm::CalculateItems() { CalculateNumOfRuns(); }

void TOptiForm::CalculateNumOfRuns() {
  const std::string why = PgsOptiTextError(Texts());
  if (!why.empty()) {
    UserIO().ShowMessage(why);
    return;
  }
  ShowCounts();
}

void TOptiForm::OkButtonClick() {
  ShowCounts();
  // Ok closes the dialog only with ranges that a series can run; otherwise it says why.
  const std::string why = PgsOptiRangeError(Texts());
  if (!why.empty()) {
    UserIO().ShowMessage(why);
    return;
  }
  RunOpti = true;
  accept();
}

void TOptiForm::CancelButtonClick() {
  RunOpti = false;
  reject();
}

void TOptiForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The counts of what the edits hold; texts that are no number are named when an edit is done.
  ShowCounts();
}
