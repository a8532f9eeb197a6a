#include "runwindow/handler_tag.h"

#include "base/leading_number.h"
#include "base/number_text.h"

namespace runwindow {

namespace {

// Blanks first, a sign, digits, a fraction and an exponent with "E".
constexpr base::NumberRules TagNumber { .exponent = base::Exponent::E };

std::int16_t toInt16(double value)
{
    const double rounded = kiv::roundHalfEven(value);
    if (!(rounded >= -32768 && rounded <= 32767))
        return 0;
    return static_cast<std::int16_t>(rounded);
}

}

std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

base::Text trimSpaces(const base::Text& text)
{
    return base::Text(trimSpaces(text.bytes()));
}

std::int16_t tagNumber16(base::TextView text)
{
    return toInt16(base::leadingNumber(text, TagNumber));
}

TagNumbers readTagNumbers(base::TextView tag)
{
    const std::string_view trimmed = trimSpaces(tag.bytes());
    const auto colon = trimmed.find(':');
    if (colon == std::string_view::npos)
        return { 0, base::leadingNumber(trimmed, TagNumber) };
    return { base::leadingNumber(trimmed.substr(0, colon), TagNumber), base::leadingNumber(trimmed.substr(colon + 1), TagNumber) };
}

HandlerTag parseHandlerTag(base::TextView tag)
{
    const TagNumbers numbers = readTagNumbers(tag);
    return { toInt16(numbers.key), toInt16(numbers.argument) };
}

base::Text formatHandlerTag(double key, double argument)
{
    return base::Text(kiv::wholeNumberText(key) + ":" + kiv::wholeNumberText(argument));
}

int procedureKey(int key)
{
    const int quotient = key / 10;
    return 10 * ((key % 10 != 0 && key < 0) ? quotient - 1 : quotient);
}

}
