// The profile-shift dialog of a gear pair: the user changes the profile shifts of both gears
// and watches the working pressure angle and the centre distance that follow. It works directly
// on the gears it is given; closing it keeps what was entered. It ends with "Ok" only.
#pragma once

#include <QDialog>

#include "app/ui/editbinding.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class tZahnrad;

class TMoreWithXForm : public QDialog {
  Q_OBJECT
public:
  explicit TMoreWithXForm(QWidget* parent = nullptr);

  // Shows the dialog modally on gear 1 and gear 2 (borrowed).
  int Execute(tZahnrad& gear1, tZahnrad& gear2);
  // Everything Execute does before the dialog is shown.
  void Prepare(tZahnrad& gear1, tZahnrad& gear2);
  // Working pressure angle, centre distance and reference centre distance from the gears.
  void ShowCentreDistance();

  void Edit_x1EditingDone() { Edit_xEditingDone(1); }
  void Edit_x2EditingDone() { Edit_xEditingDone(2); }

  double alpha_w = 0.0;  // radians
  double a = 0.0;
  double a_d = 0.0;

  QLineEdit *Edit_x1, *Edit_x2, *Edit_a, *Edit_mn, *Edit_ad;
  QRadioButton *RadioButton_a, *RadioButton_mn;
  QPushButton* Button1;

private:
  void Edit_xEditingDone(int gear);
  // Shows v (8:6) in an edit, as the text the edit showed.
  void Put(QLineEdit* e, double v);
  // The profile shifts' entries, each run only when its edit was changed.
  tEditBinding edits_{this};
  tZahnrad* gear1_ = nullptr;
  tZahnrad* gear2_ = nullptr;
};

// The program's one dialog of this kind; created and freed by the program start.
extern TMoreWithXForm* MoreWithXForm;
