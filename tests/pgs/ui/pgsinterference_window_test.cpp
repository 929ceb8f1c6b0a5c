// Interference as the planetary window shows it, against the project's own STplus: stages opened
// from the finder's default search, one given a new module in "Profilverschiebung" mode, show a
// negative reserve where a tip reaches below the mate's root form circle or beyond its base
// tangent point; STplus tells the interference of those the window shows so, and rates one whose
// reserves are all positive without.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <memory>

#include "app/appstate.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/linelistview.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

struct PgsInterferenceWindow : testing::Test {
  tPgsUiEnv env;
  tTempDir dir;
  fs::path oldDir = ProgramDir;
  std::unique_ptr<TMyInfoForm> info;
  TResultForm result;
  TSTplusForm stplus;
  tSTplusDir place{tSTplusDir::kReal};
  TResultForm* oldResult = ResultForm;
  TSTplusForm* oldSTplus = STplusForm;

  PgsInterferenceWindow() {
    ProgramDir = dir.path();
    info = std::make_unique<TMyInfoForm>();
    MyInfoForm = info.get();
    STplusSteFile = PathString(place.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(place.path() / "sta" / "Pgs.sta");
    ResultForm = &result;
    STplusForm = &stplus;
  }
  ~PgsInterferenceWindow() override {
    ResultForm = oldResult;
    STplusForm = oldSTplus;
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
  }
  // Opens list line `row` with a double click and returns its window.
  static TPGS& Open(TPGSFinderForm& f, int row) {
    const QRect r = f.MyListBox->rowRect(row);
    QTest::mouseClick(f.MyListBox->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(f.MyListBox->viewport(), Qt::LeftButton, {}, r.center());
    TPGS* w = f.DesignWindow(static_cast<std::size_t>(row));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // "STplus calculation" of the window: true when STplus rated the stage (a result line added).
  bool Rate(TPGS& w) {
    const std::size_t lines = result.Lines().size();
    const std::size_t errors = env.io.Errors().size();
    w.MenuItemSTplusCalculation->trigger();
    const bool rated = result.Lines().size() > lines;
    EXPECT_EQ(env.io.Errors().size(), errors + (rated ? 0 : 1));
    return rated;
  }
};

// Stages whose windows show a negative reserve are rated with the interference told (the planet's
// undercut ends just above its base circle; the mates' tips are used only down to there); a stage
// without one is rated without.
TEST_F(PgsInterferenceWindow, NegativeReservesAreToldAsInterferenceAndAClearStageRatesWithout) {
  TPGSFinderForm f;
  f.show();
  f.Button_suchenPGS->click();
  ASSERT_EQ(f.MyListBox->count(), 12);

  // The first stage, 30 / 15 / -60: the ring gear's tip reaches beyond the planet's tangent point.
  TPGS& first = Open(f, 0);
  EXPECT_EQ(Text(first, "Edit_zZ"), "30");
  EXPECT_EQ(Text(first, "Edit_cFZ"), "0.4261");
  EXPECT_EQ(Text(first, "Edit_cFPZ"), "-0.0247");
  EXPECT_EQ(Text(first, "Edit_cFPH"), "-0.2731");
  EXPECT_EQ(Text(first, "Edit_cFH"), "0.6483");
  EXPECT_TRUE(Rate(first));
  EXPECT_NE(ReadFileBytes(STplusStaFile).find("the tip of the ring gear reaches below the root form circle of the planet"),
            std::string::npos);

  // 36 / 18 / -72 given the module 1.75 with the centre distance kept: the ring gear's tip reaches
  // beyond the planet's tangent point, the sun's below the planet's root form circle; the ring
  // gear's tip is used only down to the planet's root form circle.
  TPGS& w = Open(f, 6);
  EXPECT_EQ(Text(w, "Edit_zZ"), "36");
  EXPECT_EQ(w.Combo("ComboBox_mn")->currentText().toStdString(), "Profilverschiebung");
  EXPECT_EQ(Text(w, "Edit_mn"), " 1.703135");
  EXPECT_EQ(Text(w, "Edit_cFPH"), "0.0167");
  TypeInto(w, "Edit_mn", "1.75");
  EXPECT_EQ(Text(w, "Edit_mn"), " 1.750000");
  EXPECT_EQ(Text(w, "Edit_cFZ"), "0.0640");
  EXPECT_EQ(Text(w, "Edit_cFPZ"), "-0.0661");
  EXPECT_EQ(Text(w, "Edit_cFPH"), "-2.1491");
  EXPECT_EQ(Text(w, "Edit_cFH"), "0.1955");
  EXPECT_EQ(Text(w, "Edit_dNfPH"), "31.3913");
  EXPECT_EQ(Text(w, "Edit_dNaH"), "-128.7959");
  EXPECT_EQ(Text(w, "Edit_cStarPH"), " 0.389");
  EXPECT_TRUE(Rate(w));
  EXPECT_NE(ReadFileBytes(STplusStaFile).find("the tip of the ring gear reaches below the root form circle of the planet"),
            std::string::npos);

  // 34 / 17 / -68: every reserve positive, and STplus rates it.
  TPGS& clear = Open(f, 4);
  EXPECT_EQ(Text(clear, "Edit_zZ"), "34");
  for (const char* edit : {"Edit_cFZ", "Edit_cFPZ", "Edit_cFPH", "Edit_cFH"})
    EXPECT_EQ(Text(clear, edit).find('-'), std::string::npos) << edit;
  EXPECT_TRUE(Rate(clear));
  EXPECT_GT(clear.Design().S_FPH, 0);
}

}  // namespace
