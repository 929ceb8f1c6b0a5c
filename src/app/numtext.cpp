#include "app/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class tParsed { Number, NoNumber, OutOfRange };

// Checks the number grammar by hand, then lets from_chars (locale-free) compute the value.
tParsed ParseNumber(std::string_view s, double& out) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  size_t start = i;
  bool plus = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    plus = s[i] == '+';
    ++i;
  }
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
  }
  if (digits == 0) return tParsed::NoNumber;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t ed = 0;
    while (i < s.size() && IsDigit(s[i])) { ++i; ++ed; }
    if (ed == 0) return tParsed::NoNumber;
  }
  if (i != s.size()) return tParsed::NoNumber;
  std::string_view num = s.substr(start + (plus ? 1 : 0));
  double v = 0.0;
  auto res = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Overflow or underflow: keep it finite so no infinity ever reaches a file.
    return tParsed::OutOfRange;
  }
  if (res.ec != std::errc() || res.ptr != num.data() + num.size()) return tParsed::NoNumber;
  if (!std::isfinite(v)) return tParsed::NoNumber;
  out = v;
  return tParsed::Number;
}

}  // namespace

double Str2Float(std::string_view s) {
  double v = 0.0;
  return ParseNumber(s, v) == tParsed::Number ? v : 0.0;
}

bool TryValFloat(std::string_view s, double& x) {
  double v = 0.0;
  if (ParseNumber(s, v) != tParsed::Number) return false;
  x = v;
  return true;
}

bool NumberOutOfRange(std::string_view s) {
  double v = 0.0;
  return ParseNumber(s, v) == tParsed::OutOfRange;
}

bool IsFloat(std::string_view s) {
  if (s.empty() || s == "e") return false;
  for (char c : s) {
    if (!(c == '+' || c == ',' || c == '-' || c == '.' || IsDigit(c) || c == 'e')) return false;
  }
  return true;
}

bool TryStrToInt(std::string_view s, int& v) {
  std::string_view t = s;
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  if (t.empty()) return false;
  if (t[0] == '+' || (t.size() < s.size() && t[0] == '-')) return false;  // one sign at most
  int r = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), r, 10);
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
  v = r;
  return true;
}

int StrToInt(std::string_view s) {
  int v = 0;
  if (!TryStrToInt(s, v)) throw EConvertError("\"" + std::string(s) + "\" is an invalid integer");
  return v;
}

std::string IntToStrW(long long value, int width) {
  std::string d = std::to_string(value);
  if (static_cast<int>(d.size()) < width) d.insert(0, static_cast<size_t>(width) - d.size(), ' ');
  return d;
}

std::string FloatToStrW(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  std::string out;
  if (!std::isfinite(x)) {
    throw ENonFiniteError("A calculation gave " + NonFiniteName(x) +
                          " where a number was to be written or shown; the operation was stopped.");
  }
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) {
    out = "0";
  } else {
    out.assign(buf, res.ptr);
  }
  if (!out.empty() && out[0] == '-') {
    bool allZero = true;
    for (size_t i = 1; i < out.size(); ++i) {
      if (out[i] != '0' && out[i] != '.') { allZero = false; break; }
    }
    if (allZero) out.erase(0, 1);
  }
  if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<size_t>(width) - out.size(), ' ');
  return out;
}

std::string ExactNumberText(double x) {
  if (!std::isfinite(x)) return FloatToStrW(x, 0, 0);  // refused with the value's name
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

std::string NonFiniteName(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "+infinity" : "-infinity";
  return {};
}

namespace {

// Values from this size on are written in the exponent form in messages.
constexpr double kExponentFrom = 1e15;
// Values below this size that the decimals asked for would show as 0 are written in the exponent
// form too.
constexpr double kTinyFrom = 1e-9;

// x in the exponent form with `digits` significant digits, trailing zeros of the mantissa and the
// exponent's '+' and leading zeros left out: "1e300", "-2.5e18", "3.2e-13".
std::string ExponentText(double x, int digits) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
  std::string t(buf, res.ptr);
  const size_t e = t.find('e');
  std::string mantissa = t.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  std::string exponent = t.substr(e + 1);
  const bool negative = exponent[0] == '-';
  exponent.erase(0, exponent.find_first_not_of("+-0"));
  if (exponent.empty()) exponent = "0";
  return mantissa + "e" + (negative ? "-" : "") + exponent;
}

// The form of x in a message with `decimals` decimals (`decimals` + 1 significant digits in the
// exponent form).
std::string MessageText(double x, int decimals, bool exponent) {
  if (!exponent) return FloatToStrW(x, 0, decimals);
  return ExponentText(x, std::min(decimals + 1, 17));
}

}  // namespace

std::string NumberForMessage(double x, int decimals) { return NumberForMessage(x, decimals, 0.0); }

std::string NumberForMessage(double x, int decimals, double other) {
  if (!std::isfinite(x)) return NonFiniteName(x);
  if (decimals < 0) decimals = 0;
  // Huge values, and tiny ones whose decimals would read as 0, in the exponent form.
  auto exponentForm = [decimals](double v) {
    const double size = std::fabs(v);
    return size >= kExponentFrom || (size > 0 && size < kTinyFrom && FloatToStrW(v, 0, decimals) == "0" +
                                     std::string(decimals > 0 ? "." : "") + std::string(decimals, '0'));
  };
  const bool exponent = exponentForm(x);
  // Exponent forms start from six significant digits.
  int d = exponent ? 5 : decimals;
  if (!std::isfinite(other) || x == other) return MessageText(x, d, exponent);
  const bool otherExponent = exponentForm(other);
  // One more decimal (or digit) at a time until the two read differently. Two different doubles
  // read differently with 17 significant digits, which the bound leaves room for.
  for (int more = 0; more < 40; ++more, ++d) {
    if (MessageText(x, d, exponent) != MessageText(other, d, otherExponent)) break;
  }
  return MessageText(x, d, exponent);
}

long long RoundHalfEven(double x) {
  double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
  return static_cast<long long>(r);
}

void Get3Floats(std::string_view s, double& a, double& b, double& c) {
  auto isNum = [](char ch) { return ch == ',' || ch == '.' || IsDigit(ch); };
  size_t i = 0;
  double vals[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < 3; ++k) {
    while (i < s.size() && !isNum(s[i])) ++i;
    std::string run;
    while (i < s.size() && isNum(s[i])) {
      run += (s[i] == ',') ? '.' : s[i];
      ++i;
    }
    vals[k] = Str2Float(run);
  }
  a = vals[0];
  b = vals[1];
  c = vals[2];
}

namespace {
std::vector<int> GetNInts(std::string_view s, int n) {
  std::vector<int> out;
  size_t i = 0;
  for (int k = 0; k < n; ++k) {
    while (i < s.size() && !(s[i] == '-' || IsDigit(s[i]))) ++i;
    size_t st = i;
    while (i < s.size() && s[i] != ' ') ++i;
    out.push_back(StrToInt(s.substr(st, i - st)));
  }
  return out;
}
}  // namespace

void Get3Ints(std::string_view s, int& a, int& b, int& c) {
  auto v = GetNInts(s, 3);
  a = v[0];
  b = v[1];
  c = v[2];
}

void Get2Ints(std::string_view s, int& a, int& b) {
  auto v = GetNInts(s, 2);
  a = v[0];
  b = v[1];
}

std::string UpperCaseAscii(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

std::string LowerCaseAscii(std::string_view s) {
  std::string l(s);
  for (char& c : l)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return l;
}

std::string FirstWord(std::string_view s) {
  size_t p = s.find(' ');
  return std::string(p == std::string_view::npos ? s : s.substr(0, p));
}

std::string WordN(std::string_view s, int n) {
  if (n < 1) return {};
  size_t i = 0;
  int k = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size()) break;
    size_t st = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (++k == n) return std::string(s.substr(st, i - st));
  }
  return {};
}
