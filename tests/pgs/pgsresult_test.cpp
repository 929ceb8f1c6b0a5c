// The planetary result table: header and one line per rating.
#include "pgs/pgsresult.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgstestenv.h"

namespace {

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> parts;
  size_t b = 0;
  for (;;) {
    const size_t e = s.find(';', b);
    parts.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
    if (e == std::string::npos) return parts;
    b = e + 1;
  }
}

TEST(PgsResultTable, Header) {
  const std::string expected =
      "file name;S_FZ;S_FPZ;S_FPH;S_FH;S_HZ;S_HPZ;S_HPH;S_HH;S_BZP;S_BPH;S_SLZP;S_SLPH;S_F2737;S_FstA;S_FstVb;"
      "S_FstViE;S_FstVaE;S_FstV;eta_ZP;eta_PH;P_VZP;P_V_PH;eps_aZP;eps_bZP;eps_gZP;eps_aPH;eps_bPH;eps_gPH;s_anZ;"
      "s_anP;s_anH;s_aKZ;s_aKP;s_aKH;e_ftZ;e_ftP;e_ftH;e_fnZ;e_fnP;e_fnH;e_tZ; e_tP; e_tH;e_nZ; e_nP; e_nH;c*_Z;"
      "c*_PZ; c*_PH;c*_H;zeta_Za;zeta_PZa;zeta_PHa;zeta_Ha;zeta_Zf;zeta_PZf;zeta_PHf;zeta_Hf;m_n;alpha_n;a;beta;"
      "z_Z;z_P;z_H;x_Z;x_P;x_H;d_aZ;d_aP;d_aH;d_fZ;d_fP;d_fH;b_Z;b_P;b_H;d_Z;d_P;d_H;d_bZ;d_bP;d_bH;d_wZ;d_wPZ;"
      "d_wPH;d_wH;h_aPZ*;h_aPP*;h_aPH*;h_fPZ*;h_fPP*;h_fPH*;rho_fPZ*;rho_fPP*;rho_fPH*;Info;";
  const std::string& h = GetPgsResultHeader();
  EXPECT_EQ(h, expected);
  EXPECT_EQ(h.size(), 608u);
  const auto names = Split(h);
  ASSERT_EQ(names.size(), 99u);  // 98 names and the empty piece after the last ';'
  EXPECT_EQ(names[98], "");
  for (int i : {42, 43, 45, 46, 49}) EXPECT_EQ(names[i][0], ' ') << names[i];
}

TEST(PgsResultTable, LineOfAKStarStage) {
  tPgsTestData env;
  tPgsDesign s = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  s.S_FZ = 1.5;
  s.S_HH = 0.995;
  s.S_FstV = 12.345;
  s.eta_PH = 0.98765;
  s.P_VPH = 1234.56789;
  s.cStarH = 0.25;
  s.zeta_Hf = -1.5;
  const std::string line = GetPgsResultLine(s, "C:\\x\\Pgs.sta", "");
  const auto p = Split(line);
  ASSERT_EQ(p.size(), 98u);
  EXPECT_EQ(p[0], "STplus output file = C:\\x\\Pgs.sta");
  EXPECT_EQ(line.back(), ';');  // the separator before the empty info text
  EXPECT_EQ(p[97], "");
  EXPECT_EQ(p[1], " 1.50");
  EXPECT_EQ(p[8], " 0.99");  // 0.995 is held as 0.99499...
  EXPECT_EQ(p[18], "12.35");  // 12.345 is held as 12.3450000000000006...
  EXPECT_EQ(p[20], "0.9877");
  EXPECT_EQ(p[22], "      1234.5679");
  EXPECT_EQ(p[50], "     0.25000");
  EXPECT_EQ(p[58], "    -1.50000");
  // Geometry: m_n 1.771332, a 45.240294, d_H = -3 * 45.240294 (reference_values.py).
  EXPECT_EQ(p[59], " 1.7713");
  EXPECT_EQ(p[60], "20.0000");
  EXPECT_EQ(p[61], "45.2403");
  EXPECT_EQ(p[62], "20.0000");
  EXPECT_EQ(p[63], "24");
  EXPECT_EQ(p[64], "24");
  EXPECT_EQ(p[65], "-72");
  EXPECT_EQ(p[77], "45.8403");
  EXPECT_EQ(p[80], "-135.7209");
  EXPECT_EQ(p[84], "45.2403");
  EXPECT_EQ(p[86], "45.2403");
  EXPECT_EQ(p[87], "-135.7209");
  // The ring gear's diameters keep their sign.
  for (int i : {71, 74, 80, 83, 87}) EXPECT_EQ(p[i].find_first_not_of(' '), p[i].find('-')) << i << " " << p[i];
  EXPECT_EQ(p[89], FloatToStrW(s.Planet.h_aPStar, 7, 4));
  EXPECT_EQ(p[96], FloatToStrW(s.Ring.rho_fPStar, 7, 4));
  // The info text is the last piece, after the last ';'.
  EXPECT_EQ(GetPgsResultLine(s, "C:\\x\\Pgs.sta", "xxx"), line + "xxx");
}

TEST(PgsResultTable, UndefinedValueMakesNoLine) {
  tPgsTestData env;
  tPgsDesign s = tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000);
  s.P_VZP = std::nan("");
  EXPECT_THROW(GetPgsResultLine(s, "f", "xxx"), std::exception);
}

}  // namespace
