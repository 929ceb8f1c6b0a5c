// The design window of one cylindrical gear pair. It shows a design held by the core
// (tSgsDesign) and keeps the design's window state in step with its check boxes and edits.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/ui/editbinding.h"
#include "app/ui/widgets.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QWidget;
class tSgsDesign;
struct tEntryResult;
using tSgsInput = tEntryResult;

class TSgs : public QMainWindow {
  Q_OBJECT
public:
  // Create: a window with a design of its own (two plain gears).
  explicit TSgs(QWidget* parent = nullptr);
  // The window of a design owned elsewhere (a finder's list); the design must outlive the window.
  explicit TSgs(tSgsDesign* design, QWidget* parent = nullptr);
  ~TSgs() override;

  tSgsDesign& Design() { return *design_; }

  // The edit, check box or combo box of that name (nullptr when there is none).
  QLineEdit* Edit(const std::string& name) const;
  QCheckBox* Check(const std::string& name) const;
  QComboBox* Combo(const std::string& name) const;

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

  QTabWidget* MyPageControl;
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
  // Shows what an entry changed: the design, its trace lines, its notice.
  void InputDone(const tSgsInput& r);
  // Edit_x1 and Edit_x2 are editable in split mode 0 only.
  void ShowSplitMode();
  // One entry through an edit. An entry the design refuses (the handler throws) leaves the
  // design and every edit as they were when the design was last shown, so a refused number
  // neither stays in its edit nor reaches the design through a later entry.
  void Entry(const std::function<tSgsInput()>& handler, const std::string& edit = {});
  // The design takes the texts the edits hold (also where a key filter changed a text without an
  // edit signal); read-only edits show the design's text, which may be newer.
  void TakeEditTexts();
  // The edits the user changed, read back into the design before a calculation, a save or a
  // series. Returns false (the user was told why) when the design refused them.
  bool ReadBack();

  std::unique_ptr<tSgsDesign> own_;
  tSgsDesign* design_;
  tEditBinding edits_;  // the edits, bound to the design's edit state
  std::map<std::string, QCheckBox*> checks_;
  std::map<std::string, QComboBox*> combos_;
  // What STplus warned of in its last rating of the design (hidden when it warned of nothing).
  QLabel* Label_STplusWarnings = nullptr;
  void ShowWarnings();
  // Runs the step that follows a dialog working on the design's gears, then shows the design.
  void AfterDialog(const std::function<tSgsInput()>& step);
};

// The single-stage window that files are opened into; created and freed by the main window.
extern TSgs* Sgs;
