/*
 * Splits a line into words at blanks and hands out word n, counted from 1, as stored text, as a
 * number through Str2Float or as an integer through StrToInt; ReadSummaryLines passes the file on
 * to ReadLines.
 */
#include "app/summary.h"

#include "app/numtext.h"
#include "app/textfile.h"

tSummaryLine::tSummaryLine(std::string_view line) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    size_t e = line.find(' ', i);
    if (e == std::string_view::npos) e = line.size();
    words_.emplace_back(line.substr(i, e - i));
    i = e;
  }
}

const std::string& tSummaryLine::Word(int n) const {
  static const std::string empty;
  // An n out of range returns a function-local static empty string, so the returned reference
  // stays valid after the line is gone.
  if (n < 1 || static_cast<size_t>(n) > words_.size()) return empty;
  return words_[static_cast<size_t>(n) - 1];
}

double tSummaryLine::Value(int n) const { return Str2Float(Word(n)); }

int tSummaryLine::IntValue(int n) const { return StrToInt(Word(n)); }

std::vector<std::string> ReadSummaryLines(const std::filesystem::path& fileName) { return ReadLines(fileName); }
