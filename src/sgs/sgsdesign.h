// One cylindrical gear pair: its two gears, the pair's own data (centre distance, load, rating
// factors, lubricant, print texts), the results STplus returns, and the state of the design
// window's check boxes and edits, which the window shows and keeps in step.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/editstate.h"
#include "app/loadcase.h"
#include "gearmodel/zahnrad.h"

// Two values of a pair, one for each gear.
struct tPair {
  double Gear1 = 0.0;
  double Gear2 = 0.0;
};
// Two switches of a pair, one for each gear.
struct tPairFlags {
  bool Gear1 = false;
  bool Gear2 = false;
};

// The basic rack used to build the gears.
struct tRefProfile {
  double h_aPStar = 0.0;
  double h_fPStar = 0.0;
  double rho_fPStar = 0.0;
};
// The standard basic rack a design starts with.
inline constexpr tRefProfile kStandardRefProfile{1.0, 1.4, 0.39};

// The state of the window's check boxes (names without the "CheckBox" prefix), as the layout
// starts them.
struct tSgsChecks {
  bool x1 = true;
  bool x2 = false;
  bool UnlegOel = false;
  bool FlankenGeschnitten = false;
  bool Gruebchen_zulaessig_1 = false;
  bool Gruebchen_zulaessig_2 = false;
  bool BreitenKorrigiert = false;
  bool DIN3990 = true;
  bool ISO6336 = true;
  bool Gear1Drives = true;
  bool Ausdruck_FVA166 = false;
  bool FVA54 = true;
  bool Einlauf = false;
  bool Kv = true;
  bool KHbeta = true;
  bool KHalpha = true;
  bool KFbeta = true;
  bool KFalpha = true;
  bool YX = false;
  bool ZX = false;
  bool AusdruckDeckblatt = true;
  bool EchodruckEingabedatei = true;
  bool AusdruckinEnglisch = true;
  bool LangausdruckTragfaehigkeit = true;
  bool DruckerGrafik = false;
};

class tSgsDesign {
public:
  // Create: the two plain gears and the material and lubricant choices; nothing else is set.
  tSgsDesign();
  // CreateByCentreDistance: beta in radians.
  static tSgsDesign CreateByCentreDistance(int z1, int z2, double beta, double a, double bd1, double T1, double n1);
  // CreateByKStar: beta in radians, KStar in N/mm².
  static tSgsDesign CreateByKStar(int z1, int z2, double beta, double KStar, double bd1, double T1, double n1);

  // ---- owned objects and identity ----
  tZahnrad Gear1;
  tZahnrad Gear2;
  std::vector<tLoadCase> LoadSpectrum;
  std::string SteFileName;
  std::string StaFileName;
  int SplitMode = 0;  // profile-shift split 0..7; 0 = own input

  // ---- geometry and sizing ----
  double a = 0.0;
  double a_d = 0.0;
  double alpha_n = 0.0;
  double alpha_wt = 0.0;
  double m_n = 0.0;
  double m_t = 0.0;
  double x1 = 0.0;
  double x2 = 0.0;
  tRefProfile RefProfile;
  double bd1 = 0.0;
  double b_gem = 0.0;
  double b_mv = 0.0;
  double x_sum = 0.0;
  double rho_ZX = 0.0;

  // ---- load and rating input ----
  double T1 = 0.0;
  double T2 = 0.0;
  double T_stat = 0.0;
  double n1 = 0.0;
  double KStar = 0.0;
  double K_A = 0.0;
  double K_v = 0.0;
  double K_Hbeta = 0.0;
  double K_Halpha = 0.0;
  double K_Fbeta = 0.0;
  double K_Falpha = 0.0;
  double S_Fmin = 0.0;
  double S_Hmin = 0.0;
  double X_S = 0.0;
  tPair Y_A;
  tPair Y_X;
  tPair Z_X;
  // Size factors typed by the user: UpdateGeometry keeps them; the size-factor check boxes bring
  // the fixed or computed values back.
  tPairFlags Y_XTyped;
  tPairFlags Z_XTyped;
  double L_h = 0.0;
  double Oeltemperatur = 0.0;
  std::string Schmierstoff;

  // ---- switch and option texts ("ja" / "nein") ----
  std::string Unlegiertes_Oel;
  std::string ISO_6336_2006;
  std::string Ausdruck_FVA166;
  std::string Einlauf;
  std::string Flanken_geschnitten;
  std::string Breiten_korrigiert;
  std::string Rad_1_treibt;
  std::string Druckergrafik;
  std::string FVA_54;
  // Print-control, plot-control and mesh-interference check texts met in a ".ste" file (key -> text).
  std::map<std::string, std::string> ControlTexts;

  // ---- results returned by STplus ----
  tPair S_F;
  tPair S_H;
  double S_B = 0.0;
  double S_SL = 0.0;
  double eps_alpha = 0.0;
  double eps_beta = 0.0;
  double eps_gamma = 0.0;
  double eta = 0.0;
  double P_VzP = 0.0;
  tPair c;
  tPair cStar;
  tPair c_F;
  tPair d_Na;
  tPair d_Nf;
  tPair d_w;
  tPair zeta_a;
  tPair zeta_f;
  // What STplus warned of in the report of the last rating (the design was rated, but the user
  // must be told); cleared with the results.
  std::vector<std::string> STplusWarnings;

  // ---- the window's state ----
  tSgsChecks Checks;
  // What each edit holds by its component name, and what it last showed from the design (an
  // edit that is not listed shows an empty text).
  tEditState EditTexts;
  // Items and selection of the material and lubricant choices.
  std::shared_ptr<const std::vector<std::string>> WstItems;
  std::shared_ptr<const std::vector<std::string>> OelItems;
  int WstRad1Index = -1;
  int WstRad2Index = -1;
  int OelIndex = -1;
  // Selected item of each combo box with fixed items (ComboBox_beta, ComboBox_mn, ComboBox_a, ComboBox_z).
  std::map<std::string, int> ComboIndex;

  // The text of an edit ("" when it has none).
  const std::string& Text(const std::string& edit) const;
  // The user typed the text into the edit: pending until an entry or the read-back takes it.
  void SetText(const std::string& edit, std::string text);
  // The design shows a value in the edit; a text the user typed and nothing took yet stays.
  void ShowText(const std::string& edit, std::string text);

  // Brings the pair's derived geometry and size factors up to date from the two gears.
  // Throws (design unchanged) when the centre distance makes the working pressure angle meaningless.
  void UpdateGeometry();
  void SetYX();
  void SetZX();
  void CalcYX();
  void CalcZX();
  // Takes away every value that only a rating gives, with the texts of their edits: the safeties
  // (S_F, S_H, S_B, S_SL), the efficiency and power loss, the contact ratios, the specific sliding,
  // the common face width, the root undercut of both gears and the warnings of the rating. Every
  // entry that changes the design and every run that fails calls it, so no result of another
  // design is ever shown beside this one.
  void ClearRatingResults();
  // The edits that show the values ClearRatingResults takes away.
  static const std::vector<std::string>& RatingResultEdits();
  // b/d of the gear with the smaller reference diameter (gear 2 when both are equal), from the
  // gears as they stand, shown in Edit_bd1 and Edit_bd1_info; unchanged when the gears give no
  // value (a reference diameter of 0).
  void UpdateWidthRatio();
  // K* of the pair as a rating of the design's file gives it: the load intensity of the pinion
  // (the gear with fewer teeth, gear 1 on a tie) at its torque (T1, or T1 |z2/z1| for gear 2), its
  // reference diameter from the file's module and helix angle (gear 1's), on the width both gears
  // share (their face widths and the offset b_mv); an internal mesh takes (|u| - 1)/|u|. Module,
  // widths, offset, torque and K* are taken to the six decimals the file and the summary carry.
  // Not finite where the design gives none (a tooth number 0, widths that do not overlap).
  double KStarOfDesign() const;
  // KStar := KStarOfDesign(), shown in Edit_KStar; unchanged where the design gives none.
  void UpdateKStar();
  // Selects the material and lubricant items equal to the gears' materials and the lubricant
  // (ignoring case) where the lists hold them.
  void SelectChoices();

  // The steps of the constructors.
  void FillMaterialAndOilLists();
  void SetDefaultLoadData();
  void SetDefaultToolData();
};

// The normal module of gear 1 of the design CreateByKStar makes from these arguments, with the
// same checks (ESgsError for tooth numbers below 1, a helix angle outside -90..90 degrees, K* or
// b/d not above 0, a pinion diameter that is not finite or not above 0).
double SgsModuleByKStar(int z1, int z2, double beta, double KStar, double bd1, double T1);
// The normal module of gear 1 of the design CreateByCentreDistance makes from these arguments,
// with the same checks (tooth numbers, helix angle, a centre distance not above 0).
double SgsModuleByCentreDistance(int z1, int z2, double beta, double a);

// The fixed items of the combo boxes and the one each starts with.
struct tComboItems {
  const char* name;
  std::vector<const char*> items;
  int selected;
};
const std::vector<tComboItems>& SgsFixedCombos();

// A number edit of the design window and the one format it shows its field in, wherever the
// design fills it (the ".ste" reader and the summary read-back).
struct tSgsNumberEdit {
  const char* name;
  double tSgsDesign::*field;
  int width, decimals;
};
// The edits that several fillers share: the rating factors K_Hbeta, K_Halpha and K_Falpha (four
// decimals, as the ".ste" file carries them). Edit_KFbeta is not one of them: the reader shows it
// with four decimals (and traces that text), the read-back with three.
const std::vector<tSgsNumberEdit>& SgsNumberEdits();
// The entry of an edit of that table (throws std::out_of_range for another name).
const tSgsNumberEdit& SgsNumberEdit(const std::string& name);
// Sets the edit's text from its field in its format.
void ShowNumberEdit(tSgsDesign& s, const std::string& name);
