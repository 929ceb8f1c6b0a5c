#include "stplus/summary.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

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

// What one mesh's part of the summary is written from.
struct tMeshPart {
  const tSteInput& in;
  const tMeshGeometry& m;
  const tGearGeometry& g1;
  const tGearGeometry& g2;
  const tSteGear& s1;
  const tSteGear& s2;
  const tSteMesh& sm;
  const tMeshRatingValues& r;
  int mi;
};

// Where a line takes its words from. One value: of the stage, the mesh, the mesh's settings or
// its rating; two values: of gear 1 and gear 2 of the mesh (geometry, file, tool) or of the
// mesh for each of them.
using tStageValue = double tSteInput::*;
using tStageText = std::string tSteInput::*;
using tGearValue = double tGearGeometry::*;
using tGearCount = int tGearGeometry::*;
using tMeshValue = double tMeshGeometry::*;
struct tMeshValues {
  tMeshValue v1, v2;
  bool perModule = false;  // divided by the normal module
};
using tFileValue = double tSteGear::*;
using tFileCount = int tSteGear::*;
using tFileText = std::string tSteGear::*;
struct tToolValue {
  tSteTool tSteGear::*tool;
  double tSteTool::*value;
};
using tSettingValue = double tSteMesh::*;
// A load factor: the rating's value, or before a rating the one the file gives (else 0).
struct tFactor {
  std::optional<double> tSteMesh::*given;
  double tMeshRatingValues::*used;
};
struct tGearFactor {
  std::optional<double> tSteGear::*given;
  std::array<double, 2> tMeshRatingValues::*used;
};
// A load-capacity value: 0 before a rating.
using tLoadValue = double tMeshRatingValues::*;
using tLoadValues = std::array<double, 2> tMeshRatingValues::*;
// A line that follows a rule of its own.
using tOwnRule = void (*)(tWriter&, const tMeshPart&);

struct tLine {
  const char* key;
  std::variant<tStageValue, tStageText, tGearValue, tGearCount, tMeshValue, tMeshValues, tFileValue, tFileCount,
               tFileText, tToolValue, tSettingValue, tFactor, tGearFactor, tLoadValue, tLoadValues, tOwnRule>
      from;
  int decimals = kLen;
};

template <class... F>
struct tOverloaded : F... {
  using F::operator()...;
};
template <class... F>
tOverloaded(F...) -> tOverloaded<F...>;

void Write(tWriter& w, const tMeshPart& p, const tLine& l) {
  const char* key = l.key;
  const int dec = l.decimals;
  std::visit(tOverloaded{
                 [&](tStageValue v) { w.Num(key, p.in.*v, dec); },
                 [&](tStageText v) { w.Line(key, TextWord(p.in.*v)); },
                 [&](tGearValue v) { w.Num2(key, p.g1.*v, p.g2.*v, dec); },
                 [&](tGearCount v) { w.Line(key, std::to_string(p.g1.*v), std::to_string(p.g2.*v)); },
                 [&](tMeshValue v) { w.Num(key, p.m.*v, dec); },
                 [&](const tMeshValues& v) {
                   const double k = v.perModule ? p.in.m_n : 1.0;
                   w.Num2(key, p.m.*v.v1 / k, p.m.*v.v2 / k, dec);
                 },
                 [&](tFileValue v) { w.Num2(key, p.s1.*v, p.s2.*v, dec); },
                 [&](tFileCount v) { w.Line(key, std::to_string(p.s1.*v), std::to_string(p.s2.*v)); },
                 [&](tFileText v) { w.Line(key, TextWord(p.s1.*v), TextWord(p.s2.*v)); },
                 [&](const tToolValue& v) { w.Num2(key, (p.s1.*v.tool).*v.value, (p.s2.*v.tool).*v.value, dec); },
                 [&](tSettingValue v) { w.Num(key, p.sm.*v, dec); },
                 [&](const tFactor& f) {
                   if (p.r.computed) w.Num(key, p.r.*f.used, 4);
                   else if (const std::optional<double>& given = p.sm.*f.given) w.Num(key, *given, kLen);
                   else w.Line(key, "0");
                 },
                 [&](const tGearFactor& f) {
                   auto given = [&](const tSteGear& g) {
                     return (g.*f.given) ? SummaryNumber(*(g.*f.given), kLen, key) : std::string("0");
                   };
                   if (p.r.computed) w.Num2(key, (p.r.*f.used)[0], (p.r.*f.used)[1], 4);
                   else w.Line(key, given(p.s1), given(p.s2));
                 },
                 [&](tLoadValue v) {
                   if (p.r.computed) w.Num(key, p.r.*v, dec);
                   else w.Line(key, "0");
                 },
                 [&](tLoadValues v) {
                   if (p.r.computed) w.Num2(key, (p.r.*v)[0], (p.r.*v)[1], dec);
                   else w.Line(key, "0", "0");
                 },
                 [&](tOwnRule rule) { rule(w, p); },
             },
             l.from);
}

// The speed of gear 1 of the mesh: the rating's, or before a rating the file's for the first mesh.
void SpeedLine(tWriter& w, const tMeshPart& p) {
  if (p.r.computed) w.Num("NENNDREHZAHL", p.r.n1);
  else w.Num("NENNDREHZAHL", p.mi == 0 ? p.in.n.value_or(0.0) : 0.0);
}

// The system lower-cases the series and appends the digits; a tolerance that cannot be split the
// same way on both gears goes whole into the series.
void ToleranceLines(tWriter& w, const tMeshPart& p) {
  std::string ser1, dig1, ser2, dig2;
  SplitTolerance(p.s1.tolerance, ser1, dig1);
  SplitTolerance(p.s2.tolerance, ser2, dig2);
  if (!ser1.empty() && !ser2.empty() && !dig1.empty() && !dig2.empty()) {
    w.Line("ABMASSREIHE", UpperCaseAscii(ser1), UpperCaseAscii(ser2));
    w.Line("TOLERANZREIHE", dig1, dig2);
  } else {
    w.Line("ABMASSREIHE", TextWord(p.s1.tolerance), TextWord(p.s2.tolerance));
  }
}

// The second scuffing rating of a planetary stage; the system's scan stops before this part.
void ScuffingTr13989Lines(tWriter& w, const tMeshPart& p) {
  if (!(p.in.planetary && p.r.computed && p.r.S_B_SL_13989)) return;
  w.out.push_back("$ TR_ISO_TR_13989_2000");
  w.Num("SICHERHEIT_S_B", p.r.S_B_SL_13989->first, 3);
  w.Num("SICHERHEIT_S_INTS", p.r.S_B_SL_13989->second, 3);
  w.Num("SICHERHEIT_S_SL", p.r.S_B_SL_13989->second, 3);
}

using G = tGearGeometry;
using M = tMeshGeometry;
using R = tMeshRatingValues;
using S = tSteGear;

// The lines of one mesh, in the order the system reads them.
const tLine kMeshLines[] = {
    {"NORMALEINGRIFFSWINKEL", &tSteInput::alpha_n_deg, kAngle},
    {"SCHRAEGUNGSWINKEL_TEILK", &G::beta_deg, kAngle},
    {"ZAEHNEZAHL", &G::z},
    {"ACHSABSTAND", &M::a},
    {"NORMALMODUL", &tSteInput::m_n},
    {"PROFILVERSCHIEBFAKTOR", &G::x},
    {"PROFILUEBERDECKUNG", &M::eps_alpha},
    {"SPRUNGUEBERDECKUNG", &M::eps_beta},
    {"GESAMTUEBERDECKUNG", &M::eps_gamma},
    {"ZAHNBREITE", &G::b},  // before TEILKREISDURCHM: the system takes b/d1 from it
    {"FASE_JE_ZAHNENDE", &G::b_K},
    {"GEMEINSAME_BREITE", &M::b_gem},
    {"MITTENVERSATZ", &M::b_mv},
    {"WAELZKREISDURCHM", tMeshValues{&M::d_w1, &M::d_w2}},
    {"TEILKREISDURCHM", &G::d},
    {"GRUNDKREISDURCHM", &G::d_b},
    {"KOPFKREISDURCHM", &G::d_a},
    {"KOPFFORMKREISDURCHM", &G::d_Fa},
    {"KOPFKANTENBRUCH", &G::h_K},
    {"NUTZKREISDURCHM_KOPF", tMeshValues{&M::d_Na1, &M::d_Na2}},
    {"NUTZKREISDURCHM_FUSS", tMeshValues{&M::d_Nf1, &M::d_Nf2}},
    {"FUSSFORMKREISDURCHM", &G::d_Ff},
    {"FORMUEBERMASS", tMeshValues{&M::c_F1, &M::c_F2}},
    {"FUSSFREISCHNITT", &G::F_sn},
    {"DURCHM_FUSSFREISCHNITT", &G::d_Fsn},
    {"FUSSKREISDURCHM", &G::d_f},
    {"KOPFSPIEL", tMeshValues{&M::c1, &M::c2}},
    {"BEZOGENES_KOPFSPIEL", tMeshValues{&M::c1, &M::c2, true}},
    {"SPEZ_GLEITEN_KOPF", tMeshValues{&M::zeta_a1, &M::zeta_a2}},
    {"SPEZ_GLEITEN_FUSS", tMeshValues{&M::zeta_f1, &M::zeta_f2}},
    {"ZAHNDICKE_STIRNSCHNITT", &G::s_t},
    {"ZAHNDICKE_NORMAL", &G::s_n},
    {"ZAHNDICKE_KOPF", &G::s_an},
    {"RESTDICKE", &G::s_Kn},
    {"BEZ_STEGBREITE", &S::b_sbStar},
    {"WKZ_KOPFHOEHENFAKTOR_V", tToolValue{&S::pre, &tSteTool::h_aStar}},
    {"WKZ_KOPFABRUNDUNGSF_V", tToolValue{&S::pre, &tSteTool::rho_aStar}},
    {"WKZ_FUSSHOEHENF_V", tToolValue{&S::pre, &tSteTool::h_fStar}},
    {"BEARBEITUNGSZUGABE_V", &S::q},
    {"WKZ_KOPFHOEHENFAKTOR", tToolValue{&S::fin, &tSteTool::h_aStar}},
    {"WKZ_KOPFABRUNDUNGSF", tToolValue{&S::fin, &tSteTool::rho_aStar}},
    {"WKZ_FUSSHOEHENF", tToolValue{&S::fin, &tSteTool::h_fStar}},
    {"NENNDREHMOMENT", &M::T1},
    {"NENNDREHZAHL", SpeedLine},
    {"LEBENSDAUER", &tSteInput::L_h},
    {"K_FAKTOR", &M::KStar},
    {"ANWENDUNGSFAKTOR_K_A", &tSteInput::K_A},
    {"DYNAMIKFAKTOR_K_V", tFactor{&tSteMesh::K_v, &R::K_v}},
    {"BREITENFAKTOR_K_HBETA", tFactor{&tSteMesh::K_Hbeta, &R::K_Hbeta}},
    {"STIRNFAKTOR_K_HALFA", tFactor{&tSteMesh::K_Halpha, &R::K_Halpha}},
    {"BREITENFAKTOR_K_FBETA", tFactor{&tSteMesh::K_Fbeta, &R::K_Fbeta}},
    {"STIRNFAKTOR_K_FALFA", tFactor{&tSteMesh::K_Falpha, &R::K_Falpha}},
    {"GROESSENFAKTOR_Z_X", tGearFactor{&S::Z_X, &R::Z_X}},
    {"GROESSENFAKTOR_Y_X", tGearFactor{&S::Y_X, &R::Y_X}},
    {"SICHERHEIT_S_F_MIN", &tSteMesh::S_Fmin},
    {"SICHERHEIT_S_H_MIN", &tSteMesh::S_Hmin},
    {"WERKSTOFF", &S::material},
    {"SCHMIERSTOFF", &tSteInput::lubricant},
    {"OELTEMPERATUR", &tSteInput::theta_oil},
    {"SCHMIERUNGSFAKTOR_X_S", &tSteMesh::X_S},
    {"DIN_QUALITAET", &S::DIN_Q},
    {"ISO_QUALITAET", &S::ISO_Q},
    {"ABMASSREIHE", ToleranceLines},
    {"RAUHTIEFE_FLANKE", &S::R_zH},
    {"RAUHTIEFE_FUSS", &S::R_zF},
    {"SICHERHEIT_S_F", &R::S_F, 3},
    {"SICHERHEIT_SH", &R::S_H, 3},
    {"SICHERHEIT_S_B", &R::S_B, 3},
    {"SICHERHEIT_S_INTS", &R::S_SL, 3},
    {"SICHERHEIT_S_SL", &R::S_SL, 3},
    {"VERZ.WIRKUNGSGRAD", &R::eta, 6},
    {"VERZ.VERLUSTLEISTUNG", &R::P_V, 6},
    {"$ TR_ISO_TR_13989_2000", ScuffingTr13989Lines},
};

void MeshLines(std::vector<std::string>& out, const tSteInput& in, const tStageGeometry& geo, int mi,
               const tMeshRatingValues& r) {
  tWriter w{out};
  const tMeshGeometry& m = geo.mesh[mi];
  const tMeshPart part{in, m, geo.gear[m.g1], geo.gear[m.g2], in.gear[m.g1], in.gear[m.g2], in.mesh[mi], r, mi};
  for (const tLine& line : kMeshLines) Write(w, part, line);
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
