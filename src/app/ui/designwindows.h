// The windows of listed designs: a design's window is created the first time the design is
// opened and is owned with the design. A window shows the design it was made for, so it goes
// before that design: clear the windows before the designs change, or declare them after the
// designs. A new search keeps the designs whose windows are open (KeepOpen): the user's window
// is never closed behind their back.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "app/gearset.h"
#include "app/ui/designkeeper.h"
#include "app/ui/uiutil.h"

// The window of one design. TWindow is built from a pointer to the design it shows.
template <class TWindow>
class tDesignWindow {
public:
  // The design's window, created now when it was not opened before.
  template <class tDesign>
  TWindow& Open(tDesign& design) {
    if (!window_) window_ = std::make_unique<TWindow>(&design);
    return *window_;
  }
  // The window when it was opened, else nullptr.
  TWindow* Find() const { return window_.get(); }
  void Clear() { window_.reset(); }
  // The window, now owned by the caller.
  std::unique_ptr<TWindow> Release() { return std::move(window_); }

private:
  std::unique_ptr<TWindow> window_;
};

// The windows of a design list, window i for design i.
template <class TWindow>
class tDesignWindows {
public:
  template <class tDesign>
  TWindow& Open(std::size_t i, tDesign& design) {
    if (i >= windows_.size()) windows_.resize(i + 1);
    return windows_[i].Open(design);
  }
  TWindow* Find(std::size_t i) const { return i < windows_.size() ? windows_[i].Find() : nullptr; }
  // Frees every window, the kept ones as well (the end of the finder).
  void Clear() {
    windows_.clear();
    keeper_.Clear();
  }
  // Before the list is cleared for a new search: each window on screen goes, with its design
  // (take(i) hands design i over and leaves the list), to the keeper until the user closes it;
  // the other windows are freed.
  template <class F>
  void KeepOpen(F take) {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
      TWindow* window = windows_[i].Find();
      if (!window || !window->isVisible()) continue;
      auto design = take(i);
      if (design) keeper_.Keep(std::move(design), windows_[i].Release());
    }
    windows_.clear();
  }
  // f(window) for every window that was opened, in list order.
  template <class F>
  void ForEachOpen(F f) const {
    for (const auto& w : windows_)
      if (TWindow* window = w.Find()) f(*window);
  }

private:
  std::vector<tDesignWindow<TWindow>> windows_;
  tDesignKeeper keeper_;
};

// A design of one kind as the gear set list takes it (app/gearset.h): the list owns it, and it
// owns the design and the design's window, which is created the first time it is opened or rated.
// A kind supplies the list line and the rating.
template <class tDesign, class TWindow>
class tWindowedGearset : public tGearset {
public:
  explicit tWindowedGearset(std::unique_ptr<tDesign> design) : design_(std::move(design)) {}

  void Open() override { ShowWindow(&DesignWindow()); }

  tDesign& Design() const { return *design_; }
  // The window when it was opened, else nullptr.
  TWindow* Window() const { return window_.Find(); }

protected:
  // The window, created now when it was not opened before.
  TWindow& DesignWindow() { return window_.Open(*design_); }

private:
  std::unique_ptr<tDesign> design_;
  tDesignWindow<TWindow> window_;  // declared after the design: goes first
};
