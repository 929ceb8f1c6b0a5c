// The main window's command that opens a planetary ".ste" file: it reads the file into the
// planetary window, shows the window and rates the stage with the project's STplus; the file
// itself is left as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <fstream>
#include <sstream>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/ui/forms.h"
#include "app/ui/resultform.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/pgsform.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "support/stplusdir.h"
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
  // The project's STplus, set up after the start (which found no "STplusTool.cfg").
  tSTplusDir stplus(tSTplusDir::kReal);
  STplusSteFile = PathString(stplus.path() / "ste" / "Pgs.ste");
  STplusStaFile = PathString(stplus.path() / "sta" / "Pgs.sta");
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
  EXPECT_TRUE(io.Errors().empty()) << (io.Errors().empty() ? "" : io.Errors()[0]);
  const std::vector<std::string> lines = ResultForm->Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 3], GetPgsResultHeader());
  EXPECT_NE(lines[lines.size() - 2].find(PathString(dir.path() / "Planetenstufe.sta")), std::string::npos);
  EXPECT_EQ(Bytes(file), bytes);
}
