// Opening a ".ste" file into the planetary window through the open dialog, and the listing of the
// stage in the trace window.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgslisting.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsform.h"
#include "pgs/pgsstereader_damaged.h"
#include "pgs/ui/pgsuitest.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSample = fs::path(TEST_DATA_DIR) / "Planetenstufe.ste";

std::string Bytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

// The project's STplus in a program directory of its own, the result and STplus windows, and the
// sample file copied to a folder of the test.
struct PgsOpen : testing::Test {
  tPgsUiEnv env;
  TResultForm result;
  TSTplusForm stplus;
  tSTplusDir dir{tSTplusDir::kReal};
  TResultForm* oldResult = ResultForm;
  TSTplusForm* oldSTplus = STplusForm;
  fs::path sample;

  PgsOpen() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
    ResultForm = &result;
    STplusForm = &stplus;
    sample = dir.path() / "Planetenstufe.ste";
    fs::copy_file(kSample, sample);
  }
  ~PgsOpen() override {
    ResultForm = oldResult;
    STplusForm = oldSTplus;
  }
};

}  // namespace

TEST_F(PgsOpen, ChosenFileIsReadShownNamedAndRated) {
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  const std::string bytes = Bytes(sample);
  env.io.openAnswers.push_back(sample);
  w.OpenSteFile();
  // ".ste" files are offered first.
  ASSERT_FALSE(env.io.shown.empty());
  EXPECT_EQ(env.io.shown.back().kind, "open");
  EXPECT_EQ(env.io.shown.back().text.rfind("steFiles|*.ste|", 0), 0u) << env.io.shown.back().text;
  EXPECT_EQ(w.windowTitle().toStdString(), "Pgs " + PathString(sample));
  EXPECT_EQ(d.SteFileName, PathString(sample));
  EXPECT_EQ(d.StaFileName, PathString(dir.path() / "Planetenstufe.sta"));
  EXPECT_EQ(d.Sun.z, 21);
  EXPECT_EQ(d.Ring.z, -99);
  EXPECT_EQ(Text(w, "Edit_zH"), "-99");
  EXPECT_EQ(d.Benutzertext1, "KVT - Varlum");
  // Rated: a result line naming the file's own output file; the file read is left as it was.
  EXPECT_TRUE(env.io.Errors().empty()) << (env.io.Errors().empty() ? "" : env.io.Errors()[0]);
  const std::vector<std::string> lines = result.Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 3], GetPgsResultHeader());
  EXPECT_NE(lines[lines.size() - 2].find(PathString(dir.path() / "Planetenstufe.sta")), std::string::npos);
  EXPECT_GT(d.S_HZ, 0);
  EXPECT_EQ(Bytes(sample), bytes);
}

TEST_F(PgsOpen, CancelOrAFileThatCannotBeReadChangesNothing) {
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  w.setWindowTitle("PGS");
  const std::vector<std::string> before = SteFileLines(d);
  const std::string zH = Text(w, "Edit_zH");
  // Cancelled.
  env.io.openAnswers.push_back(std::nullopt);
  w.OpenSteFile();
  // A file without "$ Ende", and one that does not exist.
  std::vector<std::string> lines = ReadLines(kSample);
  lines.erase(std::remove(lines.begin(), lines.end(), "$ Ende"), lines.end());
  WriteLinesCRLF(dir.path() / "cut.ste", lines);
  env.io.openAnswers.push_back(dir.path() / "cut.ste");
  EXPECT_ANY_THROW(w.OpenSteFile());
  env.io.openAnswers.push_back(dir.path() / "none.ste");
  w.OpenSteFile();
  EXPECT_EQ(SteFileLines(d), before);
  EXPECT_EQ(w.windowTitle().toStdString(), "PGS");
  EXPECT_EQ(Text(w, "Edit_zH"), zH);
  EXPECT_EQ(d.SteFileName, Stage2448().SteFileName);
  EXPECT_TRUE(result.Lines().empty());
}

// The open command on a file with a damaged word: the error names the file, the line, the key and
// the word; the window shows and holds the stage it had, and nothing is rated.
TEST_F(PgsOpen, ADamagedFileIsRefusedAtItsLineAndTheWindowKeepsItsStage) {
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.ShowData();
  w.setWindowTitle("PGS");
  const std::vector<std::string> before = SteFileLines(d);
  const std::string mn = Text(w, "Edit_mn");
  const std::string zH = Text(w, "Edit_zH");
  const std::vector<std::string> good = ReadLines(kPgsDamagedBase);
  for (const tDamagedLine& c : PgsDamagedLines()) {
    SCOPED_TRACE(c.line);
    const fs::path f = dir.path() / "damaged.ste";
    WriteLinesCRLF(f, Damaged(good, c));
    env.io.openAnswers.push_back(f);
    const size_t errors = env.io.Errors().size();
    EXPECT_FALSE(Guarded([&] { w.OpenSteFile(); }));
    ASSERT_EQ(env.io.Errors().size(), errors + 1);
    EXPECT_EQ(env.io.Errors().back().rfind(DamageNamed(PathString(f), good, c), 0), 0u) << env.io.Errors().back();
    EXPECT_EQ(SteFileLines(d), before);
    EXPECT_EQ(Text(w, "Edit_mn"), mn);
    EXPECT_EQ(Text(w, "Edit_zH"), zH);
    EXPECT_EQ(w.windowTitle().toStdString(), "PGS");
  }
  EXPECT_TRUE(result.Lines().empty());
}

TEST_F(PgsOpen, ListingIsAppendedToTheTraceWindowEachTime) {
  TMyInfoForm info;
  MyInfoForm = &info;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.findChild<QAction*>("MenuItemOutpuPgsData")->trigger();
  w.findChild<QAction*>("MenuItemOutpuPgsData")->trigger();
  MyInfoForm = nullptr;
  std::vector<std::string> twice = PgsDataListing(d);
  const std::vector<std::string> once = twice;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(MemoLines(info.InfoMemo), twice);
}
