// Result tables: one ';'-separated line per calculation, for comparing variants side by side
// and loading them into a spreadsheet. Every gear set kind builds its lines with this builder.
#pragma once

#include <string>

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
