#include "stplus/standin.h"

#include <system_error>

#include "app/textfile.h"
#include "stplus/config.h"
#include "stplus/stareport.h"
#include "stplus/stdata.h"
#include "stplus/stereader.h"
#include "stplus/stgeometry.h"
#include "stplus/ratingmap.h"
#include "stplus/summary.h"

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* kProgramFileName = "STplus.exe";
#else
constexpr const char* kProgramFileName = "STplus";
#endif

// The report and the summary are the only files a run removes and writes. Each must lead to a
// file of its own: not the configuration, the input, a data file, the program or the other
// output (symbolic links followed), and not to anything that exists and is no regular file.
// The reason, naming the setting and the file, or empty when both names are sound.
std::string OutputNameProblem(const tStandInConfig& cfg, const fs::path& workDir, const fs::path& exeDir) {
  auto q = [](const fs::path& p) { return QuoteForMessage(PathString(p), 400); };
  if (cfg.output.empty()) return "the configuration file " + q(cfg.file) + " names no output file (Ausgabedatei)";
  if (cfg.summary.empty()) return "the configuration file " + q(cfg.file) + " names no summary file (Summendatei)";
  struct tKept {
    fs::path file;
    std::string what;
  };
  std::vector<tKept> kept = {{cfg.file, "the configuration file"},
                             {cfg.input, "the input file (Eingabedatei)"},
                             {cfg.materials, "the materials file (Werkstoffdatei)"},
                             {cfg.lubricants, "the lubricant data file (Schmierstoffdaten)"},
                             {cfg.lubricantList, "the lubricant file (Schmierstoffdatei)"}};
  for (const fs::path& dir : {workDir, exeDir})
    if (!dir.empty()) kept.push_back({dir / kProgramFileName, "the STplus program"});
  struct tOut {
    const fs::path& file;
    const char* what;
  };
  for (const tOut& o : {tOut{cfg.output, "the output file (Ausgabedatei)"}, tOut{cfg.summary, "the summary file (Summendatei)"}}) {
    for (const tKept& k : kept)
      if (NamesSameFile(o.file, k.file)) return std::string(o.what) + " " + q(o.file) + " is " + k.what + " " + q(k.file);
    std::error_code ec;
    const fs::file_status st = fs::status(o.file, ec);  // a symbolic link counts as what it names
    if (fs::exists(st) && !fs::is_regular_file(st))
      return std::string(o.what) + " " + q(o.file) + " exists and is no regular file (a folder, device, FIFO or socket)";
  }
  if (NamesSameFile(cfg.output, cfg.summary))
    return "the output file (Ausgabedatei) and the summary file (Summendatei) are the same file " + q(cfg.output);
  return {};
}

// Removes an old output; names were checked by OutputNameProblem, and a symbolic link is removed
// itself, never what it names.
void RemoveOld(const fs::path& p) {
  if (p.empty()) return;
  std::error_code ec;
  fs::remove(p, ec);
  if (ec && fs::exists(fs::symlink_status(p, ec))) throw EFileError("the old file " + PathString(p) + " cannot be removed: " + ec.message());
}

// A data file the run reads: it must exist (ReadLines refuses what is no regular file).
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

void WriteLines(const fs::path& p, const std::vector<std::string>& lines) {
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  WriteLinesCRLF(p, lines);
}

// The materials and the lubricant the input names must be in the data files.
void CheckData(const tStandInConfig& cfg, const tSteInput& in) {
  if (!Exists(cfg.materials)) {
    throw EStandInError("the materials file " + PathString(cfg.materials) + " does not exist (Werkstoffdatei)");
  }
  auto materials = ParseDataBlocks(ReadLines(cfg.materials), kMaterialHeader);
  for (size_t i = 0; i < in.gear.size(); ++i) {
    const std::string& name = in.gear[i].material;
    const std::string who = GearInSentence(GearSetKind(in), static_cast<int>(i));
    if (name.empty() || name == "%") throw EStandInError("no material is given for " + who + " (Werkstoff)");
    if (!FindDataBlock(materials, name)) {
      throw EStandInError("the material " + QuoteForMessage(name) + " of " + who + " is not in the materials file " +
                          PathString(cfg.materials));
    }
  }
  // The lubricant sets the viscosity (Z_L, Z_v, Z_W, efficiency) and the scuffing load stage:
  // without its data no rating is sound, as without a material's.
  if (in.lubricant.empty() || in.lubricant == "%") throw EStandInError("no lubricant is given (Schmierstoff)");
  if (!Exists(cfg.lubricants)) {
    throw EStandInError("the lubricant data file " + PathString(cfg.lubricants) + " does not exist (Schmierstoffdaten)");
  }
  if (!FindDataBlock(ParseDataBlocks(ReadLines(cfg.lubricants), kLubricantHeader), in.lubricant)) {
    throw EStandInError("the lubricant " + QuoteForMessage(in.lubricant) + " is not in the lubricant data file " +
                        PathString(cfg.lubricants));
  }
}

}  // namespace

int RunStandIn(const fs::path& workDir, const fs::path& exeDir, std::ostream& err) {
  auto cfgFile = FindConfigFile(workDir, exeDir);
  if (!cfgFile) {
    // Without a configuration the summary's name is unknown; the default one in this folder is
    // removed so that no earlier result can be taken for this run's.
    std::error_code ec;
    if (!workDir.empty() && fs::is_regular_file(fs::symlink_status(workDir / "STplus.sts", ec)))
      fs::remove(workDir / "STplus.sts", ec);
    err << "STplus: the configuration file " << kConfigFileName << " was found neither in " << PathString(workDir)
        << " nor in " << PathString(exeDir) << "\n";
    return kExitSetupError;
  }
  tStandInConfig cfg;
  try {
    cfg = ReadStandInConfig(*cfgFile);
  } catch (const std::exception& e) {
    err << "STplus: " << e.what() << "\n";
    return kExitSetupError;
  }
  tReportFiles files{cfg.input, cfg.output, cfg.summary};
  // Nothing is removed or written before both output names are known to be sound.
  if (std::string problem = OutputNameProblem(cfg, workDir, exeDir); !problem.empty()) {
    err << "STplus: " << problem << "; nothing was removed or written\n";
    return kExitSetupError;
  }
  try {
    // Never leave an earlier result behind: the old summary goes first, whatever follows.
    RemoveOld(cfg.summary);
    RemoveOld(cfg.output);
  } catch (const std::exception& e) {
    err << "STplus: " << e.what() << "\n";
    return kExitSetupError;
  }
  if (cfg.input.empty()) {
    const std::string setupError = "the configuration file " + PathString(cfg.file) + " names no input file (Eingabedatei)";
    err << "STplus: " << setupError << "\n";
    try {
      WriteLines(cfg.output, FailureReportLines(files, setupError, true));
    } catch (const std::exception&) {
    }
    return kExitSetupError;
  }

  bool english = true;
  try {
    if (!Exists(cfg.input)) throw EStandInError("the input file " + PathString(cfg.input) + " does not exist");
    tSteInput in = ReadSteInput(ReadLines(cfg.input));
    english = in.english;
    std::vector<std::string> warnings;
    CheckData(cfg, in);
    tStageGeometry geo = ComputeGeometry(in);
    for (const auto& w : geo.warnings) warnings.push_back(w);
    auto materials = ParseDataBlocks(ReadLines(cfg.materials), kMaterialHeader);
    auto lubricants = ParseDataBlocks(ReadLines(cfg.lubricants), kLubricantHeader);
    tRatedStage rated = RateStage(in, geo, materials, lubricants);
    for (const auto& w : rated.warnings) warnings.push_back(w);
    std::vector<std::string> summary = SummaryLines(in, geo, rated.values);
    WriteLines(cfg.output, ReportLines(files, in, geo, rated.values, rated.ring, warnings, rated.report));
    WriteLines(cfg.summary, summary);
    return kExitOk;
  } catch (const std::exception& e) {
    std::error_code ec;
    fs::remove(cfg.summary, ec);
    err << "STplus: " << e.what() << "\n";
    try {
      WriteLines(cfg.output, FailureReportLines(files, e.what(), english));
    } catch (const std::exception& e2) {
      err << "STplus: " << e2.what() << "\n";
    }
    return kExitNotRated;
  }
}
