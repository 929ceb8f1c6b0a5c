/*
 * Reads and writes files as raw bytes and converts text between Windows-1252 and UTF-8.
 * ReadFileBytes refuses folders, devices and anything over kMaxReadBytes, both before and while
 * reading; SplitLines and ReadLines turn the bytes into lines, and JoinLinesCRLF and
 * WriteLinesCRLF go the other way through WriteFileAtomic. WriteFileAtomic follows symbolic links
 * with WriteTarget, writes a temporary file beside the target, gives it the old permissions and
 * renames it over the target. Win1252ToUtf8 and Utf8ToWin1252 share one table for bytes 0x80 to
 * 0x9F, read by index one way and searched the other.
 */
#include "app/textfile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "app/textcode.h"

namespace fs = std::filesystem;

std::string PathString(const fs::path& p) {
  auto u8 = p.u8string();
  return std::string(u8.begin(), u8.end());
}

std::string ReadFileBytes(const fs::path& path) {
  std::error_code ec;
  // With ec the status call never throws; a missing name gives a not-found status that fails every
  // check here, so the open below reports it.
  const fs::file_status st = fs::status(path, ec);  // follows symbolic links
  if (fs::is_directory(st)) throw EFileError("Cannot read the file \"" + PathString(path) + "\": it is a folder.");
  if (fs::exists(st) && !fs::is_regular_file(st))
    throw EFileError("Cannot read the file \"" + PathString(path) + "\": it is no regular file (a device, FIFO or socket).");
  if (fs::is_regular_file(st)) {
    // A size that cannot be read (ec set) skips this early refusal; the read loop below still
    // enforces the bound.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > kMaxReadBytes)
      throw EFileError("Cannot read the file \"" + PathString(path) + "\": it is larger than " +
                       std::to_string(kMaxReadBytes / (1024 * 1024)) + " MB.");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EFileError("Cannot read the file \"" + PathString(path) + "\".");
  // Read at most one byte beyond the bound, so that a file that grows meanwhile is refused too.
  std::string data;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    // Each pass appends only gcount bytes, so the short last read of a file is kept exactly.
    data.append(buf, static_cast<size_t>(in.gcount()));
    if (data.size() > kMaxReadBytes)
      throw EFileError("Cannot read the file \"" + PathString(path) + "\": it is larger than " +
                       std::to_string(kMaxReadBytes / (1024 * 1024)) + " MB.");
  }
  // A normal end leaves eof and fail set and ends the loop; only badbit means the read itself
  // failed.
  if (in.bad()) throw EFileError("Cannot read the file \"" + PathString(path) + "\".");
  return data;
}

bool NamesSameFile(const fs::path& a, const fs::path& b) {
  // An empty name never matches anything, not even another empty name.
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  // equivalent catches hard links and differently spelled names of one existing file; when either
  // name is missing, the resolved names below are compared instead.
  if (fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec) && !ec) return true;
  auto resolved = [](const fs::path& p) {
    std::error_code e;
    fs::path r = fs::weakly_canonical(p, e);
    // If weakly_canonical fails, an absolute, lexically normalized path is compared, so "a/./b"
    // and "a/b" still match.
    if (e) r = fs::absolute(p, e).lexically_normal();
    return r;
  };
  return resolved(a) == resolved(b);
}

std::string QuoteForMessage(std::string_view text, std::size_t maxBytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  // Example: a 50-byte text with maxBytes 40 gives its first 40 bytes in quotes, then ... (50
  // bytes).
  const std::size_t n = std::min(text.size(), maxBytes);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Bytes 0x00 to 0x1F and 0x7F become four characters each, e.g. a line feed becomes \x0A;
    // bytes 0x80 and above pass through unchanged.
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  if (text.size() > n) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  // Each line is made once from its bytes: a series reads two files per variant.
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(begin));
      break;
    }
    lines.emplace_back(text.substr(begin, end - begin));
    // CR LF counts as one line end, a lone CR or LF as one each: the bytes a CR LF b CR c LF give
    // the lines a, b and c, while a LF LF b keeps its empty middle line.
    begin = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// A byte-order mark at the start says how the file is encoded; it is no part of its first line.
std::vector<std::string> ReadLines(const fs::path& path) { return SplitLines(WithoutUtf8Bom(ReadFileBytes(path))); }

std::string JoinLinesCRLF(const std::vector<std::string>& lines) {
  std::string out;
  size_t n = 0;
  // Each line grows by two bytes for its CR LF, so one reservation covers the whole output.
  for (const auto& l : lines) n += l.size() + 2;
  out.reserve(n);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

namespace {

// The file a write really replaces: a symbolic link is followed to its target (relative targets
// from the link's folder), so that the link stays a link. A chain of links is followed up to a bound;
// a loop is reported.
fs::path WriteTarget(const fs::path& path) {
  fs::path p = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    // symlink_status looks at the link itself, not its target; a name that does not exist is no
    // link and is returned as the target.
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    fs::path t = fs::read_symlink(p, ec);
    if (ec) throw EFileError("Cannot write the file \"" + PathString(path) + "\": " + ec.message());
    // A relative target is joined to the folder of the link holding it: link dir/x with target y
    // names dir/y.
    p = t.is_absolute() ? t : p.parent_path() / t;
  }
  throw EFileError("Cannot write the file \"" + PathString(path) + "\": too many symbolic links.");
}

}  // namespace

void WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  const fs::path target = WriteTarget(path);
  // The temporary file sits beside the real target, not beside the link, so the rename stays
  // within one folder.
  fs::path tmp = target;
  tmp += ".tmp~";
  auto fail = [&](const std::string& why) {
    std::error_code ec;
    fs::remove(tmp, ec);
    throw EFileError("Cannot write the file \"" + PathString(path) + "\"" + (why.empty() ? "." : ": " + why));
  };
  {
    // The stream lives in its own block so it is closed before the permissions and the rename
    // below act on the temporary file.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw EFileError("Cannot write the file \"" + PathString(path) + "\".");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // flush pushes the buffered bytes out now, so a write error shows in the state checked next.
    out.flush();
    if (!out) {
      out.close();
      fail("");
    }
  }
  // An existing file keeps its permissions; the new one gets them before it takes the file's place.
  std::error_code ec;
  const fs::file_status old = fs::status(target, ec);
  // Only an existing regular target passes its permissions on; a new file keeps those the
  // temporary file got when created.
  if (!ec && fs::is_regular_file(old)) {
    fs::permissions(tmp, old.permissions(), fs::perm_options::replace, ec);
    if (ec) fail(ec.message());
  }
  // The rename puts the new file in the target's place; on any failure fail removes the temporary
  // file before throwing.
  fs::rename(tmp, target, ec);
  if (ec) fail(ec.message());
}

void WriteLinesCRLF(const fs::path& path, const std::vector<std::string>& lines) {
  WriteFileAtomic(path, JoinLinesCRLF(lines));
}

namespace {
// Windows-1252 0x80..0x9F. The five unassigned bytes stand for the control characters of the same
// number, as Windows maps them, so that every byte survives a round trip through a window.
const char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  // Encodes one code point by its size class: U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string Win1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Room for a quarter more is reserved, since each byte from 0x80 up widens to two or three
  // bytes.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (unsigned char b : bytes) {
    char32_t cp = b;
    // Only 0x80 to 0x9F go through the table; every other byte is its own code point, as in
    // Latin-1.
    if (b >= 0x80 && b <= 0x9F) cp = kCp1252High[b - 0x80];
    AppendUtf8(out, cp);
  }
  return out;
}

std::string Utf8ToWin1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    int len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < s.size()) {
      cp = ((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
      len = 2;
    } else if ((b & 0xF0) == 0xE0 && i + 2 < s.size()) {
      cp = ((b & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3F);
      len = 3;
    } else if ((b & 0xF8) == 0xF0 && i + 3 < s.size()) {
      cp = ((b & 0x07) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3F) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3F);
      len = 4;
    } else {
      cp = '?';
    }
    i += static_cast<size_t>(len);
    // Code points below 0x80 and from 0xA0 to 0xFF are the same byte in Windows-1252: U+00E9 is
    // written as 0xE9.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    // The rest are searched in the table, so the control characters that Win1252ToUtf8 makes from
    // unassigned bytes come back as those bytes; anything not found becomes '?'.
    char mapped = '?';
    for (int k = 0; k < 32; ++k) {
      if (kCp1252High[k] == cp) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    }
    out += mapped;
  }
  return out;
}
