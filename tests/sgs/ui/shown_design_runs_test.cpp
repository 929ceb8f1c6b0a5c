// Every run of the gear-pair window rates the design the window shows: a protuberance typed on the
// tooling page reaches the files the series and the STplus calculations give the rating program,
// at once, without a save or a calculation first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/textfile.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsoptiform.h"
#include "support/sgsexample.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

void Type(TSgs& w, const char* edit, const char* text) {
  QLineEdit* e = w.Edit(edit);
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Return);
}

// The ".ste" files in the working input folder.
std::vector<fs::path> InputFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(STplusPathSTE)))
    if (e.path().extension() == ".ste") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Gear 1's pre-cutting tool in a file: its protuberance at 10 degrees, 0.35 mm at the example's
// module of 3 mm (a series variant of another module keeps the protuberance per module).
void ExpectTheTypedProtuberance(const fs::path& file) {
  SCOPED_TRACE(file.filename().string());
  const std::vector<std::string> lines = ReadLines(file);
  const tToolBlock b = ReadToolBlock(lines, "Wkz0_1", tToolKind::PreCut);
  ASSERT_TRUE(b.pr_tStar && b.alpha_tpr);
  double m_n = 0;
  for (const std::string& line : lines)
    if (line.rfind("Normalmodul", 0) == 0) m_n = Str2Float(line.substr(line.find('=') + 1));
  ASSERT_GT(m_n, 0);
  EXPECT_NEAR(b.pr_tStar->value / m_n, 0.35 / 3, 1e-6);
  EXPECT_NEAR(*b.alpha_tpr * 180 / kPi, 10, 1e-9);
}

void WhenModal(std::function<void(QWidget&)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    act(*d);
  });
}

}  // namespace

using SgsShownDesign = tSgsExampleWindow;

// data/Beispiel.ste (m_n 3): gear 1's protuberance typed as 0.35 mm at 10 degrees, then each run
// started at once. The files it writes (the series' buffer and variants, the working input file)
// carry the protuberance; the design keeps it and the page still shows it.
TEST_F(SgsShownDesign, EveryRunStartsFromTheTypedProtuberance) {
  struct tCase {
    const char* name;
    std::function<void(TSgs&)> run;
  } cases[] = {
      {"series with the diameters kept",
       [](TSgs& w) {
         WhenModal([](QWidget& d) {
           auto& f = dynamic_cast<TSgsOptiForm&>(d);
           // One variant: the lower end of each range.
           for (auto [from, to] :
                {std::pair{f.Edit_alpha_nMin, f.Edit_alpha_nMax}, {f.Edit_mnMin, f.Edit_mnMax}, {f.Edit_xMin, f.Edit_xMax}}) {
             to->setText(from->text());
             QTest::keyClick(to, Qt::Key_Return);
           }
           EXPECT_EQ(f.Edit_nCalcs->text(), "1");
           f.ButtonOK->click();
         });
         w.findChild<QAction*>("MenuItem_OptiWithConstDia")->trigger();
       }},
      {"efficiency series",
       [](TSgs& w) {
         WhenModal([](QWidget& d) { d.findChild<QPushButton*>("Button1")->click(); });
         w.findChild<QAction*>("MenuItemOptiEtaZ")->trigger();
       }},
      {"STplus calculation", [](TSgs& w) { w.findChild<QAction*>("MenuItem_STplusBerechnung")->trigger(); }},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    Type(w, "Edit_pr_tP0_1", "0.35");
    Type(w, "Edit_alpha_tprP0_1", "10");
    ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
    for (const fs::path& f : InputFiles()) fs::remove(f);
    c.run(w);
    EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
    const std::vector<fs::path> files = InputFiles();
    EXPECT_FALSE(files.empty());
    for (const fs::path& f : files) ExpectTheTypedProtuberance(f);
    EXPECT_NEAR(w.Design().Gear1.pr_tP0Star * w.Design().Gear1.m_n, 0.35, 1e-12);
    EXPECT_EQ(Str2Float(w.Edit("Edit_pr_tP0_1")->text().toStdString()), 0.35);
    // The next case types the protuberance anew over the example as opened.
    Type(w, "Edit_pr_tP0_1", "0");
    Type(w, "Edit_alpha_tprP0_1", "0");
    io.shown.clear();
  }
}
