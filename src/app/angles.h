// Pi and the conversion of angles between degrees and radians: plain arithmetic that the gear
// model, the gear set kinds and the shared readers and writers use alike.
#pragma once

#include <numbers>

inline constexpr double kPi = std::numbers::pi;

// Degrees to radians as deg / 180 * pi, and back as rad * 180 / pi.
inline double Rad(double deg) { return deg / 180 * kPi; }
inline double Deg(double rad) { return rad * 180 / kPi; }
// Degrees to radians as deg * pi / 180: the product first, which can differ from Rad in the
// last bit. Angle texts of the stepped planetary finder and the rating program convert this way.
inline double RadPiFirst(double deg) { return deg * kPi / 180; }
