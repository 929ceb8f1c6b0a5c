// The read-back of the planetary window: the edits the user changed, read into the stage.
#include "pgs/pgsinput_internal.h"

using namespace PgsInputDetail;

namespace {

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
  // A refused number names the field and the text typed there (Named).
  template <class tSet>
  void Num(const std::string& edit, tSet&& set) {
    if (!Reads(edit)) return;
    Named(s, edit, [&] { set(PgsInputDetail::Num(s, edit)); });
    read.push_back(edit);
  }
  void Num(const std::string& edit, double& v) {
    Num(edit, [&v](double x) { v = x; });
  }
  void Int(const std::string& edit, int& v) {
    if (!Reads(edit)) return;
    v = Named(s, edit, [&] { return IntNum(s, edit); });
    read.push_back(edit);
  }
  void Text(const std::string& edit, std::string& v) {
    if (!Reads(edit)) return;
    v = s.Text(edit);
    read.push_back(edit);
  }
  void Tool(const std::string& edit, std::string& v) {
    if (!Reads(edit)) return;
    v = Named(s, edit, [&] { return ToolName(s, edit); });
    read.push_back(edit);
  }
  void Take() {
    for (const std::string& edit : read) s.EditTexts.Take(edit);
  }
};

// A ratio whose divisor must be a length greater than 0.
double Over(double v, double divisor, const std::string& what) {
  if (!(divisor > 0) || !std::isfinite(divisor))
    Refuse<EPgsError>(what + " needs a value greater than 0 (it is " + Mm(divisor) + ")");
  return v / divisor;
}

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
      g.b_sbStar = Over(v, g.b, "The web width over the face width");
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

// The read-back is held to the rules of every entry: no gear that cannot exist, and no rating
// beside a stage it did not rate (tStageBefore).
void GetFormDataGeometry(tPgsDesign& design) {
  const tStageBefore held(design);
  tPgsDesign s = design;
  tReadBack r(s);
  ReadGeometry(r);
  r.Take();
  held.Follow(s);
  design = std::move(s);
}

void GetFormDataOther(tPgsDesign& design) {
  const tStageBefore held(design);
  tPgsDesign s = design;
  tReadBack r(s);
  ReadOther(r);
  r.Take();
  held.Follow(s);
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

}  // namespace PgsInput
