// The single-stage finder window: inputs, the search, the list of found pairs; a double-click (or
// Enter) on a line rates that design.
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "app/ui/designwindows.h"
#include "app/ui/editbinding.h"
#include "sgs/sgsfinder.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class TSgs;
class tSgsDesign;
class tLineListView;

class TSgsFinderForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TSgsFinderForm(QWidget* parent = nullptr);
  ~TSgsFinderForm() override;

  QLineEdit* Edit_z1min;
  QLineEdit* Edit_z1max;
  QLineEdit* Edit_isoll;
  QLineEdit* Edit_delta_i;
  QLineEdit* Edit_n1;
  QLineEdit* Edit_T1;
  QLineEdit* Edit_bd1;
  QLineEdit* Edit_KStar;
  QLineEdit* Edit_a;
  QLineEdit* Edit_beta;
  QLineEdit* Edit_b1;
  QLineEdit* Edit_MinRatio;
  QLineEdit* Edit_MaxRatio;
  QPushButton* ButtonKindOfDelta_i;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button_SgsSuchen;
  QPushButton* Button_KStarExamples;
  tLineListView* MyListBox;
  QMenu* MenuItem_Datei;
  QAction* MenuItem_SgsBeenden;
  QMenu* MenuItem_Methods;
  QAction* MenuItem_TorqueKStar;
  QAction* MenuItem_CenterDistanceMethod;

  void FormCreate();
  void FormDestroy();
  void Edit_isollEditingDone();
  void Edit_delta_iEditingDone();
  void ButtonKindOfDelta_iClick();
  void Button1Click();
  void Button2Click();
  void Button_KStarExamplesClick();
  void MenuItem_TorqueKStarClick();
  void MenuItem_CenterDistanceMethodClick();
  void MenuItem_SgsBeendenClick();
  void Button_SgsSuchenClick();
  void MyListBoxDblClick();

  tSgsFinder& Finder() { return finder_; }

private:
  tSgsFinder finder_;
  // The design windows of the last search, created when first rated (same index as the list).
  tDesignWindows<TSgs> windows_;
  bool destroyed_ = false;
  // The ratio and deviation edits' entries, each run only when its edit was changed.
  tEditBinding edits_;

  // The edits' texts into the finder, and the finder's state back into the window.
  void TakeTexts();
  void ShowTexts();
  void ShowModes();
  void ShowRatioRange();
  void ClearWindows();
  // The finder's list (the last search) into the list box.
  void ShowLines();
};

// The single-stage finder; created and freed by the main window.
extern TSgsFinderForm* SgsFinderForm;
