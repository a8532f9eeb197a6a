#include "base/number_text.h"

#include <array>
#include <charconv>
#include <clocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kiv {

double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

std::optional<std::int32_t> truncateToInt32(double value)
{
    const double t = std::trunc(value);
    if (!(t >= -2147483648.0 && t <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(t);
}

base::Text trimSpaces(base::TextView text)
{
    const auto first = text.find_first_not_of(" ");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" ");
    return base::Text(text.substr(first, last - first + 1));
}

base::Text trimLeftSpaces(base::TextView text)
{
    const auto first = text.find_first_not_of(" ");
    return first == std::string_view::npos ? base::Text() : base::Text(text.substr(first));
}

base::Text trimRightSpaces(base::TextView text)
{
    const auto last = text.find_last_not_of(" ");
    return last == std::string_view::npos ? base::Text() : base::Text(text.substr(0, last + 1));
}

base::Text replaceAll(base::TextView text, base::TextView find, base::TextView replacement)
{
    return base::Text(*replaceAllWithin(text.bytes(), find.bytes(), replacement.bytes(), std::string::npos));
}

std::optional<std::string> replaceAllWithin(
    std::string_view text, std::string_view find, std::string_view replacement, std::size_t limit)
{
    if (find.empty())
        return text.size() > limit ? std::nullopt : std::optional<std::string>(text);
    std::string result;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(find, from);
        if (at == std::string_view::npos)
            break;
        if (result.size() + (at - from) + replacement.size() > limit)
            return std::nullopt;
        result.append(text.substr(from, at - from));
        result.append(replacement);
        from = at + find.size();
    }
    if (result.size() + (text.size() - from) > limit)
        return std::nullopt;
    result.append(text.substr(from));
    return result;
}

std::string FormatNumberText(std::string_view text)
{
    base::Text s = trimSpaces(text);
    if (s.starts_with('.'))
        s.insert(0, "0");
    else if (s.starts_with("-."))
        s = replaceAll(s, "-.", "-0.");
    return std::move(s).bytes(); // a number's digits
}

std::string numberToTrimmedText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (value == 0)
        return "0";
    // A whole number below 10^15 is its own digits, as the 15 significant
    // digits below give it, without the long formatting.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char whole[24];
        const char* end = std::to_chars(whole, whole + sizeof whole, static_cast<std::int64_t>(value)).ptr;
        return std::string(static_cast<const char*>(whole), end);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // buffer: d.dddddddddddddde[+-]xx
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 14);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent <= -5) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return text + exp;
    }
    if (exponent < 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text + digits;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string wholeNumberText(double value)
{
    if (!std::isfinite(value))
        return numberToTrimmedText(value);
    char buffer[400];
    // + 0.0 turns the -0 of a truncated -0.5 into 0.
    std::snprintf(buffer, sizeof buffer, "%.0f", std::trunc(value) + 0.0);
    return buffer;
}

std::string numberToText(double value)
{
    std::string text = numberToTrimmedText(value);
    if (!(value < 0))
        text.insert(0, 1, ' ');
    return text;
}

std::string numberTextWithDecimals(double value, int decimals)
{
    if (decimals > 0) {
        // Powers of ten up to 10^22 are exact doubles, as pow gives them.
        static constexpr std::array<double, 16> powersOfTen { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
        const double scale = decimals < static_cast<int>(powersOfTen.size()) ? powersOfTen[static_cast<std::size_t>(decimals)] : std::pow(10.0, decimals);
        const double scaled = value * scale;
        const double rounded = std::isfinite(scaled) ? roundHalfEven(scaled) / scale : value;
        return FormatNumberText(numberToTrimmedText(rounded));
    }
    return numberToTrimmedText(std::trunc(value));
}

std::string numberTextRoundedTo(double value, int decimals)
{
    if (decimals > 0)
        return numberTextWithDecimals(value, decimals);
    return FormatNumberText(numberToTrimmedText(std::isfinite(value) ? roundHalfEven(value) : value));
}

std::int32_t descriptorInteger(base::TextView field)
{
    return roundToInt32(base::leadingNumber(field, TextNumber)).value_or(0);
}

std::optional<std::string> hexText(double value)
{
    const auto whole = roundToInt32(value);
    if (!whole)
        return std::nullopt;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<std::uint32_t>(*whole));
    return std::string(buffer);
}

std::string regionalNumberText(double value, char decimalSeparator)
{
    if (std::isfinite(value) && std::fabs(value) < 1)
        value = std::round(value * 1e15) / 1e15;
    std::string text = FormatNumberText(numberToTrimmedText(value));
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

char regionalDecimalSeparator()
{
    const std::lconv* conventions = std::localeconv();
    return conventions && conventions->decimal_point && conventions->decimal_point[0] ? conventions->decimal_point[0] : '.';
}

double regionalNumber(std::string_view line)
{
    base::NumberRules regional = TextNumber;
    regional.commaIsPoint = true;
    return base::leadingNumber(line, regional);
}

} // namespace kiv
