// Small helpers that every window uses to build menus and handle memos.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAction;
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

// Shows a window non-modally and brings it to the front.
void ShowWindow(QWidget* w);
