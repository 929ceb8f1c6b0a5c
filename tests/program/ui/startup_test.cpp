// The main window's start fills the materials list and creates the toothing-limit window;
// its end frees both.
#include <gtest/gtest.h>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "gearmodel/ui/toothinglimitform.h"
#include "program/ui/appstart.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

TEST(Startup, MaterialsListAndToothingLimitWindow) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  fs::copy_file(fs::path(TEST_FIXTURES_DIR) / "gearmodel" / "materials.txt", dir.path() / "materials.txt");
  WriteLinesCRLF(dir.path() / "STplusTool.cfg", {"STplusWstFile = materials.txt"});
  ReadSTplusSettings(dir.path());
  {
    tApplicationWindows windows;
    ASSERT_EQ(WstList.size(), 3u);
    EXPECT_EQ(WstList[0].Name, "16MnCr5");
    ASSERT_NE(ToothingLimitForm, nullptr);
    EXPECT_FALSE(ToothingLimitForm->isVisible());
  }
  EXPECT_TRUE(WstList.empty());
  EXPECT_EQ(ToothingLimitForm, nullptr);
  ClearSTplusSettings();
}

TEST(Startup, MissingMaterialsFileLeavesListEmpty) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  WriteLinesCRLF(dir.path() / "STplusTool.cfg", {"STplusWstFile = none.txt"});
  ReadSTplusSettings(dir.path());
  {
    tApplicationWindows windows;
    EXPECT_TRUE(WstList.empty());
    EXPECT_TRUE(io.Errors().empty());
  }
  ClearSTplusSettings();
}
