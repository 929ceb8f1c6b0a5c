// The stepped finder with the list of a search: nine sets for a target ratio of 8.5 +- 0.5 over the
// default tooth-number ranges, neither assembly condition nor design space checked.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "spgs/ui/spgsfinderform.h"

inline void SearchNineSteppedSets(TSPGSFinderForm& f) {
  f.Edit_iZSsoll->setText("8.5");
  f.Edit_iZSTol->setText("0.5");
  f.CheckBox_AssemblyCondition->setChecked(false);
  f.CheckBox_DesignSpace->setChecked(false);
  f.Button_suchen->click();
}
