// A rating belongs to the stage it rated, without a window: every entry that changes the stage
// takes the rating's results away (and only such an entry), a run keeps the warnings of its report
// with its results, no entry builds a gear that cannot exist, and K* follows the torque per mesh.
// Reference numbers are worked out from the formulas, not taken from the code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/summary.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsste.h"
#include "pgs/pgsstereader.h"
#include "pgs/pgstestenv.h"
#include "support/stplusdir.h"

namespace {

// The project's STplus with its materials and lubricants; working files in the folder.
struct PgsRatingFollows : testing::Test {
  tPgsTestData data;
  tSTplusDir dir{tSTplusDir::kReal};
  PgsRatingFollows() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  }
};

// Spur stage 24 / 24 / -72, 3 planets, m_n 2, a 48, T_Z 300 N m, shown as the window shows it.
tPgsDesign Stage() {
  tPgsDesign d = tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 48.0, 0.5, 300, 1000);
  PgsInput::FillMaterialAndOilLists(d);
  PgsInput::SelectChoices(d);
  PgsInput::ShowData(d);
  return d;
}

// data/Planetenstufe.ste as it is read and shown: 21 / 39 / -99 teeth, m_n 2.5, 3 planets, T_Z 750 N m.
tPgsDesign Planetenstufe() {
  tPgsDesign d;
  PgsInput::FillMaterialAndOilLists(d);
  ReadPgsSteFile(d, std::string(TEST_DATA_DIR) + "/Planetenstufe.ste");
  d.StaFileName.clear();
  PgsInput::ShowData(d);
  return d;
}

// Every value only a rating gives, as the stage holds them (listed here, not taken from the code).
std::vector<double*> RatingOnly(tPgsDesign& s) {
  return {&s.S_FZ,     &s.S_FPZ,    &s.S_FPH,    &s.S_FH,     &s.S_HZ,     &s.S_HPZ,    &s.S_HPH,    &s.S_HH,
          &s.S_BZP,    &s.S_BPH,    &s.S_SLZP,   &s.S_SLPH,   &s.S_F2737,  &s.S_FstA,   &s.S_FstVb,  &s.S_FstViE,
          &s.S_FstVaE, &s.S_FstV,   &s.zeta_Za,  &s.zeta_PZa, &s.zeta_PHa, &s.zeta_Ha,  &s.zeta_Zf,  &s.zeta_PZf,
          &s.zeta_PHf, &s.zeta_Hf,  &s.eta_ZP,   &s.eta_PH,   &s.P_VZP,    &s.P_VPH};
}

// A rating as a run leaves it: every result, a warning, the results page filled.
void Rate(tPgsDesign& s) {
  double v = 1.0;
  for (double* r : RatingOnly(s)) *r = (v += 0.125);
  s.STplusWarnings = {"gear 1 is undercut"};
  for (const std::string& edit : PgsResultEdits()) s.EditTexts.ShowOver(edit, "1.234");
}

void ExpectNoRating(tPgsDesign& s) {
  for (double* r : RatingOnly(s)) EXPECT_EQ(*r, 0);
  EXPECT_TRUE(s.STplusWarnings.empty());
  for (const std::string& edit : PgsResultEdits()) EXPECT_EQ(s.Text(edit), "") << edit;
  EXPECT_FALSE(HasPgsRating(s));
}

void Type(tPgsDesign& s, const std::string& edit, const std::string& text) { s.SetText(edit, text); }
void Enter(tPgsDesign& s, const std::string& edit, const std::string& text) {
  Type(s, edit, text);
  PgsInput::EditingDone(s, edit);
}
// A click as the window passes it on: the box's new state, then its own handler.
void Click(tPgsDesign& s, const std::string& box) { PgsInput::ClickBox(s, box, !PgsInput::Checked(s, box)); }

struct tEntryCase {
  const char* name;
  std::function<void(tPgsDesign&)> entry;
  std::function<tPgsDesign()> stage = Stage;
  bool readBackLater = false;  // the stage takes the entry when the window is read back
};

}  // namespace

TEST_F(PgsRatingFollows, ClearingTakesEveryRatingOnlyValueAndKeepsWhatTheStageComputes) {
  tPgsDesign s = Stage();
  Rate(s);
  ASSERT_TRUE(HasPgsRating(s));
  const tPgsDesign rated = s;
  ClearPgsResults(s);
  ExpectNoRating(s);
  // The stage's own values stay: contact ratios, tip clearances, reserves, the gears, the entries.
  EXPECT_EQ(s.eps_alphaZP, rated.eps_alphaZP);
  EXPECT_EQ(s.cStarPH, rated.cStarPH);
  EXPECT_EQ(s.c_FZ, rated.c_FZ);
  EXPECT_EQ(s.Sun.d_a, rated.Sun.d_a);
  EXPECT_EQ(SteFileLines(s), SteFileLines(rated));
  EXPECT_EQ(s.Text("Edit_EpsAZP"), rated.Text("Edit_EpsAZP"));
  EXPECT_EQ(s.Text("Edit_mn"), rated.Text("Edit_mn"));
}

// Each entry that changes the stage takes the rating away: the stage is no longer the one rated.
TEST_F(PgsRatingFollows, EveryEntryThatChangesTheStageTakesTheRatingAway) {
  const tEntryCase cases[] = {
      {"module", [](tPgsDesign& s) { Enter(s, "Edit_mn", "2.02"); }},
      {"module, centre distance follows",
       [](tPgsDesign& s) {
         PgsInput::PickChoice(s, "ComboBox_mn", 1);
         Enter(s, "Edit_mn", "2.1");
       }},
      {"helix angle", [](tPgsDesign& s) { Enter(s, "Edit_betaZ", "5"); }},
      {"pressure angle", [](tPgsDesign& s) { Enter(s, "Edit_alpha_n", "22"); }},
      {"planet teeth", [](tPgsDesign& s) { Enter(s, "Edit_zP", "23"); }},
      {"profile shift", [](tPgsDesign& s) { Enter(s, "Edit_xP", "0.1"); }},
      {"face width", [](tPgsDesign& s) { Enter(s, "Edit_bZ", "20"); }},
      {"rim diameter", [](tPgsDesign& s) { Enter(s, "Edit_d_BiKaZ", "10"); }},
      {"machining stock", [](tPgsDesign& s) { Enter(s, "Edit_qZ", "0.1"); }},
      {"tool", [](tPgsDesign& s) { Enter(s, "Edit_h_aP0StarZ", "1.3"); }},
      {"K*", [](tPgsDesign& s) { Enter(s, "Edit_KStar", "3"); }},
      {"b/d", [](tPgsDesign& s) { Enter(s, "Edit_bd1", "0.6"); }},
      {"torque", [](tPgsDesign& s) { Enter(s, "Edit_TZ", "400"); }},
      // The file's stage has a basic rack of its own (on the stage of the finder the button
      // changes nothing).
      {"ref profile", [](tPgsDesign& s) { PgsInput::ButtonrefProf4Click(s); }, Planetenstufe},
      {"number of planets", [](tPgsDesign& s) { PgsInput::SetNumberOfPlanets(s, 4, "1.1", "1.1"); }},
      {"size factor box",
       [](tPgsDesign& s) {
         Click(s, "CheckBox_YX");
         PgsInput::CheckBox_YXMouseUp(s);
       }},
      {"rating option", [](tPgsDesign& s) { Click(s, "CheckBox_EinlaufZP"); }},
      {"driving member", [](tPgsDesign& s) { PgsInput::ClickBox(s, "RadioButton_DrivenRingGear", true); }, Stage,
       true},
      {"material", [](tPgsDesign& s) { PgsInput::PickChoice(s, "ComboBox_WstZ", 3); }},
      {"lubricant", [](tPgsDesign& s) { PgsInput::PickChoice(s, "ComboBox_Oel", s.OelIndex + 1); }},
      {"typed application factor, read back later",
       [](tPgsDesign& s) {
         Type(s, "Edit_KA", "1.25");
         PgsInput::EditLeft(s, "Edit_KA");
       },
       Stage, true},
      {"tip and root dialog",
       [](tPgsDesign& s) {
         const tPgsDesign before = s;
         PgsApplyDiameters(s.Sun, s.Planet, s.Ring, PgsOptimalDiameters(s.Sun, s.Planet, s.Ring, s.a));
         PgsInput::AfterTipRootDialog(s, true, before);
       }},
      {"read-back of a typed service life",
       [](tPgsDesign& s) {
         Type(s, "Edit_Lh", "12345");
         PgsInput::GetFormData(s);
       }},
  };
  for (const tEntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsDesign s = c.stage();
    Rate(s);
    const std::vector<std::string> rated = SteFileLines(s);
    c.entry(s);
    ExpectNoRating(s);
    // Each of them changed the stage (or what the read-back will give it).
    if (!c.readBackLater) {
      EXPECT_NE(SteFileLines(s), rated);
    }
  }
}

// What changes nothing STplus rates keeps the rating: a fix box, a print switch, a refused module,
// the planet count dialog confirmed as it was, the tip and root dialog cancelled, an edit left as
// it was, the same material again.
TEST_F(PgsRatingFollows, WhatChangesNothingRatedKeepsTheRating) {
  const tEntryCase cases[] = {
      {"fix box",
       [](tPgsDesign& s) {
         Click(s, "CheckBox_xZfix");
         PgsInput::CheckBox_xfixMouseUp(s, 0);
       }},
      {"print switch", [](tPgsDesign& s) { Click(s, "CheckBox_AusdruckDeckblatt"); }},
      {"module above the transverse module, refused",
       [](tPgsDesign& s) {
         PgsInput::PickChoice(s, "ComboBox_mn", 2);
         Enter(s, "Edit_mn", "2.5");
       }},
      {"planet count confirmed as it was",
       [](tPgsDesign& s) { PgsInput::SetNumberOfPlanets(s, s.p, s.Text("Edit_KgammaZP"), s.Text("Edit_kgammaPH")); }},
      {"tip and root dialog cancelled",
       [](tPgsDesign& s) {
         const tPgsDesign before = s;
         PgsInput::AfterTipRootDialog(s, false, before);
       }},
      {"edit left unchanged", [](tPgsDesign& s) { PgsInput::EditLeft(s, "Edit_KA"); }},
      {"the same material", [](tPgsDesign& s) { PgsInput::PickChoice(s, "ComboBox_WstZ", s.WstZIndex); }},
  };
  for (const tEntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsDesign s = Stage();
    Rate(s);
    const tPgsDesign rated = s;
    c.entry(s);
    EXPECT_TRUE(HasPgsRating(s));
    EXPECT_EQ(s.S_HZ, rated.S_HZ);
    EXPECT_EQ(s.STplusWarnings, rated.STplusWarnings);
    EXPECT_EQ(s.Text("PgsEdit_SHZ"), "1.234");
  }
}

// A stage with the module raised by 0.05 is rated although the ring gear's tip reaches below the
// planet's root form circle: the warnings of the report stay with the results, and go with them.
TEST_F(PgsRatingFollows, ARunKeepsTheWarningsOfItsReport) {
  tPgsDesign s = Planetenstufe();
  Enter(s, "Edit_mn", "2.55");
  STplusCalculation(s);
  EXPECT_GT(s.S_HZ, 0);
  ASSERT_FALSE(s.STplusWarnings.empty());
  EXPECT_NE(WarningsText(s.STplusWarnings).find("interference"), std::string::npos) << WarningsText(s.STplusWarnings);
  // The read-back alone brings no warnings (a run gives them).
  ReadSTplusResults(s, ReadSummaryLines(STplusStsFile), ReadLines(STplusStaFile));
  EXPECT_TRUE(s.STplusWarnings.empty());
  // The stage as the file gives it is rated without interference; its report warns only of the
  // safeties below their minimums.
  tPgsDesign clean = Planetenstufe();
  STplusCalculation(clean);
  EXPECT_GT(clean.S_HZ, 0);
  ASSERT_FALSE(clean.STplusWarnings.empty());
  for (const std::string& w : clean.STplusWarnings) EXPECT_NE(w.find("below"), std::string::npos) << w;
}

// An entry whose result would have a gear that cannot exist is refused before any rating: the
// message names the gear and the value, the stage stays as it was.
TEST_F(PgsRatingFollows, AnEntryThatWouldBuildAGearThatCannotExistIsRefused) {
  struct tCase {
    const char* name;
    std::function<tPgsDesign()> stage;
    std::function<void(tPgsDesign&)> entry;
    std::vector<std::string> message;
  } cases[] = {
      // x_P 1.5 with x_P fixed: x_Z = 0 - 1.5, so the sun keeps its root 42.4 mm while its
      // reference-line root would be at 48 - 2 * 2 * (1.4 + 1.5): h_fP* = 1.4 - 1.5 = -0.1.
      {"large planet profile shift", Stage, [](tPgsDesign& s) { Enter(s, "Edit_xP", "1.5"); },
       {"sun", "h_fP*", "-0.1"}},
      // The module 2.5 stepped down to 2.4 at the same centre distance and tips.
      {"module stepped down", Planetenstufe, [](tPgsDesign& s) { Enter(s, "Edit_mn", "2.4"); },
       {"sun", "h_aP*", "-0.05"}},
      {"negative tool addendum", Stage, [](tPgsDesign& s) { Enter(s, "Edit_h_aP0StarP", "-0.05"); },
       {"planet", "h_aP0*", "-0.05"}},
      // The sun's tip at 47 mm, below its reference circle 48: h_aP* = (47 - 48) / (2 * 2).
      {"tip and root dialog, sun tip",
       Stage,
       [](tPgsDesign& s) {
         PgsApplyDiameters(s.Sun, s.Planet, s.Ring, {47, 42.4, 52, 42.4, -140, -149.6});
       },
       {"sun", "h_aP*", "-0.25"}},
      // The ring gear's tip at -146 mm, outside its reference circle -144: h_aP* = (-146 + 144) / 4.
      {"tip and root dialog, ring gear tip",
       Stage,
       [](tPgsDesign& s) {
         PgsApplyDiameters(s.Sun, s.Planet, s.Ring, {52, 42.4, 52, 42.4, -146, -149.6});
       },
       {"ring gear", "h_aP*", "-0.5"}},
      {"typed root form height, read back",
       Stage,
       [](tPgsDesign& s) {
         Type(s, "Edit_h_FfP0StarH", "-0.2");
         PgsInput::GetFormData(s);
       },
       {"ring gear", "h_FfP0*", "-0.2"}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsDesign s = c.stage();
    const std::vector<std::string> before = SteFileLines(s);
    const tZahnrad sun = s.Sun, planet = s.Planet, ring = s.Ring;
    try {
      c.entry(s);
      ADD_FAILURE() << "taken";
    } catch (const std::exception& e) {
      for (const std::string& part : c.message)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what() << " / " << part;
    }
    EXPECT_EQ(SteFileLines(s), before);
    EXPECT_EQ(s.Sun.d_a, sun.d_a);
    EXPECT_EQ(s.Planet.h_aP0Star, planet.h_aP0Star);
    EXPECT_EQ(s.Ring.d_a, ring.d_a);
  }
}

// K* of Planetenstufe: the planet (39 teeth) is the larger gear, so the sun's mesh gives it:
// u = 39/21, K* = (u + 1)/u * 2000 * T_Zmesh / (d_Z^2 * (b - 0.2)), d_Z = 21 * 2.5 / cos(beta),
// the face width b of the planet. It is proportional to the torque per mesh T_Z / p.
TEST_F(PgsRatingFollows, KStarFollowsTheTorqueAndTheNumberOfPlanets) {
  tPgsDesign s = Planetenstufe();
  const double u = 39.0 / 21, d = 21 * 2.5 / std::cos(s.Sun.beta), b = s.Planet.b - 0.2;
  auto kstar = [&](double T_Z, int p) { return (u + 1) / u * 2000 * T_Z / p / (d * d * b); };
  ASSERT_EQ(s.Text("Edit_KStar"), FloatToStrW(kstar(750, 3), 6, 4));
  ASSERT_EQ(s.Text("Edit_KStar"), "9.0829");
  Enter(s, "Edit_TZ", "800");
  EXPECT_NEAR(s.KStar, kstar(800, 3), 1e-9);
  EXPECT_EQ(s.Text("Edit_KStar"), FloatToStrW(kstar(800, 3), 6, 4));
  PgsInput::SetNumberOfPlanets(s, 4, "1.1", "1.1");
  EXPECT_NEAR(s.KStar, kstar(800, 4), 1e-9);
  EXPECT_EQ(s.Text("Edit_KStar"), FloatToStrW(kstar(800, 4), 6, 4));
  // And back: the value it started from.
  Enter(s, "Edit_TZ", "750");
  PgsInput::SetNumberOfPlanets(s, 3, "1.0", "1.0");
  EXPECT_EQ(s.Text("Edit_KStar"), "9.0829");
}

// b/d is the face width over the reference diameter of the smaller gear: a module entry that
// keeps the centre distance changes the diameters, and b/d follows.
TEST_F(PgsRatingFollows, BdFollowsAModuleOrPlanetTeethEntry) {
  tPgsDesign s = Stage();  // sun and planet 24 teeth: the sun's diameter counts; b = 48 * 0.5 + 0.2
  Enter(s, "Edit_mn", "2.02");
  EXPECT_NEAR(s.bd1, 24.2 / (24 * 2.02), 1e-12);
  tPgsDesign t = Stage();
  // 23 planet teeth: the planet is the smaller gear now; the module is the mean of both meshes'
  // at a = 48, (96/47 + 96/49) / 2.
  Enter(t, "Edit_zP", "23");
  EXPECT_NEAR(t.bd1, 24.2 / (23 * (96.0 / 47 + 96.0 / 49) / 2), 1e-12);
}

// The tip edge break and the minimum tip thickness reach what the window computes at once: the
// tip form circle d_a - 2 h_K with the contact ratio, and a tip reduced until its top land has the
// minimum thickness.
TEST_F(PgsRatingFollows, EdgeBreakAndTipThicknessReachTheMeshAtOnce) {
  tPgsDesign s = Stage();  // tips 52 mm, edge breaks 0.1 mm
  const double eps = s.eps_alphaZP;
  Enter(s, "Edit_hkZ", "0.5");
  EXPECT_NEAR(s.Sun.d_Fa, 51, 1e-12);
  EXPECT_EQ(s.Text("Edit_dFaZ"), FloatToStrW(51, 6, 4));
  EXPECT_LT(s.eps_alphaZP, eps);
  EXPECT_EQ(s.Text("Edit_EpsAZP"), FloatToStrW(s.eps_alphaZP, 5, 4));
  // A top land of at least 0.8 m_n = 1.6 mm on the planet: its tip comes down in steps of 0.05 m_n.
  Enter(s, "Edit_s_anStarP", "0.8");
  EXPECT_LT(s.Planet.d_a, 52);
  EXPECT_NEAR(std::remainder(52 - s.Planet.d_a, 0.1), 0, 1e-9);
  EXPECT_GE(s.Planet.s_Kn, 1.6);
  EXPECT_EQ(s.Text("Edit_daP"), FloatToStrW(s.Planet.d_a, 6, 4));
  // A negative edge break is no edge break.
  const std::vector<std::string> before = SteFileLines(s);
  Type(s, "Edit_hKH", "-0.1");
  EXPECT_THROW(PgsInput::EditingDone(s, "Edit_hKH"), EPgsError);
  EXPECT_EQ(SteFileLines(s), before);
}

// A new stage's static torque is 1.6 T_Z: it follows a new torque. One given by the user stays.
TEST_F(PgsRatingFollows, AStaticTorqueDerivedFromTheTorqueFollowsIt) {
  tPgsDesign s = Stage();  // T_Z 300 N m, static 480 N m
  Enter(s, "Edit_TZ", "400");
  EXPECT_DOUBLE_EQ(s.T_statZ, 640);
  EXPECT_EQ(s.Text("Edit_TstatZ"), FloatToStrW(640, 8, 2));
  Type(s, "Edit_TstatZ", "700");
  PgsInput::GetFormData(s);
  Enter(s, "Edit_TZ", "500");
  EXPECT_DOUBLE_EQ(s.T_statZ, 700);
  EXPECT_EQ(s.Text("Edit_TstatZ"), FloatToStrW(700, 8, 2));
}

// A refused entry names what the user typed first, then the gear and the value that fail, then
// the limit of the typed value where it follows from the entry. Planetenstufe: a = 77 mm,
// beta 10 deg, alpha_n 20 deg, 21 + 39 = |39 - 99| = 60 teeth in both meshes, so the largest module
// that reaches a is 2 a cos(beta) / (60 cos(alpha_t)) = 2.694780 mm (python3, math module); the
// module the refusal names is the largest the stage takes, at or below it.
TEST_F(PgsRatingFollows, ARefusalNamesWhatWasTypedAndItsLimit) {
  {
    tPgsDesign s = Planetenstufe();
    PgsInput::PickChoice(s, "ComboBox_mn", 0);
    ASSERT_EQ(PgsInput::SelectedItem(s, "ComboBox_mn"), "Profilverschiebung");
    const std::vector<std::string> before = SteFileLines(s);
    try {
      Enter(s, "Edit_mn", "2.70");
      ADD_FAILURE() << "taken";
    } catch (const EPgsError& e) {
      const std::string m = e.what();
      EXPECT_EQ(m.rfind("mn = 2.70: The module 2.700000 mm cannot reach the centre distance 77.000000 mm in the ", 0),
                0u)
          << m;
      const std::string says = " The largest module that the stage takes is ";
      const size_t at = m.find(says);
      ASSERT_NE(at, std::string::npos) << m;
      const double module = Str2Float(FirstWord(m.substr(at + says.size())));
      EXPECT_LE(module, 2.694780);
      EXPECT_GT(module, 2.0);
      tPgsDesign taken = s;
      EXPECT_NO_THROW(Enter(taken, "Edit_mn", FloatToStrW(module, 0, 6)));
      EXPECT_ANY_THROW(Enter(s, "Edit_mn", FloatToStrW(module + 1e-6, 0, 6)));
    }
    EXPECT_EQ(SteFileLines(s), before);
  }
  // A sun profile shift too large or too small for the planet's tooth or the sun's own: the
  // refusal names the typed shift, the tip-thickness advice points to a larger shift, and the
  // limit named is taken while one step beyond it is refused.
  const struct {
    const char* typed;
    const char* limit;
  } shifts[] = {{"3", " The largest x of the sun that still builds the stage is "},
                {"-3", " The smallest x of the sun that still builds the stage is "}};
  for (const auto& c : shifts) {
    SCOPED_TRACE(c.typed);
    tPgsDesign s = Planetenstufe();
    std::string m;
    try {
      Enter(s, "Edit_xZ", c.typed);
      ADD_FAILURE() << "taken";
    } catch (const std::exception& e) {
      m = e.what();
    }
    EXPECT_EQ(m.rfind(std::string("xZ = ") + c.typed + ": ", 0), 0u) << m;
    EXPECT_EQ(m.find("smaller minimum tip thickness or profile shift"), std::string::npos) << m;
    const size_t at = m.find(c.limit);
    ASSERT_NE(at, std::string::npos) << m;
    const double limit = Str2Float(m.substr(at + std::string(c.limit).size(), m.size() - at - std::strlen(c.limit) - 1));
    const double beyond = limit + (limit > 0 ? 1e-4 : -1e-4);
    tPgsDesign taken = Planetenstufe();
    EXPECT_NO_THROW(Enter(taken, "Edit_xZ", FloatToStrW(limit, 0, 4)));
    tPgsDesign refused = Planetenstufe();
    EXPECT_ANY_THROW(Enter(refused, "Edit_xZ", FloatToStrW(beyond, 0, 4)));
  }
}
