// A design window's form style for the time of an STplus run: frameless (splash) or stay-on-top.
// The normal style comes back when the scope ends, however the run ends.
#pragma once

#include <QWidget>

class tRunStyle {
public:
  tRunStyle(QWidget* w, Qt::WindowFlags extra) : w_(w), old_(w->windowFlags()), visible_(w->isVisible()) {
    w_->setWindowFlags(old_ | extra);
    if (visible_) w_->show();
  }
  ~tRunStyle() {
    w_->setWindowFlags(old_);
    if (visible_) w_->show();
  }
  tRunStyle(const tRunStyle&) = delete;
  tRunStyle& operator=(const tRunStyle&) = delete;

private:
  QWidget* w_;
  Qt::WindowFlags old_;
  bool visible_;
};
