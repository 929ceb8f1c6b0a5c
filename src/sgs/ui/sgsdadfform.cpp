#include "sgs/ui/sgsdadfform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/numtext.h"
#include "app/ui/keyfilters.h"
#include "app/ui/qtuserio.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/zahnrad.h"
#include "sgs/sgserror.h"
#include "sgs/sgsinput.h"
#include "app/ui/widgets.h"

TForm_Sgs_da_df* Form_Sgs_da_df = nullptr;

namespace {

QString Caption(const char* text) { return QString::fromUtf8(text).replace("\r\n", "\n"); }

}  // namespace

TForm_Sgs_da_df::TForm_Sgs_da_df(QWidget* parent) : QDialog(parent) {
  setObjectName("TForm_Sgs_da_df");
  setWindowTitle("Form_Sgs_da_df");
  setModal(true);
  auto* v = new QVBoxLayout(this);

  auto edit = [this](QWidget* parent, const char* name, bool readOnly) {
    QLineEdit* e = MakeEdit(parent, name, readOnly ? tEditLook::Result : tEditLook::Input, 80);
    FloatInput(e);
    return e;
  };

  auto* table = new QWidget(this);
  auto* g = new QGridLayout(table);
  const char* captions[6] = {"tip dia\r\n[ mm ]", "root dia\r\n[ mm ]", "c\r\n[ mm ]",
                             "c*\r\n[ - ]",       "s_an\r\n[ mm ]",     "s_an*\r\n[ - ]"};
  for (int c = 0; c < 6; ++c) g->addWidget(new QLabel(Caption(captions[c]), table), 0, c + 1);
  g->addWidget(GearCaption(new QLabel("gear wheel 1:", table)), 1, 0);
  g->addWidget(GearCaption(new QLabel("gear wheel 2:", table)), 2, 0);
  QLineEdit** cols[6][2] = {{&Edit_da1, &Edit_da2}, {&Edit_df1, &Edit_df2},           {&Edit_c1, &Edit_c2},
                            {&Edit_cStar1, &Edit_cStar2}, {&Edit_san1, &Edit_san2}, {&Edit_sanStar1, &Edit_sanStar2}};
  const char* names[6] = {"Edit_da", "Edit_df", "Edit_c", "Edit_cStar", "Edit_san", "Edit_sanStar"};
  for (int c = 0; c < 6; ++c)
    for (int i = 0; i < 2; ++i) {
      const std::string name = std::string(names[c]) + std::to_string(i + 1);
      *cols[c][i] = edit(table, name.c_str(), c >= 2);
      g->addWidget(*cols[c][i], i + 1, c + 1);
    }
  v->addWidget(table);

  // The basic rack of each gear, a column per gear. The root radius factor shown is the largest
  // the rack's dedendum allows, from which the gear calculation takes the design's (no larger than
  // its tools allow): it is computed, not typed.
  auto* profile = new QGroupBox("reference profile", this);
  auto* pg = new QGridLayout(profile);
  pg->addWidget(GearCaption(new QLabel("gear wheel 1", profile)), 0, 1);
  pg->addWidget(GearCaption(new QLabel("gear wheel 2", profile)), 0, 2);
  const char* rows[3] = {"tip height factor:", "root height factor:", "largest root radius factor:"};
  QLineEdit** rowEdits[3][2] = {{&Edit_haPStar1, &Edit_haPStar2},
                                {&Edit_hfPStar1, &Edit_hfPStar2},
                                {&Edit_rhofPStar1, &Edit_rhofPStar2}};
  const char* rowNames[3] = {"Edit_haPStar", "Edit_hfPStar", "Edit_rhofPStar"};
  for (int r = 0; r < 3; ++r) {
    pg->addWidget(new QLabel(rows[r], profile), r + 1, 0);
    for (int i = 0; i < 2; ++i) {
      const std::string name = std::string(rowNames[r]) + std::to_string(i + 1);
      *rowEdits[r][i] = edit(profile, name.c_str(), r == 2);
      pg->addWidget(*rowEdits[r][i], r + 1, i + 1);
    }
  }
  v->addWidget(profile);

  auto* maxima = new QWidget(this);
  auto* mg = new QGridLayout(maxima);
  mg->addWidget(new QLabel("gw 1 max. tip dia:", maxima), 0, 0);
  Edit_daMax1 = edit(maxima, "Edit_daMax1", true);
  mg->addWidget(Edit_daMax1, 0, 1);
  mg->addWidget(new QLabel("gw 2 max. tip dia:", maxima), 1, 0);
  Edit_daMax2 = edit(maxima, "Edit_daMax2", true);
  mg->addWidget(Edit_daMax2, 1, 1);
  v->addWidget(maxima);

  auto* buttons = new QWidget(this);
  auto* h = new QHBoxLayout(buttons);
  auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, buttons);
    b->setObjectName(name);
    // Enter in an edit is the edit's own (editing done), never a button press.
    b->setAutoDefault(false);
    b->setDefault(false);
    h->addWidget(b);
    return b;
  };
  Button_CalcIt = button("Button_CalcIt", "calc it");
  ButtonOk = button("ButtonOk", "ok");
  ButtonCancel = button("ButtonCancel", "cancel");
  v->addWidget(buttons);

  connect(Button_CalcIt, &QPushButton::clicked, this, Handler([this](bool) { Button_CalcItClick(); }));
  connect(ButtonOk, &QPushButton::clicked, this, Handler([this](bool) { ButtonOkClick(); }));
  connect(ButtonCancel, &QPushButton::clicked, this, Handler([this](bool) { ButtonCancelClick(); }));
  // An edit left with the text it showed changes nothing: no value is read back from its four
  // decimals.
  const std::pair<QLineEdit*, void (TForm_Sgs_da_df::*)()> entries[] = {
      {Edit_da1, &TForm_Sgs_da_df::Edit_da1EditingDone},
      {Edit_da2, &TForm_Sgs_da_df::Edit_da2EditingDone},
      {Edit_df1, &TForm_Sgs_da_df::Edit_df1EditingDone},
      {Edit_df2, &TForm_Sgs_da_df::Edit_df2EditingDone},
      {Edit_haPStar1, &TForm_Sgs_da_df::Edit_haPStar1EditingDone},
      {Edit_haPStar2, &TForm_Sgs_da_df::Edit_haPStar2EditingDone},
      {Edit_hfPStar1, &TForm_Sgs_da_df::Edit_hfPStar1EditingDone},
      {Edit_hfPStar2, &TForm_Sgs_da_df::Edit_hfPStar2EditingDone},
  };
  for (const auto& [edit, entry] : entries) edits_.OnChangedEditingDone(edit, [this, entry = entry] { (this->*entry)(); });
}

void TForm_Sgs_da_df::Put(QLineEdit* e, double v, int w, int d) { edits_.Show(e, FloatToStrW(v, w, d)); }

tZahnrad& TForm_Sgs_da_df::Gear(int i) {
  if (!gear1_ || !gear2_) throw ESgsError("The tip and root diameter dialog has no gears.");
  return i == 2 ? *gear2_ : *gear1_;
}

void TForm_Sgs_da_df::Prepare(tZahnrad& gear1, tZahnrad& gear2, double a) {
  gear1_ = &gear1;
  gear2_ = &gear2;
  a_ = a;
  Put(Edit_da1, gear1.d_a, 15, 4);
  Put(Edit_df1, gear1.d_f, 15, 4);
  Put(Edit_da2, gear2.d_a, 15, 4);
  Put(Edit_df2, gear2.d_f, 15, 4);
  Put(Edit_daMax1, gear1.d_aMax, 15, 4);
  Put(Edit_daMax2, gear2.d_aMax, 15, 4);
  CalcIt();
  gear1.CalcGearData();
  gear2.CalcGearData();
}

int TForm_Sgs_da_df::Execute(tZahnrad& gear1, tZahnrad& gear2, double a) {
  Prepare(gear1, gear2, a);
  return exec();
}

namespace {
// A gear whose tip would not stand above its root, or whose basic rack or tools (as the gear
// calculation derives them from these diameters) would have a negative factor, is refused.
void RequireExists(const tZahnrad& before, const tZahnrad& gear, const char* name) {
  RequireDialogGearExists(before, gear, name);
  tZahnrad computed = gear;
  computed.CalcGearData();
  RequireDialogGearExists(before, computed, name);
}
}  // namespace

void TForm_Sgs_da_df::Commit(tZahnrad n1, tZahnrad n2) {
  const tTipValues v =
      TipValues(n1, n2, a_, EditNumber(Edit_da1), EditNumber(Edit_df1), EditNumber(Edit_da2), EditNumber(Edit_df2));
  BasicRackFromDiameters(n1);
  BasicRackFromDiameters(n2);
  RequireExists(Gear(1), n1, GearNoun(tGearSetKind::Pair, 0));
  RequireExists(Gear(2), n2, GearNoun(tGearSetKind::Pair, 1));
  Gear(1) = std::move(n1);
  Gear(2) = std::move(n2);
  Put(Edit_c1, v.c[0], 0, 4);
  Put(Edit_c2, v.c[1], 0, 4);
  Put(Edit_cStar1, v.cStar[0], 0, 4);
  Put(Edit_cStar2, v.cStar[1], 0, 4);
  Put(Edit_san1, v.s_an[0], 0, 4);
  Put(Edit_sanStar1, v.s_anStar[0], 0, 4);
  Put(Edit_san2, v.s_an[1], 0, 4);
  Put(Edit_sanStar2, v.s_anStar[1], 0, 4);
  const tZahnrad& g1 = *gear1_;
  const tZahnrad& g2 = *gear2_;
  Put(Edit_haPStar1, g1.h_aPStar, 0, 4);
  Put(Edit_haPStar2, g2.h_aPStar, 0, 4);
  Put(Edit_hfPStar1, g1.h_fPStar, 0, 4);
  Put(Edit_hfPStar2, g2.h_fPStar, 0, 4);
  Put(Edit_rhofPStar1, g1.rho_fPStar, 0, 4);
  Put(Edit_rhofPStar2, g2.rho_fPStar, 0, 4);
}

void TForm_Sgs_da_df::CalcIt() { Commit(Gear(1), Gear(2)); }

// Each entry works on a copy of its gear and commits both gears only when every value follows.
// A refused entry changes no gear; its edit, and a diameter edit the entry showed a new value in,
// show again what they showed (the binding puts them back).
void TForm_Sgs_da_df::Edit_daEditingDone(int i) {
  tZahnrad n = Gear(i);
  n.d_a = EditNumber(i == 2 ? Edit_da2 : Edit_da1);
  Commit(i == 1 ? n : Gear(1), i == 2 ? n : Gear(2));
}

void TForm_Sgs_da_df::Edit_dfEditingDone(int i) {
  tZahnrad n = Gear(i);
  n.d_f = EditNumber(i == 2 ? Edit_df2 : Edit_df1);
  Commit(i == 1 ? n : Gear(1), i == 2 ? n : Gear(2));
}

// A basic-rack coefficient gives its diameter, which the diameter edit shows.
void TForm_Sgs_da_df::Edit_haPStarEditingDone(int i) {
  tZahnrad n = Gear(i);
  n.h_aPStar = EditNumber(i == 2 ? Edit_haPStar2 : Edit_haPStar1);
  n.d_a = TipDiameterFromRack(n);
  Put(i == 2 ? Edit_da2 : Edit_da1, n.d_a, 15, 4);
  Commit(i == 1 ? n : Gear(1), i == 2 ? n : Gear(2));
}

void TForm_Sgs_da_df::Edit_hfPStarEditingDone(int i) {
  tZahnrad n = Gear(i);
  n.h_fPStar = EditNumber(i == 2 ? Edit_hfPStar2 : Edit_hfPStar1);
  n.d_f = RootDiameterFromRack(n);
  Put(i == 2 ? Edit_df2 : Edit_df1, n.d_f, 15, 4);
  Commit(i == 1 ? n : Gear(1), i == 2 ? n : Gear(2));
}

void TForm_Sgs_da_df::Button_CalcItClick() {
  CalcIt();
  Gear(1).CalcGearData();
  Gear(2).CalcGearData();
}

// The diameters of the edits the user changed with their basic rack, then the gear calculation;
// only when all of it succeeds does the dialog close with ok.
void TForm_Sgs_da_df::ButtonOkClick() {
  tZahnrad n1 = Gear(1);
  tZahnrad n2 = Gear(2);
  // A diameter whose edit shows what it showed stays the gear's own, not its four decimals.
  auto typed = [this](const QLineEdit* e, double own) { return edits_.Changed(e) ? EditNumber(e) : own; };
  n1.d_a = typed(Edit_da1, n1.d_a);
  n1.d_f = typed(Edit_df1, n1.d_f);
  n2.d_a = typed(Edit_da2, n2.d_a);
  n2.d_f = typed(Edit_df2, n2.d_f);
  BasicRackFromDiameters(n1);
  BasicRackFromDiameters(n2);
  n1.CalcGearData();
  n2.CalcGearData();
  RequireDialogGearExists(Gear(1), n1, GearNoun(tGearSetKind::Pair, 0));
  RequireDialogGearExists(Gear(2), n2, GearNoun(tGearSetKind::Pair, 1));
  Gear(1) = std::move(n1);
  Gear(2) = std::move(n2);
  accept();
}

void TForm_Sgs_da_df::ButtonCancelClick() { reject(); }
