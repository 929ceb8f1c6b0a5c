#include "spgs/spgsste.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "spgs/spgsdesign.h"

namespace {
std::string F(double v, int w, int d) { return FloatToStrW(v, w, d); }
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// A key of a tool section: left-aligned in 24 characters, then "= ".
std::string ToolKey(const std::string& key) {
  return key + std::string(key.size() < 24 ? 24 - key.size() : 0, ' ') + "= ";
}

// A rack-type tool section (external gears); digit 0 pre-cutting, 1 finishing.
void RackSection(std::vector<std::string>& L, const tZahnrad& g, int digit, bool sun) {
  if (digit == 0) {
    L.push_back("$ " + g.Wkz0);
    L.push_back(ToolKey("Kopfhoehenfaktor") + F(g.h_aP0Star, 8, 6));
    L.push_back(ToolKey("Kopfabrundungsfaktor") + F(g.rho_aP0Star, 8, 6));
    L.push_back(ToolKey("Fusshoehenfaktor") + F(g.h_fP0Star, 8, 6));
    L.push_back(ToolKey("Fussformhoehenfaktor") + F(g.h_FfP0Star, 8, 6));
    L.push_back(ToolKey("Protuberanzbetrag") + F(g.pr_tP0Star * g.m_n, 8, 6));
    L.push_back(ToolKey("Protuberanzwinkel") + (sun ? F(Deg(g.alpha_tprP0), 14, 12) : F(Deg(g.alpha_tprP0), 8, 6)));
  } else {
    L.push_back("$ " + g.Wkz1);
    L.push_back(ToolKey("Kopfhoehenfaktor") + F(g.h_aP1Star, 8, 6));
    L.push_back(ToolKey("Kopfabrundungsfaktor") + F(g.rho_aP1Star, 8, 6));
    L.push_back(ToolKey("Fusshoehenfaktor") + F(g.h_fP1Star, 8, 6));
    L.push_back(ToolKey("Fussformhoehenfaktor") + F(g.h_FfP1Star, 8, 6));
  }
  L.push_back("");
}

// A pinion-type cutter section (the ring gear).
void CutterSection(std::vector<std::string>& L, const tZahnrad& g, int digit) {
  if (digit == 0) {
    L.push_back("$ " + g.Wkz0);
    L.push_back(ToolKey("SR_Kopfhoehenfaktor") + F(g.h_aP0Star, 8, 6));
    L.push_back(ToolKey("SR_Kopfabrundungsfaktor") + F(g.rho_aP0Star, 8, 6));
    L.push_back(ToolKey("SR_Fusshoehenfaktor") + F(g.h_fP0Star, 8, 6));
    L.push_back(ToolKey("SR_Fussformhoehenfaktor") + F(g.h_FfP0Star, 8, 6));
    L.push_back(ToolKey("SR_Zaehnezahl") + std::to_string(g.SRz0));
    L.push_back(ToolKey("SR_Profilverschiebung") + F(g.SRx0, 6, 4));
    L.push_back(ToolKey("SR_Protuberanzbetrag") + F(g.pr_tP0Star * g.m_n, 6, 4));
    L.push_back(ToolKey("SR_Protuberanzhoehe") + F(g.h_prP0Star * g.m_n, 6, 4));
  } else {
    L.push_back("$ " + g.Wkz1);
    L.push_back(ToolKey("SR_Kopfhoehenfaktor") + F(g.h_aP1Star, 8, 6));
    L.push_back(ToolKey("SR_Kopfabrundungsfaktor") + F(g.rho_aP1Star, 8, 6));
    L.push_back(ToolKey("SR_Fusshoehenfaktor") + F(g.h_fP1Star, 8, 6));
    L.push_back(ToolKey("SR_Fussformhoehenfaktor") + F(g.h_FfP1Star, 8, 6));
    L.push_back(ToolKey("SR_Zaehnezahl") + std::to_string(g.SRz1));
    L.push_back(ToolKey("SR_Profilverschiebung") + F(g.SRx1, 6, 4));
  }
  L.push_back("");
}

std::vector<std::string> FileLines(const tSpgsDesign& d, int m, const std::string& date) {
  const tZahnrad& g1 = m == 0 ? d.Sun : d.PlanetH;
  const tZahnrad& g2 = m == 0 ? d.PlanetZ : d.RingGear;
  const int i1 = m == 0 ? kSun : kPlanetH, i2 = i1 + 1;
  auto pair = [](const std::string& a, const std::string& b) { return a + " " + b; };
  auto pf = [&](double tZahnrad::*f, int w, int dd) { return pair(F(g1.*f, w, dd), F(g2.*f, w, dd)); };
  auto ps = [&](std::string tZahnrad::*f) { return pair(g1.*f, g2.*f); };
  std::vector<std::string> L;
  auto add = [&](std::string s) { L.push_back(std::move(s)); };
  add("");
  add("$ Anfang");
  add("");
  add("");
  add(m == 0 ? "# tSpgs: sun - planet " : "# tSpgs: planet - ring gear ");
  add("");
  add("# This file is created by Kvt.exe");
  add("");
  add("# Date: " + date);
  add("");
  add("$ Allgemeine_Daten");
  add("");
  add("       Benutzertext1 = " + d.Benutzertext1);
  add("       Benutzertext2 = " + d.Benutzertext2);
  add("");
  add("          Rechen_Nr1 = " + d.Rechen_Nr1);
  add("          Rechen_Nr2 = " + d.Rechen_Nr2);
  add("");
  add("           Ident_Nr1 = " + d.Ident_Nr1);
  add("           Ident_Nr2 = " + d.Ident_Nr2);
  add("");
  add("      Zeichnungs_Nr1 = " + d.Zeichnungs_Nr1);
  add("      Zeichnungs_Nr2 = " + d.Zeichnungs_Nr2);
  add("");
  add("Kundenzeichnungs_Nr1 = " + d.Kundenzeichnungs_Nr1);
  add("Kundenzeichnungs_Nr2 = " + d.Kundenzeichnungs_Nr2);
  add("");
  add("");
  add("$ Geometriedaten");
  add("");
  add("Normalmodul = " + F(g1.m_n, 6, 6));
  add("Eingriffswinkel = " + F(Deg(g1.alpha_n), 6, 6));
  add("Achsabstand = " + F(d.a, 6, 6));
  add("Schraegungswinkel = " + F(Deg(g1.beta), 6, 6));
  add("Zaehnezahl = " + pair(std::to_string(g1.z), std::to_string(g2.z)));
  add("KopfkreisDM = " + pf(&tZahnrad::d_a, 6, 6));
  add("Zahnbreite = " + pf(&tZahnrad::b, 6, 6));
  add("Br.Mittenversatz = " + F(m == 0 ? d.bmvZP : d.bmvPH, 6, 6));
  add("Profilverschiebung_N = " + F(g1.x, 9, 6) + " % ");
  add("Fase = " + pf(&tZahnrad::b_K, 6, 6));
  add("Kopfkantenbruch = " + pf(&tZahnrad::h_K, 6, 6));
  add("Kopfspielfaktor = " + pf(&tZahnrad::cStar, 6, 6));
  add("Min_Zahnkopfdicke* = " + pf(&tZahnrad::s_anStar, 6, 6));
  add("Bearbeitungszugabe = " + pf(&tZahnrad::q, 6, 6));
  add("Werkzeug_Vorverz. = " + ps(&tZahnrad::Wkz0));
  add("Werkzeug_Fertigverz. = " + ps(&tZahnrad::Wkz1));
  add("DIN_Qualitaet = " + pair(std::to_string(g1.DIN_Q), std::to_string(g2.DIN_Q)));
  add("ISO_Qualitaet = " + pair(std::to_string(g1.ISO_Q), std::to_string(g2.ISO_Q)));
  add("Abmass_Tol_Reihe = " + ps(&tZahnrad::Abmass_Tol_Reihe));
  add("");
  add("");
  add("$ Tragfaehigkeit_allgem");
  add("");
  add("Drehmoment = " + F(m == 0 ? d.T_ZperPlanet : d.T_P, 6, 6));
  add("Drehmoment_stat = " + F(m == 0 ? d.T_ZstatPerPlanet : d.T_Pstat, 6, 6));
  add("Drehzahl = " + F(m == 0 ? d.n_Z : d.n_P, 6, 6));
  add("Schmierstoff = " + d.Schmierstoff);
  add("Oeltemperatur = " + F(d.Oeltemperatur, 2, 1));
  add("Werkstoff = " + ps(&tZahnrad::Werkstoff));
  add("Flanken_geschnitten = " + d.Flanken_geschnitten[m]);
  add("Breiten_korrigiert = " + d.Breiten_korrigiert[m]);
  add("Rauhtiefe_Flanke = " + pf(&tZahnrad::R_zH, 4, 2));
  add("Rauhtiefe_Fuss = " + pf(&tZahnrad::R_zF, 4, 2));
  add("Arithm_Mittenrauhw_FL = " + pf(&tZahnrad::R_aH, 4, 2));
  add("Arithm_Mittenrauhw_Fuss = " + pf(&tZahnrad::R_aF, 4, 2));
  add("Betriebsstunden = " + F(d.L_h, 3, 1));
  add("Wechsellastfaktor = " + pair(F(d.Y_A[i1], 4, 2), F(d.Y_A[i2], 4, 2)));
  add("Kraftaufteilungsfaktor = " + F(d.K_gamma[m], 4, 2));
  add("Rel_Kranzdicke = " + pf(&tZahnrad::s_rStar, 10, 8));
  add("Rel_Stegbreite = " + pf(&tZahnrad::b_sbStar, 4, 2));
  add("");
  add("$ TR_DIN3990_1987");
  add("");
  add("ISO_6336_2006 = " + d.ISO_6336_2006[m]);
  add("VDI_2737 = " + d.VDI_2737);
  add("FVA_54 = " + d.FVA_54[m]);
  add("Ausdruck_FVA45 = " + d.Ausdruck_FVA45);
  add("Ausdruck_FVA166 = " + d.Ausdruck_FVA166[m]);
  add("Druckergrafik = " + d.Druckergrafik[m]);
  add("Unlegiertes_Oel = " + d.Unlegiertes_Oel);
  add("Einlauf = " + d.Einlauf[m]);
  add("Gruebchen_zulaessig = " + ps(&tZahnrad::Gruebchen_Zulaessig));
  add("Mind_Sicherheit_Flanke = " + F(d.S_Hmin[m], 5, 3));
  add("Mind_Sicherheit_Fuss = " + F(d.S_Fmin[m], 5, 3));
  add("Anwendungsfaktor = " + F(d.K_A, 5, 3));
  add("Dynamikfaktor = " + F(d.K_v[m], 5, 3));
  add("Breitenfaktor_K_Hbeta = " + F(d.K_Hbeta[m], 5, 3));
  add("Stirnfaktor_K_Halfa = " + F(d.K_Halpha[m], 5, 3));
  add("Breitenfaktor_K_Fbeta = " + F(d.K_Fbeta[m], 5, 3));
  add("Stirnfaktor_K_Falfa = " + F(d.K_Falpha[m], 5, 3));
  add("Schmierungsfaktor_X_S = " + F(d.X_S[m], 5, 3));
  add("Groessenfaktor_Y_X = " + pair(F(d.Y_X[i1], 5, 3), F(d.Y_X[i2], 5, 3)));
  add("Groessenfaktor_Z_X = " + pair(F(d.Z_X[i1], 5, 3), F(d.Z_X[i2], 5, 3)));
  add("");
  add("");
  add("$ Ausdrucksteuerung");
  add("");
  add("Ausdruck_in_Englisch = " + d.Ausdruck_in_Englisch);
  add("Ausdruck_Deckblatt = " + d.Ausdruck_Deckblatt);
  add("Echodruck_Eingabedatei = " + d.Echodruck_Eingabedatei);
  add("Langausdr_Tragfaehigkeit = " + d.Langausdr_Tragfaehigkeit);
  add("");
  add("");
  add("$ Plotsteuerung");
  add("");
  for (const char* s : {"Plotformat = a4h a4h", "Plotvergroesserung = 40 40", "Plot_Eingriff = 1", "Plot_Zaehnezahl = 4",
                        "Plot_Vergr_Eingr = 20 20", "Plotgenauigkeit = 0.00001 0.00001", "Plot_Fertigverzahnung = 1 1",
                        "Plot_Verzahnung_w1 = 1 1", "Plot_Verzahnung_w2 = 1 1", "Plot_Werkzeug1 = 1 1",
                        "Plot_Werkzeug2 = 1 1", "Plot_Drehwinkel = .1 .1", "Plot_Teilkreis = 1 1",
                        "Plot_Waelzkreis = 1 1", "Plot_Gegenrad_Kopfbahn = 1 1"})
    add(s);
  add("");
  add("");
  if (m == 0) {
    RackSection(L, d.Sun, 0, true);
    RackSection(L, d.PlanetZ, 0, false);
    RackSection(L, d.Sun, 1, true);
    RackSection(L, d.PlanetZ, 1, false);
  } else {
    RackSection(L, d.PlanetH, 0, false);
    CutterSection(L, d.RingGear, 0);
    RackSection(L, d.PlanetH, 1, false);
    CutterSection(L, d.RingGear, 1);
    add("");
  }
  add("$ Konfigurationsdaten");
  add("");
  add("Paarungskontr_Zu_Rad_1   = ja");
  add("Paarungskontr_Zu_Rad_2   = ja");
  add("Eingr_Stoerung_Kontr_R_1 = ja");
  add("Eingr_Stoerung_Kontr_R_2 = ja");
  add("");
  add("");
  add("$ Ende");
  return L;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec) && !ec;
}
}  // namespace

std::string SpgsDateText(const std::tm& t) {
  return std::to_string(t.tm_year + 1900) + "-" + Two(t.tm_mon + 1) + "-" + Two(t.tm_mday) + " " + Two(t.tm_hour) +
         ":" + Two(t.tm_min) + ":" + Two(t.tm_sec);
}

std::array<std::vector<std::string>, 2> SpgsSteLines(const tSpgsDesign& d, const std::tm& now) {
  std::string date = SpgsDateText(now);
  return {FileLines(d, 0, date), FileLines(d, 1, date)};
}

void WriteSteFiles(const tSpgsDesign& d) {
  auto files = SpgsSteLines(d, UserIO().Now());
  auto first = UserIO().SaveDialog("Save STplus data for sun-planets:", "", {});
  if (first) WriteLinesCRLF(*first, files[0]);
  // The bound is the user: every answer either writes, or cancels, or asks again.
  for (;;) {
    auto second = UserIO().SaveDialog("Save STplus data for planets-ring gear:", "", {});
    if (!second) return;
    if (first && SameFile(*first, *second)) {
      UserIO().ShowMessage("\"" + PathString(*second) +
                           "\" already holds the sun-planet data. Please choose another name for the planet-ring gear "
                           "data.");
      continue;
    }
    WriteLinesCRLF(*second, files[1]);
    return;
  }
}
