// Entry points of the rating (first version: echo of the input geometry only).
#include "stplus/rating.h"

#include <cctype>
#include <cmath>

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

tMaterialGroup MaterialGroupFromText(const std::string& groupWord, const std::string& heatTreatment) {
  const std::string g = Upper(groupWord);
  if (g == "EH") return tMaterialGroup::Eh;
  if (g == "IF") return tMaterialGroup::IF;
  if (g == "NT") return tMaterialGroup::NT;
  if (g == "NV") return tMaterialGroup::NV;
  if (g == "NVC") return tMaterialGroup::NVC;
  if (g == "V") return tMaterialGroup::V;
  if (g == "ST") return tMaterialGroup::St;
  if (g == "GGG") return tMaterialGroup::GGG;
  if (g == "GG") return tMaterialGroup::GG;
  if (g == "GTS") return tMaterialGroup::GTS;
  const std::string h = Upper(heatTreatment);
  if (h == "EINSATZGEHAERTET") return tMaterialGroup::Eh;
  if (h == "VERGUETET") return tMaterialGroup::V;
  if (h == "NITRIERT") return tMaterialGroup::NT;
  if (h == "NITROCARBURIERT") return tMaterialGroup::NVC;
  if (h == "INDUKTIONSGEHAERTET" || h == "FLAMMGEHAERTET") return tMaterialGroup::IF;
  if (h == "NORMALGEGLUEHT") return tMaterialGroup::St;
  if (h == "GUSSEISEN") return tMaterialGroup::GGG;
  return tMaterialGroup::Eh;
}

const char* MaterialGroupName(tMaterialGroup g) {
  switch (g) {
    case tMaterialGroup::Eh: return "Eh";
    case tMaterialGroup::IF: return "IF";
    case tMaterialGroup::NT: return "NT";
    case tMaterialGroup::NV: return "NV";
    case tMaterialGroup::NVC: return "NVC";
    case tMaterialGroup::V: return "V";
    case tMaterialGroup::St: return "St";
    case tMaterialGroup::GGG: return "GGG";
    case tMaterialGroup::GG: return "GG";
    case tMaterialGroup::GTS: return "GTS";
  }
  return "Eh";
}

tBaseOil BaseOilFromText(const std::string& word) {
  const std::string w = Upper(word);
  if (w == "PAO") return tBaseOil::PAO;
  if (w == "PG" || w == "POLYGLYKOL") return tBaseOil::PG;
  if (w == "ESTER") return tBaseOil::Ester;
  if (w == "PHOSPHATESTER") return tBaseOil::PhosphateEster;
  if (w == "TRAKTION") return tBaseOil::Traction;
  return tBaseOil::Mineral;
}

double LoadSharingFactor(int planets) {
  if (planets <= 3) return 1.0;
  static const double table[] = {1.25, 1.35, 1.44, 1.47};  // p = 4..7
  if (planets <= 7) return table[planets - 4];
  return 1.5;
}

double ProfileShiftSum(int, int, double, double, double, double) {
  throw ERatingError("rating not available yet");
}
double RootDiameter(const tGearInput&, double, double, double) {
  throw ERatingError("rating not available yet");
}
void SplitProfileShift(tPairInput&, int) { throw ERatingError("rating not available yet"); }

tPairRating RatePair(const tPairInput&) { throw ERatingError("rating not available yet"); }
tPlanetaryRating RatePlanetary(const tPlanetaryInput&) {
  throw ERatingError("rating not available yet");
}
