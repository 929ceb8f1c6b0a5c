/*
 * Keeps the STplus settings as global strings and fills them from a key-value file. A static table
 * pairs each key with the address of its string, and clearing, applying, resolving and lookup all
 * go through that table. ReadSTplusSettings clears, applies and then resolves, in that order.
 */
#include "app/stplussettings.h"

#include <system_error>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"

namespace fs = std::filesystem;

std::string STplusConfigFile;
std::string STplusPath;
std::string STplusPathSTE;
std::string STplusPathSTA;
std::string STplusStsFile;
std::string STplusOelDataFile;
std::string STplusSteFile;
std::string STplusStaFile;
std::string STplusWstFile;
std::string STplusOelFile;
std::string STplusInputFile;
std::string STplusOutputFile;
std::string STplusOutputPath;

const std::vector<tSTplusSetting>& STplusSettings() {
  // Built on the first call. It holds pointers to the globals, so writing through value changes
  // what the rest of the program reads.
  static const std::vector<tSTplusSetting> table = {
      {"STplusConfigFile", &STplusConfigFile}, {"STplusPath", &STplusPath},
      {"STplusPathSTE", &STplusPathSTE},       {"STplusPathSTA", &STplusPathSTA},
      {"STplusStsFile", &STplusStsFile},       {"STplusOelDataFile", &STplusOelDataFile},
      {"STplusSteFile", &STplusSteFile},       {"STplusStaFile", &STplusStaFile},
      {"STplusWstFile", &STplusWstFile},       {"STplusOelFile", &STplusOelFile},
      {"STplusInputFile", &STplusInputFile},   {"STplusOutputFile", &STplusOutputFile},
      {"STplusOutputPath", &STplusOutputPath},
  };
  return table;
}

void ClearSTplusSettings() {
  for (const auto& s : STplusSettings()) s.value->clear();
}

void ApplySTplusSettingLines(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    std::string key = FirstWord(line);
    if (key.empty()) continue;
    for (const auto& s : STplusSettings()) {
      // A line "STplusPath=x" has the key "STplusPath=x" and matches nothing. A later line with
      // the same key overwrites an earlier one.
      if (key == s.key) {
        *s.value = WordN(line, 3);
        break;
      }
    }
  }
}

void ResolveSTplusSettings(const fs::path& dir) {
  for (const auto& s : STplusSettings()) {
    if (s.value->empty()) continue;
    fs::path p(*s.value);
    // With dir "/opt/tool", "../STplus" becomes "/opt/STplus". Absolute values stay as written.
    if (p.is_relative()) *s.value = (dir / p).lexically_normal().string();
  }
}

bool ReadSTplusSettings(const fs::path& dir) {
  // Cleared first, so neither a missing file nor a key left out of the file keeps a value from an
  // earlier read.
  ClearSTplusSettings();
  fs::path file = dir / "STplusTool.cfg";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    UserIO().ShowMessage("STplus tool config file not found ...");
    return false;
  }
  ApplySTplusSettingLines(ReadLines(file));
  ResolveSTplusSettings(dir);
  return true;
}

const std::string& RequireSTplusSetting(std::string_view name) {
  for (const auto& s : STplusSettings()) {
    if (name == s.key) {
      if (s.value->empty()) throw ESettingMissing(std::string(name) + " is not set in STplusTool.cfg");
      return *s.value;
    }
  }
  // An unknown name throws the same message as an empty setting.
  throw ESettingMissing(std::string(name) + " is not set in STplusTool.cfg");
}

fs::path STplusSettingPath(std::string_view name) { return fs::path(RequireSTplusSetting(name)); }
