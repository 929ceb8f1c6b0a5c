// Edits that show numbers: wide enough for the widest text their number format can produce, so
// that no digit is ever scrolled out of sight.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// The widest text of a FloatToStrW format: a minus sign, four integer digits and `decimals`
// decimals, padded with blanks to `width` characters.
QString WidestNumberText(int width, int decimals);
// The width an edit needs to show `text` whole (its frame, margins and cursor included).
int EditWidthFor(const QLineEdit* edit, const QString& text);
// The visible width of the edit's text area, as the edit lays out its text.
int VisibleTextWidth(const QLineEdit* edit);
// Every edit of the window whose name `widest` gives a text (not empty) gets at least the width
// that text needs.
void FitNumberEdits(QWidget* window, const std::function<QString(const QString& editName)>& widest);
