// One planetary stage: a sun (Z), p equal planets (P) and an internal ring gear (H), held by a
// carrier (S) with the ring gear fixed. Two meshes at one working centre distance a: ZP (sun -
// planet, external) and PH (planet - ring gear, internal). The design keeps the three gears, the
// stage's load, rating and print data, the results STplus returns, and the state of the design
// window's check boxes and edits, which the window shows and keeps in step.
//
// Signs: sun and planet values positive; the ring gear's tooth number and its diameters
// negative, as are a_dPH, d_wPH and d_wH; a positive. The planet and the ring gear carry the
// negated helix angle of the sun.
//
// A plain value type: handlers and readers work on a copy and commit it when all went well.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/editstate.h"
#include "app/loadcase.h"
#include "gearmodel/zahnrad.h"

// A planetary calculation that cannot be made (meaningless construction arguments, a centre
// distance the gears cannot reach, a tip circle inside its base circle); the message names the
// value. The design keeps its values.
class EPgsError : public std::runtime_error {
public:
  explicit EPgsError(const std::string& msg) : std::runtime_error(msg) {}
};

// The state of the window's check boxes that the calculations and the file writer read (names
// without the "CheckBox_" prefix), as the layout starts them.
struct tPgsChecks {
  // Which gear keeps its profile shift when the centre distance is split between the meshes.
  bool xZfix = false;
  bool xPfix = true;
  bool xHfix = false;
  // Size factors fixed at 1.
  bool YX = false;
  bool ZX = false;
  // K factors taken from their edits.
  bool Kv = true;
  bool KHbeta = true;
  bool KHalpha = true;
  bool KFbeta = true;
  bool KFalpha = true;
  // Which torque and which speed the load data is given by.
  bool TZ = true;
  bool TH = false;
  bool TS = false;
  bool TstatZ = false;
  bool TstatS = false;
  bool nZ = true;
  bool nH = false;
  // Flanks cut and face widths corrected, per mesh.
  bool FlankenGeschnittenZP = false;
  bool FlankenGeschnittenPH = false;
  bool BreitenKorrigiertZP = false;
  bool BreitenKorrigiertPH = false;
  // Planet numbers offered only where equally spaced planets fit.
  bool EvenDistribution = true;
};

class tPgsDesign {
public:
  // Create: an empty stage (three plain gears, an empty load spectrum); no defaults and no
  // calculation. Files are read into it.
  tPgsDesign();

  // The finder's designs. beta is the sun's helix angle in radians, a in mm, T_Z in N m, n_Z in
  // 1/min, KStar in N/mm²; z_H is negative. Meaningless arguments throw EPgsError naming the
  // value; a stage that cannot be computed throws EPgsError or EGearCalcError. No design with
  // an undefined value is ever returned.
  // Sized by a given centre distance (module the mean of both meshes' modules).
  static tPgsDesign CreateByCentreDistance(int z_Z, int z_P, int z_H, int p, double beta, double a, double bd1,
                                           double T_Z, double n_Z);
  // The same with the basic rack given.
  static tPgsDesign CreateWithRefProfile(int z_Z, int z_P, int z_H, int p, double h_aPStar, double h_fPStar,
                                         double rho_fPStar, double beta, double a, double bd1, double T_Z,
                                         double n_Z);
  // Sized by K* and the sun torque; only the contact ratios are computed, the active diameters
  // stay unset; the ring gear is 0.4 mm wider than sun and planet.
  static tPgsDesign CreateByKStar(int z_Z, int z_P, int z_H, int p, double beta, double KStar, double bd1,
                                  double T_Z, double n_Z);

  // ---- owned objects ----
  tZahnrad Sun;
  tZahnrad Planet;  // stands for all p planets
  tZahnrad Ring;
  std::vector<tLoadCase> LoadSpectrum;

  // ---- texts ----
  std::string SteFileName;  // the design's STplus input file
  std::string StaFileName;  // the design's STplus output file
  std::string Schmierstoff;  // lubricant
  std::string Rad_1_treibt;  // driving member: "Sonne" or "Hohlrad"
  std::string Benutzertext1, Benutzertext2;
  std::string Rechen_Nr1, Rechen_Nr2;
  std::string Ident_Nr1, Ident_Nr2;
  std::string Zeichnungs_Nr1, Zeichnungs_Nr2;
  std::string Kundenzeichnungs_Nr1, Kundenzeichnungs_Nr2;
  // Plot texts by their ".ste" key as written ("Plotformat", "Plot_Eingriff", ...): three per
  // gear key, the first two used by the mesh keys.
  std::map<std::string, std::array<std::string, 3>> PlotTexts;

  // ---- flags ("ja" / "nein"), named after their ".ste" keys ----
  std::string Flanken_geschnittenZP, Flanken_geschnittenPH;
  std::string Breiten_korrigiertZP, Breiten_korrigiertPH;
  std::string EinlaufZP, EinlaufPH;
  std::string ISO_6336_2006ZP, ISO_6336_2006PH;
  std::string FVA_54ZP, FVA_54PH;
  std::string Ausdruck_FVA166ZP, Ausdruck_FVA166PH;
  std::string DruckergrafikZP, DruckergrafikPH;
  std::string VDI_2737, FVA_389, Ausdruck_FVA45;
  std::string Unlegiertes_Oel;
  std::string ISO_TR_13989ZP, ISO_TR_13989PH;
  std::string K_Faktoren_aus_ISOZP, K_Faktoren_aus_ISOPH;
  std::string Profilkorr_ue_u_dimZP, Profilkorr_ue_u_dimPH;
  std::string Ausdruck_in_Englisch;
  std::string Ausdruck_Deckblatt, Echodruck_Eingabedatei, Langausdr_Tragfaehigkeit;

  // ---- geometry of the stage (mm, rad) ----
  int p = 0;                 // number of planets
  double a = 0.0;            // working centre distance of both meshes
  double a_dZP = 0.0;        // zero-backlash centre distance of ZP
  double a_dPH = 0.0;        // the same of PH (negative)
  double alpha_wtZP = 0.0;   // working transverse pressure angles
  double alpha_wtPH = 0.0;
  double bd1 = 0.0;          // b/d of the smaller of sun and planet
  double KStar = 0.0;        // load intensity K* (N/mm²); 0: the stage holds none
  double b_mvZP = 0.0;       // face-width centre offsets
  double b_mvPH = 0.0;
  double d_wZ = 0.0, d_wPZ = 0.0, d_wPH = 0.0, d_wH = 0.0;  // working pitch diameters
  double d_NaZ = 0.0, d_NaPZ = 0.0, d_NaPH = 0.0, d_NaH = 0.0;  // active tip diameters
  double d_NfZ = 0.0, d_NfPZ = 0.0, d_NfPH = 0.0, d_NfH = 0.0;  // active root diameters
  double c_FZ = 0.0, c_FPZ = 0.0, c_FPH = 0.0, c_FH = 0.0;      // form overmasses
  double cStarZ = 0.0, cStarPZ = 0.0, cStarPH = 0.0, cStarH = 0.0;  // tip clearance factors
  double g_alphaZP = 0.0, g_alphaPH = 0.0;  // lengths of path of contact
  double eps_alphaZP = 0.0, eps_alphaPH = 0.0;  // transverse contact ratios
  double eps_betaZP = 0.0, eps_betaPH = 0.0;    // overlap ratios
  double eps_gammaZP = 0.0, eps_gammaPH = 0.0;  // total contact ratios
  double sum_xZP = 0.0, sum_xPH = 0.0;          // profile-shift sums of the meshes
  double i_ZS = 0.0, i_HS = 0.0, i_0 = 0.0;     // sun-carrier, ring-carrier, stationary ratio

  // ---- load (N m, 1/min, h, °C) ----
  double T_Z = 0.0;      // sun torque
  double T_Zmesh = 0.0;  // sun torque per mesh
  double T_P = 0.0;      // planet torque per mesh
  double T_H = 0.0;      // ring gear torque (positive)
  double T_S = 0.0;      // carrier torque
  double T_statZ = 0.0;  // static sun torque
  double T_statS = 0.0;  // static carrier torque
  double n_Z = 0.0;      // sun speed
  double n_S = 0.0;      // carrier speed
  double n_P = 0.0;      // planet speed relative to the carrier
  double n_H = 0.0;      // ring gear speed
  double L_h = 0.0;      // service life
  double Oeltemperatur = 0.0;

  // ---- rating factors ----
  double K_A = 0.0;
  double K_vZP = 0.0, K_vPH = 0.0;
  double K_HbetaZP = 0.0, K_HbetaPH = 0.0;
  double K_HalphaZP = 0.0, K_HalphaPH = 0.0;
  double K_FbetaZP = 0.0, K_FbetaPH = 0.0;
  double K_FalphaZP = 0.0, K_FalphaPH = 0.0;
  double K_gammaZP = 0.0, K_gammaPH = 0.0;  // load-sharing factors
  double S_FminZP = 0.0, S_FminPH = 0.0;
  double S_HminZP = 0.0, S_HminPH = 0.0;
  double X_SZP = 0.0, X_SPH = 0.0;          // lubrication factors
  double Y_AZ = 0.0, Y_AP = 0.0, Y_AH = 0.0;  // alternating-load factors
  double Y_XZ = 0.0, Y_XP = 0.0, Y_XH = 0.0;  // root size factors
  double Z_XZ = 0.0, Z_XP = 0.0, Z_XH = 0.0;  // flank size factors
  // Scuffing data of ISO/TR 13989.
  double K_A13989ZP = 0.0, K_A13989PH = 0.0;
  double F_a13989ZP = 0.0, F_a13989PH = 0.0;  // external axial forces
  double phi13989ZP = 0.0, phi13989PH = 0.0;  // twist angles
  double K_BalphaZP = 0.0, K_BalphaPH = 0.0;
  double K_BbetaZP = 0.0, K_BbetaPH = 0.0;

  // ---- results returned by STplus (0 until a rating) ----
  double S_FZ = 0.0, S_FPZ = 0.0, S_FPH = 0.0, S_FH = 0.0;  // tooth-root safeties
  double S_HZ = 0.0, S_HPZ = 0.0, S_HPH = 0.0, S_HH = 0.0;  // flank safeties
  double S_BZP = 0.0, S_BPH = 0.0;    // scuffing safeties
  double S_SLZP = 0.0, S_SLPH = 0.0;  // integral-temperature scuffing safeties
  // Safeties of the ring gear after VDI 2737.
  double S_F2737 = 0.0, S_FstA = 0.0, S_FstVb = 0.0, S_FstViE = 0.0, S_FstVaE = 0.0, S_FstV = 0.0;
  double zeta_Za = 0.0, zeta_PZa = 0.0, zeta_PHa = 0.0, zeta_Ha = 0.0;  // specific sliding at the tip
  double zeta_Zf = 0.0, zeta_PZf = 0.0, zeta_PHf = 0.0, zeta_Hf = 0.0;  // specific sliding at the root
  double eta_ZP = 0.0, eta_PH = 0.0;  // gear efficiencies
  double P_VZP = 0.0, P_VPH = 0.0;    // power losses
  // What STplus warned of in the report of the rating that gave these results (undercut,
  // interference, a thin rim, ...): a rating with warnings is not a clean one. Cleared with the
  // results.
  std::vector<std::string> STplusWarnings;

  // ---- the window's state ----
  tPgsChecks Checks;
  // Text of each edit by its component name, and the text it last showed from the stage
  // (app/editstate.h); an edit that is not listed shows an empty text.
  tEditState EditTexts;
  const std::string& Text(const std::string& edit) const;  // "" when the edit has none
  // The user's text in the edit (pending until an entry or the read-back takes it).
  void SetText(const std::string& edit, std::string text);
  // The stage shows a value in the edit (a text the user typed and nothing took yet stays).
  void ShowText(const std::string& edit, std::string text);
  // Items and selection (-1: none) of the material and lubricant choices.
  std::shared_ptr<const std::vector<std::string>> WstItems;
  std::shared_ptr<const std::vector<std::string>> OelItems;
  int WstZIndex = -1, WstPIndex = -1, WstHIndex = -1, OelIndex = -1;
  // Selected item of each combo box with fixed items (ComboBox_mn, ComboBox_beta).
  std::map<std::string, int> ComboIndex;
  // The check boxes and radio buttons that tPgsChecks does not hold, by component name.
  std::map<std::string, bool> CheckStates;

  // ---- defaults ----
  // Flags, lubricant, driving member, material names and print texts of a new design.
  void SetDefaults();
  // Default material names with their heat treatments from the materials list; quiet when a
  // name is missing (the heat treatment then stays).
  void SetDefaultMaterials();

  // The torques per mesh, of the planet, the ring gear and the carrier from the sun torque, the
  // tooth numbers and the number of planets (nothing when these give none). The speeds stay: a
  // file may give the carrier's speed of its own.
  void FollowSunLoad();

  // ---- mesh geometry (pgsgeometry.cpp) ----
  // The whole mesh calculation from the three gears and a: ring tip clamp, working pressure
  // angles, profile-shift split by the fix boxes, the gears, active diameters, paths of contact,
  // contact ratios, form overmasses, tip clearances, working pitch diameters, size factors.
  // Throws EPgsError (design unchanged) when a cannot be reached or a tip lies inside its base circle.
  void CalcGearsetData();
  // Contact, overlap and total contact ratios of both meshes from the tip diameters only.
  void CalcContactRatios();
  // i_ZS, i_HS and i_0 from the tooth numbers.
  void CalcRatios();
  // Planet tooth number from the concentric condition, rounded down for a half-whole value.
  void CalcZP();
  // Module and face widths from aKStar (stored in KStar) and bd1, then a and the mesh values
  // (the profile shifts stay). Throws EPgsError (design unchanged) for meaningless values.
  void CalcMnFromKStar(double aKStar);
  // bd1 := b/d of the planet when it is the smaller gear, else of the sun.
  void CalcBd1();
  // K* of the stage from its face width: the load intensity of the smaller of sun and planet (the
  // sun on a tie), with its torque per mesh and reference diameter, on the planet's face width less
  // the 0.2 mm a new stage adds to d1 * b/d (so that K* is the one it was sized for). Not finite
  // where the stage gives none, a planet face width of 0.2 mm or less among them (it leaves no
  // width to carry the load).
  double KStarFromFaceWidth() const;
  // The working pitch diameters of both meshes at the centre distance a (d_wPH and d_wH negative).
  void WorkingPitchDiameters();
  // Root size factors Y_XZ, Y_XP, Y_XH (1 when fixed); shown in Edit_YXZ, Edit_YXP, Edit_YXH.
  void SetYX();
  // Flank size factors Z_XZ, Z_XP, Z_XH (1 when fixed); shown in Edit_ZXZ, Edit_ZXP, Edit_ZXH.
  void SetZX();
  // Tip and root diameters stepped by 0.1 mm until sun and planet reach the minimum tip
  // thickness. Throws EPgsError (gears unchanged) when that cannot be reached within the step
  // bound or without a tip reaching its base circle. The caller runs CalcGearsetData afterwards.
  void AdjustTipDiameters();

private:
  void CalcGearsetDataInPlace();
  void CalcLoads(int z_Z, int z_P, int z_H);
  void FollowSunLoad(int z_Z, int z_P, int z_H);
  static tPgsDesign Build(int kind, int z_Z, int z_P, int z_H, int p, double h_aPStar, double h_fPStar,
                          double rho_fPStar, double beta, double a, double KStar, double bd1, double T_Z,
                          double n_Z);
  void CheckFinite() const;
};
