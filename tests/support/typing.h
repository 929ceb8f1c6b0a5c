// Typing into edits as the user does it: over a selection, and entering and leaving edits without
// typing.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <map>
#include <string>
#include <vector>

// Selects the whole of the edit's text, deletes it, types `text` (an empty one leaves the edit
// empty) and ends the entry with Enter.
inline void TypeOver(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Return);
}

// Enters each edit in turn and leaves it without typing, by Enter and by the focus moving on to the
// next, `rounds` times over (the window must be active for the focus to move).
inline void LeaveUnchanged(const std::vector<QLineEdit*>& edits, int rounds = 2) {
  for (int round = 0; round < rounds; ++round)
    for (QLineEdit* e : edits) {
      e->setFocus();
      QTest::keyClick(e, Qt::Key_Return);
    }
}

// The edits' texts.
inline std::vector<std::string> Texts(const std::vector<QLineEdit*>& edits) {
  std::vector<std::string> t;
  for (const QLineEdit* e : edits) t.push_back(e->text().toStdString());
  return t;
}

// Every edit of a window by name with its text; with `typedOnly`, only the edits that take typing.
inline std::map<std::string, std::string> EditTexts(const QWidget& w, bool typedOnly = false) {
  std::map<std::string, std::string> texts;
  for (const QLineEdit* e : w.findChildren<QLineEdit*>())
    if (!typedOnly || !e->isReadOnly()) texts[e->objectName().toStdString()] = e->text().toStdString();
  return texts;
}

// The edits whose texts differ between two looks at a window: "name: before -> now".
inline std::vector<std::string> ChangedTexts(const std::map<std::string, std::string>& before,
                                             const std::map<std::string, std::string>& now) {
  std::vector<std::string> changed;
  for (const auto& [name, text] : now) {
    auto it = before.find(name);
    const std::string was = it == before.end() ? "(none)" : it->second;
    if (was != text) changed.push_back(name + ": \"" + was + "\" -> \"" + text + "\"");
  }
  return changed;
}
