// The fields of a line of a result table: the texts between its ';' separators (a line ending in
// ';' has an empty last field), read the way a spreadsheet reads them.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> TableFields(const std::string& line) {
  std::vector<std::string> parts;
  size_t b = 0;
  for (;;) {
    const size_t e = line.find(';', b);
    parts.push_back(line.substr(b, e == std::string::npos ? std::string::npos : e - b));
    if (e == std::string::npos) break;
    b = e + 1;
  }
  return parts;
}
