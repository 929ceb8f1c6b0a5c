// Texts of the stepped planetary finder and design window in their layout and in German,
// English and Chinese (UTF-8). Line breaks are stored as in the layouts (CR LF, once LF
// alone) and as the language texts have them (a lone CR).
#pragma once

#include <array>
#include <string>
#include <vector>

enum class tTextKind { Caption, Label };  // Label: the label of a labelled edit

struct tLanguageText {
  const char* component;
  tTextKind kind;
  const char* layout;
  const char* deutsch;
  const char* english;
  const char* chinese;
};

// The design window's texts, in the order they are set.
extern const std::vector<tLanguageText> kSpgsTexts;
// The finder's texts, in the order they are set.
extern const std::vector<tLanguageText> kSpgsFinderTexts;

// The text of one language ("Chinese", "English" or "Deutsch"); nullptr for any other name.
const char* TextIn(const tLanguageText& t, const std::string& language);
// Whether the name is one of the three languages.
bool IsSpgsLanguage(const std::string& language);

// Rows of the basic-rack combo boxes: the layout's rows, and the rows that a language puts
// into the sun-planet box.
extern const std::array<const char*, 5> kProfileRowsLayout;
const std::array<const char*, 5>& ProfileRowsIn(const std::string& language);

// A caption as a window shows it: CR LF, a lone CR and a lone LF each become one line break.
std::string DisplayText(const std::string& text);
