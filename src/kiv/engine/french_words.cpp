/*
 * Builds the words from the last digit to the first, putting each new piece in front of the result
 * so that the highest scale ends up first. Digits go in groups of three; the units digit of a
 * group also looks at the tens and hundreds digits before it, to choose the teens forms and to
 * decide whether the group gets a scale word.
 */
#include "kiv/engine/french_words.h"

#include "base/number_text.h"
#include "base/text.h"

#include <array>
#include <cmath>

namespace kiv {

std::string NumberToWords(double value, const LanguageTextSource& texts)
{
    std::array<std::string, 10> units, teens, tens;
    std::array<std::string, 5> scales;
    for (int i = 0; i < 10; ++i) {
        units[i] = texts(45 + i);
        teens[i] = texts(55 + i);
        if (i > 0)
            tens[i] = texts(64 + i);
    }
    for (int i = 1; i <= 4; ++i)
        scales[i] = texts(73 + i);
    const std::string hundred = texts(79);

    const double whole = std::floor(value);
    // The negated test refuses NaN too, which fails both comparisons.
    if (!(whole >= 0 && whole < 1e15))
        return {};
    const std::string digits = numberToTrimmedText(whole);
    const int length = static_cast<int>(digits.size());

    std::string result;
    bool billionsEmpty = true;
    for (int i = length; i >= 1; --i) {
        const int d = digits[i - 1] - '0';
        const int p = length - i + 1;
        std::string piece;
        if (p % 3 == 2) {
            if (d > 0)
                piece = tens[d] + " ";
        } else if (p % 3 == 0) {
            if (d == 1)
                piece = hundred + " ";
            else if (d >= 2)
                piece = units[d] + " " + hundred + " ";
        } else {
            bool groupEmpty = false;
            if (i == 1) {
                // A leading 1 before a scale word gets no unit word: 1000 gives scales[1] alone.
                if (d >= 2 || (d == 1 && p == 1))
                    piece = units[d] + " ";
                groupEmpty = d == 0;
            } else {
                const char ten = digits[i - 2];
                // After a tens digit of 1, 7 or 9 the teens form covers both digits, so the extra
                // --i skips the tens digit: 1071 gives scales[1], tens[6], teens[1].
                if (ten == '1') {
                    piece = teens[d] + " ";
                    --i;
                } else if (ten == '9') {
                    piece = tens[8] + " " + teens[d] + " ";
                    --i;
                } else if (ten == '7') {
                    piece = tens[6] + " " + teens[d] + " ";
                    --i;
                } else if (d > 0) {
                    piece = units[d] + " ";
                } else {
                    const bool hundredsZero = i < 3 || digits[i - 3] == '0';
                    // A group of three zeros gets no scale word, so 1000000 adds nothing at
                    // position 4.
                    groupEmpty = ten == '0' && hundredsZero;
                }
            }
            if (!groupEmpty && p > 1) {
                // Positions 4, 7, 10 and 13 round to scales 1, 2, 3 and 4.
                const int scale = static_cast<int>(std::lround(p / 3.0));
                if (scale < 1 || scale > 4)
                    return {};
                piece += scales[scale] + " ";
                // Thousands of billions need the billions word when no billions follow.
                if (scale == 4 && billionsEmpty)
                    piece += scales[3] + " ";
            }
            if (p == 10)
                billionsEmpty = groupEmpty;
        }
        result = piece + result;
    }
    if (!result.empty())
        result[0] = base::lowerCase(result[0]);
    return result;
}

} // namespace kiv
