// Helpers of the rating program's tests: the system's side of a run (configuration lines
// rewritten, summary read by its word rules) done the way the system does it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/textfile.h"

namespace stio_test {

namespace fs = std::filesystem;

// The system's rewriting of the configuration before a run: every line whose first word is
// exactly "Eingabedatei" / "Ausgabedatei" is replaced; the file is saved with CR LF.
inline void RewriteConfig(const fs::path& cfg, const std::string& input, const std::string& output) {
  auto lines = ReadLines(cfg);
  for (auto& l : lines) {
    std::string w = WordN(l, 1);
    if (w == "Eingabedatei") l = "Eingabedatei = " + input;
    else if (w == "Ausgabedatei") l = "Ausgabedatei = " + output;
  }
  WriteLinesCRLF(cfg, lines);
}

// A summary (or one part of it) read by the system's rules: word 1 the key (exact), the last
// line of a key wins; the words 3 and 4 are kept as text.
struct tSummary {
  std::map<std::string, std::pair<std::string, std::string>> keys;
  const std::string& W3(const std::string& k) const { return keys.at(k).first; }
  const std::string& W4(const std::string& k) const { return keys.at(k).second; }
  double V3(const std::string& k) const { return Str2Float(W3(k)); }
  double V4(const std::string& k) const { return Str2Float(W4(k)); }
  bool Has(const std::string& k) const { return keys.count(k) > 0; }
};

inline tSummary ReadSummaryPart(const std::vector<std::string>& lines) {
  tSummary s;
  for (const auto& l : lines) s.keys[WordN(l, 1)] = {WordN(l, 3), WordN(l, 4)};
  return s;
}

// The planetary split: part 1 up to the line that is exactly the marker, part 2 from it on.
inline std::pair<std::vector<std::string>, std::vector<std::string>> SplitParts(const std::vector<std::string>& lines) {
  std::vector<std::string> p1, p2;
  bool second = false;
  for (const auto& l : lines) {
    if (l == "$ PLANETENGETRIEBE_TEIL2") second = true;
    (second ? p2 : p1).push_back(l);
  }
  return {p1, p2};
}

// The system's scan for the scuffing safeties of one part (first line always; the next only when
// it holds no "$ TR_ISO_TR_13989_2000" and is not the part's last line).
inline std::pair<std::string, std::string> ScanScuffing(const std::vector<std::string>& part) {
  std::string sl, sb;
  for (size_t i = 0; i < part.size(); ++i) {
    if (WordN(part[i], 1) == "SICHERHEIT_S_INTS") sl = WordN(part[i], 3);
    if (WordN(part[i], 1) == "SICHERHEIT_S_B") sb = WordN(part[i], 3);
    if (i + 1 >= part.size() - 1 || part[i + 1].find("$ TR_ISO_TR_13989_2000") != std::string::npos) break;
  }
  return {sl, sb};
}

// Replaces the values of key lines (key compared in upper case, before the first blank).
inline std::vector<std::string> ReplaceValues(std::vector<std::string> lines,
                                              const std::map<std::string, std::string>& values) {
  for (auto& l : lines) {
    std::string k = FirstWord(l);
    for (char& c : k) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    auto it = values.find(k);
    if (it != values.end()) l = FirstWord(l) + " = " + it->second;
  }
  return lines;
}

// ReplaceValues within one block only: the lines after the line `block` (e.g. "$ Wkz0_2") up to
// the next line that starts with "$".
inline std::vector<std::string> ReplaceInBlock(std::vector<std::string> lines, const std::string& block,
                                               const std::map<std::string, std::string>& values) {
  bool inside = false;
  for (auto& l : lines) {
    if (!l.empty() && l[0] == '$') {
      inside = l == block;
      continue;
    }
    if (inside) l = ReplaceValues({l}, values)[0];
  }
  return lines;
}

}  // namespace stio_test
