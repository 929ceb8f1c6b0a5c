// The surroundings of a benchmark that builds designs: the shipped materials, and no message box
// (a missing material is shown once).
#pragma once

#include <string>

#include "app/userio.h"
#include "app/wstlist.h"

struct tBenchSetup {
  tScriptedUserIO io;
  tOnceMessagesUserIO once{io};
  tUserIOScope scope{once};
  tBenchSetup() {
    WstList.clear();
    ReadWstFile(std::string(TEST_DATA_DIR) + "/STplus.wst");
  }
};
