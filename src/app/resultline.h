// Result tables: one ';'-separated line per calculation, for comparing variants side by side
// and loading them into a spreadsheet. Every gear set kind builds its lines with this builder.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

// A text made fit to stand in one field of a table line: a ';' becomes ',', a line break a blank.
std::string ResultFieldText(std::string text);

// Field texts under the names of their columns in a table's header.
using tResultColumns = std::vector<std::pair<std::string, std::string>>;

// A line of the table whose `header` names the columns (each name followed by ';'), with as many
// fields as the header names: `first` in the first field, each of `fields` in the column its name
// heads, `last` in the last field, every other field empty. Each text is made fit for its field
// (ResultFieldText). Throws std::invalid_argument for a name the header does not hold.
std::string ResultLineInColumns(const std::string& header, const std::string& first, const tResultColumns& fields,
                                const std::string& last);
