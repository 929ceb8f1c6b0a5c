// Randomized input into the planetary design window and its two dialogs (fixed seeds, bounded
// steps): no entry may crash or hang the program or let "nan"/"inf" reach an edit. Every message is
// answered by the scripted user interface; the planet count dialog that a click opens is answered
// by a random choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <random>
#include <set>

#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "pgs/ui/planetsform.h"
#include "support/monkey.h"

namespace {

const std::set<std::string> kWords = {
    "Edit_Benutzertext1", "Edit_Benutzertext2", "Edit_Rechen_Nr1",     "Edit_Rechen_Nr2",
    "Edit_Ident_Nr1",     "Edit_Ident_Nr2",     "Edit_Zeichnungs_Nr1", "Edit_Zeichnungs_Nr2",
    "Edit_Kundenzeichnungs_Nr1", "Edit_Kundenzeichnungs_Nr2", "Edit_Wkz0_Bez_Z", "Edit_Wkz0_Bez_P",
    "Edit_Wkz0_Bez_H",    "Edit_Wkz1_Bez_Z",    "Edit_Wkz1_Bez_P",     "Edit_Wkz1_Bez_H",
    "Edit_ATR_Z",         "Edit_ATR_P",         "Edit_ATR_H"};

// The trace window and the planet count dialog for one test; a dialog that opens is answered at
// once: a random planet number, then Ok (refused when not offered) or Cancel.
struct tSurroundings {
  TMyInfoForm info;
  TPlanetsForm planets;
  QTimer answer;
  std::mt19937 rng;
  explicit tSurroundings(unsigned seed) : rng(seed) {
    MyInfoForm = &info;
    PlanetsForm = &planets;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [this] {
      if (QApplication::activeModalWidget() != &planets) return;
      planets.RadioButtons[std::size_t(std::uniform_int_distribution<int>(0, 7)(rng))]->click();
      if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
        planets.Button1->click();
      else
        planets.OkButton->click();
      if (planets.isVisible() && std::uniform_int_distribution<int>(0, 1)(rng) == 0) planets.Button1->click();
    });
    answer.start();
  }
  ~tSurroundings() {
    PlanetsForm = nullptr;
    MyInfoForm = nullptr;
  }
};

monkey::tTarget WindowTarget(TPGS& w) {
  monkey::tTarget t;
  t.window = &w;
  for (QLineEdit* e : w.findChildren<QLineEdit*>())
    if (!e->isReadOnly() && !e->objectName().isEmpty() && !kWords.count(e->objectName().toStdString()))
      t.edits.push_back(e);
  t.textEdits = kWords;
  t.ranges = {{"Edit_mn", {1, 6}},      {"Edit_betaZ", {0, 30}},  {"Edit_alpha_n", {15, 25}},
              {"Edit_zP", {18, 30, true}}, {"Edit_xZ", {-0.5, 0.8}}, {"Edit_xP", {-0.5, 0.8}},
              {"Edit_xH", {-0.5, 0.8}}, {"Edit_bZ", {10, 60}},    {"Edit_TZ", {50, 2000}}};
  return t;
}

class PgsMonkey : public ::testing::TestWithParam<unsigned> {};

}  // namespace

TEST_P(PgsMonkey, DesignWindow) {
  tPgsUiEnv env;
  tSurroundings s(GetParam());
  tPgsDesign design = Stage2448();
  design.KStar = 2;
  TPGS w(&design);
  w.show();
  monkey::tMonkey(WindowTarget(w), GetParam()).Run(300, env.io);
}

TEST_P(PgsMonkey, EmptyWindow) {
  tPgsUiEnv env;
  tSurroundings s(GetParam());
  TPGS w;
  w.show();
  monkey::tMonkey(WindowTarget(w), GetParam()).Run(150, env.io);
}

TEST_P(PgsMonkey, TipRootDialog) {
  tPgsUiEnv env;
  tPgsDesign design = Stage2448();
  TPgs_da_df_Form d;
  d.SetGears(design.Sun, design.Planet, design.Ring, design.a);
  d.show();
  monkey::tTarget t;
  t.window = &d;
  t.buttons = {d.Button_CalcIt, d.Button_dopti};
  t.textEdits = {"Edit_sanZ", "Edit_sanP", "Edit_sanH", "Edit_sanStarZ", "Edit_sanStarP", "Edit_sanStarH"};
  monkey::tMonkey(t, GetParam()).Run(300, env.io);
}

TEST_P(PgsMonkey, PlanetCountDialog) {
  tPgsUiEnv env;
  TPlanetsForm d;
  d.show();
  monkey::tTarget t;
  t.window = &d;
  t.buttons = {d.RadioButtons.begin(), d.RadioButtons.end()};
  monkey::tMonkey(t, GetParam()).Run(150, env.io);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PgsMonkey, ::testing::Values(1u, 20261214u));
