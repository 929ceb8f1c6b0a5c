#include "spgs/spgsste.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>

#include "app/appstate.h"
#include "app/stewriter.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnradste.h"
#include "spgs/spgsdesign.h"

namespace {
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// One mesh of the stepped set and its file: mesh 0 is the sun with the planets' gear Z, mesh 1
// the planets' gear H with the ring gear.
struct tMeshFile {
  tMeshFile(const tSpgsDesign& design, int mesh)
      : d(design),
        m(mesh),
        g1(mesh == 0 ? design.Sun : design.PlanetH),
        g2(mesh == 0 ? design.PlanetZ : design.RingGear),
        i1(mesh == 0 ? kSun : kPlanetH),
        i2(i1 + 1) {}

  // A line of both gears' values of one field.
  void Gears(const char* key, double tZahnrad::*field, int w, int dd) { f.Numbers(key, {g1.*field, g2.*field}, w, dd); }
  void GearTexts(const char* key, std::string tZahnrad::*field) { f.Texts(key, {g1.*field, g2.*field}); }

  const tSpgsDesign& d;
  const int m;
  const tZahnrad& g1;
  const tZahnrad& g2;
  const int i1, i2;  // the gears' indices among the set's four
  tSteLines f;
};

// The head: which mesh the file holds, who made it and when.
void AddHead(tMeshFile& mf, const std::string& date) {
  tSteLines& f = mf.f;
  AddSteBegin(f);
  f.Line(mf.m == 0 ? "# tSpgs: sun - planet " : "# tSpgs: planet - ring gear ");
  f.Empty();
  f.Line("# This file is created by Kvt.exe");
  f.Empty();
  f.Line("# Date: " + date);
  f.Empty();
  const tSpgsDesign& d = mf.d;
  AddGeneralData(f, {d.Benutzertext1, d.Benutzertext2, d.Rechen_Nr1, d.Rechen_Nr2, d.Ident_Nr1, d.Ident_Nr2,
                     d.Zeichnungs_Nr1, d.Zeichnungs_Nr2, d.Kundenzeichnungs_Nr1, d.Kundenzeichnungs_Nr2});
}

// "$ Geometriedaten": module, pressure angle and helix angle of the first gear, both gears' values.
void AddGeometry(tMeshFile& mf) {
  tSteLines& f = mf.f;
  const tSpgsDesign& d = mf.d;
  const tZahnrad& g1 = mf.g1;
  const tZahnrad& g2 = mf.g2;
  f.Section("Geometriedaten");
  f.Numbers("Normalmodul", {g1.m_n}, 6, 6);
  f.Numbers("Eingriffswinkel", {Deg(g1.alpha_n)}, 6, 6);
  f.Numbers("Achsabstand", {d.a}, 6, 6);
  f.Numbers("Schraegungswinkel", {Deg(g1.beta)}, 6, 6);
  f.Ints("Zaehnezahl", {g1.z, g2.z});
  mf.Gears("KopfkreisDM", &tZahnrad::d_a, 6, 6);
  mf.Gears("Zahnbreite", &tZahnrad::b, 6, 6);
  f.Numbers("Br.Mittenversatz", {mf.m == 0 ? d.bmvZP : d.bmvPH}, 6, 6);
  // The first gear's profile shift; STplus derives the second one from the centre distance.
  f.Texts("Profilverschiebung_N", {SteNumber(g1.x, 9, 6), kSteAbsent, ""});
  mf.Gears("Fase", &tZahnrad::b_K, 6, 6);
  mf.Gears("Kopfkantenbruch", &tZahnrad::h_K, 6, 6);
  mf.Gears("Kopfspielfaktor", &tZahnrad::cStar, 6, 6);
  mf.Gears("Min_Zahnkopfdicke*", &tZahnrad::s_anStar, 6, 6);
  mf.Gears("Bearbeitungszugabe", &tZahnrad::q, 6, 6);
  mf.GearTexts("Werkzeug_Vorverz.", &tZahnrad::Wkz0);
  mf.GearTexts("Werkzeug_Fertigverz.", &tZahnrad::Wkz1);
  f.Ints("DIN_Qualitaet", {g1.DIN_Q, g2.DIN_Q});
  f.Ints("ISO_Qualitaet", {g1.ISO_Q, g2.ISO_Q});
  mf.GearTexts("Abmass_Tol_Reihe", &tZahnrad::Abmass_Tol_Reihe);
  f.Empty(2);
}

// "$ Tragfaehigkeit_allgem": the mesh's loads (the sun's per planet), the lubricant, the
// materials and the surfaces.
void AddLoadData(tMeshFile& mf) {
  tSteLines& f = mf.f;
  const tSpgsDesign& d = mf.d;
  const int m = mf.m;
  f.Section("Tragfaehigkeit_allgem");
  f.Numbers("Drehmoment", {m == 0 ? d.T_ZperPlanet : d.T_P}, 6, 6);
  f.Numbers("Drehmoment_stat", {m == 0 ? d.T_ZstatPerPlanet : d.T_Pstat}, 6, 6);
  f.Numbers("Drehzahl", {m == 0 ? d.n_Z : d.n_P}, 6, 6);
  f.Texts("Schmierstoff", {d.Schmierstoff});
  f.Numbers("Oeltemperatur", {d.Oeltemperatur}, 2, 1);
  mf.GearTexts("Werkstoff", &tZahnrad::Werkstoff);
  f.Texts("Flanken_geschnitten", {d.Flanken_geschnitten[m]});
  f.Texts("Breiten_korrigiert", {d.Breiten_korrigiert[m]});
  mf.Gears("Rauhtiefe_Flanke", &tZahnrad::R_zH, 4, 2);
  mf.Gears("Rauhtiefe_Fuss", &tZahnrad::R_zF, 4, 2);
  mf.Gears("Arithm_Mittenrauhw_FL", &tZahnrad::R_aH, 4, 2);
  mf.Gears("Arithm_Mittenrauhw_Fuss", &tZahnrad::R_aF, 4, 2);
  f.Numbers("Betriebsstunden", {d.L_h}, 3, 1);
  f.Numbers("Wechsellastfaktor", {d.Y_A[mf.i1], d.Y_A[mf.i2]}, 4, 2);
  f.Numbers("Kraftaufteilungsfaktor", {d.K_gamma[m]}, 4, 2);
  mf.Gears("Rel_Kranzdicke", &tZahnrad::s_rStar, 10, 8);
  mf.Gears("Rel_Stegbreite", &tZahnrad::b_sbStar, 4, 2);
  f.Empty();
}

// "$ TR_DIN3990_1987": the rating's options, its least safeties and factors.
void AddDin3990Rating(tMeshFile& mf) {
  tSteLines& f = mf.f;
  const tSpgsDesign& d = mf.d;
  const int m = mf.m;
  f.Section("TR_DIN3990_1987");
  f.Texts("ISO_6336_2006", {d.ISO_6336_2006[m]});
  f.Texts("VDI_2737", {d.VDI_2737});
  f.Texts("FVA_54", {d.FVA_54[m]});
  f.Texts("Ausdruck_FVA45", {d.Ausdruck_FVA45});
  f.Texts("Ausdruck_FVA166", {d.Ausdruck_FVA166[m]});
  f.Texts("Druckergrafik", {d.Druckergrafik[m]});
  f.Texts("Unlegiertes_Oel", {d.Unlegiertes_Oel});
  f.Texts("Einlauf", {d.Einlauf[m]});
  mf.GearTexts("Gruebchen_zulaessig", &tZahnrad::Gruebchen_Zulaessig);
  f.Numbers("Mind_Sicherheit_Flanke", {d.S_Hmin[m]}, 5, 3);
  f.Numbers("Mind_Sicherheit_Fuss", {d.S_Fmin[m]}, 5, 3);
  f.Numbers("Anwendungsfaktor", {d.K_A}, 5, 3);
  f.Numbers("Dynamikfaktor", {d.K_v[m]}, 5, 3);
  f.Numbers("Breitenfaktor_K_Hbeta", {d.K_Hbeta[m]}, 5, 3);
  f.Numbers("Stirnfaktor_K_Halfa", {d.K_Halpha[m]}, 5, 3);
  f.Numbers("Breitenfaktor_K_Fbeta", {d.K_Fbeta[m]}, 5, 3);
  f.Numbers("Stirnfaktor_K_Falfa", {d.K_Falpha[m]}, 5, 3);
  f.Numbers("Schmierungsfaktor_X_S", {d.X_S[m]}, 5, 3);
  f.Numbers("Groessenfaktor_Y_X", {d.Y_X[mf.i1], d.Y_X[mf.i2]}, 5, 3);
  f.Numbers("Groessenfaktor_Z_X", {d.Z_X[mf.i1], d.Z_X[mf.i2]}, 5, 3);
  f.Empty(2);
}

// "$ Ausdrucksteuerung" and "$ Plotsteuerung".
void AddPrintAndPlotControl(tMeshFile& mf) {
  tSteLines& f = mf.f;
  const tSpgsDesign& d = mf.d;
  AddPrintControl(f, {d.Ausdruck_in_Englisch, d.Ausdruck_Deckblatt, d.Echodruck_Eingabedatei,
                      d.Langausdr_Tragfaehigkeit});
  f.Empty(2);
  AddPlotControl(f, {"Plotformat = a4h a4h", "Plotvergroesserung = 40 40", "Plot_Eingriff = 1", "Plot_Zaehnezahl = 4",
                     "Plot_Vergr_Eingr = 20 20", "Plotgenauigkeit = 0.00001 0.00001", "Plot_Fertigverzahnung = 1 1",
                     "Plot_Verzahnung_w1 = 1 1", "Plot_Verzahnung_w2 = 1 1", "Plot_Werkzeug1 = 1 1",
                     "Plot_Werkzeug2 = 1 1", "Plot_Drehwinkel = .1 .1", "Plot_Teilkreis = 1 1",
                     "Plot_Waelzkreis = 1 1", "Plot_Gegenrad_Kopfbahn = 1 1"});
  f.Empty(2);
}

// The tool blocks, pre-cutting tools first: keys padded to 23 characters, no empty line after
// the name, one after the block. The sun's protuberance angle is written 14:12, a planet's 8:6;
// the ring gear is cut by a pinion-type cutter.
void AddToolBlocks(tMeshFile& mf) {
  tSteLines& f = mf.f;
  const tSpgsDesign& d = mf.d;
  const tSteToolStyle rack{23, false, 8, 6};
  for (const tZahnrad* g : {&mf.g1, &mf.g2}) {
    if (g == &d.RingGear)
      AddCutterPreCutTool(f, *g);
    else if (g == &d.Sun)
      AddRackPreCutTool(f, *g, rack, tSteRadius::BeforeDedendum, 14, 12);
    else
      AddRackPreCutTool(f, *g, rack, tSteRadius::BeforeDedendum, 8, 6);
    f.Empty();
  }
  for (const tZahnrad* g : {&mf.g1, &mf.g2}) {
    if (g == &d.RingGear)
      AddCutterFinishTool(f, *g);
    else
      AddRackFinishTool(f, *g, rack, tSteRadius::BeforeDedendum);
    f.Empty();
  }
}

// The input file of mesh `m` (0: sun - planet, 1: planet - ring gear).
std::vector<std::string> FileLines(const tSpgsDesign& d, int m, const std::string& date) {
  tMeshFile mf(d, m);
  AddHead(mf, date);
  AddGeometry(mf);
  AddLoadData(mf);
  AddDin3990Rating(mf);
  AddPrintAndPlotControl(mf);
  AddToolBlocks(mf);
  if (m == 1) mf.f.Empty();
  AddSteEnd(mf.f);
  return mf.f.Take();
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
  // Each file chosen in the save dialog; an existing file is replaced only when the user answers
  // the overwrite question with Yes.
  auto first = UserIO().SaveDialog("Save STplus data for sun-planets:", "", {});
  if (first && MayOverwrite(*first)) WriteLinesCRLF(*first, files[0]);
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
    if (MayOverwrite(*second)) WriteLinesCRLF(*second, files[1]);
    return;
  }
}
