// The solutions of a finder's search and their designs. A search keeps only what it computed for
// each solution (tooth numbers, a helix angle, a width); a list line is made from the solution,
// and the full design is built the first time something needs it (a preview, a window, a rating,
// the gear set list) and then kept, owned by the list in list order, until the next search.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class tSolution, class tDesign>
class tSolutionList {
public:
  // Builds the design of a solution; throws when the solution gives no design.
  using tBuild = std::function<std::unique_ptr<tDesign>(const tSolution&)>;

  // The solutions of a new search, none of them built yet; the designs of the last search go.
  void Assign(std::vector<tSolution> solutions, tBuild build) {
    Clear();
    solutions_ = std::move(solutions);
    build_ = std::move(build);
    designs_.resize(solutions_.size());
  }
  // Forgets the solutions and designs and gives their memory back.
  void Clear() {
    std::vector<std::unique_ptr<tDesign>>().swap(designs_);
    std::vector<tSolution>().swap(solutions_);
    build_ = nullptr;
  }

  std::size_t size() const { return solutions_.size(); }
  bool empty() const { return solutions_.empty(); }
  const tSolution& Solution(std::size_t i) const { return solutions_[i]; }
  const std::vector<tSolution>& Solutions() const { return solutions_; }

  // The design of solution i, built now when it was not built before; nullptr outside the list.
  // A build that throws keeps nothing and passes the error on (asked again, it is tried again).
  tDesign* Design(std::size_t i) {
    if (i >= solutions_.size()) return nullptr;
    if (!designs_[i]) designs_[i] = build_(solutions_[i]);
    return designs_[i].get();
  }
  // The design of solution i when it was built, else nullptr; builds nothing.
  tDesign* Built(std::size_t i) const { return i < designs_.size() ? designs_[i].get() : nullptr; }
  bool IsBuilt(std::size_t i) const { return Built(i) != nullptr; }
  // Puts a design built elsewhere (for solution i) into the list.
  void Put(std::size_t i, std::unique_ptr<tDesign> design) {
    if (i < designs_.size()) designs_[i] = std::move(design);
  }
  // The built design of solution i, now owned by the caller; nullptr when it was not built. The
  // solution stays listed (asked for again, its design is built anew).
  std::unique_ptr<tDesign> Take(std::size_t i) { return IsBuilt(i) ? std::move(designs_[i]) : nullptr; }
  // f(i, design) for every built design, in list order.
  template <class F>
  void ForEachBuilt(F f) const {
    for (std::size_t i = 0; i < designs_.size(); ++i)
      if (designs_[i]) f(i, *designs_[i]);
  }

private:
  std::vector<tSolution> solutions_;
  std::vector<std::unique_ptr<tDesign>> designs_;
  tBuild build_;
};
