// Randomized input into the stepped planetary finder and design windows (fixed seeds, bounded
// steps): no entry may crash or hang the program or let "nan"/"inf" reach an edit, a label, a list
// line or the ".ste" files. Every message is answered by the scripted user interface.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include "app/ui/linelistview.h"
#include <QPushButton>
#include <cmath>
#include <memory>
#include <random>

#include "app/appstate.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsste.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/monkey.h"
#include "support/spgsreference.h"
#include "support/tempdir.h"

namespace {

// The trace lines; the speed entry's echo of the text as typed is the user's own text.
std::vector<std::string> TraceLines(const TMyInfoForm& info) {
  std::vector<std::string> lines;
  for (const std::string& l : info.Lines())
    if (l.rfind(" Edit_nZ.Text = ", 0) != 0) lines.push_back(l);
  return lines;
}

struct tSurroundings {
  tTempDir dir;
  std::filesystem::path oldDir = ProgramDir;
  std::string oldLanguage = Language;
  TMyInfoForm info;
  tSurroundings() {
    ProgramDir = dir.path();
    Language.clear();
    MyInfoForm = &info;
    PointSpgsTraceAtInfoForm();
  }
  ~tSurroundings() {
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
    Language = oldLanguage;
  }
};

// Both ".ste" files of the design: refused with a clear error, or clean.
void CheckSte(const tSpgsDesign& d) {
  std::tm now{};
  now.tm_year = 124;
  now.tm_mday = 1;
  try {
    for (const auto& file : SpgsSteLines(d, now)) monkey::CheckLines(file, ".ste");
  } catch (const std::exception& e) {
    EXPECT_FALSE(monkey::IsInternalError(e.what())) << e.what();
  }
}

class SpgsMonkey : public ::testing::TestWithParam<unsigned> {};

}  // namespace

TEST_P(SpgsMonkey, FinderWindow) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSurroundings s;
  TSPGSFinderForm w;
  w.show();
  std::mt19937 pick(GetParam());
  monkey::tTarget t;
  t.window = &w;
  t.buttons = {w.CheckBox_AssemblyCondition, w.CheckBox_DesignSpace, w.CheckBox_betaZ, w.CheckBox_betaH,
               w.Button_suchen, w.Button_suchen, w.Button_suchen};
  // A tolerance wide enough that the first values give sets; the other edits fall back to theirs.
  t.ranges = {{"Edit_iZSTol", {0.3, 1.0}}};
  bool listed = false;
  t.extraLines = [&] {
    listed = listed || !w.SpgsList.empty();
    std::vector<std::string> lines = TraceLines(s.info);
    for (QLabel* l : {w.Label_iZSminFromInput, w.Label_iZSmaxFromInput, w.Label_EinbaubedingungMin,
                      w.Label_EinbaubedingungMax})
      lines.push_back(l->text().toStdString());
    return lines;
  };
  t.periodic = [&](int) {
    // A listed set selected, its window opened, its design written.
    if (w.MyListBox->count() == 0 || w.SpgsList.empty()) return;
    const int row = std::uniform_int_distribution<int>(0, int(w.SpgsList.size()) - 1)(pick);
    w.MyListBox->setCurrentRow(row);
    TSpgs* d = w.DesignWindow(std::size_t(row));
    ASSERT_NE(d, nullptr);
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
      EXPECT_FALSE(monkey::HasNanOrInf(e->text().toStdString())) << e->objectName().toStdString();
    CheckSte(*w.SpgsList.Design(std::size_t(row)));
  };
  monkey::tMonkey(t, GetParam()).Run(300, io);
  EXPECT_TRUE(listed) << "no search found a set: the steps never got past the input checks";
}

TEST_P(SpgsMonkey, DesignWindow) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSurroundings s;
  tSpgsDesign design = ReferenceSpgsDesign();
  TSpgs w(&design);
  w.show();
  monkey::tTarget t;
  t.window = &w;
  t.extraLines = [&] { return TraceLines(s.info); };
  t.periodic = [&](int) { CheckSte(design); };
  monkey::tMonkey(t, GetParam()).Run(300, io);
  CheckSte(design);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpgsMonkey, ::testing::Values(1u, 20240611u));
