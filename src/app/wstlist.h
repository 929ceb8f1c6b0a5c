// The program's list of materials, read from the materials file of the rating program STplus.
// The file is the rating program's data, so its reader is a shared service; the gear model
// takes a gear's heat treatment from it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One material of the materials file.
class tWst {
public:
  std::string Name;              // as written in the file
  double EModul = 0.0;           // modulus of elasticity
  std::string Waermebehandlung;  // heat treatment
  double sigma_Hlim = 0.0;       // endurance limit for contact stress
  double sigma_FE = 0.0;         // allowable stress number for bending
  double sigma_Flim = 0.0;       // endurance limit for bending
};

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
