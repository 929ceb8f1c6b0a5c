// Small building blocks that every window uses: edits with their object names and looks, labelled
// edits in a grid, and the fixed-pitch font of lists and memos whose lines are columns.
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QSize;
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
// The field a refusal names for an edit, as the window shows it: the text of the label whose buddy
// it is, else the captions heading its row and its column in its grid (the one naming a gear or a
// mesh first, "sun: profile shift"; after the title of a group box the grid fills), each without
// its unit and closing ':'; else EntryField of its object name. The one way every window names its fields (the design windows hand the names
// to their design's edit state, tEditState::Field).
std::string EditField(const QLineEdit* edit);
// Marks a caption that names a gear or a mesh (a row or column of a gear table), so that a field
// under it is named gear first; returns the label.
QLabel* GearCaption(QLabel* label);
extern const char* const kNamesGear;
// The number typed into a dialog's or finder's edit (TypedNumber, app/entryguard.h): a text that
// is no number (an empty one included) and a number that no double can hold are refused, naming
// the edit's field (EditField) and the text.
double EditNumber(const QLineEdit* edit);
// The group "Allgemeine Daten" of the ten user texts a ".ste" file carries (Benutzertext,
// Rechen-Nr., Ident-Nr., Zeichnungsnummer, Kunden-Zeichnungsnummer, each 1 and 2): a caption and
// an edit per row, each edit made by makeEdit(group, its object name).
QGroupBox* MakeUserTextsGroup(QWidget* parent, const std::function<QLineEdit*(QWidget*, const std::string&)>& makeEdit);
// Switches an edit between editable (the default colour) and read-only (the info colour).
void SetInfoColour(QLineEdit* edit, bool readOnly);
// Makes an edit read-only or editable, and look it: a read-only edit that has no colour of its own
// shows the shaded grey, takes the focus by a click only (so that the tab key passes it by; a
// click still lets the user select and copy its text) and carries the property kReadOnlyLook. The
// one place where the windows make an edit read-only.
void SetReadOnlyLook(QLineEdit* edit, bool readOnly);
// The same for a memo that only shows lines (a load spectrum read from a file): read-only, on the
// shaded grey, and the tab key leaves it rather than typing a tab character.
void SetReadOnlyLook(QPlainTextEdit* memo);
// The property SetReadOnlyLook sets (true on a read-only edit).
extern const char* const kReadOnlyLook;
// An edit whose value falls short (a safety below its minimum) shows its text in red over
// whatever colours it has, and carries the property kShortLook; unmarked, it looks as before.
void SetShortLook(QLineEdit* edit, bool isShort);
extern const char* const kShortLook;
extern const char* const kShortStyle;

// A page of a tab widget that scrolls its content (`content`, or one set later by setWidget) when the
// window is smaller than the content: its size hint asks for the whole content, so that a window
// opened at its size hint shows the page without a scroll bar, while its minimum size stays small,
// so that on a small screen the page scrolls. The page has the object name `name`.
QScrollArea* MakePageScrollArea(const QString& name, QWidget* content = nullptr);
// The heading of a column of edits: its text wraps at its blanks, so that the column is only as
// wide as its edits or the heading's longest word; the heading grows in height instead.
QLabel* MakeColumnHeading(QWidget* parent, const QString& text);
// The size a window opens at: what its layout asks for, within `available` (its screen's available
// geometry) less the frame's borders and the title bar (FrameMargins), which lie outside the
// window's own size.
QSize OpeningSize(const QWidget* window, const QRect& available);
// The frame around a window's own geometry (its borders and title bar): as the platform reports it,
// but at least a title bar of 32 px and borders of 8 px, since a window manager reports its frame
// only once the window is on screen (and some platforms never do).
QMargins FrameMargins(const QWidget* window);
// The one placement rule of every window: its frame, title bar included, lies within the available
// area of its screen (OpeningScreen). A window larger than that area is made smaller (never below
// its minimum size); a window nobody has placed yet is centred in it (offset by a title bar's
// height from each window of its kind already there, as far as the area has room), a placed one
// keeps its place and is moved only as far as its frame needs to come inside.
void PlaceWindow(QWidget* window);
// While one lives, every window and dialog is placed by PlaceWindow as it is shown (before it
// reaches the screen). The program start holds one for the program's life.
class tWindowPlacement {
public:
  tWindowPlacement();
  ~tWindowPlacement();
  tWindowPlacement(const tWindowPlacement&) = delete;
  tWindowPlacement& operator=(const tWindowPlacement&) = delete;

private:
  class tFilter;
  tFilter* filter_;
};
// Gives a window the size its content needs now, within its screen: at the end of its construction,
// and whenever its content changes what it needs (the texts and font of another language). A hidden
// window takes its opening size, so that it opens whole; a window on screen grows to it (never
// shrinking below what the user sees).
void OpenAtNeededSize(QWidget* window);
// The available geometry windows open within: their screen's, or while a tOpeningScreen lives, the
// one it holds. Tests open windows on screens of several sizes in one run, and a window sizes
// itself for its screen while it is built and when its language changes; the offscreen platform
// takes its screens once, when the application starts (its configuration file), so the size a
// test needs is set here.
QRect OpeningScreen(const QWidget* window);
class tOpeningScreen {
public:
  explicit tOpeningScreen(const QRect& available);
  ~tOpeningScreen();
  tOpeningScreen(const tOpeningScreen&) = delete;
  tOpeningScreen& operator=(const tOpeningScreen&) = delete;

private:
  const QRect* outer_;
  QRect available_;
};

// The font of lists and memos whose lines are columns: "Lucida Console" where it is installed,
// else the system's fixed-pitch font.
QFont FixedPitchFont();
