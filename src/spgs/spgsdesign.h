// One stepped planetary gear set: sun Z, p stepped planets (sun-side gear PZ, ring-side
// gear PH on one shaft) and ring gear H, both meshes at one centre distance a. The data and
// the input handling of its design window; the window only shows them.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/editstate.h"
#include "app/entry.h"
#include "gearmodel/zahnrad.h"

// Gears in the order of the window's columns.
enum tSpgsGear { kSun = 0, kPlanetZ = 1, kPlanetH = 2, kRingGear = 3 };

class tSpgsDesign {
public:
  // Builds and computes the set (angles in radians, zH negative). Throws EGearCalcError
  // when a gear cannot be computed, and a runtime_error when a gear cannot exist (see below).
  tSpgsDesign(int zZ, int zPZ, int zPH, int zH, int p, double a, double alpha_nZ, double alpha_nH, double betaZ,
              double betaH, double b, double h_aPStar, double rho_fPStar, double h_fPStar, double n_Z, double T_Z);

  // ---- fields (a pair is sun-planet mesh, planet-ring mesh; four are sun, PZ, PH, ring) ----
  std::string Benutzertext1, Benutzertext2, Rechen_Nr1, Rechen_Nr2, Ident_Nr1, Ident_Nr2, Zeichnungs_Nr1,
      Zeichnungs_Nr2, Kundenzeichnungs_Nr1, Kundenzeichnungs_Nr2;
  double xOld = 0;
  double a = 0;
  double adZ = 0;
  double adH = 0;
  std::string Ausdruck_FVA45 = "ja";
  std::array<std::string, 2> Ausdruck_FVA166{"ja", "ja"};
  std::string Ausdruck_in_Englisch = "ja", Ausdruck_Deckblatt = "ja", Echodruck_Eingabedatei = "ja",
              Langausdr_Tragfaehigkeit = "ja";
  double bmvZP = 0;
  double bmvPH = 0;
  std::array<std::string, 2> Breiten_korrigiert{"ja", "ja"};
  double cStarZ = 0, cStarPZ = 0, cStarPH = 0, cStarH = 0;
  std::array<std::string, 2> Druckergrafik{"ja", "ja"};
  std::array<std::string, 2> Einlauf{"nein", "nein"};
  std::array<std::string, 2> Flanken_geschnitten{"nein", "nein"};
  std::array<std::string, 2> FVA_54{"", ""};
  double i_HS = 0, i_HZ = 0, i_SH = 0, i_SZ = 0, i_ZH = 0, i_ZS = 0;
  std::array<std::string, 2> ISO_6336_2006{"ja", "ja"};
  double K_A = 1.0;
  std::array<double, 2> K_gamma{1.0, 1.0};
  std::array<double, 2> K_v{1.02, 1.02};
  std::array<double, 2> K_Fbeta{1.02, 1.02};
  std::array<double, 2> K_Falpha{1.01, 1.01};
  std::array<double, 2> K_Hbeta{1.02, 1.02};
  std::array<double, 2> K_Halpha{1.01, 1.01};
  double L_h = 8000.0;
  double n_Z = 0, n_S = 0, n_P = 0;
  double Oeltemperatur = 70.0;
  std::array<double, 2> S_Fmin{1.3, 1.3};
  std::array<double, 2> S_Hmin{1.0, 1.0};
  std::string Schmierstoff = "ISO-VG-100";
  double T_Z = 0, T_ZperPlanet = 0, T_ZstatPerPlanet = 0, T_Zstat = 0, T_P = 0, T_Pstat = 0;
  tZahnrad Sun, PlanetZ, PlanetH, RingGear;
  std::string Unlegiertes_Oel = "nein";
  std::string VDI_2737 = "ja";
  std::array<double, 4> Y_A{1.0, 1.0, 1.0, 1.0};
  std::array<double, 2> X_S{1.0, 1.0};
  std::array<double, 4> Y_X{1.0, 1.0, 1.0, 1.0};
  std::array<double, 4> Z_X{1.0, 1.0, 1.0, 1.0};
  int p = 0;

  // State of the window that the handlers read.
  bool BalanceFa = true;  // CheckBox_BalanceFa
  // The selected row of each basic-rack combo box (0 sun-planet, 1 planet-ring; -1: none). A row
  // the user picks is the design's at once, so a refill of the list (a new language) keeps it.
  std::array<int, 2> BasicRackRow{0, 0};
  // Text of each edit of the window by its component name, and the text it last showed from the
  // design (app/editstate.h): an entry runs only when the user changed its edit's text.
  tEditState EditTexts;
  const std::string& Text(const std::string& edit) const { return EditTexts.Text(edit); }
  // The user's text in the edit (pending until its entry takes it).
  void SetText(const std::string& edit, std::string text) { EditTexts.Type(edit, std::move(text)); }
  // The design shows a value in the edit (a text the user typed and nothing took yet stays).
  void ShowText(const std::string& edit, std::string text) { EditTexts.Show(edit, std::move(text)); }
  // The language last set ("" until one of "Chinese", "English", "Deutsch" was set).
  std::string language;

  tZahnrad& Gear(int g);
  const tZahnrad& Gear(int g) const;

  // Defaults of the fields and gears, then the four tip clearance factors.
  void SetDefaults();
  // The four tip clearance factors from the diameters and modules the gears have now: each is the
  // clearance between a gear's tip and its mate's root over the module of its mesh, so it follows
  // every entry that moves a tip, a root or a module.
  void UpdateTipClearances();
  // Takes a language name when it is one of the three; returns whether it did.
  bool SetLanguage(const std::string& name);

  // ---- what the window shows ----
  // The texts that ShowData writes into the edits.
  tEditTexts ShowDataTexts() const;
  // FormShow: the tooth numbers and p as plain integers.
  tEditTexts FormShowTexts() const;
  // Reads the tooth numbers of the four gears and p from their texts (integer conversion;
  // stops at the first that is no integer), then the six ratio forms; returns their edits.
  tEditTexts UpdateToothCounts(const std::array<std::string, 5>& texts);

  // ---- input handling; each leaves the design as it was when it throws ----
  // An entry that computes profile shifts, diameters or modules never makes a gear that could
  // exist into one that cannot: it is refused, with a message that names the gear and the value,
  // when a gear it recomputed has its tip at or below its root, or a negative basic-rack or tool
  // factor, and could exist before.
  // Profile shift of gear g entered (Edit_xZ ... Edit_xH). Returns the partner's edit text
  // when the shift differs from xOld (the safety factors are then to be cleared), else "".
  struct tShiftResult {
    bool changed = false;
    int partner = 0;
    std::string partnerText;
  };
  tShiftResult SetProfileShift(int g, double x);
  // Helix angle (degrees) of the planet-ring mesh, with its trace block; the balance
  // changes the sun-planet mesh too when BalanceFa.
  void SetHelixH(double betaDeg);
  // Helix angle (degrees) of the sun-planet mesh.
  void SetHelixZ(double betaDeg);
  // Sun speed nZ, typed as `typed`, with its trace lines (which show the text as typed).
  void SetSpeed(double nZ, const std::string& typed);
  // Sun torque: the torques per planet follow it, and so do the static torques (1.6 times the
  // torques) unless the user entered a static torque of their own (T_Zstat not 0).
  void SetTorque(double v);
  // Static sun torque entered: the static torques per planet follow it.
  void SetStaticTorque(double v);
  // Basic rack of a mesh (0 sun-planet, 1 planet-ring) by the combo box row (-1: none).
  void SetBasicRack(int mesh, int row);
  // Rim diameter of gear g (the bore of the sun and the planets, the outer diameter of the ring
  // gear); refused when it leaves no rim under the roots (rim thickness factor not above 0).
  void SetRimDiameter(int g, double v);
  // Values that are only stored.
  void SetPressureAngle(int mesh, double degrees);
  void SetFaceWidth(int g, double v);
  void SetTipEdgeBreak(int g, double v);
  void SetChamfer(int g, double v);
  void SetWidthOffset(int mesh, double v);

private:
  void CheckFinite() const;
  // Throws when one of `gears` cannot exist although it could in `before`, the set as the entry
  // found it (gearmodel/gearexists.h), naming the gear, the value and its limit.
  void CheckGearsExist(const tSpgsDesign& before, std::initializer_list<int> gears) const;
};

// The name of gear g in messages: "sun", "sun-side planet", "ring-side planet", "ring gear".
const char* SpgsGearName(int g);
// The name of a mesh in messages (0 the sun's, 1 the ring gear's): "sun - sun-side planet",
// "ring-side planet - ring gear".
std::string SpgsMeshName(int mesh);

// The edits that the safety factors are shown in (emptied by ClearResults).
extern const std::array<const char*, 12> kSpgsResultEdits;

// The list line of one design in the finder.
std::string SpgsListLine(int index, const tSpgsDesign& d);
// The same line from the set's tooth numbers, its ratio sun to carrier and its number of planets.
std::string SpgsListLine(int index, int zZ, int zPZ, int zPH, int zH, double i_ZS, int p);
// The line of a design in the gear set list: "Spgs " and the four tooth numbers (widths 3, 3, 3,
// 4), then " i = " and the ratio sun to carrier (7 wide, 4 decimals).
std::string SpgsGearsetListLine(const tSpgsDesign& d);
