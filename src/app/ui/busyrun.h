// A search that may take a while runs on a worker thread. When it has not answered after a short
// delay, a window shows that it is working and offers to cancel it; the window is modal, so no
// other command runs meanwhile. A cancelled search leaves everything as it was.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

#include "app/parallelrange.h"

class QProgressDialog;
class QWidget;

// Runs work(cancel) on a worker thread and waits for it; work looks at the flag now and then and
// ends (returning or throwing tSearchCancelled) once it is set. Returns true when the work
// finished, false when the user cancelled it. Anything else the work throws is thrown here, on the
// calling thread.
bool RunCancellable(QWidget* parent, const QString& text, const std::function<void(const tCancelFlag*)>& work);

// How long a search runs before the working window appears, and (for tests) what happens once it
// is shown.
struct tBusyWindow {
  static std::chrono::milliseconds delay;
  static std::function<void(QProgressDialog&)> onShown;
};
