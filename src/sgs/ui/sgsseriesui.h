// The design window's commands that read ".ste" files and run the optimisation series: the core
// does the work, these show its dialogs, windows and results.
#pragma once

#include <filesystem>

class TSgs;

// OpenSteFile: the open dialog; a chosen file is read into the window's design (alternating-load
// factors 1.0, the file's names), shown and rated by STplus. Cancel does nothing.
void SgsOpenSteFile(TSgs& w);
// GetSteData: the file is read, shown and rated; a file that does not exist does nothing.
void SgsGetSteData(TSgs& w, const std::filesystem::path& aFilename);
// The series "with def. max. diameters": the range dialog, then the series; its lines go to the
// result window, a failure is reported after them.
void SgsOptimiseWithConstDia(TSgs& w);
// The efficiency optimisation: its dialog, then the design written to the buffer file, read back
// and rated once more.
void SgsOptimiseEtaZ(TSgs& w);
