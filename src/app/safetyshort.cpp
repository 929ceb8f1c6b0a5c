#include "app/safetyshort.h"

#include <cmath>

#include "app/numtext.h"

bool FallsShort(const tSafetyMinimum& s) {
  return s.value != 0.0 && std::isfinite(s.value) && s.value < s.minimum;
}

std::vector<tSafetyMinimum> ShortSafeties(const std::vector<tSafetyMinimum>& safeties) {
  std::vector<tSafetyMinimum> out;
  for (const tSafetyMinimum& s : safeties)
    if (FallsShort(s)) out.push_back(s);
  return out;
}

std::string ShortfallText(const std::vector<tSafetyMinimum>& safeties) {
  std::string text;
  for (const tSafetyMinimum& s : ShortSafeties(safeties))
    text += (text.empty() ? "Below their minimum: " : ", ") + s.name + " = " + NumberForMessage(s.value, 3, s.minimum) +
            " < " + s.minimumName + " = " + NumberForMessage(s.minimum, 3, s.value);
  return text;
}

std::vector<int> ShortResultFields(const std::string& line, const std::vector<tSafetyMinimum>& safeties) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t semi = line.find(';', start);
    fields.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  std::vector<int> out;
  for (const tSafetyMinimum& s : safeties) {
    if (s.field <= 0 || s.field >= static_cast<int>(fields.size())) continue;
    const std::string& f = fields[s.field];
    const size_t b = f.find_first_not_of(' ');
    if (b == std::string::npos) continue;
    double v = 0.0;
    if (!TryValFloat(f.substr(b, f.find_last_not_of(' ') - b + 1), v)) continue;
    tSafetyMinimum shown = s;
    shown.value = v;
    if (FallsShort(shown)) out.push_back(s.field);
  }
  return out;
}
