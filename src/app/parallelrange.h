// Splitting a search over the machine's cores: the outermost range of a search is cut into its
// values, each value is searched on its own by one of several threads, and the caller merges the
// parts in the order of the values, so that the result is that of the plain loops.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "app/userio.h"

// A search asked to stop (the user cancelled it) ends with this exception; what it found so far
// is dropped.
struct tSearchCancelled : std::exception {
  const char* what() const noexcept override { return "The search was cancelled."; }
};
// The flag a search looks at now and then; set from another thread to stop the search.
using tCancelFlag = std::atomic<bool>;
inline void ThrowIfCancelled(const tCancelFlag* cancel) {
  if (cancel && cancel->load(std::memory_order_relaxed)) throw tSearchCancelled();
}

// The number of threads a search uses when it is asked for `threads` (0: one per core), never
// more than there are values to share out.
inline unsigned SearchThreads(unsigned threads, long long values) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  if (values < static_cast<long long>(threads)) threads = static_cast<unsigned>(std::max(1LL, values));
  return threads;
}

// Cuts the values 0..values-1 into consecutive blocks, runs work(first, last) for the values
// [first, last) of each block on SearchThreads(threads, values) threads and returns the parts in
// the order of the blocks. kept(part) counts what a part keeps: once the parts 0..j together keep
// more than `enough`, no part after j is started (those stay default-constructed), so a merge in
// order that stops after `enough` items never meets them. An exception of a part is rethrown.
// With `cancel` set, no block starts any more and the search throws tSearchCancelled.
template <class Part, class Work, class Kept>
std::vector<Part> SearchInParts(long long values, unsigned threads, Work blockWork, Kept kept,
                                std::size_t enough = std::numeric_limits<std::size_t>::max(),
                                const tCancelFlag* cancel = nullptr) {
  if (values <= 0) return {};
  const unsigned n = SearchThreads(threads, values);
  // Enough blocks for an even share whatever their cost, few enough to be cheap to keep; on one
  // thread still several, so that a cancel is seen between them.
  const long long count = std::min<long long>(values, 64LL * n);
  auto work = [&](long long i) {
    const long long first = values / count * i + std::min(i, values % count);
    const long long last = first + values / count + (i < values % count ? 1 : 0);
    ThrowIfCancelled(cancel);
    return blockWork(first, last);
  };
  std::vector<Part> parts(static_cast<std::size_t>(count));
  if (n <= 1) {
    std::size_t total = 0;
    for (long long i = 0; i < count; ++i) {
      parts[static_cast<std::size_t>(i)] = work(i);
      total += kept(parts[static_cast<std::size_t>(i)]);
      if (total > enough) break;
    }
    return parts;
  }
  std::atomic<long long> next{0};
  std::atomic<long long> stopAfter{count};  // parts after this index are not needed
  std::mutex m;
  std::vector<char> done(parts.size(), 0);
  long long prefix = 0;       // parts 0..prefix-1 are done
  std::size_t prefixKept = 0;  // what they keep together
  bool enoughFound = false;
  std::exception_ptr failure;
  // Each thread reports through the interface the calling thread reports through.
  tUserIO* const callersIO = ThreadUserIO();
  auto run = [&] {
    const tThreadUserIOScope reporting(callersIO);
    for (;;) {
      const long long i = next.fetch_add(1);
      if (i >= count || i > stopAfter.load()) return;
      try {
        Part part = work(i);
        std::lock_guard<std::mutex> lock(m);
        parts[static_cast<std::size_t>(i)] = std::move(part);
        done[static_cast<std::size_t>(i)] = 1;
        while (!enoughFound && prefix < count && done[static_cast<std::size_t>(prefix)]) {
          prefixKept += kept(parts[static_cast<std::size_t>(prefix)]);
          if (prefixKept > enough) {
            enoughFound = true;
            stopAfter.store(prefix);
            break;
          }
          ++prefix;
        }
      } catch (...) {
        std::lock_guard<std::mutex> lock(m);
        if (!failure) failure = std::current_exception();
        stopAfter.store(-1);
        return;
      }
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(n - 1);
  for (unsigned t = 1; t < n; ++t) pool.emplace_back(run);
  run();
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return parts;
}
