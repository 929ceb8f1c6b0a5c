// Small building blocks of the stepped planetary windows.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "app/ui/widgets.h"
#include "spgs/spgstexts.h"

class QLabel;
class QLineEdit;
class QWidget;

// The minimum width of the stepped planetary windows' edits.
constexpr int kSpgsEditWidth = 70;

// The label of a labelled edit: object name "<edit name>.EditLabel".
QLabel* MakeEditLabel(QWidget* parent, QLineEdit* edit, const QString& text);
QLabel* EditLabel(QWidget* window, const QString& editName);
// A label with its object name.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);

// Text of a caption or label as shown (CR and CR LF become line breaks).
QString Shown(const char* text);

// Sets the texts of one language on the window's components; returns false (and changes
// nothing) when the name is none of the three languages.
// `layoutName` is the component name of the window itself in the table.
bool ApplyLanguageTexts(QWidget* window, const char* layoutName, const std::vector<tLanguageText>& texts,
                        const std::string& language);
// Chinese needs a CJK font: the window's font gets the CJK families first for "Chinese",
// the default font otherwise.
void ApplyLanguageFont(QWidget* window, const std::string& language);
