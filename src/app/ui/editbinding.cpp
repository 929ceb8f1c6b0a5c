#include "app/ui/editbinding.h"

#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

#include "app/editstate.h"
#include "app/entryguard.h"
#include "app/numtext.h"
#include "app/ui/editevents.h"
#include "app/ui/keyfilters.h"
#include "app/ui/widgets.h"

tEditBinding::tEditBinding(QWidget* owner, std::function<tEditState&()> state)
    : owner_(owner), state_(std::move(state)) {}

tEditBinding::tEditBinding(QWidget* owner)
    : owner_(owner), own_(std::make_shared<tEditState>()), state_([own = own_.get()]() -> tEditState& { return *own; }) {}

QLineEdit* tEditBinding::Add(const std::string& name, QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, owner_, [this, name](const QString& t) {
    if (!showing) state_().Type(name, t.toStdString());
  });
  edits_[name] = edit;
  known_[name] = edit;
  return edit;
}

QLineEdit* tEditBinding::Edit(const std::string& name) const { return ByName(edits_, name); }

void tEditBinding::FilterKeys(const std::set<std::string>& intEdits, const std::set<std::string>& textEdits,
                              void (*intFilter)(QLineEdit*)) {
  for (const auto& [name, edit] : edits_) {
    if (intEdits.count(name))
      (intFilter ? intFilter : IntInput)(edit);
    else if (!textEdits.count(name))
      FloatInput(edit);
  }
}

void tEditBinding::OnEditingDone(const std::vector<std::string>& names,
                                 const std::function<void(const std::string&)>& entry) {
  for (const std::string& name : names)
    if (QLineEdit* e = Edit(name)) EditEvents::OnEditingDone(owner_, e, [entry, name] { entry(name); });
}

void tEditBinding::OnChangedEditingDone(QLineEdit* edit, std::function<void()> entry) {
  known_[edit->objectName().toStdString()] = edit;
  EditEvents::OnEditingDone(owner_, edit, [this, edit, entry = std::move(entry)] {
    if (!Changed(edit)) return;
    // The text counts as typed (also one that reached the edit without an edit signal), then as
    // taken; refused, it goes, and what the entry showed goes with it.
    const std::string name = edit->objectName().toStdString();
    const std::string typed = edit->text().toStdString();
    tEditState& state = state_();
    const tEditState kept = state;
    state.Type(name, typed);
    state.Take(name);
    try {
      entry();
    } catch (const EConvertError&) {
      // The integer conversion's own message, which the finders give as it is.
      PutBack(kept, name);
      throw;
    } catch (const std::exception& e) {
      PutBack(kept, name);
      // The refusal of this entry: the field as its label names it, the text typed and why, in
      // the one sentence of every refusal (a refusal that names them already stays as it is).
      throw ERefused<std::runtime_error>(EntryRefusal(e, EditField(edit), typed));
    } catch (...) {
      PutBack(kept, name);
      throw;
    }
  });
}

void tEditBinding::PutBack(const tEditState& kept, const std::string& refused) {
  tEditState& state = state_();
  for (const auto& [name, edit] : known_) {
    if (name != refused && state.ShownText(name) == kept.ShownText(name)) continue;
    state.ShowOver(name, kept.ShownText(name));
    // A text typed elsewhere that nothing has taken yet stays typed; the refused one goes.
    if (name != refused && kept.Changed(name)) state.Type(name, kept.Text(name));
    ShowStateText(edit);
  }
}

void tEditBinding::ShowStateText(QLineEdit* edit) {
  const QString t = QString::fromStdString(state_().Text(edit->objectName().toStdString()));
  if (edit->text() == t) return;
  const bool wasShowing = showing;
  showing = true;
  edit->setText(t);
  showing = wasShowing;
}

bool tEditBinding::Changed(const QLineEdit* edit) const {
  return edit->text().toStdString() != state_().ShownText(edit->objectName().toStdString());
}

void tEditBinding::ReadOnlyUnlessRead(const std::vector<std::string>& entries, const std::vector<std::string>& readBack,
                                      const std::set<std::string>& others) {
  auto listed = [](const std::vector<std::string>& v, const std::string& n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  for (const auto& [name, edit] : edits_)
    if (!edit->isReadOnly() && !listed(entries, name) && !listed(readBack, name) && !others.count(name))
      SetReadOnlyLook(edit, true);
}

std::shared_ptr<const std::map<std::string, std::string>> tEditBinding::FieldNames() {
  if (!names_) {
    auto names = std::make_shared<std::map<std::string, std::string>>();
    for (const auto& [name, edit] : edits_) (*names)[name] = EditField(edit);
    names_ = std::move(names);
  }
  return names_;
}

void tEditBinding::NameFields() {
  tEditState& state = state_();
  if (state.FieldNames() != FieldNames()) state.NameFields(FieldNames());
}

void tEditBinding::ShowTexts() {
  const tEditState& state = state_();
  for (auto& [name, edit] : edits_) {
    auto it = state.find(name);
    if (it == state.end()) continue;
    const QString t = QString::fromStdString(it->second);
    if (edit->text() != t) edit->setText(t);
  }
}

void tEditBinding::Show(QLineEdit* edit, const std::string& text) {
  const std::string name = edit->objectName().toStdString();
  known_[name] = edit;
  state_().ShowOver(name, text);
  ShowStateText(edit);
}

void tEditBinding::TakeTexts() {
  tEditState& state = state_();
  for (const auto& [name, e] : edits_) {
    if (e->isReadOnly()) continue;
    const std::string text = e->text().toStdString();
    if (state.Text(name) != text) state.Type(name, text);
  }
}
