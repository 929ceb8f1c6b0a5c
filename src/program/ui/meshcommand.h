// The program run without a window for a gear set in mesh: "GearSets --mesh FILE.ste --out FILE"
// writes the set of a ".ste" file (a gear pair or a planetary stage) in mesh, at input angle 0, as
// DXF (each gear's closed outline in place, a layer each), SVG, PDF or PNG, by FILE's extension.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Whether the program's arguments (without the program's name) ask for it: one of them is "--mesh".
bool IsMeshRun(const std::vector<std::string>& args);

// Runs it. Returns the exit code: 0 when the file was written, 1 when the input could not be used
// or the file not written (no such file, a file that cannot be shown in mesh, a folder that cannot
// be written, an extension of none of the formats), 2 when the arguments are not the command's;
// every refusal is told on `err`, and no file is written in part. Needs a QGuiApplication.
int RunMeshCommand(const std::vector<std::string>& args, std::ostream& err);
