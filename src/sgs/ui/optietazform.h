// The dialog that the efficiency optimisation shows before it starts: two numbers, "ok" or
// "cancel".
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TOptiEtaZ : public QDialog {
  Q_OBJECT
public:
  explicit TOptiEtaZ(QWidget* parent = nullptr);

  QPushButton* Button1;  // "ok"
  QPushButton* Button2;  // "cancel"
  QLineEdit* Edit_eps1;
  QLineEdit* Edit_eps2;
};

// The program's one efficiency dialog; created and freed by the program start.
extern TOptiEtaZ* OptiEtaZ;
