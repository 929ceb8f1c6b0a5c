// One run of the rating program, as a function: find the configuration, remove the old summary
// and report, read the input, rate it, write the summary and the report. The program's main()
// only calls this; tests call it directly.
#pragma once

#include <filesystem>
#include <ostream>

// Exit codes of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNotRated = 1;    // the input cannot be rated (reason in the report)
inline constexpr int kExitSetupError = 2;  // configuration or files unusable

// Runs in `workDir` (the current folder the program was started in); `exeDir` is the folder of
// the program, where the configuration is looked for when workDir has none. Messages go to `err`.
int RunStandIn(const std::filesystem::path& workDir, const std::filesystem::path& exeDir, std::ostream& err);
