#include "app/textcode.h"

#include <algorithm>

#include "app/textfile.h"

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the bytes there are malformed.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = at(i);
  if (b < 0x80) return 1;
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;  // no overlong forms
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (size_t k = 2; k < len; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  return len;
}

}  // namespace

std::string_view WithoutUtf8Bom(std::string_view bytes) {
  return bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom ? bytes.substr(kUtf8Bom.size()) : bytes;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t n = Utf8SequenceLength(bytes, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string TextForView(std::string_view bytes) {
  const std::string_view text = WithoutUtf8Bom(bytes);
  if (IsValidUtf8(text)) return std::string(text);
  return Win1252ToUtf8(text);
}

std::vector<std::string> ReadViewLines(const std::filesystem::path& path) {
  return SplitLines(TextForView(ReadFileBytes(path)));
}

std::vector<std::string> UnstorableInWindows1252(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> out;
  for (const auto& line : utf8Lines) {
    const std::string_view s = line;
    for (size_t i = 0; i < s.size();) {
      const size_t n = Utf8SequenceLength(s, i);
      // A character is stored when it comes back from the code page as it went in.
      std::string ch = n == 0 ? std::string("\xEF\xBF\xBD") : std::string(s.substr(i, n));
      const bool stored = n != 0 && Win1252ToUtf8(Utf8ToWin1252(ch)) == ch;
      if (!stored && std::find(out.begin(), out.end(), ch) == out.end()) out.push_back(std::move(ch));
      i += n == 0 ? 1 : n;
    }
  }
  return out;
}
