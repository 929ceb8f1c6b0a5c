// The tip and root diameter dialog of a planetary stage: the user sets the tip and root
// diameters of sun, planet and ring gear and sees the tip clearances of both meshes and the
// normal tooth thicknesses at the tips at once. It works directly on the stage's gears: what
// "opti d's" proposes and what preparing it does to a ring gear tip stay in the gears even when
// the dialog is cancelled.
#pragma once

#include <QDialog>
#include <array>

#include "app/ui/editbinding.h"

class QLineEdit;
class QPushButton;
class tZahnrad;

class TPgs_da_df_Form : public QDialog {
  Q_OBJECT
public:
  explicit TPgs_da_df_Form(QWidget* parent = nullptr);

  // SetGears, then the dialog modally; QDialog::Accepted (ok) or QDialog::Rejected (cancel).
  int Execute(tZahnrad& sun, tZahnrad& planet, tZahnrad& ring, double a);
  // Borrows the gears and keeps the centre distance; fills the edits (a ring gear tip inside its
  // base circle is moved out to it, in the gear itself).
  void SetGears(tZahnrad& sun, tZahnrad& planet, tZahnrad& ring, double a);

  // Clearances and tip thicknesses for the diameters in the edits ("–" where a thickness has
  // no value); the gears do not change.
  void Button_CalcItClick();
  // Proposes diameters from the working pitch circles and writes them into the gears.
  void Button_doptiClick();
  // Writes the edits into the gears (an edit that shows what it showed gives the gear's own
  // diameter); refused with a message when they give no geometry.
  void Button_okClick();
  void Button_cancelClick();

  QLineEdit *Edit_daZ, *Edit_daP, *Edit_daH, *Edit_dfZ, *Edit_dfP, *Edit_dfH;
  QLineEdit *Edit_cZ, *Edit_cPZ, *Edit_cPH, *Edit_cH;
  QLineEdit *Edit_cStarZ, *Edit_cStarPZ, *Edit_cStarPH, *Edit_cStarH;
  QLineEdit *Edit_sanZ, *Edit_sanP, *Edit_sanH, *Edit_sanStarZ, *Edit_sanStarP, *Edit_sanStarH;
  QLineEdit *Edit_cStarZmin, *Edit_cStarPmin, *Edit_cStarHmin;
  QLineEdit *Edit_daMaxSun, *Edit_daMaxPlanet, *Edit_daMaxRingGear;
  QPushButton *Button_CalcIt, *Button_dopti, *Button_ok, *Button_cancel;

private:
  void ShowDiameters();
  // The six diameter edits: tip and root of sun, planet and ring gear.
  std::array<QLineEdit*, 6> DiameterEdits() const;
  // The gears' tip and root diameters in the same order.
  std::array<double, 6> GearDiameters() const;
  // The diameters shown, as the user changed them.
  tEditBinding edits_{this};
  tZahnrad* sun_ = nullptr;
  tZahnrad* planet_ = nullptr;
  tZahnrad* ring_ = nullptr;
  double a_ = 0.0;
};

// The program's one planetary tip and root diameter dialog; created and freed by the program start.
extern TPgs_da_df_Form* Pgs_da_df_Form;
