#include "sgs/sgscalc.h"

#include <cmath>

#include "app/namelists.h"
#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/summary.h"
#include "app/summaryreader.h"
#include "app/textfile.h"
#include "app/wstlist.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgsresult.h"
#include "sgs/sgsste.h"

namespace {


// The deviation series of a tooth-thickness tolerance text ("cd" of "cd25").
std::string DeviationSeries(const std::string& t) {
  size_t i = 0;
  while (i < t.size() && !(t[i] >= '0' && t[i] <= '9')) ++i;
  return t.substr(0, i);
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw ESgsError("The STplus results cannot be taken over: " + what);
}

// What the summary is read into: the design and the trace lines.
struct tReadBack {
  tSgsDesign& s;
  std::vector<std::string>& trace;
};
using tRow = tSummaryRow<tReadBack>;

template <auto F>
tSummaryField Gear1(tReadBack& r) {
  return &(r.s.Gear1.*F);
}
template <auto F>
tSummaryField Gear2(tReadBack& r) {
  return &(r.s.Gear2.*F);
}
template <auto F>
tSummaryField Own(tReadBack& r) {
  return &(r.s.*F);
}
template <tPair tSgsDesign::*F, double tPair::*G>
tSummaryField PairOf(tReadBack& r) {
  return &(r.s.*F.*G);
}

// A field of both gears from words 3 and 4, shown in two edits.
template <auto F>
void Gears(std::vector<tRow>& t, std::string_view key, const char* e1, const char* e2, int w, int d) {
  t.push_back({key, 3, &Gear1<F>, e1, w, d});
  t.push_back({key, 4, &Gear2<F>, e2, w, d});
}
// A pair of the design's own from words 3 and 4, shown in two edits.
template <tPair tSgsDesign::*F>
void Pair(std::vector<tRow>& t, std::string_view key, const char* e1, const char* e2, int w, int d) {
  t.push_back({key, 3, &PairOf<F, &tPair::Gear1>, e1, w, d});
  t.push_back({key, 4, &PairOf<F, &tPair::Gear2>, e2, w, d});
}
// A value of the design's own from word 3, shown in one edit.
template <auto F>
void Single(std::vector<tRow>& t, std::string_view key, const char* e, int w, int d) {
  t.push_back({key, 3, &Own<F>, e, w, d});
}

// A value of the design's own from word 3, shown in its edit in the format of the design's edit table.
template <double tSgsDesign::*F>
void WindowEdit(std::vector<tRow>& t, std::string_view key, const char* e) {
  const tSgsNumberEdit& edit = SgsNumberEdit(e);
  t.push_back({key, 3, &Own<F>, edit.name, edit.width, edit.decimals});
}

void ShowValue(tSgsDesign& s, const char* edit, double v) { s.EditTexts.ShowOver(edit, FloatToStrW(v, 8, 6)); }

// After the reference diameters: the reference centre distance and b/d of the smaller gear.
void AfterReferenceDiameters(tReadBack& r, const tSummaryLine&) {
  tSgsDesign& s = r.s;
  s.a_d = (s.Gear1.d + s.Gear2.d) / 2;
  Require(std::isfinite(s.a_d), "the reference diameters give no reference centre distance.");
  ShowValue(s, "Edit_ad", s.a_d);
  const tZahnrad& small = s.Gear1.d < s.Gear2.d ? s.Gear1 : s.Gear2;
  Require(small.d != 0, "the reference diameter is 0, so b/d has no value.");
  s.bd1 = small.b / small.d;
  Require(std::isfinite(s.bd1), "the face width and reference diameter give no value of b/d.");
  ShowValue(s, "Edit_bd1", s.bd1);
  ShowValue(s, "Edit_bd1_info", s.bd1);
}

void AfterWebWidth(tReadBack& r, const tSummaryLine&) {
  ShowValue(r.s, "Edit_bsb1", r.s.Gear1.b_sbStar * r.s.Gear1.b);
  ShowValue(r.s, "Edit_bsb2", r.s.Gear2.b_sbStar * r.s.Gear2.b);
}

void TraceKFbeta(tReadBack& r, const tSummaryLine&) {
  r.trace.insert(r.trace.end(),
                 {"", "procedure ReadSTplusResults;", "K_Fbeta = " + FloatToStrW(r.s.K_Fbeta, 5, 4), ""});
}

void SelectMaterials(tReadBack& r, const tSummaryLine&) {
  tSgsDesign& s = r.s;
  s.WstRad1Index = LastEqualItem(s.WstItems, s.Gear1.Werkstoff, s.WstRad1Index);
  s.WstRad2Index = LastEqualItem(s.WstItems, s.Gear2.Werkstoff, s.WstRad2Index);
}

void SelectLubricant(tReadBack& r, const tSummaryLine&) {
  r.s.OelIndex = LastEqualItem(r.s.OelItems, r.s.Schmierstoff, r.s.OelIndex);
}

void ReadDeviationSeries(tReadBack& r, const tSummaryLine& l) {
  r.s.Gear1.Abmass_Tol_Reihe = LowerCaseAscii(l.Word(3));
  r.s.Gear2.Abmass_Tol_Reihe = LowerCaseAscii(l.Word(4));
}

// The digits replace the tolerance part of the text, so that reading a summary again never
// appends them a second time ("cd25" stays "cd25").
void ReadToleranceSeries(tReadBack& r, const tSummaryLine& l) {
  tZahnrad& g1 = r.s.Gear1;
  tZahnrad& g2 = r.s.Gear2;
  g1.Abmass_Tol_Reihe = DeviationSeries(g1.Abmass_Tol_Reihe) + l.Word(3);
  g2.Abmass_Tol_Reihe = DeviationSeries(g2.Abmass_Tol_Reihe) + l.Word(4);
  r.s.EditTexts.ShowOver("Edit_ATR_1", g1.Abmass_Tol_Reihe);
  r.s.EditTexts.ShowOver("Edit_ATR_2", g2.Abmass_Tol_Reihe);
}

// The summary keys of a gear pair, the fields they set and the edits that show them.
std::vector<tRow> MakeSummaryTable() {
  using Z = tZahnrad;
  using S = tSgsDesign;
  const auto deg = tSummaryTake::Degrees;
  std::vector<tRow> t;
  t.push_back({"NORMALEINGRIFFSWINKEL", 3, &Gear1<&Z::alpha_n>, "Edit_alpha_n", 8, 6, deg});
  t.push_back({"NORMALEINGRIFFSWINKEL", 3, &Gear2<&Z::alpha_n>, nullptr, 0, 0, deg});
  t.push_back({"SCHRAEGUNGSWINKEL_TEILK", 3, &Gear1<&Z::beta>, "Edit_beta", 8, 6, deg});
  t.push_back({"SCHRAEGUNGSWINKEL_TEILK", 3, &Gear2<&Z::beta>, nullptr, 0, 0, deg});
  Gears<&Z::z>(t, "ZAEHNEZAHL", "Edit_z1", "Edit_z2", 0, 0);
  Single<&S::a>(t, "ACHSABSTAND", "Edit_a", 8, 6);
  t.push_back({"NORMALMODUL", 3, &Gear1<&Z::m_n>, "Edit_mn", 8, 6});
  t.push_back({"NORMALMODUL", 3, &Gear2<&Z::m_n>});
  Gears<&Z::x>(t, "PROFILVERSCHIEBFAKTOR", "Edit_x1", "Edit_x2", 9, 5);
  Single<&S::eps_alpha>(t, "PROFILUEBERDECKUNG", "Edit_eps_a", 8, 6);
  Single<&S::eps_beta>(t, "SPRUNGUEBERDECKUNG", "Edit_eps_b", 8, 6);
  Single<&S::eps_gamma>(t, "GESAMTUEBERDECKUNG", "Edit_eps_g", 8, 6);
  Gears<&Z::b>(t, "ZAHNBREITE", "Edit_b1", "Edit_b2", 8, 6);
  Gears<&Z::b_K>(t, "FASE_JE_ZAHNENDE", "Edit_bK1", "Edit_bK2", 8, 6);
  Single<&S::b_gem>(t, "GEMEINSAME_BREITE", "Edit_bgem", 8, 6);
  Single<&S::b_mv>(t, "MITTENVERSATZ", "Edit_b_mv", 8, 6);
  Pair<&S::d_w>(t, "WAELZKREISDURCHM", "Edit_dw1", "Edit_dw2", 8, 6);
  Gears<&Z::d>(t, "TEILKREISDURCHM", "Edit_d1", "Edit_d2", 8, 6);
  t.push_back({"TEILKREISDURCHM", 3, nullptr, nullptr, 0, 0, tSummaryTake::Value, &AfterReferenceDiameters});
  Gears<&Z::d_b>(t, "GRUNDKREISDURCHM", "Edit_db1", "Edit_db2", 8, 6);
  Gears<&Z::d_a>(t, "KOPFKREISDURCHM", "Edit_da1", "Edit_da2", 8, 6);
  Gears<&Z::d_Fa>(t, "KOPFFORMKREISDURCHM", "Edit_dFa1", "Edit_dFa2", 8, 6);
  Gears<&Z::h_K>(t, "KOPFKANTENBRUCH", "Edit_hK1", "Edit_hK2", 8, 6);
  Pair<&S::d_Na>(t, "NUTZKREISDURCHM_KOPF", "Edit_dNa1", "Edit_dNa2", 8, 6);
  Pair<&S::d_Nf>(t, "NUTZKREISDURCHM_FUSS", "Edit_dNf1", "Edit_dNf2", 8, 6);
  Gears<&Z::d_Ff>(t, "FUSSFORMKREISDURCHM", "Edit_dFf1", "Edit_dFf2", 8, 6);
  Pair<&S::c_F>(t, "FORMUEBERMASS", "Edit_cn1", "Edit_cn2", 8, 6);
  Gears<&Z::Fsn>(t, "FUSSFREISCHNITT", "Edit_Fsn1", "Edit_Fsn2", 8, 6);
  Gears<&Z::d_Fsn>(t, "DURCHM_FUSSFREISCHNITT", "Edit_dFsn1", "Edit_dFsn2", 8, 6);
  Gears<&Z::d_f>(t, "FUSSKREISDURCHM", "Edit_df1", "Edit_df2", 8, 6);
  Pair<&S::c>(t, "KOPFSPIEL", "Edit_c1", "Edit_c2", 8, 6);
  Pair<&S::cStar>(t, "BEZOGENES_KOPFSPIEL", "Edit_cStar1", "Edit_cStar2", 8, 6);
  Pair<&S::zeta_a>(t, "SPEZ_GLEITEN_KOPF", "Edit_zeta_a1", "Edit_zeta_a2", 8, 6);
  Pair<&S::zeta_f>(t, "SPEZ_GLEITEN_FUSS", "Edit_zeta_f1", "Edit_zeta_f2", 8, 6);
  Gears<&Z::s_t>(t, "ZAHNDICKE_STIRNSCHNITT", "Edit_st1", "Edit_st2", 8, 6);
  Gears<&Z::s_n>(t, "ZAHNDICKE_NORMAL", "Edit_sn1", "Edit_sn2", 8, 6);
  Gears<&Z::s_an>(t, "ZAHNDICKE_KOPF", "Edit_san1", "Edit_san2", 8, 6);
  Gears<&Z::s_Kn>(t, "RESTDICKE", "Edit_saKn1", "Edit_saKn2", 8, 6);
  Single<&S::P_VzP>(t, "VERZ.VERLUSTLEISTUNG", "Edit_PVzP", 8, 6);
  Single<&S::eta>(t, "VERZ.WIRKUNGSGRAD", "Edit_eta", 8, 6);
  Gears<&Z::b_sbStar>(t, "BEZ_STEGBREITE", "Edit_bsbStar1", "Edit_bsbStar2", 8, 6);
  t.push_back({"BEZ_STEGBREITE", 3, nullptr, nullptr, 0, 0, tSummaryTake::Value, &AfterWebWidth});
  Pair<&S::S_F>(t, "SICHERHEIT_S_F", "Edit_SF1", "Edit_SF2", 7, 3);
  t.push_back({"SICHERHEIT_SH", 3, &PairOf<&S::S_H, &tPair::Gear1>, "Edit_SH1", 9, 3});
  t.push_back({"SICHERHEIT_SH", 4, &PairOf<&S::S_H, &tPair::Gear2>, "Edit_SH2", 7, 3});
  Single<&S::S_B>(t, "SICHERHEIT_S_B", "Edit_SB", 7, 3);
  Single<&S::S_SL>(t, "SICHERHEIT_S_SL", "Edit_S_SL", 7, 3);
  Gears<&Z::h_aP0Star>(t, "WKZ_KOPFHOEHENFAKTOR_V", "Edit_h_aP0Star1", "Edit_h_aP0Star2", 15, 10);
  Gears<&Z::rho_aP0Star>(t, "WKZ_KOPFABRUNDUNGSF_V", "Edit_rho_aP0Star1", "Edit_rho_aP0Star2", 15, 10);
  Gears<&Z::h_fP0Star>(t, "WKZ_FUSSHOEHENF_V", "Edit_h_fP0Star1", "Edit_h_fP0Star2", 15, 10);
  Gears<&Z::q>(t, "BEARBEITUNGSZUGABE_V", "Edit_q0_1", "Edit_q0_2", 15, 10);
  Gears<&Z::h_aP1Star>(t, "WKZ_KOPFHOEHENFAKTOR", "Edit_h_aP1Star1", "Edit_h_aP1Star2", 15, 10);
  Gears<&Z::rho_aP1Star>(t, "WKZ_KOPFABRUNDUNGSF", "Edit_rho_aP1Star1", "Edit_rho_aP1Star2", 15, 10);
  Gears<&Z::h_fP1Star>(t, "WKZ_FUSSHOEHENF", "Edit_h_fP1Star1", "Edit_h_fP1Star2", 15, 10);
  Single<&S::T1>(t, "NENNDREHMOMENT", "Edit_T1", 5, 3);
  Single<&S::n1>(t, "NENNDREHZAHL", "Edit_n1", 5, 3);
  Single<&S::L_h>(t, "LEBENSDAUER", "Edit_Lh", 5, 3);
  Single<&S::KStar>(t, "K_FAKTOR", "Edit_KStar", 5, 3);
  Single<&S::K_A>(t, "ANWENDUNGSFAKTOR_K_A", "Edit_KA", 5, 3);
  Single<&S::K_v>(t, "DYNAMIKFAKTOR_K_V", "Edit_Kv", 5, 3);
  WindowEdit<&S::K_Hbeta>(t, "BREITENFAKTOR_K_HBETA", "Edit_KHbeta");
  WindowEdit<&S::K_Halpha>(t, "STIRNFAKTOR_K_HALFA", "Edit_KHalpha");
  Single<&S::K_Fbeta>(t, "BREITENFAKTOR_K_FBETA", "Edit_KFbeta", 5, 3);
  t.push_back({"BREITENFAKTOR_K_FBETA", 3, nullptr, nullptr, 0, 0, tSummaryTake::Value, &TraceKFbeta});
  WindowEdit<&S::K_Falpha>(t, "STIRNFAKTOR_K_FALFA", "Edit_KFalpha");
  Pair<&S::Z_X>(t, "GROESSENFAKTOR_Z_X", "Edit_ZX1", "Edit_ZX2", 5, 5);
  Pair<&S::Y_X>(t, "GROESSENFAKTOR_Y_X", "Edit_YX1", "Edit_YX2", 5, 5);
  Single<&S::S_Fmin>(t, "SICHERHEIT_S_F_MIN", "Edit_SFmin", 15, 4);
  Single<&S::S_Hmin>(t, "SICHERHEIT_S_H_MIN", "Edit_SHmin", 15, 4);
  t.push_back({"WERKSTOFF", 3, &Gear1<&Z::Werkstoff>});
  t.push_back({"WERKSTOFF", 4, &Gear2<&Z::Werkstoff>, nullptr, 0, 0, tSummaryTake::Value, &SelectMaterials});
  t.push_back({"SCHMIERSTOFF", 3, &Own<&S::Schmierstoff>, nullptr, 0, 0, tSummaryTake::Value, &SelectLubricant});
  Single<&S::Oeltemperatur>(t, "OELTEMPERATUR", "Edit_Oeltemperatur", 9, 3);
  Single<&S::X_S>(t, "SCHMIERUNGSFAKTOR_X_S", "Edit_X_S", 15, 4);
  t.push_back({"DIN_QUALITAET", 3, &Gear1<&Z::DIN_Q>, "Edit_DIN_Q1", 0, 0, tSummaryTake::Word});
  t.push_back({"DIN_QUALITAET", 4, &Gear2<&Z::DIN_Q>, "Edit_DIN_Q2", 0, 0, tSummaryTake::Word});
  t.push_back({"ISO_QUALITAET", 3, &Gear1<&Z::ISO_Q>, "Edit_ISO_Q1", 0, 0, tSummaryTake::Word});
  t.push_back({"ISO_QUALITAET", 4, &Gear2<&Z::ISO_Q>, "Edit_ISO_Q2", 0, 0, tSummaryTake::Word});
  t.push_back({"ABMASSREIHE", 3, nullptr, nullptr, 0, 0, tSummaryTake::Value, &ReadDeviationSeries});
  t.push_back({"TOLERANZREIHE", 3, nullptr, nullptr, 0, 0, tSummaryTake::Value, &ReadToleranceSeries});
  Gears<&Z::R_zH>(t, "RAUHTIEFE_FLANKE", "Edit_RzH1", "Edit_RzH2", 9, 3);
  Gears<&Z::R_zF>(t, "RAUHTIEFE_FUSS", "Edit_RzF1", "Edit_RzF2", 9, 3);
  return t;
}

// After the last line: the basic-rack coefficients of both gears from their diameters.
void FinishReadBack(tSgsDesign& s) {
  for (tZahnrad* g : {&s.Gear1, &s.Gear2}) {
    Require(g->m_n != 0, "the normal module is 0, so the basic-rack coefficients have no value.");
    const double haP = (g->d_a - g->d - 2 * g->m_n * (g->x + g->k)) / (2 * g->m_n);
    const double hfP = (2 * g->x * g->m_n + g->d - g->d_f) / (2 * g->m_n);
    Require(std::isfinite(haP) && std::isfinite(hfP), "the basic-rack coefficients have no value.");
    g->h_aPStar = haP;
    g->h_fPStar = hfP;
  }
  auto show = [&s](const char* edit, double v) { s.EditTexts.ShowOver(edit, FloatToStrW(v, 12, 4)); };
  show("Edit_haPStar1", s.Gear1.h_aPStar);
  show("Edit_haPStar2", s.Gear2.h_aPStar);
  show("Edit_hfPStar1", s.Gear1.h_fPStar);
  show("Edit_hfPStar2", s.Gear2.h_fPStar);
  show("Edit_rhofPStar1", s.Gear1.rho_fPStar);
  show("Edit_rhofPStar2", s.Gear2.rho_fPStar);
}

}  // namespace

void ReadSTplusResults(tSgsDesign& design, const std::vector<std::string>& lines, std::vector<std::string>& trace) {
  static const std::vector<tRow> table = MakeSummaryTable();
  tSgsDesign next = design;
  std::vector<std::string> nextTrace;
  tReadBack r{next, nextTrace};
  ReadSummary(r, lines, table, [&next](const char* edit, std::string text) { next.EditTexts.ShowOver(edit, std::move(text)); });
  FinishReadBack(next);
  design = std::move(next);
  trace.insert(trace.end(), nextTrace.begin(), nextTrace.end());
}

void ReadSTplusResults(tSgsDesign& design, std::vector<std::string>& trace) {
  ReadSTplusResults(design, ReadSummaryLines(STplusSettingPath("STplusStsFile")), trace);
}

void CalcFormOvermass(tSgsDesign& s) {
  s.c_F.Gear1 = (s.d_Nf.Gear1 - s.Gear1.d_Ff) * 0.5;
  s.c_F.Gear2 = (s.d_Nf.Gear2 - s.Gear2.d_Ff) * 0.5;
}

tSgsCalcOutput STplusCalculation(tSgsDesign& design, bool withFormOvermass) {
  tSgsCalcOutput out;
  out.SteFile = STplusSettingPath("STplusPathSTE") / "Sgs.ste";
  out.StaFile = STplusSettingPath("STplusPathSTA") / "Sgs.sta";
  const tSTplusPlace place = STplusPlaceFromSettings();
  tSgsDesign next = design;
  try {
    out.SteLines = WriteSteFile(next, out.SteFile);
    const tSTplusRun run = RunSTplus(place, out.SteFile, out.StaFile);
    if (withFormOvermass) CalcFormOvermass(next);
    ReadSTplusResults(next, ReadSummaryLines(place.SummaryFile), out.Trace);
    next.STplusWarnings = run.Warnings;
    const std::string staName = PathString(out.StaFile);
    out.ResultLines = {"", GetResultHeader(), GetResultLine(next, staName, "xxx"), ""};
  } catch (...) {
    // Whatever an earlier rating left is no result of this design.
    design.ClearRatingResults();
    throw;
  }
  design = std::move(next);
  return out;
}
