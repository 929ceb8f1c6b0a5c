/*
 * Reads the shared parts of ".ste" texts. A section walk hands each known section's body lines to
 * its callbacks, and helpers read the value words of a key line, load-spectrum lines and the tool
 * blocks of the gears. Conversion errors raised inside a section become ESteError naming the file,
 * the line and its key. CollectToolUpdates reads every named tool block and turns lengths into
 * coefficients before the header's commit templates change any gear, so a refused file leaves the
 * gears as they were.
 */
#include "app/stevalues.h"

#include <unordered_map>

#include "app/angles.h"
#include "app/numtext.h"
#include "app/textfile.h"

// ---- Lines, keys and sections ------------------------------------------------------------------

std::string SteKey(std::string_view line) { return UpperCaseAscii(FirstWord(line)); }

// Skips two runs of blanks followed by a word, then the blanks before word 3; e.g. "NAME = my gear
// " gives "my gear ", and "NAME =" gives "".
std::string TextFromWord3(std::string_view line) {
  size_t i = 0;
  for (int word = 0; word < 2; ++word) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  while (i < line.size() && line[i] == ' ') ++i;
  return std::string(line.substr(i));
}

bool IsGiven(std::string_view word) { return !word.empty() && word != "%"; }

bool IsSectionLine(std::string_view line, std::string_view name) {
  // The length test rejects any line with more on it, so "$ Geometriedaten x" never matches; only
  // then are both sides upper-cased and compared.
  if (line.size() != name.size() + 2) return false;
  return UpperCaseAscii(line) == "$ " + UpperCaseAscii(name);
}

bool IsEndLine(std::string_view line) { return IsSectionLine(line, "Ende"); }

namespace {
// The file (or the text, without a name) that cannot be read, for messages.
std::string WhatIsRead(const std::string& fileName) {
  return fileName.empty() ? std::string("The text") : "The file \"" + fileName + "\"";
}
}  // namespace

void WalkSteSections(const std::vector<std::string>& lines, const std::vector<tSteSection>& sections,
                     const std::string& fileName) {
  // A value that cannot be read is named with its file, line and key.
  auto refuse = [&](std::size_t at, const char* why) {
    const std::string& l = at < lines.size() ? lines[at] : std::string();
    throw ESteError(WhatIsRead(fileName) + " cannot be read: line " + std::to_string(at + 1) + ", key " +
                    QuoteForMessage(FirstWord(l)) + ": " + why);
  };
  size_t i = 0;
  while (i < lines.size()) {
    const std::string& l = lines[i];
    if (IsEndLine(l)) return;
    const tSteSection* sec = nullptr;
    // The first listed section whose header matches is taken, so a later entry with the same name
    // never runs; a line matching none is passed over.
    for (const auto& s : sections) {
      if (IsSectionLine(l, s.name)) {
        sec = &s;
        break;
      }
    }
    ++i;
    if (!sec) continue;
    if (sec->begin) sec->begin();
    // The '$' line that ends a body is not consumed, so the outer loop tests it as "$ Ende" or as
    // the next header.
    while (i < lines.size() && lines[i].find('$') == std::string::npos) {
      try {
        if (sec->line) sec->line(SteKey(lines[i]), lines[i]);
      } catch (const ESteValueError& e) {
        refuse(e.line, e.what());
      } catch (const EConvertError& e) {
        refuse(i, e.what());
      }
      ++i;
    }
    if (sec->end) sec->end();
  }
  std::string what = fileName.empty() ? std::string("The file") : "The file \"" + fileName + "\"";
  throw ESteError(what + " ends before the line \"$ Ende\".");
}

// ---- Value columns -----------------------------------------------------------------------------

double SteWordNumber(std::string_view word, double notGiven, tNoNumber noNumber) {
  // Not given is tested before parsing, so "%" yields notGiven rather than a conversion error in
  // either mode.
  if (!IsGiven(word)) return notGiven;
  double v = 0.0;
  if (TryValFloat(word, v)) return v;
  if (noNumber == tNoNumber::Zero) return 0.0;
  throw EConvertError(QuoteForMessage(word) + " is no number");
}

double NumberOr(std::string_view line, int n, double notGiven) {
  return SteWordNumber(WordN(line, n), notGiven, tNoNumber::Refuse);
}

void RequireIntWord(std::string_view line, int n) {
  const std::string w = WordN(line, n);
  if (IsGiven(w)) StrToInt(w);
}

namespace {
double FloatWord(std::string_view line, int n) { return NumberOr(line, n, 0.0); }
int IntWord(std::string_view line, int n, int dflt) {
  std::string w = WordN(line, n);
  return IsGiven(w) ? StrToInt(w) : dflt;
}
}  // namespace

void ReadFloats2(std::string_view line, double& a, double& b) {
  // Both words are converted into locals before anything is assigned, so a throw on word 4 leaves
  // a unchanged as well.
  const double x = FloatWord(line, 3);
  const double y = FloatWord(line, 4);
  a = x;
  b = y;
}

void ReadFloats3(std::string_view line, double& a, double& b, double& c) {
  const double x = FloatWord(line, 3);
  const double y = FloatWord(line, 4);
  const double z = FloatWord(line, 5);
  a = x;
  b = y;
  c = z;
}

void ReadWords2(std::string_view line, std::string& s1, std::string& s2) {
  s1 = WordN(line, 3);
  s2 = WordN(line, 4);
}

void ReadWords3(std::string_view line, std::string& s1, std::string& s2, std::string& s3) {
  s1 = WordN(line, 3);
  s2 = WordN(line, 4);
  s3 = WordN(line, 5);
}

void ReadInts3(std::string_view line, int& a, int& b, int& c) {
  int x = IntWord(line, 3, 7);
  int y = IntWord(line, 4, 7);
  int z = IntWord(line, 5, 8);
  a = x;
  b = y;
  c = z;
}

double FloatOr(std::string_view line, int n, double dflt) {
  // Unlike NumberOr, a given word that is no number gives 0, not dflt and no error: "abc" with
  // dflt 5 reads as 0.
  return SteWordNumber(WordN(line, n), dflt, tNoNumber::Zero);
}

// ---- Load spectrum -----------------------------------------------------------------------------

bool IsLoadCaseKey(std::string_view key) {
  return key == "ANTEIL_DREHZAHL" || key == "ANTEIL_DREHMOMENT" || key == "ANTEIL_LASTSPIELE";
}

tLoadCase ReadLoadCase(std::string_view line, tNoNumber noNumber) {
  tLoadCase step;
  // k is 1, 4, 7: the key word of each pair, its value two words on; pairs may come in any order
  // and a repeated key keeps its last value.
  for (int k = 1; k <= 7; k += 3) {
    std::string key = UpperCaseAscii(WordN(line, k));
    if (!IsLoadCaseKey(key)) continue;
    double v = SteWordNumber(WordN(line, k + 2), 0.0, noNumber);
    if (key == "ANTEIL_DREHZAHL") {
      step.Anteil_Drehzahl = v;
    } else if (key == "ANTEIL_DREHMOMENT") {
      step.Anteil_Drehmoment = v;
    } else if (key == "ANTEIL_LASTSPIELE") {
      step.Anteil_Lastspiele = v;
    }
  }
  return step;
}

std::string LoadCaseMemoLine(const tLoadCase& step) {
  return "Anteil_Drehzahl = " + FloatToStrW(step.Anteil_Drehzahl, 6, 4) +
         " Anteil_Drehmoment = " + FloatToStrW(step.Anteil_Drehmoment, 6, 4) +
         " Anteil_Lastspiele = " + FloatToStrW(step.Anteil_Lastspiele, 6, 4);
}

std::string LoadCaseSteLine(const tLoadCase& step) {
  return std::string(step.Anteil_Drehzahl >= 0 ? "Anteil_Drehzahl =  " : "Anteil_Drehzahl = ") +
         FloatToStrW(step.Anteil_Drehzahl, 6, 4) +
         (step.Anteil_Drehmoment >= 0 ? " Anteil_Drehmoment =  " : " Anteil_Drehmoment = ") +
         FloatToStrW(step.Anteil_Drehmoment, 6, 4) + " Anteil_Lastspiele = " +
         FloatToStrW(step.Anteil_Lastspiele, 10, 8);
}

// ---- Tool blocks -------------------------------------------------------------------------------

namespace {


enum class tField { h_a, rho_a, h_f, h_Ff, pr_t, h_pr, alpha_tpr, SRz, SRx };

// perModule marks a length in mm, stored as read and divided by the gear's normal module only when
// merged.
struct tKey {
  const char* key;
  tField field;
  bool perModule;
};

// The six height and radius fields each take a factor key and a length key, with and without the
// SR_ prefix; all four write one field, so the last of them in a body wins.
const tKey kPreCutKeys[] = {
    {"KOPFHOEHENFAKTOR", tField::h_a, false},          {"SR_KOPFHOEHENFAKTOR", tField::h_a, false},
    {"KOPFHOEHE", tField::h_a, true},                  {"SR_KOPFHOEHE", tField::h_a, true},
    {"KOPFABRUNDUNGSFAKTOR", tField::rho_a, false},    {"SR_KOPFABRUNDUNGSFAKTOR", tField::rho_a, false},
    {"KOPFABRUNDUNGSRADIUS", tField::rho_a, true},     {"SR_KOPFABRUNDUNGSRADIUS", tField::rho_a, true},
    {"FUSSHOEHENFAKTOR", tField::h_f, false},          {"SR_FUSSHOEHENFAKTOR", tField::h_f, false},
    {"FUSSHOEHE", tField::h_f, true},                  {"SR_FUSSHOEHE", tField::h_f, true},
    {"FUSSFORMHOEHENFAKTOR", tField::h_Ff, false},     {"SR_FUSSFORMHOEHENFAKTOR", tField::h_Ff, false},
    {"FUSSFORMHOEHE", tField::h_Ff, true},             {"SR_FUSSFORMHOEHE", tField::h_Ff, true},
    {"PROTUBERANZBETRAG_FAKTOR", tField::pr_t, false}, {"SR_PROTUBERANZBETRAG_FAKTOR", tField::pr_t, false},
    {"PROTUBERANZBETRAG", tField::pr_t, true},         {"SR_PROTUBERANZBETRAG", tField::pr_t, true},
    {"PROT_HOEHENFAKTOR", tField::h_pr, false},        {"SR_PROT_HOEHENFAKTOR", tField::h_pr, false},
    {"PROT_HOEHE", tField::h_pr, true},                {"SR_PROTUBERANZHOEHE", tField::h_pr, true},
    {"PROTUBERANZWINKEL", tField::alpha_tpr, false},   {"SR_ZAEHNEZAHL", tField::SRz, false},
    {"SR_PROFILVERSCHIEBUNG", tField::SRx, false},
};

// No protuberance keys here, so such lines in a finishing tool's body are passed over.
const tKey kFinishKeys[] = {
    {"KOPFHOEHENFAKTOR", tField::h_a, false},       {"SR_KOPFHOEHENFAKTOR", tField::h_a, false},
    {"KOPFHOEHE", tField::h_a, true},               {"SR_KOPFHOEHE", tField::h_a, true},
    {"KOPFABRUNDUNGSFAKTOR", tField::rho_a, false}, {"SR_KOPFABRUNDUNGSFAKTOR", tField::rho_a, false},
    {"KOPFABRUNDUNGSRADIUS", tField::rho_a, true},  {"SR_KOPFABRUNDUNGSRADIUS", tField::rho_a, true},
    {"FUSSHOEHENFAKTOR", tField::h_f, false},       {"SR_FUSSHOEHENFAKTOR", tField::h_f, false},
    {"FUSSHOEHE", tField::h_f, true},               {"SR_FUSSHOEHE", tField::h_f, true},
    {"FUSSFORMHOEHENFAKTOR", tField::h_Ff, false},  {"SR_FUSSFORMHOEHENFAKTOR", tField::h_Ff, false},
    {"SR_ZAEHNEZAHL", tField::SRz, false},          {"SR_PROFILVERSCHIEBUNG", tField::SRx, false},
};

// Exact comparison: keys arrive upper-cased by SteKey and the tables hold upper-case keys.
template <size_t N>
const tKey* FindKey(const tKey (&table)[N], const std::string& key) {
  for (const auto& k : table) {
    if (key == k.key) return &k;
  }
  return nullptr;
}

const char* NameLineKey(tToolKind kind) {
  return kind == tToolKind::PreCut ? "WERKZEUG_VORVERZ." : "WERKZEUG_FERTIGVERZ.";
}

// Applies one body line of a tool section to the block.
void ApplyToolLine(tToolBlock& b, const std::string& line, tToolKind kind, tNoNumber noNumber) {
  std::string key = SteKey(line);
  // A line starting with a blank has an empty key; it and keys missing from the kind's table
  // change nothing.
  if (key.empty()) return;
  const tKey* k = kind == tToolKind::PreCut ? FindKey(kPreCutKeys, key) : FindKey(kFinishKeys, key);
  if (!k) return;
  // For SRz the word is not parsed as a number; its placeholder is 0.0 and StrToInt below reads
  // it, throwing EConvertError when it is no integer.
  std::string word = WordN(line, 3);
  // A value not given reads as 0, as the rating program reads it.
  tToolValue v{k->field == tField::SRz ? 0.0 : SteWordNumber(word, 0.0, noNumber), k->perModule, k->key};
  switch (k->field) {
    case tField::h_a: b.h_aStar = v; break;
    case tField::rho_a: b.rho_aStar = v; break;
    case tField::h_f: b.h_fStar = v; break;
    case tField::h_Ff: b.h_FfStar = v; break;
    case tField::pr_t: b.pr_tStar = v; break;
    case tField::h_pr: b.h_prStar = v; break;
    case tField::alpha_tpr: b.alpha_tpr = Rad(v.value); break;
    case tField::SRz: b.SRz = StrToInt(word); break;
    case tField::SRx: b.SRx = v.value; break;
  }
}

// Unlike the walk, a body ends only where word 1 is exactly "$"; a '$' inside another word does
// not end it.
bool IsBodyEnd(const std::string& line) { return WordN(line, 1) == "$"; }

}  // namespace

std::vector<std::vector<std::string>> ToolNameLines(const std::vector<std::string>& lines, tToolKind kind,
                                                    int gears) {
  std::vector<std::vector<std::string>> out;
  const std::string nameKey = NameLineKey(kind);
  for (const auto& l : lines) {
    if (SteKey(l) != nameKey) continue;
    std::vector<std::string> names;
    for (int g = 0; g < gears; ++g) names.push_back(WordN(l, 3 + g));
    out.push_back(std::move(names));
  }
  return out;
}

tToolBlock ReadToolBlock(const std::vector<std::string>& lines, const std::string& name, tToolKind kind,
                         tNoNumber noNumber) {
  tToolBlock b;
  const std::string upperName = UpperCaseAscii(name);
  size_t coveredTo = 0;  // end of the last body read
  for (size_t h = 0; h < lines.size(); ++h) {
    // A header is any line with the name as word 2, in any section; found is set even when the
    // header is passed over below.
    if (UpperCaseAscii(WordN(lines[h], 2)) != upperName) continue;
    b.found = true;
    // A header inside the body just read ends where that body ends: its lines were read last
    // already, so reading them again changes nothing.
    if (h < coveredTo) continue;
    size_t i = h + 1;
    while (i < lines.size() && !IsBodyEnd(lines[i])) {
      try {
        ApplyToolLine(b, lines[i], kind, noNumber);
      } catch (const EConvertError& e) {
        // Carrying i lets the walk name this tool line rather than the name line it was at.
        throw ESteValueError(e.what(), i);
      }
      ++i;
    }
    coveredTo = i;
  }
  return b;
}

namespace stevalues_detail {

double ToolCoefficient(const tToolValue& v, double m_n, const std::string& tool) {
  if (!v.perModule) return v.value;
  // The division runs before the check, so a module of 0 gives an infinity or NaN and is refused;
  // e.g. KOPFHOEHE 2.5 with m_n 2 gives 1.25.
  double r = v.value / m_n;
  if (m_n == 0.0 || !std::isfinite(r)) {
    throw ESteError("Tool \"" + tool + "\": " + v.key + " is a length in mm and cannot be divided by the " +
                    "gear's normal module " + NumberForMessage(m_n, 4) + "; the tools were not read.");
  }
  return r;
}

void MergeToolBlock(tGearToolUpdate& u, const tToolBlock& b, const std::string& name, tToolKind kind, double m_n) {
  // A pre-cutting tool names the gear even when no section of it exists; a finishing tool does
  // only when one exists, hence the assignments on both sides of the found test.
  if (kind == tToolKind::PreCut) u.Wkz = name;
  if (!b.found) return;
  if (kind == tToolKind::Finish) u.Wkz = name;
  // Only fields the block set are written, so a later name line for the same gear overrides just
  // those.
  if (b.h_aStar) u.h_aStar = ToolCoefficient(*b.h_aStar, m_n, name);
  if (b.rho_aStar) u.rho_aStar = ToolCoefficient(*b.rho_aStar, m_n, name);
  if (b.h_fStar) u.h_fStar = ToolCoefficient(*b.h_fStar, m_n, name);
  if (b.h_FfStar) u.h_FfStar = ToolCoefficient(*b.h_FfStar, m_n, name);
  if (b.pr_tStar) u.pr_tStar = ToolCoefficient(*b.pr_tStar, m_n, name);
  if (b.h_prStar) u.h_prStar = ToolCoefficient(*b.h_prStar, m_n, name);
  if (b.alpha_tpr) u.alpha_tpr = b.alpha_tpr;
  // These test whether the optional is set, not its value, so an SRz or SRx of 0 from the file is
  // still copied.
  if (b.SRz) u.SRz = b.SRz;
  if (b.SRx) u.SRx = b.SRx;
}

std::vector<tGearToolUpdate> CollectToolUpdates(const std::vector<std::string>& lines, tToolKind kind,
                                                const std::vector<double>& modules) {
  std::vector<tGearToolUpdate> updates(modules.size());
  // Cached by the name as written: "A1" and "a1" are read separately although ReadToolBlock
  // matches headers in any case.
  std::unordered_map<std::string, tToolBlock> blocks;  // by name as written
  for (const auto& names : ToolNameLines(lines, kind, static_cast<int>(modules.size()))) {
    for (size_t g = 0; g < names.size(); ++g) {
      const std::string& name = names[g];
      if (name.empty()) continue;
      auto it = blocks.find(name);
      // Refuse, unlike ReadToolBlock's default of Zero: a tool value that is no number throws
      // instead of becoming 0.
      if (it == blocks.end()) it = blocks.emplace(name, ReadToolBlock(lines, name, kind, tNoNumber::Refuse)).first;
      MergeToolBlock(updates[g], it->second, name, kind, modules[g]);
    }
  }
  return updates;
}

}  // namespace stevalues_detail
