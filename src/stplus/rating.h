// Load-capacity rating of cylindrical gears: ISO 6336-1/-2/-3:2006 method B for pitting and
// tooth root (with the DIN 3990:1987 variant on request), scuffing by the flash and integral
// temperature methods, mesh efficiency, load spectra by Miner's rule, and the planetary stage
// with both meshes and a ring-gear rim check.
//
// Conventions of these structures:
//  - Units: mm, N, N·m, 1/min, N/mm², °C, µm for roughness, kW for power.
//  - Angles in the inputs are in degrees; results carry degrees where the name ends in _deg.
//  - An internal gear has a negative tooth number. Its diameters may be given with either sign;
//    the results give them negative, as the rating files do. Only gear 2 of a pair may be
//    internal.
//  - A std::optional left empty means "not given": the rating computes the value and says so in
//    the result (the *Computed flags and the warnings).
//  - A rating that cannot be computed throws ERatingError with a readable reason; no result ever
//    holds NaN or infinity.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gearmodel/gearnames.h"

// A gear set that cannot be rated (bad geometry, missing data, a value out of range).
class ERatingError : public std::runtime_error {
public:
  explicit ERatingError(const std::string& msg) : std::runtime_error(msg) {}
};

// ---------------------------------------------------------------------------------------------
// Inputs
// ---------------------------------------------------------------------------------------------

// Material groups of ISO 6336-5; they select the curves of Z_NT, Y_NT, Y_δrelT, Y_RrelT, Y_X, Z_X.
enum class tMaterialGroup {
  Eh,   // case-hardened (carburised) wrought steel
  IF,   // flame or induction hardened
  NT,   // nitriding steel, nitrided
  NV,   // through-hardening steel, nitrided
  NVC,  // through-hardening steel, nitrocarburised
  V,    // through-hardened (quenched and tempered) steel
  St,   // normalised structural steel
  GGG,  // nodular cast iron (perlitic/bainitic)
  GG,   // grey cast iron
  GTS,  // black malleable cast iron
};

// The group from the materials file's texts: the group word ("Eh", "NT", ...) when given,
// otherwise the heat-treatment word (EINSATZGEHAERTET, VERGUETET, NITRIERT, NITROCARBURIERT,
// INDUKTIONSGEHAERTET, FLAMMGEHAERTET, NORMALGEGLUEHT, GUSSEISEN). Unknown or empty texts give Eh.
tMaterialGroup MaterialGroupFromText(const std::string& groupWord, const std::string& heatTreatment);
const char* MaterialGroupName(tMaterialGroup g);

struct tMaterialInput {
  std::string name;                        // echo only
  tMaterialGroup group = tMaterialGroup::Eh;
  double E = 206000.0;                     // modulus of elasticity
  double nu = 0.3;                         // Poisson's ratio
  double sigma_Hlim = 1500.0;              // endurance limit for contact stress
  double sigma_FE = 1000.0;                // nominal stress number (bending) = sigma_Flim * Y_ST
  double sigma_Flim = 500.0;               // given for the report; sigma_FE rules when both are set
  double R_p02 = 850.0;                    // core yield strength (static and ring-gear safeties)
  double HB = 0.0;                         // flank hardness HB (only for Z_W of soft gears; 0 = n/a)
  std::optional<double> rhoSlipLayer;      // slip-layer thickness rho' [mm] for Y_deltarelT
};

// The tool that cuts the root (the pre-cutting tool when a finishing allowance q is left).
// A rack-type tool for external gears; a pinion-type cutter for internal gears.
struct tToolInput {
  double h_aP0Star = 1.25;                 // tool addendum factor (forms the gear's root)
  double rho_aP0Star = 0.38;               // tool tip radius factor
  double h_fP0Star = 1.0;                  // tool dedendum factor
  // Protuberance: the amount pr [mm] square to the main flank at the tip line and the angle of its
  // flank; the two fix its height, where its flank meets the main flank.
  double protuberance = 0.0;
  double protuberanceAngle_deg = 0.0;
  // Pinion-type cutter (internal gears): tooth number and profile shift of the cutter. Its
  // protuberance is given by the amount and the height [mm] from the cutter's tip circle at which
  // the protuberance flank meets the main flank (the angle above is not used).
  int z0 = 0;                              // 0 = no cutter data (a rack substitute is used)
  double x0 = 0.0;
  double protuberanceHeight = 0.0;
  std::string name;                        // the tool's name in refusals (empty: the tool is not named)
};

struct tGearInput {
  int z = 0;                               // tooth number; negative = internal gear
  double x = 0.0;                          // profile shift coefficient (nominal)
  double b = 0.0;                          // face width
  double b_K = 0.0;                        // chamfer per tooth end (face width for eps_beta)
  double h_K = 0.0;                        // tip edge break (d_Fa = d_a - 2 h_K)
  std::optional<double> d_a;               // tip diameter; empty: d + 2 m_n (1 + x)
  std::optional<double> d_f;               // root diameter; empty: from the tool (as the readers do)
  double A_sne = 0.0;                      // upper allowance of the normal tooth thickness [mm], <= 0
  double q = 0.0;                          // machining allowance per flank left by the tool [mm]
  tToolInput tool;
  int isoQuality = 7;                      // ISO 1328 accuracy grade (K_v, f_pb fallbacks)
  int dinQuality = 7;                      // DIN 3962 quality (K_v fallback of the DIN 3990 variant)
  double R_zH = 3.0, R_zF = 10.0;          // mean peak-to-valley roughness flank / root [µm]
  double R_aH = 0.5, R_aF = 1.5;           // arithmetic mean roughness flank / root [µm]
  tMaterialInput material;
  std::optional<double> Z_X, Y_X;          // size factors; empty (or <= 0): computed
  double Y_A = 1.0;                        // alternating-load factor (Wechsellastfaktor)
  bool limitedPittingAllowed = false;      // Z_NT curve with limited pitting
  std::optional<double> s_RStar;           // rim thickness factor s_R/m_n; empty: solid gear
};

// Base oils: they set the lubricant factor X_L of the friction coefficient.
enum class tBaseOil { Mineral, PAO, PG, Ester, PhosphateEster, Traction };
tBaseOil BaseOilFromText(const std::string& word);  // MINERAL, PAO, PG, ESTER, ... ; else Mineral

struct tLubricantInput {
  std::string name;                        // echo only
  tBaseOil baseOil = tBaseOil::Mineral;
  double nu40 = 220.0;                     // kinematic viscosity at 40 °C [mm²/s]
  double nu100 = 19.0;                     // at 100 °C
  double density15 = 0.895;                // [kg/dm³] at 15 °C
  int fzgDamageStage = 12;                 // FZG A/8.3/90 damage load stage (scuffing)
};

// One step of a load spectrum: torque and speed as fractions of the nominal values, and the
// step's share of the load cycles (the shares are normalised to sum 1).
struct tLoadStep {
  double torqueFactor = 1.0;
  double speedFactor = 1.0;
  double cycleShare = 1.0;
};

// Factors of the second scuffing rating by ISO/TR 13989 (optional).
struct tScuffingFactors {
  std::optional<double> K_A;
  std::optional<double> K_Balpha;
  std::optional<double> K_Bbeta;
};

// Settings of one mesh (a gear pair, or the ZP / PH mesh of a planetary stage).
struct tMeshOptions {
  bool iso2006 = true;                     // false: DIN 3990:1987 variants (Z_beta, Y_eps, tip load)
  std::optional<double> K_v, K_Hbeta, K_Halpha, K_Fbeta, K_Falpha;  // given factors
  std::optional<double> K_gamma;           // load-sharing factor (planetary); empty: 1 or computed
  double b_mv = 0.0;                       // offset of the face-width centres
  bool runningIn = true;                   // running-in done (Einlauf)
  bool flanksCut = false;                  // flanks only cut, not ground (Flanken_geschnitten)
  bool helixCorrected = false;             // helix / crowning correction (Breiten_korrigiert)
  double S_Hmin = 1.0, S_Fmin = 1.4;       // minimum safeties (for sigma_HP, sigma_FP)
  double X_S = 1.0;                        // lubrication factor of the scuffing bulk temperature
  // Multiple-mating factor of ISO/TR 13989 on the scuffing bulk temperature: (1 + n_p)/2 for a
  // member meshing with n_p gears; the larger value of the mesh's two members (1 for a lone pair).
  double X_mp = 1.0;
  std::optional<tScuffingFactors> tr13989; // second scuffing rating wanted
};

// Operating conditions shared by the meshes.
struct tOperatingInput {
  double K_A = 1.0;                        // application factor
  tLubricantInput lubricant;
  double theta_oil = 70.0;                 // oil temperature [°C]
  double L_h = 20000.0;                    // required life [h]
  std::vector<tLoadStep> spectrum;         // empty: nominal load for the whole life
};

// How messages and warnings name the two gears of a mesh (as a sentence names them) and the mesh
// itself: "gear 1" and "gear 2" of a lone pair; the planetary rating names "the sun", "the
// planet", "the ring gear" and the meshes "sun - planet" and "planet - ring gear".
struct tMeshNames {
  std::array<std::string, 2> gear{GearInSentence(tGearSetKind::Pair, 0), GearInSentence(tGearSetKind::Pair, 1)};
  std::string mesh;                        // empty: a lone gear pair
};

// The names of mesh k of a planetary stage: 0 sun - planet, 1 planet - ring gear.
tMeshNames PlanetaryMeshNames(int k);

// "the gear pair" or "the sun - planet mesh", as a message names the mesh.
std::string MeshSubject(const tMeshNames& names);

struct tPairInput {
  std::array<tGearInput, 2> gear;
  tMeshNames names;
  double m_n = 0.0;
  double alpha_n_deg = 20.0;
  double beta_deg = 0.0;                   // helix angle of gear 1 (gear 2 has the other hand)
  double a_w = 0.0;                        // working centre distance, positive
  // Load: torque on gear 1, or the power when no torque is given; speed of gear 1.
  std::optional<double> T1;                // [N·m]
  std::optional<double> P;                 // [kW]
  double n1 = 0.0;                         // [1/min]
  std::optional<double> T1_stat;           // static (peak) torque for the static safeties
  bool gear1Drives = true;
  tMeshOptions mesh;
  tOperatingInput op;
  // Load cycles per gear; empty: 60 · L_h · |n| (one contact per revolution).
  std::array<std::optional<double>, 2> N_L;
};

struct tPlanetaryInput {
  tGearInput sun, planet, ring;            // ring.z < 0
  double m_n = 0.0;
  double alpha_n_deg = 20.0;
  double beta_deg = 0.0;                   // helix angle of the sun (planet and ring: -beta)
  double a_w = 0.0;                        // centre distance sun–planet = planet–ring, positive
  int p = 3;                               // number of planets
  double T_Zmesh = 0.0;                    // sun torque per planet mesh [N·m]
  std::optional<double> n_Z;               // sun speed; empty: n_S (1 - z_H/z_Z) (ring fixed)
  double n_S = 0.0;                        // carrier speed [1/min]
  std::optional<double> T_Zmesh_stat;      // static sun torque per mesh
  std::optional<double> T_S_stat;          // static carrier torque (whole stage)
  bool sunDrives = true;                   // power enters at the sun (false: at the ring/carrier)
  tMeshOptions zp, ph;                     // settings of the sun–planet and planet–ring meshes
  tOperatingInput op;
  bool vdi2737 = true;                     // ring-gear check wanted (always computed)
};

// ---------------------------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------------------------

// Values of one gear within a mesh: geometry, pitting and tooth-root factors.
struct tGearRating {
  // geometry
  int z = 0;
  double x = 0, b = 0, b_K = 0, h_K = 0;
  double d = 0, d_b = 0, d_w = 0, d_a = 0, d_Fa = 0, d_Na = 0, d_Nf = 0, d_Ff = 0, d_f = 0;
  double c_F = 0;                          // form overmass (d_Nf - d_Ff)/2
  double F_sn = 0, d_Fsn = 0;              // undercut and its diameter
  double c = 0, cStar = 0;                 // tip clearance at this gear's tip, c/m_n
  double zeta_a = 0, zeta_f = 0;           // specific sliding at tip and root
  double s_t = 0, s_n = 0, s_an = 0, s_Kn = 0;
  double x_E0 = 0;                         // generating shift of the root-cutting tool
  // kinematics and life
  double n = 0;                            // speed used for the mesh (relative for planets)
  double N_L = 0;                          // load cycles
  // pitting
  double Z_BD = 1;                         // Z_B (gear 1) or Z_D (gear 2)
  double Z_NT = 1, Z_L = 1, Z_v = 1, Z_R = 1, Z_W = 1, Z_X = 1;
  bool Z_XComputed = false;
  double sigma_H = 0, sigma_HG = 0, sigma_HP = 0, S_H = 0;
  double Z_NTstat = 1, S_Hstat = 0;        // static safety (0 = no static load given)
  // tooth root
  double Y_F = 0, Y_S = 0;                 // method B: load at the outer point of single contact;
                                           // DIN variant: Y_Fa, Y_Sa (load at the tip)
  bool tipLoad = false;                    // true: Y_F, Y_S are Y_Fa, Y_Sa
  double Y_Sstat = 0;                      // Y_S of the static Y_deltarelT (Y_Sa converted when tipLoad)
  double Y_eps = 1;                        // only in the DIN variant; 1 otherwise
  double Y_beta = 1, Y_B = 1, Y_DT = 1;
  double Y_deltarelT = 1, Y_RrelT = 1, Y_X = 1, Y_NT = 1, Y_A = 1, Y_ST = 2;
  bool Y_XComputed = false;
  double s_Fn = 0, rho_F = 0, h_Fe = 0, alpha_Fen_deg = 0, theta_deg = 0;  // critical section
  double q_s = 0;                          // notch parameter s_Fn/(2 rho_F)
  double sigma_F0 = 0, sigma_F = 0, sigma_FG = 0, sigma_FP = 0, S_F = 0;
  double Y_NTstat = 1, S_Fstat = 0;
  // load spectrum (Miner): damage sums at the nominal load; 0 without spectrum
  double D_H = 0, D_F = 0;
};

struct tScuffingRating {
  double theta_oil = 0;
  double mu_mC = 0;                        // mean friction coefficient
  double X_L = 1, X_R = 1;
  double w_Bt = 0;                         // transverse unit load with the scuffing factors
  double K_Bgamma = 1, X_eps = 0;
  double theta_flaE = 0, theta_flaint = 0; // flash temperatures (mean over the contact)
  double theta_M = 0;                      // bulk temperature
  double theta_int = 0, theta_intS = 0;    // integral and permissible integral temperature
  double S_SL = 0;                         // integral temperature safety (= S_INTS)
  double theta_flamax = 0;                 // maximum flash temperature along the path of contact
  double theta_B = 0, theta_BS = 0;        // maximum contact temperature, scuffing temperature
  double S_B = 0;                          // flash temperature safety
  double X_mp = 1;                         // multiple-mating factor used on the bulk temperature
  int fzgStage = 0;                        // calibration stage used
};

struct tEfficiencyRating {
  double mu_mz = 0;                        // mean friction coefficient
  double H_V = 0;                          // loss degree
  double eta = 1;                          // mesh efficiency
  double P_mesh = 0;                       // transmitted power in the mesh frame [kW]
  double P_V = 0;                          // power loss [kW]
};

struct tPairRating {
  std::array<tGearRating, 2> gear;
  // basic and working geometry
  double m_n = 0, m_t = 0, alpha_n_deg = 0, alpha_t_deg = 0, alpha_wt_deg = 0;
  double beta_deg = 0, beta_b_deg = 0;
  double a_w = 0, a_d = 0, sumX = 0, u = 0;  // u = z2/z1, negative for an internal mesh
  double p_bt = 0;
  double eps_alpha = 0, eps_beta = 0, eps_gamma = 0, eps_1 = 0, eps_2 = 0;
  double b_gem = 0, b_mv = 0;              // common face width, offset
  // load
  double T1 = 0, n1 = 0, P = 0;            // torque and speed of gear 1 (mesh frame), power [kW]
  double F_t = 0, v = 0;                   // tangential force at d1, pitch-line velocity [m/s]
  double KStar = 0;                        // Stribeck's K* of the pinion [N/mm²]
  double L_h = 0;
  // load factors (used values) and whether they were computed
  double K_A = 1, K_gamma = 1, K_v = 1, K_Hbeta = 1, K_Halpha = 1, K_Fbeta = 1, K_Falpha = 1;
  bool K_vComputed = false, K_HbetaComputed = false, K_HalphaComputed = false;
  bool K_FbetaComputed = false, K_FalphaComputed = false;
  std::string K_vMethod, K_HbetaMethod;    // how a computed K_v / K_Hbeta was found (report)
  double cPrime = 0, c_gamma = 0;          // single and mesh stiffness [N/(mm·µm)]
  double f_pb = 0, y_alpha = 0;            // base pitch deviation and running-in allowance [µm]
  // pitting, mesh values
  double Z_H = 0, Z_E = 0, Z_eps = 0, Z_beta = 1, sigma_H0 = 0;
  bool iso2006 = true;
  double S_Hmin = 1, S_Fmin = 1.4, X_S = 1;
  // scuffing and efficiency
  tScuffingRating scuffing;
  std::optional<tScuffingRating> scuffing13989;
  tEfficiencyRating efficiency;
  bool spectrumUsed = false;
  std::vector<std::string> warnings;
};

// The stand-in ring-gear check (thin-ring model of the rim under the planet loads, combined with
// the ISO 6336-3 root stress of the ring gear); the report names it a stand-in of VDI 2737.
struct tRingGearRating {
  double s_R = 0;                          // rim thickness
  double R = 0;                            // mean rim radius
  double F_t = 0, F_r = 0;                 // forces per planet (with K_gamma)
  double M_load = 0, M_mid = 0;            // rim bending moments under and between the planets
  double sigma_F = 0, sigma_FG = 0;        // ISO root stress of the ring (dynamic) and its limit
  double sigma_rimLoad = 0, sigma_rimMid = 0;           // rim stresses, dynamic load
  double sigma_Fstat = 0, sigma_rimLoadStat = 0, sigma_rimMidStat = 0;
  double S_F2737 = 0, S_FstA = 0, S_FstVb = 0, S_FstViE = 0, S_FstVaE = 0, S_FstV = 0;
};

struct tPlanetaryRating {
  tPairRating zp;                          // gear 1 = sun, gear 2 = planet
  tPairRating ph;                          // gear 1 = planet, gear 2 = ring
  double n_Z = 0, n_P = 0, n_S = 0;        // absolute speeds; n_P is the planet's own speed
  double n_Zrel = 0, n_Hrel = 0;           // speeds relative to the carrier
  int p = 0;
  tRingGearRating ring;
  double eta = 1;                          // stage mesh efficiency (both meshes)
  std::vector<std::string> warnings;
};

// ---------------------------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------------------------

// Rates one gear pair (gear 2 may be internal). Throws ERatingError when it cannot be rated.
tPairRating RatePair(const tPairInput& in);

// Rates a planetary stage: the sun–planet and planet–ring meshes with relative speeds, the
// load-sharing factor and the ring-gear check. Throws ERatingError when it cannot be rated.
tPlanetaryRating RatePlanetary(const tPlanetaryInput& in);

// Load-sharing factor K_gamma used when the file gives none, by planet count: the system's own
// planet-count table (PlanetFactor), so that a stage rated with and without the factor agrees.
double LoadSharingFactor(int planets);

// Lines (English) that name the ring-gear method and its formulas, for the report.
std::vector<std::string> RingGearMethodDescription();

// Sum of the profile shift coefficients from the working centre distance (ISO 21771).
double ProfileShiftSum(int z1, int z2, double m_n, double alpha_n_deg, double beta_deg, double a_w);

// Root diameter as the gear model's readers derive it from the tool (rack: d + 2 x_E0 m_n
// - 2 h_aP0* m_n; ring gear: from the pinion-type cutter). Signed (negative for internal gears).
double RootDiameter(const tGearInput& g, double m_n, double alpha_n_deg, double beta_deg);

// Splits the sum of the profile shifts (from a_w) over the two gears of a pair by mode 1..7:
// 1 DIN 3992 rule, 2 equal tip sliding, 3 equal root sliding, 4 equal Y_F·Y_S, 5 equal maximum
// sliding speed, 6 equal Z_B/Z_D contact stress, 7 equal halves. Sets in.gear[i].x.
void SplitProfileShift(tPairInput& in, int mode);
