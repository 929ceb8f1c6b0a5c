// The range dialog of the gear-pair optimisation series: pressure angle, module and profile shift
// of gear 1, each from a maximum down to a minimum by a step, with the number of calculations.
#pragma once

#include <QDialog>
#include <string>

#include "app/ui/editbinding.h"
#include "sgs/sgsseries.h"

class QLineEdit;
class QPushButton;
class tZahnrad;

class TSgsOptiForm : public QDialog {
  Q_OBJECT
public:
  // The dialog with its range edits empty (the one the program start creates).
  explicit TSgsOptiForm(QWidget* parent = nullptr);
  // CreateWithGears: the range edits filled from gear 1 (gear 2 is not used), the counts shown.
  TSgsOptiForm(QWidget* parent, const tZahnrad& aGear1, const tZahnrad& aGear2);
  static TSgsOptiForm* CreateWithGears(QWidget* owner, const tZahnrad& aGear1, const tZahnrad& aGear2) {
    return new TSgsOptiForm(owner, aGear1, aGear2);
  }

  // Reads the range edits into the fields and shows the counts.
  void CalculateNumOfRuns();
  // The texts of the nine range edits.
  tSgsOptiTexts Texts() const;
  // The fields as the series takes them.
  const tSgsOptiRanges& Ranges() const { return ranges_; }

  void Edit_alpha_nMaxEditingDone() { CalculateNumOfRuns(); }
  void Edit_alpha_nMinEditingDone() { CalculateNumOfRuns(); }
  void Edit_alpha_nDeltaEditingDone() { CalculateNumOfRuns(); }
  void Edit_mnMaxEditingDone() { CalculateNumOfRuns(); }
  void Edit_mnMinEditingDone() { CalculateNumOfRuns(); }
  void Edit_mnDeltaEditingDone() { CalculateNumOfRuns(); }
  void Edit_xMaxEditingDone() { CalculateNumOfRuns(); }
  void Edit_xMinEditingDone() { CalculateNumOfRuns(); }
  void Edit_xDeltaEditingDone() { CalculateNumOfRuns(); }

  QLineEdit* Edit_alpha_nMax;
  QLineEdit* Edit_alpha_nMin;
  QLineEdit* Edit_alpha_nDelta;
  QLineEdit* Edit_alpha_nSteps;
  QLineEdit* Edit_mnMax;
  QLineEdit* Edit_mnMin;
  QLineEdit* Edit_mnDelta;
  QLineEdit* Edit_nCalcs_mn;
  QLineEdit* Edit_xMax;
  QLineEdit* Edit_xMin;
  QLineEdit* Edit_xDelta;
  QLineEdit* Edit_nCalcs_x;
  QLineEdit* Edit_nCalcs;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;

  // The fields (radians for the pressure angle, mm for the module).
  double alpha_nMax = 0, alpha_nMin = 0, alpha_nDelta = 0;
  double m_nMax = 0, m_nMin = 0, m_nDelta = 0;
  double xMax = 0, xMin = 0, xDelta = 0;
  int nAlpha = 0, nMn = 0, nX = 0;
  long long nTotal = 0;

private:
  void Build();
  tSgsOptiRanges ranges_;
  // The ranges' entries, each run only when its edit was changed.
  tEditBinding edits_{this};
};

// The program's one range dialog; created and freed by the program start.
extern TSgsOptiForm* SgsOptiForm;
