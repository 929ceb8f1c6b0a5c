// The rating program: started without arguments in its own folder; it takes its input and
// output files from its configuration file "STplus.cfg" (see stplus/standin.h).
#include <filesystem>
#include <iostream>
#include <system_error>

#include "stplus/standin.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path work = fs::current_path(ec);
  fs::path exeDir;
  if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0') exeDir = fs::absolute(fs::path(argv[0]), ec).parent_path();
  return RunStandIn(work, exeDir, std::cerr);
}
