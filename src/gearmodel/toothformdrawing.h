// A gear's tooth form as a drawing (app/drawing.h): the whole gear's finished contour, its pre-cut
// contour and its contour with the nominal flank (switched off until asked for), each one closed
// polyline, and the circles an engineer reads the tooth by, labelled, about the gear centre.
#pragma once

#include "app/drawing.h"
#include "gearmodel/toothform.h"

namespace ToothFormLayers {
inline constexpr const char* Finished = "FINISHED_CONTOUR";
inline constexpr const char* Precut = "PRECUT_CONTOUR";
inline constexpr const char* Nominal = "NOMINAL_FLANK";
inline constexpr const char* Circles = "CIRCLES";
}  // namespace ToothFormLayers

// The chordal tolerance of the outlines the pictures and the exported files hold: a quarter of a
// micrometre. A chord across a convex flank lies inside the tooth, so a tooth thickness measured off
// the outline on a circle is short by up to (tolerance / cos alpha_y) per flank: at a quarter of a
// micrometre both flanks together stay well within one micrometre, as a CAD reader measures it.
inline constexpr double kDrawingChordTolerance = 2.5e-4;

// The drawing of the whole gear; the layer of the nominal flank is visible when `nominal` is set.
tDrawing ToothFormDrawing(const tToothForm& form, bool nominal = false);

// The extent of one pitch about the tooth space on the +y axis (the finished, nominal and pre-cut
// contours of the pitch): what a magnified view of the tooth space shows.
tDrawBox ToothSpaceBox(const tToothForm& form);
