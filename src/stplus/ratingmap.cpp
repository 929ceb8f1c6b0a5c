#include "stplus/ratingmap.h"

#include <algorithm>
#include <cmath>

#include "app/numtext.h"
#include "gearmodel/zahnrad.h"

namespace {

tMaterialInput Material(const std::vector<tDataBlock>& materials, const std::string& name) {
  tMaterialInput m;
  const tDataBlock* b = FindDataBlock(materials, name);
  if (!b) throw EStandInError("the material \"" + name + "\" is not in the materials file");
  m.name = b->name;
  m.group = MaterialGroupFromText(b->Get("WERKSTOFFGRUPPE").value_or(""), b->Get("WAERMEBEHANDLUNG").value_or(""));
  m.E = b->Number("ELASTIZITAETSMODUL", m.E);
  m.nu = b->Number("QUERKONTRAKTIONSZAHL", m.nu);
  m.sigma_Hlim = b->Number("DIN3990/87_SIGMA_HLIM", m.sigma_Hlim);
  m.sigma_Flim = b->Number("DIN3990/87_SIGMA_FLIM", m.sigma_Flim);
  m.sigma_FE = b->Number("DIN3990/87_SIGMA_FE", 2.0 * m.sigma_Flim);
  m.R_p02 = b->Number("STRECKGRENZE", m.R_p02);
  // Brinell hardness of the flank (work hardening of soft gears) from the Vickers hardness the
  // file gives: HB = 0.95 HV holds for steels up to about 450 HV.
  m.HB = 0.95 * b->Number("HAERTE_FLANKE_HV", 0.0);
  if (auto rho = b->Get("SCHICHTDICKE_RHO")) m.rhoSlipLayer = Str2Float(*rho);
  return m;
}

tLubricantInput Lubricant(const std::vector<tDataBlock>& lubricants, const std::string& name) {
  tLubricantInput l;
  l.name = name;
  if (const tDataBlock* b = FindDataBlock(lubricants, name)) {
    l.baseOil = BaseOilFromText(b->Get("GRUNDOEL").value_or(""));
    l.nu40 = b->Number("VISKOSITAET_40", l.nu40);
    l.nu100 = b->Number("VISKOSITAET_100", l.nu100);
    l.density15 = b->Number("DICHTE_15", l.density15);
    l.fzgDamageStage = static_cast<int>(b->Number("FZG_SCHADENSKRAFTSTUFE", l.fzgDamageStage));
  }
  return l;
}

tGearInput Gear(const tSteInput& in, int i, const tGearGeometry& g, const std::vector<tDataBlock>& materials) {
  const tSteGear& s = in.gear[i];
  tGearInput r = GearGeometryInput(in, i, g);
  r.isoQuality = s.ISO_Q;
  r.dinQuality = s.DIN_Q;
  r.R_zH = s.R_zH;
  r.R_zF = s.R_zF;
  r.R_aH = s.R_aH;
  r.R_aF = s.R_aF;
  r.material = Material(materials, s.material);
  r.Z_X = s.Z_X;
  r.Y_X = s.Y_X;
  r.Y_A = s.Y_A;
  r.limitedPittingAllowed = s.pittingAllowed;
  r.s_RStar = s.s_rStar;
  return r;
}

tMeshOptions Mesh(const tSteMesh& m) {
  tMeshOptions o;
  o.iso2006 = m.iso2006;
  o.K_v = m.K_v;
  o.K_Hbeta = m.K_Hbeta;
  o.K_Halpha = m.K_Halpha;
  o.K_Fbeta = m.K_Fbeta;
  o.K_Falpha = m.K_Falpha;
  o.K_gamma = m.K_gamma;
  o.b_mv = m.b_mv;
  o.runningIn = m.runningIn;
  o.flanksCut = m.flanksCut;
  o.helixCorrected = m.helixCorrected;
  o.S_Hmin = m.S_Hmin;
  o.S_Fmin = m.S_Fmin;
  o.X_S = m.X_S;
  if (m.tr13989) o.tr13989 = tScuffingFactors{m.K_A13989, m.K_Balpha, m.K_Bbeta};
  return o;
}

tOperatingInput Operating(const tSteInput& in, const std::vector<tDataBlock>& lubricants) {
  tOperatingInput op;
  op.K_A = in.K_A;
  op.lubricant = Lubricant(lubricants, in.lubricant);
  op.theta_oil = in.theta_oil;
  op.L_h = in.L_h;
  for (const tLoadCase& c : in.spectrum) op.spectrum.push_back({c.Anteil_Drehmoment, c.Anteil_Drehzahl, c.Anteil_Lastspiele});
  return op;
}

tMeshRatingValues Values(const tPairRating& r) {
  tMeshRatingValues v;
  v.computed = true;
  for (int i = 0; i < 2; ++i) {
    v.S_F[i] = r.gear[i].S_F;
    v.S_H[i] = r.gear[i].S_H;
    v.Z_X[i] = r.gear[i].Z_X;
    v.Y_X[i] = r.gear[i].Y_X;
  }
  v.S_B = r.scuffing.S_B;
  v.S_SL = r.scuffing.S_SL;
  v.eta = r.efficiency.eta;
  v.P_V = r.efficiency.P_V;
  v.n1 = r.n1;
  v.K_v = r.K_v;
  v.K_Hbeta = r.K_Hbeta;
  v.K_Halpha = r.K_Halpha;
  v.K_Fbeta = r.K_Fbeta;
  v.K_Falpha = r.K_Falpha;
  if (r.scuffing13989) v.S_B_SL_13989 = std::make_pair(r.scuffing13989->S_B, r.scuffing13989->S_SL);
  return v;
}

std::string F(double v, int dec = 3) { return FloatToStrW(v, 12, dec); }

void Report(std::vector<std::string>& out, const tPairRating& r, const std::string& title, bool en) {
  out.push_back((en ? "LOAD CAPACITY  " : "TRAGFAEHIGKEIT  ") + title);
  out.push_back(std::string(72, '-'));
  auto row = [&](const std::string& label, const std::string& v) {
    std::string l = "  " + label;
    if (l.size() < 40) l += std::string(40 - l.size(), ' ');
    out.push_back(l + v);
  };
  row("F_t [N], v [m/s], K* [N/mm2]", F(r.F_t, 1) + F(r.v, 3) + F(r.KStar, 3));
  row("K_A, K_gamma, K_v", F(r.K_A) + F(r.K_gamma) + F(r.K_v));
  row("K_Hbeta, K_Halpha, K_Fbeta, K_Falpha", F(r.K_Hbeta) + F(r.K_Halpha) + F(r.K_Fbeta) + F(r.K_Falpha));
  for (const std::string* method : {&r.K_vMethod, &r.K_HbetaMethod})
    if (!method->empty()) out.push_back("  " + *method);
  row("Z_H, Z_E, Z_eps, Z_beta", F(r.Z_H) + F(r.Z_E, 1) + F(r.Z_eps) + F(r.Z_beta));
  row("sigma_H0 [N/mm2]", F(r.sigma_H0, 1));
  for (int i = 0; i < 2; ++i) {
    const tGearRating& g = r.gear[i];
    out.push_back(std::string(en ? "  gear " : "  Rad ") + std::to_string(i + 1) + " (z = " + std::to_string(g.z) + ")");
    row("  Z_B/D, Z_NT, Z_L, Z_v, Z_R", F(g.Z_BD) + F(g.Z_NT) + F(g.Z_L) + F(g.Z_v) + F(g.Z_R));
    row("  Z_W, Z_X", F(g.Z_W) + F(g.Z_X));
    row("  sigma_H, sigma_HG, sigma_HP [N/mm2]", F(g.sigma_H, 1) + F(g.sigma_HG, 1) + F(g.sigma_HP, 1));
    row("  S_H", F(g.S_H));
    row(g.tipLoad ? "  Y_Fa, Y_Sa, Y_eps, Y_beta" : "  Y_F, Y_S, Y_eps, Y_beta", F(g.Y_F) + F(g.Y_S) + F(g.Y_eps) + F(g.Y_beta));
    row("  Y_B, Y_NT, Y_drelT, Y_RrelT, Y_X", F(g.Y_B) + F(g.Y_NT) + F(g.Y_deltarelT) + F(g.Y_RrelT) + F(g.Y_X));
    row("  sigma_F, sigma_FG, sigma_FP [N/mm2]", F(g.sigma_F, 1) + F(g.sigma_FG, 1) + F(g.sigma_FP, 1));
    row("  S_F", F(g.S_F));
    if (g.S_Hstat > 0 || g.S_Fstat > 0) row("  S_H static, S_F static", F(g.S_Hstat) + F(g.S_Fstat));
  }
  row(en ? "scuffing: theta_int, theta_intS [C]" : "Fressen: theta_int, theta_intS [C]",
      F(r.scuffing.theta_int, 1) + F(r.scuffing.theta_intS, 1));
  row(en ? "scuffing: theta_B, theta_BS [C]" : "Fressen: theta_B, theta_BS [C]", F(r.scuffing.theta_B, 1) + F(r.scuffing.theta_BS, 1));
  if (r.scuffing.X_mp > 1.0)
    row(en ? "scuffing: multiple-mating factor X_mp" : "Fressen: Mehrfacheingriffsfaktor X_mp", F(r.scuffing.X_mp));
  row("S_SL (S_INTS), S_B", F(r.scuffing.S_SL) + F(r.scuffing.S_B));
  row(en ? "mesh efficiency, power loss [kW]" : "Verzahnungswirkungsgrad, Verlust [kW]",
      F(r.efficiency.eta, 5) + F(r.efficiency.P_V, 4));
  out.push_back("");
}

}  // namespace

tPairInput PairInput(const tSteInput& in, const tStageGeometry& geo, const std::vector<tDataBlock>& materials,
                     const std::vector<tDataBlock>& lubricants) {
  tPairInput p;
  p.gear = {Gear(in, 0, geo.gear[0], materials), Gear(in, 1, geo.gear[1], materials)};
  p.m_n = in.m_n;
  p.alpha_n_deg = in.alpha_n_deg;
  p.beta_deg = in.beta_deg;
  p.a_w = geo.mesh[0].a;
  p.T1 = in.T;
  p.n1 = in.n.value_or(0.0);
  p.T1_stat = in.T_stat;
  p.gear1Drives = IsYesWord(in.driver) || in.driver == "Sonne" || in.driver == "SONNE" || in.driver == "sonne";
  p.mesh = Mesh(in.mesh[0]);
  p.op = Operating(in, lubricants);
  return p;
}

tPlanetaryInput PlanetaryInput(const tSteInput& in, const tStageGeometry& geo, const std::vector<tDataBlock>& materials,
                               const std::vector<tDataBlock>& lubricants) {
  tPlanetaryInput p;
  p.sun = Gear(in, 0, geo.gear[0], materials);
  p.planet = Gear(in, 1, geo.gear[1], materials);
  p.ring = Gear(in, 2, geo.gear[2], materials);
  p.m_n = in.m_n;
  p.alpha_n_deg = in.alpha_n_deg;
  p.beta_deg = in.beta_deg;
  p.a_w = geo.mesh[0].a;
  p.p = in.planets;
  p.T_Zmesh = in.T.value_or(0.0);
  p.n_Z = in.n;
  p.n_S = in.n_S.value_or(0.0);
  p.T_Zmesh_stat = in.T_stat;
  if (in.T_S_stat) p.T_S_stat = *in.T_S_stat * in.planets;  // the file gives it per planet
  p.sunDrives = in.driver != "Hohlrad" && in.driver != "HOHLRAD" && in.driver != "hohlrad";
  p.zp = Mesh(in.mesh[0]);
  p.ph = Mesh(in.mesh[1]);
  p.op = Operating(in, lubricants);
  p.vdi2737 = in.vdi2737;
  return p;
}

tRatedStage RateStage(const tSteInput& in, const tStageGeometry& geo, const std::vector<tDataBlock>& materials,
                      const std::vector<tDataBlock>& lubricants) {
  tRatedStage out;
  const bool en = in.english;
  try {
    if (!in.planetary) {
      tPairRating r = RatePair(PairInput(in, geo, materials, lubricants));
      out.values.push_back(Values(r));
      Report(out.report, r, "", en);
      out.warnings = r.warnings;
    } else {
      tPlanetaryRating r = RatePlanetary(PlanetaryInput(in, geo, materials, lubricants));
      out.values.push_back(Values(r.zp));
      out.values.push_back(Values(r.ph));
      out.ring = {true, r.ring.S_F2737, r.ring.S_FstA, r.ring.S_FstVb, r.ring.S_FstViE, r.ring.S_FstVaE, r.ring.S_FstV};
      Report(out.report, r.zp, en ? "sun / planet" : "Sonne / Planet", en);
      Report(out.report, r.ph, en ? "planet / ring gear" : "Planet / Hohlrad", en);
      for (const auto& l : RingGearMethodDescription()) out.report.push_back("  " + l);
      out.report.push_back("");
      // A warning of the planet (undercut, rim) comes from both of its meshes: it is told once.
      out.warnings = r.warnings;
      for (const auto* list : {&r.zp.warnings, &r.ph.warnings})
        for (const auto& w : *list)
          if (std::find(out.warnings.begin(), out.warnings.end(), w) == out.warnings.end()) out.warnings.push_back(w);
    }
  } catch (const ERatingError& e) {
    throw EStandInError(e.what());
  }
  return out;
}
