// Writing a gear's tools into a ".ste" file: the rack-type and pinion-type cutter blocks, built
// from the gear record with the shared line builder (app/stewriter.h).
#pragma once

#include <cstddef>

#include "app/stewriter.h"

class tZahnrad;

// How a kind writes its rack-type tool blocks.
struct tSteToolStyle {
  size_t keyWidth;         // keys padded to this many characters before " = "
  bool emptyAfterHeader;   // an empty line after the "$ " tool-name line
  int width, decimals;     // the coefficients and the protuberance amount
};
// Where the tip radius coefficient stands in a rack-type block.
enum class tSteRadius { BeforeDedendum, AfterDedendum };

// "$ " + Wkz0, then the pre-cutting rack-type tool: tip height, tip radius and dedendum coefficients
// (radius before or after the dedendum), root form height coefficient, protuberance amount
// (pr_tP0Star * m_n) and protuberance angle in degrees (angleWidth:angleDecimals).
void AddRackPreCutTool(tSteLines& f, const tZahnrad& g, const tSteToolStyle& style, tSteRadius radius,
                       int angleWidth, int angleDecimals);
// "$ " + Wkz1, then the finishing rack-type tool: its four coefficients.
void AddRackFinishTool(tSteLines& f, const tZahnrad& g, const tSteToolStyle& style, tSteRadius radius);
// "$ " + Wkz0 / Wkz1, then a pinion-type cutter (an internal gear's tool): the four SR_ coefficients
// 8:6, the cutter's teeth and profile shift (6:4); the pre-cutting cutter adds its protuberance
// amount and height (6:4, times m_n). Keys padded to 23 characters.
void AddCutterPreCutTool(tSteLines& f, const tZahnrad& g);
void AddCutterFinishTool(tSteLines& f, const tZahnrad& g);
