// The results of a rating belong to the design that was rated: every entry that changes what
// STplus is given takes them away (safeties, scuffing, efficiency, power loss, contact ratios,
// specific sliding, common face width, root undercut, warnings), a failed run takes them away, and
// an entry never builds a gear that cannot exist. Expected geometry was computed independently
// with plain formulas (python3, math module).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/stewriter.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgscalc.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgsinput.h"
#include "sgs/sgsinput_internal.h"
#include "sgs/sgsste.h"
#include "sgs/sgsstereader.h"
#include "sgs/sgstestenv.h"
#include "support/refusallimits.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// Every summary key whose value only a rating gives.
const std::vector<std::string> kRatingSummary = {
    "SICHERHEIT_S_F = 1.5 2.25",       "SICHERHEIT_SH = 1.125 1.25",      "SICHERHEIT_S_B = 3.5",
    "SICHERHEIT_S_SL = 4.5",           "PROFILUEBERDECKUNG = 1.6",        "SPRUNGUEBERDECKUNG = 0.5",
    "GESAMTUEBERDECKUNG = 2.1",        "SPEZ_GLEITEN_KOPF = 0.8 0.7",     "SPEZ_GLEITEN_FUSS = -1.2 -1.1",
    "VERZ.WIRKUNGSGRAD = 0.991164",    "VERZ.VERLUSTLEISTUNG = 0.596389", "GEMEINSAME_BREITE = 32",
    "FUSSFREISCHNITT = 0.01 0.02",     "DURCHM_FUSSFREISCHNITT = 70 150",
};

// z 20 / 40, m_n 4, beta 0, x 0 at a = 122 mm, shown, then rated: every rating-only value is set
// and the rating warned.
tSgsDesign Rated() {
  tSgsDesign s = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 204.8, 1000);
  s.a = 122;
  s.UpdateGeometry();
  SgsInput::ShowData(s);
  std::vector<std::string> trace;
  ReadSTplusResults(s, kRatingSummary, trace);
  s.STplusWarnings = {"gear 1 is undercut"};
  return s;
}

// Every value only a rating gives is there, as the summary gave it.
void ExpectResults(const tSgsDesign& s, const std::string& what) {
  EXPECT_EQ(s.S_F.Gear1, 1.5) << what;
  EXPECT_EQ(s.eta, 0.991164) << what;
  EXPECT_EQ(s.eps_gamma, 2.1) << what;
  EXPECT_EQ(s.Text("Edit_SF1"), "  1.500") << what;
  EXPECT_EQ(s.Text("Edit_eta"), "0.991164") << what;
  EXPECT_EQ(s.Text("Edit_zeta_f2"), "-1.100000") << what;
  EXPECT_EQ(s.STplusWarnings.size(), 1u) << what;
}

// No value only a rating gives is left, neither in the design nor in an edit.
void ExpectNoResults(const tSgsDesign& s, const std::string& what) {
  for (double v : {s.S_F.Gear1, s.S_F.Gear2, s.S_H.Gear1, s.S_H.Gear2, s.S_B, s.S_SL, s.eta, s.P_VzP, s.eps_alpha,
                   s.eps_beta, s.eps_gamma, s.zeta_a.Gear1, s.zeta_a.Gear2, s.zeta_f.Gear1, s.zeta_f.Gear2, s.b_gem,
                   s.Gear1.Fsn, s.Gear2.Fsn, s.Gear1.d_Fsn, s.Gear2.d_Fsn})
    EXPECT_EQ(v, 0.0) << what;
  EXPECT_TRUE(s.STplusWarnings.empty()) << what;
  for (const char* e : {"Edit_SF1", "Edit_SF2", "Edit_SH1", "Edit_SH2", "Edit_SB", "Edit_S_SL", "Edit_eta",
                        "Edit_PVzP", "Edit_eps_a", "Edit_eps_b", "Edit_eps_g", "Edit_zeta_a1", "Edit_zeta_a2",
                        "Edit_zeta_f1", "Edit_zeta_f2", "Edit_bgem", "Edit_Fsn1", "Edit_Fsn2", "Edit_dFsn1",
                        "Edit_dFsn2"})
    EXPECT_EQ(s.Text(e), "") << what << ": " << e;
}

std::vector<std::string> Written(const tSgsDesign& s) {
  tSgsDesign copy = s;
  return SteFileLines(copy);
}

void Select(tSgsDesign& s, const std::string& combo, const std::string& item) {
  for (const auto& c : SgsFixedCombos())
    if (combo == c.name)
      for (size_t i = 0; i < c.items.size(); ++i)
        if (item == c.items[i]) s.ComboIndex[combo] = static_cast<int>(i);
  ASSERT_EQ(SgsInput::SelectedItem(s, combo), item);
}

// A text an edit does not hold: its own number changed a little (0.2 for 0 or a text that is no
// number), an integer for the qualities.
std::string Other(const tSgsDesign& s, const std::string& edit) {
  if (edit.find("_Q") != std::string::npos) return "5";
  const double v = Str2Float(s.Text(edit));
  return FloatToStrW(v == 0 ? 0.2 : v * 1.07, 0, 6);
}

// Types another number into the edit and lets its entry take it (the read-back, for the edits
// without an entry of their own); false, with a failure, when the entry refused it.
bool TypeAndTake(tSgsDesign& s, const std::string& edit) {
  s.SetText(edit, Other(s, edit));
  const auto& readBack = SgsInput::ReadBackEdits();
  try {
    if (std::find(readBack.begin(), readBack.end(), edit) != readBack.end())
      SgsInput::ReadBack(s);
    else
      SgsInput::EditingDone(s, edit);
  } catch (const std::exception& e) {
    ADD_FAILURE() << edit << ": " << e.what();
    return false;
  }
  return true;
}

}  // namespace

TEST(SgsResultsFollowTheDesign, ClearingTakesEveryRatingOnlyValueAndKeepsTheGeometry) {
  tSgsTestData data;
  tSgsDesign s = Rated();
  ExpectResults(s, "rated");
  EXPECT_EQ(s.b_gem, 32);
  EXPECT_EQ(s.Gear2.d_Fsn, 150);
  const std::vector<std::string> file = Written(s);
  const std::string d1 = s.Text("Edit_d1"), c1 = s.Text("Edit_c1");
  s.ClearRatingResults();
  ExpectNoResults(s, "cleared");
  EXPECT_EQ(Written(s), file);
  EXPECT_EQ(s.Text("Edit_d1"), d1);
  EXPECT_EQ(s.Text("Edit_c1"), c1);
  // A design never rated shows no common face width (no silent 0).
  tSgsDesign fresh = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 204.8, 1000);
  SgsInput::ShowData(fresh);
  EXPECT_EQ(fresh.Text("Edit_bgem"), "");
}

// The rule is the commit's, not each entry's: an entry whose own work changes what STplus is given
// and says nothing of the results takes them all the same, typed or not; one that changes nothing
// rated keeps them.
TEST(SgsResultsFollowTheDesign, TheCommitTakesTheResultsWhateverTheEntryDoes) {
  using namespace SgsInputDetail;
  tSgsTestData data;
  {
    tSgsDesign s = Rated();
    const std::vector<std::string> before = Written(s);
    Apply(s, [](tSgsEntry& e) { e.design.Gear1.b += 1; });
    ASSERT_NE(Written(s), before);
    ExpectNoResults(s, "a face width set by an entry");
  }
  {
    tSgsDesign s = Rated();
    s.EditTexts.Type("Edit_b2", "33");
    ApplyEdit(s, "Edit_b2", [](tSgsEntry& e) { e.design.Gear2.b = 33; });
    EXPECT_EQ(s.Gear2.b, 33);
    ExpectNoResults(s, "a face width typed");
  }
  {
    tSgsDesign s = Rated();
    Apply(s, [](tSgsEntry& e) { e.result.Message = "nothing rated changed"; });
    ExpectResults(s, "nothing rated changed");
  }
}

// Every edit the user can type into, typed with another number and taken by its entry (or by the
// read-back, for the edits without one): whenever the file STplus is given changed, no result
// stays; where it did not, the results stay.
TEST(SgsResultsFollowTheDesign, EveryTypedEntryThatChangesTheFileTakesTheResults) {
  tSgsTestData data;
  std::vector<std::string> edits = SgsInput::EditingDoneEdits();
  // The user texts head the printout only; nothing rated depends on them.
  for (const std::string& e : SgsInput::ReadBackEdits())
    if (std::find(std::begin(kSteUserTextKeys), std::end(kSteUserTextKeys), e.substr(5)) == std::end(kSteUserTextKeys))
      edits.push_back(e);
  int changed = 0;
  for (const std::string& edit : edits) {
    tSgsDesign s = Rated();
    const std::vector<std::string> before = Written(s);
    if (!TypeAndTake(s, edit)) continue;
    if (Written(s) != before) {
      ++changed;
      ExpectNoResults(s, edit);
    } else {
      ExpectResults(s, edit);
    }
  }
  // Almost every edit changes the file (the layout's selectors of Edit_a, Edit_beta and Edit_z1
  // change nothing).
  EXPECT_GT(changed, 60);
}

TEST(SgsResultsFollowTheDesign, EveryOtherEntryThatChangesTheDesignTakesTheResults) {
  tSgsTestData data;
  struct tCase {
    const char* name;
    std::function<void(tSgsDesign&)> entry;
    bool clears;
  };
  const tCase cases[] = {
      {"module, centre distance follows",
       [](tSgsDesign& s) {
         Select(s, "ComboBox_mn", "centerdistance");
         s.SetText("Edit_mn", "4.1");
         SgsInput::Edit_mnEditingDone(s);
       },
       true},
      {"module, helix angle (message only after the module)",
       [](tSgsDesign& s) {
         Select(s, "ComboBox_mn", "helix angle");
         s.SetText("Edit_mn", "4.1");
         SgsInput::Edit_mnEditingDone(s);
       },
       true},
      {"module in split mode 3",
       [](tSgsDesign& s) {
         s.SplitMode = 3;
         s.SetText("Edit_mn", "4.1");
         SgsInput::Edit_mnEditingDone(s);
       },
       true},
      {"size factor box",
       [](tSgsDesign& s) {
         SgsInput::CheckBoxToggled(s, &tSgsChecks::YX, true);
         SgsInput::CheckBox_YXMouseUp(s);
       },
       true},
      {"load factor box off", [](tSgsDesign& s) { SgsInput::CheckBoxToggled(s, &tSgsChecks::Kv, false); }, true},
      {"running-in off", [](tSgsDesign& s) { SgsInput::RatingOptionClick(s, "CheckBox_Einlauf", false); }, true},
      {"split mode", [](tSgsDesign& s) { SgsInput::RadioButtonClick(s, 3); }, true},
      // Item 2 of the fixture lists, 42CrMo4 and Castrol-BOT-352-B1: not the design's.
      {"material of gear 2", [](tSgsDesign& s) { SgsInput::ComboBox_WstRadCloseUp(s, 2, 2); }, true},
      {"lubricant", [](tSgsDesign& s) { SgsInput::ComboBox_OelCloseUp(s, 2); }, true},
      {"lubricant picked", [](tSgsDesign& s) { SgsInput::PickChoice(s, "ComboBox_Oel", 2); }, true},
      // Item 1: the design's own material and lubricant.
      {"the same material picked again", [](tSgsDesign& s) { SgsInput::ComboBox_WstRadCloseUp(s, 2, 1); }, false},
      {"the same lubricant picked again", [](tSgsDesign& s) { SgsInput::ComboBox_OelCloseUp(s, 1); }, false},
      {"profile-shift dialog",
       [](tSgsDesign& s) {
         const tSgsDesign before = s;
         SetProfileShift(s.Gear1, 0.3, "gear 1");
         SgsInput::AfterMoreWithX(s, before);
       },
       true},
      {"tip and root diameter dialog",
       [](tSgsDesign& s) {
         const tSgsDesign before = s;
         s.Gear1.d_a -= 0.5;
         BasicRackFromDiameters(s.Gear1);
         SgsInput::AfterDiameterDialog(s, before);
       },
       true},
      // Entries that change nothing STplus is given keep the results.
      {"the same application factor typed again",
       [](tSgsDesign& s) {
         s.SetText("Edit_KA", "1.25");
         SgsInput::EditingDone(s, "Edit_KA");
       },
       false},
      {"which profile shift stays fixed", [](tSgsDesign& s) { SgsInput::CheckBox_x2MouseUp(s); }, false},
      {"a load factor box set as it is", [](tSgsDesign& s) { SgsInput::CheckBoxToggled(s, &tSgsChecks::Kv, true); },
       false},
      {"the same split mode", [](tSgsDesign& s) { SgsInput::RadioButtonClick(s, 0); }, false},
      {"the profile-shift dialog closed without a change",
       [](tSgsDesign& s) {
         // The pair's centre distance is the one its profile shifts give.
         s.a = 120;
         s.UpdateGeometry();
         const tSgsDesign before = s;
         SgsInput::AfterMoreWithX(s, before);
       },
       false},
      {"the diameter dialog cancelled without a change",
       [](tSgsDesign& s) {
         const tSgsDesign before = s;
         SgsInput::AfterDiameterDialog(s, before);
       },
       false},
      {"a read-back with nothing typed", [](tSgsDesign& s) { SgsInput::ReadBack(s); }, false},
      {"centre distance with the layout's items", [](tSgsDesign& s) {
         s.SetText("Edit_a", "125");
         SgsInput::Edit_aEditingDone(s);
       },
       false},
  };
  for (const auto& c : cases) {
    tSgsDesign s = Rated();
    c.entry(s);
    if (c.clears)
      ExpectNoResults(s, c.name);
    else
      ExpectResults(s, c.name);
  }
}

// A torque changed: safeties, efficiency and power loss of the torque before are all gone (the
// efficiency 0.991164 and power loss 0.596389 used to stay).
TEST(SgsResultsFollowTheDesign, ATorqueTakesTheEfficiencyAndPowerLossToo) {
  tSgsTestData data;
  tSgsDesign s = Rated();
  s.SetText("Edit_T1", "300");
  SgsInput::EditingDone(s, "Edit_T1");
  EXPECT_EQ(s.T1, 300);
  ExpectNoResults(s, "torque");
}

// A run that fails takes every result of the run before, the contact ratios and specific sliding
// included; the design's data stay.
TEST(SgsResultsFollowTheDesign, AFailedRunLeavesNoResult) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSTplusDir place;
  place.Program("echo 'STplus: cannot be rated: test' >&2\nexit 1");
  tSgsDesign s = Rated();
  const std::vector<std::string> file = Written(s);
  EXPECT_THROW(STplusCalculation(s, false), std::exception);
  ExpectNoResults(s, "failed calculation");
  EXPECT_EQ(Written(s), file);

  // The rating of a file just read fails alike.
  tSgsDesign r = Rated();
  const fs::path ste = place.path() / "pair.ste";
  {
    tSgsDesign w = r;
    WriteSteFile(w, ste);
  }
  std::vector<std::string> trace;
  EXPECT_THROW(GetSteData(r, ste, trace), std::exception);
  ExpectNoResults(r, "failed rating of a file");
}

// A rating that warns: the design keeps the warnings of the report until it changes; a clean run
// has none. The project's STplus rates an unshifted 17-tooth pinion and warns that it is undercut.
TEST(SgsResultsFollowTheDesign, ARatingKeepsItsWarnings) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 40, 0.0, 3.0, 0.4, 300, 1000);
  STplusCalculation(s, false);
  ASSERT_GT(s.S_F.Gear1, 0);
  ASSERT_FALSE(s.STplusWarnings.empty());
  EXPECT_EQ(s.STplusWarnings[0].find("gear 1 is undercut"), 0u) << s.STplusWarnings[0];
  s.SetText("Edit_n1", "1200");
  SgsInput::EditingDone(s, "Edit_n1");
  EXPECT_TRUE(s.STplusWarnings.empty());

  // The rating after a file was read counts as a run.
  const fs::path ste = place.path() / "undercut.ste";
  WriteSteFile(s, ste);
  tSgsDesign opened;
  std::vector<std::string> trace;
  ASSERT_TRUE(GetSteData(opened, ste, trace));
  ASSERT_FALSE(opened.STplusWarnings.empty());
  EXPECT_EQ(opened.STplusWarnings[0].find("gear 1 is undercut"), 0u);

  // A pair with shifted gears rates without a warning.
  tSgsDesign clean = tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 300, 1000);
  clean.STplusWarnings = {"left over"};
  STplusCalculation(clean, false);
  EXPECT_GT(clean.S_F.Gear1, 0);
  EXPECT_TRUE(clean.STplusWarnings.empty()) << clean.STplusWarnings[0];
}

// Entries that would build a gear that cannot exist are refused before any rating, with the
// design unchanged and a message naming the gear and the value.
TEST(SgsResultsFollowTheDesign, NoEntryBuildsAGearThatCannotExist) {
  tSgsTestData data;
  struct tCase {
    const char* name;
    std::function<tSgsDesign()> design;
    std::pair<const char*, const char*> typed;  // what the user typed where, before the entry
    std::function<void(tSgsDesign&)> entry;
    std::vector<std::string> message;  // parts of the message
  };
  auto finder = [] {
    tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
    SgsInput::ShowData(s);
    return s;
  };
  auto example = [] {
    tSgsDesign s;
    std::vector<std::string> trace;
    ReadSgsSteFile(s, fs::path(TEST_DATA_DIR) / "Beispiel.ste", trace);
    return s;
  };
  const tCase cases[] = {
      // m_n 4.583 stepped down to 3 keeps a = 114.97 mm through x1 + x2 = 34.2: gear 2's root
      // would lie above its tip.
      {"module stepped down, profile shifts follow", finder, {"Edit_mn", "3"},
       [](tSgsDesign& s) { SgsInput::Edit_mnEditingDone(s); },
       {"mn = 3: gear 2: the tip diameter d_a = ", " is not above the root diameter d_f = ",
        "; the gear would have no teeth: that gear cannot exist."}},
      // x1 1.5 with the diameters kept: h_aP* of gear 1 = (60.8394 - 52.1402 - 9) / 6 = -0.05.
      {"profile shift 1.5 on the example", example, {"Edit_x1", "1.5"},
       [](tSgsDesign& s) { SgsInput::Edit_x1EditingDone(s); },
       {"x1 = 1.5: gear 1: the basic-rack addendum factor h_aP* would be -0.0500; it must not be negative: that gear "
        "cannot exist."}},
      // A tool factor typed below 0, taken by the read-back before a run or a save.
      {"tool addendum typed below 0", example, {"Edit_h_aP0Star2", "-0.05"},
       [](tSgsDesign& s) { SgsInput::ReadBack(s); },
       {"gear 2: the tool addendum factor h_aP0* would be -0.0500; it must not be negative"}},
      {"profile shift 3 in the profile-shift dialog", example, {nullptr, nullptr},
       [](tSgsDesign& s) { SetProfileShift(s.Gear1, 3.0, "gear 1"); },
       {"profile shift x = 3.000000: gear 1: the basic-rack addendum factor h_aP* would be -0.0250; it must not be "
        "negative: that gear cannot exist. Nothing was changed."}},
      {"tip diameter below the root diameter after the diameter dialog", example, {nullptr, nullptr},
       [](tSgsDesign& s) {
         const tSgsDesign before = s;
         s.Gear2.d_a = s.Gear2.d_f - 1;
         SgsInput::AfterDiameterDialog(s, before);
       },
       {"gear 2: the tip diameter d_a = 153.2904 mm is not above the root diameter d_f = 154.2904 mm"}},
  };
  for (const auto& c : cases) {
    tSgsDesign s = c.design();
    if (c.typed.first) s.SetText(c.typed.first, c.typed.second);
    const tSgsDesign original = s;
    const std::vector<std::string> file = Written(s);
    std::string error;
    try {
      c.entry(s);
    } catch (const std::exception& e) {
      error = e.what();
    }
    for (const std::string& part : c.message) EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(Written(s), file) << c.name;
    EXPECT_EQ(s.EditTexts, original.EditTexts) << c.name;
    EXPECT_EQ(s.Gear2.d_a, original.Gear2.d_a) << c.name;
    EXPECT_EQ(s.Gear1.x, original.Gear1.x) << c.name;
  }
}

// b/d follows the gears at once: the example's module 3 -> 3.1 gives b1 / d1 = 40 cos 12 / (17 3.1).
TEST(SgsResultsFollowTheDesign, WidthRatioFollowsTheEntry) {
  tSgsTestData data;
  tSgsDesign s;
  std::vector<std::string> trace;
  ReadSgsSteFile(s, fs::path(TEST_DATA_DIR) / "Beispiel.ste", trace);
  EXPECT_EQ(s.Text("Edit_bd1"), "0.767175");  // read, not yet rated
  s.SetText("Edit_mn", "3.1");
  SgsInput::Edit_mnEditingDone(s);
  EXPECT_NEAR(s.bd1, 0.742427, 5e-7);
  EXPECT_EQ(s.Text("Edit_bd1"), "0.742427");
  EXPECT_EQ(s.Text("Edit_bd1_info"), "0.742427");
  // A face width too: 35 cos 12 / (17 3.1).
  s.SetText("Edit_b1", "35");
  SgsInput::EditingDone(s, "Edit_b1");
  EXPECT_EQ(s.Text("Edit_bd1"), "0.649624");
  EXPECT_EQ(s.Text("Edit_bsb1"), "35.000000");  // web width b_sb* b with b_sb* 1.0
}

// The module entry reads the fixed profile shift at the design's full value when its edit was
// left as shown: x2 = 0.3302534 fixed is not re-read as 0.33025, and with x1 fixed d_a2 is exactly
// 165.656518 (independently: x2 = -0.862070457, h_aP*2 from the file's diameters).
TEST(SgsResultsFollowTheDesign, TheFixedProfileShiftKeepsItsFullValue) {
  tSgsTestData data;
  tSgsDesign s;
  std::vector<std::string> trace;
  ReadSgsSteFile(s, fs::path(TEST_DATA_DIR) / "Beispiel.ste", trace);
  tSgsDesign fixed2 = s;
  fixed2.Gear2.x = 0.3302534;
  fixed2.ShowText("Edit_x2", FloatToStrW(fixed2.Gear2.x, 9, 5));
  SgsInput::CheckBox_x2MouseUp(fixed2);
  fixed2.SetText("Edit_mn", "3.1");
  SgsInput::Edit_mnEditingDone(fixed2);
  EXPECT_EQ(fixed2.Gear2.x, 0.3302534);

  s.SetText("Edit_mn", "3.1");
  SgsInput::Edit_mnEditingDone(s);
  EXPECT_EQ(s.Gear1.x, 0.45);
  EXPECT_NEAR(s.Gear2.x, -0.8620704570934848, 1e-9);
  EXPECT_EQ(s.Text("Edit_da2"), "165.656518");
}

// A refused entry names the field and the typed value first, then the gear and the value that
// fail, then the limit of the typed value.
// - Beispiel.ste: m_n 3, beta 12 deg, d_a1 60.8394, so gear 1's rack addendum
//   h_aP* = (60.8394 - 51 / cos 12) / 6 - x1 = 1.450005 - x1 (python3): x1 1.5 gives -0.05, and
//   no x1 above 1.4500 builds gear 1 (gear 2, whose x2 falls as x1 rises, may bind first).
// - The finder's K* pair 17 / 52, beta 12 deg, K* 3.5, b/d 0.6, T1 400 N m has a = a_d = 161.9 mm
//   at m_n 4.5847; alpha_t = atan(tan 20 / cos 12): the largest module whose reference centre
//   distance still reaches a is 2 a cos 12 / (69 cos alpha_t), i.e. m_n / cos alpha_t. The limit
//   named is the largest module the pair takes, which lies at or below that: the gears the module
//   builds must exist too.
TEST(SgsResultsFollowTheDesign, ARefusalNamesWhatWasTypedAndItsLimit) {
  tSgsTestData data;
  tSgsDesign s;
  std::vector<std::string> trace;
  ReadSgsSteFile(s, fs::path(TEST_DATA_DIR) / "Beispiel.ste", trace);
  // Typing into an edit of a copy of `from`: the refusal, "" when the entry is taken.
  auto typing = [](const tSgsDesign& from, const char* edit) {
    return [from, edit](const std::string& text) {
      tSgsDesign t = from;
      t.SetText(edit, text);
      try {
        SgsInput::EditingDone(t, edit);
        return std::string();
      } catch (const std::exception& e) {
        return std::string(e.what());
      }
    };
  };
  // The limit named is taken, one step beyond it is refused, and it lies within gear 1's own bound.
  const double limit = ExpectNamedLimitTaken(
      typing(s, "Edit_x1"), "1.5",
      "x1 = 1.5: gear 1: the basic-rack addendum factor h_aP* would be -0.0500; it must not be negative: that gear "
      "cannot exist. Nothing was changed. The largest x1 that still builds both gears is ",
      " The largest x1 that still builds both gears is ", 4);
  EXPECT_LE(limit, 1.4500);
  EXPECT_GT(limit, 0.45);

  const double alpha_t = std::atan(std::tan(Rad(20)) / std::cos(Rad(12)));
  tSgsDesign k2 = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  SgsInput::ShowData(k2);
  // Sized by K*: d_1 = (2000 T1 / K* / (b/d) (u + 1) / u)^(1/3), m_n = d_1 cos(beta) / z1.
  const double u = 52.0 / 17;
  const double m_n = std::cbrt(2000 * 400 / 3.5 / 0.6 * (u + 1) / u) * std::cos(Rad(12)) / 17;
  const double largest = m_n / std::cos(alpha_t);  // a = a_d: 2 a cos(beta) / (z1 + z2) = m_n
  const double module = ExpectNamedLimitTaken(typing(k2, "Edit_mn"), "5", "mn = 5: The centre distance ",
                                              " The largest module that the gear pair takes is ", 6);
  EXPECT_LE(module, largest);
}

// K* of a pair is the pinion's load intensity: 2000 T_p / (d_p^2 b) (u + 1) / u, the pinion the
// gear with fewer teeth, b the width both gears share. It follows a torque entry at once.
// - The finder's pair sized with K* 3.5 at T1 400 N m: T1 500 gives 3.5 * 500 / 400 = 4.375.
// - A pair by centre distance has no K* yet: 20 / 40 teeth, a 90, beta 0, b/d 0.5 give m_n 3,
//   d1 60 mm, b 30 mm; T1 250 N m gives 2000 * 250 / (60^2 * 30) * (2 + 1) / 2 = 6.944 N/mm^2.
// - The same with 40 / 20 teeth: gear 2 is the pinion (d 60 mm, torque T1 / 2 = 250 N m), both
//   widths 120 * 0.5 = 60 mm: 2000 * 250 / (60^2 * 60) * 3 / 2 = 3.472 N/mm^2.
// - Gear 2's width 50 mm with its centre 7 mm beside gear 1's (b_mv): the gears share from -18 to
//   30, 48 mm: 2000 * 250 / (60^2 * 48) * 3 / 2 = 4.340 N/mm^2.
TEST(SgsResultsFollowTheDesign, KStarFollowsTheTorque) {
  tSgsTestData data;
  tSgsDesign k = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  SgsInput::ShowData(k);
  k.SetText("Edit_T1", "500");
  const tSgsInput r = SgsInput::EditingDone(k, "Edit_T1");
  EXPECT_NEAR(k.KStar, 4.375, 1e-12);
  EXPECT_EQ(k.Text("Edit_KStar"), "4.375");
  EXPECT_NE(std::find(r.Shown.begin(), r.Shown.end(), "Edit_KStar"), r.Shown.end());

  tSgsDesign c = tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 90, 0.5, 200, 1000);
  SgsInput::ShowData(c);
  ASSERT_EQ(c.KStar, 0);
  c.SetText("Edit_T1", "250");
  SgsInput::EditingDone(c, "Edit_T1");
  EXPECT_NEAR(c.KStar, 2000.0 * 250 / (60.0 * 60 * 30) * 1.5, 5e-7);
  EXPECT_EQ(c.Text("Edit_KStar"), "6.944");

  tSgsDesign g2 = tSgsDesign::CreateByCentreDistance(40, 20, 0.0, 90, 0.5, 500, 1000);
  EXPECT_NEAR(g2.KStarOfDesign(), 2000.0 * 250 / (60.0 * 60 * 60) * 1.5, 5e-7);
  g2.Gear2.b = 50;
  g2.b_mv = 7;
  EXPECT_NEAR(g2.KStarOfDesign(), 2000.0 * 250 / (60.0 * 60 * 48) * 1.5, 5e-7);
}

// A file read shows the K* of its pair, not the one of the design it was read into. The shipped
// example (z 17 / 52, m_n 3, beta 12 deg, widths 40 / 38, T1 444.5 N m): d1 = 51 / cos 12 =
// 52.139370338 mm, K* = 2000 * 444.5 / (52.139370338^2 * 38) * 69/52 = 11.419112386 N/mm^2.
TEST(SgsResultsFollowTheDesign, AFileReadShowsTheKStarOfItsPair) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  SgsInput::ShowData(s);
  std::vector<std::string> trace;
  ReadSgsSteFile(s, fs::path(TEST_DATA_DIR) / "Beispiel.ste", trace);
  EXPECT_NEAR(s.KStar, 11.419112386, 5e-7);
  EXPECT_EQ(s.Text("Edit_KStar"), "11.419");
}

namespace {
// K* of the file the design gives STplus, from the written lines alone: module and helix angle,
// tooth numbers, face widths, offset and torque.
double KStarOfWrittenFile(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> v;
  for (const std::string& l : lines) v[FirstWord(l)] = l;
  auto num = [&](const char* key, int word) { return Str2Float(WordN(v.at(key), word)); };
  const double m_n = num("Normalmodul", 3), beta = num("Schraegungswinkel", 3) * std::acos(-1.0) / 180;
  const double z1 = num("Zaehnezahl", 3), z2 = num("Zaehnezahl", 4);
  const double b1 = num("Zahnbreite", 3), b2 = num("Zahnbreite", 4), b_mv = num("Br.Mittenversatz", 3);
  const double T1 = num("Drehmoment", 3);
  const double b = std::min(b1 / 2, b_mv + b2 / 2) - std::max(-b1 / 2, b_mv - b2 / 2);
  const double zp = std::min(z1, z2), zw = std::max(z1, z2);
  const double dp = zp * m_n / std::cos(beta), Tp = std::fabs(T1) * zp / z1;
  return 2000 * Tp / (dp * dp * b) * (zw / zp + 1) / (zw / zp);
}
}  // namespace

// After every entry the user can type (each edit typed with another number and taken by its
// entry or by the read-back), the K* the window shows is the one of the file STplus would be
// given, worked from that file's lines alone. K* typed by the user is the only exception: it
// stays until an entry changes the pair.
TEST(SgsResultsFollowTheDesign, KStarFollowsEveryEntry) {
  tSgsTestData data;
  std::vector<std::string> edits = SgsInput::EditingDoneEdits();
  for (const std::string& e : SgsInput::ReadBackEdits()) edits.push_back(e);
  int followed = 0;
  for (const std::string& edit : edits) {
    if (edit == "Edit_KStar") continue;
    tSgsDesign s = Rated();
    const std::string before = s.Text("Edit_KStar");
    if (!TypeAndTake(s, edit)) continue;
    EXPECT_EQ(s.Text("Edit_KStar"), FloatToStrW(KStarOfWrittenFile(Written(s)), 5, 3)) << edit;
    followed += s.Text("Edit_KStar") != before;
  }
  // Here the torque, the module and the offset change it (a wider gear leaves the width both gears
  // share as it was, and the pressure angle the module at the same centre distance).
  EXPECT_EQ(followed, 3);

  // The other steps that change the pair: the module with the helix angle or the centre distance
  // following, the centre distance with the helix angle or the module following. (The helix angle
  // with the module following keeps the reference diameters, and so K*.)
  struct tCase {
    const char* name;
    std::function<void(tSgsDesign&)> entry;
  } cases[] = {{"module, helix angle follows",
                [](tSgsDesign& s) {
                  Select(s, "ComboBox_mn", "helix angle");
                  s.SetText("Edit_mn", "3.9");
                  SgsInput::Edit_mnEditingDone(s);
                }},
               {"module, centre distance follows",
                [](tSgsDesign& s) {
                  Select(s, "ComboBox_mn", "centerdistance");
                  s.SetText("Edit_mn", "4.1");
                  SgsInput::Edit_mnEditingDone(s);
                }},
               {"centre distance, helix angle follows",
                [](tSgsDesign& s) {
                  s.SetText("Edit_a", "125");
                  SgsInput::Change_a_calc_beta(s);
                }},
               {"centre distance, module follows", [](tSgsDesign& s) {
                  s.SetText("Edit_a", "125");
                  SgsInput::Change_a_calc_mn(s);
                }}};
  for (const auto& c : cases) {
    tSgsDesign s = Rated();
    const std::string before = s.Text("Edit_KStar");
    c.entry(s);
    EXPECT_NE(s.Text("Edit_KStar"), before) << c.name;
    EXPECT_EQ(s.Text("Edit_KStar"), FloatToStrW(KStarOfWrittenFile(Written(s)), 5, 3)) << c.name;
  }

  // K* typed stays as typed; the next entry that changes the pair replaces it.
  tSgsDesign s = Rated();
  s.SetText("Edit_KStar", "20");
  SgsInput::EditingDone(s, "Edit_KStar");
  EXPECT_EQ(s.KStar, 20);
  s.SetText("Edit_KA", "1.5");
  SgsInput::EditingDone(s, "Edit_KA");
  EXPECT_EQ(s.KStar, 20);
  s.SetText("Edit_b1", "30");
  SgsInput::EditingDone(s, "Edit_b1");
  EXPECT_EQ(s.Text("Edit_KStar"), FloatToStrW(KStarOfWrittenFile(Written(s)), 5, 3));
}
