// The main window: sets up the shared state of the program, offers the main menu with the
// language choice and keeps the language in "Main.mem".
#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  QMenu* MenuItem_Datei;
  QAction* N1;
  QAction* MenuItem_Quit;
  QMenu* MenuItem_Berechnungen;
  QAction* MenuItem9;
  QMenu* MenuItem2;
  QAction* MenuItemChinese;
  QAction* MenuItemEnglish;
  QAction* MenuItemDeutsch;

  // Items that reach the commands the main window carries beyond its original menu.
  QAction* MenuItem_Hgs;
  QAction* MenuItem8;
  QAction* MenuItem_Rgs;
  QAction* MenuItemOpenSTplusSgs;
  QAction* MenuItemOpenSTplusPgs;
  QMenu* MenuItem_Fenster;
  QAction* MenuItemResultForm;
  QAction* MenuItemShowInfoForm;
  QAction* MenuItem_STplus;
  QAction* MenuItem_KissSoft;

  void MenuItem_QuitClick();
  void MenuItem9Click();
  void MenuItemChineseClick();
  void MenuItemEnglishClick();
  void MenuItemDeutschClick();
  void MenuItem_HgsClick();
  void MenuItem_CgsClick();
  void MenuItem8Click();
  void MenuItemOpenSTplusSgsClick();
  void MenuItemOpenSTplusPgsClick();
  void MenuItemResultFormClick();
  void MenuItemShowInfoFormClick();
  void MenuItem_KissSoftClick();
  void MenuItem_RgsClick();
  void MenuItem_STplusClick();

  // Enables each command whose window exists.
  void UpdateMenuItems();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void FormCreate();
  void FormDestroy();
  void SetProgramLanguage(const std::string& language);
};

// The main window; created by the program start (its constructor sets it), freed at the end.
extern TMainForm* MainForm;
