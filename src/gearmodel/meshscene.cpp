#include "gearmodel/meshscene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"

namespace {

using P = tMeshPoint;

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
double Len(P a) { return std::hypot(a.x, a.y); }
P Rot(P a, double t) {
  const double c = std::cos(t), s = std::sin(t);
  return {c * a.x - s * a.y, s * a.x + c * a.y};
}
P Perp(P a) { return {-a.y, a.x}; }  // turned a quarter counter-clockwise
P Polar(double r, double t) { return {r * std::cos(t), r * std::sin(t)}; }
double Sign(double v) { return v < 0 ? -1.0 : 1.0; }

// Floor modulo into [0, m).
double Mod(double v, double m) {
  double r = std::fmod(v, m);
  if (r < 0) r += m;
  if (r >= m) r -= m;
  return r;
}

// The centre line of the gear's tooth 0 in its own frame: the outline has a tooth space on +y.
double ToothZero(const tMeshGear& g) { return kPi / 2 + kPi / std::abs(g.z); }

// One gear's part in a line of action: its tangent point, the sign of its base circle's
// counter-clockwise tangent along the line, and the flank family that meets the line in the mesh.
struct tFlankLine {
  double sT = 0;     // tangent point, measured along the line
  double tau = 0;    // polar angle of the tangent point about the gear's centre
  double sigma = 1;  // +1 when the line runs along the base circle's counter-clockwise tangent
  double fam = 1;    // +1: the flanks that unwind clockwise (q >= 0), -1: counter-clockwise
  double side = 1;   // on which side of the tangent point the mesh lies (sign of sP - sT)
};

// Where the flanks of the family meet the line (mod the base pitch), the gear turned by rho:
// a flank whose involute starts at polar angle eps on the base circle meets the line tangent at
// tau at q = r_b (eps - tau) along the counter-clockwise tangent.
double FlankS(const tMeshGear& g, const tFlankLine& f, double rho) {
  const double sgnInt = g.z < 0 ? -1.0 : 1.0;
  const double eps = ToothZero(g) + rho + f.fam * sgnInt * g.psi;
  return f.sT + f.sigma * g.r_b * (eps - f.tau);
}

struct tLineGeo {
  P T1, u;
  tFlankLine d, n;
  double sP = 0;
};

// The line of action of the mesh tilted by theta from the line of centres at the driver, with the
// flank family of each gear that meets it around the pitch point.
tLineGeo LineOf(const tMeshGear& gD, P cD, const tMeshGear& gN, P cN, P pitch, double theta) {
  tLineGeo L;
  P f = pitch - cD;
  f = (1.0 / Len(f)) * f;
  const P nD = Rot(f, theta);
  L.T1 = cD + gD.r_b * nD;
  P u = Perp(nD);
  if (Dot(pitch - L.T1, u) < 0) u = -1.0 * u;
  L.u = u;
  L.sP = Dot(pitch - L.T1, u);
  auto part = [&](const tMeshGear& g, P c, P n) {
    tFlankLine fl;
    const P T = c + g.r_b * n;
    fl.sT = Dot(T - L.T1, u);
    fl.tau = std::atan2(n.y, n.x);
    fl.sigma = Sign(Dot(Perp(n), u));
    fl.side = Sign(L.sP - fl.sT);
    fl.fam = fl.sigma * (L.sP - fl.sT) > 0 ? 1.0 : -1.0;
    return fl;
  };
  L.d = part(gD, cD, nD);
  // The driven gear's tangent point lies on the same line, on its own base circle.
  const P nN1 = nD, nN2 = -1.0 * nD;
  const double e1 = std::fabs(Dot(cN + gN.r_b * nN1 - L.T1, nD));
  const double e2 = std::fabs(Dot(cN + gN.r_b * nN2 - L.T1, nD));
  L.n = part(gN, cN, e1 < e2 ? nN1 : nN2);
  return L;
}

// Where the circle of radius R about the gear crosses the line on the mesh's side (R below the base
// circle: the tangent point).
double CrossingS(const tMeshGear& g, const tFlankLine& f, double R) {
  const double q = R > g.r_b ? std::sqrt(R * R - g.r_b * g.r_b) : 0.0;
  return f.sT + f.side * q;
}

// Radius about the gear of the line's point s.
double RadiusAt(const tMeshGear& g, const tFlankLine& f, double s) {
  const double q = s - f.sT;
  return std::sqrt(g.r_b * g.r_b + q * q);
}

// Whether the point s of the line lies on the gear's involute flank above its root form circle
// (for an internal gear: inside it).
bool OnActiveFlank(const tMeshGear& g, const tFlankLine& f, double s) {
  if ((s - f.sT) * f.side < 0) return false;  // past the base circle's tangent point
  const double R = RadiusAt(g, f, s);
  return g.z < 0 ? R <= g.r_Ff + 1e-9 : R >= g.r_Ff - 1e-9;
}

// A tip clearance below this is negative (the written diameters' resolution, as the rating takes it).
constexpr double kClearanceTolerance = 1e-6;

std::string Num4(double v) { return FloatToStrW(v, 0, 4); }
std::string Num3(double v) { return FloatToStrW(v, 0, 3); }

}  // namespace

tMeshGear MeshGearOf(const tZahnrad& g, const std::string& noun, const std::string& sentence) {
  tMeshGear m;
  m.noun = noun;
  m.sentence = sentence;
  m.z = g.z;
  m.m_n = g.m_n;
  m.r = std::fabs(g.d) / 2;
  m.r_b = std::fabs(g.d_b) / 2;
  m.r_a = std::fabs(g.d_a) / 2;
  m.r_Fa = std::fabs(g.d_a - 2 * g.h_K) / 2;
  m.r_f = std::fabs(g.d_f) / 2;
  m.r_Ff = g.d_Ff != 0 ? std::fabs(g.d_Ff) / 2 : m.r_b;
  m.s_t = g.s_t + g.A_sne / std::cos(g.beta);
  m.psi = g.z < 0 ? m.s_t / (2 * m.r) - Inv(g.alpha_t) : Inv(g.alpha_t) + m.s_t / (2 * m.r);
  // The normal tooth thickness at the tip with the allowance, as the rating checks it.
  m.s_an = NormalThicknessAt(2 * m.r_a * HalfToothAngle(m, m.r_a), g.beta, g.d, g.d_a);
  m.s_anMin = g.s_anStar * g.m_n;
  return m;
}

double HalfToothAngle(const tMeshGear& g, double R) {
  const double alpha = std::acos(std::min(1.0, g.r_b / std::fabs(R)));
  return g.z < 0 ? g.psi + Inv(alpha) : g.psi - Inv(alpha);
}

std::vector<double> PlanetAssemblyAngles(int zZ, int zPZ, int zPH, int zH, int p) {
  std::vector<double> out;
  if (p <= 0) return out;
  const long long g = std::gcd(std::abs(zPZ), std::abs(zPH));
  const long long N = static_cast<long long>(zZ) * zPH - static_cast<long long>(zPZ) * zH;
  const long long M = g > 0 ? std::llabs(N) / g : 0;  // places around the axis
  for (int k = 0; k < p; ++k) {
    if (M <= 0) {
      out.push_back(2 * kPi * k / p);
      continue;
    }
    const double n = std::nearbyint(static_cast<double>(k) * static_cast<double>(M) / p);
    out.push_back(2 * kPi * n / static_cast<double>(M));
  }
  return out;
}

namespace {

struct tMeshLines {
  tLineGeo drive, coast;
};

// The mesh's centre distance, working pressure angle and both lines of action (the loaded flanks'
// and the others'), set into the link.
tMeshLines MeshLines(const tMeshSet& set, tMeshLink& l) {
  const tMeshBody& D = set.bodies[l.driver];
  const tMeshBody& N = set.bodies[l.driven];
  const tMeshGear& gD = set.gears[D.gear];
  const tMeshGear& gN = set.gears[N.gear];
  const P e0 = N.centre - D.centre;
  l.a = Len(e0);
  l.internal = gD.z < 0 || gN.z < 0;
  const double cosw = l.internal ? std::fabs(gN.r_b - gD.r_b) / l.a : (gD.r_b + gN.r_b) / l.a;
  if (!(l.a > 0) || !(cosw < 1.0)) {
    throw EGearCalcError(l.name + ": the centre distance a = " + Num4(l.a) +
                         " mm leaves no line of action between the base circles (d_b = " + Num4(2 * gD.r_b) +
                         " and " + Num4(2 * gN.r_b) + " mm).");
  }
  l.alpha_wt = std::acos(cosw);
  // The pitch point: on the line of centres, outside both centres for an internal mesh.
  P pitch;
  if (!l.internal) {
    pitch = D.centre + (gD.r_b / (gD.r_b + gN.r_b)) * e0;
  } else {
    const bool dInt = gD.z < 0;
    const P cI = dInt ? D.centre : N.centre, cE = dInt ? N.centre : D.centre;
    const double rbI = dInt ? gD.r_b : gN.r_b;
    pitch = cI + (rbI / cosw / l.a) * (cE - cI);
  }
  // The driver turns in the sense of its rate; the flanks that lead in that sense carry the load.
  const double w = Sign(D.rate);
  const double sgnIntD = gD.z < 0 ? -1.0 : 1.0;
  tMeshLines L{LineOf(gD, D.centre, gN, N.centre, pitch, l.alpha_wt),
               LineOf(gD, D.centre, gN, N.centre, pitch, -l.alpha_wt)};
  if (!((L.drive.d.fam > 0) == (w * sgnIntD > 0))) std::swap(L.drive, L.coast);
  l.T1 = L.drive.T1;
  l.u = L.drive.u;
  l.sP = L.drive.sP;
  l.T2 = L.drive.T1 + L.drive.n.sT * L.drive.u;
  l.p_bt = 2 * kPi * gD.r_b / std::abs(gD.z);
  return L;
}

// Gap between the loaded flanks of the mesh along its line, in (-p_bt/2, p_bt/2].
double DriveGap(const tMeshSet& set, tMeshLink& l) {
  const tMeshLines L = MeshLines(set, l);
  const tMeshBody& D = set.bodies[l.driver];
  const tMeshBody& N = set.bodies[l.driven];
  return std::remainder(FlankS(set.gears[N.gear], L.drive.n, N.rho0) - FlankS(set.gears[D.gear], L.drive.d, D.rho0),
                        l.p_bt);
}

}  // namespace

void PlaceMeshSet(tMeshSet& set) {
  std::vector<bool> placed(set.bodies.size(), false);
  if (!placed.empty()) placed[0] = true;
  for (auto& l : set.meshes) {
    tMeshBody& D = set.bodies[l.driver];
    tMeshBody& N = set.bodies[l.driven];
    const tMeshGear& gD = set.gears[D.gear];
    const tMeshGear& gN = set.gears[N.gear];
    const tMeshLines lines = MeshLines(set, l);
    const tLineGeo& drive = lines.drive;
    const tLineGeo& coast = lines.coast;
    const double w = Sign(D.rate);

    // The driven gear turned so that its loaded flanks meet the driver's on the line.
    const double sD = FlankS(gD, drive.d, D.rho0);
    if (!placed[l.driven]) {
      const double sN = FlankS(gN, drive.n, 0.0);
      N.rho0 = (sD - sN) / (drive.n.sigma * gN.r_b);
      // Whole turns only: a tooth pitch of this step is no pitch of the other step on its shaft.
      N.rho0 = std::remainder(N.rho0, 2 * kPi);
      placed[l.driven] = true;
      std::vector<size_t> shaft;
      for (size_t b = 0; b < set.bodies.size(); ++b) {
        if (set.bodies[b].shaft == l.driven && !placed[b]) {
          shaft.push_back(b);
          placed[b] = true;
        }
      }
      // Of the turns (a tooth pitch apart) in which the body meshes here, the one in which the other
      // step on its shaft meshes with a mate already placed: a stepped planet fits sun and ring gear
      // in one of them only.
      std::vector<tMeshLink*> others;
      for (auto& l2 : set.meshes)
        for (size_t b : shaft)
          if (l2.driver == static_cast<int>(b) && placed[l2.driven]) others.push_back(&l2);
      const double base = N.rho0;
      double bestGap = std::numeric_limits<double>::infinity();
      const int tries = others.empty() ? 1 : std::abs(gN.z);
      for (int j = 0; j < tries; ++j) {
        const double rho = std::remainder(base + 2 * kPi * j / std::abs(gN.z), 2 * kPi);
        for (size_t b : shaft) set.bodies[b].rho0 = rho;
        double gap = 0;
        for (tMeshLink* o : others) gap = std::max(gap, std::fabs(DriveGap(set, *o)));
        if (gap < bestGap - 1e-12) {
          bestGap = gap;
          N.rho0 = rho;
        }
      }
      for (size_t b : shaft) set.bodies[b].rho0 = N.rho0;
    }
    l.driveGap = std::remainder(FlankS(gN, drive.n, N.rho0) - sD, l.p_bt);

    // Path of contact: from the driven gear's active tip to the driver's, each tip form circle
    // limited by the mate's root form circle.
    l.sTipDriver = CrossingS(gD, drive.d, gD.r_Fa);
    l.sTipDriven = CrossingS(gN, drive.n, gN.r_Fa);
    l.sE = OnActiveFlank(gN, drive.n, l.sTipDriver) ? l.sTipDriver : CrossingS(gN, drive.n, std::max(gN.r_Ff, gN.r_b));
    l.sA = OnActiveFlank(gD, drive.d, l.sTipDriven) ? l.sTipDriven : CrossingS(gD, drive.d, std::max(gD.r_Ff, gD.r_b));

    // Backlash: on the other line the unloaded flanks; the driver turned back closes the gap.
    const double cD = FlankS(gD, coast.d, D.rho0);
    const double cN = FlankS(gN, coast.n, N.rho0);
    const double v = -w * coast.d.sigma;  // the driver's flank moves this way along u when turned back
    const double gap = Mod((cN - cD) * v, l.p_bt);
    l.j_t = gap / std::cos(l.alpha_wt);

    // Tip clearances at the driver's tip and at the driven gear's tip.
    if (!l.internal) {
      l.c1 = l.a - gD.r_a - gN.r_f;
      l.c2 = l.a - gN.r_a - gD.r_f;
    } else if (gN.z < 0) {
      l.c1 = gN.r_f - l.a - gD.r_a;
      l.c2 = gN.r_a - l.a - gD.r_f;
    } else {
      l.c1 = gD.r_a - l.a - gN.r_f;
      l.c2 = gD.r_f - l.a - gN.r_a;
    }
  }
}

namespace {

// The line of action of a placed mesh (drive side), rebuilt from the placed set.
tLineGeo DriveLine(const tMeshSet& set, const tMeshLink& l) {
  const tMeshBody& D = set.bodies[l.driver];
  const tMeshBody& N = set.bodies[l.driven];
  const tMeshGear& gD = set.gears[D.gear];
  const tMeshGear& gN = set.gears[N.gear];
  const P pitch = l.T1 + l.sP * l.u;
  tLineGeo L = LineOf(gD, D.centre, gN, N.centre, pitch, l.alpha_wt);
  if (Dot(L.u, l.u) < 1 - 1e-9 || Len(L.T1 - l.T1) > 1e-9) L = LineOf(gD, D.centre, gN, N.centre, pitch, -l.alpha_wt);
  return L;
}

// A point of the carrier frame in the fixed frame.
P ToFixed(const tMeshSet&, double carrier, P p) { return Rot(p, carrier); }

// Where the tip clearance at one gear's tip of the mesh is labelled (carrier frame): on the line of
// centres, halfway across the clearance.
P ClearancePoint(const tMeshSet& set, const tMeshLink& l, bool atDriver) {
  const tMeshBody& D = set.bodies[l.driver];
  const tMeshBody& N = set.bodies[l.driven];
  const tMeshGear& gD = set.gears[D.gear];
  const tMeshGear& gN = set.gears[N.gear];
  const double c = atDriver ? l.c1 : l.c2;
  if (!l.internal) {
    const P e = (1.0 / l.a) * (N.centre - D.centre);
    return atDriver ? D.centre + (gD.r_a + c / 2) * e : N.centre - (gN.r_a + c / 2) * e;
  }
  const bool dInt = gD.z < 0;
  const P cI = dInt ? D.centre : N.centre, cE = dInt ? N.centre : D.centre;
  const P d = (1.0 / l.a) * (cE - cI);
  const bool atExternal = atDriver != dInt;
  const tMeshGear& gE = dInt ? gN : gD;
  const tMeshGear& gI = dInt ? gD : gN;
  return atExternal ? cE + (gE.r_a + c / 2) * d : cI + (gI.r_a - c / 2) * d;
}

// Pairs of neighbouring planets of a step (bodies of that step ordered by planet number).
std::vector<std::pair<int, int>> NeighbourPlanets(const tMeshSet& set, int step) {
  std::vector<int> b;
  for (int i = 0; i < static_cast<int>(set.bodies.size()); ++i)
    if (set.bodies[i].planet >= 0 && set.bodies[i].step == step) b.push_back(i);
  std::sort(b.begin(), b.end(), [&](int x, int y) { return set.bodies[x].planet < set.bodies[y].planet; });
  std::vector<std::pair<int, int>> out;
  if (b.size() < 2) return out;
  if (b.size() == 2) return {{b[0], b[1]}};
  for (size_t k = 0; k < b.size(); ++k) out.push_back({b[k], b[(k + 1) % b.size()]});
  return out;
}

double PlanetGap(const tMeshSet& set, int b1, int b2) {
  const tMeshBody& A = set.bodies[b1];
  const tMeshBody& B = set.bodies[b2];
  return Len(B.centre - A.centre) - set.gears[A.gear].r_a - set.gears[B.gear].r_a;
}

// The tooth of the body nearest to its first mesh's pitch point at the pose: its tip in the body frame.
P TipInBody(const tMeshSet& set, int body, const tMeshPose& pose, P pitchFixed) {
  const tMeshGear& g = set.gears[set.bodies[body].gear];
  const double toward = std::atan2(pitchFixed.y - pose.centre.y, pitchFixed.x - pose.centre.x) - pose.rho;
  const double pitch = 2 * kPi / std::abs(g.z);
  const double k = std::nearbyint((toward - ToothZero(g)) / pitch);
  return Polar(g.r_a, ToothZero(g) + k * pitch);
}

int FirstBodyOf(const tMeshSet& set, int gear) {
  for (int i = 0; i < static_cast<int>(set.bodies.size()); ++i)
    if (set.bodies[i].gear == gear) return i;
  return -1;
}

int FirstMeshOf(const tMeshSet& set, int body) {
  for (int k = 0; k < static_cast<int>(set.meshes.size()); ++k)
    if (set.meshes[k].driver == body || set.meshes[k].driven == body) return k;
  return -1;
}

}  // namespace

std::vector<tMeshWarning> MeshGearCheck(const tMeshSet& set) {
  std::vector<tMeshWarning> out;
  std::vector<std::pair<int, int>> seenPairs;  // gear pairs already checked (planets repeat)
  for (int k = 0; k < static_cast<int>(set.meshes.size()); ++k) {
    const tMeshLink& l = set.meshes[k];
    const int gDi = set.bodies[l.driver].gear, gNi = set.bodies[l.driven].gear;
    if (std::find(seenPairs.begin(), seenPairs.end(), std::make_pair(gDi, gNi)) != seenPairs.end()) continue;
    seenPairs.push_back({gDi, gNi});
    const tMeshGear& gD = set.gears[gDi];
    const tMeshGear& gN = set.gears[gNi];
    const tLineGeo L = DriveLine(set, l);
    auto interference = [&](const tMeshGear& tip, const tMeshGear& mate, const tFlankLine& mateLine, double sTip,
                            bool tipIsDriver) {
      if (OnActiveFlank(mate, mateLine, sTip)) return;
      tMeshWarning w;
      w.kind = tMeshMarkKind::Interference;
      w.mesh = k;
      w.s = sTip;
      w.atDriver = tipIsDriver;
      const double R = RadiusAt(mate, mateLine, sTip);
      w.text = "interference: the tip of " + tip.sentence + " (d_Fa = " + Num4(2 * tip.r_Fa) +
               " mm) reaches below the root form circle of " + mate.sentence + " (d_Ff = " + Num4(2 * mate.r_Ff) +
               " mm), to d = " + Num4(2 * R) + " mm";
      out.push_back(w);
    };
    interference(gD, gN, L.n, l.sTipDriver, true);
    interference(gN, gD, L.d, l.sTipDriven, false);
    for (int j = 0; j < 2; ++j) {
      const tMeshGear& tip = j == 0 ? gD : gN;
      const tMeshGear& mate = j == 0 ? gN : gD;
      const double c = j == 0 ? l.c1 : l.c2;
      if (c < -kClearanceTolerance) {
        tMeshWarning w;
        w.kind = tMeshMarkKind::TipClearance;
        w.mesh = k;
        w.atDriver = j == 0;
        w.text = "negative tip clearance c = " + Num4(c) + " mm at the tip of " + tip.sentence +
                 ": its tip circle (d_a = " + Num4(2 * tip.r_a) + " mm) reaches into the root circle of " +
                 mate.sentence + " (d_f = " + Num4(2 * mate.r_f) + " mm)";
        out.push_back(w);
      }
    }
  }
  for (int gi = 0; gi < static_cast<int>(set.gears.size()); ++gi) {
    const tMeshGear& g = set.gears[gi];
    if (g.s_anMin > 0 && g.s_an < g.s_anMin - 1e-9) {
      tMeshWarning w;
      w.kind = tMeshMarkKind::ThinTip;
      w.body = FirstBodyOf(set, gi);
      w.text = "the normal tip thickness of " + g.sentence + " s_an = " + Num4(g.s_an) +
               " mm is below its minimum s_an* m_n = " + Num4(g.s_anMin) + " mm";
      out.push_back(w);
    }
  }
  for (int step = 0; step < 2; ++step) {
    for (auto [b1, b2] : NeighbourPlanets(set, step)) {
      const double gap = PlanetGap(set, b1, b2);
      const double least = set.gapMin[step];
      if (gap > least || (least > 0 && gap >= least)) continue;
      tMeshWarning w;
      w.kind = tMeshMarkKind::PlanetGap;
      w.body = b1;
      w.other = b2;
      const tMeshGear& g = set.gears[set.bodies[b1].gear];
      w.text = "the tip circles of neighbouring planets (" + g.noun + ", d_a = " + Num4(2 * g.r_a) + " mm) are " +
               Num4(gap) + " mm apart; the planets fit with more than " + Num4(least) + " mm";
      out.push_back(w);
    }
  }
  return out;
}

namespace {

// The gear named right after `lead` in the text (the longest sentence name that follows it).
int GearAfter(const tMeshSet& set, const std::string& text, const std::string& lead) {
  int best = -1;
  size_t bestLen = 0;
  for (size_t pos = text.find(lead); pos != std::string::npos; pos = text.find(lead, pos + 1)) {
    const std::string rest = text.substr(pos + lead.size());
    for (int g = 0; g < static_cast<int>(set.gears.size()); ++g) {
      const std::string& n = set.gears[g].sentence;
      if (rest.compare(0, n.size(), n) != 0) continue;
      const char next = rest.size() > n.size() ? rest[n.size()] : ' ';
      if (next != ' ' && next != '(' && next != ':' && next != ',' && next != '.') continue;
      if (n.size() > bestLen) {
        best = g;
        bestLen = n.size();
      }
    }
    if (best >= 0) return best;
  }
  return best;
}

// The first mesh between two gears (either way round), -1 when there is none.
int MeshOfGears(const tMeshSet& set, int g1, int g2) {
  for (int k = 0; k < static_cast<int>(set.meshes.size()); ++k) {
    const int a = set.bodies[set.meshes[k].driver].gear, b = set.bodies[set.meshes[k].driven].gear;
    if ((a == g1 && b == g2) || (a == g2 && b == g1)) return k;
  }
  return -1;
}

// The first mesh whose name the text holds and that has the gear, -1 when there is none.
int MeshNamedWith(const tMeshSet& set, const std::string& text, int gear) {
  for (int k = 0; k < static_cast<int>(set.meshes.size()); ++k) {
    const tMeshLink& l = set.meshes[k];
    const bool has = set.bodies[l.driver].gear == gear || set.bodies[l.driven].gear == gear;
    if (has && (set.meshes.size() == 1 || text.find(l.name) != std::string::npos)) return k;
  }
  return -1;
}

}  // namespace

std::vector<tMeshWarning> PlaceRatingWarnings(const tMeshSet& set, const std::vector<std::string>& warnings) {
  std::vector<tMeshWarning> out;
  for (const std::string& text : warnings) {
    tMeshWarning w;
    w.text = text;
    w.fromRating = true;
    if (text.find("reaches below the root form circle of") != std::string::npos) {
      const int tip = GearAfter(set, text, "tip of ");
      const int mate = GearAfter(set, text, "root form circle of ");
      const int k = tip >= 0 && mate >= 0 ? MeshOfGears(set, tip, mate) : -1;
      if (k >= 0) {
        const tMeshLink& l = set.meshes[k];
        w.kind = tMeshMarkKind::Interference;
        w.mesh = k;
        w.atDriver = set.bodies[l.driver].gear == tip;
        w.s = w.atDriver ? l.sTipDriver : l.sTipDriven;
      }
    } else if (text.find("normal tip thickness of") != std::string::npos) {
      const int g = GearAfter(set, text, "tip thickness of ");
      if (g >= 0) {
        w.kind = tMeshMarkKind::ThinTip;
        w.body = FirstBodyOf(set, g);
      }
    } else if (text.find("tip clearance") != std::string::npos) {
      const int g = GearAfter(set, text, "at the tip of ");
      const int k = g >= 0 ? MeshNamedWith(set, text, g) : -1;
      if (k >= 0) {
        w.kind = tMeshMarkKind::TipClearance;
        w.mesh = k;
        w.atDriver = set.bodies[set.meshes[k].driver].gear == g;
      }
    }
    out.push_back(w);
  }
  return out;
}

std::vector<tMeshWarning> MeshWarnings(const tMeshSet& set, const std::vector<std::string>& ratingWarnings) {
  const std::vector<tMeshWarning> rated = PlaceRatingWarnings(set, ratingWarnings);
  std::vector<tMeshWarning> out;
  for (const auto& w : MeshGearCheck(set)) {
    bool same = false;
    for (const auto& r : rated) {
      if (r.kind != w.kind) continue;
      switch (w.kind) {
        case tMeshMarkKind::Interference:
        case tMeshMarkKind::TipClearance: same = same || (r.mesh == w.mesh && r.atDriver == w.atDriver); break;
        case tMeshMarkKind::ThinTip: same = same || r.body == w.body; break;
        default: break;
      }
    }
    if (!same) out.push_back(w);
  }
  out.insert(out.end(), rated.begin(), rated.end());
  return out;
}

tMeshPoint Place(const tMeshPose& pose, tMeshPoint p) { return pose.centre + Rot(p, pose.rho); }

int MeshStep(const tMeshSet& set, int mesh) { return set.bodies[set.meshes[mesh].driver].step; }

tMeshFrame MeshFrameAt(const tMeshSet& set, double phi, const std::vector<tMeshWarning>& warnings) {
  tMeshFrame f;
  f.phi = phi;
  f.carrier = set.carrierRate * phi;
  for (const auto& b : set.bodies) {
    tMeshPose pose;
    pose.centre = ToFixed(set, f.carrier, b.centre);
    pose.rho = b.rho0 + b.rate * phi + f.carrier;
    f.poses.push_back(pose);
  }
  for (size_t k = 0; k < set.meshes.size(); ++k) {
    const tMeshLink& l = set.meshes[k];
    const int step = MeshStep(set, static_cast<int>(k));
    tMeshFrame::tLine line;
    line.step = step;
    line.T1 = ToFixed(set, f.carrier, l.T1);
    line.T2 = ToFixed(set, f.carrier, l.T2);
    line.A = ToFixed(set, f.carrier, l.T1 + l.sA * l.u);
    line.E = ToFixed(set, f.carrier, l.T1 + l.sE * l.u);
    const tMeshBody& D = set.bodies[l.driver];
    const tMeshGear& gD = set.gears[D.gear];
    const tLineGeo L = DriveLine(set, l);
    const double s0 = FlankS(gD, L.d, D.rho0 + D.rate * phi);
    const double lo = std::min(l.sA, l.sE), hi = std::max(l.sA, l.sE);
    const double first = lo + Mod(s0 - lo, l.p_bt);
    for (double s = first; s <= hi + 1e-12; s += l.p_bt) line.contacts.push_back(ToFixed(set, f.carrier, l.T1 + s * l.u));
    f.lines.push_back(line);
    const tMeshGear& gN = set.gears[set.bodies[l.driven].gear];
    // The tip clearances once per pair of gears (the first planet's meshes stand for the others').
    bool firstOfPair = true;
    for (size_t j = 0; j < k; ++j)
      firstOfPair = firstOfPair && !(set.bodies[set.meshes[j].driver].gear == D.gear &&
                         set.bodies[set.meshes[j].driven].gear == set.bodies[l.driven].gear);
    if (!firstOfPair) continue;
    f.clearances.push_back({ToFixed(set, f.carrier, ClearancePoint(set, l, true)),
                            "c = " + Num3(l.c1) + " mm (" + gD.noun + " tip)", step});
    f.clearances.push_back({ToFixed(set, f.carrier, ClearancePoint(set, l, false)),
                            "c = " + Num3(l.c2) + " mm (" + gN.noun + " tip)", step});
  }
  for (int step = 0; step < 2; ++step) {
    for (auto [b1, b2] : NeighbourPlanets(set, step)) {
      const P mid = 0.5 * (f.poses[b1].centre + f.poses[b2].centre);
      f.gaps.push_back({mid, "gap " + Num3(PlanetGap(set, b1, b2)) + " mm", step});
    }
  }
  for (const auto& w : warnings) {
    tMeshFrame::tMark m;
    m.kind = w.kind;
    m.text = w.text;
    m.step = w.mesh >= 0 ? MeshStep(set, w.mesh) : w.body >= 0 ? set.bodies[w.body].step : 0;
    switch (w.kind) {
      case tMeshMarkKind::Interference: {
        const tMeshLink& l = set.meshes[w.mesh];
        m.at = ToFixed(set, f.carrier, l.T1 + w.s * l.u);
        break;
      }
      case tMeshMarkKind::TipClearance:
        m.at = ToFixed(set, f.carrier, ClearancePoint(set, set.meshes[w.mesh], w.atDriver));
        break;
      case tMeshMarkKind::PlanetGap:
        m.at = 0.5 * (f.poses[w.body].centre + f.poses[w.other].centre);
        break;
      case tMeshMarkKind::ThinTip: {
        if (w.body < 0) continue;
        const int k = FirstMeshOf(set, w.body);
        const P pitch = k >= 0 ? ToFixed(set, f.carrier, set.meshes[k].T1 + set.meshes[k].sP * set.meshes[k].u)
                               : P{0, 0};
        m.at = Place(f.poses[w.body], TipInBody(set, w.body, f.poses[w.body], pitch));
        break;
      }
      case tMeshMarkKind::Other:
        continue;
    }
    f.marks.push_back(m);
  }
  return f;
}

namespace {

// Points of an arc about the origin from angle t0 to t1 (either way) at radius r, the first left out.
void ArcTo(std::vector<P>& out, double r, double t0, double t1, double tol) {
  const double step = 2 * std::acos(std::max(-1.0, 1 - tol / std::max(r, tol)));
  const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(t1 - t0) / std::max(step, 1e-6))));
  for (int i = 1; i <= n; ++i) out.push_back(Polar(r, t0 + (t1 - t0) * i / n));
}

// Polar angle of the flank at radius R: centre c, side +1 the flank at larger angles.
double FlankAngle(const tMeshGear& g, double c, double side, double R) { return c + side * HalfToothAngle(g, R); }

// Points of a flank from radius R0 to R1 (R0 left out), involute above the base circle, a radial line
// below it. Steps in the roll angle small enough for the chord error.
void FlankTo(std::vector<P>& out, const tMeshGear& g, double c, double side, double R0, double R1, double tol) {
  const double rb = g.r_b;
  auto roll = [&](double R) { return R > rb ? std::sqrt(R * R - rb * rb) / rb : 0.0; };
  // Below the base circle: a radial line at the base circle's angle.
  if (R0 < rb && R1 < rb) {
    out.push_back(Polar(R1, FlankAngle(g, c, side, rb)));
    return;
  }
  if (R0 < rb) {
    out.push_back(Polar(rb, FlankAngle(g, c, side, rb)));
    R0 = rb;
  }
  const bool toBase = R1 < rb;
  const double R1c = toBase ? rb : R1;
  const double t0 = roll(R0), t1 = roll(R1c);
  // Chord error of a step dt at roll t: (rb t dt)^2 / (8 rb t) = rb t dt^2 / 8.
  const double tmax = std::max(t0, t1);
  const double dt = std::sqrt(8 * tol / (rb * std::max(tmax, 1e-6)));
  const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(t1 - t0) / dt)));
  for (int i = 1; i <= n; ++i) {
    const double t = t0 + (t1 - t0) * i / n;
    const double R = rb * std::sqrt(1 + t * t);
    out.push_back(Polar(R, FlankAngle(g, c, side, R)));
  }
  if (toBase) out.push_back(Polar(R1, FlankAngle(g, c, side, rb)));
}

}  // namespace

std::vector<tMeshPoint> InvolutePitchOutline(const tMeshGear& g, double chordTol) {
  std::vector<P> out;
  const int z = std::abs(g.z);
  if (z == 0) return out;
  const double c1 = kPi / 2 - kPi / z, c2 = kPi / 2 + kPi / z;
  const double rTip = g.r_a, rRoot = g.r_f;
  out.push_back(Polar(rTip, c1));
  // Tip arc of the tooth at c1 to its flank that faces the space.
  ArcTo(out, rTip, c1, FlankAngle(g, c1, 1, rTip), chordTol);
  FlankTo(out, g, c1, 1, rTip, rRoot, chordTol);
  ArcTo(out, rRoot, FlankAngle(g, c1, 1, std::max(rRoot, g.r_b)), FlankAngle(g, c2, -1, std::max(rRoot, g.r_b)),
        chordTol);
  FlankTo(out, g, c2, -1, rRoot, rTip, chordTol);
  ArcTo(out, rTip, FlankAngle(g, c2, -1, rTip), c2, chordTol);
  return out;
}

std::vector<tMeshPoint> WholeMeshOutline(const std::vector<tMeshPoint>& pitch, int z) {
  std::vector<P> out;
  const int n = std::abs(z);
  if (pitch.empty() || n == 0) return out;
  for (int k = 0; k < n; ++k) {
    const double t = 2 * kPi * k / n;
    for (size_t i = 0; i + 1 < pitch.size(); ++i) out.push_back(Rot(pitch[i], t));
  }
  return out;
}
