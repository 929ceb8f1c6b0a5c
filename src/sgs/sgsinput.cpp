#include "sgs/sgsinput.h"

#include <cmath>
#include <functional>
#include <map>

#include "app/numtext.h"
#include "app/stewriter.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"

namespace {
void RequireModule(double m_n);
tSgsInput OnChange(tSgsDesign& design, const std::string& edit, tSgsInput (*step)(tSgsDesign&));


// A length for a message; a value that is not finite is named as such, never shown as 0.
std::string Mm(double v) { return NumberForMessage(v, 6); }

// The number in an edit: '.' as decimal mark, 0 for a text that is no number.
double Num(const tSgsDesign& s, const char* edit) { return Str2Float(s.Text(edit)); }

// The number an entry reads from its own edit; the edit's text counts as taken, so the value the
// entry shows replaces it.
double Own(tSgsDesign& s, const char* edit) {
  const double v = Str2Float(s.Text(edit));
  s.EditTexts.Take(edit);
  return v;
}

// The number an entry reads from ANOTHER edit: the typed number when the user changed that edit
// (which takes it), else the design's own full value, never its rounded display text.
double ValueOf(tSgsDesign& s, const char* edit, double own) {
  double v = own;
  TakeIfChanged(s.EditTexts, edit, [&v](const std::string& text) { v = Str2Float(text); });
  return v;
}


std::string Trim(const std::string& t) {
  const size_t b = t.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return t.substr(b, t.find_last_not_of(" \t") - b + 1);
}

// A value in its edit's format; "" for a value that is not finite (no NaN reaches an edit).
std::string Fmt(double v, int w, int d) { return std::isfinite(v) ? FloatToStrW(v, w, d) : std::string(); }

// The values the pair derives from its gears at its centre distance: working pitch diameters,
// active tip diameters (the tip form circles), active root diameters (where the mate's active tip
// meets the line of action), form overmasses, tip clearances and normal tooth thicknesses.
void RecomputePairValues(tSgsDesign& s) {
  tZahnrad& g1 = s.Gear1;
  tZahnrad& g2 = s.Gear2;
  for (tZahnrad* g : {&g1, &g2}) g->s_n = g->s_t * std::cos(g->beta);
  double awt = s.alpha_wt;
  if (!(awt > 0) || !std::isfinite(awt)) {
    const double arg = s.a > 0 ? std::cos(g1.alpha_t) * s.a_d / s.a : 2.0;
    awt = (arg > 0 && arg <= 1) ? std::acos(arg) : g1.alpha_t;
  }
  const double cw = std::cos(awt);
  s.d_w.Gear1 = cw != 0 ? g1.d_b / cw : 0.0;
  s.d_w.Gear2 = cw != 0 ? g2.d_b / cw : 0.0;
  s.d_Na.Gear1 = g1.d_Fa;
  s.d_Na.Gear2 = g2.d_Fa;
  const double line = s.a * std::sin(awt);  // length of the line of action between the base circles
  auto activeRoot = [line](const tZahnrad& g, const tZahnrad& mate, double mateTip) {
    const double rb = g.d_b / 2;
    const double rbm = mate.d_b / 2;
    const double rt = mateTip / 2;
    const double t = line - std::sqrt(std::max(0.0, rt * rt - rbm * rbm));
    return 2 * std::sqrt(rb * rb + t * t);
  };
  s.d_Nf.Gear1 = activeRoot(g1, g2, s.d_Na.Gear2);
  s.d_Nf.Gear2 = activeRoot(g2, g1, s.d_Na.Gear1);
  s.c_F.Gear1 = (s.d_Nf.Gear1 - g1.d_Ff) / 2;
  s.c_F.Gear2 = (s.d_Nf.Gear2 - g2.d_Ff) / 2;
  s.c.Gear1 = s.a - (g1.d_a + g2.d_f) / 2;
  s.c.Gear2 = s.a - (g2.d_a + g1.d_f) / 2;
  s.cStar.Gear1 = g1.m_n != 0 ? s.c.Gear1 / g1.m_n : 0.0;
  s.cStar.Gear2 = g2.m_n != 0 ? s.c.Gear2 / g2.m_n : 0.0;
}

// The texts of the edits that show values derived from the gears, in their formats.
tEditTexts DerivedTexts(const tSgsDesign& s) {
  tEditTexts t;
  const tZahnrad* g[2] = {&s.Gear1, &s.Gear2};
  const double tPair::*side[2] = {&tPair::Gear1, &tPair::Gear2};
  t.push_back({"Edit_ad", Fmt(s.a_d, 8, 6)});
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    const tZahnrad& z = *g[i];
    const double tPair::*p = side[i];
    t.push_back({"Edit_d" + n, Fmt(z.d, 8, 6)});
    t.push_back({"Edit_db" + n, Fmt(z.d_b, 8, 6)});
    t.push_back({"Edit_dw" + n, Fmt(s.d_w.*p, 8, 6)});
    t.push_back({"Edit_da" + n, Fmt(z.d_a, 8, 6)});
    t.push_back({"Edit_df" + n, Fmt(z.d_f, 8, 6)});
    t.push_back({"Edit_dFa" + n, Fmt(z.d_Fa, 8, 6)});
    t.push_back({"Edit_dFf" + n, Fmt(z.d_Ff, 8, 6)});
    t.push_back({"Edit_dNa" + n, Fmt(s.d_Na.*p, 8, 6)});
    t.push_back({"Edit_dNf" + n, Fmt(s.d_Nf.*p, 8, 6)});
    t.push_back({"Edit_cn" + n, Fmt(s.c_F.*p, 8, 6)});
    t.push_back({"Edit_c" + n, Fmt(s.c.*p, 8, 6)});
    t.push_back({"Edit_cStar" + n, Fmt(s.cStar.*p, 8, 6)});
    t.push_back({"Edit_st" + n, Fmt(z.s_t, 8, 6)});
    t.push_back({"Edit_sn" + n, Fmt(z.s_n, 8, 6)});
    t.push_back({"Edit_san" + n, Fmt(z.s_an, 8, 6)});
    t.push_back({"Edit_saKn" + n, Fmt(z.s_Kn, 8, 6)});
    t.push_back({"Edit_haPStar" + n, Fmt(z.h_aPStar, 12, 4)});
    t.push_back({"Edit_hfPStar" + n, Fmt(z.h_fPStar, 12, 4)});
    t.push_back({"Edit_rhofPStar" + n, Fmt(z.rho_fPStar, 12, 4)});
    t.push_back({"Edit_h_aP0Star" + n, Fmt(z.h_aP0Star, 9, 6)});
    t.push_back({"Edit_rho_aP0Star" + n, Fmt(z.rho_aP0Star, 9, 6)});
    t.push_back({"Edit_h_fP0Star" + n, Fmt(z.h_fP0Star, 9, 6)});
    t.push_back({"Edit_h_FfP0Star" + n, Fmt(z.h_FfP0Star, 9, 6)});
    t.push_back({"Edit_h_aP1Star" + n, Fmt(z.h_aP1Star, 9, 6)});
    t.push_back({"Edit_rho_aP1Star" + n, Fmt(z.rho_aP1Star, 9, 6)});
    t.push_back({"Edit_h_fP1Star" + n, Fmt(z.h_fP1Star, 9, 6)});
    t.push_back({"Edit_h_FfP1Star" + n, Fmt(z.h_FfP1Star, 9, 6)});
  }
  return t;
}

// The texts of the input edits, in the formats the ".ste" reader shows them in.
tEditTexts InputTexts(const tSgsDesign& s) {
  tEditTexts t;
  const tZahnrad& g1 = s.Gear1;
  t.push_back({"Edit_mn", Fmt(g1.m_n, 8, 6)});
  t.push_back({"Edit_alpha_n", Fmt(Deg(g1.alpha_n), 8, 4)});
  t.push_back({"Edit_a", Fmt(s.a, 10, 4)});
  t.push_back({"Edit_beta", Fmt(Deg(g1.beta), 8, 4)});
  t.push_back({"Edit_b_mv", Fmt(s.b_mv, 10, 4)});
  t.push_back({"Edit_bgem", Fmt(s.b_gem, 8, 6)});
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

// One edit the read-back reads (an edit without an entry of its own): what its text does.
struct tReadBackEdit {
  std::string edit;
  std::function<void(tSgsDesign&, const std::string&)> take;
};

// A tool name is one word of the ".ste" file: it may be neither empty nor hold a blank.
std::string ToolName(const std::string& edit, const std::string& text) {
  const std::string name = Trim(text);
  if (name.empty() || name.find_first_of(" \t") != std::string::npos)
    throw ESgsError("The tool name in " + edit + " must be one word without blanks: nothing was changed.");
  return name;
}

int IntOf(const std::string& edit, const std::string& text) {
  int v = 0;
  if (!TryStrToInt(Trim(text), v)) throw ESgsError("'" + text + "' in " + edit + " is no integer: nothing was changed.");
  return v;
}

const std::vector<tReadBackEdit>& ReadBackTable() {
  static const std::vector<tReadBackEdit> table = [] {
    std::vector<tReadBackEdit> t;
    using tField = double tZahnrad::*;
    for (int i = 0; i < 2; ++i) {
      const std::string n = std::to_string(i + 1);
      auto gear = [i](tSgsDesign& s) -> tZahnrad& { return i == 0 ? s.Gear1 : s.Gear2; };
      auto number = [&](const std::string& edit, tField f) {
        t.push_back({edit, [gear, f](tSgsDesign& s, const std::string& text) { gear(s).*f = Str2Float(text); }});
      };
      number("Edit_h_aP0Star" + n, &tZahnrad::h_aP0Star);
      number("Edit_rho_aP0Star" + n, &tZahnrad::rho_aP0Star);
      number("Edit_h_fP0Star" + n, &tZahnrad::h_fP0Star);
      number("Edit_h_FfP0Star" + n, &tZahnrad::h_FfP0Star);
      number("Edit_q0_" + n, &tZahnrad::q);
      number("Edit_h_aP1Star" + n, &tZahnrad::h_aP1Star);
      number("Edit_rho_aP1Star" + n, &tZahnrad::rho_aP1Star);
      number("Edit_h_fP1Star" + n, &tZahnrad::h_fP1Star);
      number("Edit_h_FfP1Star" + n, &tZahnrad::h_FfP1Star);
      number("Edit_s_anStar" + n, &tZahnrad::s_anStar);
      number("Edit_RzH" + n, &tZahnrad::R_zH);
      number("Edit_RzF" + n, &tZahnrad::R_zF);
      number("Edit_RaH" + n, &tZahnrad::R_aH);
      number("Edit_RaF" + n, &tZahnrad::R_aF);
      // The protuberance is shown in mm and kept as a factor of the module; its angle in degrees.
      t.push_back({"Edit_pr_tP0_" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     tZahnrad& g = gear(s);
                     RequireModule(g.m_n);
                     g.pr_tP0Star = Str2Float(text) / g.m_n;
                   }});
      t.push_back({"Edit_alpha_tprP0_" + n,
                   [gear](tSgsDesign& s, const std::string& text) { gear(s).alpha_tprP0 = Rad(Str2Float(text)); }});
      t.push_back({"Edit_Wkz0_Bez_" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).Wkz0 = ToolName("Edit_Wkz0_Bez_" + n, text);
                   }});
      t.push_back({"Edit_Wkz1_Bez_" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).Wkz1 = ToolName("Edit_Wkz1_Bez_" + n, text);
                   }});
      t.push_back({"Edit_DIN_Q" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).DIN_Q = IntOf("Edit_DIN_Q" + n, text);
                   }});
      t.push_back({"Edit_ISO_Q" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).ISO_Q = IntOf("Edit_ISO_Q" + n, text);
                   }});
      t.push_back({"Edit_ATR_" + n,
                   [gear](tSgsDesign& s, const std::string& text) { gear(s).Abmass_Tol_Reihe = Trim(text); }});
    }
    t.push_back({"Edit_b_mv", [](tSgsDesign& s, const std::string& text) { s.b_mv = Str2Float(text); }});
    // The user texts are written as the edits hold them.
    for (const char* key : kSteUserTextKeys)
      t.push_back({std::string("Edit_") + key, [](tSgsDesign&, const std::string&) {}});
    return t;
  }();
  return table;
}

// One entry of the gear-pair window (app/entry.h), with the steps its entries share.
class tSgsEntry : public tEntry<tSgsDesign> {
public:
  using tEntry::tEntry;

  // Shows v in the edit (the design keeps the edit's text); a value that is not finite refuses
  // the entry.
  void Show(const char* edit, double v, int w, int d) {
    if (!std::isfinite(v))
      throw ESgsError(std::string("This entry gives no value for ") + edit + "; nothing was changed.");
    design.ShowText(edit, FloatToStrW(v, w, d));
    result.Shown.push_back(edit);
  }
  // Every value the pair derives from its gears, computed again and shown: diameters, tip form
  // and active diameters, tip clearances, tooth thicknesses, basic rack and tools.
  void Derived() {
    RecomputePairValues(design);
    for (const auto& [edit, text] : DerivedTexts(design)) {
      design.ShowText(edit, text);
      result.Shown.push_back(edit);
    }
  }
  // UpdateGeometry and the size-factor edits it sets.
  void Update() {
    design.UpdateGeometry();
    for (const char* e : {"Edit_YX1", "Edit_YX2", "Edit_ZX1", "Edit_ZX2"}) result.Shown.push_back(e);
  }
};

tSgsInput Apply(tSgsDesign& design, const std::function<void(tSgsEntry&)>& f) {
  return CommitEntry<tSgsEntry>(design, f);
}

// A pair whose tooth numbers give a geometry.
int ToothSum(const tSgsDesign& s) {
  const int z1 = s.Gear1.z;
  const int z2 = s.Gear2.z;
  if (z1 == 0 || z2 == 0 || z1 + z2 == 0)
    throw ESgsError("The tooth numbers z1 = " + std::to_string(z1) + " and z2 = " + std::to_string(z2) +
                    " give no gear pair: nothing was changed.");
  return z1 + z2;
}

void RequireModule(double m_n) {
  if (!(m_n > 0) || !std::isfinite(m_n))
    throw ESgsError("The normal module must be greater than 0 (it would be " + Mm(m_n) + " mm): nothing was changed.");
}

void RequireCentreDistance(double a) {
  if (!(a > 0) || !std::isfinite(a))
    throw ESgsError("The centre distance must be greater than 0 (it would be " + Mm(a) + " mm): nothing was changed.");
}

// arccos(cos alpha_t * a_d / a): the working transverse pressure angle at centre distance a.
double WorkingAngle(double alpha_t, double a_d, double a) {
  RequireCentreDistance(a);
  double arg = std::cos(alpha_t) * a_d / a;
  if (std::fabs(arg) > 1 && std::fabs(arg) < 1 + 1e-12) arg = arg > 0 ? 1 : -1;
  const double w = std::acos(arg);
  if (!std::isfinite(w))
    throw ESgsError("The centre distance " + Mm(a) + " mm cannot be reached by this gear pair (reference centre "
                    "distance " + Mm(a_d) + " mm): nothing was changed.");
  return w;
}

// The simple entries: one field from the number in the edit.
using tSetter = void (*)(tSgsDesign&, double);
const std::map<std::string, tSetter>& Setters() {
  static const std::map<std::string, tSetter> setters = {
      {"Edit_b1", [](tSgsDesign& s, double v) { s.Gear1.b = v; }},
      {"Edit_b2", [](tSgsDesign& s, double v) { s.Gear2.b = v; }},
      {"Edit_bK1", [](tSgsDesign& s, double v) { s.Gear1.b_K = v; }},
      {"Edit_bK2", [](tSgsDesign& s, double v) { s.Gear2.b_K = v; }},
      {"Edit_hK1", [](tSgsDesign& s, double v) { s.Gear1.h_K = v; }},
      {"Edit_hK2", [](tSgsDesign& s, double v) { s.Gear2.h_K = v; }},
      {"Edit_KA", [](tSgsDesign& s, double v) { s.K_A = v; }},
      {"Edit_Kv", [](tSgsDesign& s, double v) { s.K_v = v; }},
      {"Edit_KHbeta", [](tSgsDesign& s, double v) { s.K_Hbeta = v; }},
      {"Edit_KHalpha", [](tSgsDesign& s, double v) { s.K_Halpha = v; }},
      {"Edit_KFbeta", [](tSgsDesign& s, double v) { s.K_Fbeta = v; }},
      {"Edit_KFalpha", [](tSgsDesign& s, double v) { s.K_Falpha = v; }},
      {"Edit_KStar", [](tSgsDesign& s, double v) { s.KStar = v; }},
      {"Edit_Lh", [](tSgsDesign& s, double v) { s.L_h = v; }},
      {"Edit_n1", [](tSgsDesign& s, double v) { s.n1 = v; }},
      {"Edit_YA1", [](tSgsDesign& s, double v) { s.Y_A.Gear1 = v; }},
      {"Edit_YA2", [](tSgsDesign& s, double v) { s.Y_A.Gear2 = v; }},
      // A typed size factor stays what was typed until a size-factor check box is clicked.
      {"Edit_YX1", [](tSgsDesign& s, double v) { s.Y_X.Gear1 = v; s.Y_XTyped.Gear1 = true; }},
      {"Edit_YX2", [](tSgsDesign& s, double v) { s.Y_X.Gear2 = v; s.Y_XTyped.Gear2 = true; }},
      {"Edit_ZX1", [](tSgsDesign& s, double v) { s.Z_X.Gear1 = v; s.Z_XTyped.Gear1 = true; }},
      {"Edit_ZX2", [](tSgsDesign& s, double v) { s.Z_X.Gear2 = v; s.Z_XTyped.Gear2 = true; }},
      // Editable fields whose value the ".ste" file carries.
      {"Edit_Oeltemperatur", [](tSgsDesign& s, double v) { s.Oeltemperatur = v; }},
      {"Edit_X_S", [](tSgsDesign& s, double v) { s.X_S = v; }},
      {"Edit_SHmin", [](tSgsDesign& s, double v) { s.S_Hmin = v; }},
      {"Edit_SFmin", [](tSgsDesign& s, double v) { s.S_Fmin = v; }},
  };
  return setters;
}

// The safeties of a rating that no longer fits the design: none is shown until the next run.
void ClearSafeties(tSgsDesign& s) {
  s.S_F = tPair();
  s.S_H = tPair();
  s.S_B = 0.0;
  s.S_SL = 0.0;
  for (const char* e : {"Edit_SF1", "Edit_SF2", "Edit_SH1", "Edit_SH2", "Edit_SB", "Edit_S_SL"})
    s.EditTexts.ShowOver(e, "");
}

using tHandler = tSgsInput (*)(tSgsDesign&);
const std::map<std::string, tHandler>& Handlers() {
  static const std::map<std::string, tHandler> handlers = {
      {"Edit_alpha_n", SgsInput::Edit_alpha_nEditingDone},
      {"Edit_mn", SgsInput::Edit_mnEditingDone},
      {"Edit_x1", SgsInput::Edit_x1EditingDone},
      {"Edit_x2", SgsInput::Edit_x2EditingDone},
      {"Edit_a", SgsInput::Edit_aEditingDone},
      {"Edit_beta", SgsInput::Edit_betaEditingDone},
      {"Edit_z1", SgsInput::Edit_z1EditingDone},
      // The torques: the number is shown again in the window's format.
      {"Edit_T1",
       [](tSgsDesign& d) {
         return CommitEditEntry<tSgsEntry>(d, "Edit_T1", [](tSgsEntry& e) {
           e.design.T1 = Num(e.design, "Edit_T1");
           e.Show("Edit_T1", e.design.T1, 15, 6);
           // The safeties shown were rated for the torque before: they go until the next run.
           ClearSafeties(e.design);
         });
       }},
      {"Edit_T_stat",
       [](tSgsDesign& d) {
         return CommitEditEntry<tSgsEntry>(d, "Edit_T_stat", [](tSgsEntry& e) {
           e.design.T_stat = Num(e.design, "Edit_T_stat");
           e.Show("Edit_T_stat", e.design.T_stat, 15, 6);
         });
       }},
  };
  return handlers;
}

// Transverse values and diameters of a gear from its own module, angles and basic rack.
void GearFromBasicRack(tZahnrad& g) {
  const double cb = std::cos(g.beta);
  g.alpha_t = std::atan(std::tan(g.alpha_n) / cb);
  g.m_t = g.m_n / cb;
  g.d = g.z * g.m_n / cb;
  g.d_b = g.d * std::cos(g.alpha_t);
  g.d_a = g.d + 2 * g.m_n * (g.h_aPStar + g.x + g.k);
  g.d_f = g.d + 2 * g.m_n * (g.x - g.h_fPStar);
}

// The entry of an edit runs only when the user changed its text; the text counts as taken before
// the step runs, so the value the step shows replaces it. A refused step changes nothing.
tSgsInput OnChange(tSgsDesign& design, const std::string& edit, tSgsInput (*step)(tSgsDesign&)) {
  if (!design.EditTexts.Changed(edit)) return {};
  tSgsDesign next = design;
  next.EditTexts.Take(edit);
  tSgsInput r = step(next);
  design = std::move(next);
  return r;
}

}  // namespace

namespace SgsInput {

const std::vector<std::string>& EditingDoneEdits() {
  static const std::vector<std::string> edits = [] {
    std::vector<std::string> v;
    for (const auto& [name, f] : Setters()) v.push_back(name);
    for (const auto& [name, f] : Handlers()) v.push_back(name);
    return v;
  }();
  return edits;
}

tSgsInput EditingDone(tSgsDesign& design, const std::string& edit) {
  auto h = Handlers().find(edit);
  if (h != Handlers().end()) return h->second(design);
  auto s = Setters().find(edit);
  if (s != Setters().end()) {
    const tSetter set = s->second;
    return CommitEditEntry<tSgsEntry>(design, edit,
                                      [set, &edit](tSgsEntry& e) { set(e.design, Str2Float(e.design.Text(edit))); });
  }
  return {};
}

std::string SelectedItem(const tSgsDesign& design, const std::string& combo) {
  for (const auto& c : SgsFixedCombos()) {
    if (combo != c.name) continue;
    auto it = design.ComboIndex.find(combo);
    const int i = it == design.ComboIndex.end() ? c.selected : it->second;
    return i >= 0 && i < static_cast<int>(c.items.size()) ? c.items[i] : "";
  }
  return "";
}

tSgsInput Change_x(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    ToothSum(s);
    if (s.Checks.x1) {
      s.Gear1.x = Own(s, "Edit_x1");
      s.Gear2.x = ProfileShiftSum(s.Gear1, s.Gear2, s.alpha_wt) - s.Gear1.x;
      s.Gear1.CalcGearData();
      s.Gear2.CalcGearData();
      e.Update();
    }
    if (s.Checks.x2) {
      s.Gear2.x = Own(s, "Edit_x2");
      s.Gear1.x = ProfileShiftSum(s.Gear1, s.Gear2, s.alpha_wt) - s.Gear2.x;
      s.Gear1.CalcGearData();
      s.Gear2.CalcGearData();
      e.Update();
    }
    e.Show("Edit_x1", s.Gear1.x, 9, 5);
    e.Show("Edit_x2", s.Gear2.x, 9, 5);
    e.Derived();
  });
}

namespace {
// Editing done of a profile-shift edit: its gear's profile shift becomes the fixed one, then
// the pair follows; nothing changes when the entry is refused.
tSgsInput FixProfileShift(tSgsDesign& design, bool gear1) {
  tSgsDesign next = design;
  next.Checks.x1 = gear1;
  next.Checks.x2 = !gear1;
  tSgsInput r = Change_x(next);
  design = std::move(next);
  return r;
}
}  // namespace

tSgsInput Edit_x1EditingDone(tSgsDesign& design) {
  return OnChange(design, "Edit_x1", [](tSgsDesign& d) { return FixProfileShift(d, true); });
}

tSgsInput Edit_x2EditingDone(tSgsDesign& design) {
  return OnChange(design, "Edit_x2", [](tSgsDesign& d) { return FixProfileShift(d, false); });
}

tSgsInput Edit_alpha_nEditingDone(tSgsDesign& design) {
  return CommitEditEntry<tSgsEntry>(design, "Edit_alpha_n", [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    const int zsum = ToothSum(s);
    const double an = Rad(Own(s, "Edit_alpha_n"));
    s.Gear1.alpha_n = an;
    s.Gear2.alpha_n = an;
    for (tZahnrad* g : {&s.Gear1, &s.Gear2}) {
      const double cb = std::cos(g->beta);
      g->alpha_t = std::atan(std::tan(an) / cb);
      s.alpha_wt = WorkingAngle(g->alpha_t, s.a_d, s.a);
      g->m_n = std::cos(s.alpha_wt) * cb * 2 * s.a / zsum / std::cos(g->alpha_t);
      RequireModule(g->m_n);
      g->d = g->z * g->m_n / cb;
      g->CalcGearData();
    }
    e.Show("Edit_mn", s.Gear1.m_n, 8, 6);
    e.Derived();
  });
}

tSgsInput Change_mn(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    tZahnrad& g1 = s.Gear1;
    tZahnrad& g2 = s.Gear2;
    const double mn = Own(s, "Edit_mn");
    RequireModule(mn);
    g1.m_n = mn;
    g2.m_n = mn;
    const std::string item = SelectedItem(s, "ComboBox_mn");
    if (item == "centerdistance") {
      ToothSum(s);
      for (tZahnrad* g : {&g1, &g2}) {
        GearFromBasicRack(*g);
        g->CalcGearData();
      }
      const tCentreDistance c = CentreDistanceFromShifts(g1, g2);
      s.a = c.a;
      s.a_d = c.a_d;
      e.Show("Edit_a", s.a, 8, 6);
      e.Show("Edit_ad", s.a_d, 8, 6);
      e.Show("Edit_d1", g1.d, 8, 6);
      e.Show("Edit_d2", g2.d, 8, 6);
      e.Show("Edit_db1", g1.d_b, 8, 6);
      e.Show("Edit_db2", g2.d_b, 8, 6);
      e.Show("Edit_da1", g1.d_a, 8, 6);
      e.Show("Edit_da2", g2.d_a, 8, 6);
      e.Show("Edit_df1", g1.d_f, 8, 6);
      e.Show("Edit_df2", g2.d_f, 8, 6);
      e.Derived();
    } else if (item == "helix angle") {
      e.result.Message = "Change m_n with beta under development!!!";
    } else if (item == "profile shift factors") {
      if (s.SplitMode != 0) return;
      const int zsum = ToothSum(s);
      s.a_d = zsum * mn / (2 * std::cos(g1.beta));
      s.alpha_wt = WorkingAngle(g1.alpha_t, s.a_d, s.a);
      const double sum = ProfileShiftSum(g1, g2, s.alpha_wt);
      // The fixed gear's profile shift as typed there, else its full value.
      if (s.Checks.x1) {
        g1.x = ValueOf(s, "Edit_x1", g1.x);
        g2.x = sum - g1.x;
        e.Show("Edit_x2", g2.x, 9, 5);
      } else {
        g2.x = ValueOf(s, "Edit_x2", g2.x);
        g1.x = sum - g2.x;
        e.Show("Edit_x1", g1.x, 9, 5);
      }
      // The diameters follow the new module and profile shifts from the basic rack, so that the
      // gear calculation does not derive the rack and tools from the diameters of the old module.
      for (tZahnrad* g : {&g1, &g2}) {
        GearFromBasicRack(*g);
        g->CalcGearData();
      }
      e.Derived();
    }
  });
}

tSgsInput Edit_mnEditingDone(tSgsDesign& design) { return OnChange(design, "Edit_mn", Change_mn); }

tSgsInput Change_a_calc_beta(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    double a = 0;
    if (!TryValFloat(s.Text("Edit_a"), a)) {
      e.result.Message = "Eingabefehler beim Achsabstand!";
      return;
    }
    s.EditTexts.Take("Edit_a");
    const int zsum = ToothSum(s);
    RequireCentreDistance(a);
    RequireModule(s.Gear1.m_n);
    const double spur = zsum * s.Gear1.m_n / 2;
    const double arg = spur / a;
    if (!(arg > 0 && arg <= 1))
      throw ESgsError("The centre distance " + Mm(a) + " mm is smaller than the centre distance of the spur gear "
                      "pair (" + Mm(spur) + " mm): no helix angle gives it. Nothing was changed.");
    s.a = a;
    const double beta = std::acos(arg);
    s.m_t = s.Gear1.m_n / std::cos(beta);
    s.Gear1.m_t = s.m_t;
    s.Gear2.m_t = s.m_t;
    s.Gear1.beta = beta;
    s.Gear2.beta = beta;
    s.a_d = (s.Gear1.d + s.Gear2.d) / 2;
    e.Show("Edit_beta", Deg(beta), 9, 6);
    e.Show("Edit_ad", s.a_d, 15, 6);
  });
}

tSgsInput Change_a_calc_mn(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    double a = 0;
    if (!TryValFloat(s.Text("Edit_a"), a)) {
      e.result.Message = "Eingabefehler beim Achsabstand!";
      return;
    }
    s.EditTexts.Take("Edit_a");
    const int zsum = ToothSum(s);
    RequireCentreDistance(a);
    const double mn = std::cos(s.Gear1.beta) * 2 * a / zsum;
    RequireModule(mn);
    s.a = a;
    s.m_n = mn;
    s.a_d = (s.Gear1.d + s.Gear2.d) / 2;
    s.Gear1.m_n = mn;
    s.Gear2.m_n = mn;
    e.Show("Edit_mn", s.m_n, 8, 6);
    e.Show("Edit_ad", s.a_d, 8, 6);
  });
}

tSgsInput Change_Beta_calc_mn(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    const double beta = Rad(Own(s, "Edit_beta"));
    if (!(std::fabs(beta) < kPi / 2))
      throw ESgsError("The helix angle must lie between -90 and 90 degrees: nothing was changed.");
    const int zsum = ToothSum(s);
    const double mn = std::cos(beta) * 2 * s.a_d / zsum;
    RequireModule(mn);
    s.m_n = mn;
    s.m_t = mn / std::cos(beta);
    for (tZahnrad* g : {&s.Gear1, &s.Gear2}) {
      g->m_n = s.m_n;
      g->m_t = s.m_t;
      g->beta = beta;
    }
    e.Show("Edit_beta", Deg(s.Gear1.beta), 8, 6);
    e.Show("Edit_mn", s.Gear1.m_n, 8, 6);
  });
}

tSgsInput Edit_aEditingDone(tSgsDesign& design) {
  return OnChange(design, "Edit_a", ChangeA);
}

tSgsInput ChangeA(tSgsDesign& design) {
  const std::string item = SelectedItem(design, "ComboBox_a");
  if (item == "Schrägungswinkel") return Change_a_calc_beta(design);
  if (item == "Modul") return Change_a_calc_mn(design);
  return {};
}

tSgsInput Edit_betaEditingDone(tSgsDesign& design) {
  return OnChange(design, "Edit_beta", ChangeBeta);
}

tSgsInput ChangeBeta(tSgsDesign& design) {
  const std::string item = SelectedItem(design, "ComboBox_beta");
  tSgsInput r;
  if (item == "center distance")
    r.Message = "change with center distance not ready";
  else if (item == "Modul")
    return Change_Beta_calc_mn(design);
  return r;
}

tSgsInput Edit_z1EditingDone(tSgsDesign& design) {
  return OnChange(design, "Edit_z1", ChangeZ1);
}

tSgsInput ChangeZ1(tSgsDesign& design) {
  const std::string item = SelectedItem(design, "ComboBox_z");
  tSgsInput r;
  if (item == "center distance")
    r.Message = "change with center distance not ready";
  else if (item == "module")
    r.Message = "change with module not ready";
  else if (item == "helix angle")
    r.Message = "change with helix angle not ready";
  return r;
}

namespace {
// A size-factor check box brings back the fixed (checked: 1.0) or computed values in place of
// typed ones and shows them in its two edits.
tSgsInput SizeFactorCheck(tSgsDesign& design, bool tSgsChecks::*check, tPair tSgsDesign::*factor,
                          tPairFlags tSgsDesign::*typed, void (tSgsDesign::*compute)(), const char* edit1,
                          const char* edit2) {
  return Apply(design, [=](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    s.*typed = tPairFlags();
    if (s.Checks.*check) {
      (s.*factor).Gear1 = 1.0;
      (s.*factor).Gear2 = 1.0;
    } else {
      (s.*compute)();
    }
    e.Show(edit1, (s.*factor).Gear1, 7, 5);
    e.Show(edit2, (s.*factor).Gear2, 7, 5);
  });
}
}  // namespace

tSgsInput CheckBox_YXMouseUp(tSgsDesign& design) {
  return SizeFactorCheck(design, &tSgsChecks::YX, &tSgsDesign::Y_X, &tSgsDesign::Y_XTyped, &tSgsDesign::SetYX,
                         "Edit_YX1", "Edit_YX2");
}

tSgsInput CheckBox_ZXMouseUp(tSgsDesign& design) {
  return SizeFactorCheck(design, &tSgsChecks::ZX, &tSgsDesign::Z_X, &tSgsDesign::Z_XTyped, &tSgsDesign::SetZX,
                         "Edit_ZX1", "Edit_ZX2");
}

tSgsInput CheckBox_x1MouseUp(tSgsDesign& design) {
  design.Checks.x1 = true;
  design.Checks.x2 = false;
  return {};
}

namespace {
struct tRatingOption {
  const char* check;
  bool tSgsChecks::*state;
  std::string* (*text)(tSgsDesign&);
};
const tRatingOption kRatingOptions[] = {
    {"CheckBox_UnlegOel", &tSgsChecks::UnlegOel, [](tSgsDesign& d) { return &d.Unlegiertes_Oel; }},
    {"CheckBox_Einlauf", &tSgsChecks::Einlauf, [](tSgsDesign& d) { return &d.Einlauf; }},
    {"CheckBoxFlankenGeschnitten", &tSgsChecks::FlankenGeschnitten, [](tSgsDesign& d) { return &d.Flanken_geschnitten; }},
    {"CheckBox_BreitenKorrigiert", &tSgsChecks::BreitenKorrigiert, [](tSgsDesign& d) { return &d.Breiten_korrigiert; }},
    {"CheckBox_Gruebchen_zulaessig_1", &tSgsChecks::Gruebchen_zulaessig_1,
     [](tSgsDesign& d) { return &d.Gear1.Gruebchen_Zulaessig; }},
    {"CheckBox_Gruebchen_zulaessig_2", &tSgsChecks::Gruebchen_zulaessig_2,
     [](tSgsDesign& d) { return &d.Gear2.Gruebchen_Zulaessig; }},
    {"CheckBox_ISO6336", &tSgsChecks::ISO6336, [](tSgsDesign& d) { return &d.ISO_6336_2006; }},
    {"CheckBox_FVA54", &tSgsChecks::FVA54, [](tSgsDesign& d) { return &d.FVA_54; }},
    {"CheckBox_Ausdruck_FVA166", &tSgsChecks::Ausdruck_FVA166, [](tSgsDesign& d) { return &d.Ausdruck_FVA166; }},
    {"CheckBox_DruckerGrafik", &tSgsChecks::DruckerGrafik, [](tSgsDesign& d) { return &d.Druckergrafik; }},
};
}  // namespace

const std::vector<std::string>& RatingOptionChecks() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& o : kRatingOptions) v.push_back(o.check);
    return v;
  }();
  return names;
}

tSgsInput RatingOptionClick(tSgsDesign& design, const std::string& check, bool on) {
  for (const auto& o : kRatingOptions) {
    if (check != o.check) continue;
    design.Checks.*o.state = on;
    *o.text(design) = on ? "ja" : "nein";
  }
  return {};
}

tSgsInput CheckBox_x2MouseUp(tSgsDesign& design) {
  design.Checks.x2 = true;
  design.Checks.x1 = false;
  return {};
}

tSgsInput RadioButtonClick(tSgsDesign& design, int mode) {
  if (mode < 0 || mode > 7) throw ESgsError("There is no profile-shift split mode " + std::to_string(mode) + ".");
  design.SplitMode = mode;
  return {};
}

tSgsInput ComboBox_WstRadCloseUp(tSgsDesign& design, int gear, int index) {
  const auto& items = design.WstItems;
  if (!items || index < 0 || index >= static_cast<int>(items->size())) return {};
  return Apply(design, [&](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    tZahnrad& g = gear == 2 ? s.Gear2 : s.Gear1;
    const std::string& name = (*items)[index];
    (gear == 2 ? s.WstRad2Index : s.WstRad1Index) = index;
    g.Werkstoff = name;
    // The heat treatment of the material decides the size factors.
    g.SetMaterial(name);
    s.SetYX();
    s.SetZX();
    for (const char* edit : {"Edit_YX1", "Edit_YX2", "Edit_ZX1", "Edit_ZX2"}) e.result.Shown.push_back(edit);
  });
}

tSgsInput ComboBox_OelCloseUp(tSgsDesign& design, int index) {
  const auto& items = design.OelItems;
  if (!items || index < 0 || index >= static_cast<int>(items->size())) return {};
  design.OelIndex = index;
  design.Schmierstoff = (*items)[index];
  tSgsInput r;
  r.Trace = {"", "Schmierstoff = " + design.Schmierstoff, ""};
  return r;
}

tSgsInput AfterMoreWithX(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    ToothSum(s);
    e.Update();
    const tCentreDistance c = CentreDistanceFromShifts(s.Gear1, s.Gear2);
    s.alpha_wt = c.alpha_w;
    s.a = c.a;
    s.a_d = c.a_d;
    const tZahnrad& g1 = s.Gear1;
    const tZahnrad& g2 = s.Gear2;
    e.Show("Edit_a", s.a, 8, 6);
    e.Show("Edit_ad", s.a_d, 8, 6);
    e.Show("Edit_x1", g1.x, 8, 6);
    e.Show("Edit_x2", g2.x, 8, 6);
    e.Show("Edit_mn", g1.m_n, 8, 6);
    e.Show("Edit_d1", g1.d, 8, 6);
    e.Show("Edit_d2", g2.d, 8, 6);
    e.Show("Edit_db1", g1.d_b, 8, 6);
    e.Show("Edit_db2", g2.d_b, 8, 6);
    e.Show("Edit_da1", g1.d_a, 8, 6);
    e.Show("Edit_da2", g2.d_a, 8, 6);
    e.Show("Edit_df1", g1.d_f, 8, 6);
    e.Show("Edit_df2", g2.d_f, 8, 6);
    e.Derived();
  });
}

tSgsInput ShowDiameters(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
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

void ReadBack(tSgsDesign& design) {
  tSgsDesign next = design;
  // The entries of their own, in the order their values build on each other.
  for (const char* edit : {"Edit_alpha_n", "Edit_mn", "Edit_x1", "Edit_x2", "Edit_a", "Edit_beta", "Edit_z1",
                           "Edit_T1", "Edit_T_stat"})
    EditingDone(next, edit);
  for (const auto& [edit, set] : Setters()) EditingDone(next, edit);
  for (const tReadBackEdit& e : ReadBackTable())
    TakeIfChanged(next.EditTexts, e.edit, [&](const std::string& text) { e.take(next, text); });
  design = std::move(next);
}

const std::vector<std::string>& ReadBackEdits() {
  static const std::vector<std::string> edits = [] {
    std::vector<std::string> v;
    for (const tReadBackEdit& e : ReadBackTable()) v.push_back(e.edit);
    return v;
  }();
  return edits;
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
    design.OelIndex = index;
    if (index >= 0) design.Schmierstoff = (*design.OelItems)[index];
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

double ProfileShiftSum(const tZahnrad& gear1, const tZahnrad& gear2, double alpha_wt) {
  const double t = std::tan(gear1.alpha_n);
  if (!(t > 0) || !std::isfinite(t))
    throw ESgsError("The normal pressure angle must lie between 0 and 90 degrees: nothing was changed.");
  const double sum = (gear1.z + gear2.z) * (Inv(alpha_wt) - Inv(gear1.alpha_t)) / (2 * t);
  if (!std::isfinite(sum)) throw ESgsError("The profile-shift sum has no value for this gear pair: nothing was changed.");
  return sum;
}

tCentreDistance CentreDistanceFromShifts(const tZahnrad& g1, const tZahnrad& g2) {
  const int zsum = g1.z + g2.z;
  if (g1.z == 0 || g2.z == 0 || zsum == 0)
    throw ESgsError("The tooth numbers z1 = " + std::to_string(g1.z) + " and z2 = " + std::to_string(g2.z) +
                    " give no gear pair: nothing was changed.");
  RequireModule(g1.m_n);
  const double inv = 2 * (g1.x + g2.x) * std::tan(g1.alpha_n) / zsum + Inv(g1.alpha_t);
  if (!(inv > 0) || !std::isfinite(inv))
    throw ESgsError("The profile shifts x1 = " + FloatToStrW(g1.x, 0, 5) + " and x2 = " + FloatToStrW(g2.x, 0, 5) +
                    " give no working pressure angle for this gear pair: nothing was changed.");
  tCentreDistance c;
  c.alpha_w = InvInv(inv);
  const double cb = std::cos(g1.beta);
  c.a = zsum * g1.m_n * std::cos(g1.alpha_t) / (2 * cb * std::cos(c.alpha_w));
  c.a_d = zsum * g1.m_n / (2 * cb);
  if (!std::isfinite(c.a) || !std::isfinite(c.a_d))
    throw ESgsError("The centre distance has no value for this gear pair: nothing was changed.");
  return c;
}

double RootRadiusFactor(double m, double alpha_n, double h_fPStar) {
  RequireModule(m);
  const double t = std::tan(alpha_n);
  if (!(t > 0) || !std::isfinite(t))
    throw ESgsError("The normal pressure angle must lie between 0 and 90 degrees.");
  const double E = m * kPi / 4 / t - h_fPStar * m;
  const double H = E * t;
  const double rho = t * (H + std::sqrt(H * H + E * E)) / m;
  if (!std::isfinite(rho)) throw ESgsError("The root radius factor has no value for this gear.");
  return rho;
}

void BasicRackFromDiameters(tZahnrad& g) {
  const double m = g.m_n;
  RequireModule(m);
  const double haP = (g.d_a - g.d - 2 * g.x * m - 2 * g.k * m) / (2 * m);
  const double hfP = (2 * g.x * m + g.d - g.d_f) / (2 * m);
  const double rho = RootRadiusFactor(m, g.alpha_n, hfP);
  if (!std::isfinite(haP) || !std::isfinite(hfP))
    throw ESgsError("The basic-rack coefficients have no value for these diameters.");
  g.h_aPStar = haP;
  g.h_fPStar = hfP;
  g.rho_fPStar = rho;
}

tTipValues TipValues(const tZahnrad& g1, const tZahnrad& g2, double a, double d_a1, double d_f1, double d_a2,
                     double d_f2) {
  RequireModule(g1.m_n);
  RequireModule(g2.m_n);
  tTipValues v;
  v.c[0] = a - (d_a1 + d_f2) / 2;
  v.c[1] = a - (d_a2 + d_f1) / 2;
  const tZahnrad* g[2] = {&g1, &g2};
  const double da[2] = {d_a1, d_a2};
  for (int i = 0; i < 2; ++i) {
    const tZahnrad& gi = *g[i];
    v.cStar[i] = v.c[i] / gi.m_n;
    const double r = gi.d_b / da[i];
    if (!(r > 0 && r <= 1) || gi.d == 0)
      throw ESgsError("Gear " + std::to_string(i + 1) + ": the tip diameter " + Mm(da[i]) +
                      " mm lies inside the base circle (" + Mm(gi.d_b) + " mm), so it has no tooth thickness there.");
    const double alpha_a = std::acos(r);
    v.s_an[i] = std::cos(gi.beta) * da[i] * (Inv(gi.alpha_t) + gi.s_t / gi.d - Inv(alpha_a));
    v.s_anStar[i] = v.s_an[i] / gi.m_n;
    if (!std::isfinite(v.s_an[i]) || !std::isfinite(v.c[i]))
      throw ESgsError("Gear " + std::to_string(i + 1) + ": the tip values have no value for these diameters.");
  }
  return v;
}

void SetProfileShift(tZahnrad& gear, double x) {
  tZahnrad g = gear;
  g.x = x;
  GearFromBasicRack(g);
  g.CalcGearData();
  gear = std::move(g);
}
