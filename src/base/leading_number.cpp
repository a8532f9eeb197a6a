#include "base/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include <locale.h>
#include <stdlib.h>

namespace base {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The C library's reading of a number with "." as its point, whatever the user's locale.
double readWithPoint(const std::string& text)
{
    static const locale_t point = ::newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return ::strtod_l(text.c_str(), nullptr, point);
}

std::string withoutBlanks(std::string_view text, Blanks blanks)
{
    switch (blanks) {
    case Blanks::None:
        break;
    case Blanks::Before:
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        break;
    case Blanks::Anywhere: {
        std::string kept;
        std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
        return kept;
    }
    }
    return std::string(text);
}

int digitValue(char c, int radix)
{
    int v = -1;
    if (isDigit(c))
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < radix ? v : -1;
}

double signedWord(std::string_view digits, int radix)
{
    std::uint64_t value = 0;
    std::size_t count = 0;
    for (; count < digits.size() && digitValue(digits[count], radix) >= 0; ++count) {
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digitValue(digits[count], radix));
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    const bool narrow = radix == 16 ? count <= 4 : value <= 0xFFFF;
    if (narrow)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

double hex32(std::string_view digits)
{
    long long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return static_cast<std::int32_t>(value);
}

// The prefixed number the text starts with; none when it starts with no prefix of the rule.
std::optional<double> prefixedNumber(std::string_view text, Prefixed prefixed)
{
    if (prefixed == Prefixed::None || text.size() < 2 || text[0] != '&')
        return std::nullopt;
    const bool hexadecimal = text[1] == 'H' || text[1] == 'h';
    const bool octal = text[1] == 'O' || text[1] == 'o';
    if (prefixed == Prefixed::Hex32)
        return hexadecimal ? std::optional(hex32(text.substr(2))) : std::nullopt;
    if (!hexadecimal && !octal)
        return std::nullopt;
    return signedWord(text.substr(2), hexadecimal ? 16 : 8);
}

std::size_t digitsEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The decimal number the text starts with: sign, digits, fraction and exponent as the rules allow.
double decimalNumber(std::string_view text, const NumberRules& rules)
{
    std::size_t at = 0;
    if (rules.sign && at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::size_t end = digitsEnd(text, at);
    bool digits = end > at;
    if (rules.fraction && end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsEnd(text, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
        return 0;
    std::string number(text.substr(0, end));
    const bool exponentLetter = end < text.size()
        && (text[end] == 'E' || text[end] == 'e' || (rules.exponent == Exponent::EOrD && (text[end] == 'D' || text[end] == 'd')));
    if (rules.exponent != Exponent::None && exponentLetter) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = digitsEnd(text, exponent);
        if (exponentEnd > exponent)
            number.append("e").append(text.substr(end + 1, exponentEnd - end - 1));
    }
    return readWithPoint(number);
}

}

double leadingNumber(TextView text, const NumberRules& rules)
{
    std::string read = withoutBlanks(text.bytes(), rules.blanks);
    if (rules.commaIsPoint)
        std::replace(read.begin(), read.end(), ',', '.');
    if (rules.trueIsMinusOne && (read.starts_with("True") || read.starts_with("true")))
        return -1;
    if (const auto prefixed = prefixedNumber(read, rules.prefixed))
        return *prefixed;
    const double value = rules.cLibrarySyntax ? readWithPoint(read) : decimalNumber(read, rules);
    return rules.finiteOnly && !std::isfinite(value) ? 0 : value;
}

}
