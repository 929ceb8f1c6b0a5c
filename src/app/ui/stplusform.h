// The STplus window: reads the STplus settings when it is created, shows STplus's configuration,
// data and input files and the material list, and saves its memo. The ".ste" writers show the
// files they write in its memo.
#pragma once

#include <QMainWindow>
#include <string>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollArea;

class TSTplusForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TSTplusForm(QWidget* parent = nullptr);

  QPlainTextEdit* STplusMemo;
  QScrollArea* ScrollBox2;
  QLineEdit* Edit_FileName;  // labelled "Datei:"

  QMenu* MenuItem1;  // "Datei"
  QAction* MenuItem5;
  QAction* MenuItem2;
  QAction* MenuItem6;
  QMenu* MenuItem3;  // "Bearbeiten"
  QAction* MenuItem7;
  QAction* MenuItem4;
  QAction* MenuItem_ToolConfig;
  QMenu* MenuItem8;  // "Berechnung"
  QAction* MenuItem9;
  QMenu* MenuItem10;  // "Schmierstoff"
  QAction* MenuItem_ChangeGreaseData;
  QMenu* MenuItem11;  // "Material"
  QAction* MenuItem_ShowMaterial;

  // The file name that the save dialog proposes (STplusStsFile at creation).
  std::string MySaveDialogFileName;

  void MenuItem5Click();
  void MenuItem4Click();
  void MenuItem_ToolConfigClick();
  void MenuItem_ChangeGreaseDataClick();
  void MenuItem7Click();
  void MenuItem9Click();
  void MenuItem_ShowMaterialClick();

  // Loads a text file, turns its Windows-1252 text into UTF-8 and makes it the memo's text.
  void LoadFileConverted(const std::string& aFileName);
};
