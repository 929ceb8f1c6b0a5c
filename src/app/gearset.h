// A design of any kind as the gear set list takes it: its list line, and how it is opened and
// rated. Each kind supplies one for its designs; it owns the design and the design's window.
#pragma once

#include <string>

class tGearset {
public:
  virtual ~tGearset() = default;
  // The design's line in the gear set list.
  virtual std::string ListLine() const = 0;
  // Shows the design's window, created the first time.
  virtual void Open() = 0;
  // Rates the design in its window (created the first time), which then shows the results.
  virtual void Rate() = 0;
};
