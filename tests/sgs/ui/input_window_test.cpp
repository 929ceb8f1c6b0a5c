// The design window's entries as a user makes them: typing into each edit, leaving it, clicking
// check boxes and radio buttons, choosing items, the dialogs and the menu commands. Expected
// geometry was computed independently with plain formulas (python3, math module).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/sgsdadfform.h"
#include "sgs/ui/sgsform.h"
#include "support/sharedwindows.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// z 20 / 40, m_n 4, alpha_n 20 degrees, beta 0, x 0, basic rack 1.0 / 1.4 / 0.39, d 80 / 160,
// a_d 120, case-hardened gears; the centre distance 122 gives alpha_wt = 22.438791252720602 degrees.
tSgsDesign Pair122() {
  tSgsDesign s = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 204.8, 1000);
  s.a = 122;
  s.UpdateGeometry();
  return s;
}

std::string T(const TSgs& w, const std::string& name) { return w.Edit(name)->text().trimmed().toStdString(); }

void Leave(QLineEdit* e) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(e, &out);
}

// Types text into an edit as a user would, then presses Enter or leaves the edit.
void Type(QLineEdit* e, const std::string& text, bool leave) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, QString::fromStdString(text));
  if (leave)
    Leave(e);
  else
    QTest::keyClick(e, Qt::Key_Return);
}

// Opens the combo box's list, moves to the item and takes it with Enter, as a user would.
void Choose(QComboBox* c, int index) {
  c->showPopup();
  QAbstractItemView* view = c->view();
  view->setCurrentIndex(view->model()->index(index, c->modelColumn()));
  QTest::keyClick(view, Qt::Key_Return);
  QTest::qWait(1);
}

void SelectItem(TSgs& w, const char* combo, const char* item) {
  QComboBox* c = w.Combo(combo);
  const int i = c->findText(item);
  ASSERT_GE(i, 0) << item;
  // A keyboard choice on the closed box.
  c->setFocus();
  c->setCurrentIndex(i);
  emit c->activated(i);
  ASSERT_EQ(w.Design().ComboIndex[combo], i);
}

// A click on a check box or radio button where its indicator is.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

struct tRow {
  const char* name;
  std::function<void(TSgs&)> prepare;
  const char* edit;
  const char* text;  // nullptr: the edit is only entered and left (read-only edits)
  std::function<void(const tSgsDesign&)> check;
  std::map<std::string, std::string> shown;  // edit texts after the entry (blanks trimmed)
  const char* message;                       // notice expected, "" for none
  const char* error;                         // part of the error expected, "" for none
};

void RunRow(const tRow& row, bool leave) {
  SCOPED_TRACE(std::string(row.name) + (leave ? " (focus loss)" : " (Enter)"));
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  if (row.prepare) row.prepare(w);
  io.shown.clear();
  QLineEdit* e = w.Edit(row.edit);
  ASSERT_NE(e, nullptr);
  if (row.text) {
    Type(e, row.text, leave);
  } else {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    Leave(e);
  }
  if (row.check) row.check(design);
  for (const auto& [edit, text] : row.shown) EXPECT_EQ(T(w, edit), text) << edit;
  const std::vector<std::string> messages = io.Messages();
  const std::vector<std::string> errors = io.Errors();
  if (*row.message) {
    // Edit_a and Edit_z1 run their handler on entering and on leaving.
    ASSERT_FALSE(messages.empty());
    for (const auto& m : messages) EXPECT_EQ(m, row.message);
  } else {
    EXPECT_TRUE(messages.empty()) << messages[0];
  }
  if (*row.error) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(row.error), std::string::npos) << errors[0];
  } else {
    EXPECT_TRUE(errors.empty()) << errors[0];
  }
  for (QLineEdit* edit : w.findChildren<QLineEdit*>()) {
    EXPECT_FALSE(edit->text().contains("nan")) << edit->objectName().toStdString();
    EXPECT_FALSE(edit->text().contains("inf")) << edit->objectName().toStdString();
  }
}

#define FIELD(expr, value) [](const tSgsDesign& s) { EXPECT_NEAR(expr, value, 1e-9); }

}  // namespace

TEST(SgsWindowInput, EveryEditAsTyped) {
  tSgsTestData data;
  const tRow rows[] = {
      // The simple entries: one field each, nothing shown.
      {"face width 1", nullptr, "Edit_b1", "33.5", FIELD(s.Gear1.b, 33.5), {}, "", ""},
      {"face width 2", nullptr, "Edit_b2", "31", FIELD(s.Gear2.b, 31), {}, "", ""},
      {"chamfer 1", nullptr, "Edit_bK1", "0.4", FIELD(s.Gear1.b_K, 0.4), {}, "", ""},
      {"chamfer 2", nullptr, "Edit_bK2", "0.6", FIELD(s.Gear2.b_K, 0.6), {}, "", ""},
      {"tip edge break 1", nullptr, "Edit_hK1", "0.2", FIELD(s.Gear1.h_K, 0.2), {}, "", ""},
      {"tip edge break 2", nullptr, "Edit_hK2", "0.3", FIELD(s.Gear2.h_K, 0.3), {}, "", ""},
      {"K_A", nullptr, "Edit_KA", "1.5", FIELD(s.K_A, 1.5), {}, "", ""},
      {"K_v", nullptr, "Edit_Kv", "1.1", FIELD(s.K_v, 1.1), {}, "", ""},
      {"K_Hbeta", nullptr, "Edit_KHbeta", "1.2", FIELD(s.K_Hbeta, 1.2), {}, "", ""},
      {"K_Halpha", nullptr, "Edit_KHalpha", "1.3", FIELD(s.K_Halpha, 1.3), {}, "", ""},
      {"K_Fbeta", nullptr, "Edit_KFbeta", "1.4", FIELD(s.K_Fbeta, 1.4), {}, "", ""},
      {"K_Falpha", nullptr, "Edit_KFalpha", "1.6", FIELD(s.K_Falpha, 1.6), {}, "", ""},
      {"K*", nullptr, "Edit_KStar", "4.5", FIELD(s.KStar, 4.5), {}, "", ""},
      {"life", nullptr, "Edit_Lh", "20000", FIELD(s.L_h, 20000), {}, "", ""},
      {"speed", nullptr, "Edit_n1", "1450", FIELD(s.n1, 1450), {}, "", ""},
      {"Y_A 1", nullptr, "Edit_YA1", "0.7", FIELD(s.Y_A.Gear1, 0.7), {}, "", ""},
      {"Y_A 2", nullptr, "Edit_YA2", "0.8", FIELD(s.Y_A.Gear2, 0.8), {}, "", ""},
      {"Y_X 1", nullptr, "Edit_YX1", "0.9",
       [](const tSgsDesign& s) {
         EXPECT_EQ(s.Y_X.Gear1, 0.9);
         EXPECT_NEAR(s.Y_X.Gear2, 1.0436095058536254, 1e-9);
       },
       {}, "", ""},
      {"Y_X 2", nullptr, "Edit_YX2", "0.95", FIELD(s.Y_X.Gear2, 0.95), {}, "", ""},
      {"Z_X 1", nullptr, "Edit_ZX1", "0.97", FIELD(s.Z_X.Gear1, 0.97), {}, "", ""},
      {"Z_X 2", nullptr, "Edit_ZX2", "0.98", FIELD(s.Z_X.Gear2, 0.98), {}, "", ""},
      {"oil temperature", nullptr, "Edit_Oeltemperatur", "85", FIELD(s.Oeltemperatur, 85), {}, "", ""},
      {"lubrication factor", nullptr, "Edit_X_S", "1.2", FIELD(s.X_S, 1.2), {}, "", ""},
      {"minimum flank safety", nullptr, "Edit_SHmin", "1.1", FIELD(s.S_Hmin, 1.1), {}, "", ""},
      {"minimum root safety", nullptr, "Edit_SFmin", "1.5", FIELD(s.S_Fmin, 1.5), {}, "", ""},
      // The torques, each its own, shown again with 15:6.
      {"torque", nullptr, "Edit_T1", "50", FIELD(s.T1, 50), {{"Edit_T1", "50.000000"}}, "", ""},
      {"static torque",
       [](TSgs& w) { Type(w.Edit("Edit_T1"), "50", false); }, "Edit_T_stat", "100",
       [](const tSgsDesign& s) {
         EXPECT_EQ(s.T_stat, 100);
         EXPECT_EQ(s.T1, 50);
       },
       {{"Edit_T_stat", "100.000000"}, {"Edit_T1", "50.000000"}}, "", ""},
      // Pressure angle: the module follows from the centre distances.
      {"pressure angle", nullptr, "Edit_alpha_n", "22",
       [](const tSgsDesign& s) {
         EXPECT_EQ(s.Gear2.alpha_n, Rad(22));
         EXPECT_NEAR(s.alpha_wt, 0.42270131872422234, 1e-12);
       },
       {{"Edit_mn", "4.000000"}}, "", ""},
      {"pressure angle 0", nullptr, "Edit_alpha_n", "0", FIELD(s.Gear1.alpha_n, Rad(20)), {}, "", "pressure angle"},
      // Module by the item of its choice.
      {"module, centre distance follows", [](TSgs& w) { SelectItem(w, "ComboBox_mn", "centerdistance"); }, "Edit_mn",
       "5", FIELD(s.a, 150),
       {{"Edit_a", "150.000000"},
        {"Edit_ad", "150.000000"},
        {"Edit_d1", "100.000000"},
        {"Edit_d2", "200.000000"},
        {"Edit_db1", "93.969262"},
        {"Edit_db2", "187.938524"},
        {"Edit_da1", "110.000000"},
        {"Edit_da2", "210.000000"},
        {"Edit_df1", "86.000000"},
        {"Edit_df2", "186.000000"}},
       "", ""},
      {"module, helix angle", [](TSgs& w) { SelectItem(w, "ComboBox_mn", "helix angle"); }, "Edit_mn", "4.5",
       FIELD(s.Gear1.m_n, 4.5), {}, "Change m_n with beta under development!!!", ""},
      {"module, profile shifts follow", [](TSgs& w) { Type(w.Edit("Edit_x1"), "0.25", false); }, "Edit_mn", "3.95",
       [](const tSgsDesign& s) {
         EXPECT_EQ(s.Gear1.x, 0.25);
         EXPECT_NEAR(s.Gear2.x, 0.7260591093509896, 1e-9);
         EXPECT_NEAR(s.a_d, 118.5, 1e-9);
         EXPECT_EQ(s.a, 122);
       },
       {{"Edit_x2", "0.72606"}}, "", ""},
      {"module in split mode 3",
       [](TSgs& w) { Click(w.findChild<QRadioButton*>("RadioButton3")); }, "Edit_mn", "4.2",
       [](const tSgsDesign& s) {
         EXPECT_EQ(s.Gear2.m_n, 4.2);
         EXPECT_EQ(s.Gear2.x, 0);
         EXPECT_EQ(s.SplitMode, 3);
       },
       {}, "", ""},
      {"module 0", nullptr, "Edit_mn", "0", FIELD(s.Gear1.m_n, s.Gear2.m_n), {}, "",
       "normal module must be greater than 0"},
      {"module the centre distance cannot take", nullptr, "Edit_mn", "5", FIELD(s.a, 122), {}, "", "cannot be reached"},
      // Profile shift: the typed one is fixed, the other takes the rest of the sum.
      {"profile shift 1", [](TSgs& w) { Click(w.Check("CheckBox_x2")); }, "Edit_x1", "0.3",
       [](const tSgsDesign& s) {
         EXPECT_NEAR(s.Gear2.x, 0.22977076205153063, 1e-9);
         EXPECT_TRUE(s.Checks.x1);
         EXPECT_FALSE(s.Checks.x2);
       },
       {{"Edit_x1", "0.30000"}, {"Edit_x2", "0.22977"}}, "", ""},
      {"profile shift 2", nullptr, "Edit_x2", "0.1",
       [](const tSgsDesign& s) {
         EXPECT_NEAR(s.Gear1.x, 0.42977076205153064, 1e-9);
         EXPECT_TRUE(s.Checks.x2);
         EXPECT_FALSE(s.Checks.x1);
       },
       {{"Edit_x1", "0.42977"}, {"Edit_x2", "0.10000"}}, "", ""},
      // The selector-driven edits with the layout's items.
      {"centre distance, helixangle", [](TSgs& w) { SelectItem(w, "ComboBox_a", "helixangle"); }, "Edit_a", nullptr,
       FIELD(s.a, 122), {}, "", ""},
      {"centre distance, module", nullptr, "Edit_a", nullptr, FIELD(s.a, 122), {}, "", ""},
      {"helix angle, centerdistance", [](TSgs& w) { SelectItem(w, "ComboBox_beta", "centerdistance"); }, "Edit_beta",
       nullptr, FIELD(s.Gear1.beta, 0), {}, "", ""},
      {"helix angle, module", nullptr, "Edit_beta", nullptr, FIELD(s.Gear1.beta, 0), {}, "", ""},
      // Edit_z1 is read-only: entered and left without a change, it gives no notice.
      {"tooth number, center distance", nullptr, "Edit_z1", nullptr, FIELD(s.Gear1.z, 20), {}, "", ""},
      {"tooth number, module", [](TSgs& w) { SelectItem(w, "ComboBox_z", "module"); }, "Edit_z1", nullptr,
       FIELD(s.Gear1.z, 20), {}, "", ""},
      {"tooth number, helix angle", [](TSgs& w) { SelectItem(w, "ComboBox_z", "helix angle"); }, "Edit_z1", nullptr,
       FIELD(s.Gear1.z, 20), {}, "", ""},
  };
  for (const auto& row : rows) {
    RunRow(row, false);
    if (row.text) RunRow(row, true);
  }
}

// A refused entry leaves the edits showing the design as it was: the refused number neither stays
// in its edit nor reaches the design through a later entry.
TEST(SgsWindowInput, ARefusedEntryShowsTheDesignAgain) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  const std::string mn = T(w, "Edit_mn");
  const std::string x1 = T(w, "Edit_x1");
  struct tRefused {
    const char* edit;
    const char* text;
    const char* error;
  };
  const tRefused rows[] = {{"Edit_mn", "5", "cannot be reached"},
                           {"Edit_mn", "0", "normal module must be greater than 0"},
                           {"Edit_x1", "5", "minimum tip thickness"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.edit) + " = " + row.text);
    io.shown.clear();
    Type(w.Edit(row.edit), row.text, false);
    const std::vector<std::string> errors = io.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(row.error), std::string::npos) << errors[0];
    EXPECT_EQ(T(w, "Edit_mn"), mn);
    EXPECT_EQ(T(w, "Edit_x1"), x1);
    EXPECT_EQ(design.Gear1.m_n, 4);
    EXPECT_EQ(design.Gear1.x, 0);
  }
  // A module the pair can take, with gear 1's profile shift fixed: the shift the design holds
  // stays, not the refused 5.
  io.shown.clear();
  Type(w.Edit("Edit_mn"), "4.05", false);
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(design.Gear1.m_n, 4.05);
  EXPECT_EQ(design.Gear1.x, 0);
}

// The number edits take numbers only; the text edits any text.
TEST(SgsWindowInput, KeyFilters) {
  tSgsTestData data;
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  QLineEdit* mn = w.Edit("Edit_mn");
  mn->setFocus();
  mn->clear();
  QTest::keyClicks(mn, "4x,5");
  EXPECT_EQ(mn->text(), "4.5");
  // A sign turned round by the filter is what the entry reads.
  QLineEdit* b = w.Edit("Edit_bK1");
  b->setFocus();
  b->clear();
  QTest::keyClicks(b, "+5");
  QTest::keyClick(b, Qt::Key_Minus);
  EXPECT_EQ(b->text(), "-5");
  QTest::keyClick(b, Qt::Key_Return);
  EXPECT_EQ(design.Gear1.b_K, -5);
  QLineEdit* h = w.Edit("Edit_h_aP0Star1");
  h->clear();
  QTest::keyClicks(h, "a1");
  EXPECT_EQ(h->text(), "1");
  QLineEdit* tool = w.Edit("Edit_Wkz0_Bez_1");
  tool->clear();
  QTest::keyClicks(tool, "Wkz,a");
  EXPECT_EQ(tool->text(), "Wkz,a");
}

TEST(SgsWindowInput, CheckBoxesAndSplitMode) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  // Size factors: checked gives 1.0, unchecked the computed values (here also replacing a
  // typed one).
  Type(w.Edit("Edit_YX1"), "0.9", false);
  Click(w.Check("CheckBox_YX"));
  EXPECT_TRUE(design.Checks.YX);
  EXPECT_EQ(design.Y_X.Gear1, 1.0);
  EXPECT_EQ(T(w, "Edit_YX1"), "1.00000");
  Click(w.Check("CheckBox_YX"));
  EXPECT_EQ(T(w, "Edit_YX1"), "1.04361");
  EXPECT_EQ(T(w, "Edit_YX2"), "1.04361");
  Click(w.Check("CheckBox_ZX"));
  EXPECT_EQ(T(w, "Edit_ZX2"), "1.00000");
  Click(w.Check("CheckBox_ZX"));
  EXPECT_EQ(T(w, "Edit_ZX1"), "1.02752");  // 1 - 0.25 log10(tan(alpha_wt) d_b1 / 2 / 20)
  EXPECT_EQ(T(w, "Edit_ZX2"), "0.95226");
  // The fixed profile shift: one box at a time, a click on a checked box keeps it checked.
  Click(w.Check("CheckBox_x2"));
  EXPECT_TRUE(w.Check("CheckBox_x2")->isChecked());
  EXPECT_FALSE(w.Check("CheckBox_x1")->isChecked());
  EXPECT_TRUE(design.Checks.x2);
  Click(w.Check("CheckBox_x2"));
  EXPECT_TRUE(w.Check("CheckBox_x2")->isChecked());
  EXPECT_TRUE(design.Checks.x2);
  Click(w.Check("CheckBox_x1"));
  EXPECT_TRUE(design.Checks.x1);
  EXPECT_FALSE(design.Checks.x2);
  EXPECT_FALSE(w.Check("CheckBox_x2")->isChecked());
  // The split modes: the profile-shift edits are editable in mode 0 only.
  for (int mode : {1, 2, 3, 4, 5, 6, 7, 0}) {
    Click(w.findChild<QRadioButton*>(QString("RadioButton%1").arg(mode)));
    EXPECT_EQ(design.SplitMode, mode);
    EXPECT_EQ(w.Edit("Edit_x1")->isEnabled(), mode == 0) << mode;
    EXPECT_EQ(w.Edit("Edit_x2")->isReadOnly(), mode != 0) << mode;
  }
  // A rating option shows what the file says, and a click changes what is written.
  EXPECT_TRUE(w.Check("CheckBox_Einlauf")->isChecked());
  EXPECT_EQ(design.Einlauf, "ja");
  Click(w.Check("CheckBox_Einlauf"));
  EXPECT_EQ(design.Einlauf, "nein");
  Click(w.Check("CheckBox_Gruebchen_zulaessig_2"));
  EXPECT_EQ(design.Gear2.Gruebchen_Zulaessig, "ja");
  EXPECT_EQ(design.Gear1.Gruebchen_Zulaessig, "nein");
  EXPECT_TRUE(io.shown.empty());
}

// Each material and lubricant item, chosen from the open list.
TEST(SgsWindowInput, MaterialAndLubricantChoices) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  // The boxes show what the design uses.
  EXPECT_EQ(w.Combo("ComboBox_WstRad1")->currentText(), "20MnCr5-MQb");
  EXPECT_EQ(w.Combo("ComboBox_WstRad2")->currentText(), "20MnCr5-MQb");
  EXPECT_EQ(w.Combo("ComboBox_Oel")->currentText(), "Castrol-BOT-280-B");
  struct tItem {
    const char* name;
    const char* treatment;
    const char* yx;
  } items[] = {{"16MnCr5", "EINSATZGEHAERTET", "1.04361"},
               {"20MnCr5-MQb", "EINSATZGEHAERTET", "1.04361"},
               {"42CrMo4", "VERGUETET", "1.00000"}};
  for (int gear : {1, 2}) {
    QComboBox* c = w.Combo(gear == 1 ? "ComboBox_WstRad1" : "ComboBox_WstRad2");
    for (int i : {2, 0, 1, 2}) {
      Choose(c, i);
      const tZahnrad& g = gear == 1 ? design.Gear1 : design.Gear2;
      EXPECT_EQ(g.Werkstoff, items[i].name) << gear;
      EXPECT_EQ(g.Waermebehandlung, items[i].treatment) << gear;
      EXPECT_EQ(c->currentText().toStdString(), items[i].name);
      EXPECT_EQ(T(w, gear == 1 ? "Edit_YX1" : "Edit_YX2"), items[i].yx) << gear << items[i].name;
    }
  }
  EXPECT_EQ(design.Gear1.Werkstoff, "42CrMo4");
  EXPECT_EQ(design.Gear2.Werkstoff, "42CrMo4");
  // Opening and closing the list without a choice takes the shown item again.
  QComboBox* oel = w.Combo("ComboBox_Oel");
  for (int i : {0, 1, 2}) {
    Choose(oel, i);
    EXPECT_EQ(design.Schmierstoff, oel->itemText(i).toStdString());
  }
  oel->showPopup();
  oel->hidePopup();
  QTest::qWait(1);
  EXPECT_EQ(MemoLines(windows.info.InfoMemo),
            (std::vector<std::string>{"", "Schmierstoff = ISO-VG-100", "", "", "Schmierstoff = Castrol-BOT-280-B", "",
                                      "", "Schmierstoff = Castrol-BOT-352-B1", "", "",
                                      "Schmierstoff = Castrol-BOT-352-B1", ""}));
  // A choice with the keyboard on the closed box counts too.
  oel->setFocus();
  QTest::keyClick(oel, Qt::Key_Up);
  EXPECT_EQ(design.Schmierstoff, "Castrol-BOT-280-B");
  EXPECT_TRUE(io.shown.empty());
}

// The profile-shift dialog from its button: the window's geometry follows.
TEST(SgsWindowInput, MoreWithX) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMoreWithXForm dialog;
  MoreWithXForm = &dialog;
  struct tReset {
    ~tReset() { MoreWithXForm = nullptr; }
  } reset;
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  QTimer::singleShot(0, &dialog, [&] {
    Type(dialog.Edit_x1, "0.5", false);
    dialog.Button1->click();
  });
  QTest::mouseClick(w.ButtonMoreWithX, Qt::LeftButton);
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(design.Gear1.x, 0.5);
  EXPECT_NEAR(design.a, 121.89301949441042, 1e-9);
  EXPECT_EQ(T(w, "Edit_a"), "121.893019");
  EXPECT_EQ(T(w, "Edit_ad"), "120.000000");
  EXPECT_EQ(T(w, "Edit_x1"), "0.500000");
  EXPECT_EQ(T(w, "Edit_x2"), "0.000000");
  EXPECT_EQ(T(w, "Edit_mn"), "4.000000");
  EXPECT_EQ(T(w, "Edit_df1"), "72.800000");  // 80 + 2 * 4 * (0.5 - 1.4)
  EXPECT_EQ(T(w, "Edit_db2"), "150.350819");
  // The empty window of the main window: a message, no dialog.
  TSgs empty;
  QTest::mouseClick(empty.ButtonMoreWithX, Qt::LeftButton);
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("give no gear pair"), std::string::npos);
}

// The tip and root diameter dialog from a click on a diameter: cancel keeps the entries, ok
// rates the pair with STplus.
TEST(SgsWindowInput, TipAndRootDiameterDialog) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  tSTplusDir place;
  place.Program("printf 'SICHERHEIT_S_F = 1.5 2.25\\r\\n' > '" + STplusStsFile + "'");
  TForm_Sgs_da_df dialog;
  Form_Sgs_da_df = &dialog;
  struct tReset {
    ~tReset() { Form_Sgs_da_df = nullptr; }
  } reset;
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  QTimer::singleShot(0, &dialog, [&] {
    Type(dialog.Edit_haPStar1, "1.25", false);
    dialog.ButtonCancel->click();
  });
  QTest::mouseClick(w.Edit("Edit_haPStar1"), Qt::LeftButton);
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_DOUBLE_EQ(design.Gear1.d_a, 90);  // 80 + 2 * 4 * 1.25, kept after cancel
  EXPECT_EQ(T(w, "Edit_da1"), "90.000000");
  EXPECT_EQ(T(w, "Edit_haPStar1"), "1.2500");
  EXPECT_TRUE(windows.results.Lines().empty());
  EXPECT_FALSE(fs::exists(fs::path(STplusPathSTE) / "Sgs.ste"));

  QTimer::singleShot(0, &dialog, [&] {
    Type(dialog.Edit_df2, "150", false);
    dialog.ButtonOk->click();
  });
  QTest::mouseClick(w.Edit("Edit_df2"), Qt::LeftButton);
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_DOUBLE_EQ(design.Gear2.d_f, 150);
  EXPECT_NEAR(design.Gear2.h_fPStar, 1.25, 1e-12);
  EXPECT_TRUE(fs::exists(fs::path(STplusPathSTE) / "Sgs.ste"));
  EXPECT_EQ(windows.results.Lines().size(), 4u);
  EXPECT_EQ(T(w, "Edit_SF2"), "2.250");
  ClearSTplusSettings();
}

// The STplus window and a folder for STplus's input and output files, for the time of a test.
struct tStplusWindow {
  tTempDir dir;
  TSTplusForm stplus;
  tStplusWindow() {
    STplusForm = &stplus;
    STplusPathSTE = PathString(dir.path());
    STplusPathSTA = PathString(dir.path());
  }
  ~tStplusWindow() {
    STplusForm = nullptr;
    ClearSTplusSettings();
  }
};

TEST(SgsWindowInput, StplusInputAndOutputFiles) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tStplusWindow files;
  const tTempDir& dir = files.dir;
  TSTplusForm& stplus = files.stplus;
  tSgsDesign design = Pair122();
  TSgs w(&design);
  Type(w.Edit("Edit_T_stat"), "75", false);
  SetMemoLines(stplus.STplusMemo, {"old"});
  w.findChild<QAction*>("MenuItem_ShowSTE")->trigger();
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  const auto lines = ReadLines(fs::path(STplusPathSTE) / "Sgs.ste");
  EXPECT_EQ(MemoLines(stplus.STplusMemo), lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Drehmoment_stat = 75.000000"), lines.end());
  EXPECT_TRUE(stplus.isVisible());
  // The output file: missing, then there.
  w.findChild<QAction*>("MenuItem_ShowSTA")->trigger();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("Sgs.sta"), std::string::npos);
  EXPECT_EQ(MemoLines(stplus.STplusMemo), lines);
  WriteFileAtomic(dir.path() / "Sgs.sta", "Ergebnis\r\nS\xfc\x64\r\n");
  w.findChild<QAction*>("MenuItem_ShowSTA")->trigger();
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(MemoLines(stplus.STplusMemo), (std::vector<std::string>{"Ergebnis", "Süd"}));
}

// A window closed while an edit holds the focus runs no handler any more.
TEST(SgsWindowInput, NoHandlerWhileTheWindowIsDestroyed) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign design = Pair122();
  const double m = design.Gear1.m_n;
  {
    auto* w = new TSgs(&design);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Edit("Edit_mn")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->Edit("Edit_mn"));
    w->Edit("Edit_mn")->setText("0");
    delete w;
  }
  EXPECT_TRUE(io.shown.empty());
  EXPECT_EQ(design.Gear1.m_n, m);
}

// A number typed without Enter or Tab, then a command chosen from the menu bar: opening the menu
// takes the focus from the edit without ending its entry, so the command takes the value first.
// A value the design refuses gets its message, and the command does not run.
TEST(SgsWindowInput, MenuCommandTakesTheTypedValueFirst) {
  tSgsTestData data;
  tStplusWindow files;
  const tTempDir& dir = files.dir;
  TSTplusForm& stplus = files.stplus;
  struct tCase {
    const char* edit;
    const char* text;
    const char* fileLine;  // the line the written file holds; nullptr: refused, no file
    const char* error;
  } cases[] = {
      {"Edit_T_stat", "0", "Drehmoment_stat = 0.000000", ""},
      {"Edit_T_stat", "75", "Drehmoment_stat = 75.000000", ""},
      {"Edit_mn", "0", nullptr, "normal module must be greater than 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.text);
    tScriptedUserIO io;
    tUserIOScope scope(io);
    fs::remove(dir.path() / "Sgs.ste");
    tSgsDesign design = Pair122();
    design.T_stat = 100;
    const double mn = design.Gear1.m_n;
    TSgs w(&design);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* e = w.Edit(c.edit);
    const QString before = e->text();
    if (c.fileLine) {
      ASSERT_NE(design.T_stat, Str2Float(c.text));
    }
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, c.text);
    // The menu opens (the edit loses the focus to the popup) and its item is taken with Enter.
    auto* menu = w.findChild<QMenu*>("MenuItem_Datei");
    menu->popup(w.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(w.findChild<QAction*>("MenuItem_ShowSTE"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTest::qWait(1);
    if (c.fileLine) {
      EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
      const auto lines = ReadLines(dir.path() / "Sgs.ste");
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.fileLine), lines.end());
      EXPECT_EQ(MemoLines(stplus.STplusMemo), lines);
      EXPECT_EQ(design.T_stat, Str2Float(c.text));
    } else {
      ASSERT_EQ(io.Errors().size(), 1u);
      EXPECT_NE(io.Errors()[0].find(c.error), std::string::npos) << io.Errors()[0];
      EXPECT_FALSE(fs::exists(dir.path() / "Sgs.ste"));
      EXPECT_EQ(design.Gear1.m_n, mn);
      EXPECT_EQ(e->text(), before);
    }
  }
}

// A button or check box pressed while an edit keeps the focus (by its shortcut, or a click that
// takes no focus) commits the edit first, as a menu command does.
TEST(SgsWindowInput, ButtonTakesTheTypedValueFirst) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign design = Pair122();
  TSgs w(&design);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QLineEdit* e = w.Edit("Edit_T_stat");
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, "55");
  w.findChild<QCheckBox*>("CheckBox_YX")->click();
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_EQ(design.T_stat, 55.0);
  // A refused value: its message, the design keeps its module, and the more-with-x dialog is not
  // opened.
  QLineEdit* mn = w.Edit("Edit_mn");
  const QString before = mn->text();
  const double m = design.Gear1.m_n;
  mn->setFocus();
  mn->selectAll();
  QTest::keyClicks(mn, "0");
  io.shown.clear();
  bool opened = false;
  QTimer::singleShot(0, [&opened] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      opened = true;
      dialog->close();
    }
  });
  w.findChild<QPushButton*>("ButtonMoreWithX")->click();
  QTest::qWait(1);
  EXPECT_FALSE(opened);
  ASSERT_EQ(io.shown.size(), 1u);
  EXPECT_EQ(io.shown[0].kind, "error");
  EXPECT_NE(io.shown[0].text.find("normal module must be greater than 0"), std::string::npos);
  EXPECT_EQ(mn->text(), before);
  EXPECT_EQ(design.Gear1.m_n, m);
  EXPECT_EQ(w.findChild<QCheckBox*>("CheckBox_YX")->isChecked(), design.Checks.YX);
}
