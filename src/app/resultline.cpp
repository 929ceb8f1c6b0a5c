#include "app/resultline.h"

#include "app/numtext.h"

tResultLineBuilder& tResultLineBuilder::Value(double v, int w, int d) { return Field(FloatToStrW(v, w, d)); }

tResultLineBuilder& tResultLineBuilder::Int(long long v) { return Field(std::to_string(v)); }

tResultLineBuilder& tResultLineBuilder::Field(const std::string& text) {
  line_ += text;
  line_ += ';';
  return *this;
}
