// The gear pair changes only where the user changed it: leaving an edit without a change and the
// read-back before a calculation or a save leave the design as it is, to the last bit; what the
// user typed and nothing took yet stays; the derived values follow a geometry entry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "sgs/sgsste.h"
#include "sgs/sgsstereader.h"
#include "sgs/sgstestenv.h"

namespace {

// The shipped example as the window shows it after reading it, with size factors, a roughness
// and a centre distance that no display format shows in full.
tSgsDesign Shown() {
  tSgsDesign s;
  std::vector<std::string> trace;
  ReadSgsSteFile(s, std::string(TEST_DATA_DIR) + "/Beispiel.ste", trace);
  s.EditTexts.TakeAll();
  s.Y_X.Gear1 = 1.203;
  s.Y_XTyped.Gear1 = true;
  s.Z_X.Gear2 = 1.097;
  s.Z_XTyped.Gear2 = true;
  s.Gear1.R_zF = 0.39;
  s.a = 108.0000004;
  s.Einlauf = "J";  // a yes word of the file other than "ja"
  return s;
}

void ExpectSamePair(tSgsDesign a, tSgsDesign b) {
  EXPECT_EQ(a.a, b.a);
  EXPECT_EQ(a.Gear1.m_n, b.Gear1.m_n);
  for (const tZahnrad* g : {&a.Gear1, &a.Gear2}) {
    const tZahnrad& o = g == &a.Gear1 ? b.Gear1 : b.Gear2;
    EXPECT_EQ(g->x, o.x);
    EXPECT_EQ(g->d_a, o.d_a);
    EXPECT_EQ(g->rho_aP0Star, o.rho_aP0Star);
    EXPECT_EQ(g->h_fP0Star, o.h_fP0Star);
  }
  EXPECT_EQ(a.Y_X.Gear1, b.Y_X.Gear1);
  EXPECT_EQ(a.Y_XTyped.Gear1, b.Y_XTyped.Gear1);
  EXPECT_EQ(a.Y_XTyped.Gear2, b.Y_XTyped.Gear2);
  EXPECT_EQ(a.Z_XTyped.Gear1, b.Z_XTyped.Gear1);
  EXPECT_EQ(a.Checks.x1, b.Checks.x1);
  EXPECT_EQ(a.EditTexts.Texts(), b.EditTexts.Texts());
  EXPECT_EQ(SteFileLines(a), SteFileLines(b));
}

}  // namespace

// Every edit with an entry, left without a change, in each item of the module's combo box.
TEST(SgsUnchanged, LeavingAnEditWithoutAChangeChangesNothing) {
  tSgsTestData data;
  for (const char* item : {"centerdistance", "helix angle", "profile shift factors"}) {
    tSgsDesign s = Shown();
    for (const auto& c : SgsFixedCombos())
      if (std::string(c.name) == "ComboBox_mn")
        for (size_t i = 0; i < c.items.size(); ++i)
          if (item == std::string(c.items[i])) s.ComboIndex["ComboBox_mn"] = static_cast<int>(i);
    SgsInput::ShowData(s);
    for (const std::string& edit : SgsInput::EditingDoneEdits()) {
      SCOPED_TRACE(edit + " with " + item);
      tSgsDesign left = s;
      const tSgsInput r = SgsInput::EditingDone(left, edit);
      EXPECT_TRUE(r.Shown.empty());
      EXPECT_EQ(r.Message, "");
      ExpectSamePair(left, s);
    }
  }
}

// The read-back takes nothing the user left alone: no value is re-read from its display text.
TEST(SgsUnchanged, ReadBackOfAnUnchangedWindowChangesNothing) {
  tSgsTestData data;
  tSgsDesign s = Shown();
  SgsInput::ShowData(s);
  tSgsDesign read = s;
  SgsInput::ReadBack(read);
  ExpectSamePair(read, s);
  EXPECT_EQ(read.Einlauf, "J");
  EXPECT_EQ(read.Y_X.Gear1, 1.203);
  EXPECT_EQ(read.Gear1.R_zF, 0.39);
}

// What the read-back reads when the user changed it: tool data and tool names, qualities and a
// typed module, which runs its entry.
TEST(SgsUnchanged, ReadBackTakesWhatTheUserChanged) {
  tSgsTestData data;
  tSgsDesign s = Shown();
  SgsInput::ShowData(s);
  s.SetText("Edit_h_aP0Star1", "1.3");
  s.SetText("Edit_rho_aP0Star2", "0.31");
  s.SetText("Edit_q0_1", "0.15");
  s.SetText("Edit_s_anStar2", "0.35");
  s.SetText("Edit_Wkz1_Bez_2", "Hob_7");
  s.SetText("Edit_DIN_Q1", "6");
  s.SetText("Edit_Lh", "20000");
  SgsInput::ReadBack(s);
  EXPECT_EQ(s.Gear1.h_aP0Star, 1.3);
  EXPECT_EQ(s.Gear2.rho_aP0Star, 0.31);
  EXPECT_EQ(s.Gear1.q, 0.15);
  EXPECT_EQ(s.Gear2.s_anStar, 0.35);
  EXPECT_EQ(s.Gear2.Wkz1, "Hob_7");
  EXPECT_EQ(s.Gear1.DIN_Q, 6);
  EXPECT_EQ(s.L_h, 20000);
  EXPECT_TRUE(s.EditTexts.ChangedEdits().empty());
  const std::vector<std::string> lines = SteFileLines(s);
  auto has = [&lines](const std::string& part) {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Hob_7"));
  EXPECT_TRUE(has("20000.0"));

  // A tool name with a blank or a quality that is no integer is refused, and nothing changes.
  for (const auto& [edit, text] : std::vector<std::pair<std::string, std::string>>{
           {"Edit_Wkz0_Bez_1", "two words"}, {"Edit_Wkz0_Bez_1", " "}, {"Edit_ISO_Q2", "7.5"}}) {
    tSgsDesign t = s;
    t.SetText("Edit_Lh", "1000");
    t.SetText(edit, text);
    EXPECT_THROW(SgsInput::ReadBack(t), std::exception) << edit;
    EXPECT_EQ(t.L_h, 20000) << edit;
  }
}

// A display keeps what the user typed and no entry has taken: a typed service life stays through
// a module entry, and the read-back takes it afterwards.
TEST(SgsUnchanged, ADisplayKeepsATypedText) {
  tSgsTestData data;
  tSgsDesign s = Shown();
  SgsInput::ShowData(s);
  s.SetText("Edit_Lh", "12345");
  s.SetText("Edit_YX2", "0.95");
  s.SetText("Edit_mn", "3.2");
  SgsInput::Edit_mnEditingDone(s);
  EXPECT_EQ(s.Gear1.m_n, 3.2);
  EXPECT_EQ(s.Text("Edit_Lh"), "12345");
  EXPECT_EQ(s.Text("Edit_YX2"), "0.95");
  SgsInput::ReadBack(s);
  EXPECT_EQ(s.L_h, 12345);
  EXPECT_EQ(s.Y_X.Gear2, 0.95);
}

// A module typed with "profile shift factors" keeps the centre distance: the diameters follow the
// new module from the basic rack, the basic rack and tools stay positive, and every derived edit
// shows the design's value. Expected: d = z m_n / cos(beta), d_a = d + 2 m_n (h_aP* + x + k),
// d_f = d + 2 m_n (x - h_fP*), here with m_n = 2.9, beta = 12 degrees, z1 = 17, z2 = 52.
TEST(SgsUnchanged, ModuleWithProfileShiftFactorsRebuildsTheDiameters) {
  tSgsTestData data;
  tSgsDesign s = Shown();
  SgsInput::ShowData(s);
  const double haP = s.Gear1.h_aPStar, hfP = s.Gear1.h_fPStar;
  ASSERT_EQ(SgsInput::SelectedItem(s, "ComboBox_mn"), "profile shift factors");
  s.SetText("Edit_mn", "2.9");
  SgsInput::Edit_mnEditingDone(s);
  const double d1 = 17 * 2.9 / std::cos(Rad(12));
  EXPECT_NEAR(s.Gear1.d, d1, 1e-9);
  EXPECT_NEAR(s.Gear1.d_a, d1 + 2 * 2.9 * (haP + s.Gear1.x + s.Gear1.k), 1e-9);
  EXPECT_NEAR(s.Gear1.d_f, d1 + 2 * 2.9 * (s.Gear1.x - hfP), 1e-9);
  EXPECT_EQ(s.a, 108.0000004);  // the centre distance stays
  for (const tZahnrad* g : {&s.Gear1, &s.Gear2}) {
    EXPECT_GT(g->h_fPStar, 0);
    EXPECT_GT(g->h_aP0Star, 0);
  }
  EXPECT_EQ(s.Text("Edit_d1"), FloatToStrW(s.Gear1.d, 8, 6));
  EXPECT_EQ(s.Text("Edit_da1"), FloatToStrW(s.Gear1.d_a, 8, 6));
  EXPECT_EQ(s.Text("Edit_dFa2"), FloatToStrW(s.Gear2.d_Fa, 8, 6));
  EXPECT_EQ(s.Text("Edit_san1"), FloatToStrW(s.Gear1.s_an, 8, 6));
  EXPECT_EQ(s.Text("Edit_st2"), FloatToStrW(s.Gear2.s_t, 8, 6));
  // Tip clearance c1 = a - (d_a1 + d_f2) / 2.
  EXPECT_EQ(s.Text("Edit_c1"), FloatToStrW(s.a - (s.Gear1.d_a + s.Gear2.d_f) / 2, 8, 6));
}

// After the profile-shift dialog every derived value follows the new shifts.
TEST(SgsUnchanged, AfterTheProfileShiftDialogTheDerivedValuesFollow) {
  tSgsTestData data;
  tSgsDesign s = Shown();
  SgsInput::ShowData(s);
  const std::string oldDFa = s.Text("Edit_dFa1"), oldC = s.Text("Edit_c1"), oldSan = s.Text("Edit_san1");
  const tSgsDesign before = s;
  SetProfileShift(s.Gear1, s.Gear1.x + 0.2, "gear 1");
  SgsInput::AfterMoreWithX(s, before);
  EXPECT_NE(s.Text("Edit_dFa1"), oldDFa);
  EXPECT_NE(s.Text("Edit_san1"), oldSan);
  EXPECT_EQ(s.Text("Edit_dFa1"), FloatToStrW(s.Gear1.d_a - 2 * s.Gear1.h_K, 8, 6));
  EXPECT_EQ(s.Text("Edit_dNa1"), FloatToStrW(s.Gear1.d_a - 2 * s.Gear1.h_K, 8, 6));
  EXPECT_EQ(s.Text("Edit_c1"), FloatToStrW(s.a - (s.Gear1.d_a + s.Gear2.d_f) / 2, 8, 6));
  EXPECT_EQ(s.Text("Edit_cStar1"), FloatToStrW((s.a - (s.Gear1.d_a + s.Gear2.d_f) / 2) / s.Gear1.m_n, 8, 6));
  (void)oldC;
}

// A typed torque clears the safeties of the rating before it; they come back with the next run.
TEST(SgsUnchanged, ATorqueChangeClearsThePreviousSafeties) {
  tSgsTestData data;
  tSgsDesign s = Shown();
  s.S_F = {1.8, 1.9};
  s.S_H = {1.2, 1.3};
  s.EditTexts.ShowOver("Edit_SF1", "  1.800");
  s.EditTexts.ShowOver("Edit_SH2", "  1.300");
  s.SetText("Edit_T1", "700");
  SgsInput::EditingDone(s, "Edit_T1");
  EXPECT_EQ(s.T1, 700);
  EXPECT_EQ(s.S_F.Gear1, 0);
  EXPECT_EQ(s.S_H.Gear2, 0);
  EXPECT_EQ(s.Text("Edit_SF1"), "");
  EXPECT_EQ(s.Text("Edit_SH2"), "");
}

// A design that was never read nor rated (as the finder makes it) shows its values: no edit with
// an entry is empty, and each shows the design's value.
TEST(SgsUnchanged, AFinderDesignShowsItsValues) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500);
  SgsInput::ShowData(s);
  for (const std::string& edit : SgsInput::EditingDoneEdits()) {
    if (edit == "Edit_T_stat") continue;  // no static torque: the edit stays empty
    EXPECT_FALSE(s.Text(edit).empty()) << edit;
  }
  EXPECT_EQ(Str2Float(s.Text("Edit_T1")), 400);
  EXPECT_EQ(Str2Float(s.Text("Edit_n1")), 1500);
  EXPECT_EQ(Str2Float(s.Text("Edit_KA")), 1.25);
  EXPECT_EQ(Str2Float(s.Text("Edit_Lh")), 8000);
}
