// An entry of the stepped planetary design never builds a gear that cannot exist: an entry whose
// result has a tip at or below its root, a negative basic-rack or tool factor, or no rim under the
// roots is refused with a message that names the gear and the value, and the set stays exactly as
// it was (no value, no file byte, no trace line changes). What an entry recomputes is shown at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/userio.h"
#include "gearmodel/gearexists.h"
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
  tSpgsTraceSink old = SetSpgsTraceSink([this](const std::string& l) { lines.push_back(l); });
  ~tTraceCapture() { SetSpgsTraceSink(old); }
};

// Sun 25, planet steps 46 and 23, ring -97, three planets, a = 63, basic rack 1.4 / 1.0 / 0.39,
// as its window shows it.
tSpgsDesign Reference() {
  const double betaZ = 32.82 * kDeg;
  tSpgsDesign d(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ,
                BalanceAxialForceH(25, 46, 23, -97, 63, betaZ), 31.32, 1.4, 0.39, 1.0, 4780, 450);
  SpgsInput::ShowData(d);
  SpgsInput::FormShow(d);
  return d;
}

const char* const kGearSuffix[4] = {"Z", "PZ", "PH", "H"};

// An entry as the window makes it: the profile-shift edits first get the focus.
void Enter(tSpgsDesign& d, const std::string& edit, const std::string& text) {
  for (int g = 0; g < 4; ++g)
    if (edit == std::string("Edit_x") + kGearSuffix[g]) SpgsInput::ProfileShiftEdited(d, g);
  SpgsInput::EditingDone(d, edit, text);
}

class SpgsRealGears : public ::testing::Test {
protected:
  tScriptedUserIO io;
  tUserIOScope scope{io};
};
}  // namespace

// Each entry is refused; the expected numbers come from the plain formulas, not from this code:
// m_tZ = 126/71, m_nZ = m_tZ cos 32.82° = 1.491374, d_Z = 25 m_tZ = 44.366197,
// d_fZ = d_Z - 2 m_nZ = 41.383449; m_nH = 126/74 cos 17.19216° = 1.626624, d_fH = -97 * 126/74 -
// 2 m_nH = -168.415392.
// - A profile shift keeps the tip and root diameters: x = 1.5 leaves h_aP* = 1.4 - 1.5 = -0.1,
//   x = -1.5 h_fP* = 1.0 - 1.5 = -0.5.
// - After x = 0.9 on the sun (planet -0.9, its h_fP* 1.0 - 0.9 = 0.1), a helix angle of 0 at the
//   same transverse module gives the planet h_fP* = 1.0 cos 32.82° - 0.9 = -0.0596; with the
//   balance on, the planet-ring helix angle 0 moves the sun side to 0 too.
// - The ring gear's shift 0.9 leaves its cutter no tip radius (rho_fP* -0.0936 from the cutter
//   geometry of the gear model).
// - A bore of 45 mm lies outside the sun's root circle 41.3834 mm: (41.383449 - 45) / 2 / m_nZ =
//   -1.2125; an outer diameter of 150 mm lies inside the ring gear's root circle:
//   (-168.415392 + 150) / 2 / m_nH = -5.6606.
TEST_F(SpgsRealGears, EntriesThatWouldBuildAnImpossibleGearAreRefusedAndChangeNothing) {
  struct tCase {
    std::vector<std::pair<std::string, std::string>> before;  // accepted entries first
    bool balance;
    std::string edit, text;
    std::vector<std::string> says;  // the message names the gear, the value and the limit
  };
  const tCase cases[] = {
      {{}, true, "Edit_xZ", "1.5", {"h_aP*", "xZ = 1.5: sun:", "-0.1000", "must not be negative"}},
      {{}, true, "Edit_xPZ", "-1.5", {"h_fP*", "xPZ = -1.5: sun-side planet:", "-0.5000"}},
      {{{"Edit_xZ", "0.9"}}, false, "Edit_betaZ", "0", {"h_fP*", "sun-side planet", "-0.0596", "must not be negative"}},
      {{{"Edit_xZ", "0.9"}}, true, "Edit_betaH", "0", {"h_fP*", "sun-side planet", "-0.0596"}},
      {{}, true, "Edit_xH", "0.9", {"rho_fP*", "ring gear", "-0.0936"}},
      {{}, true, "Edit_dBiKaZ", "45", {"dBiKaZ = 45: it would leave no rim inside the root dia", "41.3834", "-1.2125"}},
      {{}, true, "Edit_dBiKaPZ", "-1", {"dBiKaPZ = -1: it would be below its limit 0 mm"}},
      {{}, true, "Edit_dBiKaH", "150", {"dBiKaH = 150: it would leave no rim outside the root dia", "-168.4154", "-5.6606"}},
  };
  // Without a window the design names a field by its edit's name (the window's labels name them
  // there).
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.edit + " = " + c.text);
    tSpgsDesign d = Reference();
    d.BalanceFa = c.balance;
    for (const auto& [edit, text] : c.before) Enter(d, edit, text);
    ASSERT_TRUE(io.Errors().empty());
    const tSpgsDesign before = d;
    const auto files = SpgsSteLines(d, std::tm{});
    tTraceCapture trace;
    std::string message;
    try {
      Enter(d, c.edit, c.text);
    } catch (const std::exception& e) {
      message = e.what();
    }
    for (const std::string& part : c.says) EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_NE(message.find("cannot exist"), std::string::npos) << message;
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(SpgsSteLines(d, std::tm{}), files);
    EXPECT_EQ(d.ShowDataTexts(), before.ShowDataTexts());
    for (int g = 0; g < 4; ++g) {
      EXPECT_EQ(d.Gear(g).x, before.Gear(g).x);
      EXPECT_EQ(d.Gear(g).beta, before.Gear(g).beta);
      EXPECT_EQ(d.Gear(g).s_rStar, before.Gear(g).s_rStar);
      EXPECT_EQ(d.Gear(g).d_BiKa, before.Gear(g).d_BiKa);
    }
    d.EditTexts.Revert(c.edit);  // as the window does with a refused text
    EXPECT_EQ(d.EditTexts, before.EditTexts);
  }
}

// A gear the gear model cannot compute is refused with the entry that asked for it.
TEST_F(SpgsRealGears, AGearThatCannotBeComputedIsReportedWithItsEntry) {
  tSpgsDesign d = Reference();
  Enter(d, "Edit_hKZ", "3");  // stored only; the next computation of the sun meets it
  const auto files = SpgsSteLines(d, std::tm{});
  try {
    Enter(d, "Edit_xPH", "1.2");
    ADD_FAILURE() << "taken";
  } catch (const std::exception& e) {
    const std::string why = e.what();
    EXPECT_EQ(why.rfind("xPH = 1.2: The profile shift factor x = 1.2000 of the ring-side planet cannot be taken: ", 0),
              0u)
        << why;
  }
  try {
    SpgsInput::BasicRackChosen(d, 0, 2);
    ADD_FAILURE() << "taken";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The basic rack of the sun - sun-side planet mesh cannot be taken: ", 0), 0u) << e.what();
  }
  EXPECT_EQ(d.BasicRackRow, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(SpgsSteLines(d, std::tm{}), files);
}

// The rule stops only what cannot exist: shifts up to the basic rack's limits, a helix angle that
// keeps every factor, a rim inside the root and a solid planet are taken.
TEST_F(SpgsRealGears, EntriesThatBuildRealGearsAreTaken) {
  tSpgsDesign d = Reference();
  Enter(d, "Edit_xZ", "0.8");
  EXPECT_NEAR(d.PlanetZ.x, -0.8, 1e-12);
  EXPECT_NEAR(d.PlanetZ.h_fPStar, 0.2, 1e-9);  // 1.0 - 0.8
  Enter(d, "Edit_betaZ", "30");
  Enter(d, "Edit_dBiKaZ", "41");
  EXPECT_EQ(d.Sun.d_BiKa, 41);
  Enter(d, "Edit_dBiKaPH", "0");  // a solid planet gear
  EXPECT_GT(d.PlanetH.s_rStar, 0);
  SpgsInput::BasicRackChosen(d, 1, 4);
  EXPECT_TRUE(io.Errors().empty());
  for (int g = 0; g < 4; ++g) EXPECT_EQ(GearDefect(d.Gear(g), SpgsGearName(g)), "") << g;
}

// The check itself on one gear: the tip against the root with the signs of both kinds, and the
// first negative factor by its name.
TEST_F(SpgsRealGears, WhyAGearCannotExist) {
  tSpgsDesign d = Reference();
  tZahnrad sun = d.Sun;
  sun.d_a = sun.d_f;
  EXPECT_EQ(GearDefect(sun, SpgsGearName(kSun)),
            "sun: the tip diameter d_a = 41.3834 mm is not above the root diameter d_f = 41.3834 mm; the gear would "
            "have no teeth");
  tZahnrad ring = d.RingGear;
  EXPECT_EQ(GearDefect(ring, SpgsGearName(kRingGear)), "");  // -160.6 lies inside -168.4
  ring.d_a = -170;
  EXPECT_NE(GearDefect(ring, SpgsGearName(kRingGear)).find("ring gear: the tip diameter d_a = -170.0000 mm is not inside"),
            std::string::npos);
  tZahnrad planet = d.PlanetH;
  planet.h_FfP1Star = -0.01;
  EXPECT_EQ(GearDefect(planet, SpgsGearName(kPlanetH)),
            "ring-side planet: the finishing tool root form height factor h_FfP1* would be -0.0100; it must not be "
            "negative");
  planet.h_aP0Star = -0.2;
  EXPECT_NE(GearDefect(planet, SpgsGearName(kPlanetH)).find("the tool addendum factor h_aP0* would be -0.2000"),
            std::string::npos);
}

// A picked basic-rack row recomputes the tips, roots, basic-rack factors and tip clearances of its
// mesh, and the design shows them: row 1 (1.0 / 1.25 / 0.38) on the sun-planet mesh gives the sun
// d_a = d + 2 m_n = 47.348945 and d_f = d - 2.5 m_n = 40.637762; the clearance at the sun's tip is
// (1.25 - 1.0) m_n = 0.372844 (a equals the zero centre distance).
TEST_F(SpgsRealGears, APickedRackRowIsShownAtOnce) {
  tSpgsDesign d = Reference();
  SpgsInput::BasicRackChosen(d, 0, 1);
  EXPECT_EQ(d.Text("Edit_daZ"), "47.3489");
  EXPECT_EQ(d.Text("Edit_dfZ"), "40.6378");
  EXPECT_EQ(d.Text("Edit_haPStarZ"), "1.0000");
  EXPECT_EQ(d.Text("Edit_hfPStarPZ"), "1.2500");
  EXPECT_EQ(d.Text("Edit_rhofPStarZ"), "0.3800");
  EXPECT_EQ(d.Text("Edit_cZstar"), "0.2500");
  EXPECT_EQ(d.Text("Edit_cZ"), "0.3728");
  EXPECT_EQ(d.Text("Edit_haPStarPH"), "1.4000");  // the other mesh keeps its rack
  const auto files = SpgsSteLines(d, std::tm{});
  EXPECT_NE(std::find(files[0].begin(), files[0].end(), "KopfkreisDM = 47.348945 84.616551"), files[0].end());
  EXPECT_TRUE(d.EditTexts.ChangedEdits().empty());
}

// A profile shift keeps the tip and root diameters; the basic-rack factors that follow from them
// are shown at once: x = 0.3 on the sun-side planet gives it h_aP* 1.4 - 0.3 and h_fP* 1.0 + 0.3,
// the sun (x = -0.3) 1.7 and 0.7.
TEST_F(SpgsRealGears, AProfileShiftShowsTheFactorsItGives) {
  tSpgsDesign d = Reference();
  Enter(d, "Edit_xPZ", "0.3");
  EXPECT_EQ(d.Text("Edit_haPStarPZ"), "1.1000");
  EXPECT_EQ(d.Text("Edit_hfPStarPZ"), "1.3000");
  EXPECT_EQ(d.Text("Edit_haPStarZ"), "1.7000");
  EXPECT_EQ(d.Text("Edit_hfPStarZ"), "0.7000");
  EXPECT_EQ(d.Text("Edit_xZ"), "-0.300000");  // the partner's shift with six decimals
  EXPECT_EQ(d.Text("Edit_xPZ"), "0.30000");
}

// The finder refuses a basic rack that would build gears that cannot exist, before it searches.
TEST_F(SpgsRealGears, TheFinderRefusesAnImpossibleBasicRack) {
  struct tCase {
    const char *aP, *fP, *rho, *says;
  };
  const tCase cases[] = {{"-0.1", "1.0", "0.39", "h_aP* = -0.1000 lies below its limit 0"},
                         {"1.0", "-1.25", "0.38", "h_fP* = -1.2500 lies below its limit 0"},
                         {"1.0", "1.25", "-0.38", "rho_fP* = -0.3800 lies below its limit 0"},
                         {"0", "0", "0.38", "leave the teeth no height"}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.says);
    io.shown.clear();
    tSpgsFinderData f;
    tSpgsFinderInputs in = SpgsFinderDefaults();
    in.h_aPStar = c.aP;
    in.h_fPStar = c.fP;
    in.rho_fPStar = c.rho;
    EXPECT_FALSE(SpgsSearchInputs(f, in).has_value());
    ASSERT_EQ(io.Messages().size(), 1u);
    EXPECT_NE(io.Messages()[0].find(c.says), std::string::npos) << io.Messages()[0];
  }
  tSpgsFinderData f;
  EXPECT_TRUE(SpgsSearchInputs(f, SpgsFinderDefaults()).has_value());
}

// A helix angle keeps the transverse module and with it every diameter: the tip clearances in mm
// stay ((1.0 - 1.4) m_n of the old modules: -0.4 * 1.491374 and -0.4 * 1.626624), their factors
// follow the new normal modules (1.549353 and 1.644685 for the planet-ring helix angle 15° with
// the balance on).
TEST_F(SpgsRealGears, TipClearancesFollowAHelixAngle) {
  tSpgsDesign d = Reference();
  Enter(d, "Edit_betaH", "15");
  EXPECT_EQ(d.Text("Edit_cZ"), "-0.5965");
  EXPECT_EQ(d.Text("Edit_cH"), "-0.6506");
  EXPECT_EQ(d.Text("Edit_cZstar"), "-0.3850");  // -0.596550 / 1.549353
  EXPECT_EQ(d.Text("Edit_cHstar"), "-0.3956");  // -0.650650 / 1.644685
}

// A set whose basic rack leaves a gear no real tool is not built: with a dedendum factor of 0.08
// the ring gear's pinion-type cutter would need a negative addendum.
TEST_F(SpgsRealGears, ASetWithAGearThatCannotExistIsNotBuilt) {
  try {
    const double betaZ = 32.82 * kDeg;
    tSpgsDesign d(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ,
                  BalanceAxialForceH(25, 46, 23, -97, 63, betaZ), 31.32, 1.0, 0.38, 0.08, 4780, 450);
    ADD_FAILURE() << "built";
  } catch (const std::exception& e) {
    const std::string why = e.what();
    EXPECT_EQ(why.rfind("ring gear: the tool addendum factor h_aP0* would be -", 0), 0u) << why;
    EXPECT_NE(why.find("; it must not be negative: that gear cannot exist."), std::string::npos) << why;
  }
}

// A refused profile shift names the typed value first and the limit of the shift, which is taken
// while one step beyond it is refused. The sun's shift 1.5 leaves its rack addendum
// 1.4 - 1.5 = -0.1 (see above).
TEST_F(SpgsRealGears, ARefusedProfileShiftNamesWhatWasTypedAndItsLimit) {
  tSpgsDesign d = Reference();
  std::string message;
  try {
    Enter(d, "Edit_xZ", "1.5");
  } catch (const std::exception& e) {
    message = e.what();
  }
  EXPECT_EQ(message.rfind("xZ = 1.5: sun: the basic-rack addendum factor h_aP* would be -0.1000; it must not be "
                          "negative: that gear cannot exist.", 0),
            0u)
      << message;
  const std::string says = " The largest x of the sun that the set still takes is ";
  const size_t at = message.find(says);
  ASSERT_NE(at, std::string::npos) << message;
  const double limit = Str2Float(message.substr(at + says.size(), message.size() - at - says.size() - 1));
  EXPECT_LE(limit, 1.4);  // the sun's rack addendum 1.4 - x stays at or above 0
  tSpgsDesign taken = Reference();
  EXPECT_NO_THROW(Enter(taken, "Edit_xZ", FloatToStrW(limit, 0, 4)));
  tSpgsDesign refused = Reference();
  EXPECT_ANY_THROW(Enter(refused, "Edit_xZ", FloatToStrW(limit + 1e-4, 0, 4)));
}
