// The tooth form of a gear of a ".ste" file, without a window: the file read by the kind's own
// reader (a gear pair or a planetary stage), then the gear as it is cut.
#pragma once

#include <filesystem>
#include <string>

#include "gearmodel/toothform.h"

// gear: "1" or "2" for a gear pair file, "sun", "planet" or "ring" for a planetary stage file.
// Throws std::runtime_error with a message naming the file and the gear where there is no such
// file, no such gear in it, or the file cannot be read or its gear cut.
tToothForm ToothFormFromSte(const std::filesystem::path& ste, const std::string& gear, double chordTol = 1e-3);
