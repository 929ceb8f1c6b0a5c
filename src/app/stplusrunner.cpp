/*
 * Runs STplus once for an input and an output file and turns the outcome into results or
 * exceptions. RunSTplus first checks the settings, both file names and the summary name. It then
 * rewrites the Eingabedatei and Ausgabedatei lines of STplus's configuration file, removes the old
 * summary, starts the program in its folder and judges the run by its end, exit code and new
 * summary file. Failures up to the start throw ESTplusRunError; a run that started but gave no
 * results throws ESTplusRefused carrying STplusReason's text. A run with results returns the
 * warnings that ReportWarnings finds in the output report.
 */
#include "app/stplusrunner.h"

#include <system_error>

#include "app/stplussettings.h"
#include "app/textcode.h"
#include "app/textfile.h"
#include "app/userio.h"

namespace fs = std::filesystem;

// Only the file name depends on the platform. The same folder is the working folder of the run.
fs::path STplusProgram(const fs::path& folder) {
#ifdef _WIN32
  return folder / "STplus.exe";
#else
  return folder / "STplus";
#endif
}

namespace {

// The first run of characters other than the blank, leading blanks skipped.
std::string_view LeadingWord(std::string_view line) {
  size_t b = line.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  // Only the blank separates words, so "Eingabedatei=a.ste" is one whole word and matches no key.
  size_t e = line.find(' ', b);
  return line.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b);
}

void RequireSet(const fs::path& p, const char* setting) {
  if (p.empty()) throw ESTplusRunError(std::string(setting) + " is not set in STplusTool.cfg; STplus is not started.");
}

// The summary is removed before every run, so it must name a file of its own: refused when it
// leads to a file the run needs or keeps, or to something that is not a regular file.
void CheckSummaryName(const tSTplusPlace& place, const fs::path& inFile, const fs::path& outFile) {
  const fs::path& sts = place.SummaryFile;
  auto refuse = [&](const std::string& what) {
    throw ESTplusRunError("The STplus summary file (STplusStsFile) \"" + PathString(sts) + "\" " + what +
                          "; nothing is removed and STplus is not started.");
  };
  struct tKept {
    const fs::path* file;
    const char* what;
  };
  const fs::path program = STplusProgram(place.ProgramFolder);
  const tKept kept[] = {{&place.ConfigFile, "is STplus's configuration file (STplusConfigFile)"},
                        {&inFile, "is the input file"},
                        {&outFile, "is the output file"},
                        {&program, "is the STplus program"}};
  // These checks run before RunSTplus writes or removes anything, so a refused name leaves every
  // file untouched.
  for (const tKept& k : kept)
    if (NamesSameFile(sts, *k.file)) refuse(k.what);
  for (const fs::path& d : place.DataFiles)
    if (NamesSameFile(sts, d)) refuse("is the data file \"" + PathString(d) + "\"");
  std::error_code ec;
  // An error of status is ignored, so a summary that does not exist yet passes.
  const fs::file_status st = fs::status(sts, ec);  // a symbolic link counts as what it names
  if (fs::exists(st) && !fs::is_regular_file(st)) refuse("is no regular file (a folder, device, FIFO or socket)");
}

}  // namespace

std::string RewriteSTplusConfig(std::string_view config, const std::string& inFile, const std::string& outFile) {
  std::string out;
  out.reserve(config.size() + inFile.size() + outFile.size());
  size_t pos = 0;
  // A byte-order mark stays where it is; the first line's key is the word after it.
  if (config.size() != WithoutUtf8Bom(config).size()) {
    out += kUtf8Bom;
    pos = kUtf8Bom.size();
  }
  while (pos < config.size()) {
    size_t end = config.find_first_of("\r\n", pos);
    std::string_view line = config.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    std::string_view eol;
    if (end != std::string_view::npos) {
      // A "\r\n" pair is one line end of two bytes; a lone "\r" or "\n" is one byte. Either way it
      // is appended unchanged after the line, and a last line without a line end gets none.
      size_t len = (config[end] == '\r' && end + 1 < config.size() && config[end + 1] == '\n') ? 2 : 1;
      eol = config.substr(end, len);
      pos = end + len;
    } else {
      pos = config.size();
    }
    std::string_view word = LeadingWord(line);
    // A matched line is written anew, without its leading blanks or old value: "  Eingabedatei =
    // old.ste\r\n" becomes "Eingabedatei = " + inFile + "\r\n". Every line with that word is
    // replaced, not only the first.
    if (word == "Eingabedatei") {
      out += "Eingabedatei = ";
      out += inFile;
    } else if (word == "Ausgabedatei") {
      out += "Ausgabedatei = ";
      out += outFile;
    } else {
      out += line;
    }
    out += eol;
  }
  return out;
}

std::string STplusReason(std::string_view out) {
  std::string reason;
  size_t pos = 0;
  while (pos < out.size()) {
    size_t end = out.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = out.size();
    std::string line;
    for (char c : out.substr(pos, end - pos)) {
      const unsigned char u = static_cast<unsigned char>(c);
      line += (u < 0x20 || u == 0x7F) ? ' ' : c;
    }
    // Skips one line-end byte, so a "\r\n" pair leaves an empty line between its bytes, which the
    // blank test drops.
    pos = end + 1;
    const size_t b = line.find_first_not_of(' ');
    if (b == std::string::npos) continue;
    line = line.substr(b, line.find_last_not_of(' ') - b + 1);
    constexpr std::string_view kOwnName = "STplus: ";
    // Example: "STplus: gear data wrong\r\n\r\nno material\n" gives "gear data wrong; no
    // material".
    if (line.rfind(kOwnName, 0) == 0) line.erase(0, kOwnName.size());
    if (line.empty()) continue;
    if (!reason.empty()) reason += "; ";
    reason += line;
  }
  return reason;
}

bool HasControlChar(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

tSTplusRun RunSTplus(const tSTplusPlace& place, const fs::path& inFile, const fs::path& outFile) {
  RequireSet(place.ConfigFile, "STplusConfigFile");
  RequireSet(place.ProgramFolder, "STplusPath");
  RequireSet(place.SummaryFile, "STplusStsFile");
  const std::string in = PathString(inFile);
  const std::string out = PathString(outFile);
  // RewriteSTplusConfig puts these names into configuration lines, where a line break would split
  // a line, so such names are refused, not altered.
  for (const std::string* name : {&in, &out})
    if (HasControlChar(*name))
      throw ESTplusRunError("The file name \"" + *name + "\" holds a control character; STplus is not started.");

  CheckSummaryName(place, inFile, outFile);

  // The configuration file: only the two lines change, every other byte stays.
  std::error_code ec;
  fs::file_status st = fs::status(place.ConfigFile, ec);
  if (ec || !fs::is_regular_file(st))
    throw ESTplusRunError("The STplus configuration file \"" + PathString(place.ConfigFile) +
                          "\" does not exist; STplus is not started.");
  std::string config;
  try {
    config = ReadFileBytes(place.ConfigFile);
  } catch (const EFileError& e) {
    throw ESTplusRunError(std::string(e.what()) + " STplus is not started.");
  }
  // A file with no write bit for anyone is reported as read-only before any write is tried.
  if ((st.permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
      fs::perms::none)
    throw ESTplusRunError("The STplus configuration file \"" + PathString(place.ConfigFile) +
                          "\" is read-only; STplus is not started.");
  const std::string rewritten = RewriteSTplusConfig(config, in, out);
  // An unchanged text is not written, so a configuration that already names these files is not
  // touched.
  if (rewritten != config) {
    try {
      WriteFileAtomic(place.ConfigFile, rewritten);
    } catch (const EFileError& e) {
      throw ESTplusRunError(std::string(e.what()) + " STplus is not started.");
    }
    // An error here stays in ec and is not reported. The new file may then carry different rights.
    fs::permissions(place.ConfigFile, st.permissions(), ec);  // the new file keeps the old rights
  }

  // A summary left from an earlier run must never pass for this run's results.
  if (fs::exists(place.SummaryFile, ec)) {
    fs::remove(place.SummaryFile, ec);
    if (ec)
      throw ESTplusRunError("The old STplus summary file \"" + PathString(place.SummaryFile) +
                            "\" cannot be removed (" + ec.message() + "); STplus is not started.");
  }

  const fs::path program = STplusProgram(place.ProgramFolder);
  tRunResult r = UserIO().Run(program, place.ProgramFolder);
  if (!r.started)
    throw ESTplusRunError("STplus could not be started: " +
                          (r.error.empty() ? "\"" + PathString(program) + "\"" : r.error));
  // What STplus said, after the message of a run without results.
  const std::string reason = STplusReason(r.errorOutput);
  const std::string says = reason.empty() ? "" : " STplus: " + reason;
  // An abnormal end wins over the exit code. A zero exit code still needs the summary, removed
  // above, to exist again.
  if (!r.error.empty()) throw ESTplusRefused("STplus did not end normally: " + r.error + says);
  if (r.exitCode != 0)
    throw ESTplusRefused("STplus ended with the exit code " + std::to_string(r.exitCode) + "; no results were read." +
                         says);
  if (!fs::is_regular_file(place.SummaryFile, ec))
    throw ESTplusRefused("STplus wrote no summary file \"" + PathString(place.SummaryFile) +
                         "\"; no results were read." + says);
  // The warnings come from the output file. An unreadable report gives no warnings rather than an
  // error.
  return tSTplusRun{ReportFileWarnings(outFile)};
}

tSTplusPlace STplusPlaceFromSettings() {
  tSTplusPlace p;
  p.ConfigFile = STplusSettingPath("STplusConfigFile");
  p.ProgramFolder = STplusSettingPath("STplusPath");
  p.SummaryFile = STplusSettingPath("STplusStsFile");
  // The data files are optional, and only non-empty ones are listed. The three settings above
  // throw ESettingMissing when empty, so RequireSet cannot fail for a place built here.
  for (const std::string* data : {&STplusWstFile, &STplusOelFile, &STplusOelDataFile})
    if (!data->empty()) p.DataFiles.emplace_back(*data);
  return p;
}

tSTplusRun RunSTplus(const fs::path& inFile, const fs::path& outFile) {
  return RunSTplus(STplusPlaceFromSettings(), inFile, outFile);
}

std::vector<std::string> ReportWarnings(std::string_view report) {
  std::vector<std::string> warnings;
  // Lines up to a trimmed "WARNINGS" or "WARNUNGEN" are skipped. In the block, empty lines before
  // the first warning are skipped, and the first empty line after one ends the scan. Example:
  // "WARNINGS", "--------", "", "Tip relief small", "", "Next" gives {"Tip relief small"}.
  bool inBlock = false;
  for (std::string line : SplitLines(report)) {
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    const size_t b = line.find_first_not_of(' ');
    line = b == std::string::npos ? std::string() : line.substr(b, line.find_last_not_of(' ') - b + 1);
    if (!inBlock) {
      inBlock = line == "WARNINGS" || line == "WARNUNGEN";
      continue;
    }
    if (line.empty()) {
      if (!warnings.empty()) break;
      continue;
    }
    if (line.find_first_not_of('-') == std::string::npos) continue;  // the rule below the heading
    warnings.push_back(line);
  }
  return warnings;
}

std::vector<std::string> ReportFileWarnings(const fs::path& reportFile) {
  try {
    return ReportWarnings(ReadFileBytes(reportFile));
  } catch (const EFileError&) {
    return {};
  }
}

std::string WarningsText(const std::vector<std::string>& warnings) {
  std::string text;
  // {"a", "b"} gives "STplus warns: a; b".
  for (const std::string& w : warnings) text += (text.empty() ? "STplus warns: " : "; ") + w;
  return text;
}
