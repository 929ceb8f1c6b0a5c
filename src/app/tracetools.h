// The test commands of the trace window, without the window: the lines each command shows, its
// number conversions and formats, and the "ja"/"nein" answer counting.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The conversion of the test commands as on a German system: ',' is the decimal mark, blanks
// around the number are allowed; anything else throws EConvertError ("\"s\" is an invalid float").
double LocaleStrToFloat(const std::string& s);

// A number in fixed notation with `decimals` decimals and a precision of `precision` digits, as the
// test commands write it: no padding; a number with more than `precision` characters before the
// point is written in exponent notation (precision significant digits, an exponent of at least
// `decimals` digits, at most 4). With `thousands`, the integer digits are grouped by ','.
std::string FixedPrecText(double x, int precision, int decimals, bool thousands);

// The raw conversion: the value read and the position (from 1) of the first character that is no
// part of the number, 0 when the whole text is a number (the value is then Str2Float's).
void RawVal(const std::string& s, double& value, size_t& errorPos);

// The answers "Ja"/"Nein" of the three positions of a line, from where " ja" and " nein" stand.
std::vector<std::string> AnswersByPosition(const std::string& line);

// ---- The lines of the commands --------------------------------------------------------------------

// Each line prefixed with its index (from 0) right-aligned in 6 characters and three blanks.
std::vector<std::string> NumberedLines(const std::vector<std::string>& lines);
// The first six words of each line (tabs removed), each followed by ";   ".
std::vector<std::string> FirstSixWordsLines(const std::vector<std::string>& lines);
// Each line after its first word right-aligned in 30 characters and three blanks; `found` is called
// for each line whose first word is "ZAEHNEZAHL", after that line was added.
void FormatTestLines(const std::vector<std::string>& lines, const std::function<void(const std::string&)>& add,
                     const std::function<void()>& found);
// The three ways of reading the texts " 90 ", "120.0" and "333,123" (the conversion of the
// system's locale, Str2Float and the raw conversion).
std::vector<std::string> Str2FloatTestLines();
// The IsFloat test of "12e4", "12w23" and "e".
std::vector<std::string> IsFloatTestLines();
// The module texts of every NORMALMODUL line (from character 13 on) and their values. Lines are
// handed to `add` as they are made; a text that is no number throws EConvertError, after the
// lines before it.
void NormalModuleLines(const std::vector<std::string>& lines, const std::function<void(const std::string&)>& add);
// The face widths of the last ZAHNBREITE line.
std::vector<std::string> FaceWidthLines(const std::vector<std::string>& lines);
// The answer lines searched by where " ja" and " nein" stand, and by their words 3 to 5.
std::vector<std::string> AnswerSearchLines();
std::vector<std::string> AnswerWordLines();
