#include "app/editstate.h"

#include "app/entryguard.h"

namespace {

const std::string& Find(const tEditState::tMap& m, const std::string& key) {
  static const std::string empty;
  auto it = m.find(key);
  return it == m.end() ? empty : it->second;
}

}  // namespace

const std::string& tEditState::Text(const std::string& edit) const { return Find(texts_, edit); }

const std::string& tEditState::ShownText(const std::string& edit) const { return Find(shown_, edit); }

void tEditState::Type(const std::string& edit, std::string text) { texts_[edit] = std::move(text); }

void tEditState::Show(const std::string& edit, std::string text) {
  if (Changed(edit)) return;
  ShowOver(edit, std::move(text));
}

void tEditState::ShowOver(const std::string& edit, std::string text) {
  shown_[edit] = text;
  texts_[edit] = std::move(text);
}

bool tEditState::Changed(const std::string& edit) const { return Text(edit) != ShownText(edit); }

void tEditState::Take(const std::string& edit) {
  auto it = texts_.find(edit);
  if (it == texts_.end())
    shown_.erase(edit);
  else
    shown_[edit] = it->second;
}

void tEditState::Revert(const std::string& edit) {
  auto it = shown_.find(edit);
  if (it == shown_.end())
    texts_.erase(edit);
  else
    texts_[edit] = it->second;
}

std::vector<std::string> tEditState::ChangedEdits() const {
  std::vector<std::string> out;
  for (const auto& [name, text] : texts_)
    if (Changed(name)) out.push_back(name);
  for (const auto& [name, text] : shown_)
    if (!texts_.count(name) && !text.empty()) out.push_back(name);
  return out;
}

void tEditState::clear() {
  texts_.clear();
  shown_.clear();
}

void tEditState::TakeAll() {
  for (const auto& [name, text] : texts_) shown_[name] = text;
  for (auto it = shown_.begin(); it != shown_.end();)
    it = texts_.count(it->first) ? std::next(it) : shown_.erase(it);
}

std::string tEditState::Field(const std::string& edit) const {
  if (fields_) {
    auto it = fields_->find(edit);
    if (it != fields_->end() && !it->second.empty()) return it->second;
  }
  return EntryField(edit);
}
