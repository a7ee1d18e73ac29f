#pragma once
// Number-to-text forms the game's texts use (the .NET invariant-culture forms).
#include <string>

namespace qm {

// Standard format "N1" of a float: the value is first taken to 7 significant digits,
// then rounded half away from zero to one decimal; ',' between thousands groups.
std::string FormatN1(float v);
// "N1" of a double: 15 significant digits first, otherwise as FormatN1.
std::string FormatN1(double v);
// General text of a double with 15 significant digits (.NET Framework Double.ToString()):
// scientific ("1E+15", "1E-05") when the decimal exponent is >= 15 or < -4.
std::string FormatG15(double v);
// Shortest text that parses back to the same double / float ("R" / .NET Core ToString()):
// scientific when the decimal exponent is < -4 or not below max(digit count, 17) for a
// double / max(digit count, 9) for a float; negative zero is "-0".
std::string ShortestDouble(double v);
std::string ShortestFloat(float v);
// Math.Round(v, 2) on a double: to 2 decimals, ties to even.
double RoundHalfEven2(double v);

namespace detail {
// The references the fast integer digits are checked against: FormatN1 with every digit
// taken from the long printed form, and a finite double's exact digits as "0.DIGITSeSCALE"
// from either path.
std::string FormatN1ByPrintedDigits(float v);
std::string ExactDigitsText(double v, bool printed);
} // namespace detail

} // namespace qm
