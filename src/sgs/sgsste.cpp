/*
 * Turns a gear-pair design into the lines of its STplus ".ste" input file and saves them.
 * SteFileLines first brings the design's geometry up to date, then appends the sections in a fixed
 * order: the file's opening, the general data with the ten user texts, geometry, load, rating
 * method, print and plot control, tools, and the closing. Each section helper only reads the
 * design and appends to the shared tSteLines buffer. WriteSteFile writes exactly those lines and
 * hands them back to the caller.
 */
#include "sgs/sgsste.h"

#include "app/stewriter.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnradste.h"
#include "sgs/sgsdesign.h"

namespace {

// "$ Geometriedaten": the pair's geometry, its profile shifts either as numbers or as the split
// rule the rating program applies, and the tools and qualities.
void AddGeometry(tSteLines& f, const tSgsDesign& s) {
  const tZahnrad& g1 = s.Gear1;
  const tZahnrad& g2 = s.Gear2;
  f.Section("Geometriedaten");
  f.Numbers("Normalmodul", {g1.m_n}, 11, 6);
  // The pair has one module, pressure angle and helix angle, taken from gear 1. The reader copies
  // them to gear 2 and gives gear 2 the helix angle with the other sign. Angles are held in
  // radians and written in degrees.
  f.Numbers("Eingriffswinkel", {Deg(g1.alpha_n)}, 15, 12);
  f.Numbers("Achsabstand", {s.a}, 11, 6);
  f.Numbers("Schraegungswinkel", {Deg(g1.beta)}, 15, 12);
  f.Ints("Zaehnezahl", {g1.z, g2.z});
  f.Numbers("KopfkreisDM", {g1.d_a, g2.d_a}, 11, 6);
  f.Numbers("Zahnbreite", {g1.b, g2.b}, 11, 6);
  f.Numbers("Br.Mittenversatz", {s.b_mv}, 11, 6);
  // A split mode from 1 to 7 is written as the rule STplus uses to split the profile-shift sum,
  // and no profile shift numbers are written. Any other mode, 0 included, writes both gears'
  // shifts instead. The reader sets SplitMode to 0 again when it meets Profilverschiebung_N.
  if (s.SplitMode >= 1 && s.SplitMode <= 7)
    f.Line("Aufteilung_x1x2 = " + std::to_string(s.SplitMode));
  else
    f.Numbers("Profilverschiebung_N", {g1.x, g2.x}, 11, 6);
  f.Numbers("Fase", {g1.b_K, g2.b_K}, 11, 6);
  f.Numbers("Kopfkantenbruch", {g1.h_K, g2.h_K}, 11, 6);
  f.Numbers("Kopfspielfaktor", {g1.cStar, g2.cStar}, 9, 4);
  f.Numbers("Min_Zahnkopfdicke*", {g1.s_anStar, g2.s_anStar}, 9, 4);
  f.Numbers("Bearbeitungszugabe", {g1.q, g2.q}, 9, 4);
  f.Texts("Werkzeug_Vorverz.", {g1.Wkz0, g2.Wkz0});
  f.Texts("Werkzeug_Fertigverz.", {g1.Wkz1, g2.Wkz1});
  f.Ints("DIN_Qualitaet", {g1.DIN_Q, g2.DIN_Q});
  f.Ints("ISO_Qualitaet", {g1.ISO_Q, g2.ISO_Q});
  f.Texts("Abmass_Tol_Reihe", {g1.Abmass_Tol_Reihe, g2.Abmass_Tol_Reihe});
  f.Empty(2);
}

// "$ Tragfaehigkeit_allgem": the load, the lubricant, the materials and the surfaces.
void AddLoad(tSteLines& f, const tSgsDesign& s) {
  const tZahnrad& g1 = s.Gear1;
  const tZahnrad& g2 = s.Gear2;
  f.Section("Tragfaehigkeit_allgem");
  f.Numbers("Drehmoment", {s.T1}, 11, 6);
  f.Numbers("Drehmoment_stat", {s.T_stat}, 8, 6);
  f.Numbers("Drehzahl", {s.n1}, 11, 6);
  f.Line("Rad_1_treibt = ja");
  f.Texts("Schmierstoff", {s.Schmierstoff});
  f.Numbers("Oeltemperatur", {s.Oeltemperatur}, 6, 2);
  f.Texts("Werkstoff", {g1.Werkstoff, g2.Werkstoff});
  f.Texts("Flanken_geschnitten", {s.Flanken_geschnitten});
  f.Texts("Breiten_korrigiert", {s.Breiten_korrigiert});
  f.Numbers("Rauhtiefe_Flanke", {g1.R_zH, g2.R_zH}, 10, 2);
  f.Numbers("Rauhtiefe_Fuss", {g1.R_zF, g2.R_zF}, 10, 2);
  f.Numbers("Arithm_Mittenrauhw_FL", {g1.R_aH, g2.R_aH}, 10, 2);
  f.Numbers("Arithm_Mittenrauhw_Fuss", {g1.R_aF, g2.R_aF}, 10, 2);
  f.Numbers("Betriebsstunden", {s.L_h}, 15, 1);
  f.Numbers("Rel_Stegbreite", {g1.b_sbStar, g2.b_sbStar}, 10, 2);
  // The load-spectrum block appears only when the design has load cases. The reader empties the
  // spectrum before each file, so a file without the block reads back with none.
  if (!s.LoadSpectrum.empty()) {
    f.Empty();
    AddLoadSpectrum(f, s.LoadSpectrum);
  }
  f.Empty(2);
}

// "$ TR_DIN3990_1987": the rating method's settings and the factors the user fixed.
void AddRatingMethod(tSteLines& f, const tSgsDesign& s) {
  const tZahnrad& g1 = s.Gear1;
  const tZahnrad& g2 = s.Gear2;
  f.Section("TR_DIN3990_1987");
  f.Texts("ISO_6336_2006", {s.ISO_6336_2006});
  f.Texts("Ausdruck_FVA166", {s.Ausdruck_FVA166});
  f.Texts("Unlegiertes_Oel", {s.Unlegiertes_Oel});
  f.Texts("Einlauf", {s.Einlauf});
  f.Texts("Gruebchen_Zulaessig", {g1.Gruebchen_Zulaessig, g2.Gruebchen_Zulaessig});
  f.Numbers("Mind_Sicherheit_Flanke", {s.S_Hmin}, 9, 3);
  f.Numbers("Mind_Sicherheit_Fuss", {s.S_Fmin}, 9, 3);
  f.Numbers("Anwendungsfaktor", {s.K_A}, 15, 4);
  // A rating factor is written only when its check is set. The reader zeroes any factor that is
  // left out and sets each check from whether the factor is nonzero. So an unchecked factor reads
  // back as 0 and stays unchecked.
  if (s.Checks.Kv) f.Numbers("Dynamikfaktor", {s.K_v}, 9, 4);
  if (s.Checks.KHbeta) f.Numbers("Breitenfaktor_K_Hbeta", {s.K_Hbeta}, 9, 4);
  if (s.Checks.KHalpha) f.Numbers("Stirnfaktor_K_Halfa", {s.K_Halpha}, 9, 4);
  if (s.Checks.KFbeta) f.Numbers("Breitenfaktor_K_Fbeta", {s.K_Fbeta}, 9, 4);
  if (s.Checks.KFalpha) f.Numbers("Stirnfaktor_K_Falfa", {s.K_Falpha}, 9, 4);
  f.Numbers("Schmierungsfaktor_X_S", {s.X_S}, 9, 2);
  f.Numbers("Groessenfaktor_Y_X", {s.Y_X.Gear1, s.Y_X.Gear2}, 9, 4);
  f.Numbers("Groessenfaktor_Z_X", {s.Z_X.Gear1, s.Z_X.Gear2}, 9, 4);
  f.Numbers("Wechsellastfaktor", {s.Y_A.Gear1, s.Y_A.Gear2}, 9, 4);
  f.Empty(2);
}

// The print and plot control blocks.
void AddOutputControl(tSteLines& f, const tSgsDesign& s) {
  // The first print entry depends on the English-printout check; the reader turns
  // AUSDRUCK_IN_ENGLISCH back into that check.
  AddPrintControl(f, {s.Checks.AusdruckinEnglisch ? "ja" : "nein", "ja", "ja", "ja"}, "Langausdr_TragfaehigkeiT");
  f.Empty();
  AddPlotControl(f, {"Plotformat = a2h a2h", "Plotvergroesserung = 40 40", "Plot_Eingriff = 1", "Plot_Zaehnezahl = 4",
                     "Plot_Vergr_Eingr = 10", "Plotgenauigkeit = 0.00001 0.00001", "Plot_Fertigverzahnung = 1 1",
                     "Plot_Verzahnung_w1 = 1 1", "Plot_Verzahnung_w2 = 1 1", "Plot_Werkzeug1 = 1 1",
                     "Plot_Werkzeug2 = 1 1", "Plot_Drehwinkel = .1", "Plot_Teilkreis = 1 1", "Plot_Waelzkreis = 1 1",
                     "Plot_Gegenrad_Kopfbahn = 1 1"});
  f.Empty(2);
}

// Tool blocks: keys padded to 20 characters; gear 1's pre-cutting tool lists the tip radius
// before the dedendum, gear 2's after it.
void AddTools(tSteLines& f, const tZahnrad& g1, const tZahnrad& g2) {
  const tSteToolStyle tools{20, true, 11, 6};
  // The block order is gear 1's pre-cutting tool, then gear 2's, then the finishing tools of gear
  // 1 and then gear 2. Each finishing block is followed by two empty lines.
  AddRackPreCutTool(f, g1, tools, tSteRadius::BeforeDedendum, 15, 12);
  f.Empty();
  AddRackPreCutTool(f, g2, tools, tSteRadius::AfterDedendum, 15, 12);
  f.Empty();
  for (const tZahnrad* g : {&g1, &g2}) {
    AddRackFinishTool(f, *g, tools, tSteRadius::AfterDedendum);
    f.Empty(2);
  }
}

}  // namespace

std::vector<std::string> SteFileLines(tSgsDesign& s) {
  // The sections below write derived values such as the centre distance, tip diameters and profile
  // shifts. These must be recomputed first, which is why the design is taken non-const.
  s.UpdateGeometry();
  tSteLines f;
  AddSteBegin(f);
  std::array<std::string, 10> userTexts;
  // Each user text is taken from the edit named "Edit_" plus its key, so texts the user typed go
  // into the file as they are shown.
  for (size_t i = 0; i < userTexts.size(); ++i) userTexts[i] = s.Text(std::string("Edit_") + kSteUserTextKeys[i]);
  AddGeneralData(f, userTexts);
  AddGeometry(f, s);
  AddLoad(f, s);
  AddRatingMethod(f, s);
  AddOutputControl(f, s);
  AddTools(f, s.Gear1, s.Gear2);
  AddSteEnd(f);
  f.Empty();
  return f.Take();
}

std::vector<std::string> WriteSteFile(tSgsDesign& design, const std::filesystem::path& fileName) {
  std::vector<std::string> lines = SteFileLines(design);
  // The lines are returned whole so the caller has exactly what was written, without reading the
  // file back.
  WriteLinesCRLF(fileName, lines);
  return lines;
}
