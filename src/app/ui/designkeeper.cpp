#include "app/ui/designkeeper.h"

#include <QEvent>
#include <QTimer>

tKeptDesign::tKeptDesign(QObject* keeper, QWidget* window) : QObject(keeper), window_(window) {
  window_->installEventFilter(this);
}

bool tKeptDesign::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Close) {
    // The window may still refuse to close, and it is inside its own event now: look again once
    // the event has returned, and free the design with its window only when it is gone.
    QTimer::singleShot(0, this, [this] {
      if (!window_->isVisible()) deleteLater();
    });
  }
  return QObject::eventFilter(watched, event);
}

void tDesignKeeper::Clear() {
  const QObjectList kept = owner_.children();
  qDeleteAll(kept);
}
