// A stepped planetary design as the gear set list takes it (app/gearset.h): the design and its
// window.
#pragma once

#include <memory>

#include "app/ui/designwindows.h"

class TSpgs;
class tSpgsDesign;

class tSpgsGearset : public tWindowedGearset<tSpgsDesign, TSpgs> {
public:
  explicit tSpgsGearset(std::unique_ptr<tSpgsDesign> design);
  ~tSpgsGearset() override;

  // 'Spgs  25  46  23  -97 i =  8.7600'.
  std::string ListLine() const override;
  // The window's STplus start (this kind has no STplus run of its own yet: the window only shows).
  void Rate() override;
};
