// The trace window: the memo InfoMemo that the calculations append their trace lines to, its
// save / open / clear commands, the KissSoft extraction and a few developer test commands.
#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;

class TMyInfoForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TMyInfoForm(QWidget* parent = nullptr);

  QWidget* Panel1;
  QPlainTextEdit* InfoMemo;

  QMenu* MenuItem_Datei;
  QAction* N1;
  QAction* MenuItem3;   // "speichern"
  QAction* MenuItem6;   // "öffnen"
  QAction* N2;
  QAction* MenuItem24;  // "öffne KissSoft-Textfile"
  QMenu* MenuItem_Ansicht;
  QMenu* MenuItem_Mauscursor;
  QAction* MenuItem17;  // "crDefault"
  QAction* MenuItem18;  // "crCross"
  QAction* MenuItem5;   // "Fenster löschen"
  QAction* MenuItem7;   // "Zeilen mit Nummern anzeigen"
  QMenu* MenuItem_Extras;
  QAction* MenuItem9;   // "KissSoftdaten extrahieren"
  QAction* N3;
  QAction* MenuItem_ShowWordsOfLine;
  QAction* MenuItem13;  // "Format testen"
  QAction* MenuItemTestStr2Float;
  QMenu* MenuItem_Gueltigkeit;
  QAction* MenuItem23;  // "IsFloat"
  QMenu* MenuItem_Normalmodul;
  QAction* MenuItem15;  // "% % 1.05"
  QMenu* MenuItem_Zahnbreite;
  QAction* MenuItem_b;  // "Zahnbreiten lesen"
  QMenu* MenuItem_JaNein;
  QAction* MenuItem20;  // "lose gehts ..."
  QAction* MenuItem21;  // "mit ExtractWord ..."

  void MenuItem3Click();
  void MenuItem6Click();
  void MenuItem24Click();
  void MenuItem17Click();
  void MenuItem18Click();
  void MenuItem5Click();
  void MenuItem7Click();
  void MenuItem9Click();
  void MenuItem_ShowWordsOfLineClick();
  void MenuItem13Click();
  void MenuItemTestStr2FloatClick();
  void MenuItem23Click();
  void MenuItem15Click();
  void MenuItem_bClick();
  void MenuItem20Click();
  void MenuItem21Click();
  void InfoMemoChange() {}

  // Appends one line to InfoMemo.
  void AddLine(const std::string& line);
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);

private:
  // The lines of a file chosen with the open dialog (as bytes); false when cancelled.
  bool OpenFileLines(std::vector<std::string>& lines);
  // The same, as a window shows the file's text (app/textcode.h).
  bool OpenViewLines(std::vector<std::string>& lines);
};
