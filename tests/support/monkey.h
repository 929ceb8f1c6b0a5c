// Randomized-input ("monkey") driving of a window: with a fixed seed, a bounded number of steps each
// pastes a nasty or random text into an editable edit and finishes the entry (Enter or focus loss), or
// clicks a check box / radio button / button, or picks a combo-box item. After every step the
// window must still be sound: nothing the program wrote into an edit or a list holds "nan" or "inf",
// every filled read-only edit holds a finite number, and no internal error reached the user (a
// message that quotes what the user typed is the intended reaction).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/numtext.h"
#include "app/userio.h"

namespace monkey {

// Texts that have broken numeric input somewhere before.
inline const std::vector<std::string>& NastyTexts() {
  static const std::vector<std::string> t = {
      "", "-", "0", "-0", "1e308", "-1e308", "1e-320", "nan", "inf", "-inf", "NaN", "90", "-90", "89.9999",
      "1e6", "-5", "0.0001", "abc", "1,5", "  7", "7 ", ".", "e", "1e", "+", "0x10", "2147483648", "-2147483649", "100000", "2147483647",
      "99999999999999999999999999999999", "12345678901234567890123456789012345678901234567890.5",
      std::string(400, '9'), "1e400", "-1e-400", "0.5", "1", "2", "3", "100", "-1"};
  return t;
}

// True when the text holds "nan" or "inf" in any case.
inline bool HasNanOrInf(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
}

// True when a line or message holds "nan", "inf" or "infinity" as a word of its own (words such
// as "infinite" or "Einfluss" are fine).
inline bool HasNanOrInfWord(const std::string& s) {
  std::string word;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    const unsigned char c = i < s.size() ? (unsigned char)s[i] : ' ';
    if (std::isalpha(c)) {
      word += char(std::tolower(c));
      continue;
    }
    if (word == "nan" || word == "inf" || word == "infinity") return true;
    word.clear();
  }
  return false;
}

// Texts of errors that mean an internal fault escaped to the user instead of a clear message.
inline bool IsInternalError(const std::string& s) {
  for (const char* bad : {"Unknown error", "std::", "bad_alloc", "vector::", "basic_string", "stoi", "stod",
                          "out_of_range", "bad_array", "_M_"})
    if (s.find(bad) != std::string::npos) return true;
  return false;
}

inline void CheckLines(const std::vector<std::string>& lines, const std::string& where) {
  for (const std::string& l : lines) EXPECT_FALSE(HasNanOrInfWord(l)) << where << ": " << l;
}

// Aborts the program when one step takes longer than a generous limit: a hang is a fault, and
// without this the test would only end at the test driver's timeout with no hint of the step.
class tWatchdog {
public:
  explicit tWatchdog(int seconds) : limit_(seconds), thread_([this] { Watch(); }) {}
  ~tWatchdog() {
    {
      std::lock_guard<std::mutex> l(m_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  void Step(const std::string& what) {
    std::lock_guard<std::mutex> l(m_);
    what_ = what;
    start_ = std::chrono::steady_clock::now();
    ++step_;
    cv_.notify_all();
  }

private:
  void Watch() {
    std::unique_lock<std::mutex> l(m_);
    while (!stop_) {
      const long long step = step_;
      if (cv_.wait_until(l, start_ + std::chrono::seconds(limit_), [&] { return stop_ || step_ != step; })) continue;
      std::fprintf(stderr, "monkey: step hangs: %s\n", what_.c_str());
      std::abort();
    }
  }
  int limit_;
  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false;
  long long step_ = 0;
  std::string what_ = "start";
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::thread thread_;
};

// Plausible values of one edit.
struct tRange {
  double lo, hi;
  bool whole = false;
};

// A random number of the range as a text, with a random number of decimals unless whole.
inline std::string RandomNumber(std::mt19937& rng, const tRange& r) {
  const double x = std::uniform_real_distribution<double>(r.lo, r.hi)(rng);
  const int decimals = r.whole ? 0 : std::uniform_int_distribution<int>(0, 4)(rng);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

// One window under test and what the monkey may do with it.
struct tTarget {
  QWidget* window = nullptr;
  std::vector<QLineEdit*> edits;           // editable edits (found when empty)
  std::vector<QAbstractButton*> buttons;   // buttons to click (check boxes and radio buttons found when empty)
  std::vector<QComboBox*> combos;          // found when empty
  std::set<std::string> textEdits;         // read-only edits that hold words, not numbers
  std::map<std::string, tRange> ranges;   // plausible values of edits (others: near their value)
  std::function<void(int step)> periodic;  // every few steps: files written, further checks
  std::function<std::vector<std::string>()> extraLines;  // other list lines that must stay clean
};

class tMonkey {
public:
  tMonkey(tTarget target, unsigned seed) : t_(std::move(target)), rng_(seed) {
    if (t_.edits.empty())
      for (QLineEdit* e : t_.window->findChildren<QLineEdit*>())
        if (!e->isReadOnly() && !e->objectName().isEmpty()) t_.edits.push_back(e);
    for (QLineEdit* e : t_.edits) initial_[e] = e->text();
    if (t_.buttons.empty()) {
      for (QCheckBox* c : t_.window->findChildren<QCheckBox*>()) t_.buttons.push_back(c);
      for (QRadioButton* r : t_.window->findChildren<QRadioButton*>()) t_.buttons.push_back(r);
    }
    if (t_.combos.empty())
      for (QComboBox* c : t_.window->findChildren<QComboBox*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_")) t_.combos.push_back(c);
  }

  void Run(int steps, tScriptedUserIO& io) {
    tWatchdog dog(60);
    for (int step = 0; step < steps; ++step) {
      const std::size_t shownBefore = io.shown.size();
      const std::string what = Act(dog);
      history_.push_back(what);
      if (std::getenv("MONKEY_VERBOSE")) {
        std::fprintf(stderr, "%s\n", what.c_str());
        for (std::size_t i = shownBefore; i < io.shown.size(); ++i)
          std::fprintf(stderr, "    %s: %s\n", io.shown[i].kind.c_str(), io.shown[i].text.c_str());
      }
      SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
      for (std::size_t i = shownBefore; i < io.shown.size(); ++i) {
        EXPECT_FALSE(IsInternalError(io.shown[i].text)) << io.shown[i].kind << ": " << io.shown[i].text;
      }
      CheckWindow();
      if (t_.periodic && step % 10 == 9) {
        dog.Step("periodic checks after step " + std::to_string(step));
        t_.periodic(step);
      }
      if (::testing::Test::HasFailure()) {
        std::string history;
        for (std::size_t i = history_.size() > 12 ? history_.size() - 12 : 0; i < history_.size(); ++i)
          history += "\n  " + history_[i].substr(0, 160);
        ADD_FAILURE() << "monkey stopped at step " << step << ": " << what << "; the last steps:" << history;
        return;
      }
      io.shown.clear();
      io.answers.clear();
    }
  }

private:
  std::string Act(tWatchdog& dog) {
    const int total = int(t_.edits.size() * 4 + t_.buttons.size() + t_.combos.size());
    if (Pick(8) == 0) {
      // Plausible values into every edit (from its range, else its first value), so that the
      // actions get past the input checks again.
      dog.Step("plausible values");
      std::string what = "plausible values:";
      for (QLineEdit* e : t_.edits) {
        auto r = t_.ranges.find(Name(e));
        if (!e->isEnabled() || e->isReadOnly()) continue;
        const QString text =
            r != t_.ranges.end() ? QString::fromStdString(RandomNumber(rng_, r->second)) : initial_[e];
        what += " " + Name(e) + "=" + text.toStdString();
        typed_[e] = text;
        e->setFocus();
        e->selectAll();
        e->insert(text);
        QTest::keyClick(e, Qt::Key_Return);
      }
      return what;
    }
    int k = Pick(total);
    if (k < int(t_.edits.size() * 4)) {
      QLineEdit* e = t_.edits[std::size_t(k / 4)];
      if (!e->isEnabled() || e->isReadOnly()) return "skip " + Name(e);
      std::string text;
      if (Pick(2) == 0) {
        auto r = t_.ranges.find(Name(e));
        text = r != t_.ranges.end() ? RandomNumber(rng_, r->second) : Near(e->text());
      }
      else
        text = NastyTexts()[std::size_t(Pick(int(NastyTexts().size())))];
      const bool leave = Pick(2) == 0;
      const std::string what = "edit " + Name(e) + " = \"" + text + "\"" + (leave ? " (focus loss)" : " (Enter)");
      dog.Step(what);
      typed_[e] = QString::fromStdString(text);
      // Pasted over the whole text, as a user may do past any key filter.
      e->setFocus();
      e->selectAll();
      e->insert(QString::fromStdString(text));
      if (e->text() != QString::fromStdString(text)) e->setText(QString::fromStdString(text));
      if (leave) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
      } else {
        QTest::keyClick(e, Qt::Key_Return);
      }
      return what;
    }
    k -= int(t_.edits.size() * 4);
    if (k < int(t_.buttons.size())) {
      QAbstractButton* b = t_.buttons[std::size_t(k)];
      if (!b->isEnabled()) return "skip " + Name(b);
      QPoint at = qobject_cast<QPushButton*>(b) ? b->rect().center() : QPoint(8, b->height() / 2);
      dog.Step("click " + Name(b));
      QTest::mouseClick(b, Qt::LeftButton, {}, at);
      return "click " + Name(b);
    }
    k -= int(t_.buttons.size());
    QComboBox* c = t_.combos[std::size_t(k)];
    if (!c->isEnabled() || c->count() == 0) return "skip " + Name(c);
    const int i = Pick(c->count());
    dog.Step("combo " + Name(c) + " = " + c->itemText(i).toStdString());
    c->setFocus();
    c->setCurrentIndex(i);
    emit c->activated(i);
    return "combo " + Name(c) + " = " + c->itemText(i).toStdString();
  }

  void CheckWindow() {
    for (QLineEdit* e : t_.window->findChildren<QLineEdit*>()) {
      const QString text = e->text();
      auto typed = typed_.find(e);
      if (typed != typed_.end() && typed->second == text) continue;  // the user's own text, left as typed
      const std::string s = text.toStdString();
      EXPECT_FALSE(HasNanOrInf(s)) << Name(e) << " = \"" << s << "\"";
      if (e->isReadOnly() && !text.trimmed().isEmpty() && !t_.textEdits.count(Name(e))) {
        double x = 0;
        EXPECT_TRUE(TryValFloat(text.trimmed().toStdString(), x) && std::isfinite(x))
            << Name(e) << " = \"" << s << "\"";
      }
    }
    for (QListWidget* l : t_.window->findChildren<QListWidget*>())
      for (int i = 0; i < l->count(); ++i)
        EXPECT_FALSE(HasNanOrInfWord(l->item(i)->text().toStdString())) << Name(l) << ": " << l->item(i)->text().toStdString();
    if (t_.extraLines) CheckLines(t_.extraLines(), "lines");
  }

  // A plausible value: the edit's number changed by up to half of it.
  std::string Near(const QString& now) {
    double x = 0;
    if (!TryValFloat(now.trimmed().toStdString(), x) || !std::isfinite(x) || x == 0) x = 10;
    const double y = x * std::uniform_real_distribution<double>(0.5, 1.5)(rng_);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", now.contains('.') ? Pick(5) : 0, y);
    return buf;
  }
  int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  static std::string Name(QObject* o) { return o->objectName().toStdString(); }

  tTarget t_;
  std::mt19937 rng_;
  std::map<QLineEdit*, QString> typed_;
  std::map<QLineEdit*, QString> initial_;
  std::vector<std::string> history_;
};

}  // namespace monkey
