// What the gear-pair window shows of the design: the texts of its edits and its choices.
#include "sgs/sgsinput_internal.h"

using namespace SgsInputDetail;

namespace {

// The texts of the input edits, in the formats the ".ste" reader shows them in.
tEditTexts InputTexts(const tSgsDesign& s) {
  tEditTexts t;
  const tZahnrad& g1 = s.Gear1;
  t.push_back({"Edit_mn", Fmt(g1.m_n, 8, 6)});
  t.push_back({"Edit_alpha_n", Fmt(Deg(g1.alpha_n), 8, 4)});
  t.push_back({"Edit_a", Fmt(s.a, 10, 4)});
  t.push_back({"Edit_beta", Fmt(Deg(g1.beta), 8, 4)});
  t.push_back({"Edit_b_mv", Fmt(s.b_mv, 10, 4)});
  // The common face width comes from a rating only: a design never rated shows none.
  t.push_back({"Edit_bgem", s.b_gem == 0 ? std::string() : Fmt(s.b_gem, 8, 6)});
  t.push_back({"Edit_bd1", Fmt(s.bd1, 8, 6)});
  t.push_back({"Edit_bd1_info", Fmt(s.bd1, 8, 6)});
  const tZahnrad* g[2] = {&s.Gear1, &s.Gear2};
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    const tZahnrad& z = *g[i];
    t.push_back({"Edit_z" + n, std::to_string(z.z)});
    t.push_back({"Edit_b" + n, Fmt(z.b, 10, 4)});
    t.push_back({"Edit_x" + n, Fmt(z.x, 15, 6)});
    t.push_back({"Edit_bK" + n, Fmt(z.b_K, 7, 4)});
    t.push_back({"Edit_hK" + n, Fmt(z.h_K, 7, 4)});
    t.push_back({"Edit_s_anStar" + n, Fmt(z.s_anStar, 7, 4)});
    t.push_back({"Edit_q0_" + n, Fmt(z.q, 7, 4)});
    t.push_back({"Edit_DIN_Q" + n, std::to_string(z.DIN_Q)});
    t.push_back({"Edit_ISO_Q" + n, std::to_string(z.ISO_Q)});
    t.push_back({"Edit_ATR_" + n, z.Abmass_Tol_Reihe});
    t.push_back({"Edit_RzH" + n, Fmt(z.R_zH, 6, 4)});
    t.push_back({"Edit_RzF" + n, Fmt(z.R_zF, 6, 4)});
    t.push_back({"Edit_RaH" + n, Fmt(z.R_aH, 6, 4)});
    t.push_back({"Edit_RaF" + n, Fmt(z.R_aF, 6, 4)});
    t.push_back({"Edit_bsb" + n, Fmt(z.b_sbStar * z.b, 6, 4)});
    t.push_back({"Edit_bsbStar" + n, Fmt(z.b_sbStar, 8, 6)});
    t.push_back({"Edit_Wkz0_Bez_" + n, z.Wkz0});
    t.push_back({"Edit_Wkz1_Bez_" + n, z.Wkz1});
    t.push_back({"Edit_pr_tP0_" + n, Fmt(z.pr_tP0Star * z.m_n, 8, 4)});
    t.push_back({"Edit_alpha_tprP0_" + n, Fmt(Deg(z.alpha_tprP0), 8, 4)});
  }
  t.push_back({"Edit_T1", Fmt(s.T1, 15, 4)});
  t.push_back({"Edit_T_stat", s.T_stat == 0 ? std::string() : Fmt(s.T_stat, 15, 4)});
  t.push_back({"Edit_n1", Fmt(s.n1, 15, 4)});
  t.push_back({"Edit_KStar", Fmt(s.KStar, 5, 3)});
  t.push_back({"Edit_KA", Fmt(s.K_A, 4, 2)});
  t.push_back({"Edit_Kv", Fmt(s.K_v, 15, 4)});
  t.push_back({"Edit_KHbeta", Fmt(s.K_Hbeta, 5, 4)});
  t.push_back({"Edit_KHalpha", Fmt(s.K_Halpha, 5, 4)});
  t.push_back({"Edit_KFbeta", Fmt(s.K_Fbeta, 5, 4)});
  t.push_back({"Edit_KFalpha", Fmt(s.K_Falpha, 5, 4)});
  t.push_back({"Edit_Oeltemperatur", Fmt(s.Oeltemperatur, 6, 2)});
  t.push_back({"Edit_X_S", Fmt(s.X_S, 6, 2)});
  t.push_back({"Edit_Lh", Fmt(s.L_h, 15, 4)});
  t.push_back({"Edit_YA1", Fmt(s.Y_A.Gear1, 5, 3)});
  t.push_back({"Edit_YA2", Fmt(s.Y_A.Gear2, 5, 3)});
  t.push_back({"Edit_YX1", Fmt(s.Y_X.Gear1, 7, 5)});
  t.push_back({"Edit_YX2", Fmt(s.Y_X.Gear2, 7, 5)});
  t.push_back({"Edit_ZX1", Fmt(s.Z_X.Gear1, 7, 5)});
  t.push_back({"Edit_ZX2", Fmt(s.Z_X.Gear2, 7, 5)});
  t.push_back({"Edit_SHmin", Fmt(s.S_Hmin, 6, 3)});
  t.push_back({"Edit_SFmin", Fmt(s.S_Fmin, 6, 3)});
  return t;
}

}  // namespace

namespace SgsInput {

std::string SelectedItem(const tSgsDesign& design, const std::string& combo) {
  for (const auto& c : SgsFixedCombos()) {
    if (combo != c.name) continue;
    auto it = design.ComboIndex.find(combo);
    const int i = it == design.ComboIndex.end() ? c.selected : it->second;
    return i >= 0 && i < static_cast<int>(c.items.size()) ? c.items[i] : "";
  }
  return "";
}

tSgsInput AfterDiameterDialog(tSgsDesign& design, const tSgsDesign& before) {
  // The dialog computes the gears again when it opens, which derives their tools from their
  // diameters; that is no entry of the user's. Closed without a tip or root diameter changed,
  // it leaves the design as it was.
  auto same = [](const tZahnrad& a, const tZahnrad& b) { return a.d_a == b.d_a && a.d_f == b.d_f; };
  if (same(design.Gear1, before.Gear1) && same(design.Gear2, before.Gear2)) {
    design = before;
    return {};
  }
  try {
    return Apply(design, [&](tSgsEntry& e) {
      e.Since(before);
      e.RequireGears();
      const tZahnrad& g1 = e.design.Gear1;
      const tZahnrad& g2 = e.design.Gear2;
      e.Show("Edit_da1", g1.d_a, 8, 6);
      e.Show("Edit_da2", g2.d_a, 8, 6);
      e.Show("Edit_df1", g1.d_f, 8, 6);
      e.Show("Edit_df2", g2.d_f, 8, 6);
      e.Show("Edit_haPStar1", g1.h_aPStar, 12, 4);
      e.Show("Edit_haPStar2", g2.h_aPStar, 12, 4);
      e.Show("Edit_hfPStar1", g1.h_fPStar, 12, 4);
      e.Show("Edit_hfPStar2", g2.h_fPStar, 12, 4);
      e.Show("Edit_rhofPStar1", g1.rho_fPStar, 12, 4);
      e.Show("Edit_rhofPStar2", g2.rho_fPStar, 12, 4);
    });
  } catch (...) {
    // The dialog worked on the design's gears: a refusal gives them back as they were.
    design = before;
    throw;
  }
}

tSgsInput ShowData(tSgsDesign& design) {
  tSgsInput r;
  tEditTexts texts = InputTexts(design);
  const tEditTexts derived = DerivedTexts(design);
  texts.insert(texts.end(), derived.begin(), derived.end());
  for (const auto& [edit, text] : texts)
    if (!design.EditTexts.Has(edit)) {
      design.ShowText(edit, text);
      r.Shown.push_back(edit);
    }
  return r;
}

void PickChoice(tSgsDesign& design, const std::string& combo, int index) {
  if (combo == "ComboBox_WstRad1" || combo == "ComboBox_WstRad2") {
    const int gear = combo == "ComboBox_WstRad1" ? 1 : 2;
    if (index < 0) {
      (gear == 1 ? design.WstRad1Index : design.WstRad2Index) = -1;
      return;
    }
    ComboBox_WstRadCloseUp(design, gear, index);
  } else if (combo == "ComboBox_Oel") {
    // The close-up of the list traces the lubricant; the pick only takes it.
    if (!design.OelItems || index >= static_cast<int>(design.OelItems->size())) return;
    Apply(design, [&](tSgsEntry& e) {
      e.design.OelIndex = index;
      if (index >= 0) e.design.Schmierstoff = (*e.design.OelItems)[index];
    });
  } else {
    design.ComboIndex[combo] = index;
  }
}

const std::string* OptionWord(const tSgsDesign& design, const std::string& check) {
  for (const auto& o : kRatingOptions)
    if (check == o.check) return o.text(const_cast<tSgsDesign&>(design));
  return nullptr;
}

}  // namespace SgsInput
