/*
 * Writes word n of a summary line into whichever field the variant points at and returns the text
 * for the edit that shows it.
 */
#include "app/summaryreader.h"

#include "app/angles.h"
#include "app/numtext.h"

namespace summaryreader_detail {

std::string Take(const tSummaryField& field, const tSummaryLine& line, int word, tSummaryTake take, int width,
                 int decimals) {
  if (double* const* d = std::get_if<double*>(&field)) {
    const double v = line.Value(word);
    **d = take == tSummaryTake::Degrees ? Rad(v) : v;
    // The edit gets the number as read, in degrees for Degrees, while the field holds the radians.
    return FloatToStrW(v, width, decimals);
  }
  if (int* const* i = std::get_if<int*>(&field)) {
    **i = line.IntValue(word);
    return take == tSummaryTake::Word ? line.Word(word) : std::to_string(**i);
  }
  std::string& s = *std::get<std::string*>(field);
  s = line.Word(word);
  return s;
}

}  // namespace summaryreader_detail
