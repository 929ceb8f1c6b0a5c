// A fresh temporary folder for one test, removed afterwards.
#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class tTempDir {
public:
  tTempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
      auto p = base / ("gearsets-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
      std::error_code ec;
      // create_directory returns false when the name already exists, so a clash with another
      // folder moves on to the next random-and-counter name, up to 100 tries before throwing.
      if (std::filesystem::create_directory(p, ec)) {
        path_ = p;
        return;
      }
    }
    throw std::runtime_error("cannot create a temporary folder");
  }
  ~tTempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing; a folder that cannot be removed is
    // left behind silently.
    std::filesystem::remove_all(path_, ec);
  }
  // Copying is deleted so that only one object removes the folder.
  tTempDir(const tTempDir&) = delete;
  tTempDir& operator=(const tTempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

// Changes the current folder for the lifetime of the scope.
class tCurrentDir {
public:
  // old_ is read before the change, so the destructor can restore it, ignoring any failure.
  explicit tCurrentDir(const std::filesystem::path& p) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(p);
  }
  ~tCurrentDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
  }

private:
  std::filesystem::path old_;
};
