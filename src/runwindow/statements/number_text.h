#pragma once

// Numbers as the sheet statements show and read them in controls.

#include <string>
#include <string_view>

namespace runwindow {

// A number shown in a control: rounded to `decimals` places (halves to even) when decimals is 1
// or more, truncated toward zero otherwise; at most 15 significant digits, "." as the point, the
// exponent form from 1E+15 and below 1E-04.
std::string scriptNumberText(double value, int decimals);

// The number a text begins with: blanks, tabs and line feeds skipped, a sign, digits with at most
// one ".", an exponent "E" or "D", or a "&H" / "&O" whole number; 0 when it begins with none.
double leadingNumberValue(std::string_view text);

// ClampValue: low when below low, else high when above high, else the value.
double clampValue(double value, double low, double high);

}
