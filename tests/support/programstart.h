// The program as it starts, for the tests of its windows: a folder of its own as the current
// folder, the scripted user interaction, and the project's STplus with its materials and
// lubricants. A test makes the program's windows itself (tApplicationWindows), as often as it needs.
#pragma once

#include <gtest/gtest.h>

#include "app/userio.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

class tProgramAsItStarts : public ::testing::Test {
protected:
  tTempDir dir;
  tCurrentDir cd{dir.path()};
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tSTplusDir stplus{tSTplusDir::kReal};
};
