#include "pgs/ui/pgsdadfform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "app/numtext.h"
#include "app/ui/keyfilters.h"
#include "app/ui/qtuserio.h"
#include "app/ui/widgets.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"
#include "pgs/pgsinput.h"

namespace {

// A value of the dialog; "–" where it has none.
QString Value(double v) { return std::isfinite(v) ? Q(FloatToStrW(v, 0, 4)) : QString::fromUtf8("–"); }

}  // namespace

TPgs_da_df_Form::TPgs_da_df_Form(QWidget* parent) : QDialog(parent) {
  setObjectName("TPgs_da_df_Form");
  setWindowTitle("Change tip / root diameter");
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  auto edit = [&](const char* name, bool display, int r, int c) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    if (display) {
      SetReadOnlyLook(e, true);
      e->setFocusPolicy(Qt::NoFocus);
      e->setAlignment(Qt::AlignCenter);
    } else {
      e->setAlignment(Qt::AlignRight);
      SimpleFloatInput(e);
    }
    g->addWidget(e, r, c);
    return e;
  };
  const char* heads[6] = {"tip dia\n[ mm ]", "root dia\n[ mm ]", "c\n[ mm ]", "c*\n[ - ]", "s_an\n[ mm ]", "s_an*\n[ - ]"};
  for (int c = 0; c < 6; ++c) g->addWidget(new QLabel(heads[c], this), 0, c + 1);
  const char* rows[4] = {"sun:", "planet:", "ring gear:", ""};
  for (int r = 0; r < 4; ++r) g->addWidget(new QLabel(rows[r], this), r + 1, 0);
  Edit_daZ = edit("Edit_daZ", false, 1, 1);
  Edit_daP = edit("Edit_daP", false, 2, 1);
  Edit_daH = edit("Edit_daH", false, 3, 1);
  Edit_dfZ = edit("Edit_dfZ", false, 1, 2);
  Edit_dfP = edit("Edit_dfP", false, 2, 2);
  Edit_dfH = edit("Edit_dfH", false, 3, 2);
  Edit_cZ = edit("Edit_cZ", true, 1, 3);
  Edit_cPZ = edit("Edit_cPZ", true, 2, 3);
  Edit_cH = edit("Edit_cH", true, 3, 3);
  Edit_cPH = edit("Edit_cPH", true, 4, 3);
  Edit_cStarZ = edit("Edit_cStarZ", true, 1, 4);
  Edit_cStarPZ = edit("Edit_cStarPZ", true, 2, 4);
  Edit_cStarH = edit("Edit_cStarH", true, 3, 4);
  Edit_cStarPH = edit("Edit_cStarPH", true, 4, 4);
  Edit_sanZ = edit("Edit_sanZ", true, 1, 5);
  Edit_sanP = edit("Edit_sanP", true, 2, 5);
  Edit_sanH = edit("Edit_sanH", true, 3, 5);
  Edit_sanStarZ = edit("Edit_sanStarZ", true, 1, 6);
  Edit_sanStarP = edit("Edit_sanStarP", true, 2, 6);
  Edit_sanStarH = edit("Edit_sanStarH", true, 3, 6);
  g->addWidget(new QLabel("     c_min", this), 5, 0);
  Edit_cStarZmin = edit("Edit_cStarZmin", false, 5, 1);
  Edit_cStarPmin = edit("Edit_cStarPmin", false, 5, 2);
  Edit_cStarHmin = edit("Edit_cStarHmin", false, 5, 3);
  g->addWidget(new QLabel("sun max. tip dia:", this), 6, 0);
  Edit_daMaxSun = edit("Edit_daMaxSun", true, 6, 1);
  g->addWidget(new QLabel("planet max. tip dia:", this), 7, 0);
  Edit_daMaxPlanet = edit("Edit_daMaxPlanet", true, 7, 1);
  g->addWidget(new QLabel("ring gear max. tip dia:", this), 8, 0);
  Edit_daMaxRingGear = edit("Edit_daMaxRingGear", true, 8, 1);
  v->addLayout(g);
  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);  // Enter in an edit presses no button
    buttons->addWidget(b);
    return b;
  };
  Button_CalcIt = button("Button_CalcIt", "calc it");
  Button_dopti = button("Button_dopti", "opti d's");
  Button_ok = button("Button_ok", "ok");
  Button_cancel = button("Button_cancel", "cancel");
  v->addLayout(buttons);
  connect(Button_CalcIt, &QPushButton::clicked, this, Handler([this](bool) { Button_CalcItClick(); }));
  connect(Button_dopti, &QPushButton::clicked, this, Handler([this](bool) { Button_doptiClick(); }));
  connect(Button_ok, &QPushButton::clicked, this, Handler([this](bool) { Button_okClick(); }));
  connect(Button_cancel, &QPushButton::clicked, this, Handler([this](bool) { Button_cancelClick(); }));
}

int TPgs_da_df_Form::Execute(tZahnrad& sun, tZahnrad& planet, tZahnrad& ring, double a) {
  SetGears(sun, planet, ring, a);
  return exec();
}

std::array<QLineEdit*, 6> TPgs_da_df_Form::DiameterEdits() const {
  return {Edit_daZ, Edit_dfZ, Edit_daP, Edit_dfP, Edit_daH, Edit_dfH};
}

std::array<double, 6> TPgs_da_df_Form::GearDiameters() const {
  return {sun_->d_a, sun_->d_f, planet_->d_a, planet_->d_f, ring_->d_a, ring_->d_f};
}

void TPgs_da_df_Form::ShowDiameters() {
  const std::array<double, 6> d = GearDiameters();
  const std::array<QLineEdit*, 6> edits = DiameterEdits();
  for (std::size_t i = 0; i < edits.size(); ++i) edits_.Show(edits[i], S(Value(d[i])));
}

void TPgs_da_df_Form::SetGears(tZahnrad& sun, tZahnrad& planet, tZahnrad& ring, double a) {
  sun_ = &sun;
  planet_ = &planet;
  ring_ = &ring;
  a_ = a;
  auto w94 = [](double v) { return std::isfinite(v) ? Q(FloatToStrW(v, 9, 4)) : QString::fromUtf8("–"); };
  Edit_daMaxSun->setText(w94(sun.d_aMax));
  Edit_daMaxPlanet->setText(w94(planet.d_aMax));
  Edit_daMaxRingGear->setText(w94(ring.d_aMax));
  ring.d_a = InternalTipDiameter(ring.d_a, ring.d_b);
  ShowDiameters();
  Button_CalcItClick();
  Edit_cStarZmin->setText(Value(sun.cStar));
  Edit_cStarPmin->setText(Value(planet.cStar));
  Edit_cStarHmin->setText(Value(ring.cStar));
}

void TPgs_da_df_Form::Button_CalcItClick() {
  if (!sun_) return;
  std::array<double, 6> d{};
  const std::array<QLineEdit*, 6> edits = DiameterEdits();
  for (std::size_t i = 0; i < edits.size(); ++i) d[i] = EditNumber(edits[i]);
  const tPgsTipValues v = PgsTipValues(*sun_, *planet_, *ring_, a_, d);
  QLineEdit* c[4] = {Edit_cZ, Edit_cPZ, Edit_cPH, Edit_cH};
  QLineEdit* cs[4] = {Edit_cStarZ, Edit_cStarPZ, Edit_cStarPH, Edit_cStarH};
  for (int i = 0; i < 4; ++i) {
    c[i]->setText(Value(v.c[i]));
    cs[i]->setText(Value(v.cStar[i]));
  }
  QLineEdit* s[3] = {Edit_sanZ, Edit_sanP, Edit_sanH};
  QLineEdit* ss[3] = {Edit_sanStarZ, Edit_sanStarP, Edit_sanStarH};
  for (int i = 0; i < 3; ++i) {
    s[i]->setText(Value(v.s_an[i]));
    ss[i]->setText(Value(v.s_anStar[i]));
  }
}

void TPgs_da_df_Form::Button_doptiClick() {
  if (!sun_) return;
  const std::array<double, 6> d = PgsOptimalDiameters(*sun_, *planet_, *ring_, a_);
  sun_->d_a = d[0];
  sun_->d_f = d[1];
  planet_->d_a = d[2];
  planet_->d_f = d[3];
  ring_->d_a = d[4];
  ring_->d_f = d[5];
  ShowDiameters();
  Button_CalcItClick();
  Edit_cStarZmin->setText(Value(sun_->cStar));
  Edit_cStarPmin->setText(Value(planet_->cStar));
  Edit_cStarHmin->setText(Value(ring_->cStar));
}

void TPgs_da_df_Form::Button_okClick() {
  if (!sun_) return;
  // A diameter whose edit shows what it showed stays the gear's own, not its four decimals.
  std::array<double, 6> d = GearDiameters();
  const std::array<QLineEdit*, 6> edits = DiameterEdits();
  for (std::size_t i = 0; i < edits.size(); ++i)
    if (edits_.Changed(edits[i])) d[i] = EditNumber(edits[i]);
  PgsApplyDiameters(*sun_, *planet_, *ring_, d);
  accept();
}

void TPgs_da_df_Form::Button_cancelClick() { reject(); }
