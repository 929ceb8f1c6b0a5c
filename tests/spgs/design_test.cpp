#include "spgs/spgsdesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "spgs/spgsfinder.h"
#include "spgs/spgssearch.h"
#include "spgs/spgsste.h"
#include "spgs/spgstrace.h"
#include "support/tempdir.h"

namespace {
constexpr double kDeg = std::numbers::pi / 180;

// Sun 25, planet steps 46 and 23, ring -97, three planets, a = 63, the ring-side helix
// balanced to the sun side's 32.82° (17.192160°, computed independently).
tSpgsDesign Reference() {
  double betaZ = 32.82 * kDeg;
  double betaH = BalanceAxialForceH(25, 46, 23, -97, 63, betaZ);
  return tSpgsDesign(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, betaZ, betaH, 31.32, 1.4, 0.39, 1.0, 4780,
                     450);
}

std::map<std::string, std::string> Texts(const tEditTexts& t) { return {t.begin(), t.end()}; }

struct tTraceCapture {
  std::vector<std::string> lines;
  tSpgsTraceSink old;
  tTraceCapture() {
    old = SetSpgsTraceSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~tTraceCapture() { SetSpgsTraceSink(old); }
};

class SpgsDesign : public ::testing::Test {
protected:
  tScriptedUserIO io;
  tUserIOScope scope{io};
};
}  // namespace

// Expected values from the plain formulas (python, not this code): m_nZ = cos(32.82°) * 126/71,
// m_nH = cos(17.19216°) * 126/74, d_a = d + 2.8 m_n, d_f = d - 2 m_n, clearance (1.0 - 1.4) m_n.
TEST_F(SpgsDesign, ConstructionValues) {
  tSpgsDesign d = Reference();
  EXPECT_NEAR(d.Sun.m_n, 1.4913740847, 1e-9);
  EXPECT_NEAR(d.RingGear.m_n, 1.6266239287, 1e-9);
  EXPECT_EQ(d.PlanetZ.m_n, d.Sun.m_n);
  EXPECT_EQ(d.PlanetH.beta, d.RingGear.beta);
  EXPECT_NEAR(d.Sun.d_a, 48.5420446204, 1e-8);
  EXPECT_NEAR(d.PlanetZ.d_f, 78.6510546474, 1e-8);
  EXPECT_NEAR(d.PlanetH.d_a, 43.7167091624, 1e-8);
  EXPECT_NEAR(d.RingGear.d_a, -160.6076151619, 1e-8);
  EXPECT_NEAR(d.RingGear.d_f, -168.4154100195, 1e-8);
  EXPECT_NEAR(d.adZ, 63, 1e-12);
  EXPECT_NEAR(d.adH, -63, 1e-12);
  for (double c : {d.cStarZ, d.cStarPZ, d.cStarPH, d.cStarH}) EXPECT_NEAR(c, -0.4, 1e-12);
  // i_ZS = 1 + 97*46/(23*25) = 8.76; n_S = n_Z / 8.76; n_P = 25 (n_Z - n_S) / 46.
  EXPECT_NEAR(d.i_ZS, 8.76, 1e-12);
  EXPECT_NEAR(d.i_ZH, -7.76, 1e-12);
  EXPECT_NEAR(d.n_S, 545.6621004566, 1e-9);
  EXPECT_NEAR(d.n_P, 2301.2705975779, 1e-9);
  EXPECT_DOUBLE_EQ(d.T_ZperPlanet, 150);
  EXPECT_DOUBLE_EQ(d.T_ZstatPerPlanet, 240);
  EXPECT_DOUBLE_EQ(d.T_P, 276);
  EXPECT_DOUBLE_EQ(d.T_Pstat, 1.6 * 276);
  EXPECT_EQ(d.T_Zstat, 0);
  EXPECT_EQ(d.PlanetZ.Wkz0, "Wkz0PlanetZ ");
  EXPECT_EQ(d.RingGear.Wkz1, "Wkz1RingGear");
  EXPECT_EQ(d.RingGear.Werkstoff, "31CrMoV9");
  EXPECT_EQ(d.RingGear.s_rStar, 8.0);
  EXPECT_EQ(d.Sun.b, 31.32);
  // The gear model looked for its default material in an empty list.
  EXPECT_FALSE(io.Messages().empty());
}

TEST_F(SpgsDesign, ShownTexts) {
  tSpgsDesign d = Reference();
  auto t = Texts(d.ShowDataTexts());
  const std::pair<const char*, const char*> expected[] = {
      {"Edit_z_Z", " 25"},         {"Edit_z_H", "-97"},          {"Edit_p", " 3"},
      {"Edit_alphanZ", "17.5000"}, {"Edit_betaH", "17.1922"},    {"Edit_mnZ", "1.4914"},
      {"Edit_adH", "-63.0000"},    {"Edit_a", "63.0000"},        {"Edit_bPH", "31.3200"},
      {"Edit_daZ", "48.5420"},     {"Edit_dfH", "-168.4154"},    {"Edit_cZstar", "-0.4000"},
      {"Edit_cH", "-0.6506"},      {"Edit_hKZ", "0.10"},         {"Edit_bkH", "0.10"},
      {"Edit_xPZ", "0.00000"},     {"Edit_haPStarZ", "1.4000"},  {"Edit_hfPStarH", "1.0000"},
      {"Edit_nZ", "4780.0000"},    {"Edit_TZ", "450.0000"},      {"Edit_TZstat", "720.0000"},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(t[name], text) << name;
  EXPECT_EQ(Texts(d.FormShowTexts())["Edit_z_H"], "-97");
  auto r = Texts(d.UpdateToothCounts({"25", "46", "23", "-97", "3"}));
  EXPECT_EQ(r["Edit_iZS"], "8.760000");
  EXPECT_EQ(r["Edit_iZH"], "-7.760000");
  EXPECT_EQ(r["Edit_iHS"], "1.128866");  // 1 + 1/7.76
  EXPECT_EQ(r["Edit_iSZ"], "0.114155");  // 1/8.76
  EXPECT_EQ(SpgsListLine(7, d), "#  7  |  z_Z:  25  |  z_PZ:  46  |  z_PH:  23  |  z_H:  -97  |  i_ZS: 8.7600  |  p: 3");
  EXPECT_THROW(d.UpdateToothCounts({"25", "4x", "23", "-97", "3"}), std::exception);
}

TEST_F(SpgsDesign, ProfileShiftGoesToThePartner) {
  tSpgsDesign d = Reference();
  const double da = d.PlanetZ.d_a, df = d.PlanetZ.d_f;
  auto r = d.SetProfileShift(kPlanetZ, 0.3);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.partner, kSun);
  EXPECT_EQ(r.partnerText, "-0.300000");  // a equals the zero centre distance
  EXPECT_NEAR(d.Sun.x, -0.3, 1e-9);
  EXPECT_EQ(d.PlanetZ.x, 0.3);
  EXPECT_EQ(d.PlanetZ.d_a, da);  // diameters stay
  EXPECT_EQ(d.PlanetZ.d_f, df);
  EXPECT_EQ(d.RingGear.x, 0);  // the other mesh is untouched
  EXPECT_EQ(d.PlanetH.x, 0);
  r = d.SetProfileShift(kRingGear, 0.2);
  EXPECT_EQ(r.partner, kPlanetH);
  EXPECT_NEAR(d.PlanetH.x, -0.2, 1e-9);
  // The same value as when the edit was entered: nothing is recomputed.
  d.xOld = 0.25;
  r = d.SetProfileShift(kSun, 0.25);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(d.Sun.x, 0.25);
  EXPECT_EQ(d.PlanetZ.x, 0.3);
}

TEST_F(SpgsDesign, HelixAnglesWithAndWithoutBalance) {
  tSpgsDesign d = Reference();
  const double mtH = d.RingGear.m_t;
  d.SetHelixH(15);
  EXPECT_NEAR(d.RingGear.beta, 15 * kDeg, 1e-15);
  EXPECT_NEAR(d.RingGear.m_n, 1.6446845150, 1e-9);
  EXPECT_NEAR(d.RingGear.m_t, mtH, 1e-12);
  EXPECT_NEAR(d.Sun.beta / kDeg, 29.1851917476, 1e-8);
  EXPECT_NEAR(d.PlanetZ.m_n, 1.5493530315, 1e-9);
  EXPECT_DOUBLE_EQ(d.T_P, 276);

  d = Reference();
  d.SetHelixZ(30);
  EXPECT_NEAR(d.PlanetH.beta / kDeg, 15.4812462849, 1e-8);
  EXPECT_NEAR(d.RingGear.m_n, 1.6409250261, 1e-9);
  EXPECT_NEAR(d.Sun.m_n, 1.5368901532, 1e-9);
  EXPECT_EQ(d.PlanetZ.m_n, d.Sun.m_n);

  d = Reference();
  d.BalanceFa = false;
  const double betaZ = d.Sun.beta;
  d.SetHelixH(15);
  EXPECT_EQ(d.Sun.beta, betaZ);
  d.SetHelixZ(20);
  EXPECT_NEAR(d.RingGear.beta, 15 * kDeg, 1e-15);
}

TEST_F(SpgsDesign, HelixTraceShowsTheOldValues) {
  tSpgsDesign d = Reference();
  tTraceCapture trace;
  d.SetHelixH(15);
  ASSERT_EQ(trace.lines.size(), 17u);
  EXPECT_EQ(trace.lines[0], "");
  EXPECT_EQ(trace.lines[2], "                 T_P = 276.000000");
  EXPECT_EQ(trace.lines[4], "                   a = 63.000000");
  EXPECT_EQ(trace.lines[6], "                beta = 32.820000   32.820000   17.192160   17.192160");
  EXPECT_EQ(trace.lines[9], "                   z =        25          46          23         -97");
  EXPECT_EQ(trace.lines[15], "          rho_fPStar =  0.390000    0.390000    0.390000    0.390000");
  EXPECT_EQ(trace.lines[16], "");
}

TEST_F(SpgsDesign, SpeedAndTorques) {
  tSpgsDesign d = Reference();
  tTraceCapture trace;
  d.SetSpeed(876, "876");
  EXPECT_EQ(d.n_Z, 876);
  EXPECT_NEAR(d.n_S, 100, 1e-9);
  EXPECT_NEAR(d.n_P, 25 * 776 / 46.0, 1e-9);
  const std::vector<std::string> expected = {"",
                                             " Edit_nZ.Text = 876",
                                             "          n_Z = 4780.0000",
                                             "         i_ZH = -7.7600",
                                             "",
                                             "          n_Z = 876.0000",
                                             "          n_S = 100.0000",
                                             "          n_P = 421.7391"};
  EXPECT_EQ(trace.lines, expected);
  d.SetTorque(300);
  EXPECT_EQ(d.T_ZperPlanet, 100);
  EXPECT_DOUBLE_EQ(d.T_P, 184);
  d.SetStaticTorque(600);
  EXPECT_EQ(d.T_ZstatPerPlanet, 200);
  EXPECT_DOUBLE_EQ(d.T_Pstat, 368);
}

TEST_F(SpgsDesign, BasicRackRimAndStoredValues) {
  tSpgsDesign d = Reference();
  d.SetBasicRack(0, 1);  // 1.0 ~ 1.25 ~ 0.38
  EXPECT_NEAR(d.Sun.d_a, 47.3489453526, 1e-8);
  EXPECT_NEAR(d.Sun.d_f, 40.6377619712, 1e-8);
  EXPECT_NEAR(d.PlanetZ.h_fPStar, 1.25, 1e-12);
  EXPECT_NEAR(d.PlanetH.h_aPStar, 1.4, 1e-12);  // the other mesh keeps its rack
  const double da = d.PlanetH.d_a;
  d.SetBasicRack(1, 0);  // "-": rebuilt from the current coefficients
  EXPECT_NEAR(d.PlanetH.d_a, da, 1e-9);
  d.SetBasicRack(1, -1);
  EXPECT_NEAR(d.PlanetH.d_a, da, 1e-9);

  d = Reference();
  d.SetRimDiameter(kSun, 30);
  EXPECT_EQ(d.Sun.d_BiKa, 30);
  EXPECT_NEAR(d.Sun.s_rStar, 3.8164298046, 1e-9);
  d.SetRimDiameter(kRingGear, 180);
  EXPECT_NEAR(d.RingGear.s_rStar, 3.5609306418, 1e-9);
  EXPECT_EQ(d.PlanetH.s_rStar, 3.5);

  d.SetPressureAngle(1, 20);
  EXPECT_DOUBLE_EQ(d.PlanetH.alpha_n, 20 * kDeg);
  EXPECT_DOUBLE_EQ(d.RingGear.alpha_n, 20 * kDeg);
  EXPECT_DOUBLE_EQ(d.Sun.alpha_n, 17.5 * kDeg);
  d.SetFaceWidth(kPlanetH, 25);
  d.SetTipEdgeBreak(kRingGear, 0.3);
  d.SetChamfer(kSun, 0.4);
  d.SetWidthOffset(1, 1.5);
  EXPECT_EQ(d.PlanetH.b, 25);
  EXPECT_EQ(d.RingGear.h_K, 0.3);
  EXPECT_EQ(d.Sun.b_K, 0.4);
  EXPECT_EQ(d.bmvPH, 1.5);
}

// Entries that would make a value infinite or undefined are refused and change nothing.
TEST_F(SpgsDesign, ImpossibleEntriesLeaveTheDesignAsItWas) {
  tSpgsDesign d = Reference();
  auto before = SpgsSteLines(d, std::tm{});
  EXPECT_THROW(d.SetHelixH(90), std::exception);
  EXPECT_THROW(d.SetHelixZ(-95), std::exception);
  d.SetPressureAngle(0, 0);  // stored only
  EXPECT_THROW(d.SetProfileShift(kSun, 0.5), std::exception);
  d.SetPressureAngle(0, 17.5);
  EXPECT_EQ(d.Sun.x, 0);
  EXPECT_THROW(d.SetRimDiameter(kSun, std::nan("")), std::exception);
  EXPECT_EQ(SpgsSteLines(d, std::tm{}), before);
}

TEST_F(SpgsDesign, LanguageNames) {
  tSpgsDesign d = Reference();
  EXPECT_FALSE(d.SetLanguage("deutsch"));
  EXPECT_EQ(d.language, "");
  EXPECT_TRUE(d.SetLanguage("Deutsch"));
  EXPECT_FALSE(d.SetLanguage("Klingon"));
  EXPECT_EQ(d.language, "Deutsch");
}

TEST_F(SpgsDesign, DesignsOfASearchShowMaterialNotFoundOnce) {
  auto old = Language;
  Language = "Deutsch";
  tSpgsFinderData f;
  f.ReadInputs(SpgsFinderDefaults());
  f.i_ZSmin = 8.0, f.i_ZSmax = 9.0;
  auto sp = f.SearchParams(SpgsFinderDefaults());
  sp.assemblyCondition = sp.designSpace = false;
  auto r = SearchSpgs(sp);
  ASSERT_EQ(r.solutions.size(), 9u);
  // The designs built one by one, as the finder's list builds them when they are first needed.
  tSpgsList list;
  list.Assign(r.solutions, SpgsDesignBuilder(f, [] { return Language; }));
  std::vector<tSpgsDesign*> designs;
  for (std::size_t i = 0; i < list.size(); ++i) designs.push_back(list.Design(i));
  ASSERT_EQ(designs.size(), 9u);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  EXPECT_EQ(designs[0]->language, "Deutsch");
  EXPECT_EQ(designs[8]->RingGear.z, -97);
  Language = old;
}

// Tooth numbers whose products pass the integer range still give the exact ratio forms.
TEST_F(SpgsDesign, LargeToothNumbersGiveTheRatioOfTheirProducts) {
  tSpgsDesign d(25, 50000, 23, -50000, 3, 63000.0, 17.5 * kDeg, 17.5 * kDeg, 0, 0, 10, 1.0, 0.38, 1.25, 1000, 100);
  // -50000 * 50000 / (23 * 25) = -2.5e9 / 575
  EXPECT_NEAR(d.i_ZH, -4347826.0869565217, 1e-6);
  EXPECT_NEAR(d.i_ZS, 4347827.0869565217, 1e-6);
}
