#include "app/fieldinput.h"

#include <charconv>
#include <string>
#include <system_error>

#include "app/numtext.h"

namespace {

[[noreturn]] void Refuse(std::string_view field, std::string_view problem) {
  throw EConvertError(std::string(field) + ": " + std::string(problem));
}

// True when s, read as Str2Float reads it, is a number that a double cannot hold.
bool OutOfRange(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && s[i] == '+') ++i;
  if (i >= s.size()) return false;
  double v = 0.0;
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data() + i, end, v, std::chars_format::general);
  return r.ec == std::errc::result_out_of_range && r.ptr == end;
}

}  // namespace

int FieldInt(std::string_view text, std::string_view field) {
  int v = 0;
  if (!TryStrToInt(text, v)) Refuse(field, "\"" + std::string(text) + "\" is an invalid integer");
  return v;
}

double FieldFloat(std::string_view text, std::string_view field) {
  double v = 0.0;
  if (TryValFloat(text, v)) return v;
  if (OutOfRange(text)) Refuse(field, "\"" + std::string(text) + "\" lies outside the range of numbers");
  Refuse(field, "\"" + std::string(text) + "\" is an invalid float");
}
