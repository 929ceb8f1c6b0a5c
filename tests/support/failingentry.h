// A design window whose handler fails half way: the next entry that succeeds throws once the
// window has shown it, so the design has changed when the error reaches the handler's boundary.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "app/entry.h"

template <class TWindow>
class tFailingAfterEntry : public TWindow {
public:
  using TWindow::TWindow;
  // The message the next successful entry throws after it was shown ("": none); it throws once.
  std::string failWith;

protected:
  void InputDone(const tEntryResult& result) override {
    TWindow::InputDone(result);
    if (failWith.empty()) return;
    throw std::runtime_error(std::exchange(failWith, std::string()));
  }
};
