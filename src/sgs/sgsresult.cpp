#include "sgs/sgsresult.h"

#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"

const std::string& GetResultHeader() {
  static const std::string header =
      "file name;S_F1;S_F2;S_H1;S_H2;S_B;S_SL;eta_zP;P_VzP;eps_g;s_an1;s_an2;s_aK1;s_aK2;e_ft1;e_ft2;e_fn1;"
      "e_fn2;e_t1; e_t2;e_n1; e_n2;c*_1;c*_2;c_1;c_2;zeta_a1;zeta_a2;zeta_f1;zeta_f2;m_n;alpha_n;a;beta;z_1;z_2;"
      "x_1;x_2;b_1;b_2;d_a1;d_a2;d_f1;d_f2;d_1;d_2;d_b1;d_b2;d_w1;d_w2;h_aP1*;h_aP2*;h_fP1*;h_fP2*;rho_fP1*;"
      "rho_fP2*;h_aP0*1;h_aP0*2;h_fP0*1;h_fP0*2;rho_aP0*1;rho_aP0*2;h_aP1*1;h_aP1*2;h_fP1*1;h_fP1*2;rho_aP1*1;"
      "rho_aP1*2;Z_X1;Z_X2;Y_X1;Y_X2;Info;";
  return header;
}

std::string GetResultLine(const tSgsDesign& s, const std::string& fileName, const std::string& info) {
  const tZahnrad& g1 = s.Gear1;
  const tZahnrad& g2 = s.Gear2;
  tResultLineBuilder b("STplus output file = " + fileName);
  b.Value(s.S_F.Gear1, 5, 2).Value(s.S_F.Gear2, 5, 2);
  b.Value(s.S_H.Gear1, 5, 2).Value(s.S_H.Gear2, 5, 2);
  b.Value(s.S_B, 5, 2).Value(s.S_SL, 5, 2);
  b.Value(s.eta, 6, 4).Value(s.P_VzP, 15, 4).Value(s.eps_gamma, 8, 5);
  b.Value(g1.s_an, 8, 5).Value(g2.s_an, 8, 5);
  b.Value(g1.s_Kn, 8, 5).Value(g2.s_Kn, 8, 5);
  b.Value(g1.e_ft, 8, 5).Value(g2.e_ft, 8, 5);
  b.Value(g1.e_fn, 8, 5).Value(g2.e_fn, 8, 5);
  b.Value(g1.e_t, 8, 5).Value(g2.e_t, 8, 5);
  b.Value(g1.e_n, 8, 5).Value(g2.e_n, 8, 5);
  b.Value(s.cStar.Gear1, 12, 5).Value(s.cStar.Gear2, 12, 5);
  b.Value(s.c.Gear1, 12, 5).Value(s.c.Gear2, 12, 5);
  b.Value(s.zeta_a.Gear1, 12, 5).Value(s.zeta_a.Gear2, 12, 5);
  b.Value(s.zeta_f.Gear1, 12, 5).Value(s.zeta_f.Gear2, 12, 5);
  b.Value(g1.m_n, 15, 6).Value(Deg(g1.alpha_n), 7, 4).Value(s.a, 7, 4).Value(Deg(g1.beta), 7, 4);
  b.Int(g1.z).Int(g2.z);
  b.Value(g1.x, 7, 4).Value(g2.x, 7, 4);
  b.Value(g1.b, 7, 4).Value(g2.b, 7, 4);
  b.Value(g1.d_a, 7, 4).Value(g2.d_a, 7, 4);
  b.Value(g1.d_f, 7, 4).Value(g2.d_f, 7, 4);
  b.Value(g1.d, 7, 4).Value(g2.d, 7, 4);
  b.Value(g1.d_b, 7, 4).Value(g2.d_b, 7, 4);
  b.Value(s.d_w.Gear1, 7, 4).Value(s.d_w.Gear2, 7, 4);
  b.Value(g1.h_aPStar, 7, 4).Value(g2.h_aPStar, 7, 4);
  b.Value(g1.h_fPStar, 7, 4).Value(g2.h_fPStar, 7, 4);
  b.Value(g1.rho_fPStar, 7, 4).Value(g2.rho_fPStar, 7, 4);
  b.Value(g1.h_aP0Star, 7, 4).Value(g2.h_aP0Star, 7, 4);
  b.Value(g1.h_fP0Star, 7, 4).Value(g2.h_fP0Star, 7, 4);
  b.Value(g1.rho_aP0Star, 7, 4).Value(g2.rho_aP0Star, 7, 4);
  b.Value(g1.h_aP1Star, 7, 4).Value(g2.h_aP1Star, 7, 4);
  b.Value(g1.h_fP1Star, 7, 4).Value(g2.h_fP1Star, 7, 4);
  b.Value(g1.rho_aP1Star, 7, 4).Value(g2.rho_aP1Star, 7, 4);
  b.Value(s.Z_X.Gear1, 7, 4).Value(s.Z_X.Gear2, 7, 4);
  b.Value(s.Y_X.Gear1, 7, 4).Value(s.Y_X.Gear2, 7, 4);
  return b.Finish(info);
}
