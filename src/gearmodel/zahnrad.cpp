#include "gearmodel/zahnrad.h"

#include <cmath>

#include "app/numtext.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "gearmodel/din3967.h"
#include "gearmodel/gearmath.h"

namespace {

// Upper bounds of the step loops; far above what any real gear needs.
constexpr int kMaxTipSteps = 100000;
constexpr int kMaxCutterIterations = 1000;
constexpr int kMaxRootFormSteps = 1000000;

std::string Num(double v) { return NumberForMessage(v, 4); }

std::string Deg(double rad) { return Num(rad * 180.0 / kPi); }

// The gear as a message names it: the model knows only its tooth number and its kind.
std::string GearName(int z) {
  if (z < 0) return "The internal gear with " + std::to_string(-z) + " teeth (z = " + std::to_string(z) + ")";
  return "The gear with " + std::to_string(z) + " teeth";
}

// Transverse pressure angle at diameter D of a gear with base diameter d_b (both signed
// alike); throws when D lies inside the base circle or on the other side. `what` names D as a
// sentence does ("its tip diameter d_a"), `limit` says what must change.
double PressureAngleAt(int z, double d_b, double D, const char* what, const std::string& limit) {
  double r = d_b / D;
  if (!(r > 0.0 && r <= 1.0)) {
    throw EGearCalcError(GearName(z), std::string(what) + " = " + Num(D) + " mm lies inside the base circle d_b = " +
                                          Num(d_b) + " mm: " + limit + ".");
  }
  return std::acos(r);
}

// The tip diameter and the tip form diameter d_a - 2 h_K of an external gear must lie outside
// its base circle; an internal gear's tip is clamped to its base circle before.
std::string TipLimit(double d_b, double h_K) {
  return "the tip diameter must be greater than d_b + 2 h_K = " + Num(d_b + 2 * h_K) + " mm";
}

void CheckInputs(const tZahnrad& g) {
  if (g.z == 0) throw EGearCalcError("A gear with 0 teeth cannot be computed: the number of teeth must not be 0.");
  const std::string name = GearName(g.z);
  if (!(g.m_n > 0.0) || !std::isfinite(g.m_n)) {
    throw EGearCalcError(name, "the normal module m_n = " + Num(g.m_n) + " mm must be greater than 0.");
  }
  if (!(g.alpha_n > 0.0 && g.alpha_n < kPi / 2)) {
    throw EGearCalcError(name, "the normal pressure angle alpha_n = " + Deg(g.alpha_n) +
                                   " degrees must lie between 0 and 90 degrees.");
  }
  if (!(std::fabs(g.beta) < kPi / 2 - 1e-9)) {
    throw EGearCalcError(name, "the helix angle beta = " + Deg(g.beta) + " degrees must lie between -90 and 90 degrees.");
  }
  struct tInput {
    double v;
    const char* what;
  };
  const tInput inputs[] = {{g.x, "profile shift coefficient x"}, {g.k, "tip alteration coefficient k"},
                           {g.d_a, "tip diameter d_a"},           {g.d_f, "root diameter d_f"},
                           {g.h_K, "tip edge break h_K"},         {g.q, "machining stock q"},
                           {g.s_anStar, "minimum tip thickness factor s_an*"}, {g.s_rStar, "rim thickness factor s_R*"},
                           {g.rho_fPStar, "root radius factor rho_fP*"}, {g.SRx0, "cutter profile shift x0"}};
  for (const tInput& in : inputs) {
    if (!std::isfinite(in.v)) throw EGearCalcError(name, std::string("the ") + in.what + " is not a number.");
  }
}

// Every double field of the gear, for the final check that nothing undefined is kept.
constexpr double tZahnrad::* kDoubleFields[] = {
    &tZahnrad::a_SR0,       &tZahnrad::a_SR1,       &tZahnrad::A_sne,      &tZahnrad::alpha_a,
    &tZahnrad::alpha_K,     &tZahnrad::alpha_f,     &tZahnrad::alpha_n,    &tZahnrad::alpha_t,
    &tZahnrad::alpha_tprP0, &tZahnrad::alpha_wSR0,  &tZahnrad::alpha_wSR1, &tZahnrad::b,
    &tZahnrad::b_K,         &tZahnrad::b_sbStar,    &tZahnrad::beta,       &tZahnrad::beta_a,
    &tZahnrad::beta_b,      &tZahnrad::cStar,       &tZahnrad::d,          &tZahnrad::d_a,
    &tZahnrad::d_aMax,      &tZahnrad::d_aSR0,      &tZahnrad::d_aSR1,     &tZahnrad::d_b,
    &tZahnrad::d_BiKa,      &tZahnrad::d_bSR0,      &tZahnrad::d_bSR1,     &tZahnrad::d_bn,
    &tZahnrad::d_f,         &tZahnrad::d_Fa,        &tZahnrad::d_Iter,     &tZahnrad::d_IterEnd,
    &tZahnrad::d_Ff,        &tZahnrad::d_Fsn,       &tZahnrad::d_n,        &tZahnrad::e_t,
    &tZahnrad::e_n,         &tZahnrad::e_ft,        &tZahnrad::e_fn,       &tZahnrad::Fsn,
    &tZahnrad::h_aPStar,    &tZahnrad::h_fPStar,    &tZahnrad::rho_fPStar, &tZahnrad::h_aP0Star,
    &tZahnrad::h_aP1Star,   &tZahnrad::h_fP0Star,   &tZahnrad::h_fP1Star,  &tZahnrad::h_FfP0Star,
    &tZahnrad::h_FfP1Star,  &tZahnrad::h_prP0Star,  &tZahnrad::h_K,        &tZahnrad::k,
    &tZahnrad::m_n,         &tZahnrad::m_t,         &tZahnrad::p_t,        &tZahnrad::p_bt,
    &tZahnrad::pr_tP0Star,  &tZahnrad::q,           &tZahnrad::rho_aP0Star, &tZahnrad::rho_aP1Star,
    &tZahnrad::R_aH,        &tZahnrad::R_aF,        &tZahnrad::R_zH,       &tZahnrad::R_zF,
    &tZahnrad::s_a,         &tZahnrad::s_an,        &tZahnrad::s_naBez,    &tZahnrad::s_K,
    &tZahnrad::s_Kn,        &tZahnrad::s_anStar,    &tZahnrad::s_n,        &tZahnrad::s_rStar,
    &tZahnrad::s_t,         &tZahnrad::x,           &tZahnrad::SRx0,       &tZahnrad::SRx1,
    &tZahnrad::x_E0,        &tZahnrad::x_E1};

void CheckFinite(const tZahnrad& g) {
  for (auto f : kDoubleFields) {
    if (!std::isfinite(g.*f)) {
      throw EGearCalcError(GearName(g.z), "the geometry is undefined for these inputs (module m_n = " + Num(g.m_n) +
                                              " mm, profile shift x = " + Num(g.x) + ", tip diameter d_a = " + Num(g.d_a) +
                                              " mm, root diameter d_f = " + Num(g.d_f) + " mm).");
    }
  }
}

}  // namespace

int CutterTeeth(int z) {
  if (z >= 0) return 0;
  return static_cast<int>(RoundHalfEven(2.0 * z / -5.0));
}

// ---------------------------------------------------------------- construction

tZahnrad::tZahnrad(int z_, double m_n_, double b_, double x_, double alpha_n_, double beta_, double d_a_,
                   double d_f_) {
  z = z_;
  m_n = m_n_;
  b = b_;
  x = x_;
  alpha_n = alpha_n_;
  beta = beta_;
  d_a = d_a_;
  d_f = d_f_;
  s_rStar = 3.5;
  rho_fPStar = 0.39;
  k = 0.0;
  h_K = 0.1;
  b_K = 0.1;
  s_anStar = 0.2;
  q = 0.0;
  SetDefaultCutters();
  Gruebchen_Zulaessig = "nein";
  DIN_Q = 7;
  ISO_Q = 7;
  Abmass_Tol_Reihe = "cd25";
  SetMaterial("16MnCr5");
  CalcInPlace();
}

tZahnrad::tZahnrad(int z_, double m_n_, double b_, double k_, double x_, double alpha_n_, double beta_,
                   double h_aPStar_, double h_fPStar_, double rho_fPStar_) {
  Gruebchen_Zulaessig = "nein";
  DIN_Q = 7;
  ISO_Q = 7;
  Abmass_Tol_Reihe = "cd25";
  SetMaterial("16MnCr5");
  z = z_;
  m_n = m_n_;
  b = b_;
  k = k_;
  x = x_;
  alpha_n = alpha_n_;
  beta = beta_;
  h_aPStar = h_aPStar_;
  h_fPStar = h_fPStar_;
  rho_fPStar = rho_fPStar_;
  if (!std::isfinite(h_aPStar) || !std::isfinite(h_fPStar)) {
    throw EGearCalcError(GearName(z), "the basic-rack addendum or dedendum factor (h_aP*, h_fP*) is not a number.");
  }
  CheckInputs(*this);

  const double m = m_n;
  m_t = m / std::cos(beta);
  alpha_t = std::atan(std::tan(alpha_n) / std::cos(beta));
  d = z * m / std::cos(beta);
  beta_b = std::asin(std::sin(beta) * std::cos(alpha_n));
  d_b = d * std::cos(alpha_t);
  SetDiametersFromRack(*this);
  d_n = d / (std::cos(beta) * std::cos(beta));
  d_bn = d_n * std::cos(alpha_n);
  s_t = m_t * (kPi / 2 + 2 * x * std::tan(alpha_n));
  s_rStar = 3.5;
  // An internal gear's tip circle cannot lie inside its base circle.
  if (z < 0) d_a = InternalTipDiameter(d_a, d_b);

  CalcCheckedTipThickness();
  // Helix angle at the tip circle: tan beta_a = tan beta * d_a / d.
  beta_a = std::atan(std::tan(beta) * d_a / d);
  s_an = NormalThicknessAt(s_a, beta, d, d_a);
  s_naBez = s_an / m;
  s_anStar = 0.2;
  CalcTopLand();
  // Tip shortening: lower the tip alteration in steps of 0.01 until the tip is thick enough.
  int steps = 0;
  while (s_anStar * m > s_an) {
    if (++steps > kMaxTipSteps) {
      throw EGearCalcError(GearName(z), "the tip cannot be shortened to the minimum tip thickness s_an* m_n = " +
                                            Num(s_anStar * m) + " mm (tip alteration k = " + Num(k) + ").");
    }
    k -= 0.01;
    d_a = TipDiameterFromRack(*this);
    if (z > 0 && d_a < d_b) {
      throw EGearCalcError(GearName(z), "the tip cannot be shortened to the minimum tip thickness s_an* m_n = " +
                                            Num(s_anStar * m) + " mm without reaching the base circle d_b = " + Num(d_b) +
                                            " mm: the tooth of profile shift x = " + Num(x) +
                                            " is nowhere that thick (it is thickest at the base circle); a smaller minimum tip thickness or a larger profile shift is needed.");
    }
    CalcCheckedTipThickness();
    s_an = NormalThicknessAt(s_a, beta, d, d_a);
    s_naBez = s_an / m;
  }
  CalcTopLand();
  SetDefaultCutters();
  R_zF = 12.0;
  R_zH = 4.0;
  R_aF = 1.72;
  R_aH = 0.48;
  CalcInPlace();
}

// ---------------------------------------------------------------- operations

void tZahnrad::SetMaterial(const std::string& aName) {
  const tWst* w = FindWst(aName);
  if (w == nullptr) {
    UserIO().ShowMessage("Material not found!");
    return;
  }
  Waermebehandlung = w->Waermebehandlung;
}

void tZahnrad::SetDefaultCutters() {
  SRz0 = CutterTeeth(z);
  SRz1 = SRz0;
  SRx0 = 0.0;
  SRx1 = 0.0;
}

void tZahnrad::CalcReferenceCircle() {
  const double cb = std::cos(beta);
  m_t = m_n / cb;
  alpha_t = std::atan(std::tan(alpha_n) / cb);
  d = z * m_n / cb;
  d_b = d * std::cos(alpha_t);
}

void tZahnrad::CalcRootFromPreCuttingTool() {
  A_sne = GetAsne(d, Abmass_Tol_Reihe);
  x_E0 = GeneratingProfileShift(x, A_sne, q, m_n, alpha_n);
  d_f = d + 2 * x_E0 * m_n - 2 * h_aP0Star * m_n;
  SetRimFromFactor(m_n);
}

void tZahnrad::SetRimFromFactor(double m) {
  d_BiKa = d_f - 2 * s_rStar * m;
  // A rim factor that reaches past the axis (a solid gear whose module grew) leaves a solid gear:
  // no bore. The factor stays as given: a rim at least as thick as the root radius is solid.
  if (d_BiKa < 0 && d_f > 0) d_BiKa = 0;
}

void tZahnrad::CalcGearData() {
  tZahnrad g(*this);
  g.CalcInPlace();
  *this = std::move(g);
}

void tZahnrad::CalcInPlace() {
  CheckInputs(*this);
  CalcTipAndTopLand();
  CalcPitchesAndGeneratingShifts();
  CalcToolProfile();
  const double rhoMax = CalcToolTipRadius();
  SetRackFromDiameters(*this);
  CalcFormDiameters(rhoMax);
  CalcSpaceWidths();
  // Largest tip diameter (external gears) and rim diameter.
  if (z >= 0) {
    CheckFinite(*this);
    CalcDaMax();
    SetRimFromFactor(m_n);
  } else {
    d_BiKa = std::fabs(d_f) + 2 * s_rStar * m_n;
  }
  CheckFinite(*this);
}

// Transverse values, the tip's pressure angle and thickness and the top land after the tip edge
// break; the tip comes down in steps of 0.05 m until the top land reaches the minimum.
void tZahnrad::CalcCheckedTipThickness() {
  PressureAngleAt(z, d_b, d_a, "its tip diameter d_a", TipLimit(d_b, 0.0));
  CalcTipThickness(*this);
}

void tZahnrad::CalcTopLand() {
  const double dK = d_a - 2 * h_K;
  alpha_K = PressureAngleAt(z, d_b, dK, "its tip form diameter d_a - 2 h_K", TipLimit(d_b, h_K));
  s_K = ToothThicknessAt(*this, dK, alpha_K) - 2 * h_K;
  s_Kn = NormalThicknessAt(s_K, beta, d, dK);
}

void tZahnrad::CalcTipAndTopLand() {
  const double m = m_n;
  const double tan_an = std::tan(alpha_n);
  const bool internal = z < 0;
  CalcReferenceCircle();
  s_t = m_t * (kPi / 2 + 2 * x * tan_an);
  if (internal ? !(d_a < 0.0) : !(d_a > 0.0)) {
    throw EGearCalcError(GearName(z), "the tip diameter d_a = " + Num(d_a) + " mm has the wrong sign: it must be " +
                                          (internal ? "negative for an internal gear." : "positive for an external gear."));
  }
  // An internal gear's tip circle cannot lie inside its base circle: clamp it before the
  // tip pressure angle is taken.
  if (internal) d_a = InternalTipDiameter(d_a, d_b);
  auto tipValues = [&] {
    CalcCheckedTipThickness();
    s_an = NormalThicknessAt(s_a, beta, d, d_a);
    CalcTopLand();
  };
  tipValues();

  // Tip reduction in steps of 0.05 m until the top land reaches the minimum.
  int steps = 0;
  while (s_anStar * m > s_Kn) {
    if (++steps > kMaxTipSteps) {
      throw EGearCalcError(GearName(z), "the tip cannot be reduced to the minimum tip thickness s_an* m_n = " +
                                            Num(s_anStar * m) + " mm (tip diameter d_a = " + Num(d_a) + " mm).");
    }
    d_a -= 0.05 * m;
    if (!internal && d_a - 2 * h_K < d_b) {
      throw EGearCalcError(GearName(z), "the tip cannot be reduced to the minimum tip thickness s_an* m_n = " +
                                            Num(s_anStar * m) + " mm without reaching the base circle d_b = " + Num(d_b) +
                                            " mm: the tooth of profile shift x = " + Num(x) +
                                            " is nowhere that thick (it is thickest at the base circle); a smaller minimum tip thickness or a larger profile shift is needed.");
    }
    tipValues();
  }
}

// Pitches, the tooth-thickness allowance and the generating profile shifts.
void tZahnrad::CalcPitchesAndGeneratingShifts() {
  const double m = m_n;
  const double cb = std::cos(beta);
  const double tan_an = std::tan(alpha_n);
  p_t = kPi * m / cb;
  p_bt = p_t * std::cos(alpha_t);
  A_sne = GetAsne(std::fabs(d), Abmass_Tol_Reihe);
  x_E0 = GeneratingProfileShift(x, A_sne, q, m, alpha_n);
  x_E1 = x + A_sne / (2 * m * tan_an);
}

// The tools' addendum, dedendum and root form height coefficients (a rack-type tool for an external
// gear, the pinion-type cutter's setting for an internal one).
void tZahnrad::CalcToolProfile() {
  const double m = m_n;
  const double cb = std::cos(beta);
  const double tan_an = std::tan(alpha_n);
  const bool internal = z < 0;
  // Internal gears: basic-rack addendum coefficient from the tip diameter.
  if (internal) {
    d_a = InternalTipDiameter(d_a, d_b);
    h_aPStar = RackAddendumFromTip(*this);
  }

  // Tool addendum and dedendum.
  if (!internal) {
    h_aP0Star = (2 * x_E0 * m + d - d_f) / (2 * m);
    h_aP1Star = h_aP0Star;
    h_fP0Star = (0.1 * m + d_a - d - 2 * x_E0 * m) / (2 * m);
    h_fP1Star = (0.1 * m + d_a - d - 2 * x_E1 * m) / (2 * m);
  } else {
    if (SRz0 <= 0) {
      throw EGearCalcError(GearName(z), "its pinion-type cutter has " + std::to_string(SRz0) +
                                            " teeth; the cutter needs a positive number of teeth.");
    }
    if (SRz0 + z == 0) {
      throw EGearCalcError(GearName(z), "a pinion-type cutter with " + std::to_string(SRz0) +
                                            " teeth, as many as the gear, cannot generate it; the cutter needs fewer teeth.");
    }
    double invW = Inv(alpha_t) + 2 * tan_an * (SRx0 + x_E0) / (SRz0 + z);
    if (!(invW > 0.0)) {
      // The cutter would have to come closer than its base circle allows: the profile shift is
      // beyond the one at which the cutting pressure angle reaches 0.
      const double xLimit = -Inv(alpha_t) * (SRz0 + z) / (2 * tan_an) - SRx0 - (x_E0 - x);
      throw EGearCalcError(GearName(z), "its pinion-type cutter with " + std::to_string(SRz0) +
                                            " teeth and profile shift x0 = " + NumberForMessage(SRx0, 3) +
                                            " cannot generate the profile shift x = " + NumberForMessage(x, 3, xLimit) +
                                            ": x must be " + (SRz0 + z < 0 ? "below " : "above ") +
                                            NumberForMessage(xLimit, 3, x) + ".");
    }
    alpha_wSR0 = InvInv(invW);
    alpha_wSR1 = alpha_wSR0;
    a_SR0 = std::cos(alpha_t) * (SRz0 + z) * m / (2 * cb * std::cos(alpha_wSR0));
    a_SR1 = a_SR0;
    d_aSR0 = 2 * a_SR0 - d_f;
    h_aP0Star = d_aSR0 / (2 * m) - SRz0 / (2 * cb) - SRx0;
    h_fP0Star = (d_a - d - 2 * x_E0 * m) / (2 * m);
    h_aP1Star = h_aP0Star;
    h_fP1Star = h_fP0Star;
  }

  // Root form height coefficients.
  h_FfP0Star = (h_fP0Star * m - h_K) / m;
  h_FfP1Star = (h_fP1Star * m - h_K) / m;
}

// The pinion-type cutter's tip and base diameters and its tip radius (the tip rounding that
// reaches the root d_f), stepped until it converges; returns that radius as a factor of m_n.
double tZahnrad::CutterTipRadius() {
  const double m = m_n;
  const double cb = std::cos(beta);
  const double tan_an = std::tan(alpha_n);
  d_aSR0 = 2 * a_SR0 - d_f;
  d_aSR1 = d_aSR0;
  d_bSR0 = SRz0 * m * std::cos(alpha_t) / cb;
  d_bSR1 = d_bSR0;
  const double r_b = d_bSR0 / 2;
  const double d0 = SRz0 * m / cb;
  const double s0 = m_t * (kPi / 2 + 2 * SRx0 * tan_an);
  const double eta = Inv(alpha_t) + s0 / d0;
  double Y = 0.0, R = 0.0;
  auto eval = [&](double D) {
    if (!(d_bSR0 / D > 0.0 && d_bSR0 / D <= 1.0)) {
      // The cutter's tip (or the point of its tip rounding the iteration reached) would lie
      // inside the cutter's base circle: the cutter cannot reach the root asked for.
      const std::string cutter = "its pinion-type cutter (" + std::to_string(SRz0) + " teeth, profile shift x0 = " +
                                 NumberForMessage(SRx0, 3) + ")";
      if (D == d_aSR0) {
        throw EGearCalcError(GearName(z), cutter + " cannot cut the root diameter d_f = " + Num(d_f) +
                                              " mm: its tip diameter 2 a_0 - d_f = " + Num(d_aSR0) +
                                              " mm would lie inside its base circle d_b0 = " + Num(d_bSR0) +
                                              " mm; |d_f| must be greater than " + Num(2 * std::fabs(a_SR0) + d_bSR0) +
                                              " mm (a cutter with a larger addendum or profile shift).");
      }
      throw EGearCalcError(GearName(z), "the tip rounding of " + cutter + " cannot be found for the root diameter d_f = " +
                                            Num(d_f) + " mm: it reaches the cutter's base circle d_b0 = " + Num(d_bSR0) +
                                            " mm (cutter tip diameter " + Num(d_aSR0) +
                                            " mm); a deeper root or another cutter is needed.");
    }
    double al = std::acos(d_bSR0 / D);
    double tp = std::tan(std::tan(al) - eta);
    Y = D / 2 * std::sin(al) - r_b * tp;
    R = d_aSR0 / 2 - std::sqrt(r_b * r_b + (r_b * tp) * (r_b * tp));
    if (!std::isfinite(Y) || !std::isfinite(R)) {
      throw EGearCalcError(GearName(z), "the tip radius of the pinion-type cutter (" + std::to_string(SRz0) +
                                            " teeth) cannot be found for the root diameter d_f = " + Num(d_f) + " mm.");
    }
  };
  d_Iter = d_aSR0;
  eval(d_Iter);
  int n = 0;
  while (std::fabs(Y - R) > 0.0001) {
    if (++n > kMaxCutterIterations) {
      throw EGearCalcError(GearName(z), "the tip radius of the pinion-type cutter (" + std::to_string(SRz0) +
                                            " teeth) does not converge for the root diameter d_f = " + Num(d_f) + " mm.");
    }
    d_Iter = d_Iter - Y + R;
    eval(d_Iter);
  }
  d_IterEnd = d_Iter;
  return R / m;
}

// Largest tool tip radius coefficient; the basic rack's root radius and the tools' tip radii are
// capped by it. Returns the uncapped largest radius.
double tZahnrad::CalcToolTipRadius() {
  const double rho = z < 0 ? CutterTipRadius() : MaxRackRootRadiusFactor(m_n, alpha_n, h_aP0Star);
  if (rho < rho_fPStar) {
    rho_aP0Star = rho;
    rho_fPStar = rho;
  } else {
    rho_aP0Star = rho_fPStar;
  }
  rho_aP1Star = rho_aP0Star;
  return rho;
}

// Tip form and root form diameters.
void tZahnrad::CalcFormDiameters(double rhoMax) {
  const double m = m_n;
  const bool internal = z < 0;
  d_Fa = d_a - 2 * h_K;
  if (!internal) {
    const double sin_at = std::sin(alpha_t);
    const double sin_an = std::sin(alpha_n);
    auto f = [&](double h, double r) {
      double t = d * sin_at - 2 * m * (h - x_E1 - r * (1 - sin_an)) / sin_at;
      return std::sqrt(d_b * d_b + t * t);
    };
    d_Ff = f(h_aP1Star, rho_aP1Star);
    double prev = d_Ff;
    double h = h_aP1Star - 0.025;
    d_Ff = f(h, rhoMax);
    if (prev > d_Ff) {
      int n = 0;
      while (prev > d_Ff && d_Ff > d_b) {
        if (++n > kMaxRootFormSteps) {
          throw EGearCalcError(GearName(z), "the root form diameter cannot be found (tool addendum h_aP0* = " +
                                                Num(h_aP1Star) + ", root diameter d_f = " + Num(d_f) + " mm).");
        }
        prev = d_Ff;
        h -= 0.025;
        d_Ff = f(h, rhoMax);
      }
      d_Ff += 0.075 * m;
    }
  } else {
    double t = 2 * a_SR1 * std::sin(alpha_wSR1) - std::sqrt(d_IterEnd * d_IterEnd - d_bSR1 * d_bSR1);
    d_Ff = -std::sqrt(d_b * d_b + t * t);
  }
}

// Transverse and normal space widths at the reference and the root circle.
void tZahnrad::CalcSpaceWidths() {
  const double m = m_n;
  const double cb = std::cos(beta);
  const double tan_an = std::tan(alpha_n);
  const bool internal = z < 0;
  e_t = m * (kPi / 2 - 2 * x * tan_an) / cb;
  e_n = e_t * cb;
  alpha_f = std::fabs(d_f) > std::fabs(d_b) ? std::acos(d_b / d_f) : 0.0;
  const double sign = internal ? -1.0 : 1.0;
  e_ft = std::fabs(d_f) * ((kPi - 4 * x * tan_an) / (2.0 * std::abs(z)) - (Inv(alpha_t) - Inv(alpha_f)) * sign);
  e_fn = e_ft * cb;
}

void tZahnrad::CalcDaMax() {
  // The tip diameter is stepped by 0.0001 mm until the normal tip thickness falls to the
  // minimum; the first such grid diameter is found by doubling and bisection (beyond the
  // thickest point the thickness falls steadily, so the test is monotone on the grid).
  // The gear's own s_an is left as it is.
  const double lim = s_anStar * m_n;
  auto thickerThanLim = [&](long long n) {
    double D = d_a + static_cast<double>(n) * 0.0001;
    double r = d_b / D;
    if (!(r > 0.0 && r <= 1.0)) {
      throw EGearCalcError(GearName(z), "the largest tip diameter for the minimum tip thickness s_an* m_n = " + Num(lim) +
                                            " mm cannot be found from the tip diameter d_a = " + Num(d_a) + " mm.");
    }
    return NormalThicknessAt(ToothThicknessAt(*this, D, std::acos(r)), beta, d, D) > lim;
  };
  double dMax = d_a;
  long long steps = 0;
  if (s_an > lim) {
    long long lo = 0, hi = 1;
    while (thickerThanLim(hi)) {
      lo = hi;
      hi *= 2;
      if (hi > (1LL << 40)) {
        throw EGearCalcError(GearName(z), "the largest tip diameter for the minimum tip thickness s_an* m_n = " +
                                              Num(lim) + " mm cannot be found from the tip diameter d_a = " + Num(d_a) + " mm.");
      }
    }
    while (hi - lo > 1) {
      long long mid = lo + (hi - lo) / 2;
      if (thickerThanLim(mid)) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    steps = hi;
    dMax = d_a + static_cast<double>(hi) * 0.0001;
  }
  // A tip diameter on the 0.0001 mm grid (the usual case: typed or stepped diameters)
  // gives grid diameters whose thousandths are exact; a diameter ending in 5 in the
  // fourth decimal is a true tie and goes to the even multiple. Rounding the binary sum
  // instead would decide such ties by representation error.
  double rounded;
  const double q = d_a * 10000.0;
  const double qr = std::nearbyint(q);
  if (std::fabs(q - qr) <= 1e-6 && std::fabs(qr) < 1e15) {
    rounded = static_cast<double>(RoundHalfEven((qr + static_cast<double>(steps)) / 10.0)) / 1000.0;
  } else {
    rounded = static_cast<double>(RoundHalfEven(dMax * 1000.0)) / 1000.0;
  }
  if (!std::isfinite(rounded)) {
    throw EGearCalcError(GearName(z), "the largest tip diameter for the minimum tip thickness s_an* m_n = " +
                                          Num(s_anStar * m_n) + " mm cannot be found from the tip diameter d_a = " +
                                          Num(d_a) + " mm.");
  }
  d_aMax = rounded;
}

void tZahnrad::Set_mn_calc_beta(double v) {
  if (v > m_t) {
    UserIO().ShowMessage("m_n > m_t is impossible ...");
    return;
  }
  if (!(v > 0.0)) throw EGearCalcError(GearName(z), "the normal module m_n = " + Num(v) + " mm must be greater than 0.");
  double newBeta = std::acos(v / m_t);
  if (beta < 0) newBeta = -newBeta;
  double newAlpha_t = std::atan(std::tan(alpha_n) / std::cos(newBeta));
  double newD = z * v / std::cos(newBeta);
  double newD_b = newD * std::cos(newAlpha_t);
  if (!std::isfinite(newD) || !std::isfinite(newD_b) || !std::isfinite(newAlpha_t)) {
    throw EGearCalcError(GearName(z), "the normal module m_n = " + Num(v) +
                                          " mm gives no valid helix angle at the transverse module m_t = " + Num(m_t) +
                                          " mm: m_n must lie between 0 and m_t.");
  }
  m_n = v;
  beta = newBeta;
  alpha_t = newAlpha_t;
  d = newD;
  d_b = newD_b;
}

void tZahnrad::Set_mn(double v) {
  m_n = v;
  d = z * m_n / std::cos(beta);
  alpha_t = std::atan(std::tan(alpha_n) / std::cos(beta));
  m_t = m_n / std::cos(beta);
}
