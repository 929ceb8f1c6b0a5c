// The one STplus runner of the program, for every gear set kind: points STplus's own
// configuration file at the input and output file, starts STplus in its folder, waits for it,
// and makes sure that it really produced a new summary file.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A run that did not produce results; the message says why. Nothing of the results may be read.
class ESTplusRunError : public std::runtime_error {
public:
  explicit ESTplusRunError(const std::string& msg) : std::runtime_error(msg) {}
};

// A run in which STplus started but gave no results for its input: it ended with a non-zero exit
// code or not normally, or wrote no summary. The message carries the reason STplus gave. Any other
// ESTplusRunError means that STplus could not be run at all.
class ESTplusRefused : public ESTplusRunError {
public:
  explicit ESTplusRefused(const std::string& msg) : ESTplusRunError(msg) {}
};

// The reason in what STplus wrote to its standard error output, as one line: each line's own
// "STplus: " left out, the lines joined by "; ", other control characters as blanks; "" when it
// wrote nothing but blanks.
std::string STplusReason(std::string_view errorOutput);

// Where STplus and its files are (normally the settings STplusConfigFile, STplusPath, STplusStsFile).
struct tSTplusPlace {
  std::filesystem::path ConfigFile;     // STplus's configuration file
  std::filesystem::path ProgramFolder;  // folder of the program; the run's working folder
  std::filesystem::path SummaryFile;    // the summary file STplus writes on every run
  // Files STplus reads (materials, lubricant list, lubricant data): never removed as a summary.
  std::vector<std::filesystem::path> DataFiles;
};

// The program in its folder: "STplus" ("STplus.exe" on Windows).
std::filesystem::path STplusProgram(const std::filesystem::path& folder);

// The configuration text with every line whose first word is exactly "Eingabedatei" replaced by
// "Eingabedatei = " + inFile and every line whose first word is exactly "Ausgabedatei" by
// "Ausgabedatei = " + outFile. Every other byte stays, each line keeps its own line end.
std::string RewriteSTplusConfig(std::string_view config, const std::string& inFile, const std::string& outFile);

// True when the text holds a control character (below blank, or DEL).
bool HasControlChar(std::string_view s);

// One run of STplus on inFile with outFile as its output file. Throws ESTplusRunError when the
// run cannot be made: a setting is empty, a name holds a control character, the configuration
// file cannot be read or written, STplus cannot be started; and ESTplusRefused, with the reason STplus gave on its standard error output, when it
// produced no results: it ended with a non-zero exit code or not normally, or it did not write the
// summary file anew. The old summary is removed before the start, so that a stale one is never
// taken for this run's results; before anything is changed, a summary name that leads to the
// configuration file, the input or output file, the program or one of the data files, or to
// something that is not a regular file (a folder, device, FIFO, socket), is refused.
//
// A run that gave results returns the warnings of its report (see ReportWarnings): STplus rated
// the design, but the user must be told what it warned of.
struct tSTplusRun {
  std::vector<std::string> Warnings;
};
tSTplusRun RunSTplus(const tSTplusPlace& place, const std::filesystem::path& inFile,
                     const std::filesystem::path& outFile);

// The place named by the settings STplusConfigFile, STplusPath and STplusStsFile, as they are at
// the time of the call; an empty one throws ESettingMissing naming it.
tSTplusPlace STplusPlaceFromSettings();

// RunSTplus with the place named by the settings.
tSTplusRun RunSTplus(const std::filesystem::path& inFile, const std::filesystem::path& outFile);

// The warnings of an STplus report (".sta"): the lines of its block headed "WARNINGS" (English
// report) or "WARNUNGEN" (German), below the dashed rule, up to the first empty line; each
// trimmed of blanks, control characters as blanks. Empty when the report has no such block.
std::vector<std::string> ReportWarnings(std::string_view report);

// The warnings of the report file; empty when it cannot be read (the run itself gave results).
std::vector<std::string> ReportFileWarnings(const std::filesystem::path& reportFile);

// The warnings as one text for a line or a label: "STplus warns: w1; w2" ("" without warnings).
std::string WarningsText(const std::vector<std::string>& warnings);
