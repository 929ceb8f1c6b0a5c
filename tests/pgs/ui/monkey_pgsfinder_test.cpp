// Randomized input into the planetary finder window (fixed seeds, bounded steps): no entry may
// crash or hang the program or let "nan"/"inf" reach an edit, a label, a list line or the trace.
// Every message is answered by the scripted user interface.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <filesystem>
#include <random>

#include "app/appstate.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "support/monkey.h"
#include "pgs/ui/pgsuitest.h"
#include "support/tempdir.h"

namespace {

struct tSurroundings {
  tPgsUiEnv env;  // the shipped materials and lubricants, a scripted user interface
  tTempDir dir;
  std::filesystem::path oldDir = ProgramDir;
  TMyInfoForm info;
  tSurroundings() {
    ProgramDir = dir.path();
    MyInfoForm = &info;
  }
  ~tSurroundings() {
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
  }
};

class PgsFinderMonkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(PgsFinderMonkey, FinderWindow) {
  tSurroundings s;
  tScriptedUserIO& io = s.env.io;
  TPGSFinderForm w;
  w.show();
  std::mt19937 pick(GetParam());
  monkey::tTarget t;
  t.window = &w;
  t.buttons = {w.CheckBox_AssemblyCondition, w.Button_suchenPGS, w.Button_suchenPGS, w.Button_suchenPGS,
               w.Button2_calc, w.Button2_calc};
  // Ranges that give stages often enough; the other edits fall back to values near their own.
  t.ranges = {{"Edit_delta_iPGS", {0.0, 0.3}},  {"Edit_z_ZminPGS", {5, 40}}, {"Edit_z_ZmaxPGS", {20, 200}},
              {"Edit_zPmin", {1, 30}},          {"Edit_iPlanetsPGS", {1, 8}}, {"Edit2_mnStep", {0.005, 0.05}},
              {"Edit2_mnmax", {1.4, 2.0}},      {"Edit2_p", {1, 7}}};
  bool listed = false;
  t.extraLines = [&] {
    listed = listed || !w.Finder().Solutions().empty();
    std::vector<std::string> lines = s.info.Lines();
    for (QLabel* l : w.findChildren<QLabel*>()) lines.push_back(l->text().toStdString());
    return lines;
  };
  t.periodic = [&](int) {
    // Every few steps a line is chosen and opened, and its variants listed.
    if (w.MyListBox->count() == 0) return;
    const int row = std::uniform_int_distribution<int>(0, w.MyListBox->count() - 1)(pick);
    w.MyListBox->setCurrentRow(row);
    Guarded([&] { w.MyListBoxDblClick(); });
    if (const tPgsDesign* d = w.Finder().IsBuilt(std::size_t(row)) ? w.Finder().Design(std::size_t(row)) : nullptr) {
      for (double v : {d->a, d->Sun.m_n, d->eps_alphaZP, d->eps_alphaPH, d->i_ZS, d->KStar})
        EXPECT_TRUE(std::isfinite(v));
    }
    if (TPGS* opened = w.DesignWindow(std::size_t(row))) {
      for (QLineEdit* e : opened->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(monkey::HasNanOrInf(e->text().toStdString())) << e->objectName().toStdString();
      }
    }
    w.MenuItem_ShowPlanetNumInListBox->trigger();
    w.MenuItem_ShowRatiosInListbox->trigger();
  };
  monkey::tMonkey(t, GetParam()).Run(300, io);
  EXPECT_TRUE(listed) << "no search found a stage: the steps never got past the input checks";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PgsFinderMonkey, ::testing::Values(1u, 20240611u));

}  // namespace
