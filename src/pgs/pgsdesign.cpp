/*
 * Builds new planetary stages for the finder and checks their numbers. The three Create functions
 * all run Build, which works in a fixed order. It checks the arguments and sets the loads, since
 * K* sizing needs T_P and T_Zmesh. It then finds the module and the working pressure angles, and
 * from these the gears' profile shifts. Next come the mesh values, then the rating data, which
 * reads the finished gears' root diameters. CheckFinite ends the build, so a stage holding a
 * non-finite value is thrown away rather than returned.
 */
#include "pgs/pgsdesign.h"

#include <cmath>

#include "app/numtext.h"
#include "app/stplussettings.h"
#include "gearmodel/gearmath.h"
#include "app/wstlist.h"

namespace {

constexpr double kAlphaN20 = 0.3490658503988659;  // 20 degrees

// Passed to Build as a plain int. Only kWithRefProfile takes the basic rack factors from the
// caller, and only kByKStar ignores a and sizes by K* instead.
enum tBuildKind { kByCentreDistance = 0, kWithRefProfile = 1, kByKStar = 2 };

std::string Num(double v) { return NumberForMessage(v, 6); }

// The finder passes whatever its lists and edits hold; a stage is only built from values that
// make sense, so that no design holds an undefined number.
void CheckStageArguments(int z_Z, int z_P, int z_H, int p, double beta, double bd1, double T_Z, double n_Z) {
  if (p < 1) throw EPgsError("A planetary stage needs at least one planet (p = " + std::to_string(p) + ").");
  if (z_Z <= 0) throw EPgsError("The sun needs a positive tooth number (z_Z = " + std::to_string(z_Z) + ").");
  if (z_P <= 0) throw EPgsError("The planet needs a positive tooth number (z_P = " + std::to_string(z_P) + ").");
  // The cast keeps the negation from overflowing at the smallest int. For example, z_H = -100 with
  // z_P = 40 passes, while z_H = -40 with z_P = 40 fails because the magnitudes are equal.
  if (z_H >= 0 || -static_cast<long long>(z_H) <= z_P)
    throw EPgsError("The ring gear needs a negative tooth number larger in magnitude than the planet's (z_H = " +
                    std::to_string(z_H) + ", z_P = " + std::to_string(z_P) + ").");
  // The negated comparison also rejects NaN, since any comparison with NaN is false. Deg is
  // applied only to a finite angle, so NaN or infinity is printed as it is.
  if (!(std::fabs(beta) < kPi / 2))
    throw EPgsError("The helix angle must lie between -90 and 90 degrees (beta = " +
                    Num(std::isfinite(beta) ? Deg(beta) : beta) + " degrees).");
  if (!(bd1 > 0) || !std::isfinite(bd1)) throw EPgsError("b/d must be greater than 0 (b/d = " + Num(bd1) + ").");
  // Here only finiteness is asked of the torque. Its sign matters only when it sizes the gears,
  // which CheckBuildArguments checks for kByKStar.
  if (!std::isfinite(T_Z)) throw EPgsError("The sun torque is not a number.");
  if (!std::isfinite(n_Z)) throw EPgsError("The sun speed is not a number.");
}

void SetRoughness(tZahnrad& g, double R_zH, double R_zF, double R_aH, double R_aF) {
  g.R_zH = R_zH;
  g.R_zF = R_zF;
  g.R_aH = R_aH;
  g.R_aF = R_aF;
}

// The arguments of a new stage: a centre distance (by centre distance and basic rack), the basic
// rack's factors, and K* with the sun torque (by K*) must make sense.
void CheckBuildArguments(int kind, int z_Z, int z_P, int z_H, int p, double h_aPStar, double h_fPStar,
                         double rho_fPStar, double beta, double a, double KStar, double bd1, double T_Z, double n_Z) {
  CheckStageArguments(z_Z, z_P, z_H, p, beta, bd1, T_Z, n_Z);
  // CreateByKStar passes a = 0, and Build derives a for that kind, so the value is checked only
  // for the other kinds.
  if (kind != kByKStar && (!(a > 0) || !std::isfinite(a)))
    throw EPgsError("The centre distance must be greater than 0 (a = " + Num(a) + " mm).");
  if (kind == kWithRefProfile && (!std::isfinite(h_aPStar) || !std::isfinite(h_fPStar) || !std::isfinite(rho_fPStar)))
    throw EPgsError("The basic rack coefficients are not numbers.");
  if (kind == kByKStar) {
    if (!(KStar > 0) || !std::isfinite(KStar)) throw EPgsError("K* must be greater than 0 (K* = " + Num(KStar) + ").");
    if (!(T_Z > 0)) throw EPgsError("The sun torque must be greater than 0 (T_Z = " + Num(T_Z) + " N m).");
  }
}

// The module of a new stage and the diameter d1 of its smaller gear: from the centre distance (the
// mean of both meshes' modules), or from K* and b/d with the torque of the smaller gear.
struct tStageSize {
  double m_n, d1;
};

// Example by centre distance: a = 60, z = 20, 40, -100, beta = 0. Then m_ZP = 120/60 = 2 and m_PH
// = -120/(40-100) = 2, so m_n = 2 and d1 = 20·2 = 40. The negative ring tooth number makes the PH
// quotient positive.
tStageSize StageSize(int kind, int z_Z, int z_P, int z_H, double beta, double a, double KStar, double bd1,
                     double T_P, double T_Zmesh) {
  const double zZ = z_Z, zP = z_P, zH = z_H;
  const double cb = std::cos(beta);
  double m_n, d1;
  if (kind != kByKStar) {
    const double m_ZP = cb * 2 * a / (zZ + zP);
    const double m_PH = cb * (-2 * a) / (zP + zH);
    m_n = (m_ZP + m_PH) / 2;
    d1 = (z_Z < z_P ? zZ : zP) * m_n / cb;
  } else if (z_P < z_Z) {
    const double u = zZ / zP;
    d1 = PinionDiameterFromKStar(T_P, KStar, bd1, u);
    m_n = std::cos(std::fabs(beta)) * d1 / zP;
  } else {
    const double u = zP / zZ;
    d1 = PinionDiameterFromKStar(T_Zmesh, KStar, bd1, u);
    m_n = std::cos(std::fabs(beta)) * d1 / zZ;
  }
  // The negated test also catches a NaN module from K* sizing.
  if (!(m_n > 0) || !std::isfinite(m_n))
    throw EPgsError("These values give no module (m_n = " + Num(m_n) + " mm).");
  return {m_n, d1};
}

// The rating data a new stage starts with: oil temperature, materials, load factors, roughness,
// qualities, rims and the rating options; the K factors shown in their edits.
void SetNewStageRatingData(tPgsDesign& s, int p) {
  s.Oeltemperatur = 70;
  s.SetDefaultMaterials();
  s.Y_AZ = 0.85;
  s.Y_AP = 0.7;
  s.Y_AH = 0.85;
  s.K_A = 1;
  // Both meshes share the load-sharing factor for p planets.
  s.K_gammaZP = PlanetFactor(p);
  s.K_gammaPH = s.K_gammaZP;

  SetRoughness(s.Sun, 3.2, 16, 0.3859, 2.4);
  SetRoughness(s.Planet, 3.2, 16, 0.3859, 2.4);
  SetRoughness(s.Ring, 4.8, 20, 0.6, 3.2);
  s.Sun.DIN_Q = s.Sun.ISO_Q = 7;
  s.Planet.DIN_Q = s.Planet.ISO_Q = 7;
  s.Ring.DIN_Q = s.Ring.ISO_Q = 9;
  for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) {
    g->Abmass_Tol_Reihe = "cd25";
    g->q = 0;
    g->Gruebchen_Zulaessig = "nein";
  }
  // Rims: sun and planet solid, the ring gear 5 modules thick.
  s.Sun.d_BiKa = 0;
  s.Planet.d_BiKa = 0;
  // The ring's d_f is negative, so adding 10 modules gives a rim 5 modules thick. With m_n = 2 and
  // d_f = -205, d_BiKa = 225 and s_rStar = (225 - 205)/4 = 5. This must run after the gears exist,
  // since it reads their m_n and d_f.
  s.Ring.d_BiKa = 10 * s.Ring.m_n - s.Ring.d_f;
  // With d_BiKa = 0 (a solid gear), s_rStar is the root radius in modules.
  s.Sun.s_rStar = (s.Sun.d_f - s.Sun.d_BiKa) / (2 * s.Sun.m_n);
  s.Planet.s_rStar = (s.Planet.d_f - s.Planet.d_BiKa) / (2 * s.Planet.m_n);
  s.Ring.s_rStar = (s.Ring.d_BiKa + s.Ring.d_f) / (2 * s.Ring.m_n);
  for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) g->b_sbStar = 1;

  s.Flanken_geschnittenZP = s.Flanken_geschnittenPH = "nein";
  s.Breiten_korrigiertZP = s.Breiten_korrigiertPH = "ja";
  s.EinlaufZP = s.EinlaufPH = "ja";
  s.ISO_6336_2006ZP = s.ISO_6336_2006PH = "ja";
  s.FVA_54ZP = s.FVA_54PH = "ja";
  s.Ausdruck_FVA166ZP = s.Ausdruck_FVA166PH = "ja";
  s.DruckergrafikZP = s.DruckergrafikPH = "ja";
  s.VDI_2737 = s.FVA_389 = s.Ausdruck_FVA45 = "ja";
  s.Unlegiertes_Oel = "nein";
  s.ISO_TR_13989ZP = s.ISO_TR_13989PH = "nein";
  s.K_Faktoren_aus_ISOZP = s.K_Faktoren_aus_ISOPH = "nein";
  s.Profilkorr_ue_u_dimZP = s.Profilkorr_ue_u_dimPH = "nein";
  s.S_FminZP = s.S_FminPH = 1.3;
  s.S_HminZP = s.S_HminPH = 1.0;
  s.K_vZP = 1.05;
  s.K_vPH = 1.1;
  s.K_HbetaZP = s.K_HalphaZP = s.K_FbetaZP = s.K_FalphaZP = 1.1;
  s.K_HbetaPH = s.K_HalphaPH = s.K_FbetaPH = s.K_FalphaPH = 1.15;
  s.X_SZP = s.X_SPH = 1;

  // The K factors are taken from their edits.
  s.Checks.Kv = s.Checks.KHbeta = s.Checks.KHalpha = s.Checks.KFbeta = s.Checks.KFalpha = true;
  // The pairs copy the K factors set just above, so this table must follow those assignments.
  const std::pair<const char*, double> kEdits[] = {
      {"Edit_KvZP", s.K_vZP},         {"Edit_KvPH", s.K_vPH},         {"Edit_KHbetaZP", s.K_HbetaZP},
      {"Edit_KHbetaPH", s.K_HbetaPH}, {"Edit_KHalphaZP", s.K_HalphaZP}, {"Edit_KHalphaPH", s.K_HalphaPH},
      {"Edit_KFbetaZP", s.K_FbetaZP}, {"Edit_KFbetaPH", s.K_FbetaPH}, {"Edit_KFalphaZP", s.K_FalphaZP},
      {"Edit_KFalphaPH", s.K_FalphaPH}};
  for (const auto& [edit, v] : kEdits) s.ShowText(edit, FloatToStrW(v, 4, 2));

  s.Z_XZ = s.Z_XP = s.Z_XH = 1;
  s.K_A13989ZP = s.K_A13989PH = 1;
  s.F_a13989ZP = s.F_a13989PH = 0;
  s.phi13989ZP = s.phi13989PH = 0;
  s.K_BalphaZP = s.K_BalphaPH = s.K_BbetaZP = s.K_BbetaPH = 1;
  // These fill the Z_X and Y_X factors that CheckFinite later requires to be finite.
  s.SetZX();
  s.SetYX();
}

// The three gears of a new stage from its basic rack at 20 degrees: the planet keeps profile
// shift 0, sun and ring gear make up what the working pressure angles ask for.
void BuildNewStageGears(tPgsDesign& s, int kind, int z_Z, int z_P, int z_H, double m_n, double b_ZP, double b_H,
                        double beta, double h_aPStar, double h_fPStar, double rho_fPStar) {
  const double zZ = z_Z, zP = z_P, zH = z_H;
  const double alpha_n = kAlphaN20;
  // Transverse pressure angle from the normal one. For beta = 0 it equals alpha_n.
  const double alpha_t = std::atan(std::tan(alpha_n) / std::cos(beta));
  const double x_P = 0;
  s.ShowText("Edit_xP", FloatToStrW(x_P, 10, 6));
  // Marks the planet as the gear whose profile shift is kept when later calculations split the
  // centre distance.
  s.Checks.xPfix = true;
  // Involute relation: the mesh's shift sum is (z1 + z2)(inv alpha_wt - inv alpha_t)/(2 tan
  // alpha_n), and x_P = 0 is taken off it. Where alpha_wt equals alpha_t, which happens when a
  // equals the zero-backlash distance, both shifts come out 0.
  const double x_Z = (zZ + zP) * (Inv(s.alpha_wtZP) - Inv(alpha_t)) / (2 * std::tan(alpha_n)) - x_P;
  const double x_H = (zP + zH) * (Inv(s.alpha_wtPH) - Inv(alpha_t)) / (2 * std::tan(alpha_n)) - x_P;

  // Tip and root diameters from the basic rack, then the gears.
  const double cab = std::cos(std::fabs(beta));
  // The reference diameter z·m_n/cos beta is negative for the ring gear, which keeps the header's
  // sign rule.
  auto tip = [&](int z, double x) { return TipDiameterFromRack(z * m_n / cab, m_n, h_aPStar, x, 0); };
  auto root = [&](int z, double x) { return RootDiameterFromRack(z * m_n / cab, m_n, h_fPStar, x); };
  s.Sun = tZahnrad::CreateWithDiameters(z_Z, m_n, b_ZP, x_Z, alpha_n, beta, tip(z_Z, x_Z), root(z_Z, x_Z));
  s.Planet = tZahnrad::CreateWithDiameters(z_P, m_n, b_ZP, x_P, alpha_n, -beta, tip(z_P, x_P), root(z_P, x_P));
  s.Ring = tZahnrad::CreateWithDiameters(z_H, m_n, b_H, x_H, alpha_n, -beta, tip(z_H, x_H), root(z_H, x_H));
  // The other kinds keep the root radius factor that CreateWithDiameters gave.
  if (kind == kWithRefProfile) {
    s.Sun.rho_fPStar = rho_fPStar;
    s.Planet.rho_fPStar = rho_fPStar;
    s.Ring.rho_fPStar = rho_fPStar;
  }
  s.b_mvZP = 0;
  s.b_mvPH = 0;
  for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) {
    g->b_sbStar = 1;
    g->h_K = 0.1;
    g->cStar = 0.2;
  }
  s.Sun.b_K = 0.3;
  s.Planet.b_K = 0.1;
  s.Ring.b_K = 0.3;
}

}  // namespace

tPgsDesign::tPgsDesign() : Sun(tZahnrad::Create()), Planet(tZahnrad::Create()), Ring(tZahnrad::Create()) {}

const std::string& tPgsDesign::Text(const std::string& edit) const { return EditTexts.Text(edit); }

void tPgsDesign::SetText(const std::string& edit, std::string text) { EditTexts.Type(edit, std::move(text)); }

void tPgsDesign::ShowText(const std::string& edit, std::string text) { EditTexts.Show(edit, std::move(text)); }

tPgsDesign tPgsDesign::CreateByCentreDistance(int z_Z, int z_P, int z_H, int p, double beta, double a, double bd1,
                                              double T_Z, double n_Z) {
  // The basic rack used without given data: h_aP* = 1.0, h_fP* = 1.4, rho_fP* = 0.
  return Build(kByCentreDistance, z_Z, z_P, z_H, p, 1.0, 1.4, 0.0, beta, a, 0.0, bd1, T_Z, n_Z);
}

tPgsDesign tPgsDesign::CreateWithRefProfile(int z_Z, int z_P, int z_H, int p, double h_aPStar, double h_fPStar,
                                            double rho_fPStar, double beta, double a, double bd1, double T_Z,
                                            double n_Z) {
  return Build(kWithRefProfile, z_Z, z_P, z_H, p, h_aPStar, h_fPStar, rho_fPStar, beta, a, 0.0, bd1, T_Z, n_Z);
}

tPgsDesign tPgsDesign::CreateByKStar(int z_Z, int z_P, int z_H, int p, double beta, double KStar, double bd1,
                                     double T_Z, double n_Z) {
  return Build(kByKStar, z_Z, z_P, z_H, p, 1.0, 1.4, 0.0, beta, 0.0, KStar, bd1, T_Z, n_Z);
}

void tPgsDesign::CalcLoads(int z_Z, int z_P, int z_H) {
  const double zZ = z_Z, zP = z_P, zH = z_H;
  // CalcLoads runs before any gear exists, so it takes the tooth numbers as arguments rather than
  // reading Sun.z and the others.
  T_statZ = StaticTorque(T_Z);
  FollowSunLoad(z_Z, z_P, z_H);
  n_H = 0;
  // The ring is held, so n_H = 0. Example z = 20, 40, -100: 1 - zH/zZ = 6, so n_S = n_Z/6 and n_P
  // = (5/6)(-0.5)·n_Z = -5/12·n_Z.
  n_P = (1 - 1 / (1 - zH / zZ)) * (-zZ / zP) * n_Z;
  n_S = n_Z / (1 - zH / zZ);
}

void tPgsDesign::FollowSunLoad() {
  // Without planets or sun teeth the divisions in the overload would fail. When any guard trips,
  // the torques keep their old values.
  if (p < 1 || Sun.z == 0 || Planet.z == 0 || Sun.z == Ring.z) return;
  FollowSunLoad(Sun.z, Planet.z, Ring.z);
}

void tPgsDesign::FollowSunLoad(int z_Z, int z_P, int z_H) {
  const double zZ = z_Z, zP = z_P, zH = z_H;
  // Example with T_Z = 100, p = 3, z = 20, 40, -100: T_Zmesh = 33.3, T_P = 66.7, T_H = 500 and T_S
  // = 600.
  T_Zmesh = T_Z / p;
  T_P = zP * T_Zmesh / zZ;
  T_H = -zH * T_Z / zZ;
  T_S = (1 - zH / zZ) * T_Z;
}

tPgsDesign tPgsDesign::Build(int kind, int z_Z, int z_P, int z_H, int p, double h_aPStar, double h_fPStar,
                             double rho_fPStar, double beta, double a, double KStar, double bd1, double T_Z,
                             double n_Z) {
  // Meaningless arguments are refused before anything is built.
  CheckBuildArguments(kind, z_Z, z_P, z_H, p, h_aPStar, h_fPStar, rho_fPStar, beta, a, KStar, bd1, T_Z, n_Z);
  const double zZ = z_Z, zP = z_P, zH = z_H;

  tPgsDesign s;
  s.StaFileName = STplusStaFile;
  s.SteFileName = STplusSteFile;
  s.p = p;
  s.n_Z = n_Z;
  s.T_Z = T_Z;
  s.bd1 = bd1;
  if (kind == kByKStar) s.KStar = KStar;
  // This must come before StageSize, which reads s.T_P and s.T_Zmesh when sizing by K*.
  s.CalcLoads(z_Z, z_P, z_H);
  s.L_h = 20000;

  // Module and face widths.
  const double cb = std::cos(beta);
  const tStageSize size = StageSize(kind, z_Z, z_P, z_H, beta, a, KStar, bd1, s.T_P, s.T_Zmesh);
  const double m_n = size.m_n;
  // KStarFromFaceWidth removes these 0.2 mm again, so K* matches the width the stage was sized
  // for.
  const double b_ZP = size.d1 * bd1 + 0.2;
  const double b_H = size.d1 * bd1 + (kind == kByKStar ? 0.6 : 0.2);
  // Reference and working centre distances, working pressure angles.
  const double alpha_n = kAlphaN20;
  s.a_dZP = (zZ + zP) * m_n / (2 * cb);
  s.a_dPH = (zP + zH) * m_n / (2 * cb);
  // a_dPH is negative, so this is the mean of both magnitudes. Module 2 with z = 20, 40, -100
  // gives 60 and -60, so a = 60.
  s.a = kind == kByKStar ? (s.a_dZP - s.a_dPH) / 2 : a;
  const double alpha_t = std::atan(std::tan(alpha_n) / cb);
  // Here cos alpha_wt = cos alpha_t · a_d / a, and acos needs a magnitude of at most 1. With a_dZP
  // = 60, beta = 0 and a = 50 the value is 1.13, so the stage is refused.
  const double cZP = std::cos(alpha_t) * s.a_dZP / s.a;
  const double cPH = std::cos(alpha_t) * std::fabs(s.a_dPH) / s.a;
  if (!(std::fabs(cZP) <= 1) || !(std::fabs(cPH) <= 1))
    throw EPgsError("The centre distance a = " + Num(s.a) + " mm cannot be reached with these tooth numbers "
                    "(zero-backlash centre distances " + Num(s.a_dZP) + " and " + Num(std::fabs(s.a_dPH)) + " mm).");
  s.alpha_wtZP = std::acos(cZP);
  s.alpha_wtPH = std::acos(cPH);

  BuildNewStageGears(s, kind, z_Z, z_P, z_H, m_n, b_ZP, b_H, beta, h_aPStar, h_fPStar, rho_fPStar);

  // Mesh values.
  if (kind != kByKStar) {
    // The stages sized by centre distance get the full mesh calculation, including the active
    // diameters.
    s.WorkingPitchDiameters();
    s.CalcGearsetDataInPlace();
    s.CalcRatios();
  } else {
    // The K* branch works from the built gears instead. It gets the working angles back from the
    // profile shifts through the inverse involute, which is the reverse of the relation
    // BuildNewStageGears used.
    s.a_dZP = (zZ + zP) * s.Sun.m_n / (2 * std::cos(s.Sun.beta));
    s.a_dPH = (zP + zH) * s.Ring.m_n / (2 * std::cos(s.Sun.beta));
    // With a_dPH negative, both branches give the mean of the magnitudes.
    s.a = std::fabs(s.a_dPH) != std::fabs(s.a_dZP) ? s.a_dZP - (s.a_dZP + s.a_dPH) / 2 : s.a_dZP;
    s.alpha_wtZP = InvInv(2 * std::tan(s.Sun.alpha_n) * (s.Sun.x + s.Planet.x) / (zZ + zP) + Inv(s.Sun.alpha_t));
    s.alpha_wtPH =
        InvInv(2 * std::tan(s.Ring.alpha_n) * (s.Planet.x + s.Ring.x) / (zP + zH) + Inv(s.Ring.alpha_t));
    s.WorkingPitchDiameters();
    s.CalcContactRatios();
    s.CalcRatios();
  }

  // This runs after the gears are built, because the rim data reads their diameters and modules.
  SetNewStageRatingData(s, p);
  // A stage sized by K* keeps the value it was given.
  if (kind != kByKStar) s.KStar = s.KStarFromFaceWidth();
  // SetDefaults sets the flank and width flags again and brings the matching check boxes into step
  // with them.
  s.SetDefaults();
  // The print boxes start ticked, so the stage's print switches start as "ja" too: a stage written
  // before the window ever read its boxes back writes no print key without a value.
  s.Ausdruck_in_Englisch = s.Ausdruck_Deckblatt = s.Echodruck_Eingabedatei = s.Langausdr_Tragfaehigkeit = "ja";
  // This is the last step, so any non-finite field rejects the whole stage.
  s.CheckFinite();
  return s;
}

void tPgsDesign::SetDefaults() {
  Flanken_geschnittenZP = Flanken_geschnittenPH = "nein";
  Checks.FlankenGeschnittenZP = Checks.FlankenGeschnittenPH = false;
  Breiten_korrigiertZP = Breiten_korrigiertPH = "ja";
  Checks.BreitenKorrigiertZP = Checks.BreitenKorrigiertPH = true;
  Schmierstoff = "Castrol-BOT-352-B1";
  Rad_1_treibt = "Sonne";
  Sun.Werkstoff = "20MnCr5-MQb";
  Planet.Werkstoff = "20MnCr5-MQb";
  Ring.Werkstoff = "31CrMoV9-MQ";
  Benutzertext1 = "File created by Kvt";
  Benutzertext2 = "Designer: Kvt gear design";
  Rechen_Nr1 = Rechen_Nr2 = "a calculation number";
  Ident_Nr1 = Ident_Nr2 = "a ident number";
  Zeichnungs_Nr1 = Zeichnungs_Nr2 = "a drawing number";
  Kundenzeichnungs_Nr1 = Kundenzeichnungs_Nr2 = "a customer drawing number";
}

// The material names are matched without regard to ASCII case.
void tPgsDesign::SetDefaultMaterials() {
  // Quiet by design: a missing default material leaves the gear's heat treatment as it was.
  const std::pair<tZahnrad*, const char*> kDefaults[] = {
      {&Sun, "20MnCr5-MQb"}, {&Planet, "20MnCr5-MQb"}, {&Ring, "31CrMoV9-MQ"}};
  for (const auto& [g, name] : kDefaults) {
    g->Werkstoff = name;
    const std::string u = UpperCaseAscii(name);
    // The loop does not stop at the first match, so the last matching list entry sets the heat
    // treatment.
    for (const tWst& w : WstList)
      if (UpperCaseAscii(w.Name) == u) g->Waermebehandlung = w.Waermebehandlung;
  }
}

void tPgsDesign::CheckFinite() const {
  // Member pointers let one loop test every stage field. Every failure raises the same message.
  static constexpr double tPgsDesign::* kFields[] = {
      &tPgsDesign::a,          &tPgsDesign::a_dZP,       &tPgsDesign::a_dPH,       &tPgsDesign::alpha_wtZP,
      &tPgsDesign::alpha_wtPH, &tPgsDesign::bd1,         &tPgsDesign::KStar,       &tPgsDesign::b_mvZP,
      &tPgsDesign::b_mvPH,     &tPgsDesign::d_wZ,        &tPgsDesign::d_wPZ,       &tPgsDesign::d_wPH,
      &tPgsDesign::d_wH,       &tPgsDesign::d_NaZ,       &tPgsDesign::d_NaPZ,      &tPgsDesign::d_NaPH,
      &tPgsDesign::d_NaH,      &tPgsDesign::d_NfZ,       &tPgsDesign::d_NfPZ,      &tPgsDesign::d_NfPH,
      &tPgsDesign::d_NfH,      &tPgsDesign::c_FZ,        &tPgsDesign::c_FPZ,       &tPgsDesign::c_FPH,
      &tPgsDesign::c_FH,       &tPgsDesign::cStarZ,      &tPgsDesign::cStarPZ,     &tPgsDesign::cStarPH,
      &tPgsDesign::cStarH,     &tPgsDesign::g_alphaZP,   &tPgsDesign::g_alphaPH,   &tPgsDesign::eps_alphaZP,
      &tPgsDesign::eps_alphaPH, &tPgsDesign::eps_betaZP, &tPgsDesign::eps_betaPH,  &tPgsDesign::eps_gammaZP,
      &tPgsDesign::eps_gammaPH, &tPgsDesign::sum_xZP,    &tPgsDesign::sum_xPH,     &tPgsDesign::i_ZS,
      &tPgsDesign::i_HS,       &tPgsDesign::i_0,         &tPgsDesign::T_Z,         &tPgsDesign::T_Zmesh,
      &tPgsDesign::T_P,        &tPgsDesign::T_H,         &tPgsDesign::T_S,         &tPgsDesign::T_statZ,
      &tPgsDesign::T_statS,    &tPgsDesign::n_Z,         &tPgsDesign::n_S,         &tPgsDesign::n_P,
      &tPgsDesign::n_H,        &tPgsDesign::Y_XZ,        &tPgsDesign::Y_XP,        &tPgsDesign::Y_XH,
      &tPgsDesign::Z_XZ,       &tPgsDesign::Z_XP,        &tPgsDesign::Z_XH};
  for (auto f : kFields)
    if (!std::isfinite(this->*f)) throw EPgsError("The planetary stage cannot be computed with these values.");
  for (const tZahnrad* g : {&Sun, &Planet, &Ring}) {
    // Only finiteness is tested, so the ring gear's negative diameters pass.
    const double v[] = {g->d, g->d_a, g->d_f, g->d_b, g->x, g->b, g->m_n, g->d_BiKa, g->s_rStar, g->d_Fa, g->d_Ff};
    for (double x : v)
      if (!std::isfinite(x)) throw EPgsError("The planetary stage cannot be computed with these values.");
  }
}
