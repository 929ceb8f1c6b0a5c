// The fields of a line of a result table: the texts between its ';' separators (a line ending in
// ';' has an empty last field), read the way a spreadsheet reads them.
#pragma once

#include <algorithm>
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

// The lines of a table, other than its header and its empty lines, that are not split into the
// fields the header names (the header ends with ';'), each as "<its field count> fields: <line>";
// none when every line keeps the header's columns.
inline std::vector<std::string> LinesOutOfColumns(const std::vector<std::string>& lines, const std::string& header) {
  const size_t columns = TableFields(header).size() - 1;
  std::vector<std::string> out;
  for (const std::string& line : lines)
    if (!line.empty() && line != header && TableFields(line).size() != columns)
      out.push_back(std::to_string(TableFields(line).size()) + " fields: " + line);
  return out;
}

// The fields of a line that hold text, each as "<its column's name in the header>=<text>", in the
// header's order; a line with another field count than the header gives "<n> fields" first.
inline std::vector<std::string> FilledFields(const std::string& line, const std::string& header) {
  const std::vector<std::string> names = TableFields(header);
  const std::vector<std::string> fields = TableFields(line);
  std::vector<std::string> out;
  if (fields.size() + 1 != names.size()) out.push_back(std::to_string(fields.size()) + " fields");
  for (size_t i = 0; i < fields.size(); ++i)
    if (!fields[i].empty()) out.push_back((i < names.size() ? names[i] : "?") + "=" + fields[i]);
  return out;
}

// The field of a line in the column the header names `name` ("?" when the header names no such
// column or the line has no such field).
inline std::string TableField(const std::string& line, const std::string& header, const std::string& name) {
  const std::vector<std::string> names = TableFields(header);
  const std::vector<std::string> fields = TableFields(line);
  const size_t at = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  return at < fields.size() && at < names.size() ? fields[at] : "?";
}
