/*
 * Turns a planetary stage into the lines of its STplus input file, section by section in a fixed
 * order: general data, geometry, loads, the DIN 3990 and ISO/TR 13989 rating options, print and
 * plot control, the six tool blocks, then the end. Every number passes a finiteness check first,
 * so one bad value throws EPgsError and no line list comes back at all. Tool values and the load
 * spectrum are checked before the first line is made. The flags in the stage's Checks decide which
 * optional torque, speed and K-factor lines appear, and the static torques go out per planet,
 * which the reader multiplies back.
 */
#include "pgs/pgsste.h"

#include <cmath>
#include <optional>

#include "app/numtext.h"
#include "app/stewriter.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnradste.h"
#include "pgs/pgsdesign.h"

namespace {

// A number that is not finite never reaches the file: the writer stops and names it.
void RequireFinite(double v, std::string_view what) {
  // NaN and both infinities fail here; nothing in this file catches the exception, so one failing
  // value ends the whole file.
  if (!std::isfinite(v))
    throw EPgsError("The STplus input file is not written: " + std::string(what) + " is " + NonFiniteName(v) +
                    ".");
}

// "key = v1 v2 ...", each value w:d ("%" for a value not given); every given value must be finite.
void Numbers(tSteLines& f, std::string_view key, std::initializer_list<std::optional<double>> values, int width,
             int decimals) {
  // All given values are checked before the line is added, so a failing key adds nothing; a
  // nullopt entry is skipped here and left to the writer's "%".
  for (const std::optional<double>& v : values)
    if (v) RequireFinite(*v, "the value of \"" + std::string(key) + "\"");
  f.Numbers(key, values, width, decimals);
}

// A K_B factor: exactly 0 means "not given" and is written "%".
std::optional<double> GivenUnlessZero(double v) {
  // Only an exact 0 is dropped: 0.0 becomes nullopt, while 0.001 stays a given value and is
  // written at 5:3.
  if (v == 0) return std::nullopt;
  return v;
}

// The tool values the tool blocks write, checked before the first line is made.
void CheckToolValues(const tZahnrad& g, const char* gear) {
  // Protuberance and protuberance height are checked as they are written, multiplied by the normal
  // module, so a finite coefficient with a non-finite module fails here as well.
  const std::pair<const char*, double> values[] = {
      {"h_aP0*", g.h_aP0Star}, {"rho_aP0*", g.rho_aP0Star},         {"h_fP0*", g.h_fP0Star},
      {"h_FfP0*", g.h_FfP0Star}, {"protuberance", g.pr_tP0Star * g.m_n}, {"protuberance angle", g.alpha_tprP0},
      {"protuberance height", g.h_prP0Star * g.m_n}, {"h_aP1*", g.h_aP1Star}, {"rho_aP1*", g.rho_aP1Star},
      {"h_fP1*", g.h_fP1Star}, {"h_FfP1*", g.h_FfP1Star}, {"cutter profile shift", g.SRx0},
      {"finishing cutter profile shift", g.SRx1}};
  // The gear text goes into the message, as in "the tool value h_fP0* of the ring gear".
  for (const auto& [name, v] : values) RequireFinite(v, std::string("the tool value ") + name + " of the " + gear);
}

void CheckLoadSpectrum(const std::vector<tLoadCase>& spectrum) {
  // Each step's three shares must be finite; steps are counted from 1 in the message, so index 0
  // is named "load-spectrum step 1".
  for (size_t i = 0; i < spectrum.size(); ++i) {
    const tLoadCase& c = spectrum[i];
    const std::string step = " of load-spectrum step " + std::to_string(i + 1);
    RequireFinite(c.Anteil_Drehzahl, "the speed share" + step);
    RequireFinite(c.Anteil_Drehmoment, "the torque share" + step);
    RequireFinite(c.Anteil_Lastspiele, "the load-cycle share" + step);
  }
}

// "$ Geometriedaten": module, pressure angle and helix angle once, from the sun; the planet's
// profile shift alone (the reader derives the others from the centre distance).
void AddGeometry(tSteLines& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  // The key order matters to the reader: Profilverschiebung_N derives the other shifts from
  // module, pressure angle, centre distance, helix angle and tooth numbers, and all of these come
  // earlier in this section.
  f.Section("Geometriedaten");
  Numbers(f, "Normalmodul", {Z.m_n}, 6, 6);
  Numbers(f, "Eingriffswinkel", {Deg(Z.alpha_n)}, 6, 6);
  Numbers(f, "Achsabstand", {s.a}, 6, 6);
  Numbers(f, "Schraegungswinkel", {Deg(Z.beta)}, 6, 6);
  f.Ints("Zaehnezahl", {Z.z, P.z, H.z});
  Numbers(f, "KopfkreisDM", {Z.d_a, P.d_a, H.d_a}, 6, 6);
  Numbers(f, "Zahnbreite", {Z.b, P.b, H.b}, 6, 6);
  Numbers(f, "Br.Mittenversatz", {s.b_mvZP, s.b_mvPH}, 6, 6);
  RequireFinite(P.x, "the planet's profile shift");
  // Written by hand rather than through Numbers so that sun and ring gear stay "%"; the reader
  // then lets the planet lead and fits the sun's and ring gear's shifts to the centre distance.
  f.Line("Profilverschiebung_N =  % " + FloatToStrW(P.x, 9, 6) + " % ");
  Numbers(f, "Fase", {Z.b_K, P.b_K, H.b_K}, 6, 6);
  Numbers(f, "Kopfkantenbruch", {Z.h_K, P.h_K, H.h_K}, 6, 6);
  Numbers(f, "Kopfspielfaktor", {Z.cStar, P.cStar, H.cStar}, 6, 6);
  Numbers(f, "Min_Zahnkopfdicke*", {Z.s_anStar, P.s_anStar, H.s_anStar}, 6, 6);
  Numbers(f, "Bearbeitungszugabe", {Z.q, P.q, H.q}, 6, 6);
  f.Texts("Werkzeug_Vorverz.", {Z.Wkz0, P.Wkz0, H.Wkz0});
  f.Texts("Werkzeug_Fertigverz.", {Z.Wkz1, P.Wkz1, H.Wkz1});
  f.Ints("DIN_Qualitaet", {Z.DIN_Q, P.DIN_Q, H.DIN_Q});
  f.Ints("ISO_Qualitaet", {Z.ISO_Q, P.ISO_Q, H.ISO_Q});
  f.Texts("Abmass_Tol_Reihe", {Z.Abmass_Tol_Reihe, P.Abmass_Tol_Reihe, H.Abmass_Tol_Reihe});
  f.Empty(2);
}

// "$ Tragfaehigkeit_allgem": the loads, the lubricant, the materials and the surfaces, and the load
// spectrum. The static torques are per mesh: divided by the planet count.
void AddLoadData(tSteLines& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  f.Section("Tragfaehigkeit_allgem");
  // Each optional line appears only with its box ticked; the reader ticks that box again when it
  // finds the line, so a stage that is saved and read back keeps the same lines.
  if (s.Checks.TZ) Numbers(f, "Drehmoment", {s.T_Zmesh}, 6, 6);
  if (s.Checks.TstatZ) {
    // The torque is divided by the planet count: p = 3 and T_statZ = 3000 write 1000. With p = 0
    // the quotient is infinite or NaN, and the check throws with p named in the message.
    RequireFinite(s.T_statZ / s.p, "the static sun torque per planet (T_statZ / p with p = " + std::to_string(s.p) + ")");
    Numbers(f, "Drehmoment_stat", {s.T_statZ / s.p}, 6, 6);
  }
  if (s.Checks.TstatS) {
    RequireFinite(s.T_statS / s.p,
                  "the static carrier torque per planet (T_statS / p with p = " + std::to_string(s.p) + ")");
    Numbers(f, "Stegdrehmoment_stat", {s.T_statS / s.p}, 6, 6);
  }
  if (s.Checks.nZ) Numbers(f, "Drehzahl", {s.n_Z}, 6, 6);
  Numbers(f, "Stegdrehzahl", {s.n_S}, 6, 6);
  f.Texts("Rad_1_treibt", {s.Rad_1_treibt});
  f.Ints("Anz_Planeten", {s.p});
  f.Texts("Schmierstoff", {s.Schmierstoff});
  Numbers(f, "Oeltemperatur", {s.Oeltemperatur}, 2, 1);
  f.Texts("Werkstoff", {Z.Werkstoff, P.Werkstoff, H.Werkstoff});
  f.Texts("Flanken_geschnitten", {s.Flanken_geschnittenZP, s.Flanken_geschnittenPH});
  f.Texts("Breiten_korrigiert", {s.Breiten_korrigiertZP, s.Breiten_korrigiertPH});
  Numbers(f, "Rauhtiefe_Flanke", {Z.R_zH, P.R_zH, H.R_zH}, 4, 2);
  Numbers(f, "Rauhtiefe_Fuss", {Z.R_zF, P.R_zF, H.R_zF}, 4, 2);
  Numbers(f, "Arithm_Mittenrauhw_FL", {Z.R_aH, P.R_aH, H.R_aH}, 4, 2);
  Numbers(f, "Arithm_Mittenrauhw_Fuss", {Z.R_aF, P.R_aF, H.R_aF}, 4, 2);
  Numbers(f, "Betriebsstunden", {s.L_h}, 3, 1);
  Numbers(f, "Wechsellastfaktor", {s.Y_AZ, s.Y_AP, s.Y_AH}, 4, 2);
  Numbers(f, "Kraftaufteilungsfaktor", {s.K_gammaZP, s.K_gammaPH}, 4, 2);
  Numbers(f, "Rel_Kranzdicke", {Z.s_rStar, P.s_rStar, H.s_rStar}, 10, 8);
  Numbers(f, "Rel_Stegbreite", {Z.b_sbStar, P.b_sbStar, H.b_sbStar}, 4, 2);
  f.Empty();
  // The load spectrum comes after one empty line, still inside this section, where the reader's
  // Load handler picks up its steps by their keys.
  AddLoadSpectrum(f, s.LoadSpectrum);
  f.Empty(2);
}

// "$ TR_DIN3990_1987": the rating's options, its least safeties and the factors the user gives.
void AddDin3990Rating(tSteLines& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  f.Section("TR_DIN3990_1987");
  f.Texts("ISO_6336_2006", {s.ISO_6336_2006ZP, s.ISO_6336_2006PH});
  f.Texts("VDI_2737", {s.VDI_2737});
  // The whole line follows the FVA 389 box, which shows "ja" exactly when the stage holds "ja".
  f.Line(s.FVA_389 == "ja" ? "FVA_389 = ja" : "FVA_389 = nein");
  f.Texts("FVA_54", {s.FVA_54ZP, s.FVA_54PH});
  f.Texts("Ausdruck_FVA45", {s.Ausdruck_FVA45});
  f.Texts("Ausdruck_FVA166", {s.Ausdruck_FVA166ZP, s.Ausdruck_FVA166PH});
  f.Texts("Druckergrafik", {s.DruckergrafikZP, s.DruckergrafikPH});
  f.Texts("Unlegiertes_Oel", {s.Unlegiertes_Oel});
  f.Texts("Einlauf", {s.EinlaufZP, s.EinlaufPH});
  f.Texts("Gruebchen_zulaessig", {Z.Gruebchen_Zulaessig, P.Gruebchen_Zulaessig, H.Gruebchen_Zulaessig});
  Numbers(f, "Mind_Sicherheit_Flanke", {s.S_HminZP, s.S_HminPH}, 5, 3);
  Numbers(f, "Mind_Sicherheit_Fuss", {s.S_FminZP, s.S_FminPH}, 5, 3);
  Numbers(f, "Anwendungsfaktor", {s.K_A}, 5, 3);
  if (s.Checks.Kv) Numbers(f, "Dynamikfaktor", {s.K_vZP, s.K_vPH}, 5, 3);
  if (s.Checks.KHbeta) Numbers(f, "Breitenfaktor_K_Hbeta", {s.K_HbetaZP, s.K_HbetaPH}, 5, 3);
  if (s.Checks.KHalpha) Numbers(f, "Stirnfaktor_K_Halfa", {s.K_HalphaZP, s.K_HalphaPH}, 5, 3);
  if (s.Checks.KFbeta) Numbers(f, "Breitenfaktor_K_Fbeta", {s.K_FbetaZP, s.K_FbetaPH}, 5, 3);
  if (s.Checks.KFalpha) Numbers(f, "Stirnfaktor_K_Falfa", {s.K_FalphaZP, s.K_FalphaPH}, 5, 3);
  Numbers(f, "Schmierungsfaktor_X_S", {s.X_SZP, s.X_SPH}, 5, 3);
  Numbers(f, "Groessenfaktor_Y_X", {s.Y_XZ, s.Y_XP, s.Y_XH}, 5, 3);
  Numbers(f, "Groessenfaktor_Z_X", {s.Z_XZ, s.Z_XP, s.Z_XH}, 5, 3);
  f.Empty(2);
}

// "$ TR_ISO_TR_13989": the scuffing rating's options and factors.
void AddIsoTr13989Rating(tSteLines& f, const tPgsDesign& s) {
  f.Section("TR_ISO_TR_13989");
  f.Texts("ISO_TR_13989", {s.ISO_TR_13989ZP, s.ISO_TR_13989PH});
  Numbers(f, "Anwendungsfaktor", {s.K_A13989ZP, s.K_A13989PH}, 5, 3);
  f.Texts("K_Faktoren_aus_ISO", {s.K_Faktoren_aus_ISOZP, s.K_Faktoren_aus_ISOPH});
  Numbers(f, "Ext_Axialkraft", {s.F_a13989ZP, s.F_a13989PH}, 5, 3);
  Numbers(f, "VDrehwinkel", {s.phi13989ZP, s.phi13989PH}, 5, 3);
  f.Texts("Profilkorr_ue_u_dim", {s.Profilkorr_ue_u_dimZP, s.Profilkorr_ue_u_dimPH});
  // K_B factors of exactly 0 go out as "%", so an unset factor is never written as a given 0.
  Numbers(f, "Stirnfaktor_K_Balfa", {GivenUnlessZero(s.K_BalphaZP), GivenUnlessZero(s.K_BalphaPH)}, 5, 3);
  Numbers(f, "Breitenfaktor_K_Bbeta", {GivenUnlessZero(s.K_BbetaZP), GivenUnlessZero(s.K_BbetaPH)}, 5, 3);
  f.Empty(2);
}

// "$ Ausdrucksteuerung" and "$ Plotsteuerung".
void AddPrintAndPlotControl(tSteLines& f, const tPgsDesign& s) {
  AddPrintControl(f, {s.Ausdruck_in_Englisch, s.Ausdruck_Deckblatt, s.Echodruck_Eingabedatei,
                      s.Langausdr_Tragfaehigkeit});
  f.Empty(2);
  // The plot lines are fixed texts, whatever the stage's PlotTexts hold.
  AddPlotControl(f, {"Plotformat = a4h a4h a4h", "Plotvergroesserung = 40 40 40", "Plot_Eingriff = 1 1",
                     "Plot_Zaehnezahl = 4 4", "Plot_Vergr_Eingr = 20 20 20", "Plotgenauigkeit = 0.00001 0.00001 0.00001",
                     "Plot_Fertigverzahnung = 1 1 1", "Plot_Verzahnung_w1 = 1 1 1", "Plot_Verzahnung_w2 = 1 1 1",
                     "Plot_Werkzeug1 = 1 1 1", "Plot_Werkzeug2 = 1 1 1", "Plot_Drehwinkel = .1 .1 .1",
                     "Plot_Teilkreis = 1 1 1", "Plot_Waelzkreis = 1 1 1", "Plot_Gegenrad_Kopfbahn = 1 1 1"});
  f.Empty(2);
}

// Six tool blocks, each closed by one empty line: the racks of sun and planet (keys padded to
// 23 characters, the sun's protuberance angle 14:12, the planet's 8:6), the ring gear's
// pinion-type cutter.
void AddToolBlocks(tSteLines& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  const tSteToolStyle rack{23, false, 8, 6};
  // Pre-cut tools come first for all three gears, then the finishing tools, each group in the
  // order sun, planet, ring gear; every block ends with one empty line and the last with two.
  AddRackPreCutTool(f, Z, rack, tSteRadius::BeforeDedendum, 14, 12);
  f.Empty();
  AddRackPreCutTool(f, P, rack, tSteRadius::BeforeDedendum, 8, 6);
  f.Empty();
  AddCutterPreCutTool(f, H);
  f.Empty();
  AddRackFinishTool(f, Z, rack, tSteRadius::BeforeDedendum);
  f.Empty();
  AddRackFinishTool(f, P, rack, tSteRadius::BeforeDedendum);
  f.Empty();
  AddCutterFinishTool(f, H);
  f.Empty(2);
}

}  // namespace

// These checks run before the tSteLines exist, so a non-finite tool value or load share throws
// before any line is made.
std::vector<std::string> SteFileLines(const tPgsDesign& s) {
  CheckToolValues(s.Sun, "sun");
  CheckToolValues(s.Planet, "planet");
  CheckToolValues(s.Ring, "ring gear");
  CheckLoadSpectrum(s.LoadSpectrum);
  tSteLines f;
  AddSteBegin(f);
  AddGeneralData(f, {s.Benutzertext1, s.Benutzertext2, s.Rechen_Nr1, s.Rechen_Nr2, s.Ident_Nr1, s.Ident_Nr2,
                     s.Zeichnungs_Nr1, s.Zeichnungs_Nr2, s.Kundenzeichnungs_Nr1, s.Kundenzeichnungs_Nr2});
  AddGeometry(f, s);
  AddLoadData(f, s);
  AddDin3990Rating(f, s);
  AddIsoTr13989Rating(f, s);
  AddPrintAndPlotControl(f, s);
  AddToolBlocks(f, s);
  AddSteEnd(f, "ja ja");
  return f.Take();
}

// The lines are made in full before the file is touched, so an EPgsError from SteFileLines leaves
// an existing file as it was; the list returned is the one written.
std::vector<std::string> WriteSteFile(const tPgsDesign& design, const std::filesystem::path& fileName) {
  std::vector<std::string> lines = SteFileLines(design);
  WriteLinesCRLF(fileName, lines);
  return lines;
}
