// The design window of one planetary stage. It shows a stage held by the core (tPgsDesign) and
// keeps the stage's window state (edit texts, check boxes, choices) in step with its widgets;
// every entry is one call on the core (pgs/pgsinput.h), after which the window shows the stage.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/ui/designwindow.h"

class QAction;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class tPgsDesign;
struct tEntryResult;

class TPGS : public TDesignWindow<tPgsDesign> {
  Q_OBJECT
public:
  // A window with an empty stage of its own, or (`design`) of a stage owned elsewhere.
  explicit TPGS(tPgsDesign* design = nullptr, QWidget* parent = nullptr);
  ~TPGS() override;

  // The radio button of that name (nullptr when there is none).
  QRadioButton* Radio(const std::string& name) const;

  // Writes every value of the stage into the window.
  void ShowData();
  // Reads the window back into the stage; the stage changes only when every edit could be read.
  // The entries that have a handler of their own (geometry) and those that have none (texts,
  // qualities, materials, lubricant, switches, roughness, factors, tool data), and both.
  void GetFormDataGeometry();
  void GetFormDataOther();
  void GetFormData();
  // The entries that have no handler of their own (the tooling page's protuberance, the service
  // life, the static torques, ...) reach the stage: every run that writes a ".ste" file (the STplus
  // calculation, the series, the write before the tip and root dialog) and the listing start from
  // the stage as the window shows it. Refused (nothing changed) when an edit cannot be read.
  void TakeShownStage();

  // Shows the stage's widgets as the stage holds them (no values are formatted anew).
  void ShowWidgets();

  // Entries that open the dialogs.
  void SelectNumberOfPlanets();
  void Start_change_d();

  // The STplus calculation: the entries without a handler of their own are taken first; the
  // window stays on top while STplus runs and gets its normal style back however the run ends.
  void STplusCalculation();

  // The open dialog (".ste" files offered first); a file chosen is read into the stage (all or
  // nothing), becomes the stage's own file and the caption's, is shown and rated.
  void OpenSteFile();

  // Menu commands.
  void MenuItemSTplusCalculationClick();
  // The window's entries written to the working input file STplusSteFile.
  void MenuItemCreateSteFileClick();
  // The window's entries written to the stage's own file, replacing it without a question.
  void MenuItem_SaveSteClick();
  // The window's entries written to a file the user chooses (the overwrite question first).
  void MenuItem_SaveSteAsClick();
  void MenuItem2Click();
  void MenuItem_ShowInfoFormClick();
  void MenuItem_ShowResultFormClick();
  // Appends the listing of everything the stage holds to the trace window.
  void MenuItemOutpuPgsDataClick();

  // The filters of the window's file dialogs.
  static constexpr const char* MySaveDialogFilter = "all files|*.*|ste files|*.ste|sta files|*.sta";
  static constexpr const char* MyOpenDialogFilter = "AllFiles|*.*|steFiles|*.ste|staFiles|*.sta";

  QScrollArea* TabSheet_Geometry;
  QWidget* TabSheet_WstQ;
  QWidget* TabSheet_Werkzeug;
  QScrollArea* TabSheet_Lastdaten;
  QWidget* TabSheet_LoadSpectrum;
  QWidget* TabSheet6;
  QWidget* TabSheetSTplusResults;
  QWidget* TabSheet_ste;
  QWidget* TabSheet_Allgemeines;
  QPlainTextEdit* Memo_LoadSpectrum;
  QPlainTextEdit* SteMemo;
  QPlainTextEdit* Memo1;
  QPushButton* ButtonrefProf4;
  QButtonGroup* DrivenButtons;

  QAction* MenuItemSTplusCalculation;
  QAction* MenuItemCreateSteFile;
  QAction* MenuItem_SaveSte;
  QAction* MenuItem_SaveSteAs;
  QAction* MenuItem2;
  QAction* MenuItem_ShowInfoForm;
  QAction* MenuItem_ShowResultForm;
  QAction* MenuItemOutpuPgsData;
  QAction* MenuItemMultiOpti;
  QAction* MenuItem_Optimise_zP;

protected:
  void showEvent(QShowEvent* event) override;
  // Shows what a successful entry changed, reports it and a material that is not among the choices.
  void InputDone(const tEntryResult& r) override;

private:
  void Build();
  void BuildGeometryPage();
  // The parts of the geometry page, top to bottom.
  QWidget* MakeStageValues(QWidget* page);
  QWidget* MakeDiameterTable(QWidget* page);
  QWidget* MakeToothTable(QWidget* page);
  QWidget* MakeMeshTable(QWidget* page);
  // A column of a gear table: its heading and its edits, one per gear.
  struct tGearColumn {
    const char* caption;
    std::vector<const char*> names;
    bool readOnly;
  };
  void AddGearColumns(QWidget* box, QGridLayout* g, int first, const std::vector<tGearColumn>& cols);
  void BuildMaterialPage();
  void BuildToolingPage();
  void BuildLoadPage();
  QWidget* LoadColumn(QWidget* page);
  QWidget* RatingChoiceColumn(QWidget* page);
  QWidget* FactorColumn(QWidget* page);
  void BuildIsoPage();
  void BuildGeneralPage();
  void BuildMenu();
  void ConnectInput();
  QLineEdit* MakeEdit(QWidget* parent, const std::string& name, bool readOnly = false);
  QCheckBox* MakeCheck(QWidget* parent, const std::string& name, const char* caption);
  QRadioButton* MakeRadio(QWidget* parent, const std::string& name, const char* caption);
  QComboBox* MakeCombo(QWidget* parent, const std::string& name);
  void ShowDesignWidgets() override { ShowWidgets(); }
  tWatchedValues Watched() const override;

  std::map<std::string, QRadioButton*> radios_;
  std::set<std::string> reportedMissing_;          // material names already reported as not found
  // The warnings of the rating shown, beside its results (hidden without warnings).
  QLabel* Label_STplusWarnings = nullptr;
  QLabel* Label_SafetyShortfall = nullptr;  // the safeties below their minimum
  // Shows the stage's rating (the results page and the warnings) after an entry that changes no
  // other widget (a click, a choice, leaving an edit that only the read-back reads).
  void ShowRating();
};
