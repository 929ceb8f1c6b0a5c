// What the planetary window shows of the stage: its check boxes and choices, and every edit.
#include "pgs/pgsinput_internal.h"

#include <set>

using namespace PgsInputDetail;

namespace {

// ---- display ----

struct tShow {
  // The design whose edits are written and the result that collects the name of every edit
  // written, in the order written. Every helper below both sets the text and records the edit, so
  // a caller learns exactly which edits a pass touched.
  tPgsDesign& s;
  tEntryResult& r;
  // Writes v formatted by FloatToStrW with width w and d decimals.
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
    // Reads the same tZahnrad field through the member pointer on each of the three gears Gears
    // returns. The edit name is the base plus that gear's suffix, e.g. base "Edit_da" with
    // &tZahnrad::d_a fills three edits.
    for (int i = 0; i < 3; ++i) F(base + kGearSuffix[i], Gears(s, i)->*m, w, d);
  }
};

// A reserve or tip clearance below zero shows a mesh whose tips interfere: its text keeps the
// minus sign, with as many more decimals (up to 9) as it takes where the usual ones would round it
// to zero.
std::string InterferenceText(double v, int w, int d) {
  // The sign test runs only on the text with the usual decimals, which never changes inside the
  // loop. The loop starts only for a negative value whose usual text has lost its minus sign. It
  // then tries d+1, d+2, … up to 9 decimals and returns the first text that carries a '-'. If none
  // does, or the value is not negative, the usual text is returned. For example, with v = -0.0004
  // and d = 3, a 3-decimal text without a '-' leads to a 4-decimal try, which is returned if it
  // keeps the sign.
  const std::string text = FloatToStrW(v, w, d);
  for (int more = d + 1; v < 0 && text.find('-') == std::string::npos && more <= 9; ++more) {
    std::string longer = FloatToStrW(v, w, more);
    if (longer.find('-') != std::string::npos) return longer;
  }
  return text;
}

// The display edits: values the stage computes.
void ShowComputedValues(tShow& sh) {
  // Each value has its own width and decimals. The tip-interference reserves (cStar…) and the c_F…
  // values go through InterferenceText rather than F, so a small negative value still shows its
  // sign.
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

// Gives an empty string for a null list or an index outside it, e.g. i = -1 or i equal to the
// list's size.
std::string ItemAt(const std::shared_ptr<const std::vector<std::string>>& items, int i) {
  return items && i >= 0 && i < static_cast<int>(items->size()) ? (*items)[i] : std::string();
}

// Each box with its default state. Checked falls back to this default only when neither a
// tPgsChecks member nor CheckStates holds the box. CheckBoxes hands this list out.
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
  // Built once on first use. A box not named here gets nullptr, so Checked and SetChecked use
  // CheckStates for it instead.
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
  // The pointer aims into c itself and stays valid only while c lives.
  return it == members.end() ? nullptr : &(c.*(it->second));
}

}  // namespace

namespace PgsInput {

// The lists are static, so the returned reference stays valid. Any combo other than the two named
// gets the empty list.
const std::vector<std::string>& ComboItems(const std::string& combo) {
  static const std::vector<std::string> mn = {"Profilverschiebung", "Achsabstand", "Schrägungswinkel"};
  static const std::vector<std::string> beta = {"Normalmodul", "Achsabstand"};
  static const std::vector<std::string> none;
  return combo == "ComboBox_mn" ? mn : combo == "ComboBox_beta" ? beta : none;
}

std::string SelectedItem(const tPgsDesign& design, const std::string& combo) {
  const auto& items = ComboItems(combo);
  auto it = design.ComboIndex.find(combo);
  // A combo with no stored index reads row 0, e.g. "Profilverschiebung" for ComboBox_mn. A stored
  // index outside the list (-1, or 3 for a three-item list) gives "". So does every combo whose
  // list is empty.
  const int i = it == design.ComboIndex.end() ? 0 : it->second;
  return i >= 0 && i < static_cast<int>(items.size()) ? items[i] : "";
}

const std::vector<std::pair<std::string, bool>>& CheckBoxes() { return kCheckBoxes; }

// Looks first at the tPgsChecks member, then at CheckStates, then at the default in kCheckBoxes,
// and returns false for an unknown box. The const_cast only lets ChecksMember be reused; the value
// is only read here.
bool Checked(const tPgsDesign& design, const std::string& box) {
  if (bool* m = ChecksMember(const_cast<tPgsChecks&>(design.Checks), box)) return *m;
  auto it = design.CheckStates.find(box);
  if (it != design.CheckStates.end()) return it->second;
  for (const auto& [name, on] : kCheckBoxes)
    if (name == box) return on;
  return false;
}

// Writes to the same place Checked reads first, so a box with a tPgsChecks member never lands in
// CheckStates.
void SetChecked(tPgsDesign& design, const std::string& box, bool on) {
  if (bool* m = ChecksMember(design.Checks, box))
    *m = on;
  else
    design.CheckStates[box] = on;
}

void ClickBox(tPgsDesign& design, const std::string& box, bool on) {
  // Boxes that change nothing STplus rates: which gear keeps its profile shift (the next entry
  // reads it), which planet numbers the dialog offers, and the print switches.
  static const std::set<std::string> notRated = {
      "CheckBox_xZfix",           "CheckBox_xPfix",
      "CheckBox_xHfix",           "CheckBoxEvenDistribution",
      "CheckBox_AusdruckDeckblatt", "CheckBox_EchodruckEingabedatei",
      "CheckBox_AusdruckinEnglisch", "CheckBox_LangausdruckTragfaehigkeit",
      "CheckBox_DruckerGrafikZP", "CheckBox_DruckerGrafikPH",
      "CheckBox_Ausdruck_FVA45",  "CheckBox_Ausdruck_FVA166_ZP",
      "CheckBox_Ausdruck_FVA166_PH"};
  // Must be taken before SetChecked; afterwards the stored state would already equal on.
  const bool changed = Checked(design, box) != on;
  SetChecked(design, box, on);
  // Each word box tied to this box takes its value from the design only after the new state is
  // stored.
  for (const tWordBox& w : WordBoxes())
    if (box == w.box) w.TakeBox(design);
  // The rating is dropped only for a real change of a rated box. Clicking a box to the state it
  // already has keeps the rating.
  if (changed && !notRated.count(box)) RatingGoes(design);
}

// The rating is dropped only when EditTexts reports the edit's text as changed; leaving an
// untouched edit keeps it.
void EditLeft(tPgsDesign& design, const std::string& edit) {
  if (design.EditTexts.Changed(edit)) RatingGoes(design);
}

void PickChoice(tPgsDesign& design, const std::string& combo, int row) {
  auto material = [&](tZahnrad& g, int& index) {
    // The index is stored even for a row outside the list. For such a row the gear's material
    // stays as it was.
    index = row;
    if (row < 0 || row >= static_cast<int>(design.WstItems ? design.WstItems->size() : 0)) return;
    const std::string before = g.Werkstoff;
    g.Werkstoff = ItemAt(design.WstItems, row);
    // The heat treatment of the chosen material, and the size factors that follow from it.
    const std::string u = UpperCaseAscii(g.Werkstoff);
    // Names compare in ASCII upper case. The loop does not stop at a match, so the last match sets
    // the heat treatment. With no match, the heat treatment stays.
    for (const tWst& w : WstList)
      if (UpperCaseAscii(w.Name) == u) g.Waermebehandlung = w.Waermebehandlung;
    // Reselecting the same material still refreshes the heat treatment. The size factors, the
    // display and the rating react only to a different name.
    if (g.Werkstoff == before) return;
    // The size factors are set before ShowComputed so the shown values already use them.
    design.SetYX();
    design.SetZX();
    ShowComputed(design);
    RatingGoes(design);
  };
  if (combo == "ComboBox_WstZ")
    material(design.Sun, design.WstZIndex);
  else if (combo == "ComboBox_WstP")
    material(design.Planet, design.WstPIndex);
  else if (combo == "ComboBox_WstH")
    material(design.Ring, design.WstHIndex);
  else if (combo == "ComboBox_Oel") {
    // The index is stored first, so a negative row leaves the lubricant name alone but still
    // records the pick. A row past the list's end gets an empty name from ItemAt.
    design.OelIndex = row;
    if (row < 0) return;
    const std::string before = design.Schmierstoff;
    design.Schmierstoff = ItemAt(design.OelItems, row);
    if (design.Schmierstoff != before) RatingGoes(design);
  } else {
    // Any other combo only stores its row, which SelectedItem reads later.
    design.ComboIndex[combo] = row;
  }
}

// Default rows: sun and planet take the first material, and the ring gear takes the second when
// there are at least two. With n = 1 all three take row 0. With n = 0 the material rows are -1.
// The lubricant row is 0, or -1 for an empty list.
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
    // A gear without a material name keeps its current row. Otherwise the row becomes what
    // LastEqualItem finds, with -1 passed as its fallback.
    if (!name.empty()) index = LastEqualItem(design.WstItems, name, -1);
  };
  select(design.Sun.Werkstoff, design.WstZIndex);
  select(design.Planet.Werkstoff, design.WstPIndex);
  select(design.Ring.Werkstoff, design.WstHIndex);
}

void SelectChoices(tPgsDesign& design) {
  SelectMaterials(design);
  // Same rule for the lubricant: an empty name keeps the row.
  if (!design.Schmierstoff.empty()) design.OelIndex = LastEqualItem(design.OelItems, design.Schmierstoff, -1);
}

// Collects the gears' material names that LastEqualItem does not find, in the order sun, planet,
// ring gear. Empty names are skipped. Two gears sharing one missing name add it twice.
std::vector<std::string> MissingMaterials(const tPgsDesign& design) {
  std::vector<std::string> missing;
  for (const tZahnrad* g : {&design.Sun, &design.Planet, &design.Ring})
    if (!g->Werkstoff.empty() && LastEqualItem(design.WstItems, g->Werkstoff, -1) < 0) missing.push_back(g->Werkstoff);
  return missing;
}

// A fresh result that lists only the computed edits, for entries that change values without
// touching what the user typed.
tEntryResult ShowComputed(tPgsDesign& design) {
  tEntryResult r;
  tShow sh{design, r};
  ShowComputedValues(sh);
  return r;
}

namespace {

// The stage geometry the user enters, the qualities and tolerances, then every value computed
// from them.
void ShowGeometry(tShow& sh) {
  // The shown normal module, helix angle and pressure angle are the sun's. The angles are held in
  // radians and shown in degrees.
  tPgsDesign& s = sh.s;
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
  // Each gear gets its DIN quality, ISO quality and tolerance row, each in an edit named by a
  // fixed prefix plus the gear's suffix.
  for (int i = 0; i < 3; ++i) {
    const tZahnrad& g = *Gears(s, i);
    sh.I(std::string("Edit_DIN_Q") + kGearSuffix[i], g.DIN_Q);
    sh.I(std::string("Edit_ISO_Q") + kGearSuffix[i], g.ISO_Q);
    sh.T(std::string("Edit_ATR_") + kGearSuffix[i], g.Abmass_Tol_Reihe);
  }
  ShowComputedValues(sh);
}

// The speeds, torques and oil temperature; the materials are selected anew.
void ShowLoads(tShow& sh) {
  // The sun and carrier speeds are shown 15 wide, the others narrower.
  tPgsDesign& s = sh.s;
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
}

// The load-sharing, life, surface and rating factors; a K factor pair shows only while its box
// is ticked and both of its values are given, else the box is cleared.
void ShowFactors(tShow& sh) {
  tPgsDesign& s = sh.s;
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
  // The word boxes set their controls from the design before the safety and K factors are shown.
  for (const tWordBox& w : WordBoxes()) w.ShowBox(s);
  sh.F("Edit_SFZPmin", s.S_FminZP, 4, 2);
  sh.F("Edit_SFPHmin", s.S_FminPH, 4, 2);
  sh.F("Edit_SHZPmin", s.S_HminZP, 4, 2);
  sh.F("Edit_SHPHmin", s.S_HminPH, 4, 2);
  sh.F("Edit_KA", s.K_A, 4, 2);
  for (const tKPair& k : kKPairs) {
    // A pair with its box unticked, or with either value zero, writes neither edit, so they stay
    // out of Shown. The box is cleared in the design, so showing data can change the stage's check
    // state.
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
}

// The tool names (each gear's own) and the tool data, the printout in English.
void ShowTools(tShow& sh) {
  tPgsDesign& s = sh.s;
  // Every full display sets the printout language field to "ja".
  s.Ausdruck_in_Englisch = "ja";
  for (int i = 0; i < 3; ++i) {
    tZahnrad& g = *Gears(s, i);
    const std::string sfx = kGearSuffix[i];
    // Each gear's tool names are set anew to fixed names built from its suffix, replacing whatever
    // the stage held.
    g.Wkz0 = "wkz0_" + sfx;
    g.Wkz1 = "wkz1_" + sfx;
    sh.T("Edit_Wkz0_Bez_" + sfx, g.Wkz0);
    sh.T("Edit_Wkz1_Bez_" + sfx, g.Wkz1);
  }
  for (const tToolEdit& t : kToolEdits) sh.G(t.base, t.member, 8, 6);
  for (int i = 0; i < 3; ++i) {
    const tZahnrad& g = *Gears(s, i);
    // The protuberance is held per module and shown in length units, e.g. 0.02 × 3 = 0.060000.
    sh.F(std::string("Edit_pr_tP0_") + kGearSuffix[i], g.pr_tP0Star * g.m_n, 8, 6);
  }
  sh.F("Edit_alpha_tprP0_Z", Deg(s.Sun.alpha_tprP0), 15, 9);
  sh.F("Edit_alpha_tprP0_P", Deg(s.Planet.alpha_tprP0), 15, 9);
  // The ring gear shows its protuberance height, per module times its module. Sun and planet show
  // a protuberance angle in degrees instead.
  sh.F("Edit_h_prP0Star_H", s.Ring.h_prP0Star * s.Ring.m_n, 15, 9);
  sh.I("Edit_SRz0", s.Ring.SRz0);
  sh.I("Edit_SRz1", s.Ring.SRz1);
  sh.F("Edit_SRx0", s.Ring.SRx0, 9, 4);
  sh.F("Edit_SRx1", s.Ring.SRx1, 9, 4);
  sh.G("Edit_q", &tZahnrad::q, 8, 2);
  sh.G("Edit_d_BiKa", &tZahnrad::d_BiKa, 8, 3);
}

}  // namespace

// The groups are shown in a fixed order: geometry (with every computed value), loads, factors and
// tools, then the user texts. Because ShowLoads reselects the materials and ShowFactors may clear
// K boxes, the design can change while it is shown.
tEntryResult ShowData(tPgsDesign& design) {
  tEntryResult r;
  tShow sh{design, r};
  ShowGeometry(sh);
  ShowLoads(sh);
  ShowFactors(sh);
  ShowTools(sh);
  // The ten user-text edits and the ten text members are paired by index.
  for (int i = 0; i < 10; ++i) sh.T(kUserTextEdits[i], design.*kUserTexts[i]);
  return r;
}

}  // namespace PgsInput
