// The frame every design window shares: the design it shows (one of its own, or one owned
// elsewhere, e.g. by a finder's list), the binding of its edits to the design's edit state, its
// check boxes and choice lists by name, and the page control that holds its pages. A kind's window
// derives from it with its design type and builds its pages and entries.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/editstate.h"
#include "app/ui/editbinding.h"
#include "app/ui/editevents.h"
#include "app/ui/entrybinder.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// A page control as the window's central widget ("MyPageControl", tabs at the bottom).
QTabWidget* MakePageControl(QMainWindow* window);
// A choice list with its object name and items (the wheel guard has it take the focus by a click
// or the tab key, never by the mouse wheel); `pick` runs on every choice the user makes.
QComboBox* MakeChoiceList(QWidget* parent, const std::string& name, const std::vector<std::string>& items);
void ConnectPick(QComboBox* combo, const std::function<void(int)>& pick);
// The label that tells what STplus warned of in its last rating of the design ("Label_STplusWarnings"):
// dark red, bold, word-wrapped, selectable, hidden while there is nothing to tell.
QLabel* MakeWarningsLabel(QWidget* parent);
// Shows the warnings in it ("STplus warns: w1; w2"), or hides it when there are none.
void ShowWarnings(QLabel* label, const std::vector<std::string>& warnings);
// A page holding one read-only memo that fills it (what it shows comes from the design, so
// nothing typed there would be read), added to the page control under `caption`.
QPlainTextEdit* AddMemoPage(QTabWidget* pages, const char* pageName, const char* memoName, const QString& caption,
                            QWidget*& page);

// After a handler threw, the edit state it left, over the one kept before it (`kept`): a text the
// handler refused (its edit holds again what it last showed) stays refused; every other edit is
// as it was before the handler, the texts the user typed and nothing took among them.
tEditState EditStateAfterRefusal(const tEditState& kept, const tEditState& left);

// Tells the windows that follow a design window (a picture of its design) that it has shown its
// design anew: after every entry it took, a file it read, a refused entry's design given back, and
// after every handler of the window that ended without an error.
class tDesignShown : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
signals:
  void Shown();
};

// Every handler of a design window runs in the error boundary (EditEvents::Run), which keeps the
// design when the handler begins and puts it back, shown, when the handler throws.
template <class tDesign>
class TDesignWindow : public QMainWindow, public tHandlerState {
public:
  tDesign& Design() { return *design_; }

  // The edit, check box or combo box of that name (nullptr when there is none).
  QLineEdit* Edit(const std::string& name) const { return edits_.Edit(name); }
  QCheckBox* Check(const std::string& name) const { return ByName(checks_, name); }
  QComboBox* Combo(const std::string& name) const { return ByName(combos_, name); }

  QTabWidget* MyPageControl;

  // Signals each time the window has shown its design anew (see tDesignShown).
  tDesignShown& DesignShownSignal() const { return *designShown_; }

protected:
  // Whether the window shows its content on pages of a page control, or on one page that is its
  // central widget (MyPageControl stays null).
  enum class tPages { Control, One };

  // `design`: a design owned elsewhere, which must outlive the window; nullptr: one of its own (a
  // design type that has no default is always given). The window gets its object name (its class
  // name), its caption and its page control.
  TDesignWindow(tDesign* design, QWidget* parent, const char* objectName, const QString& caption,
                tPages pages = tPages::Control)
      : QMainWindow(parent),
        own_(design ? nullptr : OwnDesign()),
        design_(design ? design : own_.get()),
        edits_(this, [this]() -> tEditState& { return design_->EditTexts; }) {
    setObjectName(objectName);
    setWindowTitle(caption);
    MyPageControl = pages == tPages::Control ? MakePageControl(this) : nullptr;
    // Set here, where the design's type is complete (the virtual functions that call them are
    // compiled wherever the window is only named).
    keep_ = [this] { kept_.push_back(std::make_shared<tDesign>(*design_)); };
    giveBack_ = [this](bool threw, const std::function<void(tDesign&)>& failed) {
      std::shared_ptr<tDesign> before = std::move(kept_.back());
      kept_.pop_back();
      if (!threw) return;
      tEditState texts = EditStateAfterRefusal(before->EditTexts, design_->EditTexts);
      *design_ = std::move(*before);
      design_->EditTexts = std::move(texts);
      if (failed) failed(*design_);
      ShowDesignWidgets();
    };
  }

  // A choice list with its object name and items, known by name; a pick the user makes (not one
  // the window shows) runs `pick` with the row.
  QComboBox* AddCombo(QWidget* parent, const std::string& name, const std::vector<std::string>& items,
                      const std::function<void(int)>& pick) {
    QComboBox* c = MakeChoiceList(parent, name, items);
    ConnectPick(c, EditEvents::Command(this, [this, pick](int row) {
                  if (!edits_.showing) pick(row);
                }));
    combos_[name] = c;
    return c;
  }

  // Shows every widget as the design holds it.
  virtual void ShowDesignWidgets() = 0;

  void HandlerBegins() override { keep_(); }
  void HandlerEnds(bool threw) override {
    giveBack_(threw, nullptr);
    if (!threw) DesignShown();
  }
  // The kind's window calls it at the end of showing its design.
  void DesignShown() { emit designShown_->Shown(); }
  // A step of a handler whose failure means something of its own (a failed rating takes the
  // earlier results away): when `step` throws, the design goes back to what it was when the step
  // began, as after a handler that throws, `failed` changes it, the window shows it, and so it
  // stays: the handler's error boundary shows the error and leaves the design as the step left it.
  void FailingStep(const std::function<void()>& step, const std::function<void(tDesign&)>& failed) {
    keep_();
    try {
      step();
    } catch (...) {
      giveBack_(true, failed);
      if (!kept_.empty()) *kept_.back() = *design_;
      throw;
    }
    giveBack_(false, nullptr);
  }
  // Shows what a successful entry changed: the widgets, its trace lines, its notice.
  virtual void InputDone(const tEntryResult& r) = 0;

  // The texts the edits hold become the design's (also where a key filter changed a text without
  // an edit signal); read-only edits show the design's text, which may be newer. A window whose
  // read-only edits take entries too takes theirs as well.
  virtual void TakeEditTexts() { edits_.TakeTexts(); }

  // One entry through an edit (`edit`, its name) or a click (""). An entry the design refuses (the
  // handler throws) leaves the design and every edit as they were when the design was last shown,
  // so a refused text neither stays in its edit nor reaches the design through a later entry;
  // what the user typed elsewhere stays.
  void Entry(const std::function<tEntryResult()>& handler, const std::string& edit = {}) {
    Entry(handler, edit.empty() ? std::vector<std::string>{} : std::vector<std::string>{edit});
  }
  // The same for an entry that reads several edits (`edits`).
  void Entry(const std::function<tEntryResult()>& handler, const std::vector<std::string>& edits) {
    TakeEditTexts();
    RunEntry(
        handler,
        [this, &edits] {
          for (const std::string& edit : edits) design_->EditTexts.Revert(edit);
          ShowDesignWidgets();
        },
        [this](const tEntryResult& r) { InputDone(r); });
  }

  static std::shared_ptr<tDesign> OwnDesign() {
    if constexpr (std::is_default_constructible_v<tDesign>)
      return std::make_shared<tDesign>();
    else
      return nullptr;
  }

  // Shared, so that the design's type need not be complete where the window is only named.
  std::shared_ptr<tDesign> own_;
  tDesign* design_;
  tEditBinding edits_;  // the edits, bound to the design's edit state
  tDesignShown* designShown_ = new tDesignShown(this);
  std::map<std::string, QCheckBox*> checks_;
  std::map<std::string, QComboBox*> combos_;

private:
  std::vector<std::shared_ptr<tDesign>> kept_;  // the design as each running handler found it
  std::function<void()> keep_;
  std::function<void(bool, const std::function<void(tDesign&)>&)> giveBack_;
};
