#include "gearmodel/gearnames.h"

namespace {

struct tNameList {
  const char* const* names;
  int count;
};

tNameList Names(tGearSetKind kind) {
  static const char* const kPair[] = {"gear 1", "gear 2"};
  static const char* const kPlanetary[] = {"sun", "planet", "ring gear"};
  static const char* const kStepped[] = {"sun", "sun-side planet", "ring-side planet", "ring gear"};
  switch (kind) {
    case tGearSetKind::Pair: return {kPair, 2};
    case tGearSetKind::Planetary: return {kPlanetary, 3};
    case tGearSetKind::SteppedPlanetary: return {kStepped, 4};
  }
  return {kPair, 2};
}

}  // namespace

const char* GearNoun(tGearSetKind kind, int i) {
  const tNameList l = Names(kind);
  return l.names[i >= 0 && i < l.count ? i : 0];
}

std::string GearInSentence(tGearSetKind kind, int i) {
  const std::string noun = GearNoun(kind, i);
  return kind == tGearSetKind::Pair ? noun : "the " + noun;
}

std::string MeshNoun(tGearSetKind kind, int i, int j) {
  return std::string(GearNoun(kind, i)) + " - " + GearNoun(kind, j);
}
