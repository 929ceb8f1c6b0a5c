// How the windows and dialogs receive their edits' editing done, an edit being
// entered, a mouse-up and a combo box's close-up, and the one error boundary every handler of
// every window runs in (EditEvents::Run).
//
// Events that reach a window while it is being destroyed are ignored (its edits lose the focus
// then), and so are focus changes that only come from another window being activated or from a
// popup: a message box shown by a handler must not run the handler again.
#pragma once

#include <functional>

#include "app/userio.h"

class QComboBox;
class QLineEdit;
class QWidget;

// A window whose handlers change what it keeps (a design window its design): the error boundary
// takes a snapshot before each of its handlers and puts it back when the handler throws, so that
// no error leaves the state half changed.
class tHandlerState {
public:
  virtual ~tHandlerState() = default;
  // A handler of the window starts: the state as it stands is kept. Handlers may nest (a command
  // commits the focused edit first).
  virtual void HandlerBegins() = 0;
  // The handler ended; when it threw, the state kept when it began comes back and is shown.
  virtual void HandlerEnds(bool threw) = 0;
};

namespace EditEvents {

// The one error boundary of every handler: `f`, a handler of `owner`'s window (for a menu, the
// window the menu belongs to; nullptr: of no window), runs; whatever it throws is shown through
// UserIO().ShowError and goes no further, and a window that keeps state (tHandlerState) has it
// back as it was before `f`. False when `f` threw.
bool Run(QWidget* owner, const std::function<void()>& f);

// A signal's handler for `owner`'s window, through Run.
template <class F>
auto Handler(QWidget* owner, F f) {
  return [owner, f](auto&&... args) { Run(owner, [&] { f(args...); }); };
}

// Every Enter and every focus loss of the edit, whether its text changed or not.
void OnEditingDone(QWidget* owner, QLineEdit* edit, std::function<void()> f);
// The edit receiving the focus.
void OnEnter(QWidget* owner, QLineEdit* edit, std::function<void()> f);
// A mouse button released over the widget.
void OnMouseUp(QWidget* owner, QWidget* widget, std::function<void()> f);
// Enter or Return pressed in the widget: f runs and the key goes no further (a finder's list takes
// it as a double-click on its selected line).
void OnEnterKey(QWidget* owner, QWidget* widget, std::function<void()> f);
// A character typed in the widget: f runs and the key goes no further. Keys that type nothing
// (navigation, shortcuts) and Tab, Enter and Escape (moving on, confirming, cancelling) pass.
void OnKeyPress(QWidget* owner, QWidget* widget, std::function<void()> f);
// The combo box's popup closing, with or without a choice (f runs once the choice is taken),
// and a choice made with the keyboard while the popup is closed.
void OnCloseUp(QWidget* owner, QComboBox* combo, std::function<void()> f);

// Commits the edit that has the focus in the window of `widget` (for a menu, the window the menu
// belongs to) through its editing-done handlers, as its focus loss would. A command chosen from a
// menu takes the focus from no edit, so without this a value typed without Enter would be lost.
// False when a handler refused the value (its message has been shown).
bool CommitFocusedEdit(QWidget* widget);

// A command's handler (a button, a check box, a menu item of `owner`'s window): the focused edit
// is committed first, and `f` runs, inside the error boundary, only when its value was taken.
template <class F>
auto Command(QWidget* owner, F f) {
  return [owner, f](auto&&... args) {
    if (CommitFocusedEdit(owner)) Run(owner, [&] { f(args...); });
  };
}

}  // namespace EditEvents
