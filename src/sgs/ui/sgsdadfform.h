// The tip and root diameter dialog of a gear pair: the user edits tip and root diameters or the
// basic-rack coefficients that give them and sees the tip clearances and tooth thicknesses at the
// tip at once. It works directly on the two gears it is given: every entry changes its gear at
// once, and Cancel does not undo it.
#pragma once

#include <QDialog>

#include "app/ui/editbinding.h"

class QLineEdit;
class QPushButton;
class tZahnrad;

class TForm_Sgs_da_df : public QDialog {
  Q_OBJECT
public:
  explicit TForm_Sgs_da_df(QWidget* parent = nullptr);

  // Shows the dialog modally on gear 1, gear 2 (borrowed) and the centre distance a; returns
  // QDialog::Accepted (ok) or QDialog::Rejected (cancel).
  int Execute(tZahnrad& gear1, tZahnrad& gear2, double a);
  // Everything Execute does before the dialog is shown.
  void Prepare(tZahnrad& gear1, tZahnrad& gear2, double a);

  // Tip clearances and tooth thicknesses at the tip for the diameters in the edits; the basic
  // rack of both gears from their own diameters.
  void CalcIt();

  void Button_CalcItClick();
  void ButtonOkClick();
  void ButtonCancelClick();
  void Edit_da1EditingDone() { Edit_daEditingDone(1); }
  void Edit_da2EditingDone() { Edit_daEditingDone(2); }
  void Edit_df1EditingDone() { Edit_dfEditingDone(1); }
  void Edit_df2EditingDone() { Edit_dfEditingDone(2); }
  void Edit_haPStar1EditingDone() { Edit_haPStarEditingDone(1); }
  void Edit_haPStar2EditingDone() { Edit_haPStarEditingDone(2); }
  void Edit_hfPStar1EditingDone() { Edit_hfPStarEditingDone(1); }
  void Edit_hfPStar2EditingDone() { Edit_hfPStarEditingDone(2); }

  QLineEdit *Edit_da1, *Edit_da2, *Edit_df1, *Edit_df2;
  QLineEdit *Edit_c1, *Edit_c2, *Edit_cStar1, *Edit_cStar2;
  QLineEdit *Edit_san1, *Edit_san2, *Edit_sanStar1, *Edit_sanStar2;
  QLineEdit *Edit_haPStar1, *Edit_haPStar2, *Edit_hfPStar1, *Edit_hfPStar2, *Edit_rhofPStar1, *Edit_rhofPStar2;
  QLineEdit *Edit_daMax1, *Edit_daMax2;
  QPushButton *Button_CalcIt, *ButtonOk, *ButtonCancel;

private:
  void Edit_daEditingDone(int gear);
  void Edit_dfEditingDone(int gear);
  void Edit_haPStarEditingDone(int gear);
  void Edit_hfPStarEditingDone(int gear);
  // Shows the values of CalcIt for gears n1 and n2 and makes them the dialog's gears; throws
  // with nothing changed when a value cannot be computed.
  void Commit(tZahnrad n1, tZahnrad n2);
  tZahnrad& Gear(int i);
  // Shows v (FloatToStrW w:d) in an edit, as the text the edit showed.
  void Put(QLineEdit* e, double v, int w, int d);

  // The edits' entries, each run only when its edit was changed.
  tEditBinding edits_{this};
  tZahnrad* gear1_ = nullptr;
  tZahnrad* gear2_ = nullptr;
  double a_ = 0.0;
};

// The program's one tip and root diameter dialog; created and freed by the program start.
extern TForm_Sgs_da_df* Form_Sgs_da_df;
