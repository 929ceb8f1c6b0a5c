#include "stplus/summary.h"

#include <cmath>

#include "app/numtext.h"

namespace {

constexpr int kLen = 6;    // decimals of lengths, coefficients and ratios
constexpr int kAngle = 12; // decimals of angles (degrees)

struct tWriter {
  std::vector<std::string>& out;
  void Line(const char* key, const std::string& v1) { out.push_back(std::string(key) + " = " + v1); }
  void Line(const char* key, const std::string& v1, const std::string& v2) {
    out.push_back(std::string(key) + " = " + v1 + " " + v2);
  }
  void Num(const char* key, double v, int dec = kLen) { Line(key, SummaryNumber(v, dec, key)); }
  void Num2(const char* key, double v1, double v2, int dec = kLen) {
    Line(key, SummaryNumber(v1, dec, key), SummaryNumber(v2, dec, key));
  }
};

std::string TextWord(const std::string& s) { return s.empty() ? "%" : s; }

// A tolerance text such as "cd25": the deviation series (letters) and the tolerance digits.
void SplitTolerance(const std::string& t, std::string& series, std::string& digits) {
  size_t i = 0;
  while (i < t.size() && !(t[i] >= '0' && t[i] <= '9')) ++i;
  series = t.substr(0, i);
  digits = t.substr(i);
}


void MeshLines(std::vector<std::string>& out, const tSteInput& in, const tStageGeometry& geo, int mi,
               const tMeshRatingValues& r) {
  tWriter w{out};
  const tMeshGeometry& m = geo.mesh[mi];
  const tGearGeometry& g1 = geo.gear[m.g1];
  const tGearGeometry& g2 = geo.gear[m.g2];
  const tSteGear& s1 = in.gear[m.g1];
  const tSteGear& s2 = in.gear[m.g2];
  const tSteMesh& sm = in.mesh[mi];
  auto load = [&](const char* key, double v, int dec = 3) {
    if (r.computed) w.Num(key, v, dec);
    else w.Line(key, "0");
  };
  auto load2 = [&](const char* key, double v1, double v2, int dec = 3) {
    if (r.computed) w.Num2(key, v1, v2, dec);
    else w.Line(key, "0", "0");
  };
  auto factor = [&](const char* key, const std::optional<double>& given, double used) {
    if (r.computed) w.Num(key, used, 4);
    else if (given) w.Num(key, *given, kLen);
    else w.Line(key, "0");
  };
  auto factor2 = [&](const char* key, const std::optional<double>& given1, const std::optional<double>& given2,
                     const std::array<double, 2>& used) {
    if (r.computed) {
      w.Num2(key, used[0], used[1], 4);
    } else {
      w.Line(key, given1 ? SummaryNumber(*given1, kLen, key) : "0", given2 ? SummaryNumber(*given2, kLen, key) : "0");
    }
  };

  w.Num("NORMALEINGRIFFSWINKEL", in.alpha_n_deg, kAngle);
  w.Num2("SCHRAEGUNGSWINKEL_TEILK", g1.beta_deg, g2.beta_deg, kAngle);
  w.Line("ZAEHNEZAHL", std::to_string(g1.z), std::to_string(g2.z));
  w.Num("ACHSABSTAND", m.a);
  w.Num("NORMALMODUL", in.m_n);
  w.Num2("PROFILVERSCHIEBFAKTOR", g1.x, g2.x);
  w.Num("PROFILUEBERDECKUNG", m.eps_alpha);
  w.Num("SPRUNGUEBERDECKUNG", m.eps_beta);
  w.Num("GESAMTUEBERDECKUNG", m.eps_gamma);
  w.Num2("ZAHNBREITE", g1.b, g2.b);  // before TEILKREISDURCHM: the system takes b/d1 from it
  w.Num2("FASE_JE_ZAHNENDE", g1.b_K, g2.b_K);
  w.Num("GEMEINSAME_BREITE", m.b_gem);
  w.Num("MITTENVERSATZ", m.b_mv);
  w.Num2("WAELZKREISDURCHM", m.d_w1, m.d_w2);
  w.Num2("TEILKREISDURCHM", g1.d, g2.d);
  w.Num2("GRUNDKREISDURCHM", g1.d_b, g2.d_b);
  w.Num2("KOPFKREISDURCHM", g1.d_a, g2.d_a);
  w.Num2("KOPFFORMKREISDURCHM", g1.d_Fa, g2.d_Fa);
  w.Num2("KOPFKANTENBRUCH", g1.h_K, g2.h_K);
  w.Num2("NUTZKREISDURCHM_KOPF", m.d_Na1, m.d_Na2);
  w.Num2("NUTZKREISDURCHM_FUSS", m.d_Nf1, m.d_Nf2);
  w.Num2("FUSSFORMKREISDURCHM", g1.d_Ff, g2.d_Ff);
  w.Num2("FORMUEBERMASS", m.c_F1, m.c_F2);
  w.Num2("FUSSFREISCHNITT", g1.F_sn, g2.F_sn);
  w.Num2("DURCHM_FUSSFREISCHNITT", g1.d_Fsn, g2.d_Fsn);
  w.Num2("FUSSKREISDURCHM", g1.d_f, g2.d_f);
  w.Num2("KOPFSPIEL", m.c1, m.c2);
  w.Num2("BEZOGENES_KOPFSPIEL", m.c1 / in.m_n, m.c2 / in.m_n);
  w.Num2("SPEZ_GLEITEN_KOPF", m.zeta_a1, m.zeta_a2);
  w.Num2("SPEZ_GLEITEN_FUSS", m.zeta_f1, m.zeta_f2);
  w.Num2("ZAHNDICKE_STIRNSCHNITT", g1.s_t, g2.s_t);
  w.Num2("ZAHNDICKE_NORMAL", g1.s_n, g2.s_n);
  w.Num2("ZAHNDICKE_KOPF", g1.s_an, g2.s_an);
  w.Num2("RESTDICKE", g1.s_Kn, g2.s_Kn);
  w.Num2("BEZ_STEGBREITE", s1.b_sbStar, s2.b_sbStar);
  w.Num2("WKZ_KOPFHOEHENFAKTOR_V", s1.pre.h_aStar, s2.pre.h_aStar);
  w.Num2("WKZ_KOPFABRUNDUNGSF_V", s1.pre.rho_aStar, s2.pre.rho_aStar);
  w.Num2("WKZ_FUSSHOEHENF_V", s1.pre.h_fStar, s2.pre.h_fStar);
  w.Num2("BEARBEITUNGSZUGABE_V", s1.q, s2.q);
  w.Num2("WKZ_KOPFHOEHENFAKTOR", s1.fin.h_aStar, s2.fin.h_aStar);
  w.Num2("WKZ_KOPFABRUNDUNGSF", s1.fin.rho_aStar, s2.fin.rho_aStar);
  w.Num2("WKZ_FUSSHOEHENF", s1.fin.h_fStar, s2.fin.h_fStar);
  w.Num("NENNDREHMOMENT", m.T1);
  if (r.computed) w.Num("NENNDREHZAHL", r.n1);
  else w.Num("NENNDREHZAHL", mi == 0 ? in.n.value_or(0.0) : 0.0);
  w.Num("LEBENSDAUER", in.L_h);
  w.Num("K_FAKTOR", m.KStar);
  w.Num("ANWENDUNGSFAKTOR_K_A", in.K_A);
  factor("DYNAMIKFAKTOR_K_V", sm.K_v, r.K_v);
  factor("BREITENFAKTOR_K_HBETA", sm.K_Hbeta, r.K_Hbeta);
  factor("STIRNFAKTOR_K_HALFA", sm.K_Halpha, r.K_Halpha);
  factor("BREITENFAKTOR_K_FBETA", sm.K_Fbeta, r.K_Fbeta);
  factor("STIRNFAKTOR_K_FALFA", sm.K_Falpha, r.K_Falpha);
  factor2("GROESSENFAKTOR_Z_X", s1.Z_X, s2.Z_X, r.Z_X);
  factor2("GROESSENFAKTOR_Y_X", s1.Y_X, s2.Y_X, r.Y_X);
  w.Num("SICHERHEIT_S_F_MIN", sm.S_Fmin);
  w.Num("SICHERHEIT_S_H_MIN", sm.S_Hmin);
  w.Line("WERKSTOFF", TextWord(s1.material), TextWord(s2.material));
  w.Line("SCHMIERSTOFF", TextWord(in.lubricant));
  w.Num("OELTEMPERATUR", in.theta_oil);
  w.Num("SCHMIERUNGSFAKTOR_X_S", sm.X_S);
  w.Line("DIN_QUALITAET", std::to_string(s1.DIN_Q), std::to_string(s2.DIN_Q));
  w.Line("ISO_QUALITAET", std::to_string(s1.ISO_Q), std::to_string(s2.ISO_Q));
  // The system lower-cases the series and appends the digits; a tolerance that cannot be split
  // the same way on both gears goes whole into the series.
  std::string ser1, dig1, ser2, dig2;
  SplitTolerance(s1.tolerance, ser1, dig1);
  SplitTolerance(s2.tolerance, ser2, dig2);
  if (!ser1.empty() && !ser2.empty() && !dig1.empty() && !dig2.empty()) {
    w.Line("ABMASSREIHE", UpperCaseAscii(ser1), UpperCaseAscii(ser2));
    w.Line("TOLERANZREIHE", dig1, dig2);
  } else {
    w.Line("ABMASSREIHE", TextWord(s1.tolerance), TextWord(s2.tolerance));
  }
  w.Num2("RAUHTIEFE_FLANKE", s1.R_zH, s2.R_zH);
  w.Num2("RAUHTIEFE_FUSS", s1.R_zF, s2.R_zF);
  load2("SICHERHEIT_S_F", r.S_F[0], r.S_F[1]);
  load2("SICHERHEIT_SH", r.S_H[0], r.S_H[1]);
  load("SICHERHEIT_S_B", r.S_B);
  load("SICHERHEIT_S_INTS", r.S_SL);
  load("SICHERHEIT_S_SL", r.S_SL);
  load("VERZ.WIRKUNGSGRAD", r.eta, 6);
  load("VERZ.VERLUSTLEISTUNG", r.P_V, 6);
  if (in.planetary && r.computed && r.S_B_SL_13989) {
    // The second scuffing rating; the system's scan stops before this line.
    out.push_back("$ TR_ISO_TR_13989_2000");
    w.Num("SICHERHEIT_S_B", r.S_B_SL_13989->first, 3);
    w.Num("SICHERHEIT_S_INTS", r.S_B_SL_13989->second, 3);
    w.Num("SICHERHEIT_S_SL", r.S_B_SL_13989->second, 3);
  }
}

}  // namespace

std::string SummaryNumber(double v, int decimals, const char* key) {
  if (!std::isfinite(v)) throw EStandInError(std::string("the value of ") + key + " is not a finite number");
  return FloatToStrW(v, 0, decimals);
}

double AsWritten(double v, int decimals) {
  if (!std::isfinite(v)) return v;
  return Str2Float(FloatToStrW(v, 0, decimals));
}

std::vector<std::string> SummaryLines(const tSteInput& in, const tStageGeometry& geo,
                                      const std::vector<tMeshRatingValues>& rating) {
  std::vector<std::string> out;
  if (!in.planetary) {
    out.push_back("$ STIRNRADPAAR");
    MeshLines(out, in, geo, 0, rating.at(0));
    out.push_back("$ ENDE");
  } else {
    out.push_back("$ PLANETENGETRIEBE_TEIL1");
    MeshLines(out, in, geo, 0, rating.at(0));
    out.push_back("$ ENDE_TEIL1");
    out.push_back(kPlanetaryPart2Marker);
    MeshLines(out, in, geo, 1, rating.at(1));
    out.push_back("$ ENDE");
  }
  return out;
}
