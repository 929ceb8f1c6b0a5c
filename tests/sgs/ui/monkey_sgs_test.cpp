// Randomized input into the gear-pair windows and dialogs (fixed seeds, bounded steps): no entry
// may crash or hang the program or let "nan"/"inf" reach an edit, a list line or the ".ste" file.
// Every message is answered by the scripted user interface; a message is the intended reaction to
// a value that cannot be taken.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <set>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/sgsdadfform.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "sgs/ui/sgsoptiform.h"
#include "support/monkey.h"
#include "support/tempdir.h"

namespace {

// z 20 / 40, m_n 5, alpha_n 20 degrees, beta 0, a = 150.
tSgsDesign Pair() { return tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 400, 1000); }

// The trace and result windows, the fixture materials, a fresh program folder.
struct tSurroundings {
  tSgsTestData data;
  tTempDir dir;
  std::filesystem::path oldDir = ProgramDir;
  TMyInfoForm info;
  TResultForm results;
  std::unique_ptr<TGearsetList> list = std::make_unique<TGearsetList>();
  tSurroundings() {
    ProgramDir = dir.path();
    MyInfoForm = &info;
    ResultForm = &results;
    GearsetList = list.get();
  }
  ~tSurroundings() {
    GearsetList = nullptr;
    ResultForm = nullptr;
    MyInfoForm = nullptr;
    ProgramDir = oldDir;
  }
};

// The ".ste" lines of the design: a design whose geometry cannot be brought up to date is refused
// with an error (fine); lines that are written must be clean.
void CheckSte(tSgsDesign& design) {
  std::vector<std::string> lines;
  try {
    lines = SteFileLines(design);
  } catch (const std::exception& e) {
    EXPECT_FALSE(monkey::IsInternalError(e.what())) << e.what();
    return;
  }
  monkey::CheckLines(lines, ".ste");
}

class SgsMonkey : public ::testing::TestWithParam<unsigned> {};

}  // namespace

TEST_P(SgsMonkey, DesignWindow) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSurroundings s;
  tSgsDesign design = Pair();
  TSgs w(&design);
  w.show();
  monkey::tTarget t;
  t.window = &w;
  // The edits that take numbers; the name and number edits take any text.
  const std::set<std::string> words = {
      "Edit_Benutzertext1", "Edit_Benutzertext2", "Edit_Rechen_Nr1", "Edit_Rechen_Nr2", "Edit_Ident_Nr1",
      "Edit_Ident_Nr2", "Edit_Zeichnungs_Nr1", "Edit_Zeichnungs_Nr2", "Edit_Kundenzeichnungs_Nr1",
      "Edit_Kundenzeichnungs_Nr2", "Edit_Wkz0_Bez_1", "Edit_Wkz0_Bez_2", "Edit_Wkz1_Bez_1", "Edit_Wkz1_Bez_2",
      "Edit_ATR_1", "Edit_ATR_2"};
  for (QLineEdit* e : w.findChildren<QLineEdit*>())
    if (!e->isReadOnly() && !e->objectName().isEmpty() && !words.count(e->objectName().toStdString()))
      t.edits.push_back(e);
  t.textEdits = words;
  t.periodic = [&](int) { CheckSte(design); };
  t.extraLines = [&] { return s.results.Lines(); };
  monkey::tMonkey(t, GetParam()).Run(300, io);
  CheckSte(design);
}

TEST_P(SgsMonkey, FinderWindow) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSurroundings s;
  TSgsFinderForm w;
  w.show();
  monkey::tTarget t;
  t.window = &w;
  t.buttons = {w.ButtonKindOfDelta_i, w.Button1, w.Button2, w.Button_SgsSuchen, w.Button_SgsSuchen};
  t.ranges = {{"Edit_z1min", {8, 25, true}}, {"Edit_z1max", {12, 40, true}}, {"Edit_isoll", {1, 8}},
              {"Edit_delta_i", {0.001, 0.2}},    {"Edit_n1", {100, 3000}},         {"Edit_T1", {10, 2000}},
              {"Edit_bd1", {0.3, 1.2}},          {"Edit_KStar", {1, 5}},           {"Edit_a", {50, 300}},
              {"Edit_beta", {0, 30}},            {"Edit_b1", {10, 100}}};
  bool listed = false;
  t.periodic = [&](int) {
    listed = listed || w.Finder().Count() > 0;
    for (std::size_t i = 0; i < w.Finder().Count(); ++i) CheckSte(*w.Finder().Design(i));
  };
  monkey::tMonkey(t, GetParam()).Run(150, io);
  EXPECT_TRUE(listed) << "no search found a pair: the steps never got past the input checks";
}

TEST_P(SgsMonkey, TipRootDialog) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSurroundings s;
  tSgsDesign design = Pair();
  TForm_Sgs_da_df d;
  d.Prepare(design.Gear1, design.Gear2, design.a);
  d.show();
  monkey::tTarget t;
  t.window = &d;
  t.buttons = {d.Button_CalcIt};
  t.periodic = [&](int) { CheckSte(design); };
  monkey::tMonkey(t, GetParam()).Run(300, io);
  CheckSte(design);
}

TEST_P(SgsMonkey, ProfileShiftDialog) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSurroundings s;
  tSgsDesign design = Pair();
  TMoreWithXForm d;
  d.Prepare(design.Gear1, design.Gear2);
  d.show();
  monkey::tTarget t;
  t.window = &d;
  t.buttons = {d.RadioButton_a, d.RadioButton_mn};
  t.periodic = [&](int) { CheckSte(design); };
  monkey::tMonkey(t, GetParam()).Run(300, io);
  CheckSte(design);
}

TEST_P(SgsMonkey, OptimisationRangeDialog) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSurroundings s;
  tSgsDesign design = Pair();
  std::unique_ptr<TSgsOptiForm> d(TSgsOptiForm::CreateWithGears(nullptr, design.Gear1, design.Gear2));
  d->show();
  monkey::tTarget t;
  t.window = d.get();
  t.buttons = {};
  monkey::tMonkey(t, GetParam()).Run(300, io);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SgsMonkey, ::testing::Values(1u, 20240611u));
