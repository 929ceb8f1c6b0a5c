#include "stplus/stereader.h"

#include <cmath>
#include <functional>

#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/textfile.h"

namespace {

std::string Word(const std::string& line, int n) { return WordN(line, n); }

// A given value word that is no number ("nan", "abc", "inf") or one no double can hold ("1e999"):
// the section reader that meets it names its block (ReadSections).
struct tNoNumberWord {
  std::string key;   // the key as the file writes it
  std::string text;  // the word
};

// The refusal of such a word, naming the key, the block and the text.
std::string NoNumberText(const std::string& key, const std::string& block, const std::string& text) {
  return "the key " + QuoteForMessage(key) + " in the block " + QuoteForMessage(block) + " holds " +
         QuoteForMessage(text) + (NumberOutOfRange(text) ? ", a number no double can hold" : ", which is no number");
}

// Word n as a number when given, nothing when it is missing or "%"; a given word that is no
// number is refused (tNoNumberWord) with the key at word `keyWord`.
std::optional<double> Given(const std::string& line, int n, int keyWord = 1) {
  std::string w = Word(line, n);
  if (!IsGiven(w)) return std::nullopt;
  double v = 0.0;
  if (!TryValFloat(w, v)) throw tNoNumberWord{Word(line, keyWord), w};
  return v;
}

// Word n as a number when given, otherwise `dflt` (a given word that is no number is refused).
double NumberWordOr(const std::string& line, int n, double dflt) { return Given(line, n).value_or(dflt); }

// Messages quote at most a bounded piece of a bad word, with control bytes made visible, so that
// a huge or binary token neither floods the error stream nor cuts the message short.
int IntWord(const std::string& line, int n, const char* what) {
  std::string w = Word(line, n);
  int v = 0;
  if (!TryStrToInt(w, v)) {
    throw EStandInError(std::string(what) + ": " + QuoteForMessage(w) + " (word " + std::to_string(n) +
                        ") is no integer");
  }
  return v;
}

// A message of the shared readers, bounded in length (the word it quotes may be huge). Such a
// message ends at a NUL byte of the word it quotes, so the first line holding one is named too.
std::string Bounded(const char* what, const std::vector<std::string>& lines) {
  std::string_view m(what);
  constexpr size_t kMax = 300;
  std::string r = m.size() <= kMax ? std::string(m) : std::string(m.substr(0, kMax)) + "... (" + std::to_string(m.size()) + " bytes)";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find('\0') == std::string::npos) continue;
    r += " (line " + std::to_string(i + 1) + " holds a NUL byte: " + QuoteForMessage(lines[i], 80) + ")";
    break;
  }
  return r;
}

// The normal module: every length of the rating is a multiple of it, so a word that is no number,
// a missing one or one out of range is refused as a module problem before any tool is read.
double ModuleWord(const std::string& line) {
  const std::string w = Word(line, 3);
  if (!IsGiven(w)) throw EStandInError("the normal module is not given (Normalmodul)");
  double m = 0.0;
  if (!TryValFloat(w, m) || !std::isfinite(m)) {
    throw EStandInError("the normal module " + QuoteForMessage(w) + " is no number (Normalmodul)");
  }
  if (!(m > 0.0 && m <= kMaxModule)) {
    throw EStandInError("the normal module " + QuoteForMessage(w) + " is out of range: it must be > 0 and at most " +
                        FloatToStrW(kMaxModule, 0, 0) + " mm (Normalmodul)");
  }
  return m;
}

bool PrintYes(const std::string& w) { return w == "ja" || w == "Ja" || w == "JA" || w == "jA" || w == "1"; }

// What the sections give, per column, before the number of gears is known.
struct tRaw {
  std::array<tSteGear, 3> gear;
  std::array<tSteMesh, 2> mesh;
  int zCount = 0;
  bool planetKey = false;
  bool moduleGiven = false;
  std::array<std::string, 3> tolerance{"cd25", "cd25", "cd25"};
  std::array<int, 3> din{7, 7, 8}, iso{7, 7, 8};
};

// Words 3, 4, 5 of the line as numbers, one per gear column (given or not).
template <class Setter>
void PerGear(tRaw& raw, const std::string& line, Setter setter) {
  for (int i = 0; i < 3; ++i) setter(raw.gear[i], Given(line, 3 + i));
}

// Words 3, 4 of the line as they stand, one per mesh column; a missing word leaves its mesh alone.
template <class Setter>
void PerMesh(tRaw& raw, const std::string& line, Setter setter) {
  for (int i = 0; i < 2; ++i) {
    std::string w = Word(line, 3 + i);
    if (!w.empty()) setter(raw.mesh[i], w);
  }
}

// A given factor per mesh; one not given or 0 is left to the rating to compute.
void MeshFactor(tRaw& raw, const std::string& line, std::optional<double> tSteMesh::*field) {
  for (int i = 0; i < 2; ++i) {
    auto v = Given(line, 3 + i);
    raw.mesh[i].*field = v && *v != 0.0 ? v : std::nullopt;
  }
}

// A file that stops before "$ Ende" is refused as a whole, before any of it is read.
void RequireEndLine(const std::vector<std::string>& lines) {
  for (const auto& l : lines) {
    if (IsEndLine(l)) return;
  }
  throw EStandInError("the input file has no line \"$ Ende\" (incomplete file)");
}

// "$ Allgemeine_Daten": every "key = text" line is a user text, kept with the text as written.
void ReadUserTextLine(const std::string& line, tSteInput& in) {
  std::string key = Word(line, 1);
  if (key.empty() || Word(line, 2) != "=") return;
  size_t eq = line.find(" = ");
  if (eq == std::string::npos) return;
  in.userTexts.emplace_back(key, line.substr(eq + 3));
}

// "$ Geometriedaten": module, angles, centre distance, tooth numbers, the per-gear dimensions,
// profile shifts or their split mode, and the accuracy grades.
void ReadGeometryLine(const std::string& key, const std::string& line, tSteInput& in, tRaw& raw) {
  if (key == "NORMALMODUL") {
    in.m_n = ModuleWord(line);
    raw.moduleGiven = true;
  } else if (key == "EINGRIFFSWINKEL") {
    in.alpha_n_deg = NumberWordOr(line, 3, 20.0);
  } else if (key == "ACHSABSTAND") {
    in.a = Given(line, 3);
  } else if (key == "SCHRAEGUNGSWINKEL") {
    if (auto b = Given(line, 3)) in.beta_deg = *b;
  } else if (key == "ZAEHNEZAHL") {
    raw.gear[0].z = IntWord(line, 3, "Zaehnezahl");
    raw.gear[1].z = IntWord(line, 4, "Zaehnezahl");
    raw.zCount = 2;
    if (IsGiven(Word(line, 5))) {
      raw.gear[2].z = IntWord(line, 5, "Zaehnezahl");
      raw.zCount = 3;
    }
  } else if (key == "KOPFKREISDM") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.d_a = v; });
  } else if (key == "ZAHNBREITE") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.b = v.value_or(0.0); });
  } else if (key == "BR.MITTENVERSATZ") {
    for (int i = 0; i < 2; ++i)
      if (!Word(line, 3 + i).empty()) raw.mesh[i].b_mv = Given(line, 3 + i).value_or(0.0);
  } else if (key == "PROFILVERSCHIEBUNG_N") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.x = v; });
    in.splitMode = 0;
  } else if (key == "AUFTEILUNG_X1X2") {
    int mode = IntWord(line, 3, "Aufteilung_x1x2");
    if (mode < 1 || mode > 7) {
      throw EStandInError("Aufteilung_x1x2: " + std::to_string(mode) + " is no split mode (1 to 7)");
    }
    in.splitMode = mode;
  } else if (key == "FASE") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.b_K = v.value_or(0.0); });
  } else if (key == "KOPFKANTENBRUCH") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.h_K = v.value_or(0.0); });
  } else if (key == "KOPFSPIELFAKTOR") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.cStar = v.value_or(0.0); });
  } else if (key == "MIN_ZAHNKOPFDICKE*") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.s_anStar = v.value_or(0.0); });
  } else if (key == "BEARBEITUNGSZUGABE") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.q = v.value_or(0.0); });
  } else if (key == "DIN_QUALITAET" || key == "ISO_QUALITAET") {
    auto& q = key == "DIN_QUALITAET" ? raw.din : raw.iso;
    for (int i = 0; i < 3; ++i) {
      if (IsGiven(Word(line, 3 + i))) q[i] = IntWord(line, 3 + i, key == "DIN_QUALITAET" ? "DIN_Qualitaet" : "ISO_Qualitaet");
    }
  } else if (key == "ABMASS_TOL_REIHE") {
    ReadWords3(line, raw.tolerance[0], raw.tolerance[1], raw.tolerance[2]);
  }
}

// "$ Tragfaehigkeit_allgem": torques and speeds, driver, planets, lubricant, materials, roughness,
// operating hours, rim and web data and the load spectrum lines.
void ReadLoadLine(const std::string& key, const std::string& line, tSteInput& in, tRaw& raw) {
  if (key == "DREHMOMENT") {
    in.T = Given(line, 3);
  } else if (key == "DREHMOMENT_STAT") {
    in.T_stat = Given(line, 3);
  } else if (key == "STEGDREHMOMENT_STAT") {
    in.T_S_stat = Given(line, 3);
  } else if (key == "DREHZAHL") {
    in.n = Given(line, 3);
  } else if (key == "STEGDREHZAHL") {
    in.n_S = Given(line, 3);
  } else if (key == "RAD_1_TREIBT") {
    in.driver = Word(line, 3);
  } else if (key == "ANZ_PLANETEN") {
    raw.planetKey = true;
    in.planets = IsGiven(Word(line, 3)) ? IntWord(line, 3, "Anz_Planeten") : 0;
  } else if (key == "SCHMIERSTOFF") {
    in.lubricant = Word(line, 3);
  } else if (key == "OELTEMPERATUR") {
    in.theta_oil = NumberWordOr(line, 3, 70.0);
  } else if (key == "WERKSTOFF") {
    for (int i = 0; i < 3; ++i) raw.gear[i].material = Word(line, 3 + i);
  } else if (key == "FLANKEN_GESCHNITTEN") {
    PerMesh(raw, line, [](tSteMesh& m, const std::string& w) { m.flanksCut = IsYesWord(w) || w == "Sonne" || w == "SONNE" || w == "sonne"; });
  } else if (key == "BREITEN_KORRIGIERT") {
    PerMesh(raw, line, [](tSteMesh& m, const std::string& w) { m.helixCorrected = IsYesWord(w); });
  } else if (key == "RAUHTIEFE_FLANKE") {
    for (int i = 0; i < 3; ++i) raw.gear[i].R_zH = NumberWordOr(line, 3 + i, 3.2);
  } else if (key == "RAUHTIEFE_FUSS") {
    for (int i = 0; i < 3; ++i) raw.gear[i].R_zF = NumberWordOr(line, 3 + i, 12.5);
  } else if (key == "ARITHM_MITTENRAUHW_FL") {
    for (int i = 0; i < 3; ++i) raw.gear[i].R_aH = NumberWordOr(line, 3 + i, 0.8);
  } else if (key == "ARITHM_MITTENRAUHW_FUSS") {
    for (int i = 0; i < 3; ++i) raw.gear[i].R_aF = NumberWordOr(line, 3 + i, 6.3);
  } else if (key == "BETRIEBSSTUNDEN") {
    in.L_h = NumberWordOr(line, 3, 0.0);
  } else if (key == "REL_STEGBREITE") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.b_sbStar = v && *v != 0.0 ? *v : 1.0; });
  } else if (key == "WECHSELLASTFAKTOR") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.Y_A = v.value_or(1.0); });
  } else if (key == "KRAFTAUFTEILUNGSFAKTOR") {
    for (int i = 0; i < 2; ++i) raw.mesh[i].K_gamma = Given(line, 3 + i);
  } else if (key == "REL_KRANZDICKE") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.s_rStar = v; });
  } else if (IsLoadCaseKey(key)) {
    for (int n : {3, 6, 9}) Given(line, n, n - 2);  // the three shares at words 3, 6 and 9, keys before them
    in.spectrum.push_back(ReadLoadCase(line));
  }
}

// "$ TR_DIN3990_1987": the rating method, running-in, minimum safeties, the application factor,
// given load factors, size and alternating-load factors and the VDI 2737 / FVA 389 switches.
void ReadRatingLine(const std::string& key, const std::string& line, tSteInput& in, tRaw& raw) {
  if (key == "ISO_6336_2006") {
    PerMesh(raw, line, [](tSteMesh& m, const std::string& w) { m.iso2006 = IsYesWord(w); });
  } else if (key == "EINLAUF") {
    PerMesh(raw, line, [](tSteMesh& m, const std::string& w) { m.runningIn = IsYesWord(w); });
  } else if (key == "UNLEGIERTES_OEL") {
    in.unalloyedOil = IsYesWord(Word(line, 3));
  } else if (key == "GRUEBCHEN_ZULAESSIG") {
    for (int i = 0; i < 3; ++i) raw.gear[i].pittingAllowed = IsYesWord(Word(line, 3 + i));
  } else if (key == "MIND_SICHERHEIT_FLANKE") {
    for (int i = 0; i < 2; ++i) raw.mesh[i].S_Hmin = NumberWordOr(line, 3 + i, i == 0 ? 1.1 : raw.mesh[0].S_Hmin);
  } else if (key == "MIND_SICHERHEIT_FUSS") {
    for (int i = 0; i < 2; ++i) raw.mesh[i].S_Fmin = NumberWordOr(line, 3 + i, i == 0 ? 1.3 : raw.mesh[0].S_Fmin);
  } else if (key == "ANWENDUNGSFAKTOR") {
    in.K_A = NumberWordOr(line, 3, 1.0);
  } else if (key == "DYNAMIKFAKTOR") {
    MeshFactor(raw, line, &tSteMesh::K_v);
  } else if (key == "BREITENFAKTOR_K_HBETA") {
    MeshFactor(raw, line, &tSteMesh::K_Hbeta);
  } else if (key == "STIRNFAKTOR_K_HALFA") {
    MeshFactor(raw, line, &tSteMesh::K_Halpha);
  } else if (key == "BREITENFAKTOR_K_FBETA") {
    MeshFactor(raw, line, &tSteMesh::K_Fbeta);
  } else if (key == "STIRNFAKTOR_K_FALFA") {
    MeshFactor(raw, line, &tSteMesh::K_Falpha);
  } else if (key == "SCHMIERUNGSFAKTOR_X_S") {
    for (int i = 0; i < 2; ++i) raw.mesh[i].X_S = NumberWordOr(line, 3 + i, i == 0 ? 1.0 : raw.mesh[0].X_S);
  } else if (key == "GROESSENFAKTOR_Y_X") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.Y_X = v && *v != 0.0 ? v : std::nullopt; });
  } else if (key == "GROESSENFAKTOR_Z_X") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.Z_X = v && *v != 0.0 ? v : std::nullopt; });
  } else if (key == "WECHSELLASTFAKTOR") {
    PerGear(raw, line, [](tSteGear& g, std::optional<double> v) { g.Y_A = v.value_or(1.0); });
  } else if (key == "VDI_2737") {
    in.vdi2737 = IsYesWord(Word(line, 3));
  } else if (key == "FVA_389") {
    in.fva389 = IsYesWord(Word(line, 3));
  }
}

// "$ TR_ISO_TR_13989": the second scuffing rating per mesh and its own factors.
void ReadScuffingLine(const std::string& key, const std::string& line, tRaw& raw) {
  if (key == "ISO_TR_13989") {
    PerMesh(raw, line, [](tSteMesh& m, const std::string& w) { m.tr13989 = IsYesWord(w); });
  } else if (key == "ANWENDUNGSFAKTOR") {
    for (int i = 0; i < 2; ++i) raw.mesh[i].K_A13989 = Given(line, 3 + i);
  } else if (key == "STIRNFAKTOR_K_BALFA") {
    MeshFactor(raw, line, &tSteMesh::K_Balpha);
  } else if (key == "BREITENFAKTOR_K_BBETA") {
    MeshFactor(raw, line, &tSteMesh::K_Bbeta);
  }
}

// "$ Konfigurationsdaten": the pairing check at a gear's tip, one word per mesh.
void ReadConfigurationLine(const std::string& key, const std::string& line, tRaw& raw) {
  for (int gearOfMesh = 0; gearOfMesh < 2; ++gearOfMesh) {
    if (key != (gearOfMesh == 0 ? "PAARUNGSKONTR_ZU_RAD_1" : "PAARUNGSKONTR_ZU_RAD_2")) continue;
    for (int i = 0; i < 2; ++i) {
      std::string w = Word(line, 3 + i);
      if (!w.empty()) raw.mesh[i].pairingCheck[gearOfMesh] = IsYesWord(w);
    }
  }
}

// "$ Ausdrucksteuerung": the language of the report.
void ReadPrintLine(const std::string& key, const std::string& line, tSteInput& in) {
  if (key == "AUSDRUCK_IN_ENGLISCH") in.english = PrintYes(Word(line, 3));
}

// Runs `read`; an error of the shared readers becomes a refusal of the input, bounded in length.
template <class Read>
void RefuseSteErrors(const std::vector<std::string>& lines, Read read) {
  try {
    read();
  } catch (const ESteError& e) {
    throw EStandInError(Bounded(e.what(), lines));
  } catch (const EConvertError& e) {
    throw EStandInError(Bounded(e.what(), lines));
  }
}

// The walk over the sections the rating reads; values go to `in` or, per column, to `raw`.
void ReadSections(const std::vector<std::string>& lines, tSteInput& in, tRaw& raw) {
  using tKey = const std::string&;
  using tLine = const std::string&;
  using tRead = std::function<void(tKey, tLine)>;
  // A section's lines; a value word that is no number is refused naming the section's block.
  auto section = [](const char* name, std::function<void()> begin, tRead read) {
    return tSteSection{name, std::move(begin), [name, read](tKey key, tLine line) {
                         try {
                           read(key, line);
                         } catch (const tNoNumberWord& w) {
                           throw EStandInError(NoNumberText(w.key, std::string("$ ") + name, w.text));
                         }
                       },
                       {}};
  };
  tSteSection general = section("Allgemeine_Daten", {}, [&](tKey, tLine line) { ReadUserTextLine(line, in); });
  tSteSection geometry = section("Geometriedaten", {}, [&](tKey key, tLine line) { ReadGeometryLine(key, line, in, raw); });
  tSteSection load = section("Tragfaehigkeit_allgem", [&] { in.spectrum.clear(); },
                             [&](tKey key, tLine line) { ReadLoadLine(key, line, in, raw); });
  tSteSection rating = section("TR_DIN3990_1987", {}, [&](tKey key, tLine line) { ReadRatingLine(key, line, in, raw); });
  tSteSection iso13989 = section("TR_ISO_TR_13989", {}, [&](tKey key, tLine line) { ReadScuffingLine(key, line, raw); });
  tSteSection config =
      section("Konfigurationsdaten", {}, [&](tKey key, tLine line) { ReadConfigurationLine(key, line, raw); });
  tSteSection print = section("Ausdrucksteuerung", {}, [&](tKey key, tLine line) { ReadPrintLine(key, line, in); });
  RefuseSteErrors(lines, [&] { WalkSteSections(lines, {general, geometry, load, rating, iso13989, config, print}); });
}

// The tooth numbers decide between a gear pair and a planetary stage; the gears and meshes of
// that kind are taken from the columns, with their tolerance series and accuracy grades.
void TakeGearsAndMeshes(tRaw& raw, tSteInput& in) {
  if (raw.zCount == 0) throw EStandInError("the input file gives no tooth numbers (\"Zaehnezahl\")");
  in.planetary = raw.zCount == 3 || raw.planetKey;
  const int n = in.planetary ? 3 : 2;
  if (in.planetary && raw.zCount != 3) {
    throw EStandInError("a planetary stage needs three tooth numbers (sun, planet, ring gear) in \"Zaehnezahl\"");
  }
  for (int i = 0; i < n; ++i) {
    raw.gear[i].tolerance = raw.tolerance[i];
    raw.gear[i].DIN_Q = raw.din[i];
    raw.gear[i].ISO_Q = raw.iso[i];
    in.gear.push_back(raw.gear[i]);
  }
  in.mesh.push_back(raw.mesh[0]);
  if (in.planetary) in.mesh.push_back(raw.mesh[1]);
}

void ApplyTool(tSteTool& t, const tToolBlock& b, const std::string& name, double m_n, bool preCut) {
  namespace d = stevalues_detail;
  if (preCut || b.found) t.name = name;
  if (!b.found) return;
  t.found = true;
  if (b.h_aStar) t.h_aStar = d::ToolCoefficient(*b.h_aStar, m_n, name);
  if (b.rho_aStar) t.rho_aStar = d::ToolCoefficient(*b.rho_aStar, m_n, name);
  if (b.h_fStar) t.h_fStar = d::ToolCoefficient(*b.h_fStar, m_n, name);
  if (b.pr_tStar) t.pr_tStar = d::ToolCoefficient(*b.pr_tStar, m_n, name);
  if (b.alpha_tpr) t.alpha_tpr_deg = *b.alpha_tpr * 180.0 / 3.141592653589793;
  if (b.h_prStar) t.h_prStar = d::ToolCoefficient(*b.h_prStar, m_n, name);
  if (b.SRz) t.SRz = *b.SRz;
  if (b.SRx) t.SRx = *b.SRx;
}

// Tool blocks: names from the name lines, blocks anywhere in the file; lengths per module. A value
// word that is no number is refused naming its key, the tool's block and the word.
void ReadTools(const std::vector<std::string>& lines, tSteInput& in) {
  const int n = static_cast<int>(in.gear.size());
  RefuseSteErrors(lines, [&] {
    for (auto kind : {tToolKind::PreCut, tToolKind::Finish}) {
      for (const auto& names : ToolNameLines(lines, kind, n)) {
        for (int i = 0; i < n && i < static_cast<int>(names.size()); ++i) {
          if (names[i].empty()) continue;
          tToolBlock b;
          try {
            b = ReadToolBlock(lines, names[i], kind, tNoNumber::Refuse);
          } catch (const ESteValueError& e) {
            const std::string& l = e.line < lines.size() ? lines[e.line] : std::string();
            double v = 0.0;
            // The cutter's tooth number is an integer: its refusal is the shared reader's.
            if (UpperCaseAscii(Word(l, 1)) != "SR_ZAEHNEZAHL" && IsGiven(Word(l, 3)) && !TryValFloat(Word(l, 3), v))
              throw EStandInError(NoNumberText(Word(l, 1), "$ " + names[i], Word(l, 3)));
            throw;
          }
          ApplyTool(kind == tToolKind::PreCut ? in.gear[i].pre : in.gear[i].fin, b, names[i], in.m_n,
                    kind == tToolKind::PreCut);
        }
      }
    }
  });
}

}  // namespace

bool IsYesWord(const std::string& w) {
  return w == "ja" || w == "Ja" || w == "JA" || w == "jA" || w == "J" || w == "j" || w == "1";
}

tSteInput ReadSteInput(const std::vector<std::string>& lines) {
  RequireEndLine(lines);
  tSteInput in;
  tRaw raw;
  ReadSections(lines, in, raw);
  TakeGearsAndMeshes(raw, in);
  if (!raw.moduleGiven) throw EStandInError("the normal module is not given (Normalmodul)");
  ReadTools(lines, in);
  return in;
}
