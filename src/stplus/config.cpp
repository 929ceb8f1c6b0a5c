/*
 * Locates the rating program's configuration file and reads its "Key = value" lines into the paths
 * of a tStandInConfig. ReadStandInConfig tests each line against six keys with ConfigValue and
 * keeps the raw text of each value. It then turns every non-empty value into a path with
 * ConfigPath, relative to the configuration file's folder. For a name holding backslashes,
 * ConfigPath checks the disk and chooses between the name as written and its slashed form.
 */
#include "stplus/config.h"

#include <system_error>

#include "app/numtext.h"
#include "app/textfile.h"

namespace fs = std::filesystem;

std::optional<fs::path> FindConfigFile(const fs::path& workDir, const fs::path& exeDir) {
  std::error_code ec;
  // The working folder is searched before the executable's folder; an empty folder is skipped, and
  // an error from is_regular_file counts as not found.
  for (const fs::path& dir : {workDir, exeDir}) {
    if (dir.empty()) continue;
    fs::path p = dir / kConfigFileName;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> ConfigValue(const std::string& line, const std::string& key) {
  if (WordN(line, 1) != key) return std::nullopt;
  size_t start = line.find_first_not_of(' ');
  // pos starts just past the key, counted from the first non-blank: "  Key = a b " gives start 2
  // and pos 5, then '=' at 6 and the value "a b".
  size_t pos = start + key.size();
  // The word after the key must be the equals sign (it may be followed directly by the value).
  while (pos < line.size() && line[pos] == ' ') ++pos;
  if (pos >= line.size() || line[pos] != '=') return std::nullopt;
  ++pos;
  size_t b = line.find_first_not_of(" \t", pos);
  // A key followed by '=' and nothing else gives an empty value, not nullopt.
  if (b == std::string::npos) return std::string();
  size_t e = line.find_last_not_of(" \t");
  return line.substr(b, e - b + 1);
}

fs::path ConfigPath(const std::string& name, const fs::path& base) {
  auto resolve = [&](const fs::path& p) { return p.is_absolute() || base.empty() ? p : base / p; };
  fs::path asWritten = resolve(fs::path(name));
  // A name without a backslash is used as written, and the disk is never checked for it.
  if (name.find('\\') == std::string::npos) return asWritten;
  std::error_code ec;
  if (fs::exists(asWritten, ec)) return asWritten;
  std::string slashed = name;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  fs::path converted = resolve(fs::path(slashed));
  // The slashed form wins if it or its folder exists; next comes the name as written if its folder
  // exists; otherwise the slashed form.
  if (fs::exists(converted, ec) || fs::exists(converted.parent_path(), ec)) return converted;
  if (asWritten.has_parent_path() && fs::exists(asWritten.parent_path(), ec)) return asWritten;
  return converted;
}

tStandInConfig ReadStandInConfig(const fs::path& file) {
  tStandInConfig c;
  c.file = file;
  fs::path base = file.parent_path();
  // Only the three data files start with default names. A later line with the same key overwrites
  // an earlier one.
  std::string input, output, summary = "STplus.sts", materials = "STplus.wst", lubricants = "STplusOel.dat";
  std::string lubricantList;
  for (const std::string& line : ReadLines(file)) {
    if (auto v = ConfigValue(line, "Eingabedatei")) input = *v;
    else if (auto v2 = ConfigValue(line, "Ausgabedatei")) output = *v2;
    else if (auto v3 = ConfigValue(line, "Summendatei")) summary = *v3;
    else if (auto v4 = ConfigValue(line, "Werkstoffdatei")) materials = *v4;
    else if (auto v5 = ConfigValue(line, "Schmierstoffdaten")) lubricants = *v5;
    else if (auto v6 = ConfigValue(line, "Schmierstoffdatei")) lubricantList = *v6;
  }
  // Only non-empty values become paths, so a key given an empty value leaves its path empty, even
  // for a data file whose default it overwrote.
  if (!input.empty()) c.input = ConfigPath(input, base);
  if (!output.empty()) c.output = ConfigPath(output, base);
  if (!summary.empty()) c.summary = ConfigPath(summary, base);
  if (!materials.empty()) c.materials = ConfigPath(materials, base);
  if (!lubricants.empty()) c.lubricants = ConfigPath(lubricants, base);
  if (!lubricantList.empty()) c.lubricantList = ConfigPath(lubricantList, base);
  return c;
}
