// The entries of the gear-pair window: what each edit, box and choice does to the design.
#include "sgs/sgsinput_internal.h"

using namespace SgsInputDetail;

namespace {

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


// The entry of an edit that runs `step` only when the user changed its text (OnChange), its
// refusals named as above.
tSgsInput NamedChange(tSgsDesign& design, const std::string& edit, tSgsInput (*step)(tSgsDesign&),
                      const std::function<std::string(const tSgsDesign&, double)>& limit = nullptr) {
  return Named(design, edit, [&](tSgsDesign& d) { return OnChange(d, edit, step); }, limit);
}

// The entry of one edit on a copy of the design (app/entry.h), its refusals named as above.
template <class tWork>
tSgsInput NamedEdit(tSgsDesign& design, const std::string& edit, tWork&& work) {
  return Named(design, edit, [&](tSgsDesign& d) { return ApplyEdit(d, edit, work); });
}

// The gear as the tooling page shows it: where the user changed a protuberance edit (amount in
// mm, angle in degrees) that no entry has taken yet, the typed value, since it is the one the
// rating will get (the read-back takes it).
tZahnrad ShownTool(const tSgsDesign& s, int gear) {
  tZahnrad g = gear == 0 ? s.Gear1 : s.Gear2;
  const std::string n = std::to_string(gear + 1);
  const std::string amount = "Edit_pr_tP0_" + n, angle = "Edit_alpha_tprP0_" + n;
  if (s.EditTexts.Changed(amount) && g.m_n != 0)
    g.pr_tP0Star = TypedValueOr<ESgsError>(s.EditTexts, amount, 0.0) / g.m_n;
  if (s.EditTexts.Changed(angle)) g.alpha_tprP0 = Rad(TypedValueOr<ESgsError>(s.EditTexts, angle, 0.0));
  return g;
}

// Tip radius of a gear's pre-cutting tool: the tip is judged at once, with the protuberance the
// tooling page shows, so a radius its tip cannot hold is refused where it is typed, naming the
// largest it holds.
tSgsInput ToolTipRadius(tSgsDesign& design, int gear) {
  const std::string edit = "Edit_rho_aP0Star" + std::to_string(gear + 1);
  return NamedEdit(design, edit, [gear, edit](tSgsEntry& e) {
    const double v = Num(e.design, edit);
    const std::string name = GearNoun(tGearSetKind::Pair, gear);
    const tZahnrad before = ShownTool(e.design, gear);
    tZahnrad after = before;
    after.rho_aP0Star = v;
    const std::string defect = tGearsBefore({{&before, name}}).Lost({{&after, name}});
    if (!defect.empty()) Refuse<EGearCalcError>(GearCannotExist(defect));
    (gear == 0 ? e.design.Gear1 : e.design.Gear2).rho_aP0Star = v;
  });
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
      {"Edit_rho_aP0Star1", [](tSgsDesign& d) { return ToolTipRadius(d, 0); }},
      {"Edit_rho_aP0Star2", [](tSgsDesign& d) { return ToolTipRadius(d, 1); }},
      // The torques: the number is shown again in the window's format.
      {"Edit_T1",
       [](tSgsDesign& d) {
         return NamedEdit(d, "Edit_T1", [](tSgsEntry& e) {
           e.design.T1 = Num(e.design, "Edit_T1");
           e.Show("Edit_T1", e.design.T1, 15, 6);
         });
       }},
      {"Edit_T_stat",
       [](tSgsDesign& d) {
         return NamedEdit(d, "Edit_T_stat", [](tSgsEntry& e) {
           e.design.T_stat = Num(e.design, "Edit_T_stat");
           e.Show("Edit_T_stat", e.design.T_stat, 15, 6);
         });
       }},
  };
  return handlers;
}

// The limit of the number typed into `edit` that its `step` still takes, found by running the step
// on copies of the design with other numbers typed there (app/entryguard.h), starting from the
// design's own value (`own`): " The largest <what> that <does> is <limit><unit>.".
std::function<std::string(const tSgsDesign&, double)> TriedLimit(const char* edit, tSgsInput (*step)(tSgsDesign&),
                                                                 double (*own)(const tSgsDesign&), std::string what,
                                                                 std::string does, int decimals,
                                                                 std::string unit = "") {
  return [=](const tSgsDesign& design, double typed) {
    auto enter = [=](tSgsDesign& trial, double v) {
      trial.SetText(edit, ExactNumberText(v));
      OnChange(trial, edit, step);
    };
    return TriedLimitSentence<tSgsDesign>(design, own(design), typed, enter, what, does, decimals, unit);
  };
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
    return NamedEdit(design, edit, [set, &edit](tSgsEntry& e) {
      const double v = Num(e.design, edit);
      const bool faceWidth = edit == "Edit_b1" || edit == "Edit_b2";
      if (faceWidth) RequirePositiveFaceWidth<ESgsError>(v);
      set(e.design, v);
      // b/d and the web width follow a face width at once.
      if (faceWidth) {
        e.WidthRatio();
        for (const tZahnrad* g : {&e.design.Gear1, &e.design.Gear2})
          e.design.ShowText(g == &e.design.Gear1 ? "Edit_bsb1" : "Edit_bsb2", Fmt(g->b_sbStar * g->b, 8, 6));
      }
    });
  }
  return {};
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

// A refused profile shift names the one nearest the typed one that still builds both gears.
tSgsInput Edit_x1EditingDone(tSgsDesign& design) {
  tSgsInput (*step)(tSgsDesign&) = [](tSgsDesign& n) { return FixProfileShift(n, true); };
  return NamedChange(design, "Edit_x1", step,
                     TriedLimit(
                         "Edit_x1", step, [](const tSgsDesign& d) { return d.Gear1.x; }, "x1", "still builds both gears",
                         4));
}

tSgsInput Edit_x2EditingDone(tSgsDesign& design) {
  tSgsInput (*step)(tSgsDesign&) = [](tSgsDesign& n) { return FixProfileShift(n, false); };
  return NamedChange(design, "Edit_x2", step,
                     TriedLimit(
                         "Edit_x2", step, [](const tSgsDesign& d) { return d.Gear2.x; }, "x2", "still builds both gears",
                         4));
}

tSgsInput Edit_alpha_nEditingDone(tSgsDesign& design) {
  return NamedEdit(design, "Edit_alpha_n", [](tSgsEntry& e) {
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
      e.ShowDiameters();
      e.Derived();
    } else if (item == "helix angle") {
      e.result.Message = "Change m_n with beta under development!!!";
      e.RequireGears();
    } else if (item == "profile shift factors") {
      if (s.SplitMode != 0) {
        e.RequireGears();
        return;
      }
      const int zsum = ToothSum(s);
      s.a_d = zsum * mn / (2 * std::cos(g1.beta));
      RequireCentreDistance(s.a);
      // cos alpha_wt = cos alpha_t a_d / a reaches 1 at the largest module that reaches a.
      if (mn > 2 * s.a * std::cos(g1.beta) / (zsum * std::cos(g1.alpha_t)))
        RefuseUnreachable(s.a, s.a_d);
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

// A refused module names the module nearest the typed one that the gear pair takes.
tSgsInput Edit_mnEditingDone(tSgsDesign& design) {
  return NamedChange(design, "Edit_mn", Change_mn,
                     TriedLimit(
                         "Edit_mn", Change_mn, [](const tSgsDesign& d) { return d.Gear1.m_n; }, "module",
                         "the gear pair takes", 6, " mm"));
}

tSgsInput Change_a_calc_beta(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    double a = 0;
    if (!e.TypedCentreDistance(a)) return;
    const int zsum = ToothSum(s);
    RequireCentreDistance(a);
    RequireModule(s.Gear1.m_n);
    const double spur = zsum * s.Gear1.m_n / 2;
    const double arg = spur / a;
    if (!(arg > 0 && arg <= 1))
      Refuse<ESgsError>("The centre distance " + Mm(a) + " mm is smaller than the centre distance of the spur gear "
                        "pair (" + Mm(spur) + " mm): no helix angle gives it.");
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
    e.RequireGears();
  });
}

tSgsInput Change_a_calc_mn(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    double a = 0;
    if (!e.TypedCentreDistance(a)) return;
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
    e.RequireGears();
  });
}

tSgsInput Change_Beta_calc_mn(tSgsDesign& design) {
  return Apply(design, [](tSgsEntry& e) {
    tSgsDesign& s = e.design;
    const double beta = Rad(Own(s, "Edit_beta"));
    if (!(std::fabs(beta) < kPi / 2))
      Refuse<ESgsError>("The helix angle must lie between -90 and 90 degrees");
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
    e.RequireGears();
  });
}

tSgsInput Edit_aEditingDone(tSgsDesign& design) {
  return NamedChange(design, "Edit_a", ChangeA);
}

tSgsInput ChangeA(tSgsDesign& design) {
  const std::string item = SelectedItem(design, "ComboBox_a");
  if (item == "Schrägungswinkel") return Change_a_calc_beta(design);
  if (item == "Modul") return Change_a_calc_mn(design);
  return {};
}

tSgsInput Edit_betaEditingDone(tSgsDesign& design) {
  return NamedChange(design, "Edit_beta", ChangeBeta);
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
  return NamedChange(design, "Edit_z1", ChangeZ1);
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

const std::vector<std::string>& RatingOptionChecks() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& o : kRatingOptions) v.push_back(o.check);
    return v;
  }();
  return names;
}

tSgsInput RatingOptionClick(tSgsDesign& design, const std::string& check, bool on) {
  return Apply(design, [&](tSgsEntry& e) {
    for (const auto& o : kRatingOptions) {
      if (check != o.check) continue;
      e.design.Checks.*o.state = on;
      *o.text(e.design) = on ? "ja" : "nein";
    }
  });
}

tSgsInput CheckBoxToggled(tSgsDesign& design, bool tSgsChecks::*state, bool on) {
  if (design.Checks.*state == on) return {};
  return Apply(design, [&](tSgsEntry& e) {
    e.design.Checks.*state = on;
  });
}

tSgsInput CheckBox_x2MouseUp(tSgsDesign& design) {
  design.Checks.x2 = true;
  design.Checks.x1 = false;
  return {};
}

tSgsInput RadioButtonClick(tSgsDesign& design, int mode) {
  if (mode < 0 || mode > 7) throw ESgsError("There is no profile-shift split mode " + std::to_string(mode) + ".");
  return Apply(design, [mode](tSgsEntry& e) {
    e.design.SplitMode = mode;
  });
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
  tSgsInput r = Apply(design, [&](tSgsEntry& e) {
    e.design.OelIndex = index;
    e.design.Schmierstoff = (*items)[index];
  });
  r.Trace = {"", "Schmierstoff = " + design.Schmierstoff, ""};
  return r;
}

}  // namespace SgsInput
