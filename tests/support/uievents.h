// Lets the event loop run, deferred deletes included, until a condition holds (a bounded number
// of rounds, no clock involved).
#pragma once

#include <QCoreApplication>
#include <QEvent>

template <class F>
bool ProcessEventsUntil(F done) {
  for (int round = 0; round < 100 && !done(); ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return done();
}
