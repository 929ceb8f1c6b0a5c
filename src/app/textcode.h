// The text encodings of the system's files, decided in one place for every reader, writer and view.
//
// - Files the rating program reads or writes (".ste", summary, ".sta", materials and lubricant
//   files, its configuration) and "STplusTool.cfg" are bytes: their keys are ASCII, and a value read
//   from one (a name, a user text) goes back out byte for byte.
// - Names of files and folders, in those files and in messages, are UTF-8 (PathString).
// - The K* example lines ("KStarExamples.mem") are UTF-8.
// - A memo the user saves is written in Windows-1252; characters the code page cannot hold are
//   named to the user before anything is written (UnstorableInWindows1252).
// - A UTF-8 byte-order mark (EF BB BF) at the start of a file says that the file is UTF-8. It is no
//   part of the first line: every line reader drops it (ReadLines), and a view does not show it.
// - A window shows a file's text as UTF-8 when its bytes are valid UTF-8, otherwise as Windows-1252
//   (TextForView). Plain ASCII reads the same either way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The bytes without a leading UTF-8 byte-order mark.
std::string_view WithoutUtf8Bom(std::string_view bytes);
// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
// A file's bytes as text for a window (UTF-8), by the policy above.
std::string TextForView(std::string_view bytes);
// TextForView of a file, split into lines (CR LF, LF or CR).
std::vector<std::string> ReadViewLines(const std::filesystem::path& path);
// The characters of a UTF-8 text that Windows-1252 cannot hold, each once, in the order they first
// appear (a malformed byte counts as the character U+FFFD).
std::vector<std::string> UnstorableInWindows1252(const std::vector<std::string>& utf8Lines);
