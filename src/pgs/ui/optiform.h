// The range dialog of the planetary optimisation series: normal module, the planet's profile
// shift and the normal pressure angle, each from a maximum down to a minimum by a step, with the
// number of calculations.
#pragma once

#include <QDialog>
#include <string>

#include "app/ui/editbinding.h"
#include "pgs/pgsseries.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class tZahnrad;

class TOptiForm : public QDialog {
  Q_OBJECT
public:
  // The dialog with its range edits empty (the one the program start creates).
  explicit TOptiForm(QWidget* parent = nullptr);
  // Create: the range edits filled from the sun's module and the planet's profile shift; the gears
  // and the centre distance are borrowed, not owned.
  TOptiForm(QWidget* owner, const tZahnrad& aSun, const tZahnrad& aPlanet, const tZahnrad& aRing, double a);

  // Reads the nine range edits and shows the counts; a text that is no number is named in a
  // message and the counts shown before stay.
  void CalculateItems();
  void CalculateNumOfRuns();
  // The texts of the nine range edits.
  tPgsOptiTexts Texts() const;

  void OkButtonClick();
  void CancelButtonClick();

  QLineEdit* Edit_mn1;
  QLineEdit* Edit_mndelta;
  QLineEdit* Edit_mn2;
  QLineEdit* Edit_x1;
  QLineEdit* Edit_xd;
  QLineEdit* Edit_x2;
  QLineEdit* Edit_alpha_n1;
  QLineEdit* Edit_alpha_nd;
  QLineEdit* Edit_alpha_n2;
  QLineEdit* Edit_nCalcs_mn;
  QLineEdit* Edit_nCalcs_x;
  QLineEdit* Edit_nCalcs_alpha;
  QLineEdit* Edit_nCalcs;
  QLabel* Label1;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // True when the dialog was closed with "Ok" (and the ranges can run).
  bool RunOpti = false;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void Build();
  void ShowCounts();
  // The ranges' entries, each run only when its edit was changed.
  tEditBinding edits_{this};
  const tZahnrad* sun_ = nullptr;
  const tZahnrad* planet_ = nullptr;
  const tZahnrad* ring_ = nullptr;
  double a_ = 0;
};
