// The summary file that the system reads back after a run: one key line per value,
// "KEY = v1 v2" with word 3 for gear 1 (or the mesh) and word 4 for gear 2. A planetary stage
// writes two parts, the sun-planet mesh first, then the line "$ PLANETENGETRIEBE_TEIL2" and the
// planet-ring mesh. Numbers are fixed-point with '.'; tooth numbers and qualities are plain
// integers; ring-gear values are negative.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "stplus/stereader.h"
#include "stplus/stgeometry.h"

// The load-capacity values of one mesh. While `computed` is false every one of them is written
// as "0" (the given factors are still echoed).
struct tMeshRatingValues {
  bool computed = false;
  std::array<double, 2> S_F{}, S_H{};
  double S_B = 0.0, S_SL = 0.0;
  double eta = 0.0, P_V = 0.0;
  double n1 = 0.0;  // speed of gear 1 of the mesh
  double K_v = 0.0, K_Hbeta = 0.0, K_Halpha = 0.0, K_Fbeta = 0.0, K_Falpha = 0.0;
  std::array<double, 2> Z_X{}, Y_X{};
  // Second scuffing rating after ISO/TR 13989 (planetary stages only).
  std::optional<std::pair<double, double>> S_B_SL_13989;
};

inline constexpr const char* kPlanetaryPart2Marker = "$ PLANETENGETRIEBE_TEIL2";

// The lines of the summary file. `rating` has one entry per mesh.
std::vector<std::string> SummaryLines(const tSteInput& in, const tStageGeometry& geo,
                                      const std::vector<tMeshRatingValues>& rating);

// A value as the summary writes it: fixed-point with `decimals` decimals. Throws EStandInError for
// a value that is not a finite number (nothing undefined ever reaches the file).
std::string SummaryNumber(double v, int decimals, const char* key);

// A value rounded to the precision the summary writes it with, so that the values the system
// reads back are the ones the rating used.
double AsWritten(double v, int decimals = 6);
