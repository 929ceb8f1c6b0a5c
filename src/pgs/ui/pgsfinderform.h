// The planetary finder window: the ratio page (ratio in six forms with its limits, tooth-number
// ranges, planets, sizing by K* or centre distance), the ring-diameter page, and the list of the
// stages found; a double-click (or Enter) on a line computes that stage and opens it.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/designwindows.h"
#include "app/ui/editbinding.h"
#include "pgs/pgsfinder.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
class TPGS;
class tLineListView;

class TPGSFinderForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TPGSFinderForm(QWidget* parent = nullptr);
  ~TPGSFinderForm() override;

  QTabWidget* Edit_zZ;  // the page control
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  tLineListView* MyListBox;

  // TabSheet1, the ratio edits in the order of tPgsRatioForm.
  QLineEdit* Edit_i_ZSsoll;
  QLineEdit* Edit_i_HSsoll;
  QLineEdit* Edit_i_ZHsoll;
  QLineEdit* Edit_i_SZsoll;
  QLineEdit* Edit_i_HZsoll;
  QLineEdit* Edit_i_SHsoll;
  QLineEdit* Edit_delta_iPGS;
  QLabel* Label_iZSmin;
  QLabel* Label_iZSmax;
  QLabel* Label_iHSmin;
  QLabel* Label_iHSmax;
  QLabel* Label_iZHmin;
  QLabel* Label_iZHmax;
  QLabel* Label_iSZmin;
  QLabel* Label_iSZmax;
  QLabel* Label_iHZmin;
  QLabel* Label_iHZmax;
  QLabel* Label_iSHmin;
  QLabel* Label_iSHmax;
  QLineEdit* Edit_z_ZminPGS;
  QLineEdit* Edit_z_ZmaxPGS;
  QLineEdit* Edit_zPmin;
  QLineEdit* Edit_iPlanetsPGS;
  QCheckBox* CheckBox_AssemblyCondition;
  QLineEdit* Edit_beta;
  QLineEdit* Edit_TZPGS;
  QLineEdit* Edit_nZPGS;
  QLineEdit* Edit_bd1ZPPGS;
  QLineEdit* Edit_KStar;
  QLineEdit* Edit_pre_a;
  QPushButton* Button_KStarExamples;
  QPushButton* Button_suchenPGS;

  // TabSheet2.
  QLineEdit* Edit2_dRingOut;
  QLineEdit* Edit2_mnmin;
  QLineEdit* Edit2_mnmax;
  QLineEdit* Edit2_mnStep;
  QLineEdit* Edit2_beta;
  QLineEdit* Edit2_alphan;
  QLineEdit* Edit2_i0ZH;
  QLineEdit* Edit2_p;
  QLineEdit* Edit2_haPStar;
  QLineEdit* Edit2_hfPStar;
  QLineEdit* Edit2_rhofPStar;
  QLineEdit* Edit2_sr;
  QLineEdit* Edit2_TZ;
  QLineEdit* Edit2_nZ;
  QPushButton* Button2_calc;

  QMenu* MenuItem_File;
  QAction* N1;
  QAction* MenuItem3;  // "close"
  QMenu* MenuItem_Methods;
  QAction* MenuItem7;  // "torque with K*"
  QAction* MenuItem9;  // "center distance"
  QMenu* MenuItem_Results;
  QAction* MenuItem_ShowRatiosInListbox;
  QAction* MenuItem_ShowPlanetNumInListBox;
  QMenu* MenuItem_Extras;
  QAction* MenuItemShowInfoForm;
  QAction* MenuItem8;  // "STplus"

  void FormCreate();
  void FormDestroy();
  void Button_suchenPGSClick();
  void Button2_calcClick();
  void Button_KStarExamplesClick();
  void MenuItem3Click();
  void MenuItem7Click();
  void MenuItem9Click();
  void SetModeKStar();
  void SetModeCenterDistance();
  void ToleranceEditingDone();
  void RatioEditingDone(tPgsRatioForm form);
  void Edit_delta_iPGSChange();
  void MyListBoxDblClick();
  void MenuItem_ShowRatiosInListboxClick();
  void MenuItem_ShowPlanetNumInListBoxClick();
  void MenuItemShowInfoFormClick();
  void MenuItem8Click();
  void ShowRatios();
  void ShowRatioLimits();

  tPgsFinder& Finder() { return finder_; }
  // The window of stage i when it has been opened, else nullptr.
  TPGS* DesignWindow(std::size_t i) const { return windows_.Find(i); }

private:
  tPgsFinder finder_;
  // The windows of the opened stages, window i for stage i; declared after the stages they show.
  tDesignWindows<TPGS> windows_;
  bool destroyed_ = false;
  // The ratio edits' entries, each run only when its edit was changed.
  tEditBinding edits_;

  // The parts of the window: the two pages, the list (returned), the menus and the events.
  void BuildRatioPage();
  void BuildRingPage();
  QWidget* BuildList(QWidget* central);
  void BuildMenus();
  void ConnectEvents();

  std::array<QLineEdit*, 6> RatioEdits() const;
  void TakeTexts();
  void ShowTexts();
  void ShowModes();
  void FreeDesigns();
  void ShowList(tPgsListForm form);
  // Runs the search of q with the working window; its result replaces the list, while a cancelled
  // search leaves the list, its stages and their windows as they were.
  void RunSearch(const tPgsFinder::tQuery& q);
  // Reads and checks the inputs of a search with `read`: unfit ones end the last search with
  // their message, fit ones are searched.
  using tReadSearch = std::string (tPgsFinder::*)(tPgsFinder::tQuery&) const;
  void ReadAndRunSearch(tReadSearch read);
};
