// Whether a gear built by an entry can exist: its tip must stand above its root, and no factor of
// its basic rack or its tools may be negative. Every design entry that computes profile shifts or
// diameters holds its gears to this before the design takes them.
//
// One policy for every kind of gear set: an entry is refused when it leaves a gear that cannot
// exist although that gear could exist before the entry. A gear that already could not exist (a
// file holds it) does not refuse an entry: the design opens and is rated exactly as it is, and
// the user mends the gear by entries, step by step if need be. So no entry ever makes a gear that
// can be made into one that cannot.
#pragma once

#include <string>
#include <vector>

class tZahnrad;

// Why the gear cannot exist ("" when it can), naming it as `name`, the gear's noun in its kind's
// list (gearmodel/gearnames.h: "gear 2", "sun", "ring-side planet"): a tip diameter at or below the
// root diameter (for an internal gear, whose diameters are negative: a tip circle at or outside
// the root circle), a negative basic-rack factor (h_aP*, h_fP*, rho_fP*) or tool factor (h_aP0*,
// rho_aP0*, h_fP0*, h_FfP0* and those of the finishing tool), or a tool tip radius factor larger
// than the circle the tool's tip holds (LargestToolTipRadiusFactor with the tool's addendum factor
// and, for the pre-cutting tool, its protuberance; for the pre-cutting tool of an internal gear
// whose pinion-type cutter is given (SRz0 > 0), LargestCutterTipRadiusFactor of that cutter with its
// protuberance amount and height: the rating's rule).
// Each value is named with its symbol and its limit (NumberForMessage), a largest value rounded
// down, so that the number named is one the gear takes.
std::string GearDefect(const tZahnrad& g, const std::string& name);

// The one wording of a refusal for a gear that cannot exist, from its defect (GearDefect):
// "<defect>: that gear cannot exist."
std::string GearCannotExist(const std::string& defect);

// Throws EGearCalcError (GearCannotExist) when the gear cannot exist.
void RequireGearExists(const tZahnrad& g, const std::string& name);

// A gear of a design and the name messages give it.
struct tNamedGear {
  const tZahnrad* gear;
  std::string name;
};

// The gears of a design as an entry found them; after the entry, Require refuses the entry when
// a gear that could exist before cannot exist now (the policy above).
class tGearsBefore {
public:
  explicit tGearsBefore(const std::vector<tNamedGear>& gears);
  // Throws EGearCalcError (GearCannotExist) for the first gear of `gears` (the same gears, in the
  // same order, after the entry) that could exist before and cannot now.
  void Require(const std::vector<tNamedGear>& gears) const;
  // The defect of that gear, "" when there is none.
  std::string Lost(const std::vector<tNamedGear>& gears) const;

private:
  std::vector<bool> could_;
};
