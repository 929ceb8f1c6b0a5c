// The STplus input file (".ste") of a gear pair.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class tSgsDesign;

// Brings the design's geometry up to date (UpdateGeometry) and returns the lines of its ".ste" file.
std::vector<std::string> SteFileLines(tSgsDesign& design);

// SteFileLines saved under fileName (CR LF after every line, replaced whole or not at all).
// Returns the lines written. Throws when the geometry cannot be brought up to date or the file
// cannot be written; nothing is written then.
std::vector<std::string> WriteSteFile(tSgsDesign& design, const std::filesystem::path& fileName);
