#include "runwindow/handler_tag.h"

#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace runwindow {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

}

std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double leadingTagNumber(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    std::size_t end = skipDigits(text, at);
    bool anyDigit = end > start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit)
        return 0;
    if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    // from_chars wants a digit before the point.
    std::string number = text[start] == '.' ? "0" : "";
    number.append(text.substr(start, end - start));
    double value = 0;
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    else if (error != std::errc())
        return 0;
    (void)ptr;
    return negative ? -value : value;
}

namespace {

std::int16_t toInt16(double value)
{
    const double rounded = kiv::roundHalfEven(value);
    if (!(rounded >= -32768 && rounded <= 32767))
        return 0;
    return static_cast<std::int16_t>(rounded);
}

}

std::int16_t tagNumber16(std::string_view text)
{
    return toInt16(leadingTagNumber(text));
}

TagNumbers readTagNumbers(std::string_view tag)
{
    const std::string_view trimmed = trimSpaces(tag);
    const auto colon = trimmed.find(':');
    if (colon == std::string_view::npos)
        return { 0, leadingTagNumber(trimmed) };
    return { leadingTagNumber(trimmed.substr(0, colon)), leadingTagNumber(trimmed.substr(colon + 1)) };
}

HandlerTag parseHandlerTag(std::string_view tag)
{
    const TagNumbers numbers = readTagNumbers(tag);
    return { toInt16(numbers.key), toInt16(numbers.argument) };
}

std::string formatHandlerTag(double key, double argument)
{
    return kiv::wholeNumberText(key) + ":" + kiv::wholeNumberText(argument);
}

int procedureKey(int key)
{
    const int quotient = key / 10;
    return 10 * ((key % 10 != 0 && key < 0) ? quotient - 1 : quotient);
}

}
