// Number text and word parsing: '.' is the only decimal mark, whatever the locale.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The conversion error of the application: "\"<text>\" is an invalid integer".
class EConvertError : public std::runtime_error {
public:
  explicit EConvertError(const std::string& msg) : std::runtime_error(msg) {}
};

// A number that is not finite (NaN or infinity) was to become the text of a file, a result line or an
// edit. Such a number is never written or shown: the operation that met it stops with this error.
class ENonFiniteError : public std::runtime_error {
public:
  explicit ENonFiniteError(const std::string& msg) : std::runtime_error(msg) {}
};

// Reads s as a decimal number (optional leading blanks, sign, digits, '.', exponent);
// anything else, a trailing blank included, gives 0.0.
double Str2Float(std::string_view s);
// The same reading; true with x set when s is a number.
bool TryValFloat(std::string_view s, double& x);
// True when s is written as a number but a double cannot hold it ("1e999", "1e-400"): Str2Float
// reads it as 0.0, so a caller that must not take 0 for it refuses it.
bool NumberOutOfRange(std::string_view s);
// True when s is not empty, holds only "+,-.0123456789e" and is not "e".
bool IsFloat(std::string_view s);

// The standard integer conversion: the whole text must be an integer (optional sign),
// otherwise EConvertError "\"s\" is an invalid integer".
int StrToInt(std::string_view s);
// The same without the error; true with v set when s is an integer.
bool TryStrToInt(std::string_view s, int& v);

// Right-aligned integer, padded with blanks to width.
std::string IntToStrW(long long value, int width);
// Fixed-point with exactly `decimals` decimals (correctly rounded, never "-0.000"),
// padded with blanks to width; longer numbers are returned whole.
// A NaN or an infinity throws ENonFiniteError naming the value; it never becomes a number text.
std::string FloatToStrW(double x, int width, int decimals);
// The shortest text that Str2Float reads as exactly x (the exponent form where that is shorter:
// "1e+300"); x must be finite.
std::string ExactNumberText(double x);
// The name of a value that is not a number: "NaN", "+infinity" or "-infinity"; empty for a finite one.
std::string NonFiniteName(double x);
// A number for the text of a message, the one form every message of the system gives a number in:
// - FloatToStrW(x, 0, decimals) for an ordinary value;
// - more decimals where `decimals` would hide what the message says of it: a value other than 0
//   never reads as 0 ("-0.00000003", not "0.0000", for a value that must not be negative);
// - a value of 1e15 or more in size in the exponent form, with up to six significant digits
//   ("1e300", "-2.5e18"), never as hundreds of digits;
// - NonFiniteName(x) when it is not finite, so that a message about a failed calculation names
//   what the calculation gave.
std::string NumberForMessage(double x, int decimals);
// The same for a value the message holds against another one (a value and its limit, a tip and a
// root): as many decimals (or significant digits) as show the two different, at least `decimals`.
// Both texts of the pair, NumberForMessage(x, d, y) and NumberForMessage(y, d, x), take the same
// number of decimals.
std::string NumberForMessage(double x, int decimals, double other);

// Rounds to the nearest integer, a half to the even one.
long long RoundHalfEven(double x);

void Get3Floats(std::string_view s, double& a, double& b, double& c);
void Get3Ints(std::string_view s, int& a, int& b, int& c);
void Get2Ints(std::string_view s, int& a, int& b);

// The characters before the first blank (empty when s begins with a blank).
std::string FirstWord(std::string_view s);
// The letters a-z turned into A-Z (A-Z into a-z); every other byte unchanged, whatever the locale.
std::string UpperCaseAscii(std::string_view s);
std::string LowerCaseAscii(std::string_view s);

// Word n (from 1) of a line: only the blank separates; runs of blanks count as one.
// Empty when the line has fewer words.
std::string WordN(std::string_view s, int n);
