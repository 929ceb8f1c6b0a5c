// How a picture window follows the design of its design window: a change marks the picture stale,
// and it is made anew once the design window's handler has ended (a refused entry gives the design
// back first), and only while the window is on screen; a hidden window makes it when it is shown.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class tDesignFollow {
public:
  tDesignFollow(QWidget* window, std::function<void()> refresh) : window_(window), refresh_(std::move(refresh)) {}

  // The design window showed its design anew.
  void DesignShown() {
    stale_ = true;
    if (pending_ || !window_->isVisible()) return;
    pending_ = true;
    QTimer::singleShot(0, window_, [this] {
      pending_ = false;
      if (stale_ && window_->isVisible()) Refresh();
    });
  }
  // The window is shown: a stale picture is made anew.
  void WindowShown() {
    if (stale_) Refresh();
  }
  // Makes the picture anew now.
  void Refresh() {
    stale_ = false;
    refresh_();
  }

private:
  QWidget* window_;
  std::function<void()> refresh_;
  bool stale_ = true;     // the design was shown anew since the picture was made
  bool pending_ = false;  // a refresh is on its way
};
