// The rating program's reading of a ".ste" input file: a gear pair (two gears, one mesh) or a
// planetary stage (sun, planet and ring gear; the sun-planet and planet-ring meshes). The walk,
// the value columns and the tool blocks are the shared ".ste" readers of the system; this file
// gathers what the rating needs, with the defaults of the system's own readers for "%".
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loadcase.h"

// Largest normal module accepted [mm].
inline constexpr double kMaxModule = 1000.0;

// An input that cannot be rated; the message says why (it goes to the report and to stderr).
class EStandInError : public std::runtime_error {
public:
  explicit EStandInError(const std::string& msg) : std::runtime_error(msg) {}
};

// One tool as the file gives it (coefficients; lengths in mm already divided by the module).
struct tSteTool {
  std::string name;
  bool found = false;          // a block of that name exists
  double h_aStar = 1.25;       // tool addendum factor (forms the root)
  double rho_aStar = 0.25;     // tool tip radius factor
  double h_fStar = 1.25;       // tool dedendum factor
  double pr_tStar = 0.0;       // protuberance amount / m_n
  double alpha_tpr_deg = 0.0;  // protuberance angle
  double h_prStar = 0.0;       // protuberance height / m_n (pinion-type cutter)
  std::optional<int> SRz;      // pinion-type cutter: teeth
  double SRx = 0.0;            // pinion-type cutter: profile shift
};

struct tSteGear {
  int z = 0;                       // negative: internal gear
  std::optional<double> d_a;       // tip diameter as given
  double b = 0.0;                  // face width
  std::optional<double> x;         // profile shift as given (before the split rules)
  double b_K = 0.0, h_K = 0.0, cStar = 0.25, s_anStar = 0.2, q = 0.0;
  tSteTool pre, fin;               // pre-cutting and finishing tool
  int DIN_Q = 7, ISO_Q = 7;
  std::string tolerance = "cd25";  // Abmass_Tol_Reihe
  std::string material;            // Werkstoff
  double R_zH = 3.2, R_zF = 12.5, R_aH = 0.8, R_aF = 6.3;
  double b_sbStar = 1.0;           // relative web width
  std::optional<double> s_rStar;   // relative rim thickness
  double Y_A = 1.0;                // alternating-load factor
  std::optional<double> Y_X, Z_X;  // size factors (empty or 0: not given)
  bool pittingAllowed = false;     // Gruebchen_Zulaessig
};

struct tSteMesh {
  double b_mv = 0.0;
  bool flanksCut = false, helixCorrected = true, runningIn = true, iso2006 = true;
  double S_Hmin = 1.1, S_Fmin = 1.3;
  std::optional<double> K_v, K_Hbeta, K_Halpha, K_Fbeta, K_Falpha;  // given factors
  double X_S = 1.0;
  std::optional<double> K_gamma;   // load-sharing factor (planetary)
  bool tr13989 = false;            // second scuffing rating after ISO/TR 13989
  std::optional<double> K_A13989, K_Balpha, K_Bbeta;
  // Pairing check asked for ("Paarungskontr_Zu_Rad_1/_2 = ja"): a negative tip clearance at the
  // tip of gear 1 / gear 2 of the mesh ends the run instead of being a warning.
  std::array<bool, 2> pairingCheck{false, false};
};

struct tSteInput {
  bool planetary = false;
  std::vector<tSteGear> gear;      // 2 (pair) or 3 (sun, planet, ring)
  std::vector<tSteMesh> mesh;      // 1 (pair) or 2 (ZP, PH)
  double m_n = 1.0;
  double alpha_n_deg = 20.0;
  std::optional<double> a;         // centre distance (positive)
  double beta_deg = 0.0;           // helix angle of gear 1 / the sun
  int splitMode = 0;               // Aufteilung_x1x2 (1..7), 0: profile shifts from the file
  // Load
  std::optional<double> T;         // torque of gear 1 / sun torque per mesh [N m]
  std::optional<double> T_stat;    // static torque (per mesh for a planetary stage)
  std::optional<double> T_S_stat;  // static carrier torque per mesh (planetary)
  std::optional<double> n;         // speed of gear 1 / the sun [1/min]
  std::optional<double> n_S;       // carrier speed (planetary)
  std::string driver = "ja";       // Rad_1_treibt
  int planets = 0;                 // Anz_Planeten
  std::string lubricant;           // Schmierstoff
  double theta_oil = 70.0;         // Oeltemperatur
  double L_h = 0.0;                // Betriebsstunden
  bool unalloyedOil = false;
  double K_A = 1.0;                // Anwendungsfaktor
  bool vdi2737 = true, fva389 = false;
  std::vector<tLoadCase> spectrum;
  bool english = true;             // Ausdruck_in_Englisch
  std::vector<std::pair<std::string, std::string>> userTexts;  // key, text of "$ Allgemeine_Daten"
};

// Reads the lines of a ".ste" file. Throws EStandInError when the file cannot be rated as it
// stands (no "$ Ende", no or invalid tooth numbers, a value that is no integer where one is
// needed, a tool length with a module of 0, ...).
tSteInput ReadSteInput(const std::vector<std::string>& lines);

// The yes words of the ".ste" switches.
bool IsYesWord(const std::string& w);
