// The result table of gear-pair calculations: a header that names the columns and one
// ';'-separated line per calculation, for comparing variants and loading into a spreadsheet.
#pragma once

#include <string>

#include "app/resultline.h"

class tSgsDesign;

// The 73 column names, each followed by ';'.
const std::string& GetResultHeader();

// The line of the design's present state: "STplus output file = " + fileName, the 71 values, info.
std::string GetResultLine(const tSgsDesign& design, const std::string& fileName, const std::string& info);
