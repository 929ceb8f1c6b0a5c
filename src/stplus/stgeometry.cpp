#include "stplus/stgeometry.h"

#include <algorithm>
#include <cmath>

#include "app/numtext.h"
#include "gearmodel/din3967.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/zahnrad.h"
#include "stplus/iso6336_geometry.h"
#include "stplus/precut.h"
#include "stplus/summary.h"

namespace {

std::string Num(double v) { return FloatToStrW(v, 0, 4); }

std::string GearLabel(const tSteInput& in, int i) { return GearInSentence(GearSetKind(in), i); }

// A mesh as a sentence names it: "the gear pair", "the sun - planet mesh", "the planet - ring gear mesh".
std::string MeshLabel(const tSteInput& in, int k) {
  if (!in.planetary) return "the gear pair";
  return "the " + MeshNoun(tGearSetKind::Planetary, k, k + 1) + " mesh";
}

// The reason of a gear-model error without the gear it names (the caller names the gear).
std::string GearCalcDetail(const EGearCalcError& e) { return e.Detail(); }

double TransverseAngle(const tSteInput& in) { return std::atan(std::tan(Rad(in.alpha_n_deg)) / std::cos(Rad(in.beta_deg))); }

// Working pressure angle of a mesh with reference centre distance a_d (signed) at the centre
// distance a (positive); `internal` for a mesh with an internal gear.
double WorkingAngle(const tSteInput& in, double a_d, double a, bool internal, const std::string& mesh) {
  double c = std::cos(TransverseAngle(in)) * a_d / (internal ? -a : a);
  if (!(c > 0.0 && c <= 1.0) || !std::isfinite(c)) {
    throw EStandInError("the centre distance " + Num(a) + " mm cannot be reached by " + mesh +
                        " (cos alpha_wt = " + FloatToStrW(std::isfinite(c) ? c : 0.0, 0, 6) +
                        "): it must be greater than a_d cos alpha_t = " + Num(std::fabs(a_d) * std::cos(TransverseAngle(in))) +
                        " mm (Achsabstand)");
  }
  return std::acos(c);
}

double ShiftSum(const tSteInput& in, int zsum, double alpha_wt) {
  return zsum * (Inv(alpha_wt) - Inv(TransverseAngle(in))) / (2.0 * std::tan(Rad(in.alpha_n_deg)));
}

void CheckBasics(const tSteInput& in) {
  if (!(in.m_n > 0.0) || !std::isfinite(in.m_n))
    throw EStandInError("the normal module m_n = " + Num(in.m_n) + " mm must be > 0 (Normalmodul)");
  if (!(in.alpha_n_deg > 0.0 && in.alpha_n_deg < 45.0)) {
    throw EStandInError("the pressure angle alpha_n = " + Num(in.alpha_n_deg) +
                        " degrees must lie between 0 and 45 degrees (Eingriffswinkel)");
  }
  if (!(std::fabs(in.beta_deg) < 60.0))
    throw EStandInError("the helix angle beta = " + Num(in.beta_deg) +
                        " degrees must lie between -60 and 60 degrees (Schraegungswinkel)");
  for (size_t i = 0; i < in.gear.size(); ++i) {
    const tSteGear& g = in.gear[i];
    if (g.z == 0) throw EStandInError("the tooth number of " + GearLabel(in, static_cast<int>(i)) + " is 0 (Zaehnezahl)");
    if (!(g.b > 0.0) || !std::isfinite(g.b)) {
      throw EStandInError("the face width b = " + Num(g.b) + " mm of " + GearLabel(in, static_cast<int>(i)) +
                          " must be > 0 (Zahnbreite)");
    }
  }
  const std::string z0 = std::to_string(in.gear[0].z), z1 = std::to_string(in.gear[1].z);
  if (in.gear[0].z < 0) {
    throw EStandInError(GearLabel(in, 0) + " (z = " + z0 +
                        ") cannot be an internal gear: its tooth number must be positive (Zaehnezahl)");
  }
  if (in.planetary) {
    const std::string z2 = std::to_string(in.gear[2].z);
    if (in.gear[1].z < 0)
      throw EStandInError(GearLabel(in, 1) + " (z = " + z1 + ") cannot be an internal gear: its tooth number must be positive (Zaehnezahl)");
    if (in.gear[2].z >= 0)
      throw EStandInError("the ring gear (z = " + z2 + ") needs a negative tooth number (an internal gear, Zaehnezahl)");
    if (in.gear[1].z + in.gear[2].z >= 0)
      throw EStandInError("the ring gear (z = " + z2 + ") must have more teeth than the planet (z = " + z1 + ")");
  } else if (in.gear[1].z < 0 && in.gear[0].z + in.gear[1].z >= 0) {
    throw EStandInError("the internal gear 2 (z = " + z1 + ") must have more teeth than gear 1 (z = " + z0 + ")");
  }
}

// DIN 3992 split of a sum over a pair (x of gear 1); equal halves where the rule has no meaning.
double Din3992Split(int z1, int z2, double sum) {
  if (z2 < 0) return sum / 2.0;
  int zp = std::min(z1, z2), zw = std::max(z1, z2);
  double lgProd = std::log10(static_cast<double>(zp) * zw / 100.0);
  if (std::fabs(lgProd) < 1e-9) return sum / 2.0;
  double u = static_cast<double>(zw) / zp;
  double xp = sum / 2.0 + (0.5 - sum / 2.0) * std::log10(u) / lgProd;
  return z1 <= z2 ? xp : sum - xp;
}

void ResolvePair(tSteInput& in, tStageGeometry& geo) {
  tSteGear& g1 = in.gear[0];
  tSteGear& g2 = in.gear[1];
  const bool internal = g2.z < 0;
  const int zsum = g1.z + g2.z;
  const double a_d = zsum * in.m_n / (2.0 * std::cos(Rad(in.beta_deg)));
  if (!in.a) {
    if (in.splitMode != 0) throw EStandInError("a profile-shift split (Aufteilung_x1x2) needs the centre distance (Achsabstand)");
    double sum = g1.x.value_or(0.0) + g2.x.value_or(0.0);
    double invw = Inv(TransverseAngle(in)) + 2.0 * std::tan(Rad(in.alpha_n_deg)) * sum / zsum;
    if (!(invw > 0.0)) throw EStandInError("no centre distance is given and the profile shifts give none");
    double aw = InvInv(invw);
    in.a = std::fabs(a_d * std::cos(TransverseAngle(in)) / std::cos(aw));
    geo.warnings.push_back("No centre distance given: a = " + FloatToStrW(*in.a, 0, 6) + " mm from the profile shifts.");
  }
  if (!(*in.a > 0.0) || !std::isfinite(*in.a)) throw EStandInError("the centre distance must be > 0 (Achsabstand)");
  double aw = WorkingAngle(in, a_d, *in.a, internal, MeshLabel(in, 0));
  double sum = ShiftSum(in, zsum, aw);
  if (in.splitMode == 0) {
    if (g1.x && g2.x) {
      // Both given: taken as they stand.
    } else if (g1.x) {
      g2.x = sum - *g1.x;
    } else {
      double x2 = g2.x.value_or(0.0);
      g2.x = x2;
      g1.x = sum - x2;
    }
  } else {
    double x1 = sum / 2.0;
    if (in.splitMode != 7) {
      x1 = Din3992Split(g1.z, g2.z, sum);
      if (in.splitMode != 1) {
        geo.warnings.push_back("Profile-shift split mode " + std::to_string(in.splitMode) +
                               " is not available; the sum is split by the DIN 3992 rule (mode 1).");
      }
    }
    g1.x = x1;
    g2.x = sum - x1;
  }
}

void ResolvePlanetary(tSteInput& in) {
  if (!in.a) throw EStandInError("a planetary stage needs the centre distance (Achsabstand)");
  if (!(*in.a > 0.0) || !std::isfinite(*in.a)) throw EStandInError("the centre distance must be > 0 (Achsabstand)");
  tSteGear& sun = in.gear[0];
  tSteGear& planet = in.gear[1];
  tSteGear& ring = in.gear[2];
  const double cb = std::cos(Rad(in.beta_deg));
  double a_dZP = (sun.z + planet.z) * in.m_n / (2.0 * cb);
  double a_dPH = (planet.z + ring.z) * in.m_n / (2.0 * cb);
  double sZP = ShiftSum(in, sun.z + planet.z, WorkingAngle(in, a_dZP, *in.a, false, MeshLabel(in, 0)));
  double sPH = ShiftSum(in, planet.z + ring.z, WorkingAngle(in, a_dPH, *in.a, true, MeshLabel(in, 1)));
  // The last gear given leads; the planet leads when none is given.
  int lead = 1;
  for (int i = 0; i < 3; ++i) {
    if (in.gear[i].x) lead = i;
  }
  double xZ = sun.x.value_or(0.0), xP = planet.x.value_or(0.0), xH = ring.x.value_or(0.0);
  if (lead == 0) {
    xP = sZP - xZ;
    xH = sPH - xP;
  } else if (lead == 1) {
    xZ = sZP - xP;
    xH = sPH - xP;
  } else {
    xP = sPH - xH;
    xZ = sZP - xP;
  }
  sun.x = xZ;
  planet.x = xP;
  ring.x = xH;
}

// The gear's values as the file gives them.
tGearGeometry GivenValues(const tSteGear& s, double beta_deg) {
  tGearGeometry r;
  r.z = s.z;
  r.x = s.x.value_or(0.0);
  r.b = s.b;
  r.b_K = s.b_K;
  r.h_K = s.h_K;
  r.q = s.q;
  r.beta_deg = beta_deg;
  return r;
}

// The tip diameter: given, or that of a standard addendum (told); its tip form circle must lie
// outside the base circle d_b (an internal gear's tip circle inside it).
double TipDiameter(const tSteInput& in, int i, double x, double d, double d_b, tStageGeometry& geo) {
  const tSteGear& s = in.gear[i];
  const std::string label = GearLabel(in, i);
  double d_a;
  if (s.d_a) {
    d_a = *s.d_a;
  } else if (s.z > 0) {
    d_a = d + 2.0 * in.m_n * (1.0 + x);
    geo.warnings.push_back("No tip diameter given for " + label +
                           ": d_a = d + 2 m_n (1 + x) = " + FloatToStrW(d_a, 0, 6) + " mm.");
  } else {
    throw EStandInError("the tip diameter of " + label + " is not given (KopfkreisDM)");
  }
  if (!std::isfinite(d_a)) throw EStandInError("the tip diameter of " + label + " is no finite number (KopfkreisDM)");
  const double d_Fa = d_a - 2.0 * s.h_K;
  if (s.z > 0 ? !(d_Fa > d_b) : !(d_a < d_b)) {
    throw EStandInError("the tip circle of " + label + " (d_a = " + Num(d_a) + " mm, tip form circle " + Num(d_Fa) +
                        " mm) lies inside its base circle (d_b = " + Num(d_b) + " mm): " +
                        (s.z > 0 ? "d_a - 2 h_K must be greater than d_b (KopfkreisDM, Kopfkantenbruch)"
                                 : "the internal gear's |d_a| must be greater than |d_b| (KopfkreisDM)"));
  }
  return d_a;
}

// The pre-cutting tool forms the root: held to the rating's one check of the tool before anything
// is computed from it.
void CheckPreCuttingTool(const tSteInput& in, int i, const tGearGeometry& r) {
  try {
    iso6336::CheckRootTool(GearGeometryInput(in, i, r).tool, in.gear[i].q, in.m_n, Rad(in.alpha_n_deg),
                           Rad(r.beta_deg), r.z < 0, GearLabel(in, i));
  } catch (const ERatingError& e) {
    throw EStandInError(e.what());
  }
}

// Root diameter from the tool that cuts the root, as the system's readers derive it (a rack-type
// tool, or the pinion-type cutter of SRz0 teeth of an internal gear).
double RootDiameter(const tSteInput& in, int i, const tGearGeometry& r, double d, int SRz0) {
  const tSteGear& s = in.gear[i];
  const tSteTool& tool = s.pre;
  const double m = in.m_n, an = Rad(in.alpha_n_deg), beta = Rad(r.beta_deg), at = TransverseAngle(in);
  if (s.z > 0) return d + 2.0 * r.x_E0 * m - 2.0 * tool.h_aStar * m;
  const std::string label = GearLabel(in, i);
  if (SRz0 <= 0 || SRz0 + s.z >= 0) {
    throw EStandInError("the pinion-type cutter of " + label + " has " + std::to_string(SRz0) +
                        " teeth; it needs a positive tooth number below " + std::to_string(-s.z) + " (SR_Zaehnezahl)");
  }
  try {
    double alpha_wSR0 = InvInv(Inv(at) + 2.0 * std::tan(an) * (tool.SRx + r.x_E0) / (SRz0 + s.z));
    double a_SR0 = std::cos(at) * (SRz0 + s.z) * m / (2.0 * std::cos(beta) * std::cos(alpha_wSR0));
    double d_aSR0 = 2.0 * m * (tool.h_aStar + tool.SRx) + SRz0 * m / std::cos(beta);
    return 2.0 * a_SR0 - d_aSR0;
  } catch (const EGearCalcError& e) {
    throw EStandInError("the root of " + label + " (profile shift x = " + Num(r.x) +
                        ") cannot be generated by its pinion-type cutter (z0 = " + std::to_string(SRz0) +
                        ", x0 = " + Num(tool.SRx) + "): " + GearCalcDetail(e));
  }
}

// Reference, base and tip form circles and the base pitch from the gear model. A tip whose top
// land (of the nominal tooth, after the tip edge break) is gone is refused with the largest tip
// diameter; the tip is rated as given otherwise (a thin tip gets a warning).
void GearModelValues(const tSteInput& in, int i, tGearGeometry& r, double d, double d_b, int SRz0) {
  const tSteGear& s = in.gear[i];
  const std::string label = GearLabel(in, i);
  const double m = in.m_n, an = Rad(in.alpha_n_deg), beta = Rad(r.beta_deg), at = TransverseAngle(in);
  tZahnrad g;
  g.z = s.z;
  g.m_n = m;
  g.alpha_n = an;
  g.beta = beta;
  g.x = r.x;
  g.k = 0.0;
  // A tip beyond the point of the tooth starts the gear model's tip reduction at the pointed-tip
  // diameter (where the top land after the edge break is negative), so that the reduction ends
  // within a few steps however far the file's tip lies beyond it.
  const double s_tRef = m / std::cos(beta) * (kPi / 2.0 + 2.0 * r.x * std::tan(an));
  const double d_pointed = s.z > 0 ? iso6336::PointedTipDiameter(false, d, d_b, s_tRef, at) : 0.0;
  g.d_a = r.d_a;
  if (d_pointed > 0.0 && s.z > 0) g.d_a = std::min(r.d_a, d_pointed + 2.0 * s.h_K);
  g.d_f = r.d_f;
  g.b = s.b;
  g.b_K = s.b_K;
  g.h_K = s.h_K;
  g.q = s.q;
  g.Abmass_Tol_Reihe = s.tolerance;
  g.s_anStar = 0.0;
  g.s_rStar = s.s_rStar.value_or(3.5);
  g.rho_fPStar = s.pre.rho_aStar;
  g.SRz0 = SRz0;
  g.SRx0 = s.pre.SRx;
  try {
    g.CalcGearData();
  } catch (const EGearCalcError& e) {
    throw EStandInError("the geometry of " + label + " (z = " + std::to_string(s.z) + ") cannot be computed: " +
                        GearCalcDetail(e));
  }
  if (g.d_a != r.d_a) {
    const std::string point =
        d_pointed > 0.0 ? "; the tooth comes to a point at the pointed-tip diameter " + Num(d_pointed) + " mm" : std::string();
    throw EStandInError("the tooth tip of " + label + " is pointed (no top land left after the tip edge break h_K = " +
                        Num(s.h_K) + " mm at the tip diameter d_a = " + Num(r.d_a) + " mm of the file" + point +
                        "): the tip diameter must be at most about " + Num(g.d_a) + " mm (KopfkreisDM)");
  }
  r.d = g.d;
  r.d_b = g.d_b;
  r.d_Fa = g.d_Fa;
  r.p_bt = g.p_bt;
  r.alpha_t = g.alpha_t;
}

// The values the rating takes from its own geometry of the gear: the thicknesses on the tip and
// the tip form circle with the allowance, the root form circle and the residual protuberance.
void RatingValues(const tSteInput& in, int i, tGearGeometry& r) {
  iso6336::tGearGeo g;
  try {
    g = iso6336::GearGeometry(GearGeometryInput(in, i, r), in.m_n, in.alpha_n_deg, in.beta_deg, GearLabel(in, i));
  } catch (const ERatingError& e) {
    throw EStandInError(e.what());
  }
  const double sg = r.z < 0 ? -1.0 : 1.0;
  r.s_an = g.s_an;
  r.s_Kn = g.s_Kn;
  r.d_Ff = sg * g.d_Ff;
  r.F_sn = g.F_sn;
  r.d_Fsn = sg * g.d_Fsn;
}

// A protuberance that lies inside the tool's own tip rounding leaves no groove: the tool rightly
// cuts as the plain tool, and the report says so under the tool's gear.
void NoteProtuberanceInsideRounding(const tSteInput& in, int i, const tGearGeometry& r, tStageGeometry& geo) {
  if (r.z < 0) return;
  const tToolInput t = GearGeometryInput(in, i, r).tool;
  const double an = Rad(in.alpha_n_deg);
  if (!iso6336::HasProtuberance(t, an) || iso6336::ToolLeavesGroove(t, in.m_n, an)) return;
  const tSteTool& tool = in.gear[i].pre;
  const std::string name = t.name.empty() ? std::string() : "\"" + t.name + "\" ";
  geo.notes.push_back({i, "The protuberance of the pre-cutting tool " + name + "of " + GearLabel(in, i) + " (pr = " +
                              iso6336::GivenText(t.protuberance) + " mm at " + iso6336::GivenText(tool.alpha_tpr_deg) +
                              " deg) lies inside its tip rounding (rho_aP0* = " + iso6336::GivenText(tool.rho_aStar) +
                              "): the tool cuts the root as one without protuberance."});
}

tGearGeometry ComputeGear(const tSteInput& in, int i, double beta_deg, tStageGeometry& geo) {
  const tSteGear& s = in.gear[i];
  const double m = in.m_n, an = Rad(in.alpha_n_deg), beta = Rad(beta_deg);
  tGearGeometry r = GivenValues(s, beta_deg);
  const double d = s.z * m / std::cos(beta);
  const double d_b = d * std::cos(TransverseAngle(in));
  r.d_a = TipDiameter(in, i, r.x, d, d_b, geo);
  CheckPreCuttingTool(in, i, r);
  NoteProtuberanceInsideRounding(in, i, r, geo);
  r.A_sne = GetAsne(std::fabs(d), s.tolerance);
  r.x_E0 = GeneratingProfileShift(r.x, r.A_sne, s.q, m, an);
  r.s_n = m * (kPi / 2.0 + 2.0 * r.x * std::tan(an)) + r.A_sne;
  r.s_t = r.s_n / std::cos(beta);
  const int SRz0 = s.pre.SRz.value_or(CutterTeeth(s.z));
  r.d_f = RootDiameter(in, i, r, d, SRz0);
  GearModelValues(in, i, r, d, d_b, SRz0);
  RatingValues(in, i, r);
  if (s.s_anStar > 0.0 && r.s_an < s.s_anStar * m) {
    geo.warnings.push_back("The normal tip thickness of " + GearLabel(in, i) + " (" + Num(r.s_an) +
                           " mm) is below the minimum s_an* m_n = " + Num(s.s_anStar * m) + " mm.");
  }
  return r;
}

// The mesh between gears i1 and i2 with the rating's own geometry: root form circles, active
// diameters, contact ratios and sliding are those the load-capacity rating uses. The root form
// diameters of the gears are taken from it (a planet's is the same in both its meshes).
tMeshGeometry ComputeMesh(const tSteInput& in, tStageGeometry& geo, int i1, int i2, int meshIndex, double T1) {
  tGearGeometry& g1 = geo.gear[i1];
  tGearGeometry& g2 = geo.gear[i2];
  const double s = g2.z < 0 ? -1.0 : 1.0;
  tMeshGeometry r;
  r.g1 = i1;
  r.g2 = i2;
  r.a = *in.a;
  r.a_d = (g1.d + g2.d) / 2.0;
  const std::string name = MeshLabel(in, meshIndex);
  r.alpha_wt = WorkingAngle(in, r.a_d, r.a, s < 0, name);
  r.sumX = ShiftSum(in, g1.z + g2.z, r.alpha_wt);
  const double as = s * r.a;  // signed centre distance
  r.d_w1 = 2.0 * as * g1.z / (g1.z + g2.z);
  r.d_w2 = 2.0 * as * g2.z / (g1.z + g2.z);
  const tSteMesh& mesh = in.mesh[meshIndex];
  const tMeshNames names = in.planetary ? PlanetaryMeshNames(meshIndex) : tMeshNames{};
  iso6336::tMeshGeo m;
  iso6336::tSpecificSliding zeta;
  try {
    m = iso6336::BuildMeshGeometry({GearGeometryInput(in, i1, g1), GearGeometryInput(in, i2, g2)}, in.m_n, in.alpha_n_deg,
                                   in.beta_deg, r.a, mesh.b_mv, names);
    zeta = iso6336::SpecificSliding(m);
  } catch (const ERatingError& e) {
    throw EStandInError(e.what());
  }
  // The warnings of the mesh (interference, undercut) are the rating's: it reports them.
  r.d_Na1 = m.g[0].d_Na;
  r.d_Na2 = s * m.g[1].d_Na;
  r.d_Nf1 = m.g[0].d_Nf;
  r.d_Nf2 = s * m.g[1].d_Nf;
  r.c_F1 = (r.d_Nf1 - g1.d_Ff) / 2.0;
  r.c_F2 = (r.d_Nf2 - g2.d_Ff) / 2.0;
  r.eps_alpha = m.eps_alpha;
  r.eps_beta = m.eps_beta;
  r.eps_gamma = m.eps_gamma;
  r.b_mv = mesh.b_mv;
  r.b_gem = m.b_gem;
  r.zeta_a1 = zeta.zeta_a[0];
  r.zeta_a2 = zeta.zeta_a[1];
  r.zeta_f1 = zeta.zeta_f[0];
  r.zeta_f2 = zeta.zeta_f[1];
  r.c1 = as - (g1.d_a + g2.d_f) / 2.0;
  r.c2 = as - (g2.d_a + g1.d_f) / 2.0;
  // Load intensity K* of the pinion (the gear with fewer teeth).
  r.T1 = T1;
  if (T1 != 0.0) {
    const double u = std::fabs(static_cast<double>(g2.z) / g1.z);
    const bool pinion1 = std::abs(g1.z) <= std::abs(g2.z);
    const tGearGeometry& p = pinion1 ? g1 : g2;
    const double Tp = pinion1 ? T1 : T1 * std::fabs(static_cast<double>(g2.z) / g1.z);
    const double up = pinion1 ? u : 1.0 / u;
    r.KStar = LoadIntensity(std::fabs(Tp), p.d, r.b_gem, s * up);
  }
  return r;
}

// Tip clearance of each gear of each mesh: the tip circle of one gear must not reach into the root
// circle of its mate at the working centre distance (internal meshes alike). Where the input asks
// for the pairing check at that gear the run ends; otherwise the report warns.
void CheckTipClearance(const tSteInput& in, tStageGeometry& geo) {
  constexpr double kTolerance = 1e-6;  // mm: below the resolution of the written diameters
  for (size_t k = 0; k < geo.mesh.size(); ++k) {
    const tMeshGeometry& m = geo.mesh[k];
    const std::string meshName = MeshLabel(in, static_cast<int>(k));
    for (int j = 0; j < 2; ++j) {
      const double c = j == 0 ? m.c1 : m.c2;
      if (!(c < -kTolerance)) continue;
      const int own = j == 0 ? m.g1 : m.g2, mate = j == 0 ? m.g2 : m.g1;
      const std::string text = "negative tip clearance c = " + FloatToStrW(c, 0, 4) + " mm at the tip of " +
                               GearLabel(in, own) + " in " + meshName + ": its tip circle (d_a = " +
                               Num(geo.gear[own].d_a) + " mm) reaches into the root circle of " +
                               GearLabel(in, mate) + " (d_f = " + Num(geo.gear[mate].d_f) +
                               " mm) at the centre distance a = " + Num(m.a) + " mm";
      if (in.mesh[k].pairingCheck[j]) throw EStandInError(text + " (pairing check, Paarungskontr_Zu_Rad_" + std::to_string(j + 1) + ")");
      geo.warnings.push_back("Warning: " + text + ".");
    }
  }
}

void CheckFinite(const tSteInput& in, const tStageGeometry& geo) {
  auto ok = [](double v) { return std::isfinite(v); };
  for (size_t i = 0; i < geo.gear.size(); ++i) {
    const tGearGeometry& g = geo.gear[i];
    for (double v : {g.x, g.d_a, g.d, g.d_b, g.d_f, g.d_Fa, g.d_Ff, g.s_t, g.s_n, g.s_an, g.s_Kn, g.F_sn, g.d_Fsn}) {
      if (!ok(v)) {
        throw EStandInError("the geometry of " + GearLabel(in, static_cast<int>(i)) +
                            " is undefined for these inputs (a diameter or tooth thickness is not a finite number)");
      }
    }
  }
  for (size_t k = 0; k < geo.mesh.size(); ++k) {
    const tMeshGeometry& m = geo.mesh[k];
    for (double v : {m.alpha_wt, m.d_w1, m.d_w2, m.d_Na1, m.d_Na2, m.d_Nf1, m.d_Nf2, m.zeta_a1, m.zeta_a2, m.zeta_f1,
                     m.zeta_f2, m.c1, m.c2, m.eps_alpha, m.eps_beta, m.KStar}) {
      if (!ok(v)) {
        throw EStandInError("the geometry of " + MeshLabel(in, static_cast<int>(k)) +
                            " is undefined for these inputs (an active diameter, sliding or contact ratio is not a finite number)");
      }
    }
  }
}

}  // namespace

tGearSetKind GearSetKind(const tSteInput& in) { return in.planetary ? tGearSetKind::Planetary : tGearSetKind::Pair; }

tGearInput GearGeometryInput(const tSteInput& in, int i, const tGearGeometry& g) {
  const tSteGear& s = in.gear[i];
  tGearInput r;
  r.z = s.z;
  r.x = g.x;
  r.b = s.b;
  r.b_K = s.b_K;
  r.h_K = s.h_K;
  r.d_a = g.d_a;
  r.d_f = g.d_f;
  r.A_sne = g.A_sne;
  r.q = s.q;
  r.tool.h_aP0Star = s.pre.h_aStar;
  r.tool.rho_aP0Star = s.pre.rho_aStar;
  r.tool.h_fP0Star = s.pre.h_fStar;
  r.tool.protuberance = s.pre.pr_tStar * in.m_n;
  r.tool.protuberanceAngle_deg = s.pre.alpha_tpr_deg;
  r.tool.name = s.pre.name;
  if (s.z < 0) {
    r.tool.z0 = s.pre.SRz.value_or(CutterTeeth(s.z));
    r.tool.x0 = s.pre.SRx;
    r.tool.protuberanceHeight = s.pre.h_prStar * in.m_n;
  }
  return r;
}

tStageGeometry ComputeGeometry(tSteInput& in) {
  CheckBasics(in);
  tStageGeometry geo;
  if (in.planetary) ResolvePlanetary(in);
  else ResolvePair(in, geo);
  // The profile shifts (and a derived centre distance) are used as the summary writes them, so
  // that the values the system reads back give the same geometry again.
  for (auto& g : in.gear) g.x = AsWritten(g.x.value_or(0.0));
  in.a = AsWritten(*in.a);
  if (in.planetary) {
    geo.gear.push_back(ComputeGear(in, 0, in.beta_deg, geo));
    geo.gear.push_back(ComputeGear(in, 1, -in.beta_deg, geo));
    geo.gear.push_back(ComputeGear(in, 2, -in.beta_deg, geo));
    double T = in.T.value_or(0.0);
    geo.mesh.push_back(ComputeMesh(in, geo, 0, 1, 0, T));
    geo.mesh.push_back(ComputeMesh(in, geo, 1, 2, 1, T * in.gear[1].z / in.gear[0].z));
  } else {
    geo.gear.push_back(ComputeGear(in, 0, in.beta_deg, geo));
    geo.gear.push_back(ComputeGear(in, 1, -in.beta_deg, geo));
    geo.mesh.push_back(ComputeMesh(in, geo, 0, 1, 0, in.T.value_or(0.0)));
  }
  CheckFinite(in, geo);
  CheckTipClearance(in, geo);
  return geo;
}
