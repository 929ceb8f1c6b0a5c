/*
 * Tests a switch word against three nested sets of yes words, and makes an output file name from
 * an input name by rewriting its extension and folders.
 */
#include "app/steswitch.h"

#include "app/numtext.h"

namespace fs = std::filesystem;

bool IsYesWord(std::string_view w, tYesWords set) {
  const bool print = w == "ja" || w == "Ja" || w == "JA" || w == "jA" || w == "1";
  if (set == tYesWords::Print) return print;
  const bool standard = print || w == "J" || w == "j";
  if (set == tYesWords::Standard) return standard;
  return standard || w == "Sonne" || w == "SONNE" || w == "sonne";
}

fs::path SteStaFileName(const fs::path& steFile) {
  fs::path name = steFile.filename();
  if (UpperCaseAscii(name.extension().string()) == ".STE")
    name.replace_extension(".sta");
  else
    name += ".sta";
  fs::path folder;
  // Each path component that is exactly "eingabe", at any depth, becomes "ausgabe"; the others are
  // kept.
  for (const fs::path& part : steFile.parent_path()) folder /= part == "eingabe" ? fs::path("ausgabe") : part;
  return folder / name;
}
