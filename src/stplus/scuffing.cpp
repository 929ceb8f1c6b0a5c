// Scuffing by the flash and integral temperature methods, calibrated on the FZG A test, and
// mesh efficiency by the loss-degree model.
#include "stplus/scuffing.h"

#include "stplus/iso6336_factors.h"

#include <algorithm>
#include <cmath>

namespace iso6336 {

namespace {

constexpr double kThermalContact = 12500.0;  // B_M of steel, sqrt(lambda rho c) [N/(m s^0.5 K)]
constexpr int kPathPoints = 201;

// Number of tooth pairs in contact at rho1 (positions one base pitch apart on the path).
int PairsInContact(const tMeshGeo& m, double rho1) {
  int n = 0;
  for (int k = -3; k <= 3; ++k) {
    const double r = rho1 + k * m.p_bt;
    if (r >= m.rhoA1 - 1e-12 && r <= m.rhoE1 + 1e-12) ++n;
  }
  return std::max(n, 1);
}

// Share of the load carried by the tooth pair at rho1 (spur: 1/3..2/3 in the double contact
// zones, 1 in single contact; helical: blended towards the even share 1/eps_alpha).
double LoadShare(const tMeshGeo& m, double rho1) {
  double spur;
  if (m.eps_alpha < 1.0) {
    spur = 1.0;
  } else if (m.eps_alpha >= 2.0) {
    spur = 1.0 / PairsInContact(m, rho1);
  } else {
    const double ab = m.rhoB1 - m.rhoA1;  // length of each double contact zone
    if (rho1 < m.rhoB1) spur = 1.0 / 3.0 + (ab > 0 ? (rho1 - m.rhoA1) / ab : 0.0) / 3.0;
    else if (rho1 > m.rhoD1) spur = 1.0 / 3.0 + (ab > 0 ? (m.rhoE1 - rho1) / ab : 0.0) / 3.0;
    else spur = 1.0;
  }
  const double eb = std::min(m.eps_beta, 1.0);
  return (1.0 - eb) * spur + eb / m.eps_alpha;
}

double KBgamma(double eps_gamma) {
  if (eps_gamma <= 2.0) return 1.0;
  if (eps_gamma < 3.5) return 1.0 + 0.2 * std::sqrt((eps_gamma - 2.0) * (5.0 - eps_gamma));
  return 1.3;
}

}  // namespace

double LubricantFactorXL(tBaseOil oil) {
  switch (oil) {
    case tBaseOil::Mineral: return 1.0;
    case tBaseOil::PAO: return 0.8;
    case tBaseOil::PG: return 0.7;
    case tBaseOil::Ester: return 0.8;
    case tBaseOil::PhosphateEster: return 1.3;
    case tBaseOil::Traction: return 1.5;
  }
  return 1.0;
}

tScuffingRating ScuffingTemperatures(const tMeshGeo& m, const tScuffingLoad& L) {
  tScuffingRating s;
  s.theta_oil = L.theta_oil;
  const tGearGeo& g1 = m.g[0];
  const double omega1 = 2.0 * kPi * L.n1 / 60.0;
  const double omega2 = omega1 / m.u;
  const double v_t = std::fabs(omega1) * g1.d_w / 2000.0;  // m/s
  if (!(v_t > 0.0))
    Refuse(m.names, MeshSubject(m.names) + " has no pitch-line velocity (scuffing): the speed of " + m.names.gear[0] +
           " must not be 0");
  const double cosbb = std::cos(m.beta_b);
  s.K_Bgamma = KBgamma(m.eps_gamma);
  s.w_Bt = L.K_A * L.K_v * L.K_Bbeta * L.K_Balpha * L.K_gamma * Div(L.F_t, m.b_gem, "the load per common face width");
  const double rhoRedC = m.RhoRed(m.rhoC1) / cosbb;  // normal section [mm]
  const double vSum = 2.0 * v_t * std::sin(m.alpha_wt);
  const double eta = DynamicViscosity(L.oil, L.theta_oil);
  const double Ra = std::max(0.01, 0.5 * (L.R_a1 + L.R_a2));
  s.X_R = 2.2 * std::pow(Ra / rhoRedC, 0.25);
  s.X_L = LubricantFactorXL(L.oil.baseOil);
  s.mu_mC = 0.045 * std::pow(s.w_Bt * s.K_Bgamma / (vSum * rhoRedC), 0.2) * std::pow(eta, -0.05) * s.X_R * s.X_L;
  const double Estar = 1.0 / ((1.0 - L.nu1 * L.nu1) / L.E1 + (1.0 - L.nu2 * L.nu2) / L.E2);
  // Flash temperature (Blok) at points along the path of contact.
  double sum = 0.0, maxT = 0.0;
  const double aw = std::fabs(omega1);
  const double bw = std::fabs(omega2);
  for (int i = 0; i < kPathPoints; ++i) {
    const double rho1 = m.rhoA1 + (m.rhoE1 - m.rhoA1) * i / (kPathPoints - 1);
    const double rho2 = m.Rho2(rho1);
    const double share = LoadShare(m, rho1);
    const double w = share * s.K_Bgamma * s.w_Bt / std::cos(m.alpha_wt);  // N/mm
    const double rhoN = std::max(m.RhoRed(rho1), 1e-6) / cosbb;           // mm
    const double bH = std::sqrt(4.0 * w * rhoN / (kPi * Estar));           // mm
    const double v1 = aw * rho1 / 1000.0, v2 = bw * rho2 / 1000.0;         // m/s
    double t = 0.0;
    const double sv = std::sqrt(std::max(0.0, v1)) + std::sqrt(std::max(0.0, v2));
    if (sv > 0.0 && bH > 0.0)
      t = 1.11 * s.mu_mC * (w * 1000.0) * std::fabs(v1 - v2) / (kThermalContact * sv * std::sqrt(bH / 1000.0));
    const double weight = (i == 0 || i == kPathPoints - 1) ? 0.5 : 1.0;
    sum += weight * t;
    maxT = std::max(maxT, t);
  }
  s.theta_flaint = Finite(sum / (kPathPoints - 1), "flash temperature");
  s.theta_flamax = Finite(maxT, "flash temperature");
  const double tipT = s.theta_flamax;
  s.theta_flaE = tipT;
  s.X_eps = tipT > 0.0 ? s.theta_flaint / tipT : 0.0;
  s.X_mp = L.X_mp;
  s.theta_M = L.theta_oil + 0.7 * L.X_S * L.X_mp * s.theta_flaint;
  s.theta_int = s.theta_M + 1.5 * s.theta_flaint;
  s.theta_B = s.theta_M + s.theta_flamax;
  return s;
}

double FzgStageTorque(int stage) {
  static const double T[] = {3.3, 13.7, 35.3, 60.8, 94.1, 135.3, 183.4, 239.3, 302.0, 372.6, 450.1, 534.5};
  if (stage < 1 || stage > 12) throw ERatingError("FZG load stage must lie between 1 and 12");
  return T[stage - 1];
}

tPairInput FzgAInput(int stage, const tLubricantInput& oil) {
  tPairInput in;
  in.m_n = 4.5;
  in.alpha_n_deg = 20.0;
  in.beta_deg = 0.0;
  in.a_w = 91.5;
  const int z[2] = {16, 24};
  const double x[2] = {0.8532, -0.5};
  const double da[2] = {88.8, 112.5};
  for (int i = 0; i < 2; ++i) {
    tGearInput& g = in.gear[i];
    g.z = z[i];
    g.x = x[i];
    g.b = 20.0;
    g.d_a = da[i];
    g.R_aH = 0.35;
    g.R_zH = 2.5;
    g.isoQuality = 5;
    g.material.name = "20MnCr5";
    g.material.group = tMaterialGroup::Eh;
    g.Z_X = 1.0;
    g.Y_X = 1.0;
  }
  in.T1 = FzgStageTorque(stage);
  in.n1 = 2170.0;
  in.op.K_A = 1.0;
  in.op.lubricant = oil;
  in.op.theta_oil = 90.0;
  in.mesh.K_v = 1.0;
  in.mesh.K_Hbeta = 1.0;
  in.mesh.K_Halpha = 1.0;
  in.mesh.K_Fbeta = 1.0;
  in.mesh.K_Falpha = 1.0;
  in.mesh.X_S = 1.0;
  in.mesh.runningIn = true;
  return in;
}

tScuffingRating RateScuffing(const tMeshGeo& m, const tScuffingLoad& load, std::vector<std::string>& warnings) {
  tScuffingRating s = ScuffingTemperatures(m, load);
  int stage = load.oil.fzgDamageStage;
  if (stage < 1 || stage > 12) {
    const int clamped = std::clamp(stage, 1, 12);
    warnings.push_back("the FZG damage load stage " + std::to_string(stage) + " of the lubricant \"" + load.oil.name +
                       "\" lies outside 1 to 12; stage " + std::to_string(clamped) + " is taken for the scuffing safeties" +
                       InMesh(m.names));
    stage = clamped;
  }
  const tPairInput fzg = FzgAInput(stage, load.oil);
  const tMeshGeo fm = BuildMeshGeometry(fzg.gear, fzg.m_n, fzg.alpha_n_deg, fzg.beta_deg, fzg.a_w, 0.0);
  tScuffingLoad fl;
  fl.F_t = 2000.0 * *fzg.T1 / fm.g[0].d;
  fl.n1 = fzg.n1;
  fl.theta_oil = fzg.op.theta_oil;
  fl.X_S = 1.0;
  fl.R_a1 = fzg.gear[0].R_aH;
  fl.R_a2 = fzg.gear[1].R_aH;
  fl.oil = load.oil;
  const tScuffingRating t = ScuffingTemperatures(fm, fl);
  s.fzgStage = stage;
  s.theta_intS = t.theta_int;
  s.theta_BS = t.theta_B;
  s.S_SL = Div(s.theta_intS, s.theta_int, "integral temperature");
  s.S_B = Div(s.theta_BS - s.theta_oil, s.theta_B - s.theta_oil, "flash temperature is zero");
  if (s.S_B < 0.0) {
    warnings.push_back("the oil temperature " + NumText(s.theta_oil, 1) + " C is above the scuffing temperature theta_BS = " +
                       NumText(s.theta_BS, 1) + " C of the lubricant's FZG test" + InMesh(m.names) +
                       "; the flash temperature safety S_B is 0");
    s.S_B = 0.0;
  }
  return s;
}

tEfficiencyRating RateEfficiency(const tMeshGeo& m, double F_t, double n1, double P, double R_a1,
                                 double R_a2, const tLubricantInput& oil, double theta_oil) {
  tEfficiencyRating e;
  const double v_t = std::fabs(2.0 * kPi * n1 / 60.0) * m.g[0].d_w / 2000.0;
  if (!(v_t > 0.0))
    Refuse(m.names, MeshSubject(m.names) + " has no pitch-line velocity (efficiency): the speed of " + m.names.gear[0] +
           " must not be 0");
  const double cosbb = std::cos(m.beta_b);
  const double rhoRedC = m.RhoRed(m.rhoC1) / cosbb;
  const double vSum = 2.0 * v_t * std::sin(m.alpha_wt);
  const double Fbt_b = Div(F_t, m.b_gem * std::cos(m.alpha_wt), "the load per common face width");
  const double eta = DynamicViscosity(oil, theta_oil);
  const double Ra = std::max(0.01, 0.5 * (R_a1 + R_a2));
  e.mu_mz = 0.048 * std::pow(Fbt_b / (vSum * rhoRedC), 0.2) * std::pow(eta, -0.05) * std::pow(Ra, 0.25) *
            LubricantFactorXL(oil.baseOil);
  // Loss degree: the sliding speed |rho - rho_C| weighted by the tooth pair's share of the
  // load (1 in single contact, 1/n with n pairs in contact), over the path of contact.
  const int N = 400;
  double integral = 0.0;
  for (int i = 0; i < N; ++i) {
    const double rho = m.rhoA1 + (m.rhoE1 - m.rhoA1) * (i + 0.5) / N;
    integral += std::fabs(rho - m.rhoC1) / PairsInContact(m, rho);
  }
  integral *= (m.rhoE1 - m.rhoA1) / N;
  e.H_V = kPi / (m.g[0].zAbs * cosbb) * (1.0 + m.s / m.u) * 2.0 * integral / (m.p_bt * m.p_bt);
  e.eta = 1.0 - e.mu_mz * e.H_V;
  e.P_mesh = P;
  e.P_V = e.mu_mz * e.H_V * std::fabs(P);
  Finite(e.eta, "efficiency");
  Finite(e.P_V, "power loss");
  return e;
}

}  // namespace iso6336
