#include "sgs/sgsste.h"

#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"

namespace {


class tSteBuilder {
public:
  std::vector<std::string> lines;
  void Empty(int n = 1) {
    for (int i = 0; i < n; ++i) lines.emplace_back();
  }
  void Line(std::string s) { lines.push_back(std::move(s)); }
  void Num(const std::string& key, double v, int w, int d) { Line(key + " = " + FloatToStrW(v, w, d)); }
  void Pair(const std::string& key, double v1, double v2, int w, int d) {
    Line(key + " = " + FloatToStrW(v1, w, d) + " " + FloatToStrW(v2, w, d));
  }
  void Ints(const std::string& key, int v1, int v2) {
    Line(key + " = " + std::to_string(v1) + " " + std::to_string(v2));
  }
  void Text(const std::string& key, const std::string& t) { Line(key + " = " + t); }
  void Texts(const std::string& key, const std::string& t1, const std::string& t2) {
    Line(key + " = " + t1 + " " + t2);
  }
};

// Keys of the tool blocks, padded to 20 characters.
std::string ToolKey(const char* key) {
  std::string k = key;
  if (k.size() < 20) k.append(20 - k.size(), ' ');
  return k;
}

}  // namespace


std::vector<std::string> SteFileLines(tSgsDesign& s) {
  s.UpdateGeometry();
  const tZahnrad& g1 = s.Gear1;
  const tZahnrad& g2 = s.Gear2;
  tSteBuilder f;

  f.Empty();
  f.Line("$ Anfang");
  f.Empty(2);
  f.Line("$ Allgemeine_Daten");
  f.Empty();
  f.Line("       Benutzertext1 = " + s.Text("Edit_Benutzertext1"));
  f.Line("       Benutzertext2 = " + s.Text("Edit_Benutzertext2"));
  f.Empty();
  f.Line("          Rechen_Nr1 = " + s.Text("Edit_Rechen_Nr1"));
  f.Line("          Rechen_Nr2 = " + s.Text("Edit_Rechen_Nr2"));
  f.Empty();
  f.Line("           Ident_Nr1 = " + s.Text("Edit_Ident_Nr1"));
  f.Line("           Ident_Nr2 = " + s.Text("Edit_Ident_Nr2"));
  f.Empty();
  f.Line("      Zeichnungs_Nr1 = " + s.Text("Edit_Zeichnungs_Nr1"));
  f.Line("      Zeichnungs_Nr2 = " + s.Text("Edit_Zeichnungs_Nr2"));
  f.Empty();
  f.Line("Kundenzeichnungs_Nr1 = " + s.Text("Edit_Kundenzeichnungs_Nr1"));
  f.Line("Kundenzeichnungs_Nr2 = " + s.Text("Edit_Kundenzeichnungs_Nr2"));
  f.Empty(2);

  f.Line("$ Geometriedaten");
  f.Empty();
  f.Num("Normalmodul", g1.m_n, 11, 6);
  f.Num("Eingriffswinkel", Deg(g1.alpha_n), 15, 12);
  f.Num("Achsabstand", s.a, 11, 6);
  f.Num("Schraegungswinkel", Deg(g1.beta), 15, 12);
  f.Ints("Zaehnezahl", g1.z, g2.z);
  f.Pair("KopfkreisDM", g1.d_a, g2.d_a, 11, 6);
  f.Pair("Zahnbreite", g1.b, g2.b, 11, 6);
  f.Num("Br.Mittenversatz", s.b_mv, 11, 6);
  if (s.SplitMode >= 1 && s.SplitMode <= 7)
    f.Line("Aufteilung_x1x2 = " + std::to_string(s.SplitMode));
  else
    f.Pair("Profilverschiebung_N", g1.x, g2.x, 11, 6);
  f.Pair("Fase", g1.b_K, g2.b_K, 11, 6);
  f.Pair("Kopfkantenbruch", g1.h_K, g2.h_K, 11, 6);
  f.Pair("Kopfspielfaktor", g1.cStar, g2.cStar, 9, 4);
  f.Pair("Min_Zahnkopfdicke*", g1.s_anStar, g2.s_anStar, 9, 4);
  f.Pair("Bearbeitungszugabe", g1.q, g2.q, 9, 4);
  f.Texts("Werkzeug_Vorverz.", g1.Wkz0, g2.Wkz0);
  f.Texts("Werkzeug_Fertigverz.", g1.Wkz1, g2.Wkz1);
  f.Ints("DIN_Qualitaet", g1.DIN_Q, g2.DIN_Q);
  f.Ints("ISO_Qualitaet", g1.ISO_Q, g2.ISO_Q);
  f.Texts("Abmass_Tol_Reihe", g1.Abmass_Tol_Reihe, g2.Abmass_Tol_Reihe);
  f.Empty(2);

  f.Line("$ Tragfaehigkeit_allgem");
  f.Empty();
  f.Num("Drehmoment", s.T1, 11, 6);
  f.Num("Drehmoment_stat", s.T_stat, 8, 6);
  f.Num("Drehzahl", s.n1, 11, 6);
  f.Line("Rad_1_treibt = ja");
  f.Text("Schmierstoff", s.Schmierstoff);
  f.Num("Oeltemperatur", s.Oeltemperatur, 6, 2);
  f.Texts("Werkstoff", g1.Werkstoff, g2.Werkstoff);
  f.Text("Flanken_geschnitten", s.Flanken_geschnitten);
  f.Text("Breiten_korrigiert", s.Breiten_korrigiert);
  f.Pair("Rauhtiefe_Flanke", g1.R_zH, g2.R_zH, 10, 2);
  f.Pair("Rauhtiefe_Fuss", g1.R_zF, g2.R_zF, 10, 2);
  f.Pair("Arithm_Mittenrauhw_FL", g1.R_aH, g2.R_aH, 10, 2);
  f.Pair("Arithm_Mittenrauhw_Fuss", g1.R_aF, g2.R_aF, 10, 2);
  f.Num("Betriebsstunden", s.L_h, 15, 1);
  f.Pair("Rel_Stegbreite", g1.b_sbStar, g2.b_sbStar, 10, 2);
  if (!s.LoadSpectrum.empty()) {
    f.Empty();
    for (const tLoadCase& step : s.LoadSpectrum) f.Line(LoadCaseSteLine(step));
  }
  f.Empty(2);

  f.Line("$ TR_DIN3990_1987");
  f.Empty();
  f.Text("ISO_6336_2006", s.ISO_6336_2006);
  f.Text("Ausdruck_FVA166", s.Ausdruck_FVA166);
  f.Text("Unlegiertes_Oel", s.Unlegiertes_Oel);
  f.Text("Einlauf", s.Einlauf);
  f.Texts("Gruebchen_Zulaessig", g1.Gruebchen_Zulaessig, g2.Gruebchen_Zulaessig);
  f.Num("Mind_Sicherheit_Flanke", s.S_Hmin, 9, 3);
  f.Num("Mind_Sicherheit_Fuss", s.S_Fmin, 9, 3);
  f.Num("Anwendungsfaktor", s.K_A, 15, 4);
  if (s.Checks.Kv) f.Num("Dynamikfaktor", s.K_v, 9, 4);
  if (s.Checks.KHbeta) f.Num("Breitenfaktor_K_Hbeta", s.K_Hbeta, 9, 4);
  if (s.Checks.KHalpha) f.Num("Stirnfaktor_K_Halfa", s.K_Halpha, 9, 4);
  if (s.Checks.KFbeta) f.Num("Breitenfaktor_K_Fbeta", s.K_Fbeta, 9, 4);
  if (s.Checks.KFalpha) f.Num("Stirnfaktor_K_Falfa", s.K_Falpha, 9, 4);
  f.Num("Schmierungsfaktor_X_S", s.X_S, 9, 2);
  f.Pair("Groessenfaktor_Y_X", s.Y_X[1], s.Y_X[2], 9, 4);
  f.Pair("Groessenfaktor_Z_X", s.Z_X[1], s.Z_X[2], 9, 4);
  f.Pair("Wechsellastfaktor", s.Y_A[1], s.Y_A[2], 9, 4);
  f.Empty(2);

  f.Line("$ Ausdrucksteuerung");
  f.Empty();
  f.Line(s.Checks.AusdruckinEnglisch ? "Ausdruck_in_Englisch = ja" : "Ausdruck_in_Englisch = nein");
  f.Line("Ausdruck_Deckblatt = ja");
  f.Line("Echodruck_Eingabedatei = ja");
  f.Line("Langausdr_TragfaehigkeiT = ja");
  f.Empty();
  f.Line("$ Plotsteuerung");
  f.Empty();
  for (const char* c : {"Plotformat = a2h a2h", "Plotvergroesserung = 40 40", "Plot_Eingriff = 1",
                        "Plot_Zaehnezahl = 4", "Plot_Vergr_Eingr = 10", "Plotgenauigkeit = 0.00001 0.00001",
                        "Plot_Fertigverzahnung = 1 1", "Plot_Verzahnung_w1 = 1 1", "Plot_Verzahnung_w2 = 1 1",
                        "Plot_Werkzeug1 = 1 1", "Plot_Werkzeug2 = 1 1", "Plot_Drehwinkel = .1",
                        "Plot_Teilkreis = 1 1", "Plot_Waelzkreis = 1 1", "Plot_Gegenrad_Kopfbahn = 1 1"})
    f.Line(c);
  f.Empty(2);

  // Pre-cutting tools: gear 1 lists the tip radius before the dedendum, gear 2 after it.
  auto preCutting = [&f](const tZahnrad& g, bool radiusFirst) {
    f.Line("$ " + g.Wkz0);
    f.Empty();
    f.Num(ToolKey("Kopfhoehenfaktor"), g.h_aP0Star, 11, 6);
    if (radiusFirst) {
      f.Num(ToolKey("Kopfabrundungsfaktor"), g.rho_aP0Star, 11, 6);
      f.Num(ToolKey("Fusshoehenfaktor"), g.h_fP0Star, 11, 6);
    } else {
      f.Num(ToolKey("Fusshoehenfaktor"), g.h_fP0Star, 11, 6);
      f.Num(ToolKey("Kopfabrundungsfaktor"), g.rho_aP0Star, 11, 6);
    }
    f.Num(ToolKey("Fussformhoehenfaktor"), g.h_FfP0Star, 11, 6);
    f.Num(ToolKey("Protuberanzbetrag"), g.pr_tP0Star * g.m_n, 11, 6);
    f.Num(ToolKey("Protuberanzwinkel"), Deg(g.alpha_tprP0), 15, 12);
    f.Empty();
  };
  auto finishing = [&f](const tZahnrad& g) {
    f.Line("$ " + g.Wkz1);
    f.Empty();
    f.Num(ToolKey("Kopfhoehenfaktor"), g.h_aP1Star, 11, 6);
    f.Num(ToolKey("Fusshoehenfaktor"), g.h_fP1Star, 11, 6);
    f.Num(ToolKey("Kopfabrundungsfaktor"), g.rho_aP1Star, 11, 6);
    f.Num(ToolKey("Fussformhoehenfaktor"), g.h_FfP1Star, 11, 6);
    f.Empty(2);
  };
  preCutting(g1, true);
  preCutting(g2, false);
  finishing(g1);
  finishing(g2);

  f.Line("$ Konfigurationsdaten");
  f.Empty();
  f.Line("Paarungskontr_Zu_Rad_1   = ja");
  f.Line("Paarungskontr_Zu_Rad_2   = ja");
  f.Line("Eingr_Stoerung_Kontr_R_1 = ja");
  f.Line("Eingr_Stoerung_Kontr_R_2 = ja");
  f.Empty(2);
  f.Line("$ Ende");
  f.Empty();
  return std::move(f.lines);
}

std::vector<std::string> WriteSteFile(tSgsDesign& design, const std::filesystem::path& fileName) {
  std::vector<std::string> lines = SteFileLines(design);
  WriteLinesCRLF(fileName, lines);
  return lines;
}
