#include "app/resultline.h"

#include "app/numtext.h"

#include <algorithm>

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
