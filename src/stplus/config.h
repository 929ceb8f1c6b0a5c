// The rating program's configuration file "STplus.cfg": one setting per line, "Key = value".
// The key is word 1 (exact letter case); the value is the rest of the line after the '=' that
// follows the key, without the blanks around it, so file names may hold blanks. Relative names
// are taken relative to the folder of the configuration file. The system rewrites the
// "Eingabedatei" and "Ausgabedatei" lines before every run; the other lines are the program's own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kConfigFileName = "STplus.cfg";

struct tStandInConfig {
  std::filesystem::path file;       // the configuration file read
  std::filesystem::path input;      // "Eingabedatei": the ".ste" file to rate
  std::filesystem::path output;     // "Ausgabedatei": the report (".sta")
  std::filesystem::path summary;    // "Summendatei": the summary file
  std::filesystem::path materials;  // "Werkstoffdatei"
  std::filesystem::path lubricants; // "Schmierstoffdaten": the lubricant data file
  std::filesystem::path lubricantList;  // "Schmierstoffdatei": the system's lubricant list (not read)
};

// The configuration file to use: "STplus.cfg" in workDir, else in exeDir; empty when neither exists.
std::optional<std::filesystem::path> FindConfigFile(const std::filesystem::path& workDir,
                                                    const std::filesystem::path& exeDir);

// The value of a configuration line whose word 1 is `key`, or empty when the line has another key.
std::optional<std::string> ConfigValue(const std::string& line, const std::string& key);

// Reads the settings (the last line of a key wins). Missing keys leave the paths empty, except
// the data files, which default to "STplus.sts", "STplus.wst" and "STplusOel.dat" beside the
// configuration file. Throws EFileError when the file cannot be read.
tStandInConfig ReadStandInConfig(const std::filesystem::path& file);

// A file name from a configuration or input line: as written when that file or its folder exists,
// otherwise with every '\' turned into '/' (names written on Windows); relative names are taken
// relative to `base`.
std::filesystem::path ConfigPath(const std::string& name, const std::filesystem::path& base);
