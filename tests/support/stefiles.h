// Test helpers for ".ste" readers: the files the tests and the shipped data hold, by the number of
// gears their tooth-number line names (2 for a gear pair, 3 for a planetary stage), so that every
// reader can be run over every file it is meant for; lines of a file replaced by key; damaged words
// and the refusal that names them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/textfile.h"

inline std::vector<std::filesystem::path> SteFilesWithGears(int gears) {
  namespace fs = std::filesystem;
  std::vector<fs::path> out;
  for (const fs::path& root : {fs::path(TEST_FIXTURES_DIR), fs::path(TEST_DATA_DIR)}) {
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (!e.is_regular_file() || LowerCaseAscii(e.path().extension().string()) != ".ste") continue;
      for (const std::string& l : ReadLines(e.path())) {
        if (UpperCaseAscii(FirstWord(l)) != "ZAEHNEZAHL") continue;
        int n = 0;
        while (!WordN(l, 3 + n).empty()) ++n;
        if (n == gears) out.push_back(e.path());
        break;
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The index of the first line whose key (upper case) is `key`; throws when there is none.
inline size_t KeyLine(const std::vector<std::string>& lines, const std::string& key) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (SteKey(lines[i]) == UpperCaseAscii(key)) return i;
  throw std::runtime_error("no line " + key);
}

// The lines with the line of `key` replaced by `line`.
inline std::vector<std::string> WithLine(std::vector<std::string> lines, const std::string& key,
                                         const std::string& line) {
  lines[KeyLine(lines, key)] = line;
  return lines;
}

// A damaged word: the line of key `replaced` becomes `line`; the refusal names `key` as the line
// writes it and `word`.
struct tDamagedLine {
  const char* replaced;
  const char* line;
  const char* key;
  const char* word;
};

// The lines of `good` with the damaged line in place.
inline std::vector<std::string> Damaged(const std::vector<std::string>& good, const tDamagedLine& c) {
  return WithLine(good, c.replaced, c.line);
}

// The start of the refusal the damaged line gives: the file, the line (from 1), the key and the word.
inline std::string DamageNamed(const std::string& file, const std::vector<std::string>& good, const tDamagedLine& c) {
  return "The file \"" + file + "\" cannot be read: line " + std::to_string(KeyLine(good, c.replaced) + 1) +
         ", key \"" + c.key + "\": \"" + c.word + "\" is ";
}
