// Every run of the planetary window rates the stage the window shows: a protuberance typed on the
// tooling page (its edits have no entry of their own) reaches the files the series, the STplus
// calculation and the write before the tip and root dialog give the rating program, and the
// listing, at once, without a save or a calculation first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>

#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/textfile.h"
#include "app/ui/infoform.h"
#include "pgs/pgscalc.h"
#include "pgs/ui/optiform.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/pgsuitest.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

// data/Planetenstufe.ste opened through the open dialog (read, shown and rated by the project's
// STplus), with the trace window the listing writes to.
struct PgsShownStage : ::testing::Test {
  tPgsRatingEnv env;
  TMyInfoForm info;
  TMyInfoForm* oldInfo = MyInfoForm;
  tPgsDesign design;
  TPGS w{&design};

  void SetUp() override {
    MyInfoForm = &info;
    const fs::path sample = env.dir.path() / "Planetenstufe.ste";
    fs::copy_file(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste", sample, fs::copy_options::overwrite_existing);
    w.show();
    env.io.openAnswers.push_back(sample);
    w.OpenSteFile();
    ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
    env.io.shown.clear();
  }
  void TearDown() override { MyInfoForm = oldInfo; }

  // The example's typing: a sun protuberance of 0.35 mm at 10 degrees, then the sun tool's tip
  // radius factor 0.5417, which that protuberance allows (each is taken where it is typed).
  void TypeTheSunProtuberance() {
    TypeInto(w, "Edit_pr_tP0_Z", "0.35");
    TypeInto(w, "Edit_alpha_tprP0_Z", "10");
    TypeInto(w, "Edit_rho_aP0StarZ", "0.5417");
    ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
    ASSERT_EQ(Text(w, "Edit_pr_tP0_Z"), "0.35");
  }

  // The ".ste" files in the working input folder, the series' buffer and variants among them.
  std::vector<fs::path> InputFiles() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(STplusPathSTE)))
      if (e.path().extension() == ".ste") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  }
};

// The sun's pre-cutting tool as a file gives it to the rating program: protuberance amount (mm),
// protuberance angle (degrees) and tip radius factor.
struct tSunTool {
  double pr = -1, alpha = -1, rho = -1;
  double m_n = 0;  // the stage's normal module in the file
};
tSunTool SunToolOf(const fs::path& file) {
  const std::vector<std::string> lines = ReadLines(file);
  const tToolBlock b = ReadToolBlock(lines, "Wkz0_Z", tToolKind::PreCut);
  EXPECT_TRUE(b.found) << file;
  tSunTool t;
  if (b.pr_tStar) t.pr = b.pr_tStar->value;
  if (b.alpha_tpr) t.alpha = *b.alpha_tpr * 180 / kPi;
  if (b.rho_aStar) t.rho = b.rho_aStar->value;
  for (const std::string& line : lines)
    if (line.rfind("Normalmodul", 0) == 0) t.m_n = Str2Float(line.substr(line.find('=') + 1));
  return t;
}

// The stage's own file: the protuberance and tip radius as typed.
void ExpectTheTypedSunTool(const fs::path& file) {
  SCOPED_TRACE(file.filename().string());
  const tSunTool t = SunToolOf(file);
  EXPECT_NEAR(t.pr, 0.35, 1e-9);
  EXPECT_NEAR(t.alpha, 10, 1e-9);
  EXPECT_NEAR(t.rho, 0.5417, 1e-9);
}

// A variant of a series: the protuberance per module of the stage (0.35 mm / 2.5 mm, kept when
// the series varies the module) at 10 degrees; the variant derives its own tool tip radius.
void ExpectTheTypedProtuberance(const fs::path& file) {
  SCOPED_TRACE(file.filename().string());
  const tSunTool t = SunToolOf(file);
  ASSERT_GT(t.m_n, 0);
  EXPECT_NEAR(t.pr / t.m_n, 0.35 / 2.5, 1e-6);
  EXPECT_NEAR(t.alpha, 10, 1e-9);
}

// Runs `act` on the modal dialog of type tDialog once it is shown.
template <class tDialog>
void WhenShown(std::function<void(tDialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<tDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(*d);
  });
}

}  // namespace

// The optimisation series started at once: the buffer it restores the stage from, every variant
// and the stage rated again afterwards carry the typed protuberance; every run rates (the rating
// program takes a tip radius of 0.5417 only with that protuberance: 0.4719 at most without it),
// and the page still shows what was typed.
TEST_F(PgsShownStage, TheOptimisationSeriesRunsTheTypedProtuberance) {
  TypeTheSunProtuberance();
  for (const fs::path& f : InputFiles()) fs::remove(f);
  WhenShown<TOptiForm>([](TOptiForm& d) {
    // One variant: the lower end of each range.
    for (auto [from, to] : {std::pair{d.Edit_mn2, d.Edit_mn1}, {d.Edit_x2, d.Edit_x1}, {d.Edit_alpha_n2, d.Edit_alpha_n1}}) {
      to->setText(from->text());
      QTest::keyClick(to, Qt::Key_Return);
    }
    EXPECT_EQ(d.Edit_nCalcs->text(), "1");
    d.OkButton->click();
  });
  env.io.answers = {false};  // the table is not saved
  w.findChild<QAction*>("MenuItemMultiOpti")->trigger();
  EXPECT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  const std::vector<fs::path> files = InputFiles();
  ASSERT_EQ(files.size(), 3u);  // the buffer, the variant, the stage rated again
  for (const fs::path& f : files) {
    if (f == fs::path(STplusPathSTE) / "PgsBuffer.ste" || f == fs::path(STplusSteFile))
      ExpectTheTypedSunTool(f);
    else
      ExpectTheTypedProtuberance(f);
  }
  for (const std::string& line : env.result.Lines())
    EXPECT_EQ(line.find("at most"), std::string::npos) << line;
  EXPECT_EQ(Text(w, "Edit_pr_tP0_Z"), FloatToStrW(0.35, 8, 6));
  EXPECT_NEAR(design.Sun.pr_tP0Star * design.Sun.m_n, 0.35, 1e-12);
}

// The other runs, each started at once after the typing: the planet-number series, the STplus
// calculation, the write before the tip and root dialog, and the listing.
TEST_F(PgsShownStage, EveryOtherRunStartsFromTheTypedProtuberance) {
  struct tCase {
    const char* name;
    std::function<void(PgsShownStage&)> run;
    std::function<void(PgsShownStage&)> check;
  } cases[] = {
      {"planet tooth numbers",
       [](PgsShownStage& t) { t.w.findChild<QAction*>("MenuItem_Optimise_zP")->trigger(); },
       [](PgsShownStage& t) {
         const auto files = t.InputFiles();
         ASSERT_FALSE(files.empty());
         for (const fs::path& f : files) ExpectTheTypedProtuberance(f);
         // One planet tooth number of the five gives too small a contact ratio, which the series
         // reports; no variant is refused for its tool.
         for (const std::string& line : t.env.result.Lines())
           EXPECT_EQ(line.find("at most"), std::string::npos) << line;
         t.env.io.shown.clear();
       }},
      {"STplus calculation",
       [](PgsShownStage& t) { t.w.findChild<QAction*>("MenuItemSTplusCalculation")->trigger(); },
       [](PgsShownStage& t) {
         ExpectTheTypedSunTool(STplusSteFile);
         EXPECT_TRUE(HasPgsRating(t.design));
       }},
      {"tip and root dialog",
       [](PgsShownStage& t) {
         WhenShown<TPgs_da_df_Form>([](TPgs_da_df_Form& d) { d.reject(); });
         t.w.Start_change_d();
       },
       [](PgsShownStage&) { ExpectTheTypedSunTool(STplusSteFile); }},
      {"listing",
       [](PgsShownStage& t) { t.w.findChild<QAction*>("MenuItemOutpuPgsData")->trigger(); },
       [](PgsShownStage& t) {
         bool listed = false;
         for (const std::string& line : t.info.Lines())
           if (line.find("Protuberanzbetrag") != std::string::npos) {
             listed = true;
             EXPECT_NE(line.find("0.35"), std::string::npos) << line;
             break;  // the sun's tool comes first
           }
         EXPECT_TRUE(listed);
       }},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    env.io.shown.clear();
    SetUp();
    TypeTheSunProtuberance();
    for (const fs::path& f : InputFiles()) fs::remove(f);
    c.run(*this);
    c.check(*this);
    EXPECT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
    EXPECT_NEAR(design.Sun.pr_tP0Star * design.Sun.m_n, 0.35, 1e-12);
    EXPECT_NEAR(design.Sun.alpha_tprP0, 10 * kPi / 180, 1e-12);
  }
}
