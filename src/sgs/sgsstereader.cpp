#include "sgs/sgsstereader.h"

#include <cmath>
#include <span>
#include <system_error>

#include "app/namelists.h"
#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/stplusrunner.h"
#include "app/textfile.h"
#include "gearmodel/din3967.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/gearnames.h"
#include "sgs/sgscalc.h"
#include "sgs/sgsdesign.h"

namespace fs = std::filesystem;

namespace {

std::string F(double v, int w, int d) { return FloatToStrW(v, w, d); }

// An integer value: 7 when the word is missing or "%", otherwise the integer conversion.
int IntOr7(const std::string& word) { return IsGiven(word) ? StrToInt(word) : 7; }

void RequireFinite(double v, const std::string& what, const fs::path& file) {
  if (!std::isfinite(v))
    throw ESteError("The file " + PathString(file) + " cannot be read: it gives no value for " + what + ".");
}

// A pair of words as one text ("a2h a2h"; one word when the second is missing).
std::string Words34(std::string_view line) {
  std::string w3 = WordN(line, 3);
  std::string w4 = WordN(line, 4);
  return w4.empty() ? w3 : w3 + " " + w4;
}

// The keys of the user texts of "$ Allgemeine_Daten"; each is shown in the edit "Edit_<key>".
const char* const kUserTextKeys[] = {
    "Benutzertext1", "Benutzertext2",  "Rechen_Nr1",     "Rechen_Nr2",           "Ident_Nr1",
    "Ident_Nr2",     "Zeichnungs_Nr1", "Zeichnungs_Nr2", "Kundenzeichnungs_Nr1", "Kundenzeichnungs_Nr2"};

class tSgsSteReader {
public:
  tSgsSteReader(tSgsDesign& s, const fs::path& file) : s_(s), file_(file) {}

  std::vector<tSteSection> Sections() {
    return {
        {"Allgemeine_Daten", {}, [this](const std::string&, const std::string& l) { General(l); }, {}},
        {"Ausdrucksteuerung", {}, [this](const std::string& k, const std::string& l) { Print(k, l); }, {}},
        {"Geometriedaten", {}, [this](const std::string& k, const std::string& l) { Geometry(k, l); }, {}},
        {"Tragfaehigkeit_allgem", [this] { LoadBegin(); },
         [this](const std::string& k, const std::string& l) { Load(k, l); }, {}},
        {"TR_DIN3990_1987", {}, [this](const std::string& k, const std::string& l) { Rating(k, l); }, {}},
        {"Plotsteuerung", {}, [this](const std::string& k, const std::string& l) { Plot(k, l); }, {}},
        {"Konfigurationsdaten", {}, [this](const std::string& k, const std::string& l) { Config(k, l); }, {}},
    };
  }

  void Begin(const std::vector<std::string>& lines) {
    lines_ = &lines;
    // What a file does not name must not come from the file read before: the rating factors that
    // a file leaves out are not given, the texts met in a file are those of this file only.
    s_.K_v = s_.K_Hbeta = s_.K_Halpha = s_.K_Fbeta = s_.K_Falpha = 0.0;
    // Size factors a file leaves out are computed for its own gears, never kept from the file
    // read before (a value kept would count as typed).
    s_.Y_X = tPair();
    s_.Z_X = tPair();
    s_.ControlTexts.clear();
    // The load spectrum, the user texts and the web widths are the file's own: a file without
    // their sections has none, whatever the file read before had.
    s_.LoadSpectrum.clear();
    for (const char* k : kUserTextKeys) s_.EditTexts.ShowOver(std::string("Edit_") + k, "");
    s_.Gear1.b_sbStar = 0.0;
    s_.Gear2.b_sbStar = 0.0;
  }

  // The user texts are written right-aligned, with blanks before their keys: the key is the first
  // word of the line, and the text is the rest of the line.
  void General(const std::string& line) {
    const std::string key = UpperCaseAscii(WordN(line, 1));
    for (const char* k : kUserTextKeys) {
      if (key == UpperCaseAscii(k)) {
        s_.EditTexts.ShowOver(std::string("Edit_") + k, TextFromWord3(line));
        return;
      }
    }
  }

  void Geometry(const std::string& k, const std::string& l) {
    tZahnrad& g1 = s_.Gear1;
    tZahnrad& g2 = s_.Gear2;
    const std::string w3 = WordN(l, 3);
    const std::string w4 = WordN(l, 4);
    if (k == "NORMALMODUL") {
      g1.m_n = NumberOr(l, 3, 1.0);
      g2.m_n = g1.m_n;
    } else if (k == "EINGRIFFSWINKEL") {
      g1.alpha_n = Rad(NumberOr(l, 3, 20.0));
      g2.alpha_n = g1.alpha_n;
    } else if (k == "ACHSABSTAND") {
      s_.a = NumberOr(l, 3, 0.0);
    } else if (k == "SCHRAEGUNGSWINKEL") {
      if (IsGiven(w3)) g1.beta = Rad(NumberOr(l, 3, 0.0));
      g2.beta = -g1.beta;
    } else if (k == "ZAEHNEZAHL") {
      int z1 = 0, z2 = 0;
      for (int n : {3, 4}) RequireIntWord(l, n);
      Get2Ints(l, z1, z2);
      g1.z = z1;
      g2.z = z2;
    } else if (k == "KOPFKREISDM") {
      g1.d_a = NumberOr(l, 3, 0.0);
      g2.d_a = NumberOr(l, 4, 0.0);
    } else if (k == "ZAHNBREITE") {
      g1.b = NumberOr(l, 3, 0.0);
      g2.b = NumberOr(l, 4, 0.0);
    } else if (k == "BR.MITTENVERSATZ") {
      s_.b_mv = NumberOr(l, 3, 0.0);
    } else if (k == "PROFILVERSCHIEBUNG_N") {
      ProfileShift(IsGiven(w3), NumberOr(l, 3, 0.0), IsGiven(w4), NumberOr(l, 4, 0.0));
      s_.SplitMode = 0;
    } else if (k == "AUFTEILUNG_X1X2") {
      // A file written with a split of the profile-shift sum: the split mode is the design's; the
      // sum follows from the centre distance (STplus splits it). A word that is no number refuses
      // the file; a number that names no split leaves the design's split as it is.
      NumberOr(l, 3, 0.0);
      int mode = 0;
      if (TryStrToInt(w3, mode) && mode >= 1 && mode <= 7) {
        s_.SplitMode = mode;
        ProfileShift(false, 0.0, false, 0.0);
      }
    } else if (k == "FASE") {
      ReadFloats2(l, g1.b_K, g2.b_K);
    } else if (k == "KOPFKANTENBRUCH") {
      ReadFloats2(l, g1.h_K, g2.h_K);
    } else if (k == "KOPFSPIELFAKTOR") {
      ReadFloats2(l, g1.cStar, g2.cStar);
    } else if (k == "MIN_ZAHNKOPFDICKE*") {
      ReadFloats2(l, g1.s_anStar, g2.s_anStar);
    } else if (k == "BEARBEITUNGSZUGABE") {
      ReadFloats2(l, g1.q, g2.q);
    } else if (k == "WERKZEUG_VORVERZ.") {
      ReadPreCutTools(*lines_, g1, g2);
    } else if (k == "WERKZEUG_FERTIGVERZ.") {
      ReadFinishTools(*lines_, g1, g2);
    } else if (k == "DIN_QUALITAET") {
      const int q1 = IntOr7(w3);
      const int q2 = IntOr7(w4);
      g1.DIN_Q = q1;
      g2.DIN_Q = q2;
    } else if (k == "ISO_QUALITAET") {
      const int q1 = IntOr7(w3);
      const int q2 = IntOr7(w4);
      g1.ISO_Q = q1;
      g2.ISO_Q = q2;
    } else if (k == "ABMASS_TOL_REIHE") {
      ReadWords2(l, g1.Abmass_Tol_Reihe, g2.Abmass_Tol_Reihe);
    }
  }

  // The centre distance decides the profile-shift sum; of two given values gear 2's survives,
  // unless both agree with the sum within the rounding of the file's numbers (then both stay, so
  // that a file the system wrote reads back to the same values).
  void ProfileShift(bool given1, double x1, bool given2, double x2) {
    tZahnrad& g1 = s_.Gear1;
    tZahnrad& g2 = s_.Gear2;
    const double cb = std::cos(std::fabs(g1.beta));
    const double at = std::atan(std::tan(g1.alpha_n) / cb);
    const double zs = static_cast<double>(g1.z) + g2.z;  // tooth numbers of a file may be any integers
    const double ad = zs * g1.m_n / 2 / cb;
    const double awt = std::acos(std::cos(at) * ad / s_.a);
    const double sum = zs * (Inv(awt) - Inv(at)) / 2 / std::tan(g1.alpha_n);
    if (!std::isfinite(sum) || !std::isfinite(ad))
      throw ESteError("The file " + PathString(file_) + " cannot be read: the centre distance " + F(s_.a, 0, 6) +
                      " mm gives no profile-shift sum for this gear pair.");
    s_.a_d = ad;
    s_.alpha_wt = awt;
    g1.x = given1 ? x1 : 0.0;
    g2.x = given2 ? x2 : 0.0;
    if (given1 && !given2) {
      g2.x = sum - g1.x;
    } else if (given1 && given2) {
      // How far the sum can move when the module and centre distance are rounded to 6 decimals.
      const double rel = 0.5e-6 / std::fabs(g1.m_n) + 0.5e-6 / std::fabs(s_.a);
      const double tol = 2 * std::fabs(zs * std::tan(awt) / (2 * std::tan(g1.alpha_n))) * rel + 1.5e-6;
      if (!(std::fabs(g1.x + g2.x - sum) <= tol)) g1.x = sum - g2.x;
    } else {
      g1.x = sum - g2.x;
    }
  }

  void LoadBegin() {
    // The load spectrum of a file is its own: a second section (or a second file) replaces it.
    s_.LoadSpectrum.clear();
    s_.Gear1.b_sbStar = 0.0;
    s_.Gear2.b_sbStar = 0.0;
  }

  void Load(const std::string& k, const std::string& l) {
    tZahnrad& g1 = s_.Gear1;
    tZahnrad& g2 = s_.Gear2;
    const std::string w3 = WordN(l, 3);
    const std::string w4 = WordN(l, 4);
    if (k == "DREHMOMENT") {
      s_.T1 = NumberOr(l, 3, 0.0);
    } else if (k == "DREHMOMENT_STAT") {
      s_.T_stat = NumberOr(l, 3, 0.0);
    } else if (k == "DREHZAHL") {
      s_.n1 = NumberOr(l, 3, 0.0);
    } else if (k == "RAD_1_TREIBT") {
      s_.Rad_1_treibt = w3;
    } else if (k == "SCHMIERSTOFF") {
      s_.Schmierstoff = w3;
      s_.OelIndex = LastEqualItem(s_.OelItems, w3, s_.OelIndex);
    } else if (k == "OELTEMPERATUR") {
      s_.Oeltemperatur = NumberOr(l, 3, 0.0);
    } else if (k == "WERKSTOFF") {
      g1.Werkstoff = w3;
      g2.Werkstoff = w4;
      s_.WstRad1Index = LastEqualItem(s_.WstItems, w3, s_.WstRad1Index);
      s_.WstRad2Index = LastEqualItem(s_.WstItems, w4, s_.WstRad2Index);
      g1.SetMaterial(w3);
      g2.SetMaterial(w4);
    } else if (k == "FLANKEN_GESCHNITTEN") {
      s_.Flanken_geschnitten = w3;
      s_.Checks.FlankenGeschnitten = IsYesWord(w3, tYesWords::Sun);
    } else if (k == "BREITEN_KORRIGIERT") {
      s_.Breiten_korrigiert = w3;
      s_.Checks.BreitenKorrigiert = IsYesWord(w3);
    } else if (k == "RAUHTIEFE_FLANKE") {
      g1.R_zH = NumberOr(l, 3, 3.2);
      g2.R_zH = NumberOr(l, 4, 3.2);
    } else if (k == "RAUHTIEFE_FUSS") {
      g1.R_zF = NumberOr(l, 3, 12.5);
      g2.R_zF = NumberOr(l, 4, 12.5);
    } else if (k == "ARITHM_MITTENRAUHW_FL") {
      g1.R_aH = NumberOr(l, 3, 0.8);
      g2.R_aH = NumberOr(l, 4, 0.8);
    } else if (k == "ARITHM_MITTENRAUHW_FUSS") {
      g1.R_aF = NumberOr(l, 3, 6.3);
      g2.R_aF = NumberOr(l, 4, 6.3);
    } else if (k == "BETRIEBSSTUNDEN") {
      s_.L_h = NumberOr(l, 3, 0.0);
    } else if (k == "REL_STEGBREITE") {
      ReadFloats2(l, g1.b_sbStar, g2.b_sbStar);
      if (g1.b_sbStar == 0) g1.b_sbStar = 1.0;
      if (g2.b_sbStar == 0) g2.b_sbStar = 1.0;
    } else if (IsLoadCaseKey(k)) {
      s_.LoadSpectrum.push_back(ReadLoadCase(l, tNoNumber::Refuse));
    }
  }

  void Rating(const std::string& k, const std::string& l) {
    const std::string w3 = WordN(l, 3);
    const std::string w4 = WordN(l, 4);
    tSgsChecks& c = s_.Checks;
    if (k == "ISO_6336_2006") {
      s_.ISO_6336_2006 = w3;
      c.ISO6336 = IsYesWord(w3);
    } else if (k == "FVA_54") {
      s_.FVA_54 = w3;
      c.FVA54 = IsYesWord(w3);
    } else if (k == "AUSDRUCK_FVA166") {
      s_.Ausdruck_FVA166 = w3;
      c.Ausdruck_FVA166 = IsYesWord(w3);
    } else if (k == "DRUCKERGRAFIK") {
      s_.Druckergrafik = w3;
      c.DruckerGrafik = IsYesWord(w3);
    } else if (k == "UNLEGIERTES_OEL") {
      s_.Unlegiertes_Oel = w3;
      c.UnlegOel = IsYesWord(w3);
    } else if (k == "EINLAUF") {
      s_.Einlauf = w3;
      c.Einlauf = IsYesWord(w3);
    } else if (k == "GRUEBCHEN_ZULAESSIG") {
      s_.Gear1.Gruebchen_Zulaessig = w3;
      s_.Gear2.Gruebchen_Zulaessig = w4;
      c.Gruebchen_zulaessig_1 = IsYesWord(w3);
      c.Gruebchen_zulaessig_2 = IsYesWord(w4);
    } else if (k == "MIND_SICHERHEIT_FLANKE") {
      s_.S_Hmin = NumberOr(l, 3, 1.1);
    } else if (k == "MIND_SICHERHEIT_FUSS") {
      s_.S_Fmin = NumberOr(l, 3, 1.3);
    } else if (k == "ANWENDUNGSFAKTOR") {
      s_.K_A = NumberOr(l, 3, 0.0);
      s_.EditTexts.ShowOver("Edit_KA", F(s_.K_A, 4, 2));
    } else if (k == "DYNAMIKFAKTOR") {
      s_.K_v = NumberOr(l, 3, 0.0);
    } else if (k == "BREITENFAKTOR_K_HBETA") {
      s_.K_Hbeta = NumberOr(l, 3, 0.0);
    } else if (k == "STIRNFAKTOR_K_HALFA") {
      s_.K_Halpha = NumberOr(l, 3, 0.0);
    } else if (k == "BREITENFAKTOR_K_FBETA") {
      s_.K_Fbeta = NumberOr(l, 3, 0.0);
    } else if (k == "STIRNFAKTOR_K_FALFA") {
      s_.K_Falpha = NumberOr(l, 3, 0.0);
    } else if (k == "SCHMIERUNGSFAKTOR_X_S") {
      s_.X_S = NumberOr(l, 3, 0.0);
    } else if (k == "GROESSENFAKTOR_Y_X") {
      s_.Y_X.Gear1 = NumberOr(l, 3, 0.0);
      s_.Y_X.Gear2 = NumberOr(l, 4, 0.0);
    } else if (k == "GROESSENFAKTOR_Z_X") {
      s_.Z_X.Gear1 = NumberOr(l, 3, 0.0);
      s_.Z_X.Gear2 = NumberOr(l, 4, 0.0);
    } else if (k == "WECHSELLASTFAKTOR") {
      s_.Y_A.Gear1 = NumberOr(l, 3, 0.0);
      s_.Y_A.Gear2 = NumberOr(l, 4, 0.0);
    }
  }

  void Print(const std::string& k, const std::string& l) {
    static const char* const keys[] = {"AUSDRUCK_IN_DEUTSCH",      "AUSDRUCK_IN_EIGEN",       "AUSDRUCK_IN_MM",
                                       "AUSDRUCK_IN_INCH",         "KURZAUSDR_GEOMETRIE",     "LANGAUSDR_GEOMETRIE",
                                       "KURZAUSDR_TRAGFAEHIGKEIT", "LANGAUSDR_TRAGFAEHIGKEIT", "AUSDRUCK_ERZEUGUNGSGETR",
                                       "ECHODRUCK_EINGABEDATEI",   "AUSDRUCK_DECKBLATT"};
    if (k == "AUSDRUCK_IN_ENGLISCH") {
      s_.ControlTexts[k] = WordN(l, 3);
      s_.Checks.AusdruckinEnglisch = IsYesWord(WordN(l, 3), tYesWords::Print);
      return;
    }
    for (const char* key : keys)
      if (k == key) s_.ControlTexts[k] = WordN(l, 3);
  }

  void Plot(const std::string& k, const std::string& l) {
    static const char* const twoWords[] = {
        "PLOTFORMAT",     "PLOTGENAUIGKEIT", "PLOTVERGROESSERUNG", "PLOT_GEGENRAD_KOPFBAHN", "PUNKT_GEGENRAD_KOPFBAHN",
        "PLOT_FERTIGVERZAHNUNG", "PLOT_WERKZEUG1", "PLOT_WERKZEUG2", "PLOT_TEILKREIS", "PLOT_WAELZKREIS",
        "PLOT_ERZEUGUNGSWAELZKR", "PLOT_GRUNDDICKENBOGEN"};
    static const char* const oneWord[] = {"PLOT_EINGRIFF", "PLOT_ZAEHNEZAHL", "PLOT_VERGR_EINGR", "PLOT_DREHWINKEL"};
    for (const char* key : twoWords)
      if (k == key) s_.ControlTexts[k] = Words34(l);
    for (const char* key : oneWord)
      if (k == key) s_.ControlTexts[k] = WordN(l, 3);
  }

  void Config(const std::string& k, const std::string& l) {
    if (k == "EINGR_STOERUNG_KONTR_R_1" || k == "EINGR_STOERUNG_KONTR_R_2") s_.ControlTexts[k] = WordN(l, 3);
  }

  // The derived values and the window's texts after the walk.
  void Finish(std::vector<std::string>& trace) {
    ComputeGears();
    ShowFileValues();
    ShowKFbeta(trace);
    CheckGivenFactors();
    UpdateGeometryWithTheFilesSizeFactors();
    ShowComputedGeometry();
    ShowTools();
    s_.StaFileName = PathString(SteStaFileName(file_));
  }

private:
  // A number of each gear in its two edits: the edit's name ends in "1" for gear 1, "2" for gear 2.
  struct tGearNumberEdit {
    const char* name;
    double tZahnrad::*field;
    int width, decimals;
  };

  // What the file gives of the pair, of each gear, and of each gear's tools, in the formats the
  // window shows them in.
  static constexpr tSgsNumberEdit kPairEdits[] = {
      {"Edit_a", &tSgsDesign::a, 10, 4},
      {"Edit_b_mv", &tSgsDesign::b_mv, 10, 4},
      {"Edit_ad", &tSgsDesign::a_d, 8, 6},
      {"Edit_T1", &tSgsDesign::T1, 15, 4},
      {"Edit_n1", &tSgsDesign::n1, 15, 4},
      {"Edit_Kv", &tSgsDesign::K_v, 15, 4},
      {"Edit_X_S", &tSgsDesign::X_S, 6, 2},
      {"Edit_Oeltemperatur", &tSgsDesign::Oeltemperatur, 6, 2},
      {"Edit_Lh", &tSgsDesign::L_h, 15, 4},
      {"Edit_SHmin", &tSgsDesign::S_Hmin, 6, 3},
      {"Edit_SFmin", &tSgsDesign::S_Fmin, 6, 3},
  };
  static constexpr tGearNumberEdit kGearEdits[] = {
      {"Edit_da", &tZahnrad::d_a, 10, 4},
      {"Edit_b", &tZahnrad::b, 10, 4},
      {"Edit_x", &tZahnrad::x, 15, 6},
      {"Edit_bK", &tZahnrad::b_K, 7, 4},
      {"Edit_hK", &tZahnrad::h_K, 7, 4},
      {"Edit_s_anStar", &tZahnrad::s_anStar, 7, 4},
      {"Edit_q0_", &tZahnrad::q, 7, 4},
      {"Edit_RzH", &tZahnrad::R_zH, 6, 4},
      {"Edit_RzF", &tZahnrad::R_zF, 6, 4},
      {"Edit_RaH", &tZahnrad::R_aH, 6, 4},
      {"Edit_RaF", &tZahnrad::R_aF, 6, 4},
  };
  static constexpr tGearNumberEdit kToolEdits[] = {
      {"Edit_h_aP0Star", &tZahnrad::h_aP0Star, 9, 6},
      {"Edit_rho_aP0Star", &tZahnrad::rho_aP0Star, 9, 6},
      {"Edit_h_fP0Star", &tZahnrad::h_fP0Star, 9, 6},
      {"Edit_h_FfP0Star", &tZahnrad::h_FfP0Star, 9, 6},
      {"Edit_h_aP1Star", &tZahnrad::h_aP1Star, 9, 6},
      {"Edit_rho_aP1Star", &tZahnrad::rho_aP1Star, 9, 6},
      {"Edit_h_fP1Star", &tZahnrad::h_fP1Star, 9, 6},
      {"Edit_h_FfP1Star", &tZahnrad::h_FfP1Star, 9, 6},
  };
  // What the geometry update computes of each gear.
  static constexpr tGearNumberEdit kComputedGearEdits[] = {
      {"Edit_d", &tZahnrad::d, 10, 3},
      {"Edit_db", &tZahnrad::d_b, 10, 3},
      {"Edit_haPStar", &tZahnrad::h_aPStar, 12, 4},
      {"Edit_hfPStar", &tZahnrad::h_fPStar, 12, 4},
      {"Edit_rhofPStar", &tZahnrad::rho_fPStar, 12, 4},
  };

  void Show(const std::string& edit, std::string text) { s_.EditTexts.ShowOver(edit, std::move(text)); }

  void ShowGearNumbers(std::span<const tGearNumberEdit> edits) {
    for (const tGearNumberEdit& e : edits) {
      Show(std::string(e.name) + "1", F(s_.Gear1.*e.field, e.width, e.decimals));
      Show(std::string(e.name) + "2", F(s_.Gear2.*e.field, e.width, e.decimals));
    }
  }

  // The geometry of both gears (gear 2 has gear 1's module, pressure angle and helix angle with
  // the other sign, so both share the transverse pressure angle and module): allowance,
  // generating profile shift, root and rim diameters from the pre-cutting tool; then the rest of
  // each gear's geometry (basic rack, space widths, tip thickness, largest tip diameter) as for
  // any design, with the basic-rack root radius of the gear's tools; a gear without a tool radius
  // takes the design's, or the standard one for a design that was never built from a basic rack.
  void ComputeGears() {
    tZahnrad& g2 = s_.Gear2;
    for (tZahnrad* g : {&s_.Gear1, &g2}) {
      g->CalcReferenceCircle();
      g->CalcRootFromPreCuttingTool();
    }
    g2.d_BiKa = std::fabs(g2.d_BiKa);
    RequireAllFinite();
    if (!(s_.RefProfile.rho_fPStar > 0)) s_.RefProfile = kStandardRefProfile;
    for (tZahnrad* g : {&s_.Gear1, &g2}) CalcGear(*g, RackRootRadiusFromTools(*g, s_.RefProfile.rho_fPStar));
  }

  // The edits of what the file gives: the pair's, both gears', the load's and the rating's.
  void ShowFileValues() {
    const tSgsDesign& s = s_;
    const tZahnrad& g1 = s.Gear1;
    Show("Edit_mn", F(g1.m_n, 8, 6));
    Show("Edit_alpha_n", F(Deg(g1.alpha_n), 8, 4));
    Show("Edit_beta", F(Deg(g1.beta), 8, 4));
    for (const tSgsNumberEdit& e : kPairEdits) Show(e.name, F(s.*e.field, e.width, e.decimals));
    Show("Edit_T_stat", s.T_stat == 0 ? std::string() : F(s.T_stat, 15, 4));
    for (const tSgsNumberEdit& e : SgsNumberEdits()) ShowNumberEdit(s_, e.name);
    Show("Edit_YA1", F(s.Y_A.Gear1, 5, 3));
    Show("Edit_YA2", F(s.Y_A.Gear2, 5, 3));
    ShowGearNumbers(kGearEdits);
    for (const tZahnrad* g : {&s.Gear1, &s.Gear2}) {
      const std::string n = g == &s.Gear1 ? "1" : "2";
      Show("Edit_z" + n, std::to_string(g->z));
      Show("Edit_DIN_Q" + n, std::to_string(g->DIN_Q));
      Show("Edit_ISO_Q" + n, std::to_string(g->ISO_Q));
      Show("Edit_ATR_" + n, g->Abmass_Tol_Reihe);
      Show("Edit_bsb" + n, F(g->b_sbStar * g->b, 6, 4));
    }
  }

  // K_Fbeta with four decimals, traced as the reading of the file traces it.
  void ShowKFbeta(std::vector<std::string>& trace) {
    const std::string kfb = F(s_.K_Fbeta, 5, 4);
    trace.insert(trace.end(), {"", "procedure GetSteData(aFilename: string);", "K_Fbeta = " + kfb, ""});
    Show("Edit_KFbeta", kfb);
    trace.insert(trace.end(), {"", "procedure GetSteData(aFilename: string);", "Step 2: ", "K_Fbeta = " + kfb,
                               "Edit_KFbeta.Text = " + s_.Text("Edit_KFbeta"), ""});
  }

  // The rating factors a file gives are checked; one it leaves out is not given.
  void CheckGivenFactors() {
    tSgsChecks& c = s_.Checks;
    c.Kv = s_.K_v != 0;
    c.KHbeta = s_.K_Hbeta != 0;
    c.KHalpha = s_.K_Halpha != 0;
    c.KFbeta = s_.K_Fbeta != 0;
    c.KFalpha = s_.K_Falpha != 0;
  }

  // The geometry update of the pair, with the size factors of the file. Their check boxes fix
  // both values at 1.0; a file whose values are 1.0 has them fixed, a file with other values has
  // them computed. The update computes them again; a value of the file that differs from the
  // computed one is kept as typed.
  void UpdateGeometryWithTheFilesSizeFactors() {
    const tPair fileYX = s_.Y_X;
    const tPair fileZX = s_.Z_X;
    SizeFactor(s_.Y_X, s_.Checks.YX, "Edit_YX1", "Edit_YX2");
    SizeFactor(s_.Z_X, s_.Checks.ZX, "Edit_ZX1", "Edit_ZX2");
    s_.Y_XTyped = tPairFlags();
    s_.Z_XTyped = tPairFlags();
    s_.UpdateGeometry();
    KeepFileValues(fileYX, s_.Y_X, s_.Y_XTyped, "Edit_YX1", "Edit_YX2");
    KeepFileValues(fileZX, s_.Z_X, s_.Z_XTyped, "Edit_ZX1", "Edit_ZX2");
    RequireFinite(s_.a_d, "the reference centre distance", file_);
    RequireFinite(s_.alpha_wt, "the working pressure angle", file_);
    for (double v : {s_.Y_X.Gear1, s_.Y_X.Gear2, s_.Z_X.Gear1, s_.Z_X.Gear2})
      RequireFinite(v, "the size factors", file_);
  }

  // The diameters and basic rack of both gears as the geometry update computed them.
  void ShowComputedGeometry() { ShowGearNumbers(kComputedGearEdits); }

  // The names and coefficients of both gears' tools, the pre-cutting tool's protuberance among them.
  void ShowTools() {
    ShowGearNumbers(kToolEdits);
    for (const tZahnrad* g : {&s_.Gear1, &s_.Gear2}) {
      const std::string n = g == &s_.Gear1 ? "1" : "2";
      Show("Edit_Wkz0_Bez_" + n, g->Wkz0);
      Show("Edit_Wkz1_Bez_" + n, g->Wkz1);
      Show("Edit_pr_tP0_" + n, F(g->pr_tP0Star * g->m_n, 8, 4));
      Show("Edit_alpha_tprP0_" + n, F(Deg(g->alpha_tprP0), 8, 4));
    }
  }
  // The full calculation of a gear on a copy; the tip diameter, the rim diameter and the tool
  // values stay as the file gives them.
  void CalcGear(tZahnrad& g, double rho_fPStar) const {
    tZahnrad c = g;
    c.rho_fPStar = rho_fPStar;
    try {
      c.CalcGearData();
    } catch (const EGearCalcError& e) {
      throw ESteError("The file " + PathString(file_) + " cannot be read: " + e.what());
    }
    c.d_a = g.d_a;
    c.d_BiKa = g.d_BiKa;
    c.h_aP0Star = g.h_aP0Star;
    c.rho_aP0Star = g.rho_aP0Star;
    c.h_fP0Star = g.h_fP0Star;
    c.h_FfP0Star = g.h_FfP0Star;
    c.h_aP1Star = g.h_aP1Star;
    c.rho_aP1Star = g.rho_aP1Star;
    c.h_fP1Star = g.h_fP1Star;
    c.h_FfP1Star = g.h_FfP1Star;
    g = std::move(c);
  }

  void SizeFactor(tPair& p, bool& fixed, const char* e1, const char* e2) {
    if (p.Gear1 == 0) {
      fixed = false;
      return;
    }
    fixed = std::fabs(p.Gear1 - 1.0) < 5e-5 && std::fabs(p.Gear2 - 1.0) < 5e-5;
    s_.EditTexts.ShowOver(e1, F(p.Gear1, 7, 5));
    s_.EditTexts.ShowOver(e2, F(p.Gear2, 7, 5));
  }

  // A size factor the file gives that the geometry update does not compute (to the file's 4
  // decimals) stays as the file has it, as if typed.
  void KeepFileValues(const tPair& file, tPair& p, tPairFlags& typed, const char* e1, const char* e2) {
    if (file.Gear1 == 0) return;
    auto keep = [](double fileValue, double& value, bool& typedValue) {
      if (std::fabs(value - fileValue) > 5e-5) {
        value = fileValue;
        typedValue = true;
      }
    };
    keep(file.Gear1, p.Gear1, typed.Gear1);
    keep(file.Gear2, p.Gear2, typed.Gear2);
    s_.EditTexts.ShowOver(e1, F(p.Gear1, 7, 5));
    s_.EditTexts.ShowOver(e2, F(p.Gear2, 7, 5));
  }

  void RequireAllFinite() const {
    const tSgsDesign& s = s_;
    for (const tZahnrad* g : {&s.Gear1, &s.Gear2}) {
      const std::string gear = GearNoun(tGearSetKind::Pair, g == &s.Gear1 ? 0 : 1);
      RequireFinite(g->m_n, "the normal module of " + gear, file_);
      RequireFinite(g->d, "the reference diameter of " + gear, file_);
      RequireFinite(g->d_b, "the base diameter of " + gear, file_);
      RequireFinite(g->alpha_t, "the transverse pressure angle of " + gear, file_);
      RequireFinite(g->x, "the profile shift of " + gear, file_);
      RequireFinite(g->x_E0, "the generating profile shift of " + gear, file_);
      RequireFinite(g->d_f, "the root diameter of " + gear, file_);
      RequireFinite(g->d_BiKa, "the rim diameter of " + gear, file_);
      RequireFinite(g->b_sbStar * g->b, "the web width of " + gear, file_);
      RequireFinite(g->pr_tP0Star * g->m_n, "the protuberance of " + gear, file_);
    }
  }

  tSgsDesign& s_;
  fs::path file_;
  const std::vector<std::string>* lines_ = nullptr;
};

}  // namespace

void ReadSgsSteLines(tSgsDesign& design, const std::vector<std::string>& lines, const fs::path& fileName,
                     std::vector<std::string>& trace) {
  tSgsDesign next = design;
  std::vector<std::string> nextTrace;
  tSgsSteReader reader(next, fileName);
  reader.Begin(lines);
  WalkSteSections(lines, reader.Sections(), PathString(fileName));
  reader.Finish(nextTrace);
  // A design read from a file has no results until its file is rated, so a rating that fails
  // never leaves those of the design before (another file's) beside the new geometry.
  next.ClearRatingResults();
  next.UpdateWidthRatio();
  next.UpdateKStar();
  design = std::move(next);
  trace.insert(trace.end(), nextTrace.begin(), nextTrace.end());
}

void ReadSgsSteFile(tSgsDesign& design, const fs::path& fileName, std::vector<std::string>& trace) {
  ReadSgsSteLines(design, ReadLines(fileName), fileName, trace);
}

namespace {
bool FileExists(const fs::path& f) {
  std::error_code ec;
  return fs::exists(f, ec);
}
}  // namespace

bool OpenSgsSteFile(tSgsDesign& design, const fs::path& fileName, std::vector<std::string>& trace) {
  if (!FileExists(fileName)) return false;
  tSgsDesign next = design;
  next.Y_A.Gear1 = 1.0;
  next.Y_A.Gear2 = 1.0;
  next.SteFileName = PathString(fileName);
  next.StaFileName.clear();
  ReadSgsSteFile(next, fileName, trace);
  design = std::move(next);
  return true;
}

void RateSgsSteFile(tSgsDesign& design, const fs::path& fileName, std::vector<std::string>& trace) {
  try {
    const tSTplusRun run = RunSTplus(fileName, fs::path(design.StaFileName));
    ReadSTplusResults(design, trace);
    design.STplusWarnings = run.Warnings;
  } catch (...) {
    // The design read from the file has no results; none of an earlier one stays on show.
    design.ClearRatingResults();
    throw;
  }
}

bool GetSteData(tSgsDesign& design, const fs::path& fileName, std::vector<std::string>& trace) {
  if (!FileExists(fileName)) return false;
  ReadSgsSteFile(design, fileName, trace);
  RateSgsSteFile(design, fileName, trace);
  return true;
}
