#include "stplus/stdata.h"

#include "app/numtext.h"

std::optional<std::string> tDataBlock::Get(std::string_view key) const {
  auto it = values.find(UpperCaseAscii(key));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

double tDataBlock::Number(std::string_view key, double dflt) const {
  auto v = Get(key);
  if (!v) return dflt;
  double x = 0.0;
  return TryValFloat(*v, x) ? x : dflt;
}

std::vector<tDataBlock> ParseDataBlocks(const std::vector<std::string>& lines, std::string_view headerKey) {
  std::vector<tDataBlock> blocks;
  const std::string header = UpperCaseAscii(headerKey);
  size_t i = 0;
  while (i < lines.size()) {
    if (UpperCaseAscii(WordN(lines[i], 1)) != header) {
      ++i;
      continue;
    }
    tDataBlock b;
    b.name = WordN(lines[i], 3);
    // The line after the header is a description; the keys start on the line after it.
    // A description holding a '$' ends the block at once.
    size_t j = i + 2;
    if (i + 1 < lines.size() && lines[i + 1].find('$') != std::string::npos) j = i + 1;
    else for (; j < lines.size(); ++j) {
      const std::string& l = lines[j];
      std::string key = UpperCaseAscii(WordN(l, 1));
      if (!key.empty() && key != header) b.values[key] = WordN(l, 3);
      if (l.find('$') != std::string::npos) break;
    }
    blocks.push_back(std::move(b));
    i = j + 1;
  }
  return blocks;
}

const tDataBlock* FindDataBlock(const std::vector<tDataBlock>& blocks, std::string_view name) {
  const std::string u = UpperCaseAscii(name);
  for (const auto& b : blocks) {
    if (UpperCaseAscii(b.name) == u) return &b;
  }
  return nullptr;
}
