/*
 * Turns doubles into control text and reads the number a text begins with. On the way out,
 * scriptNumberText rounds or truncates first, then numberText picks plain or exponent form and
 * trimZeros shortens the digits. On the way in, leadingNumberValue works out "&H" and "&O" numbers
 * itself and hands other text to leadingTagNumber. The functions share no state.
 */
#include "runwindow/statements/number_text.h"

#include "runwindow/handler_tag.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace runwindow {

namespace {

std::string trimZeros(std::string mantissa)
{
    // Without a point the zeros belong to the value: "100" must not become "1".
    if (mantissa.find('.') == std::string::npos)
        return mantissa;
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa;
}

// Shortest text of at most 15 significant digits.
std::string numberText(double value)
{
    // Catches negative zero too, and keeps 0 out of the exponent branch, which would give "0E+00".
    if (value == 0)
        return "0";
    const double magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude >= 1e15 || magnitude < 1e-4) {
        std::snprintf(buffer, sizeof buffer, "%.14E", value);
        std::string text = buffer;
        // 1e15 prints as "1.00000000000000E+15", is cut at the E, trimmed to "1" and rejoined as
        // "1E+15".
        const auto e = text.find('E');
        std::string mantissa = trimZeros(text.substr(0, e));
        const int exponent = std::atoi(text.c_str() + e + 1);
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + buffer;
    }
    // 14 minus the decimal exponent gives 15 significant digits: 123.456 has exponent 2, so 12
    // places are printed and the zeros trimmed.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 14 - static_cast<int>(std::floor(std::log10(magnitude)))),
        value);
    return trimZeros(buffer);
}

}

std::string scriptNumberText(double value, int decimals)
{
    if (decimals < 1)
        return numberText(std::trunc(value));
    const double scale = std::pow(10.0, decimals);
    // 0.125 with 2 decimals scales to 12.5, rounds to 12 and comes back as 0.12.
    const double scaled = value * scale;
    // Rounding in the scaled domain; a value too large to scale keeps its digits.
    const double rounded = std::isfinite(scaled) ? roundHalfEven(scaled) / scale : value;
    return numberText(rounded);
}

double leadingNumberValue(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    if (at + 1 < text.size() && text[at] == '&' && (text[at + 1] == 'H' || text[at + 1] == 'h' || text[at + 1] == 'O' || text[at + 1] == 'o')) {
        const int base = (text[at + 1] == 'H' || text[at + 1] == 'h') ? 16 : 8;
        long long value = 0;
        for (std::size_t i = at + 2; i < text.size(); ++i) {
            const char c = text[i];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            // The size test comes before the multiplication, so value cannot overflow. "&O18"
            // stops at the 8 and gives 1.
            if (digit < 0 || digit >= base || value > (1LL << 40))
                break;
            value = value * base + digit;
        }
        return static_cast<double>(value);
    }
    std::string number(text.substr(at));
    // "D" is the exponent mark of double-precision constants.
    for (char& c : number)
        if (c == 'D' || c == 'd')
            c = 'E';
    return leadingTagNumber(number);
}

double clampValue(double value, double low, double high)
{
    // NaN fails both comparisons and is returned as it is.
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

}
