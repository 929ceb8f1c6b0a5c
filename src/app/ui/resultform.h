// The result window: collects the result lines of the rating runs.
#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

#include "app/safetyshort.h"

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
  // The same, with the safeties of each line that fall short of their minimums in red
  // (ShortResultFields of `safeties`, which give the minimums and the lines' fields).
  void AddLines(const std::vector<std::string>& lines, const std::vector<tSafetyMinimum>& safeties);
  void SetLines(const std::vector<std::string>& lines, const std::vector<tSafetyMinimum>& safeties);
  // The fields (split at ';') of line `line` shown in red.
  std::vector<int> MarkedFields(int line) const;

private:
  // Marks the short safeties of the lines from block `first` on.
  void MarkShortSafeties(int first, const std::vector<tSafetyMinimum>& safeties);
};
