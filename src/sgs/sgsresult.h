// The result table of gear-pair calculations: a header that names the columns and one
// ';'-separated line per calculation, for comparing variants and loading into a spreadsheet.
#pragma once

#include <string>

class tSgsDesign;

// Builds one result line: fields, each followed by ';', then a last field without one.
class tResultLineBuilder {
public:
  explicit tResultLineBuilder(std::string first) : line_(std::move(first)) { line_ += ';'; }
  tResultLineBuilder& Value(double v, int w, int d);
  tResultLineBuilder& Int(long long v);
  tResultLineBuilder& Field(const std::string& text);
  // The line with the last field, which gets no ';'.
  std::string Finish(const std::string& last) const { return line_ + last; }

private:
  std::string line_;
};

// The 73 column names, each followed by ';'.
const std::string& GetResultHeader();

// The line of the design's present state: "STplus output file = " + fileName, the 71 values, info.
std::string GetResultLine(const tSgsDesign& design, const std::string& fileName, const std::string& info);
