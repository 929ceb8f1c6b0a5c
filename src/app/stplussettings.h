// The STplus settings: where STplus, its configuration and its data files are. Read once at
// start from "STplusTool.cfg" in the program folder; each is a global text named after its key.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern std::string STplusConfigFile;   // STplus's own configuration file
extern std::string STplusPath;         // folder of STplus, working folder of every run
extern std::string STplusPathSTE;      // folder of the input files the system writes
extern std::string STplusPathSTA;      // folder of the output files named in the runs
extern std::string STplusStsFile;      // STplus's result summary file
extern std::string STplusOelDataFile;  // lubricant data file
extern std::string STplusSteFile;      // current planetary input file
extern std::string STplusStaFile;      // current output file
extern std::string STplusWstFile;      // materials file
extern std::string STplusOelFile;      // lubricant file (lubricant choices)
extern std::string STplusInputFile;    // an input file to look at in the STplus window
extern std::string STplusOutputFile;   // read and kept
extern std::string STplusOutputPath;   // read and kept

// A setting that a command needs is empty (or unknown): "<name> is not set in STplusTool.cfg".
class ESettingMissing : public std::runtime_error {
public:
  explicit ESettingMissing(const std::string& msg) : std::runtime_error(msg) {}
};

struct tSTplusSetting {
  const char* key;
  std::string* value;
};
// The thirteen settings with their keys, in the order in which a line's key is tested.
const std::vector<tSTplusSetting>& STplusSettings();

// Empties every setting.
void ClearSTplusSettings();

// Applies the lines of a settings file to the settings, as written (no path resolution):
// key = the text before the first blank (exact letter case), value = word 3 of the line;
// unknown keys are skipped, the last line of a key wins, settings without a line keep their value.
void ApplySTplusSettingLines(const std::vector<std::string>& lines);

// Turns every non-empty relative setting into one relative to dir.
void ResolveSTplusSettings(const std::filesystem::path& dir);

// Start-up reading: empties the settings, then reads dir / "STplusTool.cfg" and resolves the
// relative settings against dir. When the file is missing, shows "STplus tool config file not
// found ...", leaves every setting empty and returns false. A file that exists but cannot be
// read throws EFileError.
bool ReadSTplusSettings(const std::filesystem::path& dir);

// The value of the setting named `name`; throws ESettingMissing when it is empty.
const std::string& RequireSTplusSetting(std::string_view name);
// The same as a path.
std::filesystem::path STplusSettingPath(std::string_view name);
