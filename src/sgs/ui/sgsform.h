// The design window of one cylindrical gear pair. It shows a design held by the core
// (tSgsDesign) and keeps the design's window state in step with its check boxes and edits.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/designwindow.h"
#include "app/ui/widgets.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class tSgsDesign;
struct tEntryResult;
using tSgsInput = tEntryResult;

// The report file STplus writes for every gear pair ("Sgs.sta" in its report folder).
std::filesystem::path SgsReportPath();

class TSgs : public TDesignWindow<tSgsDesign> {
  Q_OBJECT
public:
  // A window with a design of its own (two plain gears), or (`design`) of one owned elsewhere.
  explicit TSgs(tSgsDesign* design = nullptr, QWidget* parent = nullptr);
  ~TSgs() override;

  // Shows the design: every edit, check box, combo box, radio button and the load-spectrum memo.
  void ShowDesign();

  // The STplus calculation of the pair: ".ste" written, STplus run, summary read back, the design
  // window and the result window shown, four lines appended to the result window.
  void STplusCalculation();

  // Reads a ".ste" file chosen in the open dialog into the design and rates it; GetSteData the
  // same for a given file.
  void OpenSteFile();
  void GetSteData(const std::string& aFilename);

  // Menu commands.
  void MenuItem_ShowSTEClick();
  void MenuItem_ShowSTAClick();
  void MenuItem_STplusBerechnungClick();
  void MenuItem_beendenClick();
  void MenuItem_OptiWithConstDiaClick();
  void MenuItemOptiEtaZClick();
  void miShowResultWinClick();
  void FormCreate();

  // The input handlers (sgsform_input.cpp), bound to the widgets once by the constructor.
  void ConnectInput();
  void ButtonMoreWithXMouseUp();
  void Start_change_d();

  // The filter of the window's open dialog.
  static constexpr const char* MyOpenDialogFilter = "STplus input file|*.ste|all files|*";

  QScrollArea* TabSheet_Geometry;
  QWidget* TabSheet4;
  QWidget* TabSheet2;
  QWidget* TabSheet5;
  QWidget* TabSheet_LoadSpectrum;
  QWidget* TabSheet_General;
  QPlainTextEdit* Memo_LoadSpectrum;
  QPushButton* ButtonMoreWithX;
  QButtonGroup* SplitButtons;
  QAction* MenuItem_ShowSTE;
  QAction* MenuItem_ShowSTA;
  QAction* MenuItem_STplusBerechnung;
  QAction* MenuItem_beenden;
  QAction* MenuItem_STplusBerechnung2;
  QAction* MenuItem_OptiWithConstDia;
  QAction* MenuItemOptiEtaZ;
  QAction* miShowResultWin;

private:
  using tKind = tEditLook;
  void Build();
  void BuildGeometryPage();
  // The parts of the geometry page, top to bottom.
  QWidget* MakePairValues(QWidget* page);
  QWidget* MakeGearTable(QWidget* page, const std::vector<std::pair<const char*, std::string>>& cols, tKind kind,
                         const std::vector<std::string>& readOnly, const std::vector<std::string>& results,
                         const char* combo);
  QWidget* MakeThicknessTable(QWidget* page);
  QWidget* MakeProfileShiftGroup(QWidget* page);
  QWidget* MakeReferenceProfileGroup(QWidget* page);
  QWidget* MakeGeometryResults(QWidget* page);
  void BuildMaterialPage();
  void BuildToolingPage();
  void BuildLoadPage();
  void BuildGeneralPage();
  void BuildMenu();
  // A shared edit (app/ui/widgets.h) that the design's text of the same name follows as it is typed.
  QLineEdit* AddEdit(QWidget* parent, const std::string& name, tKind kind);
  QCheckBox* MakeCheck(QWidget* parent, const std::string& name);
  QComboBox* MakeCombo(QWidget* parent, const std::string& name);
  // One STplus calculation; withWindows: the full sequence (form overmass, windows shown).
  void RunCalculation(bool withWindows);
  void ShowDesignWidgets() override { ShowDesign(); }
  tWatchedValues Watched() const override;

protected:
  void InputDone(const tSgsInput& r) override;

private:
  // Edit_x1 and Edit_x2 are editable in split mode 0 only.
  void ShowSplitMode();
  // The edits the user changed, read back into the design before a calculation, a save or a
  // series. Returns false (the user was told why) when the design refused them.
  bool ReadBack();

  // What STplus warned of in its last rating of the design (hidden when it warned of nothing).
  QLabel* Label_STplusWarnings = nullptr;
  QLabel* Label_SafetyShortfall = nullptr;  // the safeties below their minimum
  void ShowWarnings();

  // The report ("Sgs.sta") of this window's last rating, as STplus wrote it: every window shares
  // the one file, so another window's rating replaces it there.
  std::string lastReport_;
};

// The single-stage window that files are opened into; created and freed by the main window.
extern TSgs* Sgs;
