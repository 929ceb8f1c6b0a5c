// Key filters of the numeric entry fields, installed on QLineEdits as event filters.
#pragma once

#include <QObject>

#include "app/keyfilter.h"

class QLineEdit;

class tNumberKeyFilter : public QObject {
  Q_OBJECT
public:
  using tKind = tKeyFilter;
  tNumberKeyFilter(tKind kind, QObject* parent);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  tKind kind_;
};

// Installs the integer filter (CheckIntInput) on an edit.
void IntInput(QLineEdit* edit);
// Installs the decimal filter (CheckFloatInput) on an edit.
void FloatInput(QLineEdit* edit);
// Installs the simpler decimal filter of the range dialogs (CheckSimpleFloatInput) on an edit.
void SimpleFloatInput(QLineEdit* edit);
// Installs the simpler integer filter of the planetary design window (CheckSimpleIntInput).
void SimpleIntInput(QLineEdit* edit);
