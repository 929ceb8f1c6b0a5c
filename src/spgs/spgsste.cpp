#include "spgs/spgsste.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>

#include "app/stewriter.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnradste.h"
#include "spgs/spgsdesign.h"

namespace {
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::vector<std::string> FileLines(const tSpgsDesign& d, int m, const std::string& date) {
  const tZahnrad& g1 = m == 0 ? d.Sun : d.PlanetH;
  const tZahnrad& g2 = m == 0 ? d.PlanetZ : d.RingGear;
  const int i1 = m == 0 ? kSun : kPlanetH, i2 = i1 + 1;
  // A line of both gears' values of one field.
  tSteLines f;
  auto gears = [&](const char* key, double tZahnrad::*field, int w, int dd) {
    f.Numbers(key, {g1.*field, g2.*field}, w, dd);
  };
  auto gearTexts = [&](const char* key, std::string tZahnrad::*field) { f.Texts(key, {g1.*field, g2.*field}); };
  AddSteBegin(f);
  f.Line(m == 0 ? "# tSpgs: sun - planet " : "# tSpgs: planet - ring gear ");
  f.Empty();
  f.Line("# This file is created by Kvt.exe");
  f.Empty();
  f.Line("# Date: " + date);
  f.Empty();
  AddGeneralData(f, {d.Benutzertext1, d.Benutzertext2, d.Rechen_Nr1, d.Rechen_Nr2, d.Ident_Nr1, d.Ident_Nr2,
                     d.Zeichnungs_Nr1, d.Zeichnungs_Nr2, d.Kundenzeichnungs_Nr1, d.Kundenzeichnungs_Nr2});
  f.Section("Geometriedaten");
  f.Numbers("Normalmodul", {g1.m_n}, 6, 6);
  f.Numbers("Eingriffswinkel", {Deg(g1.alpha_n)}, 6, 6);
  f.Numbers("Achsabstand", {d.a}, 6, 6);
  f.Numbers("Schraegungswinkel", {Deg(g1.beta)}, 6, 6);
  f.Ints("Zaehnezahl", {g1.z, g2.z});
  gears("KopfkreisDM", &tZahnrad::d_a, 6, 6);
  gears("Zahnbreite", &tZahnrad::b, 6, 6);
  f.Numbers("Br.Mittenversatz", {m == 0 ? d.bmvZP : d.bmvPH}, 6, 6);
  // The first gear's profile shift; STplus derives the second one from the centre distance.
  f.Texts("Profilverschiebung_N", {SteNumber(g1.x, 9, 6), kSteAbsent, ""});
  gears("Fase", &tZahnrad::b_K, 6, 6);
  gears("Kopfkantenbruch", &tZahnrad::h_K, 6, 6);
  gears("Kopfspielfaktor", &tZahnrad::cStar, 6, 6);
  gears("Min_Zahnkopfdicke*", &tZahnrad::s_anStar, 6, 6);
  gears("Bearbeitungszugabe", &tZahnrad::q, 6, 6);
  gearTexts("Werkzeug_Vorverz.", &tZahnrad::Wkz0);
  gearTexts("Werkzeug_Fertigverz.", &tZahnrad::Wkz1);
  f.Ints("DIN_Qualitaet", {g1.DIN_Q, g2.DIN_Q});
  f.Ints("ISO_Qualitaet", {g1.ISO_Q, g2.ISO_Q});
  gearTexts("Abmass_Tol_Reihe", &tZahnrad::Abmass_Tol_Reihe);
  f.Empty(2);
  f.Section("Tragfaehigkeit_allgem");
  f.Numbers("Drehmoment", {m == 0 ? d.T_ZperPlanet : d.T_P}, 6, 6);
  f.Numbers("Drehmoment_stat", {m == 0 ? d.T_ZstatPerPlanet : d.T_Pstat}, 6, 6);
  f.Numbers("Drehzahl", {m == 0 ? d.n_Z : d.n_P}, 6, 6);
  f.Texts("Schmierstoff", {d.Schmierstoff});
  f.Numbers("Oeltemperatur", {d.Oeltemperatur}, 2, 1);
  gearTexts("Werkstoff", &tZahnrad::Werkstoff);
  f.Texts("Flanken_geschnitten", {d.Flanken_geschnitten[m]});
  f.Texts("Breiten_korrigiert", {d.Breiten_korrigiert[m]});
  gears("Rauhtiefe_Flanke", &tZahnrad::R_zH, 4, 2);
  gears("Rauhtiefe_Fuss", &tZahnrad::R_zF, 4, 2);
  gears("Arithm_Mittenrauhw_FL", &tZahnrad::R_aH, 4, 2);
  gears("Arithm_Mittenrauhw_Fuss", &tZahnrad::R_aF, 4, 2);
  f.Numbers("Betriebsstunden", {d.L_h}, 3, 1);
  f.Numbers("Wechsellastfaktor", {d.Y_A[i1], d.Y_A[i2]}, 4, 2);
  f.Numbers("Kraftaufteilungsfaktor", {d.K_gamma[m]}, 4, 2);
  gears("Rel_Kranzdicke", &tZahnrad::s_rStar, 10, 8);
  gears("Rel_Stegbreite", &tZahnrad::b_sbStar, 4, 2);
  f.Empty();
  f.Section("TR_DIN3990_1987");
  f.Texts("ISO_6336_2006", {d.ISO_6336_2006[m]});
  f.Texts("VDI_2737", {d.VDI_2737});
  f.Texts("FVA_54", {d.FVA_54[m]});
  f.Texts("Ausdruck_FVA45", {d.Ausdruck_FVA45});
  f.Texts("Ausdruck_FVA166", {d.Ausdruck_FVA166[m]});
  f.Texts("Druckergrafik", {d.Druckergrafik[m]});
  f.Texts("Unlegiertes_Oel", {d.Unlegiertes_Oel});
  f.Texts("Einlauf", {d.Einlauf[m]});
  gearTexts("Gruebchen_zulaessig", &tZahnrad::Gruebchen_Zulaessig);
  f.Numbers("Mind_Sicherheit_Flanke", {d.S_Hmin[m]}, 5, 3);
  f.Numbers("Mind_Sicherheit_Fuss", {d.S_Fmin[m]}, 5, 3);
  f.Numbers("Anwendungsfaktor", {d.K_A}, 5, 3);
  f.Numbers("Dynamikfaktor", {d.K_v[m]}, 5, 3);
  f.Numbers("Breitenfaktor_K_Hbeta", {d.K_Hbeta[m]}, 5, 3);
  f.Numbers("Stirnfaktor_K_Halfa", {d.K_Halpha[m]}, 5, 3);
  f.Numbers("Breitenfaktor_K_Fbeta", {d.K_Fbeta[m]}, 5, 3);
  f.Numbers("Stirnfaktor_K_Falfa", {d.K_Falpha[m]}, 5, 3);
  f.Numbers("Schmierungsfaktor_X_S", {d.X_S[m]}, 5, 3);
  f.Numbers("Groessenfaktor_Y_X", {d.Y_X[i1], d.Y_X[i2]}, 5, 3);
  f.Numbers("Groessenfaktor_Z_X", {d.Z_X[i1], d.Z_X[i2]}, 5, 3);
  f.Empty(2);
  AddPrintControl(f, {d.Ausdruck_in_Englisch, d.Ausdruck_Deckblatt, d.Echodruck_Eingabedatei,
                      d.Langausdr_Tragfaehigkeit});
  f.Empty(2);
  AddPlotControl(f, {"Plotformat = a4h a4h", "Plotvergroesserung = 40 40", "Plot_Eingriff = 1", "Plot_Zaehnezahl = 4",
                     "Plot_Vergr_Eingr = 20 20", "Plotgenauigkeit = 0.00001 0.00001", "Plot_Fertigverzahnung = 1 1",
                     "Plot_Verzahnung_w1 = 1 1", "Plot_Verzahnung_w2 = 1 1", "Plot_Werkzeug1 = 1 1",
                     "Plot_Werkzeug2 = 1 1", "Plot_Drehwinkel = .1 .1", "Plot_Teilkreis = 1 1",
                     "Plot_Waelzkreis = 1 1", "Plot_Gegenrad_Kopfbahn = 1 1"});
  f.Empty(2);
  // Tool blocks: keys padded to 23 characters, no empty line after the name, one after the block.
  // The sun's protuberance angle is written 14:12, a planet's 8:6; the ring gear is cut by a
  // pinion-type cutter.
  const tSteToolStyle rack{23, false, 8, 6};
  auto preCut = [&](const tZahnrad& g) {
    if (&g == &d.RingGear)
      AddCutterPreCutTool(f, g);
    else if (&g == &d.Sun)
      AddRackPreCutTool(f, g, rack, tSteRadius::BeforeDedendum, 14, 12);
    else
      AddRackPreCutTool(f, g, rack, tSteRadius::BeforeDedendum, 8, 6);
    f.Empty();
  };
  auto finish = [&](const tZahnrad& g) {
    if (&g == &d.RingGear)
      AddCutterFinishTool(f, g);
    else
      AddRackFinishTool(f, g, rack, tSteRadius::BeforeDedendum);
    f.Empty();
  };
  preCut(g1);
  preCut(g2);
  finish(g1);
  finish(g2);
  if (m == 1) f.Empty();
  AddSteEnd(f);
  return f.Take();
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
