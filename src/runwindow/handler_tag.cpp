/*
 * Reads and writes control tags of the form key:argument. The tag is trimmed, split at its first
 * colon, and each side is read as a leading number, then rounded to 16 bits where a procedure call
 * needs it.
 */
#include "runwindow/handler_tag.h"

#include "base/leading_number.h"
#include "base/number_text.h"

#include <algorithm>

namespace runwindow {

namespace {

// Blanks first, a sign, digits, a fraction and an exponent with "E".
constexpr base::NumberRules TagNumber { .exponent = base::Exponent::E };

std::int16_t toInt16(double value)
{
    const double rounded = kiv::roundHalfEven(value);
    // Written as a negated range test so that NaN fails it too. Out of range gives 0 instead of
    // wrapping: 40000 becomes 0, while 2.5 rounds to the even 2.
    if (!(rounded >= -32768 && rounded <= 32767))
        return 0;
    return static_cast<std::int16_t>(rounded);
}

}

base::TextView trimSpaces(base::TextView text)
{
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    while (end > first && text[end - 1] == ' ')
        --end;
    return text.substr(first, end - first);
}

base::Text trimSpaces(const base::Text& text)
{
    return base::Text(trimSpaces(base::TextView(text)));
}

// Returns the size of the tag when it has no colon, which readTagNumbers tests for.
std::size_t firstColon(base::TextView tag)
{
    return static_cast<std::size_t>(std::find(tag.begin(), tag.end(), ':') - tag.begin());
}

std::int16_t tagNumber16(base::TextView text)
{
    return toInt16(base::leadingNumber(text, TagNumber));
}

TagNumbers readTagNumbers(base::TextView tag)
{
    const base::TextView trimmed = trimSpaces(tag);
    const std::size_t colon = firstColon(trimmed);
    // A lone number is the argument, not the key: "7" gives 0 and 7, "120:7" gives 120 and 7.
    if (colon == trimmed.size())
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

// Rounds down to a multiple of ten, for negative keys as well: 57 gives 50. Division truncates
// towards zero, so -57 first gives -5 and needs one less to reach -60.
int procedureKey(int key)
{
    const int quotient = key / 10;
    return 10 * ((key % 10 != 0 && key < 0) ? quotient - 1 : quotient);
}

}
