#include "sgs/sgscalc.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/namelists.h"
#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgsresult.h"
#include "sgs/sgstestenv.h"
#include "support/stplusdir.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

tSgsDesign Pair() { return tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 150, 0.4, 500, 1000); }

void Read(tSgsDesign& s, const std::vector<std::string>& lines, std::vector<std::string>* trace = nullptr) {
  std::vector<std::string> t;
  ReadSTplusResults(s, lines, trace ? *trace : t);
}

}  // namespace

TEST(SgsReadBack, OneSafetyLineChangesOnlyItsFieldsAndTheBasicRack) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  s.Gear1.h_aPStar = 9;  // recomputed from the diameters
  const tSgsDesign before = s;
  Read(s, {"SICHERHEIT_S_F = 1.234 2.5"});
  EXPECT_EQ(s.S_F.Gear1, 1.234);
  EXPECT_EQ(s.S_F.Gear2, 2.5);
  EXPECT_EQ(s.Text("Edit_SF1"), "  1.234");
  EXPECT_EQ(s.Text("Edit_SF2"), "  2.500");
  EXPECT_EQ(s.S_H.Gear1, before.S_H.Gear1);
  EXPECT_EQ(s.Gear1.d_a, before.Gear1.d_a);
  EXPECT_EQ(s.a, before.a);
  // d_a = d + 2 m (h_aP* + x + k): 110 = 100 + 10 (1 + 0 + 0); d_f = 86 = 100 - 10 * 1.4.
  EXPECT_DOUBLE_EQ(s.Gear1.h_aPStar, 1.0);
  EXPECT_DOUBLE_EQ(s.Gear1.h_fPStar, 1.4);
  EXPECT_EQ(s.Text("Edit_haPStar1"), "      1.0000");
  EXPECT_EQ(s.Text("Edit_hfPStar2"), "      1.4000");
  EXPECT_EQ(s.Text("Edit_rhofPStar1"), FloatToStrW(s.Gear1.rho_fPStar, 12, 4));
  // Everything else as it was.
  EXPECT_EQ(s.Text("Edit_SH1"), "");
}

TEST(SgsReadBack, KeysAreMatchedWithCaseAndOnWordOne) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  Read(s, {"sicherheit_s_f = 1.234 2.5", " x SICHERHEIT_S_F = 3 3", "SICHERHEIT_S_F= 4 4", ""});
  EXPECT_EQ(s.S_F.Gear1, 0.0);
  EXPECT_EQ(s.Text("Edit_SF1"), "");
}

TEST(SgsReadBack, ReferenceDiametersGiveCentreDistanceAndWidthRatio) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  s.Gear1.b = 20;
  s.Gear2.b = 30;
  Read(s, {"TEILKREISDURCHM = 40 120", "ZAHNBREITE = 50 60"});
  EXPECT_EQ(s.a_d, 80);
  EXPECT_EQ(s.bd1, 0.5);  // with the face width gear 1 held at that moment
  EXPECT_EQ(s.Text("Edit_ad"), "80.000000");
  EXPECT_EQ(s.Text("Edit_bd1"), "0.500000");
  EXPECT_EQ(s.Text("Edit_bd1_info"), "0.500000");
  EXPECT_EQ(s.Text("Edit_d2"), "120.000000");
  EXPECT_EQ(s.Gear1.b, 50);
  // Equal diameters: gear 2's face width.
  Read(s, {"TEILKREISDURCHM = 100 100"});
  EXPECT_EQ(s.bd1, 0.6);
}

TEST(SgsReadBack, ToleranceSeriesAndDigits) {
  tSgsTestData data;
  struct tCase {
    const char* name;
    std::vector<std::string> lines;
    const char* before;
    const char* after;
  } cases[] = {
      {"series then digits", {"ABMASSREIHE = CD CD", "TOLERANZREIHE = 25 25"}, "cd25", "cd25"},
      {"digits then series", {"TOLERANZREIHE = 25 25", "ABMASSREIHE = CD CD"}, "cd25", "cd"},
      {"digits alone do not append again", {"TOLERANZREIHE = 25 25"}, "cd25", "cd25"},
      {"digits alone replace the old digits", {"TOLERANZREIHE = 26 26"}, "cd25", "cd26"},
      {"read twice", {"TOLERANZREIHE = 25 25", "TOLERANZREIHE = 25 25"}, "cd25", "cd25"},
      {"series alone", {"ABMASSREIHE = E E"}, "cd25", "e"},
  };
  for (const auto& c : cases) {
    tSgsDesign s = Pair();
    s.Gear1.Abmass_Tol_Reihe = s.Gear2.Abmass_Tol_Reihe = c.before;
    Read(s, c.lines);
    EXPECT_EQ(s.Gear1.Abmass_Tol_Reihe, c.after) << c.name;
    EXPECT_EQ(s.Gear2.Abmass_Tol_Reihe, c.after) << c.name;
  }
  tSgsDesign s = Pair();
  Read(s, {"ABMASSREIHE = CD CD", "TOLERANZREIHE = 25 24"});
  EXPECT_EQ(s.Text("Edit_ATR_1"), "cd25");
  EXPECT_EQ(s.Text("Edit_ATR_2"), "cd24");
}

TEST(SgsReadBack, MaterialAndLubricantSelectTheLastEqualItem) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  Read(s, {"WERKSTOFF = 42crmo4 nix", "WERKSTOFF = 16mncr5 42CRMO4", "SCHMIERSTOFF = castrol-bot-352-b1"});
  EXPECT_EQ(s.Gear1.Werkstoff, "16mncr5");
  EXPECT_EQ(s.Gear2.Werkstoff, "42CRMO4");
  EXPECT_EQ(s.WstRad1Index, 0);
  EXPECT_EQ(s.WstRad2Index, 2);
  EXPECT_EQ(s.Schmierstoff, "castrol-bot-352-b1");
  EXPECT_EQ(s.OelIndex, 2);
  // The names are taken without a look-up: the heat treatment stays.
  EXPECT_EQ(s.Gear2.Waermebehandlung, "EINSATZGEHAERTET");
  Read(s, {"WERKSTOFF = unknown unknown", "SCHMIERSTOFF = unknown"});
  EXPECT_EQ(s.WstRad1Index, 0);
  EXPECT_EQ(s.WstRad2Index, 2);
  EXPECT_EQ(s.OelIndex, 2);
}

TEST(SgsReadBack, AnglesNumbersAndTrace) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  std::vector<std::string> trace;
  Read(s,
       {"NORMALEINGRIFFSWINKEL = 20", "SCHRAEGUNGSWINKEL_TEILK = -12.5", "ZAEHNEZAHL = +21 41",
        "BREITENFAKTOR_K_FBETA = 1.23456", "SICHERHEIT_SH = 1.5 x", "DIN_QUALITAET = 6 +7",
        "BEZ_STEGBREITE = 0.5 2", "NORMALMODUL = 5"},
       &trace);
  EXPECT_EQ(s.Gear1.alpha_n, 0.3490658503988659);
  EXPECT_EQ(s.Gear2.alpha_n, 0.3490658503988659);
  EXPECT_EQ(s.Text("Edit_alpha_n"), "20.000000");
  EXPECT_EQ(s.Gear1.beta, s.Gear2.beta);
  EXPECT_DOUBLE_EQ(s.Gear1.beta, -12.5 / 180 * 3.141592653589793);
  EXPECT_EQ(s.Text("Edit_beta"), "-12.500000");
  EXPECT_EQ(s.Gear1.z, 21);
  EXPECT_EQ(s.Text("Edit_z1"), "21");
  EXPECT_EQ(s.K_Fbeta, 1.23456);
  EXPECT_EQ(s.Text("Edit_KFbeta"), "1.235");
  EXPECT_EQ(trace, (std::vector<std::string>{"", "procedure ReadSTplusResults;", "K_Fbeta = 1.2346", ""}));
  EXPECT_EQ(s.Text("Edit_SH1"), "    1.500");
  EXPECT_EQ(s.Text("Edit_SH2"), "  0.000");  // no number reads as 0
  EXPECT_EQ(s.Gear2.DIN_Q, 7);
  EXPECT_EQ(s.Text("Edit_DIN_Q2"), "+7");  // the word unchanged
  EXPECT_EQ(s.Text("Edit_bsb2"), FloatToStrW(2 * s.Gear2.b, 8, 6));
}

TEST(SgsReadBack, AFailedReadLeavesTheDesignAsItWas) {
  tSgsTestData data;
  struct tCase {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"tooth number no integer", {"SICHERHEIT_S_F = 2 2", "ZAEHNEZAHL = 20 4x"}},
      {"quality no integer", {"SICHERHEIT_S_F = 2 2", "ISO_QUALITAET = 6"}},
      {"module 0", {"SICHERHEIT_S_F = 2 2", "NORMALMODUL = 0"}},
      {"reference diameter 0", {"SICHERHEIT_S_F = 2 2", "TEILKREISDURCHM = 0 0"}},
      {"reference diameters beyond range", {"SICHERHEIT_S_F = 2 2", "TEILKREISDURCHM = 1.5e308 1.6e308"}},
      {"b/d beyond range", {"SICHERHEIT_S_F = 2 2", "ZAHNBREITE = 1e300 1e300", "TEILKREISDURCHM = 1e-300 1e-300"}},
  };
  for (const auto& c : cases) {
    tSgsDesign s = Pair();
    std::vector<std::string> trace{"old"};
    EXPECT_ANY_THROW(ReadSTplusResults(s, c.lines, trace)) << c.name;
    EXPECT_EQ(s.S_F.Gear1, 0.0) << c.name;
    EXPECT_EQ(s.Text("Edit_SF1"), "") << c.name;
    EXPECT_EQ(s.Gear1.z, 20) << c.name;
    EXPECT_EQ(s.Gear1.m_n, 5) << c.name;
    EXPECT_EQ(trace, std::vector<std::string>{"old"}) << c.name;
  }
}

TEST(SgsCalcFormOvermass, FromTheActiveRootDiameter) {
  tSgsTestData data;
  tSgsDesign s = Pair();
  s.d_Nf.Gear1 = 92;
  s.d_Nf.Gear2 = 190;
  CalcFormOvermass(s);
  EXPECT_DOUBLE_EQ(s.c_F.Gear1, (92 - s.Gear1.d_Ff) * 0.5);
  EXPECT_DOUBLE_EQ(s.c_F.Gear2, (190 - s.Gear2.d_Ff) * 0.5);
}

namespace {


}  // namespace

TEST(SgsCalculation, WritesRunsReadsAndMakesTheResultLines) {
  tSgsTestData data;
  tSTplusDir place;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  place.Program("printf 'SICHERHEIT_S_F = 1.5 2.25\\r\\nNUTZKREISDURCHM_FUSS = 92 190\\r\\n' > '" + PathString(place.Sts()) + "'");
  tSgsDesign s = Pair();
  tSgsCalcOutput out = STplusCalculation(s, true);
  EXPECT_EQ(out.SteFile, fs::path(STplusPathSTE) / "Sgs.ste");
  EXPECT_EQ(ReadFileBytes(out.SteFile), JoinLinesCRLF(out.SteLines));
  EXPECT_EQ(ReadFileBytes(STplusConfigFile), "Eingabedatei = " + PathString(out.SteFile) + "\r\nAusgabedatei = " +
                                                 PathString(fs::path(STplusPathSTA) / "Sgs.sta") + "\r\n");
  EXPECT_EQ(s.S_F.Gear2, 2.25);
  // The form overmass comes from the active root diameters held before this run's results.
  EXPECT_EQ(s.c_F.Gear1, (0 - s.Gear1.d_Ff) * 0.5);
  ASSERT_EQ(out.ResultLines.size(), 4u);
  EXPECT_EQ(out.ResultLines[0], "");
  EXPECT_EQ(out.ResultLines[1], GetResultHeader());
  EXPECT_EQ(out.ResultLines[2], GetResultLine(s, PathString(out.StaFile), "xxx"));
  EXPECT_EQ(out.ResultLines[3], "");
  EXPECT_TRUE(io.Errors().empty());
}

TEST(SgsCalculation, AFailedRunLeavesTheDesignAsItWas) {
  tSgsTestData data;
  struct tCase {
    const char* name;
    const char* program;  // nullptr: no program
    const char* message;
    int config;  // 0 as made, 1 missing, 2 read-only
  } cases[] = {{"missing program", nullptr, "could not be started", 0},
               {"non-zero exit", "exit 2", "exit code 2", 0},
               {"writes nothing", "exit 0", "wrote no summary", 0},
               {"configuration missing", "", "does not exist", 1},
               {"configuration read-only", "", "read-only", 2}};
  for (const auto& c : cases) {
    tSTplusDir place;
    tScriptedUserIO io;
    tUserIOScope scope(io);
    if (c.program) place.Program(*c.program ? c.program : "printf 'SICHERHEIT_S_F = 1 1\\r\\n' > '" + PathString(place.Sts()) + "'");
    if (c.config == 1) fs::remove(STplusConfigFile);
    if (c.config == 2) fs::permissions(STplusConfigFile, fs::perms::owner_read);
    WriteFileAtomic(place.Sts(), "SICHERHEIT_S_F = 9 9\r\n");  // an old summary
    tSgsDesign s = Pair();
    s.Gear1.d = 1;  // UpdateGeometry would change it
    try {
      STplusCalculation(s, true);
      ADD_FAILURE() << c.name;
    } catch (const ESTplusRunError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
    EXPECT_EQ(s.S_F.Gear1, 0.0) << c.name;
    EXPECT_EQ(s.Gear1.d, 1.0) << c.name;
    EXPECT_EQ(s.c_F.Gear1, 0.0) << c.name;
  }
}

// The rating-factor edits that the ".ste" reader and the read-back both fill show one format.
TEST(SgsReadBack, RatingFactorEditsAsTheReaderShowsThem) {
  tSgsDesign s = Pair();
  Read(s, {"BREITENFAKTOR_K_HBETA = 1.23456", "STIRNFAKTOR_K_HALFA = 1.1", "STIRNFAKTOR_K_FALFA = 1.03125"});
  EXPECT_EQ(s.Text("Edit_KHbeta"), "1.2346");
  EXPECT_EQ(s.Text("Edit_KHalpha"), "1.1000");
  EXPECT_EQ(s.Text("Edit_KFalpha"), "1.0312");
}
