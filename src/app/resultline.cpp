#include "app/resultline.h"

#include "app/numtext.h"

#include <algorithm>
#include <stdexcept>

tResultLineBuilder& tResultLineBuilder::Value(double v, int w, int d) {
  if (!NonFiniteName(v).empty()) {
    const auto field = std::count(line_.begin(), line_.end(), ';') + 1;
    throw ENonFiniteError("Field " + std::to_string(field) + " of the result line would be " + NonFiniteName(v) +
                          "; no result line was added.");
  }
  return Field(FloatToStrW(v, w, d));
}

tResultLineBuilder& tResultLineBuilder::Int(long long v) { return Field(std::to_string(v)); }

tResultLineBuilder& tResultLineBuilder::Field(const std::string& text) {
  line_ += text;
  line_ += ';';
  return *this;
}

std::string ResultFieldText(std::string text) {
  for (char& c : text) {
    if (c == ';') c = ',';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

std::string ResultLineInColumns(const std::string& header, const std::string& first, const tResultColumns& fields,
                                const std::string& last) {
  // The header's column names: the texts before each ';'.
  std::vector<std::string> names;
  for (size_t b = 0, e; (e = header.find(';', b)) != std::string::npos; b = e + 1) names.push_back(header.substr(b, e - b));
  if (names.size() < 2) throw std::invalid_argument("A table header needs at least two columns: \"" + header + "\"");
  std::vector<std::string> texts(names.size());
  for (const auto& [name, text] : fields) {
    const auto at = std::find(names.begin() + 1, names.end() - 1, name);
    if (at == names.end() - 1) throw std::invalid_argument("The table has no column \"" + name + "\".");
    texts[static_cast<size_t>(at - names.begin())] = text;
  }
  tResultLineBuilder b(ResultFieldText(first));
  for (size_t i = 1; i + 1 < texts.size(); ++i) b.Field(ResultFieldText(texts[i]));
  return b.Finish(ResultFieldText(last));
}
