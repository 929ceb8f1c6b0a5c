// Reading a gear pair's STplus input file (".ste") into a design: the two gears, the pair's load
// and rating data and the window state (edit texts, check boxes, choices), then the derived
// geometry and the name of STplus's output file. Reading is all or nothing: the file is read into
// a copy of the design, which replaces the design only when the whole file could be read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/steswitch.h"

class tSgsDesign;

// Reads the lines of a ".ste" file (named fileName, for messages and the output name) into the
// design and appends the reader's trace lines to trace. Throws when the text cannot be read as a
// whole (it ends before "$ Ende", a tooth number or quality is no integer, a word that a key needs
// as a number is none, the values give no geometry); the design and trace are then unchanged. A
// word that is no number is named with the file, its line and its key; "%" and a missing word are
// values not given, never refused.
void ReadSgsSteLines(tSgsDesign& design, const std::vector<std::string>& lines, const std::filesystem::path& fileName,
                     std::vector<std::string>& trace);

// The same from the file; EFileError when it cannot be read.
void ReadSgsSteFile(tSgsDesign& design, const std::filesystem::path& fileName, std::vector<std::string>& trace);

// The steps after the open dialog: when the file exists, the alternating-load factors become 1.0,
// SteFileName the file, StaFileName empty, and the file is read (all or nothing, as above).
// Returns false (nothing changed) when there is no such file.
bool OpenSgsSteFile(tSgsDesign& design, const std::filesystem::path& fileName, std::vector<std::string>& trace);

// The STplus run on a file just read (output file StaFileName) and the read-back of its summary.
// The design keeps the warnings of STplus's report. Throws when the run or the read-back fails; the
// design then keeps the values read from the file, without results (ClearRatingResults).
void RateSgsSteFile(tSgsDesign& design, const std::filesystem::path& fileName, std::vector<std::string>& trace);

// Reads the file into the design and rates it (ReadSgsSteFile, then RateSgsSteFile). Returns false
// (nothing changed, nothing run) when there is no such file.
bool GetSteData(tSgsDesign& design, const std::filesystem::path& fileName, std::vector<std::string>& trace);
