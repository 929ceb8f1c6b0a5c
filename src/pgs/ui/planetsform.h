// The planet count dialog: the user chooses the number of planets of a planetary stage (among
// the numbers the stage allows) and the load-sharing factors of its two meshes.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPlanetsForm : public QDialog {
  Q_OBJECT
public:
  explicit TPlanetsForm(QWidget* parent = nullptr);

  // Enables the planet numbers 1 to 8 as given, then shows the dialog modally; QDialog::Accepted
  // (ok) or QDialog::Rejected (cancel).
  int Execute(const std::array<bool, 8>& enabled);

  // Starts the dialog from a stage's planet number (its radio button checked, when it is one of
  // 1 to 8) and its load-sharing factors, so that Ok without a change confirms them as they are.
  void Preset(int p, const QString& kgammaZP, const QString& kgammaPH);
  // A click on the radio button of N planets: N planets and that number's load-sharing factors.
  void RadioButtonClick(int n);
  // Ok: accepted only with the checked planet number enabled.
  void OkButtonClick();

  // The planet number of the checked radio button (3 as the layout starts).
  int NumOfPlanets = 3;

  QLabel* Label1;
  QLabel* Label2;
  std::array<QRadioButton*, 8> RadioButtons;
  QLineEdit* Edit_KgammaZP;
  QLineEdit* Edit_KgammaPH;
  QPushButton* OkButton;
  QPushButton* Button1;
};

// The program's one planet count dialog; created and freed by the program start.
extern TPlanetsForm* PlanetsForm;
