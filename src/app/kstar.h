// The K* examples: typical load intensities with a description, one per line, kept in
// "KStarExamples.mem" in the program folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The ten built-in example lines, each 77 characters: K* right-aligned in 5 characters with
// 2 decimals, a blank, the description, blanks up to the 77th character.
std::vector<std::string> BuiltInKStarExamples();

// The example lines of dir / "KStarExamples.mem", as UTF-8 (a file that is no UTF-8 is read as
// Windows-1252). When the file is missing it is written at once
// with the built-in lines, which are returned; an existing file is only read, never changed.
// A failed write is reported through the user-interaction interface and the built-in lines are
// still returned. A file that exists but cannot be read throws EFileError.
std::vector<std::string> LoadKStarExamples(const std::filesystem::path& dir);

// The K* of an example line: its word 1 read as a number ('.' as decimal mark); 1.01 when
// word 1 is no number.
double KStarOfLine(const std::string& line);
