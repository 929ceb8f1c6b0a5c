// Mesh geometry of a planetary stage: what exists only between the gears (centre distances,
// working pressure angles, active diameters, paths of contact, contact ratios, clearances),
// the ratios, sizing from K*, the size factors and the stepwise tip adjustment.
#include <cmath>

#include "app/entryguard.h"
#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"

namespace {

// Upper bound of each loop of the tip adjustment: 10,000 steps of 0.1 mm are a metre of diameter.
constexpr int kMaxTipSteps = 10000;
constexpr double kTipStep = 0.1;

std::string Num(double v) { return NumberForMessage(v, 6); }

bool CaseHardened(const tZahnrad& g) { return UpperCaseAscii(g.Waermebehandlung) == "EINSATZGEHAERTET"; }

// Length of the tangent from a circle of diameter d to the base circle d_b (as a diameter
// difference, both signed alike). A circle inside its base circle has none: the calculation stops.
double Tangent(double d, double d_b, const char* what) {
  const double v = d * d - d_b * d_b;
  if (!(v >= 0)) {
    throw EPgsError(std::string("The ") + what + " " + Num(d) + " mm lies inside its base circle " + Num(d_b) +
                    " mm; the mesh cannot be computed.");
  }
  return std::sqrt(v);
}

// Cosine of a working pressure angle; a centre distance the gears cannot reach stops the calculation.
double WorkingPressureAngle(double cos_alpha_t, double a_d, double a, const char* mesh) {
  const double c = cos_alpha_t * std::fabs(a_d) / a;
  if (!(a > 0) || !(std::fabs(c) <= 1)) {
    throw EPgsError("The centre distance a = " + Num(a) + " mm cannot be reached by the " + mesh +
                    " mesh (zero-backlash centre distance " + Num(std::fabs(a_d)) + " mm).");
  }
  return std::acos(c);
}

// Form overmass ("reserve") of a gear whose mate's tip meets the line of action at the signed
// tangent length t from the gear's own base tangent point (a diameter difference like Tangent's;
// negative where the mate's tip reaches beyond that point), against the gear's root form circle.
// Up to the tangent point it is the radial distance of the contact circle sqrt(d_b^2 + t^2)
// above the root form circle, negative when the mate's tip reaches below that circle. Beyond the
// tangent point the contact would lie below the base circle, where the gear has no involute: the
// reserve at the base circle less how far the contact passes the tangent point, so that it keeps
// falling the further the mate's tip reaches.
double FormOvermass(double d_Nf, double t, double d_b, double d_Ff) {
  if (t < 0) return (d_b + t - d_Ff) / 2;
  return (d_Nf - d_Ff) / 2;
}

double ZeroBacklashCentreDistance(int z1, int z2, const tZahnrad& g) {
  return (static_cast<double>(z1) + z2) * g.m_n / (2 * std::cos(g.beta));
}

}  // namespace

void tPgsDesign::CalcGearsetData() {
  // On a copy: a stage that cannot be computed keeps its values.
  tPgsDesign next(*this);
  next.CalcGearsetDataInPlace();
  next.CheckFinite();
  *this = std::move(next);
}

namespace {

// Sun and planet external, the ring gear internal, and a planet that meshes with both.
void RequireStageTeeth(int zZ, int zP, int zH) {
  if (zZ <= 0 || zP <= 0 || zH >= 0 || static_cast<long long>(zP) + zH == 0)
    throw EPgsError("The tooth numbers z_Z = " + std::to_string(zZ) + ", z_P = " + std::to_string(zP) +
                    ", z_H = " + std::to_string(zH) + " make no planetary stage.");
}

// The ring gear's tip circle: one inside the base circle is moved just outside it.
void ClampRingTip(tZahnrad& ring) {
  ring.d = ring.z * ring.m_n / std::cos(ring.beta);
  ring.d_b = std::cos(ring.alpha_t) * ring.d;
  if (ring.d_a > ring.d_b) ring.d_a = ring.d_b - 0.0001;
}

// Zero-backlash centre distances and working pressure angles of both meshes at a.
void WorkingPressureAngles(tPgsDesign& s) {
  s.a_dZP = ZeroBacklashCentreDistance(s.Sun.z, s.Planet.z, s.Sun);
  s.a_dPH = ZeroBacklashCentreDistance(s.Planet.z, s.Ring.z, s.Ring);
  s.alpha_wtZP = WorkingPressureAngle(std::cos(s.Sun.alpha_t), s.a_dZP, s.a, "sun-planet");
  s.alpha_wtPH = WorkingPressureAngle(std::cos(s.Ring.alpha_t), s.a_dPH, s.a, "planet-ring gear");
}

// The profile-shift sums both meshes need at a; the fixed gear keeps its profile shift, the
// others take the rest of the sums.
void SplitProfileShifts(tPgsDesign& s) {
  tZahnrad& sun = s.Sun;
  tZahnrad& planet = s.Planet;
  tZahnrad& ring = s.Ring;
  const double S_ZP = (static_cast<double>(sun.z) + planet.z) * (Inv(s.alpha_wtZP) - Inv(sun.alpha_t)) /
                      (2 * std::tan(sun.alpha_n));
  const double S_PH = (static_cast<double>(planet.z) + ring.z) * (Inv(s.alpha_wtPH) - Inv(ring.alpha_t)) /
                      (2 * std::tan(ring.alpha_n));
  s.sum_xZP = S_ZP;
  s.sum_xPH = S_PH;
  if (s.Checks.xZfix) {
    planet.x = S_ZP - sun.x;
    ring.x = S_PH - planet.x;
  }
  if (s.Checks.xPfix) {
    sun.x = S_ZP - planet.x;
    ring.x = S_PH - planet.x;
  }
  if (s.Checks.xHfix) {
    planet.x = S_PH - ring.x;
    sun.x = S_ZP - planet.x;
  }
}

double DiameterAt(double d_b, double t) { return std::sqrt(d_b * d_b + t * t); }

// Active tip and root diameters of every gear in each of its meshes, with the form overmasses.
// The active tip diameters start at the tip form circles; the active root diameters follow from
// the partner's tip form circle, limited by the gear's own root form circle, and where limited the
// partner's active tip follows from that root form circle.
// Each gear's tangent length at the partner's tip keeps its sign: negative, the partner's tip
// reaches beyond the gear's base tangent point (interference), which the square in the diameter
// would hide. Such a contact lies below the root form circle too, so the limit holds.
// The form overmasses come from the contact the partner's tip would make, before the limit:
// negative for a mesh whose tip reaches below the root form circle or beyond the tangent point.
void ActiveDiameters(tPgsDesign& s) {
  const double dbZ = s.Sun.d_b, dbP = s.Planet.d_b, dbH = s.Ring.d_b;
  const double dFaZ = s.Sun.d_Fa, dFaP = s.Planet.d_Fa, dFaH = s.Ring.d_Fa;
  const double dFfZ = s.Sun.d_Ff, dFfP = s.Planet.d_Ff, dFfH = s.Ring.d_Ff;
  const double lZP = 2 * s.a * std::sin(s.alpha_wtZP);
  const double lPH = 2 * s.a * std::sin(s.alpha_wtPH);
  s.d_NaZ = dFaZ;
  s.d_NaPZ = dFaP;
  s.d_NaPH = dFaP;
  s.d_NaH = dFaH;
  const double tFaZ = Tangent(dFaZ, dbZ, "sun's tip form diameter");
  const double tFaP = Tangent(dFaP, dbP, "planet's tip form diameter");
  const double tFaH = Tangent(dFaH, dbH, "ring gear's tip form diameter");
  const double tZ = lZP - tFaP;   // sun, at the planet's tip
  const double tPZ = lZP - tFaZ;  // planet, at the sun's tip
  const double tPH = tFaH - lPH;  // planet, at the ring gear's tip (its tangent point lies beyond the planet's)
  const double tH = lPH + tFaP;   // ring gear, at the planet's tip
  s.d_NfZ = DiameterAt(dbZ, tZ);
  s.c_FZ = FormOvermass(s.d_NfZ, tZ, dbZ, dFfZ);
  if (tZ < 0 || dFfZ > s.d_NfZ) {
    s.d_NfZ = dFfZ;
    s.d_NaPZ = DiameterAt(dbP, lZP - Tangent(dFfZ, dbZ, "sun's root form diameter"));
  }
  s.d_NfPZ = DiameterAt(dbP, tPZ);
  s.c_FPZ = FormOvermass(s.d_NfPZ, tPZ, dbP, dFfP);
  if (tPZ < 0 || dFfP > s.d_NfPZ) {
    s.d_NfPZ = dFfP;
    s.d_NaZ = DiameterAt(dbZ, lZP - Tangent(dFfP, dbP, "planet's root form diameter"));
  }
  s.d_NfPH = DiameterAt(dbP, tPH);
  s.c_FPH = FormOvermass(s.d_NfPH, tPH, dbP, dFfP);
  if (tPH < 0 || dFfP > s.d_NfPH) {
    s.d_NfPH = dFfP;
    s.d_NaH = -DiameterAt(dbH, lPH + Tangent(dFfP, dbP, "planet's root form diameter"));
  }
  s.d_NfH = -DiameterAt(dbH, tH);  // tH > 0: the planet's tip cannot reach the ring gear's tangent point
  s.c_FH = (s.d_NfH - dFfH) / 2;
  if (dFfH > s.d_NfH) {
    s.d_NfH = dFfH;
    s.d_NaPH = DiameterAt(dbP, lPH - Tangent(dFfH, dbH, "ring gear's root form diameter"));
  }
}

// Paths of contact between the active diameters, the contact ratios, and the overlap ratios of
// the gear with the smaller effective width (face width less both chamfers) in each mesh; a tie
// takes the planet in ZP and the ring gear in PH.
void ContactRatiosOfActiveFlanks(tPgsDesign& s) {
  const double dbZ = s.Sun.d_b, dbP = s.Planet.d_b, dbH = s.Ring.d_b;
  s.g_alphaZP = 0.5 * (std::sqrt(s.d_NaPZ * s.d_NaPZ - dbP * dbP) + std::sqrt(s.d_NaZ * s.d_NaZ - dbZ * dbZ)) -
                s.a * std::sin(s.alpha_wtZP);
  s.g_alphaPH = s.a * std::sin(s.alpha_wtPH) +
                0.5 * (std::sqrt(s.d_NaPH * s.d_NaPH - dbP * dbP) - std::sqrt(s.d_NaH * s.d_NaH - dbH * dbH));
  s.eps_alphaZP = s.g_alphaZP / s.Sun.p_bt;
  s.eps_alphaPH = s.g_alphaPH / s.Ring.p_bt;
  auto effective = [](const tZahnrad& g) { return g.b - 2 * g.b_K; };
  auto overlap = [&](const tZahnrad& g) { return OverlapRatio(g.m_n, effective(g), g.beta); };
  s.eps_betaZP = overlap(effective(s.Planet) > effective(s.Sun) ? s.Sun : s.Planet);
  s.eps_betaPH = overlap(effective(s.Ring) > effective(s.Planet) ? s.Planet : s.Ring);
  s.eps_gammaZP = s.eps_alphaZP + s.eps_betaZP;
  s.eps_gammaPH = s.eps_alphaPH + s.eps_betaPH;
}

// Tip clearance factors of each gear in each of its meshes, in the sun's module.
void TipClearanceFactors(tPgsDesign& s) {
  const double m = s.Sun.m_n;
  s.cStarZ = (s.a - (s.Sun.d_a + s.Planet.d_f) / 2) / m;
  s.cStarPZ = (s.a - (s.Planet.d_a + s.Sun.d_f) / 2) / m;
  s.cStarPH = (-s.a - (s.Planet.d_a + s.Ring.d_f) / 2) / m;
  s.cStarH = (-s.a - (s.Ring.d_a + s.Planet.d_f) / 2) / m;
}

}  // namespace

void tPgsDesign::CalcGearsetDataInPlace() {
  RequireStageTeeth(Sun.z, Planet.z, Ring.z);
  ClampRingTip(Ring);
  WorkingPressureAngles(*this);
  SplitProfileShifts(*this);
  Sun.CalcGearData();
  Planet.CalcGearData();
  Ring.CalcGearData();
  ActiveDiameters(*this);
  ContactRatiosOfActiveFlanks(*this);
  TipClearanceFactors(*this);
  WorkingPitchDiameters();
  SetZX();
  SetYX();
}

void tPgsDesign::WorkingPitchDiameters() {
  const double zZ = Sun.z, zP = Planet.z, zH = Ring.z;
  d_wZ = 2 * a * zZ / (zZ + zP);
  d_wPZ = 2 * a * zP / (zZ + zP);
  d_wH = -2 * a * zH / (zP + zH);
  d_wPH = -2 * a * zP / (zP + zH);
}

double tPgsDesign::KStarFromFaceWidth() const {
  const bool planet = Planet.z < Sun.z;
  const tZahnrad& small = planet ? Planet : Sun;
  const double u = planet ? static_cast<double>(Sun.z) / Planet.z : static_cast<double>(Planet.z) / Sun.z;
  return LoadIntensity(planet ? T_P : T_Zmesh, small.d, Planet.b - 0.2, u);
}

void tPgsDesign::CalcContactRatios() {
  const double eZP = ContactRatio(Sun.z, Sun.d_a - 2 * Sun.h_K, Sun.d_b, Planet.z, Planet.d_a - 2 * Planet.h_K,
                                  Planet.d_b, alpha_wtZP);
  // The ring gear's tip form circle lies outside its tip circle: d_a - 2 h_K grows in magnitude.
  const double ePH = ContactRatio(Planet.z, Planet.d_a - 2 * Planet.h_K, Planet.d_b, Ring.z,
                                  Ring.d_a - 2 * Ring.h_K, Ring.d_b, alpha_wtPH);
  // By face width alone; a tie takes the planet in ZP and the ring gear in PH.
  const tZahnrad& gZP = Sun.b < Planet.b ? Sun : Planet;
  const tZahnrad& gPH = Planet.b < Ring.b ? Planet : Ring;
  const double bZP = OverlapRatio(gZP.m_n, gZP.b - 2 * gZP.b_K, gZP.beta);
  const double bPH = OverlapRatio(gPH.m_n, gPH.b - 2 * gPH.b_K, gPH.beta);
  eps_alphaZP = eZP;
  eps_alphaPH = ePH;
  eps_betaZP = bZP;
  eps_betaPH = bPH;
  eps_gammaZP = eZP + bZP;
  eps_gammaPH = ePH + bPH;
}

void tPgsDesign::CalcRatios() {
  const double zZ = Sun.z, zH = Ring.z;
  if (zZ == 0 || zH == 0) throw EPgsError("The ratios need sun and ring gear tooth numbers other than 0.");
  i_ZS = 1 - zH / zZ;
  i_HS = 1 - zZ / zH;
  i_0 = zH / zZ;
}

void tPgsDesign::CalcZP() {
  // (-z_H - z_Z) is whole; half of it is whole or half-whole, and a half goes down.
  const long long twice = -static_cast<long long>(Ring.z) - Sun.z;
  const long long zP = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
  if (zP <= 0)
    throw EPgsError("No planet fits between a sun with " + std::to_string(Sun.z) + " teeth and a ring gear with " +
                    std::to_string(Ring.z) + " teeth.");
  Planet.z = static_cast<int>(zP);
}

void tPgsDesign::CalcMnFromKStar(double aKStar) {
  if (!(aKStar > 0) || !std::isfinite(aKStar)) throw EPgsError("K* must be greater than 0 (K* = " + Num(aKStar) + ").");
  if (!(bd1 > 0) || !std::isfinite(bd1)) throw EPgsError("b/d must be greater than 0 (b/d = " + Num(bd1) + ").");
  const int zZ = Sun.z, zP = Planet.z, zH = Ring.z;
  RequireStageTeeth(zZ, zP, zH);
  tPgsDesign s(*this);
  s.KStar = aKStar;
  double m_n, b;
  if (zZ > zP) {
    const double u = static_cast<double>(zZ) / zP;
    const double d_P = PinionDiameterFromKStar(s.T_P, s.KStar, s.bd1, u);
    if (!(d_P > 0)) throw EPgsError("K* sizing needs a planet torque greater than 0 (T_P = " + Num(s.T_P) + " N m).");
    s.Planet.d = d_P;
    m_n = d_P * std::cos(std::fabs(s.Planet.beta)) / zP;
    b = d_P * s.bd1;
  } else {
    const double u = static_cast<double>(zP) / zZ;
    const double d_Z = PinionDiameterFromKStar(s.T_Zmesh, s.KStar, s.bd1, u);
    if (!(d_Z > 0))
      throw EPgsError("K* sizing needs a sun torque greater than 0 (T_Z per mesh = " + Num(s.T_Zmesh) + " N m).");
    s.Sun.d = d_Z;
    m_n = d_Z * std::cos(std::fabs(s.Sun.beta)) / zZ;
    b = d_Z * s.bd1;
  }
  for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) {
    g->m_n = m_n;
    g->b = b;
  }
  s.a_dZP = (static_cast<double>(zZ) + zP) * m_n / (2 * std::cos(std::fabs(s.Sun.beta)));
  s.a_dPH = (static_cast<double>(zP) + zH) * m_n / (2 * std::cos(std::fabs(s.Ring.beta)));
  s.a = std::fabs(s.a_dZP) != std::fabs(s.a_dPH) ? s.a_dZP - (s.a_dZP + s.a_dPH) / 2 : s.a_dZP;
  s.Sun.CalcGearData();
  s.Planet.CalcGearData();
  s.Ring.CalcGearData();
  s.WorkingPitchDiameters();
  const double sZP = static_cast<double>(zZ) + zP, sPH = static_cast<double>(zP) + zH;
  s.alpha_wtZP = WorkingPressureAngle(std::cos(s.Sun.alpha_t), s.a_dZP, s.a, "sun-planet");
  s.alpha_wtPH = WorkingPressureAngle(std::cos(s.Ring.alpha_t), s.a_dPH, s.a, "planet-ring gear");
  s.sum_xZP = (Inv(s.alpha_wtZP) - Inv(s.Sun.alpha_t)) * sZP / (2 * std::tan(s.Sun.alpha_n));
  s.sum_xPH = (Inv(s.alpha_wtPH) - Inv(s.Ring.alpha_t)) * sPH / (2 * std::tan(s.Ring.alpha_n));
  // Contact ratios from the full tip diameters, overlap ratios from the face widths.
  auto roll = [](const tZahnrad& g, double alpha_wt) {
    const double r = g.d_a / g.d_b;
    return std::sqrt(r * r - 1) - std::tan(alpha_wt);
  };
  s.eps_alphaZP = (zZ * roll(s.Sun, s.alpha_wtZP) + zP * roll(s.Planet, s.alpha_wtZP)) / (2 * kPi);
  s.eps_alphaPH = (zP * roll(s.Planet, s.alpha_wtPH) + zH * roll(s.Ring, s.alpha_wtPH)) / (2 * kPi);
  s.eps_betaZP = std::sin(std::fabs(s.Sun.beta)) * s.Sun.b / (kPi * s.Sun.m_n);
  s.eps_betaPH = std::sin(std::fabs(s.Planet.beta)) * s.Planet.b / (kPi * s.Planet.m_n);
  s.eps_gammaZP = s.eps_alphaZP + s.eps_betaZP;
  s.eps_gammaPH = s.eps_alphaPH + s.eps_betaPH;
  s.CheckFinite();
  *this = std::move(s);
}

void tPgsDesign::CalcBd1() {
  const tZahnrad& g = Planet.z < Sun.z ? Planet : Sun;
  if (g.d == 0) throw EPgsError("b/d needs a reference diameter other than 0.");
  bd1 = g.b / g.d;
}

void tPgsDesign::SetYX() {
  double y[3] = {1.0, 1.0, 1.0};
  const tZahnrad* g[3] = {&Sun, &Planet, &Ring};
  if (!Checks.YX && Sun.m_n >= 0.45 && Sun.m_n <= 20) {
    for (int i = 0; i < 3; ++i) {
      if (!CaseHardened(*g[i])) continue;
      y[i] = 1 - 0.45 * std::log10(g[i]->m_n / 5);
      if (!std::isfinite(y[i]))
        throw EPgsError("The root size factor cannot be computed for the module " + Num(g[i]->m_n) + " mm.");
    }
  }
  Y_XZ = y[0];
  Y_XP = y[1];
  Y_XH = y[2];
  ShowText("Edit_YXZ", FloatToStrW(Y_XZ, 8, 6));
  ShowText("Edit_YXP", FloatToStrW(Y_XP, 8, 6));
  ShowText("Edit_YXH", FloatToStrW(Y_XH, 8, 6));
}

void tPgsDesign::SetZX() {
  double z[3] = {Z_XZ, Z_XP, Z_XH};
  if (Checks.ZX) {
    z[0] = z[1] = z[2] = 1.0;
  } else if (Sun.m_n >= 0.45 && Sun.m_n <= 20) {
    const tZahnrad* g[3] = {&Sun, &Planet, &Ring};
    const double alpha_wt[3] = {alpha_wtZP, alpha_wtZP, alpha_wtPH};
    for (int i = 0; i < 3; ++i) {
      if (!CaseHardened(*g[i])) {
        z[i] = 1.0;
        continue;
      }
      const double rho = std::tan(alpha_wt[i]) * std::fabs(g[i]->d_b) / 2;
      z[i] = 1 - 0.25 * std::log10(rho / 20);
      if (!std::isfinite(z[i]))
        throw EPgsError("The flank size factor cannot be computed (radius of curvature " + Num(rho) + " mm).");
    }
  }
  Z_XZ = z[0];
  Z_XP = z[1];
  Z_XH = z[2];
  ShowText("Edit_ZXZ", FloatToStrW(Z_XZ, 8, 6));
  ShowText("Edit_ZXP", FloatToStrW(Z_XP, 8, 6));
  ShowText("Edit_ZXH", FloatToStrW(Z_XH, 8, 6));
}

void tPgsDesign::AdjustTipDiameters() {
  // On copies of the gears; the stage keeps them when the minimum cannot be reached.
  tZahnrad sun = Sun, planet = Planet, ring = Ring;
  // A refusal of the entry that ran it (its closing says that nothing was changed).
  auto failed = [](const tZahnrad& g, const char* name, const char* why) {
    return ERefused<EPgsError>(tRefusal{{}, {}, std::string("The minimum tip thickness of the ") + name +
                                                    " could not be reached (" + why + ", tip diameter " + Num(g.d_a) +
                                                    " mm).", {}});
  };
  int steps = 0;
  while (sun.m_n * sun.s_anStar > sun.s_a) {
    if (++steps > kMaxTipSteps) throw failed(sun, "sun", "step limit");
    if (!(sun.d_a - kTipStep > sun.d_b)) throw failed(sun, "sun", "the tip would reach the base circle");
    sun.d_a -= kTipStep;
    sun.d_f -= kTipStep;
    CalcTipThickness(sun);
    if (planet.m_n * planet.s_anStar < planet.s_a) {
      planet.d_a += kTipStep;
      planet.d_f += kTipStep;
      CalcTipThickness(planet);
    }
    if (ring.m_n * ring.s_anStar < ring.s_a) {
      ring.d_a += kTipStep;
      ring.d_a = InternalTipDiameter(ring.d_a, ring.d_b);
      ring.d_f += kTipStep;
      CalcTipThickness(ring);
    }
  }
  steps = 0;
  while (planet.m_n * planet.s_anStar > planet.s_a) {
    if (++steps > kMaxTipSteps) throw failed(planet, "planet", "step limit");
    if (!(planet.d_a - kTipStep > planet.d_b)) throw failed(planet, "planet", "the tip would reach the base circle");
    planet.d_a -= kTipStep;
    CalcTipThickness(planet);
    sun.d_f += kTipStep;
    ring.d_f += kTipStep;
  }
  for (const tZahnrad* g : {&sun, &planet, &ring})
    if (!std::isfinite(g->s_a) || !std::isfinite(g->alpha_a))
      Refuse<EPgsError>("The tip thickness cannot be computed.");
  Sun = std::move(sun);
  Planet = std::move(planet);
  Ring = std::move(ring);
}
