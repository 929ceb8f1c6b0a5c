// The result window: collects the result lines of the rating runs.
#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

class QPlainTextEdit;
class QAction;

class TResultForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TResultForm(QWidget* parent = nullptr);

  QPlainTextEdit* ResultMemo;
  QAction* MenuItem_Save;
  QAction* MenuItem2;
  QAction* MenuItem_ClrScr;

  void MenuItem_SaveClick();
  void MenuItem2Click();
  void MenuItem_ClrScrClick();

  // Appends one line to ResultMemo.
  void AddLine(const std::string& line);
  // Replaces the whole text with these lines.
  void SetLines(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;
};
