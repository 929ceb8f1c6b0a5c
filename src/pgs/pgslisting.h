// The listing of everything a planetary stage holds, for the trace window: the stage in the
// section and key layout of its ".ste" file (every value shown, each with the listing's own
// format), then the derived values of both meshes and the three gears with German labels.
// Nothing reads it back.
#pragma once

#include <string>
#include <vector>

class tPgsDesign;

// The lines of the listing, in order. Throws (naming the value) when a number to be shown is not
// finite; nothing is listed then.
std::vector<std::string> PgsDataListing(const tPgsDesign& design);
