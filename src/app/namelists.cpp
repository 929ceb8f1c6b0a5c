#include "app/namelists.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <tuple>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/summary.h"
#include "app/textfile.h"

namespace fs = std::filesystem;

std::vector<std::string> NameItems(const std::vector<std::string>& lines, std::string_view key) {
  std::vector<std::string> items;
  for (const auto& line : lines) {
    tSummaryLine words(line);
    if (UpperCaseAscii(words.Word(1)) == key) items.push_back(words.Word(3));
  }
  return items;
}

namespace {

struct tCached {
  fs::file_time_type time;
  std::uintmax_t size = 0;
  std::shared_ptr<const std::vector<std::string>> items;
};

}  // namespace

std::shared_ptr<const std::vector<std::string>> ReadNameItems(const std::string& fileName, std::string_view key) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, tCached> cache;
  static const auto none = std::make_shared<const std::vector<std::string>>();
  if (fileName.empty()) return none;
  std::error_code ec;
  const fs::path p(fileName);
  auto time = fs::last_write_time(p, ec);
  if (ec) return none;
  auto size = fs::file_size(p, ec);
  if (ec) return none;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = cache[{fileName, std::string(key)}];
  if (slot.items && slot.time == time && slot.size == size) return slot.items;
  std::vector<std::string> lines;
  try {
    lines = ReadLines(p);
  } catch (const EFileError&) {
    return none;
  }
  slot.time = time;
  slot.size = size;
  slot.items = std::make_shared<const std::vector<std::string>>(NameItems(lines, key));
  return slot.items;
}

std::shared_ptr<const std::vector<std::string>> MaterialItems() {
  return ReadNameItems(STplusWstFile, "WERKSTOFFBEZEICHNUNG");
}

std::shared_ptr<const std::vector<std::string>> LubricantItems() {
  return ReadNameItems(STplusOelFile, "SCHMIERSTOFFBEZEICHNUNG");
}

int LastEqualItem(const std::shared_ptr<const std::vector<std::string>>& items, const std::string& name,
                  int current) {
  if (!items) return current;
  const std::string u = UpperCaseAscii(name);
  int found = current;
  for (size_t i = 0; i < items->size(); ++i)
    if (UpperCaseAscii((*items)[i]) == u) found = static_cast<int>(i);
  return found;
}
