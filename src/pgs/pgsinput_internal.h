// Helpers that the display, the read-back, the entries and the dialogs of the planetary window
// share: reading a number from an edit, one entry on a copy of the stage, the geometry steps the
// entries have in common, and the tables of edits that both the display and the read-back walk.
#pragma once

#include "pgs/pgsinput.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include <array>
#include <optional>

#include "app/entryguard.h"
#include "app/namelists.h"
#include "app/numtext.h"
#include "app/wstlist.h"
#include "gearmodel/gearentry.h"
#include "gearmodel/gearexists.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsste.h"
#include "pgs/pgstrace.h"

namespace PgsInputDetail {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The number typed into an edit: '.' as decimal mark. A text that is no number and a number that
// no double can hold are refused (TypedNumber): the entry's refusal (Named) names the field and
// the text.
// The edits whose 0 means "none" (the face-width offsets, the bores of sun and planet): an empty
// text there is taken as 0.
inline double Num(const tPgsDesign& s, const std::string& edit) {
  static const std::vector<std::string> none = {"Edit_b_mvZP", "Edit_b_mvPH", "Edit_d_BiKaZ", "Edit_d_BiKaP"};
  if (std::find(none.begin(), none.end(), edit) != none.end()) return TypedNumberOrNone<EPgsError>(s.Text(edit));
  return TypedNumber<EPgsError>(s.Text(edit));
}

// An integer edit: the whole text must be an integer. A text that is no integer is refused; the
// entry's refusal (Named) names the field and the text.
inline int IntNum(const tPgsDesign& s, const std::string& edit) {
  int v = 0;
  if (!TryStrToInt(s.Text(edit), v)) Refuse<EPgsError>(kNoInteger);
  return v;
}

inline tZahnrad* Gears(tPgsDesign& s, int i) { return i == 0 ? &s.Sun : i == 1 ? &s.Planet : &s.Ring; }
inline const tZahnrad* Gears(const tPgsDesign& s, int i) { return i == 0 ? &s.Sun : i == 1 ? &s.Planet : &s.Ring; }
const char* const kGearSuffix[3] = {"Z", "P", "H"};

// The results of a rating belong to the input file that was rated: the lines the stage would write
// now (none when it cannot be written).
inline std::vector<std::string> RatedLines(const tPgsDesign& s) {
  try {
    return SteFileLines(s);
  } catch (const std::exception&) {
    return {};
  }
}

// A rating's results go (ClearPgsResults) when the stage holds one.
inline void RatingGoes(tPgsDesign& s) {
  if (HasPgsRating(s)) ClearPgsResults(s);
}

// The three gears of the stage with the names messages give them.
inline std::vector<tNamedGear> StageGears(const tPgsDesign& s) {
  return {{&s.Sun, GearNoun(tGearSetKind::Planetary, 0)},
          {&s.Planet, GearNoun(tGearSetKind::Planetary, 1)},
          {&s.Ring, GearNoun(tGearSetKind::Planetary, 2)}};
}

// What an entry's gear check judges of the stage: its gears as they are, or (for an entry whose
// check needs what the window shows beside it) copies that a view changes; the stage stays as it is.
using tGearView = std::function<void(const tPgsDesign&, std::array<tZahnrad, 3>&)>;

// Runs `f` on the stage's gears as the entry's check sees them (`view`, or the gears themselves).
template <class F>
auto WithJudgedGears(const tPgsDesign& s, const tGearView& view, F&& f) {
  if (!view) return f(StageGears(s));
  std::array<tZahnrad, 3> g{s.Sun, s.Planet, s.Ring};
  view(s, g);
  return f(std::vector<tNamedGear>{{&g[0], GearNoun(tGearSetKind::Planetary, 0)},
                                   {&g[1], GearNoun(tGearSetKind::Planetary, 1)},
                                   {&g[2], GearNoun(tGearSetKind::Planetary, 2)}});
}

// What an entry's result is held against: the stage before it. Two rules follow every entry:
// - no entry makes a gear that could exist into one that cannot (gearmodel/gearexists.h), the
//   gears judged as `view` shows them;
// - the results of a rating belong to the input that was rated (app/entryguard.h): when the
//   entry changes what the stage would give STplus, every rating-only value goes
//   (ClearPgsResults) until the next run. A stage without a rating has nothing to lose.
class tStageBefore {
public:
  explicit tStageBefore(const tPgsDesign& s, tGearView view = nullptr)
      : view_(std::move(view)),
        gears_(WithJudgedGears(s, view_, [](const std::vector<tNamedGear>& g) { return tGearsBefore(g); })) {
    if (HasPgsRating(s)) rated_.emplace(s, RatedLines);
  }
  void Follow(tPgsDesign& s) const {
    WithJudgedGears(s, view_, [this](const std::vector<tNamedGear>& g) { gears_.Require(g); });
    if (rated_ && rated_->Changed(s)) ClearPgsResults(s);
  }

private:
  tGearView view_;
  tGearsBefore gears_;
  std::optional<tRatedInputGuard<tPgsDesign>> rated_;
};

// One entry on a copy of the stage (app/entry.h), with the steps the entries share.
class tPgsEntry : public tEntry<tPgsDesign> {
public:
  using tEntry::tEntry;

  void Show(const std::string& edit, double v, int w, int d) {
    if (!std::isfinite(v))
      Refuse<EPgsError>("This entry gives no value for " + design.EditTexts.Field(edit));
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

// One entry on a copy of the stage, held against `before` (the stage as it was before the entry
// or a dialog that changed its gears in place).
inline tEntryResult ApplyFrom(tPgsDesign& design, const tPgsDesign& before,
                              const std::function<void(tPgsEntry&)>& f) {
  const tStageBefore held(before);
  return CommitEntry<tPgsEntry>(design, [&](tPgsEntry& e) {
    f(e);
    held.Follow(e.design);
  });
}

inline tEntryResult Apply(tPgsDesign& design, const std::function<void(tPgsEntry&)>& f) {
  return ApplyFrom(design, design, f);
}

// The limit of the number typed into an edit that a refused entry names (app/entryguard.h): a
// sentence from the stage before the entry and the typed number, "" when there is none.
using tEntryLimit = std::function<std::string(const tPgsDesign&, double)>;

// Runs `work` for the text typed into `edit` of the stage `design`; a refusal starts with the
// field and the text the user typed, then says why, then the limit of the typed value where
// `limit` finds one. A typed text that is no number has no limit to name.
template <class tWork>
auto Named(const tPgsDesign& design, const std::string& edit, tWork&& work, const tEntryLimit& limit = nullptr) {
  const std::string typed = design.Text(edit);
  auto why = [&](const std::exception& e) {
    std::function<std::string(double)> limitOf;
    if (limit) limitOf = [&](double v) { return limit(design, v); };
    return EntryRefusal(e, design.EditTexts.Field(edit), typed, limitOf);
  };
  try {
    return work();
  } catch (const EPgsError& e) {
    throw ERefused<EPgsError>(why(e));
  } catch (const EGearCalcError& e) {
    throw ERefused<EGearCalcError>(why(e));
  } catch (const ENonFiniteError& e) {
    throw ERefused<ENonFiniteError>(why(e));
  }
}

// The entry of one edit: it runs only when the user changed the edit's text (app/entry.h), its
// refusals named as above, its gear check judging the gears as `view` shows them.
inline tEntryResult ApplyEdit(tPgsDesign& design, const std::string& edit, const std::function<void(tPgsEntry&)>& f,
                              const tEntryLimit& limit = nullptr, const tGearView& view = nullptr) {
  if (!design.EditTexts.Changed(edit)) return {};
  const tStageBefore held(design, view);
  return Named(
      design, edit,
      [&] {
        return CommitEditEntry<tPgsEntry>(design, edit, [&](tPgsEntry& e) {
          f(e);
          held.Follow(e.design);
        });
      },
      limit);
}

// The limit of the number typed into `edit` that its entry `f` still takes, found by running the
// entry on copies of the stage with other numbers typed there (app/entryguard.h), starting from
// the stage's own value (`own`): " The largest <what> that <does> is <limit><unit>.".
inline tEntryLimit TriedLimit(const std::string& edit, const std::function<void(tPgsEntry&)>& f,
                              const std::function<double(const tPgsDesign&)>& own, const std::string& what,
                              const std::string& does, int decimals, const std::string& unit = "") {
  return [=](const tPgsDesign& design, double typed) {
    auto enter = [=](tPgsDesign& trial, double v) {
      trial.SetText(edit, ExactNumberText(v));
      ApplyEdit(trial, edit, f);
    };
    return TriedLimitSentence<tPgsDesign>(design, own(design), typed, enter, what, does, decimals, unit);
  };
}

// The number of another edit that an entry reads: the typed number when the user changed that
// edit, else the stage's own value (never its rounded display text).
inline double ValueOf(const tPgsDesign& s, const std::string& edit, double own) {
  return TypedValueOr<EPgsError>(s.EditTexts, edit, own);
}

inline void RequireModule(double m_n) { RequirePositiveModule<EPgsError>(m_n); }

// Tooth numbers that make a stage: sun and planet positive, the ring gear negative and larger.
inline void RequireTeeth(const tPgsDesign& s) {
  const long long zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  if (zZ <= 0 || zP <= 0 || zH >= 0 || zP + zH >= 0)
    Refuse<EPgsError>("The tooth numbers z_Z = " + std::to_string(zZ) + ", z_P = " + std::to_string(zP) +
                      ", z_H = " + std::to_string(zH) + " make no planetary stage");
}

inline double Acos(double c, const std::string& what) {
  const double w = AcosClamped(c);
  if (!std::isfinite(w)) Refuse<EPgsError>(what);
  return w;
}

// The fix box's gear takes its profile shift from its edit.
inline void FixedShiftFromEdit(tPgsDesign& s) {
  if (s.Checks.xZfix) s.Sun.x = ValueOf(s, "Edit_xZ", s.Sun.x);
  if (s.Checks.xPfix) s.Planet.x = ValueOf(s, "Edit_xP", s.Planet.x);
  if (s.Checks.xHfix) s.Ring.x = ValueOf(s, "Edit_xH", s.Ring.x);
}

// Profile-shift split of both meshes by the fix boxes, from the working pressure angles and the
// transverse pressure angles given.
inline void SplitShifts(tPgsDesign& s, double alpha_tZP, double alpha_tPH) {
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
inline void TipRootFromRack(tZahnrad& g) {
  SetDiametersFromRack(g);
}

// Zero-backlash centre distances and working pressure angles at the stage's centre distance.
inline void WorkingAngles(tPgsDesign& s) {
  const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  if (!(s.a > 0)) throw EPgsError("The centre distance must be greater than 0 (a = " + Mm(s.a) + " mm)");
  s.a_dZP = (zZ + zP) * s.Sun.m_n / (2 * std::cos(s.Sun.beta));
  s.a_dPH = (zP + zH) * s.Ring.m_n / (2 * std::cos(s.Ring.beta));
  const std::string why = "The centre distance a = " + Mm(s.a) + " mm cannot be reached by the ";
  s.alpha_wtZP = Acos(std::cos(s.Sun.alpha_t) * s.a_dZP / s.a, why + "sun-planet mesh");
  s.alpha_wtPH = Acos(std::cos(s.Ring.alpha_t) * std::fabs(s.a_dPH) / s.a, why + "planet-ring gear mesh");
}

// The working centre distance that the profile shifts give: the mean of both meshes.
inline void CentreDistanceFromShifts(tPgsDesign& s) {
  const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
  s.a_dZP = (zZ + zP) * s.Sun.m_n / (2 * std::cos(s.Sun.beta));
  s.a_dPH = (zP + zH) * s.Ring.m_n / (2 * std::cos(s.Ring.beta));
  const double wZP = InvInv(2 * std::tan(s.Sun.alpha_n) * (s.Sun.x + s.Planet.x) / (zZ + zP) + Inv(s.Sun.alpha_t));
  const double wPH = InvInv(2 * std::tan(s.Ring.alpha_n) * (s.Planet.x + s.Ring.x) / (zP + zH) + Inv(s.Ring.alpha_t));
  const double aZP = s.a_dZP * std::cos(s.Sun.alpha_t) / std::cos(wZP);
  const double aPH = std::fabs(s.a_dPH) * std::cos(s.Ring.alpha_t) / std::cos(wPH);
  const double a = aZP == aPH ? aZP : (aZP + aPH) / 2;
  if (!(a > 0) || !std::isfinite(a))
    Refuse<EPgsError>("These profile shifts give no centre distance" +
                      (std::isfinite(a) ? " (a = " + Mm(a) + " mm)" : std::string()));
  s.a = a;
}

inline void Calc(tPgsDesign& s) {
  RequireTeeth(s);
  RequireModule(s.Sun.m_n);
  s.CalcGearsetData();
}

// Module and face widths from K* and b/d (tPgsDesign::CalcMnFromKStar); the gears follow the new
// module with their basic racks and profile shifts, and the centre distance follows from those, so
// that the gears and both meshes fit. The tips are brought to the new module before the sizing,
// whose gear calculation would otherwise meet the old tips inside the new base circles.
inline void SizeFromKStar(tPgsDesign& s) {
  RequireTeeth(s);
  if (!(s.KStar > 0) || !(s.bd1 > 0))
    Refuse<EPgsError>("K* and b/d must be greater than 0 (K* = " + Mm(s.KStar) + ", b/d = " + Mm(s.bd1) +
                      ")");
  const bool planet = s.Sun.z > s.Planet.z;
  const double u = planet ? double(s.Sun.z) / s.Planet.z : double(s.Planet.z) / s.Sun.z;
  const double d1 = PinionDiameterFromKStar(planet ? s.T_P : s.T_Zmesh, s.KStar, s.bd1, u);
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

// K* is the load intensity of the smaller of sun and planet, proportional to its torque per mesh:
// it follows a new torque per mesh (a sun torque or a number of planets) from the torque per mesh
// it was given for. A stage that had no torque per mesh yet takes K* from the face width less its
// 0.2 mm allowance, as a file read gives it.
inline void FollowKStar(tPgsDesign& s, double oldT_Zmesh) {
  if (oldT_Zmesh > 0 && std::isfinite(oldT_Zmesh) && s.KStar > 0 && std::isfinite(s.KStar)) {
    s.KStar *= s.T_Zmesh / oldT_Zmesh;
    return;
  }
  const double k = s.KStarFromFaceWidth();
  s.KStar = std::isfinite(k) ? k : 0.0;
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

inline std::string YesNo(bool on) { return on ? "ja" : "nein"; }

// A tool name goes into the ".ste" file as one word: an empty one or one with a blank is refused;
// the entry's refusal (Named) names the field and the text.
inline std::string ToolName(const tPgsDesign& s, const std::string& edit) {
  const std::string& t = s.Text(edit);
  if (t.empty() || t.find(' ') != std::string::npos) Refuse<EPgsError>("A tool name must be one word without blanks.");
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
inline const std::vector<tWordBox>& WordBoxes() {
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

}  // namespace PgsInputDetail
