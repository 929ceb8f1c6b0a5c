// The window of one stepped planetary gear set. It shows the design data it is given and
// turns each entry into a call on them; the finder's list owns both.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/entry.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class tSpgsDesign;

class TSpgs : public QMainWindow {
  Q_OBJECT
public:
  // Builds the window for `design` (not owned), shows its values and takes its language.
  explicit TSpgs(tSpgsDesign* design, QWidget* parent = nullptr);
  ~TSpgs() override;

  tSpgsDesign& Design() { return *design_; }
  // Texts of one of the three languages; any other name changes nothing.
  void SetLanguage(const std::string& name);
  void ShowData();
  void ClearResults();
  void UpdateToothCounts();
  void FormShow();

  // Menus
  QMenu* MenuItemFile;
  QAction* MenuItemSteFile;
  QAction* Separator1;
  QAction* MenuItemQuit;
  QMenu* MenuItemCalculation;
  QAction* MenuItem4;
  QMenu* MenuItem5;
  QAction* MenuItem6;
  QAction* MenuItem7;
  QAction* MenuItem8;

  QLineEdit *Edit_z_Z, *Edit_z_PZ, *Edit_z_PH, *Edit_z_H, *Edit_p;
  QLineEdit *Edit_alphanZ, *Edit_alphanH, *Edit_betaZ, *Edit_betaH, *Edit_mnZ, *Edit_mnH, *Edit_adZ, *Edit_adH,
      *Edit_a, *Edit_bmvZP, *Edit_bmvPH;
  QComboBox *ComboBoxProfilesZ, *ComboBoxProfilesH;
  QCheckBox* CheckBox_BalanceFa;
  std::array<QLineEdit*, 4> Edit_b, Edit_da, Edit_df, Edit_cStar, Edit_c, Edit_hK, Edit_bk, Edit_x, Edit_dBiKa,
      Edit_haPStar, Edit_hfPStar, Edit_rhofPStar, Edit_haP0Star, Edit_hfP0Star, Edit_rhoaP0Star;
  QLineEdit *Edit_nZ, *Edit_TZ, *Edit_TZstat;
  QLineEdit *Edit_iZS, *Edit_iZH, *Edit_iHS, *Edit_iSZ, *Edit_iHZ, *Edit_iSH;
  std::array<QLineEdit*, 12> ResultEdits;
  QPushButton* STplusStartButton;

  // Handlers
  void MenuItemSteFileClick();
  void MenuItemQuitClick();
  void MenuItem4Click();
  void STplusStartButtonClick();
  void EditXEnter(int gear);
  void ComboBoxProfilesEditingDone(int mesh);

signals:
  // An entry changed the design (its values are shown anew).
  void DesignChanged();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The texts of the edits the user can change go to the design as typed (pending), so that the
  // design decides whether an entry runs.
  void TakeEditTexts();
  // Shows the design: every edit the design holds a text for, and the basic-rack selections.
  void ShowWidgets();
  // Runs one entry on the design (spgs/spgsinput.h): a refused entry reverts the texts of `edits`
  // and shows the design again, so no refused text stays in its edit; a successful one shows the
  // design and the texts it names.
  void Entry(const std::function<tEntryResult()>& entry, const std::vector<std::string>& edits);
  // Fills the sun-planet basic-rack list with the rows of a language, the design's row selected.
  void FillProfilesZ(const std::string& language);
  tSpgsDesign* design_;
  bool showing_ = false;  // the window writes the design's texts (no typing)
};
