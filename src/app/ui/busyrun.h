// A search or series that may take a while runs on a worker thread. When it has not answered
// after a short delay, a window shows that it is working (with the progress the work reports) and
// offers to cancel it; the window is modal, so no other command runs meanwhile. A cancelled search
// leaves everything as it was.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "app/parallelrange.h"
#include "app/series.h"

class QProgressDialog;
class QWidget;

// What a work tells its working window while it runs: a text that replaces the window's text, and
// how far it got (`done` of `total` steps), which turns the window's busy bar into a bar of done of
// total. Set on the work's thread, shown by the window's thread.
class tBusyProgress {
public:
  void SetText(std::string text);
  void SetStep(int done, int total);
  // The text set since the last call, if any.
  bool TakeText(std::string& text);
  // The step set since the last call, if any.
  bool TakeStep(int& done, int& total);

private:
  std::mutex mutex_;
  std::string text_;
  bool changed_ = false;
  int done_ = 0, total_ = 0;
  bool stepChanged_ = false;
};

// Runs work(cancel, progress) on a worker thread and waits for it; work looks at the flag now and
// then and ends (returning or throwing tSearchCancelled) once it is set, and may report its
// progress. The working window is titled `title` and shows `text` until the first progress text.
// Returns true when the work finished, false when the user cancelled it. Anything else the work
// throws is thrown here, on the calling thread.
bool RunCancellableWithProgress(QWidget* parent, const QString& title, const QString& text,
                                const std::function<void(const tCancelFlag*, tBusyProgress&)>& work);

// The same for a search without progress texts, in a window titled "Searching".
bool RunCancellable(QWidget* parent, const QString& text, const std::function<void(const tCancelFlag*)>& work);

// The runner of an optimisation series: its variants on a worker thread, the working window
// titled "Optimising" showing "variant n of N" beside a bar of the variants done (its maximum the
// series' number of variants) and a Cancel button that ends the series after the variant in
// progress.
tSeriesRunner SeriesRunner(QWidget* parent);

// How long a search runs before the working window appears, and (for tests) what happens once it
// is shown.
struct tBusyWindow {
  static std::chrono::milliseconds delay;
  static std::function<void(QProgressDialog&)> onShown;
};
