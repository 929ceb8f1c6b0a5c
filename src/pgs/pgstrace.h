// The planetary stage as a fixed text table for the trace window: the stage's load and sizing
// values and the three gears side by side (sun, planet, ring gear), so that two states of the
// stage can be compared line by line in the trace window's fixed-pitch font.
#pragma once

#include <string>
#include <vector>

class tPgsDesign;

// The report's lines, in order. Reads the stage only. A value that is not finite stops the
// report with ENonFiniteError before a line is returned.
std::vector<std::string> PgsTraceReport(const tPgsDesign& design);
