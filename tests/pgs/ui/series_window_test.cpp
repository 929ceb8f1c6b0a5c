// The planetary window's two optimisation series and their range dialog: the dialog's defaults,
// counts and refusals, the series run from the menu against the project's own STplus (style,
// result table, save question, the stage afterwards), and random input into the dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/userio.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"
#include "pgs/ui/optiform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "support/monkey.h"
#include "support/sharedwindows.h"
#include "support/stplusdir.h"
#include "support/tablefields.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

std::string T(const QLineEdit* e) { return e->text().toStdString(); }

void SetText(QLineEdit* e, const std::string& text) {
  e->setText(QString::fromStdString(text));
  QTest::keyClick(e, Qt::Key_Return);
}

// A stage of module 2 at its zero-shift centre distance: 30 / 30 / -90 teeth, a = 60 mm.
tPgsDesign Stage() { return tPgsDesign::CreateByCentreDistance(30, 30, -90, 3, 0, 60, 1, 500, 3000); }

tZahnrad Gear(double m_n, double x) {
  tZahnrad g;
  g.m_n = m_n;
  g.x = x;
  return g;
}

// The project's STplus in a program directory, a scripted user interface that records the
// window's style at every run, and the result and trace windows.
struct tPlace {
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tSTplusDir dir{tSTplusDir::kReal};
  tWindows windows;
  std::vector<bool> framelessRuns;  // the window's style at each run
  QWidget* window = nullptr;
  tPlace() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
    io.runner = [this](const fs::path& program, const fs::path& folder) {
      framelessRuns.push_back(window && (window->windowFlags() & Qt::FramelessWindowHint));
      return RunProgramAndWait(program, folder);
    };
  }
};

// The working window shows at once, for one scope.
struct tBusyDelay {
  tBusyDelay() { tBusyWindow::delay = std::chrono::milliseconds(0); }
  ~tBusyDelay() {
    tBusyWindow::delay = std::chrono::milliseconds(500);
    tBusyWindow::onShown = nullptr;
  }
};

// Runs `act` on the range dialog once it is shown modally.
void WhenDialogShows(std::function<void(TOptiForm&)> act) {
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<TOptiForm*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(*d);
  });
}

// One variant: 22.5 degrees, module 2.01, planet shift 0.1.
void OneVariant(TOptiForm& d) {
  SetText(d.Edit_mn2, "2.01");
  SetText(d.Edit_x2, "0.1");
  SetText(d.Edit_alpha_n2, "22.5");
  EXPECT_EQ(T(d.Edit_nCalcs), "1");
  d.OkButton->click();
}

}  // namespace

TEST(PgsOptiDialog, StartsFromTheStageAndCounts) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  struct tCase {
    double m_n;
    const char *mn1, *mn2;
  } cases[] = {{2, "2.010000", "1.990000"}, {2.125, "2.130000", "2.110000"}};
  for (const tCase& c : cases) {
    const tZahnrad sun = Gear(c.m_n, 0), planet = Gear(c.m_n, 0.25), ring = Gear(c.m_n, 0);
    TOptiForm d(nullptr, sun, planet, ring, 60);
    EXPECT_EQ(d.objectName(), "TOptiForm");
    EXPECT_EQ(d.windowTitle(), "OptiForm");
    EXPECT_EQ(T(d.Edit_mn1), c.mn1);
    EXPECT_EQ(T(d.Edit_mn2), c.mn2);
    EXPECT_EQ(T(d.Edit_mndelta), "0.010000");
    EXPECT_EQ(T(d.Edit_x1), "0.350000");
    EXPECT_EQ(T(d.Edit_x2), "0.150000");
    EXPECT_EQ(T(d.Edit_xd), "0.100000");
    EXPECT_EQ(T(d.Edit_alpha_n1), "22.500000");
    EXPECT_EQ(T(d.Edit_alpha_n2), "17.500000");
    EXPECT_EQ(T(d.Edit_alpha_nd), "2.500000");
    EXPECT_EQ(T(d.Edit_nCalcs_mn), "3");
    EXPECT_EQ(T(d.Edit_nCalcs_x), "3");
    EXPECT_EQ(T(d.Edit_nCalcs_alpha), "3");
    EXPECT_EQ(T(d.Edit_nCalcs), "27");
    EXPECT_TRUE(d.Edit_nCalcs->isReadOnly());
    EXPECT_TRUE(d.Edit_nCalcs_x->isReadOnly());
    EXPECT_EQ(d.Edit_nCalcs_alpha->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.Label1->text(), "( pv of planets )");
    EXPECT_FALSE(d.RunOpti);
  }
  EXPECT_TRUE(io.shown.empty());
}

TEST(PgsOptiDialog, SwappedRangesAreOrderedAndOkCloses) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const tZahnrad g = Gear(2, 0);
  TOptiForm d(nullptr, g, g, g, 60);
  SetText(d.Edit_mn1, "1.98");
  SetText(d.Edit_mn2, "2.02");
  SetText(d.Edit_alpha_n1, "15");
  SetText(d.Edit_alpha_n2, "25");
  EXPECT_EQ(T(d.Edit_nCalcs_mn), "5");
  EXPECT_EQ(T(d.Edit_nCalcs_alpha), "5");
  EXPECT_EQ(T(d.Edit_nCalcs), "75");
  d.OkButton->click();
  EXPECT_TRUE(d.RunOpti);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(io.shown.empty());
}

// Each bad entry: a message, the dialog stays open, Ok is refused.
TEST(PgsOptiDialog, BadEntriesAreNamedAndOkIsRefused) {
  struct tCase {
    QLineEdit* TOptiForm::*edit;
    const char* text;
    const char* onEntry;  // message when the entry is done ("" none)
    const char* onOk;     // message when Ok is clicked
    QLineEdit* TOptiForm::*edit2 = nullptr;  // a second entry made before
    const char* text2 = "";
  } cases[] = {
      {&TOptiForm::Edit_mn1, "abc", "max. module = abc: this is no number. Nothing was changed.", "max. module = abc: this is no number. Nothing was changed."},
      {&TOptiForm::Edit_xd, "", "delta x = : this is no number. Nothing was changed.", "delta x = : this is no number. Nothing was changed."},
      {&TOptiForm::Edit_mndelta, "0", "", "The step of the module must not be 0."},
      {&TOptiForm::Edit_xd, "-0.1", "", "The step of the profile shift must be greater than 0."},
      {&TOptiForm::Edit_mn2, "-1", "", "The modules of the series must be greater than 0."},
      {&TOptiForm::Edit_alpha_n1, "50", "", "The pressure angles of the series must lie between 0 and 45 degrees."},
      {&TOptiForm::Edit_alpha_n2, "0", "", "The pressure angles of the series must lie between 0 and 45 degrees."},
      {&TOptiForm::Edit_mndelta, "0.00001", "", "The series would make 12012003 calculations; at most 100000 are possible.",
       &TOptiForm::Edit_xd, "0.0001"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.text);
    tScriptedUserIO io;
    tUserIOScope scope(io);
    const tZahnrad g = Gear(2, 0);
    TOptiForm d(nullptr, g, g, g, 60);
    d.show();
    if (c.edit2) SetText(d.*c.edit2, c.text2);
    const std::string counts = T(d.Edit_nCalcs);
    SetText(d.*c.edit, c.text);
    if (*c.onEntry) {
      ASSERT_EQ(io.Messages().size(), 1u);
      EXPECT_EQ(io.Messages()[0], c.onEntry);
      EXPECT_EQ(T(d.Edit_nCalcs), counts);  // the earlier counts stay
    } else {
      EXPECT_TRUE(io.Messages().empty());
    }
    d.OkButton->click();
    ASSERT_FALSE(io.Messages().empty());
    EXPECT_EQ(io.Messages().back(), c.onOk);
    EXPECT_FALSE(d.RunOpti);
    EXPECT_TRUE(d.isVisible());
    for (const std::string& t : {T(d.Edit_nCalcs), T(d.Edit_nCalcs_mn), T(d.Edit_nCalcs_x), T(d.Edit_nCalcs_alpha)})
      EXPECT_FALSE(monkey::HasNanOrInf(t)) << t;
  }
}

TEST(PgsOptiDialog, TheProgramStartCreatesOneAfterTheTipRootDialog) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  WriteLinesCRLF(dir.path() / "STplusTool.cfg", {"STplusWstFile = none.wst"});
  ReadSTplusSettings(dir.path());
  {
    tApplicationWindows windows;
    ASSERT_NE(OptiForm, nullptr);
    EXPECT_EQ(OptiForm->windowTitle(), "OptiForm");
    EXPECT_FALSE(OptiForm->isVisible());
  }
  EXPECT_EQ(OptiForm, nullptr);
  ClearSTplusSettings();
}

TEST(PgsSeriesWindow, GridSeriesFromTheMenu) {
  tPlace place;
  tPgsDesign design = Stage();
  TPGS w(&design);
  place.window = &w;
  w.show();
  // The stage as the window holds it, rated once and shown (with the tip thicknesses the rating
  // reads back).
  tPgsDesign plain = design;
  const std::string plainLine = STplusCalculation(plain).ResultLines[2];
  PgsInput::ShowData(plain);
  place.framelessRuns.clear();
  const Qt::WindowFlags flags = w.windowFlags();
  QAction* item = w.findChild<QAction*>("MenuItemMultiOpti");
  ASSERT_TRUE(item->isEnabled());
  place.windows.results.AddLine("earlier line");

  // Cancel: no variant, the stage rated once more and its lines added.
  WhenDialogShows([](TOptiForm& d) { d.CancelButton->click(); });
  item->trigger();
  EXPECT_TRUE(place.io.shown.empty());
  auto lines = place.windows.results.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "earlier line");
  EXPECT_EQ(lines[3], plainLine);
  EXPECT_TRUE(fs::exists(fs::path(STplusPathSTE) / "PgsBuffer.ste"));
  EXPECT_EQ(place.framelessRuns, std::vector<bool>{false});

  // The default 27 variants; the table is not saved.
  place.framelessRuns.clear();
  WhenDialogShows([](TOptiForm& d) { d.OkButton->click(); });
  place.io.answers = {false};
  item->trigger();
  EXPECT_TRUE(place.io.Errors().empty()) << place.io.Errors()[0];
  ASSERT_EQ(place.io.shown.size(), 1u);
  EXPECT_EQ(place.io.shown[0].kind, "question");
  EXPECT_EQ(place.io.shown[0].caption, "Question");
  EXPECT_EQ(place.io.shown[0].text, "Save optimise results?");
  lines = place.windows.results.Lines();
  // The table replaced the window's text: empty line, header, 27 lines, empty line; then the restored stage's rating.
  ASSERT_EQ(lines.size(), 2u + 27 + 1 + 4);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], GetPgsResultHeader());
  EXPECT_NE(lines[28].find(" ~ 027.sta;"), std::string::npos);
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[32], plainLine);
  // Frameless from the first variant to the end of the series (the first run rates the stage as it is).
  ASSERT_EQ(place.framelessRuns.size(), 29u);
  for (size_t i = 1; i < 28; ++i) EXPECT_TRUE(place.framelessRuns[i]) << i;
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(SteFileLines(design), SteFileLines(plain));
  EXPECT_EQ(design.EditTexts, plain.EditTexts);
}

// The saved table: the overwrite question only for an existing file; No writes nothing.
TEST(PgsSeriesWindow, SavingTheTable) {
  struct tCase {
    const char* name;
    bool save, exists, overwrite;
    bool written;
  } cases[] = {{"new file", true, false, false, true},
               {"existing file, Yes", true, true, true, true},
               {"existing file, No", true, true, false, false},
               {"not saved", false, true, false, false}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPlace place;
    tPgsDesign design = Stage();
    TPGS w(&design);
    w.show();
    const fs::path file = place.dir.path() / "table.txt";
    if (c.exists) WriteFileAtomic(file, "old\r\n");
    place.io.answers = {c.save, c.overwrite};
    place.io.saveAnswers = {file};
    WhenDialogShows(OneVariant);
    w.findChild<QAction*>("MenuItemMultiOpti")->trigger();
    EXPECT_TRUE(place.io.Errors().empty());
    size_t questions = 0;
    for (const auto& s : place.io.shown) questions += s.kind == "question";
    EXPECT_EQ(questions, c.save && c.exists ? 2u : 1u);
    if (c.written) {
      const auto saved = ReadLines(file);
      ASSERT_EQ(saved.size(), 3u);
      EXPECT_EQ(saved[0], "");
      EXPECT_EQ(saved[1], GetPgsResultHeader());
      EXPECT_NE(saved[2].find(" ~ 001.sta;"), std::string::npos);
    } else {
      EXPECT_EQ(fs::exists(file) ? ReadFileBytes(file) : "", c.exists ? "old\r\n" : "");
    }
  }
}

// A variant STplus refuses is listed in the table with STplus's reason, the series goes on, a
// message counts the refused variants, and the stage and the window's style come back. The table
// the user saves opens in the header's columns: the refused variant holds its name, its grid
// values and the reason, and nothing else.
TEST(PgsSeriesWindow, ARefusedVariantIsListedAndTheSeriesGoesOn) {
  tPlace place;
  tPgsDesign design = Stage();
  const tPgsDesign before = design;
  TPGS w(&design);
  place.window = &w;
  w.show();
  const Qt::WindowFlags flags = w.windowFlags();
  // STplus refuses the second run: the first variant.
  int runs = 0;
  place.io.runner = [&](const fs::path& program, const fs::path& folder) {
    if (++runs == 2) return tRunResult{true, 4, "", "STplus: the tips of the planet-ring mesh reach too far\n"};
    return RunProgramAndWait(program, folder);
  };
  WhenDialogShows([](TOptiForm& d) { d.OkButton->click(); });
  const fs::path table = place.dir.path() / "table.txt";
  place.io.answers = {true};
  place.io.saveAnswers = {table};
  w.findChild<QAction*>("MenuItemMultiOpti")->trigger();
  EXPECT_EQ(place.io.Errors(),
            std::vector<std::string>{"1 of 27 variants of the series could not be rated; their lines in the table say why.\n"
                                     "The table is in the result window, which \"show result form\" in the menu \"View\" "
                                     "shows again."});
  // The series hid the table's window, as the menu item the message names shows it again.
  EXPECT_FALSE(place.windows.results.isVisible());
  w.findChild<QAction*>("MenuItem_ShowResultForm")->trigger();
  EXPECT_TRUE(place.windows.results.isVisible());
  EXPECT_EQ(runs, 29);
  const auto lines = place.windows.results.Lines();
  ASSERT_EQ(lines.size(), 2u + 27 + 1 + 4);
  EXPECT_EQ(lines[1], GetPgsResultHeader());
  const auto saved = ReadLines(table);
  ASSERT_EQ(saved.size(), 2u + 27);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 29), saved);
  EXPECT_EQ(LinesOutOfColumns(lines, GetPgsResultHeader()), std::vector<std::string>{});
  EXPECT_EQ(FilledFields(saved[2], GetPgsResultHeader()),
            (std::vector<std::string>{"file name=Variant 001 of the series", "m_n= 2.0100", "alpha_n=22.5000", "x_P= 0.1000",
                                      "Info=could not be rated: STplus ended with the exit code 4, no results were read. "
                                      "STplus: the tips of the planet-ring mesh reach too far"}));
  // Its values stand as the rated variants write them: variant 2 at the same pressure angle and
  // module, variant 4 at the same planet profile shift.
  auto field = [](const std::string& line, const char* name) { return TableField(line, GetPgsResultHeader(), name); };
  EXPECT_EQ(field(saved[2], "alpha_n"), field(saved[3], "alpha_n"));
  EXPECT_EQ(field(saved[2], "m_n"), field(saved[3], "m_n"));
  EXPECT_EQ(field(saved[2], "x_P"), field(saved[5], "x_P"));
  EXPECT_NE(lines[3].find(" ~ 002.sta;"), std::string::npos);
  EXPECT_NE(lines[28].find(" ~ 027.sta;"), std::string::npos);
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(design.Sun.m_n, before.Sun.m_n);
  EXPECT_EQ(design.Planet.x, before.Planet.x);
  EXPECT_EQ(design.Checks.xPfix, before.Checks.xPfix);
}

// Shows the working window's bar once it has `value` and the window `text`: "maximum value bar
// text | window text".
std::string SeenWhen(QProgressDialog& busy, int value, const std::string& text) {
  auto* bar = busy.findChild<QProgressBar*>();
  for (int i = 0; i < 2000 && !(bar->value() == value && busy.labelText().toStdString() == text); ++i) QTest::qWait(5);
  return std::to_string(bar->maximum()) + " " + std::to_string(bar->value()) + " " + bar->text().toStdString() +
         " | " + busy.labelText().toStdString();
}

// A series that runs longer than the working window's delay shows "variant n of N" beside a bar of
// the variants done out of N, which advances as they are rated; Cancel ends the series after the
// variant in progress: its lines so far are listed, the table's last line says where it stopped,
// the closing message says after how many of its variants and how many of those could not be
// rated, and the stage comes back as it was and is rated once more.
TEST(PgsSeriesWindow, ALongSeriesShowsItsProgressAndCancelSaysWhereItStopped) {
  tPlace place;
  tBusyDelay shortDelay;
  tPgsDesign design = Stage();
  TPGS w(&design);
  place.window = &w;
  w.show();
  tPgsDesign plain = design;  // the stage rated once and shown, with the tip thicknesses the rating reads back
  const std::string plainLine = STplusCalculation(plain).ResultLines[2];
  PgsInput::ShowData(plain);
  const Qt::WindowFlags flags = w.windowFlags();
  // The second run (variant 1) waits until the window has shown the empty bar; STplus refuses the
  // third (variant 2); the fourth (variant 3) waits until the user has cancelled.
  std::atomic<int> runs{0};
  std::atomic<bool> startSeen{false}, cancelled{false};
  place.io.runner = [&](const fs::path& program, const fs::path& folder) {
    const int run = ++runs;
    const std::atomic<bool>* waitFor = run == 2 ? &startSeen : run == 4 ? &cancelled : nullptr;
    while (waitFor && !*waitFor) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (run == 3) return tRunResult{true, 4, "", "STplus: not this one\n"};
    return RunProgramAndWait(program, folder);
  };
  std::string title;
  bool modal = false;
  std::vector<std::string> shown;
  tBusyWindow::onShown = [&](QProgressDialog& busy) {
    title = busy.windowTitle().toStdString();
    modal = busy.isModal();
    shown.push_back(SeenWhen(busy, 0, "variant 1 of 27"));
    startSeen = true;
    shown.push_back(SeenWhen(busy, 2, "variant 3 of 27"));
    busy.findChild<QPushButton*>()->click();
    cancelled = true;
  };
  WhenDialogShows([](TOptiForm& d) { d.OkButton->click(); });
  place.io.answers = {false};
  w.findChild<QAction*>("MenuItemMultiOpti")->trigger();
  EXPECT_EQ(title, "Optimising");
  EXPECT_TRUE(modal);
  EXPECT_EQ(shown, (std::vector<std::string>{"27 0 0 of 27 | variant 1 of 27", "27 2 2 of 27 | variant 3 of 27"}));
  // The closing message, then the question whether to save the lines so far.
  EXPECT_EQ(place.io.Errors(),
            std::vector<std::string>{"The series was cancelled after 3 of its 27 variants; 1 of them could not be "
                                     "rated, their lines in the table say why.\nThe table is in the result window, "
                                     "which \"show result form\" in the menu \"View\" shows again."});
  ASSERT_EQ(place.io.shown.size(), 2u);
  EXPECT_EQ(place.io.shown[1].text, "Save optimise results?");
  // The base rating, three variants, the restored stage's rating.
  EXPECT_EQ(runs, 5);
  const auto lines = place.windows.results.Lines();
  ASSERT_EQ(lines.size(), 2u + 3 + 1 + 1 + 4);
  EXPECT_EQ(lines[1], GetPgsResultHeader());
  EXPECT_NE(lines[2].find(" ~ 001.sta;"), std::string::npos);
  EXPECT_EQ(lines[3].rfind("Variant 002 of the series;", 0), 0u) << lines[3];
  EXPECT_NE(lines[4].find(" ~ 003.sta;"), std::string::npos);
  // The table's last line says where the series stopped, in Info; every line keeps the header's
  // columns.
  EXPECT_EQ(FilledFields(lines[5], GetPgsResultHeader()),
            std::vector<std::string>{"Info=The series was cancelled after 3 of its 27 variants."});
  EXPECT_EQ(LinesOutOfColumns(lines, GetPgsResultHeader()), std::vector<std::string>{});
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[9], plainLine);
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(SteFileLines(design), SteFileLines(plain));
  EXPECT_EQ(design.EditTexts, plain.EditTexts);
}

// The planet series behind the same working window: a bar of 5 runs; Cancel during the second run
// ends it there, and the table and the closing message say so.
TEST(PgsSeriesWindow, PlanetSeriesCancelledSaysWhereItStopped) {
  tPlace place;
  tBusyDelay shortDelay;
  tPgsDesign design = tPgsDesign::CreateByCentreDistance(42, 30, -102, 3, 0, 72, 1, 500, 3000);
  TPGS w(&design);
  place.window = &w;
  w.show();
  const auto before = SteFileLines(design);
  std::atomic<int> runs{0};
  std::atomic<bool> startSeen{false}, cancelled{false};
  place.io.runner = [&](const fs::path& program, const fs::path& folder) {
    const int run = ++runs;
    const std::atomic<bool>* waitFor = run == 1 ? &startSeen : run == 2 ? &cancelled : nullptr;
    while (waitFor && !*waitFor) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return RunProgramAndWait(program, folder);
  };
  std::vector<std::string> shown;
  tBusyWindow::onShown = [&](QProgressDialog& busy) {
    shown.push_back(SeenWhen(busy, 0, "variant 1 of 5"));
    startSeen = true;
    shown.push_back(SeenWhen(busy, 1, "variant 2 of 5"));
    busy.findChild<QPushButton*>()->click();
    cancelled = true;
  };
  w.findChild<QAction*>("MenuItem_Optimise_zP")->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{"5 0 0 of 5 | variant 1 of 5", "5 1 1 of 5 | variant 2 of 5"}));
  EXPECT_TRUE(place.io.Errors().empty()) << place.io.Errors()[0];
  EXPECT_EQ(place.io.Messages(),
            std::vector<std::string>{"The series was cancelled after 2 of its 5 runs; all of them were rated."});
  EXPECT_EQ(runs, 2);
  const auto lines = place.windows.results.Lines();
  ASSERT_EQ(lines.size(), 2u + 2 + 1 + 1);
  EXPECT_NE(lines[2].find("kvt-opti_zP_001.sta;"), std::string::npos);
  EXPECT_NE(lines[3].find("kvt-opti_zP_002.sta;"), std::string::npos);
  EXPECT_EQ(FilledFields(lines[4], GetPgsResultHeader()),
            std::vector<std::string>{"Info=The series was cancelled after 2 of its 5 runs."});
  EXPECT_EQ(LinesOutOfColumns(lines, GetPgsResultHeader()), std::vector<std::string>{});
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(SteFileLines(design), before);
}

TEST(PgsSeriesWindow, PlanetSeriesFromTheMenu) {
  tPlace place;
  tPgsDesign design = tPgsDesign::CreateByCentreDistance(42, 30, -102, 3, 0, 72, 1, 500, 3000);
  TPGS w(&design);
  place.window = &w;
  w.show();
  const auto before = SteFileLines(design);
  const Qt::WindowFlags flags = w.windowFlags();
  QAction* item = w.findChild<QAction*>("MenuItem_Optimise_zP");
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_TRUE(place.io.Errors().empty()) << place.io.Errors()[0];
  const auto lines = place.windows.results.Lines();
  ASSERT_EQ(lines.size(), 2u + 5 + 1);
  EXPECT_EQ(lines[1], GetPgsResultHeader());
  EXPECT_NE(lines[2].find("kvt-opti_zP_001.sta;"), std::string::npos);
  EXPECT_EQ(lines.back(), "");
  size_t titles = 0;
  for (const auto& l : place.windows.info.Lines())
    titles += l == "1. tPgs.CalcGearsetData:" || l == "2. tPgs.CalcGearsetData:";
  EXPECT_EQ(titles, 10u);
  EXPECT_EQ(place.framelessRuns, std::vector<bool>(5, true));
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(SteFileLines(design), before);
  EXPECT_EQ(T(w.Edit("Edit_zP")), "30");
}

class PgsOptiMonkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(PgsOptiMonkey, RangeDialog) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  const tZahnrad g = Gear(2, 0);
  TOptiForm d(nullptr, g, g, g, 60);
  d.show();
  monkey::tTarget t;
  t.window = &d;
  t.buttons = {d.OkButton};
  monkey::tMonkey(t, GetParam()).Run(300, io);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PgsOptiMonkey, ::testing::Values(1u, 20240611u));
