#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/namelists.h"
#include "sgs/sgserror.h"
#include "sgs/sgstestenv.h"
#include "support/tempdir.h"

namespace {
}  // namespace

TEST(SgsDesign, CreateHoldsPlainGearsAndTheFirstNames) {
  tSgsTestData data;
  tSgsDesign s;
  EXPECT_EQ(s.Gear1.z, 0);
  EXPECT_EQ(s.Gear1.Abmass_Tol_Reihe, "cd");
  EXPECT_EQ(s.Gear2.R_zF, 12.0);
  EXPECT_EQ(s.K_A, 0.0);
  EXPECT_EQ(s.Schmierstoff, "");
  EXPECT_EQ(*s.WstItems, (std::vector<std::string>{"16MnCr5", "20MnCr5-MQb", "42CrMo4"}));
  EXPECT_EQ(*s.OelItems, (std::vector<std::string>{"ISO-VG-100", "Castrol-BOT-280-B", "Castrol-BOT-352-B1"}));
  EXPECT_EQ(s.WstRad1Index, 0);
  EXPECT_EQ(s.WstRad2Index, 0);
  EXPECT_EQ(s.OelIndex, 0);
  EXPECT_EQ(s.Text("Edit_YA1"), "1.0");
  EXPECT_EQ(s.Text("Edit_Benutzertext1"), "KVT - Varlum");
  EXPECT_EQ(s.Text("Edit_Kundenzeichnungs_Nr2"), "8");
  EXPECT_TRUE(s.LoadSpectrum.empty());
}

TEST(SgsDesign, CreateByCentreDistance) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 150, 0.4, 500, 1000);
  EXPECT_DOUBLE_EQ(s.m_n, 5);
  EXPECT_DOUBLE_EQ(s.Gear1.d, 100);
  EXPECT_DOUBLE_EQ(s.Gear2.d, 200);
  EXPECT_DOUBLE_EQ(s.a_d, 150);
  EXPECT_DOUBLE_EQ(s.a, 150);
  EXPECT_DOUBLE_EQ(s.Gear1.b, 40);
  EXPECT_DOUBLE_EQ(s.Gear2.b, 40);
  EXPECT_DOUBLE_EQ(s.Gear1.d_a, 110);
  EXPECT_DOUBLE_EQ(s.Gear1.d_f, 86);
  EXPECT_DOUBLE_EQ(s.Gear2.d_a, 210);
  EXPECT_DOUBLE_EQ(s.Gear2.d_f, 186);
  EXPECT_DOUBLE_EQ(s.T2, 1000);
  EXPECT_EQ(s.alpha_wt, 0.0);
  EXPECT_EQ(s.KStar, 0.0);
  // The load defaults.
  EXPECT_EQ(s.S_Fmin, 1.3);
  EXPECT_EQ(s.S_Hmin, 1.0);
  EXPECT_EQ(s.K_A, 1.25);
  EXPECT_EQ(s.K_v, 1.025);
  EXPECT_EQ(s.K_Hbeta, 1.05);
  EXPECT_EQ(s.K_Halpha, 1.05);
  EXPECT_EQ(s.K_Fbeta, 1.1);
  EXPECT_EQ(s.K_Falpha, 1.1);
  EXPECT_EQ(s.X_S, 1.0);
  EXPECT_EQ(s.Y_A.Gear1, 1.0);
  EXPECT_EQ(s.Z_X.Gear2, 1.0);
  EXPECT_EQ(s.Y_X.Gear1, 0.0);  // left alone until the geometry is brought up to date
  EXPECT_EQ(s.Oeltemperatur, 70);
  EXPECT_EQ(s.alpha_n, 0.3490658503988659);
  EXPECT_EQ(s.RefProfile.h_fPStar, 1.4);
  EXPECT_EQ(s.L_h, 8000);
  EXPECT_EQ(s.Unlegiertes_Oel, "nein");
  EXPECT_EQ(s.ISO_6336_2006, "ja");
  EXPECT_EQ(s.Ausdruck_FVA166, "ja");
  EXPECT_EQ(s.Einlauf, "ja");
  EXPECT_EQ(s.Flanken_geschnitten, "nein");
  EXPECT_FALSE(s.Checks.FlankenGeschnitten);
  EXPECT_EQ(s.Breiten_korrigiert, "ja");
  EXPECT_TRUE(s.Checks.BreitenKorrigiert);
  EXPECT_EQ(s.Rad_1_treibt, "Ritzel");
  // The tool defaults.
  for (const tZahnrad* g : {&s.Gear1, &s.Gear2}) {
    EXPECT_EQ(g->h_K, 0.1);
    EXPECT_EQ(g->b_sbStar, 1.0);
    EXPECT_EQ(g->cStar, 0.25);
    EXPECT_EQ(g->Werkstoff, "20MnCr5-MQb");
    EXPECT_EQ(g->Gruebchen_Zulaessig, "nein");
  }
  EXPECT_EQ(s.Gear1.Wkz0, "Wkz0_1");
  EXPECT_EQ(s.Gear1.Wkz1, "Wkz1_1");
  EXPECT_EQ(s.Gear2.Wkz0, "Wkz0_2");
  EXPECT_EQ(s.Gear2.Wkz1, "Wkz1_2");
  // The choices list each name once and show what the design uses.
  EXPECT_EQ(s.WstItems->size(), 3u);
  EXPECT_EQ((*s.WstItems)[s.WstRad1Index], "20MnCr5-MQb");
  EXPECT_EQ((*s.WstItems)[s.WstRad2Index], "20MnCr5-MQb");
  EXPECT_EQ(s.Schmierstoff, "Castrol-BOT-280-B");
  EXPECT_EQ((*s.OelItems)[s.OelIndex], "Castrol-BOT-280-B");
}

// Expected values computed independently: d_p = (2000 T_p / K* / bd1 (u + 1) / u)^(1/3).
TEST(SgsDesign, CreateByKStarSizesThePinion) {
  tSgsTestData data;
  struct tCase {
    int z1, z2;
    double T2, m_t, b;
  } cases[] = {{17, 52, 1359.6470588235295, 3.06523409397233, 52.10897959752961},
               {52, 17, 145.31730769230768, 2.1116025286337616, 35.897242986773946}};
  for (const auto& c : cases) {
    tSgsDesign s = tSgsDesign::CreateByKStar(c.z1, c.z2, 0.0, 8.337, 1.0, 444.5, 15000);
    EXPECT_NEAR(s.T2, c.T2, 1e-9) << c.z1;
    EXPECT_NEAR(s.m_t, c.m_t, 1e-12) << c.z1;
    EXPECT_NEAR(s.m_n, c.m_t, 1e-12) << c.z1;
    EXPECT_NEAR(s.Gear1.b, c.b, 1e-10) << c.z1;
    EXPECT_NEAR(s.Gear2.b, c.b, 1e-10) << c.z1;
    EXPECT_NEAR(s.a, (c.z1 + c.z2) * c.m_t / 2, 1e-10) << c.z1;
    EXPECT_EQ(s.a, s.a_d);
    EXPECT_NEAR(s.alpha_wt, Rad(20), 1e-12) << c.z1;
    EXPECT_EQ(s.KStar, 8.337);
    for (const tZahnrad* g : {&s.Gear1, &s.Gear2}) {
      EXPECT_EQ(g->h_aP0Star, 1.25);
      EXPECT_EQ(g->rho_aP0Star, 0.25);
      EXPECT_EQ(g->h_fP0Star, 1.25);
      EXPECT_EQ(g->h_aP1Star, 1.25);
      EXPECT_EQ(g->rho_aP1Star, 0.25);
      EXPECT_EQ(g->h_fP1Star, 1.25);
      EXPECT_EQ(g->q, 0.1);
      EXPECT_EQ(g->h_K, 0.1);
      EXPECT_EQ(g->k, 0.0);
    }
  }
}

TEST(SgsDesign, UpdateGeometryAndSizeFactors) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, Rad(15), 8.337, 1.0, 444.5, 15000);
  EXPECT_NEAR(s.m_n, 2.9607887749896467, 1e-12);
  s.UpdateGeometry();
  EXPECT_NEAR(s.alpha_wt, Rad(20.64689648704647), 1e-9);
  // Both gears case-hardened (20MnCr5... is only the name; 16MnCr5 gave the heat treatment).
  EXPECT_NEAR(s.Y_X.Gear1, 1.102403160438872, 1e-12);
  EXPECT_NEAR(s.Y_X.Gear2, 1.102403160438872, 1e-12);
  EXPECT_NEAR(s.Z_X.Gear1, 1.0844639096718727, 1e-9);
  EXPECT_NEAR(s.Z_X.Gear2, 0.9630753041077414, 1e-9);
  EXPECT_EQ(s.Text("Edit_YX1"), "1.10240");
  EXPECT_EQ(s.Text("Edit_ZX2"), "0.96308");

  // Checked size-factor boxes give 1.0.
  s.Checks.YX = true;
  s.Checks.ZX = true;
  s.UpdateGeometry();
  EXPECT_EQ(s.Y_X.Gear1, 1.0);
  EXPECT_EQ(s.Z_X.Gear2, 1.0);
  EXPECT_EQ(s.Text("Edit_ZX1"), "1.00000");

  // A gear that is not case-hardened gets 1.0; outside 0.45..20 mm Y_X is 1.0 and Z_X stays.
  s.Checks.YX = false;
  s.Checks.ZX = false;
  s.Gear2.Waermebehandlung = "VERGUETET";
  s.UpdateGeometry();
  EXPECT_EQ(s.Y_X.Gear2, 1.0);
  EXPECT_EQ(s.Z_X.Gear2, 1.0);
  s.Z_X.Gear1 = 0.77;
  s.Gear1.m_n = s.Gear2.m_n = 25;
  s.a = (17 + 52) * 25 / std::cos(Rad(15)) / 2;
  s.UpdateGeometry();
  EXPECT_EQ(s.Y_X.Gear1, 1.0);
  EXPECT_EQ(s.Z_X.Gear1, 0.77);
}

TEST(SgsDesign, UpdateGeometryRefusesACentreDistanceWithoutPressureAngle) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 150, 0.4, 500, 1000);
  s.UpdateGeometry();
  const double awt = s.alpha_wt;
  for (double a : {0.0, 100.0}) {  // no centre distance; far too small for the pair
    s.a = a;
    EXPECT_THROW(s.UpdateGeometry(), ESgsError) << a;
    EXPECT_EQ(s.alpha_wt, awt);
    EXPECT_TRUE(std::isfinite(s.a_d));
  }
}

TEST(SgsDesign, ConstructorsRefuseMeaninglessArguments) {
  tSgsTestData data;
  EXPECT_THROW(tSgsDesign::CreateByKStar(0, 40, 0, 8, 1, 100, 1000), ESgsError);
  EXPECT_THROW(tSgsDesign::CreateByKStar(20, 40, 0, 0, 1, 100, 1000), ESgsError);
  EXPECT_THROW(tSgsDesign::CreateByKStar(20, 40, 0, 8, 0, 100, 1000), ESgsError);
  EXPECT_THROW(tSgsDesign::CreateByKStar(20, 40, Rad(90), 8, 1, 100, 1000), ESgsError);
  EXPECT_THROW(tSgsDesign::CreateByCentreDistance(20, 0, 0, 150, 1, 100, 1000), ESgsError);
  EXPECT_THROW(tSgsDesign::CreateByCentreDistance(20, 40, 0, 0, 1, 100, 1000), ESgsError);
}

TEST(SgsNameLists, OnlyTheBlankSeparatesAndCaseOfTheKeyDoesNotMatter) {
  const std::vector<std::string> lines = {
      "SCHMIERSTOFFBEZEICHNUNG = A", "schmierstoffbezeichnung = B", "SCHMIERSTOFFBEZEICHNUNG: = C",
      "SCHMIERSTOFFBEZEICHNUNG\t= D", "  SCHMIERSTOFFBEZEICHNUNG   =   E  ", "Viskositaet = 100",
      " x SCHMIERSTOFFBEZEICHNUNG = F"};
  EXPECT_EQ(NameItems(lines, "SCHMIERSTOFFBEZEICHNUNG"), (std::vector<std::string>{"A", "B", "E"}));
}

TEST(SgsNameLists, MissingFileGivesNoNamesAndAChangedFileIsReadAgain) {
  tTempDir dir;
  EXPECT_TRUE(ReadNameItems(PathString(dir.path() / "none.oel"), "SCHMIERSTOFFBEZEICHNUNG")->empty());
  const std::string f = PathString(dir.path() / "o.oel");
  WriteFileAtomic(f, "SCHMIERSTOFFBEZEICHNUNG = A\r\n");
  EXPECT_EQ(*ReadNameItems(f, "SCHMIERSTOFFBEZEICHNUNG"), (std::vector<std::string>{"A"}));
  WriteFileAtomic(f, "SCHMIERSTOFFBEZEICHNUNG = A\r\nSCHMIERSTOFFBEZEICHNUNG = BB\r\n");
  EXPECT_EQ(*ReadNameItems(f, "SCHMIERSTOFFBEZEICHNUNG"), (std::vector<std::string>{"A", "BB"}));
}
