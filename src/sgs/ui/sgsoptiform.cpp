#include "sgs/ui/sgsoptiform.h"

#include <QGridLayout>
#include <QGroupBox>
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

TSgsOptiForm* SgsOptiForm = nullptr;

TSgsOptiForm::TSgsOptiForm(QWidget* parent) : QDialog(parent) { Build(); }

TSgsOptiForm::TSgsOptiForm(QWidget* parent, const tZahnrad& aGear1, const tZahnrad&) : QDialog(parent) {
  Build();
  const tSgsOptiTexts t = SgsOptiTextsFromGear(aGear1);
  edits_.Show(Edit_alpha_nMax, t.alpha_nMax);
  edits_.Show(Edit_alpha_nMin, t.alpha_nMin);
  edits_.Show(Edit_alpha_nDelta, t.alpha_nDelta);
  edits_.Show(Edit_mnDelta, t.mnDelta);
  edits_.Show(Edit_mnMax, t.mnMax);
  edits_.Show(Edit_mnMin, t.mnMin);
  edits_.Show(Edit_xMax, t.xMax);
  edits_.Show(Edit_xMin, t.xMin);
  edits_.Show(Edit_xDelta, t.xDelta);
  CalculateNumOfRuns();
}

void TSgsOptiForm::Build() {
  setObjectName("TSgsOptiForm");
  setWindowTitle("SgsOptiForm");
  setModal(true);
  auto* v = new QVBoxLayout(this);

  auto group = [this, v](const char* title) {
    auto* g = new QGroupBox(QString::fromUtf8(title), this);
    auto* grid = new QGridLayout(g);
    v->addWidget(g);
    return std::make_pair(g, grid);
  };
  auto row = [](QGridLayout* grid, int r, const char* label, QLineEdit* e) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), e->parentWidget()), r, 0);
    grid->addWidget(e, r, 1);
  };

  auto [ga, alpha] = group("pressure angle [ ° ]");
  Edit_alpha_nMax = MakeEdit(ga, "Edit_alpha_nMax");
  Edit_alpha_nMin = MakeEdit(ga, "Edit_alpha_nMin");
  Edit_alpha_nDelta = MakeEdit(ga, "Edit_alpha_nDelta");
  Edit_alpha_nSteps = MakeEdit(ga, "Edit_alpha_nSteps", tEditLook::Result);
  row(alpha, 0, "max. alpha_n:", Edit_alpha_nMax);
  row(alpha, 1, "min. alpha_n:", Edit_alpha_nMin);
  row(alpha, 2, "delta alpha_n:", Edit_alpha_nDelta);
  alpha->addWidget(Edit_alpha_nSteps, 2, 2);

  auto [gm, module] = group("normal module [ mm ]");
  Edit_mnMax = MakeEdit(gm, "Edit_mnMax");
  Edit_mnMin = MakeEdit(gm, "Edit_mnMin");
  Edit_mnDelta = MakeEdit(gm, "Edit_mnDelta");
  Edit_nCalcs_mn = MakeEdit(gm, "Edit_nCalcs_mn", tEditLook::Result);
  row(module, 0, "max. module:", Edit_mnMax);
  row(module, 1, "min. module:", Edit_mnMin);
  row(module, 2, "step width:", Edit_mnDelta);
  row(module, 3, "no of calculations:", Edit_nCalcs_mn);

  auto [gx, shift] = group("profile shift");
  Edit_xMax = MakeEdit(gx, "Edit_xMax");
  Edit_xMin = MakeEdit(gx, "Edit_xMin");
  Edit_xDelta = MakeEdit(gx, "Edit_xDelta");
  Edit_nCalcs_x = MakeEdit(gx, "Edit_nCalcs_x", tEditLook::Result);
  row(shift, 0, "max. x:", Edit_xMax);
  row(shift, 1, "min. x:", Edit_xMin);
  row(shift, 2, "delta x:", Edit_xDelta);
  shift->addWidget(Edit_nCalcs_x, 2, 2);
  shift->addWidget(new QLabel("( x of wheel 1 )", gx), 3, 0, 1, 2);

  auto* total = new QHBoxLayout;
  Edit_nCalcs = MakeEdit(this, "Edit_nCalcs", tEditLook::Result);
  total->addWidget(new QLabel("total no of calculations:", this));
  total->addWidget(Edit_nCalcs);
  v->addLayout(total);

  auto* buttons = new QHBoxLayout;
  ButtonOK = new QPushButton("ok", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonCancel = new QPushButton("cancel", this);
  ButtonCancel->setObjectName("ButtonCancel");
  // Enter in a range edit recounts (editing done); it never presses a button, since "ok" starts
  // the series at once.
  for (QPushButton* b : {ButtonOK, ButtonCancel}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  buttons->addStretch(1);
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonCancel);
  v->addLayout(buttons);

  const std::pair<QLineEdit*, void (TSgsOptiForm::*)()> handlers[] = {
      {Edit_alpha_nMax, &TSgsOptiForm::Edit_alpha_nMaxEditingDone},
      {Edit_alpha_nMin, &TSgsOptiForm::Edit_alpha_nMinEditingDone},
      {Edit_alpha_nDelta, &TSgsOptiForm::Edit_alpha_nDeltaEditingDone},
      {Edit_mnMax, &TSgsOptiForm::Edit_mnMaxEditingDone},
      {Edit_mnMin, &TSgsOptiForm::Edit_mnMinEditingDone},
      {Edit_mnDelta, &TSgsOptiForm::Edit_mnDeltaEditingDone},
      {Edit_xMax, &TSgsOptiForm::Edit_xMaxEditingDone},
      {Edit_xMin, &TSgsOptiForm::Edit_xMinEditingDone},
      {Edit_xDelta, &TSgsOptiForm::Edit_xDeltaEditingDone},
  };
  for (const auto& [edit, handler] : handlers) {
    SimpleFloatInput(edit);
    edits_.OnChangedEditingDone(edit, [this, h = handler] { (this->*h)(); });
  }
  // OK closes the dialog only with ranges that a series can run; otherwise it says why.
  connect(ButtonOK, &QPushButton::clicked, this, Handler([this](bool) {
            CalculateNumOfRuns();
            const std::string why = SgsOptiRangeError(Texts());
            if (why.empty())
              accept();
            else
              UserIO().ShowMessage(why);
          }));
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

tSgsOptiTexts TSgsOptiForm::Texts() const {
  return {S(Edit_alpha_nMax->text()), S(Edit_alpha_nMin->text()), S(Edit_alpha_nDelta->text()),
          S(Edit_mnMax->text()),      S(Edit_mnMin->text()),      S(Edit_mnDelta->text()),
          S(Edit_xMax->text()),       S(Edit_xMin->text()),       S(Edit_xDelta->text())};
}

void TSgsOptiForm::CalculateNumOfRuns() {
  ranges_ = ::CalculateNumOfRuns(Texts());
  const tSgsOptiRanges& r = ranges_;
  alpha_nMax = r.alpha_nMax;
  alpha_nMin = r.alpha_nMin;
  alpha_nDelta = r.alpha_nDelta;
  m_nMax = r.m_nMax;
  m_nMin = r.m_nMin;
  m_nDelta = r.m_nDelta;
  xMax = r.xMax;
  xMin = r.xMin;
  xDelta = r.xDelta;
  nAlpha = r.nAlpha;
  nMn = r.nMn;
  nX = r.nX;
  nTotal = r.nTotal;
  Edit_alpha_nSteps->setText(Q(std::to_string(nAlpha)));
  Edit_nCalcs_mn->setText(Q(std::to_string(nMn)));
  Edit_nCalcs_x->setText(Q(std::to_string(nX)));
  Edit_nCalcs->setText(Q(std::to_string(nTotal)));
}
