#include "stplus/stareport.h"

#include "app/numtext.h"
#include "app/textfile.h"

namespace {

const char* kTitle = "STplus - load capacity of cylindrical gears (ISO 6336 / DIN 3990)";

std::string Pad(const std::string& s, size_t w) { return s.size() >= w ? s : s + std::string(w - s.size(), ' '); }
std::string F(double v, int dec = 4) { return FloatToStrW(v, 14, dec); }

// User texts are echoed without the words that start or end the system's scan of the report.
std::string Neutral(std::string s) {
  for (const char* w : {"Step 2:", "Schritt 2:"}) {
    size_t p;
    while ((p = s.find(w)) != std::string::npos) s.insert(p + std::string(w).size() - 1, " ");
  }
  for (const char* w : {"FVA 389"}) {
    size_t p;
    while ((p = s.find(w)) != std::string::npos) s[p + 3] = '-';
  }
  return s;
}

void Header(std::vector<std::string>& out, const tReportFiles& f, bool en) {
  out.push_back(kTitle);
  out.push_back(std::string(72, '='));
  out.push_back(Pad(en ? "Input file:" : "Eingabedatei:", 16) + PathString(f.input));
  out.push_back(Pad(en ? "Output file:" : "Ausgabedatei:", 16) + PathString(f.output));
  out.push_back(Pad(en ? "Summary file:" : "Summendatei:", 16) + PathString(f.summary));
  out.push_back("");
}

void Row(std::vector<std::string>& out, const std::string& label, const std::string& v1, const std::string& v2 = "") {
  out.push_back("  " + Pad(label, 38) + v1 + v2);
}

}  // namespace

const std::array<const char*, 6>& RingLabels(bool english) {
  static const std::array<const char*, 6> en = {
      "safety factor (dynamic) . . . . . .  S_F", "safety factor (cracks)  . . . . . S_FstA",
      "s.f.(pl. def.) toot root bend. loaded t.", "s.f.(pl.def.) rim bend.load.t. driven s.",
      "safety f. (pl.def.) rim bend. outs. mesh", "safety factor (plastic deformat.) S_FstV"};
  static const std::array<const char*, 6> de = {
      "Sicherheit gegen Ermuedungsbruch  .  S_F", "Sicherheit gegen Anriss . . . . . S_FstA",
      "S.   bl. Verf. Zahnfussbiegung bel. Zahn", "S bl. Verf. Kranzbieg. bel. Zahn Drucks.",
      "S bl. Verf. Kr.bieg. ausserh. Zahneingr.", "Sicherheit gegen bleibende Verf.  S_FstV"};
  return english ? en : de;
}

std::vector<std::string> ReportLines(const tReportFiles& files, const tSteInput& in, const tStageGeometry& geo,
                                     const std::vector<tMeshRatingValues>& rating, const tRingSafeties& ring,
                                     const std::vector<std::string>& warnings,
                                     const std::vector<std::string>& extra) {
  const bool en = in.english;
  std::vector<std::string> out;
  Header(out, files, en);
  for (const auto& [key, text] : in.userTexts) out.push_back("  " + Pad(key, 22) + Neutral(text));
  if (!in.userTexts.empty()) out.push_back("");
  if (in.planetary) {
    out.push_back(en ? "Planetary stage: sun, planet, ring gear; " + std::to_string(in.planets) + " planets"
                     : "Planetenstufe: Sonne, Planet, Hohlrad; " + std::to_string(in.planets) + " Planeten");
  } else {
    out.push_back(en ? "Cylindrical gear pair" : "Stirnradpaar");
  }
  out.push_back("");
  const char* gearNamesDe[2][3] = {{"Rad 1", "Rad 2", ""}, {"Sonne", "Planet", "Hohlrad"}};
  for (size_t mi = 0; mi < geo.mesh.size(); ++mi) {
    const tMeshGeometry& m = geo.mesh[mi];
    const tGearGeometry& g1 = geo.gear[m.g1];
    const tGearGeometry& g2 = geo.gear[m.g2];
    int k = in.planetary ? 1 : 0;
    std::string n1 = en ? GearNoun(GearSetKind(in), m.g1) : gearNamesDe[k][m.g1];
    std::string n2 = en ? GearNoun(GearSetKind(in), m.g2) : gearNamesDe[k][m.g2];
    out.push_back((en ? "GEOMETRY  " : "GEOMETRIE  ") + n1 + " / " + n2);
    out.push_back(std::string(72, '-'));
    Row(out, en ? "normal module m_n [mm]" : "Normalmodul m_n [mm]", F(in.m_n));
    Row(out, en ? "normal pressure angle alpha_n [deg]" : "Eingriffswinkel alpha_n [Grad]", F(in.alpha_n_deg));
    Row(out, en ? "centre distance a [mm]" : "Achsabstand a [mm]", F(m.a));
    Row(out, en ? "working pressure angle alpha_wt [deg]" : "Betriebseingriffswinkel alpha_wt [Grad]",
        F(m.alpha_wt * 180.0 / 3.141592653589793));
    Row(out, en ? "sum of profile shifts" : "Summe der Profilverschiebungen", F(m.sumX));
    Row(out, en ? "transverse contact ratio eps_alpha" : "Profilueberdeckung eps_alpha", F(m.eps_alpha));
    Row(out, en ? "overlap ratio eps_beta" : "Sprungueberdeckung eps_beta", F(m.eps_beta));
    Row(out, en ? "total contact ratio eps_gamma" : "Gesamtueberdeckung eps_gamma", F(m.eps_gamma));
    Row(out, en ? "common face width b [mm]" : "gemeinsame Breite b [mm]", F(m.b_gem));
    Row(out, "", Pad("", 14 - std::min<size_t>(14, n1.size())) + n1, Pad("", 14 - std::min<size_t>(14, n2.size())) + n2);
    auto row2 = [&](const char* le, const char* ld, double a, double b) { Row(out, en ? le : ld, F(a), F(b)); };
    Row(out, en ? "number of teeth z" : "Zaehnezahl z", IntToStrW(g1.z, 14), IntToStrW(g2.z, 14));
    row2("helix angle beta [deg]", "Schraegungswinkel beta [Grad]", g1.beta_deg, g2.beta_deg);
    row2("profile shift coefficient x", "Profilverschiebungsfaktor x", g1.x, g2.x);
    row2("face width b [mm]", "Zahnbreite b [mm]", g1.b, g2.b);
    row2("reference diameter d [mm]", "Teilkreisdurchmesser d [mm]", g1.d, g2.d);
    row2("base diameter d_b [mm]", "Grundkreisdurchmesser d_b [mm]", g1.d_b, g2.d_b);
    row2("working pitch diameter d_w [mm]", "Waelzkreisdurchmesser d_w [mm]", m.d_w1, m.d_w2);
    row2("tip diameter d_a [mm]", "Kopfkreisdurchmesser d_a [mm]", g1.d_a, g2.d_a);
    row2("tip form diameter d_Fa [mm]", "Kopfformkreisdurchmesser d_Fa [mm]", g1.d_Fa, g2.d_Fa);
    row2("active tip diameter d_Na [mm]", "Nutzkreisdurchmesser Kopf d_Na [mm]", m.d_Na1, m.d_Na2);
    row2("active root diameter d_Nf [mm]", "Nutzkreisdurchmesser Fuss d_Nf [mm]", m.d_Nf1, m.d_Nf2);
    row2("root form diameter d_Ff [mm]", "Fussformkreisdurchmesser d_Ff [mm]", g1.d_Ff, g2.d_Ff);
    row2("root diameter d_f [mm]", "Fusskreisdurchmesser d_f [mm]", g1.d_f, g2.d_f);
    row2("tip clearance c [mm]", "Kopfspiel c [mm]", m.c1, m.c2);
    row2("specific sliding at the tip", "spezifisches Gleiten Kopf", m.zeta_a1, m.zeta_a2);
    row2("specific sliding at the root", "spezifisches Gleiten Fuss", m.zeta_f1, m.zeta_f2);
    row2("tooth thickness allowance A_sne [mm]", "Zahndickenabmass A_sne [mm]", g1.A_sne, g2.A_sne);
    row2("normal tooth thickness s_n [mm]", "Zahndicke normal s_n [mm]", g1.s_n, g2.s_n);
    row2("normal tip thickness s_an [mm]", "Zahndicke Kopf normal s_an [mm]", g1.s_an, g2.s_an);
    row2("normal top land s_Kn [mm]", "Restdicke normal s_Kn [mm]", g1.s_Kn, g2.s_Kn);
    // Each gear's notes once: under the first mesh that holds the gear.
    for (const tGearNote& note : geo.notes) {
      size_t first = 0;
      while (first < geo.mesh.size() && geo.mesh[first].g1 != note.gear && geo.mesh[first].g2 != note.gear) ++first;
      if (first == mi) out.push_back("  " + note.text);
    }
    out.push_back("");
    (void)rating;
  }
  bool computed = !rating.empty() && rating[0].computed;
  if (!computed) {
    out.push_back(en ? "LOAD CAPACITY" : "TRAGFAEHIGKEIT");
    out.push_back(std::string(72, '-'));
    out.push_back(en ? "  The load capacity is not computed by this version of the program: every load-capacity"
                     : "  Die Tragfaehigkeit wird von dieser Programmversion nicht berechnet: alle Tragfaehigkeits-");
    out.push_back(en ? "  value of the summary file is 0." : "  werte der Summendatei sind 0.");
    out.push_back("");
  }
  for (const auto& l : extra) out.push_back(l);
  if (in.planetary) {
    out.push_back(en ? "RING GEAR (stand-in method after VDI 2737)" : "HOHLRAD (Ersatzverfahren nach VDI 2737)");
    out.push_back(std::string(72, '-'));
    out.push_back(en ? "Step 1: tooth root stress of the ring gear" : "Schritt 1: Zahnfussspannung des Hohlrads");
    if (!ring.computed) {
      out.push_back(en ? "  not computed (all safeties below are 0)" : "  nicht berechnet (alle Sicherheiten unten sind 0)");
    }
    out.push_back(en ? "Step 2: rim and tooth root safeties of the ring gear"
                     : "Schritt 2: Kranz- und Zahnfusssicherheiten des Hohlrads");
    const auto& labels = RingLabels(en);
    const double values[6] = {ring.S_F2737, ring.S_FstA, ring.S_FstVb, ring.S_FstViE, ring.S_FstVaE, ring.S_FstV};
    for (int i = 0; i < 6; ++i) {
      out.push_back(std::string(labels[i]) + "  " + (ring.computed ? FloatToStrW(values[i], 0, 3) : std::string("0")));
    }
    out.push_back(en ? "Internal gear load capacity acc. FVA 389" : "Hohlrad-Tragfaehigkeit nach FVA 389");
    out.push_back("");
  }
  if (!warnings.empty()) {
    out.push_back(en ? "WARNINGS" : "WARNUNGEN");
    out.push_back(std::string(72, '-'));
    for (const auto& w : warnings) out.push_back("  " + w);
    out.push_back("");
  }
  out.push_back(en ? "End of the calculation." : "Ende der Berechnung.");
  return out;
}

std::vector<std::string> FailureReportLines(const tReportFiles& files, const std::string& message, bool english) {
  std::vector<std::string> out;
  Header(out, files, english);
  out.push_back(english ? "*** The calculation is not possible:" : "*** Die Berechnung ist nicht moeglich:");
  out.push_back("    " + message);
  out.push_back("");
  out.push_back(english ? "No summary file was written." : "Es wurde keine Summendatei geschrieben.");
  return out;
}
