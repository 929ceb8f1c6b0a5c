// A gear set of a ".ste" file in mesh, without a window: the file read by its kind's own reader (a
// gear pair or a planetary stage), then its picture in mesh (gearmodel/meshpicture.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gearmodel/meshpicture.h"

// Whether the ".ste" lines are a planetary stage's: three tooth numbers, or a number of planets.
bool IsPlanetarySte(const std::vector<std::string>& lines);

// Throws std::runtime_error with a message naming the file where there is no such file, or it cannot
// be read or shown in mesh.
tMeshPicture MeshPictureFromSte(const std::filesystem::path& ste);
