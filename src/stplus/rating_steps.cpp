#include "stplus/rating_steps.h"

#include <algorithm>
#include <cmath>

#include "app/numtext.h"
#include "stplus/iso6336_factors.h"

namespace iso6336 {

namespace {

bool Given(const std::optional<double>& o) { return o && std::isfinite(*o) && *o > 0.0; }

std::string Num(double v, int dec) { return FloatToStrW(v, 0, dec); }

// Running-in allowance of one gear by its material group: the share of the deviation that
// running-in removes and its limits by pitch-line velocity (ISO 6336-1, y_alpha and y_beta alike).
double RunningIn(const tMaterialInput& mat, double dev, double v, double hardShare, double hardLimit,
                 double softNumerator, double castShare, double castLimit10, double castLimit5) {
  if (SurfaceHardened(mat.group)) return std::min(hardShare * dev, hardLimit);
  if (mat.group == tMaterialGroup::GG) {
    double y = castShare * dev;
    if (v > 10.0) y = std::min(y, castLimit10);
    else if (v > 5.0) y = std::min(y, castLimit5);
    return y;
  }
  double y = softNumerator / mat.sigma_Hlim * dev;
  if (v > 10.0) y = std::min(y, 40.0 * softNumerator / mat.sigma_Hlim);
  else if (v > 5.0) y = std::min(y, 80.0 * softNumerator / mat.sigma_Hlim);
  return y;
}

}  // namespace

int DynamicFactorGrade(tK1Table table, int grade) {
  return table == tK1Table::Iso6336 ? std::clamp(grade, 3, 12) : std::clamp(grade, 5, 12);
}

double DynamicFactorK1(tK1Table table, int grade, bool helical) {
  // ISO 6336-1 method C by ISO 1328-1 accuracy grades 3 to 12.
  static const double isoSpur[] = {2.1, 3.9, 7.5, 14.9, 26.8, 39.1, 52.8, 76.6, 102.6, 146.3};
  static const double isoHelix[] = {1.9, 3.5, 6.7, 13.3, 23.9, 34.8, 47.0, 68.2, 91.4, 130.3};
  // DIN 3990-1 Table 3.1 by DIN 3962 qualities 5 to 12.
  static const double dinSpur[] = {5.7, 9.6, 15.3, 24.5, 34.5, 53.6, 76.6, 122.5};
  static const double dinHelix[] = {5.1, 8.5, 13.6, 21.8, 30.7, 47.7, 68.2, 109.0};
  const int q = DynamicFactorGrade(table, grade);
  if (table == tK1Table::Iso6336) return helical ? isoHelix[q - 3] : isoSpur[q - 3];
  return helical ? dinHelix[q - 5] : dinSpur[q - 5];
}

double DynamicFactorMethodC(tK1Table table, int grade, double z1, double v, double u, double eps_beta,
                            double KAFt_b) {
  const double load = std::max(KAFt_b, 100.0);
  const double base = z1 * v / 100.0 * std::sqrt(u * u / (1.0 + u * u));
  const double kva = 1.0 + (DynamicFactorK1(table, grade, false) / load + 0.0193) * base;
  const double kvb = 1.0 + (DynamicFactorK1(table, grade, true) / load + 0.0087) * base;
  if (eps_beta >= 1.0) return kvb;
  return kva - eps_beta * (kva - kvb);
}

double HelixSlopeTolerance(double d, double b, int isoGrade) {
  return (0.07 * std::sqrt(std::fabs(d)) + 0.45 * std::sqrt(b) + 4.0) * std::pow(2.0, (isoGrade - 5) / 2.0);
}

double RunningInAllowanceAlpha(const tMaterialInput& m1, const tMaterialInput& m2, double f_pb, double v) {
  // Surface hardened 0.075 f_pb <= 3 µm; grey cast iron 0.275 f_pb (22 / 11 µm); the others
  // 160/sigma_Hlim f_pb (12800 / 6400 over sigma_Hlim).
  auto one = [&](const tMaterialInput& m) { return RunningIn(m, f_pb, v, 0.075, 3.0, 160.0, 0.275, 11.0, 22.0); };
  return 0.5 * (one(m1) + one(m2));
}

double RunningInAllowanceBeta(const tMaterialInput& m1, const tMaterialInput& m2, double F_betax, double v) {
  // Surface hardened 0.15 F_betax <= 6 µm; grey cast iron 0.55 F_betax (45 / 22 µm); the others
  // 320/sigma_Hlim F_betax (25600 / 12800 over sigma_Hlim).
  auto one = [&](const tMaterialInput& m) { return RunningIn(m, F_betax, v, 0.15, 6.0, 320.0, 0.55, 22.0, 45.0); };
  return 0.5 * (one(m1) + one(m2));
}

tFaceLoadMethodC FaceLoadFactorMethodC(double Fm_b, double b, double d1, std::array<double, 2> d,
                                       std::array<int, 2> isoGrade, bool helixCorrected, double c_gammaalpha,
                                       bool iso2006, bool runningIn, const tMaterialInput& m1,
                                       const tMaterialInput& m2, double v) {
  tFaceLoadMethodC f;
  f.Fm_b = Fm_b;
  const double bd = b / d1;
  f.f_sh = 0.023 * Fm_b * bd * bd;  // [|1 + 0 - 0.3| + 0.3] = 1: pinion between bearings, full power
  f.f_Hbeta = std::max(HelixSlopeTolerance(d[0], b, isoGrade[0]), HelixSlopeTolerance(d[1], b, isoGrade[1]));
  f.f_ma = f.f_Hbeta;
  f.B1 = helixCorrected ? 0.1 : 1.0;
  f.B2 = 1.0;
  f.F_betax = std::max({1.33 * f.B1 * f.f_sh + f.B2 * f.f_ma, 0.005 * Fm_b, 0.5 * f.f_Hbeta});
  f.y_beta = runningIn ? RunningInAllowanceBeta(m1, m2, f.F_betax, v) : 0.0;
  f.F_betay = std::max(0.0, f.F_betax - f.y_beta);
  f.c_gammabeta = (iso2006 ? 0.85 : 1.0) * c_gammaalpha;
  const double k = 1.0 + f.c_gammabeta * f.F_betay / (2.0 * Fm_b);
  f.K_Hbeta = k <= 2.0 ? k : std::sqrt(2.0 * f.c_gammabeta * f.F_betay / Fm_b);
  return f;
}

std::string FaceLoadMethodCText(const tFaceLoadMethodC& f) {
  return "K_Hbeta computed by ISO 6336-1 method C (no shaft data: simplified f_sh, f_ma = f_Hbeta of the "
         "accuracy grade): F_m/b = " + Num(f.Fm_b, 1) + " N/mm, f_sh = " + Num(f.f_sh, 2) + " um, f_ma = " +
         Num(f.f_ma, 2) + " um, B1 = " + Num(f.B1, 1) + ", F_betax = " + Num(f.F_betax, 2) + " um, y_beta = " +
         Num(f.y_beta, 2) + " um, F_betay = " + Num(f.F_betay, 2) + " um, c_gammabeta = " + Num(f.c_gammabeta, 2) +
         " N/(mm um), K_Hbeta = " + Num(f.K_Hbeta, 4);
}

double FaceLoadFactorRoot(double K_Hbeta, double b, double h) {
  const double bh = std::max(b / h, 3.0);
  const double NF = bh * bh / (1.0 + bh + bh * bh);
  return std::pow(K_Hbeta, NF);
}

void MeshStiffness(const tMeshGeo& m, const tPairInput& in, double KAFt_b, double& cPrime, double& cGamma) {
  const double zn1 = m.g[0].z_n;
  const double inv2 = m.g[1].internal ? 0.0 : 1.0 / m.g[1].z_n;
  const double x1 = in.gear[0].x, x2 = in.gear[1].x;
  const double q = 0.04723 + 0.15551 / zn1 + 0.25791 * inv2 - 0.00635 * x1 - 0.11654 * x1 / zn1 - 0.00193 * x2 -
                   0.24188 * x2 * inv2 + 0.00529 * x1 * x1 + 0.00182 * x2 * x2;
  if (!(q > 0.0))
    Refuse(m.names, "the mesh stiffness of " + MeshSubject(m.names) + " cannot be computed (1/q' = " + Num(q, 6) +
           " must be greater than 0; profile shifts x = " + Num(x1, 4) + " of " + m.names.gear[0] +
           " and x = " + Num(x2, 4) + " of " + m.names.gear[1] + ")");
  const double an = Deg(m.alpha_n);
  auto CB = [&](const tGearInput& g) { return (1.0 + 0.5 * (1.2 - g.tool.h_aP0Star)) * (1.0 - 0.02 * (20.0 - an)); };
  const double cb = 0.5 * (CB(in.gear[0]) + CB(in.gear[1]));
  cPrime = (1.0 / q) * 0.8 * 1.0 * cb * std::cos(m.beta);
  if (KAFt_b < 100.0) cPrime *= std::pow(KAFt_b / 100.0, 0.25);
  cGamma = cPrime * (0.75 * m.eps_alpha + 0.25);
}

double SinglePitchDeviation(double m_n, double d, int Q) {
  return (0.3 * (m_n + 0.4 * std::sqrt(d)) + 4.0) * std::pow(2.0, (std::clamp(Q, 1, 12) - 5) / 2.0);
}

void LoadFactors(tPairRating& r, const tPairInput& in, const tMeshGeo& m) {
  const tGearGeo& g1 = m.g[0];
  const tGearGeo& g2 = m.g[1];
  const double b = m.b_gem;
  if (!(in.op.K_A > 0.0))
    Refuse("the application factor K_A = " + Num(in.op.K_A, 4) + " must be greater than 0");
  r.K_A = in.op.K_A;
  r.K_gamma = Given(in.mesh.K_gamma) ? *in.mesh.K_gamma : 1.0;
  const double KAFt_b = r.K_A * r.K_gamma * r.F_t / b;
  if (Given(in.mesh.K_v)) {
    r.K_v = *in.mesh.K_v;
  } else {
    // ISO 6336 takes the table of ISO 6336-1 by the ISO accuracy grade, the DIN 3990 variant the
    // table of DIN 3990-1 by the DIN quality; each the coarser grade of the pair.
    const tK1Table table = in.mesh.iso2006 ? tK1Table::Iso6336 : tK1Table::Din3990;
    const int Q = in.mesh.iso2006 ? std::max(in.gear[0].isoQuality, in.gear[1].isoQuality)
                                  : std::max(in.gear[0].dinQuality, in.gear[1].dinQuality);
    r.K_v = DynamicFactorMethodC(table, Q, g1.zAbs, r.v, m.u, m.eps_beta, KAFt_b);
    r.K_vComputed = true;
    const int used = DynamicFactorGrade(table, Q);
    r.K_vMethod = std::string(in.mesh.iso2006 ? "K_v computed by ISO 6336-1 method C: K1 of the ISO 6336-1 table for "
                                                "ISO accuracy grade "
                                              : "K_v computed by DIN 3990-1 method C: K1 of DIN 3990-1 Table 3.1 for "
                                                "DIN quality ") +
                  std::to_string(used) +
                  (used != Q ? " (the file's " + std::to_string(Q) + " lies beyond the table)" : std::string()) +
                  " (spur " + Num(DynamicFactorK1(table, Q, false), 1) + ", helical " +
                  Num(DynamicFactorK1(table, Q, true), 1) + ")";
  }
  MeshStiffness(m, in, KAFt_b, r.cPrime, r.c_gamma);
  if (Given(in.mesh.K_Hbeta)) {
    r.K_Hbeta = *in.mesh.K_Hbeta;
  } else {
    const double Fm_b = r.F_t * r.K_A * r.K_gamma * r.K_v / b;
    const bool pinion1 = g1.zAbs <= g2.zAbs;
    const tFaceLoadMethodC f = FaceLoadFactorMethodC(
        Fm_b, b, pinion1 ? g1.d : g2.d, {g1.d, g2.d}, {in.gear[0].isoQuality, in.gear[1].isoQuality},
        in.mesh.helixCorrected, r.c_gamma, in.mesh.iso2006, in.mesh.runningIn, in.gear[0].material,
        in.gear[1].material, r.v);
    r.K_Hbeta = f.K_Hbeta;
    r.K_HbetaComputed = true;
    r.K_HbetaMethod = FaceLoadMethodCText(f);
  }
  if (Given(in.mesh.K_Fbeta)) {
    r.K_Fbeta = *in.mesh.K_Fbeta;
  } else {
    const double h1 = (g1.d_a - g1.d_f) / 2.0 * (g1.internal ? -1.0 : 1.0);
    const double h2 = g2.internal ? (g2.d_f - g2.d_a) / 2.0 : (g2.d_a - g2.d_f) / 2.0;
    const double h = std::max(h1, h2);
    if (!(h > 0.0))
      Refuse("the tooth heights (d_a - d_f)/2 of " + m.names.gear[0] + " (" + Num(h1, 4) + " mm) and " +
             m.names.gear[1] + " (" + Num(h2, 4) + " mm) must be greater than 0");
    r.K_Fbeta = FaceLoadFactorRoot(r.K_Hbeta, b, h);
    r.K_FbetaComputed = true;
  }
  r.f_pb = std::max(SinglePitchDeviation(m.m_n, g1.d, in.gear[0].isoQuality),
                    SinglePitchDeviation(m.m_n, g2.d, in.gear[1].isoQuality)) *
           std::cos(m.alpha_t);
  r.y_alpha = in.mesh.runningIn ? RunningInAllowanceAlpha(in.gear[0].material, in.gear[1].material, r.f_pb, r.v) : 0.0;

  // Transverse load factors (method B) unless given.
  const double FtH = r.F_t * r.K_gamma * r.K_A * r.K_v * r.K_Hbeta;
  const double X = r.c_gamma * (r.f_pb - r.y_alpha) / (FtH / b);
  double raw;
  if (m.eps_gamma <= 2.0) raw = m.eps_gamma / 2.0 * (0.9 + 0.4 * X);
  else raw = 0.9 + 0.4 * std::sqrt(2.0 * (m.eps_gamma - 1.0) / m.eps_gamma) * X;
  const double limH = m.eps_gamma / (m.eps_alpha * r.Z_eps * r.Z_eps);
  const double limF = m.eps_gamma / (0.25 * m.eps_alpha + 0.75);
  if (Given(in.mesh.K_Halpha)) {
    r.K_Halpha = *in.mesh.K_Halpha;
  } else {
    r.K_Halpha = std::clamp(raw, 1.0, std::max(1.0, limH));
    r.K_HalphaComputed = true;
  }
  if (Given(in.mesh.K_Falpha)) {
    r.K_Falpha = *in.mesh.K_Falpha;
  } else {
    r.K_Falpha = std::clamp(Given(in.mesh.K_Halpha) ? r.K_Halpha : raw, 1.0, std::max(1.0, limF));
    r.K_FalphaComputed = true;
  }
}

double ZoneFactor(double beta_b, double alpha_t, double alpha_wt) {
  return std::sqrt(2.0 * std::cos(beta_b) * std::cos(alpha_wt) / (std::cos(alpha_t) * std::cos(alpha_t) * std::sin(alpha_wt)));
}

double ElasticityFactor(const tMaterialInput& m1, const tMaterialInput& m2) {
  return std::sqrt(1.0 / (kPi * ((1.0 - m1.nu * m1.nu) / m1.E + (1.0 - m2.nu * m2.nu) / m2.E)));
}

double ContactRatioFactor(double eps_alpha, double eps_beta) {
  double z;
  if (eps_beta <= 0.0) z = std::sqrt((4.0 - eps_alpha) / 3.0);
  else if (eps_beta < 1.0) z = std::sqrt((4.0 - eps_alpha) / 3.0 * (1.0 - eps_beta) + eps_beta / eps_alpha);
  else z = std::sqrt(1.0 / eps_alpha);
  if (!std::isfinite(z) || eps_alpha >= 4.0)
    Refuse("the transverse contact ratio eps_alpha = " + Num(eps_alpha, 4) + " must lie below 4 (contact ratio factor Z_eps)");
  return z;
}

double HelixAngleFactorPitting(double beta, bool iso2006) {
  return iso2006 ? 1.0 / std::sqrt(std::cos(beta)) : std::sqrt(std::cos(beta));
}

std::pair<double, double> SinglePairContactFactors(const tMeshGeo& m, std::vector<std::string>& warnings) {
  double M1 = 1.0, M2 = 1.0;
  const double rC2 = m.Rho2(m.rhoC1);
  const double rB2 = m.Rho2(m.rhoB1), rD2 = m.Rho2(m.rhoD1);
  if (m.rhoB1 > 0.0 && rB2 > 0.0) M1 = std::sqrt(m.rhoC1 * rC2 / (m.rhoB1 * rB2));
  else
    warnings.push_back("the inner point of single contact of " + m.names.gear[0] + InMesh(m.names) +
                       " lies outside its involute; the single pair contact factor Z_B = 1 is taken");
  if (m.rhoD1 > 0.0 && rD2 > 0.0) M2 = std::sqrt(m.rhoC1 * rC2 / (m.rhoD1 * rD2));
  else
    warnings.push_back("the inner point of single contact of " + m.names.gear[1] + InMesh(m.names) +
                       " lies outside its involute; the single pair contact factor Z_D = 1 is taken");
  auto single = [&](double M) {
    if (m.eps_beta >= 1.0) return 1.0;
    return std::max(1.0, M - m.eps_beta * (M - 1.0));
  };
  return {single(M1), m.g[1].internal ? 1.0 : single(M2)};
}

double HelixFactorRoot(double eps_beta, double beta) {
  const double eb = std::min(eps_beta, 1.0);
  return std::max(1.0 - eb * std::min(Deg(std::fabs(beta)), 30.0) / 120.0, std::max(1.0 - 0.25 * eb, 0.75));
}

double RimThicknessFactor(bool internal, double s_R, double m_n, double h_t) {
  double y = 1.0;
  if (internal) {
    if (s_R / m_n < 3.5) y = 1.15 * std::log(8.324 * m_n / s_R);
  } else if (s_R / h_t < 1.2) {
    y = 1.6 * std::log(2.242 * h_t / s_R);
  }
  return std::max(y, 1.0);
}

double DeepToothFactor(int isoGrade, double eps_alphan) {
  if (isoGrade <= 4 && eps_alphan > 2.05) return eps_alphan > 2.5 ? 0.7 : 2.366 - 0.666 * eps_alphan;
  return 1.0;
}

std::array<double, 2> TipClearances(const tMeshGeo& m) {
  const tGearGeo& g1 = m.g[0];
  const tGearGeo& g2 = m.g[1];
  if (g2.internal) return {g2.d_f / 2.0 - m.a_w - g1.d_a / 2.0, g2.d_a / 2.0 - m.a_w - g1.d_f / 2.0};
  return {m.a_w - (g1.d_a + g2.d_f) / 2.0, m.a_w - (g2.d_a + g1.d_f) / 2.0};
}

double MultipleMatingFactor(int n_p) { return (1.0 + std::max(n_p, 1)) / 2.0; }

}  // namespace iso6336
