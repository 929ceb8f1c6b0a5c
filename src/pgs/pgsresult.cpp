#include "pgs/pgsresult.h"

#include "app/resultline.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"

const std::string& GetPgsResultHeader() {
  static const std::string header =
      "file name;S_FZ;S_FPZ;S_FPH;S_FH;S_HZ;S_HPZ;S_HPH;S_HH;S_BZP;S_BPH;S_SLZP;S_SLPH;S_F2737;S_FstA;"
      "S_FstVb;S_FstViE;S_FstVaE;S_FstV;eta_ZP;eta_PH;P_VZP;P_V_PH;eps_aZP;eps_bZP;eps_gZP;eps_aPH;eps_bPH;"
      "eps_gPH;s_anZ;s_anP;s_anH;s_aKZ;s_aKP;s_aKH;e_ftZ;e_ftP;e_ftH;e_fnZ;e_fnP;e_fnH;e_tZ; e_tP; e_tH;"
      "e_nZ; e_nP; e_nH;c*_Z;c*_PZ; c*_PH;c*_H;zeta_Za;zeta_PZa;zeta_PHa;zeta_Ha;zeta_Zf;zeta_PZf;zeta_PHf;"
      "zeta_Hf;m_n;alpha_n;a;beta;z_Z;z_P;z_H;x_Z;x_P;x_H;d_aZ;d_aP;d_aH;d_fZ;d_fP;d_fH;b_Z;b_P;b_H;d_Z;"
      "d_P;d_H;d_bZ;d_bP;d_bH;d_wZ;d_wPZ;d_wPH;d_wH;h_aPZ*;h_aPP*;h_aPH*;h_fPZ*;h_fPP*;h_fPH*;rho_fPZ*;"
      "rho_fPP*;rho_fPH*;Info;";
  return header;
}

std::string GetPgsResultLine(const tPgsDesign& s, const std::string& fileName, const std::string& info) {
  const tZahnrad* gears[3] = {&s.Sun, &s.Planet, &s.Ring};
  tResultLineBuilder b("STplus output file = " + fileName);
  auto values = [&b](std::initializer_list<double> vs, int w, int d) {
    for (double v : vs) b.Value(v, w, d);
  };
  // One value of each of the three gears.
  auto perGear = [&](double tZahnrad::* field, int w, int d) {
    for (const tZahnrad* g : gears) b.Value(g->*field, w, d);
  };
  values({s.S_FZ, s.S_FPZ, s.S_FPH, s.S_FH, s.S_HZ, s.S_HPZ, s.S_HPH, s.S_HH, s.S_BZP, s.S_BPH, s.S_SLZP, s.S_SLPH,
          s.S_F2737, s.S_FstA, s.S_FstVb, s.S_FstViE, s.S_FstVaE, s.S_FstV},
         5, 2);
  values({s.eta_ZP, s.eta_PH}, 6, 4);
  values({s.P_VZP, s.P_VPH}, 15, 4);
  values({s.eps_alphaZP, s.eps_betaZP, s.eps_gammaZP, s.eps_alphaPH, s.eps_betaPH, s.eps_gammaPH}, 8, 5);
  for (auto f : {&tZahnrad::s_an, &tZahnrad::s_Kn, &tZahnrad::e_ft, &tZahnrad::e_fn, &tZahnrad::e_t, &tZahnrad::e_n})
    perGear(f, 8, 5);
  values({s.cStarZ, s.cStarPZ, s.cStarPH, s.cStarH, s.zeta_Za, s.zeta_PZa, s.zeta_PHa, s.zeta_Ha, s.zeta_Zf,
          s.zeta_PZf, s.zeta_PHf, s.zeta_Hf},
         12, 5);
  values({s.Sun.m_n, Deg(s.Sun.alpha_n), s.a, Deg(s.Sun.beta)}, 7, 4);
  for (const tZahnrad* g : gears) b.Int(g->z);
  for (auto f : {&tZahnrad::x, &tZahnrad::d_a, &tZahnrad::d_f, &tZahnrad::b, &tZahnrad::d, &tZahnrad::d_b})
    perGear(f, 7, 4);
  values({s.d_wZ, s.d_wPZ, s.d_wPH, s.d_wH}, 7, 4);
  for (auto f : {&tZahnrad::h_aPStar, &tZahnrad::h_fPStar, &tZahnrad::rho_fPStar}) perGear(f, 7, 4);
  return b.Finish(info);
}
