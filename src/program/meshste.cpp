#include "program/meshste.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/textfile.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsmesh.h"
#include "pgs/pgsstereader.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsmesh.h"
#include "sgs/sgsstereader.h"

bool IsPlanetarySte(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::string key = UpperCaseAscii(FirstWord(line));
    if (key == "ANZ_PLANETEN") return true;
    if (key == "ZAEHNEZAHL") {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      int words = 0;
      bool inWord = false;
      for (char c : line.substr(eq + 1)) {
        const bool blank = c == ' ' || c == '\t' || c == '\r';
        if (!blank && !inWord) ++words;
        inWord = !blank;
      }
      if (words == 3) return true;
    }
  }
  return false;
}

tMeshPicture MeshPictureFromSte(const std::filesystem::path& ste) {
  const std::string name = PathString(ste);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ste, ec)) throw std::runtime_error("There is no file \"" + name + "\".");
  try {
    const std::vector<std::string> lines = ReadLines(ste);
    if (IsPlanetarySte(lines)) {
      tPgsDesign s;
      ReadPgsSteLines(s, lines, ste);
      return PgsMeshPicture(s);
    }
    tSgsDesign s;
    std::vector<std::string> trace;
    ReadSgsSteLines(s, lines, ste, trace);
    return SgsMeshPicture(s);
  } catch (const std::exception& e) {
    throw std::runtime_error("\"" + name + "\" cannot be shown in mesh: " + e.what());
  }
}
