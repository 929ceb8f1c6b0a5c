// The program's list of materials, read from STplus's materials file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gearmodel/zahnrad.h"

// One list for the whole program, in the order of the file. Filled once at start.
extern std::vector<tWst> WstList;

// The materials of a materials file's lines, in file order.
std::vector<tWst> ParseWstLines(const std::vector<std::string>& lines);

// Reads the materials file into WstList (appending, all or nothing). A missing file
// leaves the list as it is and reports nothing; a file that cannot be read throws
// EFileError.
void ReadWstFile(const std::filesystem::path& file);

// The first material whose upper-cased name equals aName upper-cased; nullptr when none.
const tWst* FindWst(std::string_view aName);

// ASCII upper case (bytes above 127 stay as they are).
std::string UpperCaseAscii(std::string_view s);
