// The planetary data listing: the listing of one fixed stage (values set by hand, so that every
// number in the golden text is the one the stage holds) pinned as golden text, and its edge cases.
#include "pgs/pgslisting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGolden = fs::path(TEST_FIXTURES_DIR) / "pgs" / "listing.txt";

tPgsDesign FixedStage() {
  tPgsDesign s;
  tZahnrad* g[3] = {&s.Sun, &s.Planet, &s.Ring};
  const int z[3] = {20, 31, -82};
  const char* sfx[3] = {"Z", "P", "H"};
  for (int i = 0; i < 3; ++i) {
    tZahnrad& x = *g[i];
    x.z = z[i];
    x.m_n = 2.5;
    x.alpha_n = Rad(20);
    x.beta = i == 0 ? Rad(15) : Rad(-15);
    x.d_a = 100.25 + i;
    x.b = 40 + i;
    x.x = 0.125 * (i + 1);
    x.b_K = 0.2;
    x.h_K = 0.1;
    x.cStar = 0.25;
    x.s_anStar = 0.2;
    x.q = 0.05;
    x.Wkz0 = std::string("pre_") + sfx[i];
    x.Wkz1 = std::string("fin_") + sfx[i];
    x.DIN_Q = 6 + i;
    x.ISO_Q = 7 + i;
    x.Abmass_Tol_Reihe = "cd25";
    x.Werkstoff = "18CrNiMo7-6";
    x.Gruebchen_Zulaessig = "nein";
    x.R_zH = 3.2;
    x.R_zF = 12.5;
    x.R_aH = 0.8;
    x.R_aF = 6.3;
    x.s_rStar = 3.5;
    x.b_sbStar = 1;
    x.h_aP0Star = 1.25;
    x.rho_aP0Star = 0.38;
    x.h_fP0Star = 1.1;
    x.h_FfP0Star = 1.0;
    x.pr_tP0Star = 0.02;
    x.alpha_tprP0 = 0.1;
    x.h_prP0Star = 0.3;
    x.h_aP1Star = 1.2;
    x.rho_aP1Star = 0.3;
    x.h_fP1Star = 1.05;
    x.h_FfP1Star = 0.95;
    x.m_t = 2.588190451;
    x.s_a = 1.7 + i;
    x.s_t = 4.0 + i;
    x.d = 51.76 * (i + 1);
    x.d_n = 55.5 * (i + 1);
    x.d_b = 48.25 * (i + 1);
    x.d_bn = 52.0 * (i + 1);
    x.d_f = 46.5 * (i + 1);
    x.alpha_t = Rad(20.646896);
    x.alpha_a = Rad(31.5 + i);
    x.beta_b = Rad(14.076);
    x.A_sne = -0.05 * (i + 1);
    x.x_E0 = 0.1 * i;
    x.x_E1 = 0.05 * i;
    x.h_aPStar = 1;
    x.h_fPStar = 1.25;
    x.rho_fPStar = 0.38;
    x.k = -0.01 * i;
  }
  s.Ring.SRz0 = 28;
  s.Ring.SRx0 = 0.1;
  s.Ring.SRz1 = 29;
  s.Ring.SRx1 = 0.2;
  s.a = 64.5;
  s.b_mvZP = 0.5;
  s.b_mvPH = -0.5;
  s.Benutzertext1 = "hoist stage";
  s.Kundenzeichnungs_Nr2 = "K 7";
  s.T_Z = 1500;
  s.n_Z = 1450.5;
  s.n_S = 285.75;
  s.Rad_1_treibt = "Sonne";
  s.p = 4;
  s.Schmierstoff = "ISO-VG-220";
  s.Oeltemperatur = 80;
  s.Flanken_geschnittenZP = s.Flanken_geschnittenPH = "nein";
  s.Breiten_korrigiertZP = s.Breiten_korrigiertPH = "ja";
  s.L_h = 20000;
  s.Y_AZ = 0.85;
  s.Y_AP = 0.7;
  s.Y_AH = 0.85;
  s.K_gammaZP = s.K_gammaPH = 1.1;
  s.LoadSpectrum = {{1.0, 0.5, 0.25}, {-0.25, 1.0, 0.75}};
  s.ISO_6336_2006ZP = s.ISO_6336_2006PH = "ja";
  s.VDI_2737 = "ja";
  s.FVA_389 = "J";
  s.S_HminZP = s.S_HminPH = 1.1;
  s.S_FminZP = s.S_FminPH = 1.3;
  s.K_A = 1.25;
  s.K_vZP = 1.05;
  s.K_HbetaPH = 1.2;
  s.X_SZP = s.X_SPH = 1;
  s.Y_XZ = s.Y_XP = s.Y_XH = 1;
  s.Z_XZ = s.Z_XP = s.Z_XH = 1;
  s.ISO_TR_13989ZP = s.ISO_TR_13989PH = "nein";
  s.K_A13989ZP = s.K_A13989PH = 1;
  s.F_a13989ZP = 120.5;
  s.phi13989PH = 0.5;
  s.K_BalphaZP = 0;
  s.K_BalphaPH = 1.2;
  s.K_BbetaZP = s.K_BbetaPH = 1;
  s.Ausdruck_in_Englisch = "ja";
  s.Ausdruck_Deckblatt = "nein";
  s.PlotTexts["Plotformat"] = {"a4h", "a4h", "a4h"};
  s.PlotTexts["Plot_Eingriff"] = {"1", "1", ""};
  s.PlotTexts["Plot_Verzahnung_w1"] = {"1", "0", "1"};
  s.a_dZP = 65.2;
  s.a_dPH = -66.8;
  s.alpha_wtZP = Rad(19.5);
  s.alpha_wtPH = Rad(21.5);
  s.eps_alphaZP = 1.55;
  s.eps_alphaPH = 1.75;
  s.eps_betaZP = 1.3;
  s.eps_betaPH = 1.35;
  s.eps_gammaZP = 2.85;
  s.eps_gammaPH = 3.1;
  s.sum_xZP = -0.25;
  s.sum_xPH = 0.375;
  s.T_P = 575.5;
  s.T_H = 6150;
  s.T_S = 7650;
  s.n_P = -512.25;
  return s;
}

}  // namespace

TEST(PgsListing, FixedStageGivesTheGoldenText) {
  EXPECT_EQ(PgsDataListing(FixedStage()), ReadLines(kGolden));
}

TEST(PgsListing, EdgeCases) {
  // A stage never read or computed: zeros and empty texts; no load spectrum gives three empty
  // lines before the rating section; a K_B factor of exactly 0 shows "%".
  const std::vector<std::string> l = PgsDataListing(tPgsDesign());
  auto at = [&](const std::string& line) { return std::find(l.begin(), l.end(), line) - l.begin(); };
  const auto web = at("Rel_Stegbreite =          0.0000          0.0000          0.0000");
  ASSERT_LT(web, static_cast<long>(l.size()));
  EXPECT_EQ(l[web + 1], "");
  EXPECT_EQ(l[web + 2], "");
  EXPECT_EQ(l[web + 3], "");
  EXPECT_EQ(l[web + 4], "$ TR_DIN3990_1987");
  EXPECT_LT(at("Stirnfaktor_K_Balfa = % %"), static_cast<long>(l.size()));
  EXPECT_LT(at("Werkstoff =   "), static_cast<long>(l.size()));
  EXPECT_LT(at("       Benutzertext1 =  "), static_cast<long>(l.size()));
}
