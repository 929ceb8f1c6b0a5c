// The main window's command that opens a planetary ".ste" file: it reads the file into the
// planetary window and shows the window; the file itself is left as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <fstream>
#include <sstream>

#include "app/textfile.h"
#include "app/userio.h"
#include "app/ui/forms.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/pgsform.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {
std::string Bytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}
}  // namespace

TEST(MainWindowPgs, OpenSTplusFilePlanetaryShowsTheFileInThePlanetaryWindow) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tApplicationWindows windows;
  const fs::path file = dir.path() / "Planetenstufe.ste";
  fs::copy_file(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste", file);
  const std::string bytes = Bytes(file);
  QAction* item = MainForm->findChild<QAction*>("MenuItemOpenSTplusPgs");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  io.openAnswers.push_back(file);
  item->trigger();
  ASSERT_NE(PGS, nullptr);
  EXPECT_TRUE(PGS->isVisible());
  EXPECT_EQ(PGS->windowTitle().toStdString(), "Pgs " + PathString(file));
  EXPECT_EQ(PGS->Design().Ring.z, -99);
  EXPECT_EQ(PGS->Edit("Edit_zP")->text().toStdString(), "39");
  EXPECT_EQ(Bytes(file), bytes);
}
