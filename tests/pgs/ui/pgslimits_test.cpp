// What the planetary window says when it refuses an entry, typed through the real edits: the limit
// a refusal names is one the window takes when it is typed back, a typed value however far beyond
// it is answered after few trials of the entry, and a tool tip radius that the tool's tip cannot
// hold is refused with the largest it holds.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>
#include <functional>
#include <string>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/linelistview.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsinput.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/refusallimits.h"
#include "support/tempdir.h"

namespace {

// The finder's default search with its first stage's window opened: sun 30, planet 15, ring gear
// -60 teeth, m_n 2.043762 mm, beta 20 deg, a 48.935846 mm, the planet's profile shift the fixed one.
class PgsLimits : public ::testing::Test {
protected:
  tPgsUiEnv env;
  tScriptedUserIO& io = env.io;
  tTempDir dir;
  std::filesystem::path oldDir = ProgramDir;
  std::unique_ptr<TMyInfoForm> info = std::make_unique<TMyInfoForm>();
  std::unique_ptr<TPGSFinderForm> finder;
  TPGS* w = nullptr;

  void SetUp() override {
    ProgramDir = dir.path();
    MyInfoForm = info.get();
    Open();
  }
  void TearDown() override {
    finder.reset();
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
  }
  // A new search, its first stage opened by a double-click on its line.
  void Open() {
    finder.reset();
    finder = std::make_unique<TPGSFinderForm>();
    finder->show();
    finder->Button_suchenPGS->click();
    ASSERT_GT(finder->MyListBox->count(), 0);
    const QRect r = finder->MyListBox->rowRect(0);
    QTest::mouseClick(finder->MyListBox->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(finder->MyListBox->viewport(), Qt::LeftButton, {}, r.center());
    w = finder->DesignWindow(0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Edit("Edit_zZ")->text().trimmed(), "30");
    io.shown.clear();
  }
  const tPgsDesign& Stage() const { return w->Design(); }
  // The user types over the edit's text and presses Enter; the refusal shown, if any.
  std::function<std::string(const std::string&)> Typing(const std::string& edit) {
    return Refusals(io, [this, edit](const std::string& text) { TypeInto(*w, edit, text); });
  }
  std::string Enter(const std::string& edit, const std::string& text) { return Typing(edit)(text); }
};

}  // namespace

// Module 2.70 with the centre distance kept ("Profilverschiebung"): the centre distance formula
// 2 a cos(beta) / ((z_Z + z_P) cos alpha_t) of both meshes (45 teeth each) allows 2.191714 mm at
// most (a = 45 m_n / (2 cos beta) = 48.935846 mm, beta 20 deg, alpha_t = atan(tan 20 deg / cos 20
// deg); python3, math module), but the ring gear's pinion-type cutter cannot generate the profile
// shift that a module of 2.15 gives it: the module the refusal names is one the stage takes, typed
// back, and a millionth more is refused. The same for the profile shifts.
TEST_F(PgsLimits, TheNamedLimitIsTakenWhenTypedBack) {
  const struct {
    const char* edit;
    const char* typed;
    const char* starts;
    const char* sentence;
    int decimals;
  } cases[] = {
      {"Edit_mn", "2.70", "normal module = 2.70: The module 2.700000 mm cannot reach the centre distance 48.935846 mm in the ",
       " The largest module that the stage takes is ", 6},
      {"Edit_mn", "2.15", "normal module = 2.15: ", " The largest module that the stage takes is ", 6},
      {"Edit_xZ", "3", "sun: profile shift = 3: ", " The largest x of the sun that still builds the stage is ", 4},
      {"Edit_xH", "-3", "ring gear: profile shift = -3: ", " The smallest x of the ring gear that still builds the stage is ", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.typed);
    Open();
    const double limit = ExpectNamedLimitTaken(Typing(c.edit), c.typed, c.starts, c.sentence, c.decimals);
    if (std::string(c.edit) == "Edit_mn") {
      EXPECT_EQ(Stage().Sun.m_n, limit);
      // What was found by hand in the window: 2.14 taken, 2.15 refused.
      EXPECT_GE(limit, 2.14);
      EXPECT_LT(limit, 2.15);
    }
  }
}

// 1e308 and 1e300 typed where the limit lies near the value the stage holds: the limit is found
// after about 130 trials of the entry at most, and the refusal prints every number readably.
TEST_F(PgsLimits, AValueFarBeyondTheLimitIsAnsweredAfterFewTrials) {
  const struct {
    const char* edit;
    const char* field;
    const char* sentence;
  } edits[] = {{"Edit_xZ", "sun: profile shift", " that still builds the stage is "},
               {"Edit_xP", "planet: profile shift", " that still builds the stage is "},
               {"Edit_xH", "ring gear: profile shift", " that still builds the stage is "},
               {"Edit_mn", "normal module", " that the stage takes is "}};
  for (const auto& e : edits) {
    for (const char* typed : {"1e308", "1e300"}) {
      Open();
      ExpectFewTrials(Typing(e.edit), e.field, typed, e.sentence);
    }
  }
}

// The tooling page: a pre-cutting tool of addendum factor h_aP0* 1.25 at alpha_n 20 deg holds a tip
// radius factor of (W + sqrt(W^2 + E^2)) tan 20 deg at most, E = pi / (4 tan 20 deg) - 1.25 and
// W = E tan 20 deg: 0.471911 (python3, math module). 0.5 is refused with the largest, 0.4719, which
// is taken; 0.4720 is refused. The finishing tool the same. A refusal names the field as the tooling
// page's label says it, after the gear's noun, not by the edit's name.
TEST_F(PgsLimits, AToolTipRadiusTheToolCannotHoldIsRefused) {
  ASSERT_NEAR(Deg(Stage().Sun.alpha_n), 20, 1e-12);
  const struct {
    const char* addendum;
    const char* radius;
    const char* says;
    const tZahnrad tPgsDesign::*gear;
    double tZahnrad::*factor;
  } tools[] = {
      {"Edit_h_aP0StarZ", "Edit_rho_aP0StarZ",
       "Pre toothing tool: Sun: Wkz.-Kopfradiusfaktor = 0.5: sun: the tool tip radius factor rho_aP0* would be 0.5000; the tool's tip (addendum "
       "factor h_aP0* = 1.2500, alpha_n = 20.0000 deg) holds at most 0.4719: that gear cannot exist. Nothing was changed.",
       &tPgsDesign::Sun, &tZahnrad::rho_aP0Star},
      {"Edit_h_aP1StarP", "Edit_rho_aP1StarP",
       "Final toothing tool: Planets: Wkz.-Kopfradiusfaktor = 0.5: planet: the finishing tool tip radius factor rho_aP1* would be 0.5000; the tool's tip "
       "(addendum factor h_aP1* = 1.2500, alpha_n = 20.0000 deg) holds at most 0.4719: that gear cannot exist. Nothing "
       "was changed.",
       &tPgsDesign::Planet, &tZahnrad::rho_aP1Star},
  };
  for (const auto& t : tools) {
    SCOPED_TRACE(t.radius);
    ASSERT_EQ(Enter(t.addendum, "1.25"), "");
    const std::string shown = Text(*w, t.radius);
    EXPECT_EQ(Enter(t.radius, "0.5"), t.says);
    EXPECT_EQ(Text(*w, t.radius), shown);
    EXPECT_EQ(Enter(t.radius, "0.4719"), "");
    EXPECT_EQ(Stage().*t.gear.*t.factor, 0.4719);
    EXPECT_NE(Enter(t.radius, "0.4720").find("holds at most 0.4719"), std::string::npos);
    EXPECT_EQ(Stage().*t.gear.*t.factor, 0.4719);
  }
  // A larger tool addendum with the radius the tool now has is refused the same way: of addendum
  // factor 1.6 the tool's tip holds 0.289979 at most (the formula above).
  EXPECT_NE(Enter("Edit_h_aP0StarZ", "1.6").find("would be 0.4719; the tool's tip (addendum factor h_aP0* = 1.6000, "
                                                  "alpha_n = 20.0000 deg) holds at most 0.2899"),
            std::string::npos);
}

// The bore of sun and planet has 0 for "no bore": an empty text there is taken as 0 and shown as
// 0. The ring gear's outer diameter has no such meaning, nor has a face width: an empty text
// there is no number and refused, the value kept.
TEST_F(PgsLimits, AnEmptyBoreIsNoBoreAndAnEmptyWidthIsRefused) {
  ASSERT_EQ(Enter("Edit_d_BiKaZ", "20"), "");
  ASSERT_EQ(Stage().Sun.d_BiKa, 20);
  EXPECT_EQ(Enter("Edit_d_BiKaZ", ""), "");
  EXPECT_EQ(Stage().Sun.d_BiKa, 0);
  EXPECT_EQ(w->Edit("Edit_d_BiKaZ")->text().trimmed(), "0.00000000");
  const double ring = Stage().Ring.d_BiKa, width = Stage().Sun.b;
  EXPECT_EQ(Enter("Edit_d_BiKaH", ""),
            "ring gear: Bohrungsdurchmesser / Kranzaußendurchmesser = : this is no number. Nothing was changed.");
  EXPECT_EQ(Stage().Ring.d_BiKa, ring);
  EXPECT_EQ(Enter("Edit_bZ", ""), "sun: face width = : this is no number. Nothing was changed.");
  EXPECT_EQ(Enter("Edit_bZ", "12-"), "sun: face width = 12-: this is no number. Nothing was changed.");
  EXPECT_EQ(Stage().Sun.b, width);
}
