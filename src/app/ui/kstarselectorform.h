// The K* examples dialog: typical load intensities to pick from; the finders read the choice.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QWidget;

class TKStarSelectorForm : public QDialog {
  Q_OBJECT
public:
  explicit TKStarSelectorForm(QWidget* parent = nullptr);

  QWidget* Panel1;
  QPushButton* Button1;
  QPushButton* ButtonCancel;
  QListWidget* MyListBox;

  // The K* last chosen (0.0 until a first choice); read it only after the dialog returned OK.
  double GetKStar() const { return KStar; }

  void FormCreate();
  void Button1Click();
  void ButtonCancelClick();
  void MyListBoxDblClick();

private:
  double KStar = 0.0;
  // K* := the value of the selected line; nothing when no line is selected.
  void TakeSelectedLine();
};
