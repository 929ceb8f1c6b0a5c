// Captions as the user sees them. Tabs, buttons, check boxes and group boxes take a single '&'
// for the mark of a keyboard shortcut: Qt draws the caption without it and underlines the next
// character; "&&" is drawn as one '&'.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QString>
#include <QTabBar>
#include <QWidget>
#include <utility>
#include <vector>

// The text Qt draws for a caption with shortcut marks.
inline QString ShownCaption(const QString& raw) {
  QString shown;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      shown += raw[i];
      continue;
    }
    if (i + 1 < raw.size() && raw[i + 1] == '&') {
      shown += '&';
      ++i;
    }
  }
  return shown;
}

// True when the caption marks a character as a shortcut (a single '&' before it).
inline bool HasShortcutMark(const QString& raw) {
  for (qsizetype i = 0; i < raw.size(); ++i)
    if (raw[i] == '&') {
      if (i + 1 < raw.size() && raw[i + 1] == '&')
        ++i;
      else
        return true;
    }
  return false;
}

// Every tab, button, check box and group box caption in a window: (where, raw text).
inline std::vector<std::pair<QString, QString>> CaptionsOf(QWidget* window) {
  std::vector<std::pair<QString, QString>> captions;
  for (QTabBar* bar : window->findChildren<QTabBar*>())
    for (int i = 0; i < bar->count(); ++i)
      captions.emplace_back(bar->parentWidget() ? bar->parentWidget()->objectName() + " tab" : "tab", bar->tabText(i));
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) captions.emplace_back(b->objectName(), b->text());
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) captions.emplace_back(g->objectName(), g->title());
  return captions;
}
