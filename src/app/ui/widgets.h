// Small building blocks that every window uses: edits with their object names and looks, labelled
// edits in a grid, and the fixed-pitch font of lists and memos whose lines are columns.
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <string>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

// How an edit looks. Every look but Input is read-only.
enum class tEditLook {
  Input,     // an entry
  ReadOnly,  // shows a value
  Info,      // shows a value in the info colour; reached by a click, not by the tab key
  Result,    // a result, on light yellow
  Material,  // a material value, on light green
  Shaded,    // shows a value, on light grey
};

// The style sheet of a result edit's light yellow.
extern const char* const kResultStyle;
// The style sheet of a shaded edit's light grey.
extern const char* const kShadedStyle;

// An edit with its object name and look; a minimum width of 0 keeps the style's own width.
QLineEdit* MakeEdit(QWidget* parent, const QString& name, tEditLook look = tEditLook::Input, int minimumWidth = 0);
// A labelled entry in one row of a grid: the caption (object name "<name>_Label", its buddy the
// edit) in column 0, the edit, holding `text`, in column 1.
QLineEdit* MakeLabelledEdit(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& caption,
                            const QString& text = {});
// The group "Allgemeine Daten" of the ten user texts a ".ste" file carries (Benutzertext,
// Rechen-Nr., Ident-Nr., Zeichnungsnummer, Kunden-Zeichnungsnummer, each 1 and 2): a caption and
// an edit per row, each edit made by makeEdit(group, its object name).
QGroupBox* MakeUserTextsGroup(QWidget* parent, const std::function<QLineEdit*(QWidget*, const std::string&)>& makeEdit);
// Switches an edit between editable (the default colour) and read-only (the info colour).
void SetInfoColour(QLineEdit* edit, bool readOnly);

// The font of lists and memos whose lines are columns: "Lucida Console" where it is installed,
// else the system's fixed-pitch font.
QFont FixedPitchFont();
