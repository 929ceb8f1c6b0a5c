#include "pgs/pgscalc.h"

#include <algorithm>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/summary.h"
#include "app/summaryreader.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"

namespace fs = std::filesystem;

namespace {

using tRow = tSummaryRow<tPgsDesign>;
using Z = tZahnrad;
using S = tPgsDesign;

template <auto F>
tSummaryField Sun(S& s) {
  return &(s.Sun.*F);
}
template <auto F>
tSummaryField Planet(S& s) {
  return &(s.Planet.*F);
}
template <auto F>
tSummaryField Ring(S& s) {
  return &(s.Ring.*F);
}
template <auto F>
tSummaryField Own(S& s) {
  return &(s.*F);
}

constexpr tSummaryTake kDeg = tSummaryTake::Degrees;

// Rows of a gear field: word 3 into the first gear, word 4 into the second (either may be absent).
void Gears(std::vector<tRow>& t, std::string_view key, tSummaryField (*w3)(S&), tSummaryField (*w4)(S&),
           tSummaryTake take = tSummaryTake::Value) {
  if (w3) t.push_back({key, 3, w3, nullptr, 0, 0, take});
  if (w4) t.push_back({key, 4, w4, nullptr, 0, 0, take});
}

// Part 1: word 3 the sun or the ZP mesh, word 4 the planet.
std::vector<tRow> Part1Table() {
  std::vector<tRow> t;
  Gears(t, "ACHSABSTAND", &Own<&S::a>, nullptr);
  // Module and pressure angle of the sun, copied to planet and ring gear.
  for (auto f : {&Sun<&Z::m_n>, &Planet<&Z::m_n>, &Ring<&Z::m_n>}) Gears(t, "NORMALMODUL", f, nullptr);
  for (auto f : {&Sun<&Z::alpha_n>, &Planet<&Z::alpha_n>, &Ring<&Z::alpha_n>})
    Gears(t, "NORMALEINGRIFFSWINKEL", f, nullptr, kDeg);
  Gears(t, "SCHRAEGUNGSWINKEL_TEILK", &Sun<&Z::beta>, &Planet<&Z::beta>, kDeg);
  Gears(t, "ZAEHNEZAHL", &Sun<&Z::z>, &Planet<&Z::z>);
  Gears(t, "PROFILVERSCHIEBFAKTOR", &Sun<&Z::x>, &Planet<&Z::x>);
  Gears(t, "KOPFKREISDURCHM", &Sun<&Z::d_a>, &Planet<&Z::d_a>);
  Gears(t, "FUSSKREISDURCHM", &Sun<&Z::d_f>, &Planet<&Z::d_f>);
  Gears(t, "WERKSTOFF", &Sun<&Z::Werkstoff>, &Planet<&Z::Werkstoff>);
  Gears(t, "SICHERHEIT_S_F", &Own<&S::S_FZ>, &Own<&S::S_FPZ>);
  Gears(t, "SICHERHEIT_SH", &Own<&S::S_HZ>, &Own<&S::S_HPZ>);
  Gears(t, "ZAHNDICKE_KOPF", &Sun<&Z::s_an>, &Planet<&Z::s_an>);
  Gears(t, "RESTDICKE", &Sun<&Z::s_Kn>, &Planet<&Z::s_Kn>);
  Gears(t, "SPEZ_GLEITEN_KOPF", &Own<&S::zeta_Za>, &Own<&S::zeta_PZa>);
  Gears(t, "SPEZ_GLEITEN_FUSS", &Own<&S::zeta_Zf>, &Own<&S::zeta_PZf>);
  Gears(t, "PROFILUEBERDECKUNG", &Own<&S::eps_alphaZP>, nullptr);
  Gears(t, "SPRUNGUEBERDECKUNG", &Own<&S::eps_betaZP>, nullptr);
  Gears(t, "GESAMTUEBERDECKUNG", &Own<&S::eps_gammaZP>, nullptr);
  Gears(t, "BEZOGENES_KOPFSPIEL", &Own<&S::cStarZ>, &Own<&S::cStarPZ>);
  Gears(t, "VERZ.WIRKUNGSGRAD", &Own<&S::eta_ZP>, nullptr);
  Gears(t, "VERZ.VERLUSTLEISTUNG", &Own<&S::P_VZP>, nullptr);
  return t;
}

// Part 2: word 3 the planet in the PH mesh or the PH mesh, word 4 the ring gear. The planet's own
// values come from part 1 only.
std::vector<tRow> Part2Table() {
  std::vector<tRow> t;
  Gears(t, "SCHRAEGUNGSWINKEL_TEILK", nullptr, &Ring<&Z::beta>, kDeg);
  Gears(t, "ZAEHNEZAHL", nullptr, &Ring<&Z::z>);
  Gears(t, "PROFILVERSCHIEBFAKTOR", nullptr, &Ring<&Z::x>);
  Gears(t, "KOPFKREISDURCHM", nullptr, &Ring<&Z::d_a>);
  Gears(t, "FUSSKREISDURCHM", nullptr, &Ring<&Z::d_f>);
  Gears(t, "WERKSTOFF", nullptr, &Ring<&Z::Werkstoff>);
  Gears(t, "SICHERHEIT_S_F", &Own<&S::S_FPH>, &Own<&S::S_FH>);
  Gears(t, "SICHERHEIT_SH", &Own<&S::S_HPH>, &Own<&S::S_HH>);
  Gears(t, "ZAHNDICKE_KOPF", nullptr, &Ring<&Z::s_an>);
  Gears(t, "RESTDICKE", nullptr, &Ring<&Z::s_Kn>);
  Gears(t, "SPEZ_GLEITEN_KOPF", &Own<&S::zeta_PHa>, &Own<&S::zeta_Ha>);
  Gears(t, "SPEZ_GLEITEN_FUSS", &Own<&S::zeta_PHf>, &Own<&S::zeta_Hf>);
  Gears(t, "PROFILUEBERDECKUNG", &Own<&S::eps_alphaPH>, nullptr);
  Gears(t, "SPRUNGUEBERDECKUNG", &Own<&S::eps_betaPH>, nullptr);
  Gears(t, "GESAMTUEBERDECKUNG", &Own<&S::eps_gammaPH>, nullptr);
  Gears(t, "BEZOGENES_KOPFSPIEL", &Own<&S::cStarPH>, &Own<&S::cStarH>);
  Gears(t, "VERZ.WIRKUNGSGRAD", &Own<&S::eta_PH>, nullptr);
  Gears(t, "VERZ.VERLUSTLEISTUNG", &Own<&S::P_VPH>, nullptr);
  return t;
}

// The scuffing safeties of one part, from the rating before any ISO TR 13989 block: the part's
// first line is always read; the scan goes on to the next line only when that line holds no
// "$ TR_ISO_TR_13989_2000" and is not the part's last line.
void ScanScuffing(const std::vector<std::string>& part, double& S_SL, double& S_B) {
  for (size_t i = 0; i < part.size(); ++i) {
    const tSummaryLine l(part[i]);
    if (l.Key() == "SICHERHEIT_S_INTS") S_SL = l.Value(3);
    if (l.Key() == "SICHERHEIT_S_B") S_B = l.Value(3);
    const size_t next = i + 1;
    if (next + 1 >= part.size() || part[next].find("$ TR_ISO_TR_13989_2000") != std::string::npos) break;
  }
}

// The result edits after a read-back.
void ShowResults(S& s) {
  auto num = [&s](const char* edit, double v, int w, int d) { s.EditTexts.ShowOver(edit, FloatToStrW(v, w, d)); };
  num("PgsEdit_aZP", s.a, 8, 3);
  num("PgsEdit_alpha_n", Deg(s.Sun.alpha_n), 8, 4);
  num("PgsEdit_mn", s.Sun.m_n, 8, 6);
  const std::pair<const char*, const tZahnrad*> gears[] = {{"Z", &s.Sun}, {"P", &s.Planet}, {"H", &s.Ring}};
  for (const auto& [g, gear] : gears) {
    const std::string n(g);
    num(("PgsEdit_beta" + n).c_str(), Deg(gear->beta), 8, 4);
    num(("EditSTp_da" + n).c_str(), gear->d_a, 8, 4);
    num(("EditSTp_df" + n).c_str(), gear->d_f, 8, 4);
    num(("EditSTp_b" + n).c_str(), gear->b, 8, 4);
    num(("PgsEdit_x" + n).c_str(), gear->x, 8, 6);
    s.EditTexts.ShowOver("PgsEdit_Material" + n, gear->Werkstoff);
    s.EditTexts.ShowOver("PgsEdit_z" + n, std::to_string(gear->z));
  }
  const std::pair<const char*, double> safeties[] = {
      {"PgsEdit_SFZ", s.S_FZ},   {"PgsEdit_SFPZ", s.S_FPZ}, {"PgsEdit_SFPH", s.S_FPH},   {"PgsEdit_SFH", s.S_FH},
      {"PgsEdit_SHZ", s.S_HZ},   {"PgsEdit_SHPZ", s.S_HPZ}, {"PgsEdit_SHPH", s.S_HPH},   {"PgsEdit_SHH", s.S_HH},
      {"PgsEdit_SBZP", s.S_BZP}, {"PgsEdit_SBPH", s.S_BPH}, {"PgsEdit_SSLZP", s.S_SLZP}, {"PgsEdit_SSLPH", s.S_SLPH}};
  for (const auto& [edit, v] : safeties) num(edit, v, 7, 3);
  const std::pair<const char*, double> vdi[] = {{"PGSEdit_S_F2737", s.S_F2737},   {"PgsEdit_S_FstA", s.S_FstA},
                                                {"PgsEdit_S_FstVb", s.S_FstVb},   {"PgsEdit_S_FstViE", s.S_FstViE},
                                                {"PgsEdit_S_FstVaE", s.S_FstVaE}, {"PgsEdit_S_FstV", s.S_FstV}};
  for (const auto& [edit, v] : vdi) num(edit, v, 8, 6);
}

struct tVdiLabel {
  double tPgsVdi2737::*field;
  const char* english;
  int englishWord;
  const char* german;
  int germanWord;
};

// The labels are 40 characters each, blanks and dots included, and matched as written.
constexpr tVdiLabel kVdiLabels[] = {
    {&tPgsVdi2737::S_F2737, "safety factor (dynamic) . . . . . .  S_F", 11, "Sicherheit gegen Ermuedungsbruch  .  S_F", 6},
    {&tPgsVdi2737::S_FstA, "safety factor (cracks)  . . . . . S_FstA", 10, "Sicherheit gegen Anriss . . . . . S_FstA", 10},
    {&tPgsVdi2737::S_FstVb, "s.f.(pl. def.) toot root bend. loaded t.", 8, "S.   bl. Verf. Zahnfussbiegung bel. Zahn", 7},
    {&tPgsVdi2737::S_FstViE, "s.f.(pl.def.) rim bend.load.t. driven s.", 6, "S bl. Verf. Kranzbieg. bel. Zahn Drucks.", 8},
    {&tPgsVdi2737::S_FstVaE, "safety f. (pl.def.) rim bend. outs. mesh", 8, "S bl. Verf. Kr.bieg. ausserh. Zahneingr.", 7},
    {&tPgsVdi2737::S_FstV, "safety factor (plastic deformat.) S_FstV", 6, "Sicherheit gegen bleibende Verf.  S_FstV", 6},
};

bool Holds(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

}  // namespace

tPgsVdi2737 ReadVdi2737Results(const std::vector<std::string>& sta) {
  size_t i = 1;  // the first line is not looked at
  while (i < sta.size() && !Holds(sta[i], "Step 2:") && !Holds(sta[i], "Schritt 2:")) ++i;
  tPgsVdi2737 found;
  for (++i; i < sta.size(); ++i) {
    const std::string& line = sta[i];
    for (const tVdiLabel& l : kVdiLabels) {
      if (Holds(line, l.english)) found.*l.field = tSummaryLine(line).Value(l.englishWord);
      if (Holds(line, l.german)) found.*l.field = tSummaryLine(line).Value(l.germanWord);
    }
    if (Holds(line, "Internal gear load capacity acc. FVA 389") || Holds(line, "Hohlrad-Tragfaehigkeit nach FVA 389"))
      return found;
  }
  return {};  // no FVA 389 heading after the step line: the ring gear was not rated
}

void ReadSTplusResults(tPgsDesign& design, const std::vector<std::string>& summary,
                       const std::vector<std::string>& sta) {
  static const std::vector<tRow> part1Table = Part1Table();
  static const std::vector<tRow> part2Table = Part2Table();
  const auto marker = std::find(summary.begin(), summary.end(), kPgsSummaryMarker);
  if (marker == summary.end())
    throw EPgsError(std::string("The STplus summary holds no line \"") + kPgsSummaryMarker +
                    "\", so it is no rating of a planetary stage; no results are taken.");
  const std::vector<std::string> part1(summary.begin(), marker);
  const std::vector<std::string> part2(marker, summary.end());

  tPgsDesign next = design;
  for (double* v : {&next.S_FZ, &next.S_FPZ, &next.S_FPH, &next.S_FH, &next.S_HZ, &next.S_HPZ, &next.S_HPH,
                    &next.S_HH, &next.S_BZP, &next.S_BPH, &next.S_SLZP, &next.S_SLPH})
    *v = 0;
  ReadSummary(next, part1, part1Table, nullptr);
  ReadSummary(next, part2, part2Table, nullptr);
  ScanScuffing(part1, next.S_SLZP, next.S_BZP);
  ScanScuffing(part2, next.S_SLPH, next.S_BPH);
  const tPgsVdi2737 vdi = ReadVdi2737Results(sta);
  next.S_F2737 = vdi.S_F2737;
  next.S_FstA = vdi.S_FstA;
  next.S_FstVb = vdi.S_FstVb;
  next.S_FstViE = vdi.S_FstViE;
  next.S_FstVaE = vdi.S_FstVaE;
  next.S_FstV = vdi.S_FstV;
  next.STplusWarnings.clear();
  ShowResults(next);
  design = std::move(next);
}

const std::vector<tPgsResultEdit>& PgsResultEditTable() {
  // Z sun, PZ planet in the sun - planet mesh, PH planet in the planet - ring gear mesh, H ring
  // gear; the safeties of the ring gear after VDI 2737 come from the output file.
  static const std::vector<tPgsResultEdit> table = {
      {"PgsEdit_SFZ", "S_F sun (tooth root)"},
      {"PgsEdit_SFPZ", "S_F planet at the sun (tooth root)"},
      {"PgsEdit_SFPH", "S_F planet at the ring gear (tooth root)"},
      {"PgsEdit_SFH", "S_F ring gear (tooth root)"},
      {"PgsEdit_SHZ", "S_H sun (flank)"},
      {"PgsEdit_SHPZ", "S_H planet at the sun (flank)"},
      {"PgsEdit_SHPH", "S_H planet at the ring gear (flank)"},
      {"PgsEdit_SHH", "S_H ring gear (flank)"},
      {"PgsEdit_SBZP", "S_B sun - planet (scuffing)"},
      {"PgsEdit_SBPH", "S_B planet - ring gear (scuffing)"},
      {"PgsEdit_SSLZP", "S_SL sun - planet (scuffing, integral temperature)"},
      {"PgsEdit_SSLPH", "S_SL planet - ring gear (scuffing, integral temperature)"},
      {"PGSEdit_S_F2737", "S_F ring gear (VDI 2737, fatigue fracture)"},
      {"PgsEdit_S_FstA", "S_FstA ring gear (VDI 2737, crack initiation)"},
      {"PgsEdit_S_FstVb", "S_FstVb ring gear (VDI 2737, permanent deformation, tooth-root bending)"},
      {"PgsEdit_S_FstViE", "S_FstViE ring gear (VDI 2737, permanent deformation, rim bending in the mesh)"},
      {"PgsEdit_S_FstVaE", "S_FstVaE ring gear (VDI 2737, permanent deformation, rim bending outside the mesh)"},
      {"PgsEdit_S_FstV", "S_FstV ring gear (VDI 2737, permanent deformation)"},
      {"PgsEdit_aZP", "a (centre distance) [mm]"},
      {"PgsEdit_alpha_n", "alpha_n (normal pressure angle) [°]"},
      {"PgsEdit_mn", "m_n (normal module) [mm]"},
      {"PgsEdit_betaZ", "beta sun (helix angle) [°]"},
      {"PgsEdit_betaP", "beta planet (helix angle) [°]"},
      {"PgsEdit_betaH", "beta ring gear (helix angle) [°]"},
      {"PgsEdit_zZ", "z sun (number of teeth)"},
      {"PgsEdit_zP", "z planet (number of teeth)"},
      {"PgsEdit_zH", "z ring gear (number of teeth)"},
      {"PgsEdit_xZ", "x sun (profile shift factor)"},
      {"PgsEdit_xP", "x planet (profile shift factor)"},
      {"PgsEdit_xH", "x ring gear (profile shift factor)"},
      {"EditSTp_daZ", "d_a sun (tip diameter) [mm]"},
      {"EditSTp_daP", "d_a planet (tip diameter) [mm]"},
      {"EditSTp_daH", "d_a ring gear (tip diameter) [mm]"},
      {"EditSTp_dfZ", "d_f sun (root diameter) [mm]"},
      {"EditSTp_dfP", "d_f planet (root diameter) [mm]"},
      {"EditSTp_dfH", "d_f ring gear (root diameter) [mm]"},
      {"EditSTp_bZ", "b sun (face width) [mm]"},
      {"EditSTp_bP", "b planet (face width) [mm]"},
      {"EditSTp_bH", "b ring gear (face width) [mm]"},
      {"PgsEdit_MaterialZ", "material sun"},
      {"PgsEdit_MaterialP", "material planet"},
      {"PgsEdit_MaterialH", "material ring gear"},
  };
  return table;
}

const std::vector<std::string>& PgsResultEdits() {
  static const std::vector<std::string> edits = [] {
    std::vector<std::string> e;
    for (const tPgsResultEdit& r : PgsResultEditTable()) e.push_back(r.Edit);
    return e;
  }();
  return edits;
}

fs::path PgsOutputFile(const tPgsDesign& design) {
  if (!design.StaFileName.empty()) return fs::path(design.StaFileName);
  return STplusSettingPath("STplusStaFile");
}

namespace {

// Every value of the stage that only a rating gives.
template <class tStage>
auto RatingValues(tStage& s) {
  return std::vector<decltype(&s.S_FZ)>{&s.S_FZ,     &s.S_FPZ,   &s.S_FPH,    &s.S_FH,     &s.S_HZ,     &s.S_HPZ,    &s.S_HPH,   &s.S_HH,
          &s.S_BZP,    &s.S_BPH,   &s.S_SLZP,   &s.S_SLPH,   &s.S_F2737,  &s.S_FstA,   &s.S_FstVb, &s.S_FstViE,
          &s.S_FstVaE, &s.S_FstV,  &s.zeta_Za,  &s.zeta_PZa, &s.zeta_PHa, &s.zeta_Ha,  &s.zeta_Zf, &s.zeta_PZf,
          &s.zeta_PHf, &s.zeta_Hf, &s.eta_ZP,   &s.eta_PH,   &s.P_VZP,    &s.P_VPH};
}

}  // namespace

void ClearPgsResults(tPgsDesign& s) {
  for (double* v : RatingValues(s)) *v = 0;
  s.STplusWarnings.clear();
  for (const std::string& edit : PgsResultEdits()) s.EditTexts.ShowOver(edit, "");
}

bool HasPgsRating(const tPgsDesign& s) {
  for (const double* v : RatingValues(s))
    if (*v != 0) return true;
  if (!s.STplusWarnings.empty()) return true;
  for (const std::string& edit : PgsResultEdits())
    if (!s.Text(edit).empty()) return true;
  return false;
}

tPgsCalcOutput STplusCalculation(tPgsDesign& design) {
  tPgsCalcOutput out;
  out.SteFile = STplusSettingPath("STplusSteFile");
  out.StaFile = PgsOutputFile(design);
  const tSTplusPlace place = STplusPlaceFromSettings();
  tPgsDesign next = design;
  try {
    out.SteLines = WriteSteFile(next, out.SteFile);
    const tSTplusRun run = RunSTplus(place, out.SteFile, out.StaFile);
    ReadSTplusResults(next, ReadSummaryLines(place.SummaryFile), ReadLines(out.StaFile));
    next.STplusWarnings = run.Warnings;
    out.ResultLines = {"", GetPgsResultHeader(), GetPgsResultLine(next, PathString(out.StaFile), "xxx"), ""};
  } catch (...) {
    // Whatever an earlier rating left is no result of this stage.
    ClearPgsResults(design);
    throw;
  }
  design = std::move(next);
  return out;
}
