// The surroundings of a stepped planetary window test as the program gives them: a fresh program
// folder, the layout's language, the trace window and a scripted user interface; everything is
// put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/appstate.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/userio.h"
#include "support/tempdir.h"

class tSpgsProgramTest : public ::testing::Test {
protected:
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::filesystem::path oldDir = ProgramDir;
  std::string oldLanguage = Language;
  std::unique_ptr<TMyInfoForm> info = std::make_unique<TMyInfoForm>();

  void SetUp() override {
    ProgramDir = dir.path();
    Language.clear();
    MyInfoForm = info.get();
  }
  void TearDown() override {
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
    Language = oldLanguage;
  }
};
