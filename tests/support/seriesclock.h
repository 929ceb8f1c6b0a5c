// Clocks for the optimisation series of every kind. tTestClock starts at 2024-05-17 09:03:27.045
// and moves on by 1 ms on every reading. ReadingsAcrossASecond are scripted readings of the user
// interface's clock that cross a second boundary between two readings.
#pragma once

#include <deque>

#include "app/series.h"

// A reading on 2024-05-17.
inline tClockReading TestReading(int hour, int min, int sec, int ms) {
  tClockReading r;
  r.time.tm_year = 124;
  r.time.tm_mon = 4;
  r.time.tm_mday = 17;
  r.time.tm_hour = hour;
  r.time.tm_min = min;
  r.time.tm_sec = sec;
  r.ms = ms;
  return r;
}

struct tTestClock {
  int calls = 0;
  tSeriesStamp operator()() { return TestReading(9, 3, 27, 45 + calls++); }
};

// 03:24:32.941, then 03:24:33.000 and 03:24:33.004: stamps "2024-05-17-03-24-32-941",
// "2024-05-17-03-24-33-000", "2024-05-17-03-24-33-004".
inline std::deque<tClockReading> ReadingsAcrossASecond() {
  return {TestReading(3, 24, 32, 941), TestReading(3, 24, 33, 0), TestReading(3, 24, 33, 4)};
}
