// Whether a gear built by an entry can exist: its tip must stand above its root, and no factor of
// its basic rack or its tools may be negative. Every design entry that computes profile shifts or
// diameters checks its gears with this before the design takes them, so that no gear that cannot
// be made reaches a window, a file or a rating.
#pragma once

#include <string>

class tZahnrad;

// Why the gear cannot exist ("" when it can), naming it as `name` ("gear 2", "the sun"): a tip
// diameter at or below the root diameter (for an internal gear, whose diameters are negative: a
// tip circle at or outside the root circle), or a negative basic-rack factor (h_aP*, h_fP*,
// rho_fP*) or tool factor (h_aP0*, rho_aP0*, h_fP0*, h_FfP0* and those of the finishing tool).
// Each value is named with its symbol and its limit.
std::string GearDefect(const tZahnrad& g, const std::string& name);

// Throws EGearCalcError with GearDefect's message when the gear cannot exist.
void RequireGearExists(const tZahnrad& g, const std::string& name);
