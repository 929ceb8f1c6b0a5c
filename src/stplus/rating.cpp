// Load-capacity rating of a gear pair and of a planetary stage (ISO 6336 method B, with the
// DIN 3990 variant), load spectra by Miner's rule and the ring-gear rim check.
#include "stplus/rating.h"

#include "stplus/iso6336_factors.h"
#include "stplus/iso6336_geometry.h"
#include "stplus/rating_steps.h"
#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "stplus/scuffing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using namespace iso6336;

namespace {

constexpr double kMaxSafety = 1e6;  // stands for "no failure" where a stress is zero

// a / b for safeties and damage sums: never infinite.
double Ratio(double a, double b) {
  if (!(b > 0.0)) return kMaxSafety;
  return std::min(a / b, kMaxSafety);
}

struct tCore {
  tPairRating r;
  std::array<double, 2> limitH{};  // sigma_HG / Z_NT: the limit without the life factor
  std::array<double, 2> limitF{};  // sigma_FG / Y_NT
};

void CheckMaterial(const tMaterialInput& mat, const std::string& gear) {
  const std::string of = " of the material \"" + mat.name + "\" of " + gear;
  if (!(mat.E > 0.0) || !std::isfinite(mat.E))
    Refuse("the modulus of elasticity E = " + NumText(mat.E, 1) + " N/mm2" + of + " must be greater than 0");
  if (!(mat.nu >= 0.0 && mat.nu < 0.5))
    Refuse("Poisson's ratio nu = " + NumText(mat.nu) + of + " must lie between 0 and 0.5");
  if (!(mat.sigma_Hlim > 0.0) || !std::isfinite(mat.sigma_Hlim))
    Refuse("the endurance limit sigma_Hlim = " + NumText(mat.sigma_Hlim, 1) + " N/mm2" + of +
           " must be greater than 0");
  if (!(mat.sigma_FE > 0.0 || mat.sigma_Flim > 0.0))
    Refuse("the bending endurance sigma_FE = " + NumText(mat.sigma_FE, 1) +
           " N/mm2 (sigma_Flim = " + NumText(mat.sigma_Flim, 1) + " N/mm2)" + of + " must be greater than 0");
}

bool Given(const std::optional<double>& o) { return o && std::isfinite(*o) && *o > 0.0; }

// The mesh's geometry and options as the result carries them.
void MeshEcho(tPairRating& r, const tPairInput& in, const tMeshGeo& m) {
  r.warnings = m.warnings;
  r.m_n = m.m_n;
  r.m_t = m.m_t;
  r.alpha_n_deg = Deg(m.alpha_n);
  r.alpha_t_deg = Deg(m.alpha_t);
  r.alpha_wt_deg = Deg(m.alpha_wt);
  r.beta_deg = in.beta_deg;
  r.beta_b_deg = Deg(m.beta_b);
  r.a_w = m.a_w;
  r.a_d = m.s * m.a_d;
  r.sumX = m.sumX;
  r.u = m.s * m.u;
  r.p_bt = m.p_bt;
  r.eps_alpha = m.eps_alpha;
  r.eps_beta = m.eps_beta;
  r.eps_gamma = m.eps_gamma;
  r.eps_1 = m.eps_1;
  r.eps_2 = m.eps_2;
  r.b_gem = m.b_gem;
  r.b_mv = m.b_mv;
  r.iso2006 = in.mesh.iso2006;
  r.S_Hmin = in.mesh.S_Hmin;
  r.S_Fmin = in.mesh.S_Fmin;
  r.X_S = in.mesh.X_S;
  r.L_h = in.op.L_h;
}

// Torque, speed, power, tangential force, pitch-line velocity and the pinion's K*.
void LoadAndSpeed(tPairRating& r, const tMeshGeo& m, double T, double n) {
  const tGearGeo& g1 = m.g[0];
  const tGearGeo& g2 = m.g[1];
  r.T1 = T;
  r.n1 = n;
  r.P = T * n * 2.0 * kPi / 60.0 / 1000.0;
  r.F_t = Div(2000.0 * T, g1.d, "the tangential force (reference diameter 0)");
  r.v = kPi * g1.d * n / 60000.0;
  const bool pinion1 = g1.zAbs <= g2.zAbs;
  const double Tp = pinion1 ? T : T * g2.zAbs / g1.zAbs;
  const double dp = pinion1 ? g1.d : g2.d;
  const double up = pinion1 ? r.u : 1.0 / r.u;
  r.KStar = Finite(LoadIntensity(std::fabs(Tp), dp, m.b_gem, up), "the load intensity K*");
}

// Z_H, Z_E, Z_eps, Z_beta and the nominal contact stress sigma_H0.
void PittingMeshFactors(tPairRating& r, const tPairInput& in, const tMeshGeo& m) {
  r.Z_H = ZoneFactor(m.beta_b, m.alpha_t, m.alpha_wt);
  r.Z_E = ElasticityFactor(in.gear[0].material, in.gear[1].material);
  r.Z_eps = ContactRatioFactor(m.eps_alpha, m.eps_beta);
  r.Z_beta = HelixAngleFactorPitting(m.beta, in.mesh.iso2006);
  const double uu = (r.u + 1.0) / r.u;  // (u+1)/u, (|u|-1)/|u| for an internal mesh
  r.sigma_H0 = r.Z_H * r.Z_E * r.Z_eps * r.Z_beta * std::sqrt(r.F_t / (m.g[0].d * m.b_gem) * uu);
}

// The gear's geometry as the result carries it (signed diameters for an internal gear).
void GearEcho(tGearRating& o, const tGearInput& gi, const tGearGeo& gg) {
  const double sg = gg.internal ? -1.0 : 1.0;
  o.z = gg.z;
  o.x = gg.x;
  o.b = gg.b;
  o.b_K = gi.b_K;
  o.h_K = gi.h_K;
  o.d = sg * gg.d;
  o.d_b = sg * gg.d_b;
  o.d_w = sg * gg.d_w;
  o.d_a = sg * gg.d_a;
  o.d_Fa = sg * gg.d_Fa;
  o.d_Na = sg * gg.d_Na;
  o.d_Nf = sg * gg.d_Nf;
  o.d_Ff = sg * gg.d_Ff;
  o.d_f = sg * gg.d_f;
  o.c_F = (gg.internal ? gg.d_Ff - gg.d_Nf : gg.d_Nf - gg.d_Ff) / 2.0;
  o.F_sn = gg.F_sn;
  o.d_Fsn = sg * gg.d_Fsn;
  o.s_t = gg.s_t;
  o.s_n = gg.s_n;
  o.s_an = gg.s_an;
  o.s_Kn = gg.s_Kn;
  o.x_E0 = gg.x_E0;
}

// Lubricant, velocity and roughness factors, shared by both gears of the mesh.
struct tSurfaceFactors {
  double Z_L = 1, Z_v = 1, Z_R = 1, rhoRed = 0;
};
tSurfaceFactors SurfaceFactors(const tPairInput& in, const tPairRating& r, const tMeshGeo& m) {
  const tMaterialInput& mat1 = in.gear[0].material;
  const tMaterialInput& mat2 = in.gear[1].material;
  const double sigmaHlimLow = std::min(mat1.sigma_Hlim, mat2.sigma_Hlim);
  const double rho1C = m.g[0].d_b / 2.0 * std::tan(m.alpha_wt);
  const double rho2C = m.g[1].d_b / 2.0 * std::tan(m.alpha_wt);
  tSurfaceFactors s;
  s.rhoRed = m.g[1].internal ? rho1C * rho2C / (rho2C - rho1C) : rho1C * rho2C / (rho1C + rho2C);
  const double Rz10 = 0.5 * (in.gear[0].R_zH + in.gear[1].R_zH) * std::cbrt(10.0 / s.rhoRed);
  s.Z_L = FactorZL(sigmaHlimLow, in.op.lubricant.nu40);
  s.Z_v = FactorZv(sigmaHlimLow, r.v);
  s.Z_R = FactorZR(sigmaHlimLow, Rz10);
  return s;
}

// Contact stress, its limit and the safety of gear i (ISO 6336-2).
void GearPitting(tCore& c, const tPairInput& in, int i, const tSurfaceFactors& sf) {
  tPairRating& r = c.r;
  tGearRating& o = r.gear[i];
  const tGearInput& gi = in.gear[i];
  const tMaterialInput& mat = gi.material;
  o.sigma_H = o.Z_BD * r.sigma_H0 * std::sqrt(r.K_gamma * r.K_A * r.K_v * r.K_Hbeta * r.K_Halpha);
  o.Z_NT = LifeFactorZNT(mat.group, gi.limitedPittingAllowed, o.N_L);
  o.Z_NTstat = StaticZNT(mat.group, gi.limitedPittingAllowed);
  o.Z_L = sf.Z_L;
  o.Z_v = sf.Z_v;
  o.Z_R = sf.Z_R;
  o.Z_W = FactorZW(mat, in.gear[1 - i].material, in.gear[1 - i].R_zH, gi.R_zH, sf.rhoRed, in.op.lubricant.nu40, r.v);
  if (gi.Z_X && *gi.Z_X > 0.0) {
    o.Z_X = *gi.Z_X;
  } else {
    o.Z_X = 1.0;
    o.Z_XComputed = true;
  }
  c.limitH[i] = mat.sigma_Hlim * o.Z_L * o.Z_v * o.Z_R * o.Z_W * o.Z_X;
  o.sigma_HG = c.limitH[i] * o.Z_NT;
  o.S_H = Ratio(o.sigma_HG, o.sigma_H);
  o.sigma_HP = Div(o.sigma_HG, r.S_Hmin > 0.0 ? r.S_Hmin : 1.0, "minimum safety");
}

// Root stress, its limit and the safety of gear i (ISO 6336-3 method B; tip load in the DIN variant).
void GearRoot(tCore& c, const tPairInput& in, const tMeshGeo& m, int i) {
  tPairRating& r = c.r;
  tGearRating& o = r.gear[i];
  const tGearInput& gi = in.gear[i];
  const tGearGeo& gg = m.g[i];
  const tMaterialInput& mat = gi.material;
  const bool tipLoad = !in.mesh.iso2006;
  const double epsAn = m.eps_alpha / (std::cos(m.beta_b) * std::cos(m.beta_b));
  // The tooth form functions know no gear: their refusals name it and the values of its form.
  const tRefusalSubject subject("the tooth root of " + m.names.gear[i] + " (z = " + std::to_string(gg.z) + ", x = " +
                                NumText(gg.x) + ", d_a = " + NumText(gg.internal ? -gg.d_a : gg.d_a) +
                                " mm, tool h_aP0* = " + NumText(gg.h_fP / m.m_n) + ", rho_aP0* = " +
                                NumText(gg.rho_fP / m.m_n) + ")");
  const tRootForm f = gg.internal ? RootFormInternal(m.m_n, m.alpha_n, m.beta, m.beta_b, gg.zAbs, gg.x, gg.d, gg.d_a,
                                                     m.eps_alpha, gg.h_fP, gg.rho_fP, gg.s_pr, tipLoad, gg.d_f)
                                  : RootFormExternal(m.m_n, m.alpha_n, m.beta, m.beta_b, gg.zAbs, gg.x, gg.d, gg.d_a,
                                                     m.eps_alpha, gg.h_fP, gg.rho_fP, gg.s_pr, tipLoad);
  o.Y_F = f.Y_F;
  o.Y_S = f.Y_S;
  o.tipLoad = tipLoad;
  o.s_Fn = f.s_Fn;
  o.rho_F = f.rho_F;
  o.h_Fe = f.h_Fe;
  o.alpha_Fen_deg = Deg(f.alpha_Fen);
  o.theta_deg = Deg(f.theta);
  o.q_s = f.q_s;
  o.Y_eps = tipLoad ? 0.25 + 0.75 / epsAn : 1.0;
  // The static notch sensitivity is defined on Y_S of the load at the outer point of single pair
  // contact; the tip load's Y_Sa converts to it as Y_S = Y_Sa (0.6 + 0.4 eps_alphan). The fatigue
  // Y_deltarelT needs no conversion: its q_s = s_Fn/(2 rho_F) belongs to the critical section,
  // wherever the load acts.
  o.Y_Sstat = tipLoad ? f.Y_S * (0.6 + 0.4 * epsAn) : f.Y_S;
  o.Y_beta = HelixFactorRoot(m.eps_beta, m.beta);
  o.Y_B = 1.0;
  if (gi.s_RStar && *gi.s_RStar > 0.0) {
    const double sR = *gi.s_RStar * m.m_n;
    const double ht = (gg.d_a - gg.d_f) / 2.0;
    o.Y_B = RimThicknessFactor(gg.internal, sR, m.m_n, ht);
    if (gg.internal && sR / m.m_n < 1.75)
      r.warnings.push_back("the rim of " + m.names.gear[i] + " (s_R = " + NumText(sR) + " mm) is thinner than 1.75 m_n = " +
                           NumText(1.75 * m.m_n) + " mm, below the range of the rim factor Y_B; its root safety is uncertain");
    if (!gg.internal && sR / ht < 0.5)
      r.warnings.push_back("the rim of " + m.names.gear[i] + " (s_R = " + NumText(sR) + " mm) is thinner than 0.5 h_t = " +
                           NumText(0.5 * ht) + " mm, below the range of the rim factor Y_B; its root safety is uncertain");
  }
  o.Y_DT = DeepToothFactor(gi.isoQuality, epsAn);
  const double bF = std::min(gg.b, m.b_gem + 2.0 * m.m_n);
  o.sigma_F0 = r.F_t / (bF * m.m_n) * o.Y_F * o.Y_S * o.Y_beta * o.Y_B * o.Y_DT * o.Y_eps;
  o.sigma_F = o.sigma_F0 * r.K_gamma * r.K_A * r.K_v * r.K_Fbeta * r.K_Falpha;
  o.Y_ST = 2.0;
  const double sigmaFE = mat.sigma_FE > 0.0 ? mat.sigma_FE : o.Y_ST * mat.sigma_Flim;
  o.Y_A = gi.Y_A > 0.0 ? gi.Y_A : 1.0;
  o.Y_NT = LifeFactorYNT(mat.group, o.N_L);
  o.Y_NTstat = StaticYNT(mat.group);
  o.Y_deltarelT = FactorYdeltaRelT(mat, f.q_s);
  o.Y_RrelT = FactorYRrelT(mat.group, gi.R_zF);
  if (gi.Y_X && *gi.Y_X > 0.0) {
    o.Y_X = *gi.Y_X;
  } else {
    o.Y_X = FactorYX(mat.group, m.m_n);
    o.Y_XComputed = true;
  }
  c.limitF[i] = sigmaFE * o.Y_A * o.Y_deltarelT * o.Y_RrelT * o.Y_X;
  o.sigma_FG = c.limitF[i] * o.Y_NT;
  o.S_F = Ratio(o.sigma_FG, o.sigma_F);
  o.sigma_FP = Div(o.sigma_FG, r.S_Fmin > 0.0 ? r.S_Fmin : 1.0, "minimum safety");
}

// Static safeties of gear i under the peak torque T_stat (no dynamic or application factor).
void StaticSafeties(tPairRating& r, const tPairInput& in, int i, double T) {
  if (!(in.T1_stat && *in.T1_stat > 0.0)) return;
  tGearRating& o = r.gear[i];
  const tMaterialInput& mat = in.gear[i].material;
  const double k = *in.T1_stat / T;
  const double sigmaFE = mat.sigma_FE > 0.0 ? mat.sigma_FE : o.Y_ST * mat.sigma_Flim;
  const double sHst = o.Z_BD * r.sigma_H0 * std::sqrt(k * r.K_gamma * r.K_Hbeta * r.K_Halpha);
  o.S_Hstat = Ratio(mat.sigma_Hlim * o.Z_NTstat * o.Z_W * o.Z_X, sHst);
  const double sFst = o.sigma_F0 * k * r.K_gamma * r.K_Fbeta * r.K_Falpha;
  o.S_Fstat = Ratio(sigmaFE * o.Y_A * o.Y_NTstat * StaticYdeltaRelT(mat, o.Y_Sstat), sFst);
}

// Specific sliding at the tips and roots, and the tip clearances.
void SlidingAndClearance(tPairRating& r, const tMeshGeo& m) {
  const tSpecificSliding z = SpecificSliding(m);
  for (int i = 0; i < 2; ++i) {
    r.gear[i].zeta_a = z.zeta_a[i];
    r.gear[i].zeta_f = z.zeta_f[i];
  }
  const std::array<double, 2> c = TipClearances(m);
  for (int i = 0; i < 2; ++i) {
    r.gear[i].c = c[i];
    r.gear[i].cStar = c[i] / m.m_n;
  }
}

// Scuffing (and the second rating by ISO/TR 13989 when asked for) and the mesh efficiency.
void ScuffingAndEfficiency(tPairRating& r, const tPairInput& in, const tMeshGeo& m, double n) {
  const tMaterialInput& mat1 = in.gear[0].material;
  const tMaterialInput& mat2 = in.gear[1].material;
  tScuffingLoad L;
  L.F_t = r.F_t;
  L.K_A = r.K_A;
  L.K_v = r.K_v;
  L.K_Bbeta = r.K_Hbeta;
  L.K_Balpha = r.K_Halpha;
  L.K_gamma = r.K_gamma;
  L.n1 = n;
  L.theta_oil = in.op.theta_oil;
  L.X_S = in.mesh.X_S > 0.0 ? in.mesh.X_S : 1.0;
  L.X_mp = in.mesh.X_mp >= 1.0 ? in.mesh.X_mp : 1.0;
  L.R_a1 = in.gear[0].R_aH;
  L.R_a2 = in.gear[1].R_aH;
  L.E1 = mat1.E;
  L.nu1 = mat1.nu;
  L.E2 = mat2.E;
  L.nu2 = mat2.nu;
  L.oil = in.op.lubricant;
  r.scuffing = RateScuffing(m, L, r.warnings);
  if (in.mesh.tr13989) {
    const tScuffingFactors& f = *in.mesh.tr13989;
    tScuffingLoad L2 = L;
    if (Given(f.K_A)) L2.K_A = *f.K_A;
    if (Given(f.K_Balpha)) L2.K_Balpha = *f.K_Balpha;
    if (Given(f.K_Bbeta)) L2.K_Bbeta = *f.K_Bbeta;
    r.scuffing13989 = RateScuffing(m, L2, r.warnings);
  }
  r.efficiency = RateEfficiency(m, r.F_t, n, r.P, in.gear[0].R_aH, in.gear[1].R_aH, in.op.lubricant, in.op.theta_oil);
}

// The rating of one mesh at torque T on gear 1 and speed n of gear 1, with load cycles N: one
// step per factor group.
tCore RateCore(const tPairInput& in, const tMeshGeo& m, double T, double n, const std::array<double, 2>& N) {
  tCore c;
  tPairRating& r = c.r;
  MeshEcho(r, in, m);
  LoadAndSpeed(r, m, T, n);
  PittingMeshFactors(r, in, m);
  LoadFactors(r, in, m);
  const auto [Z_B, Z_D] = SinglePairContactFactors(m, r.warnings);
  r.gear[0].Z_BD = Z_B;
  r.gear[1].Z_BD = Z_D;
  const tSurfaceFactors sf = SurfaceFactors(in, r, m);
  const double nGear[2] = {n, n * m.g[0].zAbs / m.g[1].zAbs};
  for (int i = 0; i < 2; ++i) {
    tGearRating& o = r.gear[i];
    GearEcho(o, in.gear[i], m.g[i]);
    o.n = nGear[i];
    o.N_L = N[i];
    GearPitting(c, in, i, sf);
    GearRoot(c, in, m, i);
    StaticSafeties(r, in, i, T);
  }
  SlidingAndClearance(r, m);
  ScuffingAndEfficiency(r, in, m, n);
  return c;
}

// Miner's rule: the load multiplier k at which the damage sum reaches 1 (stress ~ k^expo).
double MinerMultiplier(const std::vector<double>& ratio, const std::vector<double>& cycles, double expo,
                       const std::function<double(double)>& allowed, double& damageAtNominal) {
  auto damage = [&](double k) {
    const double f = std::pow(k, expo);
    double D = 0.0;
    for (size_t j = 0; j < ratio.size(); ++j) {
      if (cycles[j] <= 0.0 || ratio[j] <= 0.0) continue;
      const double Na = allowed(ratio[j] * f);
      if (Na <= 0.0) return std::numeric_limits<double>::infinity();
      if (std::isfinite(Na)) D += cycles[j] / Na;
    }
    return D;
  };
  const double D1 = damage(1.0);
  damageAtNominal = std::isfinite(D1) ? std::min(D1, kMaxSafety) : kMaxSafety;
  double lo = std::log(1e-6), hi = std::log(1e6);
  if (damage(std::exp(hi)) < 1.0) return kMaxSafety;
  if (damage(std::exp(lo)) >= 1.0) return 1e-6;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (damage(std::exp(mid)) < 1.0) lo = mid;
    else hi = mid;
  }
  return std::exp(0.5 * (lo + hi));
}

void CheckResultFinite(const tPairRating& r) {
  const double mesh[] = {r.F_t, r.v, r.KStar, r.K_v, r.K_Hbeta, r.K_Halpha, r.K_Fbeta, r.K_Falpha, r.Z_H,
                         r.Z_E, r.Z_eps, r.sigma_H0, r.eps_alpha, r.eps_beta, r.scuffing.S_B, r.scuffing.S_SL,
                         r.efficiency.eta, r.efficiency.P_V, r.cPrime, r.c_gamma};
  for (double v : mesh) Finite(v, "a safety, stress or factor of the mesh");
  for (const tGearRating& g : r.gear) {
    const double vals[] = {g.sigma_H, g.sigma_HG, g.S_H, g.sigma_F, g.sigma_FG, g.S_F, g.Y_F, g.Y_S, g.zeta_a,
                           g.zeta_f, g.s_an, g.s_Kn, g.d_Nf, g.d_Na, g.c, g.S_Hstat, g.S_Fstat, g.D_H, g.D_F};
    for (double v : vals) Finite(v, "a safety, stress or factor of a gear");
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

tMaterialGroup MaterialGroupFromText(const std::string& groupWord, const std::string& heatTreatment) {
  const std::string g = UpperCaseAscii(groupWord);
  if (g == "EH") return tMaterialGroup::Eh;
  if (g == "IF") return tMaterialGroup::IF;
  if (g == "NT") return tMaterialGroup::NT;
  if (g == "NV") return tMaterialGroup::NV;
  if (g == "NVC") return tMaterialGroup::NVC;
  if (g == "V") return tMaterialGroup::V;
  if (g == "ST") return tMaterialGroup::St;
  if (g == "GGG") return tMaterialGroup::GGG;
  if (g == "GG") return tMaterialGroup::GG;
  if (g == "GTS") return tMaterialGroup::GTS;
  const std::string h = UpperCaseAscii(heatTreatment);
  if (h == "EINSATZGEHAERTET") return tMaterialGroup::Eh;
  if (h == "VERGUETET") return tMaterialGroup::V;
  if (h == "NITRIERT") return tMaterialGroup::NT;
  if (h == "NITROCARBURIERT") return tMaterialGroup::NVC;
  if (h == "INDUKTIONSGEHAERTET" || h == "FLAMMGEHAERTET") return tMaterialGroup::IF;
  if (h == "NORMALGEGLUEHT") return tMaterialGroup::St;
  if (h == "GUSSEISEN") return tMaterialGroup::GGG;
  return tMaterialGroup::Eh;
}

const char* MaterialGroupName(tMaterialGroup g) {
  switch (g) {
    case tMaterialGroup::Eh: return "Eh";
    case tMaterialGroup::IF: return "IF";
    case tMaterialGroup::NT: return "NT";
    case tMaterialGroup::NV: return "NV";
    case tMaterialGroup::NVC: return "NVC";
    case tMaterialGroup::V: return "V";
    case tMaterialGroup::St: return "St";
    case tMaterialGroup::GGG: return "GGG";
    case tMaterialGroup::GG: return "GG";
    case tMaterialGroup::GTS: return "GTS";
  }
  return "Eh";
}

tBaseOil BaseOilFromText(const std::string& word) {
  const std::string w = UpperCaseAscii(word);
  if (w == "PAO") return tBaseOil::PAO;
  if (w == "PG" || w == "POLYGLYKOL") return tBaseOil::PG;
  if (w == "ESTER") return tBaseOil::Ester;
  if (w == "PHOSPHATESTER") return tBaseOil::PhosphateEster;
  if (w == "TRAKTION") return tBaseOil::Traction;
  return tBaseOil::Mineral;
}

double LoadSharingFactor(int planets) { return PlanetFactor(planets); }

std::vector<std::string> RingGearMethodDescription() {
  return {
      "Ring gear: stand-in method in the manner of VDI 2737 (not the guideline itself):",
      "  tooth root stress sigma_F of the ring by ISO 6336-3 (rack substitute of the cutter, Y_B from s_R);",
      "  rim of thickness s_R = s_R* m_n as a thin ring of mean radius R = (|d_f| + s_R)/2 under p equal",
      "  radial planet forces F_r = F_t K_gamma K_A K_v tan(alpha_wt), alpha = pi/p:",
      "  M_load = F_r R/2 (1/alpha - cot alpha), M_mid = F_r R/2 (1/alpha - 1/sin alpha), sigma = 6 M/(b s_R^2);",
      "  S_F = sigma_FG/(sigma_F + |sigma_rim,load|); static load (K_A K_v = 1, peak torque):",
      "  S_FstA = sigma_FE Y_NT,st Y_delta,st/(sigma_F,st + |sigma_rim,load,st|),",
      "  S_FstVb = R_p0.2/sigma_F,st, S_FstViE = R_p0.2/|sigma_rim,load,st|, S_FstVaE = R_p0.2/|sigma_rim,mid,st|,",
      "  S_FstV = min(S_FstVb, S_FstViE, S_FstVaE).",
  };
}

double ProfileShiftSum(int z1, int z2, double m_n, double alpha_n_deg, double beta_deg, double a_w) {
  if (z1 <= 0 || z2 == 0 || z1 + z2 == 0 || !(m_n > 0.0) || !(a_w > 0.0))
    Refuse("the tooth numbers z1 = " + std::to_string(z1) + ", z2 = " + std::to_string(z2) +
           ", the module m_n = " + NumText(m_n) + " mm and the centre distance a = " + NumText(a_w) +
           " mm give no profile shift sum (z1 > 0, z1 + z2 other than 0, m_n > 0 and a > 0 are needed)");
  const double an = RadPiFirst(alpha_n_deg), b = RadPiFirst(std::fabs(beta_deg));
  const double mt = m_n / std::cos(b);
  const double at = std::atan(std::tan(an) / std::cos(b));
  const double ad = std::fabs((z1 + z2) * mt / 2.0);
  const double cw = ad * std::cos(at) / a_w;
  if (!(cw > 0.0 && cw < 1.0))
    Refuse("the centre distance a = " + NumText(a_w) +
           " mm gives no working pressure angle: it must be greater than a_d cos alpha_t = " +
           NumText(ad * std::cos(at)) + " mm");
  return (z1 + z2) * (Inv(std::acos(cw)) - Inv(at)) / (2.0 * std::tan(an));
}

double RootDiameter(const tGearInput& g, double m_n, double alpha_n_deg, double beta_deg) {
  tGearInput h = g;
  h.d_f.reset();
  h.d_a.reset();
  // The root does not depend on the mate: rate the gear against a dummy external pinion-free
  // geometry by the same formulas as the mesh builder.
  const double an = RadPiFirst(alpha_n_deg), b = RadPiFirst(std::fabs(beta_deg));
  if (!(m_n > 0.0) || g.z == 0)
    Refuse("the root diameter needs a module m_n > 0 (now " + NumText(m_n) +
           " mm) and a tooth number other than 0 (now " + std::to_string(g.z) + ")");
  const double mt = m_n / std::cos(b);
  const double at = std::atan(std::tan(an) / std::cos(b));
  const double d = std::abs(g.z) * mt;
  const double xE0 = GeneratingShift(g, m_n, an);
  const tToolInput& t = g.tool;
  if (g.z > 0) return d + 2.0 * xE0 * m_n - 2.0 * t.h_aP0Star * m_n;
  if (t.z0 > 0) {
    const double invW0 = Inv(at) + 2.0 * std::tan(an) * (t.x0 + xE0) / (t.z0 + g.z);
    const double aw0 = InvInverse(invW0);
    const double a0 = std::fabs((t.z0 + g.z) * mt * std::cos(at) / (2.0 * std::cos(aw0)));
    const double da0 = t.z0 * mt + 2.0 * m_n * (t.h_aP0Star + t.x0);
    return -(2.0 * a0 + da0);
  }
  return -(d + 2.0 * m_n * (t.h_aP0Star - xE0));
}

tPairRating RatePair(const tPairInput& in) {
  // A mesh of a planetary stage: a refusal that names neither the mesh nor one of its gears (a
  // value of the calculation that is not finite, a division by zero) is told with the mesh.
  std::optional<tRefusalSubject> subject;
  if (!in.names.mesh.empty()) subject.emplace(in.names);
  const std::array<std::string, 2>& name = in.names.gear;
  for (int i = 0; i < 2; ++i) CheckMaterial(in.gear[i].material, name[i]);
  if (!std::isfinite(in.n1) || in.n1 == 0.0)
    Refuse(in.names, "the speed n = " + NumText(in.n1, 2) + " 1/min of " + name[0] + InMesh(in.names) + " must not be 0");
  const double n = std::fabs(in.n1);
  double T;
  if (in.T1 && std::isfinite(*in.T1) && *in.T1 > 0.0) T = *in.T1;
  else if (in.P && std::isfinite(*in.P) && *in.P > 0.0) T = 30000.0 * *in.P / (kPi * n);
  else
    Refuse(in.names, "the torque of " + name[0] + InMesh(in.names) +
           " (T = " + (in.T1 ? NumText(*in.T1, 2) + " N m" : std::string("not given")) + ") or the power (P = " +
           (in.P ? NumText(*in.P, 2) + " kW" : std::string("not given")) + ") must be greater than 0");
  if (!(in.op.L_h >= 0.0))
    Refuse("the required life L_h = " + NumText(in.op.L_h, 1) + " h must not be negative");

  const tMeshGeo m = BuildMeshGeometry(in.gear, in.m_n, in.alpha_n_deg, in.beta_deg, in.a_w, in.mesh.b_mv, in.names);
  const double nGear[2] = {n, n * m.g[0].zAbs / m.g[1].zAbs};
  std::array<double, 2> N{};
  for (int i = 0; i < 2; ++i) {
    N[i] = in.N_L[i] ? *in.N_L[i] : 60.0 * in.op.L_h * nGear[i];
    if (!std::isfinite(N[i]) || N[i] < 0.0)
      Refuse(in.names, "the number of load cycles N_L = " + NumText(N[i], 0) + " of " + name[i] + InMesh(in.names) +
             " must not be negative");
  }
  tCore nominal = RateCore(in, m, T, n, N);
  tPairRating r = std::move(nominal.r);

  if (!in.op.spectrum.empty()) {
    double shareSum = 0.0;
    // Step k of the spectrum with its three shares, as a message names it.
    auto stepText = [&](size_t k) {
      const tLoadStep& s = in.op.spectrum[k];
      return "load spectrum step " + std::to_string(k + 1) + " (torque share " + NumText(s.torqueFactor) +
             ", speed share " + NumText(s.speedFactor) + ", share of the load cycles " + NumText(s.cycleShare) + ")";
    };
    for (size_t k = 0; k < in.op.spectrum.size(); ++k) {
      const tLoadStep& s = in.op.spectrum[k];
      if (!std::isfinite(s.cycleShare) || s.cycleShare < 0.0 || !std::isfinite(s.torqueFactor) ||
          s.torqueFactor < 0.0 || !std::isfinite(s.speedFactor))
        Refuse(stepText(k) + ": the torque share and the share of the load cycles must not be negative");
      shareSum += s.cycleShare;
    }
    if (!(shareSum > 0.0))
      Refuse("the load spectrum has no load cycles (the shares of the load cycles sum to " + NumText(shareSum) +
             "; the sum must be greater than 0)");
    std::array<std::vector<double>, 2> rH, rF, cyc;
    for (size_t k = 0; k < in.op.spectrum.size(); ++k) {
      const tLoadStep& s = in.op.spectrum[k];
      if (s.cycleShare <= 0.0 || s.torqueFactor <= 0.0) continue;
      if (s.speedFactor == 0.0)
        Refuse(stepText(k) + ": a step with load cycles and torque needs a speed share other than 0");
      const tCore step = RateCore(in, m, T * s.torqueFactor, n * std::fabs(s.speedFactor), N);
      for (int i = 0; i < 2; ++i) {
        rH[i].push_back(Ratio(step.r.gear[i].sigma_H, step.limitH[i]));
        rF[i].push_back(Ratio(step.r.gear[i].sigma_F, step.limitF[i]));
        cyc[i].push_back(N[i] * s.cycleShare / shareSum);
      }
    }
    for (int i = 0; i < 2; ++i) {
      const tGearInput& gi = in.gear[i];
      tGearRating& o = r.gear[i];
      const tMaterialGroup grp = gi.material.group;
      const bool lim = gi.limitedPittingAllowed;
      const double kH = MinerMultiplier(rH[i], cyc[i], 0.5,
                                        [&](double x) { return CyclesForZNT(grp, lim, x); }, o.D_H);
      const double kF = MinerMultiplier(rF[i], cyc[i], 1.0, [&](double x) { return CyclesForYNT(grp, x); }, o.D_F);
      o.S_H = std::min(std::sqrt(kH), kMaxSafety);
      o.S_F = std::min(kF, kMaxSafety);
    }
    r.spectrumUsed = true;
  }
  CheckResultFinite(r);
  return r;
}

tMeshNames PlanetaryMeshNames(int k) {
  constexpr tGearSetKind kStage = tGearSetKind::Planetary;
  return {{GearInSentence(kStage, k), GearInSentence(kStage, k + 1)}, MeshNoun(kStage, k, k + 1)};
}

namespace {

// The data of a stage that no meshes can be built from.
void CheckStage(const tPlanetaryInput& in) {
  if (in.p < 1) Refuse("the number of planets p = " + std::to_string(in.p) + " must be at least 1");
  if (in.sun.z <= 0 || in.planet.z <= 0)
    Refuse("the sun (z = " + std::to_string(in.sun.z) + ") and the planet (z = " + std::to_string(in.planet.z) +
           ") need positive tooth numbers");
  if (in.ring.z >= 0)
    Refuse("the ring gear (z = " + std::to_string(in.ring.z) + ") needs a negative tooth number (an internal gear)");
  if (!std::isfinite(in.n_S)) Refuse("the carrier speed n_S is not a finite number");
  if (!(in.T_Zmesh > 0.0) || !std::isfinite(in.T_Zmesh))
    Refuse("the sun torque per planet mesh T = " + NumText(in.T_Zmesh, 2) + " N m must be greater than 0");
}

// Absolute and carrier-relative speeds of the stage (ring gear fixed when the sun's speed is not
// given); returns the planet's speed relative to the carrier.
double StageSpeeds(tPlanetaryRating& out, const tPlanetaryInput& in) {
  const double zZ = in.sun.z, zP = in.planet.z, zH = in.ring.z;
  out.n_S = in.n_S;
  out.n_Z = in.n_Z ? *in.n_Z : in.n_S * (1.0 - zH / zZ);
  out.n_Zrel = out.n_Z - in.n_S;
  if (!std::isfinite(out.n_Z) || std::fabs(out.n_Zrel) < 1e-9)
    Refuse("the sun (n = " + NumText(out.n_Z, 2) + " 1/min) and the carrier (n_S = " + NumText(in.n_S, 2) +
           " 1/min) turn at the same speed: the meshes do not move");
  const double nPrel = -(zZ / zP) * out.n_Zrel;
  out.n_P = nPrel + in.n_S;
  out.n_Hrel = out.n_Zrel * zZ / zH;
  return nPrel;
}

// One mesh of the stage as a gear pair: gear a drives b with torque T at speed n, N1 and N2 load
// cycles, the stage's load sharing and the mesh's multiple-mating factor.
struct tStageMesh {
  const tGearInput& a;
  const tGearInput& b;
  tMeshNames names;
  const tMeshOptions& opt;
  double T, n, N1, N2;
  std::optional<double> Tstat;
  double X_mp;
};
tPairInput StageMeshInput(const tPlanetaryInput& in, const tStageMesh& s) {
  tPairInput p;
  p.gear = {s.a, s.b};
  p.names = s.names;
  p.m_n = in.m_n;
  p.alpha_n_deg = in.alpha_n_deg;
  p.beta_deg = in.beta_deg;
  p.a_w = in.a_w;
  p.T1 = s.T;
  p.n1 = s.n;
  p.T1_stat = s.Tstat;
  p.gear1Drives = in.sunDrives;
  p.mesh = s.opt;
  p.mesh.X_mp = s.X_mp;
  if (!p.mesh.K_gamma || !(*p.mesh.K_gamma > 0.0)) p.mesh.K_gamma = LoadSharingFactor(in.p);
  p.op = in.op;
  p.N_L = {s.N1, s.N2};
  return p;
}

// Static torque per mesh: given, or from the static carrier torque (ring fixed).
std::optional<double> StaticSunTorque(const tPlanetaryInput& in) {
  if (in.T_Zmesh_stat) return in.T_Zmesh_stat;
  if (in.T_S_stat && *in.T_S_stat > 0.0)
    return *in.T_S_stat / (in.p * (1.0 - static_cast<double>(in.ring.z) / in.sun.z));
  return std::nullopt;
}

// The sun - planet and planet - ring meshes (p planets each) and the stage's mesh efficiency.
void RateStageMeshes(tPlanetaryRating& out, const tPlanetaryInput& in, double nPrel, std::optional<double> Tstat) {
  const double zZ = in.sun.z, zP = in.planet.z;
  const double Lh = in.op.L_h;
  // The sun and the ring gear mesh with p planets, a planet with two gears: each mesh's bulk
  // temperature carries the larger multiple-mating factor of its members.
  const double XmpZ = MultipleMatingFactor(in.p), XmpP = MultipleMatingFactor(2), XmpH = MultipleMatingFactor(in.p);
  std::optional<double> TPstat;
  if (Tstat) TPstat = *Tstat * zP / zZ;
  const double nZrel = std::fabs(out.n_Zrel), nP = std::fabs(nPrel), nHrel = std::fabs(out.n_Hrel);
  out.zp = RatePair(StageMeshInput(in, {in.sun, in.planet, PlanetaryMeshNames(0), in.zp, in.T_Zmesh, nZrel,
                                        60.0 * Lh * nZrel * in.p, 60.0 * Lh * nP, Tstat, std::max(XmpZ, XmpP)}));
  out.ph = RatePair(StageMeshInput(in, {in.planet, in.ring, PlanetaryMeshNames(1), in.ph, in.T_Zmesh * zP / zZ, nP,
                                        60.0 * Lh * nP, 60.0 * Lh * nHrel * in.p, TPstat, std::max(XmpP, XmpH)}));
  for (tPairRating* r : {&out.zp, &out.ph}) {
    r->efficiency.P_mesh *= in.p;
    r->efficiency.P_V *= in.p;
  }
  const double Pin = in.T_Zmesh * in.p * std::fabs(out.n_Z) * 2.0 * kPi / 60.0 / 1000.0;
  out.eta = Pin > 0.0 ? 1.0 - (out.zp.efficiency.P_V + out.ph.efficiency.P_V) / Pin : 1.0;
}

// Ring gear: ISO root stress plus the bending of a thin rim under the planet forces.
void RingGearCheck(tPlanetaryRating& out, const tPlanetaryInput& in, std::optional<double> Tstat) {
  tRingGearRating& ring = out.ring;
  const tPairRating& ph = out.ph;
  const tGearRating& rg = ph.gear[1];
  if (in.ring.s_RStar && *in.ring.s_RStar > 0.0) {
    ring.s_R = *in.ring.s_RStar * in.m_n;
  } else {
    ring.s_R = 3.5 * in.m_n;
    out.warnings.push_back("the rim thickness of the ring gear is not given (Rel_Kranzdicke); its rim check assumes s_R = 3.5 m_n = " +
                           NumText(ring.s_R) + " mm");
  }
  ring.R = (std::fabs(rg.d_f) + ring.s_R) / 2.0;
  const double tanAwt = std::tan(RadPiFirst(ph.alpha_wt_deg));
  ring.F_t = ph.F_t * ph.K_gamma * ph.K_A * ph.K_v;
  ring.F_r = ring.F_t * tanAwt;
  int pr = in.p;
  if (pr < 2) {
    pr = 2;
    out.warnings.push_back("the rim check of the ring gear needs at least two planets; it is computed for two (the stage has " +
                           std::to_string(in.p) + ")");
  }
  const double al = kPi / pr;
  const double kLoad = 0.5 * (1.0 / al - 1.0 / std::tan(al));
  const double kMid = 0.5 * (1.0 / al - 1.0 / std::sin(al));
  ring.M_load = ring.F_r * ring.R * kLoad;
  ring.M_mid = ring.F_r * ring.R * kMid;
  const double W = rg.b * ring.s_R * ring.s_R / 6.0;
  ring.sigma_rimLoad = Div(ring.M_load, W, "the rim stress of the ring gear (rim section 0)");
  ring.sigma_rimMid = Div(ring.M_mid, W, "the rim stress of the ring gear (rim section 0)");
  ring.sigma_F = rg.sigma_F;
  ring.sigma_FG = rg.sigma_FG;
  const double Tst = Tstat ? *Tstat : in.op.K_A * in.T_Zmesh;
  const double kst = Tst / in.T_Zmesh;
  ring.sigma_Fstat = rg.sigma_F0 * kst * ph.K_gamma * ph.K_Fbeta * ph.K_Falpha;
  const double FrSt = ph.F_t * kst * ph.K_gamma * tanAwt;
  ring.sigma_rimLoadStat = FrSt * ring.R * kLoad / W;
  ring.sigma_rimMidStat = FrSt * ring.R * kMid / W;
  const tMaterialInput& mat = in.ring.material;
  const double sigmaFE = mat.sigma_FE > 0.0 ? mat.sigma_FE : 2.0 * mat.sigma_Flim;
  ring.S_F2737 = Ratio(ring.sigma_FG, ring.sigma_F + std::fabs(ring.sigma_rimLoad));
  ring.S_FstA = Ratio(sigmaFE * StaticYNT(mat.group) * StaticYdeltaRelT(mat, rg.Y_Sstat),
                      ring.sigma_Fstat + std::fabs(ring.sigma_rimLoadStat));
  ring.S_FstVb = Ratio(mat.R_p02, ring.sigma_Fstat);
  ring.S_FstViE = Ratio(mat.R_p02, std::fabs(ring.sigma_rimLoadStat));
  ring.S_FstVaE = Ratio(mat.R_p02, std::fabs(ring.sigma_rimMidStat));
  ring.S_FstV = std::min({ring.S_FstVb, ring.S_FstViE, ring.S_FstVaE});
}

}  // namespace

tPlanetaryRating RatePlanetary(const tPlanetaryInput& in) {
  CheckStage(in);
  tPlanetaryRating out;
  out.p = in.p;
  const double nPrel = StageSpeeds(out, in);
  const std::optional<double> Tstat = StaticSunTorque(in);
  RateStageMeshes(out, in, nPrel, Tstat);
  RingGearCheck(out, in, Tstat);
  const tRingGearRating& ring = out.ring;
  const double vals[] = {ring.S_F2737, ring.S_FstA, ring.S_FstVb, ring.S_FstViE, ring.S_FstVaE, ring.S_FstV,
                         out.eta, out.n_Z, out.n_P};
  for (double v : vals) Finite(v, "a safety of the ring gear");
  return out;
}

void SplitProfileShift(tPairInput& in, int mode) {
  const double sum = ProfileShiftSum(in.gear[0].z, in.gear[1].z, in.m_n, in.alpha_n_deg, in.beta_deg, in.a_w);
  const int z1 = in.gear[0].z, z2 = in.gear[1].z;
  auto set = [&](double x1) {
    in.gear[0].x = x1;
    in.gear[1].x = sum - x1;
  };
  if (mode == 7) {
    set(sum / 2.0);
    return;
  }
  if (mode == 1) {
    const double u = std::fabs(static_cast<double>(z2) / z1);
    const double den = std::log10(std::fabs(static_cast<double>(z1) * z2) / 100.0);
    if (z2 < 0 || std::fabs(den) < 1e-9) set(sum / 2.0);
    else set(sum / 2.0 + (0.5 - sum / 2.0) * std::log10(u) / den);
    return;
  }
  if (mode < 2 || mode > 6) throw ERatingError("profile shift split mode must lie between 1 and 7");
  // Modes 2..6: x1 such that the chosen value is equal on both gears (bisection on x1).
  auto diff = [&](double x1, double& out) {
    tPairInput t = in;
    t.gear[0].x = x1;
    t.gear[1].x = sum - x1;
    try {
      const tMeshGeo m = BuildMeshGeometry(t.gear, t.m_n, t.alpha_n_deg, t.beta_deg, t.a_w, t.mesh.b_mv, t.names);
      switch (mode) {
        case 2:
        case 3:
        case 4:
        case 6: {
          t.T1 = 1000.0;
          t.P.reset();
          t.n1 = 1000.0;
          const tCore c = RateCore(t, m, 1000.0, 1000.0, {1e7, 1e7});
          const tGearRating& a = c.r.gear[0];
          const tGearRating& b = c.r.gear[1];
          if (mode == 2) out = std::fabs(a.zeta_a) - std::fabs(b.zeta_a);
          else if (mode == 3) out = std::fabs(a.zeta_f) - std::fabs(b.zeta_f);
          else if (mode == 4) out = a.Y_F * a.Y_S - b.Y_F * b.Y_S;
          else out = a.sigma_H - b.sigma_H;
          break;
        }
        case 5: out = m.eps_1 - m.eps_2; break;
      }
      return std::isfinite(out);
    } catch (const ERatingError&) {
      return false;
    }
  };
  const int steps = 100;
  double prevX = 0, prevF = 0;
  bool havePrev = false;
  for (int i = 0; i <= steps; ++i) {
    const double x = -1.0 + 2.5 * i / steps;
    double f;
    if (!diff(x, f)) {
      havePrev = false;
      continue;
    }
    if (havePrev && ((prevF <= 0.0 && f >= 0.0) || (prevF >= 0.0 && f <= 0.0))) {
      double lo = prevX, hi = x, flo = prevF;
      for (int k = 0; k < 60; ++k) {
        const double mid = 0.5 * (lo + hi);
        double fm;
        if (!diff(mid, fm)) break;
        if ((flo <= 0.0) == (fm <= 0.0)) {
          lo = mid;
          flo = fm;
        } else {
          hi = mid;
        }
      }
      set(0.5 * (lo + hi));
      return;
    }
    prevX = x;
    prevF = f;
    havePrev = true;
  }
  throw ERatingError("profile shift split mode " + std::to_string(mode) + " has no solution for this gear pair");
}
