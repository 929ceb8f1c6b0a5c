/*
 * Builds the lines of a ".ste" file. tSteLines collects them in call order, its key-line methods
 * format "key = values", and the Add... functions write the shared blocks through it. The object
 * holds nothing but its lines, so the order of calls is the order of lines in the file, from
 * AddSteBegin's "$ Anfang" to AddSteEnd's "$ Ende".
 */
#include "app/stewriter.h"

#include "app/numtext.h"
#include "app/stevalues.h"

std::string SteNumber(std::optional<double> v, int width, int decimals) {
  return v ? FloatToStrW(*v, width, decimals) : std::string(kSteAbsent);
}

std::string StePaddedKey(std::string_view key, size_t width) {
  std::string k(key);
  // Blanks go on the right: "Key" at width 6 becomes "Key   ". A key of width or more characters
  // comes back unchanged.
  if (k.size() < width) k.append(width - k.size(), ' ');
  return k;
}

void tSteLines::Empty(int n) {
  for (int i = 0; i < n; ++i) lines_.emplace_back();
}

void tSteLines::Line(std::string line) { lines_.push_back(std::move(line)); }

void tSteLines::Section(std::string_view name) {
  Line("$ " + std::string(name));
  Empty();
}

void tSteLines::Texts(std::string_view key, std::initializer_list<std::string_view> values) {
  std::string l(key);
  l += " =";
  for (std::string_view v : values) {
    l += ' ';
    l += v;
  }
  Line(std::move(l));
}

void tSteLines::Numbers(std::string_view key, std::initializer_list<std::optional<double>> values, int width,
                        int decimals) {
  std::string l(key);
  l += " =";
  // Each value gets one blank in front of it, so an empty list gives just "key =".
  for (const std::optional<double>& v : values) l += ' ' + SteNumber(v, width, decimals);
  Line(std::move(l));
}

void tSteLines::Ints(std::string_view key, std::initializer_list<int> values) {
  std::string l(key);
  l += " =";
  for (int v : values) l += ' ' + std::to_string(v);
  Line(std::move(l));
}

void AddSteBegin(tSteLines& f) {
  f.Empty();
  f.Line("$ Anfang");
  f.Empty(2);
}

void AddGeneralData(tSteLines& f, const std::array<std::string, 10>& texts) {
  f.Section("Allgemeine_Daten");
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string key = kSteUserTextKeys[i];
    // The blanks go on the left, so every key ends in column 20: "Rechen_Nr1" (10 characters) gets
    // 10 leading blanks.
    if (key.size() < 20) key.insert(0, 20 - key.size(), ' ');
    f.Texts(key, {texts[i]});
    // Indices 1, 3, 5, 7 and 9 close a pair, so an empty line follows every second text.
    if (i % 2 == 1) f.Empty();
  }
  f.Empty();
}

void AddPrintControl(tSteLines& f, const tStePrintTexts& texts, std::string_view longRatingKey) {
  f.Section("Ausdrucksteuerung");
  f.Texts("Ausdruck_in_Englisch", {texts.English});
  f.Texts("Ausdruck_Deckblatt", {texts.CoverSheet});
  f.Texts("Echodruck_Eingabedatei", {texts.EchoInput});
  f.Texts(longRatingKey, {texts.LongRating});
}

void AddPlotControl(tSteLines& f, std::initializer_list<const char*> lines) {
  f.Section("Plotsteuerung");
  for (const char* l : lines) f.Line(l);
}

void AddLoadSpectrum(tSteLines& f, const std::vector<tLoadCase>& spectrum) {
  for (const tLoadCase& step : spectrum) f.Line(LoadCaseSteLine(step));
}

void AddSteEnd(tSteLines& f, std::string_view answers) {
  f.Section("Konfigurationsdaten");
  // Only the "Paarungskontr_Zu_Rad_" keys (22 characters) get two blanks. The
  // "Eingr_Stoerung_Kontr_R_" keys are exactly 24 characters and stay as they are.
  for (const char* key : {"Paarungskontr_Zu_Rad_1", "Paarungskontr_Zu_Rad_2", "Eingr_Stoerung_Kontr_R_1",
                          "Eingr_Stoerung_Kontr_R_2"})
    f.Texts(StePaddedKey(key, 24), {answers});
  f.Empty(2);
  f.Line("$ Ende");
}
