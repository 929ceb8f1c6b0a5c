// The window side of a design's entries (app/entry.h): every design window runs its entries here,
// so that a refused entry never leaves its refused text in an edit.
#pragma once

#include <functional>
#include <string>

#include "app/entry.h"

class QLineEdit;
class QWidget;

// Runs one entry (a call on the core). When it is refused (it throws), `showDesignAgain` has the
// window show the unchanged design, so no refused text stays in its edit, and the error goes on
// to the handler's error boundary. When it succeeds, `done` gets what the entry reports.
void RunEntry(const std::function<tEntryResult()>& entry, const std::function<void()>& showDesignAgain,
              const std::function<void(const tEntryResult&)>& done);

// What follows every successful entry once the window shows the design: the trace lines go to the
// trace window (when it exists) and the message is shown.
void ReportEntry(const tEntryResult& result);

// Sets the texts the entry gives the window's edits (found by object name under `window`).
void ShowEntryTexts(QWidget* window, const tEntryResult& result);
