#include "sgs/ui/morewithxform.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/numtext.h"
#include "app/ui/keyfilters.h"
#include "app/ui/qtuserio.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/zahnrad.h"
#include "sgs/sgserror.h"
#include "sgs/sgsinput.h"
#include "app/ui/widgets.h"

TMoreWithXForm* MoreWithXForm = nullptr;

TMoreWithXForm::TMoreWithXForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TMoreWithXForm");
  setWindowTitle("More with x");
  setModal(true);
  auto* g = new QGridLayout(this);
  auto edit = [this, g](const char* caption, const char* name, int row, bool readOnly) {
    g->addWidget(new QLabel(caption, this), row, 0);
    QLineEdit* e = MakeEdit(this, name, readOnly ? tEditLook::Result : tEditLook::Input);
    g->addWidget(e, row, 1);
    return e;
  };
  Edit_x1 = edit("x_1:", "Edit_x1", 0, false);
  Edit_x2 = edit("x_2:", "Edit_x2", 1, false);
  Edit_a = edit("a:", "Edit_a", 2, true);
  Edit_mn = edit("m_n:", "Edit_mn", 3, true);
  Edit_ad = edit("a_d:", "Edit_ad", 4, true);
  FloatInput(Edit_x1);
  FloatInput(Edit_x2);
  RadioButton_a = new QRadioButton(this);
  RadioButton_a->setObjectName("RadioButton_a");
  RadioButton_a->setChecked(true);
  g->addWidget(RadioButton_a, 2, 2);
  RadioButton_mn = new QRadioButton(this);
  RadioButton_mn->setObjectName("RadioButton_mn");
  g->addWidget(RadioButton_mn, 3, 2);
  Button1 = new QPushButton("Ok", this);
  Button1->setObjectName("Button1");
  Button1->setAutoDefault(false);
  Button1->setDefault(false);
  g->addWidget(Button1, 5, 1);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  // A profile shift left as the edit showed it stays the gear's own, not its six decimals.
  edits_.OnChangedEditingDone(Edit_x1, [this] { Edit_x1EditingDone(); });
  edits_.OnChangedEditingDone(Edit_x2, [this] { Edit_x2EditingDone(); });
}

void TMoreWithXForm::Put(QLineEdit* e, double v) { edits_.Show(e, FloatToStrW(v, 8, 6)); }

void TMoreWithXForm::Prepare(tZahnrad& gear1, tZahnrad& gear2) {
  gear1_ = &gear1;
  gear2_ = &gear2;
  Put(Edit_x1, gear1.x);
  Put(Edit_x2, gear2.x);
  ShowCentreDistance();
  Put(Edit_mn, gear1.m_n);
}

int TMoreWithXForm::Execute(tZahnrad& gear1, tZahnrad& gear2) {
  Prepare(gear1, gear2);
  return exec();
}

void TMoreWithXForm::ShowCentreDistance() {
  if (!gear1_ || !gear2_) throw ESgsError("The profile-shift dialog has no gears.");
  const tCentreDistance c = CentreDistanceFromShifts(*gear1_, *gear2_);
  alpha_w = c.alpha_w;
  a = c.a;
  a_d = c.a_d;
  Put(Edit_a, a);
  Put(Edit_ad, a_d);
}

// The gear takes the new profile shift at once, and its edit shows the shift taken as the dialog
// shows it when it opens (a text that reads as another number never stays on show as if it were
// the gear's). When its geometry or the centre distance cannot be computed, the gear stays as it
// was and the edit shows again the shift it showed (the binding puts it back).
void TMoreWithXForm::Edit_xEditingDone(int i) {
  if (!gear1_ || !gear2_) throw ESgsError("The profile-shift dialog has no gears.");
  tZahnrad& gear = i == 2 ? *gear2_ : *gear1_;
  QLineEdit* edit = i == 2 ? Edit_x2 : Edit_x1;
  tZahnrad n = gear;
  // A gear that would not exist is refused, named as the design window names it.
  SetProfileShift(n, EditNumber(edit), GearNoun(tGearSetKind::Pair, i == 2 ? 1 : 0));
  if (RadioButton_a->isChecked())
    CentreDistanceFromShifts(i == 1 ? n : *gear1_, i == 2 ? n : *gear2_);  // throws before the gear changes
  gear = std::move(n);
  Put(edit, gear.x);
  if (RadioButton_a->isChecked()) ShowCentreDistance();
}
