/*
 * Builds the text lines of parsing and formatting tests, together with the number helpers they
 * exercise. LocaleStrToFloat, FixedPrecText and RawVal are shared conversions: a reader that takes
 * the comma as decimal point, a fixed or thousands-grouped formatter that switches to scientific
 * notation when the integer part is too wide, and a scanner that tells where a number stops. The
 * test builders take a fixed set of yes/no answer lines or the caller's lines, and either return
 * lines or pass each one to an add callback. AnswerSearchLines finds answers by searching for "
 * ja" and " nein", AnswerWordLines by word number, on the same lines.
 */
#include "app/tracetools.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/numtext.h"
#include "app/textcode.h"

namespace {

// The eight answer lines of the yes/no parsing tests.
const char* kAnswerLines[] = {
    "DA_NACH_DIN3960 =   ja   ja   ja  nein ", "DA_DACH_DIn3960 = ja  ja  nein ja   ",
    "DA_DACH_DIn3960 = ja nein nein ja",        "DA_nACH_DIn3960 = nein nein nein",
    "DA_nACH_DIn3960 = nein     nein ja",       "DA_nACH_DIn3960 = nein ja ja",
    "DA_nACH_DIn3960 = ja nein      ja",        "DA_nACH_DIn3960 = nein ja    nein",
};

std::vector<std::string> AnswerLines() {
  std::vector<std::string> out;
  for (const char* l : kAnswerLines) out.push_back(LowerCaseAscii(l));
  return out;
}

// The answer lines, numbered from 1, and two empty lines.
std::vector<std::string> AnswerHead(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // Lines are numbered from 1 here, while NumberedLines counts from 0.
  for (size_t i = 0; i < lines.size(); ++i) out.push_back(std::to_string(i + 1) + "   " + lines[i]);
  out.push_back("");
  out.push_back("");
  return out;
}

int CountWords(std::string_view s) {
  int n = 0;
  while (!WordN(s, n + 1).empty()) ++n;
  return n;
}

size_t CountOf(const std::string& s, const std::string& what) {
  size_t n = 0;
  // The search restarts one byte after each hit, so overlapping matches count: "aaa" holds "aa"
  // twice.
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

std::string RemoveTabs(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '\t'), s.end());
  return s;
}

// "fixed w/d" and "number w/d" of the test commands.
std::string Fixed(double x, int precision, int decimals) { return FixedPrecText(x, precision, decimals, false); }
// Like Fixed, but the integer part gets thousands separators.
std::string Number(double x, int precision, int decimals) { return FixedPrecText(x, precision, decimals, true); }

}  // namespace

double LocaleStrToFloat(const std::string& s) {
  // Only blanks are trimmed, at both ends; tabs stay in the text.
  size_t a = s.find_first_not_of(' ');
  size_t b = s.find_last_not_of(' ');
  std::string t = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  double v = 0.0;
  // A text with a '.' is refused outright, so only the comma serves as decimal point: " 1,5 " is
  // passed on as "1.5", while "1.5" throws EConvertError.
  if (t.find('.') == std::string::npos) {
    std::string u = t;
    std::replace(u.begin(), u.end(), ',', '.');
    if (TryValFloat(u, v)) return v;
  }
  throw EConvertError("\"" + s + "\" is an invalid float");
}

std::string FixedPrecText(double x, int precision, int decimals, bool thousands) {
  std::string s = FloatToStrW(x, 0, decimals);
  bool neg = !s.empty() && s[0] == '-';
  size_t dot = s.find('.');
  // Example: x = 123456 with precision 3 has 6 integer characters, more than 3, so with decimals 2
  // the scientific branch below gives 1.23E+05.
  size_t intChars = dot == std::string::npos ? s.size() : dot;  // the sign included
  if (static_cast<int>(intChars) > precision) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, std::max(precision - 1, 0));
    std::string sci(buf, res.ptr);
    size_t e = sci.find('e');
    std::string mant = sci.substr(0, e);
    std::string exp = sci.substr(e + 1);
    char sign = exp[0] == '-' ? '-' : '+';
    std::string digits = exp.substr(exp[0] == '-' || exp[0] == '+' ? 1 : 0);
    // Leading zeros of the exponent are dropped, but one digit always stays, so an exponent of 00
    // keeps 0.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // The exponent is then padded with zeros to the number of decimals, at most 4 digits.
    size_t minDigits = static_cast<size_t>(std::clamp(decimals, 0, 4));
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return mant + "E" + sign + digits;
  }
  if (!thousands) return s;
  std::string digits = neg ? s.substr(1) : s;
  dot = digits.find('.');
  std::string intPart = digits.substr(0, dot);
  std::string rest = dot == std::string::npos ? std::string() : digits.substr(dot);
  std::string grouped;
  for (size_t i = 0; i < intPart.size(); ++i) {
    // A comma goes before each digit whose distance from the end of the integer part is a multiple
    // of three: "1234567.50" becomes "1,234,567.50"; the sign is held apart, so "-123" gets no
    // comma after it.
    if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += ',';
    grouped += intPart[i];
  }
  return (neg ? "-" : "") + grouped + rest;
}

// Scans an optional sign, digits with an optional fraction and exponent, and sets errorPos to the
// 1-based position of the first byte not part of the number, or 0 when the whole text is one.
void RawVal(const std::string& s, double& value, size_t& errorPos) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  size_t j = i;
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  size_t nd = 0;
  while (digit(j)) { ++j; ++nd; }
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (digit(j)) { ++j; ++nd; }
  }
  // An exponent counts only after at least one digit and only when a digit follows the e and its
  // sign, so "12e" stops at the e.
  if (nd > 0 && j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
    size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (digit(k)) {
      while (digit(k)) ++k;
      j = k;
    }
  }
  // Without any digit the value is 0; "e" gives errorPos 1, since j stays at 0, and so does an
  // empty text.
  if (nd == 0) {
    value = 0.0;
    errorPos = std::min(j, s.size()) + 1;
    if (s.empty()) errorPos = 1;
    return;
  }
  // Trailing blanks are not skipped: " 90 " gives 0 with errorPos 4 and "333,123" gives errorPos 4
  // at the comma, while "120.0" is read whole with errorPos 0.
  if (j == s.size()) {
    value = Str2Float(s);
    errorPos = 0;
  } else {
    value = 0.0;
    errorPos = j + 1;
  }
}

std::vector<std::string> AnswersByPosition(const std::string& l) {
  // " nein" never contains " ja", so the two searches are independent; a line with neither gives
  // three Ja.
  if (l.find(" nein") == std::string::npos) return {"Ja", "Ja", "Ja"};
  if (l.find(" ja") == std::string::npos) return {"Nein", "Nein", "Nein"};
  std::vector<std::pair<size_t, std::string>> found;
  for (size_t p = l.find(" ja"); p != std::string::npos; p = l.find(" ja", p + 1)) found.push_back({p, "Ja"});
  for (size_t p = l.find(" nein"); p != std::string::npos; p = l.find(" nein", p + 1)) found.push_back({p, "Nein"});
  // Hits sorted by position decide the answers in order, and fewer than three are filled with
  // Nein: "da_dach_din3960 = ja nein nein ja" gives Ja, Nein, Nein.
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (size_t k = 0; k < 3; ++k) out.push_back(k < found.size() ? found[k].second : "Nein");
  return out;
}

std::vector<std::string> NumberedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  // Numbers count from 0 and are right-aligned in six characters.
  for (size_t i = 0; i < lines.size(); ++i) out.push_back(IntToStrW(static_cast<long long>(i), 6) + "   " + lines[i]);
  return out;
}

std::vector<std::string> FirstSixWordsLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    // A missing word gives an empty field, so every line gets six fields, each ended by ';' and
    // three blanks.
    for (int n = 1; n <= 6; ++n) s += RemoveTabs(WordN(l, n)) + ";   ";
    out.push_back(s);
  }
  return out;
}

void FormatTestLines(const std::vector<std::string>& lines, const std::function<void(const std::string&)>& add,
                     const std::function<void()>& found) {
  for (const auto& l : lines) {
    std::string first = FirstWord(l);
    // Right-aligned by characters, not bytes.
    const auto chars = static_cast<size_t>(std::count_if(
        first.begin(), first.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // A first word of 30 characters or more is neither padded nor cut.
    std::string padded = chars < 30 ? std::string(30 - chars, ' ') + first : first;
    add(padded + "   " + l);
    // found runs after add, once for each line whose first word is ZAEHNEZAHL.
    if (first == "ZAEHNEZAHL") found();
  }
}

std::vector<std::string> Str2FloatTestLines() {
  const std::vector<std::string> texts = {" 90 ", "120.0", "333,123"};
  std::vector<std::string> out = texts;
  for (const auto& t : texts) {
    // LocaleStrToFloat refuses '.', so it gets the comma form: "120.0" becomes "120,0".
    std::string comma = t;
    std::replace(comma.begin(), comma.end(), '.', ',');
    out.push_back(" StrToFloat: " + t + " ergibt " + Number(LocaleStrToFloat(comma), 15, 6));
    out.push_back(" Str2Float: " + t + " ergibt " + Number(Str2Float(t), 15, 6));
    double v = 0.0;
    size_t e = 0;
    RawVal(t, v, e);
    out.push_back(" val(MySL[i], buf, E) = " + Number(v, 15, 6) + " mit E = " + std::to_string(e));
    out.push_back(" ");
  }
  return out;
}

std::vector<std::string> IsFloatTestLines() {
  std::vector<std::string> out;
  for (const char* t : {"12e4", "12w23", "e"}) {
    out.push_back("");
    out.push_back(std::string("aStr = ") + t + (IsFloat(t) ? " ist eine Fließkommazahl" : " ist keine Fließkommazahl"));
    out.push_back("");
  }
  return out;
}

void NormalModuleLines(const std::vector<std::string>& lines, const std::function<void(const std::string&)>& add) {
  auto isStart = [](char c) { return c == '%' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9'); };
  for (const auto& l : lines) {
    if (FirstWord(l) != "NORMALMODUL") continue;
    size_t i = 13;
    std::string texts[3];
    double values[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < 3; ++k) {
      while (i < l.size() && !isStart(l[i])) ++i;
      size_t st = i;
      while (i < l.size() && l[i] != ' ') ++i;
      texts[k] = st < l.size() ? l.substr(st, i - st) : std::string();
    }
    // TextForView shows the raw bytes as UTF-8, or as Windows-1252 when they are not valid UTF-8.
    for (int k = 0; k < 3; ++k) add("Für " + std::to_string(k + 1) + ". m_n gefunden: " + TextForView(texts[k]));
    for (int k = 0; k < 3; ++k) {
      if (texts[k].empty()) continue;
      std::string t = texts[k];
      // '%' becomes '0' and '.' becomes ',' so that LocaleStrToFloat accepts the text; an empty
      // text keeps the value 0.
      std::replace(t.begin(), t.end(), '%', '0');
      std::replace(t.begin(), t.end(), '.', ',');
      values[k] = LocaleStrToFloat(t);
    }
    add("");
    add("Normalmodul = " + Fixed(values[0], 9, 4) + "   " + Fixed(values[1], 9, 4) + "   " + Fixed(values[2], 9, 4));
  }
}

std::vector<std::string> FaceWidthLines(const std::vector<std::string>& lines) {
  double a = 0.0, b = 0.0, c = 0.0;
  for (const auto& l : lines) {
    // Every ZAHNBREITE line is passed to Get3Floats with the same a, b and c; with no such line
    // all three show 0.
    if (FirstWord(l) == "ZAHNBREITE") Get3Floats(l, a, b, c);
  }
  return {"", "Zahnbreite = " + Fixed(a, 8, 4) + "   " + Fixed(b, 8, 4) + "   " + Fixed(c, 8, 4), ""};
}

std::vector<std::string> AnswerSearchLines() {
  const auto lines = AnswerLines();
  std::vector<std::string> out = AnswerHead(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    std::string n = std::to_string(i + 1);
    out.push_back("");
    out.push_back(n + "  Das sind " + std::to_string(CountWords(l)) + " Wörter im String.");
    out.push_back("");
    size_t ja = CountOf(l, " ja"), nein = CountOf(l, " nein");
    const char* msg = nullptr;
    if (nein >= 3 && ja >= 1) {
      msg = "Zu viele Antworten: 3 Nein und min. 1 Ja!";
    } else if (ja >= 3 && nein >= 1) {
      msg = "Zu viele Antworten: 3 Ja und min. 1 Nein!";
    } else if (ja >= 2 && nein >= 2) {
      msg = "Zu viele Antworten: min. 2 Ja und min. 2 Nein!";
    }
    if (msg) {
      out.push_back("");
      out.push_back(msg);
      out.push_back("");
    }
    std::string answers = n;
    for (const auto& a : AnswersByPosition(l)) answers += "   " + a;
    out.push_back("");
    out.push_back(answers);
    out.push_back("");
  }
  return out;
}

std::vector<std::string> AnswerWordLines() {
  const auto lines = AnswerLines();
  std::vector<std::string> out = AnswerHead(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    int words = CountWords(l);
    for (int k = 1; k <= words; ++k) out.push_back(std::to_string(k) + ". Wort: " + WordN(l, k));
    out.push_back("");
    std::string answers = std::to_string(i + 1);
    // Words 3 to 5 are compared exactly with "ja", since words 1 and 2 hold the key and '=';
    // anything else, a missing word included, shows as Nein.
    for (int k = 3; k <= 5; ++k) answers += WordN(l, k) == "ja" ? "   Ja" : "   Nein";
    out.push_back(answers);
    out.push_back("");
  }
  return out;
}
