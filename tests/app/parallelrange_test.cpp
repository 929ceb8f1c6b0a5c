#include "app/parallelrange.h"

#include <gtest/gtest.h>

#include <atomic>

// A flag set while a search runs stops it: no further block starts and the search says so.
TEST(SearchInParts, ACancelledSearchThrowsAndStartsNoFurtherBlock) {
  for (unsigned threads : {1u, 4u}) {
    tCancelFlag cancel{false};
    std::atomic<int> blocks{0};
    EXPECT_THROW(SearchInParts<int>(
                     1000, threads,
                     [&](long long, long long) {
                       if (++blocks == 3) cancel.store(true);
                       return 0;
                     },
                     [](int) { return std::size_t{0}; }, SIZE_MAX, &cancel),
                 tSearchCancelled);
    // The blocks already running when the flag was set end; no new one starts.
    EXPECT_LE(blocks.load(), 2 + static_cast<int>(threads));
  }
  tCancelFlag never{false};
  auto parts = SearchInParts<long long>(
      10, 3, [](long long first, long long last) { return last - first; }, [](long long) { return std::size_t{0}; },
      SIZE_MAX, &never);
  long long total = 0;
  for (long long p : parts) total += p;
  EXPECT_EQ(total, 10);
}
