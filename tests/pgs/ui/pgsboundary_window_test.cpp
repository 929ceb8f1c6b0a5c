// Every handler of the planetary window runs in the one error boundary, however the user reaches
// it: a handler that fails after its entry changed the stage shows its message once and leaves the
// stage, what the window shows and the file it writes as they were; a failed STplus run gives the
// stage back as it was before the run, without the earlier results, and what the user typed stays
// where it was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/editevents.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "pgs/ui/planetsform.h"
#include "support/failingentry.h"

namespace fs = std::filesystem;

namespace {

using TFailingPGS = tFailingAfterEntry<TPGS>;

struct PgsHandlerBoundary : testing::Test {
  tPgsRatingEnv env;
  TPlanetsForm planets;
  TPgs_da_df_Form tipRoot;

  PgsHandlerBoundary() {
    PlanetsForm = &planets;
    Pgs_da_df_Form = &tipRoot;
  }
  ~PgsHandlerBoundary() override {
    PlanetsForm = nullptr;
    Pgs_da_df_Form = nullptr;
  }

  // The planet count dialog, once it is open: two planets, ok (cancelled when ok does not close it).
  void TwoPlanets() {
    QTimer::singleShot(0, &planets, [this] {
      planets.RadioButtons[1]->click();
      planets.OkButton->click();
      if (planets.isVisible()) planets.reject();
    });
  }
  // The tip and root dialog, once it is open: the proposed diameters, ok.
  void ProposedDiameters() {
    QTimer::singleShot(0, &tipRoot, [this] {
      tipRoot.Button_dopti->click();
      tipRoot.Button_ok->click();
      if (tipRoot.isVisible()) tipRoot.Button_cancel->click();
    });
  }
};

}  // namespace

// The planet count reached by a key, by a click and by its check box, and the tip and root dialog:
// each entry takes, then the handler fails. The stage is as before, the window shows it, the error
// is shown once. The same handler without the failure changes the stage: the entry was real.
TEST_F(PgsHandlerBoundary, AHandlerThatFailsAfterItsEntryLeavesTheStageAsItWas) {
  struct tCase {
    const char* name;
    std::function<void(PgsHandlerBoundary&, TPGS&)> handler;
  } cases[] = {
      {"a key in the planet count",
       [](auto& t, TPGS& w) {
         t.TwoPlanets();
         w.Edit("Edit_p")->setFocus();
         QTest::keyClick(w.Edit("Edit_p"), Qt::Key_2);
       }},
      {"a click into the planet count",
       [](auto& t, TPGS& w) {
         t.TwoPlanets();
         QTest::mouseClick(w.Edit("Edit_p"), Qt::LeftButton);
       }},
      {"the even distribution box",
       [](auto& t, TPGS& w) {
         t.TwoPlanets();
         w.Check("CheckBoxEvenDistribution")->click();
       }},
      {"the tip and root dialog",
       [](auto& t, TPGS& w) {
         t.ProposedDiameters();
         QTest::mouseClick(w.Edit("Edit_daZ"), Qt::LeftButton);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsDesign d = Stage2448();
    TFailingPGS w(&d);
    w.show();
    QApplication::processEvents();
    const std::vector<std::string> stage = SteFileLines(d);
    const tZahnrad sun = d.Sun;
    const std::string planetsShown = Text(w, "Edit_p"), tipShown = Text(w, "Edit_daZ");
    env.io.shown.clear();
    w.failWith = "the window could not show the entry";
    c.handler(*this, w);
    QApplication::processEvents();
    EXPECT_EQ(env.io.Errors(), std::vector<std::string>{"the window could not show the entry"});
    EXPECT_EQ(d.p, 3);
    EXPECT_EQ(d.Sun.d_a, sun.d_a);
    EXPECT_EQ(d.Sun.d_f, sun.d_f);
    EXPECT_EQ(SteFileLines(d), stage);
    EXPECT_EQ(Text(w, "Edit_p"), planetsShown);
    EXPECT_EQ(Text(w, "Edit_daZ"), tipShown);
    c.handler(*this, w);
    QApplication::processEvents();
    EXPECT_EQ(env.io.Errors().size(), 1u);
    EXPECT_NE(SteFileLines(d), stage);
  }
}

namespace {
tRunResult FailingRun(const fs::path&, const fs::path&) {
  tRunResult r;
  r.started = true;
  r.exitCode = 1;
  r.errorOutput = "STplus: cannot rate\n";
  return r;
}
}  // namespace

// A run that fails after a rating: the error once, the stage and its file as before the run, and
// no result of the earlier run. A value typed without Enter into an edit that only the run reads,
// then a run that fails: the stage's value as before, the typed text still in its edit; the next
// run that succeeds takes it.
TEST_F(PgsHandlerBoundary, AFailedRunGivesTheStageBackWithoutResultsAndKeepsWhatWasTyped) {
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.show();
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];
  ASSERT_TRUE(HasPgsRating(d));
  const double application = d.K_A;
  const std::vector<std::string> stage = SteFileLines(d);
  env.io.runner = FailingRun;
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_EQ(env.io.Errors().size(), 1u);
  EXPECT_EQ(SteFileLines(d), stage);
  EXPECT_FALSE(HasPgsRating(d));
  for (const std::string& edit : PgsResultEdits()) EXPECT_EQ(Text(w, edit), "") << edit;

  QLineEdit* ka = w.Edit("Edit_KA");
  ka->setFocus();
  ka->selectAll();
  QTest::keyClicks(ka, "1.35");
  w.MenuItemSTplusCalculation->trigger();
  ASSERT_EQ(env.io.Errors().size(), 2u);
  EXPECT_EQ(d.K_A, application);
  EXPECT_EQ(SteFileLines(d), stage);
  EXPECT_EQ(ka->text(), "1.35");
  env.io.runner = nullptr;
  w.MenuItemSTplusCalculation->trigger();
  EXPECT_EQ(env.io.Errors().size(), 2u);
  EXPECT_EQ(d.K_A, 1.35);
  EXPECT_NE(Text(w, "PgsEdit_SHZ"), "");
}

// A file opened and read whole, whose rating then fails: the stage is the file's, without results;
// the failed run does not take back what was read.
TEST_F(PgsHandlerBoundary, AFailedRatingOfAnOpenedFileKeepsTheFile) {
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.show();
  const fs::path sample = env.dir.path() / "Planetenstufe.ste";
  fs::copy_file(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste", sample);
  env.io.openAnswers.push_back(sample);
  env.io.runner = FailingRun;
  EXPECT_FALSE(EditEvents::Run(&w, [&] { w.OpenSteFile(); }));
  ASSERT_EQ(env.io.Errors().size(), 1u);
  // Planetenstufe: 21 / 39 / -99 teeth.
  EXPECT_EQ(d.Sun.z, 21);
  EXPECT_EQ(d.Ring.z, -99);
  EXPECT_EQ(Text(w, "Edit_zZ"), "21");
  EXPECT_FALSE(HasPgsRating(d));
}
