#include "app/ui/busyrun.h"

#include "app/userio.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

std::chrono::milliseconds tBusyWindow::delay{500};
std::function<void(QProgressDialog&)> tBusyWindow::onShown;

bool RunCancellable(QWidget* parent, const QString& text, const std::function<void(const tCancelFlag*)>& work) {
  tCancelFlag cancel{false};
  std::exception_ptr failure;
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  tUserIO* const callersIO = ThreadUserIO();
  std::thread worker([&] {
    const tThreadUserIOScope reporting(callersIO);
    try {
      work(&cancel);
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
    window.setWindowTitle("Searching");
    window.setWindowModality(Qt::ApplicationModal);
    window.setMinimumDuration(0);
    window.setAutoClose(false);
    window.setAutoReset(false);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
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
