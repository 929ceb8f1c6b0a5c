// A stepped planetary design as the gear set list takes it (app/gearset.h): the design and its
// window.
#pragma once

#include <memory>

#include "app/gearset.h"
#include "app/ui/designwindows.h"

class TSpgs;
class tSpgsDesign;

class tSpgsGearset : public tGearset {
public:
  explicit tSpgsGearset(std::unique_ptr<tSpgsDesign> design);
  ~tSpgsGearset() override;

  // 'Spgs  25  46  23  -97 i =  8.7600'.
  std::string ListLine() const override;
  void Open() override;
  // The window's STplus start (this kind has no STplus run of its own yet: the window only shows).
  void Rate() override;

  tSpgsDesign& Design() const { return *design_; }
  TSpgs* Window() const { return window_.Find(); }

private:
  std::unique_ptr<tSpgsDesign> design_;
  tDesignWindow<TSpgs> window_;  // declared after the design: goes first
};
