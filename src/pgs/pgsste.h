// The STplus input file (".ste") of a planetary stage: both meshes (sun - planet, planet - ring
// gear) and all three gears in one file. Columns: sun, planet, ring gear for gear values; ZP, PH
// for mesh values; one value for the stage.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class tPgsDesign;

// The lines of the stage's ".ste" file, from what the stage holds (nothing is recomputed). The
// check-box states of the design decide the optional lines. Throws EPgsError naming the value when
// a number to be written is not finite (a static torque over 0 planets, ...); nothing is written then.
std::vector<std::string> SteFileLines(const tPgsDesign& design);

// SteFileLines saved under fileName (CR LF after every line, replaced whole or not at all).
// Returns the lines written. Throws (EPgsError, EFileError) when the lines cannot be made or the
// file cannot be written; nothing is written then.
std::vector<std::string> WriteSteFile(const tPgsDesign& design, const std::filesystem::path& fileName);
