// Involute geometry of a gear mesh (ISO 21771) for the rating.
#include "stplus/iso6336_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "app/numtext.h"
#include "gearmodel/racktool.h"
#include "stplus/precut.h"
#include "stplus/ringcut.h"

std::string MeshSubject(const tMeshNames& names) {
  return names.mesh.empty() ? std::string("the gear pair") : "the " + names.mesh + " mesh";
}

namespace iso6336 {

std::string NumText(double v, int dec) { return FloatToStrW(v, 0, dec); }

std::string InMesh(const tMeshNames& names) { return names.mesh.empty() ? std::string() : " in the " + names.mesh + " mesh"; }

namespace {
thread_local const tRefusalSubject* gSubject = nullptr;
}

tRefusalSubject::tRefusalSubject(std::string subject) : subject_(std::move(subject)), outer_(gSubject) { gSubject = this; }
tRefusalSubject::tRefusalSubject(const tMeshNames& mesh)
    : subject_(MeshSubject(mesh)), mesh_(mesh.mesh), outer_(gSubject) {
  gSubject = this;
}
tRefusalSubject::~tRefusalSubject() { gSubject = outer_; }

std::string RefusalText(const std::string& reason, const tMeshNames* named) {
  const bool told = gSubject && !gSubject->mesh_.empty() && named && named->mesh == gSubject->mesh_;
  if (!gSubject || told) return "cannot be rated: " + reason;
  return "cannot be rated: " + gSubject->subject_ + ": " + reason;
}

void Refuse(const std::string& reason) { throw ERatingError(RefusalText(reason)); }
void Refuse(const tMeshNames& named, const std::string& reason) { throw ERatingError(RefusalText(reason, &named)); }

// The guards of the calculation say what could not be computed and why: a value of 0 where it
// divides, or one that is no finite number.
double Finite(double x, const char* what) {
  if (!std::isfinite(x)) Refuse(std::string(what) + " (the value is not a finite number)");
  return x;
}

double Div(double a, double b, const char* what) {
  if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(b) < 1e-300)
    Refuse(std::string(what) + " (a division by 0 or by a value that is not a finite number)");
  return Finite(a / b, what);
}

double Sqrt(double x, const char* what) {
  if (!std::isfinite(x) || x < -1e-9)
    Refuse(std::string(what) + " (the square root of " + NumText(x, 6) + ")");
  return std::sqrt(std::max(0.0, x));
}

double InvInverse(double inv) {
  if (!std::isfinite(inv) || inv < 0.0 || inv > 10.0)
    Refuse("involute function out of range");
  // Newton's method on tan(a) - a = inv, started from the series a ~ (3 inv)^(1/3).
  double a = std::cbrt(3.0 * inv);
  a = std::min(a, 1.5);
  for (int i = 0; i < 60; ++i) {
    const double t = std::tan(a);
    const double f = t - a - inv;
    const double df = t * t;  // d/da (tan a - a) = tan^2 a
    if (df < 1e-300) break;
    double next = a - f / df;
    if (next <= 0.0) next = a / 2.0;
    if (next >= kPi / 2.0) next = (a + kPi / 2.0) / 2.0;
    if (std::fabs(next - a) < 1e-15) {
      a = next;
      break;
    }
    a = next;
  }
  return Finite(a, "involute function out of range");
}

double GeneratingShift(const tGearInput& g, double m_n, double alpha_n) {
  return GeneratingProfileShift(g.x, g.A_sne, g.q, m_n, alpha_n);
}

double RootFormHeight(const tToolInput& t, double q, double m_n, double alpha_n) {
  double h = (t.h_aP0Star - t.rho_aP0Star * (1.0 - std::sin(alpha_n))) * m_n;
  const double residual = t.protuberance - q;
  const double alpha_pr = RadPiFirst(t.protuberanceAngle_deg);
  if (residual > 0.0 && alpha_pr < alpha_n)
    h = std::min(h, t.h_aP0Star * m_n - residual * std::cos(alpha_pr) / std::sin(alpha_n - alpha_pr));
  return h;
}

double PointedTipDiameter(bool internal, double d, double d_b, double s_t, double alpha_t) {
  // The half tooth angle at diameter D is s_t/d + inv alpha_t - inv alpha_y (external) or
  // s_t/d - inv alpha_t + inv alpha_y (internal); it is 0 where inv alpha_y takes the value below.
  const double inv = internal ? Inv(alpha_t) - s_t / d : Inv(alpha_t) + s_t / d;
  if (!(inv > 0.0) || !(inv < 10.0)) return 0.0;
  return d_b / std::cos(InvInverse(inv));
}

tSpecificSliding SpecificSliding(const tMeshGeo& m) {
  const double rA1 = m.rhoA1, rE1 = m.rhoE1;
  const double rA2 = m.Rho2(rA1), rE2 = m.Rho2(rE1);
  if (!(rA1 > 1e-9) || !(rE2 > 1e-9))
    Refuse(m.names, "the tips of " + MeshSubject(m.names) +
           " reach beyond the tangent points of the line of action (interference): the path of contact reaches "
           "the base circle of " +
           m.names.gear[rA1 > 1e-9 ? 1 : 0] + " (d_b = " + NumText(rA1 > 1e-9 ? m.g[1].d_b : m.g[0].d_b) +
           " mm), where the specific sliding is unbounded; the tip diameters d_a = " + NumText(m.g[0].d_a) +
           " mm and " + NumText(m.s * m.g[1].d_a) + " mm are too large for the centre distance a = " + NumText(m.a_w) +
           " mm");
  tSpecificSliding z;
  z.zeta_a[0] = 1.0 - rE2 / (m.u * rE1);
  z.zeta_f[1] = 1.0 - m.u * rE1 / rE2;
  z.zeta_a[1] = 1.0 - m.u * rA1 / rA2;
  z.zeta_f[0] = 1.0 - rA2 / (m.u * rA1);
  return z;
}

double tMeshGeo::RhoRed(double rho1) const {
  // External: rho1 + rho2 = T1T2; internal: rho2 - rho1 = T1T2; both give rho1 rho2 / T1T2.
  return Div(rho1 * Rho2(rho1), gT, "reduced radius of curvature");
}

namespace {

// A number of a message: fixed with four decimals (a value that is no number is named so).
std::string N(double v) { return std::isfinite(v) ? NumText(v, 4) : std::string("(not a number)"); }

// Transverse tooth thickness on the circle of diameter D (magnitude) of a gear with reference
// thickness s_t.
double ThicknessAt(const tGearGeo& g, const tMeshGeo& m, double D) {
  const double sign = g.internal ? -1.0 : 1.0;
  return ToothThicknessAt(g.s_t, sign * g.d, m.alpha_t, sign * D, AcosClamped(g.d_b / D));
}

// Normal thickness from the transverse thickness s_y on the circle of diameter D (a magnitude):
// the gear model's one conversion, s_y cos beta_y with tan beta_y = tan beta D / d.
double NormalAt(const tGearGeo& g, const tMeshGeo& m, double s_y, double D) {
  return NormalThicknessAt(s_y, m.beta, g.d, D);
}

double DiameterAt(double d_b, double rho) { return 2.0 * std::sqrt(d_b * d_b / 4.0 + rho * rho); }
double RhoAt(double d_b, double D) { return std::sqrt(std::max(0.0, D * D / 4.0 - d_b * d_b / 4.0)); }

// The module and the angles every value of the mesh is built on.
void CheckModuleAndAngles(double m_n, double alpha_n_deg, double beta_deg) {
  if (!std::isfinite(m_n) || m_n <= 0.0)
    Refuse("the normal module m_n = " + N(m_n) + " mm must be greater than 0");
  if (!std::isfinite(alpha_n_deg) || alpha_n_deg < 5.0 || alpha_n_deg > 45.0)
    Refuse("the normal pressure angle alpha_n = " + N(alpha_n_deg) + " degrees must lie between 5 and 45 degrees");
  if (!std::isfinite(beta_deg) || std::fabs(beta_deg) >= 60.0)
    Refuse("the helix angle beta = " + N(beta_deg) + " degrees must lie between -60 and 60 degrees");
}

// The centre distance, tooth numbers, face widths and profile shifts of the mesh.
void CheckMeshData(const std::array<tGearInput, 2>& gears, double a_w, const tMeshNames& names) {
  const std::array<std::string, 2>& GearName = names.gear;
  if (!std::isfinite(a_w) || a_w <= 0.0)
    Refuse(names, "the centre distance a = " + N(a_w) + " mm of " + MeshSubject(names) + " must be greater than 0");
  const int z1 = gears[0].z, z2 = gears[1].z;
  if (z1 < 3)
    Refuse(GearName[0] + " has z = " + std::to_string(z1) +
           " teeth; it must be an external gear with at least 3 teeth");
  if (z2 == 0 || std::abs(z2) < 3)
    Refuse(GearName[1] + " has z = " + std::to_string(z2) +
           " teeth; it needs at least 3 (an internal gear at most -3)");
  if (z2 < 0 && -z2 <= z1)
    Refuse(GearName[1] + " (z = " + std::to_string(z2) + ") is an internal gear and must have more teeth than " +
           GearName[0] + " (z = " + std::to_string(z1) + ")");
  for (int i = 0; i < 2; ++i) {
    if (!std::isfinite(gears[i].b) || gears[i].b <= 0.0)
      Refuse("the face width b = " + N(gears[i].b) + " mm of " + GearName[i] + " must be greater than 0");
    if (!std::isfinite(gears[i].x))
      Refuse("the profile shift coefficient x of " + GearName[i] + " is not a finite number");
  }
}

// Module, pressure and helix angles and base pitch in the transverse section.
void TransverseValues(tMeshGeo& m, double m_n, double alpha_n_deg, double beta_deg) {
  m.m_n = m_n;
  m.alpha_n = RadPiFirst(alpha_n_deg);
  m.beta = RadPiFirst(std::fabs(beta_deg));
  m.m_t = m_n / std::cos(m.beta);
  m.alpha_t = std::atan(std::tan(m.alpha_n) / std::cos(m.beta));
  m.beta_b = std::asin(std::sin(m.beta) * std::cos(m.alpha_n));
  m.p_bt = kPi * m.m_t * std::cos(m.alpha_t);
}

// Reference and working centre distance, working pressure angle and the sum of the profile
// shifts; returns cos alpha_wt.
double WorkingValues(tMeshGeo& m, int z1, int z2, double a_w) {
  m.s = z2 < 0 ? -1.0 : 1.0;
  m.a_w = a_w;
  m.u = std::abs(z2) / static_cast<double>(z1);
  const double a_dSigned = (z1 + z2) * m.m_t / 2.0;
  m.a_d = std::fabs(a_dSigned);
  const double cosAwt = m.a_d * std::cos(m.alpha_t) / a_w;
  if (!(cosAwt > 0.0 && cosAwt < 1.0))
    Refuse(m.names, "the centre distance a = " + N(a_w) + " mm cannot be reached by " + MeshSubject(m.names) +
           ": it must be greater than a_d cos alpha_t = " + N(m.a_d * std::cos(m.alpha_t)) +
           " mm (reference centre distance a_d = " + N(m.a_d) + " mm)");
  m.alpha_wt = std::acos(cosAwt);
  m.sumX = (z1 + z2) * (Inv(m.alpha_wt) - Inv(m.alpha_t)) / (2.0 * std::tan(m.alpha_n));
  m.gT = a_w * std::sin(m.alpha_wt);
  return cosAwt;
}

// Reference, base, tip and tip form circles of a gear, its tooth thickness (with the allowance)
// and its thickness on the tip and the tip form circle.
void GearData(tGearGeo& g, const tGearInput& in, const tMeshGeo& m, const std::string& name,
              std::vector<std::string>& warnings) {
  g.z = in.z;
  g.zAbs = std::abs(in.z);
  g.internal = in.z < 0;
  g.x = in.x;
  g.b = in.b;
  g.d = g.zAbs * m.m_t;
  g.d_b = g.d * std::cos(m.alpha_t);
  g.z_n = g.zAbs / (std::cos(m.beta_b) * std::cos(m.beta_b) * std::cos(m.beta));
  const double sgn = g.internal ? -1.0 : 1.0;
  // Tip diameter: given, or the one of a standard addendum.
  g.d_a = in.d_a ? std::fabs(*in.d_a) : std::fabs(sgn * g.d + 2.0 * m.m_n * (1.0 + in.x));
  if (!std::isfinite(g.d_a) || g.d_a <= 0.0)
    Refuse("the tip diameter d_a = " + N(g.d_a) + " mm of " + name + " must not be 0");
  if (!g.internal && g.d_a <= g.d_b)
    Refuse("the tip diameter d_a = " + N(g.d_a) + " mm of " + name +
           " lies inside its base circle: it must be greater than d_b = " + N(g.d_b) + " mm");
  if (in.h_K < 0.0) Refuse("the tip edge break h_K = " + N(in.h_K) + " mm of " + name + " must not be negative");
  g.d_Fa = g.internal ? g.d_a + 2.0 * in.h_K : g.d_a - 2.0 * in.h_K;
  if (g.d_Fa <= g.d_b) {
    if (!g.internal)
      Refuse("the tip form diameter d_Fa = d_a - 2 h_K = " + N(g.d_Fa) + " mm of " + name +
             " lies inside its base circle: it must be greater than d_b = " + N(g.d_b) +
             " mm (a larger tip diameter or a smaller tip edge break)");
    warnings.push_back("the tip form circle of " + name + " (d_Fa = " + N(-g.d_Fa) +
                       " mm) lies inside its base circle (d_b = " + N(-g.d_b) +
                       " mm); its involute is taken to begin at the base circle");
    g.d_Fa = g.d_b;
  }
  g.s_n = m.m_n * (kPi / 2.0 + 2.0 * in.x * std::tan(m.alpha_n)) + in.A_sne;
  g.s_t = g.s_n / std::cos(m.beta);
  if (g.s_n <= 0.0)
    Refuse("the normal tooth thickness s_n = " + N(g.s_n) + " mm of " + name + " (profile shift x = " + N(in.x) +
           ", allowance A_sne = " + N(in.A_sne) + " mm) must be greater than 0");
  // The tip thickness and the top land in the normal section where each is measured: the transverse
  // thickness on the tip circle, and on the tip form circle less the two edge breaks, times the
  // cosine of the helix angle on that circle (ISO 21771: tan beta_y = tan beta d_y / d).
  const double d_tip = g.d_a < g.d_b ? g.d_b : g.d_a;
  g.s_an = NormalAt(g, m, ThicknessAt(g, m, d_tip), d_tip);
  g.s_Kn = NormalAt(g, m, ThicknessAt(g, m, g.d_Fa) - 2.0 * in.h_K, g.d_Fa);
}

// A protuberance groove that reaches the tip form circle takes the whole flank: no finished
// involute is left to mesh on.
void RequireGrooveBelowTip(const tGearGeo& g, const tPreCut& c, const tGearInput& in, const std::string& name) {
  const tToolInput& t = in.tool;
  const std::optional<double> groove = ProtuberanceGrooveDiameter(c);
  if (!groove || *groove < g.d_Fa) return;
  Refuse("the groove that the protuberance of the pre-cutting tool " +
         (t.name.empty() ? std::string() : "\"" + t.name + "\" ") + "of " + name + " (pr = " +
         GivenText(t.protuberance) + " mm at alpha_pr = " + GivenText(t.protuberanceAngle_deg) +
         " degrees, machining allowance q = " + GivenText(in.q) +
         " mm) cuts into the finished flank takes the whole flank: it reaches the tip form circle d_Fa = " +
         NumText(g.d_Fa) + " mm (the protuberance flank meets the main flank " +
         NumText(c.m_n * ProtuberanceTopFactor(c.alpha_n, c.pr / c.m_n, c.alpha_pr)) +
         " mm above the tool's tip) (Protuberanzwinkel, Protuberanzbetrag)");
}

// An external gear: where the profile the pre-cutting tool leaves cuts into the finished involute
// (a protuberance groove, an undercut), the finished involute begins at the edge of that cut;
// elsewhere at the form point `rho_Ff` of the tool's flank. An undercut gear is told.
void ExternalFormCircle(tGearGeo& g, const tGearInput& in, const tMeshGeo& m, const std::string& name,
                        std::vector<std::string>& warnings) {
  const tToolInput& t = in.tool;
  tPreCut c;
  c.z = g.zAbs;
  c.m_n = m.m_n;
  c.alpha_n = m.alpha_n;
  c.beta = m.beta;
  c.x_E = GeneratingProfileShift(in.x, in.A_sne, 0.0, m.m_n, m.alpha_n);
  c.x_E0 = g.x_E0;
  c.d_a = g.d_a;
  c.h_aP0 = t.h_aP0Star * m.m_n;
  c.rho_aP0 = g.rho_fP;
  c.pr = t.protuberance;
  c.alpha_pr = RadPiFirst(t.protuberanceAngle_deg);
  const bool undercut = g.rho_Ff < 0.0;
  RequireGrooveBelowTip(g, c, in, name);
  if (const std::optional<double> edge = PreCutFormDiameter(c)) {
    g.rho_Ff = RhoAt(g.d_b, *edge);
    if (undercut)
      warnings.push_back(name + " is undercut; its root form circle lies where the undercut ends (d_Ff = " +
                         N(DiameterAt(g.d_b, g.rho_Ff)) + " mm)");
  } else if (undercut) {
    warnings.push_back(name + " is undercut; its root form diameter is taken as the base circle (d_b = " + N(g.d_b) +
                       " mm)");
    g.rho_Ff = 0.0;
  }
}

// An internal gear pre-cut by a pinion-type cutter: the cutter (held to CheckRootTool before) and
// the ring as the cut takes them.
tRingCut RingCut(const tGearGeo& g, const tGearInput& in, const tMeshGeo& m) {
  tRingCut c;
  c.cutter = CutterOf(in.tool, m.m_n, m.alpha_n, m.beta);
  c.z = g.zAbs;
  c.x_E = GeneratingProfileShift(in.x, in.A_sne, 0.0, m.m_n, m.alpha_n);
  c.x_E0 = g.x_E0;
  c.d_a = g.d_a;
  return c;
}

// Root circle and root form circle from the tool that cuts the root, and the residual
// protuberance and its diameter.
void RootAndFormCircles(tGearGeo& g, const tGearInput& in, const tMeshGeo& m, const std::string& name,
                        std::vector<std::string>& warnings) {
  const double m_n = m.m_n;
  const tToolInput& t = in.tool;
  CheckRootTool(t, in.q, m_n, m.alpha_n, m.beta, g.internal, name);
  g.x_E0 = GeneratingShift(in, m_n, m.alpha_n);
  g.h_aP = t.h_fP0Star * m_n;
  g.h_fP = t.h_aP0Star * m_n;
  g.rho_fP = t.rho_aP0Star * m_n;
  // The residual protuberance pr - q, where the tool leaves a groove at all: a tip rounding that
  // takes the protuberance away cuts as the plain tool.
  const bool groove = g.internal || ToolLeavesGroove(t, m_n, m.alpha_n);
  g.s_pr = groove ? std::max(0.0, t.protuberance - in.q) : 0.0;
  // The root form point: where the generating flank of the tool ends. A root form height the
  // file's tool block gives ("Fussformhoehenfaktor") is the tool's dedendum form height, the side
  // that shapes the tip; the root side follows from the tool's addendum, tip radius and
  // protuberance.
  const double hFfStar = RootFormHeight(t, in.q, m_n, m.alpha_n) / m_n;
  if (g.internal && t.z0 > 0) {
    // Pinion-type cutter: the root follows from the cutting centre distance, the root form
    // circle from the profile the cutter leaves (its protuberance, its tip rounding).
    const double invW0 = Inv(m.alpha_t) + 2.0 * std::tan(m.alpha_n) * (t.x0 + g.x_E0) / (t.z0 - g.zAbs);
    if (!(invW0 >= 0.0 && invW0 <= 10.0))
      Refuse("the pinion-type cutter of " + name + " (z0 = " + std::to_string(t.z0) + ", x0 = " + N(t.x0) +
             ") cannot generate it at the profile shift x = " + N(g.x) +
             ": the cutting pressure angle has no solution (inv alpha_w0 = " + N(invW0) +
             " must lie between 0 and 10)");
    const double aw0 = InvInverse(invW0);
    const double a0 = std::fabs((t.z0 - g.zAbs) * m.m_t * std::cos(m.alpha_t) / (2.0 * std::cos(aw0)));
    const double d0 = t.z0 * m.m_t;
    const double da0 = d0 + 2.0 * m_n * (t.h_aP0Star + t.x0);
    g.d_f = 2.0 * a0 + da0;
    g.rho_Ff = RhoAt(g.d_b, RingFormDiameter(RingCut(g, in, m)));
  } else if (g.internal) {
    g.d_f = g.d + 2.0 * m_n * (t.h_aP0Star - g.x_E0);
    g.rho_Ff = g.d / 2.0 * std::sin(m.alpha_t) + (hFfStar - g.x_E0) * m_n / std::sin(m.alpha_t);
  } else {
    g.d_f = g.d + 2.0 * g.x_E0 * m_n - 2.0 * t.h_aP0Star * m_n;
    g.rho_Ff = g.d / 2.0 * std::sin(m.alpha_t) - (hFfStar - g.x_E0) * m_n / std::sin(m.alpha_t);
    ExternalFormCircle(g, in, m, name, warnings);
  }
  if (in.d_f) g.d_f = std::fabs(*in.d_f);
  if (!std::isfinite(g.d_f) || g.d_f <= 0.0)
    Refuse("the root diameter d_f = " + N(g.internal ? -g.d_f : g.d_f) + " mm of " + name +
           " must not be 0 (tool addendum factor h_aP0* = " + N(t.h_aP0Star) + ")");
  g.d_Ff = DiameterAt(g.d_b, g.rho_Ff);
  g.F_sn = g.s_pr;
  g.d_Fsn = g.F_sn > 0.0 ? g.d_Ff : 0.0;
}

tGearGeo GearOf(const tGearInput& in, const tMeshGeo& m, const std::string& name, std::vector<std::string>& warnings) {
  tGearGeo g;
  GearData(g, in, m, name, warnings);
  RootAndFormCircles(g, in, m, name, warnings);
  return g;
}

// The path of contact on the line of action (measured from T1) and the active diameters: a tip
// that reaches below the mate's root form circle is limited to it (interference, told).
void PathOfContact(tMeshGeo& m) {
  tGearGeo& g1 = m.g[0];
  tGearGeo& g2 = m.g[1];
  const std::array<std::string, 2>& GearName = m.names.gear;
  double rhoNa2 = RhoAt(g2.d_b, g2.d_Fa);
  double rhoE1 = RhoAt(g1.d_b, g1.d_Fa);
  double rhoA1 = m.s * (m.gT - rhoNa2);
  const double sg2 = g2.internal ? -1.0 : 1.0;  // signed diameters of gear 2 in the texts
  if (rhoA1 < g1.rho_Ff) {
    rhoA1 = g1.rho_Ff;
    rhoNa2 = m.gT - m.s * rhoA1;
    m.warnings.push_back("the tip of " + GearName[1] + " reaches below the root form circle of " + GearName[0] +
                         " (d_Ff = " + N(DiameterAt(g1.d_b, g1.rho_Ff)) + " mm)" + InMesh(m.names) +
                         ": interference; its active tip is limited to d_Na = " + N(sg2 * DiameterAt(g2.d_b, rhoNa2)) +
                         " mm");
  }
  double rho2E = m.gT - m.s * rhoE1;
  if (m.s * (rho2E - g2.rho_Ff) < 0.0) {
    rho2E = g2.rho_Ff;
    rhoE1 = m.s * (m.gT - rho2E);
    m.warnings.push_back("the tip of " + GearName[0] + " reaches below the root form circle of " + GearName[1] +
                         " (d_Ff = " + N(sg2 * DiameterAt(g2.d_b, g2.rho_Ff)) + " mm)" + InMesh(m.names) +
                         ": interference; its active tip is limited to d_Na = " + N(DiameterAt(g1.d_b, rhoE1)) + " mm");
  }
  if (rhoA1 < 0.0 || rho2E < 0.0 || rhoE1 - rhoA1 <= 1e-9)
    Refuse(m.names, MeshSubject(m.names) + " has no path of contact: the tips of " + GearName[0] + " (d_a = " + N(g1.d_a) +
           " mm) and " + GearName[1] + " (d_a = " + N(sg2 * g2.d_a) +
           " mm) do not reach each other's active flanks at the centre distance a = " + N(m.a_w) + " mm");
  m.rhoA1 = rhoA1;
  m.rhoE1 = rhoE1;
  m.rhoB1 = rhoE1 - m.p_bt;
  m.rhoD1 = rhoA1 + m.p_bt;
  m.rhoC1 = g1.d_b / 2.0 * std::tan(m.alpha_wt);
  g1.d_Na = DiameterAt(g1.d_b, rhoE1);
  g2.d_Na = DiameterAt(g2.d_b, rhoNa2);
  g1.d_Nf = DiameterAt(g1.d_b, rhoA1);
  g2.d_Nf = DiameterAt(g2.d_b, rho2E);
}

// The common face width and the contact ratios; a mesh with a total contact ratio below 1 is refused.
void ContactRatios(tMeshGeo& m) {
  const tGearGeo& g1 = m.g[0];
  const tGearGeo& g2 = m.g[1];
  m.b_gem = CommonFaceWidth(g1.b, g2.b, m.b_mv);
  if (!(m.b_gem > 0.0))
    Refuse(m.names, "the face widths of " + MeshSubject(m.names) + " do not overlap (" + m.names.gear[0] + " b = " + N(g1.b) +
           " mm, " + m.names.gear[1] + " b = " + N(g2.b) + " mm, offset b_mv = " + N(m.b_mv) + " mm)");
  // ISO 6336-1: eps_beta = b sin(beta)/(pi m_n) with the face width b (the common one); chamfers
  // do not shorten it.
  const double bEff = m.b_gem;
  m.eps_alpha = (m.rhoE1 - m.rhoA1) / m.p_bt;
  m.eps_beta = bEff * std::sin(m.beta) / (kPi * m.m_n);
  m.eps_gamma = m.eps_alpha + m.eps_beta;
  m.eps_1 = (m.rhoE1 - m.rhoC1) / m.p_bt;
  m.eps_2 = (m.rhoC1 - m.rhoA1) / m.p_bt;
  if (m.eps_gamma < 1.0)
    Refuse(m.names, "the total contact ratio eps_gamma = " + N(m.eps_gamma) + " of " + MeshSubject(m.names) +
           " must be at least 1 (eps_alpha = " + N(m.eps_alpha) + ", eps_beta = " + N(m.eps_beta) + ")");
}

}  // namespace

tGearGeo GearGeometry(const tGearInput& in, double m_n, double alpha_n_deg, double beta_deg, const std::string& name) {
  CheckModuleAndAngles(m_n, alpha_n_deg, beta_deg);
  tMeshGeo m;
  TransverseValues(m, m_n, alpha_n_deg, beta_deg);
  std::vector<std::string> warnings;  // the rating of the mesh tells them
  return GearOf(in, m, name, warnings);
}

tMeshGeo BuildMeshGeometry(const std::array<tGearInput, 2>& gears, double m_n, double alpha_n_deg, double beta_deg,
                           double a_w, double b_mv, const tMeshNames& names) {
  // A mesh of a planetary stage names itself in the refusals that name neither it nor a gear.
  std::optional<tRefusalSubject> subject;
  if (!names.mesh.empty()) subject.emplace(names);
  tMeshGeo m;
  m.names = names;
  m.b_mv = b_mv;
  CheckModuleAndAngles(m_n, alpha_n_deg, beta_deg);
  CheckMeshData(gears, a_w, names);
  TransverseValues(m, m_n, alpha_n_deg, beta_deg);
  const double cosAwt = WorkingValues(m, gears[0].z, gears[1].z, a_w);
  for (int i = 0; i < 2; ++i) {
    m.g[i] = GearOf(gears[i], m, names.gear[i], m.warnings);
    m.g[i].d_w = m.g[i].d_b / cosAwt;
  }
  PathOfContact(m);
  ContactRatios(m);
  return m;
}

}  // namespace iso6336
