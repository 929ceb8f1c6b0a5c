// The program run without a window: "GearSets --tooth-form FILE.ste --gear NAME --out FILE" writes
// the tooth form of a gear of a ".ste" file as DXF, SVG, PDF or PNG (by the extension of FILE).
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Whether the program's arguments (without the program's name) ask for a run without a window:
// one of them is an option of the command.
bool IsWindowlessRun(const std::vector<std::string>& args);

// Runs the command the arguments give. Returns the exit code: 0 when the file was written, 1 when
// the input could not be used or the file not written (no such file, no such gear, a folder that
// cannot be written, an extension of none of the formats), 2 when the arguments are not the
// command's; every refusal is told on `err`, and no file is written in part. Needs a
// QGuiApplication (the pictures are painted with Qt).
int RunWindowless(const std::vector<std::string>& args, std::ostream& err);
