// One run of the rating program on an input, in a scratch folder: the configuration names the
// shipped materials and lubricant data (or a lubricant data file that does not exist), and a
// summary of an earlier run lies in the folder. What the run wrote comes back.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/textfile.h"
#include "stplus/standin.h"
#include "support/tempdir.h"

struct tStandInRun {
  int exit = -1;
  std::string err;                   // what the run wrote to standard error
  std::string report;                // the report, as written
  bool summaryWritten = false;       // a summary is there after the run (the earlier one is gone)
  std::vector<std::string> summary;  // its lines
};

inline tStandInRun RunStandInOn(const std::vector<std::string>& input, bool withLubricantData = true) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(TEST_DATA_DIR);
  tTempDir tmp;
  WriteLinesCRLF(tmp.path() / "in.ste", input);
  WriteLinesCRLF(tmp.path() / "STplus.cfg",
                 {"Eingabedatei = in.ste", "Ausgabedatei = in.sta", "Summendatei = STplus.sts",
                  "Werkstoffdatei = " + PathString(data / "STplus.wst"),
                  "Schmierstoffdaten = " + (withLubricantData ? PathString(data / "STplusOel.dat") : std::string("none.dat"))});
  WriteLinesCRLF(tmp.path() / "STplus.sts", {"SICHERHEIT_S_F = 9.999 9.999"});
  std::ostringstream err;
  tStandInRun o;
  o.exit = RunStandIn(tmp.path(), {}, err);
  o.err = err.str();
  if (fs::exists(tmp.path() / "in.sta")) o.report = ReadFileBytes(tmp.path() / "in.sta");
  o.summaryWritten = fs::exists(tmp.path() / "STplus.sts");
  if (o.summaryWritten) o.summary = ReadLines(tmp.path() / "STplus.sts");
  return o;
}
