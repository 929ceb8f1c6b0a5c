// The stepped planetary design changes only where the user changed it: leaving an edit without a
// change leaves the set as it is, to the last bit, with no trace line; a display of the design never
// replaces what the user typed; a new torque carries the static torques with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <numbers>
#include <string>
#include <vector>

#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsfinder.h"
#include "spgs/spgsinput.h"
#include "spgs/spgssearch.h"
#include "spgs/spgsste.h"
#include "spgs/spgstrace.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;

struct tTraceCapture {
  std::vector<std::string> lines;
  tSpgsTraceSink old;
  tTraceCapture() {
    old = SetSpgsTraceSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~tTraceCapture() { SetSpgsTraceSink(old); }
};

// The design as its window shows it: ShowData, then FormShow with the ratios.
tSpgsDesign& Shown(tSpgsDesign& d) {
  SpgsInput::ShowData(d);
  SpgsInput::FormShow(d);
  return d;
}

// Sun 25, planet steps 46 and 23, ring -97, three planets, a = 63, the ring-side helix balanced to
// the sun side's 32.82 degrees (17.192160..., not round in any display format).
tSpgsDesign Reference() {
  const double betaZ = 32.82 * kDeg;
  tSpgsDesign d(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ,
                BalanceAxialForceH(25, 46, 23, -97, 63, betaZ), 31.32, 1.4, 0.39, 1.0, 4780, 450);
  return Shown(d);
}

// A design of the finder's default search, as its list builds it.
tSpgsDesign FinderDesign() {
  tSpgsFinderData f;
  f.ReadInputs(SpgsFinderDefaults());
  f.i_ZSmin = 8.0, f.i_ZSmax = 9.0;
  auto sp = f.SearchParams(SpgsFinderDefaults());
  sp.assemblyCondition = sp.designSpace = false;
  auto r = SearchSpgs(sp);
  tSpgsList list;
  list.Assign(r.solutions, SpgsDesignBuilder(f, [] { return std::string(); }));
  EXPECT_GE(list.size(), 5u);
  tSpgsDesign d = *list.Design(4);
  return Shown(d);
}

// The same set to the last bit: every value of the gears and of the set, both ".ste" files, the
// texts of the edits.
void ExpectSameSet(const tSpgsDesign& a, const tSpgsDesign& b) {
  EXPECT_EQ(SpgsSteLines(a, std::tm{}), SpgsSteLines(b, std::tm{}));
  for (int g = 0; g < 4; ++g) {
    const tZahnrad &x = a.Gear(g), &y = b.Gear(g);
    SCOPED_TRACE("gear " + std::to_string(g));
    for (auto f : {&tZahnrad::x, &tZahnrad::beta, &tZahnrad::m_n, &tZahnrad::m_t, &tZahnrad::alpha_n, &tZahnrad::d,
                   &tZahnrad::d_a, &tZahnrad::d_f, &tZahnrad::b, &tZahnrad::h_K, &tZahnrad::b_K, &tZahnrad::d_BiKa,
                   &tZahnrad::s_rStar, &tZahnrad::h_aPStar, &tZahnrad::h_fPStar, &tZahnrad::rho_fPStar})
      EXPECT_EQ(x.*f, y.*f);
  }
  for (auto f : {&tSpgsDesign::a, &tSpgsDesign::bmvZP, &tSpgsDesign::bmvPH, &tSpgsDesign::n_Z, &tSpgsDesign::n_S,
                 &tSpgsDesign::n_P, &tSpgsDesign::T_Z, &tSpgsDesign::T_ZperPlanet, &tSpgsDesign::T_ZstatPerPlanet,
                 &tSpgsDesign::T_Zstat, &tSpgsDesign::T_P, &tSpgsDesign::T_Pstat, &tSpgsDesign::i_ZS,
                 &tSpgsDesign::i_HS, &tSpgsDesign::i_SH})
    EXPECT_EQ(a.*f, b.*f);
  EXPECT_EQ(a.BasicRackRow, b.BasicRackRow);
  EXPECT_EQ(a.EditTexts, b.EditTexts);
}

class SpgsUnchanged : public ::testing::Test {
protected:
  tScriptedUserIO io;
  tUserIOScope scope{io};
};
}  // namespace

// Every edit with an entry of its own, left as the design showed it (after its focus-in, for the
// profile shifts): the set stays as it was and no trace line is written. Before, the helix angles
// were rounded to the shown decimals (and the other mesh and the modules re-derived), a profile
// shift rounded, a rim diameter cut (s_r* 3.5 -> 3.5000102), the static torque set from 0 to 720
// and the speed traced.
TEST_F(SpgsUnchanged, LeavingAnEditWithoutAChangeChangesNothing) {
  for (tSpgsDesign d : {Reference(), FinderDesign()}) {
    for (bool balance : {true, false}) {
      d.BalanceFa = balance;
      for (const std::string& edit : SpgsInput::EditingDoneEdits()) {
        SCOPED_TRACE(edit + (balance ? " balanced" : ""));
        const tSpgsDesign before = d;
        tTraceCapture trace;
        for (int g = 0; g < 4; ++g)
          if (edit == std::string("Edit_x") + (g == 0 ? "Z" : g == 1 ? "PZ" : g == 2 ? "PH" : "H"))
            SpgsInput::ProfileShiftEdited(d, g);
        const tEntryResult r = SpgsInput::EditingDone(d, edit);
        EXPECT_TRUE(r.Trace.empty());
        EXPECT_TRUE(r.Texts.empty());
        EXPECT_TRUE(trace.lines.empty());
        ExpectSameSet(d, before);
        // Typed again as it is shown: still no change.
        SpgsInput::EditingDone(d, edit, d.Text(edit));
        ExpectSameSet(d, before);
      }
      const tSpgsDesign before = d;
      SpgsInput::ToothCounts(d);
      ExpectSameSet(d, before);
    }
  }
}

// The same edits with a typed change do run their entries (the table above would pass with none).
TEST_F(SpgsUnchanged, ATypedChangeRunsTheEntry) {
  tSpgsDesign d = Reference();
  tTraceCapture trace;
  SpgsInput::EditingDone(d, "Edit_dBiKaZ", "30");
  EXPECT_EQ(d.Sun.d_BiKa, 30);
  SpgsInput::EditingDone(d, "Edit_nZ", "876");
  EXPECT_EQ(d.n_Z, 876);
  EXPECT_EQ(trace.lines.size(), 8u);
  SpgsInput::EditingDone(d, "Edit_betaH", "15");
  EXPECT_NEAR(d.RingGear.beta / kDeg, 15, 1e-12);
  EXPECT_EQ(d.Text("Edit_betaH"), "15.0000");  // the entry shows the set anew
  EXPECT_EQ(d.Text("Edit_betaZ"), "29.1852");
  EXPECT_FALSE(d.EditTexts.Changed("Edit_betaH"));
  SpgsInput::EditingDone(d, "Edit_TZstat", "600");
  EXPECT_EQ(d.T_Zstat, 600);
  EXPECT_EQ(d.Text("Edit_TZstat"), "600");  // not redisplayed
}

// The static torque is derived from the torque (1.6 times, per planet and of the planet): a new
// torque carries it, in the edit and in both files, until the user enters a static torque.
// 900 / 3 = 300 per planet, 1.6 * 300 = 480, 3 * 480 = 1440; T_P = 46 / 25 * 300 = 552,
// 1.6 * 552 = 883.2.
TEST_F(SpgsUnchanged, ANewTorqueCarriesTheStaticTorque) {
  tSpgsDesign d = Reference();
  ASSERT_EQ(d.T_ZstatPerPlanet, 240);
  const tEntryResult r = SpgsInput::EditingDone(d, "Edit_TZ", "900");
  EXPECT_DOUBLE_EQ(d.T_ZperPlanet, 300);
  EXPECT_DOUBLE_EQ(d.T_ZstatPerPlanet, 480);
  EXPECT_DOUBLE_EQ(d.T_P, 552);
  EXPECT_DOUBLE_EQ(d.T_Pstat, 883.2);
  EXPECT_EQ(d.Text("Edit_TZstat"), "1440.0000");
  EXPECT_EQ(d.Text("Edit_TZ"), "900");
  EXPECT_EQ(r.Shown, std::vector<std::string>{"Edit_TZstat"});
  const auto files = SpgsSteLines(d, std::tm{});
  auto has = [](const std::vector<std::string>& f, const std::string& line) {
    return std::find(f.begin(), f.end(), line) != f.end();
  };
  EXPECT_TRUE(has(files[0], "Drehmoment_stat = 480.000000"));
  EXPECT_TRUE(has(files[1], "Drehmoment_stat = 883.200000"));
  EXPECT_TRUE(has(files[0], "Drehmoment = 300.000000"));

  // A static torque of the user's own stays when the torque changes again: 600 / 3 = 200.
  SpgsInput::EditingDone(d, "Edit_TZstat", "600");
  SpgsInput::EditingDone(d, "Edit_TZ", "300");
  EXPECT_DOUBLE_EQ(d.T_ZperPlanet, 100);
  EXPECT_DOUBLE_EQ(d.T_ZstatPerPlanet, 200);
  EXPECT_DOUBLE_EQ(d.T_Pstat, 368);  // 46 / 25 * 200
  EXPECT_EQ(d.Text("Edit_TZstat"), "600");
}

// A display of the design (an entry that shows every value, a refused entry, FormShow) keeps what
// the user typed and no entry took yet; its own entry takes it later.
TEST_F(SpgsUnchanged, ADisplayKeepsWhatTheUserTyped) {
  tSpgsDesign d = Reference();
  d.SetText("Edit_bZ", "25");
  d.SetText("Edit_xH", "0.2");
  SpgsInput::EditingDone(d, "Edit_betaH", "15");
  EXPECT_THROW(SpgsInput::EditingDone(d, "Edit_betaZ", "95"), std::exception);
  d.EditTexts.Revert("Edit_betaZ");  // as the window does with a refused text
  SpgsInput::ShowData(d);
  SpgsInput::FormShow(d);
  EXPECT_EQ(d.Text("Edit_bZ"), "25");
  EXPECT_EQ(d.Text("Edit_xH"), "0.2");
  EXPECT_EQ(d.Sun.b, 31.32);
  EXPECT_EQ(d.EditTexts.ChangedEdits(), (std::vector<std::string>{"Edit_bZ", "Edit_xH"}));
  SpgsInput::EditingDone(d, "Edit_bZ");
  EXPECT_EQ(d.Sun.b, 25);
  EXPECT_FALSE(d.EditTexts.Changed("Edit_bZ"));
}

// A basic-rack row the user picks is the design's at once.
TEST_F(SpgsUnchanged, APickedBasicRackRowIsKept) {
  tSpgsDesign d = Reference();
  const tEntryResult r = SpgsInput::BasicRackChosen(d, 0, 2);
  EXPECT_EQ(d.BasicRackRow, (std::array<int, 2>{2, 0}));
  EXPECT_EQ(d.Sun.rho_fPStar, 0.30);
  EXPECT_EQ(r.Texts.size(), kSpgsResultEdits.size());  // the safety factors are cleared
  SpgsInput::BasicRackChosen(d, 1, -1);
  EXPECT_EQ(d.BasicRackRow, (std::array<int, 2>{2, -1}));
}
