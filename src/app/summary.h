// Reading STplus's result summary file: one key line per result, word 1 the key, word 2 the
// equals sign, words 3 and 4 the values. Only the blank separates words; runs of blanks count as one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One line of a summary split into its words.
class tSummaryLine {
public:
  explicit tSummaryLine(std::string_view line);
  // Word n, counted from 1; empty when the line has fewer words.
  const std::string& Word(int n) const;
  const std::string& Key() const { return Word(1); }
  // Words 3 and 4 read as numbers ('.' only; a word that is no number, "%" or a missing word gives 0).
  double Value(int n) const;
  // Word n read by the integer conversion (EConvertError when it is no integer).
  int IntValue(int n) const;

private:
  std::vector<std::string> words_;
};

// The summary file's lines (CR LF, LF or CR); throws EFileError naming the file when it cannot be read.
std::vector<std::string> ReadSummaryLines(const std::filesystem::path& fileName);
