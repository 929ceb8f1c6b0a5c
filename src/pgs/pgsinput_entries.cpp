// The entries of the planetary window: what each edit, box and button does to the stage.
#include "pgs/pgsinput_internal.h"

using namespace PgsInputDetail;

namespace {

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
        if (base == "Edit_rho_aP0Star") continue;               // ToolTipRadius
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
    const double b = Num(e.design, edit);
    RequirePositiveFaceWidth<EPgsError>(b);
    Gears(e.design, gear)->b = b;
    if (gear != 2) e.design.CalcBd1();
    Calc(e.design);
    e.ShowComputed();
  });
}

// The protuberance of one gear's pre-cutting tool as the tooling page shows it: the protuberance
// edits have no entry of their own (the window's read-back takes them), so a typed amount, angle
// (sun, planet) or height (ring gear) counts where the user changed the edit.
void ShownProtuberance(const tPgsDesign& s, int gear, tZahnrad& g) {
  const std::string sfx = kGearSuffix[gear];
  auto typed = [&](const std::string& edit, double& field, const std::function<double(double)>& value) {
    if (s.EditTexts.Changed(edit)) field = value(ValueOf(s, edit, 0.0));
  };
  auto perModule = [&g](double mm) { return mm / g.m_n; };
  typed("Edit_pr_tP0_" + sfx, g.pr_tP0Star, perModule);
  if (gear == 2) typed("Edit_h_prP0Star_H", g.h_prP0Star, perModule);
  else typed("Edit_alpha_tprP0_" + sfx, g.alpha_tprP0, [](double deg) { return Rad(deg); });
}

// Tip radius of one gear's pre-cutting tool: its tip is judged with the protuberance the tooling
// page shows, which is the one the rating will get, while the stage keeps its own until the
// window is read back.
tEntryResult ToolTipRadius(tPgsDesign& design, int gear) {
  const std::string edit = std::string("Edit_rho_aP0Star") + kGearSuffix[gear];
  return ApplyEdit(
      design, edit, [gear, edit](tPgsEntry& e) { Gears(e.design, gear)->rho_aP0Star = Num(e.design, edit); }, nullptr,
      [gear](const tPgsDesign& s, std::array<tZahnrad, 3>& g) { ShownProtuberance(s, gear, g[gear]); });
}

// Rim diameter of one gear and its rim thickness factor.
tEntryResult RimDiameter(tPgsDesign& design, int gear) {
  return ApplyEdit(design, std::string("Edit_d_BiKa") + kGearSuffix[gear], [gear](tPgsEntry& e) {
    const std::string sfx = kGearSuffix[gear];
    tZahnrad& g = *Gears(e.design, gear);
    RequireModule(g.m_n);
    g.d_BiKa = Num(e.design, "Edit_d_BiKa" + sfx);
    g.s_rStar = gear == 2 ? (g.d_f + g.d_BiKa) / (2 * g.m_n) : (g.d_f - g.d_BiKa) / (2 * g.m_n);
    e.Show("Edit_d_BiKa" + sfx, g.d_BiKa, 15, 8);
    e.Show("Edit_srStar" + sfx, g.s_rStar, 15, 8);
  });
}

// Tip edge break, chamfer or minimum tip thickness factor of one gear: what the window computes
// from them (tip form circle, a tip reduced to the minimum thickness, active diameters, reserves,
// contact ratios) follows at once.
tEntryResult GearEdge(tPgsDesign& design, const std::string& edit, int gear, double tZahnrad::*member) {
  return ApplyEdit(design, edit, [=](tPgsEntry& e) {
    const double v = Num(e.design, edit);
    if (v < 0) Refuse<EPgsError>("The value must not be negative (it is " + Mm(v) + ")");
    Gears(e.design, gear)->*member = v;
    Calc(e.design);
    e.ShowComputed();
  });
}

void ShiftStep(tPgsEntry& e, int gear, double x) {
  e.design.Checks.xZfix = gear == 0;
  e.design.Checks.xPfix = gear == 1;
  e.design.Checks.xHfix = gear == 2;
  Gears(e.design, gear)->x = x;
  Calc(e.design);
}

tEntryResult Shift(tPgsDesign& design, int gear) {
  const std::string edit = std::string("Edit_x") + kGearSuffix[gear];
  auto step = [gear, edit](tPgsEntry& e) {
    ShiftStep(e, gear, Num(e.design, edit));
    e.ShowData();
  };
  // The profile shift of the gear nearest the typed one that still builds the stage.
  return ApplyEdit(design, edit, step,
                   TriedLimit(
                       edit, step, [gear](const tPgsDesign& d) { return Gears(d, gear)->x; },
                       std::string("x of the ") + GearNoun(tGearSetKind::Planetary, gear), "still builds the stage", 4));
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
      {"Edit_rho_aP0StarZ", [](tPgsDesign& d) { return ToolTipRadius(d, 0); }},
      {"Edit_rho_aP0StarP", [](tPgsDesign& d) { return ToolTipRadius(d, 1); }},
      {"Edit_rho_aP0StarH", [](tPgsDesign& d) { return ToolTipRadius(d, 2); }},
      {"Edit_d_BiKaZ", [](tPgsDesign& d) { return RimDiameter(d, 0); }},
      {"Edit_d_BiKaP", [](tPgsDesign& d) { return RimDiameter(d, 1); }},
      {"Edit_d_BiKaH", [](tPgsDesign& d) { return RimDiameter(d, 2); }},
      {"Edit_hkZ", [](tPgsDesign& d) { return GearEdge(d, "Edit_hkZ", 0, &tZahnrad::h_K); }},
      {"Edit_hKP", [](tPgsDesign& d) { return GearEdge(d, "Edit_hKP", 1, &tZahnrad::h_K); }},
      {"Edit_hKH", [](tPgsDesign& d) { return GearEdge(d, "Edit_hKH", 2, &tZahnrad::h_K); }},
      {"Edit_bkZ", [](tPgsDesign& d) { return GearEdge(d, "Edit_bkZ", 0, &tZahnrad::b_K); }},
      {"Edit_bKP", [](tPgsDesign& d) { return GearEdge(d, "Edit_bKP", 1, &tZahnrad::b_K); }},
      {"Edit_bKH", [](tPgsDesign& d) { return GearEdge(d, "Edit_bKH", 2, &tZahnrad::b_K); }},
      {"Edit_s_anStarZ", [](tPgsDesign& d) { return GearEdge(d, "Edit_s_anStarZ", 0, &tZahnrad::s_anStar); }},
      {"Edit_s_anStarP", [](tPgsDesign& d) { return GearEdge(d, "Edit_s_anStarP", 1, &tZahnrad::s_anStar); }},
      {"Edit_s_anStarH", [](tPgsDesign& d) { return GearEdge(d, "Edit_s_anStarH", 2, &tZahnrad::s_anStar); }},
  };
  return handlers;
}

}  // namespace

namespace PgsInput {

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
    return ApplyEdit(design, edit, [&set, &edit](tPgsEntry& e) { set(e.design, Num(e.design, edit)); });
  }
  return {};
}

tEntryResult Edit_mnEditingDone(tPgsDesign& design) {
  const std::function<void(tPgsEntry&)> step = [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    const double m = Num(s, "Edit_mn");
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
      if (!(s.a > 0)) throw EPgsError("The centre distance must be greater than 0 (a = " + Mm(s.a) + " mm)");
      // cos alpha_wt of a mesh is cos alpha_t (z sum) m / (2 a cos beta); it reaches 1 at the
      // largest module that reaches the centre distance in that mesh.
      const double largestZP = 2 * s.a * std::cos(s.Sun.beta) / (std::cos(alpha_t) * (zZ + zP));
      const double largestPH = 2 * -s.a * std::cos(s.Ring.beta) / (std::cos(alpha_t) * (zP + zH));
      if (m > std::min(largestZP, largestPH))
        Refuse<EPgsError>("The module " + Mm(m) + " mm cannot reach the centre distance " + Mm(s.a) + " mm in the " +
                          (largestZP <= largestPH ? "sun-planet mesh" : "planet-ring gear mesh"));
      const std::string why = "The module " + Mm(m) + " mm cannot reach the centre distance " + Mm(s.a) + " mm";
      s.alpha_wtZP = Acos(std::cos(alpha_t) * (zZ + zP) * m / (2 * s.a * std::cos(s.Sun.beta)), why);
      s.alpha_wtPH = Acos(std::cos(alpha_t) * (zP + zH) * m / (2 * -s.a * std::cos(s.Ring.beta)), why);
      SplitShifts(s, alpha_t, alpha_t);
      Calc(s);
      // The reference diameters follow the module; so does b/d.
      s.CalcBd1();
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
  };
  // A refused module names the module nearest the typed one that the stage takes.
  return ApplyEdit(design, "Edit_mn", step,
                   TriedLimit(
                       "Edit_mn", step, [](const tPgsDesign& d) { return d.Sun.m_n; }, "module", "the stage takes",
                       6, " mm"));
}

tEntryResult Edit_betaZEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_betaZ", [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    const std::string mode = SelectedItem(s, "ComboBox_beta");
    if (mode == "Achsabstand" || mode == "Normalmodul") {
      const double deg = Num(s, "Edit_betaZ");
      if (!(std::fabs(deg) < 90))
        Refuse<EPgsError>("The helix angle must lie between -90 and 90 degrees (" + Mm(deg) + ")");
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
          Refuse<EPgsError>("The face width follows from K* and the planet number, which this stage does not hold "
                            "(K* = " + Mm(s.KStar) + ", p = " + std::to_string(s.p) + ")");
        for (int i = 0; i < 3; ++i) {
          tZahnrad& g = *Gears(s, i);
          g.Set_mn(m0);
          TipRootFromRack(g);
        }
        CentreDistanceFromShifts(s);
        // The sun's load intensity on the whole face width at its torque per mesh.
        const double b = FaceWidthFromKStar(s.T_Z / s.p, s.Sun.d, s.KStar, static_cast<double>(s.Planet.z) / s.Sun.z);
        if (!(b > 0) || !std::isfinite(b))
          Refuse<EPgsError>("K* and the sun torque give no face width (b = " + Mm(b) + " mm)");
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
    // The module and with it the reference diameters follow the tooth number; so does b/d.
    s.CalcBd1();
    e.ShowData();
  });
}

tEntryResult Edit_alpha_nEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_alpha_n", [](tPgsEntry& e) {
    tPgsDesign& s = e.design;
    const double deg = Num(s, "Edit_alpha_n");
    if (!(deg > 0 && deg < 90))
      Refuse<EPgsError>("The normal pressure angle must lie between 0 and 90 degrees (" + Mm(deg) +
                        ")");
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
    H.h_aPStar = RackAddendumFromTip(H);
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
    e.design.KStar = Num(e.design, "Edit_KStar");
    SizeFromKStar(e.design);
    e.ShowData();
  });
}

tEntryResult Edit_bd1EditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_bd1", [](tPgsEntry& e) {
    e.design.bd1 = Num(e.design, "Edit_bd1");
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
    tPgsDesign& s = e.design;
    const double oldT_Z = s.T_Z, oldT_Zmesh = s.T_Zmesh;
    // A static torque the stage derived from the torque (1.6 T_Z, as a new stage has it) follows
    // the torque; one that a file or the user gave stays.
    const bool derivedStatic = std::fabs(s.T_statZ - StaticTorque(oldT_Z)) <= 1e-9 * std::fabs(s.T_statZ) && oldT_Z != 0;
    s.T_Z = Num(s, "Edit_TZ");
    if (derivedStatic) s.T_statZ = StaticTorque(s.T_Z);
    // The torques per mesh, of the planet, the ring gear and the carrier follow the sun's, and
    // so does K*.
    s.FollowSunLoad();
    FollowKStar(s, oldT_Zmesh);
    e.ShowData();
    e.Show("Edit_TZmesh", e.design.T_Zmesh, 8, 2);
    e.Show("Edit_TZ", e.design.T_Z, 4, 4);
  });
}

tEntryResult Edit_nZEditingDone(tPgsDesign& design) {
  return ApplyEdit(design, "Edit_nZ", [](tPgsEntry& e) { e.design.n_Z = Num(e.design, "Edit_nZ"); });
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
}  // namespace PgsInput
