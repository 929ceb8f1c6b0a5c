#include "app/ui/busyrun.h"

#include "app/userio.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <thread>

std::chrono::milliseconds tBusyWindow::delay{500};
std::function<void(QProgressDialog&)> tBusyWindow::onShown;

void tBusyProgress::SetText(std::string text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  text_ = std::move(text);
  changed_ = true;
}

void tBusyProgress::SetStep(int done, int total) {
  const std::lock_guard<std::mutex> lock(mutex_);
  done_ = done;
  total_ = total;
  stepChanged_ = true;
}

bool tBusyProgress::TakeStep(int& done, int& total) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!stepChanged_) return false;
  done = done_;
  total = total_;
  stepChanged_ = false;
  return true;
}

bool tBusyProgress::TakeText(std::string& text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!changed_) return false;
  text = text_;
  changed_ = false;
  return true;
}

bool RunCancellableWithProgress(QWidget* parent, const QString& title, const QString& text,
                                const std::function<void(const tCancelFlag*, tBusyProgress&)>& work) {
  tCancelFlag cancel{false};
  tBusyProgress progress;
  std::exception_ptr failure;
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  tUserIO* const callersIO = ThreadUserIO();
  std::thread worker([&] {
    const tThreadUserIOScope reporting(callersIO);
    try {
      work(&cancel, progress);
    } catch (...) {
      failure = std::current_exception();
    }
    const std::lock_guard<std::mutex> lock(m);
    done = true;
    cv.notify_all();
  });
  auto finished = [&] {
    const std::lock_guard<std::mutex> lock(m);
    return done;
  };
  {
    std::unique_lock<std::mutex> lock(m);
    cv.wait_for(lock, tBusyWindow::delay, [&] { return done; });
  }
  if (!finished()) {
    QProgressDialog window(text, "Cancel", 0, 0, parent);
    // The bar is set directly (the window's own setValue would run the event loop from within
    // the poll); until the work says how far it got, it is a busy bar. Its text is "n of N".
    auto* bar = new QProgressBar(&window);
    bar->setObjectName("ProgressBar");
    bar->setRange(0, 0);
    bar->setFormat("%v of %m");
    window.setBar(bar);
    window.setWindowTitle(title);
    window.setWindowModality(Qt::ApplicationModal);
    window.setMinimumDuration(0);
    window.setAutoClose(false);
    window.setAutoReset(false);
    auto showProgress = [&] {
      std::string t;
      if (progress.TakeText(t)) window.setLabelText(QString::fromStdString(t));
      int done = 0, total = 0;
      if (progress.TakeStep(done, total) && total > 0) {
        bar->setRange(0, total);
        bar->setValue(std::clamp(done, 0, total));
      }
    };
    showProgress();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      showProgress();
      if (window.wasCanceled()) cancel.store(true);
      if (finished() || cancel.load()) loop.quit();
    });
    QObject::connect(&window, &QProgressDialog::canceled, &loop, [&] {
      cancel.store(true);
      loop.quit();
    });
    window.show();
    poll.start();
    if (tBusyWindow::onShown) tBusyWindow::onShown(window);
    if (window.wasCanceled()) cancel.store(true);
    if (!finished() && !cancel.load()) loop.exec();
  }
  worker.join();
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const tSearchCancelled&) {
      return false;
    }
  }
  return !cancel.load();
}

bool RunCancellable(QWidget* parent, const QString& text, const std::function<void(const tCancelFlag*)>& work) {
  return RunCancellableWithProgress(parent, "Searching", text,
                                    [&work](const tCancelFlag* cancel, tBusyProgress&) { work(cancel); });
}

tSeriesRunner SeriesRunner(QWidget* parent) {
  return [parent](const tSeriesWork& work) {
    return RunCancellableWithProgress(parent, "Optimising", "Rating the variants ...",
                                      [&work](const tCancelFlag* cancel, tBusyProgress& progress) {
                                        work(cancel, [&progress](int done, int total) {
                                          progress.SetText(SeriesProgressText(done, total));
                                          progress.SetStep(done, total);
                                        });
                                      });
  };
}
