// Writing ".ste" files: the line builder and the blocks that the gear set kinds write alike.
//
// A key line is "KEY = v1 v2 ...": the key, " = ", then the values separated by one blank.
// A number is written w:d (FloatToStrW); a value that is not given is written "%".
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/loadcase.h"

class tZahnrad;

// The word of a value that is not given.
inline constexpr std::string_view kSteAbsent = "%";

// A number w:d, or "%" when it is not given.
std::string SteNumber(std::optional<double> v, int width, int decimals);
// The key followed by blanks up to `width` characters (a longer key stays whole).
std::string StePaddedKey(std::string_view key, size_t width);

// The lines of a ".ste" file, built in order.
class tSteLines {
public:
  // n empty lines.
  void Empty(int n = 1);
  void Line(std::string line);
  // "$ name" and one empty line.
  void Section(std::string_view name);
  // "key = t1 t2 ...": the texts as they stand.
  void Texts(std::string_view key, std::initializer_list<std::string_view> values);
  // "key = n1 n2 ...": each number w:d ("%" for one not given).
  void Numbers(std::string_view key, std::initializer_list<std::optional<double>> values, int width, int decimals);
  // "key = i1 i2 ...": integers in plain decimal.
  void Ints(std::string_view key, std::initializer_list<int> values);

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> Take() { return std::move(lines_); }

private:
  std::vector<std::string> lines_;
};

// ---- Blocks that several kinds write ------------------------------------------------------------

// The head: an empty line, "$ Anfang", two empty lines.
void AddSteBegin(tSteLines& f);

// The keys of the ten user texts of "$ Allgemeine_Daten", in file order.
inline constexpr std::array<const char*, 10> kSteUserTextKeys = {
    "Benutzertext1",  "Benutzertext2",  "Rechen_Nr1",           "Rechen_Nr2",          "Ident_Nr1",
    "Ident_Nr2",      "Zeichnungs_Nr1", "Zeichnungs_Nr2",       "Kundenzeichnungs_Nr1", "Kundenzeichnungs_Nr2"};
// "$ Allgemeine_Daten", an empty line, the ten user texts (in the order of kSteUserTextKeys, keys
// right-aligned in 20 characters) in pairs with an empty line after each pair, one more empty line.
void AddGeneralData(tSteLines& f, const std::array<std::string, 10>& texts);

// The four texts of "$ Ausdrucksteuerung".
struct tStePrintTexts {
  std::string English;      // Ausdruck_in_Englisch
  std::string CoverSheet;   // Ausdruck_Deckblatt
  std::string EchoInput;    // Echodruck_Eingabedatei
  std::string LongRating;   // Langausdr_Tragfaehigkeit
};
// "$ Ausdrucksteuerung", an empty line and its four key lines. The key of the long rating print is
// `longRatingKey` (the gear-pair file spells it with a capital T at its end).
void AddPrintControl(tSteLines& f, const tStePrintTexts& texts,
                     std::string_view longRatingKey = "Langausdr_Tragfaehigkeit");

// "$ Plotsteuerung", an empty line and the given constant lines.
void AddPlotControl(tSteLines& f, std::initializer_list<const char*> lines);

// One line per step (LoadCaseSteLine), in list order.
void AddLoadSpectrum(tSteLines& f, const std::vector<tLoadCase>& spectrum);

// "$ Konfigurationsdaten", an empty line, the four check lines (keys padded to 24 characters, each
// with `answers`), two empty lines and "$ Ende".
void AddSteEnd(tSteLines& f, std::string_view answers = "ja");

// ---- Tool blocks --------------------------------------------------------------------------------

// How a kind writes its rack-type tool blocks.
struct tSteToolStyle {
  size_t keyWidth;         // keys padded to this many characters before " = "
  bool emptyAfterHeader;   // an empty line after the "$ " tool-name line
  int width, decimals;     // the coefficients and the protuberance amount
};
// Where the tip radius coefficient stands in a rack-type block.
enum class tSteRadius { BeforeDedendum, AfterDedendum };

// "$ " + Wkz0, then the pre-cutting rack-type tool: tip height, tip radius and dedendum coefficients
// (radius before or after the dedendum), root form height coefficient, protuberance amount
// (pr_tP0Star * m_n) and protuberance angle in degrees (angleWidth:angleDecimals).
void AddRackPreCutTool(tSteLines& f, const tZahnrad& g, const tSteToolStyle& style, tSteRadius radius,
                       int angleWidth, int angleDecimals);
// "$ " + Wkz1, then the finishing rack-type tool: its four coefficients.
void AddRackFinishTool(tSteLines& f, const tZahnrad& g, const tSteToolStyle& style, tSteRadius radius);
// "$ " + Wkz0 / Wkz1, then a pinion-type cutter (an internal gear's tool): the four SR_ coefficients
// 8:6, the cutter's teeth and profile shift (6:4); the pre-cutting cutter adds its protuberance
// amount and height (6:4, times m_n). Keys padded to 23 characters.
void AddCutterPreCutTool(tSteLines& f, const tZahnrad& g);
void AddCutterFinishTool(tSteLines& f, const tZahnrad& g);
