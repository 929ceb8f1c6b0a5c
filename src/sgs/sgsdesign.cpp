#include "sgs/sgsdesign.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "app/numtext.h"
#include "app/wstlist.h"
#include "gearmodel/gearmath.h"
#include "app/namelists.h"
#include "sgs/sgserror.h"

namespace {

constexpr double kAlphaN20 = 0.3490658503988659;  // 20 degrees

// The texts the window's edits start with.
const std::map<std::string, std::string>& LayoutTexts() {
  static const std::map<std::string, std::string> texts = {
      {"Edit_YA1", "1.0"},
      {"Edit_YA2", "1.0"},
      {"Edit_Benutzertext1", "KVT - Varlum"},
      {"Edit_Benutzertext2", "In Entwicklung ..."},
      {"Edit_Rechen_Nr1", "1"},
      {"Edit_Rechen_Nr2", "2"},
      {"Edit_Ident_Nr1", "3"},
      {"Edit_Ident_Nr2", "4"},
      {"Edit_Zeichnungs_Nr1", "5"},
      {"Edit_Zeichnungs_Nr2", "6"},
      {"Edit_Kundenzeichnungs_Nr1", "7"},
      {"Edit_Kundenzeichnungs_Nr2", "8"},
  };
  return texts;
}

bool CaseHardened(const tZahnrad& g) { return UpperCaseAscii(g.Waermebehandlung) == "EINSATZGEHAERTET"; }

void RequireFinite(double v, const char* what) {
  if (!std::isfinite(v)) throw ESgsError(std::string("The ") + what + " cannot be computed for this gear pair.");
}

void CheckPairArguments(int z1, int z2, double beta) {
  if (z1 <= 0 || z2 <= 0)
    throw ESgsError("A gear pair needs positive tooth numbers (z1 = " + std::to_string(z1) +
                    ", z2 = " + std::to_string(z2) + ").");
  if (!(std::fabs(beta) < kPi / 2)) throw ESgsError("The helix angle must lie between -90 and 90 degrees.");
}

void CheckKStarArguments(int z1, int z2, double beta, double KStar, double bd1) {
  CheckPairArguments(z1, z2, beta);
  if (!(KStar > 0)) throw ESgsError("K* must be greater than 0.");
  if (!(bd1 > 0)) throw ESgsError("b/d must be greater than 0.");
}

// The sizing by K*: the pinion (the gear with fewer teeth) carries its torque at the load
// intensity K* with the face width bd1 times its reference diameter.
struct tKStarSize {
  double m_t, m_n, b;
};
tKStarSize SizeByKStar(int z1, int z2, double beta, double KStar, double bd1, double T1) {
  CheckKStarArguments(z1, z2, beta, KStar, bd1);
  const double T2 = z2 * T1 / z1;
  double u, Tp;
  int zp;
  if (z1 < z2) {
    u = static_cast<double>(z2) / z1;
    Tp = T1;
    zp = z1;
  } else {
    u = static_cast<double>(z1) / z2;
    Tp = T2;
    zp = z2;
  }
  const double dp = PinionDiameterFromKStar(Tp, KStar, bd1, u);
  RequireFinite(dp, "pinion diameter");
  if (!(dp > 0)) throw ESgsError("The torque must be greater than 0.");
  const double m_t = dp / zp;
  return {m_t, m_t * std::cos(beta), dp * bd1};
}

void CheckCentreDistanceArguments(int z1, int z2, double beta, double a) {
  CheckPairArguments(z1, z2, beta);
  if (!(a > 0)) throw ESgsError("The centre distance must be greater than 0.");
}

}  // namespace

double SgsModuleByKStar(int z1, int z2, double beta, double KStar, double bd1, double T1) {
  return SizeByKStar(z1, z2, beta, KStar, bd1, T1).m_n;
}

double SgsModuleByCentreDistance(int z1, int z2, double beta, double a) {
  CheckCentreDistanceArguments(z1, z2, beta, a);
  return std::cos(beta) * 2 * a / (z1 + z2);
}

const std::vector<tComboItems>& SgsFixedCombos() {
  static const std::vector<tComboItems> combos = {
      {"ComboBox_beta", {"centerdistance", "module"}, 1},
      {"ComboBox_mn", {"centerdistance", "helix angle", "profile shift factors"}, 2},
      {"ComboBox_a", {"helixangle", "module"}, 1},
      {"ComboBox_z", {"center distance", "module", "helix angle"}, 0},
  };
  return combos;
}

tSgsDesign::tSgsDesign() {
  for (const auto& [edit, text] : LayoutTexts()) EditTexts.ShowOver(edit, text);
  for (const auto& c : SgsFixedCombos()) ComboIndex[c.name] = c.selected;
  FillMaterialAndOilLists();
  Gear1 = tZahnrad::Create();
  Gear2 = tZahnrad::Create();
}

const std::string& tSgsDesign::Text(const std::string& edit) const { return EditTexts.Text(edit); }

void tSgsDesign::SetText(const std::string& edit, std::string text) { EditTexts.Type(edit, std::move(text)); }

void tSgsDesign::ShowText(const std::string& edit, std::string text) { EditTexts.Show(edit, std::move(text)); }

tSgsDesign tSgsDesign::CreateByCentreDistance(int z1, int z2, double beta, double a, double bd1, double T1,
                                              double n1) {
  CheckCentreDistanceArguments(z1, z2, beta, a);
  tSgsDesign s;
  s.a = a;
  s.bd1 = bd1;
  s.T1 = T1;
  s.n1 = n1;
  s.T2 = z2 * T1 / z1;
  s.SetDefaultLoadData();
  s.m_n = SgsModuleByCentreDistance(z1, z2, beta, a);
  const double d1 = z1 * s.m_n / std::cos(beta);
  const double d2 = z2 * s.m_n / std::cos(beta);
  s.a_d = (d1 + d2) / 2;
  const tRefProfile& r = s.RefProfile;
  const double da1 = TipDiameterFromRack(d1, s.m_n, r.h_aPStar, s.x1, 0);
  const double df1 = RootDiameterFromRack(d1, s.m_n, r.h_fPStar, s.x1);
  const double da2 = TipDiameterFromRack(d2, s.m_n, r.h_aPStar, s.x2, 0);
  const double df2 = RootDiameterFromRack(d2, s.m_n, r.h_fPStar, s.x2);
  const double b = d1 * bd1;
  s.Gear1 = tZahnrad::CreateWithDiameters(z1, s.m_n, b, s.x1, s.alpha_n, beta, da1, df1);
  s.Gear2 = tZahnrad::CreateWithDiameters(z2, s.m_n, b, s.x2, s.alpha_n, beta, da2, df2);
  s.SetDefaultToolData();
  return s;
}

tSgsDesign tSgsDesign::CreateByKStar(int z1, int z2, double beta, double KStar, double bd1, double T1,
                                     double n1) {
  // The arguments are checked before the design exists, the pinion diameter after (as it is
  // computed), so that what building the gears reports comes before a diameter's failure.
  CheckKStarArguments(z1, z2, beta, KStar, bd1);
  tSgsDesign s;
  s.KStar = KStar;
  s.bd1 = bd1;
  s.T1 = T1;
  s.n1 = n1;
  s.T2 = z2 * T1 / z1;
  s.SetDefaultLoadData();
  const tKStarSize size = SizeByKStar(z1, z2, beta, KStar, bd1, T1);
  s.m_t = size.m_t;
  s.m_n = size.m_n;
  const double b = size.b;
  const tRefProfile& r = s.RefProfile;
  s.Gear1 = tZahnrad::CreateWithRefProfile(z1, s.m_n, b, 0, s.x1, s.alpha_n, beta, r.h_aPStar, r.h_fPStar,
                                           r.rho_fPStar);
  s.Gear2 = tZahnrad::CreateWithRefProfile(z2, s.m_n, b, 0, s.x2, s.alpha_n, beta, r.h_aPStar, r.h_fPStar,
                                           r.rho_fPStar);
  s.a_d = (s.Gear1.d + s.Gear2.d) / 2;
  s.a = s.a_d;
  s.alpha_wt = std::acos(std::min(1.0, std::cos(s.Gear1.alpha_t) * (z1 + z2) * s.Gear1.m_t / (2 * s.a)));
  s.Schmierstoff = "Castrol-BOT-280-B";
  // The tools of the standard basic rack; SetDefaultToolData sets the rest.
  for (tZahnrad* g : {&s.Gear1, &s.Gear2}) {
    g->h_aP0Star = 1.25;
    g->rho_aP0Star = 0.25;
    g->h_fP0Star = 1.25;
    g->h_aP1Star = 1.25;
    g->rho_aP1Star = 0.25;
    g->h_fP1Star = 1.25;
    g->q = 0.1;
  }
  s.SetDefaultToolData();
  return s;
}

void tSgsDesign::SetDefaultLoadData() {
  S_Fmin = 1.3;
  S_Hmin = 1.0;
  K_A = 1.25;
  K_Falpha = 1.1;
  K_Fbeta = 1.1;
  K_Halpha = 1.05;
  K_Hbeta = 1.05;
  K_v = 1.025;
  X_S = 1.0;
  Y_A.Gear1 = 1.0;
  Y_A.Gear2 = 1.0;
  Z_X.Gear1 = 1.0;
  Z_X.Gear2 = 1.0;
  Oeltemperatur = 70;
  Unlegiertes_Oel = "nein";
  RefProfile = kStandardRefProfile;
  alpha_n = kAlphaN20;
  x1 = 0;
  x2 = 0;
  b_mv = 0;
  ISO_6336_2006 = "ja";
  Ausdruck_FVA166 = "ja";
  Einlauf = "ja";
  // The window shows the options as they are written to the file.
  Checks.UnlegOel = false;
  Checks.ISO6336 = true;
  Checks.Ausdruck_FVA166 = true;
  Checks.Einlauf = true;
}

void tSgsDesign::SetDefaultToolData() {
  Schmierstoff = "Castrol-BOT-280-B";
  for (tZahnrad* g : {&Gear1, &Gear2}) {
    g->h_K = 0.1;
    g->b_sbStar = 1.0;
    g->cStar = 0.25;
  }
  L_h = 8000;
  FillMaterialAndOilLists();
  Gear1.Werkstoff = "20MnCr5-MQb";
  Gear2.Werkstoff = "20MnCr5-MQb";
  Gear1.Wkz0 = "Wkz0_1";
  Gear1.Wkz1 = "Wkz1_1";
  Gear2.Wkz0 = "Wkz0_2";
  Gear2.Wkz1 = "Wkz1_2";
  Gear1.Gruebchen_Zulaessig = "nein";
  Gear2.Gruebchen_Zulaessig = "nein";
  Flanken_geschnitten = "nein";
  Checks.FlankenGeschnitten = false;
  Breiten_korrigiert = "ja";
  Checks.BreitenKorrigiert = true;
  Rad_1_treibt = "Ritzel";
  // The choices show what the design uses.
  SelectChoices();
}

void tSgsDesign::SelectChoices() {
  auto find = [](const std::shared_ptr<const std::vector<std::string>>& items, const std::string& name, int& index) {
    if (!items) return;
    const std::string u = UpperCaseAscii(name);
    for (size_t i = 0; i < items->size(); ++i)
      if (UpperCaseAscii((*items)[i]) == u) {
        index = static_cast<int>(i);
        return;
      }
  };
  find(WstItems, Gear1.Werkstoff, WstRad1Index);
  find(WstItems, Gear2.Werkstoff, WstRad2Index);
  find(OelItems, Schmierstoff, OelIndex);
}

void tSgsDesign::FillMaterialAndOilLists() {
  LoadSpectrum.clear();
  WstItems = MaterialItems();
  OelItems = LubricantItems();
  WstRad1Index = WstItems->empty() ? -1 : 0;
  WstRad2Index = WstRad1Index;
  OelIndex = OelItems->empty() ? -1 : 0;
}

const std::vector<std::string>& tSgsDesign::RatingResultEdits() {
  static const std::vector<std::string> edits = {
      "Edit_SF1",     "Edit_SF2",     "Edit_SH1",     "Edit_SH2",     "Edit_SB",   "Edit_S_SL", "Edit_eps_a",
      "Edit_eps_b",   "Edit_eps_g",   "Edit_zeta_a1", "Edit_zeta_a2", "Edit_zeta_f1", "Edit_zeta_f2", "Edit_eta",
      "Edit_PVzP",    "Edit_bgem",    "Edit_Fsn1",    "Edit_Fsn2",    "Edit_dFsn1", "Edit_dFsn2"};
  return edits;
}

void tSgsDesign::ClearRatingResults() {
  S_F = tPair();
  S_H = tPair();
  S_B = 0.0;
  S_SL = 0.0;
  eta = 0.0;
  P_VzP = 0.0;
  eps_alpha = 0.0;
  eps_beta = 0.0;
  eps_gamma = 0.0;
  zeta_a = tPair();
  zeta_f = tPair();
  b_gem = 0.0;
  for (tZahnrad* g : {&Gear1, &Gear2}) {
    g->Fsn = 0.0;
    g->d_Fsn = 0.0;
  }
  STplusWarnings.clear();
  for (const std::string& edit : RatingResultEdits()) EditTexts.ShowOver(edit, "");
}

void tSgsDesign::UpdateWidthRatio() {
  const tZahnrad& small = Gear1.d < Gear2.d ? Gear1 : Gear2;
  if (small.d == 0) return;
  const double r = small.b / small.d;
  if (!std::isfinite(r)) return;
  bd1 = r;
  EditTexts.ShowOver("Edit_bd1", FloatToStrW(bd1, 8, 6));
  EditTexts.ShowOver("Edit_bd1_info", FloatToStrW(bd1, 8, 6));
}

namespace {
// A value as the ".ste" file and the rating's summary carry it: to six decimals.
double AsFiled(double v) { return std::isfinite(v) ? Str2Float(FloatToStrW(v, 0, 6)) : v; }
}  // namespace

double tSgsDesign::KStarOfDesign() const {
  const int z1 = Gear1.z, z2 = Gear2.z;
  if (z1 == 0 || z2 == 0) return std::numeric_limits<double>::quiet_NaN();
  const double u = std::fabs(static_cast<double>(z2) / z1);
  const bool pinion1 = std::abs(z1) <= std::abs(z2);
  const double d_p = (pinion1 ? z1 : z2) * AsFiled(Gear1.m_n) / std::cos(Gear1.beta);
  const double T_p = pinion1 ? AsFiled(T1) : AsFiled(T1) * u;
  const double sign = (z1 < 0) != (z2 < 0) ? -1.0 : 1.0;
  const double b = CommonFaceWidth(AsFiled(Gear1.b), AsFiled(Gear2.b), AsFiled(b_mv));
  if (!(b > 0)) return std::numeric_limits<double>::quiet_NaN();
  return AsFiled(LoadIntensity(std::fabs(T_p), d_p, b, sign * (pinion1 ? u : 1 / u)));
}

void tSgsDesign::UpdateKStar() {
  const double k = KStarOfDesign();
  if (!std::isfinite(k)) return;
  KStar = k;
  ShowText("Edit_KStar", FloatToStrW(KStar, 5, 3));
}

void tSgsDesign::UpdateGeometry() {
  const double d1 = Gear1.z * Gear1.m_n / std::cos(Gear1.beta);
  const double d2 = Gear2.z * Gear2.m_n / std::cos(Gear2.beta);
  const double ad = (d1 + d2) / 2;
  const double awt = AcosClamped(std::cos(Gear1.alpha_t) * ad / a);
  if (!std::isfinite(d1) || !std::isfinite(d2) || !std::isfinite(awt))
    throw ESgsError("The centre distance " + NumberForMessage(a, 6) + " mm gives no working pressure angle for "
                    "this gear pair (reference centre distance " + NumberForMessage(ad, 6) +
                    " mm).");
  // Size factors first into a copy, so that a failure leaves the design as it was.
  tSgsDesign next = *this;
  next.Gear1.d = d1;
  next.Gear2.d = d2;
  next.a_d = ad;
  next.alpha_wt = awt;
  next.SetYX();
  next.SetZX();
  *this = std::move(next);
}

void tSgsDesign::SetYX() {
  const tPair typed = Y_X;
  if (Checks.YX) {
    Y_X.Gear1 = 1.0;
    Y_X.Gear2 = 1.0;
  } else {
    CalcYX();
  }
  if (Y_XTyped.Gear1) Y_X.Gear1 = typed.Gear1;
  if (Y_XTyped.Gear2) Y_X.Gear2 = typed.Gear2;
  ShowText("Edit_YX1", FloatToStrW(Y_X.Gear1, 7, 5));
  ShowText("Edit_YX2", FloatToStrW(Y_X.Gear2, 7, 5));
}

void tSgsDesign::CalcYX() {
  if (Gear1.m_n < 0.45 || Gear1.m_n > 20) {
    Y_X.Gear1 = 1.0;
    Y_X.Gear2 = 1.0;
    return;
  }
  double y[2];
  const tZahnrad* g[2] = {&Gear1, &Gear2};
  for (int i = 0; i < 2; ++i) {
    y[i] = CaseHardened(*g[i]) ? 1 - 0.45 * std::log10(g[i]->m_n / 5) : 1.0;
    RequireFinite(y[i], "root size factor Y_X");
  }
  Y_X.Gear1 = y[0];
  Y_X.Gear2 = y[1];
}

void tSgsDesign::SetZX() {
  const tPair typed = Z_X;
  if (Checks.ZX) {
    Z_X.Gear1 = 1.0;
    Z_X.Gear2 = 1.0;
  } else {
    CalcZX();
  }
  if (Z_XTyped.Gear1) Z_X.Gear1 = typed.Gear1;
  if (Z_XTyped.Gear2) Z_X.Gear2 = typed.Gear2;
  ShowText("Edit_ZX1", FloatToStrW(Z_X.Gear1, 7, 5));
  ShowText("Edit_ZX2", FloatToStrW(Z_X.Gear2, 7, 5));
}

void tSgsDesign::CalcZX() {
  if (Gear1.m_n < 0.45 || Gear1.m_n > 20) return;
  double zx[2];
  double rho = rho_ZX;
  // The working pressure angle the design has. A design made from a centre distance and not rated
  // yet holds none: it follows from the centre distances then, and where they give none, the
  // transverse pressure angle of the reference profile stands in for it.
  double awt = alpha_wt;
  if (!(awt > 0) || !std::isfinite(awt)) {
    const double arg = a > 0 ? std::cos(Gear1.alpha_t) * a_d / a : 2.0;
    awt = (arg > 0 && arg <= 1) ? std::acos(arg) : Gear1.alpha_t;
  }
  const tZahnrad* g[2] = {&Gear1, &Gear2};
  for (int i = 0; i < 2; ++i) {
    if (CaseHardened(*g[i])) {
      rho = std::tan(awt) * g[i]->d_b / 2;
      zx[i] = 1 - 0.25 * std::log10(rho / 20);
      RequireFinite(zx[i], "flank size factor Z_X");
    } else {
      zx[i] = 1.0;
    }
  }
  rho_ZX = rho;
  Z_X.Gear1 = zx[0];
  Z_X.Gear2 = zx[1];
}

const std::vector<tSgsNumberEdit>& SgsNumberEdits() {
  static const std::vector<tSgsNumberEdit> edits = {
      {"Edit_KHbeta", &tSgsDesign::K_Hbeta, 5, 4},
      {"Edit_KHalpha", &tSgsDesign::K_Halpha, 5, 4},
      {"Edit_KFalpha", &tSgsDesign::K_Falpha, 5, 4},
  };
  return edits;
}

const tSgsNumberEdit& SgsNumberEdit(const std::string& name) {
  for (const tSgsNumberEdit& e : SgsNumberEdits())
    if (name == e.name) return e;
  throw std::out_of_range("no number edit " + name);
}

void ShowNumberEdit(tSgsDesign& s, const std::string& name) {
  const tSgsNumberEdit& e = SgsNumberEdit(name);
  s.EditTexts.ShowOver(e.name, FloatToStrW(s.*e.field, e.width, e.decimals));
}
