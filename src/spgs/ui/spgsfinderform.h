// The stepped planetary finder: searches the four tooth numbers for a target ratio and
// lists one line per kept set; a set's design is built when it is first previewed or opened, and
// a double-click opens the design's window.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/designwindows.h"
#include "app/ui/editbinding.h"
#include "spgs/spgsfinder.h"

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TSpgs;
class tLineListView;
class tSpgsDesign;

// Sends the trace lines of the stepped planetary calculations to the trace window (none
// while it does not exist).
void PointSpgsTraceAtInfoForm();

class TSPGSFinderForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TSPGSFinderForm(QWidget* parent = nullptr);
  ~TSPGSFinderForm() override;

  // The finder's values (named as its fields) and the solutions of the last search with the
  // designs built so far.
  tSpgsFinderData data;
  tSpgsList SpgsList;

  // The window of design i, created the first time it is asked for (nullptr outside the list).
  // Throws, saying why, when the design cannot be built.
  TSpgs* DesignWindow(std::size_t i);
  // The window of design i when it was opened, else nullptr.
  TSpgs* OpenedWindow(std::size_t i) const { return windows_.Find(i); }
  // Frees the windows and then the designs of the last search (a window on screen stays with its
  // design until it is closed), and empties the list.
  void ClearDesigns();

  void SetLanguage(const std::string& name);
  void ReadInputs();
  void UpdateInputInfo();
  void ShowRatios();
  void ShowSelectedSet();
  void SetSpgsFinderDefaults();
  void ReadSpgsFinderMem();
  void WriteSpgsFinderMem();
  tSpgsFinderInputs Inputs() const;
  void SetInputs(const tSpgsFinderInputs& in);

  // Handlers
  void Button_suchenClick();
  // An input edit left or entered with a new text: the information from the inputs shown anew. A
  // text that is no integer is refused, and the edit shows again what it showed.
  void InputChanged();
  void RatioEditingDone(tRatioForm form);
  void CheckBox_betaHMouseUp();
  void CheckBox_betaZMouseUp();
  void MyListBoxDblClick();
  void MyListBoxKeyPress(int key);
  void MyListBoxSelectionChange();
  void MenuItemQuitClick();

  QMenu* MenuItemFile;
  QAction* Separator1;
  QAction* MenuItemQuit;
  QMenu* MenuItem3;
  QAction *MenuItem4, *MenuItem5, *MenuItem6;

  QLineEdit *Edit_iZSsoll, *Edit_iZHsoll, *Edit_iHSsoll, *Edit_iSZsoll, *Edit_iHZsoll, *Edit_iSHsoll, *Edit_iZSTol;
  QLineEdit *Edit_zZmin, *Edit_zZmax, *Edit_zPZmin, *Edit_zPZmax, *Edit_zPHmin, *Edit_zPHmax, *Edit_zHmin, *Edit_zHmax;
  QLineEdit* Edit_iPlanets;
  QCheckBox* CheckBox_AssemblyCondition;
  QLabel *Label_iZSminFromInput, *Label_iZSmaxFromInput, *Label_EinbaubedingungMin, *Label_EinbaubedingungMax;
  QLineEdit* Edit_a;
  QCheckBox* CheckBox_DesignSpace;
  QLineEdit *Edit_alpha_nZ, *Edit_alpha_nH, *Edit_betaZ, *Edit_betaH;
  QCheckBox *CheckBox_betaZ, *CheckBox_betaH;
  QLineEdit *Edit_bd1Z, *Edit_TZ, *Edit_nZ, *Edit_h_aPStar, *Edit_rho_fPStar, *Edit_h_fPStar;
  QPushButton* Button_suchen;
  tLineListView* MyListBox = nullptr;
  QLineEdit *Edit_zZ, *Edit_zPZ, *Edit_zPH, *Edit_zH, *Edit_pNum, *Edit_gcd, *Edit_alphaZgs, *Edit_alphaHgs,
      *Edit_betaZgs, *Edit_betaHgs, *Edit_mnZ, *Edit_mnH, *Edit_mtZ, *Edit_mtH;
  QLineEdit *Edit_daZ, *Edit_daPZ, *Edit_daPH, *Edit_daH, *Edit_dfZ, *Edit_dfPZ, *Edit_dfPH, *Edit_dfH;

private:
  // The input edits' entries, each run only when its edit was changed.
  tEditBinding edits_;
  // The language the designs of the list take when they are built: the program's at the search,
  // then the one the finder was last set to.
  std::string listLanguage_;
  void ClearPreview();
  // The windows of the designs in SpgsList, same index; declared after the list, so they go first.
  tDesignWindows<TSpgs> windows_;
  void FormCreate();
  void FormDestroy();

  // The parts of the window, each on the scroll box's content `body`.
  void BuildMenus();
  // The inputs: the ratios, the ranges, the information from them, the gear data and the search.
  QWidget* BuildInputs(QWidget* body);
  // The six forms of the target ratio, each beside its inverse.
  void BuildRatioInputs(QWidget* left, QGridLayout* grid);
  // The ratio tolerance, the tooth-number ranges and the planets, from `row` of the inputs' grid.
  void BuildRangeInputs(QWidget* left, QGridLayout* grid, int& row);
  // The ratios and assembly condition the inputs allow, on the info colour.
  QWidget* BuildInputInfo(QWidget* left);
  // The centre distance, angles, balance, b/d, load and basic rack, then the search button.
  void BuildGearInputs(QWidget* left, QGridLayout* grid, int& row);
  // The list of the sets found, in the fixed-pitch font.
  QWidget* BuildList(QWidget* body);
  // The preview of the selected set.
  QWidget* BuildPreview(QWidget* body);
  // An input edit (integer or number) with its label before it in one row of a grid.
  QLineEdit* AddInput(QWidget* parent, QGridLayout* grid, const char* name, const char* label, int row, int column,
                      bool isInt);
  // A preview edit in `column`, with its label (when it has one) in the column before it.
  QLineEdit* AddPreviewEdit(QWidget* right, QGridLayout* grid, const char* name, const char* label, int row,
                            int column);
  // Every entry of the inputs, the search, the balance boxes and the list.
  void ConnectEvents();
  // Every edit as wide as the widest number it shows.
  void FitEditWidths();
};

// The stepped planetary finder; created and freed by the main window.
extern TSPGSFinderForm* SPGSFinderForm;
