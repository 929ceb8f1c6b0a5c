#include "program/toothformste.h"

#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/collectuserio.h"
#include "app/textfile.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsstereader.h"
#include "pgs/pgstoothform.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsstereader.h"
#include "sgs/sgstoothform.h"

namespace {

// A planetary stage's file gives its planet count; a gear pair's does not.
bool IsPlanetaryFile(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string key;
    if (words >> key && key == "Anz_Planeten") return true;
  }
  return false;
}

}  // namespace

tToothForm ToothFormFromSte(const std::filesystem::path& ste, const std::string& gear, double chordTol) {
  const std::string file = "\"" + ste.string() + "\"";
  std::error_code ec;
  if (!std::filesystem::exists(ste, ec)) throw std::runtime_error("there is no file " + file);
  const std::vector<std::string> lines = ReadLines(ste);
  tGearCut cut;
  // What the readers report on the way (a material the materials list does not hold) does not
  // touch the tooth: it is kept from the user.
  tCollectingUserIO quiet;
  tUserIOScope scope(quiet);
  try {
    if (IsPlanetaryFile(lines)) {
      tPgsGear which;
      if (gear == "sun") which = tPgsGear::Sun;
      else if (gear == "planet") which = tPgsGear::Planet;
      else if (gear == "ring") which = tPgsGear::Ring;
      else
        throw std::invalid_argument("the planetary stage of " + file + " has no gear \"" + gear +
                                    "\": its gears are sun, planet and ring");
      tPgsDesign stage;
      ReadPgsSteLines(stage, lines, ste);
      cut = PgsGearCut(stage, which);
    } else {
      if (gear != "1" && gear != "2")
        throw std::invalid_argument("the gear pair of " + file + " has no gear \"" + gear + "\": its gears are 1 and 2");
      tSgsDesign pair;
      std::vector<std::string> trace;
      ReadSgsSteLines(pair, lines, ste, trace);
      cut = SgsGearCut(pair, gear == "1" ? 1 : 2);
    }
  } catch (const std::invalid_argument& e) {
    throw std::runtime_error(e.what());
  } catch (const std::exception& e) {
    throw std::runtime_error(file + " cannot be read as a gear set: " + e.what());
  }
  try {
    return ToothForm(cut, chordTol);
  } catch (const std::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
}
