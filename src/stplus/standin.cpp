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

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  fs::path ca = fs::weakly_canonical(a, ec);
  if (ec) ca = fs::absolute(a);
  fs::path cb = fs::weakly_canonical(b, ec);
  if (ec) cb = fs::absolute(b);
  return ca == cb;
}

void RemoveOld(const fs::path& p) {
  if (p.empty()) return;
  std::error_code ec;
  fs::remove(p, ec);
  if (ec && fs::exists(p)) throw EFileError("the old file " + PathString(p) + " cannot be removed: " + ec.message());
}

void WriteLines(const fs::path& p, const std::vector<std::string>& lines) {
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  WriteLinesCRLF(p, lines);
}

// The materials and the lubricant the input names must be in the data files.
void CheckData(const tStandInConfig& cfg, const tSteInput& in, std::vector<std::string>& warnings) {
  std::error_code ec;
  if (!fs::is_regular_file(cfg.materials, ec)) {
    throw EStandInError("the materials file " + PathString(cfg.materials) + " does not exist (Werkstoffdatei)");
  }
  auto materials = ParseDataBlocks(ReadLines(cfg.materials), kMaterialHeader);
  static const char* pairNames[] = {"gear 1", "gear 2"};
  static const char* stageNames[] = {"the sun", "the planet", "the ring gear"};
  for (size_t i = 0; i < in.gear.size(); ++i) {
    const std::string& name = in.gear[i].material;
    const char* who = in.planetary ? stageNames[i] : pairNames[i];
    if (name.empty() || name == "%") throw EStandInError(std::string("no material is given for ") + who + " (Werkstoff)");
    if (!FindDataBlock(materials, name)) {
      throw EStandInError("the material \"" + name + "\" of " + who + " is not in the materials file " +
                          PathString(cfg.materials));
    }
  }
  if (in.lubricant.empty() || in.lubricant == "%") {
    warnings.push_back("No lubricant is given (Schmierstoff).");
    return;
  }
  if (!fs::is_regular_file(cfg.lubricants, ec)) {
    warnings.push_back("The lubricant data file " + PathString(cfg.lubricants) + " does not exist.");
    return;
  }
  if (!FindDataBlock(ParseDataBlocks(ReadLines(cfg.lubricants), kLubricantHeader), in.lubricant)) {
    warnings.push_back("The lubricant \"" + in.lubricant + "\" is not in the lubricant data file " +
                       PathString(cfg.lubricants) + ".");
  }
}

}  // namespace

int RunStandIn(const fs::path& workDir, const fs::path& exeDir, std::ostream& err) {
  auto cfgFile = FindConfigFile(workDir, exeDir);
  if (!cfgFile) {
    // Without a configuration the summary's name is unknown; the default one in this folder is
    // removed so that no earlier result can be taken for this run's.
    std::error_code ec;
    if (!workDir.empty()) fs::remove(workDir / "STplus.sts", ec);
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
  std::string setupError;
  if (cfg.input.empty()) setupError = "the configuration file " + PathString(cfg.file) + " names no input file (Eingabedatei)";
  else if (cfg.output.empty()) setupError = "the configuration file " + PathString(cfg.file) + " names no output file (Ausgabedatei)";
  else if (SameFile(cfg.output, cfg.input)) setupError = "the output file is the input file " + PathString(cfg.input);
  else if (SameFile(cfg.summary, cfg.input)) setupError = "the summary file is the input file " + PathString(cfg.input);
  else if (SameFile(cfg.summary, cfg.output)) setupError = "the summary file is the output file " + PathString(cfg.output);
  try {
    // Never leave an earlier result behind: the old summary goes first, whatever follows.
    if (!cfg.summary.empty() && !SameFile(cfg.summary, cfg.input)) RemoveOld(cfg.summary);
    if (!cfg.output.empty() && !SameFile(cfg.output, cfg.input)) RemoveOld(cfg.output);
  } catch (const std::exception& e) {
    err << "STplus: " << e.what() << "\n";
    return kExitSetupError;
  }
  if (!setupError.empty()) {
    err << "STplus: " << setupError << "\n";
    if (!cfg.output.empty() && !SameFile(cfg.output, cfg.input)) {
      try {
        WriteLines(cfg.output, FailureReportLines(files, setupError, true));
      } catch (const std::exception&) {
      }
    }
    return kExitSetupError;
  }

  bool english = true;
  try {
    std::error_code ec;
    if (!fs::is_regular_file(cfg.input, ec)) throw EStandInError("the input file " + PathString(cfg.input) + " does not exist");
    tSteInput in = ReadSteInput(ReadLines(cfg.input));
    english = in.english;
    std::vector<std::string> warnings;
    CheckData(cfg, in, warnings);
    tStageGeometry geo = ComputeGeometry(in);
    for (const auto& w : geo.warnings) warnings.push_back(w);
    std::error_code ec2;
    auto materials = ParseDataBlocks(ReadLines(cfg.materials), kMaterialHeader);
    auto lubricants = fs::is_regular_file(cfg.lubricants, ec2) ? ParseDataBlocks(ReadLines(cfg.lubricants), kLubricantHeader)
                                                               : std::vector<tDataBlock>{};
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
