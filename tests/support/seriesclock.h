// A clock for the optimisation series of every kind: it starts at 2024-05-17 09:03:27.045 and
// moves on by 1 ms on every reading.
#pragma once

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
