// Window tests: the layouts of every window done and the events they post handled, as after the
// event loop has run; and the screens the tests open windows on.
#pragma once

#include <QApplication>
#include <QRect>
#include <QSize>

// Lets every pending layout request and posted event run (a few rounds: a layout done may ask its
// parent's layout for another).
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
  }
}

// The screens of a small laptop and of a large desktop.
inline QSize LaptopScreen() { return {1366, 768}; }
inline QSize LargeScreen() { return {1920, 1200}; }
// What of a screen windows may take: all of it but a task bar 40 px tall.
inline QRect AvailableOn(QSize screen) { return {0, 0, screen.width(), screen.height() - 40}; }
