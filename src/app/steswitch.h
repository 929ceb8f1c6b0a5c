// What every ".ste" reader shares beyond the value columns: the words a switch takes as yes, and
// the name of the output file STplus is given for an input file.
#pragma once

#include <filesystem>
#include <string_view>

// The words a switch of a ".ste" file takes as yes. Standard: "ja", "Ja", "JA", "jA", "J", "j",
// "1"; Sun: the standard words and "Sonne", "SONNE", "sonne"; Print: "ja", "Ja", "JA", "jA", "1".
enum class tYesWords { Standard, Sun, Print };
bool IsYesWord(std::string_view word, tYesWords set = tYesWords::Standard);

// The output file STplus is given for an input file: a final ".ste" (any letter case) becomes
// ".sta", a name without it gets ".sta" appended, and a folder named "eingabe" becomes "ausgabe".
// The result never equals the input name.
std::filesystem::path SteStaFileName(const std::filesystem::path& steFile);
