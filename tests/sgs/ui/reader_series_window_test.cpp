// The design window's commands that open a ".ste" file and run the optimisation series, and the
// range dialog, against the project's own STplus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app/textfile.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "sgs/reader_support.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsresult.h"
#include "sgs/sgsste.h"
#include "sgs/ui/sgsform.h"
#include "sgs/ui/sgsoptiform.h"
#include "support/sharedwindows.h"
#include "support/tablefields.h"
#include "support/tempdir.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;
using namespace reader_test;

namespace {

// Where every single-stage series says its table is, as its closing message ends.
const char* const kTable = "The table is in the result window, which \"Show result window\" in the menu \"Optimising\" shows again.";

std::string T(const TSgs& w, const char* name) { return w.Edit(name)->text().toStdString(); }
std::string T(QLineEdit* e) { return e->text().toStdString(); }

std::vector<std::string> Written(tSgsDesign s) { return SteFileLines(s); }

// Runs `act` on the range dialog once it is shown modally.
void WhenDialogShows(std::function<void(TSgsOptiForm&)> act) {
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<TSgsOptiForm*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(*d);
  });
}

void SetText(QLineEdit* e, const char* text) {
  e->setText(text);
  QTest::keyClick(e, Qt::Key_Return);
}

// Four variants: 21 and 20 degrees, module 3.07, x1 0.05 and 0.
void FourVariants(TSgsOptiForm& d) {
  SetText(d.Edit_alpha_nMax, "21");
  SetText(d.Edit_alpha_nMin, "20");
  SetText(d.Edit_alpha_nDelta, "1");
  SetText(d.Edit_mnMax, "3.07");
  SetText(d.Edit_mnMin, "3.07");
  SetText(d.Edit_xMax, "0.05");
  SetText(d.Edit_xMin, "0");
  SetText(d.Edit_xDelta, "0.05");
}

}  // namespace

TEST(SgsOpenSteFile, ReadsShowsAndRatesTheChosenFile) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tTempDir dir;
  const fs::path f = dir.path() / "Entwurf.ste";
  fs::copy_file(kReaderFixtures / "full.ste", f);
  TSgs w;
  w.show();
  const Qt::WindowFlags flags = w.windowFlags();
  io.openAnswers.push_back(f);
  w.OpenSteFile();
  EXPECT_TRUE(io.Errors().empty());
  ASSERT_EQ(io.shown.size(), 1u);
  EXPECT_EQ(io.shown[0].kind, "open");
  EXPECT_EQ(io.shown[0].text, "STplus input file|*.ste|all files|*");
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(T(w, "Edit_Benutzertext1"), "Getriebe 7  Stufe 2");
  EXPECT_EQ(T(w, "Edit_z1"), "23");
  EXPECT_EQ(MemoLines(w.Memo_LoadSpectrum).size(), 3u);
  EXPECT_EQ(MemoLines(w.Memo_LoadSpectrum)[1], "Anteil_Drehzahl = 0.5000 Anteil_Drehmoment = 0.7500 Anteil_Lastspiele = 0.3000");
  EXPECT_TRUE(w.Check("CheckBox_KFalpha")->isChecked());
  EXPECT_TRUE(w.Check("CheckBox_Gear1Drives")->isEnabled());  // "Rad_1_treibt = ja"
  EXPECT_EQ(w.Design().SteFileName, PathString(f));
  EXPECT_EQ(w.Design().StaFileName, PathString(dir.path() / "Entwurf.sta"));
  EXPECT_GT(w.Design().eps_alpha, 1.0);
  const auto trace = MemoLines(windows.info.InfoMemo);
  ASSERT_GE(trace.size(), 4u);
  EXPECT_EQ(trace[1], "procedure GetSteData(aFilename: string);");

  // Cancel: nothing happens.
  const auto before = Written(w.Design());
  io.openAnswers.push_back(std::nullopt);
  w.OpenSteFile();
  EXPECT_EQ(Written(w.Design()), before);

  // A file that cannot be read: reported, the window and design as they were.
  WriteLinesCRLF(dir.path() / "bad.ste", WithLine(ReadLines(f), "Zaehnezahl", "Zaehnezahl = 23 x"));
  io.openAnswers.push_back(dir.path() / "bad.ste");
  EXPECT_FALSE(Guarded([&] { w.OpenSteFile(); }));
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("is an invalid integer"), std::string::npos);
  EXPECT_EQ(Written(w.Design()), before);
  EXPECT_EQ(T(w, "Edit_z2"), "70");
  EXPECT_EQ(w.windowFlags(), flags);
}

// The open command on a file with a damaged word: the error names the file, the line, the key and
// the word; the window shows and holds the design it had.
TEST(SgsOpenSteFile, ADamagedFileIsRefusedAtItsLineAndTheWindowKeepsItsDesign) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tTempDir dir;
  const auto good = ReadLines(kReaderFixtures / "full.ste");
  TSgs w;
  w.show();
  // The window holds the design of the good file first.
  const fs::path goodFile = dir.path() / "Entwurf.ste";
  WriteLinesCRLF(goodFile, good);
  io.openAnswers.push_back(goodFile);
  w.OpenSteFile();
  ASSERT_TRUE(io.Errors().empty());
  const auto before = Written(w.Design());
  const std::string mn = T(w, "Edit_mn");
  const std::string z1 = T(w, "Edit_z1");
  const std::string title = w.windowTitle().toStdString();
  for (const tDamagedLine& c : DamagedLines()) {
    SCOPED_TRACE(c.line);
    const fs::path f = dir.path() / "damaged.ste";
    WriteLinesCRLF(f, Damaged(good, c));
    io.openAnswers.push_back(f);
    const size_t errors = io.Errors().size();
    EXPECT_FALSE(Guarded([&] { w.OpenSteFile(); }));
    ASSERT_EQ(io.Errors().size(), errors + 1);
    EXPECT_EQ(io.Errors().back().rfind(DamageNamed(PathString(f), good, c), 0), 0u) << io.Errors().back();
    EXPECT_EQ(Written(w.Design()), before);
    EXPECT_EQ(T(w, "Edit_mn"), mn);
    EXPECT_EQ(T(w, "Edit_z1"), z1);
    EXPECT_EQ(w.windowTitle().toStdString(), title);
  }
}

TEST(SgsOptiDialog, StartsFromGearOneAndCounts) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tZahnrad g;
  g.alpha_n = 20 / 180.0 * kPi;
  g.m_n = 3;
  TSgsOptiForm d(nullptr, g, g);
  EXPECT_EQ(d.objectName(), "TSgsOptiForm");
  EXPECT_EQ(d.windowTitle(), "SgsOptiForm");
  EXPECT_EQ(T(d.Edit_alpha_nMax), "22.0000");
  EXPECT_EQ(T(d.Edit_mnMin), "2.9800");
  EXPECT_EQ(T(d.Edit_xDelta), "0.05");
  EXPECT_EQ(T(d.Edit_alpha_nSteps), "3");
  EXPECT_EQ(T(d.Edit_nCalcs_mn), "3");
  EXPECT_EQ(T(d.Edit_nCalcs_x), "5");
  EXPECT_EQ(T(d.Edit_nCalcs), "45");
  EXPECT_TRUE(d.Edit_nCalcs->isReadOnly());
  EXPECT_EQ(d.nTotal, 45);
  // Editing a range recounts; the key filter turns ',' into '.' and drops letters other than 'e'.
  d.Edit_xDelta->clear();
  d.Edit_xDelta->setFocus();
  QTest::keyClicks(d.Edit_xDelta, "0,1a");
  EXPECT_EQ(T(d.Edit_xDelta), "0.1");
  QTest::keyClick(d.Edit_xDelta, Qt::Key_Return);
  EXPECT_EQ(T(d.Edit_nCalcs_x), "3");
  EXPECT_EQ(T(d.Edit_nCalcs), "27");
  EXPECT_DOUBLE_EQ(d.xDelta, 0.1);
  // OK with a step of 0: a message, the dialog stays open.
  SetText(d.Edit_mnDelta, "0");
  EXPECT_EQ(T(d.Edit_nCalcs_mn), "0");
  d.show();
  d.ButtonOK->click();
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"The step of the module must not be 0."});
  EXPECT_EQ(d.result(), 0);
  EXPECT_TRUE(d.isVisible());
}

// Enter in a range edit recounts; it never presses "ok", which would start the series at once.
TEST(SgsOptiDialog, EnterInARangeEditOnlyRecounts) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tZahnrad g;
  g.alpha_n = 20 / 180.0 * kPi;
  g.m_n = 3;
  TSgsOptiForm d(nullptr, g, g);
  d.show();
  QApplication::setActiveWindow(&d);
  d.Edit_xDelta->setFocus();
  d.Edit_xDelta->selectAll();
  QTest::keyClicks(d.Edit_xDelta, "0.1");
  QTest::keyClick(d.Edit_xDelta, Qt::Key_Return);
  EXPECT_EQ(T(d.Edit_nCalcs), "27");
  EXPECT_EQ(d.result(), 0);
  EXPECT_TRUE(d.isVisible());
  QTest::keyClick(d.Edit_mnMax, Qt::Key_Enter);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(io.shown.empty());
}

TEST(SgsOptiSeries, WindowRunsTheSeriesAndListsItsLines) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSgsDesign design = DefaultDesign();
  TSgs w(&design);
  w.show();
  const Qt::WindowFlags flags = w.windowFlags();
  const auto before = Written(design);
  windows.results.AddLine("earlier line");

  // Cancel: nothing runs.
  WhenDialogShows([](TSgsOptiForm& d) { d.ButtonCancel->click(); });
  w.MenuItem_OptiWithConstDiaClick();
  EXPECT_EQ(windows.results.Lines(), std::vector<std::string>{"earlier line"});
  EXPECT_FALSE(fs::exists(fs::path(STplusPathSTE) / "SgsBuffer.ste"));

  // 2 pressure angles x 1 module x 2 profile shifts.
  WhenDialogShows([](TSgsOptiForm& d) {
    FourVariants(d);
    EXPECT_EQ(T(d.Edit_nCalcs), "4");
    d.ButtonOK->click();
  });
  w.findChild<QAction*>("MenuItem_OptiWithConstDia")->trigger();
  EXPECT_TRUE(io.Errors().empty()) << (io.Errors().empty() ? "" : io.Errors()[0]);
  // A series in which every variant was rated ends saying so, and where the table is.
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"All 4 variants of the series were rated.\n" + std::string(kTable)});
  io.shown.clear();
  const auto lines = windows.results.Lines();
  ASSERT_EQ(lines.size(), 1u + 2 + 4 + 1);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], GetResultHeader());
  EXPECT_EQ(lines[3].rfind("STplus output file = " + PathString(fs::path(STplusPathSTA)) + "/Kvt-SgsOpt_", 0), 0u);
  EXPECT_NE(lines[6].find(" ~ 004.sta;"), std::string::npos);
  EXPECT_EQ(lines.back(), "");
  EXPECT_TRUE(windows.results.isVisible());
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(FirstDifference(Written(design), before), "");
  EXPECT_EQ(T(w, "Edit_z1"), "17");

  // A failing series: its lines so far are listed, the failure is reported, the style is normal.
  STplusPath = PathString(fs::path(STplusPath) / "missing");
  WhenDialogShows([](TSgsOptiForm& d) { d.ButtonOK->click(); });
  w.MenuItem_OptiWithConstDiaClick();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("Variant 001 "), std::string::npos) << io.Errors()[0];
  EXPECT_EQ(windows.results.Lines().size(), lines.size() + 3);
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(FirstDifference(Written(design), before), "");
}

// A variant STplus refuses is listed in the result window in the header's columns: its name, its
// grid values written as the rated lines write them, STplus's reason in Info (its ';' made ','),
// every result field empty; the series goes on and a message counts the refused variants.
TEST(SgsOptiSeries, ARefusedVariantKeepsTheColumnsOfTheTable) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSgsDesign design = DefaultDesign();
  TSgs w(&design);
  w.show();
  int runs = 0;
  io.runner = [&](const fs::path& program, const fs::path& folder) {
    if (++runs == 2) return tRunResult{true, 4, "", "STplus: no rating; not this one\n"};
    return RunProgramAndWait(program, folder);
  };
  WhenDialogShows([](TSgsOptiForm& d) {
    FourVariants(d);
    d.ButtonOK->click();
  });
  w.findChild<QAction*>("MenuItem_OptiWithConstDia")->trigger();
  EXPECT_EQ(io.Errors(),
            std::vector<std::string>{"1 of 4 variants of the series could not be rated; their lines in the table say why.\n" +
                                     std::string(kTable)});
  EXPECT_EQ(runs, 5);
  const auto lines = windows.results.Lines();
  ASSERT_EQ(lines.size(), 2u + 4 + 1);
  EXPECT_EQ(lines[1], GetResultHeader());
  EXPECT_EQ(LinesOutOfColumns(lines, GetResultHeader()), std::vector<std::string>{});
  // Variant 2: 21 degrees, 3.07 mm, x1 = 0.
  EXPECT_EQ(FilledFields(lines[3], GetResultHeader()),
            (std::vector<std::string>{"file name=Variant 002 of the series", "m_n=       3.070000", "alpha_n=21.0000",
                                      "x_1= 0.0000",
                                      "Info=could not be rated: STplus ended with the exit code 4, no results were read. "
                                      "STplus: no rating, not this one"}));
  // The rated variant 4 has the same module and profile shift, variant 1 the same pressure angle.
  auto field = [](const std::string& line, const char* name) { return TableField(line, GetResultHeader(), name); };
  EXPECT_EQ(field(lines[3], "alpha_n"), field(lines[2], "alpha_n"));
  EXPECT_EQ(field(lines[3], "m_n"), field(lines[5], "m_n"));
  EXPECT_EQ(field(lines[3], "x_1"), field(lines[5], "x_1"));
  EXPECT_EQ(lines.back(), "");
}

// The window active when the series' closing message is shown.
struct tActiveAtClosing : tScriptedUserIO {
  QWidget* active = nullptr;
  void ShowError(const std::string& text) override {
    QApplication::processEvents();
    active = QApplication::activeWindow();
    tScriptedUserIO::ShowError(text);
  }
};

// The closing message of a series with refused variants sends the user to the table ("their lines
// in the table say why"): the result window is up, above the design window, when it is shown.
TEST(SgsOptiSeries, TheResultWindowIsUpWhenTheClosingMessagePointsToIt) {
  tSTplusDir place(tSTplusDir::kReal);
  tActiveAtClosing io;
  tUserIOScope scope(io);
  // The working window shows at once and closes again, as in a series of some length.
  struct tShowAtOnce {
    tShowAtOnce() { tBusyWindow::delay = std::chrono::milliseconds(0); }
    ~tShowAtOnce() { tBusyWindow::delay = std::chrono::milliseconds(500); }
  } showAtOnce;
  tWindows windows;
  tSgsDesign design = DefaultDesign();
  TSgs w(&design);
  ShowWindow(&w);
  int runs = 0;
  io.runner = [&](const fs::path& program, const fs::path& folder) {
    if (++runs == 2) return tRunResult{true, 4, "", "STplus: not this one\n"};
    return RunProgramAndWait(program, folder);
  };
  WhenDialogShows([](TSgsOptiForm& d) {
    FourVariants(d);
    d.ButtonOK->click();
  });
  w.findChild<QAction*>("MenuItem_OptiWithConstDia")->trigger();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("their lines in the table say why"), std::string::npos);
  EXPECT_TRUE(windows.results.isVisible());
  EXPECT_EQ(io.active, &windows.results) << (io.active ? io.active->objectName().toStdString() : "none");
}

// A series that runs longer than the working window's delay shows "variant n of N" beside a bar of
// the variants done out of N, which advances as they are rated; Cancel ends the series after the
// variant in progress: its lines so far are listed and the table's last line says where it
// stopped, the closing message says after how many of its variants and that all were rated, and
// the design comes back from its buffer.
TEST(SgsOptiSeries, ALongSeriesShowsItsProgressAndCancelSaysWhereItStopped) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSgsDesign design = DefaultDesign();
  TSgs w(&design);
  w.show();
  const auto before = Written(design);
  // The first run waits until the window has shown the empty bar, the second (variant 2) until
  // the user has cancelled.
  std::atomic<int> runs{0};
  std::atomic<bool> startSeen{false}, cancelled{false};
  io.runner = [&](const fs::path& program, const fs::path& folder) {
    const int run = ++runs;
    const std::atomic<bool>* waitFor = run == 1 ? &startSeen : run == 2 ? &cancelled : nullptr;
    while (waitFor && !*waitFor) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return RunProgramAndWait(program, folder);
  };
  tBusyWindow::delay = std::chrono::milliseconds(0);
  std::vector<std::string> shown;  // maximum, value, the bar's text and the window's text
  auto see = [&](QProgressDialog& busy, int value, const char* text) {
    auto* bar = busy.findChild<QProgressBar*>();
    for (int i = 0; i < 2000 && !(bar->value() == value && busy.labelText() == text); ++i) QTest::qWait(5);
    shown.push_back(std::to_string(bar->maximum()) + " " + std::to_string(bar->value()) + " " +
                    bar->text().toStdString() + " | " + busy.labelText().toStdString());
  };
  tBusyWindow::onShown = [&](QProgressDialog& busy) {
    see(busy, 0, "variant 1 of 4");
    startSeen = true;
    see(busy, 1, "variant 2 of 4");
    busy.findChild<QPushButton*>()->click();
    cancelled = true;
  };
  WhenDialogShows([](TSgsOptiForm& d) {
    FourVariants(d);
    d.ButtonOK->click();
  });
  w.findChild<QAction*>("MenuItem_OptiWithConstDia")->trigger();
  tBusyWindow::delay = std::chrono::milliseconds(500);
  tBusyWindow::onShown = nullptr;
  EXPECT_EQ(shown, (std::vector<std::string>{"4 0 0 of 4 | variant 1 of 4", "4 1 1 of 4 | variant 2 of 4"}));
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(io.Messages(),
            std::vector<std::string>{"The series was cancelled after 2 of its 4 variants; all of them were rated.\n" +
                                     std::string(kTable)});
  // Two variants and the design's rating from its buffer.
  EXPECT_EQ(runs, 3);
  const auto lines = windows.results.Lines();
  ASSERT_EQ(lines.size(), 2u + 2 + 1 + 1);
  EXPECT_EQ(lines[1], GetResultHeader());
  EXPECT_NE(lines[2].find(" ~ 001.sta;"), std::string::npos);
  EXPECT_NE(lines[3].find(" ~ 002.sta;"), std::string::npos);
  // The table's last line says where the series stopped, in Info; the empty line closes it as
  // always. Every line keeps the header's columns.
  EXPECT_EQ(FilledFields(lines[4], GetResultHeader()),
            std::vector<std::string>{"Info=The series was cancelled after 2 of its 4 variants."});
  EXPECT_EQ(LinesOutOfColumns(lines, GetResultHeader()), std::vector<std::string>{});
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(FirstDifference(Written(design), before), "");
  EXPECT_EQ(T(w, "Edit_z1"), "17");
}

TEST(SgsOptiEtaZ, OkRatesTheDesignFromItsBufferCancelDoesNothing) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSgsDesign design = FullDesign();
  TSgs w(&design);
  w.show();
  const Qt::WindowFlags flags = w.windowFlags();
  const auto before = Written(design);
  auto click = [](const char* button) {
    QTimer::singleShot(0, [button] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->objectName(), "TOptiEtaZ");
      d->findChild<QPushButton*>(button)->click();
    });
  };
  click("Button2");
  w.findChild<QAction*>("MenuItemOptiEtaZ")->trigger();
  EXPECT_FALSE(fs::exists(fs::path(STplusPathSTE) / "SgsBuffer.ste"));
  EXPECT_EQ(design.eps_alpha, 0.0);
  click("Button1");
  w.findChild<QAction*>("MenuItemOptiEtaZ")->trigger();
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_EQ(ReadLines(fs::path(STplusPathSTE) / "SgsBuffer.ste"), before);
  EXPECT_GT(design.eps_alpha, 1.0);
  EXPECT_EQ(FirstDifference(Written(design), before), "");
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(T(w, "Edit_Benutzertext1"), "Getriebe 7  Stufe 2");
}
