// The planetary window's rating and file commands: "STplus calculation" with the project's own
// STplus, "Create ste", "Save ste", "Save ste as ..." and the write before the tip and root
// diameter dialog; a failed run leaves stage, result window and window style as they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

namespace {

struct PgsRatingWindow : testing::Test {
  tPgsUiEnv env;
  // The STplus window reads the settings when it is made; the program directory's settings follow.
  TResultForm result;
  TSTplusForm stplus;
  tSTplusDir dir{tSTplusDir::kReal};
  TResultForm* oldResult = ResultForm;
  TSTplusForm* oldSTplus = STplusForm;
  fs::path own;

  PgsRatingWindow() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
    ResultForm = &result;
    STplusForm = &stplus;
    own = dir.path() / "own stage.ste";
  }
  ~PgsRatingWindow() override {
    ResultForm = oldResult;
    STplusForm = oldSTplus;
  }
  tPgsDesign Design() {
    tPgsDesign d = Stage2448();
    d.SteFileName = PathString(own);
    d.StaFileName.clear();
    return d;
  }
};

}  // namespace

// The calculation shows its results; it and "Save ste" write the same bytes for the same window
// (entries without a handler of their own included).
TEST_F(PgsRatingWindow, CalculationShowsResultsAndWritesWhatSaveSteWrites) {
  tPgsDesign rated = Design();
  tPgsDesign saved = Design();
  TPGS a(&rated);
  TPGS b(&saved);
  for (TPGS* w : {&a, &b}) {
    w->show();
    TypeInto(*w, "Edit_Benutzertext1", "typed text");
    TypeInto(*w, "Edit_Lh", "12345");
  }
  a.MenuItemSTplusCalculation->trigger();
  EXPECT_TRUE(env.io.Errors().empty()) << (env.io.Errors().empty() ? "" : env.io.Errors()[0]);
  b.MenuItem_SaveSte->trigger();
  const std::string bytes = ReadFileBytes(own);
  EXPECT_EQ(ReadFileBytes(STplusSteFile), bytes);
  EXPECT_NE(bytes.find("Benutzertext1 = typed text\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Betriebsstunden = 12345.0\r\n"), std::string::npos);
  // The STplus window shows the file written.
  std::string withoutCr;
  for (char c : bytes)
    if (c != '\r') withoutCr += c;
  EXPECT_EQ(stplus.STplusMemo->toPlainText().toStdString(), withoutCr);

  // The results: in the stage, in the result edits, one line in the result window.
  EXPECT_GT(rated.S_FZ, 0);
  EXPECT_GT(rated.S_F2737, 0);
  for (const std::string& edit : PgsResultEdits()) {
    ASSERT_NE(a.Edit(edit), nullptr) << edit;
    EXPECT_EQ(Text(a, edit), rated.Text(edit)) << edit;
  }
  EXPECT_EQ(Text(a, "PgsEdit_SFZ"), FloatToStrW(rated.S_FZ, 7, 3));
  const std::vector<std::string> lines = result.Lines();
  ASSERT_GE(lines.size(), 4u);
  const std::vector<std::string> last(lines.end() - 4, lines.end());
  EXPECT_EQ(last, (std::vector<std::string>{"", GetPgsResultHeader(),
                                            GetPgsResultLine(rated, STplusStaFile, "xxx"), ""}));
  EXPECT_FALSE(a.windowFlags() & Qt::WindowStaysOnTopHint);
}

// A run that fails after one that rated: a message with STplus's reason, no result line, the
// stage's data and the window's style as before (the window stays on top only while STplus runs),
// and none of the earlier results on the results page or in the stage.
TEST_F(PgsRatingWindow, AFailedRunSaysWhyAndShowsNoEarlierResults) {
  tPgsDesign d = Design();
  TPGS w(&d);
  w.show();
  const Qt::WindowFlags flags = w.windowFlags();
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  ASSERT_GT(d.S_HZ, 0);
  ASSERT_NE(Text(w, "PgsEdit_SHZ"), "");
  ASSERT_NE(Text(w, "PgsEdit_mn"), "");
  const std::vector<std::string> before = SteFileLines(d);
  const std::string entryModule = Text(w, "Edit_mn");
  const size_t resultLines = result.Lines().size();
  Qt::WindowFlags during;
  env.io.runner = [&](const fs::path&, const fs::path&) {
    during = w.windowFlags();
    tRunResult r;
    r.started = true;
    r.exitCode = 1;
    r.errorOutput = "STplus: the working pressure angle of the sun - planet mesh is 0\n";
    return r;
  };
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_EQ(env.io.Errors().size(), 1u);
  EXPECT_EQ(env.io.Errors()[0],
            "STplus ended with the exit code 1; no results were read. STplus: the working pressure angle of the sun - "
            "planet mesh is 0");
  EXPECT_TRUE(during & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(result.Lines().size(), resultLines);
  for (double v : {d.S_FZ, d.S_FPZ, d.S_FPH, d.S_FH, d.S_HZ, d.S_HPZ, d.S_HPH, d.S_HH, d.S_BZP, d.S_BPH, d.S_SLZP,
                   d.S_SLPH, d.S_F2737, d.S_FstA, d.S_FstVb, d.S_FstViE, d.S_FstVaE, d.S_FstV, d.eta_ZP, d.P_VZP})
    EXPECT_EQ(v, 0);
  for (const std::string& edit : PgsResultEdits()) EXPECT_EQ(Text(w, edit), "") << edit;
  EXPECT_EQ(SteFileLines(d), before);
  // The entries stay: only the results went.
  EXPECT_EQ(Text(w, "Edit_mn"), entryModule);
}

// "Save ste as ..." onto an existing file: No writes nothing and takes nothing from the window;
// Yes writes the window's entries there and leaves the stage's own file names alone.
TEST_F(PgsRatingWindow, SaveSteAsAsksBeforeReplacing) {
  tPgsDesign d = Design();
  TPGS w(&d);
  w.show();
  TypeInto(w, "Edit_Benutzertext1", "new text");
  const fs::path other = dir.path() / "other.ste";
  WriteFileAtomic(other, "keep\r\n");
  env.io.saveAnswers = {other};
  env.io.answers = {false};
  w.MenuItem_SaveSteAs->trigger();
  EXPECT_EQ(ReadFileBytes(other), "keep\r\n");
  EXPECT_NE(d.Benutzertext1, "new text");
  ASSERT_FALSE(env.io.shown.empty());
  EXPECT_EQ(env.io.shown.back().caption, "Achtung!");
  EXPECT_EQ(env.io.shown.back().text, "Datei bereits vorhanden - überschreiben?");
  ASSERT_GE(env.io.shown.size(), 2u);
  EXPECT_EQ(env.io.shown[env.io.shown.size() - 2].kind, "save");
  EXPECT_EQ(env.io.shown[env.io.shown.size() - 2].text, TPGS::MySaveDialogFilter);

  env.io.saveAnswers = {other};
  env.io.answers = {true};
  w.MenuItem_SaveSteAs->trigger();
  EXPECT_EQ(ReadFileBytes(other), JoinLinesCRLF(SteFileLines(d)));
  EXPECT_EQ(d.Benutzertext1, "new text");
  EXPECT_EQ(d.SteFileName, PathString(own));
  EXPECT_FALSE(fs::exists(own));
  EXPECT_FALSE(fs::exists(STplusSteFile));
  EXPECT_TRUE(env.io.Errors().empty());
}

// "Save ste" replaces the stage's own file without a question; "Create ste" and the tip and root
// dialog write the working input file only.
TEST_F(PgsRatingWindow, SaveSteCreateSteAndTheTipRootDialog) {
  tPgsDesign d = Design();
  TPGS w(&d);
  w.show();
  WriteFileAtomic(own, "old\r\n");
  w.MenuItem_SaveSte->trigger();
  EXPECT_EQ(ReadFileBytes(own), JoinLinesCRLF(SteFileLines(d)));
  EXPECT_FALSE(fs::exists(STplusSteFile));

  WriteFileAtomic(own, "the user's\r\n");
  TypeInto(w, "Edit_Benutzertext2", "created");
  w.MenuItemCreateSteFile->trigger();
  EXPECT_EQ(ReadFileBytes(STplusSteFile), JoinLinesCRLF(SteFileLines(d)));
  EXPECT_NE(ReadFileBytes(STplusSteFile).find("Benutzertext2 = created\r\n"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(own), "the user's\r\n");

  // The stage as it stands is written before the dialog opens, whatever the user then does.
  fs::remove(STplusSteFile);
  TPgs_da_df_Form dialog;
  Pgs_da_df_Form = &dialog;
  const std::string expected = JoinLinesCRLF(SteFileLines(d));
  std::string atOpen;
  QTimer::singleShot(0, &dialog, [&] {
    atOpen = fs::exists(STplusSteFile) ? ReadFileBytes(STplusSteFile) : "";
    dialog.Button_cancel->click();
  });
  QTest::mouseClick(w.Edit("Edit_daZ"), Qt::LeftButton);
  Pgs_da_df_Form = nullptr;
  EXPECT_EQ(atOpen, expected);
  EXPECT_EQ(ReadFileBytes(own), "the user's\r\n");
  EXPECT_TRUE(env.io.Errors().empty());
}
