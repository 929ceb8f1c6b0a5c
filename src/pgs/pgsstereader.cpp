/*
 * Reads a planetary stage from the lines of an STplus input file into a fresh stage and replaces
 * the caller's stage only when the whole read succeeds. tPgsSteReader gives WalkSteSections one
 * line handler per section. Each handler matches the upper-case key and fills the stage, ticking
 * check boxes and radio buttons for the switches and optional lines it meets. After the walk,
 * Finish multiplies the per-planet static torques back and checks that the geometry can be made.
 * It then derives diameters and mesh data, runs the gear calculation while keeping the file's tool
 * coefficients, and fills the window's edit texts in two passes, one before that calculation and
 * one after it.
 */
#include "pgs/pgsstereader.h"

#include <array>
#include <memory>
#include <cmath>
#include <system_error>

#include "app/namelists.h"
#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/steswitch.h"
#include "app/textfile.h"
#include "app/wstlist.h"
#include "gearmodel/din3967.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"

namespace fs = std::filesystem;

namespace {

// Shorthand for the width:decimals formatter that every edit below uses.
std::string F(double v, int w, int d) { return FloatToStrW(v, w, d); }

// The text of a user-text line: from the first character of word 3 up to the end of the line or
// up to the first '#'; blanks inside and at its end belong to it. Empty without a word 3.
std::string UserText(std::string_view line) {
  const std::string rest = TextFromWord3(line);
  // Without a '#' find returns npos and substr keeps the whole rest; for "Benutzertext1 = Gear A #
  // note" the text is "Gear A " with its trailing blank.
  return rest.substr(0, rest.find('#'));
}

// The root radius coefficient of the standard basic rack.
constexpr double kStandardRootRadius = 0.39;

// The load-sharing factor for p planets when the file gives none.
double LoadSharingDefault(int p) {
  // Planet counts 3 to 7 take the table, so p = 5 gives 1.2; any other count, 0 included, goes to
  // PlanetFactor.
  switch (p) {
    case 3: return 1.0;
    case 4: return 1.1;
    case 5: return 1.2;
    case 6: return 1.3;
    case 7: return 1.4;
    default: return PlanetFactor(p);
  }
}

// A switch: its text into the stage, its box ticked when the text is a yes word.
struct tSwitch {
  std::string tPgsDesign::* field;
  const char* box;
};

// The plot keys as the stage keeps them, and how many words each carries.
struct tPlotKey {
  const char* name;
  int words;
};
// Two-word keys carry one value per mesh and three-word keys one per gear; Plot leaves the third
// text empty for the former.
constexpr tPlotKey kPlotKeys[] = {
    {"Plotformat", 3},          {"Plotvergroesserung", 3},      {"Plotgenauigkeit", 3},
    {"Plot_Verzahnung_w1", 3},  {"Plot_Verzahnung_w2", 3},      {"Plot_Fertigverzahnung", 3},
    {"Plot_Werkzeug1", 3},      {"Plot_Werkzeug2", 3},          {"Plot_Gegenrad_Kopfbahn", 3},
    {"Punkt_Gegenrad_Kopfbahn", 3}, {"Plot_Teilkreis", 3},      {"Plot_Waelzkreis", 3},
    {"Plot_Erzeugungswaelzkr", 3}, {"Plot_Grunddickenbogen", 3}, {"Plot_Eingriff", 2},
    {"Plot_Zaehnezahl", 2},     {"Plot_Vergr_Eingr", 2},        {"Plot_Drehwinkel", 3},
};

// The user-text keys and their edits, in file order.
struct tUserText {
  const char* key;
  std::string tPgsDesign::* field;
};
// General and GeneralEnd both walk this table, so a key added here gets an edit named "Edit_" +
// key and a field that is filled from that edit.
const tUserText kUserTexts[] = {
    {"Benutzertext1", &tPgsDesign::Benutzertext1},
    {"Benutzertext2", &tPgsDesign::Benutzertext2},
    {"Rechen_Nr1", &tPgsDesign::Rechen_Nr1},
    {"Rechen_Nr2", &tPgsDesign::Rechen_Nr2},
    {"Ident_Nr1", &tPgsDesign::Ident_Nr1},
    {"Ident_Nr2", &tPgsDesign::Ident_Nr2},
    {"Zeichnungs_Nr1", &tPgsDesign::Zeichnungs_Nr1},
    {"Zeichnungs_Nr2", &tPgsDesign::Zeichnungs_Nr2},
    {"Kundenzeichnungs_Nr1", &tPgsDesign::Kundenzeichnungs_Nr1},
    {"Kundenzeichnungs_Nr2", &tPgsDesign::Kundenzeichnungs_Nr2},
};

// The tool coefficients a file gives, kept beside the gear calculation, which derives its own from
// the diameters: the stage keeps the tools the file names.
struct tToolCoefficients {
  double h_aP0Star, rho_aP0Star, h_fP0Star, h_FfP0Star, pr_tP0Star, h_prP0Star, alpha_tprP0;
  double h_aP1Star, rho_aP1Star, h_fP1Star, h_FfP1Star;
  // Copies the eleven coefficients by value, so the snapshot survives whatever the later
  // calculation writes into the gear.
  static tToolCoefficients Of(const tZahnrad& g) {
    return {g.h_aP0Star, g.rho_aP0Star, g.h_fP0Star, g.h_FfP0Star, g.pr_tP0Star, g.h_prP0Star,
            g.alpha_tprP0, g.h_aP1Star, g.rho_aP1Star, g.h_fP1Star, g.h_FfP1Star};
  }
  // Writes the eleven values back over the gear's own and leaves every other member as the
  // calculation made it.
  void To(tZahnrad& g) const {
    g.h_aP0Star = h_aP0Star;
    g.rho_aP0Star = rho_aP0Star;
    g.h_fP0Star = h_fP0Star;
    g.h_FfP0Star = h_FfP0Star;
    g.pr_tP0Star = pr_tP0Star;
    g.h_prP0Star = h_prP0Star;
    g.alpha_tprP0 = alpha_tprP0;
    g.h_aP1Star = h_aP1Star;
    g.rho_aP1Star = rho_aP1Star;
    g.h_fP1Star = h_fP1Star;
    g.h_FfP1Star = h_FfP1Star;
  }
};

class tPgsSteReader {
public:
  // The stage and the lines are held by reference, so both must outlive the reader, as they do in
  // ReadPgsSteLines.
  tPgsSteReader(tPgsDesign& s, const fs::path& file, const std::vector<std::string>& lines)
      : s_(s), file_(file), lines_(lines) {}

  std::vector<tSteSection> Sections() {
    // Binds a member handler to this reader, so each section entry gets a plain callback that
    // takes the key and the whole line.
    auto on = [this](void (tPgsSteReader::*f)(const std::string&, const std::string&)) {
      return [this, f](const std::string& k, const std::string& l) { (this->*f)(k, l); };
    };
    // Each entry names a section with its begin, line and end callbacks. Only
    // Tragfaehigkeit_allgem needs a begin step and only Allgemeine_Daten an end step;
    // Konfigurationsdaten has no callbacks, so nothing of it reaches the stage.
    return {
        {"Allgemeine_Daten", {}, on(&tPgsSteReader::General), [this] { GeneralEnd(); }},
        {"Ausdrucksteuerung", {}, on(&tPgsSteReader::Print), {}},
        {"Geometriedaten", {}, on(&tPgsSteReader::Geometry), {}},
        {"Tragfaehigkeit_allgem", [this] { LoadBegin(); }, on(&tPgsSteReader::Load), {}},
        {"TR_DIN3990_1987", {}, on(&tPgsSteReader::Rating), {}},
        {"TR_ISO_TR_13989", {}, on(&tPgsSteReader::Scuffing), {}},
        {"Plotsteuerung", {}, on(&tPgsSteReader::Plot), {}},
        {"Konfigurationsdaten", {}, {}, {}},
    };
  }

  // The user texts are written right-aligned, with blanks before their keys: the key is the first
  // word of the line after its leading blanks.
  void General(const std::string&, const std::string& l) {
    // Both sides are upper-cased, so "BENUTZERTEXT1" and "Benutzertext1" match alike; a key that
    // appears twice keeps its last text.
    const std::string key = UpperCaseAscii(WordN(l, 1));
    for (const tUserText& t : kUserTexts)
      if (key == UpperCaseAscii(t.key)) s_.EditTexts.ShowOver(std::string("Edit_") + t.key, UserText(l));
  }
  void GeneralEnd() {
    // After the section each field is taken from its edit rather than from the line, so the field
    // and the edit the window shows agree.
    for (const tUserText& t : kUserTexts) s_.*t.field = s_.Text(std::string("Edit_") + t.key);
  }

  // Keys arrive upper-case, and a key that is not listed here is ignored.
  void Geometry(const std::string& k, const std::string& l) {
    tZahnrad& Z = s_.Sun;
    tZahnrad& P = s_.Planet;
    tZahnrad& H = s_.Ring;
    if (k == "NORMALMODUL") {
      // One module serves the whole stage: the sun's value, 1.0 when not given, is copied to
      // planet and ring gear, and the pressure angle below is copied the same way.
      Z.m_n = NumberOr(l, 3, 1.0);
      P.m_n = H.m_n = Z.m_n;
    } else if (k == "EINGRIFFSWINKEL") {
      Z.alpha_n = Rad(NumberOr(l, 3, 20.0));
      P.alpha_n = H.alpha_n = Z.alpha_n;
    } else if (k == "ACHSABSTAND") {
      s_.a = NumberOr(l, 3, 0.0);
    } else if (k == "SCHRAEGUNGSWINKEL") {
      // A missing helix angle leaves the sun's as it stands; the planet always takes the opposite
      // hand and the ring gear the planet's hand, as an internal mesh needs.
      if (IsGiven(WordN(l, 3))) Z.beta = Rad(NumberOr(l, 3, 0.0));
      P.beta = -Z.beta;
      H.beta = P.beta;
    } else if (k == "ZAEHNEZAHL") {
      int zZ = 0, zP = 0, zH = 0;
      // All three words are checked as integers before Get3Ints reads them into the gears.
      for (int n : {3, 4, 5}) RequireIntWord(l, n);
      Get3Ints(l, zZ, zP, zH);
      Z.z = zZ;
      P.z = zP;
      H.z = zH;
    } else if (k == "KOPFKREISDM") {
      // Tip diameters and the lines below read one word per gear in the order sun, planet, ring
      // gear.
      ReadFloats3(l, Z.d_a, P.d_a, H.d_a);
    } else if (k == "ZAHNBREITE") {
      ReadFloats3(l, Z.b, P.b, H.b);
    } else if (k == "BR.MITTENVERSATZ") {
      ReadFloats2(l, s_.b_mvZP, s_.b_mvPH);
    } else if (k == "PROFILVERSCHIEBUNG_N") {
      ProfileShift(l);
    } else if (k == "FASE") {
      ReadFloats3(l, Z.b_K, P.b_K, H.b_K);
    } else if (k == "KOPFKANTENBRUCH") {
      ReadFloats3(l, Z.h_K, P.h_K, H.h_K);
    } else if (k == "KOPFSPIELFAKTOR") {
      ReadFloats3(l, Z.cStar, P.cStar, H.cStar);
    } else if (k == "MIN_ZAHNKOPFDICKE*") {
      ReadFloats3(l, Z.s_anStar, P.s_anStar, H.s_anStar);
    } else if (k == "BEARBEITUNGSZUGABE") {
      ReadFloats3(l, Z.q, P.q, H.q);
    } else if (k == "WERKZEUG_VORVERZ.") {
      // The tool lines are read from the whole file, not from this line alone, because the tool
      // blocks stand further down, after the plot control.
      ReadPreCutToolsPgs(lines_, Z, P, H);
    } else if (k == "WERKZEUG_FERTIGVERZ.") {
      ReadFinishToolsPgs(lines_, Z, P, H);
    } else if (k == "DIN_QUALITAET") {
      ReadInts3(l, Z.DIN_Q, P.DIN_Q, H.DIN_Q);
    } else if (k == "ISO_QUALITAET") {
      ReadInts3(l, Z.ISO_Q, P.ISO_Q, H.ISO_Q);
    } else if (k == "ABMASS_TOL_REIHE") {
      ReadWords3(l, Z.Abmass_Tol_Reihe, P.Abmass_Tol_Reihe, H.Abmass_Tol_Reihe);
    }
  }

  // The coefficients not given follow from the centre distance; the last one given leads.
  void ProfileShift(const std::string& l) {
    // Uses module, pressure angle, helix angle, tooth numbers and centre distance as the stage
    // holds them now, so this key must come after those keys, in the order SteFileLines writes
    // them.
    tZahnrad* gears[3] = {&s_.Sun, &s_.Planet, &s_.Ring};
    const tZahnrad& Z = s_.Sun;
    const tZahnrad& H = s_.Ring;
    const double cb = std::cos(std::fabs(Z.beta));
    const double at = std::atan(std::tan(Z.alpha_n) / cb);
    const double zZ = Z.z, zP = s_.Planet.z, zH = H.z;
    // These are the reference centre distances of both meshes. The planet-ring sum zP + zH is
    // negative for a ring gear, so adPH is negative and is divided by -a below to give a positive
    // cosine.
    const double adZP = (zZ + zP) * Z.m_n / (2 * cb);
    const double adPH = (zP + zH) * H.m_n / (2 * std::cos(std::fabs(H.beta)));
    const double awZP = std::acos(std::cos(at) * adZP / s_.a);
    const double awPH = std::acos(std::cos(at) * adPH / (-s_.a));
    // The sum of profile shifts of each mesh comes from the involutes of working and transverse
    // pressure angle. A centre distance of 0, or one that no working angle fits, makes acos return
    // NaN and so the sums as well, which throws below.
    const double sZP = (zZ + zP) * (Inv(awZP) - Inv(at)) / (2 * std::tan(Z.alpha_n));
    const double sPH = (zP + zH) * (Inv(awPH) - Inv(at)) / (2 * std::tan(Z.alpha_n));
    if (!std::isfinite(sZP) || !std::isfinite(sPH))
      throw ESteError("The file " + PathString(file_) + " cannot be read: the centre distance " +
                      NumberForMessage(s_.a, 4) + " mm cannot be reached with the module " +
                      NumberForMessage(Z.m_n, 4) + " mm and the tooth numbers " + std::to_string(Z.z) + ", " +
                      std::to_string(s_.Planet.z) + ", " + std::to_string(H.z) + ".");
    // The reference centre distances and working angles are stored before any shift is read, so
    // they hold even when the line gives no shift.
    s_.a_dZP = adZP;
    s_.a_dPH = adPH;
    s_.alpha_wtZP = awZP;
    s_.alpha_wtPH = awPH;
    // The last gear given leads; with none given the planet leads with x = 0 and the other two are
    // fitted to it.
    int lead = 1;
    for (int i = 0; i < 3; ++i) {
      const std::string w = WordN(l, 3 + i);
      if (IsGiven(w)) {
        gears[i]->x = SteWordNumber(w, 0.0, tNoNumber::Refuse);
        lead = i;
      } else {
        gears[i]->x = 0.0;
      }
    }
    tZahnrad& Sx = s_.Sun;
    tZahnrad& Px = s_.Planet;
    tZahnrad& Hx = s_.Ring;
    // Only the leader's value survives: "% 0.3 %" gives planet 0.3, sun sZP - 0.3 and ring sPH -
    // 0.3, while "0.2 0.3 %" also lets the planet lead and replaces the sun's 0.2. With the ring
    // leading, the planet comes from the PH sum first and the sun from the planet.
    if (lead == 0) {
      Px.x = sZP - Sx.x;
      Hx.x = sPH - Px.x;
    } else if (lead == 1) {
      Sx.x = sZP - Px.x;
      Hx.x = sPH - Px.x;
    } else {
      Px.x = sPH - Hx.x;
      Sx.x = sZP - Px.x;
    }
  }

  void LoadBegin() {
    // The load spectrum of a file is its own: a second section replaces it.
    s_.LoadSpectrum.clear();
    // Web widths start at 0 so that REL_STEGBREITE, when it is present, can turn a 0 into 1.0;
    // without that line they stay 0.
    s_.Sun.b_sbStar = s_.Planet.b_sbStar = s_.Ring.b_sbStar = 0.0;
  }

  // A switch: "ja" for a yes word of its set, "nein" for any other text, so that the stage, its box
  // and the file written from either say the same.
  void Switch(const std::string& text, std::string& field, const char* box, tYesWords set = tYesWords::Standard) {
    // A yes word of the set stores "ja" and ticks the box; any other text stores "nein" and clears
    // it.
    const bool yes = IsYesWord(text, set);
    field = yes ? "ja" : "nein";
    PgsInput::SetChecked(s_, box, yes);
  }

  // w3 is the first value of the line, the word after the key and '='.
  void Load(const std::string& k, const std::string& l) {
    tZahnrad& Z = s_.Sun;
    tZahnrad& P = s_.Planet;
    tZahnrad& H = s_.Ring;
    const std::string w3 = WordN(l, 3);
    if (k == "DREHMOMENT") {
      // Each optional line ticks its box when found; FreshStage cleared all of them, so a box ends
      // ticked only when its line was in the file.
      s_.T_Zmesh = NumberOr(l, 3, 0.0);
      s_.Checks.TZ = true;
    } else if (k == "DREHMOMENT_STAT") {
      s_.T_statZ = NumberOr(l, 3, 0.0);
      s_.Checks.TstatZ = true;
    } else if (k == "STEGDREHMOMENT_STAT") {
      s_.T_statS = NumberOr(l, 3, 0.0);
      s_.Checks.TstatS = true;
    } else if (k == "DREHZAHL") {
      s_.n_Z = NumberOr(l, 3, 0.0);
      s_.Checks.nZ = true;
    } else if (k == "STEGDREHZAHL") {
      s_.n_S = NumberOr(l, 3, 0.0);
    } else if (k == "RAD_1_TREIBT") {
      // The driving member selects its radio button, so that the next save writes it back.
      s_.Rad_1_treibt = w3;
      // A yes word of the Sun set picks the sun radio button, and any other word picks the ring
      // gear's.
      const bool sun = IsYesWord(w3, tYesWords::Sun);
      PgsInput::SetChecked(s_, "RadioButton_DrivenSun", sun);
      PgsInput::SetChecked(s_, "RadioButton_DrivenRingGear", !sun);
    } else if (k == "ANZ_PLANETEN") {
      // T_Z here uses the mesh torque read so far; Loads computes it again after the walk, so a
      // Drehmoment line after this one still counts.
      s_.p = StrToInt(w3);
      s_.T_Z = s_.p * s_.T_Zmesh;
    } else if (k == "SCHMIERSTOFF") {
      s_.Schmierstoff = w3;
      s_.OelIndex = LastEqualItem(s_.OelItems, w3, s_.OelIndex);
    } else if (k == "OELTEMPERATUR") {
      s_.Oeltemperatur = NumberOr(l, 3, 0.0);
    } else if (k == "WERKSTOFF") {
      std::string w[3];
      ReadWords3(l, w[0], w[1], w[2]);
      tZahnrad* gears[3] = {&Z, &P, &H};
      int* index[3] = {&s_.WstZIndex, &s_.WstPIndex, &s_.WstHIndex};
      for (int i = 0; i < 3; ++i) {
        gears[i]->Werkstoff = w[i];
        const std::string u = UpperCaseAscii(w[i]);
        // The heat treatment comes from the material list by a case-blind name match. The last
        // matching entry wins, and a name missing from the list keeps the treatment held before.
        for (const tWst& m : WstList)
          if (UpperCaseAscii(m.Name) == u) gears[i]->Waermebehandlung = m.Waermebehandlung;
        *index[i] = LastEqualItem(s_.WstItems, w[i], *index[i]);
      }
    } else if (k == "FLANKEN_GESCHNITTEN") {
      // The sun-planet flag uses the Sun set of yes words and the planet-ring flag the standard
      // set.
      Switch(w3, s_.Flanken_geschnittenZP, "CheckBoxFlankenGeschnittenZP", tYesWords::Sun);
      Switch(WordN(l, 4), s_.Flanken_geschnittenPH, "CheckBoxFlankenGeschnittenPH");
    } else if (k == "BREITEN_KORRIGIERT") {
      Switch(w3, s_.Breiten_korrigiertZP, "CheckBox_BreitenKorrigiertZP");
      Switch(WordN(l, 4), s_.Breiten_korrigiertPH, "CheckBox_BreitenKorrigiertPH");
    } else if (k == "RAUHTIEFE_FLANKE") {
      // Each word that is not given takes its gear's default: 3.2 for sun and planet and 6.3 for
      // the ring gear here.
      Three(l, &tZahnrad::R_zH, 3.2, 3.2, 6.3);
    } else if (k == "RAUHTIEFE_FUSS") {
      Three(l, &tZahnrad::R_zF, 12.5, 12.5, 20.0);
    } else if (k == "ARITHM_MITTENRAUHW_FL") {
      Three(l, &tZahnrad::R_aH, 0.8, 0.8, 0.8);
    } else if (k == "ARITHM_MITTENRAUHW_FUSS") {
      Three(l, &tZahnrad::R_aF, 6.3, 6.3, 3.0);
    } else if (k == "BETRIEBSSTUNDEN") {
      s_.L_h = NumberOr(l, 3, 0.0);
    } else if (k == "WECHSELLASTFAKTOR") {
      // Missing words default to 0.85 for the sun, 0.7 for the planet and 0.85 for the ring gear.
      s_.Y_AZ = NumberOr(l, 3, 0.85);
      s_.Y_AP = NumberOr(l, 4, 0.7);
      s_.Y_AH = NumberOr(l, 5, 0.85);
    } else if (k == "KRAFTAUFTEILUNGSFAKTOR") {
      // In a written file Anz_Planeten comes before this line, so the default follows the file's
      // count: p = 5 with a factor of 0 gives 1.2.
      ReadFloats2(l, s_.K_gammaZP, s_.K_gammaPH);
      // A factor not given takes the one for the planet count held now, never 0.
      if (s_.K_gammaZP == 0) s_.K_gammaZP = LoadSharingDefault(s_.p);
      if (s_.K_gammaPH == 0) s_.K_gammaPH = LoadSharingDefault(s_.p);
    } else if (k == "REL_KRANZDICKE") {
      Three(l, &tZahnrad::s_rStar, 0.0, 0.0, 0.0);
    } else if (k == "REL_STEGBREITE") {
      ReadFloats3(l, Z.b_sbStar, P.b_sbStar, H.b_sbStar);
      // Each gear with a web-width factor of 0 gets 1.0, and the others keep their value.
      for (tZahnrad* g : {&Z, &P, &H})
        if (g->b_sbStar == 0) g->b_sbStar = 1.0;
    } else if (IsLoadCaseKey(k)) {
      // Load-case lines are appended in file order to the spectrum that LoadBegin cleared; a word
      // that is no number is refused.
      s_.LoadSpectrum.push_back(ReadLoadCase(l, tNoNumber::Refuse));
    }
  }

  // Reads words 3, 4 and 5 into sun, planet and ring gear through the member pointer, each with
  // its own default.
  void Three(const std::string& l, double tZahnrad::* field, double dZ, double dP, double dH) {
    s_.Sun.*field = NumberOr(l, 3, dZ);
    s_.Planet.*field = NumberOr(l, 4, dP);
    s_.Ring.*field = NumberOr(l, 5, dH);
  }

  void Rating(const std::string& k, const std::string& l) {
    const std::string w3 = WordN(l, 3);
    const std::string w4 = WordN(l, 4);
    if (k == "ISO_6336_2006") {
      Switch(w3, s_.ISO_6336_2006ZP, "CheckBox_ISO6336ZP");
      Switch(w4, s_.ISO_6336_2006PH, "CheckBox_ISO6336PH");
    } else if (k == "VDI_2737") {
      Switch(w3, s_.VDI_2737, "CheckBox_VDI2737");
    } else if (k == "FVA_389") {
      Switch(w3, s_.FVA_389, "CheckBox_FVA_389");
    } else if (k == "FVA_54") {
      Switch(w3, s_.FVA_54ZP, "CheckBox_FVA54ZP");
      Switch(w4, s_.FVA_54PH, "CheckBox_FVA54PH");
    } else if (k == "AUSDRUCK_FVA45") {
      Switch(w3, s_.Ausdruck_FVA45, "CheckBox_Ausdruck_FVA45");
    } else if (k == "AUSDRUCK_FVA166") {
      Switch(w3, s_.Ausdruck_FVA166ZP, "CheckBox_Ausdruck_FVA166_ZP");
      Switch(w4, s_.Ausdruck_FVA166PH, "CheckBox_Ausdruck_FVA166_PH");
    } else if (k == "DRUCKERGRAFIK") {
      Switch(w3, s_.DruckergrafikZP, "CheckBox_DruckerGrafikZP");
      Switch(w4, s_.DruckergrafikPH, "CheckBox_DruckerGrafikPH");
    } else if (k == "UNLEGIERTES_OEL") {
      Switch(w3, s_.Unlegiertes_Oel, "CheckBox_UnlegOel");
    } else if (k == "EINLAUF") {
      Switch(w3, s_.EinlaufZP, "CheckBox_EinlaufZP");
      Switch(w4, s_.EinlaufPH, "CheckBox_EinlaufPH");
    } else if (k == "GRUEBCHEN_ZULAESSIG") {
      Switch(w3, s_.Sun.Gruebchen_Zulaessig, "CheckBox_Gruebchen_zulaessig_Z");
      Switch(w4, s_.Planet.Gruebchen_Zulaessig, "CheckBox_Gruebchen_zulaessig_P");
      Switch(WordN(l, 5), s_.Ring.Gruebchen_Zulaessig, "CheckBox_Gruebchen_zulaessig_H");
    } else if (k == "MIND_SICHERHEIT_FLANKE") {
      // The least safeties default to 1.1 for the flank and 1.3 for the root on each mesh.
      s_.S_HminZP = NumberOr(l, 3, 1.1);
      s_.S_HminPH = NumberOr(l, 4, 1.1);
    } else if (k == "MIND_SICHERHEIT_FUSS") {
      s_.S_FminZP = NumberOr(l, 3, 1.3);
      s_.S_FminPH = NumberOr(l, 4, 1.3);
    } else if (k == "ANWENDUNGSFAKTOR") {
      // The application factor defaults to 0 and is shown in Edit_KA at once, at 4:2.
      s_.K_A = NumberOr(l, 3, 0.0);
      s_.EditTexts.ShowOver("Edit_KA", F(s_.K_A, 4, 2));
    } else if (k == "DYNAMIKFAKTOR") {
      // The dynamic and load factors are stored as read; FirstEdits later ticks their boxes only
      // when both meshes are nonzero.
      ReadFloats2(l, s_.K_vZP, s_.K_vPH);
    } else if (k == "BREITENFAKTOR_K_HBETA") {
      ReadFloats2(l, s_.K_HbetaZP, s_.K_HbetaPH);
    } else if (k == "STIRNFAKTOR_K_HALFA") {
      ReadFloats2(l, s_.K_HalphaZP, s_.K_HalphaPH);
    } else if (k == "BREITENFAKTOR_K_FBETA") {
      ReadFloats2(l, s_.K_FbetaZP, s_.K_FbetaPH);
    } else if (k == "STIRNFAKTOR_K_FALFA") {
      ReadFloats2(l, s_.K_FalphaZP, s_.K_FalphaPH);
    } else if (k == "SCHMIERUNGSFAKTOR_X_S") {
      ReadFloats2(l, s_.X_SZP, s_.X_SPH);
    } else if (k == "GROESSENFAKTOR_Y_X") {
      ReadFloats3(l, s_.Y_XZ, s_.Y_XP, s_.Y_XH);
    } else if (k == "GROESSENFAKTOR_Z_X") {
      ReadFloats3(l, s_.Z_XZ, s_.Z_XP, s_.Z_XH);
    }
  }

  void Scuffing(const std::string& k, const std::string& l) {
    const std::string w3 = WordN(l, 3);
    const std::string w4 = WordN(l, 4);
    if (k == "ISO_TR_13989") {
      Switch(w3, s_.ISO_TR_13989ZP, "CheckBox_ISO13989ZP");
      Switch(w4, s_.ISO_TR_13989PH, "CheckBox_ISO13989PH");
    } else if (k == "ANWENDUNGSFAKTOR") {
      // The key is the same as in TR_DIN3990_1987, but this section stores it per mesh in the
      // scuffing factors and leaves K_A alone.
      ReadFloats2(l, s_.K_A13989ZP, s_.K_A13989PH);
    } else if (k == "K_FAKTOREN_AUS_ISO") {
      Switch(w3, s_.K_Faktoren_aus_ISOZP, "CheckBox_K_Faktoren_aus_ISO_ZP");
      Switch(w4, s_.K_Faktoren_aus_ISOPH, "CheckBox_K_Faktoren_aus_ISO_PH");
    } else if (k == "EXT_AXIALKRAFT") {
      ReadFloats2(l, s_.F_a13989ZP, s_.F_a13989PH);
    } else if (k == "VDREHWINKEL") {
      ReadFloats2(l, s_.phi13989ZP, s_.phi13989PH);
    } else if (k == "PROFILKORR_UE_U_DIM") {
      Switch(w3, s_.Profilkorr_ue_u_dimZP, "CheckBox_ZP_Profilkorr_UE_U_DIM");
      Switch(w4, s_.Profilkorr_ue_u_dimPH, "CheckBox_PH_Profilkorr_UE_U_DIM");
    } else if (k == "STIRNFAKTOR_K_BALFA") {
      ReadFloats2(l, s_.K_BalphaZP, s_.K_BalphaPH);
    } else if (k == "BREITENFAKTOR_K_BBETA") {
      ReadFloats2(l, s_.K_BbetaZP, s_.K_BbetaPH);
    }
  }

  void Print(const std::string& k, const std::string& l) {
    const std::string w3 = WordN(l, 3);
    if (k == "AUSDRUCK_IN_ENGLISCH")
      Switch(w3, s_.Ausdruck_in_Englisch, "CheckBox_AusdruckinEnglisch", tYesWords::Print);
    else if (k == "AUSDRUCK_DECKBLATT")
      Switch(w3, s_.Ausdruck_Deckblatt, "CheckBox_AusdruckDeckblatt", tYesWords::Print);
    else if (k == "ECHODRUCK_EINGABEDATEI")
      Switch(w3, s_.Echodruck_Eingabedatei, "CheckBox_EchodruckEingabedatei", tYesWords::Print);
    else if (k == "LANGAUSDR_TRAGFAEHIGKEIT")
      Switch(w3, s_.Langausdr_Tragfaehigkeit, "CheckBox_LangausdruckTragfaehigkeit", tYesWords::Print);
  }

  void Plot(const std::string& k, const std::string& l) {
    for (const tPlotKey& p : kPlotKeys) {
      // The table's name is upper-cased to match the key, like the literal keys of the other
      // handlers, while PlotTexts stays keyed by the table's own spelling.
      if (k != UpperCaseAscii(p.name)) continue;
      std::array<std::string, 3> t;
      if (p.words == 3)
        ReadWords3(l, t[0], t[1], t[2]);
      else
        ReadWords2(l, t[0], t[1]);
      // A key read twice keeps its last words.
      s_.PlotTexts[p.name] = t;
    }
  }

  // Everything after the walk: the static torques back to the whole stage, the derived geometry,
  // the mesh geometry, the loads and sizes the file does not carry, and the edits.
  void Finish() {
    tPgsDesign& s = s_;
    // The file holds the static torques per planet.
    s.T_statZ *= s.p;
    s.T_statS *= s.p;
    // This check runs before anything is derived, so a missing tip diameter, face width, centre
    // distance or module gives a message instead of NaN geometry.
    CheckGeometryGiven();
    // The tool coefficients are saved before DerivedGeometry and CalcGearsetData and put back
    // after the latter, so the stage keeps the file's tools and not those the calculation derives.
    const tToolCoefficients tools[3] = {tToolCoefficients::Of(s.Sun), tToolCoefficients::Of(s.Planet),
                                        tToolCoefficients::Of(s.Ring)};
    DerivedGeometry();
    // FirstEdits shows the file's own values before the gear calculation changes them; SecondEdits
    // then shows the computed diameters and the restored tools.
    FirstEdits();
    // The basic rack the gears are computed with (and built anew with at a change of module) has
    // the root radius of the file's tools, the standard one only for a gear without a tool radius.
    for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) g->rho_fPStar = RackRootRadiusFromTools(*g, kStandardRootRadius);
    s.CalcGearsetData();
    s.Sun = WithTools(s.Sun, tools[0]);
    s.Planet = WithTools(s.Planet, tools[1]);
    s.Ring = WithTools(s.Ring, tools[2]);
    Loads();
    SecondEdits();
  }

private:
  // Takes the gear by value and returns it with the saved coefficients, so each assignment in
  // Finish replaces the gear in one step.
  static tZahnrad WithTools(tZahnrad g, const tToolCoefficients& t) {
    t.To(g);
    return g;
  }

  [[noreturn]] void NoGeometry(const std::string& what) const {
    throw ESteError("The file " + PathString(file_) + " cannot be read: " + what);
  }

  // The geometry needs the tip diameters, face widths and the centre distance of the stage.
  void CheckGeometryGiven() const {
    const tZahnrad* g[3] = {&s_.Sun, &s_.Planet, &s_.Ring};
    for (int i = 0; i < 3; ++i) {
      if (g[i]->d_a == 0) NoGeometry("it gives no tip diameter of " + GearInSentence(tGearSetKind::Planetary, i) + ".");
      if (g[i]->b == 0) NoGeometry("it gives no face width of " + GearInSentence(tGearSetKind::Planetary, i) + ".");
    }
    if (s_.a == 0) NoGeometry("it gives no centre distance.");
    if (s_.Sun.m_n == 0) NoGeometry("it gives a normal module of 0.");
    // Sun and planet must count positive and the ring gear negative, and the ring gear must have
    // more teeth than the planet in amount. The sum is taken in long long so it cannot overflow.
    // For example, 20, 30, -80 passes and 20, 30, -30 fails.
    if (s_.Sun.z <= 0 || s_.Planet.z <= 0 || s_.Ring.z >= 0 || s_.Planet.z + static_cast<long long>(s_.Ring.z) >= 0)
      NoGeometry("the tooth numbers " + std::to_string(s_.Sun.z) + ", " + std::to_string(s_.Planet.z) + ", " +
                 std::to_string(s_.Ring.z) + " make no planetary stage.");
    // A cutter with as many teeth as the ring gear, such as SRz0 = 60 for z = -60, would make zc
    // in DerivedGeometry 0 and divide by it.
    if (s_.Ring.SRz0 + static_cast<long long>(s_.Ring.z) == 0)
      NoGeometry("a pinion-type cutter with " + std::to_string(s_.Ring.SRz0) +
                 " teeth cannot cut a ring gear with as many teeth.");
  }

  void DerivedGeometry() {
    tPgsDesign& s = s_;
    tZahnrad* gears[3] = {&s.Sun, &s.Planet, &s.Ring};
    // The reference diameter comes from the transverse module; the ring gear's is negative because
    // its tooth number is.
    for (tZahnrad* g : gears) g->d = g->z * g->m_n / std::cos(std::fabs(g->beta));
    s.Sun.alpha_t = std::atan(std::tan(s.Sun.alpha_n) / std::cos(std::fabs(s.Sun.beta)));
    s.Planet.alpha_t = s.Ring.alpha_t = s.Sun.alpha_t;
    for (tZahnrad* g : gears) g->d_b = std::cos(g->alpha_t) * g->z * g->m_n / std::cos(std::fabs(g->beta));
    s.Sun.m_t = s.Sun.m_n / std::cos(std::fabs(s.Sun.beta));
    s.Planet.m_t = s.Ring.m_t = s.Sun.m_t;
    for (tZahnrad* g : gears) {
      // The allowance table is by the size of the diameter.
      g->A_sne = GetAsne(std::fabs(g->d), g->Abmass_Tol_Reihe);
      // x_E0 adds two terms to the profile shift: the allowance A_sne over 2 m_n tan alpha_n and
      // the machining allowance q over m_n sin alpha_n.
      g->x_E0 = g->A_sne / (2 * g->m_n * std::tan(g->alpha_n)) + g->x + g->q / (g->m_n * std::sin(g->alpha_n));
    }
    for (tZahnrad* g : {&s.Sun, &s.Planet}) {
      // Root and rim diameters of the external gears come from the generating shift x_E0 and the
      // pre-cut tool's addendum.
      g->d_f = 2 * g->x_E0 * g->m_n + g->d - 2 * g->h_aP0Star * g->m_n;
      g->d_BiKa = g->d_f - 2 * g->s_rStar * g->m_n;
    }
    tZahnrad& H = s.Ring;
    // The tooth sum of cutter and ring gear is taken as a double, so it cannot overflow int.
    const double zc = static_cast<double>(H.SRz0) + H.z;
    // The working pressure angle of cutter and ring gear follows from both shifts through the
    // involute. It gives the generating centre distance, then the cutter's tip diameter, and then
    // the ring gear's root diameter as twice that distance less the cutter tip.
    H.alpha_wSR0 = InvInv(Inv(H.alpha_t) + 2 * std::tan(H.alpha_n) * (H.SRx0 + H.x_E0) / zc);
    H.a_SR0 = std::cos(H.alpha_t) * zc * H.m_n / (2 * std::cos(H.beta) * std::cos(H.alpha_wSR0));
    H.d_aSR0 = 2 * H.m_n * (H.h_aP0Star + H.SRx0) + H.SRz0 * H.m_n / std::cos(H.beta);
    H.d_f = 2 * H.a_SR0 - H.d_aSR0;
    H.d_BiKa = -(H.d_f - 2 * H.s_rStar * H.m_n);
    for (int i = 0; i < 3; ++i) {
      const tZahnrad& g = *gears[i];
      // Every derived value of each gear is checked, so a NaN or infinity from a bad tool throws
      // before any edit is filled.
      for (double v : {g.d, g.d_b, g.x, g.x_E0, g.d_f, g.d_BiKa})
        if (!std::isfinite(v))
          NoGeometry("the root diameter of " + GearInSentence(tGearSetKind::Planetary, i) +
                     " cannot be derived from its tool.");
    }
  }

  // Sizes and loads from what the file carries.
  void Loads() {
    tPgsDesign& s = s_;
    const double zZ = s.Sun.z, zP = s.Planet.z, zH = s.Ring.z;
    // For zZ = 20, zP = 30, zH = -80, T_Zmesh = 100 and p = 3 this gives T_Z = 300, T_P = 150, T_H
    // = 1200 and T_S = 1500. The ring gear stands (n_H = 0), and n_P = 0.8 * (-2/3) * n_Z, about
    // -0.533 n_Z.
    s.T_Z = s.p * s.T_Zmesh;
    s.T_P = zP * s.T_Zmesh / zZ;
    s.T_H = -zH * s.T_Z / zZ;
    s.T_S = (1 - zH / zZ) * s.T_Z;
    s.n_H = 0;
    s.n_P = (1 - 1 / (1 - zH / zZ)) * (-zZ / zP) * s.n_Z;
    s.CalcBd1();
    // K* from the face width less its 0.2 mm allowance, of the smaller of sun and planet.
    const double k = s.KStarFromFaceWidth();
    // A non-finite K* or bd1 is stored as 0, so the stage never holds NaN there.
    s.KStar = std::isfinite(k) ? k : 0.0;
    if (!std::isfinite(s.bd1)) s.bd1 = 0.0;
  }

  void Set(const std::string& e, std::string t) { s_.EditTexts.ShowOver(e, std::move(t)); }
  // Sets three edits named base + suffix, such as "Edit_da" + "Z", each from the same field of
  // sun, planet and ring gear.
  void Gears(const char* base, const char* const (&sfx)[3], double tZahnrad::* f, int w, int d) {
    const tZahnrad* g[3] = {&s_.Sun, &s_.Planet, &s_.Ring};
    for (int i = 0; i < 3; ++i) Set(std::string(base) + sfx[i], F(g[i]->*f, w, d));
  }

  void FirstEdits() {
    tPgsDesign& s = s_;
    static const char* const ZPH[3] = {"Z", "P", "H"};
    static const char* const ZPH2[3] = {"Z", "P", "H"};
    Set("Edit_mn", F(s.Sun.m_n, 15, 6));
    Set("Edit_alpha_n", F(Deg(s.Sun.alpha_n), 6, 4));
    Set("Edit_a", F(s.a, 10, 4));
    Set("Edit_betaZ", F(Deg(s.Sun.beta), 6, 4));
    Set("Edit_zZ", std::to_string(s.Sun.z));
    Set("Edit_zP", std::to_string(s.Planet.z));
    Set("Edit_zH", std::to_string(s.Ring.z));
    Gears("Edit_da", ZPH, &tZahnrad::d_a, 10, 4);
    Gears("Edit_b", ZPH, &tZahnrad::b, 10, 4);
    Set("Edit_b_mvZP", F(s.b_mvZP, 10, 4));
    Set("Edit_b_mvPH", F(s.b_mvPH, 10, 4));
    // The reference centre distances come from ProfileShift, which stored them while reading the
    // profile-shift line.
    Set("Edit_adZP", F(s.a_dZP, 9, 4));
    Set("Edit_adPH", F(s.a_dPH, 9, 4));
    Gears("Edit_x", ZPH, &tZahnrad::x, 15, 6);
    static const char* const bK[3] = {"Edit_bkZ", "Edit_bKP", "Edit_bKH"};
    static const char* const hK[3] = {"Edit_hkZ", "Edit_hKP", "Edit_hKH"};
    const tZahnrad* g[3] = {&s.Sun, &s.Planet, &s.Ring};
    for (int i = 0; i < 3; ++i) {
      Set(bK[i], F(g[i]->b_K, 7, 4));
      Set(hK[i], F(g[i]->h_K, 7, 4));
      Set(std::string("Edit_DIN_Q") + ZPH[i], std::to_string(g[i]->DIN_Q));
      Set(std::string("Edit_ISO_Q") + ZPH[i], std::to_string(g[i]->ISO_Q));
      Set(std::string("Edit_ATR_") + ZPH[i], g[i]->Abmass_Tol_Reihe);
      // The web-width edit shows the absolute width, factor times face width: 1.0 with a 40 mm
      // face shows 40.0000.
      Set(std::string("Edit_bsb") + ZPH[i], F(g[i]->b_sbStar * g[i]->b, 6, 4));
    }
    Gears("Edit_s_anStar", ZPH, &tZahnrad::s_anStar, 7, 4);
    Gears("Edit_q", ZPH2, &tZahnrad::q, 7, 4);
    Set("Edit_TZmesh", F(s.T_Zmesh, 8, 4));
    Set("Edit_TH", F(s.T_H, 8, 4));
    Set("Edit_TS", F(s.T_S, 8, 4));
    // A static torque of 0 leaves its edit empty instead of showing 0.
    Set("Edit_TstatZ", s.T_statZ == 0 ? std::string() : F(s.T_statZ, 8, 4));
    Set("Edit_TstatS", s.T_statS == 0 ? std::string() : F(s.T_statS, 8, 4));
    Set("Edit_nZ", F(s.n_Z, 8, 4));
    Set("Edit_nS", F(s.n_S, 8, 4));
    Set("Edit_p", std::to_string(s.p));
    Set("Edit_TZ", F(s.T_Z, 4, 4));
    Set("Edit_Oeltemperatur", F(s.Oeltemperatur, 6, 2));
    Gears("Edit_RzH", ZPH, &tZahnrad::R_zH, 6, 4);
    Gears("Edit_RzF", ZPH, &tZahnrad::R_zF, 6, 4);
    Gears("Edit_RaH", ZPH, &tZahnrad::R_aH, 6, 4);
    Gears("Edit_RaF", ZPH, &tZahnrad::R_aF, 6, 4);
    Set("Edit_Lh", F(s.L_h, 8, 4));
    Set("Edit_YAZ", F(s.Y_AZ, 7, 3));
    Set("Edit_YAP", F(s.Y_AP, 7, 3));
    Set("Edit_YAH", F(s.Y_AH, 7, 3));
    Set("Edit_KgammaZP", F(s.K_gammaZP, 6, 3));
    Set("Edit_kgammaPH", F(s.K_gammaPH, 6, 3));
    Gears("Edit_srStar", ZPH, &tZahnrad::s_rStar, 9, 8);
    struct tK {
      const char* box;
      const char* zpEdit;
      const char* phEdit;
      double tPgsDesign::* zp;
      double tPgsDesign::* ph;
    };
    static const tK kK[] = {
        {"CheckBox_Kv", "Edit_KvZP", "Edit_KvPH", &tPgsDesign::K_vZP, &tPgsDesign::K_vPH},
        {"CheckBox_KHbeta", "Edit_KHbetaZP", "Edit_KHbetaPH", &tPgsDesign::K_HbetaZP, &tPgsDesign::K_HbetaPH},
        {"CheckBox_KHalpha", "Edit_KHalphaZP", "Edit_KHalphaPH", &tPgsDesign::K_HalphaZP, &tPgsDesign::K_HalphaPH},
        {"CheckBox_KFbeta", "Edit_KFbetaZP", "Edit_KFbetaPH", &tPgsDesign::K_FbetaZP, &tPgsDesign::K_FbetaPH},
        {"CheckBox_KFalpha", "Edit_KFalphaZP", "Edit_KFalphaPH", &tPgsDesign::K_FalphaZP, &tPgsDesign::K_FalphaPH},
    };
    for (const tK& k : kK) {
      // A factor box is ticked only when both meshes give a nonzero value; otherwise the box is
      // cleared and its two edits keep what they held.
      const bool given = s.*k.zp != 0 && s.*k.ph != 0;
      PgsInput::SetChecked(s, k.box, given);
      if (!given) continue;
      Set(k.zpEdit, F(s.*k.zp, 6, 3));
      Set(k.phEdit, F(s.*k.ph, 6, 3));
    }
    Set("Edit_X_SZP", F(s.X_SZP, 6, 2));
    Set("Edit_X_SPH", F(s.X_SPH, 6, 2));
    Set("Edit_YXZ", F(s.Y_XZ, 6, 2));
    Set("Edit_YXP", F(s.Y_XP, 6, 2));
    Set("Edit_YXH", F(s.Y_XH, 6, 2));
    Set("Edit_ZXZ", F(s.Z_XZ, 6, 2));
    Set("Edit_ZXP", F(s.Z_XP, 6, 2));
    Set("Edit_ZXH", F(s.Z_XH, 6, 2));
    Set("Edit_KA13989_ZP", F(s.K_A13989ZP, 6, 2));
    Set("Edit_KA13989_PH", F(s.K_A13989PH, 6, 2));
    Set("Edit_phi13989ZP", F(s.phi13989ZP, 9, 6));
    Set("Edit_phi13989PH", F(s.phi13989PH, 9, 6));
    Set("Edit_KBalphaZP", F(s.K_BalphaZP, 6, 2));
    Set("Edit_KBalphaPH", F(s.K_BalphaPH, 6, 2));
    Set("Edit_KBbetaZP", F(s.K_BbetaZP, 6, 2));
    Set("Edit_KBbetaPH", F(s.K_BbetaPH, 6, 2));
    Set("Edit_SHZPmin", F(s.S_HminZP, 6, 3));
    Set("Edit_SHPHmin", F(s.S_HminPH, 6, 3));
    Set("Edit_SFZPmin", F(s.S_FminZP, 6, 3));
    Set("Edit_SFPHmin", F(s.S_FminPH, 6, 3));
  }

  void SecondEdits() {
    tPgsDesign& s = s_;
    static const char* const ZPH[3] = {"Z", "P", "H"};
    // Runs after CalcGearsetData, so the diameters shown are the computed ones.
    Gears("Edit_d", ZPH, &tZahnrad::d, 10, 3);
    Gears("Edit_db", ZPH, &tZahnrad::d_b, 10, 3);
    const tZahnrad* g[3] = {&s.Sun, &s.Planet, &s.Ring};
    for (int i = 0; i < 3; ++i) {
      const std::string x = ZPH[i];
      Set("Edit_Wkz0_Bez_" + x, g[i]->Wkz0);
      Set("Edit_h_aP0Star" + x, F(g[i]->h_aP0Star, 9, 6));
      Set("Edit_rho_aP0Star" + x, F(g[i]->rho_aP0Star, 9, 6));
      Set("Edit_h_fP0Star" + x, F(g[i]->h_fP0Star, 9, 6));
      Set("Edit_h_FfP0Star" + x, F(g[i]->h_FfP0Star, 9, 6));
      Set("Edit_Wkz1_Bez_" + x, g[i]->Wkz1);
      Set("Edit_h_aP1Star" + x, F(g[i]->h_aP1Star, 9, 6));
      Set("Edit_rho_aP1Star" + x, F(g[i]->rho_aP1Star, 9, 6));
      Set("Edit_h_fP1Star" + x, F(g[i]->h_fP1Star, 9, 6));
      Set("Edit_h_FfP1Star" + x, F(g[i]->h_FfP1Star, 9, 6));
    }
    // Protuberances are shown as lengths, coefficient times module.
    Set("Edit_pr_tP0_Z", F(s.Sun.pr_tP0Star * s.Sun.m_n, 6, 4));
    Set("Edit_alpha_tprP0_Z", F(Deg(s.Sun.alpha_tprP0), 6, 4));
    Set("Edit_pr_tP0_P", F(s.Planet.pr_tP0Star * s.Planet.m_n, 6, 4));
    Set("Edit_alpha_tprP0_P", F(Deg(s.Planet.alpha_tprP0), 6, 4));
    Set("Edit_pr_tP0_H", F(s.Ring.pr_tP0Star * s.Ring.m_n, 9, 6));
    Set("Edit_h_prP0Star_H", F(s.Ring.h_prP0Star * s.Sun.m_n, 9, 6));
    Set("Edit_SRz0", std::to_string(s.Ring.SRz0));
    Set("Edit_SRx0", F(s.Ring.SRx0, 7, 4));
    Set("Edit_SRz1", std::to_string(s.Ring.SRz1));
    Set("Edit_SRx1", F(s.Ring.SRx1, 7, 4));
  }

  // The stage being filled, the file name for messages, and the lines for the tool readers, which
  // look beyond the current line.
  tPgsDesign& s_;
  fs::path file_;
  const std::vector<std::string>& lines_;
};

// A fresh stage that keeps only the window's lists and their selections from `before`: every
// value a file can give starts as "not given", the boxes of the optional lines unticked.
tPgsDesign FreshStage(const tPgsDesign& before) {
  tPgsDesign s;
  s.WstItems = before.WstItems;
  s.OelItems = before.OelItems;
  s.WstZIndex = before.WstZIndex;
  s.WstPIndex = before.WstPIndex;
  s.WstHIndex = before.WstHIndex;
  s.OelIndex = before.OelIndex;
  s.ComboIndex = before.ComboIndex;
  s.SteFileName = before.SteFileName;
  s.StaFileName = before.StaFileName;
  // Every optional-line box starts cleared, so only what the file holds ticks one again.
  s.Checks.Kv = s.Checks.KHbeta = s.Checks.KHalpha = s.Checks.KFbeta = s.Checks.KFalpha = false;
  s.Checks.TZ = s.Checks.TH = s.Checks.TS = false;
  s.Checks.TstatZ = s.Checks.TstatS = false;
  s.Checks.nZ = s.Checks.nH = false;
  return s;
}

}  // namespace

void ReadPgsSteLines(tPgsDesign& design, const std::vector<std::string>& lines, const fs::path& fileName) {
  // The read goes into a fresh stage and design is replaced only after Finish, so any exception
  // leaves the caller's stage as it was.
  tPgsDesign next = FreshStage(design);
  tPgsSteReader reader(next, fileName, lines);
  WalkSteSections(lines, reader.Sections(), PathString(fileName));
  reader.Finish();
  design = std::move(next);
}

void ReadPgsSteFile(tPgsDesign& design, const fs::path& fileName) {
  ReadPgsSteLines(design, ReadLines(fileName), fileName);
}

bool OpenPgsSteFile(tPgsDesign& design, const fs::path& fileName) {
  // Because an error code is passed, a path that cannot be checked counts as missing and returns
  // false instead of throwing.
  std::error_code ec;
  if (!fs::exists(fileName, ec)) return false;
  // Reads into a copy, so the file names are set, and design replaced, only after a successful
  // read.
  tPgsDesign next = design;
  ReadPgsSteFile(next, fileName);
  next.SteFileName = PathString(fileName);
  next.StaFileName = PathString(SteStaFileName(fileName));
  design = std::move(next);
  return true;
}
