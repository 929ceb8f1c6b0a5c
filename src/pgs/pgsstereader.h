// Reading a planetary stage's STplus input file (".ste") into a design: both meshes and the three
// gears, the load, rating, scuffing, print and plot data and the window state the file sets (edit
// texts, check boxes, radio buttons, choices, the load spectrum), then the derived geometry of the
// three gears (the ring gear's root from its pinion-type cutter), the loads and sizes the file does
// not carry, and the mesh geometry of both meshes.
//
// Reading is all or nothing: the lines are read into a fresh stage that keeps only the window's
// lists of the stage read into, and that stage replaces the design only when the whole file could
// be read and its geometry built. A value the file does not give is "not given" (as a fresh stage
// holds it), never the value of the file read before.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class tPgsDesign;

// Reads the lines of a ".ste" file (named fileName, for messages) into the design. Throws when the
// text cannot be read as a whole (it ends before "$ Ende", a tooth number, quality or planet count
// is no integer, a word that a key, a tool or the load spectrum needs as a number is none, named
// with the file, its line and its key; "%" and a missing word are not given) or gives no geometry (no tip diameter, face width or centre distance, a centre
// distance the module cannot reach, a cutter that cannot cut the ring gear); the design is then
// unchanged.
void ReadPgsSteLines(tPgsDesign& design, const std::vector<std::string>& lines, const std::filesystem::path& fileName);

// The same from the file; EFileError when it cannot be read.
void ReadPgsSteFile(tPgsDesign& design, const std::filesystem::path& fileName);

// Opening a file into the stage: when the file exists, it is read (as ReadPgsSteFile) and becomes
// the stage's own input file (SteFileName), with its output file by the shared rule
// (SteStaFileName) as StaFileName. Returns false (nothing changed) when there is no such file;
// throws (nothing changed) when it cannot be read.
bool OpenPgsSteFile(tPgsDesign& design, const std::filesystem::path& fileName);
