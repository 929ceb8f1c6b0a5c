// Files as bytes: tolerant line ends when reading, CR LF when writing, atomic replace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file that cannot be read or written; the message names the file.
class EFileError : public std::runtime_error {
public:
  explicit EFileError(const std::string& msg) : std::runtime_error(msg) {}
};

// Largest file the readers accept (64 MiB): every file of the system is far smaller, and a
// bound keeps a device such as /dev/zero or a mistaken name from filling the memory.
inline constexpr std::uintmax_t kMaxReadBytes = 64ull * 1024 * 1024;

// The whole file as bytes; throws EFileError when it cannot be read, when it is no regular file
// (a folder, a device, a FIFO, a socket; a symbolic link counts as what it names) or when it is
// larger than kMaxReadBytes. The message names the file.
std::string ReadFileBytes(const std::filesystem::path& path);
// Splits text into lines at CR LF, LF or a lone CR; no '\r' stays on a line.
// A final line end does not make an extra empty line.
std::vector<std::string> SplitLines(std::string_view text);
// ReadFileBytes + SplitLines; a leading UTF-8 byte-order mark is dropped (app/textcode.h).
std::vector<std::string> ReadLines(const std::filesystem::path& path);
// The lines joined, each ended by CR LF.
std::string JoinLinesCRLF(const std::vector<std::string>& lines);
// Replaces the file whole or not at all (temporary file beside it, then rename).
// A symbolic link is written through: its target gets the new bytes and the link stays. An
// existing file keeps its permissions. Throws EFileError naming the file when it cannot be written.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// WriteFileAtomic(JoinLinesCRLF(lines)).
void WriteLinesCRLF(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Windows-1252 bytes to UTF-8 (0x80-0x9F by the code page's table, the rest as Latin-1; the five
// unassigned bytes become the control characters U+0081, U+008D, U+008F, U+0090 and U+009D).
std::string Win1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; characters without a place in the code page become '?'.
std::string Utf8ToWin1252(std::string_view utf8);

// A piece of read text for a message, in double quotes: at most maxBytes bytes of it, then "..."
// and the full length; control bytes (NUL included) are shown as \xHH so that the message is
// neither cut short nor garbled by them.
std::string QuoteForMessage(std::string_view text, std::size_t maxBytes = 40);

// True when both names lead to the same file: equal once symbolic links are followed and "." and
// ".." are resolved, or, when both exist, the same file on disk (a hard link included).
bool NamesSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The string form of a path for messages and file contents (UTF-8 on every platform).
std::string PathString(const std::filesystem::path& p);
