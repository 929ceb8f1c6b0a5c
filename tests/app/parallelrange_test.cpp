#include "app/parallelrange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "app/collectuserio.h"
#include "app/userio.h"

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

// Work on the threads of a split search reports through the interface its calling thread
// installed for itself; a thread that installed none reports through the program's.
TEST(SearchInParts, ItsThreadsReportThroughTheCallersOwnInterface) {
  // Both take reports from several threads at once.
  tCollectingUserIO program, collected;
  tUserIOScope programScope(program);
  auto report = [](unsigned threads) {
    SearchInParts<int>(
        16, threads,
        [](long long first, long long) {
          UserIO().ShowMessage("block " + std::to_string(first));
          return 0;
        },
        [](int) { return std::size_t{0}; });
  };
  auto count = [](tCollectingUserIO& io) {
    tScriptedUserIO seen;
    io.HandOn(seen);
    return seen.Messages();
  };
  {
    const tThreadUserIOScope mine(&collected);
    report(4);
  }
  EXPECT_EQ(count(collected).size(), 16u);
  EXPECT_TRUE(count(program).empty());
  // Another thread meanwhile keeps the program's interface.
  std::thread other([&] { UserIO().ShowMessage("elsewhere"); });
  other.join();
  EXPECT_EQ(count(program), std::vector<std::string>{"elsewhere"});
  report(4);
  EXPECT_EQ(count(program).size(), 16u);
  EXPECT_TRUE(count(collected).empty());
}
