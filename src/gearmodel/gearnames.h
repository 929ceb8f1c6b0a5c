// The names of the gears and meshes of each gear set kind, as an engineer names them in a
// message: the one list every part of the system (design windows and the rating program) uses.
#pragma once

#include <string>

enum class tGearSetKind {
  Pair,              // gear 1, gear 2
  Planetary,         // sun, planet, ring gear
  SteppedPlanetary,  // sun, sun-side planet, ring-side planet, ring gear
};

// The gear's noun: "gear 1", "sun", "ring-side planet". An index outside the set names its first gear.
const char* GearNoun(tGearSetKind kind, int i);

// The gear as a sentence names it: numbered gears go bare ("gear 2"), named ones take the article
// ("the sun", "the ring gear").
std::string GearInSentence(tGearSetKind kind, int i);

// The mesh between gears i and j, from the noun of each: "sun - planet", "planet - ring gear".
std::string MeshNoun(tGearSetKind kind, int i, int j);
