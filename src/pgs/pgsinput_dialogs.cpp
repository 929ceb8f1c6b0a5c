// The steps of the planetary window's dialogs: the planet count and the tip and root diameters.
#include "pgs/pgsinput_internal.h"

using namespace PgsInputDetail;

namespace PgsInput {

std::array<bool, 8> PlanetNumbersEnabled(const tPgsDesign& design) {
  std::array<bool, 8> on{};
  on.fill(true);
  if (!design.Checks.EvenDistribution) return on;
  const long long diff = static_cast<long long>(design.Sun.z) - design.Ring.z;
  for (int n = 2; n <= 8; ++n) {
    bool ok = diff % n == 0;
    if (n >= 3 && !(design.Planet.d_a < 2 * std::fabs(design.a) * std::sin(kPi / n))) ok = false;
    on[n - 1] = ok;
  }
  return on;
}

tEntryResult SetNumberOfPlanets(tPgsDesign& design, int p, const std::string& kgammaZP, const std::string& kgammaPH) {
  // The dialog confirmed with the stage's own planet number and load-sharing factors changes nothing.
  if (p == design.p && kgammaZP == design.Text("Edit_KgammaZP") && kgammaPH == design.Text("Edit_kgammaPH"))
    return {};
  return Apply(design, [&](tPgsEntry& e) {
    if (p < 1 || p > 8)
      Refuse<EPgsError>("Choose a number of planets from 1 to 8 (it is " + std::to_string(p) + ")");
    // The dialog's load-sharing factors; one that no double holds is refused with its field.
    const double kZP = TypedNumber<EPgsError>(kgammaZP, "KgammaZP");
    const double kPH = TypedNumber<EPgsError>(kgammaPH, "KgammaPH");
    const double oldT_Zmesh = e.design.T_Zmesh;
    e.design.p = p;
    e.design.EditTexts.ShowOver("Edit_p", std::to_string(p));
    e.design.T_Zmesh = e.design.T_Z / p;
    // The planet, ring gear and carrier torques follow the new torque per mesh, and so does K*.
    e.design.FollowSunLoad();
    FollowKStar(e.design, oldT_Zmesh);
    e.design.K_gammaZP = kZP;
    e.design.K_gammaPH = kPH;
    e.ShowData();
    e.Show("Edit_TZmesh", e.design.T_Zmesh, 6, 4);
    // The dialog's texts stand as they were confirmed.
    e.design.EditTexts.ShowOver("Edit_KgammaZP", kgammaZP);
    e.design.EditTexts.ShowOver("Edit_kgammaPH", kgammaPH);
  });
}

tEntryResult AfterTipRootDialog(tPgsDesign& design, bool ok, const tPgsDesign& beforeDialog) {
  return ApplyFrom(design, beforeDialog, [ok](tPgsEntry& e) {
    if (ok) {
      e.Trace("");
      e.Trace("Muss wohl so sein ;) ");
      e.Trace("");
    }
    Calc(e.design);
    e.ShowData();
  });
}

}  // namespace PgsInput

// ---- tip and root diameter dialog ----

tPgsTipValues PgsTipValues(const tZahnrad& sun, const tZahnrad& planet, const tZahnrad& ring, double a,
                           const std::array<double, 6>& d) {
  tPgsTipValues v;
  const double daZ = d[0], dfZ = d[1], daP = d[2], dfP = d[3], daH = d[4], dfH = d[5];
  v.c[0] = a - (daZ + dfP) / 2;
  v.c[1] = a - (daP + dfZ) / 2;
  v.c[2] = -a - (daP + dfH) / 2;
  v.c[3] = -a - (daH + dfP) / 2;
  const double m[4] = {sun.m_n, planet.m_n, planet.m_n, ring.m_n};
  for (int i = 0; i < 4; ++i) v.cStar[i] = m[i] != 0 ? v.c[i] / m[i] : kNaN;
  const tZahnrad* g[3] = {&sun, &planet, &ring};
  const double da[3] = {daZ, daP, InternalTipDiameter(daH, ring.d_b)};
  for (int i = 0; i < 3; ++i) {
    v.s_an[i] = NormalTipThickness(*g[i], da[i]);
    v.s_anStar[i] = g[i]->m_n != 0 ? v.s_an[i] / g[i]->m_n : kNaN;
  }
  return v;
}

std::array<double, 6> PgsOptimalDiameters(const tZahnrad& sun, const tZahnrad& planet, const tZahnrad& ring,
                                          double a) {
  const double zZ = sun.z, zP = planet.z, zH = ring.z;
  if (zZ + zP == 0 || zH + zP == 0)
    throw EPgsError("The tooth numbers give no working pitch circles: no diameters were proposed.");
  const double dwZ = 2 * a * zZ / (zZ + zP);
  const double daZ = dwZ + 2 * (sun.m_n + sun.h_K);
  const double dfZ = dwZ - 2 * sun.m_n * (1 + sun.cStar);
  const double dwH = -2 * a * zH / (zH + zP);
  const double daH = InternalTipDiameter(dwH + 2 * (ring.m_n + ring.h_K), ring.d_b);
  const double dfH = dwH - 2 * ring.m_n * (1 + ring.cStar);
  const double cP = planet.cStar * planet.m_n;
  const double daP = std::min(2 * (a - cP - dfZ / 2), 2 * (-a - cP - dfH / 2));
  const double dfP = std::min(2 * (a - cP - daZ / 2), 2 * (-a - cP - daH / 2));
  std::array<double, 6> d = {daZ, dfZ, daP, dfP, daH, dfH};
  for (double v : d)
    if (!std::isfinite(v)) throw EPgsError("The stage gives no tip and root diameters: none were proposed.");
  return d;
}

void PgsApplyDiameters(tZahnrad& sun, tZahnrad& planet, tZahnrad& ring, const std::array<double, 6>& d) {
  tZahnrad g[3] = {sun, planet, ring};
  auto named = [](const tZahnrad (&gears)[3]) {
    std::vector<tNamedGear> v;
    for (int i = 0; i < 3; ++i) v.push_back({&gears[i], GearNoun(tGearSetKind::Planetary, i)});
    return v;
  };
  // No diameters that make a gear which could exist into one that cannot (gearmodel/gearexists.h).
  const tGearsBefore before(named(g));
  for (int i = 0; i < 3; ++i) {
    g[i].d_a = d[2 * i];
    g[i].d_f = d[2 * i + 1];
  }
  g[2].d_a = InternalTipDiameter(g[2].d_a, g[2].d_b);
  for (int i = 0; i < 3; ++i) {
    tZahnrad& w = g[i];
    const std::string what = std::string("The ") + GearNoun(tGearSetKind::Planetary, i) + "'s tip diameter " +
                             Mm(w.d_a) + " mm and root diameter " + Mm(w.d_f) + " mm give no tooth";
    const bool internal = i == 2;
    if (!(w.m_n > 0) || !std::isfinite(w.d_a) || !std::isfinite(w.d_f) ||
        (internal ? !(w.d_a < 0 && w.d_f < w.d_a) : !(w.d_a > 0 && w.d_f < w.d_a && w.d_f > 0)))
      Refuse<EPgsError>(what);
    if (!internal && !(w.d_a > w.d_b)) Refuse<EPgsError>(what + " (tip inside the base circle)");
    const double m = w.m_n;
    w.s_t = w.m_t * (kPi / 2 + 2 * w.x * std::tan(w.alpha_n));
    CalcTipThickness(w);
    w.s_an = NormalThicknessAt(w.s_a, w.beta, w.d, w.d_a);
    if (w.d_BiKa > 0) w.s_rStar = internal ? (w.d_BiKa + w.d_f) / (2 * m) : (w.d_f - w.d_BiKa) / (2 * m);
    SetRackFromDiameters(w);
    w.rho_fPStar = MaxRackRootRadiusFactor(m, w.alpha_n, w.h_fPStar);
    w.CalcGearData();
    if (!std::isfinite(w.s_an) || !std::isfinite(w.h_aPStar) || !std::isfinite(w.rho_fPStar))
      Refuse<EPgsError>(what);
  }
  if (const std::string defect = before.Lost(named(g)); !defect.empty())
    Refuse<EPgsError>("These diameters: " + GearCannotExist(defect));
  sun = std::move(g[0]);
  planet = std::move(g[1]);
  ring = std::move(g[2]);
}
