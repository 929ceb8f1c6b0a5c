#include "spgs/spgsdesign.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "app/entryguard.h"
#include "app/numtext.h"
#include "gearmodel/gearexists.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "spgs/spgstrace.h"

namespace {
std::string F(double v, int w, int d) { return FloatToStrW(v, w, d); }

bool GearFinite(const tZahnrad& g) {
  for (double v : {g.alpha_n, g.alpha_t, g.beta, g.m_n, g.m_t, g.d, g.d_a, g.d_f, g.d_b, g.x, g.k, g.b, g.h_K, g.b_K,
                   g.d_BiKa, g.s_rStar, g.h_aPStar, g.h_fPStar, g.rho_fPStar, g.cStar, g.s_anStar, g.q, g.h_aP0Star,
                   g.h_aP1Star, g.h_fP0Star, g.h_fP1Star, g.h_FfP0Star, g.h_FfP1Star, g.rho_aP0Star, g.rho_aP1Star,
                   g.pr_tP0Star, g.h_prP0Star, g.alpha_tprP0, g.SRx0, g.SRx1, g.R_zH, g.R_zF, g.R_aH, g.R_aF,
                   g.b_sbStar})
    if (!std::isfinite(v)) return false;
  return true;
}

// Runs a gear calculation of an entry; a gear that cannot be computed is reported with the entry
// it came from.
template <class tWork>
void Computing(const std::string& entry, tWork&& work) {
  try {
    work();
  } catch (const EGearCalcError& e) {
    throw std::runtime_error(entry + " cannot be taken: " + e.what());
  }
}

const char* kNotFinite = "The entry gives no valid gear set (a value would not be a finite number).";
}  // namespace

const std::array<const char*, 12> kSpgsResultEdits = {"Edit_SFZ", "Edit_SFPZ", "Edit_SFPH", "Edit_SFH",
                                                       "Edit_SHZ", "Edit_SHPZ", "Edit_SHPH", "Edit_SHH",
                                                       "Edit_SLZP", "Edit_SLPH", "Edit_SBZP", "Edit_SBPH"};

tSpgsDesign::tSpgsDesign(int zZ, int zPZ, int zPH, int zH, int p_, double a_, double alpha_nZ, double alpha_nH,
                         double betaZ, double betaH, double b, double h_aPStar, double rho_fPStar, double h_fPStar,
                         double n_Z_, double T_Z_) {
  // Normal modules from the centre distance (both positive, zPH + zH < 0).
  double m_nZ = std::cos(betaZ) * 2 * a_ / (zZ + zPZ);
  double m_nH = std::cos(betaH) * (-2 * a_) / (zPH + zH);
  Sun = tZahnrad::CreateWithRefProfile(zZ, m_nZ, b, 0, 0, alpha_nZ, betaZ, h_aPStar, h_fPStar, rho_fPStar);
  PlanetZ = tZahnrad::CreateWithRefProfile(zPZ, m_nZ, b, 0, 0, alpha_nZ, betaZ, h_aPStar, h_fPStar, rho_fPStar);
  PlanetH = tZahnrad::CreateWithRefProfile(zPH, m_nH, b, 0, 0, alpha_nH, betaH, h_aPStar, h_fPStar, rho_fPStar);
  RingGear = tZahnrad::CreateWithRefProfile(zH, m_nH, b, 0, 0, alpha_nH, betaH, h_aPStar, h_fPStar, rho_fPStar);
  i_ZH = static_cast<double>(zH) * zPZ / (static_cast<double>(zPH) * zZ);  // no int overflow
  p = p_;
  a = a_;
  adZ = (zZ + zPZ) * Sun.m_n / 2 / std::cos(Sun.beta);
  adH = (zH + zPH) * RingGear.m_n / 2 / std::cos(RingGear.beta);
  n_Z = n_Z_;
  T_Z = T_Z_;
  T_ZperPlanet = T_Z / p;
  T_ZstatPerPlanet = StaticTorque(T_ZperPlanet);
  i_ZS = 1 - zH * (static_cast<double>(zPZ) / zZ) / zPH;
  n_S = n_Z / i_ZS;
  n_P = zZ * (n_Z - n_S) / zPZ;
  T_P = zPZ * T_ZperPlanet / zZ;
  T_Pstat = StaticTorque(T_P);
  SetDefaults();
  for (int g = 0; g < 4; ++g) Gear(g).CalcGearData();
  CheckFinite();
  // A basic rack that leaves a gear no real tooth or tool builds no set.
  for (int g = 0; g < 4; ++g) {
    RequireGearExists(Gear(g), SpgsGearName(g));
  }
}

tZahnrad& tSpgsDesign::Gear(int g) {
  switch (g) {
    case kSun: return Sun;
    case kPlanetZ: return PlanetZ;
    case kPlanetH: return PlanetH;
    default: return RingGear;
  }
}
const tZahnrad& tSpgsDesign::Gear(int g) const { return const_cast<tSpgsDesign*>(this)->Gear(g); }

void tSpgsDesign::SetDefaults() {
  static const char* const kWkz0[4] = {"Wkz0Sun", "Wkz0PlanetZ ", "Wkz0PlanetH ", "Wkz0RingGear"};
  static const char* const kWkz1[4] = {"Wkz1Sun", "Wkz1PlanetZ ", "Wkz1PlanetH ", "Wkz1RingGear"};
  static const char* const kWerkstoff[4] = {"20MnCr5", "20MnCr5", "20MnCr5", "31CrMoV9"};
  static const double kS_rStar[4] = {3.5, 3.5, 3.5, 8.0};
  for (int i = 0; i < 4; ++i) {
    tZahnrad& g = Gear(i);
    g.h_K = 0.1;
    g.b_K = 0.1;
    g.cStar = 0.25;
    g.s_anStar = 0.2;
    g.Wkz0 = kWkz0[i];
    g.Wkz1 = kWkz1[i];
    g.Werkstoff = kWerkstoff[i];
    g.s_rStar = kS_rStar[i];
    g.b_sbStar = 1.0;
  }
  UpdateTipClearances();
}

void tSpgsDesign::UpdateTipClearances() {
  cStarZ = (a - (Sun.d_a + PlanetZ.d_f) / 2) / Sun.m_n;
  cStarPZ = (a - (PlanetZ.d_a + Sun.d_f) / 2) / PlanetZ.m_n;
  cStarPH = (-a - (PlanetH.d_a + RingGear.d_f) / 2) / RingGear.m_n;
  cStarH = (-a - (RingGear.d_a + PlanetH.d_f) / 2) / PlanetH.m_n;
}

const char* SpgsGearName(int g) { return GearNoun(tGearSetKind::SteppedPlanetary, g); }

std::string SpgsMeshName(int mesh) {
  return mesh == 0 ? MeshNoun(tGearSetKind::SteppedPlanetary, kSun, kPlanetZ)
                   : MeshNoun(tGearSetKind::SteppedPlanetary, kPlanetH, kRingGear);
}

void tSpgsDesign::CheckGearsExist(const tSpgsDesign& before, std::initializer_list<int> gears) const {
  auto named = [&gears](const tSpgsDesign& d) {
    std::vector<tNamedGear> v;
    for (int g : gears) v.push_back({&d.Gear(g), SpgsGearName(g)});
    return v;
  };
  tGearsBefore(named(before)).Require(named(*this));
}

bool tSpgsDesign::SetLanguage(const std::string& name) {
  if (name != "Chinese" && name != "English" && name != "Deutsch") return false;
  language = name;
  return true;
}

void tSpgsDesign::CheckFinite() const {
  for (int g = 0; g < 4; ++g)
    if (!GearFinite(Gear(g))) Refuse<std::runtime_error>(kNotFinite);
  for (double v : {a, adZ, adH, bmvZP, bmvPH, cStarZ, cStarPZ, cStarPH, cStarH, i_HS, i_HZ, i_SH, i_SZ, i_ZH, i_ZS,
                   n_Z, n_S, n_P, T_Z, T_ZperPlanet, T_ZstatPerPlanet, T_Zstat, T_P, T_Pstat})
    if (!std::isfinite(v)) Refuse<std::runtime_error>(kNotFinite);
}

tEditTexts tSpgsDesign::ShowDataTexts() const {
  tEditTexts t;
  auto add = [&](const char* name, std::string text) { t.emplace_back(name, std::move(text)); };
  add("Edit_z_Z", IntToStrW(Sun.z, 3));
  add("Edit_z_PZ", IntToStrW(PlanetZ.z, 3));
  add("Edit_z_PH", IntToStrW(PlanetH.z, 3));
  add("Edit_z_H", IntToStrW(RingGear.z, 3));
  add("Edit_p", IntToStrW(p, 2));
  add("Edit_alphanZ", F(Deg(Sun.alpha_n), 6, 4));
  add("Edit_alphanH", F(Deg(RingGear.alpha_n), 6, 4));
  add("Edit_betaZ", F(Deg(Sun.beta), 6, 4));
  add("Edit_betaH", F(Deg(RingGear.beta), 6, 4));
  add("Edit_mnZ", F(Sun.m_n, 6, 4));
  add("Edit_mnH", F(RingGear.m_n, 6, 4));
  add("Edit_adZ", F(adZ, 6, 4));
  add("Edit_adH", F(adH, 6, 4));
  add("Edit_a", F(a, 6, 4));
  add("Edit_bmvZP", F(bmvZP, 6, 4));
  add("Edit_bmvPH", F(bmvPH, 6, 4));
  static const char* const kB[4] = {"Edit_bZ", "Edit_bPZ", "Edit_bPH", "Edit_bH"};
  static const char* const kDa[4] = {"Edit_daZ", "Edit_daPZ", "Edit_daPH", "Edit_daH"};
  static const char* const kDf[4] = {"Edit_dfZ", "Edit_dfPZ", "Edit_dfPH", "Edit_dfH"};
  static const char* const kCStar[4] = {"Edit_cZstar", "Edit_cPZstar", "Edit_cPHstar", "Edit_cHstar"};
  static const char* const kC[4] = {"Edit_cZ", "Edit_cPZ", "Edit_cPH", "Edit_cH"};
  static const char* const kHK[4] = {"Edit_hKZ", "Edit_hKPZ", "Edit_hkPH", "Edit_hkH"};
  static const char* const kBK[4] = {"Edit_bkZ", "Edit_bkPZ", "Edit_bkPH", "Edit_bkH"};
  static const char* const kX[4] = {"Edit_xZ", "Edit_xPZ", "Edit_xPH", "Edit_xH"};
  static const char* const kBiKa[4] = {"Edit_dBiKaZ", "Edit_dBiKaPZ", "Edit_dBiKaPH", "Edit_dBiKaH"};
  static const char* const kHa[4] = {"Edit_haPStarZ", "Edit_haPStarPZ", "Edit_haPStarPH", "Edit_haPStarH"};
  static const char* const kHf[4] = {"Edit_hfPStarZ", "Edit_hfPStarPZ", "Edit_hfPStarPH", "Edit_hfPStarH"};
  static const char* const kRho[4] = {"Edit_rhofPStarZ", "Edit_rhofPStarPZ", "Edit_rhofPStarPH", "Edit_rhofPStarH"};
  const double cStars[4] = {cStarZ, cStarPZ, cStarPH, cStarH};
  const double modules[4] = {Sun.m_n, Sun.m_n, RingGear.m_n, RingGear.m_n};
  for (int i = 0; i < 4; ++i) add(kB[i], F(Gear(i).b, 6, 4));
  for (int i = 0; i < 4; ++i) add(kDa[i], F(Gear(i).d_a, 6, 4));
  for (int i = 0; i < 4; ++i) add(kDf[i], F(Gear(i).d_f, 6, 4));
  for (int i = 0; i < 4; ++i) add(kCStar[i], F(cStars[i], 6, 4));
  for (int i = 0; i < 4; ++i) add(kC[i], F(cStars[i] * modules[i], 6, 4));
  for (int i = 0; i < 4; ++i) add(kHK[i], F(Gear(i).h_K, 3, 2));
  for (int i = 0; i < 4; ++i) add(kBK[i], F(Gear(i).b_K, 3, 2));
  for (int i = 0; i < 4; ++i) add(kX[i], F(Gear(i).x, 7, 5));
  for (int i = 0; i < 4; ++i) add(kBiKa[i], F(Gear(i).d_BiKa, 6, 4));
  for (int i = 0; i < 4; ++i) add(kHa[i], F(Gear(i).h_aPStar, 6, 4));
  for (int i = 0; i < 4; ++i) add(kHf[i], F(Gear(i).h_fPStar, 6, 4));
  for (int i = 0; i < 4; ++i) add(kRho[i], F(Gear(i).rho_fPStar, 6, 4));
  add("Edit_nZ", F(n_Z, 6, 4));
  add("Edit_TZ", F(T_Z, 6, 4));
  add("Edit_TZstat", F(p * T_ZstatPerPlanet, 6, 4));
  return t;
}

tEditTexts tSpgsDesign::FormShowTexts() const {
  return {{"Edit_z_Z", std::to_string(Sun.z)},
          {"Edit_z_PZ", std::to_string(PlanetZ.z)},
          {"Edit_z_PH", std::to_string(PlanetH.z)},
          {"Edit_z_H", std::to_string(RingGear.z)},
          {"Edit_p", std::to_string(p)}};
}

tEditTexts tSpgsDesign::UpdateToothCounts(const std::array<std::string, 5>& texts) {
  Sun.z = StrToInt(texts[0]);
  PlanetZ.z = StrToInt(texts[1]);
  PlanetH.z = StrToInt(texts[2]);
  RingGear.z = StrToInt(texts[3]);
  p = StrToInt(texts[4]);
  if (Sun.z == 0 || PlanetH.z == 0) Refuse<std::runtime_error>(kNotFinite);
  double x = static_cast<double>(PlanetZ.z) * RingGear.z / Sun.z / PlanetH.z;
  double forms[6] = {1 - x, x, 1 - 1 / x, 1 / (1 - x), 1 / x, x / (x - 1)};
  for (double v : forms)
    if (!std::isfinite(v)) Refuse<std::runtime_error>(kNotFinite);
  i_ZS = forms[0];
  i_ZH = forms[1];
  i_HS = forms[2];
  i_SZ = forms[3];
  i_HZ = forms[4];
  i_SH = forms[5];
  return {{"Edit_iZS", F(i_ZS, 8, 6)}, {"Edit_iHS", F(i_HS, 8, 6)}, {"Edit_iZH", F(i_ZH, 8, 6)},
          {"Edit_iSZ", F(i_SZ, 8, 6)}, {"Edit_iHZ", F(i_HZ, 8, 6)}, {"Edit_iSH", F(i_SH, 8, 6)}};
}

tSpgsDesign::tShiftResult tSpgsDesign::SetProfileShift(int g, double x) {
  tSpgsDesign next = *this;
  next.Gear(g).x = x;
  tShiftResult r;
  if (x == xOld) {
    *this = std::move(next);
    return r;
  }
  int pg = g ^ 1;  // sun <-> sun-side planet, ring-side planet <-> ring gear
  tZahnrad& gear = next.Gear(g);
  tZahnrad& partner = next.Gear(pg);
  double ad = g < 2 ? adZ : std::fabs(adH);
  double alpha_wt = std::acos(std::cos(partner.alpha_t) * ad / a);
  partner.x = (gear.z + partner.z) * (Inv(alpha_wt) - Inv(partner.alpha_t)) / (2 * std::tan(partner.alpha_n)) - gear.x;
  if (!std::isfinite(partner.x)) Refuse<std::runtime_error>(kNotFinite);
  const std::string entry =
      "The profile shift factor x = " + NumberForMessage(x, 4) + " of " + GearInSentence(tGearSetKind::SteppedPlanetary, g);
  Computing(entry, [&] {
    if (g < 2) {
      next.Sun.CalcGearData();
      next.PlanetZ.CalcGearData();
    } else {
      next.RingGear.CalcGearData();
      next.PlanetH.CalcGearData();
    }
  });
  next.UpdateTipClearances();
  next.CheckFinite();
  next.CheckGearsExist(*this, {g, pg});
  r.changed = true;
  r.partner = pg;
  r.partnerText = F(next.Gear(pg).x, 8, 6);
  *this = std::move(next);
  return r;
}

static void CheckHelix(double betaDeg) {
  if (!(std::fabs(betaDeg) < 90)) throw std::runtime_error("The helix angle must lie between -90° and 90°.");
}

void tSpgsDesign::SetHelixH(double betaDeg) {
  // The trace block shows the values before the change; it is written once the entry is taken.
  auto label = [](const std::string& name) {
    std::string s = name + " = ";
    return std::string(s.size() < 23 ? 23 - s.size() : 0, ' ') + s;
  };
  std::vector<std::string> trace = {"", "", label("T_P") + F(T_P, 9, 6), label("T_Z") + F(T_Z, 9, 6),
                                    label("a") + F(a, 9, 6)};
  auto row = [&](const char* name, auto value) {
    std::string line = label(name);
    for (int i = 0; i < 4; ++i) line += (i ? "   " : "") + value(Gear(i));
    trace.push_back(line);
  };
  row("alpha_n", [](const tZahnrad& g) { return F(Deg(g.alpha_n), 9, 6); });
  row("beta", [](const tZahnrad& g) { return F(Deg(g.beta), 9, 6); });
  row("m_n", [](const tZahnrad& g) { return F(g.m_n, 9, 6); });
  row("m_t", [](const tZahnrad& g) { return F(g.m_t, 9, 6); });
  row("z", [](const tZahnrad& g) { return IntToStrW(g.z, 9); });
  row("d_a", [](const tZahnrad& g) { return F(g.d_a, 9, 6); });
  row("d", [](const tZahnrad& g) { return F(g.d, 9, 6); });
  row("d_f", [](const tZahnrad& g) { return F(g.d_f, 9, 6); });
  row("h_aPStar", [](const tZahnrad& g) { return F(g.h_aPStar, 9, 6); });
  row("h_fPStar", [](const tZahnrad& g) { return F(g.h_fPStar, 9, 6); });
  row("rho_fPStar", [](const tZahnrad& g) { return F(g.rho_fPStar, 9, 6); });
  trace.push_back("");

  CheckHelix(betaDeg);
  tSpgsDesign next = *this;
  double beta = Rad(betaDeg);
  Computing("The helix angle " + NumberForMessage(betaDeg, 4) + "° of the " + SpgsMeshName(1) + " mesh", [&] {
    for (tZahnrad* g : {&next.RingGear, &next.PlanetH}) {
      g->beta = beta;
      g->m_n = std::cos(g->beta) * g->m_t;
      g->CalcGearData();
    }
    if (BalanceFa) {
      int zZ = Sun.z, zPZ = PlanetZ.z;
      next.T_P = zPZ * T_Z / p / zZ;
      double m_tZ = 2 * a / (zPZ + zZ);
      double d_PZ = zPZ * m_tZ, d_PH = next.PlanetH.d;
      double b = std::atan(std::tan(next.PlanetH.beta) * d_PZ / d_PH);
      for (tZahnrad* g : {&next.PlanetZ, &next.Sun}) {
        g->beta = b;
        g->m_n = std::cos(b) * m_tZ;
        g->CalcGearData();
      }
    }
  });
  next.UpdateTipClearances();
  next.CheckFinite();
  if (BalanceFa)
    next.CheckGearsExist(*this, {kSun, kPlanetZ, kPlanetH, kRingGear});
  else
    next.CheckGearsExist(*this, {kPlanetH, kRingGear});
  *this = std::move(next);
  for (const std::string& line : trace) SpgsTrace(line);
}

void tSpgsDesign::SetHelixZ(double betaDeg) {
  CheckHelix(betaDeg);
  tSpgsDesign next = *this;
  double beta = Rad(betaDeg);
  double m_n = std::cos(beta) * Sun.m_t;  // the transverse module stays
  Computing("The helix angle " + NumberForMessage(betaDeg, 4) + "° of the " + SpgsMeshName(0) + " mesh", [&] {
    for (tZahnrad* g : {&next.Sun, &next.PlanetZ}) {
      g->beta = beta;
      g->m_n = m_n;
      g->CalcGearData();
    }
    if (BalanceFa) {
      int zZ = Sun.z, zPZ = PlanetZ.z, zPH = PlanetH.z, zH = RingGear.z;
      next.T_P = zPZ * T_Z / p / zZ;
      double m_tH = -2 * a / (zPH + zH);
      double d_PH = zPH * m_tH, d_PZ = next.PlanetZ.d;
      double b = std::atan(std::tan(next.Sun.beta) * d_PH / d_PZ);
      for (tZahnrad* g : {&next.PlanetH, &next.RingGear}) {
        g->beta = b;
        g->m_n = std::cos(b) * m_tH;
        g->CalcGearData();
      }
    }
  });
  next.UpdateTipClearances();
  next.CheckFinite();
  if (BalanceFa)
    next.CheckGearsExist(*this, {kSun, kPlanetZ, kPlanetH, kRingGear});
  else
    next.CheckGearsExist(*this, {kSun, kPlanetZ});
  *this = std::move(next);
}

void tSpgsDesign::SetSpeed(double nZ, const std::string& typed) {
  double nS = nZ / i_ZS;
  double nP = Sun.z * (nZ - nS) / PlanetZ.z;
  if (!std::isfinite(nS) || !std::isfinite(nP)) Refuse<std::runtime_error>(kNotFinite);
  // The trace shows the values before and after the change; nothing is traced for a refused one.
  SpgsTrace("");
  SpgsTrace(" Edit_nZ.Text = " + typed);
  SpgsTrace("          n_Z = " + F(n_Z, 6, 4));
  SpgsTrace("         i_ZH = " + F(i_ZH, 6, 4));
  n_Z = nZ;
  n_S = nS;
  n_P = nP;
  SpgsTrace("");
  SpgsTrace("          n_Z = " + F(n_Z, 6, 4));
  SpgsTrace("          n_S = " + F(n_S, 6, 4));
  SpgsTrace("          n_P = " + F(n_P, 6, 4));
}

void tSpgsDesign::SetTorque(double v) {
  if (p == 0 || Sun.z == 0) Refuse<std::runtime_error>(kNotFinite);
  T_Z = v;
  T_ZperPlanet = T_Z / p;
  T_P = PlanetZ.z * (T_ZperPlanet / Sun.z);
  // The static torques are derived from the torques, as when the set was built, until the user
  // gives a static torque of their own.
  if (T_Zstat == 0) {
    T_ZstatPerPlanet = StaticTorque(T_ZperPlanet);
    T_Pstat = StaticTorque(T_P);
  }
}

void tSpgsDesign::SetStaticTorque(double v) {
  if (p == 0 || Sun.z == 0) Refuse<std::runtime_error>(kNotFinite);
  T_Zstat = v;
  T_ZstatPerPlanet = T_Zstat / p;
  T_Pstat = PlanetZ.z * (T_ZstatPerPlanet / Sun.z);
}

void tSpgsDesign::SetBasicRack(int mesh, int row) {
  static const double kRows[5][3] = {
      {0, 0, 0}, {1.0, 1.25, 0.38}, {1.0, 1.25, 0.30}, {1.0, 1.25, 0.25}, {1.0, 1.40, 0.39}};
  tSpgsDesign next = *this;
  tZahnrad* gears[2] = {mesh == 0 ? &next.Sun : &next.PlanetH, mesh == 0 ? &next.PlanetZ : &next.RingGear};
  for (tZahnrad* g : gears) {
    if (row >= 1 && row <= 4) {
      g->h_aPStar = kRows[row][0];
      g->h_fPStar = kRows[row][1];
      g->rho_fPStar = kRows[row][2];
    }
    SetDiametersFromRack(*g);
    Computing("The basic rack of the " + SpgsMeshName(mesh) + " mesh",
              [&] { g->CalcGearData(); });
  }
  next.UpdateTipClearances();
  next.CheckFinite();
  if (mesh == 0)
    next.CheckGearsExist(*this, {kSun, kPlanetZ});
  else
    next.CheckGearsExist(*this, {kPlanetH, kRingGear});
  *this = std::move(next);
}

void tSpgsDesign::SetRimDiameter(int g, double v) {
  tZahnrad& gear = Gear(g);
  double s = g == kRingGear ? (gear.d_f + v) / 2 / gear.m_n : (gear.d_f - v) / 2 / gear.m_n;
  if (!std::isfinite(s)) Refuse<std::runtime_error>(kNotFinite);
  // A rim needs material between the root circle and the bore (the outer circle of the ring gear).
  // The entry's refusal names the gear, the field and the value typed: the reason says only why.
  if (v < 0) throw std::runtime_error(GearCannotExist("it would be below its limit 0 mm"));
  if (!(s > 0))
    throw std::runtime_error(GearCannotExist(std::string("it would leave no rim ") +
                                             (g == kRingGear ? "outside" : "inside") + " the root dia " +
                                             NumberForMessage(gear.d_f, 4) + " mm (rim thickness factor " +
                                             NumberForMessage(s, 4, 0.0) + ", limit above 0)"));
  gear.d_BiKa = v;
  gear.s_rStar = s;
}

void tSpgsDesign::SetPressureAngle(int mesh, double degrees) {
  double v = Rad(degrees);
  Gear(mesh == 0 ? kSun : kPlanetH).alpha_n = v;
  Gear(mesh == 0 ? kPlanetZ : kRingGear).alpha_n = v;
}

void tSpgsDesign::SetFaceWidth(int g, double v) { Gear(g).b = v; }
void tSpgsDesign::SetTipEdgeBreak(int g, double v) { Gear(g).h_K = v; }
void tSpgsDesign::SetChamfer(int g, double v) { Gear(g).b_K = v; }
void tSpgsDesign::SetWidthOffset(int mesh, double v) { (mesh == 0 ? bmvZP : bmvPH) = v; }

std::string SpgsListLine(int index, const tSpgsDesign& d) {
  return SpgsListLine(index, d.Sun.z, d.PlanetZ.z, d.PlanetH.z, d.RingGear.z, d.i_ZS, d.p);
}

std::string SpgsListLine(int index, int zZ, int zPZ, int zPH, int zH, double i_ZS, int p) {
  return "#" + IntToStrW(index, 3) + "  |  z_Z: " + IntToStrW(zZ, 3) + "  |  z_PZ: " + IntToStrW(zPZ, 3) +
         "  |  z_PH: " + IntToStrW(zPH, 3) + "  |  z_H: " + IntToStrW(zH, 4) + "  |  i_ZS: " + FloatToStrW(i_ZS, 6, 4) +
         "  |  p: " + std::to_string(p);
}

std::string SpgsGearsetListLine(const tSpgsDesign& d) {
  return "Spgs " + IntToStrW(d.Sun.z, 3) + " " + IntToStrW(d.PlanetZ.z, 3) + " " + IntToStrW(d.PlanetH.z, 3) + " " +
         IntToStrW(d.RingGear.z, 4) + " i = " + FloatToStrW(d.i_ZS, 7, 4);
}
