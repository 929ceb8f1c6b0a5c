// A gear-pair window with the shipped example (data/Beispiel.ste, a helical pair, x1 = 0.45, m_n 3)
// opened through its open dialog, read and rated by the real rating program, as a user opens it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/userio.h"
#include "sgs/ui/sgsform.h"
#include "support/sharedwindows.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

struct tSgsExampleWindow : testing::Test {
  tSTplusDir place{tSTplusDir::kReal};
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tWindows windows;
  tTempDir dir;
  TSgs w;

  void SetUp() override {
    namespace fs = std::filesystem;
    w.show();
    const fs::path f = dir.path() / "Beispiel.ste";
    fs::copy_file(fs::path(TEST_DATA_DIR) / "Beispiel.ste", f, fs::copy_options::overwrite_existing);
    io.openAnswers.push_back(f);
    w.OpenSteFile();
    ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
    io.shown.clear();
  }
};
