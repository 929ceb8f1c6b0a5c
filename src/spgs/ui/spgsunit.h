// The window of one stepped planetary gear set. It shows the design data it is given and
// turns each entry into a call on them; the finder's list owns both.
#pragma once

#include <array>
#include <string>

#include "app/ui/designwindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;
class tSpgsDesign;

class TSpgs : public TDesignWindow<tSpgsDesign> {
  Q_OBJECT
public:
  // Builds the window for `design` (not owned), shows its values and takes its language.
  explicit TSpgs(tSpgsDesign* design, QWidget* parent = nullptr);
  ~TSpgs() override;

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
  // The texts of the edits go to the design as typed (pending), so that the design decides whether
  // an entry runs; the tooth numbers too, which show the design's and take entries all the same.
  void TakeEditTexts() override;
  // A refused entry: the design's values again, in every edit the user has not changed.
  void ShowDesignWidgets() override;
  // A successful entry: the design and the texts it names, its trace lines and message.
  void InputDone(const tEntryResult& result) override;

private:
  // The parts of the window, top to bottom, each on the scroll box's content `body`.
  void BuildMenus();
  // The tooth numbers and planets, beside them the six ratios and the load on the sun.
  void BuildTeethRatiosAndLoad(QWidget* body, QVBoxLayout* page);
  // The geometry grid: per mesh the angles, modules and centre distances, the basic racks; per gear
  // the widths, diameters, clearances, chamfers, profile shifts, rims and reference profiles.
  void BuildGeometry(QWidget* body, QVBoxLayout* page);
  // Its steps, each filling the grid's next rows: the values per mesh (angles, the axial-force
  // balance, modules, centre distances, width offsets); the basic racks; the widths, diameters,
  // clearances and chamfers per gear; the profile shifts and rims; the basic-rack and tool factors.
  struct tGeometryRows;
  void BuildMeshRows(tGeometryRows& rows);
  void BuildBasicRacks(tGeometryRows& rows);
  void BuildGearRows(tGeometryRows& rows);
  void BuildShiftsAndRims(tGeometryRows& rows);
  void BuildReferenceProfiles(tGeometryRows& rows);
  // The safety factors of both meshes and the STplus start.
  void BuildSafetyFactors(QWidget* body, QVBoxLayout* page);
  // Every edit, check box and list runs its entry on the design (spgs/spgsinput.h).
  void ConnectEntries();

  // An edit known by its name to the window's binding: what the user types is the design's text.
  QLineEdit* AddEdit(QWidget* parent, const std::string& name, bool readOnly);
  // A label and its edit in one row of a grid, the label right-aligned in column `column`.
  QLineEdit* AddLabelledEdit(QWidget* parent, QGridLayout* grid, const char* name, const QString& label,
                             bool readOnly, int row, int column);
  // Shows the design: every edit the design holds a text for, and the basic-rack selections.
  void ShowWidgets();
  // Fills the sun-planet basic-rack list with the rows of a language, the design's row selected.
  void FillProfilesZ(const std::string& language);
  // Runs one entry through the tooth-number edits (a refused one reverts all five).
  void ToothCountEntry(const std::function<tEntryResult()>& entry);
};
