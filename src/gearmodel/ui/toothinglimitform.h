// The window of four toothing limits (minimum tip thickness and root space width factors,
// profile shift range). Created at start and freed at the end; it shows its values only.
#pragma once

#include <QMainWindow>

class QLineEdit;
class QScrollArea;

class TToothingLimitForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TToothingLimitForm(QWidget* parent = nullptr);

  QScrollArea* ScrollBox1;
  QLineEdit* Edit_saMin;
  QLineEdit* Edit_sfMin;
  QLineEdit* Edit_xMin;
  QLineEdit* Edit_xMax;

  void FormCreate();

private:
  double saMin = 0.0;
  double sfMin = 0.0;
  double xMin = 0.0;
  double xMax = 0.0;
};

// The toothing-limit window; created and freed by the main window.
extern TToothingLimitForm* ToothingLimitForm;
