// What work on several threads reports, collected while it runs and handed on afterwards from
// the calling thread, in the order of the work's items (a missing material, a set that cannot
// be computed), as if the items had been worked through one after the other.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/userio.h"

class tCollectingUserIO : public tUserIO {
public:
  // The item the calling thread works on: what it reports is put in order by it.
  static void SetItem(std::size_t item) { Item() = item; }

  void ShowMessage(const std::string& text) override { Add(false, text); }
  void ShowError(const std::string& text) override { Add(true, text); }
  // Work on several threads asks nothing and opens no dialog.
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  std::optional<std::filesystem::path> OpenDialog(const std::string&, const std::string&,
                                                  const std::filesystem::path&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> SaveDialog(const std::string&, const std::string&,
                                                  const std::filesystem::path&) override {
    return std::nullopt;
  }
  tClockReading ReadClock() override { return {}; }
  tRunResult Run(const std::filesystem::path&, const std::filesystem::path&) override { return tRunResult{}; }

  // Shows what was collected on io, in the order of the items, and forgets it.
  void HandOn(tUserIO& io) {
    std::stable_sort(items_.begin(), items_.end(), [](const tShown& a, const tShown& b) { return a.item < b.item; });
    for (const tShown& s : items_) s.error ? io.ShowError(s.text) : io.ShowMessage(s.text);
    items_.clear();
  }

private:
  struct tShown {
    std::size_t item;
    bool error;
    std::string text;
  };
  static std::size_t& Item() {
    thread_local std::size_t item = 0;
    return item;
  }
  void Add(bool error, const std::string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back({Item(), error, text});
  }
  std::mutex mutex_;
  std::vector<tShown> items_;
};
