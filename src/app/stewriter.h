// Writing ".ste" files: the line builder and the blocks that the gear set kinds write alike.
// The tool blocks written from a gear record are in gearmodel/zahnradste.h.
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
