#include "app/ui/wheelguard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QVariant>
#include <QWheelEvent>

namespace {

// The application's property that says the filter is installed.
const char* const kInstalled = "wheelGuardInstalled";

bool IsValueControl(const QObject* o) {
  return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
         (qobject_cast<const QAbstractSlider*>(o) && !qobject_cast<const QScrollBar*>(o));
}

// The scroll area whose page holds the widget (nullptr when its window does not scroll).
QAbstractScrollArea* EnclosingScrollArea(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p && !w->isWindow(); w = p, p = p->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) return area;
  return nullptr;
}

class tWheelGuard : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) {
      // Value controls take the focus by a click or the tab key, not by a turn of the wheel.
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && IsValueControl(w) && w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (event->type() != QEvent::Wheel) return false;
    QWidget* control = WheelValueControl(watched);
    if (!control || control->hasFocus()) return false;
    // The page scrolls instead; the control sees nothing of the wheel.
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (QAbstractScrollArea* area = EnclosingScrollArea(control)) {
      QWidget* viewport = area->viewport();
      QWheelEvent scroll(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                         wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                         wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
      QCoreApplication::sendEvent(viewport, &scroll);
    }
    wheel->accept();
    return true;
  }
};

}  // namespace

QWidget* WheelValueControl(QObject* widget) {
  // A combo box's or spin box's own edit passes the wheel on to it.
  for (auto* w = qobject_cast<QWidget*>(widget); w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (IsValueControl(w)) return w;
  return nullptr;
}

void InstallWheelGuard() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->property(kInstalled).toBool()) return;
  app->setProperty(kInstalled, true);
  app->installEventFilter(new tWheelGuard(app));
}
