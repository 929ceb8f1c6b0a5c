// The steps of the gear-pair window's dialogs: "more with x" and the gear values the tip and root
// diameter and profile-shift dialogs share.
#include "sgs/sgsinput_internal.h"

using namespace SgsInputDetail;

namespace SgsInput {

tSgsInput AfterMoreWithX(tSgsDesign& design, const tSgsDesign& before) {
  try {
    return Apply(design, [&before](tSgsEntry& e) {
      e.Since(before);
      tSgsDesign& s = e.design;
      ToothSum(s);
      e.Update();
      const tCentreDistance c = CentreDistanceFromShifts(s.Gear1, s.Gear2);
      s.alpha_wt = c.alpha_w;
      s.a = c.a;
      s.a_d = c.a_d;
      const tZahnrad& g1 = s.Gear1;
      const tZahnrad& g2 = s.Gear2;
      e.Show("Edit_a", s.a, 8, 6);
      e.Show("Edit_ad", s.a_d, 8, 6);
      e.Show("Edit_x1", g1.x, 8, 6);
      e.Show("Edit_x2", g2.x, 8, 6);
      e.Show("Edit_mn", g1.m_n, 8, 6);
      e.ShowDiameters();
      e.Derived();
    });
  } catch (...) {
    // The dialog worked on the design's gears: a refusal gives them back as they were.
    design = before;
    throw;
  }
}

}  // namespace SgsInput

double ProfileShiftSum(const tZahnrad& gear1, const tZahnrad& gear2, double alpha_wt) {
  const double t = std::tan(gear1.alpha_n);
  if (!(t > 0) || !std::isfinite(t))
    Refuse<ESgsError>("The normal pressure angle must lie between 0 and 90 degrees");
  const double sum = (gear1.z + gear2.z) * (Inv(alpha_wt) - Inv(gear1.alpha_t)) / (2 * t);
  if (!std::isfinite(sum)) Refuse<ESgsError>("The profile-shift sum has no value for this gear pair");
  return sum;
}

tCentreDistance CentreDistanceFromShifts(const tZahnrad& g1, const tZahnrad& g2) {
  const int zsum = g1.z + g2.z;
  if (g1.z == 0 || g2.z == 0 || zsum == 0)
    Refuse<ESgsError>("The tooth numbers z1 = " + std::to_string(g1.z) + " and z2 = " + std::to_string(g2.z) +
                      " give no gear pair");
  RequireModule(g1.m_n);
  const double inv = 2 * (g1.x + g2.x) * std::tan(g1.alpha_n) / zsum + Inv(g1.alpha_t);
  if (!(inv > 0) || !std::isfinite(inv))
    Refuse<ESgsError>("The profile shifts x1 = " + NumberForMessage(g1.x, 5) + " and x2 = " + NumberForMessage(g2.x, 5) +
                      " give no working pressure angle for this gear pair");
  tCentreDistance c;
  c.alpha_w = InvInv(inv);
  const double cb = std::cos(g1.beta);
  c.a = zsum * g1.m_n * std::cos(g1.alpha_t) / (2 * cb * std::cos(c.alpha_w));
  c.a_d = zsum * g1.m_n / (2 * cb);
  if (!std::isfinite(c.a) || !std::isfinite(c.a_d))
    Refuse<ESgsError>("The centre distance has no value for this gear pair");
  return c;
}

double RootRadiusFactor(double m, double alpha_n, double h_fPStar) {
  RequireModule(m);
  const double t = std::tan(alpha_n);
  if (!(t > 0) || !std::isfinite(t))
    Refuse<ESgsError>("The normal pressure angle must lie between 0 and 90 degrees.");
  const double rho = MaxRackRootRadiusFactor(m, alpha_n, h_fPStar);
  if (!std::isfinite(rho)) Refuse<ESgsError>("The root radius factor has no value for this gear.");
  return rho;
}

void BasicRackFromDiameters(tZahnrad& g) {
  const double m = g.m_n;
  RequireModule(m);
  const double haP = RackAddendumFromTip(g);
  const double hfP = RackDedendumFromRoot(g);
  const double rho = RootRadiusFactor(m, g.alpha_n, hfP);
  if (!std::isfinite(haP) || !std::isfinite(hfP))
    Refuse<ESgsError>("The basic-rack coefficients have no value for these diameters.");
  g.h_aPStar = haP;
  g.h_fPStar = hfP;
  g.rho_fPStar = rho;
}

tTipValues TipValues(const tZahnrad& g1, const tZahnrad& g2, double a, double d_a1, double d_f1, double d_a2,
                     double d_f2) {
  RequireModule(g1.m_n);
  RequireModule(g2.m_n);
  tTipValues v;
  v.c[0] = a - (d_a1 + d_f2) / 2;
  v.c[1] = a - (d_a2 + d_f1) / 2;
  const tZahnrad* g[2] = {&g1, &g2};
  const double da[2] = {d_a1, d_a2};
  for (int i = 0; i < 2; ++i) {
    const tZahnrad& gi = *g[i];
    v.cStar[i] = v.c[i] / gi.m_n;
    const double r = gi.d_b / da[i];
    if (!(r > 0 && r <= 1) || gi.d == 0)
      Refuse<ESgsError>(GearNoun(tGearSetKind::Pair, i) + std::string(": the tip diameter ") + Mm(da[i]) +
                        " mm lies inside the base circle (" + Mm(gi.d_b) +
                        " mm), so it has no tooth thickness there.");
    v.s_an[i] = NormalTipThickness(gi, da[i]);
    v.s_anStar[i] = v.s_an[i] / gi.m_n;
    if (!std::isfinite(v.s_an[i]) || !std::isfinite(v.c[i]))
      Refuse<ESgsError>(GearNoun(tGearSetKind::Pair, i) + std::string(": the tip values have no value for these diameters."));
  }
  return v;
}

void SetProfileShift(tZahnrad& gear, double x, const std::string& name) {
  tZahnrad g = gear;
  g.x = x;
  GearFromBasicRack(g);
  g.CalcGearData();
  const std::string defect = tGearsBefore({{&gear, name}}).Lost({{&g, name}});
  if (!defect.empty())
    throw ERefused<ESgsError>(tRefusal{"profile shift x", NumberForMessage(x, 6), GearCannotExist(defect), {}});
  gear = std::move(g);
}

void RequireDialogGearExists(const tZahnrad& before, const tZahnrad& gear, const std::string& name) {
  const std::string defect = tGearsBefore({{&before, name}}).Lost({{&gear, name}});
  if (!defect.empty()) Refuse<EGearCalcError>(GearCannotExist(defect));
}
