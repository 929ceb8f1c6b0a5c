#include "app/ui/editevents.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "app/userio.h"

namespace {

// The owner as it was built: while it is being destroyed its meta object is that of a base class.
class tOwner {
public:
  explicit tOwner(QWidget* owner) : owner_(owner), meta_(owner->metaObject()) {}
  bool Alive() const { return owner_ && owner_->metaObject() == meta_; }
  QWidget* Widget() const { return owner_; }

private:
  QPointer<QWidget> owner_;
  const QMetaObject* meta_;
};

class tEventFilter : public QObject {
public:
  tEventFilter(QWidget* owner, QObject* watched, QEvent::Type type, std::function<void()> f)
      : QObject(watched), owner_(owner), type_(type), f_(std::move(f)) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != type_ || !owner_.Alive()) return false;
    if (type_ == QEvent::FocusIn || type_ == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    }
    EditEvents::Run(owner_.Widget(), f_);
    return false;
  }

private:
  tOwner owner_;
  QEvent::Type type_;
  std::function<void()> f_;
};

// Enter or Return.
bool IsEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// A key that types a character; moving on, confirming and cancelling are no input.
bool IsTypedCharacter(const QKeyEvent& key) {
  if (key.text().isEmpty()) return false;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return false;
    default:
      return true;
  }
}

// The keys of one widget that `takes` picks run the handler and go no further.
class tKeyHandler : public QObject {
public:
  tKeyHandler(QWidget* owner, QObject* watched, bool (*takes)(const QKeyEvent&), std::function<void()> f)
      : QObject(watched), owner_(owner), takes_(takes), f_(std::move(f)) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !takes_(*static_cast<QKeyEvent*>(event))) return false;
    if (owner_.Alive()) EditEvents::Run(owner_.Widget(), f_);
    return true;
  }

private:
  tOwner owner_;
  bool (*takes_)(const QKeyEvent&);
  std::function<void()> f_;
};

// An edit's editing-done handler, kept with the edit so that a command can commit the edit.
class tEditingDone : public QObject {
public:
  tEditingDone(QWidget* owner, QLineEdit* edit, std::function<void()> f)
      : QObject(edit), owner(owner), f(std::move(f)) {}
  tOwner owner;
  std::function<void()> f;
};

// The window a widget belongs to; for a menu (a popup) the window of the widget it opened from.
QWidget* HostWindow(QWidget* w) {
  while (w) {
    QWidget* top = w->window();
    if (top->windowType() != Qt::Popup) return top;
    w = top->parentWidget();
  }
  return nullptr;
}

// The close-up of one combo box: the popup's hiding schedules the handler after the choice
// has been taken; a choice while the popup is closed runs it at once.
class tCloseUp : public QObject {
public:
  tCloseUp(QWidget* owner, QComboBox* combo, std::function<void()> f)
      : QObject(combo), owner_(owner), combo_(combo), f_(std::move(f)) {
    combo->view()->window()->installEventFilter(this);
    QObject::connect(combo, &QComboBox::activated, this, [this] {
      if (pending_ || combo_->view()->isVisible()) return;
      Run();
    });
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !pending_ && owner_.Alive()) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        Run();
      });
    }
    return false;
  }

private:
  void Run() {
    if (owner_.Alive()) EditEvents::Run(owner_.Widget(), f_);
  }
  tOwner owner_;
  QComboBox* combo_;
  std::function<void()> f_;
  bool pending_ = false;
};

}  // namespace

namespace EditEvents {

bool Run(QWidget* owner, const std::function<void()>& f) {
  QWidget* window = owner ? HostWindow(owner) : nullptr;
  auto* state = dynamic_cast<tHandlerState*>(window);
  return Guarded([&] {
    if (!state) return f();
    state->HandlerBegins();
    try {
      f();
    } catch (...) {
      state->HandlerEnds(true);
      throw;
    }
    state->HandlerEnds(false);
  });
}

void OnEditingDone(QWidget* owner, QLineEdit* edit, std::function<void()> f) {
  const tOwner o(owner);
  QObject::connect(edit, &QLineEdit::returnPressed, edit, [o, f] {
    if (o.Alive()) EditEvents::Run(o.Widget(), f);
  });
  new tEditingDone(owner, edit, f);
  edit->installEventFilter(new tEventFilter(owner, edit, QEvent::FocusOut, std::move(f)));
}

bool CommitFocusedEdit(QWidget* widget) {
  QWidget* top = HostWindow(widget);
  auto* edit = top ? qobject_cast<QLineEdit*>(top->focusWidget()) : nullptr;
  if (!edit) return true;
  for (QObject* child : edit->children()) {
    auto* d = dynamic_cast<tEditingDone*>(child);
    if (d && d->owner.Alive() && !Run(d->owner.Widget(), d->f)) return false;
  }
  return true;
}

void OnEnter(QWidget* owner, QLineEdit* edit, std::function<void()> f) {
  edit->installEventFilter(new tEventFilter(owner, edit, QEvent::FocusIn, std::move(f)));
}

void OnEnterKey(QWidget* owner, QWidget* widget, std::function<void()> f) {
  widget->installEventFilter(new tKeyHandler(owner, widget, IsEnterKey, std::move(f)));
}

void OnKeyPress(QWidget* owner, QWidget* widget, std::function<void()> f) {
  widget->installEventFilter(new tKeyHandler(owner, widget, IsTypedCharacter, std::move(f)));
}

void OnMouseUp(QWidget* owner, QWidget* widget, std::function<void()> f) {
  widget->installEventFilter(new tEventFilter(owner, widget, QEvent::MouseButtonRelease, std::move(f)));
}

void OnCloseUp(QWidget* owner, QComboBox* combo, std::function<void()> f) { new tCloseUp(owner, combo, std::move(f)); }

}  // namespace EditEvents
