// The stepped planetary window as a user meets its entries: a picked basic-rack row shows at once
// what the written files hold (and the finder's preview follows); an entry that would build a gear
// that cannot exist is refused with a message naming the value, its text goes, nothing is traced
// and the written files stay byte for byte; a refused profile shift names a limit the window takes
// and is answered after few trials; every edit that takes typing is read, every other one looks
// read-only.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/linelistview.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsfinder.h"
#include "spgs/spgsinput.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/refusallimits.h"
#include "support/spgsreference.h"
#include "support/tempdir.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;

class SpgsEntriesUi : public ::testing::Test {
protected:
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::unique_ptr<TMyInfoForm> info = std::make_unique<TMyInfoForm>();
  std::unique_ptr<tSpgsDesign> design;
  std::unique_ptr<TSpgs> w;
  int files = 0;

  void SetUp() override {
    MyInfoForm = info.get();
    PointSpgsTraceAtInfoForm();
    Open();
  }
  void TearDown() override {
    w.reset();
    MyInfoForm = nullptr;
  }
  void Open() {
    w.reset();
    design = std::make_unique<tSpgsDesign>(ReferenceSpgsDesign());
    w = std::make_unique<TSpgs>(design.get());
    w->show();
    io.shown.clear();
  }
  QLineEdit* Edit(const std::string& name) {
    auto* e = w->findChild<QLineEdit*>(QString::fromStdString(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  std::string Text(const std::string& name) { return Edit(name)->text().toStdString(); }
  // The user clicks into the edit, types the text and presses Enter.
  void Enter(const std::string& name, const std::string& text) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(Edit(name), &in);
    Edit(name)->selectAll();
    QTest::keyClicks(Edit(name), QString::fromStdString(text));
    QTest::keyClick(Edit(name), Qt::Key_Return);
  }
  // Typing into one edit, as the shared refusal checks take it.
  std::function<std::string(const std::string&)> Typing(const std::string& name) {
    return Refusals(io, [this, name](const std::string& text) { Enter(name, text); });
  }
  // Picks a row of a basic-rack list: the user opens the list, moves to the row and takes it.
  void Pick(QComboBox* box, int row) {
    box->setFocus();
    box->showPopup();
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QWidget* view = popup->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
  }
  // Both files as the menu command writes them, byte for byte.
  std::array<std::string, 2> Files() {
    const auto one = dir.path() / ("one" + std::to_string(files) + ".ste");
    const auto two = dir.path() / ("two" + std::to_string(files++) + ".ste");
    io.clock = std::tm{};
    io.saveAnswers = {one, two};
    w->findChild<QAction*>("MenuItemSteFile")->trigger();
    return {ReadFileBytes(one), ReadFileBytes(two)};
  }
  // The values of a key line of a written file.
  static std::vector<double> Values(const std::string& file, const std::string& key) {
    for (const std::string& line : SplitLines(file))
      if (FirstWord(line) == key) {
        std::vector<double> v;
        for (int n = 3; !WordN(line, n).empty(); ++n) v.push_back(Str2Float(WordN(line, n)));
        return v;
      }
    ADD_FAILURE() << key;
    return {};
  }
};
}  // namespace

// A picked row shows the tips, roots and factors the files are written with. The basic-rack factors
// are taken from the file's own numbers: h_aP* = (d_a - z m_n / cos beta) / (2 m_n) - x, with the
// second gear's shift from the first (a equals the zero centre distance: x2 = -x1).
TEST_F(SpgsEntriesUi, APickedRackRowShowsWhatTheFilesHold) {
  struct tCase {
    int mesh, row;
    const char *tip1, *tip2, *ha1, *hf1;
  };
  const tCase cases[] = {{0, 1, "Edit_daZ", "Edit_daPZ", "Edit_haPStarZ", "Edit_hfPStarZ"},
                         {1, 4, "Edit_daPH", "Edit_daH", "Edit_haPStarPH", "Edit_hfPStarPH"},
                         {0, 3, "Edit_daZ", "Edit_daPZ", "Edit_haPStarZ", "Edit_hfPStarZ"}};
  const double rows[5][2] = {{0, 0}, {1.0, 1.25}, {1.0, 1.25}, {1.0, 1.25}, {1.0, 1.40}};
  for (const tCase& c : cases) {
    SCOPED_TRACE("mesh " + std::to_string(c.mesh) + " row " + std::to_string(c.row));
    Open();
    Enter(c.mesh == 0 ? "Edit_xPZ" : "Edit_xH", "0.2");  // a shift the row's diameters take
    QComboBox* box = c.mesh == 0 ? w->ComboBoxProfilesZ : w->ComboBoxProfilesH;
    Pick(box, c.row);
    ASSERT_EQ(box->currentIndex(), c.row);
    ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
    const std::string file = Files()[c.mesh];
    const auto tips = Values(file, "KopfkreisDM");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(Text(c.tip1), FloatToStrW(tips[0], 6, 4));
    EXPECT_EQ(Text(c.tip2), FloatToStrW(tips[1], 6, 4));
    const double m = Values(file, "Normalmodul")[0], beta = Values(file, "Schraegungswinkel")[0] * kDeg;
    const double z1 = Values(file, "Zaehnezahl")[0], x1 = Values(file, "Profilverschiebung_N")[0];
    const double ha = (tips[0] - z1 * m / std::cos(beta)) / (2 * m) - x1;
    EXPECT_NEAR(ha, rows[c.row][0], 1e-5);
    EXPECT_EQ(Text(c.ha1), FloatToStrW(ha, 6, 4));
    EXPECT_EQ(Text(c.hf1), FloatToStrW(rows[c.row][1], 6, 4));
  }
}

// The finder's preview shows the design as its window changes it.
TEST_F(SpgsEntriesUi, TheFindersPreviewFollowsAPickInTheDesignWindow) {
  tTempDir programDir;
  const auto oldDir = ProgramDir;
  ProgramDir = programDir.path();
  {
    TSPGSFinderForm f;
    f.Edit_iZSsoll->setText("8.5");
    f.Edit_iZSTol->setText("0.5");
    f.CheckBox_AssemblyCondition->setChecked(false);
    f.CheckBox_DesignSpace->setChecked(false);
    f.Button_suchen->click();
    f.MyListBox->setCurrentRow(4);
    EXPECT_EQ(f.Edit_daZ->text(), "48.5420");
    TSpgs* window = f.DesignWindow(4);
    window->show();
    Pick(window->ComboBoxProfilesZ, 1);
    const QString tip = window->findChild<QLineEdit*>("Edit_daZ")->text();
    EXPECT_NE(tip, "48.5420");
    EXPECT_EQ(f.Edit_daZ->text(), tip);
    EXPECT_EQ(f.Edit_dfPZ->text(), window->findChild<QLineEdit*>("Edit_dfPZ")->text());
    // Another line selected: its own design, untouched.
    f.MyListBox->setCurrentRow(5);
    Pick(window->ComboBoxProfilesZ, 2);
    EXPECT_EQ(f.Edit_zH->text(), "-94");
  }
  ProgramDir = oldDir;
}

// Each entry that would build a gear that cannot exist: refused with a message that names the gear
// and the value, the refused text gone from its edit (the set's value shown again), no trace line,
// both files unchanged byte for byte. (The numbers are derived in tests/spgs/realgear_test.cpp.)
TEST_F(SpgsEntriesUi, ImpossibleEntriesAreRefusedAndChangeNothing) {
  struct tCase {
    std::vector<std::pair<std::string, std::string>> before;
    bool balance;
    std::string edit, text;  // edit "rackZ": a row of the sun-planet basic-rack list
    std::string says;
  };
  const tCase cases[] = {
      {{}, true, "Edit_xZ", "1.5", "sun - planet: profile shift factor = 1.5: sun: the basic-rack addendum factor h_aP* would be -0.1000; it must not be negative"},
      {{}, true, "Edit_xPZ", "-1.5", "sun-side planet: the basic-rack dedendum factor h_fP* would be -0.5000"},
      {{{"Edit_xZ", "0.9"}}, false, "Edit_betaZ", "0", "sun-side planet: the basic-rack dedendum factor h_fP* would be -0.0596"},
      {{{"Edit_xZ", "0.9"}}, true, "Edit_betaH", "0", "sun-side planet: the basic-rack dedendum factor h_fP* would be -0.0596"},
      {{}, true, "Edit_xH", "0.9", "ring gear: the basic-rack root radius factor rho_fP* would be -0.0936"},
      {{}, true, "Edit_dBiKaZ", "45", "sun - planet: bore dia = 45: it would leave no rim inside the root dia 41.3834 mm (rim thickness factor -1.2125, limit above 0): that gear cannot exist. Nothing was changed."},
      {{}, true, "Edit_dBiKaH", "150", "planet - ring gear: ring gear outer dia = 150: it would leave no rim outside the root dia"},
      {{{"Edit_hKZ", "3"}}, true, "rackZ", "2", "The basic rack of the sun - sun-side planet mesh cannot be taken"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.edit + " = " + c.text);
    Open();
    if (!c.balance) w->CheckBox_BalanceFa->click();
    for (const auto& [edit, text] : c.before) Enter(edit, text);
    ASSERT_TRUE(io.Errors().empty());
    const auto filesBefore = Files();
    const auto shown = design->ShowDataTexts();
    const std::string edit = c.edit == "rackZ" ? "" : c.edit;
    const std::string textBefore = edit.empty() ? "" : Text(edit);
    const auto trace = info->Lines();
    if (edit.empty()) {
      Pick(w->ComboBoxProfilesZ, std::stoi(c.text));
    } else {
      Enter(edit, c.text);
    }
    ASSERT_EQ(io.Errors().size(), 1u);
    EXPECT_NE(io.Errors()[0].find(c.says), std::string::npos) << io.Errors()[0];
    EXPECT_EQ(info->Lines(), trace);
    EXPECT_EQ(design->ShowDataTexts(), shown);
    if (!edit.empty()) {
      EXPECT_EQ(Text(edit), textBefore);
    }
    EXPECT_EQ(w->ComboBoxProfilesZ->currentIndex(), 0);
    for (const auto& [name, text] : shown) EXPECT_EQ(Text(name), text) << name;
    EXPECT_EQ(Files(), filesBefore);
  }
}

// Every edit of the design window that takes typing has an entry that reads it; every edit that
// takes none is read-only, looks it (the info colour, not the colour of an entry) and is passed by
// the tab key. The same in the finder, whose inputs the search and its ".mem" file read (there the
// helix edit that the balance computes turns read-only and back, with the info colour).
TEST_F(SpgsEntriesUi, EditsThatTakeTypingAreReadAndTheOthersLookReadOnly) {
  const QColor entryColour = QApplication::palette().color(QPalette::Base);
  auto looksReadOnly = [&](const QLineEdit* e) {
    return e->isReadOnly() && e->palette().color(QPalette::Base) != entryColour;
  };
  const auto& entries = SpgsInput::EditingDoneEdits();
  const std::set<std::string> read(entries.begin(), entries.end());
  int editable = 0;
  for (const QLineEdit* e : w->findChildren<QLineEdit*>()) {
    const std::string name = e->objectName().toStdString();
    if (e->isReadOnly()) {
      EXPECT_TRUE(looksReadOnly(e)) << name;
      EXPECT_FALSE(e->focusPolicy() & Qt::TabFocus) << name;  // Tab passes it
    } else {
      ++editable;
      EXPECT_EQ(read.count(name), 1u) << name << " takes typing that nothing reads";
    }
  }
  EXPECT_EQ(editable, static_cast<int>(read.size()));

  tTempDir programDir;
  const auto oldDir = ProgramDir;
  ProgramDir = programDir.path();
  {
    TSPGSFinderForm f;
    int inputs = 0;
    for (QLineEdit* e : f.findChildren<QLineEdit*>()) {
      const std::string name = e->objectName().toStdString();
      if (e->isReadOnly()) {
        EXPECT_TRUE(looksReadOnly(e)) << name;
        continue;
      }
      // A number typed there reaches the inputs the search and the ".mem" file read (a ratio form
      // through the target ratio it sets when it is left).
      ++inputs;
      const auto before = SpgsFinderMemLines(f.Inputs());
      e->setText("7");
      QTest::keyClick(e, Qt::Key_Return);
      EXPECT_NE(SpgsFinderMemLines(f.Inputs()), before) << name << " takes typing that nothing reads";
    }
    // The 22 edits of the ".mem" file and five more ratio forms; the ring-side helix angle, which
    // the balance computes, takes no typing.
    EXPECT_EQ(inputs, 22 + 5 - 1);
  }
  ProgramDir = oldDir;
}

// The profile shift a refusal names, typed back, is taken; one unit of the last decimal beyond it
// is refused. The refusal names the gear as every kind does, by its noun ("sun: ", not "the sun: ").
TEST_F(SpgsEntriesUi, TheNamedProfileShiftIsTakenWhenTypedBack) {
  const struct {
    const char* edit;
    const char* typed;
    const char* starts;
    const char* sentence;
  } cases[] = {
      {"Edit_xPH", "1.5", "planet - ring gear: profile shift factor = 1.5: ", " The largest x of the ring-side planet that the set still takes is "},
      {"Edit_xZ", "1.5", "sun - planet: profile shift factor = 1.5: sun: ", " The largest x of the sun that the set still takes is "},
      {"Edit_xPZ", "-1.5", "sun - planet: profile shift factor = -1.5: sun-side planet: ",
       " The smallest x of the sun-side planet that the set still takes is "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.typed);
    Open();
    ExpectNamedLimitTaken(Typing(c.edit), c.typed, c.starts, c.sentence, 4);
  }
}

// 1e308 and 1e300 typed into each profile shift: the limit is found after about 130 trials of the
// entry at most (the search doubles its step outwards from the shift the set holds, then halves
// it), not thousands, and the refusal prints every number readably.
TEST_F(SpgsEntriesUi, AValueFarBeyondTheLimitIsAnsweredAfterFewTrials) {
  for (const char* edit : {"Edit_xZ", "Edit_xPZ", "Edit_xPH", "Edit_xH"}) {
    for (const char* typed : {"1e308", "1e300"}) {
      Open();
      // Both edits of a mesh stand under its caption, in the row of the profile shift factor.
      const std::string mesh = std::string(edit) == "Edit_xZ" || std::string(edit) == "Edit_xPZ" ? "sun - planet"
                                                                                                : "planet - ring gear";
      ExpectFewTrials(Typing(edit), mesh + ": profile shift factor", typed, " that the set still takes is ");
    }
  }
}
