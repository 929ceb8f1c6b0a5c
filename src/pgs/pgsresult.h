// The result table of planetary calculations: a header that names the columns and one
// ';'-separated line per rating of a stage, for comparing variants and loading into a spreadsheet.
#pragma once

#include <string>

class tPgsDesign;

// The 98 column names, each followed by ';'.
const std::string& GetPgsResultHeader();

// The line of the stage's present state: "STplus output file = " + fileName, the 96 values, then
// ';' and info. Throws when a value is not finite (no line is made).
std::string GetPgsResultLine(const tPgsDesign& design, const std::string& fileName, const std::string& info);
