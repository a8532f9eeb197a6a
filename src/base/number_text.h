#pragma once
// Conversions between numbers and texts shared by the evaluators and the
// statements. Texts are Windows-1252 bytes.

#include "base/leading_number.h"
#include "base/text_encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

// Nearest whole number, halves to the even one.
double roundHalfEven(double value);
// Rounded to a 32-bit integer (halves to even); nothing on overflow or NaN.
inline std::optional<std::int32_t> roundToInt32(double value)
{
    // Beside 2^52 the doubles are whole numbers one apart: a sum with it
    // rounds as roundHalfEven does, without its call.
    constexpr double Shift = 4503599627370496.0;
    double r = value;
    if (value >= 0 && value < Shift)
        r = (value + Shift) - Shift;
    else if (value < 0 && value > -Shift)
        r = (value - Shift) + Shift;
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}
// Truncated toward zero to a 32-bit integer; nothing on overflow or NaN.
std::optional<std::int32_t> truncateToInt32(double value);

// low when x < low, else high when x > high, else x (NaN gives low).
inline double ClampValue(double x, double low, double high)
{
    if (x < low || x != x)
        return low;
    if (x > high)
        return high;
    return x;
}
// Truncated toward zero, then clamped: how a program's number becomes an index,
// a count or a size. NaN gives low, an infinity the bound on its side.
inline std::int64_t clampedWhole(double x, std::int64_t low, std::int64_t high)
{
    // The truncation by the conversion where that is exact; NaN and the rest as they are.
    constexpr double Exact = 9.2e18;
    const double whole = x > -Exact && x < Exact ? static_cast<double>(static_cast<std::int64_t>(x)) : x;
    return static_cast<std::int64_t>(ClampValue(whole, static_cast<double>(low), static_cast<double>(high)));
}
// The same reading into an int range.
inline int wholeInRange(double x, int low, int high)
{
    return static_cast<int>(clampedWhole(x, low, high));
}

// Trims and writes a leading "." as "0." and "-." as "-0.".
std::string FormatNumberText(std::string_view text);

// At most 15 significant digits, "." as decimal point, no digit before the
// point below 1 (".5"), exponent form from 1E+15 and at 1E-05 and below;
// a blank before a number that is not negative.
std::string numberToText(double value);
// numberToText without the blank.
std::string numberToTrimmedText(double value);
// Truncated toward zero and written in decimal digits, without exponent
// however large ("-2" for -2.7); NaN and infinities as numberToTrimmedText.
std::string wholeNumberText(double value);

// A number as the run shows it: rounded to `decimals` places (halves to even),
// "." as the decimal separator, no leading blank, through FormatNumberText;
// 0 decimals truncates toward zero.
std::string numberTextWithDecimals(double value, int decimals);
// The same, except that 0 decimals also rounds (halves to even) to a whole number.
std::string numberTextRoundedTo(double value, int decimals);

// The integer value of a descriptor field: the number it starts with, rounded
// to a whole number (halves to even); 0 for a field that starts with none.
std::int32_t descriptorInteger(base::TextView field);

// A number line of a data file in the user's regional form: rounded to 15
// decimal places, at most 15 significant digits, "0" before a leading point,
// the decimal separator given (regionalDecimalSeparator() for the user's).
std::string regionalNumberText(double value, char decimalSeparator);
char regionalDecimalSeparator();
// A number line read back: "," taken as ".", then read as TextNumber.
double regionalNumber(std::string_view line);

// How a text reads as a number: blanks, tabs and line feeds skipped wherever
// they stand, a sign, digits, "." and an exponent with E or D, or "&H"
// hexadecimal / "&O" octal digits.
inline constexpr base::NumberRules TextNumber { .blanks = base::Blanks::Anywhere, .exponent = base::Exponent::EOrD,
    .prefixed = base::Prefixed::SignedWord };

// Capital hexadecimal digits of a number rounded to a whole one; a negative
// number as its 32-bit two's complement; nothing outside the 32-bit range.
std::optional<std::string> hexText(double value);

// Spaces (only) removed at either end.
base::Text trimSpaces(base::TextView text);
base::Text trimLeftSpaces(base::TextView text);
base::Text trimRightSpaces(base::TextView text);
// Every occurrence of find replaced, from the left, not overlapping.
base::Text replaceAll(base::TextView text, base::TextView find, base::TextView replacement);
// The same, or nothing once the result would grow past limit characters.
std::optional<std::string> replaceAllWithin(
    std::string_view text, std::string_view find, std::string_view replacement, std::size_t limit);

} // namespace kiv
