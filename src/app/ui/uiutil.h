// Small helpers that every window uses to build menus and handle memos.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QWidget;

// A caption of a tab, button, check box or group box shown exactly as written: Qt takes a single
// '&' there for the mark of a keyboard shortcut (the '&' vanishes and the next letter is
// underlined), so every '&' is doubled.
QString LiteralCaption(const QString& text);

// A menu of the window's menu bar, with its object name.
QMenu* AddMenu(QMainWindow* window, const char* objectName, const QString& caption);
// A menu item with its object name; its handler runs inside the error boundary, once the value
// typed into the window's focused edit has been taken (EditEvents::Command).
QAction* AddItem(QMenu* menu, const char* objectName, const QString& caption, std::function<void()> handler);
// A separator item with its object name.
QAction* AddSeparator(QMenu* menu, const char* objectName);

// A memo's lines (UTF-8) and back.
std::vector<std::string> MemoLines(const QPlainTextEdit* memo);
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
// Appends one line to a memo.
void MemoAdd(QPlainTextEdit* memo, const std::string& line);

// A memo that fills its window: scroll bars as needed, no word wrap; fixed-pitch when asked.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* objectName, bool fixedPitch);

// Shows a window non-modally and brings it up: a minimised window is restored (a maximised one
// stays maximised), raised and activated. Every command that shows a window shows it here.
void ShowWindow(QWidget* w);

// The program's dialog, or one made for this call (kept in `local`) when the program start made none.
template <class T>
T& Dialog(T* global, std::unique_ptr<T>& local) {
  if (global) return *global;
  local = std::make_unique<T>();
  return *local;
}

// A choice list showing `items` (filled anew only when they differ from what it holds, so that a
// refill keeps its state) with the row `index` selected (-1 or a row it does not have: none).
void ShowChoices(QComboBox* combo, const std::shared_ptr<const std::vector<std::string>>& items, int index);
