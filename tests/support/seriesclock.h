// Clocks for the optimisation series of every kind. tTestClock starts at 2024-05-17 09:03:27.045
// and moves on by 1 ms on every reading. ReadingsAcrossASecond are scripted readings of the user
// interface's clock that cross a second boundary between two readings.
#pragma once

#include <deque>

#include "app/series.h"

struct tTestClock {
  int calls = 0;
  tSeriesStamp operator()() {
    tSeriesStamp s;
    s.time.tm_year = 124;
    s.time.tm_mon = 4;
    s.time.tm_mday = 17;
    s.time.tm_hour = 9;
    s.time.tm_min = 3;
    s.time.tm_sec = 27;
    s.ms = 45 + calls++;
    return s;
  }
};

// 2024-05-17 03:24:32.941, then 03:24:33.000 and 03:24:33.004: stamps "2024-05-17-03-24-32-941",
// "2024-05-17-03-24-33-000", "2024-05-17-03-24-33-004".
inline std::deque<tClockReading> ReadingsAcrossASecond() {
  std::deque<tClockReading> readings;
  for (const auto& [sec, ms] : {std::pair{32, 941}, std::pair{33, 0}, std::pair{33, 4}}) {
    tClockReading r;
    r.time.tm_year = 124;
    r.time.tm_mon = 4;
    r.time.tm_mday = 17;
    r.time.tm_hour = 3;
    r.time.tm_min = 24;
    r.time.tm_sec = sec;
    r.ms = ms;
    readings.push_back(r);
  }
  return readings;
}
