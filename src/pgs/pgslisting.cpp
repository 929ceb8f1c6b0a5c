#include "pgs/pgslisting.h"

#include <array>
#include <initializer_list>

#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/stewriter.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"

namespace {

class tListing {
public:
  void Empty(int n = 1) {
    for (int i = 0; i < n; ++i) lines_.emplace_back();
  }
  void Line(std::string l) { lines_.push_back(std::move(l)); }
  // "key = " and the values, one blank between them.
  void Texts(const std::string& key, std::initializer_list<std::string> values) {
    std::string l = key + " = ";
    bool first = true;
    for (const std::string& v : values) {
      if (!first) l += ' ';
      l += v;
      first = false;
    }
    lines_.push_back(std::move(l));
  }
  void Numbers(const std::string& key, std::initializer_list<double> values, int w, int d) {
    std::string l = key + " = ";
    bool first = true;
    for (double v : values) {
      if (!first) l += ' ';
      l += FloatToStrW(v, w, d);
      first = false;
    }
    lines_.push_back(std::move(l));
  }
  void Ints(const std::string& key, std::initializer_list<int> values) {
    std::string l = key + " = ";
    bool first = true;
    for (int v : values) {
      if (!first) l += ' ';
      l += std::to_string(v);
      first = false;
    }
    lines_.push_back(std::move(l));
  }
  // A label of the derived block and its values 15:d, five blanks between them.
  void Derived(const std::string& label, std::initializer_list<double> values, int d = 4) {
    std::string l = label;
    bool first = true;
    for (double v : values) {
      if (!first) l += "     ";
      l += FloatToStrW(v, 15, d);
      first = false;
    }
    lines_.push_back(std::move(l));
  }
  void Section(const std::string& name) {
    lines_.push_back("$ " + name);
    Empty();
  }
  std::vector<std::string> Take() { return std::move(lines_); }

private:
  std::vector<std::string> lines_;
};

std::string Padded(const char* key) { return StePaddedKey(key, 23); }

// A K_B factor: exactly 0 is "%".
std::string KB(double v) { return v == 0 ? std::string("%") : FloatToStrW(v, 7, 2); }

std::string Heading(const char* name) {
  return std::string("- - - - - - - - - - - - - ") + name + ": - - - - - - - - - - - - -";
}

// The listing's head and the user texts.
void ListGeneralData(tListing& f, const tPgsDesign& s) {
  f.Line("----------------------------------------------");
  f.Empty();
  f.Line("Ausgabe Daten [ Sonne - Planet - Hohlrad ]");
  f.Empty(2);
  f.Line("$ Anfang");
  f.Empty(2);
  f.Section("Allgemeine_Daten");
  const std::array<const std::string*, 10> texts = {&s.Benutzertext1,  &s.Benutzertext2,  &s.Rechen_Nr1,
                                                    &s.Rechen_Nr2,     &s.Ident_Nr1,      &s.Ident_Nr2,
                                                    &s.Zeichnungs_Nr1, &s.Zeichnungs_Nr2, &s.Kundenzeichnungs_Nr1,
                                                    &s.Kundenzeichnungs_Nr2};
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string key = kSteUserTextKeys[i];
    f.Line(std::string(20 - key.size(), ' ') + key + " =  " + *texts[i]);
    if (i % 2 == 1) f.Empty();
  }
  f.Empty();
}

// The geometry of the three gears and the mesh.
void ListGeometry(tListing& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  f.Section("Geometriedaten");
  f.Numbers("Normalmodul", {Z.m_n, P.m_n, H.m_n}, 15, 4);
  f.Numbers("Eingriffswinkel", {Deg(Z.alpha_n), Deg(P.alpha_n), Deg(H.alpha_n)}, 15, 4);
  f.Numbers("Achsabstand", {s.a}, 15, 4);
  f.Numbers("Schraegungswinkel", {Deg(Z.beta), Deg(P.beta), Deg(H.beta)}, 15, 4);
  f.Ints("Zaehnezahl", {Z.z, P.z, H.z});
  f.Numbers("KopfkreisDM", {Z.d_a, P.d_a, H.d_a}, 15, 4);
  f.Numbers("Zahnbreite", {Z.b, P.b, H.b}, 15, 4);
  f.Numbers("Br.Mittenversatz", {s.b_mvZP, s.b_mvPH}, 15, 4);
  f.Numbers("Profilverschiebung_N", {Z.x, P.x, H.x}, 15, 4);
  f.Numbers("Fase", {Z.b_K, P.b_K, H.b_K}, 15, 4);
  f.Numbers("Kopfkantenbruch", {Z.h_K, P.h_K, H.h_K}, 15, 4);
  f.Numbers("Kopfspielfaktor", {Z.cStar, P.cStar, H.cStar}, 15, 4);
  f.Numbers("Min_Zahnkopfdicke*", {Z.s_anStar, P.s_anStar, H.s_anStar}, 15, 4);
  f.Numbers("Bearbeitungszugabe", {Z.q, P.q, H.q}, 15, 4);
  f.Texts("Werkzeug_Vorverz.", {Z.Wkz0, P.Wkz0, H.Wkz0});
  f.Texts("Werkzeug_Fertigverz.", {Z.Wkz1, P.Wkz1, H.Wkz1});
  f.Ints("DIN_Qualitaet", {Z.DIN_Q, P.DIN_Q, H.DIN_Q});
  f.Ints("ISO_Qualitaet", {Z.ISO_Q, P.ISO_Q, H.ISO_Q});
  f.Texts("Abmass_Tol_Reihe", {Z.Abmass_Tol_Reihe, P.Abmass_Tol_Reihe, H.Abmass_Tol_Reihe});
  f.Empty(2);
}

// Loads, lubrication, materials, roughness and the load spectrum.
void ListLoadCapacityData(tListing& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  f.Section("Tragfaehigkeit_Allgem");
  f.Numbers("Drehmoment", {s.T_Z}, 15, 3);
  f.Numbers("Drehzahl", {s.n_Z}, 15, 3);
  f.Numbers("Stegdrehzahl", {s.n_S}, 15, 3);
  f.Texts("Rad_1_treibt", {s.Rad_1_treibt});
  f.Ints("Anz_Planeten", {s.p});
  f.Texts("Rad_1_treibt", {s.Rad_1_treibt});
  f.Texts("Schmierstoff", {s.Schmierstoff});
  f.Numbers("Oeltemperatur", {s.Oeltemperatur}, 15, 3);
  f.Texts("Werkstoff", {Z.Werkstoff, P.Werkstoff, H.Werkstoff});
  f.Texts("Flanken_geschnitten", {s.Flanken_geschnittenZP, s.Flanken_geschnittenPH});
  f.Texts("Breiten_korrigiert", {s.Breiten_korrigiertZP, s.Breiten_korrigiertPH});
  f.Numbers("Rauhtiefe_Flanke", {Z.R_zH, P.R_zH, H.R_zH}, 15, 4);
  f.Numbers("Rauhtiefe_Fuss", {Z.R_zF, P.R_zF, H.R_zF}, 15, 4);
  f.Numbers("Arithm_Mittenrauhw_FL", {Z.R_aH, P.R_aH, H.R_aH}, 15, 4);
  f.Numbers("Arithm_Mittenrauhw_Fuss", {Z.R_aF, P.R_aF, H.R_aF}, 15, 4);
  f.Numbers("Betriebsstunden", {s.L_h}, 15, 3);
  f.Numbers("Wechsellastfaktor", {s.Y_AZ, s.Y_AP, s.Y_AH}, 15, 4);
  f.Numbers("Kraftaufteilungsfaktor", {s.K_gammaZP, s.K_gammaPH}, 15, 4);
  f.Numbers("Rel_Kranzdicke", {Z.s_rStar, P.s_rStar, H.s_rStar}, 15, 4);
  f.Numbers("Rel_Stegbreite", {Z.b_sbStar, P.b_sbStar, H.b_sbStar}, 15, 4);
  f.Empty();
  for (const tLoadCase& c : s.LoadSpectrum) f.Line(LoadCaseSteLine(c));
  f.Empty(2);
}

// The rating options and factors of the DIN 3990 / ISO 6336 calculation.
void ListDin3990Options(tListing& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  f.Section("TR_DIN3990_1987");
  f.Texts("ISO_6336_2006", {s.ISO_6336_2006ZP, s.ISO_6336_2006PH});
  f.Texts("VDI_2737", {s.VDI_2737});
  f.Texts("FVA_389", {s.FVA_389});
  f.Texts("FVA_54", {s.FVA_54ZP, s.FVA_54PH});
  f.Texts("Ausdruck_FVA45", {s.Ausdruck_FVA45});
  f.Texts("Ausdruck_FVA166", {s.Ausdruck_FVA166ZP, s.Ausdruck_FVA166PH});
  f.Texts("Druckergrafik", {s.DruckergrafikZP, s.DruckergrafikPH});
  f.Texts("Unlegiertes_Oel", {s.Unlegiertes_Oel});
  f.Texts("Einlauf", {s.EinlaufZP, s.EinlaufPH});
  f.Texts("Gruebchen_zulaessig", {Z.Gruebchen_Zulaessig, P.Gruebchen_Zulaessig, H.Gruebchen_Zulaessig});
  f.Numbers("Mind_Sicherheit_Flanke", {s.S_HminZP, s.S_HminPH}, 15, 4);
  f.Numbers("Mind_Sicherheit_Fuss", {s.S_FminZP, s.S_FminPH}, 15, 4);
  f.Numbers("Anwendungsfaktor", {s.K_A}, 15, 4);
  f.Numbers("Dynamikfaktor", {s.K_vZP, s.K_vPH}, 15, 4);
  f.Numbers("Breitenfaktor_K_Hbeta", {s.K_HbetaZP, s.K_HbetaPH}, 15, 4);
  f.Numbers("Stirnfaktor_K_Halfa", {s.K_HalphaZP, s.K_HalphaPH}, 15, 4);
  f.Numbers("Breitenfaktor_K_Fbeta", {s.K_FbetaZP, s.K_FbetaPH}, 15, 4);
  f.Numbers("Stirnfaktor_K_Falfa", {s.K_FalphaZP, s.K_FalphaPH}, 15, 4);
  f.Numbers("Schmierungsfaktor_X_S", {s.X_SZP, s.X_SPH}, 15, 4);
  f.Numbers("Groessenfaktor_Y_X", {s.Y_XZ, s.Y_XP, s.Y_XH}, 15, 4);
  f.Numbers("Groessenfaktor_Z_X", {s.Z_XZ, s.Z_XP, s.Z_XH}, 15, 4);
  f.Empty(2);
}

// The rating options of the scuffing calculation to ISO/TR 13989.
void ListIsoTr13989Options(tListing& f, const tPgsDesign& s) {
  f.Section("TR_ISO_TR_13989");
  f.Texts("ISO_TR_13989", {s.ISO_TR_13989ZP, s.ISO_TR_13989PH});
  f.Numbers("Anwendungsfaktor", {s.K_A13989ZP, s.K_A13989PH}, 5, 3);
  f.Texts("K_Faktoren_aus_ISO", {s.K_Faktoren_aus_ISOZP, s.K_Faktoren_aus_ISOPH});
  f.Numbers("Ext_Axialkraft", {s.F_a13989ZP, s.F_a13989PH}, 9, 3);
  f.Numbers("VDrehwinkel", {s.phi13989ZP, s.phi13989PH}, 9, 3);
  f.Texts("Profilkorr_ue_u_dim", {s.Profilkorr_ue_u_dimZP, s.Profilkorr_ue_u_dimPH});
  f.Texts("Stirnfaktor_K_Balfa", {KB(s.K_BalphaZP), KB(s.K_BalphaPH)});
  f.Texts("Breitenfaktor_K_Bbeta", {KB(s.K_BbetaZP), KB(s.K_BbetaPH)});
  f.Empty(2);
}

// What the rating prints.
void ListPrintControl(tListing& f, const tPgsDesign& s) {
  f.Section("Ausdrucksteuerung");
  f.Texts("Ausdruck_in_Englisch", {s.Ausdruck_in_Englisch});
  f.Texts("Ausdruck_Deckblatt", {s.Ausdruck_Deckblatt});
  f.Texts("Echodruck_Eingabedatei", {s.Echodruck_Eingabedatei});
  f.Texts("Langausdr_Tragfaehigkeit", {s.Langausdr_Tragfaehigkeit});
  f.Empty(2);
}

// The plot texts: the mesh lines have two, the others three.
void ListPlotControl(tListing& f, const tPgsDesign& s) {
  f.Section("Plotsteuerung");
  // The literal of each line and the key the stage keeps its texts under.
  const std::pair<const char*, const char*> plot[] = {
      {"Plotformat", "Plotformat"},
      {"Plotvergroesserung", "Plotvergroesserung"},
      {"Plot_Eingriff", "Plot_Eingriff"},
      {"Plot_Zaehnezahl", "Plot_Zaehnezahl"},
      {"Plot_Vergr_Eingr", "Plot_Vergr_Eingr"},
      {"Plotgenauigkeit", "Plotgenauigkeit"},
      {"Plot_Fertigverzahnung", "Plot_Fertigverzahnung"},
      {"Plot_Verzahnung_W1", "Plot_Verzahnung_w1"},
      {"Plot_Verzahnung_W2", "Plot_Verzahnung_w2"},
      {"Plot_Werkzeug1", "Plot_Werkzeug1"},
      {"Plot_Werkzeug2", "Plot_Werkzeug2"},
      {"Plot_Drehwinkel", "Plot_Drehwinkel"},
      {"Plot_Teilkreis", "Plot_Teilkreis"},
      {"Plot_Waelzkreis", "Plot_Waelzkreis"},
      {"Plot_Gegenrad_Kopfbahn", "Plot_Gegenrad_Kopfbahn"},
  };
  for (const auto& [literal, key] : plot) {
    std::array<std::string, 3> t;
    if (auto it = s.PlotTexts.find(key); it != s.PlotTexts.end()) t = it->second;
    const std::string k = key;
    const bool mesh = k == "Plot_Eingriff" || k == "Plot_Zaehnezahl" || k == "Plot_Vergr_Eingr";
    if (mesh)
      f.Texts(literal, {t[0], t[1]});
    else
      f.Texts(literal, {t[0], t[1], t[2]});
  }
  f.Empty(2);
}

// The six tool blocks of the file, every number 15:6.
void ListTools(tListing& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  auto num = [&f](const char* key, double v) { f.Line(Padded(key) + " = " + FloatToStrW(v, 15, 6)); };
  auto intLine = [&f](const char* key, int v) { f.Line(Padded(key) + " = " + std::to_string(v)); };
  for (const tZahnrad* g : {&Z, &P}) {
    f.Line("$ " + g->Wkz0);
    num("Kopfhoehenfaktor", g->h_aP0Star);
    num("Kopfabrundungsfaktor", g->rho_aP0Star);
    num("Fusshoehenfaktor", g->h_fP0Star);
    num("Fussformhoehenfaktor", g->h_FfP0Star);
    num("Protuberanzbetrag", g->pr_tP0Star * Z.m_n);
    num("Protuberanzwinkel", g->alpha_tprP0);
    f.Empty();
  }
  f.Line("$ " + H.Wkz0);
  num("SR_Kopfhoehenfaktor", H.h_aP0Star);
  num("SR_Kopfabrundungsfaktor", H.rho_aP0Star);
  num("SR_Fusshoehenfaktor", H.h_fP0Star);
  num("SR_Fussformhoehenfaktor", H.h_FfP0Star);
  intLine("SR_Zaehnezahl", H.SRz0);
  num("SR_Profilverschiebung", H.SRx0);
  num("SR_Protuberanzbetrag", H.pr_tP0Star * Z.m_n);
  num("SR_Protuberanzhoehe", H.h_prP0Star * H.m_n);
  f.Empty();
  for (const tZahnrad* g : {&Z, &P}) {
    f.Line("$ " + g->Wkz1);
    num("Kopfhoehenfaktor", g->h_aP1Star);
    num("Kopfabrundungsfaktor", g->rho_aP1Star);
    num("Fusshoehenfaktor", g->h_fP1Star);
    num("Fussformhoehenfaktor", g->h_FfP1Star);
    f.Empty();
  }
  f.Line("$ " + H.Wkz1);
  num("SR_Kopfhoehenfaktor", H.h_aP1Star);
  num("SR_Kopfabrundungsfaktor", H.rho_aP1Star);
  num("SR_Fusshoehenfaktor", H.h_fP1Star);
  num("SR_Fussformhoehenfaktor", H.h_FfP1Star);
  intLine("SR_Zaehnezahl", H.SRz1);
  num("SR_Profilverschiebung", H.SRx1);
  f.Empty(2);
  f.Line("$ Ende");
  f.Empty();
}

// Derived values: labels end with ": " at character 52.
void ListDerivedValues(tListing& f, const tPgsDesign& s) {
  const tZahnrad& Z = s.Sun;
  const tZahnrad& P = s.Planet;
  const tZahnrad& H = s.Ring;
  f.Derived("                Null-Achsabstand Sonne-Planet [mm]: ", {s.a_dZP});
  f.Derived("               Null-Achsabstand Sonne-Hohlrad [mm]: ", {s.a_dPH});
  f.Derived("        Betriebseingriffswinkel Sonne-Planet [DEG]: ", {Deg(s.alpha_wtZP)});
  f.Derived("      Betriebseingriffswinkel Planet-Hohlrad [DEG]: ", {Deg(s.alpha_wtPH)});
  f.Empty(2);
  f.Line(Heading("Überdeckungen"));
  f.Empty();
  f.Derived("                             Profilüberdeckung [-]: ", {s.eps_alphaZP, s.eps_alphaPH});
  f.Derived("                             Sprungüberdeckung [-]: ", {s.eps_betaZP, s.eps_betaPH});
  f.Derived("                             Gesamtüberdeckung [-]: ", {s.eps_gammaZP, s.eps_gammaPH});
  f.Empty(2);
  f.Line(Heading("Zahnraddaten"));
  f.Empty();
  f.Derived("                                   Stirnmodul [mm]: ", {Z.m_t, P.m_t, H.m_t});
  f.Empty(2);
  f.Line(Heading("Zahndicken"));
  f.Empty();
  f.Derived("                                Zahnkopfdicke [mm]: ", {Z.s_a, P.s_a, H.s_a});
  f.Derived("                       Zahndicke im Teilkreis [mm]: ", {Z.s_t, P.s_t, H.s_t});
  f.Empty(2);
  f.Line(Heading("Durchmesser"));
  f.Empty();
  f.Derived("                         Teilkreisdurchmesser [mm]: ", {Z.d, P.d, H.d});
  f.Derived("                   Ersatzteilkreisdurchmesser [mm]: ", {Z.d_n, P.d_n, H.d_n});
  f.Derived("                        Grundkreisdurchmesser [mm]: ", {Z.d_b, P.d_b, H.d_b});
  f.Derived("                  Ersatzgrundkreisdurchmesser [mm]: ", {Z.d_bn, P.d_bn, H.d_bn});
  f.Derived("                          Fußkreisdurchmesser [mm]: ", {Z.d_f, P.d_f, H.d_f});
  f.Empty(2);
  f.Line(Heading("Zahnhöhen"));
  f.Empty(2);
  f.Line(Heading("Winkel"));
  f.Empty();
  f.Derived("                        Stirneingriffswinkel [deg]: ", {Deg(Z.alpha_t), Deg(P.alpha_t), Deg(H.alpha_t)});
  f.Derived("                     Eingriffswinkel am Kopf [deg]: ", {Deg(Z.alpha_a), Deg(P.alpha_a), Deg(H.alpha_a)});
  f.Derived("             Eingriffswinkel am Wälzzylinder [deg]: ", {Deg(s.alpha_wtZP), Deg(s.alpha_wtPH)});
  f.Derived("                       Grundschrägungswinkel [deg]: ", {Deg(Z.beta_b), Deg(P.beta_b), Deg(H.beta_b)});
  f.Empty();
  f.Line(Heading("Tolerances"));
  f.Empty();
  f.Derived("                       A_Se [mm]: ", {Z.A_sne, P.A_sne, H.A_sne});
  f.Empty();
  f.Line(Heading("Faktoren"));
  f.Empty();
  f.Derived("                         PV-Summe Sonne-Planet [-]: ", {s.sum_xZP});
  f.Derived("                       PV-Summe Planet-Hohlrad [-]: ", {s.sum_xPH});
  f.Derived("                     Profilverschiebungsfaktor [-]: ", {Z.x, P.x, H.x});
  f.Derived("              Vorverzahnungsherstell-PV-Faktor [-]: ", {Z.x_E0, P.x_E0, H.x_E0});
  f.Derived("           Fertigverzahnungsherstell-PV-Faktor [-]: ", {Z.x_E1, P.x_E1, H.x_E1});
  f.Derived("                               Kopfhöhenfaktor [-]: ", {Z.h_aPStar, P.h_aPStar, H.h_aPStar});
  f.Derived("                                Fußhöhenfaktor [-]: ", {Z.h_fPStar, P.h_fPStar, H.h_fPStar});
  f.Derived("                               Fußradienfaktor [-]: ", {Z.rho_fPStar, P.rho_fPStar, H.rho_fPStar});
  f.Derived("                      Kopfhöhenänderungsfaktor [-]: ", {Z.k, P.k, H.k});
  f.Empty();
  f.Line(Heading("Momente und Drehzahlen"));
  f.Empty();
  f.Derived("                      Drehmoment in der Sonne [Nm]: ", {s.T_Z}, 3);
  f.Derived("                       Drehmoment im Planeten [Nm]: ", {s.T_P}, 3);
  f.Derived("                        Drehmoment im Hohlrad [Nm]: ", {s.T_H}, 3);
  f.Derived("                           Drehmoment im Steg [Nm]: ", {s.T_S}, 3);
  f.Derived("                               Drehzahl Sonne [Nm]: ", {s.n_Z}, 3);
  f.Derived("                            Drehzahl Planeten [Nm]: ", {s.n_P}, 3);
  f.Derived("                             Drehzahl Hohlrad [Nm]: ", {s.n_H}, 3);
  f.Derived("                                Drehzahl Steg [Nm]: ", {s.n_S}, 3);
  f.Empty(2);
}

}  // namespace

std::vector<std::string> PgsDataListing(const tPgsDesign& s) {
  tListing f;
  ListGeneralData(f, s);
  ListGeometry(f, s);
  ListLoadCapacityData(f, s);
  ListDin3990Options(f, s);
  ListIsoTr13989Options(f, s);
  ListPrintControl(f, s);
  ListPlotControl(f, s);
  ListTools(f, s);
  ListDerivedValues(f, s);
  return f.Take();
}
