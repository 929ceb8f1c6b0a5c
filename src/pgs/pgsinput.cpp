#include "pgs/pgsinput.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "app/namelists.h"
#include "app/numtext.h"
#include "app/wstlist.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgstrace.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Mm(double v) { return NumberForMessage(v, 6); }

// The number in an edit: '.' as decimal mark, 0 for a text that is no number.
double Num(const tPgsDesign& s, const std::string& edit) { return Str2Float(s.Text(edit)); }

// A typed number that is not finite ("1e999") is refused with the edit's name.
double FiniteNum(const tPgsDesign& s, const std::string& edit) {
  const double v = Num(s, edit);
  if (!std::isfinite(v)) throw EPgsError("The value in " + edit + " is too large: nothing was changed.");
  return v;
}

// An integer edit: the whole text must be an integer.
int IntNum(const tPgsDesign& s, const std::string& edit) {
  int v = 0;
  if (!TryStrToInt(s.Text(edit), v))
    throw EPgsError("\"" + s.Text(edit) + "\" in " + edit + " is no integer: nothing was changed.");
  return v;
}

tZahnrad* Gears(tPgsDesign& s, int i) { return i == 0 ? &s.Sun : i == 1 ? &s.Planet : &s.Ring; }
const char* const kGearSuffix[3] = {"Z", "P", "H"};

// One entry on a copy of the stage (app/entry.h), with the steps the entries share.
class tPgsEntry : public tEntry<tPgsDesign> {
public:
  using tEntry::tEntry;

  void Show(const std::string& edit, double v, int w, int d) {
    if (!std::isfinite(v))
      throw EPgsError("This entry gives no value for " + edit + "; nothing was changed.");
    design.ShowText(edit, FloatToStrW(v, w, d));
    result.Shown.push_back(edit);
  }
  void ShowText(const std::string& edit, const std::string& text) {
    design.ShowText(edit, text);
    result.Shown.push_back(edit);
  }
  void Trace(const std::string& line) { result.Trace.push_back(line); }
  void ShowData() {
    tEntryResult shown = PgsInput::ShowData(design);
    for (auto& e : shown.Shown) result.Shown.push_back(std::move(e));
  }
  void ShowComputed() {
    tEntryResult shown = PgsInput::ShowComputed(design);
    for (auto& e : shown.Shown) result.Shown.push_back(std::move(e));
  }
};

tEntryResult Apply(tPgsDesign& design, const std::function<void(tPgsEntry&)>& f) {
  return CommitEntry<tPgsEntry>(design, f);
}

// The entry of one edit: it runs only when the user changed the edit's text (app/entry.h).
tEntryResult ApplyEdit(tPgsDesign& design, const std::string& edit, const std::function<void(tPgsEntry&)>& f) {
  return CommitEditEntry<tPgsEntry>(design, edit, f);
}

// The number of another edit that an entry reads: the typed number when the user changed that
// edit, else the stage's own value (never its rounded display text).
double ValueOf(const tPgsDesign& s, const std::string& edit, double own) {
  if (!s.EditTexts.Changed(edit)) return own;
  const double v = Str2Float(s.Text(edit));
  if (!std::isfinite(v)) throw EPgsError("The value in " + edit + " is too large: nothing was changed.");
  return v;
}

void RequireModule(double m_n) {
  if (!(m_n > 0) || !std::isfinite(m_n))
    throw EPgsError("The normal module must be greater than 0 (it would be " + Mm(m_n) + " mm): nothing was changed.");
}

// Tooth numbers that make a stage: sun and planet positive, the ring gear negative and larger.
void RequireTeeth(const tPgsDesign& s) {
  const long long zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  if (zZ <= 0 || zP <= 0 || zH >= 0 || zP + zH >= 0)
    throw EPgsError("The tooth numbers z_Z = " + std::to_string(zZ) + ", z_P = " + std::to_string(zP) +
                    ", z_H = " + std::to_string(zH) + " make no planetary stage: nothing was changed.");
}

double Acos(double c, const std::string& what) {
  if (std::fabs(c) > 1 && std::fabs(c) < 1 + 1e-12) c = c > 0 ? 1 : -1;
  const double w = std::acos(c);
  if (!std::isfinite(w)) throw EPgsError(what + ": nothing was changed.");
  return w;
}

// The fix box's gear takes its profile shift from its edit.
void FixedShiftFromEdit(tPgsDesign& s) {
  if (s.Checks.xZfix) s.Sun.x = ValueOf(s, "Edit_xZ", s.Sun.x);
  if (s.Checks.xPfix) s.Planet.x = ValueOf(s, "Edit_xP", s.Planet.x);
  if (s.Checks.xHfix) s.Ring.x = ValueOf(s, "Edit_xH", s.Ring.x);
}

// Profile-shift split of both meshes by the fix boxes, from the working pressure angles and the
// transverse pressure angles given.
void SplitShifts(tPgsDesign& s, double alpha_tZP, double alpha_tPH) {
  const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  const double S_ZP = (zZ + zP) * (Inv(s.alpha_wtZP) - Inv(alpha_tZP)) / (2 * std::tan(s.Sun.alpha_n));
  const double S_PH = (zP + zH) * (Inv(s.alpha_wtPH) - Inv(alpha_tPH)) / (2 * std::tan(s.Ring.alpha_n));
  if (s.Checks.xZfix) {
    s.Planet.x = S_ZP - s.Sun.x;
    s.Ring.x = S_PH - s.Planet.x;
  }
  if (s.Checks.xPfix) {
    s.Sun.x = S_ZP - s.Planet.x;
    s.Ring.x = S_PH - s.Planet.x;
  }
  if (s.Checks.xHfix) {
    s.Planet.x = S_PH - s.Ring.x;
    s.Sun.x = S_ZP - s.Planet.x;
  }
}

// Tip and root diameters of a gear from its basic rack and profile shift.
void TipRootFromRack(tZahnrad& g) {
  g.d_a = g.d + 2 * g.m_n * (g.h_aPStar + g.x + g.k);
  g.d_f = g.d + 2 * g.m_n * (g.x - g.h_fPStar);
}

// Zero-backlash centre distances and working pressure angles at the stage's centre distance.
void WorkingAngles(tPgsDesign& s) {
  const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  if (!(s.a > 0)) throw EPgsError("The centre distance must be greater than 0 (a = " + Mm(s.a) + " mm)");
  s.a_dZP = (zZ + zP) * s.Sun.m_n / (2 * std::cos(s.Sun.beta));
  s.a_dPH = (zP + zH) * s.Ring.m_n / (2 * std::cos(s.Ring.beta));
  const std::string why = "The centre distance a = " + Mm(s.a) + " mm cannot be reached by the ";
  s.alpha_wtZP = Acos(std::cos(s.Sun.alpha_t) * s.a_dZP / s.a, why + "sun-planet mesh");
  s.alpha_wtPH = Acos(std::cos(s.Ring.alpha_t) * std::fabs(s.a_dPH) / s.a, why + "planet-ring gear mesh");
}

// The working centre distance that the profile shifts give: the mean of both meshes.
void CentreDistanceFromShifts(tPgsDesign& s) {
  const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  s.a_dZP = (zZ + zP) * s.Sun.m_n / (2 * std::cos(s.Sun.beta));
  s.a_dPH = (zP + zH) * s.Ring.m_n / (2 * std::cos(s.Ring.beta));
  const double wZP = InvInv(2 * std::tan(s.Sun.alpha_n) * (s.Sun.x + s.Planet.x) / (zZ + zP) + Inv(s.Sun.alpha_t));
  const double wPH = InvInv(2 * std::tan(s.Ring.alpha_n) * (s.Planet.x + s.Ring.x) / (zP + zH) + Inv(s.Ring.alpha_t));
  const double aZP = s.a_dZP * std::cos(s.Sun.alpha_t) / std::cos(wZP);
  const double aPH = std::fabs(s.a_dPH) * std::cos(s.Ring.alpha_t) / std::cos(wPH);
  const double a = aZP == aPH ? aZP : (aZP + aPH) / 2;
  if (!(a > 0) || !std::isfinite(a))
    throw EPgsError("These profile shifts give no centre distance (a = " + Mm(a) + " mm): nothing was changed.");
  s.a = a;
}

void Calc(tPgsDesign& s) {
  RequireTeeth(s);
  RequireModule(s.Sun.m_n);
  s.CalcGearsetData();
}

// Module and face widths from K* and b/d (tPgsDesign::CalcMnFromKStar); the gears follow the new
// module with their basic racks and profile shifts, and the centre distance follows from those, so
// that the gears and both meshes fit. The tips are brought to the new module before the sizing,
// whose gear calculation would otherwise meet the old tips inside the new base circles.
void SizeFromKStar(tPgsDesign& s) {
  RequireTeeth(s);
  if (!(s.KStar > 0) || !(s.bd1 > 0))
    throw EPgsError("K* and b/d must be greater than 0 (K* = " + Mm(s.KStar) + ", b/d = " + Mm(s.bd1) +
                    "): nothing was changed.");
  const bool planet = s.Sun.z > s.Planet.z;
  const double u = planet ? double(s.Sun.z) / s.Planet.z : double(s.Planet.z) / s.Sun.z;
  const double d1 = std::cbrt(2000 * (planet ? s.T_P : s.T_Zmesh) / s.KStar / s.bd1 * (u + 1) / u);
  const tZahnrad& small = planet ? s.Planet : s.Sun;
  const double m = d1 * std::cos(std::fabs(small.beta)) / small.z;
  RequireModule(m);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    g.Set_mn(m);
    TipRootFromRack(g);
  }
  s.CalcMnFromKStar(s.KStar);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    g.Set_mn(g.m_n);
    TipRootFromRack(g);
  }
  CentreDistanceFromShifts(s);
  Calc(s);
}

// ---- display ----

struct tShow {
  tPgsDesign& s;
  tEntryResult& r;
  void F(const std::string& edit, double v, int w, int d) {
    s.ShowText(edit, FloatToStrW(v, w, d));
    r.Shown.push_back(edit);
  }
  void I(const std::string& edit, long long v) {
    s.ShowText(edit, std::to_string(v));
    r.Shown.push_back(edit);
  }
  void T(const std::string& edit, const std::string& text) {
    s.ShowText(edit, text);
    r.Shown.push_back(edit);
  }
  // One value per gear: edit base + Z/P/H.
  void G(const std::string& base, double tZahnrad::*m, int w, int d) {
    for (int i = 0; i < 3; ++i) F(base + kGearSuffix[i], Gears(s, i)->*m, w, d);
  }
};

// A reserve or tip clearance below zero shows a mesh whose tips interfere: its text keeps the
// minus sign, with as many more decimals (up to 9) as it takes where the usual ones would round it
// to zero.
std::string InterferenceText(double v, int w, int d) {
  const std::string text = FloatToStrW(v, w, d);
  for (int more = d + 1; v < 0 && text.find('-') == std::string::npos && more <= 9; ++more) {
    std::string longer = FloatToStrW(v, w, more);
    if (longer.find('-') != std::string::npos) return longer;
  }
  return text;
}

// The display edits: values the stage computes.
void ShowComputedValues(tShow& sh) {
  tPgsDesign& s = sh.s;
  sh.I("Edit_zZ", s.Sun.z);
  sh.I("Edit_zH", s.Ring.z);
  sh.F("Edit_adZP", s.a_dZP, 6, 4);
  sh.F("Edit_adPH", s.a_dPH, 6, 4);
  sh.F("Edit_a", s.a, 8, 3);
  sh.T("Edit_cStarZ", InterferenceText(s.cStarZ, 6, 3));
  sh.T("Edit_cStarPZ", InterferenceText(s.cStarPZ, 6, 3));
  sh.T("Edit_cStarPH", InterferenceText(s.cStarPH, 6, 3));
  sh.T("Edit_cStarH", InterferenceText(s.cStarH, 6, 3));
  sh.G("Edit_da", &tZahnrad::d_a, 6, 4);
  sh.G("Edit_d", &tZahnrad::d, 6, 4);
  sh.G("Edit_db", &tZahnrad::d_b, 6, 4);
  sh.G("Edit_df", &tZahnrad::d_f, 6, 4);
  sh.G("Edit_dFa", &tZahnrad::d_Fa, 6, 4);
  sh.G("Edit_dFf", &tZahnrad::d_Ff, 6, 4);
  sh.F("Edit_dNaZ", s.d_NaZ, 6, 4);
  sh.F("Edit_dNaPZ", s.d_NaPZ, 6, 4);
  sh.F("Edit_dNaPH", s.d_NaPH, 6, 4);
  sh.F("Edit_dNaH", s.d_NaH, 6, 4);
  sh.F("Edit_dNfZ", s.d_NfZ, 6, 4);
  sh.F("Edit_dNfPZ", s.d_NfPZ, 6, 4);
  sh.F("Edit_dNfPH", s.d_NfPH, 6, 4);
  sh.F("Edit_dNfH", s.d_NfH, 6, 4);
  sh.T("Edit_cFZ", InterferenceText(s.c_FZ, 6, 4));
  sh.T("Edit_cFPZ", InterferenceText(s.c_FPZ, 6, 4));
  sh.T("Edit_cFPH", InterferenceText(s.c_FPH, 6, 4));
  sh.T("Edit_cFH", InterferenceText(s.c_FH, 6, 4));
  sh.G("Edit_st", &tZahnrad::s_t, 6, 4);
  sh.G("Edit_sa", &tZahnrad::s_a, 6, 4);
  sh.G("Edit_san", &tZahnrad::s_an, 6, 4);
  sh.G("Edit_haP", &tZahnrad::h_aPStar, 6, 4);
  sh.G("Edit_hfP", &tZahnrad::h_fPStar, 6, 4);
  sh.G("Edit_rhofP", &tZahnrad::rho_fPStar, 6, 4);
  sh.F("Edit_KStar", s.KStar, 6, 4);
  sh.F("Edit_bd1", s.bd1, 6, 2);
  sh.F("Edit_TZmesh", s.T_Zmesh, 8, 4);
  sh.F("Edit_YXZ", s.Y_XZ, 4, 2);
  sh.F("Edit_YXP", s.Y_XP, 4, 2);
  sh.F("Edit_YXH", s.Y_XH, 4, 2);
  sh.F("Edit_ZXZ", s.Z_XZ, 4, 2);
  sh.F("Edit_ZXP", s.Z_XP, 4, 2);
  sh.F("Edit_ZXH", s.Z_XH, 4, 2);
  sh.F("Edit_EpsAZP", s.eps_alphaZP, 5, 4);
  sh.F("Edit_EpsAPH", s.eps_alphaPH, 5, 4);
  sh.F("Edit_EpsBZP", s.eps_betaZP, 5, 4);
  sh.F("Edit_EpsBPH", s.eps_betaPH, 5, 4);
  sh.F("Edit_EpsGZP", s.eps_gammaZP, 5, 4);
  sh.F("Edit_EpsGPH", s.eps_gammaPH, 5, 4);
  sh.F("Edit_g_aZP", s.g_alphaZP, 6, 4);
  sh.F("Edit_g_aPH", s.g_alphaPH, 6, 4);
}

std::string ItemAt(const std::shared_ptr<const std::vector<std::string>>& items, int i) {
  return items && i >= 0 && i < static_cast<int>(items->size()) ? (*items)[i] : std::string();
}

// The K factor pairs: box, edits and fields.
struct tKPair {
  const char* box;
  const char* editZP;
  const char* editPH;
  double tPgsDesign::*zp;
  double tPgsDesign::*ph;
};
const tKPair kKPairs[] = {
    {"CheckBox_Kv", "Edit_KvZP", "Edit_KvPH", &tPgsDesign::K_vZP, &tPgsDesign::K_vPH},
    {"CheckBox_KHbeta", "Edit_KHbetaZP", "Edit_KHbetaPH", &tPgsDesign::K_HbetaZP, &tPgsDesign::K_HbetaPH},
    {"CheckBox_KHalpha", "Edit_KHalphaZP", "Edit_KHalphaPH", &tPgsDesign::K_HalphaZP, &tPgsDesign::K_HalphaPH},
    {"CheckBox_KFbeta", "Edit_KFbetaZP", "Edit_KFbetaPH", &tPgsDesign::K_FbetaZP, &tPgsDesign::K_FbetaPH},
    {"CheckBox_KFalpha", "Edit_KFalphaZP", "Edit_KFalphaPH", &tPgsDesign::K_FalphaZP, &tPgsDesign::K_FalphaPH},
};

const char* const kUserTextEdits[10] = {
    "Edit_Benutzertext1", "Edit_Benutzertext2",  "Edit_Rechen_Nr1",     "Edit_Rechen_Nr2",
    "Edit_Ident_Nr1",     "Edit_Ident_Nr2",      "Edit_Zeichnungs_Nr1", "Edit_Zeichnungs_Nr2",
    "Edit_Kundenzeichnungs_Nr1", "Edit_Kundenzeichnungs_Nr2"};
std::string tPgsDesign::*const kUserTexts[10] = {
    &tPgsDesign::Benutzertext1,  &tPgsDesign::Benutzertext2,  &tPgsDesign::Rechen_Nr1,
    &tPgsDesign::Rechen_Nr2,     &tPgsDesign::Ident_Nr1,      &tPgsDesign::Ident_Nr2,
    &tPgsDesign::Zeichnungs_Nr1, &tPgsDesign::Zeichnungs_Nr2, &tPgsDesign::Kundenzeichnungs_Nr1,
    &tPgsDesign::Kundenzeichnungs_Nr2};

// The tool coefficients of the three gears with their edits (base + Z/P/H).
struct tToolEdit {
  const char* base;
  double tZahnrad::*member;
};
const tToolEdit kToolEdits[] = {
    {"Edit_h_aP0Star", &tZahnrad::h_aP0Star},   {"Edit_rho_aP0Star", &tZahnrad::rho_aP0Star},
    {"Edit_h_fP0Star", &tZahnrad::h_fP0Star},   {"Edit_h_FfP0Star", &tZahnrad::h_FfP0Star},
    {"Edit_h_aP1Star", &tZahnrad::h_aP1Star},   {"Edit_rho_aP1Star", &tZahnrad::rho_aP1Star},
    {"Edit_h_fP1Star", &tZahnrad::h_fP1Star},   {"Edit_h_FfP1Star", &tZahnrad::h_FfP1Star},
};

std::string YesNo(bool on) { return on ? "ja" : "nein"; }

// A tool name goes into the ".ste" file as one word.
std::string ToolName(const tPgsDesign& s, const std::string& edit) {
  const std::string& t = s.Text(edit);
  if (t.empty() || t.find(' ') != std::string::npos)
    throw EPgsError("The tool name in " + edit + " must be one word without blanks (it is \"" + t +
                    "\"): nothing was read back.");
  return t;
}

// The check boxes whose state is a "ja"/"nein" word of the stage: the box shows the word, and a
// click sets the word at once, so that what the box shows is what is written and rated. A word
// the user never clicked stays as the stage holds it.
struct tWordBox {
  const char* box;
  std::string tPgsDesign::*field = nullptr;  // a word of the stage
  int gear = -1;                              // or the pitting word of a gear
  bool clickSets = true;                      // false: the box is only shown
  std::string& Word(tPgsDesign& s) const { return field ? s.*field : Gears(s, gear)->Gruebchen_Zulaessig; }
  bool Yes(tPgsDesign& s) const { return field ? Word(s) == "ja" : Word(s) != "nein"; }
  void ShowBox(tPgsDesign& s) const { PgsInput::SetChecked(s, box, Yes(s)); }
  void TakeBox(tPgsDesign& s) const {
    const bool on = PgsInput::Checked(s, box);
    if (clickSets && on != Yes(s)) Word(s) = YesNo(on);
  }
};
const std::vector<tWordBox>& WordBoxes() {
  static const std::vector<tWordBox> boxes = {
      {"CheckBox_ISO6336ZP", &tPgsDesign::ISO_6336_2006ZP},
      {"CheckBox_ISO6336PH", &tPgsDesign::ISO_6336_2006PH},
      {"CheckBox_VDI2737", &tPgsDesign::VDI_2737},
      {"CheckBox_FVA_389", &tPgsDesign::FVA_389},
      {"CheckBox_FVA54ZP", &tPgsDesign::FVA_54ZP},
      {"CheckBox_FVA54PH", &tPgsDesign::FVA_54PH},
      {"CheckBox_Ausdruck_FVA45", &tPgsDesign::Ausdruck_FVA45},
      {"CheckBox_Ausdruck_FVA166_ZP", &tPgsDesign::Ausdruck_FVA166ZP},
      {"CheckBox_Ausdruck_FVA166_PH", &tPgsDesign::Ausdruck_FVA166PH},
      {"CheckBox_DruckerGrafikZP", &tPgsDesign::DruckergrafikZP},
      {"CheckBox_DruckerGrafikPH", &tPgsDesign::DruckergrafikPH},
      {"CheckBox_UnlegOel", &tPgsDesign::Unlegiertes_Oel},
      {"CheckBox_EinlaufZP", &tPgsDesign::EinlaufZP},
      {"CheckBox_EinlaufPH", &tPgsDesign::EinlaufPH},
      {"CheckBox_ISO13989ZP", &tPgsDesign::ISO_TR_13989ZP},
      {"CheckBox_ISO13989PH", &tPgsDesign::ISO_TR_13989PH},
      {"CheckBox_K_Faktoren_aus_ISO_ZP", &tPgsDesign::K_Faktoren_aus_ISOZP, -1, false},
      {"CheckBox_K_Faktoren_aus_ISO_PH", &tPgsDesign::K_Faktoren_aus_ISOPH, -1, false},
      {"CheckBox_ZP_Profilkorr_UE_U_DIM", &tPgsDesign::Profilkorr_ue_u_dimZP},
      {"CheckBox_PH_Profilkorr_UE_U_DIM", &tPgsDesign::Profilkorr_ue_u_dimPH},
      {"CheckBoxFlankenGeschnittenZP", &tPgsDesign::Flanken_geschnittenZP},
      {"CheckBoxFlankenGeschnittenPH", &tPgsDesign::Flanken_geschnittenPH},
      {"CheckBox_BreitenKorrigiertZP", &tPgsDesign::Breiten_korrigiertZP},
      {"CheckBox_BreitenKorrigiertPH", &tPgsDesign::Breiten_korrigiertPH},
      {"CheckBox_AusdruckDeckblatt", &tPgsDesign::Ausdruck_Deckblatt},
      {"CheckBox_EchodruckEingabedatei", &tPgsDesign::Echodruck_Eingabedatei},
      {"CheckBox_AusdruckinEnglisch", &tPgsDesign::Ausdruck_in_Englisch},
      {"CheckBox_LangausdruckTragfaehigkeit", &tPgsDesign::Langausdr_Tragfaehigkeit},
      {"CheckBox_Gruebchen_zulaessig_Z", nullptr, 0},
      {"CheckBox_Gruebchen_zulaessig_P", nullptr, 1},
      {"CheckBox_Gruebchen_zulaessig_H", nullptr, 2},
  };
  return boxes;
}

// The read-back: only the edits the user changed are read, each into its value; every other
// value keeps the stage's own, never its rounded display text. The edits read count as taken
// once the whole read-back succeeded.
// With `listOnly` it reads nothing and only lists the edits it would read.
struct tReadBack {
  explicit tReadBack(tPgsDesign& s, bool listOnly = false) : s(s), listOnly(listOnly) {}
  tPgsDesign& s;
  bool listOnly;
  std::vector<std::string> read;
  bool Reads(const std::string& edit) {
    if (listOnly) read.push_back(edit);
    return !listOnly && s.EditTexts.Changed(edit);
  }
  template <class tSet>
  void Num(const std::string& edit, tSet&& set) {
    if (!Reads(edit)) return;
    set(FiniteNum(s, edit));
    read.push_back(edit);
  }
  void Num(const std::string& edit, double& v) {
    Num(edit, [&v](double x) { v = x; });
  }
  void Int(const std::string& edit, int& v) {
    if (!Reads(edit)) return;
    v = IntNum(s, edit);
    read.push_back(edit);
  }
  void Text(const std::string& edit, std::string& v) {
    if (!Reads(edit)) return;
    v = s.Text(edit);
    read.push_back(edit);
  }
  void Tool(const std::string& edit, std::string& v) {
    if (!Reads(edit)) return;
    v = ToolName(s, edit);
    read.push_back(edit);
  }
  void Take() {
    for (const std::string& edit : read) s.EditTexts.Take(edit);
  }
};

// A ratio whose divisor must be a length greater than 0.
double Over(double v, double divisor, const std::string& what) {
  if (!(divisor > 0) || !std::isfinite(divisor))
    throw EPgsError(what + " needs a value greater than 0 (it is " + Mm(divisor) + "): nothing was read back.");
  return v / divisor;
}

// ---- the simple entries: one field from the number in the edit ----

using tSetter = std::function<void(tPgsDesign&, double)>;
const std::map<std::string, tSetter>& Setters() {
  static const std::map<std::string, tSetter> setters = [] {
    std::map<std::string, tSetter> m;
    for (int i = 0; i < 3; ++i) {
      m[std::string("Edit_q") + kGearSuffix[i]] = [i](tPgsDesign& s, double v) { Gears(s, i)->q = v; };
      for (const tToolEdit& t : kToolEdits) {
        const std::string base = t.base;
        if (base.find("FfP") != std::string::npos) continue;  // root form heights: no handler of their own
        auto member = t.member;
        m[base + kGearSuffix[i]] = [i, member](tPgsDesign& s, double v) { Gears(s, i)->*member = v; };
      }
    }
    return m;
  }();
  return setters;
}

// Face width of one gear (also the web-width edits' entry): the width, b/d and the mesh values.
tEntryResult FaceWidth(tPgsDesign& design, int gear) {
  const std::string edit = std::string("Edit_b") + kGearSuffix[gear];
  return ApplyEdit(design, edit, [gear, edit](tPgsEntry& e) {
    const double b = FiniteNum(e.design, edit);
    if (!(b > 0)) throw EPgsError("The face width must be greater than 0 (" + Mm(b) + " mm): nothing was changed.");
    Gears(e.design, gear)->b = b;
    if (gear != 2) e.design.CalcBd1();
    Calc(e.design);
    e.ShowComputed();
  });
}

// Rim diameter of one gear and its rim thickness factor.
tEntryResult RimDiameter(tPgsDesign& design, int gear) {
  return ApplyEdit(design, std::string("Edit_d_BiKa") + kGearSuffix[gear], [gear](tPgsEntry& e) {
    const std::string sfx = kGearSuffix[gear];
    tZahnrad& g = *Gears(e.design, gear);
    RequireModule(g.m_n);
    g.d_BiKa = FiniteNum(e.design, "Edit_d_BiKa" + sfx);
    g.s_rStar = gear == 2 ? (g.d_f + g.d_BiKa) / (2 * g.m_n) : (g.d_f - g.d_BiKa) / (2 * g.m_n);
    e.Show("Edit_d_BiKa" + sfx, g.d_BiKa, 15, 8);
    e.Show("Edit_srStar" + sfx, g.s_rStar, 15, 8);
  });
}

tEntryResult Shift(tPgsDesign& design, int gear) {
  return ApplyEdit(design, std::string("Edit_x") + kGearSuffix[gear], [gear](tPgsEntry& e) {
    e.design.Checks.xZfix = gear == 0;
    e.design.Checks.xPfix = gear == 1;
    e.design.Checks.xHfix = gear == 2;
    Gears(e.design, gear)->x = FiniteNum(e.design, std::string("Edit_x") + kGearSuffix[gear]);
    Calc(e.design);
    e.ShowData();
  });
}

using tHandler = std::function<tEntryResult(tPgsDesign&)>;
const std::map<std::string, tHandler>& Handlers() {
  static const std::map<std::string, tHandler> handlers = {
      {"Edit_mn", PgsInput::Edit_mnEditingDone},
      {"Edit_betaZ", PgsInput::Edit_betaZEditingDone},
      {"Edit_alpha_n", PgsInput::Edit_alpha_nEditingDone},
      {"Edit_zP", PgsInput::Edit_zPEditingDone},
      {"Edit_xZ", PgsInput::Edit_xZEditingDone},
      {"Edit_xP", PgsInput::Edit_xPEditingDone},
      {"Edit_xH", PgsInput::Edit_xHEditingDone},
      {"Edit_KStar", PgsInput::Edit_KStarEditingDone},
      {"Edit_bd1", PgsInput::Edit_bd1EditingDone},
      {"Edit_TZ", PgsInput::Edit_TZEditingDone},
      {"Edit_bZ", [](tPgsDesign& d) { return FaceWidth(d, 0); }},
      {"Edit_bP", [](tPgsDesign& d) { return FaceWidth(d, 1); }},
      {"Edit_bH", [](tPgsDesign& d) { return FaceWidth(d, 2); }},
      // The web-width edits run the face-width entries of their gears.
      {"Edit_bsbZ", [](tPgsDesign& d) { return FaceWidth(d, 0); }},
      {"Edit_bsbP", [](tPgsDesign& d) { return FaceWidth(d, 1); }},
      {"Edit_bsbH", [](tPgsDesign& d) { return FaceWidth(d, 2); }},
      {"Edit_d_BiKaZ", [](tPgsDesign& d) { return RimDiameter(d, 0); }},
      {"Edit_d_BiKaP", [](tPgsDesign& d) { return RimDiameter(d, 1); }},
      {"Edit_d_BiKaH", [](tPgsDesign& d) { return RimDiameter(d, 2); }},
  };
  return handlers;
}

const std::vector<std::pair<std::string, bool>> kCheckBoxes = {
    {"CheckBox_xZfix", false},
    {"CheckBox_xPfix", true},
    {"CheckBox_xHfix", false},
    {"CheckBoxEvenDistribution", true},
    {"CheckBox_YX", false},
    {"CheckBox_ZX", false},
    {"CheckBox_Kv", true},
    {"CheckBox_KHbeta", true},
    {"CheckBox_KHalpha", true},
    {"CheckBox_KFbeta", true},
    {"CheckBox_KFalpha", true},
    {"CheckBox_TZ", true},
    {"CheckBox_TH", false},
    {"CheckBox_TS", false},
    {"CheckBox_TstatZ", false},
    {"CheckBox_TstatS", false},
    {"CheckBox_nZ", true},
    {"CheckBox_nH", false},
    {"CheckBoxFlankenGeschnittenZP", false},
    {"CheckBoxFlankenGeschnittenPH", false},
    {"CheckBox_BreitenKorrigiertZP", false},
    {"CheckBox_BreitenKorrigiertPH", false},
    {"RadioButton_DrivenSun", true},
    {"RadioButton_DrivenRingGear", false},
    {"CheckBox_ISO6336ZP", false},
    {"CheckBox_ISO6336PH", false},
    {"CheckBox_VDI2737", false},
    {"CheckBox_FVA_389", false},
    {"CheckBox_FVA54ZP", false},
    {"CheckBox_FVA54PH", false},
    {"CheckBox_Ausdruck_FVA45", false},
    {"CheckBox_Ausdruck_FVA166_ZP", false},
    {"CheckBox_Ausdruck_FVA166_PH", false},
    {"CheckBox_DruckerGrafikZP", false},
    {"CheckBox_DruckerGrafikPH", false},
    {"CheckBox_UnlegOel", false},
    {"CheckBox_EinlaufZP", false},
    {"CheckBox_EinlaufPH", false},
    {"CheckBox_Gruebchen_zulaessig_Z", false},
    {"CheckBox_Gruebchen_zulaessig_P", false},
    {"CheckBox_Gruebchen_zulaessig_H", false},
    {"CheckBox_ISO13989ZP", false},
    {"CheckBox_ISO13989PH", false},
    {"CheckBox_K_Faktoren_aus_ISO_ZP", true},
    {"CheckBox_K_Faktoren_aus_ISO_PH", true},
    {"CheckBox_ZP_Profilkorr_UE_U_DIM", false},
    {"CheckBox_PH_Profilkorr_UE_U_DIM", false},
    {"CheckBox_AusdruckDeckblatt", true},
    {"CheckBox_EchodruckEingabedatei", true},
    {"CheckBox_AusdruckinEnglisch", true},
    {"CheckBox_LangausdruckTragfaehigkeit", true},
};

// The boxes whose state tPgsChecks holds.
bool* ChecksMember(tPgsChecks& c, const std::string& box) {
  static const std::map<std::string, bool tPgsChecks::*> members = {
      {"CheckBox_xZfix", &tPgsChecks::xZfix},
      {"CheckBox_xPfix", &tPgsChecks::xPfix},
      {"CheckBox_xHfix", &tPgsChecks::xHfix},
      {"CheckBoxEvenDistribution", &tPgsChecks::EvenDistribution},
      {"CheckBox_YX", &tPgsChecks::YX},
      {"CheckBox_ZX", &tPgsChecks::ZX},
      {"CheckBox_Kv", &tPgsChecks::Kv},
      {"CheckBox_KHbeta", &tPgsChecks::KHbeta},
      {"CheckBox_KHalpha", &tPgsChecks::KHalpha},
      {"CheckBox_KFbeta", &tPgsChecks::KFbeta},
      {"CheckBox_KFalpha", &tPgsChecks::KFalpha},
      {"CheckBox_TZ", &tPgsChecks::TZ},
      {"CheckBox_TH", &tPgsChecks::TH},
      {"CheckBox_TS", &tPgsChecks::TS},
      {"CheckBox_TstatZ", &tPgsChecks::TstatZ},
      {"CheckBox_TstatS", &tPgsChecks::TstatS},
      {"CheckBox_nZ", &tPgsChecks::nZ},
      {"CheckBox_nH", &tPgsChecks::nH},
      {"CheckBoxFlankenGeschnittenZP", &tPgsChecks::FlankenGeschnittenZP},
      {"CheckBoxFlankenGeschnittenPH", &tPgsChecks::FlankenGeschnittenPH},
      {"CheckBox_BreitenKorrigiertZP", &tPgsChecks::BreitenKorrigiertZP},
      {"CheckBox_BreitenKorrigiertPH", &tPgsChecks::BreitenKorrigiertPH},
  };
  auto it = members.find(box);
  return it == members.end() ? nullptr : &(c.*(it->second));
}

}  // namespace

namespace PgsInput {

const std::vector<std::string>& ComboItems(const std::string& combo) {
  static const std::vector<std::string> mn = {"Profilverschiebung", "Achsabstand", "Schrägungswinkel"};
  static const std::vector<std::string> beta = {"Normalmodul", "Achsabstand"};
  static const std::vector<std::string> none;
  return combo == "ComboBox_mn" ? mn : combo == "ComboBox_beta" ? beta : none;
}

std::string SelectedItem(const tPgsDesign& design, const std::string& combo) {
  const auto& items = ComboItems(combo);
  auto it = design.ComboIndex.find(combo);
  const int i = it == design.ComboIndex.end() ? 0 : it->second;
  return i >= 0 && i < static_cast<int>(items.size()) ? items[i] : "";
}

const std::vector<std::pair<std::string, bool>>& CheckBoxes() { return kCheckBoxes; }

bool Checked(const tPgsDesign& design, const std::string& box) {
  if (bool* m = ChecksMember(const_cast<tPgsChecks&>(design.Checks), box)) return *m;
  auto it = design.CheckStates.find(box);
  if (it != design.CheckStates.end()) return it->second;
  for (const auto& [name, on] : kCheckBoxes)
    if (name == box) return on;
  return false;
}

void SetChecked(tPgsDesign& design, const std::string& box, bool on) {
  if (bool* m = ChecksMember(design.Checks, box))
    *m = on;
  else
    design.CheckStates[box] = on;
}

void ClickBox(tPgsDesign& design, const std::string& box, bool on) {
  SetChecked(design, box, on);
  for (const tWordBox& w : WordBoxes())
    if (box == w.box) w.TakeBox(design);
}

void PickChoice(tPgsDesign& design, const std::string& combo, int row) {
  auto material = [&](tZahnrad& g, int& index) {
    index = row;
    if (row < 0 || row >= static_cast<int>(design.WstItems ? design.WstItems->size() : 0)) return;
    g.Werkstoff = ItemAt(design.WstItems, row);
    // The heat treatment of the chosen material, so that the size factors fit it.
    const std::string u = UpperCaseAscii(g.Werkstoff);
    for (const tWst& w : WstList)
      if (UpperCaseAscii(w.Name) == u) g.Waermebehandlung = w.Waermebehandlung;
  };
  if (combo == "ComboBox_WstZ")
    material(design.Sun, design.WstZIndex);
  else if (combo == "ComboBox_WstP")
    material(design.Planet, design.WstPIndex);
  else if (combo == "ComboBox_WstH")
    material(design.Ring, design.WstHIndex);
  else if (combo == "ComboBox_Oel") {
    design.OelIndex = row;
    if (row >= 0) design.Schmierstoff = ItemAt(design.OelItems, row);
  } else {
    design.ComboIndex[combo] = row;
  }
}

void FillMaterialAndOilLists(tPgsDesign& design) {
  design.WstItems = MaterialItems();
  design.OelItems = LubricantItems();
  const int n = static_cast<int>(design.WstItems->size());
  design.WstZIndex = n > 0 ? 0 : -1;
  design.WstPIndex = n > 0 ? 0 : -1;
  design.WstHIndex = n > 1 ? 1 : n - 1;
  design.OelIndex = design.OelItems->empty() ? -1 : 0;
}

void SelectMaterials(tPgsDesign& design) {
  auto select = [&](const std::string& name, int& index) {
    if (!name.empty()) index = LastEqualItem(design.WstItems, name, -1);
  };
  select(design.Sun.Werkstoff, design.WstZIndex);
  select(design.Planet.Werkstoff, design.WstPIndex);
  select(design.Ring.Werkstoff, design.WstHIndex);
}

void SelectChoices(tPgsDesign& design) {
  SelectMaterials(design);
  if (!design.Schmierstoff.empty()) design.OelIndex = LastEqualItem(design.OelItems, design.Schmierstoff, -1);
}

std::vector<std::string> MissingMaterials(const tPgsDesign& design) {
  std::vector<std::string> missing;
  for (const tZahnrad* g : {&design.Sun, &design.Planet, &design.Ring})
    if (!g->Werkstoff.empty() && LastEqualItem(design.WstItems, g->Werkstoff, -1) < 0) missing.push_back(g->Werkstoff);
  return missing;
}

tEntryResult ShowComputed(tPgsDesign& design) {
  tEntryResult r;
  tShow sh{design, r};
  ShowComputedValues(sh);
  return r;
}

tEntryResult ShowData(tPgsDesign& design) {
  tEntryResult r;
  tShow sh{design, r};
  tPgsDesign& s = design;
  sh.F("Edit_b_mvZP", s.b_mvZP, 6, 4);
  sh.F("Edit_b_mvPH", s.b_mvPH, 6, 4);
  sh.I("Edit_zP", s.Planet.z);
  sh.F("Edit_mn", s.Sun.m_n, 9, 6);
  sh.F("Edit_betaZ", Deg(s.Sun.beta), 6, 4);
  sh.G("Edit_b", &tZahnrad::b, 6, 3);
  sh.F("Edit_alpha_n", Deg(s.Sun.alpha_n), 6, 4);
  sh.G("Edit_x", &tZahnrad::x, 8, 6);
  sh.G("Edit_s_anStar", &tZahnrad::s_anStar, 6, 4);
  sh.F("Edit_hkZ", s.Sun.h_K, 6, 4);
  sh.F("Edit_hKP", s.Planet.h_K, 6, 4);
  sh.F("Edit_hKH", s.Ring.h_K, 6, 4);
  sh.F("Edit_bkZ", s.Sun.b_K, 6, 4);
  sh.F("Edit_bKP", s.Planet.b_K, 6, 4);
  sh.F("Edit_bKH", s.Ring.b_K, 6, 4);
  for (int i = 0; i < 3; ++i) {
    const tZahnrad& g = *Gears(s, i);
    sh.I(std::string("Edit_DIN_Q") + kGearSuffix[i], g.DIN_Q);
    sh.I(std::string("Edit_ISO_Q") + kGearSuffix[i], g.ISO_Q);
    sh.T(std::string("Edit_ATR_") + kGearSuffix[i], g.Abmass_Tol_Reihe);
  }
  ShowComputedValues(sh);
  sh.F("Edit_nZ", s.n_Z, 15, 4);
  sh.F("Edit_nS", s.n_S, 15, 4);
  sh.F("Edit_nH", s.n_H, 8, 4);
  sh.F("Edit_TZ", s.T_Z, 4, 4);
  sh.F("Edit_TH", s.T_H, 8, 4);
  sh.F("Edit_TS", s.T_S, 8, 4);
  sh.F("Edit_TstatZ", s.T_statZ, 8, 2);
  sh.F("Edit_Oeltemperatur", s.Oeltemperatur, 8, 2);
  // The lubricant choice is not shown anew: it is the stage's from the moment it is made.
  SelectMaterials(s);
  sh.F("Edit_KgammaZP", s.K_gammaZP, 6, 2);
  sh.F("Edit_kgammaPH", s.K_gammaPH, 6, 2);
  sh.I("Edit_p", s.p);
  sh.G("Edit_RzH", &tZahnrad::R_zH, 5, 1);
  sh.G("Edit_RzF", &tZahnrad::R_zF, 5, 1);
  sh.G("Edit_RaH", &tZahnrad::R_aH, 5, 1);
  sh.G("Edit_RaF", &tZahnrad::R_aF, 5, 1);
  sh.F("Edit_Lh", s.L_h, 8, 2);
  sh.G("Edit_srStar", &tZahnrad::s_rStar, 9, 8);
  for (int i = 0; i < 3; ++i)
    sh.F(std::string("Edit_bsb") + kGearSuffix[i], Gears(s, i)->b_sbStar * Gears(s, i)->b, 6, 2);
  sh.F("Edit_YAZ", s.Y_AZ, 6, 2);
  sh.F("Edit_YAP", s.Y_AP, 6, 2);
  sh.F("Edit_YAH", s.Y_AH, 6, 2);
  for (const tWordBox& w : WordBoxes()) w.ShowBox(s);
  sh.F("Edit_SFZPmin", s.S_FminZP, 4, 2);
  sh.F("Edit_SFPHmin", s.S_FminPH, 4, 2);
  sh.F("Edit_SHZPmin", s.S_HminZP, 4, 2);
  sh.F("Edit_SHPHmin", s.S_HminPH, 4, 2);
  sh.F("Edit_KA", s.K_A, 4, 2);
  for (const tKPair& k : kKPairs) {
    if (Checked(s, k.box) && s.*k.zp != 0 && s.*k.ph != 0) {
      sh.F(k.editZP, s.*k.zp, 4, 2);
      sh.F(k.editPH, s.*k.ph, 4, 2);
    } else {
      SetChecked(s, k.box, false);
    }
  }
  sh.F("Edit_KA13989_ZP", s.K_A13989ZP, 4, 2);
  sh.F("Edit_KA13989_PH", s.K_A13989PH, 4, 2);
  sh.F("Edit_F_a13989ZP", s.F_a13989ZP, 15, 2);
  sh.F("Edit_F_a13989PH", s.F_a13989PH, 15, 2);
  sh.F("Edit_phi13989ZP", s.phi13989ZP, 4, 2);
  sh.F("Edit_phi13989PH", s.phi13989PH, 4, 2);
  sh.F("Edit_KBalphaZP", s.K_BalphaZP, 4, 2);
  sh.F("Edit_KBalphaPH", s.K_BalphaPH, 4, 2);
  sh.F("Edit_KBbetaZP", s.K_BbetaZP, 4, 2);
  sh.F("Edit_KBbetaPH", s.K_BbetaPH, 4, 2);
  s.Ausdruck_in_Englisch = "ja";
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    const std::string sfx = kGearSuffix[i];
    g.Wkz0 = "wkz0_" + sfx;
    g.Wkz1 = "wkz1_" + sfx;
    sh.T("Edit_Wkz0_Bez_" + sfx, g.Wkz0);
    sh.T("Edit_Wkz1_Bez_" + sfx, g.Wkz1);
  }
  for (const tToolEdit& t : kToolEdits) sh.G(t.base, t.member, 8, 6);
  for (int i = 0; i < 3; ++i) {
    const tZahnrad& g = *Gears(s, i);
    sh.F(std::string("Edit_pr_tP0_") + kGearSuffix[i], g.pr_tP0Star * g.m_n, 8, 6);
  }
  sh.F("Edit_alpha_tprP0_Z", Deg(s.Sun.alpha_tprP0), 15, 9);
  sh.F("Edit_alpha_tprP0_P", Deg(s.Planet.alpha_tprP0), 15, 9);
  sh.F("Edit_h_prP0Star_H", s.Ring.h_prP0Star * s.Ring.m_n, 15, 9);
  sh.I("Edit_SRz0", s.Ring.SRz0);
  sh.I("Edit_SRz1", s.Ring.SRz1);
  sh.F("Edit_SRx0", s.Ring.SRx0, 9, 4);
  sh.F("Edit_SRx1", s.Ring.SRx1, 9, 4);
  sh.G("Edit_q", &tZahnrad::q, 8, 2);
  sh.G("Edit_d_BiKa", &tZahnrad::d_BiKa, 8, 3);
  for (int i = 0; i < 10; ++i) sh.T(kUserTextEdits[i], s.*kUserTexts[i]);
  return r;
}

}  // namespace PgsInput

namespace {

void ReadGeometry(tReadBack& r) {
  tPgsDesign& s = r.s;
  r.Num("Edit_mn", [&](double m_n) {
    for (int i = 0; i < 3; ++i) Gears(s, i)->m_n = m_n;
  });
  r.Num("Edit_alpha_n", [&](double deg) {
    for (int i = 0; i < 3; ++i) Gears(s, i)->alpha_n = Rad(deg);
  });
  r.Num("Edit_betaZ", [&](double deg) {
    for (int i = 0; i < 3; ++i) Gears(s, i)->beta = i == 0 ? Rad(deg) : -Rad(deg);
  });
  r.Num("Edit_a", s.a);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    const std::string sfx = kGearSuffix[i];
    r.Int("Edit_z" + sfx, g.z);
    r.Num("Edit_da" + sfx, g.d_a);
    r.Num("Edit_b" + sfx, g.b);
    r.Num("Edit_x" + sfx, g.x);
    r.Num("Edit_q" + sfx, g.q);
  }
  r.Num("Edit_TZmesh", s.T_Zmesh);
  r.Int("Edit_p", s.p);
}

void ReadOther(tReadBack& r) {
  using PgsInput::Checked;
  tPgsDesign& s = r.s;
  for (int i = 0; i < 10; ++i) r.Text(kUserTextEdits[i], s.*kUserTexts[i]);
  for (const tWordBox& w : WordBoxes()) w.TakeBox(s);
  r.Num("Edit_b_mvZP", s.b_mvZP);
  r.Num("Edit_b_mvPH", s.b_mvPH);
  r.Num("Edit_bkZ", s.Sun.b_K);
  r.Num("Edit_bKP", s.Planet.b_K);
  r.Num("Edit_bKH", s.Ring.b_K);
  r.Num("Edit_hkZ", s.Sun.h_K);
  r.Num("Edit_hKP", s.Planet.h_K);
  r.Num("Edit_hKH", s.Ring.h_K);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    const std::string sfx = kGearSuffix[i];
    r.Num("Edit_s_anStar" + sfx, g.s_anStar);
    r.Tool("Edit_Wkz0_Bez_" + sfx, g.Wkz0);
    r.Tool("Edit_Wkz1_Bez_" + sfx, g.Wkz1);
    r.Int("Edit_DIN_Q" + sfx, g.DIN_Q);
    r.Int("Edit_ISO_Q" + sfx, g.ISO_Q);
  }
  r.Num("Edit_TstatZ", s.T_statZ);
  r.Num("Edit_TS", s.T_S);
  r.Num("Edit_nZ", s.n_Z);
  r.Num("Edit_nS", s.n_S);
  if (Checked(s, "RadioButton_DrivenSun")) s.Rad_1_treibt = "Sonne";
  if (Checked(s, "RadioButton_DrivenRingGear")) s.Rad_1_treibt = "Hohlrad";
  // The lubricant and the materials are the stage's as soon as they are chosen (PickChoice).
  r.Num("Edit_Oeltemperatur", s.Oeltemperatur);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    const std::string sfx = kGearSuffix[i];
    r.Num("Edit_RzH" + sfx, g.R_zH);
    r.Num("Edit_RzF" + sfx, g.R_zF);
    r.Num("Edit_RaH" + sfx, g.R_aH);
    r.Num("Edit_RaF" + sfx, g.R_aF);
  }
  r.Num("Edit_Lh", s.L_h);
  r.Num("Edit_YAZ", s.Y_AZ);
  r.Num("Edit_YAP", s.Y_AP);
  r.Num("Edit_YAH", s.Y_AH);
  r.Num("Edit_KgammaZP", s.K_gammaZP);
  r.Num("Edit_kgammaPH", s.K_gammaPH);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    const std::string sfx = kGearSuffix[i];
    r.Num("Edit_srStar" + sfx, g.s_rStar);
    r.Num("Edit_bsb" + sfx, [&](double v) {
      g.b_sbStar = Over(v, g.b, "The web width of Edit_bsb" + sfx + " over the face width");
    });
  }
  r.Num("Edit_SHZPmin", s.S_HminZP);
  r.Num("Edit_SHPHmin", s.S_HminPH);
  r.Num("Edit_SFZPmin", s.S_FminZP);
  r.Num("Edit_SFPHmin", s.S_FminPH);
  r.Num("Edit_KA", s.K_A);
  for (const tKPair& k : kKPairs) {
    if (!r.listOnly && !Checked(s, k.box)) continue;
    r.Num(k.editZP, s.*k.zp);
    r.Num(k.editPH, s.*k.ph);
  }
  r.Num("Edit_YXZ", s.Y_XZ);
  r.Num("Edit_YXP", s.Y_XP);
  r.Num("Edit_YXH", s.Y_XH);
  r.Num("Edit_ZXZ", s.Z_XZ);
  r.Num("Edit_ZXP", s.Z_XP);
  r.Num("Edit_ZXH", s.Z_XH);
  r.Num("Edit_KA13989_ZP", s.K_A13989ZP);
  r.Num("Edit_KA13989_PH", s.K_A13989PH);
  r.Num("Edit_F_a13989ZP", s.F_a13989ZP);
  r.Num("Edit_F_a13989PH", s.F_a13989PH);
  r.Num("Edit_phi13989ZP", s.phi13989ZP);
  r.Num("Edit_phi13989PH", s.phi13989PH);
  r.Num("Edit_KBalphaZP", s.K_BalphaZP);
  r.Num("Edit_KBalphaPH", s.K_BalphaPH);
  r.Num("Edit_KBbetaZP", s.K_BbetaZP);
  r.Num("Edit_KBbetaPH", s.K_BbetaPH);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    const std::string sfx = kGearSuffix[i];
    for (const tToolEdit& t : kToolEdits) r.Num(t.base + sfx, g.*t.member);
    // Each gear's protuberance from its own edit.
    r.Num("Edit_pr_tP0_" + sfx, [&](double v) { g.pr_tP0Star = Over(v, g.m_n, "The protuberance over the module"); });
  }
  r.Num("Edit_alpha_tprP0_Z", [&](double deg) { s.Sun.alpha_tprP0 = Rad(deg); });
  r.Num("Edit_alpha_tprP0_P", [&](double deg) { s.Planet.alpha_tprP0 = Rad(deg); });
  r.Num("Edit_h_prP0Star_H", [&](double v) {
    s.Ring.h_prP0Star = Over(v, s.Ring.m_n, "The protuberance height over the module");
  });
  r.Int("Edit_SRz0", s.Ring.SRz0);
  r.Num("Edit_SRx0", s.Ring.SRx0);
}

}  // namespace

namespace PgsInput {

void GetFormDataGeometry(tPgsDesign& design) {
  tPgsDesign s = design;
  tReadBack r(s);
  ReadGeometry(r);
  r.Take();
  design = std::move(s);
}

void GetFormDataOther(tPgsDesign& design) {
  tPgsDesign s = design;
  tReadBack r(s);
  ReadOther(r);
  r.Take();
  design = std::move(s);
}

const std::vector<std::string>& ReadBackEdits() {
  static const std::vector<std::string> edits = [] {
    tPgsDesign s;
    tReadBack r(s, true);
    ReadGeometry(r);
    ReadOther(r);
    return r.read;
  }();
  return edits;
}

void GetFormData(tPgsDesign& design) {
  tPgsDesign s = design;
  GetFormDataGeometry(s);
  GetFormDataOther(s);
  design = std::move(s);
}

const std::vector<std::string>& EditingDoneEdits() {
  static const std::vector<std::string> edits = [] {
    std::vector<std::string> v;
    for (const auto& [name, f] : Handlers()) v.push_back(name);
    for (const auto& [name, f] : Setters()) v.push_back(name);
    return v;
  }();
  return edits;
}

tEntryResult EditingDone(tPgsDesign& design, const std::string& edit) {
  auto h = Handlers().find(edit);
  if (h != Handlers().end()) return h->second(design);
  auto st = Setters().find(edit);
  if (st != Setters().end()) {
    const tSetter& set = st->second;
    return ApplyEdit(design, edit, [&set, &edit](tPgsEntry& e) { set(e.design, FiniteNum(e.design, edit)); });
  }
  return {};
}

tEntryResult Edit_mnEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_mn", [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    const double m = FiniteNum(s, "Edit_mn");
    const std::string mode = SelectedItem(s, "ComboBox_mn");
    if (mode == "Profilverschiebung" || mode == "Achsabstand" || mode == "Schrägungswinkel") {
      RequireModule(m);
      RequireTeeth(s);
    }
    const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
    if (mode == "Profilverschiebung") {
      // The centre distance stays; the profile shifts absorb the change.
      for (int i = 0; i < 3; ++i) Gears(s, i)->m_n = m;
      const double alpha_t = std::atan(std::tan(s.Sun.alpha_n) / std::cos(s.Sun.beta));
      const std::string why = "The module " + Mm(m) + " mm cannot reach the centre distance " + Mm(s.a) + " mm";
      if (!(s.a > 0)) throw EPgsError(why);
      s.alpha_wtZP = Acos(std::cos(alpha_t) * (zZ + zP) * m / (2 * s.a * std::cos(s.Sun.beta)), why);
      s.alpha_wtPH = Acos(std::cos(alpha_t) * (zP + zH) * m / (2 * -s.a * std::cos(s.Ring.beta)), why);
      SplitShifts(s, alpha_t, alpha_t);
      Calc(s);
    } else if (mode == "Achsabstand") {
      // The profile shifts and the basic rack stay; tips, roots and the centre distance follow.
      for (int i = 0; i < 3; ++i) {
        tZahnrad& g = *Gears(s, i);
        g.Set_mn(m);
        TipRootFromRack(g);
      }
      CentreDistanceFromShifts(s);
      Calc(s);
      s.CalcBd1();
    } else if (mode == "Schrägungswinkel") {
      // The transverse module stays; the helix angle follows.
      for (auto& line : PgsTraceReport(s)) e.Trace(line);
      if (m > s.Sun.m_t) {
        e.result.Message = "Nomalmodul kann nicht größer als Stirnmodul sein!";
        e.Show("Edit_mn", s.Sun.m_n, 15, 6);
      } else {
        const double m_t = s.Sun.m_t;
        double beta = Acos(m / m_t, "The module " + Mm(m) + " mm gives no helix angle");
        if (s.Sun.beta < 0) beta = -beta;
        for (int i = 0; i < 3; ++i) {
          tZahnrad& g = *Gears(s, i);
          g.beta = i == 0 ? beta : -beta;
          g.Set_mn(m);
        }
        Calc(s);
        e.Show("Edit_mn", s.Sun.m_n, 15, 6);
        e.Show("Edit_betaZ", Deg(s.Sun.beta), 15, 4);
      }
      for (auto& line : PgsTraceReport(s)) e.Trace(line);
    }
    e.Trace("tPgs.Edit_mnEditingDone ...");
    e.Trace("    sun.m_n = " + FloatToStrW(s.Sun.m_n, 15, 6));
    e.Trace("planet.m_n = " + FloatToStrW(s.Planet.m_n, 15, 6));
    e.Trace("  ring.m_n = " + FloatToStrW(s.Ring.m_n, 15, 6));
    e.ShowData();
  });
}

tEntryResult Edit_betaZEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_betaZ", [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    const std::string mode = SelectedItem(s, "ComboBox_beta");
    if (mode == "Achsabstand" || mode == "Normalmodul") {
      const double deg = FiniteNum(s, "Edit_betaZ");
      if (!(std::fabs(deg) < 90))
        throw EPgsError("The helix angle must lie between -90 and 90 degrees (" + Mm(deg) + "): nothing was changed.");
      RequireTeeth(s);
      RequireModule(s.Sun.m_n);
      const double beta = Rad(deg);
      const double m_t = s.Sun.m_t;
      const double m0 = s.Sun.m_n;
      s.Sun.beta = beta;
      s.Planet.beta = -beta;
      s.Ring.beta = -beta;
      if (mode == "Achsabstand") {
        // The normal module and the profile shifts stay; the centre distance follows, the face
        // width from K*.
        if (!(s.KStar > 0) || s.p < 1)
          throw EPgsError("The face width follows from K* and the planet number, which this stage does not hold "
                          "(K* = " + Mm(s.KStar) + ", p = " + std::to_string(s.p) + "): nothing was changed.");
        for (int i = 0; i < 3; ++i) {
          tZahnrad& g = *Gears(s, i);
          g.Set_mn(m0);
          TipRootFromRack(g);
        }
        CentreDistanceFromShifts(s);
        const double u = static_cast<double>(s.Planet.z) / s.Sun.z;
        const double b = (u + 1) / u * 2000 * s.T_Z / (s.Sun.d * s.Sun.d * s.KStar * s.p);
        if (!(b > 0) || !std::isfinite(b))
          throw EPgsError("K* and the sun torque give no face width (b = " + Mm(b) + " mm): nothing was changed.");
        for (int i = 0; i < 3; ++i) Gears(s, i)->b = b;
        Calc(s);
        s.bd1 = s.Planet.z < s.Sun.z ? b / s.Planet.d : b / s.Sun.d;
      } else {
        // The transverse module stays; the normal module follows, cut to four decimals, and sun and
        // planet share the profile-shift sum of their mesh.
        e.Trace("");
        e.Trace(" * * * procedure Change_Beta_calc_mn; * * *");
        e.Trace("");
        const double m = std::trunc(std::cos(std::fabs(beta)) * m_t * 10000) / 10000;
        RequireModule(m);
        for (int i = 0; i < 3; ++i) Gears(s, i)->Set_mn(m);
        WorkingAngles(s);
        const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
        const double S_ZP = (zZ + zP) * (Inv(s.alpha_wtZP) - Inv(s.Sun.alpha_t)) / (2 * std::tan(s.Sun.alpha_n));
        const double S_PH = (zP + zH) * (Inv(s.alpha_wtPH) - Inv(s.Ring.alpha_t)) / (2 * std::tan(s.Ring.alpha_n));
        s.Sun.x = S_ZP / 2;
        s.Planet.x = s.Sun.x;
        s.Ring.x = S_PH - s.Planet.x;
        for (int i = 0; i < 3; ++i) TipRootFromRack(*Gears(s, i));
        Calc(s);
      }
    }
    e.ShowData();
  });
}

tEntryResult Edit_zPEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_zP", [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    s.Planet.z = IntNum(s, "Edit_zP");
    RequireTeeth(s);
    const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
    const double cb = std::cos(std::fabs(s.Sun.beta));
    const double m = (2 * s.a * cb / (zZ + zP) + -2 * s.a * cb / (zP + zH)) / 2;
    RequireModule(m);
    for (int i = 0; i < 3; ++i) {
      tZahnrad& g = *Gears(s, i);
      g.h_aPStar = 1.0;
      g.h_fPStar = 1.4;
      g.rho_fPStar = 0.39;
      g.Set_mn(m);
    }
    WorkingAngles(s);
    FixedShiftFromEdit(s);
    SplitShifts(s, s.Sun.alpha_t, s.Ring.alpha_t);
    for (int i = 0; i < 3; ++i) TipRootFromRack(*Gears(s, i));
    Calc(s);
    e.ShowData();
  });
}

tEntryResult Edit_alpha_nEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_alpha_n", [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    const double deg = FiniteNum(s, "Edit_alpha_n");
    if (!(deg > 0 && deg < 90))
      throw EPgsError("The normal pressure angle must lie between 0 and 90 degrees (" + Mm(deg) +
                      "): nothing was changed.");
    RequireTeeth(s);
    RequireModule(s.Sun.m_n);
    for (int i = 0; i < 3; ++i) Gears(s, i)->alpha_n = Rad(deg);
    tZahnrad& H = s.Ring;
    H.alpha_t = std::atan(std::tan(H.alpha_n) / std::cos(H.beta));
    H.d_b = H.d * std::cos(H.alpha_t);
    if (H.d_a > H.d_b) {
      // The ring gear's tip circle moves out to its base circle; the fixed gear takes its
      // profile shift from its edit again.
      H.d_a = H.d_b;
      FixedShiftFromEdit(s);
    }
    H.h_aPStar = (H.d_a - H.d - 2 * H.x * H.m_n - 2 * H.k * H.m_n) / (2 * H.m_n);
    for (int i = 0; i < 3; ++i) {
      tZahnrad& g = *Gears(s, i);
      g.alpha_t = std::atan(std::tan(g.alpha_n) / std::cos(g.beta));
    }
    Calc(s);
    e.ShowData();
  });
}

tEntryResult Edit_xZEditingDone(tPgsDesign& design) { return Shift(design, 0); }
tEntryResult Edit_xPEditingDone(tPgsDesign& design) { return Shift(design, 1); }
tEntryResult Edit_xHEditingDone(tPgsDesign& design) { return Shift(design, 2); }

tEntryResult CheckBox_xfixMouseUp(tPgsDesign& design, int gear) {
  if (gear != 0) design.Checks.xZfix = false;
  if (gear != 1) design.Checks.xPfix = false;
  if (gear != 2) design.Checks.xHfix = false;
  return {};
}

tEntryResult ButtonrefProf4Click(tPgsDesign& design) {
  return Apply(design, [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    RequireTeeth(s);
    RequireModule(s.Sun.m_n);
    for (int i = 0; i < 3; ++i) {
      tZahnrad& g = *Gears(s, i);
      g.h_aPStar = 1.0;
      g.h_fPStar = 1.4;
      g.rho_fPStar = 0.39;
      g.d = g.z * g.m_n / std::cos(g.beta);
      TipRootFromRack(g);
    }
    Calc(s);
    e.ShowData();
  });
}

tEntryResult Edit_KStarEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_KStar", [](tPgsEntry& e) {
    e.design.KStar = FiniteNum(e.design, "Edit_KStar");
    SizeFromKStar(e.design);
    e.ShowData();
  });
}

tEntryResult Edit_bd1EditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_bd1", [](tPgsEntry& e) {
    e.design.bd1 = FiniteNum(e.design, "Edit_bd1");
    e.Show("Edit_bd1", e.design.bd1, 15, 4);
    SizeFromKStar(e.design);
    e.ShowData();
  });
}

tEntryResult Edit_TZEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_TZ", [](tPgsEntry& e) {
    if (e.design.p < 1)
      throw EPgsError("The stage has no planets yet (p = " + std::to_string(e.design.p) +
                      "): choose the number of planets before the torque.");
    e.design.T_Z = FiniteNum(e.design, "Edit_TZ");
    // The torques per mesh, of the planet, the ring gear and the carrier follow the sun's.
    e.design.FollowSunLoad();
    e.ShowData();
    e.Show("Edit_TZmesh", e.design.T_Zmesh, 8, 2);
    e.Show("Edit_TZ", e.design.T_Z, 4, 4);
  });
}

tEntryResult Edit_nZEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_nZ", [](tPgsEntry& e) { e.design.n_Z = FiniteNum(e.design, "Edit_nZ"); });
}

tEntryResult CheckBox_YXMouseUp(tPgsDesign& design) {
  return Apply(design, [](tPgsEntry& e) {
    e.design.SetYX();
    e.Show("Edit_YXZ", e.design.Y_XZ, 15, 6);
    e.Show("Edit_YXP", e.design.Y_XP, 15, 6);
    e.Show("Edit_YXH", e.design.Y_XH, 15, 6);
  });
}

tEntryResult CheckBox_ZXMouseUp(tPgsDesign& design) {
  return Apply(design, [](tPgsEntry& e) {
    e.design.SetZX();
    e.Show("Edit_ZXZ", e.design.Z_XZ, 15, 6);
    e.Show("Edit_ZXP", e.design.Z_XP, 15, 6);
    e.Show("Edit_ZXH", e.design.Z_XH, 15, 6);
  });
}

std::array<bool, 8> PlanetNumbersEnabled(const tPgsDesign& design) {
  std::array<bool, 8> on{};
  on.fill(true);
  if (!design.Checks.EvenDistribution) return on;
  const long long diff = static_cast<long long>(design.Sun.z) - design.Ring.z;
  for (int n = 2; n <= 8; ++n) {
    bool ok = diff % n == 0;
    if (n >= 3 && !(design.Planet.d_a < 2 * std::fabs(design.a) * std::sin(kPi / n))) ok = false;
    on[n - 1] = ok;
  }
  return on;
}

tEntryResult SetNumberOfPlanets(tPgsDesign& design, int p, const std::string& kgammaZP, const std::string& kgammaPH) {
  // The dialog confirmed with the stage's own planet number and load-sharing factors changes nothing.
  if (p == design.p && kgammaZP == design.Text("Edit_KgammaZP") && kgammaPH == design.Text("Edit_kgammaPH"))
    return {};
  return Apply(design, [&](tPgsEntry& e) {
    if (p < 1 || p > 8)
      throw EPgsError("Choose a number of planets from 1 to 8 (it is " + std::to_string(p) + "): nothing was changed.");
    const double kZP = Str2Float(kgammaZP), kPH = Str2Float(kgammaPH);
    if (!std::isfinite(kZP) || !std::isfinite(kPH))
      throw EPgsError("The load-sharing factors are no numbers: nothing was changed.");
    e.design.p = p;
    e.design.EditTexts.ShowOver("Edit_p", std::to_string(p));
    e.design.T_Zmesh = e.design.T_Z / p;
    // The planet, ring gear and carrier torques follow the new torque per mesh.
    e.design.FollowSunLoad();
    e.design.K_gammaZP = kZP;
    e.design.K_gammaPH = kPH;
    e.ShowData();
    e.Show("Edit_TZmesh", e.design.T_Zmesh, 6, 4);
    // The dialog's texts stand as they were confirmed.
    e.design.EditTexts.ShowOver("Edit_KgammaZP", kgammaZP);
    e.design.EditTexts.ShowOver("Edit_kgammaPH", kgammaPH);
  });
}

tEntryResult AfterTipRootDialog(tPgsDesign& design, bool ok) {
  return Apply(design, [ok](tPgsEntry& e) {
    if (ok) {
      e.Trace("");
      e.Trace("Muss wohl so sein ;) ");
      e.Trace("");
    }
    Calc(e.design);
    e.ShowData();
  });
}

}  // namespace PgsInput

// ---- tip and root diameter dialog ----

namespace {

// Normal tooth thickness at the tip circle d_a; not finite when it has no value.
double TipThickness(const tZahnrad& g, double d_a) {
  if (d_a == 0 || g.d == 0) return kNaN;
  const double c = g.d_b / d_a;
  if (!(c >= -1 && c <= 1)) return kNaN;
  const double alpha_a = std::acos(c);
  return std::cos(g.beta) * d_a * (Inv(g.alpha_t) + g.s_t / g.d - Inv(alpha_a));
}

}  // namespace

tPgsTipValues PgsTipValues(const tZahnrad& sun, const tZahnrad& planet, const tZahnrad& ring, double a,
                           const std::array<double, 6>& d) {
  tPgsTipValues v;
  const double daZ = d[0], dfZ = d[1], daP = d[2], dfP = d[3], daH = d[4], dfH = d[5];
  v.c[0] = a - (daZ + dfP) / 2;
  v.c[1] = a - (daP + dfZ) / 2;
  v.c[2] = -a - (daP + dfH) / 2;
  v.c[3] = -a - (daH + dfP) / 2;
  const double m[4] = {sun.m_n, planet.m_n, planet.m_n, ring.m_n};
  for (int i = 0; i < 4; ++i) v.cStar[i] = m[i] != 0 ? v.c[i] / m[i] : kNaN;
  const tZahnrad* g[3] = {&sun, &planet, &ring};
  const double da[3] = {daZ, daP, daH > ring.d_b ? ring.d_b : daH};
  for (int i = 0; i < 3; ++i) {
    v.s_an[i] = TipThickness(*g[i], da[i]);
    v.s_anStar[i] = g[i]->m_n != 0 ? v.s_an[i] / g[i]->m_n : kNaN;
  }
  return v;
}

std::array<double, 6> PgsOptimalDiameters(const tZahnrad& sun, const tZahnrad& planet, const tZahnrad& ring,
                                          double a) {
  const double zZ = sun.z, zP = planet.z, zH = ring.z;
  if (zZ + zP == 0 || zH + zP == 0)
    throw EPgsError("The tooth numbers give no working pitch circles: no diameters were proposed.");
  const double dwZ = 2 * a * zZ / (zZ + zP);
  const double daZ = dwZ + 2 * (sun.m_n + sun.h_K);
  const double dfZ = dwZ - 2 * sun.m_n * (1 + sun.cStar);
  const double dwH = -2 * a * zH / (zH + zP);
  double daH = dwH + 2 * (ring.m_n + ring.h_K);
  const double dfH = dwH - 2 * ring.m_n * (1 + ring.cStar);
  if (daH > ring.d_b) daH = ring.d_b;
  const double cP = planet.cStar * planet.m_n;
  const double daP = std::min(2 * (a - cP - dfZ / 2), 2 * (-a - cP - dfH / 2));
  const double dfP = std::min(2 * (a - cP - daZ / 2), 2 * (-a - cP - daH / 2));
  std::array<double, 6> d = {daZ, dfZ, daP, dfP, daH, dfH};
  for (double v : d)
    if (!std::isfinite(v)) throw EPgsError("The stage gives no tip and root diameters: none were proposed.");
  return d;
}

void PgsApplyDiameters(tZahnrad& sun, tZahnrad& planet, tZahnrad& ring, const std::array<double, 6>& d) {
  tZahnrad g[3] = {sun, planet, ring};
  const char* names[3] = {"sun", "planet", "ring gear"};
  for (int i = 0; i < 3; ++i) {
    g[i].d_a = d[2 * i];
    g[i].d_f = d[2 * i + 1];
  }
  if (g[2].d_a > g[2].d_b) g[2].d_a = g[2].d_b;
  for (int i = 0; i < 3; ++i) {
    tZahnrad& w = g[i];
    const std::string what = std::string("The ") + names[i] + "'s tip diameter " + Mm(w.d_a) + " mm and root diameter " +
                             Mm(w.d_f) + " mm give no tooth";
    const bool internal = i == 2;
    if (!(w.m_n > 0) || !std::isfinite(w.d_a) || !std::isfinite(w.d_f) ||
        (internal ? !(w.d_a < 0 && w.d_f < w.d_a) : !(w.d_a > 0 && w.d_f < w.d_a && w.d_f > 0)))
      throw EPgsError(what + ": the gears are left as they were.");
    if (!internal && !(w.d_a > w.d_b)) throw EPgsError(what + " (tip inside the base circle): the gears are left as they were.");
    const double m = w.m_n;
    w.s_t = w.m_t * (kPi / 2 + 2 * w.x * std::tan(w.alpha_n));
    w.alpha_a = std::acos(w.d_b / w.d_a);
    w.s_a = w.d_a * (Inv(w.alpha_t) + w.s_t / w.d - Inv(w.alpha_a));
    w.s_an = std::cos(w.beta) * w.s_a;
    if (w.d_BiKa > 0) w.s_rStar = internal ? (w.d_BiKa + w.d_f) / (2 * m) : (w.d_f - w.d_BiKa) / (2 * m);
    w.h_aPStar = (w.d_a - w.d - 2 * w.x * m - 2 * w.k * m) / (2 * m);
    w.h_fPStar = (2 * w.x * m + w.d - w.d_f) / (2 * m);
    const double e = m * kPi / (4 * std::tan(w.alpha_n)) - w.h_fPStar * m;
    const double es = e * std::sin(w.alpha_n);
    w.rho_fPStar = std::tan(w.alpha_n) * (es + std::sqrt(e * e + es * es)) / m;
    w.CalcGearData();
    if (!std::isfinite(w.s_an) || !std::isfinite(w.h_aPStar) || !std::isfinite(w.rho_fPStar))
      throw EPgsError(what + ": the gears are left as they were.");
  }
  sun = std::move(g[0]);
  planet = std::move(g[1]);
  ring = std::move(g[2]);
}
