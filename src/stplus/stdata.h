// The rating program's own data files: the materials file and the lubricant data file.
// Both are made of blocks: a header line "KEY = name", a description line that is not read,
// then "KEY = value" lines; the first line holding a '$' ends the block (it is still read for a
// key), and so does the end of the file. Keys are compared in upper case; the value is word 3.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tDataBlock {
  std::string name;                          // word 3 of the header line, as written
  std::map<std::string, std::string> values; // upper-case key -> word 3
  // The value of a key, or empty when the block has no such key.
  std::optional<std::string> Get(std::string_view key) const;
  // The value as a number (Str2Float), or dflt when the block has no such key.
  double Number(std::string_view key, double dflt) const;
};

// The blocks of a file whose header lines have `headerKey` (upper case) as word 1.
std::vector<tDataBlock> ParseDataBlocks(const std::vector<std::string>& lines, std::string_view headerKey);

// Looks a name up ignoring letter case; the first block of that name wins. nullptr when missing.
const tDataBlock* FindDataBlock(const std::vector<tDataBlock>& blocks, std::string_view name);

inline constexpr std::string_view kMaterialHeader = "WERKSTOFFBEZEICHNUNG";
inline constexpr std::string_view kLubricantHeader = "SCHMIERSTOFFBEZEICHNUNG";
