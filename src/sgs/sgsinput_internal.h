// Helpers that the display, the read-back, the entries and the dialogs of the gear-pair window
// share: reading a number from an edit, the values the pair derives from its gears, one entry on
// a copy of the design with the checks the entries have in common, and the simple setters.
#pragma once

#include "sgs/sgsinput.h"

#include <cmath>
#include <functional>
#include <map>

#include "app/entryguard.h"
#include "app/numtext.h"
#include "app/stewriter.h"
#include "gearmodel/gearentry.h"
#include "gearmodel/gearexists.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
#include "sgs/sgsste.h"

namespace SgsInputDetail {

// The number typed into an edit: '.' as decimal mark. A text that is no number and a number that
// no double can hold are refused (TypedNumber): the entry's refusal (Named) names the field and
// the text.
// The face-width offset's 0 means "no offset": an empty text there is taken as 0.
inline double Num(const tSgsDesign& s, const std::string& edit) {
  return edit == "Edit_b_mv" ? TypedNumberOrNone<ESgsError>(s.Text(edit)) : TypedNumber<ESgsError>(s.Text(edit));
}

// The number an entry reads from its own edit; the edit's text counts as taken, so the value the
// entry shows replaces it.
inline double Own(tSgsDesign& s, const char* edit) {
  const double v = Num(s, edit);
  s.EditTexts.Take(edit);
  return v;
}

// Runs `entry` on the design for the text typed into `edit`; a refusal starts with the field and
// the text the user typed there, then says why, then (where `limit` finds one from the typed
// number) the limit of the value. A typed text that is no number has no limit to name.
template <class tEntryFn>
auto Named(tSgsDesign& design, const std::string& edit, tEntryFn&& entry,
           const std::function<std::string(const tSgsDesign&, double)>& limit = nullptr) {
  const std::string typed = design.Text(edit);
  auto why = [&](const std::exception& e) {
    std::function<std::string(double)> limitOf;
    if (limit) limitOf = [&](double v) { return limit(design, v); };
    return EntryRefusal(e, design.EditTexts.Field(edit), typed, limitOf);
  };
  try {
    return entry(design);
  } catch (const ESgsError& e) {
    throw ERefused<ESgsError>(why(e));
  } catch (const EGearCalcError& e) {
    throw ERefused<EGearCalcError>(why(e));
  } catch (const ENonFiniteError& e) {
    throw ERefused<ENonFiniteError>(why(e));
  }
}

// The number an entry reads from ANOTHER edit: the typed number when the user changed that edit
// (which takes it), else the design's own full value, never its rounded display text.
inline double ValueOf(tSgsDesign& s, const char* edit, double own) {
  const double v = TypedValueOr<ESgsError>(s.EditTexts, edit, own);
  if (s.EditTexts.Changed(edit)) s.EditTexts.Take(edit);
  return v;
}

inline std::string Trim(const std::string& t) {
  const size_t b = t.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return t.substr(b, t.find_last_not_of(" \t") - b + 1);
}

// A value in its edit's format; "" for a value that is not finite (no NaN reaches an edit).
inline std::string Fmt(double v, int w, int d) { return std::isfinite(v) ? FloatToStrW(v, w, d) : std::string(); }

// The values the pair derives from its gears at its centre distance: working pitch diameters,
// active tip diameters (the tip form circles), active root diameters (where the mate's active tip
// meets the line of action), form overmasses, tip clearances and normal tooth thicknesses.
inline void RecomputePairValues(tSgsDesign& s) {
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
inline tEditTexts DerivedTexts(const tSgsDesign& s) {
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

// What STplus would be given for the design: the lines of its ".ste" file, from a copy (empty
// when the design gives no file). A rating depends on nothing else of the design.
inline std::vector<std::string> RatedInput(const tSgsDesign& s) {
  tSgsDesign copy = s;
  try {
    return SteFileLines(copy);
  } catch (const std::exception&) {
    return {};
  }
}

// The two gears of the pair with the names messages give them.
inline std::vector<tNamedGear> PairGears(const tSgsDesign& s) {
  return {{&s.Gear1, GearNoun(tGearSetKind::Pair, 0)}, {&s.Gear2, GearNoun(tGearSetKind::Pair, 1)}};
}

// One entry of the gear-pair window (app/entry.h), with the steps its entries share.
class tSgsEntry : public tEntry<tSgsDesign> {
public:
  explicit tSgsEntry(tSgsDesign& d)
      : tEntry(d), rated_(d, RatedInput), gears_(PairGears(d)), kStarBefore_(d.KStarOfDesign()) {}

  // The design the entry is compared with to tell whether it changed the design (normally the
  // design as the entry found it; a dialog that changed the gears in place gives the design as
  // the dialog found it).
  void Since(const tSgsDesign& before) {
    rated_.Since(before);
    gears_ = tGearsBefore(PairGears(before));
    kStarBefore_ = before.KStarOfDesign();
  }

  // Shows v in the edit (the design keeps the edit's text); a value that is not finite refuses
  // the entry.
  void Show(const char* edit, double v, int w, int d) {
    if (!std::isfinite(v))
      Refuse<ESgsError>("This entry gives no value for " + design.EditTexts.Field(edit));
    design.ShowText(edit, FloatToStrW(v, w, d));
    result.Shown.push_back(edit);
  }
  // Every value the pair derives from its gears, computed again and shown: diameters, tip form
  // and active diameters, tip clearances, tooth thicknesses, basic rack and tools, b/d. A gear
  // that cannot exist refuses the entry.
  void Derived() {
    RequireGears();
    RecomputePairValues(design);
    for (const auto& [edit, text] : DerivedTexts(design)) {
      design.ShowText(edit, text);
      result.Shown.push_back(edit);
    }
    WidthRatio();
  }
  // b/d follows the gears at once (its edits show it; the window shows every edit of the design).
  void WidthRatio() { design.UpdateWidthRatio(); }
  // When the entry changed what a rating is given (app/entryguard.h), every value only a rating
  // gives belongs to the design before, so none is shown until the next run. The commit of every
  // entry (Apply, ApplyEdit) ends with it.
  void Changed() {
    FollowKStar();
    if (rated_.Changed(design)) design.ClearRatingResults();
  }
  // K* follows an entry that changed it (a torque, a face width, a module, a helix angle ...): the
  // window shows at once the K* the next rating gives. A K* the user typed stays until an entry
  // changes the pair's K*; a pair that gives none (widths that do not overlap) keeps the one shown.
  void FollowKStar() {
    const double k = design.KStarOfDesign();
    if (!std::isfinite(k) || k == kStarBefore_) return;
    design.UpdateKStar();
    result.Shown.push_back("Edit_KStar");
  }
  // Refuses the entry (nothing changed) when it left a gear that cannot exist although it could
  // before (gearmodel/gearexists.h): a tip at or below the root, a negative basic-rack or tool
  // factor. The message names the gear, the value and its limit.
  void RequireGears() const { gears_.Require(PairGears(design)); }
  // The reference, base, tip and root diameters of both gears, shown.
  void ShowDiameters() {
    const tZahnrad& g1 = design.Gear1;
    const tZahnrad& g2 = design.Gear2;
    Show("Edit_d1", g1.d, 8, 6);
    Show("Edit_d2", g2.d, 8, 6);
    Show("Edit_db1", g1.d_b, 8, 6);
    Show("Edit_db2", g2.d_b, 8, 6);
    Show("Edit_da1", g1.d_a, 8, 6);
    Show("Edit_da2", g2.d_a, 8, 6);
    Show("Edit_df1", g1.d_f, 8, 6);
    Show("Edit_df2", g2.d_f, 8, 6);
  }
  // The centre distance typed into Edit_a, which the edit's text then counts as taken; false, with
  // the window's own notice "Eingabefehler beim Achsabstand!" and nothing changed, for a text that
  // is no number (an empty one included); refused for a number that no double holds.
  bool TypedCentreDistance(double& a) {
    const std::string& text = design.Text("Edit_a");
    if (NumberOutOfRange(text)) Num(design, "Edit_a");  // refused, not noted as no number
    if (!TryValFloat(text, a)) {
      result.Message = "Eingabefehler beim Achsabstand!";
      return false;
    }
    design.EditTexts.Take("Edit_a");
    return true;
  }
  // UpdateGeometry and the size-factor edits it sets.
  void Update() {
    design.UpdateGeometry();
    for (const char* e : {"Edit_YX1", "Edit_YX2", "Edit_ZX1", "Edit_ZX2"}) result.Shown.push_back(e);
  }

private:
  tRatedInputGuard<tSgsDesign> rated_;
  tGearsBefore gears_;
  double kStarBefore_;  // K* of the design before the entry (tSgsDesign::KStarOfDesign)
};

// One entry on a copy of the design (app/entry.h); whatever `f` did, the results go when it
// changed what a rating is given.
inline tSgsInput Apply(tSgsDesign& design, const std::function<void(tSgsEntry&)>& f) {
  return CommitEntry<tSgsEntry>(design, [&f](tSgsEntry& e) {
    f(e);
    e.Changed();
  });
}

// The same for the entry of one edit: it runs only when the user changed the edit's text (app/entry.h).
inline tSgsInput ApplyEdit(tSgsDesign& design, const std::string& edit, const std::function<void(tSgsEntry&)>& f) {
  return CommitEditEntry<tSgsEntry>(design, edit, [&f](tSgsEntry& e) {
    f(e);
    e.Changed();
  });
}

// A pair whose tooth numbers give a geometry.
inline int ToothSum(const tSgsDesign& s) {
  const int z1 = s.Gear1.z;
  const int z2 = s.Gear2.z;
  if (z1 == 0 || z2 == 0 || z1 + z2 == 0)
    Refuse<ESgsError>("The tooth numbers z1 = " + std::to_string(z1) + " and z2 = " + std::to_string(z2) +
                      " give no gear pair");
  return z1 + z2;
}

inline void RequireModule(double m_n) { RequirePositiveModule<ESgsError>(m_n); }

inline void RequireCentreDistance(double a) {
  if (!(a > 0) || !std::isfinite(a))
    Refuse<ESgsError>("The centre distance must be greater than 0 (it would be " + Mm(a) + " mm)");
}

// Refuses a centre distance a the pair cannot reach, held against the reference centre distance
// a_d where that is a number (a module no double can hold gives none to name).
[[noreturn]] inline void RefuseUnreachable(double a, double a_d) {
  const std::string reference = std::isfinite(a_d) ? " (reference centre distance " + Mm(a_d) + " mm)" : "";
  Refuse<ESgsError>("The centre distance " + Mm(a) + " mm cannot be reached by this gear pair" + reference);
}

// arccos(cos alpha_t * a_d / a): the working transverse pressure angle at centre distance a.
inline double WorkingAngle(double alpha_t, double a_d, double a) {
  RequireCentreDistance(a);
  const double w = AcosClamped(std::cos(alpha_t) * a_d / a);
  if (!std::isfinite(w)) RefuseUnreachable(a, a_d);
  return w;
}

// The simple entries: one field from the number in the edit.
using tSetter = void (*)(tSgsDesign&, double);
inline const std::map<std::string, tSetter>& Setters() {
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

// Transverse values and diameters of a gear from its own module, angles and basic rack.
inline void GearFromBasicRack(tZahnrad& g) {
  const double cb = std::cos(g.beta);
  g.alpha_t = std::atan(std::tan(g.alpha_n) / cb);
  g.m_t = g.m_n / cb;
  g.d = g.z * g.m_n / cb;
  g.d_b = g.d * std::cos(g.alpha_t);
  SetDiametersFromRack(g);
}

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

}  // namespace SgsInputDetail
