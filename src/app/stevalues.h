// Shared reading of ".ste" files: the line and section walk, the value columns of a key line,
// the load-spectrum line, and the tool blocks of the gears.
//
// A key line is "KEY = v1 v2 v3": word 1 the key, word 2 the equals sign (not tested), words 3, 4
// and 5 the values (one per gear or per mesh). Words are separated by blanks only. A value that is
// missing or "%" is not given.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/loadcase.h"
#include "app/numtext.h"

// A ".ste" text that cannot be read as a whole (it ends before "$ Ende", a tool length cannot be
// turned into a coefficient, ...). Nothing of what was being read is committed.
class ESteError : public std::runtime_error {
public:
  explicit ESteError(const std::string& msg) : std::runtime_error(msg) {}
};

// A value word that cannot be read (an integer that is no integer) on a line other than the one
// the walk is at: a tool section's line, read from a tool name line. `line` counts from 0.
class ESteValueError : public EConvertError {
public:
  ESteValueError(const std::string& msg, std::size_t line) : EConvertError(msg), line(line) {}
  std::size_t line;
};

// ---- Lines, keys and sections ------------------------------------------------------------------

// The key of a line: its text before the first blank, upper-cased (empty when it begins with a blank).
std::string SteKey(std::string_view line);
// The text of a line from its word 3 on: the rest of the line, blanks inside and at its end kept;
// empty when the line has fewer than three words.
std::string TextFromWord3(std::string_view line);
// True when the word is a given value: neither empty nor "%".
bool IsGiven(std::string_view word);
// True when the line, upper-cased, equals "$ " + the section name upper-cased (nothing more on it).
bool IsSectionLine(std::string_view line, std::string_view name);
// True when the line, upper-cased, is exactly "$ ENDE".
bool IsEndLine(std::string_view line);

// A section that a ".ste" reader knows.
struct tSteSection {
  std::string name;  // e.g. "Geometriedaten" (compared in upper case)
  // Called once before the first line of the section (may be empty).
  std::function<void()> begin;
  // Called for each line of the section, with its key (SteKey). Empty lines and lines with an
  // empty key are passed too; the reader skips keys it does not know.
  std::function<void(const std::string& key, const std::string& line)> line;
  // Called once after the last line of the section (may be empty).
  std::function<void()> end;
};

// The walk over a ".ste" text: from the first line until the line "$ Ende" (any letter case,
// nothing more on it). A line that is one of the sections' header lines hands the lines after it
// to that section, up to but not including the next line that holds a '$' anywhere; the walk then
// examines that line itself. All other lines are passed over. A section that occurs twice is read
// twice. When the lines end before "$ Ende", throws ESteError naming `fileName` (the sections
// have then seen the lines up to the end). A value that a section cannot read (EConvertError, such
// as an integer that is no integer) ends the walk with ESteError naming `fileName`, the line
// (counted from 1) and its key, followed by the conversion error.
void WalkSteSections(const std::vector<std::string>& lines, const std::vector<tSteSection>& sections,
                     const std::string& fileName = "");

// ---- Value columns -----------------------------------------------------------------------------

// What a reader does with a given word that its key needs as a number but that is none: the
// rating program's reading takes it as 0; the design windows' readers refuse the file, so that a
// damaged file never becomes a design of zeros.
enum class tNoNumber { Zero, Refuse };

// The word as a number: `notGiven` when it is empty or "%", its value when it is a number; any
// other word gives 0 (Zero) or throws EConvertError naming the word (Refuse).
double SteWordNumber(std::string_view word, double notGiven, tNoNumber noNumber);
// Word n of the line read as above with tNoNumber::Refuse.
double NumberOr(std::string_view line, int n, double notGiven);
// Throws EConvertError naming word n of the line when it is given but no integer.
void RequireIntWord(std::string_view line, int n);

// a, b := words 3, 4 as numbers (0.0 when not given); a given word that is no number throws
// EConvertError naming it and leaves a and b as they were.
void ReadFloats2(std::string_view line, double& a, double& b);
// a, b, c := words 3, 4, 5 as numbers, the same way.
void ReadFloats3(std::string_view line, double& a, double& b, double& c);
// s1, s2 := words 3, 4 as they stand ("%" stays "%", a missing word is empty).
void ReadWords2(std::string_view line, std::string& s1, std::string& s2);
// s1, s2, s3 := words 3, 4, 5 as they stand.
void ReadWords3(std::string_view line, std::string& s1, std::string& s2, std::string& s3);
// a, b, c := integers of words 3, 4, 5; a word not given gives 7, 7 and 8. A given word that is
// no integer throws EConvertError and leaves a, b and c as they were.
void ReadInts3(std::string_view line, int& a, int& b, int& c);

// Word n of the line as a number when given, otherwise `dflt` (Str2Float: 0 for a word that is no
// number).
double FloatOr(std::string_view line, int n, double dflt);

// ---- Load spectrum -----------------------------------------------------------------------------

// True when the key (upper case) is one of ANTEIL_DREHZAHL, ANTEIL_DREHMOMENT, ANTEIL_LASTSPIELE.
bool IsLoadCaseKey(std::string_view key);
// One load-spectrum line: the key-value pairs (word 1, word 3), (word 4, word 6), (word 7, word 9);
// each key (upper-cased) selects its share, other keys set nothing; shares not named or not given
// stay 0. A share that is no number reads as 0 or refuses the line (EConvertError), as `noNumber` says.
tLoadCase ReadLoadCase(std::string_view line, tNoNumber noNumber = tNoNumber::Zero);
// "Anteil_Drehzahl = 1.0000 Anteil_Drehmoment = 0.8000 Anteil_Lastspiele = 0.1000" (each 6:4).
std::string LoadCaseMemoLine(const tLoadCase& step);
// The step as a ".ste" line: "Anteil_Drehzahl =  0.5000 Anteil_Drehmoment =  1.0000 Anteil_Lastspiele =
// 0.10000000" (shares 6:4, 6:4 and 10:8; a second blank after the first two equals signs when the
// share is not negative). Its keys stand at words 1, 4 and 7 and its values at words 3, 6 and 9.
std::string LoadCaseSteLine(const tLoadCase& step);

// ---- Tool blocks -------------------------------------------------------------------------------

// What the sections of one tool name set, in file order (the last line of a field wins).
struct tToolValue {
  double value = 0.0;
  bool perModule = false;  // a length in millimetres: divided by the gear's normal module
  const char* key = "";    // the key it was read from (for messages)
};
struct tToolBlock {
  bool found = false;  // at least one section header of the name
  std::optional<tToolValue> h_aStar, rho_aStar, h_fStar, h_FfStar;
  std::optional<tToolValue> pr_tStar, h_prStar;  // pre-cutting tools only
  std::optional<double> alpha_tpr;               // radians; pre-cutting tools only
  std::optional<int> SRz;
  std::optional<double> SRx;
};

enum class tToolKind { PreCut, Finish };

// The tool names of the gears on every name line ("WERKZEUG_VORVERZ." or "WERKZEUG_FERTIGVERZ.",
// key compared in upper case): words 3, 4, 5 ... for gear 1, 2, 3 ..., one vector per name line.
std::vector<std::vector<std::string>> ToolNameLines(const std::vector<std::string>& lines, tToolKind kind,
                                                    int gears);
// Reads every section of the tool `name`: a header is a line whose word 2, upper-cased, equals the
// name upper-cased; its body runs to the line whose word 1 is exactly "$" or to the end. Keys are
// compared in upper case; the value is word 3. An integer key that holds no integer throws
// ESteValueError with the line that holds it; so does a value that is no number when `noNumber`
// is Refuse (with Zero it reads as 0).
tToolBlock ReadToolBlock(const std::vector<std::string>& lines, const std::string& name, tToolKind kind,
                         tNoNumber noNumber = tNoNumber::Zero);

namespace stevalues_detail {

// The coefficient a tool value gives for a gear of normal module m_n; a length with a module of 0
// (or any result that is no finite number) throws ESteError.
double ToolCoefficient(const tToolValue& v, double m_n, const std::string& tool);

// The fields one gear gets from its tools, computed before anything is committed.
struct tGearToolUpdate {
  std::optional<std::string> Wkz;
  std::optional<double> h_aStar, rho_aStar, h_fStar, h_FfStar, pr_tStar, h_prStar, alpha_tpr, SRx;
  std::optional<int> SRz;
};

// Merges the block of tool `name` into the update of a gear of module m_n.
void MergeToolBlock(tGearToolUpdate& u, const tToolBlock& block, const std::string& name, tToolKind kind,
                    double m_n);

// Collects the updates of all gears (the same order of name lines and gears as the readers); a tool
// value that is no number refuses the file.
std::vector<tGearToolUpdate> CollectToolUpdates(const std::vector<std::string>& lines, tToolKind kind,
                                                const std::vector<double>& modules);

template <class G>
void CommitPreCut(G& g, const tGearToolUpdate& u) {
  if (u.Wkz) g.Wkz0 = *u.Wkz;
  if (u.h_aStar) g.h_aP0Star = *u.h_aStar;
  if (u.rho_aStar) g.rho_aP0Star = *u.rho_aStar;
  if (u.h_fStar) g.h_fP0Star = *u.h_fStar;
  if (u.h_FfStar) g.h_FfP0Star = *u.h_FfStar;
  if (u.pr_tStar) g.pr_tP0Star = *u.pr_tStar;
  if (u.h_prStar) g.h_prP0Star = *u.h_prStar;
  if (u.alpha_tpr) g.alpha_tprP0 = *u.alpha_tpr;
  if (u.SRz) g.SRz0 = *u.SRz;
  if (u.SRx) g.SRx0 = *u.SRx;
}

template <class G>
void CommitFinish(G& g, const tGearToolUpdate& u) {
  if (u.Wkz) g.Wkz1 = *u.Wkz;
  if (u.h_aStar) g.h_aP1Star = *u.h_aStar;
  if (u.rho_aStar) g.rho_aP1Star = *u.rho_aStar;
  if (u.h_fStar) g.h_fP1Star = *u.h_fStar;
  if (u.h_FfStar) g.h_FfP1Star = *u.h_FfStar;
  if (u.SRz) g.SRz1 = *u.SRz;
  if (u.SRx) g.SRx1 = *u.SRx;
}

template <class... G>
void ReadTools(const std::vector<std::string>& lines, tToolKind kind, G&... gears) {
  // Everything is read and checked first; the gears change only when all of it could be read.
  auto updates = CollectToolUpdates(lines, kind, {static_cast<double>(gears.m_n)...});
  size_t i = 0;
  if (kind == tToolKind::PreCut) {
    (CommitPreCut(gears, updates[i++]), ...);
  } else {
    (CommitFinish(gears, updates[i++]), ...);
  }
}

}  // namespace stevalues_detail

// The basic-rack root radius coefficient of a gear whose tools a ".ste" file gave: the tip radius
// coefficient of its pre-cutting tool, which cuts the root; that of its finishing tool when the
// pre-cutting tool has none; `none` when neither has one.
template <class G>
double RackRootRadiusFromTools(const G& g, double none) {
  for (double rho : {static_cast<double>(g.rho_aP0Star), static_cast<double>(g.rho_aP1Star)})
    if (rho > 0 && std::isfinite(rho)) return rho;
  return none;
}

// Pre-cutting tools of a gear pair: names from "WERKZEUG_VORVERZ." lines, words 3 and 4. Each named
// gear gets Wkz0 := the name, and the values of the name's sections (lengths divided by its m_n).
template <class G>
void ReadPreCutTools(const std::vector<std::string>& lines, G& gear1, G& gear2) {
  stevalues_detail::ReadTools(lines, tToolKind::PreCut, gear1, gear2);
}
// Finishing tools of a gear pair: names from "WERKZEUG_FERTIGVERZ." lines; Wkz1 := the name only
// when a section of it exists.
template <class G>
void ReadFinishTools(const std::vector<std::string>& lines, G& gear1, G& gear2) {
  stevalues_detail::ReadTools(lines, tToolKind::Finish, gear1, gear2);
}
// The same for a planetary set: sun, planet and ring gear from words 3, 4 and 5.
template <class G>
void ReadPreCutToolsPgs(const std::vector<std::string>& lines, G& sun, G& planet, G& ring) {
  stevalues_detail::ReadTools(lines, tToolKind::PreCut, sun, planet, ring);
}
template <class G>
void ReadFinishToolsPgs(const std::vector<std::string>& lines, G& sun, G& planet, G& ring) {
  stevalues_detail::ReadTools(lines, tToolKind::Finish, sun, planet, ring);
}
