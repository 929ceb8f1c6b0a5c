// The designs a finder found or the gear set list holds: the list owns them, in list order, so
// entry i belongs to list line i. Their windows are kept beside the list (app/ui/designwindows.h)
// and go before the designs they show.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template <class tDesign>
class tDesignList {
public:
  void Add(std::unique_ptr<tDesign> design) { designs_.push_back(std::move(design)); }
  void Reserve(std::size_t n) { designs_.reserve(n); }
  void Clear() { designs_.clear(); }
  // Design i, now owned by the caller; its entry stays, empty. Null outside the list.
  std::unique_ptr<tDesign> Take(std::size_t i) { return i < designs_.size() ? std::move(designs_[i]) : nullptr; }

  std::size_t size() const { return designs_.size(); }
  bool empty() const { return designs_.empty(); }
  // Design i; nullptr outside the list.
  tDesign* Design(std::size_t i) const { return i < designs_.size() ? designs_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<tDesign>>& Designs() const { return designs_; }
  tDesign& Last() const { return *designs_.back(); }

private:
  std::vector<std::unique_ptr<tDesign>> designs_;
};
