#include "sgs/sgscalc.h"

#include <cmath>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/summary.h"
#include "app/textfile.h"
#include "app/wstlist.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgsresult.h"
#include "sgs/sgsste.h"

namespace {


std::string LowerCaseAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The deviation series of a tooth-thickness tolerance text ("cd" of "cd25").
std::string DeviationSeries(const std::string& t) {
  size_t i = 0;
  while (i < t.size() && !(t[i] >= '0' && t[i] <= '9')) ++i;
  return t.substr(0, i);
}

// Index of the last item equal to name ignoring case; `current` when none is.
int LastEqualItem(const std::shared_ptr<const std::vector<std::string>>& items, const std::string& name,
                  int current) {
  if (!items) return current;
  const std::string u = UpperCaseAscii(name);
  int found = current;
  for (size_t i = 0; i < items->size(); ++i)
    if (UpperCaseAscii((*items)[i]) == u) found = static_cast<int>(i);
  return found;
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw ESgsError("The STplus results cannot be taken over: " + what);
}

class tReadBack {
public:
  tReadBack(tSgsDesign& s, std::vector<std::string>& trace) : s_(s), trace_(trace) {}

  void Line(const std::string& text) {
    const tSummaryLine l(text);
    const std::string& k = l.Key();
    tZahnrad& g1 = s_.Gear1;
    tZahnrad& g2 = s_.Gear2;
    const double v3 = l.Value(3);
    const double v4 = l.Value(4);
    auto show = [this](const char* edit, double v, int w, int d) { s_.SetText(edit, FloatToStrW(v, w, d)); };
    // A pair of gear fields, shown in two edits.
    auto gears = [&](double tZahnrad::*field, const char* e1, const char* e2, int w, int d) {
      g1.*field = v3;
      g2.*field = v4;
      show(e1, v3, w, d);
      show(e2, v4, w, d);
    };
    // A pair of the design's own, shown in two edits.
    auto pair = [&](tPair& p, const char* e1, const char* e2, int w, int d) {
      p[1] = v3;
      p[2] = v4;
      show(e1, v3, w, d);
      show(e2, v4, w, d);
    };
    auto single = [&](double& field, const char* e, int w, int d) {
      field = v3;
      show(e, v3, w, d);
    };

    if (k == "NORMALEINGRIFFSWINKEL") {
      g1.alpha_n = g2.alpha_n = Rad(v3);
      show("Edit_alpha_n", v3, 8, 6);
    } else if (k == "SCHRAEGUNGSWINKEL_TEILK") {
      g1.beta = g2.beta = Rad(v3);
      show("Edit_beta", v3, 8, 6);
    } else if (k == "ZAEHNEZAHL") {
      const int z1 = l.IntValue(3);
      const int z2 = l.IntValue(4);
      g1.z = z1;
      g2.z = z2;
      s_.SetText("Edit_z1", std::to_string(z1));
      s_.SetText("Edit_z2", std::to_string(z2));
    } else if (k == "ACHSABSTAND") {
      single(s_.a, "Edit_a", 8, 6);
    } else if (k == "NORMALMODUL") {
      g1.m_n = g2.m_n = v3;
      show("Edit_mn", v3, 8, 6);
    } else if (k == "PROFILVERSCHIEBFAKTOR") {
      gears(&tZahnrad::x, "Edit_x1", "Edit_x2", 9, 5);
    } else if (k == "PROFILUEBERDECKUNG") {
      single(s_.eps_alpha, "Edit_eps_a", 8, 6);
    } else if (k == "SPRUNGUEBERDECKUNG") {
      single(s_.eps_beta, "Edit_eps_b", 8, 6);
    } else if (k == "GESAMTUEBERDECKUNG") {
      single(s_.eps_gamma, "Edit_eps_g", 8, 6);
    } else if (k == "ZAHNBREITE") {
      gears(&tZahnrad::b, "Edit_b1", "Edit_b2", 8, 6);
    } else if (k == "FASE_JE_ZAHNENDE") {
      gears(&tZahnrad::b_K, "Edit_bK1", "Edit_bK2", 8, 6);
    } else if (k == "GEMEINSAME_BREITE") {
      single(s_.b_gem, "Edit_bgem", 8, 6);
    } else if (k == "MITTENVERSATZ") {
      single(s_.b_mv, "Edit_b_mv", 8, 6);
    } else if (k == "WAELZKREISDURCHM") {
      pair(s_.d_w, "Edit_dw1", "Edit_dw2", 8, 6);
    } else if (k == "TEILKREISDURCHM") {
      gears(&tZahnrad::d, "Edit_d1", "Edit_d2", 8, 6);
      s_.a_d = (g1.d + g2.d) / 2;
      Require(std::isfinite(s_.a_d), "the reference diameters give no reference centre distance.");
      show("Edit_ad", s_.a_d, 8, 6);
      const tZahnrad& small = g1.d < g2.d ? g1 : g2;
      Require(small.d != 0, "the reference diameter is 0, so b/d has no value.");
      s_.bd1 = small.b / small.d;
      Require(std::isfinite(s_.bd1), "the face width and reference diameter give no value of b/d.");
      show("Edit_bd1", s_.bd1, 8, 6);
      show("Edit_bd1_info", s_.bd1, 8, 6);
    } else if (k == "GRUNDKREISDURCHM") {
      gears(&tZahnrad::d_b, "Edit_db1", "Edit_db2", 8, 6);
    } else if (k == "KOPFKREISDURCHM") {
      gears(&tZahnrad::d_a, "Edit_da1", "Edit_da2", 8, 6);
    } else if (k == "KOPFFORMKREISDURCHM") {
      gears(&tZahnrad::d_Fa, "Edit_dFa1", "Edit_dFa2", 8, 6);
    } else if (k == "KOPFKANTENBRUCH") {
      gears(&tZahnrad::h_K, "Edit_hK1", "Edit_hK2", 8, 6);
    } else if (k == "NUTZKREISDURCHM_KOPF") {
      pair(s_.d_Na, "Edit_dNa1", "Edit_dNa2", 8, 6);
    } else if (k == "NUTZKREISDURCHM_FUSS") {
      pair(s_.d_Nf, "Edit_dNf1", "Edit_dNf2", 8, 6);
    } else if (k == "FUSSFORMKREISDURCHM") {
      gears(&tZahnrad::d_Ff, "Edit_dFf1", "Edit_dFf2", 8, 6);
    } else if (k == "FORMUEBERMASS") {
      pair(s_.c_F, "Edit_cn1", "Edit_cn2", 8, 6);
    } else if (k == "FUSSFREISCHNITT") {
      gears(&tZahnrad::Fsn, "Edit_Fsn1", "Edit_Fsn2", 8, 6);
    } else if (k == "DURCHM_FUSSFREISCHNITT") {
      gears(&tZahnrad::d_Fsn, "Edit_dFsn1", "Edit_dFsn2", 8, 6);
    } else if (k == "FUSSKREISDURCHM") {
      gears(&tZahnrad::d_f, "Edit_df1", "Edit_df2", 8, 6);
    } else if (k == "KOPFSPIEL") {
      pair(s_.c, "Edit_c1", "Edit_c2", 8, 6);
    } else if (k == "BEZOGENES_KOPFSPIEL") {
      pair(s_.cStar, "Edit_cStar1", "Edit_cStar2", 8, 6);
    } else if (k == "SPEZ_GLEITEN_KOPF") {
      pair(s_.zeta_a, "Edit_zeta_a1", "Edit_zeta_a2", 8, 6);
    } else if (k == "SPEZ_GLEITEN_FUSS") {
      pair(s_.zeta_f, "Edit_zeta_f1", "Edit_zeta_f2", 8, 6);
    } else if (k == "ZAHNDICKE_STIRNSCHNITT") {
      gears(&tZahnrad::s_t, "Edit_st1", "Edit_st2", 8, 6);
    } else if (k == "ZAHNDICKE_NORMAL") {
      gears(&tZahnrad::s_n, "Edit_sn1", "Edit_sn2", 8, 6);
    } else if (k == "ZAHNDICKE_KOPF") {
      gears(&tZahnrad::s_an, "Edit_san1", "Edit_san2", 8, 6);
    } else if (k == "RESTDICKE") {
      gears(&tZahnrad::s_Kn, "Edit_saKn1", "Edit_saKn2", 8, 6);
    } else if (k == "VERZ.VERLUSTLEISTUNG") {
      single(s_.P_VzP, "Edit_PVzP", 8, 6);
    } else if (k == "VERZ.WIRKUNGSGRAD") {
      single(s_.eta, "Edit_eta", 8, 6);
    } else if (k == "BEZ_STEGBREITE") {
      gears(&tZahnrad::b_sbStar, "Edit_bsbStar1", "Edit_bsbStar2", 8, 6);
      show("Edit_bsb1", g1.b_sbStar * g1.b, 8, 6);
      show("Edit_bsb2", g2.b_sbStar * g2.b, 8, 6);
    } else if (k == "SICHERHEIT_S_F") {
      pair(s_.S_F, "Edit_SF1", "Edit_SF2", 7, 3);
    } else if (k == "SICHERHEIT_SH") {
      s_.S_H[1] = v3;
      s_.S_H[2] = v4;
      show("Edit_SH1", v3, 9, 3);
      show("Edit_SH2", v4, 7, 3);
    } else if (k == "SICHERHEIT_S_B") {
      single(s_.S_B, "Edit_SB", 7, 3);
    } else if (k == "SICHERHEIT_S_SL") {
      single(s_.S_SL, "Edit_S_SL", 7, 3);
    } else if (k == "WKZ_KOPFHOEHENFAKTOR_V") {
      gears(&tZahnrad::h_aP0Star, "Edit_h_aP0Star1", "Edit_h_aP0Star2", 15, 10);
    } else if (k == "WKZ_KOPFABRUNDUNGSF_V") {
      gears(&tZahnrad::rho_aP0Star, "Edit_rho_aP0Star1", "Edit_rho_aP0Star2", 15, 10);
    } else if (k == "WKZ_FUSSHOEHENF_V") {
      gears(&tZahnrad::h_fP0Star, "Edit_h_fP0Star1", "Edit_h_fP0Star2", 15, 10);
    } else if (k == "BEARBEITUNGSZUGABE_V") {
      gears(&tZahnrad::q, "Edit_q0_1", "Edit_q0_2", 15, 10);
    } else if (k == "WKZ_KOPFHOEHENFAKTOR") {
      gears(&tZahnrad::h_aP1Star, "Edit_h_aP1Star1", "Edit_h_aP1Star2", 15, 10);
    } else if (k == "WKZ_KOPFABRUNDUNGSF") {
      gears(&tZahnrad::rho_aP1Star, "Edit_rho_aP1Star1", "Edit_rho_aP1Star2", 15, 10);
    } else if (k == "WKZ_FUSSHOEHENF") {
      gears(&tZahnrad::h_fP1Star, "Edit_h_fP1Star1", "Edit_h_fP1Star2", 15, 10);
    } else if (k == "NENNDREHMOMENT") {
      single(s_.T1, "Edit_T1", 5, 3);
    } else if (k == "NENNDREHZAHL") {
      single(s_.n1, "Edit_n1", 5, 3);
    } else if (k == "LEBENSDAUER") {
      single(s_.L_h, "Edit_Lh", 5, 3);
    } else if (k == "K_FAKTOR") {
      single(s_.KStar, "Edit_KStar", 5, 3);
    } else if (k == "ANWENDUNGSFAKTOR_K_A") {
      single(s_.K_A, "Edit_KA", 5, 3);
    } else if (k == "DYNAMIKFAKTOR_K_V") {
      single(s_.K_v, "Edit_Kv", 5, 3);
    } else if (k == "BREITENFAKTOR_K_HBETA") {
      single(s_.K_Hbeta, "Edit_KHbeta", 5, 3);
    } else if (k == "STIRNFAKTOR_K_HALFA") {
      single(s_.K_Halpha, "Edit_KHalpha", 5, 3);
    } else if (k == "BREITENFAKTOR_K_FBETA") {
      single(s_.K_Fbeta, "Edit_KFbeta", 5, 3);
      trace_.push_back("");
      trace_.push_back("procedure ReadSTplusResults;");
      trace_.push_back("K_Fbeta = " + FloatToStrW(s_.K_Fbeta, 5, 4));
      trace_.push_back("");
    } else if (k == "STIRNFAKTOR_K_FALFA") {
      single(s_.K_Falpha, "Edit_KFalpha", 5, 3);
    } else if (k == "GROESSENFAKTOR_Z_X") {
      pair(s_.Z_X, "Edit_ZX1", "Edit_ZX2", 5, 5);
    } else if (k == "GROESSENFAKTOR_Y_X") {
      pair(s_.Y_X, "Edit_YX1", "Edit_YX2", 5, 5);
    } else if (k == "SICHERHEIT_S_F_MIN") {
      single(s_.S_Fmin, "Edit_SFmin", 15, 4);
    } else if (k == "SICHERHEIT_S_H_MIN") {
      single(s_.S_Hmin, "Edit_SHmin", 15, 4);
    } else if (k == "WERKSTOFF") {
      g1.Werkstoff = l.Word(3);
      g2.Werkstoff = l.Word(4);
      s_.WstRad1Index = LastEqualItem(s_.WstItems, g1.Werkstoff, s_.WstRad1Index);
      s_.WstRad2Index = LastEqualItem(s_.WstItems, g2.Werkstoff, s_.WstRad2Index);
    } else if (k == "SCHMIERSTOFF") {
      s_.Schmierstoff = l.Word(3);
      s_.OelIndex = LastEqualItem(s_.OelItems, s_.Schmierstoff, s_.OelIndex);
    } else if (k == "OELTEMPERATUR") {
      single(s_.Oeltemperatur, "Edit_Oeltemperatur", 9, 3);
    } else if (k == "SCHMIERUNGSFAKTOR_X_S") {
      single(s_.X_S, "Edit_X_S", 15, 4);
    } else if (k == "DIN_QUALITAET") {
      g1.DIN_Q = l.IntValue(3);
      g2.DIN_Q = l.IntValue(4);
      s_.SetText("Edit_DIN_Q1", l.Word(3));
      s_.SetText("Edit_DIN_Q2", l.Word(4));
    } else if (k == "ISO_QUALITAET") {
      g1.ISO_Q = l.IntValue(3);
      g2.ISO_Q = l.IntValue(4);
      s_.SetText("Edit_ISO_Q1", l.Word(3));
      s_.SetText("Edit_ISO_Q2", l.Word(4));
    } else if (k == "ABMASSREIHE") {
      g1.Abmass_Tol_Reihe = LowerCaseAscii(l.Word(3));
      g2.Abmass_Tol_Reihe = LowerCaseAscii(l.Word(4));
    } else if (k == "TOLERANZREIHE") {
      // The digits replace the tolerance part of the text, so that reading a summary again never
      // appends them a second time ("cd25" stays "cd25").
      g1.Abmass_Tol_Reihe = DeviationSeries(g1.Abmass_Tol_Reihe) + l.Word(3);
      g2.Abmass_Tol_Reihe = DeviationSeries(g2.Abmass_Tol_Reihe) + l.Word(4);
      s_.SetText("Edit_ATR_1", g1.Abmass_Tol_Reihe);
      s_.SetText("Edit_ATR_2", g2.Abmass_Tol_Reihe);
    } else if (k == "RAUHTIEFE_FLANKE") {
      gears(&tZahnrad::R_zH, "Edit_RzH1", "Edit_RzH2", 9, 3);
    } else if (k == "RAUHTIEFE_FUSS") {
      gears(&tZahnrad::R_zF, "Edit_RzF1", "Edit_RzF2", 9, 3);
    }
  }

  // After the last line: the basic-rack coefficients of both gears from their diameters.
  void Finish() {
    for (tZahnrad* g : {&s_.Gear1, &s_.Gear2}) {
      Require(g->m_n != 0, "the normal module is 0, so the basic-rack coefficients have no value.");
      const double haP = (g->d_a - g->d - 2 * g->m_n * (g->x + g->k)) / (2 * g->m_n);
      const double hfP = (2 * g->x * g->m_n + g->d - g->d_f) / (2 * g->m_n);
      Require(std::isfinite(haP) && std::isfinite(hfP), "the basic-rack coefficients have no value.");
      g->h_aPStar = haP;
      g->h_fPStar = hfP;
    }
    auto show = [this](const char* edit, double v) { s_.SetText(edit, FloatToStrW(v, 12, 4)); };
    show("Edit_haPStar1", s_.Gear1.h_aPStar);
    show("Edit_haPStar2", s_.Gear2.h_aPStar);
    show("Edit_hfPStar1", s_.Gear1.h_fPStar);
    show("Edit_hfPStar2", s_.Gear2.h_fPStar);
    show("Edit_rhofPStar1", s_.Gear1.rho_fPStar);
    show("Edit_rhofPStar2", s_.Gear2.rho_fPStar);
  }

private:
  tSgsDesign& s_;
  std::vector<std::string>& trace_;
};

}  // namespace

void ReadSTplusResults(tSgsDesign& design, const std::vector<std::string>& lines, std::vector<std::string>& trace) {
  tSgsDesign next = design;
  std::vector<std::string> nextTrace;
  tReadBack r(next, nextTrace);
  for (const auto& line : lines) r.Line(line);
  r.Finish();
  design = std::move(next);
  trace.insert(trace.end(), nextTrace.begin(), nextTrace.end());
}

void ReadSTplusResults(tSgsDesign& design, std::vector<std::string>& trace) {
  ReadSTplusResults(design, ReadSummaryLines(STplusSettingPath("STplusStsFile")), trace);
}

void CalcFormOvermass(tSgsDesign& s) {
  s.c_F[1] = (s.d_Nf[1] - s.Gear1.d_Ff) * 0.5;
  s.c_F[2] = (s.d_Nf[2] - s.Gear2.d_Ff) * 0.5;
}

tSgsCalcOutput STplusCalculation(tSgsDesign& design, bool withFormOvermass) {
  tSgsCalcOutput out;
  out.SteFile = STplusSettingPath("STplusPathSTE") / "Sgs.ste";
  out.StaFile = STplusSettingPath("STplusPathSTA") / "Sgs.sta";
  const tSTplusPlace place = STplusPlaceFromSettings();
  tSgsDesign next = design;
  out.SteLines = WriteSteFile(next, out.SteFile);
  RunSTplus(place, out.SteFile, out.StaFile);
  if (withFormOvermass) CalcFormOvermass(next);
  ReadSTplusResults(next, ReadSummaryLines(place.SummaryFile), out.Trace);
  const std::string staName = PathString(out.StaFile);
  out.ResultLines = {"", GetResultHeader(), GetResultLine(next, staName, "xxx"), ""};
  design = std::move(next);
  return out;
}
