// The material and lubricant choices of the design windows (every kind): the names of STplus's materials
// file ("WERKSTOFFBEZEICHNUNG" lines) and lubricant file ("SCHMIERSTOFFBEZEICHNUNG" lines).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Word 3 of every line whose word 1, in upper case, equals key (only the blank separates words).
std::vector<std::string> NameItems(const std::vector<std::string>& lines, std::string_view key);

// The names of the file, in file order. A file that is missing or cannot be read gives no names.
// The list is read once and shared until the file changes, so that thousands of designs cost
// one reading.
std::shared_ptr<const std::vector<std::string>> ReadNameItems(const std::string& fileName, std::string_view key);

// The items of the materials file named by STplusWstFile and of the lubricant file named by
// STplusOelFile.
std::shared_ptr<const std::vector<std::string>> MaterialItems();
std::shared_ptr<const std::vector<std::string>> LubricantItems();

// Index of the last of the items equal to name ignoring case; `current` when none is (or there are
// no items).
int LastEqualItem(const std::shared_ptr<const std::vector<std::string>>& items, const std::string& name,
                  int current);
