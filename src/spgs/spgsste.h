// The two STplus input files of a stepped planetary set: file 1 for the sun-planet mesh
// (Sun, PlanetZ), file 2 for the planet-ring mesh (PlanetH, RingGear).
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

class tSpgsDesign;

// The date and time as written in the files' "# Date: " line.
std::string SpgsDateText(const std::tm& t);
// The lines of both files.
std::array<std::vector<std::string>, 2> SpgsSteLines(const tSpgsDesign& d, const std::tm& now);
// Builds both files with the clock of the user-interaction interface and offers each in a
// save dialog; a confirmed name is written (CR LF), a cancelled dialog skips its file. The
// second file is never written to the file the first was just written to.
void WriteSteFiles(const tSpgsDesign& d);
