// Interference in the meshes of a planetary stage as the window shows it, against the verdict of
// the project's own STplus: a tip that reaches below the mate's root form circle or beyond the
// mate's base tangent point gives a negative reserve (form overmass), and the mate's active tip
// follows from the root form circle. Reference numbers from tests/pgs/reference_values.py
// (function interference), which computes the mesh from the gears' tooth numbers, module,
// angles, centre distance, tip diameters, tip edge breaks and root form diameters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsfinder.h"
#include "pgs/pgsinput.h"
#include "pgs/pgstestenv.h"
#include "support/stplusdir.h"

namespace {

// The stage of list line i of the finder's default search as its window shows it: computed when
// opened, then shown.
tPgsDesign Opened(tPgsFinder& f, std::size_t i) {
  tPgsDesign d = *f.Design(i);
  d.CalcGearsetData();
  PgsInput::ShowData(d);
  return d;
}

// STplus's verdict on the stage: true when it rates it.
bool RatedBySTplus(tPgsDesign d) {
  try {
    STplusCalculation(d);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The reserve a contact at the base circle would leave: a reserve below it means the mate's tip
// reaches beyond the base tangent point.
double ReserveAtBaseCircle(const tZahnrad& g) { return (g.d_b - g.d_Ff) / 2; }

std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

struct PgsInterference : testing::Test {
  tPgsTestData env;
  tSTplusDir dir{tSTplusDir::kReal};
  PgsInterference() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  }
};

// The default search's stage 36 / 18 / -72 opened and set to the module 1.75 in "Profilverschiebung"
// mode: the ring gear's tip reaches beyond the planet's base tangent point, and the sun's tip below
// the planet's root form circle. Both show as negative reserves. STplus rates the stage and tells
// the interference: the planet's undercut ends just above its base circle, and both tips are used
// only down to that root form circle.
TEST_F(PgsInterference, ModuleEntryMakesTheRingGearTipReachBeyondThePlanetsTangentPoint) {
  tPgsFinder f;
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Solutions()[6], (tPgsSolution{36, 18, -72, 0.0}));
  tPgsDesign d = Opened(f, 6);
  EXPECT_EQ(Trimmed(d.Text("Edit_mn")), "1.703135");
  d.SetText("Edit_mn", "1.75");
  PgsInput::Edit_mnEditingDone(d);
  ASSERT_TRUE(env.io.shown.empty());

  // The gears the reference calculation starts from.
  EXPECT_EQ(d.Sun.m_n, 1.75);
  EXPECT_NEAR(d.a, 48.93584551461079, 1e-9);
  EXPECT_NEAR(d.Sun.d_a, 68.654064606295805, 1e-9);
  EXPECT_NEAR(d.Planet.d_a, 36.030167596555266, 1e-9);
  EXPECT_NEAR(d.Ring.d_a, -127.08931745214738, 1e-9);
  EXPECT_NEAR(d.Sun.d_Ff, 63.265561138040653, 1e-9);
  EXPECT_NEAR(d.Planet.d_Ff, 31.391263300936362, 1e-9);
  EXPECT_NEAR(d.Ring.d_Ff, -133.4570610817662, 1e-9);

  // Signed tangent lengths: sun 10.503318, planet with the sun 0.131806 (below its root form
  // circle, before its tangent point), planet with the ring gear -4.165611 (beyond it).
  EXPECT_NEAR(d.c_FZ, 0.064035, 1e-6);
  EXPECT_NEAR(d.c_FPZ, -0.066128, 1e-6);
  EXPECT_NEAR(d.c_FPH, -2.149072, 1e-6);
  EXPECT_NEAR(d.c_FH, 0.195484, 1e-6);
  EXPECT_NEAR(d.d_NfZ, 63.393631, 1e-6);
  EXPECT_EQ(d.d_NfPZ, d.Planet.d_Ff);
  EXPECT_EQ(d.d_NfPH, d.Planet.d_Ff);
  EXPECT_NEAR(d.d_NfH, -133.066093, 1e-6);
  EXPECT_NEAR(d.d_NaZ, 67.380802, 1e-6);
  EXPECT_NEAR(d.d_NaPZ, 35.830168, 1e-6);
  EXPECT_NEAR(d.d_NaPH, 35.830168, 1e-6);
  EXPECT_NEAR(d.d_NaH, -128.795909, 1e-6);  // the ring gear's tip is used only down to the planet's root form circle
  EXPECT_NEAR(d.g_alphaZP, 7.315557, 1e-6);
  EXPECT_NEAR(d.g_alphaPH, 7.315557, 1e-6);
  EXPECT_NEAR(d.eps_alphaZP, 1.340907, 1e-6);
  EXPECT_NEAR(d.eps_alphaPH, 1.340907, 1e-6);
  EXPECT_LT(d.c_FPH, ReserveAtBaseCircle(d.Planet));
  EXPECT_GT(d.c_FPZ, ReserveAtBaseCircle(d.Planet));

  // What the window shows.
  EXPECT_EQ(d.Text("Edit_cFZ"), "0.0640");
  EXPECT_EQ(d.Text("Edit_cFPZ"), "-0.0661");
  EXPECT_EQ(d.Text("Edit_cFPH"), "-2.1491");
  EXPECT_EQ(d.Text("Edit_cFH"), "0.1955");
  EXPECT_EQ(d.Text("Edit_dNaH"), "-128.7959");
  EXPECT_EQ(d.Text("Edit_dNfPH"), "31.3913");
  EXPECT_EQ(d.Text("Edit_cStarPH"), " 0.389");

  // STplus tells the interference of both tips with the planet's root form circle.
  EXPECT_TRUE(RatedBySTplus(d));
  const std::string report = ReadFileBytes(STplusStaFile);
  EXPECT_NE(report.find("the planet is undercut; its root form circle lies where the undercut ends"), std::string::npos);
  EXPECT_NE(report.find("the tip of the ring gear reaches below the root form circle of the planet"), std::string::npos);
  EXPECT_NE(report.find("the tip of the sun reaches below the root form circle of the planet"), std::string::npos);
}

// The same stage with the sun's tip 1.4 mm larger: now the sun's tip reaches beyond the planet's
// base tangent point as well (by a tangent length of 3.147438, which the square would have turned
// into a contact above the planet's root form circle), and into the planet's root circle. The
// window shows both; STplus refuses the sun-planet mesh for its negative tip clearance (the
// pairing check the stage asks for).
TEST_F(PgsInterference, LargerSunTipReachesBeyondThePlanetsTangentPointToo) {
  tPgsFinder f;
  ASSERT_TRUE(f.Search());
  tPgsDesign d = Opened(f, 6);
  d.SetText("Edit_mn", "1.75");
  PgsInput::Edit_mnEditingDone(d);
  d.Sun.d_a += 1.4;
  d.CalcGearsetData();
  PgsInput::ShowData(d);
  EXPECT_NEAR(d.Sun.d_a, 70.054064606295805, 1e-9);
  EXPECT_NEAR(d.Planet.d_f, 27.855118188199899, 1e-9);
  EXPECT_NEAR(d.Sun.d_Ff, 63.265561138040653, 1e-9);
  EXPECT_NEAR(d.Planet.d_Ff, 31.391263300936362, 1e-9);
  EXPECT_NEAR(d.c_FPZ, -1.639986, 1e-6);
  EXPECT_LT(d.c_FPZ, ReserveAtBaseCircle(d.Planet));
  EXPECT_EQ(d.d_NfPZ, d.Planet.d_Ff);
  EXPECT_NEAR(d.d_NaZ, 67.380802, 1e-6);
  EXPECT_NEAR(d.c_FPH, -2.149072, 1e-6);
  EXPECT_NEAR(d.eps_alphaZP, 1.340907, 1e-6);
  EXPECT_NEAR(d.cStarZ, -0.010712, 1e-6);
  EXPECT_EQ(d.Text("Edit_cFPZ"), "-1.6400");
  EXPECT_EQ(d.Text("Edit_cStarZ"), "-0.011");
  EXPECT_FALSE(RatedBySTplus(d));
  EXPECT_NE(ReadFileBytes(STplusStaFile).find("negative tip clearance c = -0.0187 mm at the tip of the sun in the sun - planet mesh"),
            std::string::npos);
}

// The default search's first stage 30 / 15 / -60 stays listed, and its window shows the
// interference STplus tells: the ring gear's tip reaches beyond the planet's base tangent point
// (STplus limits it to the planet's root form circle, where the planet's undercut ends).
TEST_F(PgsInterference, DefaultFirstStageShowsTheInterferenceSTplusTells) {
  tPgsFinder f;
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Solutions()[0], (tPgsSolution{30, 15, -60, 0.0}));
  const tPgsDesign d = Opened(f, 0);
  EXPECT_NEAR(d.Sun.m_n, 2.0437623520888426, 1e-9);
  EXPECT_NEAR(d.a, 48.93584551461079, 1e-9);
  EXPECT_NEAR(d.Sun.d_Ff, 61.851248535454992, 1e-9);
  EXPECT_NEAR(d.Planet.d_Ff, 30.575253670154613, 1e-9);
  EXPECT_NEAR(d.Ring.d_Ff, -135.05812817234536, 1e-9);
  // Signed tangent lengths 15.160219, 2.519811, -0.392476, 55.538855.
  EXPECT_NEAR(d.c_FZ, 0.426145, 1e-6);
  EXPECT_NEAR(d.c_FPZ, -0.024724, 1e-6);
  EXPECT_NEAR(d.c_FPH, -0.273052, 1e-6);
  EXPECT_NEAR(d.c_FH, 0.648256, 1e-6);
  EXPECT_NEAR(d.d_NaZ, 68.879894, 1e-6);
  EXPECT_NEAR(d.d_NaH, -127.604813, 1e-6);
  EXPECT_NEAR(d.eps_alphaZP, 1.344124, 1e-6);
  EXPECT_NEAR(d.eps_alphaPH, 1.344124, 1e-6);
  EXPECT_EQ(d.Text("Edit_cFPZ"), "-0.0247");
  EXPECT_EQ(d.Text("Edit_cFPH"), "-0.2731");
  EXPECT_TRUE(RatedBySTplus(d));
  EXPECT_NE(ReadFileBytes(STplusStaFile).find("the tip of the ring gear reaches below the root form circle of the planet"),
            std::string::npos);
}

// Every stage of the default search, as its window shows it, against STplus: a stage STplus
// refuses shows a negative reserve in its window (a window without one shows a stage STplus
// rates). A mesh whose tips stay clear of the root form circles keeps its values bit for bit as
// the active diameters from the tip form circles give them.
TEST_F(PgsInterference, DefaultSearchStagesAgainstSTplus) {
  tPgsFinder f;
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Solutions().size(), 12u);
  int shownNegative = 0, ratedWithoutInterference = 0;
  for (std::size_t i = 0; i < f.Solutions().size(); ++i) {
    const tPgsSolution& sol = f.Solutions()[i];
    SCOPED_TRACE(std::to_string(sol.z_Z) + "/" + std::to_string(sol.z_P) + "/" + std::to_string(sol.z_H));
    const tPgsDesign d = Opened(f, i);
    bool negative = false;
    for (const char* edit : {"Edit_cFZ", "Edit_cFPZ", "Edit_cFPH", "Edit_cFH"})
      negative = negative || d.Text(edit).find('-') != std::string::npos;
    const bool rated = RatedBySTplus(d);
    if (!rated) {
      EXPECT_TRUE(negative);
    }
    shownNegative += negative;
    ratedWithoutInterference += rated && !negative;

    // Meshes without interference: the active root diameter from the mate's tip form circle, the
    // reserve from it, the mate's active tip its tip form circle.
    const double lZP = 2 * d.a * std::sin(d.alpha_wtZP), lPH = 2 * d.a * std::sin(d.alpha_wtPH);
    auto tangent = [](const tZahnrad& g) { return std::sqrt(g.d_Fa * g.d_Fa - g.d_b * g.d_b); };
    auto diameter = [](double d_b, double t) { return std::sqrt(d_b * d_b + t * t); };
    struct tClear {
      double c_F, d_Nf, d_NfFromTip, d_Ff, d_NaMate, d_FaMate;
    } const clear[4] = {
        {d.c_FZ, d.d_NfZ, diameter(d.Sun.d_b, lZP - tangent(d.Planet)), d.Sun.d_Ff, d.d_NaPZ, d.Planet.d_Fa},
        {d.c_FPZ, d.d_NfPZ, diameter(d.Planet.d_b, lZP - tangent(d.Sun)), d.Planet.d_Ff, d.d_NaZ, d.Sun.d_Fa},
        {d.c_FPH, d.d_NfPH, diameter(d.Planet.d_b, lPH - tangent(d.Ring)), d.Planet.d_Ff, d.d_NaH, d.Ring.d_Fa},
        {d.c_FH, d.d_NfH, -diameter(d.Ring.d_b, lPH + tangent(d.Planet)), d.Ring.d_Ff, d.d_NaPH, d.Planet.d_Fa},
    };
    for (int k = 0; k < 4; ++k) {
      if (clear[k].c_F < 0) continue;
      EXPECT_EQ(clear[k].d_Nf, clear[k].d_NfFromTip) << k;
      EXPECT_EQ(clear[k].c_F, (clear[k].d_NfFromTip - clear[k].d_Ff) / 2) << k;
      EXPECT_EQ(clear[k].d_NaMate, clear[k].d_FaMate) << k;
    }
  }
  // 30 / 15 / -60 shows a negative reserve; most stages rate with every reserve positive.
  EXPECT_GE(shownNegative, 1);
  EXPECT_GE(ratedWithoutInterference, 7);
}

// A reserve or tip clearance factor below zero keeps its minus sign in the window, also where its
// usual decimals would round it to zero; one at zero or above shows as before.
TEST(PgsInterferenceDisplay, NegativeReserveAndClearanceKeepTheirSign) {
  tPgsTestData env;
  tPgsDesign d = tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 48.0, 0.5, 300, 1000);
  d.c_FZ = -0.00003;
  d.c_FPZ = 0.00003;
  d.c_FPH = -0.12345;
  d.c_FH = -1e-12;  // beyond any decimals shown: as the usual ones give it
  d.cStarZ = -0.0004;
  d.cStarPZ = -0.00000071;
  d.cStarPH = 0.0004;
  d.cStarH = 0.25;
  PgsInput::ShowData(d);
  EXPECT_EQ(d.Text("Edit_cFZ"), "-0.00003");
  EXPECT_EQ(d.Text("Edit_cFPZ"), "0.0000");
  EXPECT_EQ(d.Text("Edit_cFPH"), "-0.1235");
  EXPECT_EQ(d.Text("Edit_cFH"), "0.0000");
  EXPECT_EQ(d.Text("Edit_cStarZ"), "-0.0004");
  EXPECT_EQ(d.Text("Edit_cStarPZ"), "-0.000001");
  EXPECT_EQ(d.Text("Edit_cStarPH"), " 0.000");
  EXPECT_EQ(d.Text("Edit_cStarH"), " 0.250");
}

}  // namespace
