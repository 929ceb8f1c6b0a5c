// A single-stage design as the gear set list takes it (app/gearset.h): the design and its window.
#pragma once

#include <memory>

#include "app/ui/designwindows.h"

class TSgs;
class tSgsDesign;

class tSgsGearset : public tWindowedGearset<tSgsDesign, TSgs> {
public:
  explicit tSgsGearset(std::unique_ptr<tSgsDesign> design);
  ~tSgsGearset() override;

  // 'Sgs   17  53 i =  3.1176'.
  std::string ListLine() const override;
  // The design's STplus calculation, which shows the window and the results.
  void Rate() override;
};
