// The entries of the gear-pair design window against the design, without a window. Expected
// geometry was computed independently with plain formulas (python3, math module).
#include <algorithm>

#include "gearmodel/gearmath.h"
#include "sgs/sgsinput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "app/numtext.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgsste.h"
#include "sgs/sgstestenv.h"

namespace {


// z 20 / 40, m_n 4 (d_p = (2000 * 204.8 / 3 / 0.4 * 1.5)^(1/3) = 80), beta 0, alpha_n 20 degrees,
// x 0, basic rack 1.0 / 1.4 / 0.39, a = a_d = 120. The gears are case-hardened.
tSgsDesign Pair() {
  tSgsDesign s = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 204.8, 1000);
  s.UpdateGeometry();
  return s;
}

// The same pair at a centre distance of 122 mm (alpha_wt = 22.438791252720602 degrees).
tSgsDesign Pair122() {
  tSgsDesign s = Pair();
  s.a = 122;
  s.UpdateGeometry();
  return s;
}

void SelectItem(tSgsDesign& s, const std::string& combo, const std::string& item) {
  for (const auto& c : SgsFixedCombos())
    if (combo == c.name)
      for (size_t i = 0; i < c.items.size(); ++i)
        if (item == c.items[i]) s.ComboIndex[combo] = static_cast<int>(i);
  ASSERT_EQ(SgsInput::SelectedItem(s, combo), item);
}

#define EXPECT_VAL(actual, expected) EXPECT_NEAR((actual), (expected), 1e-9 * std::max(1.0, std::fabs(expected)))

// Everything an entry may change, for "the design is as it was".
std::string Snapshot(tSgsDesign& s) {
  tSgsDesign copy = s;
  std::string out;
  for (const auto& [k, v] : copy.EditTexts) out += k + "=" + v + ";";
  auto num = [&out](double v) { out += FloatToStrW(v, 0, 12) + ";"; };
  for (const tZahnrad* g : {&copy.Gear1, &copy.Gear2})
    for (double v : {g->m_n, g->m_t, g->x, g->d, g->d_a, g->d_f, g->d_b, g->beta, g->alpha_n, g->alpha_t, g->b})
      num(v);
  for (double v : {copy.a, copy.a_d, copy.alpha_wt, copy.m_n, copy.m_t, copy.T1, copy.T_stat, copy.Y_X.Gear1}) num(v);
  out += std::to_string(copy.SplitMode) + std::to_string(copy.Checks.x1) + std::to_string(copy.Checks.x2);
  return out;
}

}  // namespace

// One row per simple entry: the edit's number reaches exactly its field.
TEST(SgsInput, SimpleEntriesSetTheirField) {
  tSgsTestData data;
  struct tCase {
    const char* edit;
    const char* text;
    std::function<double(const tSgsDesign&)> field;
    double expected;
  } cases[] = {
      {"Edit_b1", "33.5", [](const tSgsDesign& s) { return s.Gear1.b; }, 33.5},
      {"Edit_b2", "31", [](const tSgsDesign& s) { return s.Gear2.b; }, 31},
      {"Edit_bK1", "0.4", [](const tSgsDesign& s) { return s.Gear1.b_K; }, 0.4},
      {"Edit_bK2", "0.6", [](const tSgsDesign& s) { return s.Gear2.b_K; }, 0.6},
      {"Edit_hK1", "0.2", [](const tSgsDesign& s) { return s.Gear1.h_K; }, 0.2},
      {"Edit_hK2", "0.3", [](const tSgsDesign& s) { return s.Gear2.h_K; }, 0.3},
      {"Edit_KA", "1.5", [](const tSgsDesign& s) { return s.K_A; }, 1.5},
      {"Edit_Kv", "1.1", [](const tSgsDesign& s) { return s.K_v; }, 1.1},
      {"Edit_KHbeta", "1.2", [](const tSgsDesign& s) { return s.K_Hbeta; }, 1.2},
      {"Edit_KHalpha", "1.3", [](const tSgsDesign& s) { return s.K_Halpha; }, 1.3},
      {"Edit_KFbeta", "1.4", [](const tSgsDesign& s) { return s.K_Fbeta; }, 1.4},
      {"Edit_KFalpha", "1.6", [](const tSgsDesign& s) { return s.K_Falpha; }, 1.6},
      {"Edit_KStar", "4.5", [](const tSgsDesign& s) { return s.KStar; }, 4.5},
      {"Edit_Lh", "20000", [](const tSgsDesign& s) { return s.L_h; }, 20000},
      {"Edit_n1", "1450", [](const tSgsDesign& s) { return s.n1; }, 1450},
      {"Edit_YA1", "0.7", [](const tSgsDesign& s) { return s.Y_A.Gear1; }, 0.7},
      {"Edit_YA2", "0.8", [](const tSgsDesign& s) { return s.Y_A.Gear2; }, 0.8},
      {"Edit_YX1", "0.9", [](const tSgsDesign& s) { return s.Y_X.Gear1; }, 0.9},
      {"Edit_YX2", "0.95", [](const tSgsDesign& s) { return s.Y_X.Gear2; }, 0.95},
      {"Edit_ZX1", "0.97", [](const tSgsDesign& s) { return s.Z_X.Gear1; }, 0.97},
      {"Edit_ZX2", "0.98", [](const tSgsDesign& s) { return s.Z_X.Gear2; }, 0.98},
      {"Edit_Oeltemperatur", "85", [](const tSgsDesign& s) { return s.Oeltemperatur; }, 85},
      {"Edit_X_S", "1.2", [](const tSgsDesign& s) { return s.X_S; }, 1.2},
      {"Edit_SHmin", "1.1", [](const tSgsDesign& s) { return s.S_Hmin; }, 1.1},
      {"Edit_SFmin", "1.5", [](const tSgsDesign& s) { return s.S_Fmin; }, 1.5},
      // A text that is no number is refused (MessagesAndRefusedEntries); 0 typed is taken.
      {"Edit_hK1", "0", [](const tSgsDesign& s) { return s.Gear1.h_K; }, 0},
  };
  for (const auto& c : cases) {
    tSgsDesign s = Pair();
    s.SetText(c.edit, c.text);
    const tSgsInput r = SgsInput::EditingDone(s, c.edit);
    EXPECT_EQ(c.field(s), c.expected) << c.edit;
    // Gear 2 narrower than the 32 mm both gears shared narrows the common width: K* follows.
    const std::vector<std::string> shown =
        c.edit == std::string("Edit_b2") ? std::vector<std::string>{"Edit_KStar"} : std::vector<std::string>{};
    EXPECT_EQ(r.Shown, shown) << c.edit;
    EXPECT_EQ(s.Text(c.edit), c.text) << c.edit;
  }
}

TEST(SgsInput, SizeFactorOfOneGearOnly) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  const double y2 = s.Y_X.Gear2;
  s.SetText("Edit_YX1", "0.9");
  SgsInput::EditingDone(s, "Edit_YX1");
  EXPECT_EQ(s.Y_X.Gear1, 0.9);
  EXPECT_EQ(s.Y_X.Gear2, y2);
}

// The torques: each edit sets its own torque and is shown again with 15:6.
TEST(SgsInput, TorquesEachSetTheirOwn) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  s.SetText("Edit_T1", "50");
  tSgsInput r = SgsInput::EditingDone(s, "Edit_T1");
  EXPECT_EQ(s.T1, 50);
  EXPECT_EQ(s.Text("Edit_T1"), "      50.000000");
  // K* follows the torque (see results_follow_design_test.cpp).
  EXPECT_EQ(r.Shown, (std::vector<std::string>{"Edit_T1", "Edit_KStar"}));
  s.SetText("Edit_T_stat", "100");
  r = SgsInput::EditingDone(s, "Edit_T_stat");
  EXPECT_EQ(s.T1, 50);
  EXPECT_EQ(s.T_stat, 100);
  EXPECT_EQ(s.Text("Edit_T_stat"), "     100.000000");
  EXPECT_EQ(s.Text("Edit_T1"), "      50.000000");
  // The static torque reaches the file.
  bool found = false;
  for (const auto& line : SteFileLines(s)) found = found || line == "Drehmoment_stat = 100.000000";
  EXPECT_TRUE(found);
}

// A typed size factor reaches the ".ste" file as typed; the check box brings back the fixed or
// computed value.
TEST(SgsInput, TypedSizeFactorsReachTheFile) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  auto line = [&s](const std::string& key) {
    for (const auto& l : SteFileLines(s))
      if (l.rfind(key, 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(line("Groessenfaktor_Y_X"), "Groessenfaktor_Y_X =    1.0436    1.0436");
  s.SetText("Edit_YX1", "0.9");
  SgsInput::EditingDone(s, "Edit_YX1");
  s.SetText("Edit_ZX2", "0.93");
  SgsInput::EditingDone(s, "Edit_ZX2");
  EXPECT_EQ(line("Groessenfaktor_Y_X"), "Groessenfaktor_Y_X =    0.9000    1.0436");
  EXPECT_EQ(line("Groessenfaktor_Z_X"), "Groessenfaktor_Z_X =    1.0412    0.9300");
  // Checked: both 1.0, also for a factor typed while the box was checked.
  s.Checks.YX = true;
  tSgsInput r = SgsInput::CheckBox_YXMouseUp(s);
  EXPECT_EQ(s.Y_X.Gear1, 1.0);
  EXPECT_EQ(s.Text("Edit_YX1"), "1.00000");
  EXPECT_EQ(r.Shown, (std::vector<std::string>{"Edit_YX1", "Edit_YX2"}));
  s.SetText("Edit_YX2", "0.85");
  SgsInput::EditingDone(s, "Edit_YX2");
  EXPECT_EQ(line("Groessenfaktor_Y_X"), "Groessenfaktor_Y_X =    1.0000    0.8500");
  // Unchecked: computed, 1 - 0.45 log10(4 / 5).
  s.Checks.YX = false;
  SgsInput::CheckBox_YXMouseUp(s);
  EXPECT_VAL(s.Y_X.Gear1, 1.0436095058536254);
  EXPECT_VAL(s.Y_X.Gear2, 1.0436095058536254);
  EXPECT_EQ(s.Text("Edit_YX2"), "1.04361");
  s.Checks.ZX = false;
  SgsInput::CheckBox_ZXMouseUp(s);
  EXPECT_VAL(s.Z_X.Gear1, 1.0412295799226254);
  EXPECT_VAL(s.Z_X.Gear2, 0.9659720810066301);
  EXPECT_EQ(s.Text("Edit_ZX2"), "0.96597");
  s.Checks.ZX = true;
  SgsInput::CheckBox_ZXMouseUp(s);
  EXPECT_EQ(s.Text("Edit_ZX1"), "1.00000");
  EXPECT_EQ(s.Z_X.Gear2, 1.0);
}

TEST(SgsInput, SizeFactorsOutsideTheModuleRangeAndByHeatTreatment) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  s.Gear1.m_n = 25;
  s.Z_X.Gear1 = 0.7;
  s.Z_X.Gear2 = 0.8;
  SgsInput::CheckBox_YXMouseUp(s);
  SgsInput::CheckBox_ZXMouseUp(s);
  EXPECT_EQ(s.Y_X.Gear1, 1.0);
  EXPECT_EQ(s.Y_X.Gear2, 1.0);
  EXPECT_EQ(s.Z_X.Gear1, 0.7);
  EXPECT_EQ(s.Z_X.Gear2, 0.8);
  s.Gear1.m_n = s.Gear2.m_n = 10;
  s.Gear2.Waermebehandlung = "Einsatzgehaertet";
  s.Gear1.Waermebehandlung = "VERGUETET";
  SgsInput::CheckBox_YXMouseUp(s);
  EXPECT_EQ(s.Y_X.Gear1, 1.0);
  EXPECT_VAL(s.Y_X.Gear2, 0.8645365019512085);
}

// Choosing a material takes its heat treatment, and the size factors follow.
TEST(SgsInput, MaterialChoiceSetsTheMaterialWithItsHeatTreatment) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = Pair();
  ASSERT_EQ((*s.WstItems)[2], "42CrMo4");
  tSgsInput r = SgsInput::ComboBox_WstRadCloseUp(s, 1, 2);
  EXPECT_EQ(s.Gear1.Werkstoff, "42CrMo4");
  EXPECT_EQ(s.Gear1.Waermebehandlung, "VERGUETET");
  EXPECT_EQ(s.WstRad1Index, 2);
  EXPECT_EQ(s.Y_X.Gear1, 1.0);
  EXPECT_EQ(s.Z_X.Gear1, 1.0);
  EXPECT_VAL(s.Y_X.Gear2, 1.0436095058536254);
  EXPECT_EQ(s.Text("Edit_YX1"), "1.00000");
  EXPECT_EQ(s.Text("Edit_YX2"), "1.04361");
  EXPECT_EQ(r.Shown, (std::vector<std::string>{"Edit_YX1", "Edit_YX2", "Edit_ZX1", "Edit_ZX2"}));
  // The file carries the name.
  bool found = false;
  for (const auto& line : SteFileLines(s)) found = found || line == "Werkstoff = 42CrMo4 20MnCr5-MQb";
  EXPECT_TRUE(found);
  SgsInput::ComboBox_WstRadCloseUp(s, 2, 0);
  EXPECT_EQ(s.Gear2.Werkstoff, "16MnCr5");
  EXPECT_EQ(s.Gear2.Waermebehandlung, "EINSATZGEHAERTET");
  EXPECT_EQ(s.WstRad2Index, 0);
  EXPECT_TRUE(io.shown.empty());
  // No item (an empty list): nothing to take.
  tSgsDesign before = s;
  SgsInput::ComboBox_WstRadCloseUp(s, 1, -1);
  SgsInput::ComboBox_WstRadCloseUp(s, 1, 3);
  EXPECT_EQ(Snapshot(s), Snapshot(before));
}

TEST(SgsInput, LubricantChoiceWithTraceLines) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  tSgsInput r = SgsInput::ComboBox_OelCloseUp(s, 2);
  EXPECT_EQ(s.Schmierstoff, "Castrol-BOT-352-B1");
  EXPECT_EQ(s.OelIndex, 2);
  EXPECT_EQ(r.Trace, (std::vector<std::string>{"", "Schmierstoff = Castrol-BOT-352-B1", ""}));
  r = SgsInput::ComboBox_OelCloseUp(s, -1);
  EXPECT_TRUE(r.Trace.empty());
  EXPECT_EQ(s.Schmierstoff, "Castrol-BOT-352-B1");
}

TEST(SgsInput, ChoicesShowTheDesignsMaterialAndLubricant) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 150, 0.4, 500, 1000);
  EXPECT_EQ((*s.WstItems)[s.WstRad1Index], s.Gear1.Werkstoff);
  EXPECT_EQ((*s.WstItems)[s.WstRad2Index], s.Gear2.Werkstoff);
  EXPECT_EQ((*s.OelItems)[s.OelIndex], s.Schmierstoff);
  // A name the list does not hold leaves the selection as it is.
  s.Gear1.Werkstoff = "unknown";
  s.WstRad1Index = 2;
  s.SelectChoices();
  EXPECT_EQ(s.WstRad1Index, 2);
}

// Profile shift: the fixed one is typed, the other takes the rest of the sum that the working
// pressure angle needs.
TEST(SgsInput, ProfileShiftSplit) {
  tSgsTestData data;
  tSgsDesign s = Pair122();
  s.SetText("Edit_x1", "0.3");
  tSgsInput r = SgsInput::Edit_x1EditingDone(s);
  EXPECT_TRUE(s.Checks.x1);
  EXPECT_FALSE(s.Checks.x2);
  EXPECT_EQ(s.Gear1.x, 0.3);
  EXPECT_VAL(s.Gear2.x, 0.22977076205153063);
  EXPECT_EQ(s.Text("Edit_x1"), "  0.30000");
  EXPECT_EQ(s.Text("Edit_x2"), "  0.22977");
  EXPECT_VAL(s.alpha_wt, Rad(22.438791252720602));
  EXPECT_NE(std::find(r.Shown.begin(), r.Shown.end(), "Edit_x2"), r.Shown.end());
  s.SetText("Edit_x2", "0.1");
  SgsInput::Edit_x2EditingDone(s);
  EXPECT_FALSE(s.Checks.x1);
  EXPECT_TRUE(s.Checks.x2);
  EXPECT_EQ(s.Gear2.x, 0.1);
  EXPECT_VAL(s.Gear1.x, 0.42977076205153064);
  EXPECT_EQ(s.Text("Edit_x1"), "  0.42977");
  // The gears were computed with their new profile shift.
  EXPECT_VAL(s.Gear1.s_t, 4 * (kPi / 2 + 2 * 0.42977076205153064 * std::tan(Rad(20))));
}

TEST(SgsInput, PressureAngle) {
  tSgsTestData data;
  tSgsDesign s = Pair122();
  s.SetText("Edit_alpha_n", "22");
  tSgsInput r = SgsInput::Edit_alpha_nEditingDone(s);
  EXPECT_EQ(s.Gear1.alpha_n, Rad(22));
  EXPECT_EQ(s.Gear2.alpha_n, Rad(22));
  EXPECT_VAL(s.alpha_wt, 0.42270131872422234);
  EXPECT_VAL(s.Gear1.m_n, 4.0);
  EXPECT_VAL(s.Gear1.d_b, 74.174708365343);
  EXPECT_EQ(s.Text("Edit_mn"), "4.000000");
  // The module first, then the values derived from the gears.
  ASSERT_FALSE(r.Shown.empty());
  EXPECT_EQ(r.Shown.front(), "Edit_mn");
}

TEST(SgsInput, ModuleByItemOfItsChoice) {
  tSgsTestData data;
  {
    // "centerdistance": the profile shifts stay, the centre distance follows.
    tSgsDesign s = Pair();
    SelectItem(s, "ComboBox_mn", "centerdistance");
    s.Gear1.x = 0.2;
    s.Gear2.x = 0.1;
    s.SetText("Edit_mn", "5");
    tSgsInput r = SgsInput::Edit_mnEditingDone(s);
    EXPECT_VAL(s.a, 151.44887694491982);
    EXPECT_VAL(s.a_d, 150.0);
    EXPECT_EQ(s.Text("Edit_a"), "151.448877");
    EXPECT_EQ(s.Text("Edit_ad"), "150.000000");
    EXPECT_EQ(s.Text("Edit_d2"), "200.000000");
    EXPECT_EQ(s.Text("Edit_db1"), "93.969262");
    EXPECT_EQ(s.Text("Edit_db2"), "187.938524");
    EXPECT_EQ(s.Text("Edit_da1"), "112.000000");
    EXPECT_EQ(s.Text("Edit_df2"), "187.000000");
    EXPECT_EQ(std::vector<std::string>(r.Shown.begin(), r.Shown.begin() + 10),
              (std::vector<std::string>{"Edit_a", "Edit_ad", "Edit_d1", "Edit_d2", "Edit_db1", "Edit_db2", "Edit_da1",
                                        "Edit_da2", "Edit_df1", "Edit_df2"}));
    EXPECT_EQ(s.Gear2.m_n, 5);
    EXPECT_VAL(s.alpha_wt, Rad(20));  // not changed
  }
  {
    // "profile shift factors" in own-input mode: the centre distance stays, the shifts follow.
    tSgsDesign s = Pair();
    s.SetText("Edit_mn", "3.9");
    s.SetText("Edit_x1", "0.25");
    SgsInput::Edit_mnEditingDone(s);
    EXPECT_EQ(s.a, 120);
    EXPECT_VAL(s.a_d, 117.0);
    EXPECT_VAL(s.alpha_wt, 0.41230322200939135);
    EXPECT_EQ(s.Gear1.x, 0.25);
    EXPECT_VAL(s.Gear2.x, 0.5878150522060447);
    EXPECT_EQ(s.Text("Edit_x2"), "  0.58782");
    EXPECT_EQ(s.Gear1.m_n, 3.9);
  }
  {
    // The same in split mode 3: only the module and K* (and the results of the module before go).
    tSgsDesign s = Pair();
    s.ClearRatingResults();
    s.SplitMode = 3;
    s.SetText("Edit_mn", "4.2");
    tSgsDesign expected = s;
    expected.Gear1.m_n = 4.2;
    expected.Gear2.m_n = 4.2;
    expected.UpdateKStar();
    tSgsInput r = SgsInput::Edit_mnEditingDone(s);
    EXPECT_EQ(s.Gear1.m_n, 4.2);
    EXPECT_EQ(s.Gear2.m_n, 4.2);
    // K* follows the module (the pinion's reference diameter z m_n / cos beta).
    EXPECT_EQ(r.Shown, std::vector<std::string>{"Edit_KStar"});
    EXPECT_TRUE(r.Message.empty());
    expected.EditTexts.Take("Edit_mn");
    EXPECT_EQ(Snapshot(s), Snapshot(expected));
    EXPECT_EQ(s.KStar, expected.KStar);
  }
  {
    // "helix angle": the module is set, then the message.
    tSgsDesign s = Pair();
    SelectItem(s, "ComboBox_mn", "helix angle");
    s.SetText("Edit_mn", "4.5");
    tSgsInput r = SgsInput::Edit_mnEditingDone(s);
    EXPECT_EQ(r.Message, "Change m_n with beta under development!!!");
    EXPECT_EQ(s.Gear1.m_n, 4.5);
    EXPECT_EQ(s.a, 120);
  }
}

TEST(SgsInput, CentreDistanceGivesHelixAngleOrModule) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  s.SetText("Edit_a", "125");
  tSgsInput r = SgsInput::Change_a_calc_beta(s);
  EXPECT_EQ(s.a, 125);
  EXPECT_VAL(s.Gear1.beta, Rad(16.260204708311967));
  EXPECT_EQ(s.Gear2.beta, s.Gear1.beta);
  EXPECT_VAL(s.m_t, 4.166666666666667);
  EXPECT_VAL(s.Gear2.m_t, 4.166666666666667);
  EXPECT_EQ(s.Text("Edit_beta"), "16.260205");
  EXPECT_EQ(s.Text("Edit_ad"), "     120.000000");  // the reference diameters as they stand
  // K* follows the pinion's reference diameter at the new helix angle.
  EXPECT_EQ(r.Shown, (std::vector<std::string>{"Edit_beta", "Edit_ad", "Edit_KStar"}));

  s = Pair();
  s.SetText("Edit_a", "126");
  SgsInput::Change_a_calc_mn(s);
  EXPECT_EQ(s.a, 126);
  EXPECT_VAL(s.m_n, 4.2);
  EXPECT_VAL(s.Gear2.m_n, 4.2);
  EXPECT_EQ(s.Text("Edit_mn"), "4.200000");
  EXPECT_EQ(s.Text("Edit_ad"), "120.000000");

  s = Pair();
  s.SetText("Edit_beta", "10");
  SgsInput::Change_Beta_calc_mn(s);
  EXPECT_VAL(s.Gear1.m_n, 3.939231012048832);
  EXPECT_VAL(s.Gear2.m_t, 4.0);
  EXPECT_EQ(s.Gear2.beta, Rad(10));
  EXPECT_EQ(s.Text("Edit_beta"), "10.000000");
  EXPECT_EQ(s.Text("Edit_mn"), "3.939231");
}

// Every message case: each row gives its message and leaves the design as it was (except where
// the module is set before the message).
TEST(SgsInput, MessagesAndRefusedEntries) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  struct tCase {
    const char* name;
    std::function<void(tSgsDesign&)> prepare;
    std::function<tSgsInput(tSgsDesign&)> entry;
    const char* message;  // notice expected ("" for none)
    const char* error;    // part of the error expected ("" for none)
  } cases[] = {
      {"centre distance no number (helix angle)", [](tSgsDesign& s) { s.SetText("Edit_a", "12x"); },
       SgsInput::Change_a_calc_beta, "Eingabefehler beim Achsabstand!", ""},
      {"centre distance no number (module)", [](tSgsDesign& s) { s.SetText("Edit_a", ""); },
       SgsInput::Change_a_calc_mn, "Eingabefehler beim Achsabstand!", ""},
      {"helix angle from centre distance: by centre distance",
       [](tSgsDesign& s) { SelectItem(s, "ComboBox_beta", "centerdistance"); s.SetText("Edit_beta", "9"); }, SgsInput::Edit_betaEditingDone,
       "", ""},
      {"z1: center distance", [](tSgsDesign& s) { SelectItem(s, "ComboBox_z", "center distance"); s.SetText("Edit_z1", "9"); },
       SgsInput::Edit_z1EditingDone, "change with center distance not ready", ""},
      {"z1: module", [](tSgsDesign& s) { SelectItem(s, "ComboBox_z", "module"); s.SetText("Edit_z1", "9"); }, SgsInput::Edit_z1EditingDone,
       "change with module not ready", ""},
      {"z1: helix angle", [](tSgsDesign& s) { SelectItem(s, "ComboBox_z", "helix angle"); s.SetText("Edit_z1", "9"); },
       SgsInput::Edit_z1EditingDone, "change with helix angle not ready", ""},
      // With the layout's items, Edit_a and Edit_beta change nothing.
      {"a: helixangle", [](tSgsDesign& s) { SelectItem(s, "ComboBox_a", "helixangle"); s.SetText("Edit_a", "130"); },
       SgsInput::Edit_aEditingDone, "", ""},
      {"a: module", [](tSgsDesign& s) { SelectItem(s, "ComboBox_a", "module"); s.SetText("Edit_a", "130"); },
       SgsInput::Edit_aEditingDone, "", ""},
      {"beta: module", [](tSgsDesign& s) { SelectItem(s, "ComboBox_beta", "module"); s.SetText("Edit_beta", "9"); },
       SgsInput::Edit_betaEditingDone, "", ""},
      // Entries that would make the geometry impossible.
      {"module 0", [](tSgsDesign& s) { s.SetText("Edit_mn", "0"); }, SgsInput::Edit_mnEditingDone, "",
       "normal module must be greater than 0"},
      {"module negative", [](tSgsDesign& s) { s.SetText("Edit_mn", "-2"); }, SgsInput::Edit_mnEditingDone, "",
       "normal module must be greater than 0"},
      {"module no number", [](tSgsDesign& s) { s.SetText("Edit_mn", "3-"); }, SgsInput::Edit_mnEditingDone, "",
       "mn = 3-: this is no number. Nothing was changed."},
      {"tip edge break no number", [](tSgsDesign& s) { s.SetText("Edit_hK1", "abc"); },
       [](tSgsDesign& s) { return SgsInput::EditingDone(s, "Edit_hK1"); }, "",
       "hK1 = abc: this is no number. Nothing was changed."},
      {"face width empty",
       [](tSgsDesign& s) {
         s.ShowText("Edit_b1", "20.000000");
         s.SetText("Edit_b1", "");
       },
       [](tSgsDesign& s) { return SgsInput::EditingDone(s, "Edit_b1"); }, "",
       "b1 = : this is no number. Nothing was changed."},
      {"module too large for the centre distance",
       [](tSgsDesign& s) { s.SetText("Edit_mn", "5"); }, SgsInput::Edit_mnEditingDone, "",
       "cannot be reached"},
      {"centre distance below the spur pair's", [](tSgsDesign& s) { s.SetText("Edit_a", "100"); },
       SgsInput::Change_a_calc_beta, "", "no helix angle gives it"},
      {"centre distance 0 (module)", [](tSgsDesign& s) { s.SetText("Edit_a", "0"); }, SgsInput::Change_a_calc_mn, "",
       "centre distance must be greater than 0"},
      {"helix angle 90", [](tSgsDesign& s) { s.SetText("Edit_beta", "90"); }, SgsInput::Change_Beta_calc_mn, "",
       "between -90 and 90"},
      {"pressure angle with an unreachable centre distance",
       [](tSgsDesign& s) { s.a = 110; s.SetText("Edit_alpha_n", "20"); }, SgsInput::Edit_alpha_nEditingDone, "",
       "cannot be reached"},
      {"pressure angle 0", [](tSgsDesign& s) { s.SetText("Edit_alpha_n", "0"); }, SgsInput::Edit_alpha_nEditingDone,
       "", "pressure angle"},
      {"profile shift with tooth number 0", [](tSgsDesign& s) { s.Gear2.z = 0; s.SetText("Edit_x1", "0.2"); },
       SgsInput::Edit_x1EditingDone, "", "give no gear pair"},
      {"module on tooth numbers 0", [](tSgsDesign& s) { s.Gear1.z = s.Gear2.z = 0; s.SetText("Edit_mn", "3"); },
       SgsInput::Edit_mnEditingDone, "", "give no gear pair"},
      {"centre distance from profile shifts that give no angle",
       [](tSgsDesign& s) { s.Gear1.x = -20; s.Gear2.x = -20; },
       [](tSgsDesign& s) {
         const tSgsDesign before = s;
         return SgsInput::AfterMoreWithX(s, before);
       },
       "",
       "give no working pressure angle"},
  };
  for (const auto& c : cases) {
    tSgsDesign s = Pair();
    c.prepare(s);
    const std::string before = Snapshot(s);
    std::string error;
    tSgsInput r;
    try {
      r = c.entry(s);
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(r.Message, c.message) << c.name;
    if (*c.error)
      EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    else
      EXPECT_EQ(error, "") << c.name;
    EXPECT_EQ(Snapshot(s), before) << c.name;
  }
  // The empty design of the main window: every geometry entry is refused with a message.
  tSgsDesign empty;
  for (const char* edit : {"Edit_alpha_n", "Edit_mn", "Edit_x1", "Edit_x2"}) {
    empty.SetText(edit, "1");
    EXPECT_THROW(SgsInput::EditingDone(empty, edit), std::exception) << edit;
  }
  for (const auto& [k, v] : empty.EditTexts) {
    EXPECT_EQ(v.find("nan"), std::string::npos) << k;
    EXPECT_EQ(v.find("inf"), std::string::npos) << k;
  }
}

TEST(SgsInput, SplitModeAndFixedProfileShift) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  SgsInput::CheckBox_x2MouseUp(s);
  EXPECT_TRUE(s.Checks.x2);
  EXPECT_FALSE(s.Checks.x1);
  SgsInput::CheckBox_x1MouseUp(s);
  EXPECT_TRUE(s.Checks.x1);
  EXPECT_FALSE(s.Checks.x2);
  SgsInput::RadioButtonClick(s, 7);
  EXPECT_EQ(s.SplitMode, 7);
  EXPECT_THROW(SgsInput::RadioButtonClick(s, 8), ESgsError);
  EXPECT_EQ(s.SplitMode, 7);
}

// After the profile-shift dialog: z 20 / 40, m_n 5, x1 0.5.
TEST(SgsInput, AfterTheProfileShiftDialog) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 400, 1000);
  s.UpdateGeometry();
  const tSgsDesign before = s;
  SetProfileShift(s.Gear1, 0.5, "gear 1");
  tSgsInput r = SgsInput::AfterMoreWithX(s, before);
  EXPECT_NEAR(s.a, 152.36627436801302, 1e-6);
  EXPECT_NEAR(s.a_d, 150, 1e-9);
  EXPECT_NEAR(s.alpha_wt, Rad(22.31670690381981), 1e-9);
  EXPECT_EQ(s.Text("Edit_a"), "152.366274");
  EXPECT_EQ(s.Text("Edit_x1"), "0.500000");
  EXPECT_EQ(s.Text("Edit_x2"), "0.000000");
  EXPECT_EQ(s.Text("Edit_d1"), "100.000000");
  EXPECT_EQ(s.Text("Edit_da1"), "115.000000");
  EXPECT_EQ(s.Text("Edit_df1"), "91.000000");
  // Four size-factor edits, then thirteen geometry edits, then every derived value.
  ASSERT_GT(r.Shown.size(), 17u);
  EXPECT_EQ(r.Shown[4], "Edit_a");
  EXPECT_EQ(r.Shown[16], "Edit_df2");
}

// The gear values of the dialogs.
TEST(SgsInput, DialogGearValues) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 400, 1000);
  const tTipValues v = TipValues(s.Gear1, s.Gear2, 150, 110, 86, 210, 186);
  EXPECT_NEAR(v.c[0], 2.0, 1e-9);
  EXPECT_NEAR(v.c[1], 2.0, 1e-9);
  EXPECT_NEAR(v.cStar[0], 0.4, 1e-9);
  EXPECT_NEAR(v.cStar[1], 0.4, 1e-9);
  EXPECT_NEAR(v.s_an[0], 3.474399922856202, 1e-6);
  EXPECT_NEAR(v.s_anStar[1], 0.760664481514133, 1e-6);
  EXPECT_THROW(TipValues(s.Gear1, s.Gear2, 150, 90, 86, 210, 186), ESgsError);  // inside the base circle
  EXPECT_NEAR(RootRadiusFactor(5, Rad(20), 1.25), 0.4719106158290617, 1e-9);
  EXPECT_NEAR(RootRadiusFactor(5, Rad(20), 1.4), 0.39394011114195104, 1e-9);
  tZahnrad g = s.Gear1;
  g.d_a = 112.5;
  g.d_f = 87.5;
  BasicRackFromDiameters(g);
  EXPECT_NEAR(g.h_aPStar, 1.25, 1e-9);
  EXPECT_NEAR(g.h_fPStar, 1.25, 1e-9);
  EXPECT_NEAR(g.rho_fPStar, 0.4719106158290617, 1e-9);
  const tCentreDistance c = CentreDistanceFromShifts(s.Gear1, s.Gear2);
  EXPECT_NEAR(c.alpha_w, Rad(20), 1e-9);
  EXPECT_NEAR(c.a, 150, 1e-9);
  EXPECT_NEAR(c.a_d, 150, 1e-9);
  tZahnrad h = s.Gear1;
  const tZahnrad before = h;
  h.alpha_n = 0;
  EXPECT_THROW(SetProfileShift(h, 0.5, "gear 1"), EGearCalcError);
  EXPECT_EQ(h.x, before.x);
}

namespace {

// The line of `key` in the written file, e.g. "Einlauf = ja".
std::string WrittenLine(tSgsDesign& s, const std::string& key) {
  for (const std::string& l : SteFileLines(s))
    if (FirstWord(l) == key) return l;
  return "";
}

TEST(SgsRatingOptions, DefaultBoxesShowWhatIsWritten) {
  tSgsDesign s = Pair();
  EXPECT_TRUE(s.Checks.Einlauf);
  EXPECT_EQ(WrittenLine(s, "Einlauf"), "Einlauf = ja");
  EXPECT_TRUE(s.Checks.Ausdruck_FVA166);
  EXPECT_EQ(WrittenLine(s, "Ausdruck_FVA166"), "Ausdruck_FVA166 = ja");
  EXPECT_FALSE(s.Checks.UnlegOel);
  EXPECT_EQ(WrittenLine(s, "Unlegiertes_Oel"), "Unlegiertes_Oel = nein");
}

TEST(SgsRatingOptions, AClickReachesTheFile) {
  struct C {
    const char* check;
    const char* key;
    const char* on;
    const char* off;
  } cases[] = {
      {"CheckBox_Einlauf", "Einlauf", "Einlauf = ja", "Einlauf = nein"},
      {"CheckBox_UnlegOel", "Unlegiertes_Oel", "Unlegiertes_Oel = ja", "Unlegiertes_Oel = nein"},
      {"CheckBoxFlankenGeschnitten", "Flanken_geschnitten", "Flanken_geschnitten = ja", "Flanken_geschnitten = nein"},
      {"CheckBox_BreitenKorrigiert", "Breiten_korrigiert", "Breiten_korrigiert = ja", "Breiten_korrigiert = nein"},
      {"CheckBox_ISO6336", "ISO_6336_2006", "ISO_6336_2006 = ja", "ISO_6336_2006 = nein"},
      {"CheckBox_Ausdruck_FVA166", "Ausdruck_FVA166", "Ausdruck_FVA166 = ja", "Ausdruck_FVA166 = nein"},
      {"CheckBox_Gruebchen_zulaessig_1", "Gruebchen_Zulaessig", "Gruebchen_Zulaessig = ja nein",
       "Gruebchen_Zulaessig = nein nein"},
      {"CheckBox_Gruebchen_zulaessig_2", "Gruebchen_Zulaessig", "Gruebchen_Zulaessig = nein ja",
       "Gruebchen_Zulaessig = nein nein"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.check);
    tSgsDesign s = Pair();
    SgsInput::RatingOptionClick(s, c.check, true);
    EXPECT_EQ(WrittenLine(s, c.key), c.on);
    SgsInput::RatingOptionClick(s, c.check, false);
    EXPECT_EQ(WrittenLine(s, c.key), c.off);
  }
  // The options the file does not carry are kept for the next reading all the same.
  tSgsDesign s = Pair();
  SgsInput::RatingOptionClick(s, "CheckBox_FVA54", false);
  EXPECT_EQ(s.FVA_54, "nein");
  EXPECT_FALSE(s.Checks.FVA54);
}

}  // namespace
